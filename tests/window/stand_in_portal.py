#!/usr/bin/env python3
"""A stand-in for the desktop's file chooser portal, for the file chooser's test.

Owns org.freedesktop.portal.Desktop on the session bus it is given (DBUS_SESSION_BUS_ADDRESS) and
serves org.freedesktop.portal.FileChooser.OpenFile as a portal does: the call returns the request's
handle at once, and the answer comes later as the request's Response signal. What each call was
given is appended to FOLDER/calls, one line of JSON a call; the answer is what the test writes
into FOLDER/answer (a file:// URI, or "cancel"), taken and removed. FOLDER/ready appears once the
name is owned.
  stand_in_portal.py FOLDER
"""
import json
import os
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

FOLDER = sys.argv[1]
REQUEST = "org.freedesktop.portal.Request"


class Request(dbus.service.Object):
    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, response, results):
        pass


class FileChooser(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.bus = bus

    @dbus.service.method("org.freedesktop.portal.FileChooser", in_signature="ssa{sv}",
                         out_signature="o", sender_keyword="sender")
    def OpenFile(self, parent, title, options, sender):
        token = str(options.get("handle_token", "t"))
        handle = "/org/freedesktop/portal/desktop/request/%s/%s" % (
            sender[1:].replace(".", "_"), token)
        folder = bytes(options.get("current_folder", b"")).rstrip(b"\0").decode()
        filters = [[str(name), [[int(k), str(p)] for k, p in globs]]
                   for name, globs in options.get("filters", [])]
        with open(os.path.join(FOLDER, "calls"), "a") as calls:
            calls.write(json.dumps({"parent": str(parent), "title": str(title),
                                    "folder": folder, "filters": filters}) + "\n")
        request = Request(self.bus, handle)
        GLib.timeout_add(20, self.answer, request)
        return dbus.ObjectPath(handle)

    def answer(self, request):
        path = os.path.join(FOLDER, "answer")
        if not os.path.exists(path):
            return True  # asked again in 20 ms
        with open(path) as f:
            answer = f.read().strip()
        os.remove(path)
        if answer == "cancel":
            request.Response(dbus.UInt32(1), dbus.Dictionary({}, signature="sv"))
        else:
            uris = dbus.Array([answer], signature="s")
            request.Response(dbus.UInt32(0), dbus.Dictionary({"uris": uris}, signature="sv"))
        request.remove_from_connection()
        return False


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
    chooser = FileChooser(bus)
    open(os.path.join(FOLDER, "ready"), "w").close()
    GLib.MainLoop().run()
    del name, chooser


if __name__ == "__main__":
    main()

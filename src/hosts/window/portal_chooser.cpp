// The portal's FileChooser.OpenFile through libdbus: the call goes out at once, and its reply (the
// request's handle) and the request's Response signal are read at the ticks, without waiting.
#include "hosts/window/portal_chooser.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace tw::window {
namespace {

// Zero is a real digit, so a character that is no hex digit gives -1 and callers test for less
// than 0.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string PathOfFileUri(const std::string& uri) {
  static constexpr std::string_view kScheme = "file://";
  if (uri.compare(0, kScheme.size(), kScheme) != 0) return {};
  std::string_view rest = std::string_view(uri).substr(kScheme.size());
  // Nine characters are "localhost" without its slash, which stays as the start of the path.
  if (rest.starts_with("localhost/")) rest.remove_prefix(9);
  if (!rest.starts_with('/')) return {};  // a file on another machine
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    // An escape cut off by the end counts as bad: in "/a%2" the "%" is at 2 and the size is 4, so
    // no digit is read past the end.
    const int high = i + 2 < rest.size() ? HexDigit(rest[i + 1]) : -1;
    const int low = i + 2 < rest.size() ? HexDigit(rest[i + 2]) : -1;
    // %00 is refused too, since a zero byte would end the path early wherever it is used as a C
    // string.
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return {};
    path += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return path;
}

}  // namespace tw::window

#if defined(TINTWELL_DBUS)
#include <dbus/dbus.h>

#include <chrono>
#include <optional>

namespace tw::window {

using Clock = std::chrono::steady_clock;

namespace {

// How long the portal may take to take the request (it may be started for it).
constexpr auto kReplyPatience = std::chrono::seconds(30);
// A tick that comes sooner than this after the last look leaves the bus alone.
constexpr auto kLookEvery = std::chrono::milliseconds(10);
constexpr const char* kNoPortal =
    "no file chooser: the desktop has no file chooser portal (xdg-desktop-portal)";

}  // namespace

// One connection, kept from ask to ask, with the state of at most one request. `serial` recognises
// the reply to the call, `handle` the Response signal that follows it; `replied` only stops the
// wait for the reply.
struct PortalLink {
  DBusConnection* bus = nullptr;
  bool up = false;  // a chooser has been asked for and not answered
  bool replied = false;
  dbus_uint32_t serial = 0;
  std::string handle;  // the request's object path
  std::string match;   // the match rule for its Response
  // Raised at each ask, so that each request on this connection has an object path of its own.
  int tokens = 0;
  Clock::time_point asked, lastLook;

  PortalLink() = default;
  PortalLink(const PortalLink&) = delete;
  PortalLink& operator=(const PortalLink&) = delete;
  ~PortalLink() {
    if (!bus) return;
    // libdbus wants a private connection closed by its owner before the last reference goes.
    // Copying is deleted because two owners would close it twice.
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
  }
};

namespace {

// The session bus, when the environment names one (a bus is never started for the program).
std::shared_ptr<PortalLink> OpenLink(std::string& why) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  // An empty address counts as unset, and an error while looking for the socket counts as no
  // socket.
  if ((!address || !*address) &&
      !(runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored))) {
    why = "no file chooser: there is no D-Bus session bus";
    return nullptr;
  }
  DBusError error;
  dbus_error_init(&error);
  // A private connection, because TakeChosen pops whatever message arrives: on the shared one it
  // could swallow messages meant for other users of libdbus in the process.
  DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
  if (!bus) {
    why = std::string("no file chooser: cannot reach the D-Bus session bus (") +
          (error.message ? error.message : "no reason given") + ")";
    dbus_error_free(&error);
    return nullptr;
  }
  // By default libdbus ends the process when a bus connection is lost. With that off, TakeChosen
  // sees the loss and reports it.
  dbus_connection_set_exit_on_disconnect(bus, FALSE);
  auto link = std::make_shared<PortalLink>();
  link->bus = bus;
  return link;
}

void Append(DBusMessageIter& iter, const char* text) {
  dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &text);
}

// One entry of the options, a{sv}: `fill` appends the value into the variant.
template <typename Fill>
void Option(DBusMessageIter& options, const char* key, const char* signature, Fill fill) {
  // The entry holds the key and then the variant. Containers must be closed in the reverse order
  // of opening, the inner one first.
  DBusMessageIter entry, variant;
  dbus_message_iter_open_container(&options, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
  Append(entry, key);
  dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
  fill(variant);
  dbus_message_iter_close_container(&entry, &variant);
  dbus_message_iter_close_container(&options, &entry);
}

// The one filter, a(sa(us)): the picture files, by their extension in either case.
void AppendFilters(DBusMessageIter& variant) {
  DBusMessageIter filters, filter, globs, glob;
  dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "(sa(us))", &filters);
  dbus_message_iter_open_container(&filters, DBUS_TYPE_STRUCT, nullptr, &filter);
  Append(filter, "Tintwell pictures (*.SSF)");
  dbus_message_iter_open_container(&filter, DBUS_TYPE_ARRAY, "(us)", &globs);
  for (const char* pattern : {"*.SSF", "*.ssf"}) {
    dbus_message_iter_open_container(&globs, DBUS_TYPE_STRUCT, nullptr, &glob);
    const dbus_uint32_t kind = 0;  // a glob
    dbus_message_iter_append_basic(&glob, DBUS_TYPE_UINT32, &kind);
    Append(glob, pattern);
    dbus_message_iter_close_container(&globs, &glob);
  }
  dbus_message_iter_close_container(&filter, &globs);
  dbus_message_iter_close_container(&filters, &filter);
  dbus_message_iter_close_container(&variant, &filters);
}

// The arguments go in the order the portal's method takes them: parent window, title, options. The
// caller owns the message returned and must unref it; null means that memory ran out.
DBusMessage* OpenFileCall(const std::string& parent, const std::string& token,
                          const std::string& folder) {
  DBusMessage* call = dbus_message_new_method_call(
      "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
      "org.freedesktop.portal.FileChooser", "OpenFile");
  if (!call) return nullptr;
  DBusMessageIter args, options;
  dbus_message_iter_init_append(call, &args);
  Append(args, parent.c_str());
  Append(args, "Open a picture");
  dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &options);
  // The portal builds the request's path from this token, so it must be the one in the path
  // AskForPicture listens on.
  Option(options, "handle_token", "s", [&](DBusMessageIter& v) { Append(v, token.c_str()); });
  Option(options, "modal", "b", [](DBusMessageIter& v) {
    const dbus_bool_t yes = TRUE;
    dbus_message_iter_append_basic(&v, DBUS_TYPE_BOOLEAN, &yes);
  });
  Option(options, "filters", "a(sa(us))", AppendFilters);
  if (!folder.empty()) {
    Option(options, "current_folder", "ay", [&](DBusMessageIter& v) {
      DBusMessageIter bytes;
      dbus_message_iter_open_container(&v, DBUS_TYPE_ARRAY, "y", &bytes);
      const unsigned char* data = reinterpret_cast<const unsigned char*>(folder.c_str());
      dbus_message_iter_append_fixed_array(&bytes, DBUS_TYPE_BYTE, &data,
                                           static_cast<int>(folder.size() + 1));
      dbus_message_iter_close_container(&v, &bytes);
    });
  }
  dbus_message_iter_close_container(&args, &options);
  return call;
}

// Replaces the rule of the request before, so at most one match rule is held on the bus.
void Listen(PortalLink& link, const std::string& handle) {
  if (!link.match.empty()) dbus_bus_remove_match(link.bus, link.match.c_str(), nullptr);
  link.handle = handle;
  link.match = "type='signal',interface='org.freedesktop.portal.Request',member='Response',path='" +
               handle + "'";
  dbus_bus_add_match(link.bus, link.match.c_str(), nullptr);  // without waiting for the answer
}

// Ends the request but keeps the connection for the next ask. An empty path with an empty `why`
// means that the user cancelled.
Chosen Finish(PortalLink& link, std::string path, std::string why) {
  link.up = false;
  if (!link.match.empty()) dbus_bus_remove_match(link.bus, link.match.c_str(), nullptr);
  link.match.clear();
  return Chosen{true, std::move(path), std::move(why)};
}

// The first of the results' "uris", or nothing.
std::string FirstUri(DBusMessageIter& results) {
  for (; dbus_message_iter_get_arg_type(&results) == DBUS_TYPE_DICT_ENTRY;
       dbus_message_iter_next(&results)) {
    DBusMessageIter entry, variant, uris;
    dbus_message_iter_recurse(&results, &entry);
    const char* key = nullptr;
    dbus_message_iter_get_basic(&entry, &key);
    // The step forward goes from the key to its value; an entry with another key is passed over.
    if (std::string_view(key) != "uris" || !dbus_message_iter_next(&entry)) continue;
    dbus_message_iter_recurse(&entry, &variant);
    if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY) return {};
    dbus_message_iter_recurse(&variant, &uris);
    if (dbus_message_iter_get_arg_type(&uris) != DBUS_TYPE_STRING) return {};
    const char* uri = nullptr;
    dbus_message_iter_get_basic(&uris, &uri);
    // The text belongs to the message, so it is copied into the returned string before TakeChosen
    // lets the message go.
    return uri;
  }
  return {};
}

// The Response: 0 with the files chosen, 1 cancelled, 2 failed.
Chosen Responded(PortalLink& link, DBusMessage* message) {
  DBusMessageIter args, results;
  // Starts as failed, so a Response that does not begin with a number is told as a failure.
  dbus_uint32_t response = 2;
  if (dbus_message_iter_init(message, &args) &&
      dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_UINT32)
    dbus_message_iter_get_basic(&args, &response);
  if (response == 1) return Finish(link, {}, {});
  if (response != 0) return Finish(link, {}, "the file chooser failed");
  std::string uri;
  if (dbus_message_iter_next(&args) && dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_ARRAY) {
    dbus_message_iter_recurse(&args, &results);
    uri = FirstUri(results);
  }
  const std::string path = PathOfFileUri(uri);
  // Results without any "uris" end here as well, since an empty URI has no path.
  if (path.empty()) return Finish(link, {}, "the file chosen is not a file on this computer");
  return Finish(link, path, {});
}

// Sorts one message: nothing returned means go on waiting, whether it was the call's reply or a
// message of no concern here.
std::optional<Chosen> Read(PortalLink& link, DBusMessage* message) {
  const int type = dbus_message_get_type(message);
  const bool ours = dbus_message_get_reply_serial(message) == link.serial;
  if (type == DBUS_MESSAGE_TYPE_METHOD_RETURN && ours) {
    link.replied = true;
    const char* handle = nullptr;
    if (dbus_message_get_args(message, nullptr, DBUS_TYPE_OBJECT_PATH, &handle,
                              DBUS_TYPE_INVALID) &&
        link.handle != handle)
      Listen(link, handle);  // a portal that does not follow the token
    return std::nullopt;
  }
  if (type == DBUS_MESSAGE_TYPE_ERROR && ours) {
    const std::string name = dbus_message_get_error_name(message);
    if (name == DBUS_ERROR_SERVICE_UNKNOWN || name == DBUS_ERROR_NAME_HAS_NO_OWNER ||
        name == DBUS_ERROR_UNKNOWN_METHOD || name == DBUS_ERROR_UNKNOWN_OBJECT ||
        name == DBUS_ERROR_UNKNOWN_INTERFACE)
      return Finish(link, {}, kNoPortal);
    // Stays null when the error carries no text; its name is then shown instead.
    const char* text = nullptr;
    dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
    return Finish(link, {}, "the file chooser failed: " + std::string(text ? text : name));
  }
  if (dbus_message_is_signal(message, "org.freedesktop.portal.Request", "Response") &&
      dbus_message_has_path(message, link.handle.c_str()))
    return Responded(link, message);
  return std::nullopt;
}

}  // namespace

bool AskForPicture(FileChooser& chooser, const std::string& parent, const std::string& folder,
                   std::string& why) {
  // A connection that could not be opened leaves `link` null, so the next ask tries again.
  if (!chooser.link) chooser.link = OpenLink(why);
  if (!chooser.link) return false;
  PortalLink& link = *chooser.link;
  if (link.up) {
    why = "the file chooser is open already";
    return false;
  }
  std::string sender = dbus_bus_get_unique_name(link.bus);  // ":1.42" gives "1_42"
  sender.erase(0, 1);
  for (char& c : sender) c = c == '.' ? '_' : c;
  const std::string token = "tintwell" + std::to_string(++link.tokens);
  // The rule goes out before the call, or a quick Response could pass unheard. The first ask of
  // ":1.42" listens on a path ending in "/1_42/tintwell1".
  Listen(link, "/org/freedesktop/portal/desktop/request/" + sender + "/" + token);
  DBusMessage* call = OpenFileCall(parent, token, folder);
  if (!call || !dbus_connection_send(link.bus, call, &link.serial)) {
    if (call) dbus_message_unref(call);
    why = "the file chooser cannot be asked: out of memory";
    return false;
  }
  dbus_message_unref(call);
  dbus_connection_flush(link.bus);
  link.up = true;
  // The link is used again, so a reply to the last ask must not count for this one, or the wait
  // for the portal would have no limit.
  link.replied = false;
  link.asked = Clock::now();
  return true;
}

Chosen TakeChosen(FileChooser& chooser) {
  if (!chooser.link || !chooser.link->up) return {};
  PortalLink& link = *chooser.link;
  const Clock::time_point now = Clock::now();
  if (now - link.lastLook < kLookEvery) return {};
  link.lastLook = now;
  // A timeout of 0 takes what has arrived and returns at once, so the tick is not held up.
  dbus_connection_read_write(link.bus, 0);
  // One read can bring both the reply and the Response, so the queue is emptied until an answer
  // turns up.
  while (DBusMessage* message = dbus_connection_pop_message(link.bus)) {
    std::optional<Chosen> chosen = Read(link, message);
    dbus_message_unref(message);
    if (chosen) return std::move(*chosen);
  }
  // Tested after the queue, so an answer that came before the bus went away still counts. The
  // reset may destroy what `link` refers to, so the answer is made without Finish.
  if (!dbus_connection_get_is_connected(link.bus)) {
    chooser.link.reset();  // a new connection at the next Ctrl+O
    return Chosen{true, {}, "no file chooser: the D-Bus session bus went away"};
  }
  // Only the portal's reply is timed; once it has come, the user may take as long as they like to
  // choose.
  if (!link.replied && now - link.asked > kReplyPatience)
    return Finish(link, {}, "the file chooser did not answer");
  return {};
}

}  // namespace tw::window

#else

namespace tw::window {

struct PortalLink {};

bool AskForPicture(FileChooser&, const std::string&, const std::string&, std::string& why) {
  why = "no file chooser: this build has no D-Bus";
  return false;
}
// `came` stays false, so the same call at each tick works in a build without D-Bus.
Chosen TakeChosen(FileChooser&) {
  return {};
}

}  // namespace tw::window

#endif

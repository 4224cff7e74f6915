// The CLIPBOARD selection through Xlib, on a connection of its own: the offer and its readers,
// and the paste as it comes in, all taken at the ticks without waiting.
#include "hosts/window/x11_clipboard.h"

#if defined(TINTWELL_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace tw::window {

using Clock = std::chrono::steady_clock;

namespace {

// How long a reader or the clipboard's owner may go without a word before it is given up.
constexpr auto kPatience = std::chrono::seconds(5);
// The clipboard is looked at no more often than this: a reader waits at most a batch of ticks.
constexpr auto kLookEvery = std::chrono::milliseconds(4);
// The largest piece of the offer sent at once; a larger offer goes in pieces (INCR).
constexpr size_t kLargestPiece = 64u << 10;
// The most a paste takes.
constexpr size_t kLargestPaste = 64u << 20;

// A reader taking the offer in pieces (INCR): each piece goes once it has taken the last.
struct Sending {
  Window requestor = 0;
  Atom property = 0;
  std::shared_ptr<const std::string> data;
  size_t at = 0;
  bool ended = false;  // the last, empty piece has gone
  Clock::time_point lastWord;
};

// X errors on this connection (a reader that went away half-way) are expected and let go;
// others go to the handler there was before.
Display* linkDisplay = nullptr;
XErrorHandler handlerBefore = nullptr;

int OnClipboardError(Display* display, XErrorEvent* error) {
  if (display == linkDisplay) return 0;
  return handlerBefore ? handlerBefore(display, error) : 0;
}

}  // namespace

struct X11Link {
  Display* display = nullptr;
  Window window = 0;
  Atom clipboard = 0, targets = 0, timestamp = 0, png = 0, incr = 0, utf8 = 0, property = 0;
  Atom uriList = 0;
  size_t piece = 0;  // the most bytes one property change takes

  std::shared_ptr<const std::string> offered;
  bool owning = false;
  std::vector<Sending> sending;

  bool asking = false;
  PasteKind kind = PasteKind::kImage;
  Atom target = 0;
  bool incoming = false;  // the answer comes in pieces
  std::string received;
  Clock::time_point lastWord;
  Clock::time_point lastLook;

  X11Link() = default;
  X11Link(const X11Link&) = delete;
  X11Link& operator=(const X11Link&) = delete;
  ~X11Link() {
    if (!display) return;
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    if (linkDisplay == display) linkDisplay = nullptr;
  }
};

namespace {

std::shared_ptr<X11Link> OpenLink(std::string& why) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    const char* name = std::getenv("DISPLAY");
    why = name && *name ? std::string("cannot reach the X display ") + name + " for the clipboard"
                        : "no clipboard: DISPLAY is not set";
    return nullptr;
  }
  auto link = std::make_shared<X11Link>();
  link->display = display;
  linkDisplay = display;
  if (!handlerBefore) handlerBefore = XSetErrorHandler(OnClipboardError);
  XSetWindowAttributes attributes{};
  attributes.event_mask = PropertyChangeMask;
  link->window = XCreateWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0,
                               CopyFromParent, InputOnly, CopyFromParent, CWEventMask, &attributes);
  link->clipboard = XInternAtom(display, "CLIPBOARD", False);
  link->targets = XInternAtom(display, "TARGETS", False);
  link->timestamp = XInternAtom(display, "TIMESTAMP", False);
  link->png = XInternAtom(display, "image/png", False);
  link->incr = XInternAtom(display, "INCR", False);
  link->utf8 = XInternAtom(display, "UTF8_STRING", False);
  link->uriList = XInternAtom(display, "text/uri-list", False);
  link->property = XInternAtom(display, "TINTWELL_PASTE", False);
  const long largest = std::max(XExtendedMaxRequestSize(display), XMaxRequestSize(display));
  link->piece = std::clamp<size_t>(static_cast<size_t>(largest) * 4 / 2, 4096, kLargestPiece);
  return link;
}

bool Linked(Clipboard& clipboard, std::string& why) {
  if (!clipboard.link) clipboard.link = OpenLink(why);
  return clipboard.link != nullptr;
}

void Put(X11Link& link, Window to, Atom property, Atom type, int format, const void* data,
         size_t count) {
  XChangeProperty(link.display, to, property, type, format, PropModeReplace,
                  static_cast<const unsigned char*>(data), static_cast<int>(count));
}

// Answers a reader: the targets, the time the offer was made, or the PNG (in pieces when large).
void Answer(X11Link& link, const XSelectionRequestEvent& request) {
  XSelectionEvent note{};
  note.type = SelectionNotify;
  note.display = request.display;
  note.requestor = request.requestor;
  note.selection = request.selection;
  note.target = request.target;
  note.time = request.time;
  note.property = None;
  const Atom property = request.property == None ? request.target : request.property;
  if (link.owning && link.offered && request.selection == link.clipboard) {
    const std::string& png = *link.offered;
    if (request.target == link.targets) {
      const Atom list[] = {link.targets, link.png};
      Put(link, request.requestor, property, XA_ATOM, 32, list, 2);
      note.property = property;
    } else if (request.target == link.png && png.size() <= link.piece) {
      Put(link, request.requestor, property, link.png, 8, png.data(), png.size());
      note.property = property;
    } else if (request.target == link.png) {
      if (request.requestor != link.window)
        XSelectInput(link.display, request.requestor, PropertyChangeMask);
      const long size = static_cast<long>(png.size());
      Put(link, request.requestor, property, link.incr, 32, &size, 1);
      link.sending.push_back({request.requestor, property, link.offered, 0, false, Clock::now()});
      note.property = property;
    }
  }
  XSendEvent(link.display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&note));
}

// A reader took the last piece: the next one goes, and after the last an empty one.
void SendNextPiece(X11Link& link, const XPropertyEvent& event) {
  for (Sending& send : link.sending) {
    if (send.requestor != event.window || send.property != event.atom || send.ended) continue;
    const size_t count = std::min(link.piece, send.data->size() - send.at);
    Put(link, send.requestor, send.property, link.png, 8, send.data->data() + send.at, count);
    send.at += count;
    send.ended = count == 0;
    send.lastWord = Clock::now();
    return;
  }
}

void EndSends(X11Link& link) {
  const Clock::time_point now = Clock::now();
  std::erase_if(link.sending, [&](const Sending& send) {
    const bool over = send.ended || now - send.lastWord > kPatience;
    if (over && send.requestor != link.window)
      XSelectInput(link.display, send.requestor, NoEventMask);
    return over;
  });
}

Pasted Finish(X11Link& link, std::string bytes, std::string why) {
  link.asking = false;
  link.incoming = false;
  link.received.clear();
  const PasteKind kind = link.target == link.uriList ? PasteKind::kFiles : link.kind;
  return Pasted{true, kind, std::move(bytes), std::move(why)};
}

std::string NothingToPaste(PasteKind kind) {
  return kind == PasteKind::kImage ? "the clipboard holds no picture"
                                   : "the clipboard holds no text";
}

// Takes the property the answer is in, and deletes it (which asks for the next piece).
bool TakeProperty(X11Link& link, Atom& type, std::string& bytes) {
  unsigned char* data = nullptr;
  int format = 0;
  unsigned long count = 0, after = 0;
  if (XGetWindowProperty(link.display, link.window, link.property, 0, LONG_MAX / 4, True,
                         AnyPropertyType, &type, &format, &count, &after, &data) != Success)
    return false;
  if (data && format == 8) bytes.assign(reinterpret_cast<const char*>(data), count);
  if (data) XFree(data);
  return true;
}

// The owner's answer to the paste.
std::optional<Pasted> Answered(X11Link& link, const XSelectionEvent& event) {
  if (!link.asking || event.requestor != link.window || event.selection != link.clipboard)
    return std::nullopt;
  if (event.property == None) {
    // Older programs offer only Latin-1 text; a file manager offers a copied file as its URI.
    const Atom next = link.target == link.utf8  ? XA_STRING
                      : link.target == link.png ? link.uriList
                                                : None;
    if (next != None) {
      link.target = next;
      XConvertSelection(link.display, link.clipboard, link.target, link.property, link.window,
                        CurrentTime);
      link.lastWord = Clock::now();
      return std::nullopt;
    }
    return Finish(link, {}, NothingToPaste(link.kind));
  }
  Atom type = None;
  std::string bytes;
  if (!TakeProperty(link, type, bytes)) return Finish(link, {}, NothingToPaste(link.kind));
  if (type == link.incr) {
    link.incoming = true;
    link.lastWord = Clock::now();
    return std::nullopt;
  }
  // Some owners answer every target with what they hold: a picture is only one given as such, or
  // the files of a file manager's copy.
  if (link.kind == PasteKind::kImage && type == link.uriList) link.target = link.uriList;
  if (bytes.empty() || (link.kind == PasteKind::kImage && type != link.target))
    return Finish(link, {}, NothingToPaste(link.kind));
  return Finish(link, std::move(bytes), {});
}

// A piece of an answer in pieces; an empty one ends it.
std::optional<Pasted> PieceCame(X11Link& link, const XPropertyEvent& event) {
  if (!link.asking || !link.incoming || event.window != link.window ||
      event.atom != link.property || event.state != PropertyNewValue)
    return std::nullopt;
  Atom type = None;
  std::string bytes;
  if (!TakeProperty(link, type, bytes)) return std::nullopt;
  link.lastWord = Clock::now();
  if (bytes.empty()) return Finish(link, std::move(link.received), {});
  if (link.received.size() + bytes.size() > kLargestPaste)
    return Finish(link, {}, "what the clipboard holds is larger than 64 MB");
  link.received += bytes;
  return std::nullopt;
}

std::optional<Pasted> Handle(X11Link& link, const XEvent& event) {
  switch (event.type) {
    case SelectionRequest:
      Answer(link, event.xselectionrequest);
      break;
    case SelectionClear:
      if (event.xselectionclear.selection == link.clipboard) {
        link.owning = false;  // another program has the clipboard now
        link.offered.reset();
      }
      break;
    case SelectionNotify:
      return Answered(link, event.xselection);
    case PropertyNotify:
      if (event.xproperty.state == PropertyDelete) {
        SendNextPiece(link, event.xproperty);
        break;
      }
      return PieceCame(link, event.xproperty);
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

bool OfferPng(Clipboard& clipboard, std::string png, std::string& why) {
  if (!Linked(clipboard, why)) return false;
  X11Link& link = *clipboard.link;
  link.offered = std::make_shared<const std::string>(std::move(png));
  XSetSelectionOwner(link.display, link.clipboard, link.window, CurrentTime);
  link.owning = XGetSelectionOwner(link.display, link.clipboard) == link.window;
  if (!link.owning) {
    link.offered.reset();
    why = "the X server did not give the clipboard";
  }
  return link.owning;
}

bool AskToPaste(Clipboard& clipboard, PasteKind kind, std::string& why) {
  if (!Linked(clipboard, why)) return false;
  X11Link& link = *clipboard.link;
  if (XGetSelectionOwner(link.display, link.clipboard) == None) {
    why = "the clipboard is empty";
    return false;
  }
  XDeleteProperty(link.display, link.window, link.property);
  link.asking = true;
  link.incoming = false;
  link.received.clear();
  link.kind = kind;
  link.target = kind == PasteKind::kImage ? link.png : link.utf8;
  link.lastWord = Clock::now();
  XConvertSelection(link.display, link.clipboard, link.target, link.property, link.window,
                    CurrentTime);
  XFlush(link.display);
  return true;
}

Pasted ServeClipboard(Clipboard& clipboard) {
  if (!clipboard.link) return {};
  X11Link& link = *clipboard.link;
  const Clock::time_point now = Clock::now();
  if (now - link.lastLook < kLookEvery) return {};
  link.lastLook = now;
  std::optional<Pasted> pasted;
  while (!pasted && XPending(link.display) > 0) {
    XEvent event;
    XNextEvent(link.display, &event);
    pasted = Handle(link, event);
  }
  EndSends(link);
  if (!pasted && link.asking && Clock::now() - link.lastWord > kPatience)
    pasted = Finish(link, {}, "the program holding the clipboard did not answer");
  XFlush(link.display);
  return pasted ? std::move(*pasted) : Pasted{};
}

}  // namespace tw::window

#else

namespace tw::window {

struct X11Link {};

namespace {
constexpr const char* kNoClipboard = "no clipboard: this build has no Xlib";
}

bool OfferPng(Clipboard&, std::string, std::string& why) {
  why = kNoClipboard;
  return false;
}
bool AskToPaste(Clipboard&, PasteKind, std::string& why) {
  why = kNoClipboard;
  return false;
}
Pasted ServeClipboard(Clipboard&) {
  return {};
}

}  // namespace tw::window

#endif

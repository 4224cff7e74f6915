// Pictures in and out of the window: Ctrl+C puts the screen as shown on the desktop's clipboard
// as a PNG; Ctrl+V opens the clipboard's picture, or the file a file manager copied, as a dropped
// file is opened (asking about its edition and unsaved work first), or types its text while the
// program reads a line; Ctrl+O asks the desktop's file
// chooser for a picture and opens it as a dropped file; Ctrl+S saves as S does in the editor;
// Ctrl+Q asks the question of the end, as closing the window does.
#include <SDL.h>
#include <SDL_syswm.h>
#include <stdio.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "hosts/common/options/escaped_text.h"
#include "hosts/common/options/settings_file.h"
#include "hosts/png/png_shown.h"
#include "hosts/window/pasted_files.h"
#include "hosts/window/pasted_picture.h"
#include "hosts/window/sdl_window_host.h"

namespace tw::window {
namespace {

// Said after the title for a while, and on standard error.
void Tell(Desktop& desktop, const Device& dev, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", dev.edition.deliverableName, text.c_str());
  PostDesktopNotice(desktop, text);
}

// The screen as the window shows it at --scale 1, as a PNG in memory.
bool ShownScreenPng(const Device& dev, std::string& png, std::string& why) {
  char* data = nullptr;
  size_t size = 0;
  FILE* file = ::open_memstream(&data, &size);
  if (!file) {
    why = "out of memory";
    return false;
  }
  const bool written = WriteShownScreenPng(dev, file, why);
  std::fclose(file);
  if (written) png.assign(data, size);
  std::free(data);
  return written;
}

void CopyScreen(Desktop& desktop, const Device& dev) {
  std::string png, why;
  if (ShownScreenPng(dev, png, why) && OfferPng(desktop.clipboard, std::move(png), why)) {
    PostDesktopNotice(desktop, "copied the screen");
    return;
  }
  Tell(desktop, dev, "cannot copy the screen: " + why);
}

// The window for the chooser to stand over: "x11:" and its number in hex, on X11.
std::string ParentWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  char text[32];
  std::snprintf(text, sizeof text, "x11:%lx", static_cast<unsigned long>(info.info.x11.window));
  return text;
}

// The folder the chooser starts in: the one a file was chosen in last, in this run or an earlier
// one (the settings keep it), or where the window works.
std::string ChooserFolder(const FileChooser& chooser) {
  if (!chooser.lastFolder.empty()) return chooser.lastFolder;
  std::string warning;  // a damaged settings file is told when the window opens
  const Settings settings = ReadSettings(SettingsPathHere(), warning);
  std::error_code error;
  const auto kept = settings.find(kSettingFolder);
  if (kept != settings.end() && std::filesystem::is_directory(kept->second, error))
    return kept->second;
  const std::filesystem::path here = std::filesystem::current_path(error);
  return error ? std::string() : here.string();
}

}  // namespace

bool WindowHost::RunPictureKey(Device& dev, HostCommand command) {
  std::string why;
  switch (command) {
    case HostCommand::CopyScreen:
      CopyScreen(desktop, dev);
      break;
    case HostCommand::Paste: {
      // In a line the text is typed; elsewhere the clipboard's picture is opened.
      const PasteKind kind = dev.report.readingLine ? PasteKind::kText : PasteKind::kImage;
      if (!AskToPaste(desktop.clipboard, kind, why)) Tell(desktop, dev, "cannot paste: " + why);
      break;
    }
    case HostCommand::OpenChooser:
      if (!AskForPicture(desktop.chooser, ParentWindow(window), ChooserFolder(desktop.chooser),
                         why))
        Tell(desktop, dev, why);
      break;
    case HostCommand::SaveKey:
      if (dev.report.editing && !dev.report.readingLine) {
        Press(dev, TapeKey{0, "S"});
      } else {
        PostDesktopNotice(desktop, "Ctrl+S saves in the editor");
      }
      break;
    case HostCommand::Quit:
      return !MayClose(window, session, dev);
    default:
      break;
  }
  return true;
}

void WindowHost::TakeArrivals(Device& dev) {
  if (Pasted pasted = ServeClipboard(desktop.clipboard); pasted.came) {
    if (!pasted.why.empty()) {
      Tell(desktop, dev, "cannot paste: " + pasted.why);
    } else if (pasted.kind == PasteKind::kText) {
      // The line may have been entered meanwhile: then the text goes nowhere.
      if (dev.report.readingLine)
        for (const char c : TypedTextOf(pasted.bytes)) Press(dev, TapeKey{0, std::string(1, c)});
    } else if (pasted.kind == PasteKind::kFiles) {
      // A file copied in a file manager: opened as a dropped one, its edition asked about first.
      std::string why;
      const std::string path = FirstPastedFile(pasted.bytes, why);
      if (path.empty()) {
        Tell(desktop, dev, "cannot paste: " + why);
      } else {
        OpenDroppedFile(desktop, window, session, dev, path);
      }
    } else if (MayEnd(window, session, dev, "pasting a picture")) {
      const PastedPicture picture = WritePastedPicture(edition, pasted.bytes, ".");
      if (!picture.written) {
        Tell(desktop, dev, "cannot paste the picture: " + picture.why);
      } else if (const OpenStatus status = OpenPictureForHost(session, picture.name);
                 status.state == OpenState::kRefused) {
        Tell(desktop, dev, status.message);
      }
    }
  }
  if (const Chosen chosen = TakeChosen(desktop.chooser); chosen.came) {
    if (!chosen.why.empty()) Tell(desktop, dev, chosen.why);
    if (chosen.path.empty()) return;
    desktop.chooser.lastFolder = std::filesystem::path(chosen.path).parent_path().string();
    std::string why;
    if (!UpdateSettings(SettingsPathHere(), {{kSettingFolder, desktop.chooser.lastFolder}}, why))
      std::fprintf(stderr, "%s: %s\n", edition.deliverableName, EscapedText(why).c_str());
    OpenDroppedFile(desktop, window, session, dev, chosen.path);
  }
}

}  // namespace tw::window

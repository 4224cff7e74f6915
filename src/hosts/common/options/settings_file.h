// What the programs remember from one run to the next, in a small text file of lines
// "name=value": $XDG_CONFIG_HOME/tintwell/settings (~/.config/tintwell/settings). The window
// keeps its size and fullscreen state there, each edition its own, and the edition last used
// (which the launcher starts a picture every edition holds in); a chooser keeps the last folder
// it opened. A file that is damaged is ignored with a warning, never a refusal to start, and the
// next write replaces it.
#pragma once

#include <map>
#include <string>

namespace tw {

using Settings = std::map<std::string, std::string>;

// The names the programs use.
inline constexpr const char* kSettingEdition = "edition";  // 13, 12 or 9
inline constexpr const char* kSettingFolder = "folder";    // the last folder a chooser opened
// "window-12" = "1280x960", "fullscreen-12" = "yes" or "no".
std::string WindowSizeSetting(int mode);
std::string FullscreenSetting(int mode);

// The settings file's path; empty when there is neither $XDG_CONFIG_HOME (a full path) nor HOME.
std::string SettingsPath(const char* xdgConfigHome, const char* home);
// The path for this run's environment.
std::string SettingsPathHere();

// The settings in the file; none when it is missing. A file that is damaged (not lines of
// "name=value", not a plain file, larger than a settings file grows) gives none, with `warning`
// saying why; `warning` stays empty otherwise.
Settings ReadSettings(const std::string& path, std::string& warning);

// The file's text for the settings, with a line saying what it is.
std::string SettingsText(const Settings& settings);

// Reads the file as it is now, sets the given values over it and writes it back whole: written
// beside it and put in place, its folder made when missing. False with the reason.
bool UpdateSettings(const std::string& path, const Settings& changes, std::string& why);

// A number of the settings, or `otherwise` when it is missing or not a number in [low, high].
int SettingNumber(const Settings& settings, const std::string& name, int low, int high,
                  int otherwise);

}  // namespace tw

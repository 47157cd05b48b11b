// Where the settings file lies. Its name is the executable's with the extension ".sav"; it lies
// beside the executable wherever that can work, and otherwise, or always when the program is
// built to keep it there, in the user's configuration folder (on Windows, the roaming application
// data folder). Every program that reads the file finds it through settingsPathForProgram. Paths
// are UTF-8 text on every system. Reading and writing the file are left to settings_file.h.
#pragma once

#include "path_style.h"

#include <string>
#include <string_view>

// Where the settings file may lie; the build chooses one for the program.
enum class SettingsPlace {
    // Beside the executable, or in the configuration folder when the executable's folder cannot
    // hold the file.
    BesideExecutable,
    // In the configuration folder only, whatever the executable's folder allows.
    ConfigFolderOnly,
};

// The place the build chose: the package build keeps the settings out of the system's folders.
#if SEGMENTOR_SETTINGS_IN_CONFIG_DIR
inline constexpr SettingsPlace BuiltSettingsPlace = SettingsPlace::ConfigFolderOnly;
#else
inline constexpr SettingsPlace BuiltSettingsPlace = SettingsPlace::BesideExecutable;
#endif

// What the location rule needs to know of the executable's folder and of the user.
struct SettingsLocationFacts {
    // Something of the settings file's name lies beside the executable.
    bool besideFileExists = false;
    // The user may create files in the executable's folder.
    bool folderWritable = false;
    // XDG_CONFIG_HOME and the user's home folder; nullptr when unset.
    const char* xdgConfigHome = nullptr;
    const char* home = nullptr;
    // What lies beside the executable is a symbolic link of another user's, or leads through one
    // (own_links.h): it is neither read nor written nor replaced.
    bool besideForeignLink = false;
    // On Windows, the user's roaming application data folder (FOLDERID_RoamingAppData, what
    // %APPDATA% names); nullptr when unknown.
    const char* appData = nullptr;
};

// The executable's path with its last extension replaced by ".sav" (appended when it has none).
std::string settingsPathFor(std::string_view executablePath, PathStyle style = NativePathStyle);

// The location rule with everything it depends on given. Beside the executable when the place
// allows it, no other user's link is there, and a file is there already or can be created there;
// otherwise the same file name in the configuration folder. With POSIX paths that is
// $XDG_CONFIG_HOME/segmentor, or ~/.config/segmentor when that variable is unset, empty or not an
// absolute path; with Windows paths it is %APPDATA%\Segmentor. Empty when the executable's path
// or, where needed, the configuration folder is unknown.
std::string locateSettings(std::string_view executablePath, SettingsPlace place,
                           const SettingsLocationFacts& facts, PathStyle style = NativePathStyle);

#ifndef _WIN32
// The full path of the executable behind a link such as /proc/self/exe. When the system marks the
// file as replaced or deleted, the path it was started from is given instead of the marked name.
// Empty when the link cannot be read.
std::string executablePathBehind(const std::string& link);
#endif

// The full path of the running program's own file, of any length; empty when the system cannot
// tell.
std::string ownExecutablePath();

// The settings path of the program whose executable is at executablePath, by the location rule,
// looking at the executable's folder and the environment now, with the place the build chose
// unless another is given. Empty when the path is unknown, which makes loading fail and saving do
// nothing.
std::string settingsPathForProgram(std::string_view executablePath,
                                   SettingsPlace place = BuiltSettingsPlace);

// The settings path of the running program.
std::string SettingsFilePath();

// The settings path of the window program as if it were installed beside the given executable, for
// the programs that come with it and read its file.
std::string windowSettingsPathBeside(std::string_view executablePath,
                                     SettingsPlace place = BuiltSettingsPlace);

#include "settings_path.h"

#include <cstring>

namespace {

constexpr std::string_view PosixConfigFolderName = "segmentor";
constexpr std::string_view WindowsConfigFolderName = "Segmentor";
constexpr std::string_view WindowProgramName = "segmentor";

// The characters that end a path's folder part: Windows takes the forward slash as well as the
// backslash, and the drive colon.
std::string_view folderEnds(PathStyle style) {
    return style == PathStyle::Windows ? "\\/:" : "/";
}

char separator(PathStyle style) {
    return style == PathStyle::Windows ? '\\' : '/';
}

bool isAbsolute(std::string_view path, PathStyle style) {
    if (style == PathStyle::Posix)
        return path.starts_with('/');
    // A drive's root, "C:\", or a network share, "\\server\share".
    const bool driveRoot =
        path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    return driveRoot || path.starts_with("\\\\");
}

bool isAbsolute(const char* path, PathStyle style) {
    return path && isAbsolute(std::string_view(path), style);
}

// folder and name with one separator between them, none added after one already there.
std::string joined(std::string_view folder, std::string_view name, PathStyle style) {
    std::string path(folder);
    if (!path.empty() && folderEnds(style).find(path.back()) == std::string_view::npos)
        path += separator(style);
    return path += name;
}

std::string_view fileNameOf(std::string_view path, PathStyle style) {
    const std::size_t end = path.find_last_of(folderEnds(style));
    return end == std::string_view::npos ? path : path.substr(end + 1);
}

// The folder the file will be kept in when it cannot lie beside the executable; empty when the
// facts do not tell it.
std::string configFolder(const SettingsLocationFacts& facts, PathStyle style) {
    if (style == PathStyle::Windows)
        return isAbsolute(facts.appData, style)
                   ? joined(facts.appData, WindowsConfigFolderName, style)
                   : std::string();
    if (isAbsolute(facts.xdgConfigHome, style))
        return joined(facts.xdgConfigHome, PosixConfigFolderName, style);
    if (isAbsolute(facts.home, style))
        return joined(joined(facts.home, ".config", style), PosixConfigFolderName, style);
    return std::string();
}

} // namespace

std::string settingsPathFor(std::string_view executablePath, PathStyle style) {
    const std::string_view delimiters = style == PathStyle::Windows ? ".\\:" : "./";
    const std::size_t found = executablePath.find_last_of(delimiters);
    if (found != std::string_view::npos && executablePath[found] == '.')
        executablePath = executablePath.substr(0, found);
    return std::string(executablePath) + ".sav";
}

std::string locateSettings(std::string_view executablePath, SettingsPlace place,
                           const SettingsLocationFacts& facts, PathStyle style) {
    if (executablePath.empty())
        return std::string();
    const std::string beside = settingsPathFor(executablePath, style);
    if (place == SettingsPlace::BesideExecutable && !facts.besideForeignLink &&
        (facts.besideFileExists || facts.folderWritable))
        return beside;
    const std::string folder = configFolder(facts, style);
    if (folder.empty())
        return std::string();
    return joined(folder, fileNameOf(beside, style), style);
}

std::string SettingsFilePath() {
    return settingsPathForProgram(ownExecutablePath());
}

std::string windowSettingsPathBeside(std::string_view executablePath, SettingsPlace place) {
    if (executablePath.empty())
        return std::string();
    const std::size_t end = executablePath.find_last_of(folderEnds(NativePathStyle));
    const std::string folder =
        end == std::string_view::npos ? "." : std::string(executablePath.substr(0, end + 1));
    return settingsPathForProgram(joined(folder, WindowProgramName, NativePathStyle), place);
}

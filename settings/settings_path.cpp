#include "settings_path.h"

#include "file_replacement.h"
#include "own_links.h"
#include "settings_fault.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view ConfigFolderName = "segmentor";
constexpr std::string_view WindowProgramName = "segmentor";
// What Linux appends to the link's text once the file it names is gone.
constexpr std::string_view ReplacedMark = " (deleted)";

bool isAbsolute(const char* path) {
    return path && path[0] == '/';
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat first;
    struct stat second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// HOME as the user set it, else the home folder the user database gives.
const char* userHome() {
    const char* home = std::getenv("HOME");
    if (isAbsolute(home))
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry ? entry->pw_dir : nullptr;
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
                           const SettingsLocationFacts& facts) {
    if (executablePath.empty())
        return std::string();
    const std::string beside = settingsPathFor(executablePath);
    if (place == SettingsPlace::BesideExecutable && !facts.besideForeignLink &&
        (facts.besideFileExists || facts.folderWritable))
        return beside;
    std::filesystem::path configHome;
    if (facts.xdgConfigHome && isAbsolute(facts.xdgConfigHome))
        configHome = facts.xdgConfigHome;
    else if (isAbsolute(facts.home))
        configHome = std::filesystem::path(facts.home) / ".config";
    else
        return std::string();
    return (configHome / ConfigFolderName / std::filesystem::path(beside).filename()).string();
}

std::string executablePathBehind(const std::string& link) {
    std::error_code error;
    std::string path = std::filesystem::read_symlink(link, error).string();
    if (error)
        return std::string();
    // A file whose own name ends in the mark is still the file the link leads to.
    if (path.ends_with(ReplacedMark) && !sameFile(path, link))
        path.resize(path.size() - ReplacedMark.size());
    return path;
}

std::string ownExecutablePath() {
    return executablePathBehind("/proc/self/exe");
}

std::string settingsPathForProgram(std::string_view executablePath, SettingsPlace place) {
    if (executablePath.empty())
        return std::string();
    const std::string beside = settingsPathFor(executablePath);
    struct stat status;
    SettingsLocationFacts facts;
    facts.besideFileExists = ::lstat(beside.c_str(), &status) == 0;
    facts.besideForeignLink = facts.besideFileExists && S_ISLNK(status.st_mode) &&
                              followOwnLinks(beside).error == SettingsFault::ForeignLink;
    facts.folderWritable = ::access(folderOf(beside).c_str(), W_OK | X_OK) == 0;
    facts.xdgConfigHome = std::getenv("XDG_CONFIG_HOME");
    facts.home = userHome();
    return locateSettings(executablePath, place, facts);
}

std::string SettingsFilePath() {
    return settingsPathForProgram(ownExecutablePath());
}

std::string windowSettingsPathBeside(std::string_view executablePath, SettingsPlace place) {
    if (executablePath.empty())
        return std::string();
    const std::filesystem::path executable(executablePath);
    return settingsPathForProgram((folderOf(executable) / WindowProgramName).string(), place);
}

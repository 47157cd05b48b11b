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

#include "settings_path.h"

#include "own_links.h"
#include "settings_fault.h"
#include "wide_text.h"
#include "win32_files.h"

#include <knownfolders.h>
#include <shlobj.h>

namespace {

// The user's roaming application data folder, %APPDATA%; empty when the system cannot tell. The
// shell and COM libraries it takes are loaded only for the question, since most starts find the
// file beside the program and need neither.
std::string roamingAppData() {
    const SystemLibrary shell(L"shell32.dll");
    const SystemLibrary com(L"ole32.dll");
    const auto knownFolderPath =
        shell.function<decltype(&::SHGetKnownFolderPath)>("SHGetKnownFolderPath");
    const auto taskMemFree = com.function<decltype(&::CoTaskMemFree)>("CoTaskMemFree");
    if (!knownFolderPath || !taskMemFree)
        return std::string();
    wchar_t* folder = nullptr;
    const HRESULT result =
        knownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &folder);
    const std::string path = SUCCEEDED(result) && folder ? utf8Text(folder) : std::string();
    taskMemFree(folder);
    return path;
}

} // namespace

std::string ownExecutablePath() {
    // The path may be longer than MAX_PATH, so the buffer grows until the whole path fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::string();
        if (length < path.size()) {
            path.resize(length);
            return utf8Text(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string settingsPathForProgram(std::string_view executablePath, SettingsPlace place) {
    if (executablePath.empty())
        return std::string();
    const std::filesystem::path beside = nativePath(settingsPathFor(executablePath));
    const DWORD attributes = ::GetFileAttributesW(longPath(beside).c_str());
    SettingsLocationFacts facts;
    facts.besideFileExists = attributes != INVALID_FILE_ATTRIBUTES;
    facts.besideForeignLink = facts.besideFileExists &&
                              (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
                              followOwnLinks(beside).error == SettingsFault::ForeignLink;
    // Only asked when the answer counts, since asking creates a file for a moment.
    facts.folderWritable = place == SettingsPlace::BesideExecutable && !facts.besideFileExists &&
                           folderTakesNewFiles(beside);
    // Without the roaming folder the rule can only answer beside the program; only when it
    // cannot is the folder asked for.
    if (std::string beside = locateSettings(executablePath, place, facts); !beside.empty())
        return beside;
    const std::string appData = roamingAppData();
    facts.appData = appData.empty() ? nullptr : appData.c_str();
    return locateSettings(executablePath, place, facts);
}

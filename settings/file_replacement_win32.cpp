#include "file_replacement.h"

#include "kept_properties.h"
#include "own_links.h"
#include "settings_fault.h"
#include "system_error.h"
#include "temporary_names.h"
#include "wide_text.h"
#include "win32_files.h"

#include <memory>
#include <string>

namespace {

// FILETIME counts in units of 100 ns.
constexpr ULONGLONG FileTimeUnitsPerSecond = 10'000'000;
ULONGLONG fileTimeValue(const FILETIME& time) {
    return (ULONGLONG{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

std::string fileNameOf(const std::filesystem::path& path) {
    return utf8Text(path.filename().native());
}

// A file with the read-only attribute is refused, and so is one the user may not write or another
// program holds open without letting others write it.
std::error_code writeRefusal(const LinkedFile& target) {
    if (!target.existing)
        return {};
    if (target.existing->attributes & FILE_ATTRIBUTE_READONLY)
        return systemError(ERROR_ACCESS_DENIED);
    const OwnedHandle probe =
        ownedHandle(::CreateFileW(longPath(target.path).c_str(), GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return probe ? std::error_code() : lastSystemError();
}

// Removes the temporary files that replacements of this file by this user left behind when they
// were ended part-way. Only files older than LeftoverAgeSeconds are taken, so a replacement that
// is still writing its own is left alone; what cannot be removed stays.
void removeLeftovers(const std::filesystem::path& target) {
    const std::string stem = temporaryStem(fileNameOf(target));
    WIN32_FIND_DATAW found;
    const std::wstring pattern = longPath(target.parent_path() / (wideText(stem) + L"*"));
    const HANDLE first = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                            FindExSearchNameMatch, nullptr, 0);
    if (first == INVALID_HANDLE_VALUE)
        return;
    const OwnedSearch search(first);
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    const ULONGLONG oldest = fileTimeValue(now) - LeftoverAgeSeconds * FileTimeUnitsPerSecond;
    do {
        if (!isTemporaryName(utf8Text(found.cFileName), stem) ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
            fileTimeValue(found.ftLastWriteTime) >= oldest)
            continue;
        // Opened first, so that the file whose owner was checked is the one removed.
        const OwnedHandle leftover = ownedHandle(::CreateFileW(
            longPath(target.parent_path() / found.cFileName).c_str(), DELETE | READ_CONTROL,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
            FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!leftover || !ownedByUser(leftover.get()))
            continue;
        FILE_DISPOSITION_INFO disposition{TRUE};
        ::SetFileInformationByHandle(leftover.get(), FileDispositionInfo, &disposition,
                                     sizeof disposition);
    } while (::FindNextFileW(search.get(), &found));
}

// A new file in the target's folder under a temporary name.
OwnedHandle createTemporary(const std::filesystem::path& target, std::filesystem::path& name,
                            DWORD flags = FILE_ATTRIBUTE_NORMAL) {
    const std::string stem = temporaryStem(fileNameOf(target));
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        name = target.parent_path() / wideText(temporaryName(stem));
        OwnedHandle file = openSettingsFile(name, GENERIC_WRITE | DELETE, CREATE_NEW, flags);
        const DWORD error = ::GetLastError();
        if (file || (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS))
            return file;
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return nullptr;
}

// Writes content from the file's start, over whatever is there.
std::error_code writeFromStart(HANDLE file, std::string_view content) {
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(file, start, nullptr, FILE_BEGIN))
        return lastSystemError();
    while (!content.empty()) {
        DWORD written = 0;
        if (!::WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written,
                         nullptr))
            return lastSystemError();
        if (written == 0)
            return systemError(ERROR_WRITE_FAULT);
        content.remove_prefix(written);
    }
    return {};
}

std::error_code syncFile(HANDLE file) {
    return ::FlushFileBuffers(file) ? std::error_code() : lastSystemError();
}

// A folder the user may not change refuses the new file or the rename, and a file another program
// holds open without sharing its deletion (a sync client, an editor) refuses to be replaced, while
// both may still let the file itself be written; any other failure is the disk's or the file's.
bool replacementRefused(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::device_or_resource_busy;
}

std::error_code writeTemporary(HANDLE file, const std::filesystem::path& path,
                               const LinkedFile& target, std::string_view content) {
    if (std::error_code error = writeFromStart(file, content))
        return error;
    if (std::error_code error = keepProperties(file, path, target))
        return error;
    return syncFile(file);
}

// Writes a new file in the folder, gives it what the old one carries besides its content, and
// renames it over the target in one step, so that the old file stays whole until the new one
// takes its name; the new file is removed again when anything fails. ReplaceFileW would carry the
// same over, but it moves the old file away before the new one takes its place, and an end of
// the program in between would leave no file.
std::error_code replaceThroughTemporary(const LinkedFile& target, std::string_view content) {
    removeLeftovers(target.path);
    std::filesystem::path temporary;
    OwnedHandle file = createTemporary(target.path, temporary);
    if (!file)
        return lastSystemError();
    std::error_code error = writeTemporary(file.get(), temporary, target, content);
    // The rename needs the file closed, since it was opened without sharing its deletion.
    if (!::CloseHandle(file.release()) && !error)
        error = lastSystemError();
    if (!error && !::MoveFileExW(longPath(temporary).c_str(), longPath(target.path).c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = lastSystemError();
    if (error)
        ::DeleteFileW(longPath(temporary).c_str());
    return error;
}

// Nothing is cut before the new content is on the disk, so a failure or an end part-way leaves
// the old content, or the new followed by the old one's end, which the reader never reaches.
std::error_code writeOverOldContent(HANDLE file, const LinkedFile& target,
                                    std::string_view content) {
    FileStatus status;
    if (std::error_code error = checkOpenedFile(file, target, status))
        return error;
    if (status.links != 1)
        return SettingsFault::SeveralNames;
    if (std::error_code error = writeFromStart(file, content))
        return error;
    if (std::error_code error = syncFile(file))
        return error;
    if (!::SetEndOfFile(file))
        return lastSystemError();
    return syncFile(file);
}

std::error_code rewriteInPlace(const LinkedFile& target, std::string_view content) {
    const OwnedHandle file = openSettingsFile(target.path, GENERIC_WRITE, OPEN_EXISTING);
    if (!file)
        return lastSystemError();
    return writeOverOldContent(file.get(), target, content);
}

// Makes a missing folder and the missing ones above it; each takes the access rules its parent
// passes on, which in the user's profile leave it to the user.
std::error_code makeFolders(const std::filesystem::path& folder) {
    const DWORD attributes = ::GetFileAttributesW(longPath(folder).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? std::error_code()
                                                       : systemError(ERROR_DIRECTORY);
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
        return systemError(static_cast<int>(error));
    if (folder.has_relative_path() && folder.parent_path() != folder) {
        if (const std::error_code parentError = makeFolders(folder.parent_path()))
            return parentError;
    }
    if (!::CreateDirectoryW(longPath(folder).c_str(), nullptr) &&
        ::GetLastError() != ERROR_ALREADY_EXISTS)
        return lastSystemError();
    return {};
}

} // namespace

bool folderTakesNewFiles(const std::filesystem::path& path) {
    std::filesystem::path probe;
    return static_cast<bool>(createTemporary(fullPath(path), probe,
                                             FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN |
                                                 FILE_FLAG_DELETE_ON_CLOSE));
}

std::error_code makeFoldersFor(const std::string& path) {
    const std::filesystem::path full = fullPath(nativePath(path));
    // A device's name, \\.\NUL for one, lies in no folder.
    if (full.native().starts_with(L"\\\\.\\"))
        return {};
    return makeFolders(full.parent_path());
}

std::error_code replaceFileContent(const std::string& path, std::string_view content) {
    if (path.empty())
        return systemError(ERROR_FILE_NOT_FOUND);
    const LinkedFile target = followOwnLinks(nativePath(path));
    if (target.error)
        return target.error;
    if (std::error_code refusal = writeRefusal(target))
        return refusal;
    const std::error_code error = replaceThroughTemporary(target, content);
    if (replacementRefused(error) && target.existing)
        return rewriteInPlace(target, content);
    return error;
}

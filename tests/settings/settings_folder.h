// A fresh temporary folder for each test, removed with everything in it afterwards, and the few
// file operations the settings and segcode tests need to set up and inspect files byte for byte.
// Paths given to the program's own functions are UTF-8 text (filePath), on every system.
#pragma once

#ifdef _WIN32
#include "wide_text.h"

#include <windows.h>

#include <random>
#else
#include <cstdlib>
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        std::random_device random;
        for (int attempt = 0; attempt < 100 && folder_.empty(); ++attempt) {
            const std::filesystem::path folder =
                std::filesystem::temp_directory_path() / ("settings-" + std::to_string(random()));
            if (std::filesystem::create_directory(folder))
                folder_ = folder;
        }
        ASSERT_FALSE(folder_.empty());
#else
        std::string pattern = (std::filesystem::temp_directory_path() / "settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
#endif
    }

    void TearDown() override {
        if (folder_.empty())
            return;
#ifdef _WIN32
        removeTree(folder_);
#else
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
#endif
    }

    // Lets each row of a table start from an empty folder.
    void emptyFolder() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
#ifdef _WIN32
            removeTree(entry.path());
#else
            std::filesystem::remove_all(entry.path());
#endif
    }

    // The path of name, UTF-8 text, in the folder.
    std::filesystem::path pathOf(std::string_view name) const {
#ifdef _WIN32
        return (folder_ / wideText(name)).make_preferred();
#else
        return folder_ / name;
#endif
    }

    // The path of name in the folder as UTF-8 text, as the program's functions take paths.
    std::string filePath(std::string_view name) const {
        return utf8(pathOf(name));
    }

    static std::string utf8(const std::filesystem::path& path) {
#ifdef _WIN32
        return utf8Text(path.native());
#else
        return path.string();
#endif
    }

    void writeFile(std::string_view name, std::string_view bytes) const {
        std::ofstream out(pathOf(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << name;
    }

    std::string readFile(std::string_view name) const {
        std::ifstream in(pathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The names in the folder, so that a test can tell that no temporary file was left behind.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.insert(utf8(entry.path().filename()));
        return names;
    }

    const std::filesystem::path& folder() const {
        return folder_;
    }

private:
#ifdef _WIN32
    // Removes a file or a folder with everything in it, at any depth: the standard library's
    // removal stops at MAX_PATH, which the long path tests go past.
    static void removeTree(const std::filesystem::path& path) {
        const std::wstring name = L"\\\\?\\" + path.native();
        const DWORD attributes = ::GetFileAttributesW(name.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return;
        ::SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
            (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
            if (!::DeleteFileW(name.c_str()))
                ::RemoveDirectoryW(name.c_str());
            return;
        }
        WIN32_FIND_DATAW found;
        const HANDLE search = ::FindFirstFileW((name + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring_view entry = found.cFileName;
                if (entry != L"." && entry != L"..")
                    removeTree(path / found.cFileName);
            } while (::FindNextFileW(search, &found));
            ::FindClose(search);
        }
        ::RemoveDirectoryW(name.c_str());
    }
#endif

    std::filesystem::path folder_;
};

#include "file_replacement.h"
#include "temporary_names.h"

#include <chrono>
#include <random>

namespace {

constexpr char TemporaryLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t TemporaryLetterCount = 8;
// A shortened stem keeps the temporary name within the file name limit: 255 bytes on Linux, 255
// UTF-16 units on Windows, which 200 bytes of UTF-8 never exceed.
constexpr std::size_t TemporaryStemLength = 200;

constexpr std::string_view letters() {
    return {TemporaryLetters, sizeof TemporaryLetters - 1};
}

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string temporaryStem(std::string_view fileName) {
    if (fileName.size() > TemporaryStemLength) {
        // A character of UTF-8 is kept whole, so the name means the same on every system.
        std::size_t length = TemporaryStemLength;
        while (length > 0 && isContinuationByte(fileName[length]))
            --length;
        fileName = fileName.substr(0, length);
    }
    return "." + std::string(fileName) + ".tmp";
}

std::string temporaryName(std::string_view stem) {
    static std::minstd_rand random(static_cast<unsigned>(
        std::random_device()() ^ std::chrono::steady_clock::now().time_since_epoch().count()));
    std::string name(stem);
    for (std::size_t i = 0; i < TemporaryLetterCount; ++i)
        name += letters()[random() % letters().size()];
    return name;
}

bool isTemporaryName(std::string_view name, std::string_view stem) {
    if (name.size() != stem.size() + TemporaryLetterCount || !name.starts_with(stem))
        return false;
    return name.substr(stem.size()).find_first_not_of(letters()) == std::string_view::npos;
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

#include "settings_file.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr unsigned char EndOfData = 0x1A;
constexpr int NoByte = -1;
constexpr std::size_t MaxFieldLength = 32;
constexpr std::int64_t DecimalMagnitudeLimit = 2147483648;
constexpr int MaxHexDigits = 8;
// The same bound the kernel puts on a chain of symbolic links.
constexpr int MaxLinkHops = 40;
constexpr int TemporaryNameAttempts = 100;

// The bytes of an open file, taken in fixed chunks. The first 0x1A byte, the physical end and a
// read error each end the data for good.
class ByteSource {
public:
    explicit ByteSource(int fd)
        : fd_(fd), buffer_(std::make_unique_for_overwrite<unsigned char[]>(SettingsReadChunk)) {}

    // The next byte, or NoByte at the end of data.
    int peek() {
        if (ended_ || (pos_ == end_ && !fill()))
            return NoByte;
        if (buffer_[pos_] == EndOfData) {
            ended_ = true;
            return NoByte;
        }
        return buffer_[pos_];
    }

    // Consumes the byte that peek has just returned.
    void next() { ++pos_; }

    // Consumes the blanks before a field: every byte up to 0x20 other than 0x1A.
    void skipBlanks() {
        while (!ended_ && (pos_ < end_ || fill())) {
            while (pos_ < end_ && buffer_[pos_] <= ' ' && buffer_[pos_] != EndOfData)
                ++pos_;
            if (pos_ < end_)
                return;
        }
    }

    // Consumes everything up to and including the next CR and an LF directly after it.
    void skipLine() {
        while (!ended_ && (pos_ < end_ || fill())) {
            const unsigned char* begin = &buffer_[pos_];
            const std::size_t length = end_ - pos_;
            const auto* cr = static_cast<const unsigned char*>(std::memchr(begin, '\r', length));
            const std::size_t span = cr ? static_cast<std::size_t>(cr - begin) : length;
            if (std::memchr(begin, EndOfData, span)) {
                ended_ = true;
                return;
            }
            pos_ += span;
            if (cr) {
                next();
                if (peek() == '\n')
                    next();
                return;
            }
        }
    }

private:
    bool fill() {
        if (ended_)
            return false;
        ssize_t count;
        do {
            count = ::read(fd_, buffer_.get(), SettingsReadChunk);
        } while (count < 0 && errno == EINTR);
        if (count <= 0) {
            ended_ = true;
            return false;
        }
        pos_ = 0;
        end_ = static_cast<std::size_t>(count);
        return true;
    }

    int fd_;
    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c) {
    if (isDecimalDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Digits with at most one sign in front, within the range of a 32-bit signed integer.
std::optional<std::int64_t> decimalValue(std::string_view field) {
    const bool negative = field.starts_with('-');
    if (negative || field.starts_with('+'))
        field.remove_prefix(1);
    if (field.empty())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : field) {
        if (!isDecimalDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > DecimalMagnitudeLimit)
            return std::nullopt;
    }
    if (!negative && magnitude == DecimalMagnitudeLimit)
        return std::nullopt;
    return negative ? -magnitude : magnitude;
}

// "$", "x", "X", "0x" or "0X" and then up to eight significant hexadecimal digits.
std::optional<std::int64_t> hexValue(std::string_view field) {
    if (field.starts_with("0x") || field.starts_with("0X"))
        field.remove_prefix(2);
    else if (field.starts_with('$') || field.starts_with('x') || field.starts_with('X'))
        field.remove_prefix(1);
    else
        return std::nullopt;
    if (field.empty())
        return std::nullopt;
    std::int64_t value = 0;
    int significantDigits = 0;
    for (char c : field) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        if (value != 0 || digit != 0)
            ++significantDigits;
        if (significantDigits > MaxHexDigits)
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

// The low eight bits of the field's number, taken in two's complement; 0 for a malformed field.
std::uint8_t maskFromField(std::string_view field) {
    std::optional<std::int64_t> value = decimalValue(field);
    if (!value)
        value = hexValue(field);
    return value ? static_cast<std::uint8_t>(*value & 0xFF) : 0;
}

// One field after the blanks before it. The blank that ends it stays unread.
std::uint8_t readNumber(ByteSource& source) {
    source.skipBlanks();
    char field[MaxFieldLength];
    std::size_t length = 0;
    for (int c = source.peek(); length < MaxFieldLength && c > ' '; c = source.peek()) {
        field[length++] = static_cast<char>(c);
        source.next();
    }
    return maskFromField(std::string_view(field, length));
}

// Where a save puts its bytes after symbolic links are followed, and the file it replaces.
struct SaveTarget {
    std::filesystem::path path;
    std::optional<struct stat> existing;
};

// Follows a chain of symbolic links to the file that a save replaces or creates. Anything but a
// regular file or a missing one at the end of the chain gives nothing.
std::optional<SaveTarget> resolveSaveTarget(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat status;
        if (::lstat(current.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return SaveTarget{current, std::nullopt};
            return std::nullopt;
        }
        if (S_ISREG(status.st_mode))
            return SaveTarget{current, status};
        if (!S_ISLNK(status.st_mode))
            return std::nullopt;
        std::error_code error;
        const std::filesystem::path linked = std::filesystem::read_symlink(current, error);
        if (error)
            return std::nullopt;
        current = current.parent_path() / linked;
    }
    return std::nullopt;
}

// Root may write anything, so a file that has no write permission bit counts as read-only too.
bool mayReplace(const SaveTarget& target) {
    if (!target.existing)
        return true;
    return (target.existing->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::access(target.path.c_str(), W_OK) == 0;
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// A new hidden file beside the target, created with 0666 less the umask like any new file.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::minstd_rand random(static_cast<unsigned>(
        ::getpid() ^ std::chrono::steady_clock::now().time_since_epoch().count()));
    // A shortened stem keeps the temporary name within the file name limit.
    const std::string stem = "." + target.filename().string().substr(0, 200) + ".tmp";
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        std::string name = stem;
        for (int i = 0; i < 8; ++i)
            name += letters[random() % (sizeof letters - 1)];
        temporary = folderOf(target) / name;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Owner and group are kept where the saver may give them away, else the group alone. Returns
// whether the group was kept.
bool keepOwnership(int fd, const struct stat& old) {
    return ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
           ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// The replacement takes over the permission bits of the file it replaces, and its owner and group
// where the system allows that. When the group cannot be kept, the saver's group that takes its
// place gets no permissions, so that no one gains access by the save.
bool adoptAttributes(int fd, const SaveTarget& target) {
    if (!target.existing)
        return true;
    const struct stat& old = *target.existing;
    const mode_t groupBits = S_IRWXG;
    const mode_t mode =
        keepOwnership(fd, old) ? old.st_mode & 07777 : old.st_mode & 07777 & ~groupBits;
    // The mode is set after the owner because a change of owner clears the set-user-ID bit.
    return ::fchmod(fd, mode) == 0;
}

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is left as it is.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void replaceFile(const SaveTarget& target, std::string_view content) {
    std::filesystem::path temporary;
    const int fd = createTemporary(target.path, temporary);
    if (fd < 0)
        return;
    bool complete = adoptAttributes(fd, target) && writeAll(fd, content) && ::fsync(fd) == 0;
    complete = ::close(fd) == 0 && complete;
    if (!complete || ::rename(temporary.c_str(), target.path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return;
    }
    syncFolder(folderOf(target.path));
}

} // namespace

std::string SettingsPathFor(std::string_view executablePath, PathStyle style) {
    const std::string_view delimiters = style == PathStyle::Windows ? ".\\:" : "./";
    const std::size_t found = executablePath.find_last_of(delimiters);
    if (found != std::string_view::npos && executablePath[found] == '.')
        executablePath = executablePath.substr(0, found);
    return std::string(executablePath) + ".sav";
}

std::string ExecutablePath() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::string SettingsFilePath() {
    const std::string executable = ExecutablePath();
    return executable.empty() ? std::string() : SettingsPathFor(executable);
}

bool LoadSettings(const std::string& path, SegmentMaskTable& masks, bool& invert) {
    // A FIFO or device must not block the open; only a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (regular)
        ReadSettings(fd, masks, invert);
    ::close(fd);
    return regular;
}

void ReadSettings(int fd, SegmentMaskTable& masks, bool& invert) {
    ByteSource source(fd);
    for (std::uint8_t& mask : masks)
        mask = readNumber(source);
    source.skipLine();
    const int first = source.peek();
    invert = first == 'T' || first == 't';
}

std::string SettingsText(const SegmentMaskTable& masks, bool invert) {
    std::string text;
    for (std::uint8_t mask : masks) {
        const std::string digits = std::to_string(mask);
        text.append(4 - digits.size(), ' ');
        text += digits;
    }
    text += "\r\n";
    text += invert ? "TRUE" : "FALSE";
    text += "\r\n";
    return text;
}

void SaveSettings(const std::string& path, const SegmentMaskTable& masks, bool invert) {
    if (path.empty())
        return;
    const std::optional<SaveTarget> target = resolveSaveTarget(path);
    if (target && mayReplace(*target))
        replaceFile(*target, SettingsText(masks, invert));
}

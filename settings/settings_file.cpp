#include "settings_file.h"

#include "file_replacement.h"
#include "number_grammar.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr unsigned char EndOfData = 0x1A;
constexpr int NoByte = -1;
constexpr std::size_t MaxFieldLength = 32;

// The bytes of an open file, taken in fixed chunks. The first 0x1A byte, the physical end and a
// read error each end the data for good.
class ByteSource {
public:
    // The buffer is left uninitialised, as make_unique_for_overwrite would leave it; the libc++
    // of the browser build has no make_unique_for_overwrite.
    explicit ByteSource(int fd) : fd_(fd), buffer_(new unsigned char[SettingsReadChunk]) {}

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

// One field after the blanks before it, read leniently so that a hand-edited file always loads.
// The blank that ends it stays unread.
std::uint8_t readNumber(ByteSource& source) {
    source.skipBlanks();
    char field[MaxFieldLength];
    std::size_t length = 0;
    for (int c = source.peek(); length < MaxFieldLength && c > ' '; c = source.peek()) {
        field[length++] = static_cast<char>(c);
        source.next();
    }
    return lenientByte(std::string_view(field, length));
}

// Makes a missing folder and the missing ones above it, each for the user alone.
bool makeFolders(const std::filesystem::path& folder) {
    if (folder.empty())
        return true;
    struct stat status;
    if (::stat(folder.c_str(), &status) == 0)
        return S_ISDIR(status.st_mode);
    if (errno != ENOENT || !makeFolders(folder.parent_path()))
        return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

} // namespace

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

bool SaveSettings(const std::string& path, const SegmentMaskTable& masks, bool invert) {
    if (path.empty() || !makeFolders(std::filesystem::path(path).parent_path()))
        return false;
    return ReplaceFileContent(path, SettingsText(masks, invert));
}

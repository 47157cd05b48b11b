#include "settings_file.h"

#include "file_replacement.h"
#include "number_grammar.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

constexpr unsigned char EndOfData = 0x1A;
constexpr int NoByte = -1;

// The bytes of a file, taken in fixed chunks. The first 0x1A byte, the physical end and a read
// error each end the data for good; a read error is kept for the caller.
class ByteSource {
public:
    // The buffer is left uninitialised, as make_unique_for_overwrite would leave it; the libc++
    // of the browser build has no make_unique_for_overwrite.
    explicit ByteSource(const SettingsChunkReader& read)
        : read_(read), buffer_(new unsigned char[SettingsReadChunk]) {}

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

    // Consumes everything up to and including the next CR and an LF directly after it. Returns
    // whether an LF came before that CR: one that did not end the line.
    bool skipLine() {
        bool lineFeed = false;
        while (!ended_ && (pos_ < end_ || fill())) {
            const unsigned char* begin = &buffer_[pos_];
            const std::size_t length = end_ - pos_;
            const auto* cr = static_cast<const unsigned char*>(std::memchr(begin, '\r', length));
            std::size_t span = cr ? static_cast<std::size_t>(cr - begin) : length;
            if (const void* end = std::memchr(begin, EndOfData, span)) {
                span = static_cast<std::size_t>(static_cast<const unsigned char*>(end) - begin);
                ended_ = true;
            }
            lineFeed = lineFeed || std::memchr(begin, '\n', span);
            if (ended_)
                return lineFeed;
            pos_ += span;
            if (cr) {
                next();
                if (peek() == '\n')
                    next();
                return lineFeed;
            }
        }
        return lineFeed;
    }

    // The read error that ended the data, if one did.
    std::error_code error() const { return error_; }

private:
    bool fill() {
        if (ended_)
            return false;
        const std::size_t count = read_(buffer_.get(), SettingsReadChunk, error_);
        if (count == 0 || error_) {
            ended_ = true;
            return false;
        }
        pos_ = 0;
        end_ = count;
        return true;
    }

    const SettingsChunkReader& read_;
    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    std::error_code error_;
};

// One field after the blanks before it, read leniently so that a hand-edited file always loads;
// what had to be repaired is added to repairs. The blank that ends it stays unread.
std::uint8_t readField(ByteSource& source, Segment segment, std::vector<SettingsRepair>& repairs) {
    source.skipBlanks();
    char field[SettingsFieldLength];
    std::size_t length = 0;
    int c = source.peek();
    for (; length < SettingsFieldLength && c > ' '; c = source.peek()) {
        field[length++] = static_cast<char>(c);
        source.next();
    }
    const std::string_view text(field, length);
    if (c > ' ')
        repairs.push_back({SettingsRepair::Kind::FieldCut, segment, std::string(text)});
    // Running out of data before a field is no fault of the field: the mask is simply 0.
    if (length == 0)
        return 0;
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (segment == 0 && text.starts_with(ByteOrderMark)) {
        repairs.push_back({SettingsRepair::Kind::ByteOrderMark, segment,
                           std::string(text.substr(ByteOrderMark.size()))});
    } else if (readNumber(text).kind != NumberReading::Kind::Value) {
        repairs.push_back({SettingsRepair::Kind::MalformedField, segment, std::string(text)});
    }
    return lenientByte(text);
}

} // namespace

SettingsLoad readSettings(std::string_view bytes, SegmentMaskTable& masks, bool& invert) {
    return readSettings(
        [&bytes](unsigned char* buffer, std::size_t size, std::error_code&) {
            const std::size_t count = std::min(size, bytes.size());
            std::memcpy(buffer, bytes.data(), count);
            bytes.remove_prefix(count);
            return count;
        },
        masks, invert);
}

SettingsLoad readSettings(const SettingsChunkReader& read, SegmentMaskTable& masks, bool& invert) {
    SettingsLoad load;
    load.loaded = true;
    ByteSource source(read);
    for (Segment i = 0; i < SegmentCount; ++i) {
        source.skipBlanks();
        if (source.peek() == NoByte && !source.error()) {
            load.repairs.push_back({SettingsRepair::Kind::DataEnded, i, {}});
            std::fill(masks.begin() + i, masks.end(), 0);
            break;
        }
        masks[i] = readField(source, i, load.repairs);
    }
    if (source.skipLine())
        load.repairs.push_back({SettingsRepair::Kind::LineFeedLineEnd, 0, {}});
    const int first = source.peek();
    invert = first == 'T' || first == 't';
    load.error = source.error();
    return load;
}

std::string settingsText(const SegmentMaskTable& masks, bool invert) {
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

std::error_code SaveSettings(const std::string& path, const SegmentMaskTable& masks, bool invert) {
    if (path.empty())
        return std::make_error_code(std::errc::no_such_file_or_directory);
    if (const std::error_code error = makeFoldersFor(path))
        return error;
    return replaceFileContent(path, settingsText(masks, invert));
}

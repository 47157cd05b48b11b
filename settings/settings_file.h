// The settings file: the eight segment masks and the Invert choice, kept as two CR LF lines of
// text. Reading accepts whatever a person may type into the file and never refuses it; what it
// had to repair, and why a file could not be read, come back as data for the caller to report or
// not. Writing replaces the file whole or leaves it as it was. Where the file lies is
// settings_path.h's business, when to read and write it and what to say about it the callers'.
#pragma once

#include "segment_code.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The reader takes the file in chunks of this many bytes, so its memory does not grow with the
// file.
inline constexpr std::size_t SettingsReadChunk = 64 * 1024;

// The longest field the reader takes; a longer run of characters is cut after this many.
inline constexpr std::size_t SettingsFieldLength = 32;

// Something in a hand-edited file that the reader put right by its rules.
struct SettingsRepair {
    enum class Kind {
        // A field ran on past SettingsFieldLength characters; the rest was read as the next field.
        FieldCut,
        // A field that is no number of a known form, or one out of its form's range; its mask is 0.
        MalformedField,
        // The masks' line ends in an LF alone, which does not end a line, so the Invert word was
        // not found on a line of its own and Invert is off.
        LineFeedLineEnd,
        // The first field begins with a UTF-8 byte-order mark, which an editor may put at the
        // start of a file; it makes that field no number, so the mask of a is 0, and a mark
        // standing alone moves every later number on to the next segment.
        ByteOrderMark,
        // The data end (at the file's end or at a 0x1A byte) before the mask of segment; that
        // mask and the ones after it are 0, and Invert is off.
        DataEnded,
    };
    Kind kind;
    // The mask the field was read for, or the first mask with no data; 0 for a line end.
    Segment segment = 0;
    // The field's characters as read (after a cut, the part kept; after a byte-order mark, the
    // part after it); empty for a line end and for the end of data.
    std::string field;

    bool operator==(const SettingsRepair&) const = default;
};

// What loading the file came to. It tests true when the file was read, the one thing the window's
// start-up asks.
struct SettingsLoad {
    // The file was opened: all eight masks and the Invert choice have been replaced.
    bool loaded = false;
    // Why the file could not be opened, or why reading stopped before the file's end; "no such
    // file" for a file that is simply not there.
    std::error_code error;
    // What the reader repaired, in the order met.
    std::vector<SettingsRepair> repairs;

    explicit operator bool() const { return loaded; }
    // No file at the path: at a first start that is no fault, and nothing is said about it.
    bool missing() const { return !loaded && error == std::errc::no_such_file_or_directory; }
    // The file is there but could not be read, or not to its end.
    bool unreadable() const { return error && !missing(); }
};

// Fills masks and invert from the file at path, which is followed through the user's own
// symbolic links only (own_links.h). When the file is missing or cannot be opened, or is
// anything but a regular file, masks and invert are left untouched.
SettingsLoad LoadSettings(const std::string& path, SegmentMaskTable& masks, bool& invert);

// Gives the file's next bytes: fills buffer with up to size of them and returns how many, 0 at the
// end of the file; on a read error it sets error and returns 0.
using SettingsChunkReader =
    std::function<std::size_t(unsigned char* buffer, std::size_t size, std::error_code& error)>;

// The same reading from wherever read takes the bytes. All eight masks are always replaced; a
// malformed number gives 0. Reading stops at the first byte of the Invert word, at the first 0x1A
// byte, at the end of the file or at a read error, which the result carries.
SettingsLoad readSettings(const SettingsChunkReader& read, SegmentMaskTable& masks, bool& invert);

// readSettings from a descriptor already open for reading; the descriptor is left open.
SettingsLoad readSettings(int fd, SegmentMaskTable& masks, bool& invert);

// readSettings from the file's bytes held in memory, as a file opened in a browser comes.
SettingsLoad readSettings(std::string_view bytes, SegmentMaskTable& masks, bool& invert);

// The file's exact content: 41 bytes with Invert off, 40 with it on.
std::string settingsText(const SegmentMaskTable& masks, bool invert);

// Writes the file anew as file_replacement.h replaces a file, first making any missing folder on
// the way for the user alone, as a configuration folder is made. Returns why the file does not
// now hold the settings, or nothing when it does: a read-only file, a path to anything but a
// regular file, a link of another user's and any failure on the way leave the old file as it was.
std::error_code SaveSettings(const std::string& path, const SegmentMaskTable& masks, bool invert);

// A list of port bytes ready to be written out: one entry per glyph of the table, character of the
// font or digit of a text, with the wiring and view it was made for; the builders that fill one
// for each, the text's with the points that a clock module's colon is wired to; and what every
// format says of a listing alike: its name, each entry's label and key, and the sentences of its
// opening comment. Every byte comes from port_wiring.h, after turning the glyph the viewer should
// see into the display's own segments. Writing a listing out in a format is left to formats.h.
#pragma once

#include "display_view.h"
#include "input_error.h"
#include "port_wiring.h"
#include "segments.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the entries are, which names the array or module (segment_codes, segment_font,
// segment_text) and says how it is indexed: the table by position, the font by the character's
// code from 0x20 on, a text by digit from the left.
enum class ListingKind { Table, Font, Text };

// The digits whose points light a display's colon, counting from the left, 1 first: one on
// modules whose colon is the point of a digit, two where each of its dots is the point of a digit
// of its own. Empty for a display with no colon.
using ColonDigits = std::vector<std::size_t>;

struct ListingEntry {
    // What the entry shows, as a person reads it: "0", "blank", "A", "2." for a digit with its
    // point. A font entry holds its one character; formatters escape or name what their language
    // cannot carry in a comment or a string.
    std::string glyph;
    // The segments the viewer sees lit (bit i for segment i, bit 7 for the point h).
    SegmentSet segments = 0;
    // The byte for the port, under the listing's wiring, polarity and view.
    std::uint8_t code = 0;
};

struct CodeListing {
    ListingKind kind = ListingKind::Table;
    PortWiring wiring;
    // Codes already allow for a turned or mirrored display.
    DisplayView view;
    // The point is lit in every entry (table --dp).
    bool withPoint = false;
    // A text's colon digits, as given.
    ColonDigits colon;
    std::vector<ListingEntry> entries;
};

// One entry per glyph of GlyphFont in its order; withPoint lights h in every glyph.
CodeListing tableListing(const PortWiring& wiring, DisplayView view, bool withPoint);

// One entry per character from space to '~'; a character with no form is blank.
CodeListing fontListing(const PortWiring& wiring, DisplayView view);

// What keeps a text's ':' from showing on the colon digits it was given.
enum class ColonFault {
    // No colon digits were given.
    NoColonDigits,
    // The ':' follows a digit that is not a colon digit; digit 0 when it follows none.
    AfterOtherDigit,
    // A colon digit lies beyond the text's digits, or is 0.
    DigitOffDisplay,
    // A colon digit's point is a '.' of the text as well.
    PointShared,
};

// The InputError of a ':' that cannot be shown. Its message says what is wrong in terms of the
// text alone; a front-end that has its own name for the colon digits can word it from the fields.
class ColonError : public InputError {
public:
    ColonError(ColonFault fault, std::size_t digit, std::size_t digitCount);

    ColonFault fault;
    // The digit the fault is about, from 1 on the left: the one the ':' follows, or the colon digit
    // that is off the display or whose point is shared.
    std::size_t digit;
    // How many digits the text takes, blank ones included.
    std::size_t digitCount;
};

// The colon digits as a sentence names them: "digit 2", "digits 2 and 3".
std::string colonDigitNames(const ColonDigits& colon);

// Colon digits written as one or two numbers from 1 to 255 separated by a comma, "2" or "2,3", the
// same digit not twice. Text that is not such throws InputError, worded without a front-end's name
// for the field.
ColonDigits readColonDigits(std::string_view text);

// One entry per digit of the display, left to right as the viewer reads them. A '.' right after a
// character lights that digit's point; any other '.' is a blank digit with its point lit. With
// digits, the text is right-aligned on that many digits, blank ones on the left. A ':' takes no
// digit: once the text is aligned, it must follow one of the colon digits, and it lights the
// points of them all; a '.' after it is a blank digit of its own. A character the font cannot
// draw, a text longer than digits, or a text of no digit at all throws InputError; a ':' that
// cannot be shown throws ColonError.
CodeListing textListing(std::string_view text, std::optional<std::size_t> digits,
                        const PortWiring& wiring, DisplayView view, const ColonDigits& colon = {});

// The byte for an index with no entry: the code of no segment through the listing's wiring and
// polarity, so that a display lit by a low bit goes dark too.
std::uint8_t blankCode(const CodeListing& listing);

// The name of the listing's array, module or entity: segment_codes, segment_font or segment_text.
std::string_view arrayName(ListingKind kind);

// The value an entry is found under: its position, or for the font its character's code.
unsigned entryKey(const CodeListing& listing, std::size_t position);

// The glyph quoted as C writes a character (font) or a string (text), so that a space, a quote
// or a backslash reads unambiguously in a comment or a column; the table's names stand as they are.
std::string entryLabel(const CodeListing& listing, const ListingEntry& entry);

// The label, then the lit segments after a colon when there are any: "2: a b d e g".
std::string entryNote(const CodeListing& listing, const ListingEntry& entry);

// The sentences of a listing's opening comment, before a language wraps them in its comment
// marks: what the entries are, the wiring, the polarity, view and colon digits, each port bit that
// drives several segments, and last indexNote when it is not empty.
std::vector<std::string> listingHeader(const CodeListing& listing, const std::string& indexNote);

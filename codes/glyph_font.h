// The characters known by shape, each as the set of segments that draws it: the table's 22
// glyphs, following the common hexadecimal font of seven-segment displays, and the font of every
// printable ASCII character built from the same shapes; and, the other way, which characters a set
// of segments shows. The shapes are data checked when the program is built; which port bits they
// need is left to the wiring (port_wiring.h).
#pragma once

#include "segments.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Glyph {
    std::string_view name;
    SegmentSet segments;
};

// How a listing and decode name the form with no segment lit.
inline constexpr std::string_view BlankName = "blank";

// The table's characters in their order; the 6 and 9 have their tails, the 7 has no left bar.
inline constexpr std::array<Glyph, 22> GlyphFont{{
    {"0", barsNamed("abcdef")}, {"1", barsNamed("bc")},     {"2", barsNamed("abdeg")},
    {"3", barsNamed("abcdg")},  {"4", barsNamed("bcfg")},   {"5", barsNamed("acdfg")},
    {"6", barsNamed("acdefg")}, {"7", barsNamed("abc")},    {"8", barsNamed("abcdefg")},
    {"9", barsNamed("abcdfg")}, {"A", barsNamed("abcefg")}, {"b", barsNamed("cdefg")},
    {"C", barsNamed("adef")},   {"d", barsNamed("bcdeg")},  {"E", barsNamed("adefg")},
    {"F", barsNamed("aefg")},   {"H", barsNamed("bcefg")},  {"L", barsNamed("def")},
    {"P", barsNamed("abefg")},  {"U", barsNamed("bcdef")},  {"-", barsNamed("g")},
    {BlankName, barsNamed("")},
}};

// A character of the font: its shape, or none where no fair form exists. Space is drawn, and blank.
struct FontGlyph {
    char character;
    bool isDrawn;
    SegmentSet segments;
};

consteval FontGlyph drawn(char character, std::string_view letters) {
    return {character, true, barsNamed(letters)};
}

consteval FontGlyph undrawn(char character) {
    return {character, false, 0};
}

inline constexpr char FirstFontCharacter = 0x20;

// Every printable ASCII character, space to '~', indexed by its code minus 0x20. Digits and the
// table's letters keep the table's shapes; other letters take their most readable form, and both
// cases share one form unless the lower case has a better one of its own. Which forms are shared
// or poor is told in 'segcode help font'. No glyph lights the point: it belongs to the text.
inline constexpr std::array<FontGlyph, 95> CharacterFont{{
    drawn(' ', ""),        undrawn('!'),         drawn('"', "bf"),     undrawn('#'),
    undrawn('$'),          undrawn('%'),         undrawn('&'),         drawn('\'', "b"),
    drawn('(', "adef"),    drawn(')', "abcd"),   undrawn('*'),         undrawn('+'),
    undrawn(','),          drawn('-', "g"),      undrawn('.'),         drawn('/', "beg"),
    drawn('0', "abcdef"),  drawn('1', "bc"),     drawn('2', "abdeg"),  drawn('3', "abcdg"),
    drawn('4', "bcfg"),    drawn('5', "acdfg"),  drawn('6', "acdefg"), drawn('7', "abc"),
    drawn('8', "abcdefg"), drawn('9', "abcdfg"), undrawn(':'),         undrawn(';'),
    undrawn('<'),          drawn('=', "dg"),     undrawn('>'),         drawn('?', "abeg"),
    undrawn('@'),          drawn('A', "abcefg"), drawn('B', "cdefg"),  drawn('C', "adef"),
    drawn('D', "bcdeg"),   drawn('E', "adefg"),  drawn('F', "aefg"),   drawn('G', "acdef"),
    drawn('H', "bcefg"),   drawn('I', "ef"),     drawn('J', "bcde"),   drawn('K', "acefg"),
    drawn('L', "def"),     drawn('M', "aceg"),   drawn('N', "abcef"),  drawn('O', "abcdef"),
    drawn('P', "abefg"),   drawn('Q', "abcfg"),  drawn('R', "eg"),     drawn('S', "acdfg"),
    drawn('T', "defg"),    drawn('U', "bcdef"),  drawn('V', "bcdef"),  drawn('W', "bdf"),
    drawn('X', "bcefg"),   drawn('Y', "bcdfg"),  drawn('Z', "abdeg"),  drawn('[', "adef"),
    drawn('\\', "cfg"),    drawn(']', "abcd"),   drawn('^', "abf"),    drawn('_', "d"),
    drawn('`', "f"),       drawn('a', "abcdeg"), drawn('b', "cdefg"),  drawn('c', "deg"),
    drawn('d', "bcdeg"),   drawn('e', "abdefg"), drawn('f', "aefg"),   drawn('g', "acdef"),
    drawn('h', "cefg"),    drawn('i', "e"),      drawn('j', "bcde"),   drawn('k', "acefg"),
    drawn('l', "def"),     drawn('m', "aceg"),   drawn('n', "ceg"),    drawn('o', "cdeg"),
    drawn('p', "abefg"),   drawn('q', "abcfg"),  drawn('r', "eg"),     drawn('s', "acdfg"),
    drawn('t', "defg"),    drawn('u', "cde"),    drawn('v', "bcdef"),  drawn('w', "bdf"),
    drawn('x', "bcefg"),   drawn('y', "bcdfg"),  drawn('z', "abdeg"),  undrawn('{'),
    undrawn('|'),          undrawn('}'),         undrawn('~'),
}};

consteval bool fontIsInCodeOrder() {
    for (std::size_t i = 0; i < CharacterFont.size(); ++i) {
        if (CharacterFont[i].character != static_cast<char>(FirstFontCharacter + i))
            return false;
    }
    return true;
}
static_assert(fontIsInCodeOrder(), "CharacterFont holds each character at its code minus 0x20");

consteval bool fontKeepsTheTableShapes() {
    for (const Glyph& glyph : GlyphFont) {
        if (glyph.name.size() != 1)
            continue;
        const FontGlyph& same =
            CharacterFont[static_cast<std::size_t>(glyph.name[0] - FirstFontCharacter)];
        if (!same.isDrawn || same.segments != glyph.segments)
            return false;
    }
    return true;
}
static_assert(fontKeepsTheTableShapes(), "the table's characters keep their shapes in the font");

// The font's glyph of a character, or nullptr outside space to '~'.
const FontGlyph* fontGlyphOf(char character);

// The names of the font's characters whose form is exactly the set's bars (the point is not
// compared), in the font's order: a character as itself, and space as BlankName. Empty when no
// character has that form.
std::vector<std::string> charactersShowing(SegmentSet segments);

// The main window's design as plain data: the window's place and font, where the digit's segments
// and the other controls lie, the colours a segment takes, and the texts the window shows or gives
// to screen readers. Both windows and the browser page draw from it, so they cannot drift apart.
// Scaling the design for a screen is form_layout.h's; turning a place into a widget or a drawing
// is each front-end's.
#pragma once

#include "segment_code.h"
#include "segments.h"

#include <array>
#include <cstdint>
#include <string>

// The resolution the design is drawn at, in pixels per inch; every number below is in its pixels.
inline constexpr int DesignDpi = 96;

// The window's outer frame: its top-left corner on the screen and its size, frame included.
inline constexpr int OuterLeft = 124;
inline constexpr int OuterTop = 142;
inline constexpr int OuterWidth = 339;
inline constexpr int OuterHeight = 343;

// The window font's character height, which the readout's own bold font shares, and the height of
// the text "0" in the window font, which the Settings group's items are laid out by.
inline constexpr int DesignFontPixels = 11;
inline constexpr int DesignTextHeight = 13;

// A rectangle in pixels at 96 pixels per inch, relative to the window's client area.
struct DesignRect {
    int left;
    int top;
    int width;
    int height;
};

// Segment places in the order a..h.
inline constexpr std::array<DesignRect, SegmentCount> SegmentPlaces{{
    {50, 15, 91, 21},   // a: top bar
    {145, 30, 21, 71},  // b: upper right bar
    {145, 120, 21, 71}, // c: lower right bar
    {50, 190, 91, 21},  // d: bottom bar
    {25, 120, 21, 71},  // e: lower left bar
    {25, 30, 21, 71},   // f: upper left bar
    {50, 95, 91, 21},   // g: middle bar
    {180, 190, 21, 21}, // h: decimal point
}};
// Where a press or a tap reaches each segment on the page, in the order a..h: the segment's own
// place grown into the free space around it, so that a finger need not hit a bar 21 pixels wide.
// Together they tile the digit's box from the client area's corner to the decimal point's right
// edge and a little below the bottom bar, with no overlap and no other control inside; the
// narrowest is 33 pixels across.
inline constexpr std::array<DesignRect, SegmentCount> SegmentTouchAreas{{
    {46, 0, 98, 65},     // a: above the top bar, down to half way to the middle bar
    {144, 0, 66, 108},   // b: right of the upper right bar, out to the box's right edge
    {144, 108, 33, 122}, // c: right of the lower right bar, up to half way to the point
    {46, 153, 98, 77},   // d: below half way between the middle and bottom bars
    {0, 108, 46, 122},   // e: left of the lower left bar
    {0, 0, 46, 108},     // f: left of the upper left bar
    {46, 65, 98, 88},    // g: half way up to the top bar and down to the bottom bar
    {177, 108, 33, 122}, // h: the column of the decimal point
}};

inline constexpr DesignRect Label1Place{10, 255, 131, 36};
inline constexpr DesignRect Image1Place{215, 205, 106, 106};
inline constexpr DesignRect CheckBox9Place{155, 260, 56, 26};
inline constexpr DesignRect SettPlace{260, 15, 66, 181};

struct DesignColour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    bool operator==(const DesignColour&) const = default;
};

// A lit segment is filled red, a dark one black; the one-pixel outline is always black.
inline constexpr DesignColour LitColour{255, 0, 0};
inline constexpr DesignColour DarkColour{0, 0, 0};
inline constexpr DesignColour OutlineColour{0, 0, 0};

inline constexpr const char* WindowCaption = "Сегментор";
inline constexpr const char* InvertCaption = "Invert";
inline constexpr const char* SettCaption = "Settings";
inline constexpr std::array<const char*, SegmentCount> SettItemCaptions{"Q0", "Q1", "Q2", "Q3",
                                                                        "Q4", "Q5", "Q6", "Q7"};

// The web address shown as the picture's hint.
inline constexpr const char* PictureHint = "https://segmentor.example.org";

// What a screen reader calls the segments, in the order a..h: the letter and the place.
inline constexpr std::array<const char*, SegmentCount> SegmentNames{{
    "Сегмент a, верхний",
    "Сегмент b, правый верхний",
    "Сегмент c, правый нижний",
    "Сегмент d, нижний",
    "Сегмент e, левый нижний",
    "Сегмент f, левый верхний",
    "Сегмент g, средний",
    "Сегмент h, точка",
}};
inline constexpr const char* ReadoutName = "Код для порта";
inline constexpr const char* PictureName = "Справка";
inline constexpr const char* InvertDescription = "Код для индикатора, горящего при низком уровне";
inline constexpr const char* SettDescription = "Бит порта для сегмента";

// What a screen reader calls the Settings list while it is open for segment i, in the window's
// words: "Settings — segment b".
inline std::string settName(Segment i) {
    return std::string(SettCaption) + " — segment " + segmentLetter(i);
}

// The help box's text: what the right button does, then, after three carriage returns that each
// end a line, the contact address.
inline constexpr const char* HelpText =
    "Правая кнопка мыши на сегменте - определение бита, ему соответствующего. Проверок на "
    "совпадение нет! При выходе сохраняется в .sav файл. Окно определений убирается при клике "
    "правой кнопкой мыши.\r\r\rmailto:segmentor@example.org";

// The main window's design as plain data: where the digit's segments and the other controls lie,
// the two colours a segment takes, and the texts the window shows or gives to screen readers. The
// window and the browser page both draw from it, so they cannot drift apart. How each front-end
// turns a place into a widget or a drawing, and how it scales them, is left to that front-end.
#pragma once

#include "segment_code.h"

#include <array>
#include <cstdint>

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
inline constexpr DesignRect Label1Place{10, 255, 131, 36};
inline constexpr DesignRect Image1Place{215, 205, 106, 106};
inline constexpr DesignRect CheckBox9Place{155, 260, 56, 26};
inline constexpr DesignRect SettPlace{260, 15, 66, 181};

struct DesignColour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// A lit segment is filled red, a dark one black; the outline is always black.
inline constexpr DesignColour LitColour{255, 0, 0};
inline constexpr DesignColour DarkColour{0, 0, 0};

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

// The help box's text: what the right button does, then, after three carriage returns that each
// end a line, the contact address.
inline constexpr const char* HelpText =
    "Правая кнопка мыши на сегменте - определение бита, ему соответствующего. Проверок на "
    "совпадение нет! При выходе сохраняется в .sav файл. Окно определений убирается при клике "
    "правой кнопкой мыши.\r\r\rmailto:segmentor@example.org";

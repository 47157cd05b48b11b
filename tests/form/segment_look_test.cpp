#include "segment_look.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const DesignColour& colour, std::ostream* out) {
    *out << "rgb(" << int{colour.red} << ", " << int{colour.green} << ", " << int{colour.blue}
         << ")";
}

void PrintTo(const SegmentLook& look, std::ostream* out) {
    *out << "fill ";
    PrintTo(look.fill, out);
    *out << " outlined ";
    PrintTo(look.outline, out);
}

namespace {

constexpr DesignColour Black{0, 0, 0};
constexpr DesignColour White{255, 255, 255};
constexpr DesignColour Red{255, 0, 0};
constexpr DesignColour Cyan{26, 235, 255};
constexpr DesignColour Purple{55, 0, 110};
constexpr DesignColour Yellow{255, 255, 0};

// The schemes stand for the system's own: a black one with a cyan selection, a white one with a
// purple selection, and one whose selection is the window's own colour, as a user may make.
TEST(SegmentLook, TakesTheDesignOrTheHighContrastSchemesColours) {
    const struct {
        const char* name;
        std::optional<ContrastColours> scheme;
        SegmentLook lit;
        SegmentLook dark;
    } rows[] = {
        {"no high contrast: red and black", std::nullopt, {Red, Black}, {Black, Black}},
        {"black scheme", ContrastColours{Black, White, Cyan}, {Cyan, White}, {Black, White}},
        {"white scheme", ContrastColours{White, Black, Purple}, {Purple, Black}, {White, Black}},
        {"selection as the window",
         ContrastColours{Black, Yellow, Black},
         {Yellow, Yellow},
         {Black, Yellow}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(segmentLook(true, row.scheme), row.lit) << row.name;
        EXPECT_EQ(segmentLook(false, row.scheme), row.dark) << row.name;
        EXPECT_FALSE(segmentLook(true, row.scheme).fill == segmentLook(false, row.scheme).fill)
            << row.name << ": lit and dark must differ";
    }
}

} // namespace

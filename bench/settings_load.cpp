// Loads one settings file and prints what it read, so that a benchmark can time and size a whole
// load of any file against a plain read of it.
#include "settings_file.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_load FILE\n");
        return 2;
    }
    SegmentMaskTable masks = DefaultSegmentMask;
    bool invert = false;
    if (!LoadSettings(argv[1], masks, invert)) {
        std::fprintf(stderr, "settings_load: cannot open %s\n", argv[1]);
        return 1;
    }
    for (std::uint8_t mask : masks)
        std::printf("%d ", mask);
    std::printf("%s\n", invert ? "TRUE" : "FALSE");
    return 0;
}

// Writes a listing whose glyph labels are every printable ASCII character, alone and before a
// point, and the pairs that end or start a comment, in one export format; for "bytes" it
// prints the listing's bytes instead, one hexadecimal pair a line, for the toolchain test to
// compare with what the compiled export gives back.
// Usage: export_probe FORMAT|bytes [--invert]
#include "formats.h"

#include <cstdio>
#include <iostream>
#include <string_view>

namespace {

CodeListing hostileListing(bool invert) {
    CodeListing listing;
    listing.kind = ListingKind::Text;
    listing.wiring.invert = invert;
    std::vector<std::string> labels{"*/",
                                    "/*",
                                    "\\",
                                    "?"
                                    "?/",
                                    "--",
                                    "\"\"\"",
                                    "'''",
                                    "`define"};
    for (char ch = ' '; ch <= '~'; ++ch) {
        labels.push_back(std::string(1, ch));
        labels.push_back(std::string(1, ch) + '.');
    }
    unsigned pattern = 11;
    for (const std::string& label : labels) {
        // Segment sets that vary from entry to entry, some empty, so comments end both in a
        // label and in segment letters.
        pattern = (pattern * 37 + 11) % 256;
        const SegmentSet segments = static_cast<SegmentSet>(pattern % 3 == 0 ? 0 : pattern);
        listing.entries.push_back(
            {label, segments,
             encodeSegments(listing.wiring.masks, segments, listing.wiring.invert)});
    }
    return listing;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::cerr << "usage: export_probe FORMAT|bytes [--invert]\n";
        return 2;
    }
    const CodeListing listing = hostileListing(argc > 2 && std::string_view(argv[2]) == "--invert");
    if (std::string_view(argv[1]) == "bytes") {
        for (const ListingEntry& entry : listing.entries)
            std::printf("%02X\n", static_cast<unsigned>(entry.code));
        return 0;
    }
    try {
        std::cout << formatNamed(listingFormats(), argv[1]).write(listing);
    } catch (const InputError& error) {
        std::cerr << "export_probe: " << error.what() << '\n';
        return 2;
    }
    return 0;
}

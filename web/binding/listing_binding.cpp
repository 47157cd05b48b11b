// The listings the glyphs and export parts show: the table, the font or a text, made for the
// wiring, Invert and view in force as segcode makes them, and each entry's glyph, byte and the
// segments the viewer sees. A text comes through pageInput.
#include "listing_binding.h"

#include "byte_text.h"
#include "input_error.h"
#include "page_binding.h"

#include <emscripten/emscripten.h>

namespace {

CodeListing listing;
std::string listingFault;

bool isEntry(int i) {
    return i >= 0 && static_cast<std::size_t>(i) < listing.entries.size();
}

} // namespace

ListingKind listingKindOf(int kind) {
    return kind == 0 ? ListingKind::Table : kind == 1 ? ListingKind::Font : ListingKind::Text;
}

bool makeListing(int kind, bool withPoint, int digits) {
    const PortWiring wiring = pageWiring();
    try {
        switch (listingKindOf(kind)) {
        case ListingKind::Table:
            listing = tableListing(wiring, pageView(), withPoint);
            break;
        case ListingKind::Font:
            listing = fontListing(wiring, pageView());
            break;
        case ListingKind::Text:
            listing = textListing(pageInputBytes(),
                                  digits > 0 ? std::optional<std::size_t>(digits) : std::nullopt,
                                  wiring, pageView());
            break;
        }
        return true;
    } catch (const InputError& error) {
        listingFault = error.what();
        return false;
    }
}

const CodeListing& madeListing() {
    return listing;
}

const std::string& listingError() {
    return listingFault;
}

extern "C" {

// kind: 0 the table, 1 the font, 2 the text in pageInput; digits 0 for as many as it needs.
// Returns 1 when the listing is made, 0 with the reason in listingErrorText when not.
EMSCRIPTEN_KEEPALIVE int listingMake(int kind, int withPoint, int digits) {
    return makeListing(kind, withPoint != 0, digits);
}
EMSCRIPTEN_KEEPALIVE const char* listingErrorText() {
    return listingFault.c_str();
}
EMSCRIPTEN_KEEPALIVE int listingCount() {
    return static_cast<int>(listing.entries.size());
}
EMSCRIPTEN_KEEPALIVE const char* listingLabel(int i) {
    return isEntry(i) ? listing.entries[i].glyph.c_str() : "";
}
EMSCRIPTEN_KEEPALIVE const char* listingCode(int i) {
    return pageText(isEntry(i) ? hexText(listing.entries[i].code) : "");
}
// The segments the viewer sees lit, bit i for segment i.
EMSCRIPTEN_KEEPALIVE int listingSeen(int i) {
    return isEntry(i) ? listing.entries[i].segments : 0;
}
}

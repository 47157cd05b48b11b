// The listings the glyphs and export parts show: the table, the font or a text, made for the
// wiring, Invert and view in force as segcode makes them, and each entry's glyph, byte and the
// segments the viewer sees. A text comes through pageInput, the display's digits through
// listingDigitsInput and its colon digits through listingColonInput; a fault in any of them is
// worded after the page's fields.
#include "listing_binding.h"

#include "byte_text.h"
#include "input_error.h"
#include "page_binding.h"
#include "text_listing.h"

#include <emscripten/emscripten.h>

namespace {

CodeListing listing;
std::string listingFault;
std::string digitsField;
std::string colonField;

bool isEntry(int i) {
    return i >= 0 && static_cast<std::size_t>(i) < listing.entries.size();
}

// The colon digits the field gives: none when it is empty.
ColonDigits fieldColonDigits() {
    if (colonField.empty())
        return {};
    try {
        return readColonDigits(colonField);
    } catch (const InputError& error) {
        throw InputError(std::string("Colon on digits: ") + error.what());
    }
}

// The display's digits the field gives: as many as the text needs when it is empty.
std::optional<std::size_t> fieldDigits() {
    if (digitsField.empty())
        return std::nullopt;
    try {
        return readDigitCount(digitsField);
    } catch (const InputError& error) {
        throw InputError(std::string("Digits: ") + error.what());
    }
}

CodeListing textOf() {
    const std::optional<std::size_t> digits = fieldDigits();
    const ColonDigits colon = fieldColonDigits();
    try {
        return textListing(pageInputBytes(), digits, pageWiring(), pageView(), colon);
    } catch (const ColonError& error) {
        throw InputError(colonFaultText(error, colon, "Colon on digits",
                                        "Colon on digits: the digits from the left whose points "
                                        "light the colon, such as 2 or 2,3"));
    } catch (const TextError& error) {
        // The display's width is the Digits field, and the glyphs part draws the font.
        throw InputError(textFaultText(error, "Digits", "the glyphs part shows the whole font"));
    }
}

} // namespace

ListingKind listingKindOf(int kind) {
    return kind == 0 ? ListingKind::Table : kind == 1 ? ListingKind::Font : ListingKind::Text;
}

bool makeListing(int kind, bool withPoint) {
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
            listing = textOf();
            break;
        }
        // A listing's opening comment names the page's own fields and switches.
        listing.choiceNames = {"Invert", "Flip", "Mirror", "Colon on digits"};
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

// kind: 0 the table, 1 the font, 2 the text in pageInput. Returns 1 when the listing is made, 0
// with the reason in listingErrorText when not.
EMSCRIPTEN_KEEPALIVE int listingMake(int kind, int withPoint) {
    return makeListing(kind, withPoint != 0);
}
// A buffer of size bytes for the script to fill with the Digits field before listingMake.
EMSCRIPTEN_KEEPALIVE char* listingDigitsInput(int size) {
    digitsField.assign(static_cast<std::size_t>(size), '\0');
    return digitsField.data();
}
// A buffer of size bytes for the script to fill with the colon digits' field before listingMake.
EMSCRIPTEN_KEEPALIVE char* listingColonInput(int size) {
    colonField.assign(static_cast<std::size_t>(size), '\0');
    return colonField.data();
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

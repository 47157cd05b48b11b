// The export part's binding: segcode's formats by name, a listing written in one of them as
// segcode writes it, and the name of the file to download it as: the listing's array name and the
// format's file ending.
#include "formats.h"
#include "listing_binding.h"
#include "page_binding.h"

#include <emscripten/emscripten.h>

namespace {

int formatCount() {
    return static_cast<int>(listingFormats().size());
}

bool isFormat(int format) {
    return format >= 0 && format < formatCount();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int exportFormatCount() {
    return formatCount();
}
EMSCRIPTEN_KEEPALIVE const char* exportFormatName(int format) {
    return pageText(isFormat(format) ? std::string(listingFormats()[format].name) : "");
}
EMSCRIPTEN_KEEPALIVE const char* exportFormatSummary(int format) {
    return pageText(isFormat(format) ? std::string(listingFormats()[format].summary) : "");
}

// The listing (see listingMake) in the format; null when the text cannot be shown, the reason
// then in exportError.
EMSCRIPTEN_KEEPALIVE const char* exportListing(int kind, int format, int withPoint) {
    if (!isFormat(format) || !makeListing(kind, withPoint != 0))
        return nullptr;
    return pageText(formatListing(madeListing(), listingFormats()[format].format));
}
EMSCRIPTEN_KEEPALIVE const char* exportError() {
    return listingError().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* exportFileName(int kind, int format) {
    if (!isFormat(format))
        return "";
    return pageText(std::string(arrayName(listingKindOf(kind))) +
                    std::string(listingFormats()[format].extension));
}
}

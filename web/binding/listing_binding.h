// The one listing the page has made last, shared by the glyphs and the export parts' bindings.
#pragma once

#include "code_listing.h"

#include <string>

// The kind of listing the script's number stands for: 0 the table, 1 the font, 2 a text.
ListingKind listingKindOf(int kind);

// kind: 0 the table, 1 the font, 2 a text: the text in pageInput on the display's digits of
// listingDigitsInput (none: as many as the text needs) with the colon digits of
// listingColonInput. False, with the reason in listingError, when the text cannot be shown.
bool makeListing(int kind, bool withPoint);
const CodeListing& madeListing();
const std::string& listingError();

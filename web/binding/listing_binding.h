// The one listing the page has made last, shared by the glyphs and the export parts' bindings.
#pragma once

#include "code_listing.h"

#include <string>

// The kind of listing the script's number stands for: 0 the table, 1 the font, 2 a text.
ListingKind listingKindOf(int kind);

// kind: 0 the table, 1 the font, 2 the text in pageInput with the colon digits of
// listingColonInput; digits 0 for as many as the text needs.
// False, with the reason in listingError, when the text cannot be shown.
bool makeListing(int kind, bool withPoint, int digits);
const CodeListing& madeListing();
const std::string& listingError();

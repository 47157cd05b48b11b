// How an entry of a listing is named in a comment, a column or a key: its glyph quoted as C quotes
// a character or a string, and the segments it lights. Which languages use these is formats.h's
// business.
#pragma once

#include "code_listing.h"

#include <string>

// The glyph quoted as C writes a character (font) or a string (text), so that a space, a quote
// or a backslash reads unambiguously in a comment or a column; the table's names stand as they are.
std::string entryLabel(const CodeListing& listing, const ListingEntry& entry);

// The label, then the lit segments after a colon when there are any: "2: a b d e g".
std::string entryNote(const CodeListing& listing, const ListingEntry& entry);

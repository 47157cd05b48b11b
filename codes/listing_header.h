// The opening comment every format writes above a listing: what its entries are, the wiring,
// polarity, view and colon digits it was made for, in words and by the names the front-end gives
// those choices, and the port bits that drive several segments. Wrapping the sentences in a
// language's comment marks is formats.h's business.
#pragma once

#include "code_listing.h"

#include <string>
#include <vector>

// The sentences of a listing's opening comment, before a language wraps them in its comment
// marks: what the entries are, the wiring, the polarity, view and colon digits, each port bit that
// drives several segments, and last indexNote when it is not empty.
std::vector<std::string> listingHeader(const CodeListing& listing, const std::string& indexNote);

// Fills a CodeListing for each command that prints one byte per glyph: today the table's 22
// glyphs. Every byte comes from segment_codec.h, so through the model's own operations. Writing the
// listing out is left to listing_format.h.
#pragma once

#include "code_listing.h"
#include "segment_codec.h"

// One entry per glyph of GlyphFont in its order; withPoint lights h in every glyph.
CodeListing tableListing(const PortWiring& wiring, bool withPoint);

// Sentences wrapped in a language's comment marks, for the sources that codes/ writes: the
// exports and the board's firmware. A comment stays a comment whatever text it quotes, and an
// empty line in it carries no trailing blank. What the sentences say is left to the writers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines as one C block comment, "/* " before the first and " */" and a line end after the
// last, the others indented to line up under the first.
std::string blockComment(const std::vector<std::string>& lines);

// The lines each after a line comment's mark and a space, each ended by a line end.
std::string lineComment(const std::vector<std::string>& lines, std::string_view mark);

// A sentence broken between words into lines of at most width characters; a word longer than
// that stands on a line of its own.
std::vector<std::string> wrappedLines(std::string_view text, std::size_t width);

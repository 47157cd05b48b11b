#include "source_comment.h"

namespace {

// A glyph such as "*" or "/" next to the other could close or nest a /* */ comment; a space
// between the two keeps the text readable and the comment whole.
std::string blockCommentSafe(const std::string& text) {
    std::string safe;
    for (std::size_t i = 0; i < text.size(); ++i) {
        safe += text[i];
        const bool pair = i + 1 < text.size() && ((text[i] == '*' && text[i + 1] == '/') ||
                                                  (text[i] == '/' && text[i + 1] == '*'));
        if (pair)
            safe += ' ';
    }
    return safe;
}

} // namespace

std::string blockComment(const std::vector<std::string>& lines) {
    std::string text = "/* ";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += lines[i].empty() ? "\n" : "\n   ";
        text += blockCommentSafe(lines[i]);
    }
    return text + " */\n";
}

std::string lineComment(const std::vector<std::string>& lines, std::string_view mark) {
    std::string text;
    for (const std::string& line : lines)
        text += std::string(mark) + (line.empty() ? "" : " " + line) + '\n';
    return text;
}

std::vector<std::string> wrappedLines(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (word.empty())
            continue;
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + std::string(word);
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

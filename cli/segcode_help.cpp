#include "segcode_help.h"

#include "help_texts.h"

#include <algorithm>
#include <span>

namespace {

// The names and summaries as lines of help, indented to sit under "--format FORMAT", the summaries
// in one column two places after the longest name.
template <typename Row> std::string formatHelp(std::span<const Row> formats) {
    std::size_t width = 0;
    for (const Row& row : formats)
        width = std::max(width, row.name.size());
    std::string text;
    for (const Row& row : formats) {
        std::string name(row.name);
        name.resize(width + 2, ' ');
        text += "                   " + name + std::string(row.summary) + '\n';
    }
    return text;
}

std::string formatsHelp(FormatChoice formats) {
    switch (formats) {
    case FormatChoice::None:
        return std::string();
    case FormatChoice::Listing:
        return formatHelp(listingFormats());
    case FormatChoice::Wiring:
        return formatHelp(wiringFormats());
    case FormatChoice::Firmware:
        return formatHelp(firmwareFormats());
    }
    return std::string();
}

} // namespace

std::string helpText(const CommandRow* topic) {
    if (!topic || topic->help.empty())
        return std::string(OverviewHelp);
    const bool showsOnBoard =
        std::ranges::find(topic->ownOptions, "--serial") != topic->ownOptions.end();
    return std::string(topic->help) + formatsHelp(topic->formats) + std::string(topic->helpEnd) +
           std::string(showsOnBoard ? SerialHelp : "");
}

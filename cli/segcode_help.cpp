#include "segcode_help.h"

#include "help_texts.h"

#include <algorithm>

namespace {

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

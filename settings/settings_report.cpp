#include "settings_report.h"

#include "message_text.h"
#include "segments.h"

namespace {

std::string segmentName(Segment segment) {
    return std::string("segment ") + segmentLetter(segment);
}

// "the field of segment b, '1.5', ".
std::string fieldText(const SettingsRepair& repair) {
    return "the field of " + segmentName(repair.segment) + ", " + quoted(repair.field) + ", ";
}

std::string dataEndedText(Segment segment) {
    const std::string first(1, segmentLetter(segment));
    const std::string last(1, segmentLetter(SegmentCount - 1));
    const std::string zero = segment == SegmentCount - 1
                                 ? last + " gets the mask 0"
                                 : first + " to " + last + " get the mask 0";
    return "the data end before the mask of " + segmentName(segment) +
           " (at the end of the file or at a 0x1A byte), so " + zero + " and Invert is off";
}

} // namespace

std::string settingsRepairText(const SettingsRepair& repair) {
    switch (repair.kind) {
    case SettingsRepair::Kind::FieldCut:
        return fieldText(repair) + "is cut after " + std::to_string(SettingsFieldLength) +
               " characters and the rest is read as the next field";
    case SettingsRepair::Kind::MalformedField:
        return fieldText(repair) + "is no number, or one out of range, and gives the mask 0";
    case SettingsRepair::Kind::LineFeedLineEnd:
        return "the masks' line ends in LF alone, which ends no line, so the Invert word is not "
               "read and Invert is off; end the lines with CR LF";
    case SettingsRepair::Kind::ByteOrderMark: {
        const std::string mark = "the file begins with a UTF-8 byte-order mark, which ";
        const std::string save = "; save the file without the mark";
        if (repair.field.empty()) {
            return mark + "is read as the field of " + segmentName(repair.segment) +
                   ", so it gets the mask 0 and every later number moves on to the next segment" +
                   save;
        }
        return mark + "makes the field of " + segmentName(repair.segment) + ", " +
               quoted(repair.field) + " after the mark, no number, so it gets the mask 0" + save;
    }
    case SettingsRepair::Kind::DataEnded:
        return dataEndedText(repair.segment);
    }
    return {};
}

std::string settingsSizeText(std::uintmax_t size) {
    return "the file has " + std::to_string(size) + " bytes, more than the " +
           std::to_string(SettingsFileLargest) + " any settings file may have";
}

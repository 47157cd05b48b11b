// Feeds arbitrary bytes to the settings reader through a real file descriptor, so that its
// chunked reading is what runs, and to the number grammar in both its modes, and checks what any
// reading must keep true.
#include "number_grammar.h"
#include "settings_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Reading {
    SegmentMaskTable masks{};
    bool invert = false;
    std::vector<SettingsRepair> repairs;

    bool operator==(const Reading&) const = default;
};

// One descriptor serves every reading; it is emptied and refilled each time.
Reading readBytes(std::string_view bytes) {
    static const int fd = ::memfd_create("settings", MFD_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, 0) != 0)
        std::abort();
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (written <= 0)
            std::abort();
        done += static_cast<std::size_t>(written);
    }
    if (::lseek(fd, 0, SEEK_SET) != 0)
        std::abort();
    Reading reading;
    reading.repairs = readSettings(fd, reading.masks, reading.invert).repairs;
    return reading;
}

// A repair names one of the eight masks and at most one field's characters; a cut field is a
// whole field long; the line end or the end of data comes last, once, with no field; a
// byte-order mark is met in the first field only.
void checkRepairs(const std::vector<SettingsRepair>& repairs) {
    using Kind = SettingsRepair::Kind;
    for (std::size_t i = 0; i < repairs.size(); ++i) {
        const SettingsRepair& repair = repairs[i];
        const bool last = repair.kind == Kind::LineFeedLineEnd || repair.kind == Kind::DataEnded;
        if (repair.segment >= SegmentCount || repair.field.size() > SettingsFieldLength ||
            (last && (i + 1 != repairs.size() || !repair.field.empty())) ||
            (repair.kind == Kind::FieldCut && repair.field.size() != SettingsFieldLength) ||
            (repair.kind == Kind::ByteOrderMark && repair.segment != 0))
            std::abort();
    }
}

// Strict mode refuses exactly what lenient mode repairs: it takes a field when the grammar reads
// a number from 0 to 255, and then the two modes agree on its value; it calls malformed only what
// the grammar does.
void checkNumberModes(std::string_view field) {
    const NumberReading reading = readNumber(field);
    const bool isByte =
        reading.kind == NumberReading::Kind::Value && reading.value >= 0 && reading.value <= 255;
    const StrictByteReading strict = strictByte(field);
    if ((strict.fault == ByteFault::None) != isByte ||
        (strict.fault == ByteFault::Malformed) != (reading.kind == NumberReading::Kind::Malformed))
        std::abort();
    if (isByte && (strict.value != reading.value || lenientByte(field) != reading.value))
        std::abort();
    if (reading.kind != NumberReading::Kind::Value && lenientByte(field) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkNumberModes(input);
    const Reading reading = readBytes(input);
    checkRepairs(reading.repairs);

    // Whatever was read, the program's own text for it reads back the same, with nothing to
    // repair.
    const Reading written = readBytes(settingsText(reading.masks, reading.invert));
    if (written.masks != reading.masks || written.invert != reading.invert ||
        !written.repairs.empty())
        std::abort();

    // Blanks before the first number change nothing, repairs included, so the same input shifted to
    // straddle the end of the reader's first chunk must read the same. Skipping that many blanks is
    // slow, so only every fourth input length is shifted.
    if (size % 4 == 0) {
        const std::size_t shift = SettingsReadChunk - 1 - size / 4 % 64;
        if (readBytes(std::string(shift, ' ') + std::string(input)) != reading)
            std::abort();
    }
    return 0;
}

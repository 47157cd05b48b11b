// The settings file's binding: the bytes of the window's .sav file for the wiring and Invert in
// force, and a file's bytes read by the window's own tolerant reader, which starts the digit page
// afresh as the window starts with that file beside it.
#include "page_binding.h"
#include "settings_file.h"

#include <emscripten/emscripten.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The reader takes a path; the bytes are put there in the page's memory-only file system.
constexpr const char* OpenedFile = "/opened.sav";

bool writeFile(const char* path, const std::string& bytes) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count <= 0)
            break;
        written += static_cast<std::size_t>(count);
    }
    ::close(fd);
    return written == bytes.size();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* settingsText() {
    const FormLogic& digit = pageDigit();
    return pageText(settingsText(digit.model().SegmentMask, digit.invert()));
}

// Reads the bytes the script put into pageInput as a settings file.
EMSCRIPTEN_KEEPALIVE void settingsOpen() {
    SegmentMaskTable masks{};
    bool invert = false;
    const bool read =
        writeFile(OpenedFile, pageInputBytes()) && LoadSettings(OpenedFile, masks, invert);
    pageDigit().formCreate(read ? &masks : nullptr, invert);
}
}

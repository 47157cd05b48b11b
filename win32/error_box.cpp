#include "error_box.h"

#include "application_text.h"
#include "wide_text.h"

#include <windows.h>

namespace {

std::wstring& caption() {
    static std::wstring text;
    return text;
}

ErrorBoxShower& shower() {
    static ErrorBoxShower show;
    return show;
}

} // namespace

void setErrorBoxCaption(std::wstring text) {
    caption() = std::move(text);
}

void setErrorBoxShower(ErrorBoxShower show) {
    shower() = std::move(show);
}

void showErrorBox(std::string_view message) {
    const std::wstring text = wideText(errorBoxText(message));
    if (shower()) {
        shower()(caption(), text);
        return;
    }
    MessageBoxW(GetActiveWindow(), text.c_str(), caption().c_str(), MB_OK | MB_ICONERROR);
}

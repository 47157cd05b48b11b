// The error box: an error that escapes an event handler is shown in a modal box with the error
// icon and one OK button, captioned with the application title, and the program carries on.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// The caption of every error box from now on.
void setErrorBoxCaption(std::wstring caption);

// Shows the error box for an error's message (UTF-8), with the full stop that the message may
// need.
void showErrorBox(std::string_view message);

// What shows the box: a test puts its own in place of the system's message box, and an empty
// function puts the system's back.
using ErrorBoxShower = std::function<void(const std::wstring& caption, const std::wstring& text)>;
void setErrorBoxShower(ErrorBoxShower shower);

// Runs an event handler; an error that escapes it is shown, not passed on. Returns whether the
// handler ran to its end.
template <typename Handler> bool runShowingErrors(Handler&& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        showErrorBox(error.what());
    } catch (...) {
        showErrorBox({});
    }
    return false;
}

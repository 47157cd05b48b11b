// The texts a window front-end forms from outside facts: the application title from the
// executable's file name, and the error box's text from an error's message. Both are plain rules
// on UTF-8 text, so that every window states them alike; showing them is the front-end's.
#pragma once

#include "path_style.h"

#include <string>
#include <string_view>

// The executable's file name without its folder (up to the last separator of the path style) and
// without everything from its first full stop on, with every character after the first in lower
// case. Latin, Greek and Cyrillic capitals are lowered; other characters stay as they are.
std::string applicationTitle(std::string_view executablePath, PathStyle style = NativePathStyle);

// The message with a full stop added when it is not empty and its last character sorts after the
// full stop; every character beyond ASCII does.
std::string errorBoxText(std::string_view message);

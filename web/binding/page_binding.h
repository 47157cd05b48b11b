// What the page's binding files share: the one digit page that every part shows and changes, how
// the display is seen, the byte Discover asks about, the buffer through which the script hands
// bytes in, and the holder of the text handed out. The script reaches them only through the
// functions of the binding files.
#pragma once

#include "display_view.h"
#include "form_logic.h"
#include "port_wiring.h"

#include <cstdint>
#include <optional>
#include <string>

FormLogic& pageDigit();

// Flip and mirror, which the exports, the glyphs and discovery allow for.
DisplayView& pageView();

// The wiring and the Invert choice in force.
PortWiring pageWiring();

// The byte Discover asks the user to put on the port, while it asks.
std::optional<std::uint8_t> pageDiscoveryByte();

// The bytes the script has put into the buffer that pageInput returned.
const std::string& pageInputBytes();

// Keeps text for the script to read; it stays valid until the next call that returns text.
const char* pageText(std::string text);

// Finds a display's wiring by asking: for each port bit in turn it says which byte to put on the
// port and asks which segment lights. Prompts and warnings go to one stream, answers come from
// another; printing the wiring found is left to the command (wiring_report.h).
#pragma once

#include "display_view.h"
#include "segment_code.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>

// The longest answer line read; a longer one is refused before more of it is kept, so that memory
// stays flat whatever comes in.
inline constexpr std::size_t MaxAnswerLength = 1024;

// Puts a byte on the port of a board, returning once the board shows it.
using PortShow = std::function<void(std::uint8_t byte)>;

// Asks about Q0 to Q7 in order. An answer is one line: a segment letter a to h in either case, or
// '-' for a bit that lights nothing; blanks around it are ignored. The viewer names what they see,
// so under a turned or mirrored view the answer is turned back into the display's own segment. A
// segment named for several bits gets them all, with a warning. An answer that cannot be read is
// asked again when the answers come from a terminal, and throws UsageError otherwise; so does an
// input that ends before the eighth answer, and, from anywhere, a line longer than
// MaxAnswerLength. The bytes to put on the port are complemented under invert. With showOnPort,
// each byte is put on the port that way before its question, which then says the board shows
// it; without, the question asks the person to put it there.
SegmentMaskTable discoverWiring(std::istream& answers, bool answersFromTerminal,
                                std::ostream& prompts, bool invert, DisplayView view,
                                const PortShow& showOnPort = {});

// A wiring as text, both ways: port bit names Q0 to Q7, mask lists such as 16,64,1,8,2,32,128,4
// and order: strings such as order:cehdafbg, written out and read back; and the checks a person
// may want to hear of (a bit shared by segments, a segment with no bit), returned as data with
// their sentences. The numbers follow number_grammar.h in strict mode. How the front-ends lay
// these out, and which option a text came from, is left to them.
#pragma once

#include "port_wiring.h"
#include "segments.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "Q0" to "Q7".
std::string portBitName(int k);

// The fields of a list separated by commas, as a mask list is written: blanks next to a comma
// belong to the comma, and all others to their field.
std::vector<std::string_view> commaFields(std::string_view text);

// The bit a name "Q0" to "Q7" (or "q0" to "q7") stands for; nullopt for anything else.
std::optional<int> portBitNamed(std::string_view name);

// The names of the set bits joined by separator, Q0 first, e.g. "Q0+Q3"; "none" for no bit.
std::string portBitNames(std::uint8_t bits, std::string_view separator);

// Each segment with its port bits, e.g. "a=Q4 b=Q6 c=Q0 d=Q3 e=Q1 f=Q5 g=Q7 h=Q2".
std::string wiringText(const SegmentMaskTable& masks);

// The eight masks of a to h in decimal, separated by commas: "16,64,1,8,2,32,128,4".
std::string masksText(const SegmentMaskTable& masks);

// The order: form of a wiring, or why it has none.
struct WiringOrder {
    // "order:" and the segment letter driven by each of Q0 to Q7, '-' for a bit that drives none;
    // nullopt when a segment has several bits or a bit drives several segments.
    std::optional<std::string> text;
    // Why there is no text, e.g. "the wiring has no order: form, since Q3 drives a and d
    // together"; empty when there is one.
    std::string missing;
};

WiringOrder wiringOrder(const SegmentMaskTable& masks);

// The most characters a typed wiring may have: eight masks of ten characters with blanks around
// their commas fit well within it.
inline constexpr std::size_t MaxWiringLength = 200;

// Reads eight masks for a to h separated by commas, blanks allowed on either side of a comma.
// Each is a byte in number_grammar.h's strict mode or a port bit named Q0 to Q7. Text that starts
// with "order:" is read by parseWiringOrder instead. Keywords, like the letters and port bit names
// after them, may be written in either case: "ORDER:abcdefgh" and "order:ABCDEFGH" are the same
// wiring. A text longer than MaxWiringLength characters, and every other fault, throws InputError.
SegmentMaskTable parseWiring(std::string_view text);

// The text after "order:": eight characters, the segment letter that Q0, then Q1, ..., Q7 drives,
// in either case, or '-' for a bit that drives none. A letter may stand once at most; a segment
// that does not stand gets mask 0. A fault throws InputError.
SegmentMaskTable parseWiringOrder(std::string_view letters);

// Something in a wiring a person may not have meant.
struct WiringFault {
    enum class Kind {
        BitDrivesNothing,
        BitDrivesSeveral,
        SegmentHasNoBit,
        SegmentHasSeveralBits,
    };
    Kind kind;
    // The port bit, or the segment, the fault is about.
    int place;
    // The fault as a sentence, e.g. "Q3 drives a and d together".
    std::string text;
};

// The bits first, Q0 to Q7, then the segments a to h. Empty for a wiring of eight distinct bits.
std::vector<WiringFault> wiringFaults(const SegmentMaskTable& masks);

// The sentences of the wiring's faults in that order, one a line, each after prefix; empty for a
// wiring without faults.
std::string wiringFaultLines(const SegmentMaskTable& masks, std::string_view prefix = {});

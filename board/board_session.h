// The host's side of the board protocol (board_protocol.h) as a machine fed with what the board
// sent and the time it is: it says what to send and how long to wait, and ends every wait in the
// board's answer or a fault, never later than the protocol's timeouts. It does no I/O and reads no
// clock, so the same code drives a serial port (board_link.h), the browser's Web Serial port and
// the tests' fake clock.
//
// A caller sends takeOutgoing() after every call, waits for bytes until wakeTime() unless the
// session is Ready or Failed, and hands over what came, or nothing, with advance().
#pragma once

#include "board_fault.h"
#include "board_protocol.h"

#include <cstdint>
#include <string>
#include <string_view>

class BoardSession {
public:
    enum class State {
        // Waiting for the board's greeting, asking for it every HelloInterval.
        Greeting,
        // The board greeted, and has confirmed every byte put so far.
        Ready,
        // Waiting for the board to confirm a byte.
        Putting,
        // Ended by fault(); nothing more is sent.
        Failed,
    };

    // Starts waiting for the greeting at now, with a request for it to send.
    explicit BoardSession(BoardTime now);

    // Asks the board to show byte, in the Ready state; ignored in any other.
    void put(std::uint8_t byte, BoardTime now);

    // What the board sent since the last call, empty when only time has passed, and the time now.
    void advance(std::string_view received, BoardTime now);

    // The bytes to send to the board now; each byte is handed out once.
    std::string takeOutgoing();

    State state() const { return state_; }

    // When to call advance() even if the board sends nothing: the next request for the greeting
    // or the end of the wait. Meaningful in Greeting and Putting only.
    BoardTime wakeTime() const;

    // Why the session failed; port and baud are left for the caller to fill in.
    const BoardFault& fault() const { return fault_; }

private:
    void takeLine(std::string_view line);
    void fail(BoardFaultKind kind);
    void timeOut();

    State state_ = State::Greeting;
    std::string outgoing_;
    // The line coming in, kept up to HostLineLength bytes; the rest of a longer one is dropped.
    std::string line_;
    // The last line that was neither the greeting nor the board's own, to name what answered.
    std::string strangeLine_;
    BoardTime deadline_;
    BoardTime nextHello_;
    std::uint8_t byte_ = 0;
    BoardFault fault_;
};

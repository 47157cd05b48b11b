// The board part's binding: a board on a port that the browser opened through Web Serial shows the
// byte the readout shows, or, while Discover asks, the byte its question is about. The protocol is
// the host's session (board_session.h); the script hands it the bytes that come and the time
// (performance.now(), in milliseconds), sends what it has to send, wakes it when it asks, and shows
// what it says of the connection. A put is never queued behind another: what is shown while one
// is on its way is coalesced, and once the board has confirmed it, the latest byte goes next
// unless the board shows it already, so the board ends on the byte the page shows.
#include "board_fault.h"
#include "board_session.h"
#include "byte_text.h"
#include "page_binding.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <optional>

namespace {

std::optional<BoardSession> session;
// What the port is called in the texts, and the fault that ended the last connection.
std::string portName;
BoardFault lastFault;
bool noPortChosen = false;

// The byte the board is to show, the byte on its way, and the byte the board last confirmed,
// none until it confirms one: a board just opened may show what an earlier program put on it.
std::uint8_t wanted = 0;
std::optional<std::uint8_t> putting;
std::optional<std::uint8_t> confirmed;
// What the page showed when the board was last told, so that a change of either is seen.
std::uint8_t lastReadout = 0;
std::optional<std::uint8_t> lastQuestion;

BoardTime boardTime(double now) {
    return BoardTime{static_cast<long long>(std::ceil(now))};
}

std::uint8_t readoutCode() {
    const FormLogic& digit = pageDigit();
    return OutputCode(digit.model(), digit.invert());
}

// The latest change the user made decides what the board shows: a new question of Discover shows
// its byte, and a new readout the readout's byte; when Discover stops asking, the readout's again.
void follow() {
    const std::uint8_t readout = readoutCode();
    const std::optional<std::uint8_t> question = pageDiscoveryByte();
    if (question != lastQuestion)
        wanted = question.value_or(readout);
    else if (readout != lastReadout)
        wanted = readout;
    lastReadout = readout;
    lastQuestion = question;
}

void failWith(BoardFault fault) {
    fault.port = portName;
    fault.baud = DefaultBaudRate;
    lastFault = std::move(fault);
    session.reset();
    putting.reset();
}

// After the session was fed or told of a change: a confirmed put is noted, the wanted byte goes
// out when the board is ready and does not show it, and a failed session ends the connection.
void settle(BoardTime now) {
    if (!session)
        return;
    switch (session->state()) {
    case BoardSession::State::Failed:
        failWith(session->fault());
        return;
    case BoardSession::State::Ready:
        if (putting)
            confirmed = putting;
        putting.reset();
        if (confirmed != wanted) {
            session->put(wanted, now);
            putting = wanted;
        }
        return;
    case BoardSession::State::Greeting:
    case BoardSession::State::Putting:
        return;
    }
}

// A USB vendor's or product's number as USB lists it, four hexadecimal digits.
std::string usbNumber(int number) {
    return hexDigits(static_cast<std::uint8_t>(number >> 8)) +
           hexDigits(static_cast<std::uint8_t>(number));
}

// A sentence of a fault's line: a full stop is added unless the line asks a question.
std::string sentence(const std::string& line) {
    return line.empty() || line.back() == '?' ? line : line + '.';
}

} // namespace

extern "C" {

// The speed to open the port at: the firmware's unless it was written for another.
EMSCRIPTEN_KEEPALIVE unsigned boardBaudRate() {
    return DefaultBaudRate;
}

// The user closed the browser's chooser without choosing a port.
EMSCRIPTEN_KEEPALIVE void boardNoPortChosen() {
    lastFault = BoardFault();
    noPortChosen = true;
}

// The port chosen, by its USB vendor and product numbers, -1 where the browser gives none; the
// texts call it "USB 2341:0043".
EMSCRIPTEN_KEEPALIVE void boardPortChosen(int vendor, int product) {
    noPortChosen = false;
    lastFault = BoardFault();
    portName = vendor < 0 || product < 0 ? std::string("the chosen port")
                                         : "USB " + usbNumber(vendor) + ':' + usbNumber(product);
}

// The browser could not open the chosen port; it does not say why, and the usual cause is another
// program that holds it.
EMSCRIPTEN_KEEPALIVE void boardOpenFailed() {
    failWith(boardFault(BoardFaultKind::Busy));
}

// The port is open: the session starts asking for the greeting, and the board is to show what the
// page shows now.
EMSCRIPTEN_KEEPALIVE void boardOpened(double now) {
    session.emplace(boardTime(now));
    putting.reset();
    confirmed.reset();
    lastReadout = readoutCode();
    lastQuestion = pageDiscoveryByte();
    wanted = lastQuestion.value_or(lastReadout);
}

// The bytes the script put into pageInput came from the board, or, with none, the wake time came.
EMSCRIPTEN_KEEPALIVE void boardAdvance(double now) {
    if (!session)
        return;
    session->advance(pageInputBytes(), boardTime(now));
    settle(boardTime(now));
}

// The page changed: the board is to show what it shows now.
EMSCRIPTEN_KEEPALIVE void boardFollow(double now) {
    follow();
    settle(boardTime(now));
}

// The port's streams ended or failed under the page: the board was unplugged or reset away.
EMSCRIPTEN_KEEPALIVE void boardWentAway() {
    if (session)
        failWith(boardFault(BoardFaultKind::WentAway));
}

// The user disconnected.
EMSCRIPTEN_KEEPALIVE void boardClose() {
    session.reset();
    putting.reset();
    lastFault = BoardFault();
    noPortChosen = false;
}

// The bytes to send to the board now, ASCII; each is handed out once.
EMSCRIPTEN_KEEPALIVE const char* boardOutgoing() {
    return pageText(session ? session->takeOutgoing() : std::string());
}

// When to wake the session if nothing comes, in performance.now()'s milliseconds; -1 for never.
EMSCRIPTEN_KEEPALIVE double boardWakeTime() {
    if (!session || session->state() == BoardSession::State::Ready)
        return -1;
    return static_cast<double>(session->wakeTime().count());
}

// 0 no connection, 1 waiting for the board's greeting, 2 connected.
EMSCRIPTEN_KEEPALIVE int boardState() {
    if (!session)
        return 0;
    return session->state() == BoardSession::State::Greeting ? 1 : 2;
}

// The connection's state in words, with the fault that ended the last one.
EMSCRIPTEN_KEEPALIVE const char* boardStateText() {
    if (session) {
        return pageText(session->state() == BoardSession::State::Greeting
                            ? "Connecting to " + portName + "\u2026"
                            : "Connected to " + portName + ".");
    }
    if (lastFault)
        return pageText("Not connected: " + sentence(boardFaultText(lastFault)));
    return noPortChosen ? "Not connected: no port was chosen." : "Not connected.";
}
}

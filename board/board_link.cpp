#include "board_link.h"

#include <algorithm>
#include <chrono>

namespace {

// The steady clock, in the protocol's milliseconds.
BoardTime now() {
    return std::chrono::duration_cast<BoardTime>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

BoardFault BoardLink::open(const std::string& port, unsigned baud) {
    close();
    portName_ = port;
    baud_ = baud;
    if (BoardFault fault = port_.open(port, baud))
        return failed(std::move(fault));
    session_.emplace(now());
    return settle();
}

BoardFault BoardLink::put(std::uint8_t byte) {
    if (!session_)
        return failed(boardFault(BoardFaultKind::WentAway));
    session_->put(byte, now());
    BoardFault fault = settle();
    if (fault && !fault.byte)
        fault.byte = byte;
    return fault;
}

void BoardLink::close() {
    session_.reset();
    port_.close();
}

BoardFault BoardLink::settle() {
    BoardSession& session = *session_;
    for (;;) {
        const std::string outgoing = session.takeOutgoing();
        if (!outgoing.empty()) {
            const BoardTime left = std::max(session.wakeTime() - now(), BoardTime{1});
            if (BoardFault fault = port_.write(outgoing, left))
                return failed(std::move(fault));
        }
        switch (session.state()) {
        case BoardSession::State::Ready:
            return {};
        case BoardSession::State::Failed:
            return failed(session.fault());
        case BoardSession::State::Greeting:
        case BoardSession::State::Putting:
            break;
        }
        std::string received;
        if (BoardFault fault = port_.read(received, session.wakeTime() - now()))
            return failed(std::move(fault));
        session.advance(received, now());
    }
}

BoardFault BoardLink::failed(BoardFault fault) {
    fault.port = portName_;
    fault.baud = baud_;
    close();
    return fault;
}

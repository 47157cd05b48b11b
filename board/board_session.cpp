#include "board_session.h"

#include <algorithm>

BoardSession::BoardSession(BoardTime now)
    : outgoing_(BoardHelloRequest), deadline_(now + GreetingTimeout),
      nextHello_(now + HelloInterval) {}

void BoardSession::put(std::uint8_t byte, BoardTime now) {
    if (state_ != State::Ready)
        return;
    byte_ = byte;
    state_ = State::Putting;
    outgoing_ += boardPutRequest(byte);
    deadline_ = now + AnswerTimeout;
}

void BoardSession::advance(std::string_view received, BoardTime now) {
    for (const char ch : received) {
        if (state_ == State::Failed)
            return;
        if (ch == '\r' || ch == '\n') {
            if (!line_.empty())
                takeLine(line_);
            line_.clear();
        } else if (line_.size() < HostLineLength) {
            line_ += ch;
        }
    }
    if (state_ != State::Greeting && state_ != State::Putting)
        return;
    // Bytes that came by the deadline count, even when they are handed over at it.
    if (now >= deadline_) {
        timeOut();
    } else if (state_ == State::Greeting && now >= nextHello_) {
        outgoing_ += BoardHelloRequest;
        nextHello_ = now + HelloInterval;
    }
}

std::string BoardSession::takeOutgoing() {
    std::string bytes;
    bytes.swap(outgoing_);
    return bytes;
}

BoardTime BoardSession::wakeTime() const {
    if (state_ == State::Greeting)
        return std::min(deadline_, nextHello_);
    return deadline_;
}

void BoardSession::takeLine(std::string_view line) {
    const std::optional<int> version = greetingVersion(line);
    if (version && *version != BoardProtocolVersion) {
        fault_.version = *version;
        fail(BoardFaultKind::OtherVersion);
        return;
    }
    switch (state_) {
    case State::Greeting:
        if (version) {
            state_ = State::Ready;
            strangeLine_.clear();
        } else if (!answeredByte(line) && !isBoardComplaint(line)) {
            // Answers and complaints are the board's own, left from an earlier program or set off
            // by a request that met half a line; anything else may be a boot loader's or another
            // device's, so the greeting may still follow until the deadline.
            strangeLine_ = line;
        }
        break;
    case State::Putting:
        // A board asked for its greeting more than once, or reset by the port's opening, may
        // greet again before it answers.
        if (version)
            break;
        if (answeredByte(line) == byte_) {
            state_ = State::Ready;
            break;
        }
        fault_.byte = byte_;
        fault_.heard = line;
        fail(BoardFaultKind::BadAnswer);
        break;
    case State::Ready:
    case State::Failed:
        break;
    }
}

void BoardSession::fail(BoardFaultKind kind) {
    fault_.kind = kind;
    state_ = State::Failed;
    outgoing_.clear();
}

void BoardSession::timeOut() {
    const bool partial = !line_.empty();
    if (state_ == State::Putting) {
        fault_.byte = byte_;
        fault_.heard = line_;
        fault_.heardLineEnded = false;
        fail(partial ? BoardFaultKind::BadAnswer : BoardFaultKind::NoAnswer);
        return;
    }
    if (!partial && strangeLine_.empty()) {
        fail(BoardFaultKind::NoAnswer);
        return;
    }
    fault_.heard = partial ? line_ : strangeLine_;
    fault_.heardLineEnded = !partial;
    fail(BoardFaultKind::NotThisProgram);
}

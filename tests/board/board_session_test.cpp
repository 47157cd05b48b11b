#include "board_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// What the board sent at a time, in the test's own milliseconds.
struct Arrival {
    std::string bytes;
    BoardTime at;
};

const std::string Greeting = "Segmentor board 1\r\n";

// A session started at 0 and fed the arrivals in order; empty bytes mean only time passed.
BoardSession sessionAfter(const std::vector<Arrival>& arrivals) {
    BoardSession session(0ms);
    session.takeOutgoing();
    for (const Arrival& arrival : arrivals)
        session.advance(arrival.bytes, arrival.at);
    return session;
}

// A session that greeted at 10 ms and was asked to put 0xDA at 20 ms, then fed the arrivals.
BoardSession putAfter(const std::vector<Arrival>& arrivals) {
    BoardSession session = sessionAfter({{Greeting, 10ms}});
    session.put(0xDA, 20ms);
    session.takeOutgoing();
    for (const Arrival& arrival : arrivals)
        session.advance(arrival.bytes, arrival.at);
    return session;
}

TEST(BoardSession, GreetingMakesTheBoardReady) {
    struct Row {
        const char* name;
        std::vector<Arrival> arrivals;
    };
    const Row rows[] = {
        {"greeting at once", {{"Segmentor board 1\r\n", 5ms}}},
        {"greeting in pieces", {{"Segm", 5ms}, {"entor board 1\r", 6ms}, {"\n", 7ms}}},
        {"line feed alone", {{"Segmentor board 1\n", 5ms}}},
        {"carriage return alone", {{"Segmentor board 1\r", 5ms}}},
        {"later versions' words after the version", {{"Segmentor board 1 pins 2-9\r\n", 5ms}}},
        {"a boot loader's noise first",
         {{"\xF8\x80\x00\r\n", 5ms}, {"Segmentor board 1\r\n", 900ms}}},
        {"answers left from an earlier program first",
         {{"ok 12\r\nerror: send two hexadecimal digits\r\nSegmentor board 1\r\n", 5ms}}},
        {"greeting handed over at the deadline", {{"Segmentor board 1\r\n", 4000ms}}},
    };
    for (const Row& row : rows) {
        const BoardSession session = sessionAfter(row.arrivals);
        EXPECT_EQ(session.state(), BoardSession::State::Ready) << row.name;
        EXPECT_FALSE(session.fault()) << row.name;
    }
}

TEST(BoardSession, AsksForTheGreetingUntilItComes) {
    BoardSession session(0ms);
    EXPECT_EQ(session.takeOutgoing(), "\n?\n");
    EXPECT_EQ(session.wakeTime(), 500ms);
    session.advance("", 499ms);
    EXPECT_EQ(session.takeOutgoing(), "");
    session.advance("", 500ms);
    EXPECT_EQ(session.takeOutgoing(), "\n?\n");
    EXPECT_EQ(session.wakeTime(), 1000ms);
    // A late wake asks once, not once for every interval missed.
    session.advance("", 2700ms);
    EXPECT_EQ(session.takeOutgoing(), "\n?\n");
    EXPECT_EQ(session.wakeTime(), 3200ms);
    session.advance("Segmentor board 1\r\n", 2800ms);
    EXPECT_EQ(session.state(), BoardSession::State::Ready);
    session.advance("", 3300ms);
    EXPECT_EQ(session.takeOutgoing(), "");
}

TEST(BoardSession, WaitForTheGreetingEndsAtItsDeadline) {
    BoardSession session(0ms);
    std::vector<BoardTime> wakes;
    while (session.state() == BoardSession::State::Greeting) {
        wakes.push_back(session.wakeTime());
        session.advance("", session.wakeTime());
    }
    const std::vector<BoardTime> expected = {500ms,  1000ms, 1500ms, 2000ms,
                                             2500ms, 3000ms, 3500ms, 4000ms};
    EXPECT_EQ(wakes, expected);
    EXPECT_EQ(session.fault().kind, BoardFaultKind::NoAnswer);
    EXPECT_EQ(session.takeOutgoing(), "");
}

struct FaultRow {
    const char* name;
    std::vector<Arrival> arrivals;
    BoardFaultKind kind;
    std::string heard;
    bool heardLineEnded;
};

void expectFault(const FaultRow& row, const BoardSession& session) {
    EXPECT_EQ(session.state(), BoardSession::State::Failed) << row.name;
    EXPECT_EQ(session.fault().kind, row.kind) << row.name;
    EXPECT_EQ(session.fault().heard, row.heard) << row.name;
    if (!row.heard.empty()) {
        EXPECT_EQ(session.fault().heardLineEnded, row.heardLineEnded) << row.name;
    }
}

TEST(BoardSession, WhatIsNoGreetingIsAFaultByTheDeadline) {
    const FaultRow rows[] = {
        {"silence", {{"", 3999ms}, {"", 4000ms}}, BoardFaultKind::NoAnswer, "", true},
        {"another device's line",
         {{"AT+OK\r\n", 5ms}, {"", 4000ms}},
         BoardFaultKind::NotThisProgram,
         "AT+OK",
         true},
        {"the last of several lines",
         {{"one\r\ntwo\r\n", 5ms}, {"", 4000ms}},
         BoardFaultKind::NotThisProgram,
         "two",
         true},
        {"garbage at another speed",
         {{std::string("\xF8\x80\x00\xE0", 4), 5ms}, {"", 4000ms}},
         BoardFaultKind::NotThisProgram,
         std::string("\xF8\x80\x00\xE0", 4),
         false},
        {"a partial greeting",
         {{"Segmentor boa", 5ms}, {"", 4000ms}},
         BoardFaultKind::NotThisProgram,
         "Segmentor boa",
         false},
        {"a greeting of another name",
         {{"Segmentor boards 1\r\n", 5ms}, {"", 4000ms}},
         BoardFaultKind::NotThisProgram,
         "Segmentor boards 1",
         true},
        {"a line too long is kept to its start",
         {{std::string(200, 'x') + "\n", 5ms}, {"", 4000ms}},
         BoardFaultKind::NotThisProgram,
         std::string(HostLineLength, 'x'),
         true},
        {"another version at once",
         {{"Segmentor board 2\r\n", 5ms}},
         BoardFaultKind::OtherVersion,
         "",
         true},
    };
    for (const FaultRow& row : rows) {
        BoardSession session = sessionAfter(row.arrivals);
        expectFault(row, session);
        EXPECT_EQ(session.takeOutgoing(), "") << row.name;
    }
    EXPECT_EQ(sessionAfter({{"Segmentor board 2\r\n", 5ms}}).fault().version, 2);
    EXPECT_EQ(sessionAfter({{"", 3999ms}}).state(), BoardSession::State::Greeting);
}

TEST(BoardSession, ByteIsSentAndConfirmed) {
    BoardSession session = sessionAfter({{Greeting, 10ms}});
    session.put(0x0F, 20ms);
    EXPECT_EQ(session.state(), BoardSession::State::Putting);
    EXPECT_EQ(session.takeOutgoing(), "0F\n");
    EXPECT_EQ(session.wakeTime(), 1020ms);
    session.advance("ok 0", 25ms);
    EXPECT_EQ(session.state(), BoardSession::State::Putting);
    session.advance("F\r\n", 26ms);
    EXPECT_EQ(session.state(), BoardSession::State::Ready);
    session.put(0xA0, 30ms);
    EXPECT_EQ(session.takeOutgoing(), "A0\n");
}

TEST(BoardSession, PutOutsideReadyIsIgnored) {
    BoardSession greeting(0ms);
    greeting.takeOutgoing();
    greeting.put(0x12, 1ms);
    EXPECT_EQ(greeting.state(), BoardSession::State::Greeting);
    EXPECT_EQ(greeting.takeOutgoing(), "");
}

TEST(BoardSession, AnswerToAByte) {
    struct Row {
        const char* name;
        std::vector<Arrival> arrivals;
    };
    const Row confirmed[] = {
        {"the answer", {{"ok DA\r\n", 25ms}}},
        {"a second greeting first", {{"Segmentor board 1\r\nok DA\r\n", 25ms}}},
        {"the answer handed over at the deadline", {{"ok DA\r\n", 1020ms}}},
    };
    for (const Row& row : confirmed)
        EXPECT_EQ(putAfter(row.arrivals).state(), BoardSession::State::Ready) << row.name;

    const FaultRow faults[] = {
        {"silence", {{"", 1019ms}, {"", 1020ms}}, BoardFaultKind::NoAnswer, "", true},
        {"another byte", {{"ok 00\r\n", 25ms}}, BoardFaultKind::BadAnswer, "ok 00", true},
        {"a complaint",
         {{"error: send two hexadecimal digits\r\n", 25ms}},
         BoardFaultKind::BadAnswer,
         "error: send two hexadecimal digits",
         true},
        {"half an answer",
         {{"ok D", 25ms}, {"", 1020ms}},
         BoardFaultKind::BadAnswer,
         "ok D",
         false},
        {"another version",
         {{"Segmentor board 3\r\n", 25ms}},
         BoardFaultKind::OtherVersion,
         "",
         true},
    };
    for (const FaultRow& row : faults) {
        const BoardSession session = putAfter(row.arrivals);
        expectFault(row, session);
        if (row.kind != BoardFaultKind::OtherVersion) {
            EXPECT_EQ(session.fault().byte, 0xDA) << row.name;
        }
    }
}

TEST(BoardProtocol, LinesOfEachSide) {
    EXPECT_EQ(boardGreeting(), "Segmentor board 1");
    EXPECT_EQ(boardPutRequest(0x05), "05\n");
    EXPECT_EQ(boardAnswer(0xDA), "ok DA");

    struct VersionRow {
        const char* line;
        std::optional<int> version;
    };
    const VersionRow versions[] = {
        {"Segmentor board 1", 1},   {"Segmentor board 12 more", 12}, {"Segmentor board", {}},
        {"Segmentor board x", {}},  {"segmentor board 1", {}},       {"Segmentor board 99999", {}},
        {"Segmentor board -1", {}}, {"Segmentor board  1", {}},
    };
    for (const VersionRow& row : versions)
        EXPECT_EQ(greetingVersion(row.line), row.version) << row.line;

    struct AnswerRow {
        const char* line;
        std::optional<std::uint8_t> byte;
    };
    const AnswerRow answers[] = {
        {"ok DA", 0xDA}, {"ok 00", 0x00}, {"ok da", {}},  {"ok DAX", {}},
        {"ok D", {}},    {"okDA", {}},    {"ok  DA", {}}, {"OK DA", {}},
    };
    for (const AnswerRow& row : answers)
        EXPECT_EQ(answeredByte(row.line), row.byte) << row.line;
}

TEST(BoardFaultText, EachFaultIsOneLineNamingThePort) {
    const auto faultOf = [](BoardFaultKind kind) {
        BoardFault fault;
        fault.kind = kind;
        fault.port = "/dev/ttyACM0";
        fault.baud = 115200;
        return fault;
    };
    BoardFault noAnswerToByte = faultOf(BoardFaultKind::NoAnswer);
    noAnswerToByte.byte = 0xDA;
    BoardFault stranger = faultOf(BoardFaultKind::NotThisProgram);
    stranger.heard = "AT\x1b[2J\xff";
    stranger.heardLineEnded = false;
    BoardFault otherVersion = faultOf(BoardFaultKind::OtherVersion);
    otherVersion.version = 2;
    BoardFault badAnswer = faultOf(BoardFaultKind::BadAnswer);
    badAnswer.byte = 0x0F;
    badAnswer.heard = "ok 00";
    BoardFault failed = faultOf(BoardFaultKind::PortFailed);
    failed.error = std::make_error_code(std::errc::io_error);

    struct Row {
        BoardFault fault;
        const char* text;
    };
    const Row rows[] = {
        {faultOf(BoardFaultKind::NoSuchPort), "there is no serial port '/dev/ttyACM0'"},
        {faultOf(BoardFaultKind::NotSerialPort), "'/dev/ttyACM0' is not a serial port"},
        {faultOf(BoardFaultKind::Busy),
         "the serial port '/dev/ttyACM0' is busy: another program has it open"},
        {faultOf(BoardFaultKind::PermissionDenied),
         "no permission to open the serial port '/dev/ttyACM0': the user must be in the dialout "
         "group (sudo usermod -aG dialout $USER, then log in again)"},
        {faultOf(BoardFaultKind::NoAnswer),
         "no answer from '/dev/ttyACM0' within 4 seconds: is the board's firmware from this "
         "program loaded, at 115200 baud?"},
        {noAnswerToByte, "the board on '/dev/ttyACM0' did not answer 0xDA within 1 second"},
        {stranger, "the device on '/dev/ttyACM0' is no Segmentor board at 115200 baud: it sent "
                   "'AT\\x1b[2J\\xff' and no line end"},
        {otherVersion,
         "the board on '/dev/ttyACM0' speaks version 2 of the protocol and this program version "
         "1: load the firmware this program writes onto the board"},
        {badAnswer, "the board on '/dev/ttyACM0' answered 0x0F with 'ok 00'"},
        {faultOf(BoardFaultKind::WentAway), "the board on '/dev/ttyACM0' went away"},
        {failed, "the serial port '/dev/ttyACM0' failed: Input/output error"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(boardFaultText(row.fault), row.text);
}

} // namespace

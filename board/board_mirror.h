// Shows a window's readout on a board: each byte the readout shows is put on the board through a
// link that runs on a thread of the mirror's own, so that the window never waits for the board.
// While a put is on its way the window's bytes are coalesced by the feed's rule (board_feed.h), so
// the board ends on the byte the readout shows. The first fault closes the link for good; the
// window hears of it once and goes on without the board. How the fault is shown is the window's.
#pragma once

#include "board_fault.h"
#include "board_protocol.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class BoardMirror {
public:
    // What the mirror drives: a board link on a serial port (board_link.h), or a test's stand-in.
    // Each call blocks, never longer than the protocol's timeouts, and runs on the mirror's thread.
    class Link {
    public:
        virtual ~Link() = default;
        virtual BoardFault open() = 0;
        virtual BoardFault put(std::uint8_t byte) = 0;
    };

    // Told, on the mirror's thread, of the fault that ended the link: once, and never once the
    // mirror is destroyed. It must not wait for the window's thread.
    using FaultNotice = std::function<void(const BoardFault& fault)>;

    // Opens a board link to the serial port at baud.
    BoardMirror(const std::string& port, unsigned baud, FaultNotice notice);
    // Drives link, opening it first.
    BoardMirror(std::unique_ptr<Link> link, FaultNotice notice);

    // Stops without waiting for the board: a link call on its way ends on the mirror's thread,
    // which then closes the link, unheard.
    ~BoardMirror();
    BoardMirror(const BoardMirror&) = delete;
    BoardMirror& operator=(const BoardMirror&) = delete;

    // The readout shows byte now. Returns at once.
    void show(std::uint8_t byte);

    // Waits at most timeout until the board shows the readout's byte or the link has failed;
    // whether the board shows it. For tests and benchmarks, which look at the board afterwards.
    bool waitUntilSettled(std::chrono::milliseconds timeout);

private:
    struct Shared;
    static void run(std::shared_ptr<Shared> shared, std::unique_ptr<Link> link);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

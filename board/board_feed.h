// Which byte a board is to show next while a window's readout goes to it over a link that takes
// one byte at a time: the latest byte the readout shows wins, bytes shown while a put is on its way
// are never queued, and once the link is idle the board ends on the byte the readout shows. The
// first fault ends the feed and is handed out once, to be reported. Opening the link, putting the
// bytes and waiting are left to the caller (board_mirror.h); the feed does no I/O and has no clock.
#pragma once

#include "board_fault.h"

#include <cstdint>
#include <optional>

class BoardFeed {
public:
    // The readout shows byte now.
    void show(std::uint8_t byte);

    // Whether a put is to start now: the link is open and idle, and the board does not show the
    // readout's byte yet.
    bool hasPut() const;

    // The byte to put now, which is then on its way; none when hasPut() is false.
    std::optional<std::uint8_t> nextPut();

    // The link's opening ended, with a fault or none.
    void opened(const BoardFault& fault);

    // The put that nextPut() handed out ended, with a fault or none.
    void putEnded(const BoardFault& fault);

    // The fault that ended the feed, the first time it is asked for; none before and after.
    std::optional<BoardFault> takeFault();

    bool failed() const { return link_ == Link::Failed; }

    // Nothing is left to do: the board shows the readout's byte, or the feed failed.
    bool settled() const;

private:
    enum class Link { Opening, Idle, Putting, Failed };

    void fail(const BoardFault& fault);

    Link link_ = Link::Opening;
    // The readout's byte, none until it is first shown.
    std::optional<std::uint8_t> shown_;
    // The byte the board last confirmed, none until it confirms one: a board that was opened may
    // still show what an earlier program put on it.
    std::optional<std::uint8_t> onBoard_;
    std::uint8_t putting_ = 0;
    BoardFault fault_;
    bool faultTaken_ = false;
};

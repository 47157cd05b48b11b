#include "board_feed.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A story of a feed as the mirror's thread and the window meet it, one step a word pair:
//   show XX        the readout shows byte 0xXX
//   opened OK|F    the link's opening ended, with no fault or the fault F
//   ended OK|F     the put on its way ended
//   put XX         the feed hands out 0xXX to put now
//   put none       it hands out nothing
//   fault F|none   the fault it hands out to report
//   settled yes|no whether nothing is left to do
struct Story {
    const char* name;
    const char* steps;
};

BoardFault faultNamed(const std::string& name) {
    if (name == "OK")
        return {};
    if (name == "NoSuchPort")
        return boardFault(BoardFaultKind::NoSuchPort);
    if (name == "Busy")
        return boardFault(BoardFaultKind::Busy);
    if (name == "NoAnswer")
        return boardFault(BoardFaultKind::NoAnswer);
    if (name == "WentAway")
        return boardFault(BoardFaultKind::WentAway);
    ADD_FAILURE() << "no fault named " << name;
    return {};
}

std::uint8_t byteNamed(const std::string& hex) {
    return static_cast<std::uint8_t>(std::stoul(hex, nullptr, 16));
}

void tell(const Story& story) {
    BoardFeed feed;
    std::istringstream steps(story.steps);
    std::string verb, word;
    int step = 0;
    while (steps >> verb >> word) {
        ++step;
        SCOPED_TRACE(std::string(story.name) + ", step " + std::to_string(step) + ": " + verb +
                     ' ' + word);
        if (verb == "show") {
            feed.show(byteNamed(word));
        } else if (verb == "opened") {
            feed.opened(faultNamed(word));
        } else if (verb == "ended") {
            feed.putEnded(faultNamed(word));
        } else if (verb == "put") {
            const std::optional<std::uint8_t> expected =
                word == "none" ? std::nullopt : std::optional(byteNamed(word));
            EXPECT_EQ(feed.hasPut(), expected.has_value());
            EXPECT_EQ(feed.nextPut(), expected);
        } else if (verb == "fault") {
            const std::optional<BoardFault> fault = feed.takeFault();
            if (word == "none")
                EXPECT_FALSE(fault.has_value());
            else
                EXPECT_EQ(fault.has_value() ? fault->kind : BoardFaultKind::None,
                          faultNamed(word).kind);
        } else if (verb == "settled") {
            EXPECT_EQ(feed.settled(), word == "yes");
        } else {
            FAIL() << "no step " << verb;
        }
    }
}

TEST(BoardFeed, TheBoardEndsOnTheReadoutsByte) {
    const Story stories[] = {
        {"the byte at start goes out once the link is open, 0 too: the board may show another",
         "show 00 settled no put none opened OK put 00 put none settled no ended OK put none "
         "settled yes"},
        {"bytes shown while the link opens: only the last goes out",
         "show 00 show 10 show 50 opened OK put 50 ended OK put none"},
        {"presses while a put is on its way: only the latest goes out after it",
         "opened OK show 00 put 00 show 10 show 50 put none show 51 ended OK put 51 ended OK "
         "put none settled yes"},
        {"a press undone while its put is on its way: the board is put back",
         "opened OK show 00 put 00 ended OK show 10 put 10 show 00 ended OK put 00 ended OK "
         "put none"},
        {"a byte back to the one on its way: nothing more goes out",
         "opened OK show 00 put 00 show 10 show 00 ended OK put none settled yes"},
        {"the byte the board shows already: nothing goes out",
         "opened OK show EF put EF ended OK show EF put none settled yes"},
        {"an open link with nothing shown yet waits",
         "opened OK put none settled yes show 7F put 7F"},
        {"no fault, nothing to report", "opened OK show 00 put 00 ended OK fault none"},
    };
    for (const Story& story : stories)
        tell(story);
}

TEST(BoardFeed, AFaultIsHandedOutOnceAndEndsTheFeed) {
    const Story stories[] = {
        {"no such port", "show 00 opened NoSuchPort fault NoSuchPort fault none settled yes "
                         "show 10 put none fault none"},
        {"busy", "opened Busy show 00 put none fault Busy"},
        {"no greeting", "show FF opened NoAnswer put none fault NoAnswer"},
        {"the board goes away during a put",
         "opened OK show 00 put 00 ended OK show 10 put 10 show 50 ended WentAway put none "
         "fault WentAway fault none show 51 put none settled yes"},
        {"a fault is not handed out before it happens",
         "opened OK show 00 put 00 fault none ended NoAnswer fault NoAnswer"},
        {"a late end after the fault changes nothing",
         "opened WentAway ended OK opened OK show 00 put none fault WentAway fault none"},
    };
    for (const Story& story : stories)
        tell(story);
}

} // namespace

#include "board_mirror.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A safety net for a wait that should end at once, not a measure of speed.
constexpr std::chrono::milliseconds Deadline = 10s;

// What a test and its stand-in link share: gates that hold the link's calls until the test opens
// them, the faults the calls end with, and what the link was asked. The link's thread may outlive
// the mirror, so the test holds this by a shared pointer.
struct Bench {
    std::mutex mutex;
    std::condition_variable changed;
    bool openHeld = false;
    bool putsHeld = false;
    BoardFault openFault;
    // The fault of the put with this index (from 0) and of every later one.
    std::size_t failingPut = SIZE_MAX;
    BoardFault putFault;
    std::vector<std::uint8_t> puts;
    bool openEnded = false;
    bool linkGone = false;
    std::vector<BoardFault> notices;

    void release() {
        {
            const std::lock_guard lock(mutex);
            openHeld = false;
            putsHeld = false;
        }
        changed.notify_all();
    }

    // Waits until the condition holds; whether it did by the deadline.
    template <typename Condition> bool waitFor(Condition condition) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, Deadline, condition);
    }

    std::vector<std::uint8_t> putsSoFar() {
        const std::lock_guard lock(mutex);
        return puts;
    }
};

class StandInLink : public BoardMirror::Link {
public:
    explicit StandInLink(std::shared_ptr<Bench> bench) : bench_(std::move(bench)) {}
    ~StandInLink() override {
        const std::lock_guard lock(bench_->mutex);
        bench_->linkGone = true;
        bench_->changed.notify_all();
    }

    BoardFault open() override {
        std::unique_lock lock(bench_->mutex);
        bench_->changed.wait(lock, [this] { return !bench_->openHeld; });
        bench_->openEnded = true;
        bench_->changed.notify_all();
        return bench_->openFault;
    }

    BoardFault put(std::uint8_t byte) override {
        std::unique_lock lock(bench_->mutex);
        bench_->puts.push_back(byte);
        bench_->changed.notify_all();
        bench_->changed.wait(lock, [this] { return !bench_->putsHeld; });
        return bench_->puts.size() > bench_->failingPut ? bench_->putFault : BoardFault();
    }

private:
    std::shared_ptr<Bench> bench_;
};

std::unique_ptr<BoardMirror> mirrorOn(const std::shared_ptr<Bench>& bench) {
    return std::make_unique<BoardMirror>(std::make_unique<StandInLink>(bench),
                                         [bench](const BoardFault& fault) {
                                             const std::lock_guard lock(bench->mutex);
                                             bench->notices.push_back(fault);
                                             bench->changed.notify_all();
                                         });
}

TEST(BoardMirror, BytesShownDuringAPutCoalesceToTheLatest) {
    auto bench = std::make_shared<Bench>();
    bench->putsHeld = true;
    const auto mirror = mirrorOn(bench);
    mirror->show(0x00);
    ASSERT_TRUE(bench->waitFor([&] { return bench->puts.size() == 1; }));
    for (const std::uint8_t byte : {0x10, 0x50, 0x51, 0xAE})
        mirror->show(byte);
    bench->release();
    EXPECT_TRUE(mirror->waitUntilSettled(Deadline));
    EXPECT_EQ(bench->putsSoFar(), (std::vector<std::uint8_t>{0x00, 0xAE}));
    mirror->show(0xAF);
    EXPECT_TRUE(mirror->waitUntilSettled(Deadline));
    EXPECT_EQ(bench->putsSoFar(), (std::vector<std::uint8_t>{0x00, 0xAE, 0xAF}));
}

TEST(BoardMirror, AFaultIsToldOnceAndTheLinkIsNotUsedAgain) {
    struct Row {
        const char* name;
        BoardFault openFault;
        std::size_t failingPut;
        std::vector<std::uint8_t> puts;
    };
    const Row rows[] = {
        {"no such port", boardFault(BoardFaultKind::NoSuchPort), SIZE_MAX, {}},
        {"no greeting", boardFault(BoardFaultKind::NoAnswer), SIZE_MAX, {}},
        {"the board goes away", {}, 1, {0x00, 0x10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto bench = std::make_shared<Bench>();
        bench->openFault = row.openFault;
        bench->failingPut = row.failingPut;
        bench->putFault = boardFault(BoardFaultKind::WentAway);
        const auto mirror = mirrorOn(bench);
        mirror->show(0x00);
        mirror->waitUntilSettled(Deadline);
        mirror->show(0x10);
        EXPECT_FALSE(mirror->waitUntilSettled(Deadline));
        for (const std::uint8_t byte : {0x50, 0x51})
            mirror->show(byte);
        EXPECT_FALSE(mirror->waitUntilSettled(Deadline));
        const std::lock_guard lock(bench->mutex);
        ASSERT_EQ(bench->notices.size(), 1u);
        EXPECT_EQ(bench->notices[0].kind,
                  row.openFault ? row.openFault.kind : BoardFaultKind::WentAway);
        EXPECT_EQ(bench->puts, row.puts);
    }
}

// A window that closes while its board is still being greeted must not wait for the greeting.
TEST(BoardMirror, ClosingDoesNotWaitForALinkCall) {
    auto bench = std::make_shared<Bench>();
    bench->openHeld = true;
    bench->openFault = boardFault(BoardFaultKind::NoAnswer);
    auto mirror = mirrorOn(bench);
    mirror->show(0x00);
    // Were the mirror to wait for the open, the release would end the wait late and be seen.
    std::thread watchdog([bench] {
        std::this_thread::sleep_for(Deadline);
        bench->release();
    });
    mirror.reset();
    {
        const std::lock_guard lock(bench->mutex);
        EXPECT_FALSE(bench->openEnded) << "the mirror waited for the link's open";
    }
    bench->release();
    watchdog.detach();
    // The call ends by itself, and its thread closes the link without a word to the window.
    EXPECT_TRUE(bench->waitFor([&] { return bench->linkGone; }));
    const std::lock_guard lock(bench->mutex);
    EXPECT_TRUE(bench->notices.empty());
}

TEST(BoardMirror, ClosingAnIdleMirrorClosesItsLink) {
    auto bench = std::make_shared<Bench>();
    auto mirror = mirrorOn(bench);
    mirror->show(0x5A);
    ASSERT_TRUE(mirror->waitUntilSettled(Deadline));
    mirror.reset();
    const std::lock_guard lock(bench->mutex);
    EXPECT_TRUE(bench->linkGone);
    EXPECT_EQ(bench->puts, std::vector<std::uint8_t>{0x5A});
}

} // namespace

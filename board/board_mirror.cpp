#include "board_mirror.h"

#include "board_feed.h"
#include "board_link.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

// What the window's thread and the mirror's share, guarded by the mutex. It outlives the mirror
// while a link call on its way still ends.
struct BoardMirror::Shared {
    std::mutex mutex;
    // Signalled when the window shows a byte that can go out at once, when the mirror's thread has
    // nothing left to do or has ended, and when the mirror stops.
    std::condition_variable changed;
    BoardFeed feed;
    FaultNotice notice;
    // The mirror's thread is inside a call of the link, which holds no lock.
    bool inLinkCall = true;
    bool stopping = false;
};

namespace {

class SerialBoardLink : public BoardMirror::Link {
public:
    SerialBoardLink(std::string port, unsigned baud) : port_(std::move(port)), baud_(baud) {}
    BoardFault open() override { return link_.open(port_, baud_); }
    BoardFault put(std::uint8_t byte) override { return link_.put(byte); }

private:
    BoardLink link_;
    std::string port_;
    unsigned baud_;
};

} // namespace

BoardMirror::BoardMirror(const std::string& port, unsigned baud, FaultNotice notice)
    : BoardMirror(std::make_unique<SerialBoardLink>(port, baud), std::move(notice)) {}

BoardMirror::BoardMirror(std::unique_ptr<Link> link, FaultNotice notice)
    : shared_(std::make_shared<Shared>()) {
    shared_->notice = std::move(notice);
    thread_ = std::thread(run, shared_, std::move(link));
}

// A thread that is not in a link call wakes and ends at once, so it is joined; one in a call may
// wait for a greeting for seconds, and is left to end by itself.
BoardMirror::~BoardMirror() {
    bool inLinkCall = false;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        shared_->notice = nullptr;
        inLinkCall = shared_->inLinkCall;
    }
    shared_->changed.notify_all();
    if (inLinkCall)
        thread_.detach();
    else
        thread_.join();
}

void BoardMirror::show(std::uint8_t byte) {
    bool wake = false;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->feed.show(byte);
        wake = !shared_->inLinkCall && shared_->feed.hasPut();
    }
    if (wake)
        shared_->changed.notify_all();
}

bool BoardMirror::waitUntilSettled(std::chrono::milliseconds timeout) {
    std::unique_lock lock(shared_->mutex);
    shared_->changed.wait_for(lock, timeout, [this] { return shared_->feed.settled(); });
    return shared_->feed.settled() && !shared_->feed.failed();
}

// The link is the thread's alone and goes with it; the feed and the notice are read under the
// lock, which no link call holds.
void BoardMirror::run(std::shared_ptr<Shared> shared, std::unique_ptr<Link> link) {
    const BoardFault openFault = link->open();
    std::unique_lock lock(shared->mutex);
    shared->inLinkCall = false;
    shared->feed.opened(openFault);
    while (!shared->stopping) {
        if (const std::optional<BoardFault> fault = shared->feed.takeFault()) {
            if (shared->notice)
                shared->notice(*fault);
            break;
        }
        if (const std::optional<std::uint8_t> byte = shared->feed.nextPut()) {
            shared->inLinkCall = true;
            lock.unlock();
            const BoardFault putFault = link->put(*byte);
            lock.lock();
            shared->inLinkCall = false;
            shared->feed.putEnded(putFault);
            continue;
        }
        shared->changed.notify_all();
        shared->changed.wait(lock);
    }
    shared->changed.notify_all();
    lock.unlock();
    link.reset();
}

#include "board_feed.h"

void BoardFeed::show(std::uint8_t byte) {
    shown_ = byte;
}

bool BoardFeed::hasPut() const {
    return link_ == Link::Idle && shown_ && shown_ != onBoard_;
}

std::optional<std::uint8_t> BoardFeed::nextPut() {
    if (!hasPut())
        return std::nullopt;
    link_ = Link::Putting;
    putting_ = *shown_;
    return putting_;
}

void BoardFeed::opened(const BoardFault& fault) {
    if (link_ != Link::Opening)
        return;
    if (fault)
        fail(fault);
    else
        link_ = Link::Idle;
}

void BoardFeed::putEnded(const BoardFault& fault) {
    if (link_ != Link::Putting)
        return;
    if (fault) {
        fail(fault);
        return;
    }
    onBoard_ = putting_;
    link_ = Link::Idle;
}

std::optional<BoardFault> BoardFeed::takeFault() {
    if (link_ != Link::Failed || faultTaken_)
        return std::nullopt;
    faultTaken_ = true;
    return fault_;
}

bool BoardFeed::settled() const {
    return link_ == Link::Failed || (link_ == Link::Idle && !hasPut());
}

void BoardFeed::fail(const BoardFault& fault) {
    link_ = Link::Failed;
    fault_ = fault;
}

// Times a byte put on a board and its answer through the board link, against its floor: the same
// bytes written and the same answer read by hand on the same port, a bare write and a read until
// the line end. The board is the simulated Uno behind a pseudo-terminal; the two sides take turns,
// each for a round of puts, in the same run.
// Usage: board_bench PORT [ROUNDS [PUTS]]; prints "open_us", "put_us" and "bare_us", the median
// over the rounds of a round's mean, in microseconds.
#include "board_link.h"
#include "byte_text.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration time) {
    return std::chrono::duration<double, std::micro>(time).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "board_bench: %s\n", message.c_str());
    std::exit(1);
}

// The byte of put k: every value in turn, so that each put changes the pins.
std::uint8_t byteOf(int k) {
    return static_cast<std::uint8_t>(k * 37 + 1);
}

// A round of puts through the link; its mean, and the time to open the link and be greeted.
double linkRound(const std::string& port, int puts, double& openTime) {
    BoardLink link;
    const Clock::time_point opening = Clock::now();
    if (const BoardFault fault = link.open(port))
        fail(boardFaultText(fault));
    openTime = microseconds(Clock::now() - opening);
    const Clock::time_point start = Clock::now();
    for (int k = 0; k < puts; ++k) {
        if (const BoardFault fault = link.put(byteOf(k)))
            fail(boardFaultText(fault));
    }
    return microseconds(Clock::now() - start) / puts;
}

// Reads until the answer's line end.
void readLine(int fd) {
    char buffer[64];
    for (;;) {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, 1000) != 1)
            fail("no answer on the bare port");
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count <= 0)
            fail("the bare port failed");
        if (buffer[count - 1] == '\n')
            return;
    }
}

// A round of the same puts by hand: the port opened raw once, then for each byte the request
// written and the answer read to its line end.
double bareRound(const std::string& port, int puts) {
    const int fd = ::open(port.c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        fail("cannot open " + port);
    termios settings{};
    ::tcgetattr(fd, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(fd, TCSANOW, &settings);
    const Clock::time_point start = Clock::now();
    for (int k = 0; k < puts; ++k) {
        const std::string request = hexDigits(byteOf(k)) + '\n';
        if (::write(fd, request.data(), request.size()) != static_cast<ssize_t>(request.size()))
            fail("cannot write to the bare port");
        readLine(fd);
    }
    const double mean = microseconds(Clock::now() - start) / puts;
    ::close(fd);
    return mean;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: board_bench PORT [ROUNDS [PUTS]]\n");
        return 2;
    }
    const std::string port = argv[1];
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 15;
    const int puts = argc > 3 ? std::atoi(argv[3]) : 200;
    std::vector<double> opens, linked, bare;
    for (int round = 0; round < rounds; ++round) {
        double open = 0;
        // The order alternates, so that neither side always follows the other.
        if (round % 2) {
            bare.push_back(bareRound(port, puts));
            linked.push_back(linkRound(port, puts, open));
        } else {
            linked.push_back(linkRound(port, puts, open));
            bare.push_back(bareRound(port, puts));
        }
        opens.push_back(open);
    }
    std::printf("open_us %.1f\nput_us %.1f\nbare_us %.1f\n", median(opens), median(linked),
                median(bare));
    return 0;
}

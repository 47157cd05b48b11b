#include "serial_port.h"

#include "system_error.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

struct SerialPort::Device {
    int fd = -1;
};

namespace {

struct Speed {
    unsigned baud;
    speed_t code;
};

constexpr Speed Speeds[] = {
    {300, B300},       {600, B600},       {1200, B1200},       {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},     {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400},   {460800, B460800},
    {500000, B500000}, {921600, B921600}, {1000000, B1000000}, {2000000, B2000000},
};

std::optional<speed_t> speedCode(unsigned baud) {
    for (const Speed& speed : Speeds) {
        if (speed.baud == baud)
            return speed.code;
    }
    return std::nullopt;
}

// A failed open in the terms a person acts on.
BoardFault openFault(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENXIO:
    case ENODEV:
        return boardFault(BoardFaultKind::NoSuchPort);
    case EACCES:
    case EPERM:
        return boardFault(BoardFaultKind::PermissionDenied);
    case EBUSY:
        return boardFault(BoardFaultKind::Busy);
    case EISDIR:
        return boardFault(BoardFaultKind::NotSerialPort);
    }
    return boardFault(BoardFaultKind::PortFailed, systemError(error));
}

// A failed read or write of a port that was open: a USB port that was unplugged, or a
// pseudo-terminal whose other side closed, fails with these.
BoardFault transferFault(int error) {
    switch (error) {
    case EIO:
    case ENXIO:
    case ENODEV:
    case EPIPE:
    case EBADF:
        return boardFault(BoardFaultKind::WentAway);
    }
    return boardFault(BoardFaultKind::PortFailed, systemError(error));
}

using Clock = std::chrono::steady_clock;

// What is left of a wait until deadline, in poll's milliseconds, rounded up.
int millisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Waits for the port to be ready for events; 0 when the time ran out, -1 with errno on failure.
int waitFor(int fd, short events, Clock::time_point deadline, short& revents) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, millisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        revents = entry.revents;
        return ready;
    }
}

} // namespace

SerialPort::SerialPort() = default;

// Defined beside the device, which the pointer to it needs whole to delete it.
SerialPort::~SerialPort() {
    close();
}

BoardFault SerialPort::open(const std::string& name, unsigned baud) {
    close();
    const std::optional<speed_t> speed = speedCode(baud);
    if (!speed)
        return boardFault(BoardFaultKind::PortFailed, systemError(EINVAL));
    const int fd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return openFault(errno);
    device_ = std::make_unique<Device>();
    device_->fd = fd;

    termios settings{};
    if (::tcgetattr(fd, &settings) != 0) {
        close();
        return boardFault(BoardFaultKind::NotSerialPort);
    }
    // Programs that keep a port to themselves lock it as a file; a serial monitor that holds it
    // this way makes the port busy. Root opens a port despite TIOCEXCL, but not despite the lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close();
        return boardFault(BoardFaultKind::Busy);
    }
    ::ioctl(fd, TIOCEXCL);

    ::cfmakeraw(&settings);
    settings.c_iflag &= ~(IXON | IXOFF | IXANY);
    settings.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS | HUPCL);
    settings.c_cflag |= CLOCAL | CREAD;
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (::cfsetispeed(&settings, *speed) != 0 || ::cfsetospeed(&settings, *speed) != 0 ||
        ::tcsetattr(fd, TCSANOW, &settings) != 0) {
        const int error = errno;
        close();
        return boardFault(BoardFaultKind::PortFailed, systemError(error));
    }
    // A pseudo-terminal has no modem lines, so their failure is no fault.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd, TIOCMBIS, &lines);
    ::tcflush(fd, TCIOFLUSH);
    return {};
}

void SerialPort::close() {
    if (!device_)
        return;
    // The exclusive mode stays with the terminal while any other program holds it open.
    ::ioctl(device_->fd, TIOCNXCL);
    ::close(device_->fd);
    device_.reset();
}

bool SerialPort::isOpen() const {
    return device_ != nullptr;
}

BoardFault SerialPort::write(std::string_view bytes, BoardTime timeout) {
    if (!device_)
        return boardFault(BoardFaultKind::WentAway);
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!bytes.empty()) {
        const ssize_t written = ::write(device_->fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN)
            return transferFault(errno);
        short revents = 0;
        const int ready = waitFor(device_->fd, POLLOUT, deadline, revents);
        if (ready < 0)
            return transferFault(errno);
        if (ready == 0)
            return boardFault(BoardFaultKind::NoAnswer);
        if (revents & (POLLHUP | POLLERR | POLLNVAL))
            return boardFault(BoardFaultKind::WentAway);
    }
    return {};
}

BoardFault SerialPort::read(std::string& received, BoardTime timeout) {
    if (!device_)
        return boardFault(BoardFaultKind::WentAway);
    short revents = 0;
    const int ready = waitFor(device_->fd, POLLIN, Clock::now() + timeout, revents);
    if (ready < 0)
        return transferFault(errno);
    if (ready == 0)
        return {};
    if (!(revents & POLLIN))
        return boardFault(BoardFaultKind::WentAway);
    char buffer[256];
    const ssize_t count = ::read(device_->fd, buffer, sizeof buffer);
    if (count > 0) {
        received.append(buffer, static_cast<std::size_t>(count));
        return {};
    }
    if (count == 0)
        return boardFault(BoardFaultKind::WentAway);
    if (errno == EAGAIN || errno == EINTR)
        return {};
    return transferFault(errno);
}

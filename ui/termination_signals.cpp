#include "termination_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> Handled{SIGTERM, SIGHUP, SIGINT};

// The write end of the one live socket pair; the handler reaches it only through this.
volatile sig_atomic_t writeFd = -1;

extern "C" void onTerminationSignal(int signal) {
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    // A full socket already holds a pending request to end, so a lost byte changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(writeFd, &number, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0)
        return;
    writeFd = fds[0];
    notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : Handled)
        ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    if (fds[0] < 0)
        return;
    for (int signal : Handled)
        std::signal(signal, SIG_DFL);
    writeFd = -1;
    delete notifier;
    ::close(fds[0]);
    ::close(fds[1]);
}

void TerminationSignals::readSignal() {
    unsigned char number = 0;
    if (::read(fds[1], &number, 1) == 1)
        emit received(number);
}

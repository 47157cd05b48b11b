// Runs part of a test in a child process: with limits the test process must not keep, or as the
// unprivileged user nobody, since the suite also runs as root and root may write anything.
// Expectations do not cross the process boundary, so the child reports through its exit code.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

inline constexpr uid_t NobodyUser = 65534;
inline constexpr gid_t NobodyGroup = 65534;

// Runs body in a child process; true when the child ended normally with exit code 0.
inline bool runInChild(const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Runs check in a child process as nobody, with no supplementary groups; true when the child could
// become nobody and check returned true. Only root can become another user.
inline bool runAsNobody(const std::function<bool()>& check) {
    return runInChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyGroup) != 0 || ::setuid(NobodyUser) != 0)
            ::_exit(2);
        if (!check())
            ::_exit(1);
    });
}

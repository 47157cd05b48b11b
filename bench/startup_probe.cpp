// Starts a program on the X display and reports how long it took from exec until its main window
// was first painted, then closes that window through the window manager and waits for the program.
//
// The probe watches the root window for new top-level windows and puts a DAMAGE monitor on each the
// moment it is created. The program's main window is the one the window manager reparents into its
// frame; the first damage to it after it is mapped is the program's first frame, since a Qt window
// has no background of its own that the server could paint. Times come from CLOCK_MONOTONIC, read
// just before exec in the child and on receipt of each event in the probe.
//
// Usage: startup_probe [--settle MS] [--timeout MS] -- PROGRAM [ARGS...]
// Prints "first_frame_us N", "close_to_exit_us N" and "exit_status N" on standard output.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int settleMs = 300;
    int timeoutMs = 20000;
    char** command = nullptr;
};

// What the probe knows about one top-level window created after the program started.
struct WatchedWindow {
    bool reparented = false;
    bool mapped = false;
};

[[noreturn]] void fail(const char* message) {
    std::fprintf(stderr, "startup_probe: %s\n", message);
    std::exit(2);
}

Options parseOptions(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc)
            fail("an option lacks its value");
        if (arg == "--settle")
            options.settleMs = std::atoi(argv[++i]);
        else if (arg == "--timeout")
            options.timeoutMs = std::atoi(argv[++i]);
        else
            fail("usage: startup_probe [--settle MS] [--timeout MS] -- PROGRAM [ARGS...]");
    }
    if (i >= argc)
        fail("no program given");
    options.command = argv + i;
    return options;
}

std::int64_t microsecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
}

class Display {
public:
    Display() {
        int screenNumber = 0;
        connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection))
            fail("cannot open the X display");
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        root = screens.data->root;

        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                            nullptr));

        const char closeName[] = "_NET_CLOSE_WINDOW";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof closeName - 1, closeName), nullptr);
        if (!atom)
            fail("cannot intern _NET_CLOSE_WINDOW");
        netCloseWindow = atom->atom;
        free(atom);

        const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootEvents);
        sync();
    }
    ~Display() { xcb_disconnect(connection); }

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Waits until every request so far has been carried out by the server.
    void sync() {
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    void watch(xcb_window_t window) {
        xcb_damage_create(connection, xcb_generate_id(connection), window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection);
    }

    // Empties the damage so that the next drawing is reported again.
    void rearm(xcb_damage_damage_t damage) {
        xcb_damage_subtract(connection, damage, XCB_NONE, XCB_NONE);
        xcb_flush(connection);
    }

    // Asks the window manager to close the window, as a pager or task bar does.
    void requestClose(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = netCloseWindow;
        message.data.data32[0] = XCB_CURRENT_TIME;
        message.data.data32[1] = 2;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
    }

    // Blocks until an event arrives or the deadline passes.
    std::unique_ptr<xcb_generic_event_t, decltype(&free)> nextEvent(Clock::time_point deadline) {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection))
                return {event, &free};
            if (xcb_connection_has_error(connection))
                fail("lost the X display");
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return {nullptr, &free};
            pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left.count()) + 1);
        }
    }

    xcb_connection_t* connection;
    xcb_window_t root;
    std::uint8_t damageNotify;
    xcb_atom_t netCloseWindow;
};

// The child reports the moment just before its exec through this shared word, so the fork itself
// is not counted.
std::int64_t* sharedExecTime() {
    void* page = ::mmap(nullptr, sizeof(std::int64_t), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        fail("cannot map a shared page");
    return static_cast<std::int64_t*>(page);
}

pid_t launch(char** command, std::int64_t* execTime) {
    const pid_t pid = ::fork();
    if (pid < 0)
        fail("cannot fork");
    if (pid == 0) {
        // The program's own output goes to standard error, so the probe's report stays clean.
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        *execTime = Clock::now().time_since_epoch().count();
        ::execvp(command[0], command);
        std::perror("startup_probe: exec");
        ::_exit(127);
    }
    return pid;
}

// The first damage to a reparented, mapped window: the program's first frame.
xcb_window_t waitForFirstFrame(Display& display, Clock::time_point deadline) {
    std::map<xcb_window_t, WatchedWindow> windows;
    for (;;) {
        auto event = display.nextEvent(deadline);
        if (!event)
            fail("no window was painted before the time-out");
        const std::uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            if (created->parent == display.root && !created->override_redirect) {
                windows[created->window] = {};
                display.watch(created->window);
            }
        } else if (type == XCB_REPARENT_NOTIFY) {
            const auto* reparented = reinterpret_cast<xcb_reparent_notify_event_t*>(event.get());
            if (auto found = windows.find(reparented->window); found != windows.end())
                found->second.reparented = reparented->parent != display.root;
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            if (auto found = windows.find(mapped->window); found != windows.end())
                found->second.mapped = true;
        } else if (type == XCB_UNMAP_NOTIFY) {
            const auto* unmapped = reinterpret_cast<xcb_unmap_notify_event_t*>(event.get());
            if (auto found = windows.find(unmapped->window); found != windows.end())
                found->second.mapped = false;
        } else if (type == display.damageNotify) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            const auto found = windows.find(damaged->drawable);
            if (found != windows.end() && found->second.reparented && found->second.mapped)
                return damaged->drawable;
            display.rearm(damaged->damage);
        }
    }
}

// Keeps reading events until the deadline so that the program runs on undisturbed.
void drainUntil(Display& display, Clock::time_point until) {
    while (display.nextEvent(until)) {
    }
}

std::optional<int> waitForExit(pid_t pid, Clock::time_point deadline) {
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (done < 0 && errno != EINTR)
            fail("lost the program");
        if (Clock::now() >= deadline)
            return std::nullopt;
        ::usleep(200);
    }
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    Display display;
    std::int64_t* execTime = sharedExecTime();
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(options.timeoutMs);

    const pid_t pid = launch(options.command, execTime);
    const xcb_window_t window = waitForFirstFrame(display, deadline);
    const Clock::time_point painted = Clock::now();
    const Clock::time_point started{Clock::duration(*execTime)};

    drainUntil(display, painted + std::chrono::milliseconds(options.settleMs));
    const Clock::time_point closeRequested = Clock::now();
    display.requestClose(window);
    const std::optional<int> status = waitForExit(pid, deadline);
    if (!status) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        fail("the program did not end after the close request");
    }
    std::printf("first_frame_us %lld\n",
                static_cast<long long>(microsecondsBetween(started, painted)));
    std::printf("close_to_exit_us %lld\n",
                static_cast<long long>(microsecondsBetween(closeRequested, Clock::now())));
    std::printf("exit_status %d\n", *status);
    return *status == 0 ? 0 : 1;
}

// Looks at the running Segmentor window from another process, as the system's shell and a screen
// reader do, and sends it the messages that only the system sends. One command a run; what it
// finds goes to standard output as UTF-8 lines.
//
//   window_probe start SHOW PROGRAM   starts PROGRAM as the shell does, asking it to show its
//                             window with the ShowWindow command SHOW, and ends with its exit code
//   window_probe windows      the program's top-level windows: class, caption, place, state, one
//                             a line as NAME=VALUE fields, rectangles as left,top,width,height
//   window_probe taskbar      the captions of the windows that have a task-bar button
//   window_probe taskbar-close   the Close item of the task-bar button's menu
//   window_probe end-session [HOW]   the end of the user's session: WM_QUERYENDSESSION, then
//                             WM_ENDSESSION to every top-level window of the program; HOW is
//                             log-off (the default), shut-down, or close-app, as Restart Manager
//                             closes a program that an installer replaces
//   window_probe message-box  the caption and the text of the program's open message box
//   window_probe tooltip      "shown" while the program shows a tooltip, else "hidden"
//   window_probe dpi-changed DPI LEFT TOP WIDTH HEIGHT   the main window's move to a screen of
//                             DPI pixels per inch, with the frame the system suggests there
//   window_probe accessible   the window's objects as a screen reader reads them over MSAA: role,
//                             name, value, description, state and place on the screen
//   window_probe press K      a screen reader's press on element K of the window
//   window_probe readout-events N   waits for N changes of the readout's value and prints each
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring& text) {
    if (text.empty())
        return {};
    std::string out(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                        nullptr, 0, nullptr, nullptr),
                    '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(),
                        static_cast<int>(out.size()), nullptr, nullptr);
    return out;
}

void line(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::wstring windowText(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

std::wstring className(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

// The top-level windows of the process that owns the main window.
std::vector<HWND> programWindows() {
    struct Search {
        DWORD process = 0;
        std::vector<HWND> found;
    } search;
    const HWND form = FindWindowW(L"TForm1", nullptr);
    if (!form)
        return {};
    GetWindowThreadProcessId(form, &search.process);
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == search->process)
                search->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The shell's rule: a visible window gets a button unless it is owned or a tool window, and
// always when it asks for one.
bool hasTaskbarButton(HWND window) {
    const LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
    if (!IsWindowVisible(window))
        return false;
    if (exStyle & WS_EX_APPWINDOW)
        return true;
    return !(exStyle & WS_EX_TOOLWINDOW) && !GetWindow(window, GW_OWNER);
}

std::string rectText(const RECT& rect) {
    char text[96];
    std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top);
    return text;
}

int listWindows() {
    for (HWND window : programWindows()) {
        if (className(window) != L"TForm1" && className(window) != L"TApplication")
            continue;
        RECT frame{};
        RECT client{};
        GetWindowRect(window, &frame);
        GetClientRect(window, &client);
        POINT origin{};
        ClientToScreen(window, &origin);
        const LONG style = GetWindowLongW(window, GWL_STYLE);
        line(utf8(className(window)) + " caption=" + utf8(windowText(window)) +
             " frame=" + rectText(frame) + " client=" + rectText(client) +
             " origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) +
             " visible=" + (IsWindowVisible(window) ? "1" : "0") + " minimized=" +
             (IsIconic(window) ? "1" : "0") + " maximized=" + (IsZoomed(window) ? "1" : "0") +
             " hscroll=" + ((style & WS_HSCROLL) ? "1" : "0") +
             " vscroll=" + ((style & WS_VSCROLL) ? "1" : "0") +
             " owned=" + (GetWindow(window, GW_OWNER) ? "1" : "0"));
    }
    return 0;
}

int listTaskbar() {
    for (HWND window : programWindows())
        if (hasTaskbarButton(window))
            line(utf8(windowText(window)));
    return 0;
}

// The standard message box is a dialog whose text is the static control 0xFFFF.
int showMessageBox() {
    for (HWND window : programWindows()) {
        if (className(window) != L"#32770" || !IsWindowVisible(window))
            continue;
        std::wstring text(4096, L'\0');
        text.resize(GetDlgItemTextW(window, 0xFFFF, text.data(), static_cast<int>(text.size())));
        line("caption=" + utf8(windowText(window)));
        line(utf8(text));
        return 0;
    }
    line("no message box");
    return 1;
}

int showTooltip() {
    for (HWND window : programWindows())
        if (className(window) == L"tooltips_class32" && IsWindowVisible(window)) {
            line("shown");
            return 0;
        }
    line("hidden");
    return 0;
}

int closeFromTaskbar() {
    for (HWND window : programWindows())
        if (hasTaskbarButton(window)) {
            PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            return 0;
        }
    line("no task-bar button");
    return 1;
}

// The end of a session as the system tells it in lParam, by the probe's name for it.
bool endSessionReason(const std::wstring& how, LPARAM& reason) {
    const std::pair<const wchar_t*, LPARAM> reasons[] = {
        {L"log-off", ENDSESSION_LOGOFF}, {L"shut-down", 0}, {L"close-app", ENDSESSION_CLOSEAPP}};
    for (const auto& [name, value] : reasons)
        if (how == name) {
            reason = value;
            return true;
        }
    return false;
}

// As the system ends a session: every window is asked first, and told the end only when all agree.
int endSession(LPARAM reason) {
    const std::vector<HWND> windows = programWindows();
    bool agreed = true;
    for (HWND window : windows) {
        DWORD_PTR answer = 0;
        if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, reason, SMTO_NORMAL, 5000,
                                 &answer)) {
            line("no answer to WM_QUERYENDSESSION from " + utf8(className(window)));
            return 1;
        }
        if (!answer)
            agreed = false;
    }
    line(agreed ? "agreed" : "refused");
    if (!agreed)
        return 1;
    for (HWND window : windows) {
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, reason, SMTO_NORMAL, 5000, &answer);
    }
    return 0;
}

// WM_DPICHANGED carries a pointer to the suggested frame, which the system passes on between
// processes as it is: the frame is written at one address in the program's memory and the
// probe's alike, so that it reads the same whether the pointer is passed on or the frame copied.
int dpiChanged(int dpi, const RECT& suggested) {
    const HWND form = FindWindowW(L"TForm1", nullptr);
    DWORD process = 0;
    GetWindowThreadProcessId(form, &process);
    const HANDLE program = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, process);
    void* shared = program ? VirtualAllocEx(program, nullptr, sizeof suggested,
                                            MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)
                           : nullptr;
    if (!shared || !WriteProcessMemory(program, shared, &suggested, sizeof suggested, nullptr) ||
        VirtualAlloc(shared, sizeof suggested, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE) !=
            shared) {
        line("cannot share the frame with the program");
        return 1;
    }
    *static_cast<RECT*>(shared) = suggested;
    DWORD_PTR answer = 0;
    const bool sent =
        SendMessageTimeoutW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                            reinterpret_cast<LPARAM>(shared), SMTO_NORMAL, 5000, &answer) != 0;
    VirtualFreeEx(program, shared, 0, MEM_RELEASE);
    CloseHandle(program);
    return sent ? 0 : 1;
}

std::string roleText(long role) {
    switch (role) {
    case ROLE_SYSTEM_CLIENT:
        return "client";
    case ROLE_SYSTEM_PUSHBUTTON:
        return "push button";
    case ROLE_SYSTEM_STATICTEXT:
        return "static text";
    case ROLE_SYSTEM_CHECKBUTTON:
        return "check box";
    case ROLE_SYSTEM_GROUPING:
        return "grouping";
    case ROLE_SYSTEM_RADIOBUTTON:
        return "radio button";
    default:
        return "role " + std::to_string(role);
    }
}

std::string stateText(long state) {
    std::string text;
    const std::pair<long, const char*> names[] = {{STATE_SYSTEM_CHECKED, "checked"},
                                                  {STATE_SYSTEM_FOCUSED, "focused"},
                                                  {STATE_SYSTEM_INVISIBLE, "invisible"},
                                                  {STATE_SYSTEM_READONLY, "read-only"},
                                                  {STATE_SYSTEM_UNAVAILABLE, "unavailable"}};
    for (const auto& [flag, name] : names)
        if (state & flag)
            text += text.empty() ? name : std::string(",") + name;
    return text.empty() ? "-" : text;
}

VARIANT childId(long child) {
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    return id;
}

std::string ask(IAccessible* object, long child,
                HRESULT (STDMETHODCALLTYPE IAccessible::*question)(VARIANT, BSTR*)) {
    BSTR text = nullptr;
    std::string result;
    if ((object->*question)(childId(child), &text) == S_OK && text)
        result = utf8(text);
    SysFreeString(text);
    return result;
}

long askNumber(IAccessible* object, long child,
               HRESULT (STDMETHODCALLTYPE IAccessible::*question)(VARIANT, VARIANT*)) {
    VARIANT answer;
    VariantInit(&answer);
    if ((object->*question)(childId(child), &answer) == S_OK && answer.vt == VT_I4)
        return answer.lVal;
    VariantClear(&answer);
    return -1;
}

std::string location(IAccessible* object, long child) {
    long left = 0, top = 0, width = 0, height = 0;
    if (object->accLocation(&left, &top, &width, &height, childId(child)) != S_OK)
        return "-";
    return rectText({left, top, left + width, top + height});
}

// One element a line: its role, name, value, description, state and place, separated by " | ",
// indented by its depth.
void dump(IAccessible* object, long child, int depth) {
    line(std::string(2 * depth, ' ') +
         roleText(askNumber(object, child, &IAccessible::get_accRole)) + " | " +
         ask(object, child, &IAccessible::get_accName) + " | " +
         ask(object, child, &IAccessible::get_accValue) + " | " +
         ask(object, child, &IAccessible::get_accDescription) + " | " +
         stateText(askNumber(object, child, &IAccessible::get_accState)) + " | " +
         location(object, child));
    if (child != CHILDID_SELF)
        return;
    long count = 0;
    object->get_accChildCount(&count);
    for (long k = 1; k <= count; ++k) {
        IDispatch* own = nullptr;
        IAccessible* ownObject = nullptr;
        if (object->get_accChild(childId(k), &own) == S_OK && own &&
            SUCCEEDED(
                own->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&ownObject)))) {
            dump(ownObject, CHILDID_SELF, depth + 1);
            ownObject->Release();
        } else {
            dump(object, k, depth + 1);
        }
        if (own)
            own->Release();
    }
}

IAccessible* formObject() {
    const HWND form = FindWindowW(L"TForm1", nullptr);
    IAccessible* object = nullptr;
    const HRESULT result =
        AccessibleObjectFromWindow(form, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object));
    if (FAILED(result) || !object) {
        char text[64];
        std::snprintf(text, sizeof text, "no object for the window: 0x%08lx",
                      static_cast<unsigned long>(result));
        line(text);
        return nullptr;
    }
    return object;
}

int dumpAccessible() {
    IAccessible* object = formObject();
    if (!object)
        return 1;
    dump(object, CHILDID_SELF, 0);
    object->Release();
    return 0;
}

// A screen reader's press on element k of the window.
int press(long child) {
    IAccessible* object = formObject();
    if (!object)
        return 1;
    const HRESULT result = object->accDoDefaultAction(childId(child));
    object->Release();
    return SUCCEEDED(result) ? 0 : 1;
}

int eventsLeft = 0;

void CALLBACK valueChanged(HWINEVENTHOOK, DWORD, HWND window, LONG objectId, LONG child, DWORD,
                           DWORD) {
    IAccessible* object = nullptr;
    VARIANT element;
    VariantInit(&element);
    if (AccessibleObjectFromEvent(window, objectId, child, &object, &element) != S_OK || !object)
        return;
    line(ask(object, element.lVal, &IAccessible::get_accName) + ": " +
         ask(object, element.lVal, &IAccessible::get_accValue));
    object->Release();
    if (--eventsLeft == 0)
        PostQuitMessage(0);
}

// Prints the readout's value at each change the window announces, until count have come.
int readoutEvents(int count) {
    const HWND form = FindWindowW(L"TForm1", nullptr);
    DWORD process = 0;
    GetWindowThreadProcessId(form, &process);
    eventsLeft = count;
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, valueChanged,
                        process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook) {
        line("no event hook");
        return 1;
    }
    line("listening");
    SetTimer(nullptr, 0, 30000, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER) {
            line("timed out");
            break;
        }
        DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    return eventsLeft == 0 ? 0 : 1;
}

// As a shortcut set to "Run: Minimized" or "Maximized" starts its program.
int start(int show, const wchar_t* program) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION process{};
    std::wstring commandLine = std::wstring(L"\"") + program + L"\"";
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        line("cannot start " + utf8(program));
        return 125;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 125;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (command == L"start" && argc > 3)
        return start(static_cast<int>(std::wcstol(argv[2], nullptr, 10)), argv[3]);
    if (command == L"windows")
        return listWindows();
    if (command == L"taskbar")
        return listTaskbar();
    if (command == L"taskbar-close")
        return closeFromTaskbar();
    if (command == L"tooltip")
        return showTooltip();
    if (command == L"message-box")
        return showMessageBox();
    LPARAM reason = ENDSESSION_LOGOFF;
    if (command == L"end-session" && (argc < 3 || endSessionReason(argv[2], reason)))
        return endSession(reason);
    if (command == L"dpi-changed" && argc > 6) {
        const auto number = [&](int k) {
            return static_cast<int>(std::wcstol(argv[k], nullptr, 10));
        };
        return dpiChanged(number(2),
                          {number(3), number(4), number(3) + number(5), number(4) + number(6)});
    }
    if (command == L"accessible")
        return dumpAccessible();
    if (command == L"press" && argc > 2)
        return press(std::wcstol(argv[2], nullptr, 10));
    if (command == L"readout-events" && argc > 2)
        return readoutEvents(static_cast<int>(std::wcstol(argv[2], nullptr, 10)));
    line("usage: window_probe COMMAND, where COMMAND is one of: start SHOW PROGRAM, windows, "
         "taskbar, taskbar-close, tooltip, message-box, end-session [log-off|shut-down|close-app], "
         "dpi-changed DPI LEFT TOP WIDTH HEIGHT, accessible, press K, "
         "readout-events N");
    return 2;
}

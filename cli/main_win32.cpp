// segcode's entry point on Windows: the arguments arrive as UTF-16 and are handed on as UTF-8,
// and the standard streams are the console's or the redirected files' own
// (console_streams_win32.h).
#include "console_streams_win32.h"
#include "segcode_app.h"
#include "settings_path.h"
#include "wide_text.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

int wmain(int argc, wchar_t* argv[]) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(utf8Text(argv[i]));
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    ConsoleInputBuffer inBuffer(input);
    ConsoleOutputBuffer outBuffer(::GetStdHandle(STD_OUTPUT_HANDLE));
    ConsoleOutputBuffer errBuffer(::GetStdHandle(STD_ERROR_HANDLE));
    std::istream in(&inBuffer);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    const int status = runSegcode(args, windowSettingsPathBeside(ownExecutablePath()),
                                  {in, isConsole(input)}, out, err);
    out.flush();
    if (!out) {
        err << "segcode: cannot write the output\n";
        return 1;
    }
    err.flush();
    return status;
}

#include "segcode_app.h"

#include "command_line.h"
#include "input_error.h"
#include "message_text.h"
#include "usage_error.h"

#include <ostream>

int runSegcode(const std::vector<std::string>& args, const std::string& besideSettingsPath,
               const SegcodeInput& in, std::ostream& out, std::ostream& err) {
    try {
        const CommandLine line = parseCommandLine(args);
        line.command->run({line, besideSettingsPath, in, out, err});
    } catch (const UsageError& error) {
        err << "segcode: " << shownText(error.what()) << '\n';
        return UsageErrorStatus;
    } catch (const InputError& error) {
        err << "segcode: " << shownText(error.what()) << '\n';
        return UsageErrorStatus;
    }
    return 0;
}

// Carries out each of segcode's commands once its line is read: picks the wiring (a --wiring
// list, a --sav file, the window's settings file beside segcode, or the default), asks the
// libraries for the result and prints it. Errors of the user's input leave as InputError or
// UsageError, for the runner (segcode_app.h) to report.
#pragma once

#include "command_request.h"

void runHelp(const CommandContext& context);
void runVersion(const CommandContext& context);
void runTable(const CommandContext& context);
void runFont(const CommandContext& context);
void runText(const CommandContext& context);
void runEncode(const CommandContext& context);
void runDecode(const CommandContext& context);
void runWiring(const CommandContext& context);
void runDiscover(const CommandContext& context);

#include "segcode_app.h"
#include "settings_path.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char* argv[]) {
    const int status = runSegcode(std::vector<std::string>(argv + 1, argv + argc),
                                  windowSettingsPathBeside(ownExecutablePath()),
                                  {std::cin, isatty(STDIN_FILENO) == 1}, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "segcode: cannot write the output\n";
        return 1;
    }
    return status;
}

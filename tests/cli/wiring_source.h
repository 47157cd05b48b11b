// The fixture of the tests of where segcode takes its wiring from: settings files in a fresh
// folder, one of them where the window program's would lie, and what the folder holds.
#pragma once

#include "segcode_run.h"
#include "settings_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace fs = std::filesystem;

inline const std::string PlainInverted = "   1   2   4   8  16  32  64 128\r\nTRUE\r\n";

class WiringSource : public SettingsFolder {
protected:
    std::string writeSav(const std::string& name, const std::string& content) const {
        writeFile(name, content);
        return filePath(name);
    }

    std::string besidePath() const { return filePath("segmentor.sav"); }

    // Every file under the folder with its bytes, to show that nothing was written.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder())) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[utf8(entry.path())] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return files;
    }
};

inline std::string encodeAbc(const SegcodeRun& run) {
    EXPECT_EQ(run.status, 0) << run.err;
    return outputLines(run.out).at(0);
}

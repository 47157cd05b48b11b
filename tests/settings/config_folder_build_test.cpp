// Built against the settings sources compiled as the package build compiles them, with
// SEGMENTOR_SETTINGS_IN_CONFIG_DIR on.
#include "settings_folder.h"
#include "settings_path.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using ConfigFolderBuild = SettingsFolder;

// Not even a file beside the executable in a folder the user may write draws the settings there.
TEST_F(ConfigFolderBuild, KeepsTheSettingsInTheConfigurationFolderOnly) {
    writeFile("segmentor.sav", "");
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", pathOf("config").c_str(), 1), 0);
    const std::string config = pathOf("config/segmentor/segmentor.sav").string();
    EXPECT_EQ(SettingsPathForProgram(pathOf("segmentor").string()), config);
    EXPECT_EQ(WindowSettingsPathBeside(pathOf("segcode").string()), config);
    ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace

#include "platform/XdgFolders.h"

#include "common/ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST(XdgFolders, VariableWhenAbsoluteElseBelowHome)
{
    struct Case {
        const char* variable;
        std::filesystem::path (*folder)();
        const char* fallback;
    };
    const Case cases[] = {
        {"XDG_CONFIG_HOME", platform::userConfigFolder, "/home/anna/.config"},
        {"XDG_DATA_HOME", platform::userDataFolder, "/home/anna/.local/share"},
    };
    const ScopedEnv home("HOME", "/home/anna");
    for (const Case& c : cases) {
        ScopedEnv variable(c.variable, "/srv/xdg");
        EXPECT_EQ(c.folder(), "/srv/xdg") << c.variable;
        ::setenv(c.variable, "relative/xdg", 1);
        EXPECT_EQ(c.folder(), c.fallback) << c.variable;
        ::unsetenv(c.variable);
        EXPECT_EQ(c.folder(), c.fallback) << c.variable;
    }
}

#include "common/ScopedUserFolders.h"
#include "foundation/ExecutablePath.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"
#include "system/AutoStartEntry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(AutoStartEntryTest, ProgramPathOfTheExecLine)
{
    struct Case {
        const char* entry;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{
             {"[Desktop Entry]\nExec=/usr/bin/zandrel -auto\n", "/usr/bin/zandrel"},
             {"[Desktop Entry]\r\nExec=\"/opt/Mein Programm/zandrel\" -auto\r\n", "/opt/Mein Programm/zandrel"},
             {"Exec=\"/opt/a \\\"b\\\"/zandrel\" -auto\n", "/opt/a \"b\"/zandrel"},
             {"Exec=/usr/bin/zandrel\n", "/usr/bin/zandrel"},
             // Only a trailing " -auto" goes, not the last characters of a path that holds it.
             {"Exec=/home/ich/bin -automatik/zandrel\n", "/home/ich/bin -automatik/zandrel"},
             {"[Desktop Entry]\nName=Zandrel\n", ""},
         }) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(parseAutoStartProgramPath(c.entry), c.expected);
    }
}

TEST(AutoStartEntryTest, FollowsTheSetting)
{
    ScopedUserFolders user;
    CfgVarsSnapshot settings;
    CfgVars::doAutoStart = true;
    updateAutoStartRegistryEntry();
    const std::filesystem::path entry = user.home() / ".config" / "autostart" / "zandrel.desktop";
    ASSERT_TRUE(std::filesystem::exists(entry));
    std::ifstream file(entry);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("-auto\n"), std::string::npos);
    EXPECT_EQ(getAutoStartProgramPath(), getExecutableFullPathStr());

    CfgVars::doAutoStart = false;
    updateAutoStartRegistryEntry();
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_EQ(getAutoStartProgramPath(), "");
}

}  // namespace

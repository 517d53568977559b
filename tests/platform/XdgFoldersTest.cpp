/*
 * Checks how the per-user folders and the shared data folder follow from environment variables:
 * absolute values are taken, relative or unset ones give way to a fallback. Each test walks a
 * table and resets the variable for every case.
 */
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
        {"XDG_CACHE_HOME", platform::userCacheFolder, "/home/anna/.cache"},
    };
    const ScopedEnv home("HOME", "/home/anna");
    for (const Case& c : cases) {
        // One guard spans all three steps: the plain setenv and unsetenv below change the same
        // variable under it.
        ScopedEnv variable(c.variable, "/srv/xdg");
        EXPECT_EQ(c.folder(), "/srv/xdg") << c.variable;
        ::setenv(c.variable, "relative/xdg", 1);
        EXPECT_EQ(c.folder(), c.fallback) << c.variable;
        ::unsetenv(c.variable);
        EXPECT_EQ(c.folder(), c.fallback) << c.variable;
    }
}

TEST(XdgFolders, SharedDataIsTheFirstAbsoluteFolderOfTheList)
{
    struct Case {
        const char* list;  // nullptr: unset
        const char* folder;
    };
    // Empty and relative entries are passed over: in "::/srv/gemeinsam//xdg" the third entry is
    // the first absolute one. A trailing slash is dropped, so "/opt/daten/" gives "/opt/daten".
    const Case cases[] = {
        {nullptr, "/usr/local/share"},
        {"", "/usr/local/share"},
        {"/opt/daten/:/usr/share", "/opt/daten"},
        {"relativ:/usr/share/", "/usr/share"},
        {"::/srv/gemeinsam//xdg", "/srv/gemeinsam/xdg"},
        {"relativ", "/usr/local/share"},
    };
    for (const Case& c : cases) {
        const ScopedEnv list("XDG_DATA_DIRS", "");
        if (c.list == nullptr)
            ::unsetenv("XDG_DATA_DIRS");
        else
            ::setenv("XDG_DATA_DIRS", c.list, 1);
        EXPECT_EQ(platform::sharedDataFolder(), c.folder) << (c.list == nullptr ? "unset" : c.list);
    }
}

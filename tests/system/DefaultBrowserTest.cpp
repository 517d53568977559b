/*
 * Checks how the default browser is found: from the http handler in the user's mimeapps.list to
 * the installed desktop entry, and from its Exec line to a program on PATH. Each row builds its
 * own small computer out of temporary folders and environment variables, so browsers really
 * installed have no influence. The expected path can be filled in only after those folders exist.
 */
#include "common/FileBytes.h"
#include "common/ScopedEnv.h"
#include "common/ScopedTempDir.h"
#include "common/ScopedUserFolders.h"
#include "system/DefaultBrowser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(DefaultBrowser, DefaultEntryResolvedOnPath)
{
    struct Case {
        const char* name;
        const char* mimeApps;      // the user's mimeapps.list
        const char* entryExec;     // Exec of the installed entry "browser.desktop"; null: not installed
        std::string expected;      // "BIN/" stands for the test's program folder on PATH
    };
    // An entry that is not installed is passed over: "fehlt.desktop" leads on to
    // "browser.desktop". Handlers for https or text/html alone give no browser. The absolute path
    // under /opt is returned although the test creates no such file, while a bare name has to be
    // found on PATH.
    const std::vector<Case> cases{
        {"unquoted", "[Default Applications]\nx-scheme-handler/http=browser.desktop;\n", "firefox %u", "BIN/firefox"},
        {"quoted with blank", "[Default Applications]\nx-scheme-handler/http=browser.desktop;\n",
         "\"/opt/Mein Browser/browser\" --new-window %U", "/opt/Mein Browser/browser"},
        {"https only", "[Default Applications]\nx-scheme-handler/https=browser.desktop;\n", "firefox %u", ""},
        {"first installed of a list", "[Default Applications]\nx-scheme-handler/http=fehlt.desktop;browser.desktop;\n",
         "firefox %u", "BIN/firefox"},
        {"no default", "[Default Applications]\ntext/html=browser.desktop;\n", "firefox %u", ""},
        {"missing entry", "[Default Applications]\nx-scheme-handler/http=browser.desktop;\n", nullptr, ""},
        {"not on PATH", "[Default Applications]\nx-scheme-handler/http=browser.desktop;\n", "chromium %u", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedUserFolders user;
        ScopedTempDir computer;
        const ScopedEnv configDirs{"XDG_CONFIG_DIRS", (computer.get() / "etc").c_str()};
        const ScopedEnv dataDirs{"XDG_DATA_DIRS", (computer.get() / "share").c_str()};
        // Unset, since the name of the desktop can bring further, desktop-specific mimeapps lists
        // into the search.
        const ScopedEnv desktop{"XDG_CURRENT_DESKTOP", nullptr};
        const fs::path bin = computer.get() / "bin";
        fs::create_directories(bin);
        writeFileBytes(bin / "firefox", "#!/bin/sh\n");
        // A program on PATH has to be executable, and a newly written file normally is not.
        fs::permissions(bin / "firefox", fs::perms::owner_all);
        const ScopedEnv path{"PATH", bin.c_str()};
        fs::create_directories(user.home() / ".config");
        writeFileBytes(user.home() / ".config" / "mimeapps.list", c.mimeApps);
        if (c.entryExec != nullptr) {
            fs::create_directories(computer.get() / "share" / "applications");
            writeFileBytes(computer.get() / "share" / "applications" / "browser.desktop",
                           std::string("[Desktop Entry]\nType=Application\nName=B\nExec=") + c.entryExec + "\n");
        }
        std::string expected = c.expected;
        // "BIN/" is 4 characters long, so "BIN/firefox" leaves "firefox", which is put behind this
        // round's program folder.
        if (expected.starts_with("BIN/"))
            expected = (bin / expected.substr(4)).string();
        EXPECT_EQ(getDefaultBrowserPathStr(), expected);
        EXPECT_EQ(getAppPathStr("firefox"), (bin / "firefox").string());
        EXPECT_EQ(getAppPathStr("chromium"), "");
    }
}

}  // namespace

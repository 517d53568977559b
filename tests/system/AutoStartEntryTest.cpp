/*
 * Covers the desktop entry that starts the program at login: reading the program path out of its
 * Exec line, and writing, deleting or keeping the entry file. The tests set CfgVars::doAutoStart,
 * call updateAutoStartRegistryEntry and then look at the file and at the functions that read it
 * back. ScopedUserFolders comes first in those tests because the entry's path is built from its
 * home folder. Where another place of installation is needed, the global programFile is replaced
 * for the length of the test.
 */
#include "common/FileBytes.h"
#include "common/ForeignPathNames.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedNoPermissionOverride.h"
#include "common/ScopedUserFolders.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/FileSystemNames.h"
#include "foundation/SystemErrorText.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"
#include "system/AutoStartEntry.h"
#include "system/DesktopExec.h"
#include "system/FileTypeRegistration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(AutoStartEntryTest, ProgramPathOfTheExecLine)
{
    struct Case {
        const char* entry;
        const char* expected;
    };
    // Escapes are undone in two layers. In the row with "100%%" the file holds four backslashes:
    // the string rules make two of them, the quoting rules one, and "%%" becomes "%". Inside
    // quotes a blank followed by "-automatik" still belongs to the path. An entry without Exec and
    // one with an unclosed quote both give an empty path.
    for (const Case& c : std::vector<Case>{
             {"[Desktop Entry]\nExec=/usr/bin/zandrel -auto\n", "/usr/bin/zandrel"},
             {"[Desktop Entry]\r\nExec=\"/opt/Mein Programm/zandrel\" -auto\r\n", "/opt/Mein Programm/zandrel"},
             {"[Desktop Entry]\nExec=\"/opt/a \\\\\"b\\\\\"/zandrel\" \"-auto\"\n", "/opt/a \"b\"/zandrel"},
             {"[Desktop Entry]\nExec=\"/home/ich/bin -automatik/zandrel\" -auto\n", "/home/ich/bin -automatik/zandrel"},
             {"[Desktop Entry]\nExec=\"/opt/100%%\\\\\\\\x/zandrel\" -auto\n", "/opt/100%\\x/zandrel"},
             {"[Desktop Entry]\nName=Zandrel\n", ""},
             {"[Desktop Entry]\nExec=\"/opt/offen -auto\n", ""},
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
    // Only a path with characters the desktop reserves is quoted, as simple launchers split at blanks.
    EXPECT_NE(readFileBytes(entry).find("\nExec=" + getExecutableFullPathStr() + " -auto\n"), std::string::npos);
    EXPECT_EQ(getAutoStartProgramPath(), getExecutableFullPathStr());
    EXPECT_EQ(getAutoStartRegistrySettingStr(), getExecutableFullPathStr() + " -auto");
    EXPECT_TRUE(isAutoStartRegistryEntrySet());

    // Switching the setting off removes the file, and from then on the reading functions report
    // nothing rather than the last known path.
    CfgVars::doAutoStart = false;
    updateAutoStartRegistryEntry();
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_EQ(getAutoStartProgramPath(), "");
    EXPECT_EQ(getAutoStartRegistrySettingStr(), "");
    EXPECT_FALSE(isAutoStartRegistryEntrySet());
}

// A program installed in a folder whose name has characters Windows-1252 lacks is started by the
// entry from that very folder, and the program knows the entry for its own.
TEST(AutoStartEntryTest, NamesAProgramInAFolderWithCharactersWindows1252Lacks)
{
    ScopedUserFolders user;
    CfgVarsSnapshot settings;
    const RestoreOnExit<std::filesystem::path> program(programFile);
    CfgVars::doAutoStart = true;
    for (const std::string_view name : foreignPathNames) {
        SCOPED_TRACE(std::string(name));
        std::filesystem::create_directories(user.home() / name);
        programFile = user.home() / name / "zandrel";
        // The program file has to exist before the update, as an entry for a missing program is
        // refused.
        writeFileBytes(programFile, "#!/bin/sh\n");
        updateAutoStartRegistryEntry();
        const std::string entry = readFileBytes(user.home() / ".config" / "autostart" / "zandrel.desktop");
        const std::size_t exec = entry.find("\nExec=");
        ASSERT_NE(exec, std::string::npos);
        // exec is the position of the line break before "Exec=", so the value starts 6 characters
        // later, and the search for its end starts at exec + 1 to skip that same line break. For
        // "[Desktop Entry]\nExec=/a -auto\n" exec is 15 and the end is 29, which leaves 29 - 15 -
        // 6 = 8 characters: "/a -auto".
        const std::optional<std::vector<ExecArgument>> arguments =
            parseExecValue(entry.substr(exec + 6, entry.find('\n', exec + 1) - exec - 6));
        ASSERT_TRUE(arguments);
        EXPECT_EQ(*arguments, (std::vector<ExecArgument>{{programFile.string()}, {"-auto"}}));
        // The program's own path strings need toFsPath to become a file system path. The
        // conversion must lead back to the very same folder, even for names that Windows-1252
        // cannot hold.
        EXPECT_EQ(toFsPath(getAutoStartProgramPath()), programFile);
        EXPECT_EQ(getAutoStartProgramPath(), getExecutableFullPathStr());
    }
}

TEST(AutoStartEntryTest, FailuresAreToldWithFileAndReason)
{
    ScopedUserFolders user;
    CfgVarsSnapshot settings;
    ScriptedMsgBoxPresenter presenter;
    const std::filesystem::path folder = user.home() / ".config" / "autostart";
    const std::filesystem::path entry = folder / "zandrel.desktop";
    std::filesystem::create_directories(folder);
    writeFileBytes(entry, "[Desktop Entry]\nExec=/alt/zandrel -auto\n");
    // Without write permission on the folder its files can still be read, but none can be created
    // in it or removed from it. That makes both the writing and the deleting update fail.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        // Permission bits do not hold back a privileged process, so both updates run under this
        // guard. It ends with the block, before the permissions are given back.
        const ScopedNoPermissionOverride noOverride;
        CfgVars::doAutoStart = true;
        updateAutoStartRegistryEntry();
        CfgVars::doAutoStart = false;
        updateAutoStartRegistryEntry();
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);

    // One box per failed update: the first tells of the writing, the second of the deleting.
    ASSERT_EQ(presenter.shown().size(), 2u);
    const std::string reason = systemErrorText(std::make_error_code(std::errc::permission_denied));
    for (const platform::MsgBoxDesc& box : presenter.shown()) {
        EXPECT_NE(box.text.find("\n" + entry.string() + "\n"), std::string::npos) << box.text;
        EXPECT_NE(box.text.find(reason), std::string::npos) << box.text;
    }
    EXPECT_NE(presenter.shown()[0].text.find("geschrieben"), std::string::npos);
    EXPECT_NE(presenter.shown()[1].text.find("gelöscht"_w1252), std::string::npos);
    // Neither attempt may have damaged the entry that was there before.
    EXPECT_EQ(getAutoStartProgramPath(), "/alt/zandrel");
}

TEST(AutoStartEntryTest, AnEntryThatCouldStartNothingIsNotWritten)
{
    struct Case {
        const char* name;
        const char* programName;
        bool programExists;
        const char* reason;
    };
    // On Linux the link to a running program's file gets " (deleted)" appended once that file is
    // removed, which the first row imitates by not creating the file. In the second row the file
    // exists, but the single byte E9 followed by "l" is not valid UTF-8.
    for (const Case& c : std::vector<Case>{
             {"removed while running", "zandrel (deleted)", false, "nicht mehr vorhanden"},
             {"path not UTF-8", "zandr\xe9l", true, "nicht in UTF-8"},
         }) {
        SCOPED_TRACE(c.name);
        ScopedUserFolders user;
        CfgVarsSnapshot settings;
        ScriptedMsgBoxPresenter presenter;
        const RestoreOnExit<std::filesystem::path> program(programFile);
        programFile = user.programFolder() / c.programName;
        if (c.programExists)
            writeFileBytes(programFile, "#!/bin/sh\n");
        const std::filesystem::path autoStart = user.home() / ".config" / "autostart" / "zandrel.desktop";
        const std::filesystem::path typeEntry = fileTypeDesktopEntryFile("qzv");
        const std::string oldEntry = "[Desktop Entry]\nType=Application\nName=Zandrel\nExec=/alt/zandrel -auto\n";
        // Both entries exist beforehand with an older program path, so the test can tell a refused
        // write from one that empties or replaces the file.
        for (const std::filesystem::path& entry : {autoStart, typeEntry}) {
            std::filesystem::create_directories(entry.parent_path());
            writeFileBytes(entry, oldEntry);
        }

        CfgVars::doAutoStart = true;
        updateAutoStartRegistryEntry();
        EXPECT_FALSE(registerFileTypeInRegistry("qzv").isInPlace);

        ASSERT_EQ(presenter.shown().size(), 2u);
        // The boxes come in the order of the calls: first the autostart entry, then the file
        // type's entry. Each names its own entry file, the program's folder and the reason.
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string& text = presenter.shown()[i].text;
            EXPECT_NE(text.find("\n" + (i == 0 ? autoStart : typeEntry).string() + "\n"), std::string::npos) << text;
            EXPECT_NE(text.find(user.programFolder().string()), std::string::npos) << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        }
        EXPECT_EQ(readFileBytes(autoStart), oldEntry);
        EXPECT_EQ(readFileBytes(typeEntry), oldEntry);
    }
}

}  // namespace

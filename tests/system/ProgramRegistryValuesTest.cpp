/*
 * Tests the values the program keeps under its registry key: the flag set by an installation, the
 * data folder and the install folder. The fixture gives each test fresh user folders with a
 * registry, which setValue fills and valueOf reads directly, past the functions under test. The
 * last test does without the fixture because it needs an administrator's registry.
 */
#include "system/ProgramRegistryValues.h"

#include "common/RestoreOnExit.h"
#include "common/ScopedUserFolders.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/ExecutablePath.h"
#include "system/RemovableMedia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* programKey = "Software\\Zandrel";

class ProgramRegistryValues : public ::testing::Test {
protected:
    // No value at all gives nullopt, which keeps it apart from a value that is empty text.
    std::optional<std::string> valueOf(const char* i_name)
    {
        return user.registry().getStrValue(platform::HKEY_CURRENT_USER, programKey, i_name, platform::RegAccess::Read);
    }

    void setValue(const char* i_name, const std::string& i_text)
    {
        // Tests call this repeatedly, so the key is often there already.
        user.registry().createKey(platform::HKEY_CURRENT_USER, programKey);
        user.registry().setStrValue(platform::HKEY_CURRENT_USER, programKey, i_name, i_text);
    }

    ScopedUserFolders user;
    ScriptedMsgBoxPresenter boxes;
};

}  // namespace

TEST_F(ProgramRegistryValues, JustInstalledIsTrueOnceForExactlyOne)
{
    setValue("wasJustInstalled", "1");
    EXPECT_TRUE(takeWasJustInstalledFlag());
    EXPECT_EQ(valueOf("wasJustInstalled"), std::nullopt) << "the value is removed";
    EXPECT_FALSE(takeWasJustInstalledFlag());

    // Only the exact text "1" counts and is used up; other text gives false and is not removed.
    for (const char* text : {"true", "01", "1 ", ""}) {
        setValue("wasJustInstalled", text);
        EXPECT_FALSE(takeWasJustInstalledFlag()) << '"' << text << '"';
        EXPECT_EQ(valueOf("wasJustInstalled"), text) << "the value stays";
    }
}

TEST_F(ProgramRegistryValues, TheDataFolderIsStoredUnlessPortable)
{
    setCurrUserRegCfgDataPath("/daten/kalender");
    EXPECT_EQ(valueOf("configDataPath"), "/daten/kalender");
    EXPECT_EQ(getCurrUserRegCfgDataPath(), "/daten/kalender");

    std::ofstream(user.programFolder() / "removableMediaInstallation.txt") << "x";
    // The answer about removable media is kept between calls, so the marker written above would go
    // unnoticed without this recheck.
    isExecDirOnRemovableMedia(true);
    setCurrUserRegCfgDataPath("/stick/daten");
    EXPECT_EQ(valueOf("configDataPath"), "/daten/kalender") << "a portable installation stores nothing";
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ProgramRegistryValues, TheInstallFolderIsReadAgainWhileItIsEmpty)
{
    const RestoreOnExit<std::string> cache(regHKCUInstallDirCache);
    // The cache is global and may hold a folder from an earlier test.
    regHKCUInstallDirCache.clear();
    // An empty result is not kept, which is why the value set next is found.
    EXPECT_EQ(getRegHKCUInstallDirStr(), "");
    setValue("InstallPath", "/opt/zandrel");
    EXPECT_EQ(getRegHKCUInstallDirStr(), "/opt/zandrel");
    setValue("InstallPath", "/usr/local/share/zandrel");
    EXPECT_EQ(getRegHKCUInstallDirStr(), "/opt/zandrel") << "kept once read";
    // Reads past the cache and so sees the newer value.
    EXPECT_EQ(readRegHKCUInstallPathStr(), "/usr/local/share/zandrel");
}

TEST_F(ProgramRegistryValues, TheInstallFolderHoldingTheProgramIsFound)
{
    const fs::path installed = user.home() / "installiert";
    fs::create_directories(installed);
    setValue("InstallPath", installed.string());
    // A folder named in the registry is not enough; it must contain a file with the program's
    // name.
    EXPECT_EQ(getFirstFoundStdProgInstallPath(), "") << "the folder does not hold the program's file";
    std::ofstream(installed / exeFileNameStr) << "x";
    EXPECT_EQ(getFirstFoundStdProgInstallPath(), installed.string());
}

TEST(ProgramRegistryValuesOfTheComputer, OnlyAnAdministratorReadsThem)
{
    ScopedUserFolders administrator(true);
    administrator.registry().createKey(platform::HKEY_LOCAL_MACHINE, programKey);
    administrator.registry().setStrValue(platform::HKEY_LOCAL_MACHINE, programKey, "InstallPath", "/opt/zandrel");
    EXPECT_EQ(readRegHKLMInstallPathStr(), "/opt/zandrel");

    // A store opened without administrator rights takes the place of the first one, and the same
    // call now gives an empty string.
    platform::RegistryStore asUser(administrator.home() / ".config" / "zandrel", false);
    const platform::ScopedRegistryStore installed(asUser);
    EXPECT_EQ(readRegHKLMInstallPathStr(), "");
}

/*
 * Tests the helpers that read, write and delete program settings in a registry kept by a store in
 * a temporary directory. The helpers take no store as argument; they work on the one that is
 * installed, and failed writes end in a message box that the scripted presenter records. Most
 * tests create a key, change it through the helpers, read it back and then check which boxes were
 * shown. Limits, missing keys and missing rights are covered as well as the normal case.
 */
#include "foundation/RegistryHelpers.h"

#include "common/ScopedFileSizeLimit.h"
#include "common/ScopedTempDir.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/Cp1252.h"
#include "foundation/textstore/StringMgr.h"

#include <gtest/gtest.h>

#include <string>

using platform::HKEY_CURRENT_USER;
using platform::HKEY_LOCAL_MACHINE;
using platform::RegRootKey;

namespace {

const std::string zandrelKey = "Software\\Zandrel\\Zandrel";

}  // namespace

// The order of the members matters: the store needs the directory, and the installation needs the
// store. They are destroyed in reverse, so the store is no longer installed when it goes.
class RegistryHelpers : public ::testing::Test {
protected:
    ScopedTempDir dir;
    platform::RegistryStore store{dir.get(), false};
    platform::ScopedRegistryStore installed{store};
    ScriptedMsgBoxPresenter presenter;
};

TEST(RegistryRootKeyName, EveryRootAndAnyOtherHandle)
{
    // Even a predefined root such as HKEY_PERFORMANCE_DATA gets the fallback name, so the result
    // is never empty or null here.
    const std::pair<RegRootKey, const char*> cases[] = {
        {platform::HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
        {platform::HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
        {platform::HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
        {platform::HKEY_USERS, "HKEY_USERS"},
        {platform::HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"},
        {platform::HKEY_PERFORMANCE_DATA, "UNKNOWN_BASE_KEY"},
        {static_cast<RegRootKey>(0x12345678u), "UNKNOWN_BASE_KEY"},
    };
    for (const auto& [root, name] : cases)
        EXPECT_EQ(getRegRootKeyName(root), name);
}

// The two reads take what fits into their buffers with the terminating zero.
TEST_F(RegistryHelpers, ReadsStopAtTheirBufferSizes)
{
    // The key must exist first, because setRegStrValueHkcu() passes over a missing key without a
    // message.
    createRegKeyHkcu(zandrelKey);
    // The lengths lie on both sides of the two limits: readRegStrValue() takes 1023 characters and
    // getRegStrValue() 2047, each one less than a power of two for the terminating zero. A longer
    // value is not cut but fails.
    const std::pair<std::string, std::size_t> values[] = {{"s1023", 1023}, {"s1024", 1024}, {"s2047", 2047},
                                                          {"s2048", 2048}};
    for (const auto& [name, length] : values)
        setRegStrValueHkcu(zandrelKey, name, std::string(length, 'x'));

    EXPECT_EQ(getRegStrValue(HKEY_CURRENT_USER, zandrelKey, "s2047"), std::string(2047, 'x'));
    EXPECT_EQ(getRegStrValue(HKEY_CURRENT_USER, zandrelKey, "s2048"), "");
    std::string text = "unchanged";
    EXPECT_TRUE(readRegStrValue(text, HKEY_CURRENT_USER, zandrelKey, "s1023"));
    EXPECT_EQ(text, std::string(1023, 'x'));
    text = "unchanged";
    EXPECT_FALSE(readRegStrValue(text, HKEY_CURRENT_USER, zandrelKey, "s1024"));
    EXPECT_FALSE(readRegStrValue(text, HKEY_CURRENT_USER, zandrelKey, "missing"));
    EXPECT_FALSE(readRegStrValue(text, HKEY_CURRENT_USER, "Software\\Missing", "s1023"));
    // None of the three failures touched the output, so a caller can preset a default before
    // reading.
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(getRegStrValue(HKEY_CURRENT_USER, "Software\\Missing", "s1023"), "");

    // A text ends at its first zero byte; the empty name is the key's default value.
    setRegStrValueHkcu(zandrelKey, "", std::string("before\0after", 12));
    EXPECT_EQ(getRegStrValue(HKEY_CURRENT_USER, zandrelKey, ""), "before");
    EXPECT_TRUE(presenter.shown().empty());
}

// Full access to the machine's keys needs administrator rights; reading does not.
TEST_F(RegistryHelpers, MachineKeysAreReadOnlyForUsers)
{
    {
        // The store with administrator rights works on the same directory, so what it writes here
        // is what the ordinary user finds below. The inner block ends it before the user's store
        // is opened.
        platform::RegistryStore admin(dir.get(), true);
        ASSERT_TRUE(admin.createKey(HKEY_LOCAL_MACHINE, zandrelKey));
        ASSERT_TRUE(admin.setStrValue(HKEY_LOCAL_MACHINE, zandrelKey, "InstallPath", "/opt/zandrel"));
    }
    platform::RegistryStore user(dir.get(), false);
    const platform::ScopedRegistryStore useUser(user);
    // The value is there, as the next read proves, but this function returns an empty text for it.
    // Settings of the machine must therefore be read with readRegStrValue() when the program runs
    // without administrator rights.
    EXPECT_EQ(getRegStrValue(HKEY_LOCAL_MACHINE, zandrelKey, "InstallPath"), "");
    std::string text;
    EXPECT_TRUE(readRegStrValue(text, HKEY_LOCAL_MACHINE, zandrelKey, "InstallPath"));
    EXPECT_EQ(text, "/opt/zandrel");
}

TEST_F(RegistryHelpers, ChangesUnderTheCurrentUser)
{
    setRegStrValueHkcu(zandrelKey, "configDataPath", "/data");
    EXPECT_FALSE(store.canOpenKey(HKEY_CURRENT_USER, zandrelKey, platform::RegAccess::Read))
        << "a missing key is passed over, not created";

    // The keys in between are created along with the last one; "Workspace" is deleted further down
    // without having been created by itself.
    createRegKeyHkcu(zandrelKey + "\\Workspace\\MFCToolBar-59392");
    // Creating an existing key again keeps what is below it: the delete of "Workspace" still finds
    // its subkey later.
    createRegKeyHkcu(zandrelKey);
    setRegStrValueHkcu(zandrelKey, "configDataPath", "/data");
    EXPECT_EQ(getRegStrValue(HKEY_CURRENT_USER, zandrelKey, "configDataPath"), "/data");
    deleteRegValueHkcu(zandrelKey, "configDataPath");
    // The second delete meets a value that is already gone, and the next one a missing key; both
    // are silent.
    deleteRegValueHkcu(zandrelKey, "configDataPath");
    deleteRegValueHkcu("Software\\Missing", "configDataPath");
    EXPECT_EQ(getRegStrValue(HKEY_CURRENT_USER, zandrelKey, "configDataPath"), "");

    EXPECT_FALSE(deleteRegKeyHkcu("Software\\Missing"));
    EXPECT_FALSE(deleteRegKeyHkcu(zandrelKey + "\\Workspace")) << "a key with keys below it stays";
    // Deleting goes from the bottom up, since a key can only go when nothing is below it.
    EXPECT_TRUE(deleteRegKeyHkcu(zandrelKey + "\\Workspace\\MFCToolBar-59392"));
    EXPECT_TRUE(deleteRegKeyHkcu(zandrelKey + "\\Workspace"));
    EXPECT_TRUE(presenter.shown().empty()) << "only failed writes are reported";
}

TEST_F(RegistryHelpers, FailedWritesAreReportedInGerman)
{
    createRegKeyHkcu(zandrelKey);
    {
        // The small limit makes the store's writes fail. It ends with the block, before the
        // results are examined.
        const ScopedFileSizeLimit limit(8);
        createRegKeyHkcu("Software\\Neu");
        setRegStrValueHkcu(zandrelKey, "configDataPath", "/data");
        createRegKeyHkcu(zandrelKey);  // it exists: nothing to write
    }
    const auto& shown = presenter.shown();
    // Three calls give only two boxes, because creating a key that exists needs no write.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, std::string("Programmeinstellungs-Schlüssel\nHKEY_CURRENT_USER\\Software\\Neu\n"
                                         "kann nicht geöffnet werden!"_w1252));
    EXPECT_EQ(shown[1].text,
              "Programmeinstellungs-Eintrag HKEY_CURRENT_USER\\Software\\Zandrel\\Zandrel\\configDataPath\n"
              "kann nicht gesetzt werden!");
    for (const platform::MsgBoxDesc& box : shown) {
        EXPECT_EQ(box.title, theStringMgr().getStr(326));
        ASSERT_EQ(box.buttons.size(), 1u);
        EXPECT_EQ(box.buttons[0].text, "OK");
    }
    // The value that could not be written must not be readable afterwards either.
    EXPECT_EQ(getRegStrValue(HKEY_CURRENT_USER, zandrelKey, "configDataPath"), "");
}

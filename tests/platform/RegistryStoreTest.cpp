/*
 * Checks the file-backed registry store: its file format, key rules, access rights and behaviour
 * when files cannot be written or read. Most tests give a store its own temporary folder, change
 * it, and then look at it through the same object, a second store on that folder or the raw file
 * bytes. The second argument of the constructor says whether the store acts for an administrator,
 * which decides whether the machine's keys can be changed. A key has to be created before values
 * can be set in it.
 */
#include "platform/RegistryStore.h"

#include "common/FileBytes.h"
#include "common/ScopedEnv.h"
#include "common/ScopedFileSizeLimit.h"
#include "common/ScopedTempDir.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using platform::HKEY_CURRENT_USER;
using platform::HKEY_LOCAL_MACHINE;
using platform::HKEY_USERS;
using platform::RegAccess;
using platform::RegistryStore;

namespace {

const std::string zandrelKey = "Software\\Zandrel\\Zandrel";

// Reads from the user's root with full access, which needs no administrator. The result is nullopt
// if there is no such value.
std::optional<std::string> userValue(const RegistryStore& i_store, const std::string& i_key, const std::string& i_name)
{
    return i_store.getStrValue(HKEY_CURRENT_USER, i_key, i_name, RegAccess::All);
}

}  // namespace

// A new store (the next run of the program) finds what the last one wrote, texts with every
// character the file format must escape included.
TEST(RegistryStore, NewInstanceReadsWhatTheOldOneWrote)
{
    const ScopedTempDir dir;
    // The literal backslash followed by t must not come back as a tab. The byte 0x81 has no
    // character in Windows-1252, and the NUL is appended as a char because a string literal would
    // end there.
    const std::string awkward =
        std::string("Tab\there\nCR\rBack\\slash \\t ") + std::string("Müller €"_w1252) + '\x81' + '\0' + "end";
    {
        // The inner block destroys this store before the next one opens the folder, so the values
        // read later must come from the files. Administrator rights are needed for the machine's
        // key.
        RegistryStore store(dir.get(), true);
        ASSERT_TRUE(store.createKey(HKEY_CURRENT_USER, zandrelKey + "\\Workspace"));
        ASSERT_TRUE(store.setStrValue(HKEY_CURRENT_USER, zandrelKey, "configDataPath", "/home/anna/Kalender"));
        ASSERT_TRUE(store.setStrValue(HKEY_CURRENT_USER, zandrelKey, "Awkward\tName", awkward));
        // An empty value name is valid and stands for the key's default value.
        ASSERT_TRUE(store.setStrValue(HKEY_CURRENT_USER, zandrelKey, "", "default"));
        ASSERT_TRUE(store.createKey(HKEY_LOCAL_MACHINE, zandrelKey));
        ASSERT_TRUE(store.setStrValue(HKEY_LOCAL_MACHINE, zandrelKey, "InstallPath", "/opt/zandrel"));
    }
    const RegistryStore store(dir.get(), true);
    EXPECT_EQ(userValue(store, zandrelKey, "configDataPath"), "/home/anna/Kalender");
    EXPECT_EQ(userValue(store, zandrelKey, "Awkward\tName"), awkward);
    EXPECT_EQ(userValue(store, zandrelKey, ""), "default");
    EXPECT_TRUE(store.canOpenKey(HKEY_CURRENT_USER, zandrelKey + "\\Workspace", RegAccess::All));
    EXPECT_EQ(store.getStrValue(HKEY_LOCAL_MACHINE, zandrelKey, "InstallPath", RegAccess::Read), "/opt/zandrel");
    EXPECT_EQ(userValue(store, zandrelKey, "InstallPath"), std::nullopt) << "the roots are kept apart";

    // One file per root, in UTF-8, with the root as part of each key.
    const std::string userFile = readFileBytes(dir / "registry-user.txt");
    // Each backslash of a key is doubled in the file, and doubled once more by the C++ literal.
    // Tabs separate key, value name, type and text, and a newline ends the entry.
    EXPECT_NE(userFile.find("HKEY_CURRENT_USER\\\\Software\\\\Zandrel\\\\Zandrel\tconfigDataPath\tsz\t"
                            "/home/anna/Kalender\n"),
              std::string::npos)
        << userFile;
    // The store takes Windows-1252 bytes, so the single byte of ü has to appear in the file as C3
    // BC, and that of the euro sign as E2 82 AC.
    EXPECT_NE(userFile.find("M\xC3\xBCller \xE2\x82\xAC"), std::string::npos) << userFile;
    EXPECT_NE(readFileBytes(dir / "registry-machine.txt").find("HKEY_LOCAL_MACHINE\\\\Software"), std::string::npos);
}

// A crash while writing leaves a temporary file beside the store's file; the old state stays,
// and the next change is written as usual. A write that fails changes nothing.
TEST(RegistryStore, CrashOrFailureDuringWriteKeepsThePreviousState)
{
    const ScopedTempDir dir;
    {
        RegistryStore store(dir.get(), false);
        ASSERT_TRUE(store.createKey(HKEY_CURRENT_USER, zandrelKey));
        ASSERT_TRUE(store.setStrValue(HKEY_CURRENT_USER, zandrelKey, "value", "old"));
    }
    const std::string oldBytes = readFileBytes(dir / "registry-user.txt");
    // The leftover ends in the middle of a key, as an interrupted write would leave it. Opening
    // the store must not take it for the real file.
    writeFileBytes(dir / "registry-user.txt.zandrel-tmp-4711-0", "HKEY_CURRENT_USER\\\\Software\\\\Zan");

    RegistryStore store(dir.get(), false);
    EXPECT_EQ(userValue(store, zandrelKey, "value"), "old");
    {
        // The small limit makes writing fail while this block lasts. Setting a value, creating a
        // key and deleting a value must each report that.
        const ScopedFileSizeLimit limit(8);
        EXPECT_FALSE(store.setStrValue(HKEY_CURRENT_USER, zandrelKey, "value", "new"));
        EXPECT_FALSE(store.createKey(HKEY_CURRENT_USER, "Software\\Other"));
        EXPECT_FALSE(store.deleteValue(HKEY_CURRENT_USER, zandrelKey, "value"));
    }
    // The same store object is asked here, so a failed write must leave its state in memory as it
    // was, not just the file.
    EXPECT_EQ(userValue(store, zandrelKey, "value"), "old");
    EXPECT_FALSE(store.canOpenKey(HKEY_CURRENT_USER, "Software\\Other", RegAccess::Read));
    EXPECT_EQ(readFileBytes(dir / "registry-user.txt"), oldBytes);

    EXPECT_TRUE(store.setStrValue(HKEY_CURRENT_USER, zandrelKey, "value", "new"));
    // A separate store reads the value, which proves that the change reached the disk.
    EXPECT_EQ(userValue(RegistryStore(dir.get(), false), zandrelKey, "value"), "new");
}

// Keys and value names ignore case and stray separators; a key is deleted only without keys below it.
TEST(RegistryStore, KeyTreeRules)
{
    const ScopedTempDir dir;
    RegistryStore store(dir.get(), false);
    EXPECT_FALSE(store.setStrValue(HKEY_CURRENT_USER, "Software\\Missing", "v", "x"));
    EXPECT_FALSE(store.canOpenKey(HKEY_CURRENT_USER, "Software\\Missing", RegAccess::Read)) << "set creates no key";

    // Missing parents are created along the way, so Software\Classes can be opened next.
    ASSERT_TRUE(store.createKey(HKEY_CURRENT_USER, "Software\\Classes\\.qzv\\Shell"));
    EXPECT_TRUE(store.canOpenKey(HKEY_CURRENT_USER, "SOFTWARE\\classes", RegAccess::Read));
    EXPECT_TRUE(store.canOpenKey(HKEY_CURRENT_USER, "\\software\\\\CLASSES\\.QZV\\", RegAccess::Read));
    // An empty path names the root itself, which can be opened but, as checked below, not deleted.
    EXPECT_TRUE(store.canOpenKey(HKEY_CURRENT_USER, "", RegAccess::All));
    ASSERT_TRUE(store.setStrValue(HKEY_CURRENT_USER, "software\\classes\\.qzv", "ContentType", "a"));
    // Key and value name differ from the line above only in case, so this replaces "a" instead of
    // adding a second value.
    ASSERT_TRUE(store.setStrValue(HKEY_CURRENT_USER, "Software\\Classes\\.QZV", "CONTENTTYPE", "b"));
    EXPECT_EQ(userValue(store, "Software\\Classes\\.qzv", "contenttype"), "b");

    EXPECT_FALSE(store.deleteKey(HKEY_CURRENT_USER, "Software\\Classes\\.qzv")) << "has a key below it";
    EXPECT_FALSE(store.deleteKey(HKEY_CURRENT_USER, "Software\\Nothing"));
    EXPECT_FALSE(store.deleteKey(HKEY_CURRENT_USER, ""));
    // Deletion has to go from the bottom up: once Shell is gone, .qzv has no key below it and can
    // go too. Its value ContentType does not prevent that, and the parent Classes stays.
    EXPECT_TRUE(store.deleteKey(HKEY_CURRENT_USER, "Software\\Classes\\.qzv\\shell"));
    EXPECT_TRUE(store.deleteKey(HKEY_CURRENT_USER, "Software\\Classes\\.qzv"));
    EXPECT_FALSE(store.canOpenKey(HKEY_CURRENT_USER, "Software\\Classes\\.qzv", RegAccess::Read));
    EXPECT_TRUE(store.canOpenKey(HKEY_CURRENT_USER, "Software\\Classes", RegAccess::Read));
    EXPECT_FALSE(store.deleteValue(HKEY_CURRENT_USER, "Software\\Classes", "none"));
}

// The machine's keys open with all rights only for an administrator; reading is open to all.
// The roots the store does not keep hold nothing.
TEST(RegistryStore, AccessRights)
{
    const ScopedTempDir dir;
    {
        // The machine's key has to be written by an administrator's store first, so that the
        // refusals below come from missing rights and not from a missing key.
        RegistryStore admin(dir.get(), true);
        ASSERT_TRUE(admin.createKey(HKEY_LOCAL_MACHINE, zandrelKey));
        ASSERT_TRUE(admin.setStrValue(HKEY_LOCAL_MACHINE, zandrelKey, "InstallPath", "/opt/zandrel"));
    }
    RegistryStore user(dir.get(), false);
    EXPECT_EQ(user.getStrValue(HKEY_LOCAL_MACHINE, zandrelKey, "InstallPath", RegAccess::Read), "/opt/zandrel");
    // The value exists and can be read, as the line above shows, but asking for more rights than
    // the user has gives nullopt.
    EXPECT_EQ(user.getStrValue(HKEY_LOCAL_MACHINE, zandrelKey, "InstallPath", RegAccess::All), std::nullopt);
    EXPECT_FALSE(user.canOpenKey(HKEY_LOCAL_MACHINE, zandrelKey, RegAccess::All));
    EXPECT_FALSE(user.createKey(HKEY_LOCAL_MACHINE, "Software\\Other"));
    EXPECT_FALSE(user.deleteValue(HKEY_LOCAL_MACHINE, zandrelKey, "InstallPath"));

    EXPECT_FALSE(user.canOpenKey(HKEY_USERS, "", RegAccess::Read));
    EXPECT_FALSE(user.createKey(HKEY_USERS, "Software"));
    EXPECT_FALSE(user.createKey(static_cast<platform::RegRootKey>(42), "Software"));
}

// A file that is there but cannot be read is never overwritten.
TEST(RegistryStore, UnreadableFileRefusesChanges)
{
    const ScopedTempDir dir;
    // A folder in the file's place cannot be read as a file even by root, whom permission bits
    // would not stop.
    std::filesystem::create_directory(dir / "registry-user.txt");
    RegistryStore store(dir.get(), false);
    // Even the root's own empty path fails to open here, unlike in a store whose file is simply
    // absent.
    EXPECT_FALSE(store.canOpenKey(HKEY_CURRENT_USER, "", RegAccess::Read));
    EXPECT_FALSE(store.createKey(HKEY_CURRENT_USER, zandrelKey));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "registry-user.txt"));
    EXPECT_TRUE(store.canOpenKey(HKEY_LOCAL_MACHINE, "", RegAccess::Read)) << "the other root is still there";
}

TEST(RegistryStore, DefaultFolderFollowsXdgConfigHome)
{
    const ScopedEnv home("HOME", "/home/anna");
    {
        const ScopedEnv config("XDG_CONFIG_HOME", "/tmp/cfg");
        EXPECT_EQ(RegistryStore::defaultFolder(), "/tmp/cfg/zandrel");
    }
    {
        // A relative path in XDG_CONFIG_HOME is ignored, and the folder falls back to .config
        // below HOME.
        const ScopedEnv config("XDG_CONFIG_HOME", "relative/cfg");
        EXPECT_EQ(RegistryStore::defaultFolder(), "/home/anna/.config/zandrel");
    }
    {
        // ScopedEnv sets a value, so the variable is removed by hand afterwards to reach the unset
        // case.
        ScopedEnv config("XDG_CONFIG_HOME", "");
        ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(RegistryStore::defaultFolder(), "/home/anna/.config/zandrel");
    }
}

// The program's store in the default folder, and one installed in its place.
TEST(RegistryStore, InstalledStoreReplacesTheDefault)
{
    const ScopedTempDir dir;
    // Set before registryStore() is called below, so that a default folder worked out at that
    // point lies in the temporary folder.
    const ScopedEnv config("XDG_CONFIG_HOME", dir.get().c_str());
    RegistryStore store(dir / "installed", false);
    RegistryStore* before = &platform::registryStore();
    {
        // The store is declared earlier and so outlives this guard. When the guard ends,
        // registryStore() must return the very same default object as before, hence the comparison
        // of addresses.
        const platform::ScopedRegistryStore installed(store);
        EXPECT_EQ(&platform::registryStore(), &store);
    }
    EXPECT_EQ(&platform::registryStore(), before);
}

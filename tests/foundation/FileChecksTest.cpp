/*
 * Checks the lookups by path and the searches by parts of a name against a real temporary folder.
 * Each test builds its own ScopedTempDir, fills it and then asks with paths given as program
 * texts. A path that can't be reached simply answers false, while a search in a missing folder
 * throws.
 */
#include "foundation/FileChecks.h"

#include "common/FileBytes.h"
#include "common/ScopedTempDir.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(FileChecks, ExistenceOfFilesAndFolders)
{
    const ScopedTempDir dir;
    const std::string folder = dir.get().string();
    const std::string file = folder + "/Kalender.qzv";
    writeFileBytes(file, "x");
    // Read before the first lookup, so that the comparison at the end shows whether one of them
    // moved the process to another folder.
    const std::string before = getCurrentDirStr();

    EXPECT_TRUE(fileExists(folder));
    EXPECT_TRUE(fileExists(file));
    EXPECT_FALSE(fileExists(folder + "/missing.qzv"));
    EXPECT_FALSE(fileExists(folder + "/missing/cal.qzv"));
    EXPECT_FALSE(fileExists(file + "/cal.qzv")) << "a file on the way";
    // Common Linux file systems allow 255 bytes for one name, so here the lookup ends in an error
    // and not in a plain "not found"; the answer must be false all the same.
    EXPECT_FALSE(fileExists(folder + "/" + std::string(300, 'n'))) << "a name too long";
    EXPECT_FALSE(fileExists(""));

    EXPECT_TRUE(dirExists(folder));
    EXPECT_FALSE(dirExists(file));
    EXPECT_FALSE(dirExists(folder + "/missing"));
    EXPECT_EQ(getCurrentDirStr(), before) << "the test leaves the current folder alone";
    EXPECT_EQ(before, std::filesystem::current_path().string());
}

// Names are program texts in Windows-1252; on disk they are UTF-8.
TEST(FileChecks, NamesCrossTheBorderInTheirEncoding)
{
    const ScopedTempDir dir;
    // The bytes C3 BC are the UTF-8 form of ü, which the _w1252 texts below hold as the single
    // byte FC; the names match only after a conversion.
    writeFileBytes(dir / "Termine-M\xC3\xBCller.txt", "x");
    const std::string folder = dir.get().string();
    EXPECT_TRUE(fileExists(folder + std::string("/Termine-Müller.txt"_w1252)));
    EXPECT_TRUE(findFileInDirContaining(folder, std::string("Müller"_w1252), ".txt"));
}

TEST(FileChecks, FindFileInDirContaining)
{
    const ScopedTempDir dir;
    const std::string folder = dir.get().string();
    EXPECT_FALSE(dirHasFileContaining(folder, "lock-")) << "an empty folder";

    writeFileBytes(dir / "lock-PC1-user.txt", "");
    std::filesystem::create_directory(dir / "backups");
    EXPECT_TRUE(findFileInDirContaining(folder, "lock-", "user"));
    EXPECT_FALSE(findFileInDirContaining(folder, "lock-", "USER"));
    EXPECT_FALSE(findFileInDirContaining(folder, "lock-", "backups")) << "both parts in one name";
    EXPECT_TRUE(dirHasFileContaining(folder, "backup")) << "folders count";
    EXPECT_FALSE(dirHasFileContaining(folder, ".."));
    EXPECT_THROW(dirHasFileContaining(folder + "/missing", "lock-"), std::filesystem::filesystem_error);
}

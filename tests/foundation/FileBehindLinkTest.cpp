#include "foundation/FileBehindLink.h"

#include "common/FileBytes.h"
#include "common/ScopedTempDir.h"
#include "foundation/FileSystemNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// A write of a calendar reaches the file a link leads to; one that may make the file anew (a new
// calendar, one put back) also reaches the place of a gone file behind a link, never a folder or
// the link of a loop.
TEST(FileBehindLinkTest, AWriteReachesTheFileALinkLeadsToAndNoneForALinkToNoFile)
{
    const ScopedTempDir dir;
    fs::create_directory(dir / "sync");
    writeFileBytes(dir / "sync" / "Termine.qzv", "x");
    fs::create_symlink("sync/Termine.qzv", dir / "relative.qzv");
    fs::create_symlink(dir / "sync" / "Termine.qzv", dir / "absolute.qzv");
    fs::create_symlink("relative.qzv", dir / "chain.qzv");
    fs::create_symlink("sync/gone.qzv", dir / "dangling.qzv");
    fs::create_symlink("sync", dir / "folder.qzv");
    fs::create_symlink("loop.qzv", dir / "loop.qzv");
    writeFileBytes(dir / "plain.qzv", "x");
    const fs::path target = fs::canonical(dir / "sync" / "Termine.qzv");

    const struct {
        const char* name;
        std::optional<fs::path> existing;
        std::optional<fs::path> made;
    } cases[] = {
        {"plain.qzv", dir / "plain.qzv", dir / "plain.qzv"},
        {"missing.qzv", dir / "missing.qzv", dir / "missing.qzv"},
        {"relative.qzv", target, target},
        {"absolute.qzv", target, target},
        {"chain.qzv", target, target},
        {"dangling.qzv", std::nullopt, fs::canonical(dir / "sync") / "gone.qzv"},
        {"folder.qzv", std::nullopt, std::nullopt},
        {"loop.qzv", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code error;
        EXPECT_EQ(fileBehindLink(dir / c.name, error), c.existing);
        EXPECT_EQ(static_cast<bool>(error), !c.existing.has_value());
        EXPECT_EQ(fileToWriteBehindLink(dir / c.name, error), c.made);
        EXPECT_EQ(static_cast<bool>(error), !c.made.has_value());
    }
}

// The place of the files that belong to a calendar file (its lock, its checksum): one for every
// link that leads to it, also while the file itself is missing.
TEST(FileBehindLinkTest, EveryLinkToAFileGivesThePlaceOfThatFile)
{
    const ScopedTempDir dir;
    fs::create_directories(dir / "home-a");
    fs::create_directories(dir / "home-b");
    writeFileBytes(dir / "home-a" / "Zandrel.qzv", "x");
    fs::create_symlink(dir / "home-a" / "Zandrel.qzv", dir / "home-b" / "absolute.qzv");
    fs::create_symlink("../home-a/Zandrel.qzv", dir / "home-b" / "relative.qzv");
    fs::create_symlink("relative.qzv", dir / "home-b" / "chain.qzv");
    fs::create_symlink("home-a", dir / "folder-link");
    fs::create_symlink("../folder-link/Zandrel.qzv", dir / "home-b" / "through-folder-link.qzv");
    fs::create_symlink("../home-a/Gone.qzv", dir / "home-b" / "dangling.qzv");
    fs::create_symlink("loop.qzv", dir / "home-b" / "loop.qzv");
    const fs::path fileInA = fs::canonical(dir / "home-a" / "Zandrel.qzv");

    const struct {
        const char* name;
        fs::path expected;
    } cases[] = {
        {"absolute.qzv", fileInA},
        {"relative.qzv", fileInA},
        {"chain.qzv", fileInA},
        {"through-folder-link.qzv", fileInA},
        {"dangling.qzv", fs::canonical(dir / "home-a") / "Gone.qzv"},
        {"loop.qzv", dir / "home-b" / "loop.qzv"},
        {"plain-missing.qzv", dir / "home-b" / "plain-missing.qzv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pathBehindLinks(dir / "home-b" / c.name), c.expected);
        EXPECT_EQ(pathTextBehindLinks(fromFsPath(dir / "home-b" / c.name)), fromFsPath(c.expected));
    }
    // A path that is no link stays as given, also when a folder on the way is a link.
    EXPECT_EQ(pathBehindLinks(dir / "folder-link" / "Zandrel.qzv"), dir / "folder-link" / "Zandrel.qzv");
}

// One file reached by two paths: through a link of a folder on the way, a hard link, a link of the
// file; and a file not there yet by the place behind the links. A copy of equal bytes is another
// file, and so is a file that is not there beside one that is.
TEST(FileBehindLinkTest, TwoPathsAreOneFileWhenTheyReachTheSameFileOnDisk)
{
    const ScopedTempDir dir;
    fs::create_directories(dir / "sync" / "Daten");
    writeFileBytes(dir / "sync" / "Daten" / "Zandrel.qzv", "x");
    writeFileBytes(dir / "sync" / "Daten" / "Kopie.qzv", "x");
    fs::create_symlink(dir / "sync" / "Daten", dir / "Daten");
    fs::create_hard_link(dir / "sync" / "Daten" / "Zandrel.qzv", dir / "Hart.qzv");
    fs::create_symlink("sync/Daten/Zandrel.qzv", dir / "Link.qzv");
    fs::create_symlink("sync/Daten/Neu.qzv", dir / "LinkNeu.qzv");
    const std::string file = fromFsPath(dir / "sync" / "Daten" / "Zandrel.qzv");
    const std::string notThere = fromFsPath(dir / "sync" / "Daten" / "Neu.qzv");

    const struct {
        std::string first;
        std::string second;
        bool isSame;
    } cases[] = {
        {file, file, true},
        {fromFsPath(dir / "Daten" / "Zandrel.qzv"), file, true},
        {fromFsPath(dir / "Hart.qzv"), file, true},
        {fromFsPath(dir / "Link.qzv"), fromFsPath(dir / "Daten" / "Zandrel.qzv"), true},
        {fromFsPath(dir / "sync" / "Daten" / "Kopie.qzv"), file, false},
        {fromFsPath(dir / "Daten" / "Neu.qzv"), notThere, true},
        {fromFsPath(dir / "LinkNeu.qzv"), fromFsPath(dir / "Daten" / "Neu.qzv"), true},
        {fromFsPath(dir / "Neu.qzv"), notThere, false},
        {notThere, file, false},
        {file, notThere, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first + " / " + c.second);
        EXPECT_EQ(isSameFile(c.first, c.second), c.isSame);
    }
}

}  // namespace

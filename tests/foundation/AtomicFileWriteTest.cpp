#include "foundation/AtomicFileWrite.h"

#include "common/FileBytes.h"
#include "common/ScopedFileSizeLimit.h"
#include "common/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace {

mode_t permissionsOf(const std::filesystem::path& i_path)
{
    struct stat fileStat {};
    ::stat(i_path.c_str(), &fileStat);
    return fileStat.st_mode & 07777;
}

}  // namespace

TEST(AtomicFileWrite, CreatesAndReplacesWithExactBytesAndKeepsPermissions)
{
    const ScopedTempDir dir;
    const std::filesystem::path target = dir / "data.txt";
    const std::string first("line 1\r\n\0\xC4\xFF", 11);
    ASSERT_TRUE(writeFileAtomically(target, first));
    EXPECT_EQ(readFileBytes(target), first);

    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(writeFileAtomically(target, "second"));
    EXPECT_EQ(readFileBytes(target), "second");
    EXPECT_EQ(permissionsOf(target), 0640u);
    ASSERT_TRUE(writeFileAtomically(target, ""));
    EXPECT_EQ(readFileBytes(target), "");
    EXPECT_EQ(countFolderEntries(dir.get()), 1) << "a temporary file was left behind";
}

// Each failure is reported, leaves what stood at the path untouched and no temporary file behind.
TEST(AtomicFileWrite, FailureIsReportedAndLeavesTheOldFile)
{
    const ScopedTempDir dir;
    const std::filesystem::path oldFile = dir / "old.txt";
    const std::string oldBytes = "old content\r\n";
    writeFileBytes(oldFile, oldBytes);

    // The parent is a regular file: no temporary file can be created.
    EXPECT_FALSE(writeFileAtomically(oldFile / "child.txt", "new"));

    // A folder stands at the path: the rename fails after the temporary file was written.
    const std::filesystem::path folder = dir / "folder";
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(writeFileAtomically(folder, "new"));
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // The disk fills up while the bytes are written.
    {
        const ScopedFileSizeLimit limit(4);
        EXPECT_FALSE(writeFileAtomically(oldFile, "much more than four bytes"));
    }
    EXPECT_EQ(readFileBytes(oldFile), oldBytes);
    EXPECT_EQ(countFolderEntries(dir.get()), 2) << "a temporary file was left behind";
}

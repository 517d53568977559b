#include "foundation/AtomicFileWrite.h"

#include "common/FileBytes.h"
#include "common/ScopedFileSizeLimit.h"
#include "common/ScopedTempDir.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/PrivateFiles.h"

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

bool writeChecked(const std::filesystem::path& i_path, std::string_view i_bytes, std::error_code& o_error)
{
    return writeFileChecked(i_path, i_bytes, o_error);
}

bool writeAtomically(const std::filesystem::path& i_path, std::string_view i_bytes, std::error_code& o_error)
{
    return writeFileAtomically(i_path, i_bytes, o_error);
}

}  // namespace

TEST(AtomicFileWrite, CreatesAndReplacesWithExactBytes)
{
    const ScopedTempDir dir;
    const std::filesystem::path target = dir / "data.txt";
    const std::string first("line 1\r\n\0\xC4\xFF", 11);
    ASSERT_TRUE(writeFileAtomically(target, first));
    EXPECT_EQ(readFileBytes(target), first);
    ASSERT_TRUE(writeFileAtomically(target, "second"));
    EXPECT_EQ(readFileBytes(target), "second");
    ASSERT_TRUE(writeFileAtomically(target, ""));
    EXPECT_EQ(readFileBytes(target), "");
    EXPECT_EQ(countFolderEntries(dir.get()), 1) << "a temporary file was left behind";
}

// What the user keeps is readable by the user alone: a new file has 0600 whatever the umask, and a
// replaced file keeps the stricter of its own bits and 0600, with either way of writing.
TEST(AtomicFileWrite, WrittenFilesArePrivate)
{
    const ScopedTempDir dir;
    const struct {
        mode_t before;  // 0: no file yet
        mode_t after;
    } cases[] = {{0, 0600}, {0644, 0600}, {0666, 0600}, {0640, 0600}, {0755, 0600}, {0600, 0600}, {0400, 0400}};
    const FileBytesWriter writers[] = {&writeAtomically, &writeChecked};
    const mode_t oldUmask = ::umask(0);
    for (const FileBytesWriter writer : writers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.before);
            const std::filesystem::path target = dir / "data.txt";
            std::filesystem::remove(target);
            if (c.before != 0) {
                writeFileBytes(target, "old");
                ::chmod(target.c_str(), c.before);
            }
            std::error_code error;
            ASSERT_TRUE(writer(target, "new", error)) << error.message();
            EXPECT_EQ(permissionsOf(target), c.after);
        }
    }
    ::umask(oldUmask);
}

// Each failure is reported with the cause of the step that failed, leaves what stood at the path
// untouched and no temporary file behind.
TEST(AtomicFileWrite, FailureNamesItsCauseAndLeavesTheOldFile)
{
    const ScopedTempDir dir;
    const std::filesystem::path oldFile = dir / "old.txt";
    const std::string oldBytes = "old content\r\n";
    writeFileBytes(oldFile, oldBytes);
    const std::filesystem::path folder = dir / "folder";
    std::filesystem::create_directory(folder);

    for (const FileBytesWriter writer : {&writeAtomically, &writeChecked}) {
        std::error_code error;
        // The parent is a regular file: no temporary file can be created.
        EXPECT_FALSE(writer(oldFile / "child.txt", "new", error));
        EXPECT_EQ(error, std::errc::not_a_directory);

        // A folder stands at the path: the rename fails after the temporary file was written.
        EXPECT_FALSE(writer(folder, "new", error));
        EXPECT_EQ(error, std::errc::is_a_directory);
        EXPECT_TRUE(std::filesystem::is_directory(folder));

        // The disk fills up while the bytes are written.
        {
            const ScopedFileSizeLimit limit(4);
            EXPECT_FALSE(writer(oldFile, "much more than four bytes", error));
        }
        EXPECT_EQ(error, std::errc::file_too_large);
        EXPECT_EQ(readFileBytes(oldFile), oldBytes);
        EXPECT_EQ(countFolderEntries(dir.get()), 2) << "a temporary file was left behind";
    }
}

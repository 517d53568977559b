/*
 * Checks how the program changes desktop settings files that may be links, above all the user's
 * mimeapps.list. The fixture makes that file a link into a separate folder, and the tests register
 * the "qzv" type as default and then look at link, target, leftovers and message boxes. The last
 * test calls the writing function directly, for a plain file and for a new one.
 */
#include "common/FileBytes.h"
#include "common/ScopedNoPermissionOverride.h"
#include "common/ScopedUserFolders.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SystemErrorText.h"
#include "system/DesktopFiles.h"
#include "system/FileTypeRegistration.h"
#include "system/MimeAppsLookup.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* userChoices = "# aus dem Dotfiles-Repository\n[Default Applications]\nimage/png=eog.desktop;\n\n"
                                    "[Removed Associations]\ntext/plain=kate.desktop;\n";
// The new line stands at the end of its group, before the empty line; the comment, the other group
// and the other entries stay as they were.
constexpr const char* userChoicesWithCalendar =
    "# aus dem Dotfiles-Repository\n[Default Applications]\nimage/png=eog.desktop;\n"
    "application/x-zandrel-calendar=zandrel.desktop;\n\n[Removed Associations]\ntext/plain=kate.desktop;\n";

// ::stat follows links, so for a link this gives the mode and owner of the file it leads to.
struct stat statOf(const fs::path& i_path)
{
    struct stat result {};
    ::stat(i_path.c_str(), &result);
    return result;
}

// The user's mimeapps.list kept as a link into a folder of their own settings.
class LinkedDesktopFileTest : public ::testing::Test {
protected:
    LinkedDesktopFileTest()
    {
        fs::create_directories(dotfiles);
        fs::create_directories(userMimeAppsListFile().parent_path());
        // A link may point to a file that does not exist yet. It leads nowhere until a test writes
        // the target, which one test makes use of.
        fs::create_symlink(target, userMimeAppsListFile());
    }

    ScopedUserFolders user;
    ScriptedMsgBoxPresenter presenter;
    // The order of the members matters: dotfiles is built from user and target from dotfiles, and
    // members are initialised in the order of their declaration.
    const fs::path dotfiles = user.home() / "dotfiles" / "config";
    const fs::path target = dotfiles / "mimeapps.list";
};

TEST_F(LinkedDesktopFileTest, TheLinkStaysAndItsFileKeepsModeAndOwner)
{
    writeFileBytes(target, userChoices);
    ::chmod(target.c_str(), 0644);
    // Root can give the file to another user, as a shared settings folder may.
    const bool otherOwner = ::geteuid() == 0 && ::chown(target.c_str(), 4321, 4322) == 0;

    EXPECT_TRUE(setFileTypeDefaultInRegistry("qzv"));

    EXPECT_TRUE(presenter.shown().empty());
    // Renaming a new file onto the link's own path would leave a plain file there and the old
    // target unchanged, which this and the next checks rule out.
    EXPECT_TRUE(fs::is_symlink(userMimeAppsListFile()));
    EXPECT_EQ(fs::read_symlink(userMimeAppsListFile()), target);
    EXPECT_EQ(readFileBytes(target), userChoicesWithCalendar);
    // The mask takes away the file type bits and leaves just the permission bits to compare.
    EXPECT_EQ(statOf(target).st_mode & 07777, 0644u);
    if (otherOwner) {
        EXPECT_EQ(statOf(target).st_uid, 4321u);
        EXPECT_EQ(statOf(target).st_gid, 4322u);
    }
    // One single file in the folder means that no temporary file was left beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(dotfiles), fs::directory_iterator()), 1);
}

TEST_F(LinkedDesktopFileTest, ALinkThroughALinkedFolderIsFollowedToTheEnd)
{
    writeFileBytes(target, userChoices);
    const fs::path folderLink = user.home() / "config-link";
    fs::create_directory_symlink(dotfiles, folderLink);
    // create_symlink fails on a path that already exists, so the fixture's link has to go first.
    // The new one passes through two links: to config-link/mimeapps.list, and from config-link to
    // the dotfiles folder.
    fs::remove(userMimeAppsListFile());
    fs::create_symlink(folderLink / "mimeapps.list", userMimeAppsListFile());

    EXPECT_TRUE(setFileTypeDefaultInRegistry("qzv"));

    EXPECT_TRUE(fs::is_symlink(userMimeAppsListFile()));
    EXPECT_EQ(readFileBytes(target), userChoicesWithCalendar);
}

TEST_F(LinkedDesktopFileTest, ALinkToNothingIsToldAndNothingWritten)
{
    presenter.queueAnswer(IDOK_MBRESULT);

    EXPECT_FALSE(setFileTypeDefaultInRegistry("qzv"));

    ASSERT_EQ(presenter.shown().size(), 1u);
    EXPECT_NE(presenter.shown().front().text.find(userMimeAppsListFile().string()), std::string::npos);
    EXPECT_NE(presenter.shown().front().text.find("auf keine vorhandene Datei"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(userMimeAppsListFile()));
    // The missing target must not be created through the link either.
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::is_empty(dotfiles));
}

TEST_F(LinkedDesktopFileTest, ALinkIntoAFolderTheUserMayNotWriteIsToldAndNothingWritten)
{
    writeFileBytes(target, userChoices);
    // The folder stays readable, so the old content can be read, but no file can be created or
    // replaced in it.
    fs::permissions(dotfiles, fs::perms::owner_read | fs::perms::owner_exec);
    const ScopedNoPermissionOverride noOverride;
    presenter.queueAnswer(IDOK_MBRESULT);

    EXPECT_FALSE(setFileTypeDefaultInRegistry("qzv"));

    ASSERT_EQ(presenter.shown().size(), 1u);
    // This box names the link's target, where writing failed; for a link to nothing it is the link
    // itself.
    EXPECT_NE(presenter.shown().front().text.find(target.string()), std::string::npos);
    EXPECT_NE(presenter.shown().front().text.find(systemErrorText(std::make_error_code(std::errc::permission_denied))),
              std::string::npos);
    EXPECT_TRUE(fs::is_symlink(userMimeAppsListFile()));
    EXPECT_EQ(readFileBytes(target), userChoices);
    // The write permission is given back so that the temporary folders can be removed afterwards.
    fs::permissions(dotfiles, fs::perms::owner_all);
}

TEST(DesktopFileWriteTest, APlainFileKeepsItsModeAndANewOneIsPrivate)
{
    ScopedUserFolders user;
    const fs::path shared = user.home() / "shared.list";
    writeFileBytes(shared, "alt\n");
    ::chmod(shared.c_str(), 0644);
    // The folder "neu" does not exist, so writing the file has to create it as well.
    const fs::path fresh = user.home() / "neu" / "fresh.list";

    EXPECT_EQ(writeDesktopFileIfChanged(shared, "neu\n"), DesktopFileWrite::written);
    EXPECT_EQ(writeDesktopFileIfChanged(fresh, "neu\n"), DesktopFileWrite::written);

    EXPECT_EQ(readFileBytes(shared), "neu\n");
    EXPECT_EQ(statOf(shared).st_mode & 07777, 0644u);
    // A new file can be read and written by its owner alone, whereas the existing one keeps its
    // 0644.
    EXPECT_EQ(statOf(fresh).st_mode & 07777, 0600u);
}

}  // namespace

/*
 * Checks the folders taken from the environment, for the user, for all users and for temporary
 * copies.
 */
#include "system/ShellFolders.h"

#include "common/ScopedEnv.h"
#include "common/ScopedUserFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(ShellFolders, UserFoldersAreReadAnewOnEveryCall)
{
    const ScopedUserFolders user;
    EXPECT_EQ(getRegAppDataPathStr(), user.dataHome().string());
    // Changed between two calls in the same process, so an answer kept from the first would fail.
    const ScopedEnv moved("XDG_DATA_HOME", (user.home() / "woanders").c_str());
    EXPECT_EQ(getRegAppDataPathStr(), (user.home() / "woanders").string());

    EXPECT_EQ(programFolderIn(getRegAppDataPathStr()), (user.home() / "woanders" / "zandrel").string());
    EXPECT_EQ(programFolderIn(""), "") << "no folder in the root folder";
}

TEST(ShellFolders, FoldersOfAllUsers)
{
    // The first entry of the list is used, without its closing slash.
    const ScopedEnv list("XDG_DATA_DIRS", "/srv/gemeinsam/:/usr/share");
    EXPECT_EQ(getRegCommonAppDataPathStr(), "/srv/gemeinsam");
    EXPECT_EQ(getAllUsersProfileDirectory(), "/srv/gemeinsam");
    // The result depends on the machine, so the test looks for the folder itself.
    EXPECT_EQ(getPublicDocumentsPathStr(), fs::is_directory("/var/local") ? "/var/local" : "");
}

TEST(ShellFolders, TheFolderForTemporaryCopiesIsTheUsersAlone)
{
    const ScopedUserFolders user;
    const fs::path folder = user.cacheHome() / "zandrel";
    EXPECT_EQ(getEnvVarDirStr(), folder.string());
    ASSERT_TRUE(fs::is_directory(folder));
    // The mask leaves out special bits such as setgid; group and others must have no rights.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

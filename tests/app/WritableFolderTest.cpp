/*
 * Checks the write test of a folder: a writable folder is returned as passed, without a box and
 * without traces, while an unwritable one gives an empty string and one box.
 */
#include "app/WritableFolder.h"

#include "common/ScopedTempDir.h"
#include "common/ScriptedMsgBoxPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

TEST(WritableFolder, WritesAndRemovesItsOwnFileOnly)
{
    const ScopedTempDir dir;
    const std::filesystem::path userFile = dir / "tmpWriteTestFile.txt";
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the folder is tested.
        std::ofstream(userFile) << "Notizen";
    }
    ScriptedMsgBoxPresenter boxes;

    EXPECT_EQ(testDirWritableWithDialog(dir.get().string()), dir.get().string());
    EXPECT_TRUE(boxes.shown().empty());
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.get()))
        left.push_back(entry.path());
    // Comparing the whole listing also catches a test file left behind.
    EXPECT_EQ(left, std::vector<std::filesystem::path>{userFile}) << "a file of the user's name is left alone";
}

TEST(WritableFolder, AFolderThatCannotBeWrittenIsReported)
{
    const ScopedTempDir dir;
    const std::string missing = (dir / "fehlt").string();
    ScriptedMsgBoxPresenter boxes;

    EXPECT_EQ(testDirWritableWithDialog(missing), "");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find(missing), std::string::npos) << "the box names the folder";
}

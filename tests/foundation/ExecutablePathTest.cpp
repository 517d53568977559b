#include "foundation/ExecutablePath.h"

#include "common/RestoreOnExit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(ExecutablePath, FullPathAndFolderOfTheRunningProgram)
{
    const RestoreOnExit<std::string, std::string, std::string> split(exeFolderStr, exeFileNameStr, exeBaseNameStr);
    const std::string fullPath = getExecutableFullPathStr();
    EXPECT_EQ(fullPath, std::filesystem::canonical("/proc/self/exe").string());
    EXPECT_EQ(getExecutableFullPathStr(), fullPath);

    exeFolderStr.clear();
    const std::string folder = getExeFolderStr();
    EXPECT_EQ(folder + "/" + exeFileNameStr, fullPath);
    EXPECT_EQ(exeFileNameStr, "test_foundation");
    // A folder split before is handed out as it is.
    exeFolderStr = "/opt/zandrel";
    EXPECT_EQ(getExeFolderStr(), "/opt/zandrel");
}

}  // namespace

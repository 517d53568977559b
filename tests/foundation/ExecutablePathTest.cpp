#include "foundation/ExecutablePath.h"

#include "common/FileBytes.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTempDir.h"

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

TEST(ExecutablePath, AReplacedProgramFileIsNamedByItsPath)
{
    const ScopedTempDir dir;
    const std::filesystem::path program = dir / "zandrel";
    writeFileBytes(program, "neu");
    struct Case {
        std::filesystem::path linkTarget;
        std::filesystem::path expected;
    };
    for (const Case& c : {
             Case{program, program},
             // Replaced by an update: the new file stands at the path.
             Case{program.string() + " (deleted)", program},
             // Removed: nothing stands there, so the mark stays and nothing can start it.
             Case{dir / "alt (deleted)", dir / "alt (deleted)"},
             Case{dir / "zandrel (deleted) x", dir / "zandrel (deleted) x"},
         }) {
        SCOPED_TRACE(c.linkTarget);
        EXPECT_EQ(liveProgramFile(c.linkTarget), c.expected);
    }
}

TEST(ExecutablePath, TheProgramFileIsTakenOnce)
{
    const RestoreOnExit<std::filesystem::path> kept(programFile);
    programFile.clear();
    EXPECT_EQ(getProgramFile(), std::filesystem::canonical("/proc/self/exe"));
    programFile = "/opt/zandrel/zandrel";
    EXPECT_EQ(getProgramFile(), "/opt/zandrel/zandrel");
    EXPECT_EQ(getExecutableFullPathStr(), "/opt/zandrel/zandrel");
}

}  // namespace

/*
 * Ties temporary file names to the process that wrote them and clears leftovers. A pid is read
 * back out of a name, judged as a running copy of this program or not, and a folder holding both
 * leftovers and files that must stay is then cleaned. The last test gets its leftover from a real
 * atomic write, cut short in a child process.
 */
#include "foundation/TempFileNames.h"

#include "common/ChildProcess.h"
#include "common/FileBytes.h"
#include "common/ScopedTempDir.h"
#include "foundation/AtomicFileWrite.h"
#include "foundation/WriteSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;

TEST(TempFileNames, OnlyTheProgramsOwnPatternNamesAWriter)
{
    // A name made here must give back this process's own pid; in the table below, 0 means that the
    // name has no writer.
    EXPECT_EQ(tempFileWriterPid(makeTempFilePath("/x/Termine.qzv")), ::getpid());
    const struct {
        const char* name;
        pid_t writer;
    } cases[] = {
        {"Termine.qzv.zandrel-tmp-4711-0", 4711},
        {"/x/Termine.qzv.zandrel-tmp-4711-12", 4711},
        // The temporary file of a checked write's own temporary file.
        {"Termine.qzv.zandrel-tmp-4711-3.zandrel-tmp-4711-4", 4711},
        {"Termine.qzv.tmp-4711-0", 0},
        {"Termine.qzv.zandrel-tmp-4711", 0},
        {"Termine.qzv.zandrel-tmp-47a1-0", 0},
        {"Termine.qzv.zandrel-tmp-4711-0.bak", 0},
        {"Termine.qzv.zandrel-tmp--0", 0},
        {"Termine.qzv", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tempFileWriterPid(c.name), c.writer) << c.name;
}

TEST(TempFileNames, ARunningCopyIsOneOfThisProgram)
{
    // This pid belonged to a child that has already died. Pid 1 is the opposite case: a process
    // that runs but is not this program, so being alive is not enough.
    const pid_t gone = runInChildThatDies([] {});
    const struct {
        pid_t pid;
        bool isRunningCopy;
    } cases[] = {{::getpid(), true}, {gone, false}, {1, false}, {0, false}, {-1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(isRunningCopyOfThisProgram(c.pid), c.isRunningCopy) << c.pid;
}

TEST(TempFileNames, OnlyTheStaleTemporaryFilesOfThisProgramGo)
{
    const ScopedTempDir dir;
    // A write that dies after its temporary file is complete, before the rename.
    const pid_t gone = runInChildThatDies([&dir] {
        // The hook is set in the child alone and ends it at the first step reported; _exit also
        // skips the exit handlers inherited from the parent.
        writeStepHook().install([](WriteStep) { ::_exit(0); });
        writeFileAtomically(dir / "Termine.qzv", "neu");
    });
    // The folder holds only what the child left, so the loop needs no name to look for. Had the
    // rename happened, the name would be "Termine.qzv" with pid 0 and the assertion would stop the
    // test.
    std::string goneTemp;
    for (const auto& entry : fs::directory_iterator(dir.get()))
        goneTemp = entry.path().filename();
    ASSERT_EQ(tempFileWriterPid(goneTemp), gone);
    ASSERT_EQ(readFileBytes(dir / goneTemp), "neu");

    const std::string own = fs::path(makeTempFilePath(dir / "Notizen.txt")).filename();
    // The writer's pid has gone to another program meanwhile.
    const std::string ofReusedPid = "Termine.qzv.zandrel-tmp-1-0";
    const struct {
        std::string name;
        bool stays;
    } files[] = {
        {goneTemp, false},
        {ofReusedPid, false},
        {own, true},
        {"Termine.qzv", true},
        // Another program's temporary files with similar names.
        {"Termine.qzv.tmp-" + std::to_string(gone) + "-0", true},
        {"Termine.qzv.zandrel-tmp-" + std::to_string(gone) + "-0.bak", true},
        {"Termine.qzv~", true},
    };
    for (const auto& file : files) {
        // The child's leftover exists already and keeps its content "neu".
        if (!fs::exists(dir / file.name))
            writeFileBytes(dir / file.name, "x");
    }
    // Neither a folder nor a link of that name is a file this program wrote.
    fs::create_directory(dir / ("Ordner.zandrel-tmp-" + std::to_string(gone) + "-1"));
    fs::create_symlink(dir / "Termine.qzv", dir / ("Link.zandrel-tmp-" + std::to_string(gone) + "-2"));

    EXPECT_EQ(removeStaleTempFiles(dir.get()), 2);
    for (const auto& file : files)
        EXPECT_EQ(fs::exists(dir / file.name), file.stays) << file.name;
    // Seven files, the folder and the link make 9 entries, and two removals leave 7. Only this
    // count covers the folder and the link, which the loop above does not look at.
    EXPECT_EQ(countFolderEntries(dir.get()), 7);
    EXPECT_EQ(removeStaleTempFiles(dir / "fehlt"), 0);
}

}  // namespace

/*
 * Checks what the platform layer reports about folders and the system it runs on. The folder tests
 * build real trees in a temporary folder and read the result back from the disk. The os-release
 * and machine-name tests feed fixed texts through tables. The last two tests compare answers about
 * the running program with what the compiler and the kernel's scheduler say, so they hold on
 * different machines without fixed expected names.
 */
#include "platform/PrivateFolder.h"
#include "platform/SystemDrive.h"
#include "platform/SystemFacts.h"

#include "common/ScopedEnv.h"
#include "common/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <sched.h>

namespace {

namespace fs = std::filesystem;

// Masking with perms::all keeps the permission bits alone, so the result compares exactly with
// sets such as owner_all. A symbolic link is followed, as fs::status does.
fs::perms permissionsOf(const fs::path& i_path)
{
    return fs::status(i_path).permissions() & fs::perms::all;
}

}  // namespace

TEST(SystemDrive, IsTheFilesystemOfTheHomeFolder)
{
    const ScopedTempDir dir;
    fs::create_directories(dir / "daten");
    // HOME is moved into the temporary folder, so the expected answers do not depend on where the
    // real home folder is mounted.
    const ScopedEnv home("HOME", dir.get().c_str());
    struct Case {
        fs::path path;
        bool onSystemDrive;
    };
    const Case cases[] = {
        {dir / "daten", true},
        {dir / "fehlt" / "Termine.qzv", true},  // judged by its nearest existing folder
        {"/proc/self", false},                   // the kernel's own filesystem
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::isOnSystemDrive(c.path), c.onSystemDrive) << c.path;
}

TEST(PrivateFolder, MakesTheFolderForTheUserAloneAndLeavesAnExistingOneAlone)
{
    const ScopedTempDir dir;
    const fs::path folder = dir / "cache" / "zandrel";
    ASSERT_TRUE(platform::makePrivateFolder(folder));
    EXPECT_EQ(permissionsOf(folder), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_directory(dir / "cache")) << "the folders above it are made too";

    // The rights are widened first, because a second call that reset them to owner_all would
    // otherwise go unnoticed.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_TRUE(platform::makePrivateFolder(folder));
    EXPECT_EQ(permissionsOf(folder), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);

    std::ofstream(dir / "datei") << "x";
    EXPECT_FALSE(platform::makePrivateFolder(dir / "datei")) << "a file is no folder";
}

TEST(SystemFacts, OsReleaseName)
{
    struct Case {
        const char* text;
        const char* name;
    };
    // PRETTY_NAME wins wherever it stands, and NAME is the fallback. Either kind of quote is
    // removed, a CR before the line end is dropped and \" inside quotes becomes a plain quote.
    // PRETTY_NAMES must not match as a prefix, so that text gives an empty name.
    const Case cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n", "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME='Arch Linux'\r\nNAME=Arch\r\n", "Arch Linux"},
        {"NAME=Fedora\nVERSION=39\n", "Fedora"},
        {"PRETTY_NAME=\"Ein \\\"Zitat\\\"\"\n", "Ein \"Zitat\""},
        {"PRETTY_NAMES=x\nID=debian\n", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::osReleasePrettyName(c.text), c.name) << c.text;
}

TEST(SystemFacts, SixtyFourBitMachines)
{
    for (const char* machine : {"x86_64", "aarch64", "ppc64le", "ppc64", "s390x", "riscv64", "loongarch64", "mips64"})
        EXPECT_TRUE(platform::isSixtyFourBitMachine(machine)) << machine;
    for (const char* machine : {"i686", "i386", "armv7l", "armv6l", "ppc", "s390", "riscv32", "mips", ""})
        EXPECT_FALSE(platform::isSixtyFourBitMachine(machine)) << machine;
}

// The program's architecture is its build's: a 64-bit build names the kernel's own machine, a
// 32-bit one a 32-bit architecture whatever the kernel is.
TEST(SystemFacts, ProgramArchitectureIsTheBuilds)
{
    const std::string program = platform::programArchitecture();
    EXPECT_EQ(platform::isSixtyFourBitMachine(program), sizeof(void*) == 8) << program;
    if (sizeof(void*) == 8) {
        EXPECT_EQ(program, platform::machineArchitecture());
    }
}

// A process pinned to fewer processors than the machine has (taskset, a container) counts only
// those; the mask belongs to the thread, so a thread of its own is pinned.
TEST(SystemFacts, UsableProcessorsFollowTheAffinity)
{
    unsigned pinnedCount = 0;
    // A failed ASSERT in here leaves just the lambda. pinnedCount then stays 0, and the check
    // after join() fails as well.
    std::thread([&pinnedCount] {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
        cpu_set_t one;
        CPU_ZERO(&one);
        // The first processor from the allowed set is taken, since processor 0 may be outside it
        // and pinning to a forbidden one fails.
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &allowed)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
        // The count has to be taken on this thread, as the test's main thread keeps its wider
        // mask.
        pinnedCount = platform::usableProcessorCount();
    }).join();
    EXPECT_EQ(pinnedCount, 1U);
    EXPECT_GE(platform::usableProcessorCount(), 1U);
}

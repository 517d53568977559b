/*
 * Tests what the program asks about its system: the version code, whether the system is too old to
 * run on, and whether a disk has room for a file. The disk tests replace the probe, so they do not
 * depend on the machine's real free space.
 */
#include "system/SystemQueries.h"

#include "system/ProgramExit.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/Cp1252.h"
#include "platform/DiskSpaceProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Free space of a size the test sets, or none the system can tell; remembers the paths asked for.
class RecordingDiskSpaceProbe final : public platform::DiskSpaceProbe {
public:
    std::optional<std::uint64_t> freeBytes(const std::filesystem::path& i_path) const override
    {
        // The overridden method is const, hence the mutable list.
        asked.push_back(i_path);
        return free;
    }
    std::filesystem::path mountPoint(const std::filesystem::path&) const override { return "/"; }

    // Without a value it stands for a system that cannot tell.
    std::optional<std::uint64_t> free;
    mutable std::vector<std::filesystem::path> asked;

private:
    // Declared last, so that the probe is installed after its other members exist and removed
    // before they are destroyed.
    platform::ScopedDiskSpaceProbe installed{*this};
};

}  // namespace

TEST(SystemQueries, VersionCodeAndSystemName)
{
    EXPECT_EQ(getWindowsVersionCode(), 19) << "newer than every release the codes name";
    EXPECT_FALSE(getSystemNameStr().empty());
}

TEST(SystemQueries, OnlyASystemBelowTheOldestReleaseEndsTheProgram)
{
    ScriptedMsgBoxPresenter boxes;
    exitIfWindowsTooOld();
    // 3 is the lowest code accepted, and codes above the present 19 pass as well.
    for (const int code : {3, 19, 20})
        exitIfSystemTooOld(code);
    EXPECT_TRUE(boxes.shown().empty());

    try {
        // The program is ended by an exception, which lets the test catch it and read the exit
        // code.
        exitIfSystemTooOld(2);
        ADD_FAILURE() << "the program goes on";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.getExitCode(), 1);
    }
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, std::string("Zandrel benötigt ein neueres Betriebssystem als "_w1252) +
                                         getSystemNameStr() + " und wird daher jetzt beendet!");
}

TEST(SystemQueries, EnoughDiskSpaceMeansMoreThanNeeded)
{
    RecordingDiskSpaceProbe probe;
    struct Case {
        std::optional<std::uint64_t> free;
        std::uint32_t needed;
        bool enough;
    };
    // Exactly as much as needed is not enough, and an unknown amount counts as enough. The case
    // with 5,000,000,000 needs 64 bits: cut to 32 it would be 705,032,704 and fail.
    const Case cases[] = {
        {1000, 1000, false}, {1001, 1000, true}, {0, 0, false},
        {5'000'000'000ull, 4'000'000'000u, true}, {std::nullopt, 1000, true},
    };
    for (const Case& c : cases) {
        probe.free = c.free;
        EXPECT_EQ(isEnoughDiskSpaceFree(c.needed, "/daten/Termine.qzv"), c.enough) << c.needed;
    }

    // Paths of any form are checked on their own filesystem.
    probe.free = 10;
    probe.asked.clear();
    // 10 bytes are fewer than the 100 needed, so each path gives false, and the probe must receive
    // each one unchanged.
    for (const char* path : {"//server/freigabe/Termine.qzv", "Termine.qzv", "/media/stick/Termine.qzv"})
        EXPECT_FALSE(isEnoughDiskSpaceFree(100, path)) << path;
    EXPECT_EQ(probe.asked, (std::vector<std::filesystem::path>{"//server/freigabe/Termine.qzv", "Termine.qzv",
                                                                "/media/stick/Termine.qzv"}));
}

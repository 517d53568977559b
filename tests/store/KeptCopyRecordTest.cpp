#include "store/KeptCopyRecord.h"

#include "common/ChildProcess.h"
#include "common/FileBytes.h"
#include "common/ScopedTempDir.h"
#include "foundation/FileSystemNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// Only a copy whose run is over and never named it is offered: not while its run still goes on
// (another home's program may be keeping it up to date), and not once a box named it.
TEST(KeptCopyRecord, OnlyACopyItsRunLeftUnnamedIsOffered)
{
    const ScopedTempDir folder;
    const platform::ProcessMark running = platform::thisProcessMark();
    platform::ProcessMark ended = running;
    ended.pid = runInChildThatDies([] {});
    platform::ProcessMark otherComputer = running;
    otherComputer.host = "anderer-rechner";
    const struct {
        const char* name;
        std::optional<platform::ProcessMark> unnamedBy;
        bool isNamedAfterwards;
        bool isOffered;
    } cases[] = {
        {"a-run-still-going", running, false, false},
        {"b-an-ended-run", ended, false, true},
        {"c-another-computers-run", otherComputer, false, true},
        {"d-named-by-its-run", std::nullopt, false, false},
        {"e-named-after-the-run-ended", ended, true, false},
    };
    std::vector<std::string> expected;
    for (const auto& each : cases) {
        const std::string kept = fromFsPath(folder / (std::string(each.name) + "-notSavedAfterTakeOver.qzv"));
        writeFileBytes(toFsPath(kept), "{}");
        ASSERT_TRUE(writeKeptCopyRecord(kept, {"/daten/Kalender " + std::string(each.name) + ".qzv", each.unnamedBy}));
        if (each.isNamedAfterwards)
            noteKeptCopyNamed(kept);
        const std::optional<KeptCopyRecord> record = readKeptCopyRecord(kept);
        ASSERT_TRUE(record) << each.name;
        EXPECT_EQ(record->calendarPath, "/daten/Kalender " + std::string(each.name) + ".qzv");
        EXPECT_EQ(record->unnamedBy, each.isNamedAfterwards ? std::nullopt : each.unnamedBy) << each.name;
        if (each.isOffered)
            expected.push_back(kept);
    }
    // A record whose copy is gone offers nothing.
    ASSERT_TRUE(writeKeptCopyRecord(fromFsPath(folder / "f-gone-notSavedAfterTakeOver.qzv"), {"/daten/x.qzv", ended}));
    EXPECT_EQ(keptCopiesLeftUnnamed(fromFsPath(folder.get())), expected);
}

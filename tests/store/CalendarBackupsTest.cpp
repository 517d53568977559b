#include "common/FakeClock.h"
#include "common/FileBytes.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedFileSizeLimit.h"
#include "common/ScopedTempDir.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "fileformats/JsonFile.h"
#include "foundation/FileSystemNames.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "settings/SettingsDates.h"
#include "store/BackupChangeCount.h"
#include "store/BackupSaveHook.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "store/CheckedFileCopy.h"
#include "store/ChecksumFile.h"
#include "store/StoreTestSupport.h"
#include "foundation/WriteSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The bytes the fake save writes, and how often it ran.
std::string bytesToSave;
int saveCount = 0;

bool fakeSave()
{
    ++saveCount;
    writeFileBytes(toFsPath(evDataFileFullPathStr), bytesToSave);
    isEventDataModified.markSavedUpTo(isEventDataModified.getChangeCount());
    return true;
}

class CalendarBackupsTest : public ::testing::Test {
protected:
    CalendarBackupsTest()
        : scopedClock(clock),
          restore(settingsFilePathStr, evDataFileFullPathStr, evDataFileNameStr, lastPermFullBackupDate,
                  CfgVars::evChangesSinceLastCyclicFullBackup, CfgVars::evChangesSinceLastPermFullBackup)
    {
        settingsFilePathStr = fromFsPath(dir / "zandrel.ini");
        evDataFileFullPathStr = fromFsPath(dir / "Termine.qzv");
        evDataFileNameStr = "Termine.qzv";
        CfgVars::evChangesSinceLastCyclicFullBackup = 5;
        CfgVars::evChangesSinceLastPermFullBackup = 0;
        lastPermFullBackupDate.setNull();
        isReadOnlyDataMode = false;
        saveCount = 0;
        setBackupEventFileSave(&fakeSave);
    }

    ~CalendarBackupsTest() override { setBackupEventFileSave(nullptr); }

    void writeCalendar(const std::string& i_bytes) { writeFileBytes(dir / "Termine.qzv", i_bytes); }

    fs::path numbered(int i_number) const
    {
        return dir / "Sicherungen-zyklisch" / ("Termine-Sicherung-" + std::to_string(i_number) + ".qzv");
    }

    std::array<std::string, 5> numberedContents() const
    {
        std::array<std::string, 5> contents;
        for (int i = 0; i < 5; ++i)
            contents[static_cast<std::size_t>(i)] = readFileBytes(numbered(i + 1));
        return contents;
    }

    void fillFiveGenerations()
    {
        for (int run = 1; run <= 5; ++run) {
            writeCalendar("v" + std::to_string(run));
            ASSERT_EQ(rotateNumberedBackups(takeNumberedBackupJob()), BackupResult::done);
        }
    }

    ScopedTempDir dir;
    FakeClock clock{2025, 5, 5, 14, 3, 9};
    platform::ScopedClock scopedClock;
    StoreStateGuard store;
    RestoreOnExit<std::string, std::string, std::string, CDate, int, int> restore;
};

TEST_F(CalendarBackupsTest, NumberedBackupsFillFiveSlotsThenTheOldestGivesWay)
{
    for (int run = 1; run <= 6; ++run) {
        writeCalendar("v" + std::to_string(run));
        CfgVars::evChangesSinceLastCyclicFullBackup = 5;
        ASSERT_EQ(rotateNumberedBackups(takeNumberedBackupJob()), BackupResult::done) << "run " << run;
        EXPECT_EQ(CfgVars::evChangesSinceLastCyclicFullBackup, 0);
        EXPECT_FALSE(isBackupRunning);
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string expected = slot <= run ? "v" + std::to_string(run <= 5 ? slot : slot + 1) : "";
            EXPECT_EQ(readFileBytes(numbered(slot)), expected) << "run " << run << ", slot " << slot;
        }
    }
    EXPECT_EQ(countFolderEntries(dir / "Sicherungen-zyklisch"), 5);
}

// What a test throws from a write step to stop a rotation there, as if the process had died.
struct StoppedHere {};

TEST_F(CalendarBackupsTest, ARotationStoppedMidwayIsRepairedByAgeBeforeTheNextOne)
{
    // Stopped after each of the four renames, then two more rotations: the newest five remain.
    for (int stopAfter = 1; stopAfter <= 4; ++stopAfter) {
        fs::remove_all(dir / "Sicherungen-zyklisch");
        fillFiveGenerations();
        writeCalendar("v6");
        int renames = 0;
        writeStepHook().install([&renames, stopAfter](WriteStep i_step) {
            if (i_step == WriteStep::backupRenamed && ++renames == stopAfter)
                throw StoppedHere();
        });
        EXPECT_THROW(rotateNumberedBackups(takeNumberedBackupJob()), StoppedHere) << "stopped after rename " << stopAfter;
        writeStepHook().install(nullptr);
        EXPECT_FALSE(isBackupRunning);

        for (const char* version : {"v7", "v8"}) {
            writeCalendar(version);
            CfgVars::evChangesSinceLastCyclicFullBackup = 5;
            ASSERT_EQ(rotateNumberedBackups(takeNumberedBackupJob()), BackupResult::done) << "stopped after rename " << stopAfter;
        }
        const std::array<std::string, 5> expected = {"v4", "v5", "v6", "v7", "v8"};
        EXPECT_EQ(numberedContents(), expected) << "stopped after rename " << stopAfter;
        EXPECT_EQ(countFolderEntries(dir / "Sicherungen-zyklisch"), 5) << "stopped after rename " << stopAfter;
    }
}

TEST_F(CalendarBackupsTest, ALeftOverFreshCopyOrAGapIsPutInPlaceByAge)
{
    // Copies by age, oldest first, under the names they were left with.
    const struct {
        std::vector<std::string> leftNames;
        std::array<std::string, 5> slotsAfterRotation;
    } cases[] = {
        // Stopped after the fresh copy, before any rename: the oldest gives way.
        {{"1", "2", "3", "4", "5", "5.new"}, {"a3", "a4", "a5", "a6", "neu"}},
        // A gap in the middle and at the end.
        {{"1", "3", "4"}, {"a1", "a2", "a3", "neu", ""}},
        // Copies that hold each other's slots.
        {{"2", "1", "5.new"}, {"a1", "a2", "a3", "neu", ""}},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir / "Sicherungen-zyklisch");
        fs::create_directory(dir / "Sicherungen-zyklisch");
        const auto start = fs::file_time_type::clock::now() - std::chrono::hours(24);
        for (std::size_t i = 0; i < c.leftNames.size(); ++i) {
            const fs::path path = numbered(c.leftNames[i][0] - '0').string() + c.leftNames[i].substr(1);
            writeFileBytes(path, "a" + std::to_string(i + 1));
            fs::last_write_time(path, start + std::chrono::minutes(i));
        }
        writeCalendar("neu");
        CfgVars::evChangesSinceLastCyclicFullBackup = 5;
        ASSERT_EQ(rotateNumberedBackups(takeNumberedBackupJob()), BackupResult::done);
        EXPECT_EQ(numberedContents(), c.slotsAfterRotation) << c.leftNames.size();
        // Nothing left over beside the slots.
        const auto filled = std::count_if(c.slotsAfterRotation.begin(), c.slotsAfterRotation.end(),
                                          [](const std::string& i_slot) { return !i_slot.empty(); });
        EXPECT_EQ(countFolderEntries(dir / "Sicherungen-zyklisch"), filled);
    }
}

// The rotation runs on the background thread, which never saves. A change made after the thread
// found nothing to save, and after the GUI thread took the paths, is neither saved nor copied by
// the rotation, whether a slot is free or the oldest copy would give way: every numbered backup
// stays as it was and the change stays unsaved and counted, until the thread's save has written it.
TEST_F(CalendarBackupsTest, AChangeMadeAfterTheThreadsCheckIsNeitherSavedNorCopiedByTheRotation)
{
    for (const int filled : {0, 2, 5}) {
        SCOPED_TRACE(filled);
        fs::remove_all(dir / "Sicherungen-zyklisch");
        for (int run = 1; run <= filled; ++run) {
            writeCalendar("v" + std::to_string(run));
            ASSERT_EQ(rotateNumberedBackups(takeNumberedBackupJob()), BackupResult::done);
        }
        writeCalendar("on disk");
        const NumberedBackupJob job = takeNumberedBackupJob();
        const auto before = numberedContents();
        bytesToSave = "saved";
        markEventDataModified();
        CfgVars::evChangesSinceLastCyclicFullBackup = 6;

        EXPECT_EQ(rotateNumberedBackups(job), BackupResult::notSaved);
        EXPECT_EQ(saveCount, 0);
        EXPECT_EQ(readFileBytes(dir / "Termine.qzv"), "on disk");
        EXPECT_TRUE(isEventDataModified);
        EXPECT_EQ(numberedContents(), before);
        EXPECT_EQ(countFolderEntries(dir / "Sicherungen-zyklisch"), filled);
        EXPECT_EQ(CfgVars::evChangesSinceLastCyclicFullBackup, 6);
        EXPECT_FALSE(isBackupRunning);

        // The thread's save writes the change; its next rotation copies it.
        ASSERT_TRUE(fakeSave());
        saveCount = 0;
        ASSERT_EQ(rotateNumberedBackups(job), BackupResult::done);
        EXPECT_EQ(readFileBytes(numbered(std::min(filled + 1, 5))), "saved");
        EXPECT_EQ(CfgVars::evChangesSinceLastCyclicFullBackup, 0);
    }
}

// The backups made on the GUI thread save modified data first; without a save to call, modified
// data are never copied.
TEST_F(CalendarBackupsTest, ADatedBackupSavesUnsavedChangesFirst)
{
    writeCalendar("on disk");
    bytesToSave = "saved";
    markEventDataModified();
    std::string path;
    ASSERT_EQ(makeDatedFullBackup(path, ""), BackupResult::done);
    EXPECT_EQ(saveCount, 1);
    EXPECT_EQ(readFileBytes(toFsPath(path)), "saved");

    setBackupEventFileSave(nullptr);
    markEventDataModified();
    clock.setLocal(2025, 5, 5, 14, 3, 10);
    EXPECT_EQ(makeDatedFullBackup(path, ""), BackupResult::notSaved);
    EXPECT_FALSE(fs::exists(toFsPath(path)));
}

TEST_F(CalendarBackupsTest, AFailedCopyKeepsEveryGenerationAndIsNotCounted)
{
    fillFiveGenerations();
    const auto before = numberedContents();
    writeCalendar(std::string(8192, 'x'));
    CfgVars::evChangesSinceLastCyclicFullBackup = 7;
    CfgVars::evChangesSinceLastPermFullBackup = 30;
    std::string datedPath;
    {
        const ScopedFileSizeLimit limit(1024);
        EXPECT_EQ(rotateNumberedBackups(takeNumberedBackupJob()), BackupResult::copyFailed);
        EXPECT_EQ(makeDatedFullBackup(datedPath, ""), BackupResult::copyFailed);
        EXPECT_EQ(writeLastStateBackup("Letzter-Stand-beim-Beenden.qzv"), BackupResult::copyFailed);
    }
    EXPECT_EQ(numberedContents(), before);
    EXPECT_EQ(countFolderEntries(dir / "Sicherungen-zyklisch"), 5);
    EXPECT_EQ(CfgVars::evChangesSinceLastCyclicFullBackup, 7);
    EXPECT_FALSE(fs::exists(toFsPath(datedPath)));
    EXPECT_EQ(countFolderEntries(dir / "Sicherungen-dauerhaft"), 0);
    EXPECT_EQ(CfgVars::evChangesSinceLastPermFullBackup, 30);
    EXPECT_TRUE(lastPermFullBackupDate.isNullDate());
    EXPECT_FALSE(isBackupRunning);
}

TEST_F(CalendarBackupsTest, DatedBackupIsNamedByTheMomentAndIsDueAtMostOncePerDay)
{
    writeCalendar("events");
    numNormEvts = 3;
    numSerEvts = 2;
    CfgVars::evChangesSinceLastPermFullBackup = 30;
    ASSERT_TRUE(isPermanentBackupDue());

    std::string path;
    ASSERT_EQ(makeDatedFullBackup(path, "-before-converting-events-with-time-format-24h00"), BackupResult::done);
    EXPECT_EQ(toFsPath(path), dir / "Sicherungen-dauerhaft" /
                                  "2025-05-05-14-03-09-Termine-before-converting-events-with-time-format-24h00.qzv");
    EXPECT_EQ(readFileBytes(toFsPath(path)), "events");
    EXPECT_EQ(lastPermFullBackupDate, CDate(5, 5, 2025));
    EXPECT_EQ(CfgVars::evChangesSinceLastPermFullBackup, 0);

    CfgVars::evChangesSinceLastPermFullBackup = 100;
    clock.setLocal(2025, 5, 5, 23, 59, 59);
    EXPECT_FALSE(isPermanentBackupDue());
    clock.setLocal(2025, 5, 6, 0, 0, 1);
    EXPECT_TRUE(isPermanentBackupDue());
}

TEST_F(CalendarBackupsTest, PermanentBackupIsDueByChangesAndDays)
{
    struct Case {
        int events;
        int changes;
        int days;
        bool due;
    };
    for (const Case c : {Case{5, 12, 7, true}, Case{5, 12, 6, false}, Case{4, 12, 7, false}, Case{5, 5, 14, true},
                         Case{5, 5, 13, false}, Case{5, 15, 3, true}, Case{5, 25, 1, true}, Case{5, 24, 1, false}}) {
        numNormEvts = c.events;
        CfgVars::evChangesSinceLastPermFullBackup = c.changes;
        lastPermFullBackupDate = CDate(5, 5, 2025);
        lastPermFullBackupDate.subDays(c.days);
        EXPECT_EQ(isPermanentBackupDue(), c.due) << c.events << " events, " << c.changes << " changes, " << c.days
                                                 << " days";
    }
}

TEST_F(CalendarBackupsTest, ChangesCountOncePerWindowForTheNumberedBackups)
{
    clock.advanceMs(3600000);  // away from any window of an earlier test
    CfgVars::evChangesSinceLastCyclicFullBackup = 0;
    for (int i = 0; i < 3; ++i) {
        measureEventChangeInterval();
        clock.advanceMs(10000);
    }
    EXPECT_EQ(CfgVars::evChangesSinceLastPermFullBackup, 3);
    EXPECT_EQ(CfgVars::evChangesSinceLastCyclicFullBackup, 1);
    clock.advanceMs(10000);  // 40 s after the first change
    measureEventChangeInterval();
    EXPECT_EQ(CfgVars::evChangesSinceLastPermFullBackup, 4);
    EXPECT_EQ(CfgVars::evChangesSinceLastCyclicFullBackup, 2);
}

TEST_F(CalendarBackupsTest, LastStateAndPlainCopiesGoToTheirFolders)
{
    writeCalendar("on disk");
    bytesToSave = "saved";
    markEventDataModified();
    std::string plainPath;
    ASSERT_EQ(copyDataFileToBackupFolder(plainPath, "-before-deletion-of-invalid-events"), BackupResult::done);
    EXPECT_EQ(readFileBytes(dir / "Sicherungen-dauerhaft" /
                            "2025-05-05-14-03-09-Termine-before-deletion-of-invalid-events.qzv"),
              "on disk");
    EXPECT_EQ(saveCount, 0);

    ASSERT_EQ(writeLastStateBackup("Letzter-Stand-beim-Beenden.qzv"), BackupResult::done);
    EXPECT_EQ(readFileBytes(dir / "Sicherungen-letzter-Stand" / "Letzter-Stand-beim-Beenden.qzv"), "saved");
    EXPECT_EQ(makeYearMonthStamp(), "2025-05");
}

TEST_F(CalendarBackupsTest, FormatConversionNamesItsBackupOrTellsThatItFailed)
{
    writeCalendar("old format");
    // Either way the converted file is written at the background save's next tick.
    int saveRequests = 0;
    convertedFileSaveRequest.install([&saveRequests] { ++saveRequests; });
    const struct Uninstall {
        ~Uninstall() { convertedFileSaveRequest.install({}); }
    } uninstall;
    ScriptedMsgBoxPresenter boxes;
    boxes.queueAnswer(6);
    EXPECT_EQ(backupBeforeFormatConversion(), 6);
    EXPECT_EQ(saveRequests, 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, theStringMgr().getStr(815));
    const std::string fileName = "2025-05-05-14-03-09-Termine" + std::string(theStringMgr().getStr(812)) + ".qzv";
    EXPECT_NE(boxes.shown()[0].text.find(fileName), std::string::npos);
    EXPECT_EQ(readFileBytes(dir / "Sicherungen-dauerhaft" / toFsPath(fileName)), "old format");
    EXPECT_TRUE(isEventDataModified);

    // The data are modified now and cannot be saved: the box must not claim a backup.
    setBackupEventFileSave(nullptr);
    boxes.queueAnswer(6);
    backupBeforeFormatConversion();
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown()[1].title, theStringMgr().getStr(815));
    EXPECT_EQ(saveRequests, 2);
}

bool corruptingWriter(const fs::path& i_path, std::string_view i_bytes, std::error_code&)
{
    std::string bytes(i_bytes);
    bytes[bytes.size() / 2] ^= 0x20;
    writeFileBytes(i_path, bytes);
    return true;
}

TEST(CheckedFileCopyTest, ACorruptedCopyIsCaughtAndTheTargetKept)
{
    const ScopedTempDir dir;
    writeFileBytes(dir / "source", "the calendar");
    writeFileBytes(dir / "target", "older copy");
    std::error_code error;
    EXPECT_FALSE(copyFileChecked(dir / "source", dir / "target", error, &corruptingWriter));
    EXPECT_EQ(error, std::errc::io_error);
    EXPECT_EQ(readFileBytes(dir / "target"), "older copy");
    EXPECT_EQ(countFolderEntries(dir.get()), 2);

    error.clear();
    EXPECT_TRUE(copyFileChecked(dir / "source", dir / "target", error));
    EXPECT_FALSE(error);
    EXPECT_EQ(readFileBytes(dir / "target"), "the calendar");
    EXPECT_EQ(countFolderEntries(dir.get()), 2);
    EXPECT_FALSE(copyFileChecked(dir / "missing", dir / "target", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

}  // namespace

// A numbered backup taken for the calendar file before another one was opened is not made: the
// file opened since is the chain's newest copy, edited as the calendar, and a rotation would put
// the older calendar's copy in its place.
TEST_F(CalendarBackupsTest, ANumberedBackupTakenBeforeAnotherCalendarWasOpenedChangesNoSlot)
{
    fillFiveGenerations();
    const NumberedBackupJob takenBefore = takeNumberedBackupJob();
    evDataFileFullPathStr = fromFsPath(numbered(5));
    ASSERT_TRUE(writeCalendarDataFile(evDataFileFullPathStr, {}));
    const std::string edited = readFileBytes(numbered(5));
    DocBase document;
    ASSERT_EQ(document.loadEventFile(0, nullptr), EventLoadResult::loaded);
    EXPECT_EQ(rotateNumberedBackups(takenBefore), BackupResult::notSaved);
    EXPECT_EQ(numberedContents(), (std::array<std::string, 5>{"v1", "v2", "v3", "v4", edited}));
}

// A numbered backup opened as the calendar and saved there has companion files. They belong to it:
// when the copy moves to the next slot they move along, and a slot filled anew takes none that a
// copy of the same name left.
TEST_F(CalendarBackupsTest, CompanionFilesMoveAndGoWithTheirNumberedBackup)
{
    const auto giveCompanions = [](const fs::path& i_copy) {
        writeChecksumFile(fromFsPath(i_copy));
        saveLastStateCopy(fromFsPath(i_copy));
    };
    const auto companionsOf = [](const fs::path& i_copy) {
        std::vector<std::string> contents;
        for (const std::string& companion : companionFilePaths(fromFsPath(i_copy)))
            contents.push_back(readFileBytes(toFsPath(companion)));
        return contents;
    };
    fillFiveGenerations();
    giveCompanions(numbered(3));
    const std::vector<std::string> ofThird = companionsOf(numbered(3));
    ASSERT_EQ(ofThird, (std::vector<std::string>{digestTextToHex("v3"), "v3", digestTextToHex("v3")}));

    writeCalendar("v6");
    ASSERT_EQ(rotateNumberedBackups(takeNumberedBackupJob()), BackupResult::done);
    EXPECT_EQ(numberedContents(), (std::array<std::string, 5>{"v2", "v3", "v4", "v5", "v6"}));
    const std::vector<fs::path> expected = {numbered(1),
                                            numbered(2),
                                            toFsPath(fromFsPath(numbered(2)) + ".checksum"),
                                            toFsPath(fromFsPath(numbered(2)) + ".lastState"),
                                            toFsPath(fromFsPath(numbered(2)) + ".lastState.checksum"),
                                            numbered(3),
                                            numbered(4),
                                            numbered(5)};
    EXPECT_EQ(filesInFolder(dir / "Sicherungen-zyklisch"), expected);
    EXPECT_EQ(companionsOf(numbered(2)), ofThird);

    // Companions left under the name of a slot that is empty now.
    fs::remove_all(dir / "Sicherungen-zyklisch");
    writeCalendar("v7");
    ASSERT_EQ(rotateNumberedBackups(takeNumberedBackupJob()), BackupResult::done);
    giveCompanions(numbered(1));
    fs::remove(numbered(1));
    ASSERT_EQ(rotateNumberedBackups(takeNumberedBackupJob()), BackupResult::done);
    EXPECT_EQ(filesInFolder(dir / "Sicherungen-zyklisch"), std::vector<fs::path>{numbered(1)});
}

// A numbered backup and a last-state copy opened as the calendar and saved there hold what the user
// typed into them (their companion files tell so): the rotation does not let such a copy give way,
// neither as the oldest slot nor as the oldest of too many copies, and the last-state copy is not
// written over it, until it is kept as a dated copy in the permanent backups. From then on both go
// on as before.
TEST_F(CalendarBackupsTest, ACopyChangedAsTheCalendarWaitsUntilItIsKept)
{
    const fs::path lastState = dir / "Sicherungen-letzter-Stand" / "Letzter-Stand-beim-Start.qzv";
    const auto changeAsCalendar = [](const fs::path& i_copy, const std::string& i_bytes) {
        writeFileBytes(i_copy, i_bytes);
        writeChecksumFile(fromFsPath(i_copy));
        saveLastStateCopy(fromFsPath(i_copy));
    };
    fillFiveGenerations();
    changeAsCalendar(numbered(1), "v1 typed into");
    fs::create_directories(lastState.parent_path());
    changeAsCalendar(lastState, "last state typed into");
    writeCalendar("v6");
    const std::array<std::string, 5> before = {"v1 typed into", "v2", "v3", "v4", "v5"};

    CfgVars::evChangesSinceLastCyclicFullBackup = 5;
    EXPECT_EQ(rotateNumberedBackups(takeNumberedBackupJob()), BackupResult::changedCopyWaits);
    EXPECT_EQ(numberedContents(), before);
    EXPECT_EQ(CfgVars::evChangesSinceLastCyclicFullBackup, 5);
    // A fresh copy left over by a stopped rotation makes six: the oldest, changed, stays too.
    const fs::path fresh = toFsPath(freshCopyName(fromFsPath(numbered(5))));
    writeFileBytes(fresh, "v6");
    fs::last_write_time(numbered(1), fs::last_write_time(numbered(2)) - std::chrono::seconds(10));
    fs::last_write_time(fresh, fs::last_write_time(numbered(5)) + std::chrono::seconds(1));
    EXPECT_EQ(rotateNumberedBackups(takeNumberedBackupJob()), BackupResult::copyFailed);
    EXPECT_EQ(numberedContents(), before);
    EXPECT_EQ(writeLastStateBackup("Letzter-Stand-beim-Start.qzv"), BackupResult::changedCopyWaits);
    EXPECT_EQ(readFileBytes(lastState), "last state typed into");

    const std::vector<KeptBackupCopy> kept = keepChangedBackupCopies();
    ASSERT_EQ(kept.size(), 2u);
    const fs::path permanent = dir / "Sicherungen-dauerhaft";
    EXPECT_EQ(toFsPath(kept[0].copyPath), numbered(1));
    EXPECT_EQ(toFsPath(kept[0].keptPath),
              permanent / "2025-05-05-14-03-09-Termine-Sicherung-1-changedWhileOpenedAsCalendar.qzv");
    EXPECT_EQ(toFsPath(kept[1].copyPath), lastState);
    EXPECT_EQ(toFsPath(kept[1].keptPath),
              permanent / "2025-05-05-14-03-09-Letzter-Stand-beim-Start-changedWhileOpenedAsCalendar.qzv");
    EXPECT_EQ(readFileBytes(toFsPath(kept[0].keptPath)), "v1 typed into");
    EXPECT_EQ(readFileBytes(toFsPath(kept[1].keptPath)), "last state typed into");
    EXPECT_TRUE(keepChangedBackupCopies().empty());

    // The repair puts the fresh copy in place of the kept one, then the rotation adds its own.
    EXPECT_EQ(rotateNumberedBackups(takeNumberedBackupJob()), BackupResult::done);
    EXPECT_EQ(numberedContents(), (std::array<std::string, 5>{"v3", "v4", "v5", "v6", "v6"}));
    EXPECT_EQ(countFolderEntries(dir / "Sicherungen-zyklisch"), 5);
    EXPECT_EQ(writeLastStateBackup("Letzter-Stand-beim-Start.qzv"), BackupResult::done);
    EXPECT_EQ(filesInFolder(lastState.parent_path()), std::vector<fs::path>{lastState});
    EXPECT_EQ(readFileBytes(lastState), "v6");
}

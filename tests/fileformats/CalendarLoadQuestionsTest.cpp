/*
 * Tests what loading a calendar file asks, backs up, reports and changes on the way, and how
 * import notices are gathered. The fixture points the path globals into a temporary folder and
 * fixes clock and time zone. A test then writes a calendar file there, queues the answers to
 * message boxes, lets JsonFile read, and compares the boxes shown, the backup folder and the
 * globals. Answers must be queued before the load, which asks its questions while it runs.
 */
#include "common/FakeClock.h"
#include "common/FileBytes.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTempDir.h"
#include "common/ScopedTimeZone.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "event/ReminderAlarm.h"
#include "fileformats/EventJsonEntry.h"
#include "fileformats/FileFormatsTestSupport.h"
#include "fileformats/ImportMode.h"
#include "fileformats/ImportNotices.h"
#include "fileformats/JsonFile.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/SettingsAtStart.h"
#include "settings/SettingsDates.h"
#include "store/CalendarFilePaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The macro has to be a string literal, as the compiler joins it to the literal after it.
const std::string dataDir = ZANDREL_TEST_DATA_DIR "/fileformats/";

// The load of the calendar file: its path is set, backups go beside the settings file.
class CalendarLoadQuestionsTest : public ::testing::Test {
protected:
    // restore is given the globals in the initialiser list, while they still hold their old
    // values; the body changes them only afterwards.
    CalendarLoadQuestionsTest() : restore(settingsFilePathStr, evDataFileFullPathStr, evDataFileNameStr, importMode)
    {
        settingsFilePathStr = fromFsPath(tempDir / "zandrel.ini");
        evDataFileFullPathStr = fromFsPath(tempDir / "Termine.qzv");
        evDataFileNameStr = "Termine.qzv";
    }

    // An empty optional means that the load gave no records; the two counts are demanded by the
    // call and not looked at here.
    std::optional<EventRecords> load(JsonFile& io_file)
    {
        int numNormal = 0;
        int numSerial = 0;
        return io_file.readAndCountAllEventLines(numNormal, numSerial, 0);
    }

    static int countFiles(const fs::path& i_folder)
    {
        // The folder does not exist until a first backup is made, so a missing one counts as 0.
        return fs::exists(i_folder) ? countFolderEntries(i_folder) : 0;
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // globals are restored before the folder goes, and the clock outlives the object that
    // installed it. The zone has Central European rules, under which the fixed date of 20 March is
    // still in winter time.
    ScopedTimeZone zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
    FakeClock fakeClock{2024, 3, 20, 10, 30, 45, 60};
    platform::ScopedClock scopedClock{fakeClock};
    JsonFileGlobalsGuard globals;
    ScopedTempDir tempDir;
    RestoreOnExit<std::string, std::string, std::string, ImportMode> restore;
};

TEST_F(CalendarLoadQuestionsTest, OldFormatIsConvertedOnlyAfterTheQuestionAndABackup)
{
    const std::string oldBytes = readFileBytes(dataDir + "calendar-1.3.qzv");
    const fs::path backups = tempDir / "Sicherungen-dauerhaft";
    {
        writeFileBytes(tempDir / "Termine.qzv", oldBytes);
        ScriptedMsgBoxPresenter boxes;
        boxes.queueAnswer(IDYES_MBRESULT);  // end the program instead
        JsonFile file(evDataFileFullPathStr, IN_FDIR, false);
        EXPECT_FALSE(load(file).has_value());
        // Tells the user's refusal from a load that gave no records for another reason.
        EXPECT_TRUE(file.wasConversionDeclined);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].title, theStringMgr().getStr(799));
        EXPECT_EQ(countFiles(backups), 0);
    }
    {
        // The file is not written again: this load reads what the declined one left, and so also
        // relies on that one having changed nothing.
        ScriptedMsgBoxPresenter boxes;
        boxes.queueAnswer(IDNO_MBRESULT);  // convert
        JsonFile file(evDataFileFullPathStr, IN_FDIR, false);
        const auto events = load(file);
        ASSERT_TRUE(events.has_value());
        EXPECT_EQ(events->size(), 2u);
        EXPECT_FALSE(file.wasConversionDeclined);
        // The question, where the backup before the conversion is, and the 24:00 notice.
        ASSERT_EQ(boxes.shown().size(), 3u);
        EXPECT_EQ(boxes.shown()[1].title, theStringMgr().getStr(815));
        EXPECT_EQ(boxes.shown()[2].title, "Datum-/Uhrzeitformat musste konvertiert werden");
        EXPECT_NE(boxes.shown()[2].text.find("Es wurden 1 Event(s)"), std::string::npos);
        // Both backups hold the file as it was.
        ASSERT_EQ(countFiles(backups), 2);
        // Equal bytes in both show that the file on disk was still unconverted when the second
        // backup was made.
        for (const fs::directory_entry& entry : fs::directory_iterator(backups))
            EXPECT_EQ(readFileBytes(entry.path()), oldBytes) << entry.path();
        const std::string name24h = "-before-converting-events-with-time-format-24h00.qzv";
        EXPECT_NE(boxes.shown()[2].text.find(name24h), std::string::npos);
    }
}

// An old format's frame without an event is an empty calendar, to the import as to the load.
TEST_F(CalendarLoadQuestionsTest, AnOldFormatsEmptyFrameImportsAsNoEvents)
{
    writeFileBytes(tempDir / "Alt.qzv", "{\r\n  \"VERSION_DATA\":\r\n    {\"DATA_FMT_VERS\":\"V1.3\"},\r\n  \"UID_DATA\":\r\n"
                                        "    {\"LATEST_UIDAPPDIX\":\"1\"},\r\n  \"EVENT_DATA\":[\r\n  ]\r\n}\r\n");
    // No answer is queued, since the old version number must not bring up the conversion question
    // here.
    ScriptedMsgBoxPresenter boxes;
    JsonFile file(fromFsPath(tempDir / "Alt.qzv"), IN_FDIR, false);
    int numNormal = 0;
    int numSerial = 0;
    const auto events = file.readAndCountAllEventLines(numNormal, numSerial, 1);
    // A value that holds no events is the empty calendar; a failed read would give no value at
    // all.
    ASSERT_TRUE(events.has_value());
    EXPECT_TRUE(events->empty());
    EXPECT_FALSE(file.wasReadAborted());
    EXPECT_TRUE(boxes.shown().empty());
}

// The backup before 24:00 is converted is a dated full backup of the file as it was: the next
// one is due from today on.
TEST_F(CalendarLoadQuestionsTest, TheBackupBefore24hIsConvertedCountsAsADatedFullBackup)
{
    const RestoreOnExit<CDate, int> restoreBackupCount(lastPermFullBackupDate, CfgVars::evChangesSinceLastPermFullBackup);
    // Both start at values the load has to change: the date to the fake clock's today, the count
    // of changes to 0.
    lastPermFullBackupDate = CDate(1, 1, 2020);
    CfgVars::evChangesSinceLastPermFullBackup = 9;
    std::string bytes = readFileBytes(dataDir + "calendar-1.7.qzv");
    // Fifteen is the length with both quotes, the same for the new text. Should the time be absent
    // from the data file, replace throws on npos and the test fails instead of going on without a
    // 24:00.
    bytes.replace(bytes.find("\"20240315T0930\""), 15, "\"20240315T2400\"");
    writeFileBytes(tempDir / "Termine.qzv", bytes);

    ScriptedMsgBoxPresenter boxes;
    JsonFile file(evDataFileFullPathStr, IN_FDIR, false);
    ASSERT_TRUE(load(file).has_value());
    // This format version brings no conversion question, so the 24:00 notice is the only box.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Datum-/Uhrzeitformat musste konvertiert werden");
    const fs::path backups = tempDir / "Sicherungen-dauerhaft";
    // Has to stop the test on a wrong count, because the next line dereferences the iterator,
    // which is not allowed on an empty folder.
    ASSERT_EQ(countFiles(backups), 1);
    EXPECT_EQ(readFileBytes(fs::directory_iterator(backups)->path()), bytes);
    EXPECT_EQ(lastPermFullBackupDate, CDate(20, 3, 2024));
    EXPECT_EQ(CfgVars::evChangesSinceLastPermFullBackup, 0);
}

// Written and read back as a load does; the texts of the shown reminders are collected.
std::vector<std::string> shownReminders;

// Takes the place of the reminder dialog during a load. It is a plain function without an object,
// so it leaves the texts in a global, and it clears the alarm flag to let the test see whether
// changes to io_event reach the loaded record.
int recordReminder(const QorDateTime&, const QorDateTime&, const QorDateTime&, Event& io_event, int, int,
                   bool i_closingAllowed, bool*)
{
    // The overdue reminders of the load cannot be put off.
    EXPECT_FALSE(i_closingAllowed);
    shownReminders.push_back(io_event.text);
    io_event.doShowAlarm = false;
    return 7;
}

TEST_F(CalendarLoadQuestionsTest, VeryOldRemindersShowSevenThenOneNotice)
{
    std::vector<Event> events;
    for (int i = 0; i < 9; ++i) {
        // The reference holds only until the next emplace_back, which may move the records.
        Event& event = events.emplace_back();
        event.startDate = CDate(1 + i, 6, 2021);
        event.endDate = event.startDate;
        event.mainType = APP_MTYPE;
        event.evType = NORMAL_ETYPE;
        // 31 zeros and one digit make 32 characters, a well-formed uid that differs in each of the
        // nine records.
        event.uid = std::string(31, '0') + std::to_string(i);
        event.doShowAlarm = true;
        event.text = "Alt " + std::to_string(i);
    }
    // Due last year: not very old.
    Event& recent = events.emplace_back(events.front());
    // The copy still has the uid of the first record and its set alarm flag; only dates and text
    // are changed.
    recent.startDate = CDate(1, 6, 2023);
    recent.endDate = recent.startDate;
    recent.text = "Letztes Jahr";
    ASSERT_TRUE(writeCalendarDataFile(evDataFileFullPathStr, events));

    shownReminders.clear();
    setReminderAlarmHandler(&recordReminder);
    ScriptedMsgBoxPresenter boxes;
    JsonFile file(evDataFileFullPathStr, IN_FDIR, false);
    const auto read = load(file);
    // Taken out before the first ASSERT, so that a failing test does not leave the handler
    // installed.
    setReminderAlarmHandler(nullptr);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(shownReminders.size(), 7u);
    EXPECT_EQ(shownReminders.front(), "Alt 0");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].title.find("Anzeige weiterer"), std::string::npos);
    // Counts all nine records of 2021, also the two that were no longer shown after the seventh.
    EXPECT_EQ(numVeryOldReminders, 9);
    EXPECT_TRUE(isEventDataModified);
    // What the reminder wrote back stays with the record.
    EXPECT_FALSE((*read)[0].doShowAlarm);
    // The flag is still set, so last year's record was not handed to the handler.
    EXPECT_TRUE((*read)[9].doShowAlarm);
}

TEST_F(CalendarLoadQuestionsTest, MalformedUidsGetANewIdentityUnlessAnImportMatchesByThem)
{
    // One digit short of the 32 a uid needs.
    const std::string shortUid(31, 'A');
    struct Case {
        bool importMark;
        ImportMode mode;
        std::string uid;
        bool isKept;
    };
    // A malformed uid is kept only if the import mark is set and the mode is SYNC_IMODE or
    // OVERWRITE_IMODE. An empty one is replaced even then, as there is nothing to match by.
    const Case cases[] = {
        {false, ADD_IMODE, shortUid, false},
        {false, SYNC_IMODE, shortUid, false},
        {true, ADD_IMODE, shortUid, false},
        {true, SYNC_IMODE, shortUid, true},
        {true, OVERWRITE_IMODE, shortUid, true},
        {true, SYNC_IMODE, "", false},
    };
    for (const Case& c : cases) {
        importMode = c.mode;
        isImportRunning = c.importMark;
        Event event;
        event.readFromJsonLine("    {\"DTSTART\":\"20240315T0930\",\"UID\":\"" + c.uid + "\",\"TEXT\":\"x\"}",
                               c.importMark);
        // The value of a new uid is not known beforehand, so its length has to do.
        if (c.isKept)
            EXPECT_EQ(event.uid, c.uid) << c.mode;
        else
            EXPECT_EQ(event.uid.size(), 32u) << c.mode << " " << c.importMark;
    }
}

TEST(ImportNoticesTest, TheBoxListsUpToTheLimitAndTheProtocolEverything)
{
    const RestoreOnExit<int> restoreLimit(importNoticeListLimit);
    importNoticeListLimit = 3;
    clearImportNotices();
    for (int i = 1; i <= 5; ++i) {
        ImportNoticeList& exports = getImportNotices(ImportNoticeKind::exportNotice);
        // The count is raised before the text is appended, in this order for both kinds. With a
        // limit of 3, the dialog text takes E1 to E3, the fourth notice adds the one hint at the
        // protocol, and the fifth adds nothing more.
        ++exports.count;
        appendExportNotice("E" + std::to_string(i), "");
        ++getImportNotices(ImportNoticeKind::emailReminder).count;
        appendImportNotice(ImportNoticeKind::emailReminder, "C" + std::to_string(i));
    }
    const ImportNoticeList& exports = getImportNotices(ImportNoticeKind::exportNotice);
    EXPECT_EQ(exports.protocolText, "E1\n\nE2\n\nE3\n\nE4\n\nE5\n\n");
    EXPECT_EQ(exports.dialogText, "E1\n\nE2\n\nE3\n\n" + makeMoreEventsInProtocolNotice());
    // The e-mail list stops at the limit too, but without that hint.
    EXPECT_EQ(getImportNotices(ImportNoticeKind::emailReminder).dialogText, "C1\n\nC2\n\nC3\n\n");
    clearImportNotices();
    EXPECT_EQ(getImportNotices(ImportNoticeKind::exportNotice).count, 0);
}

}  // namespace

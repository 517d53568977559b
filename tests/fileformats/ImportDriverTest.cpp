/*
 * Tests runEventImport(), which brings events into the calendar from a path argument, a
 * handed-over file, a cloud download or the file dialog. A test plays the user by queueing answers
 * for the message boxes and the file chooser, calls run(), then checks the result code, the boxes
 * shown, the stored events and the files on disk. Answers must be queued before run(), in the
 * order in which the driver asks. The fixture puts the global settings into a known state,
 * replaces the program's windows by counting callbacks and stores one event, "Gespeichert", as the
 * starting calendar. The boxes shown add up within a test, so loops compare with the count taken
 * before each run.
 */
#include "IcalTestSupport.h"
#include "common/FileBytes.h"
#include "common/ScriptedFileChooser.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/MsgBoxDialog.h"
#include "dialogs/MsgBoxDialogPresenter.h"
#include "fileformats/EventImport.h"
#include "fileformats/EventJsonEntry.h"
#include "fileformats/ExportState.h"
#include "fileformats/ImExportProtocol.h"
#include "fileformats/IcalImportNotices.h"
#include "fileformats/ImportDriverState.h"
#include "fileformats/ImportJob.h"
#include "fileformats/ImportMode.h"
#include "fileformats/ImportNotices.h"
#include "fileformats/ImportReports.h"
#include "fileformats/ImportUi.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsStoreState.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFileTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The mode question is an ordinary message box, so its answer is a button result: Yes, the first
// button, selects adding and No selects synchronising.
constexpr int modeAdd = IDYES_MBRESULT;
constexpr int modeSync = IDNO_MBRESULT;

// ASCII text as UTF-16, the zero byte of each character first in big-endian byte order.
std::string asUtf16(const std::string& i_ascii, bool i_isBigEndian)
{
    // No byte order mark is written; a caller that wants one puts it in front. For example "A"
    // becomes the bytes 00 41 in big-endian order and 41 00 otherwise.
    std::string wide;
    // The braces matter: they build a string of the two listed characters, while parentheses would
    // mean a repeat count and a fill character.
    for (const char c : i_ascii)
        wide += i_isBigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return wide;
}

// Builds an all-day event; i_day is written as YYYYMMDD, so "20240405" is CDate(5, 4, 2024). The
// LAST-MODIFIED stamp is the same for all events made here, so importing an event again brings no
// newer version of it. UID and summary go in raw, and a caller must escape them as iCal demands.
std::string veventOn(const std::string& i_day, const std::string& i_uid, const std::string& i_summary)
{
    return icalEvent("UID:" + i_uid + "\r\nDTSTART;VALUE=DATE:" + i_day + "\r\nSUMMARY:" + i_summary +
                     "\r\nLAST-MODIFIED:20240101T120000Z\r\n");
}

// What the driver asked of the program's windows.
struct UiCalls {
    // Counted by the callbacks that the fixture's constructor installs; every test starts with a
    // fresh fixture and so from zero.
    int calendarSwitches = 0;
    int lastImportedLists = 0;
    std::vector<CDate> jumps;
    int afterImports = 0;
};

// Each test gets its own object, but the driver works on globals that outlive it. The fixture
// therefore has to hand back the settings and the window callbacks it replaced, or later tests
// would start from this test's state.
class ImportDriverTest : public CalendarFileTest {
protected:
    // The settings are handed to driverRestore in the initialiser list, before the body overwrites
    // them. A driver setting that a new test changes must be added there or get a RestoreOnExit of
    // its own in the test.
    ImportDriverTest()
        : driverRestore(importMode, CfgVars::lastImportExt, CfgVars::doConfirmImportFinish,
                        CfgVars::lastImportGoToAnswer, CfgVars::doConfirmImportsInitiatedByExtern,
                        CfgVars::doShowFirstImportModeDlgPage, importDoneSinceStart, pendingExternalImportPath)
    {
        docViewController = &view;
        importMode = ADD_IMODE;
        CfgVars::lastImportExt = ".qzv";
        CfgVars::doConfirmImportFinish = true;
        // With both this flag and the first mode page off, a handed-over file is imported without
        // a question; the test of a declined file switches the confirmation on again.
        CfgVars::doConfirmImportsInitiatedByExtern = false;
        CfgVars::doShowFirstImportModeDlgPage = false;
        importDoneSinceStart = false;
        // The callbacks capture this fixture, so they may stay installed only as long as it lives;
        // the destructor takes them out.
        ImportUi ui;
        ui.switchToCalendarView = [this](DocViewIfc*) { ++calls.calendarSwitches; };
        ui.goToDate = [this](DocViewIfc*, float, const CDate& i_date) { calls.jumps.push_back(i_date); };
        ui.showLastImportedList = [this](DocViewIfc*) { ++calls.lastImportedLists; };
        // Reads the member when the driver asks, not now, so a test can change the flag between
        // two runs.
        ui.isCloudListShown = [this] { return isCloudListShown; };
        ui.downloadFolder = [this] { return fromFsPath(downloads); };
        ui.afterEventsImported = [this] { ++calls.afterImports; };
        // setImportUi() returns the callbacks it replaces, which are kept for the destructor.
        previousUi = setImportUi(std::move(ui));
        fs::create_directories(downloads);
        // This event has index 0 in normEvtArray, so the first plain event that an import adds to
        // it is found at index 1.
        store({makeDatedEvent(CDate(1, 3, 2024), -1, "Gespeichert")}, {});
        // Saving makes the calendar file exist on disk, which tests then copy or compare byte by
        // byte.
        EXPECT_TRUE(doc.saveEventFile());
        // Notices are collected in shared state; any left from before would show up in the first
        // report of this test.
        clearImportNotices();
    }
    ~ImportDriverTest() override
    {
        // Must happen while the members still exist, because the installed callbacks refer to
        // calls, downloads and isCloudListShown.
        setImportUi(std::move(previousUi));
        clearImportNotices();
    }

    // Writes the given events wrapped in a calendar into the test folder and returns the path in
    // the program's text form. Empty i_events give a calendar without events, enough for imports
    // that are refused before the file matters.
    std::string writeIcs(const std::string& i_name, const std::string& i_events)
    {
        const fs::path path = dir / i_name;
        writeBytes(path, icalCalendar(i_events));
        return fromFsPath(path);
    }

    // An empty path means that no file was named: the driver then takes the pending handed-over
    // file, the cloud job's download or asks with the file dialog. The tests expect 0 when the
    // user accepts the jump to the imported events, 2 when the start is refused or cancelled, and
    // 1 for the other runs, including those that took no event.
    int run(const std::string& i_path, const ImportJob& i_job = ImportJob())
    {
        return runEventImport(&view, &doc, i_path, i_job);
    }

    // Covers all boxes since the test began, not just those of the last run.
    std::vector<std::string> shownTitles() const
    {
        std::vector<std::string> titles;
        for (const platform::MsgBoxDesc& box : boxes.shown())
            titles.push_back(box.title);
        return titles;
    }

    // The types stand in the order of the constructor's arguments. Being declared first among the
    // members, it is also destroyed last of them.
    RestoreOnExit<ImportMode, std::string, bool, int, bool, bool, bool, fs::path> driverRestore;
    FakeView view;
    ScriptedFileChooser chooser;
    UiCalls calls;
    bool isCloudListShown = false;
    // The base class's dir is already set up when this is initialised. The folder itself is
    // created in the constructor's body.
    fs::path downloads = dir / "downloads";
    ImportUi previousUi;
};

TEST_F(ImportDriverTest, APathArgumentImportsWithoutDialogModeQuestionOrReport)
{
    // Differs from the fixture's ADD_IMODE, so the check below shows that the import keeps the
    // mode it finds instead of setting one.
    importMode = SYNC_IMODE;
    const std::string path = writeIcs("Ferien.ics", veventOn("20240405", "f1", "Ferien"));
    EXPECT_EQ(run(path), 1);
    EXPECT_TRUE(chooser.fileRequests.empty());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(importMode, SYNC_IMODE);
    EXPECT_EQ(storedTexts(), (std::vector<std::string>{"Gespeichert", "Ferien"}));
    // Reads the file itself: storedTexts() shows the events in memory, this shows that the import
    // also saved them.
    EXPECT_NE(readFileBytes(calendarFile()).find("Ferien"), std::string::npos);
    EXPECT_TRUE(importDoneSinceStart);
    EXPECT_FALSE(isImportRunning);
    EXPECT_EQ(calls.afterImports, 1);
}

// Without the end report a path argument's import still tells what it left out or changed, and
// nothing of the reminders it converted.
TEST_F(ImportDriverTest, APathArgumentStillTellsWhatTheCalendarLacksOfTheFile)
{
    // Three events: t1 is fine; t2 has a Cyrillic letter in its UID, Greek ones in its subject and
    // two reminders; t3 starts on 30 February. So the import has one event to leave out, one UID
    // to change and one reminder to drop.
    const std::string path = writeIcs(
        "Teils.ics", veventOn("20240405", "t1", "Gut") +
                         icalEvent("UID:t2-\xd0\x9d\r\nDTSTART:20240406T100000\r\nSUMMARY:\xce\xb1 und \xce\xb2\r\n"
                                   "BEGIN:VALARM\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"
                                   "BEGIN:VALARM\r\nTRIGGER:-PT5M\r\nEND:VALARM\r\n") +
                         icalEvent("UID:t3\r\nDTSTART:20240230T100000\r\nSUMMARY:Kaputt\r\n"));
    EXPECT_EQ(run(path), 1);
    // A character that Windows-1252 lacks is kept in the subject as its UTF-8 bytes in hex between
    // two 0x81 bytes: alpha, CE B1, becomes "CEB1". The literals are split because C++ would
    // otherwise read the C after \x81 as a further hex digit.
    EXPECT_EQ(storedTexts(), (std::vector<std::string>{"Gespeichert", "Gut", "\x81" "CEB1\x81 und \x81" "CEB2\x81"}));
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Events der ICAL-Datei wurden nicht importiert",
                                                       "Zeichen wurden beim Import durch \"?\" ersetzt"}));
    ASSERT_EQ(boxes.shown().size(), 2u);
    // The total counts imported events, so t3, which was left out, is missing from it: 2, not 3.
    EXPECT_NE(boxes.shown()[1].text.find("1 von 2 importierten Events enthielten in ihrer UID"), std::string::npos)
        << boxes.shown()[1].text;
    // t2 has two reminders, yet no notice of this kind may remain, since a later import would
    // report it as its own.
    EXPECT_EQ(getImportNotices(ImportNoticeKind::firstReminderOnly).count, 0);
}

TEST_F(ImportDriverTest, ACalendarDataFileMeetsTheStoredEventsByTheirUids)
{
    // The copy holds the same event with the same UID as the calendar. Its upper-case ending also
    // checks that the file type is recognised regardless of case.
    const fs::path copy = dir / "Kopie.QZV";
    fs::copy_file(calendarFile(), copy);
    // Synchronising comes first, while the calendar still holds the one event: it meets its own
    // UID and adds nothing. Adding then takes the event a second time, which makes the two
    // expected below.
    for (const ImportMode mode : {SYNC_IMODE, ADD_IMODE}) {
        SCOPED_TRACE(mode);
        importMode = mode;
        EXPECT_EQ(run(fromFsPath(copy)), 1);
        EXPECT_EQ(lastImportEventCount, mode == ADD_IMODE ? 1 : 0);
    }
    EXPECT_EQ(storedTexts(), (std::vector<std::string>{"Gespeichert", "Gespeichert"}));
    // The added copy must get a new UID; with the old one, two events in the calendar would share
    // an identity.
    EXPECT_NE(normEvtArray[0].uid, normEvtArray[1].uid);
}

// A UID that Windows-1252 cannot hold keeps its characters as numbers: a synchronising import
// meets its own event again and never another one whose UID differs only in such characters.
TEST_F(ImportDriverTest, UidsThatDifferOnlyInCharactersWindows1252LacksStayTwoEvents)
{
    importMode = SYNC_IMODE;
    // The two UIDs differ only in their last letter, U+041D here and U+0416 in the next file. If
    // both were reduced to a plain "?", the second import would overwrite the first event.
    const std::string first = writeIcs("Erst.ics", veventOn("20240405", "Treffen\\;1\\,2-\xd0\x9d", "Erst"));
    const std::string second = writeIcs("Dann.ics", veventOn("20240405", "Treffen\\;1\\,2-\xd0\x96", "Dann"));
    // Each file is read twice, the second time with both events already in the calendar, so a
    // wrong match would show as a changed subject or a further event.
    for (const std::string& path : {first, second, second, first})
        EXPECT_EQ(run(path), 1);
    // The calendar's events by subject and the file's UID each keeps.
    std::vector<std::string> extUids;
    // lastNormEvtIdx is the index of the last event, not a count, hence the <=.
    for (int idx = 0; idx <= lastNormEvtIdx; ++idx)
        extUids.push_back(normEvtArray[idx].text + " " + normEvtArray[idx].extUid);
    // Sorted so that the comparison does not depend on the order in which the calendar keeps its
    // events. "Gespeichert " ends in a blank because that event has no UID from a file.
    std::ranges::sort(extUids);
    EXPECT_EQ(extUids,
              (std::vector<std::string>{"Dann Treffen;1,2-?U+0416", "Erst Treffen;1,2-?U+041D", "Gespeichert "}));
    const std::vector<std::string> titles = shownTitles();
    EXPECT_NE(std::ranges::find(titles, "Zeichen wurden beim Import durch \"?\" ersetzt"), titles.end());
}

// Follows two dialog imports in a row. The first starts with ".qzv" as the remembered ending and
// changes it; the second must open on the changed one.
TEST_F(ImportDriverTest, TheDialogAsksTheModeReportsAndRemembersTheEnding)
{
    const std::string path = writeIcs("Termine.ICS", veventOn("20240405", "t1", "Termin"));
    chooser.queueAnswer(toFsPath(path));
    boxes.queueAnswer(modeAdd);
    boxes.queueAnswer(IDYES_MBRESULT);  // go to the first imported event
    // Result 0 belongs to the accepted jump; the same import with a declined jump gives 1.
    EXPECT_EQ(run(""), 0);
    ASSERT_EQ(chooser.fileRequests.size(), 1U);
    EXPECT_EQ(chooser.fileRequests[0].filters[0].pattern, "*.qzv");
    EXPECT_EQ(chooser.fileRequests[0].selectedFilter, 0U);
    // The ending is kept as the file name spells it. The preselection in the next dialog must
    // therefore ignore case to find "*.ics".
    EXPECT_EQ(CfgVars::lastImportExt, ".ICS");
    EXPECT_EQ(boxes.shown().size(), 2U);
    EXPECT_EQ(calls.jumps, std::vector<CDate>{CDate(5, 4, 2024)});
    // The imported event follows the stored one, so it has index 1 and must carry the mark of the
    // last import.
    EXPECT_NE(normEvtArray[1].markFlags & importedMarkBit, 0);

    // The next dialog starts on the iCal entry, the list in its order; a cancel ends the import
    // before anything else.
    EXPECT_EQ(run(""), 2);
    ASSERT_EQ(chooser.fileRequests.size(), 2U);
    EXPECT_EQ(chooser.fileRequests[1].filters[0].pattern, "*.qzv");
    EXPECT_EQ(chooser.fileRequests[1].filters[1].pattern, "*.ics");
    EXPECT_EQ(chooser.fileRequests[1].selectedFilter, 1U);
    EXPECT_EQ(boxes.shown().size(), 2U);
}

// Each import first puts the calendar as it was into a dated backup named after the file; the
// imported events are coloured as the setting says, and the jump to them shows every kind.
TEST_F(ImportDriverTest, AnImportBacksUpTheCalendarColoursItsEventsAndTheJumpShowsAllKinds)
{
    // The fixture does not restore these settings, so the test has to do it itself.
    const RestoreOnExit<bool, bool, bool, bool, bool, bool> restore(
        CfgVars::doShowImportEvtsColored, importMarksShown, anyEventKindShown, CfgVars::doShowNormalApp,
        CfgVars::doShowSerApp, CfgVars::doShowBirth);
    // Taken before the first import, as the backup must hold exactly this state and not the one
    // after it.
    const std::string before = readFileBytes(calendarFile());
    // With these kinds switched off, an imported event would stay hidden after the jump; the
    // import has to switch them on.
    CfgVars::doShowNormalApp = false;
    CfgVars::doShowSerApp = false;
    anyEventKindShown = false;
    for (const bool isColoured : {true, false}) {
        SCOPED_TRACE(isColoured);
        CfgVars::doShowImportEvtsColored = isColoured;
        // Starts from the opposite value, so the check after the run can succeed only if the
        // import itself set the flag.
        importMarksShown = !isColoured;
        // The second round synchronises. With the UID of the first round it would meet the
        // existing event and add nothing, leaving no new event to jump to.
        const std::string uid = isColoured ? "f1" : "f2";
        // The name has two dots: only the last ending may be dropped, so the backup's name keeps
        // "Ferien.2024".
        chooser.queueAnswer(toFsPath(writeIcs("Ferien.2024.ics", veventOn("20240405", uid, "Ferien"))));
        boxes.queueAnswer(modeSync);
        boxes.queueAnswer(IDYES_MBRESULT);
        EXPECT_EQ(run(""), 0);
        EXPECT_EQ(importMarksShown, isColoured);
        // Checked in the first round only: by the second, the calendar has changed and no longer
        // matches the bytes in before.
        if (isColoured) {
            std::vector<fs::path> backups;
            for (const auto& entry : fs::directory_iterator(toFsPath(getBackupFolderPath())))
                backups.push_back(entry.path());
            ASSERT_EQ(backups.size(), 1U);
            EXPECT_TRUE(backups[0].filename().string().ends_with("-vor-Import-von-Ferien.2024.qzv")) << backups[0];
            EXPECT_EQ(readFileBytes(backups[0]), before);
        }
    }
    EXPECT_TRUE(anyEventKindShown);
    EXPECT_TRUE(CfgVars::doShowNormalApp && CfgVars::doShowSerApp && CfgVars::doShowBirth);
    const std::string birthdaysOnly = theStringMgr().getStr(215);
    EXPECT_NE(doc.getShownEventKindsText(false), birthdaysOnly) << "the captions read the flag the jump set";
}

TEST_F(ImportDriverTest, AnImportThatAddsNothingSavesNothingAndLeavesTheCloudList)
{
    const std::string path = writeIcs("Doppelt.ics", veventOn("20240405", "d1", "Doppelt"));
    // The first run, by path, puts the event into the calendar, so that the second has nothing new
    // to take.
    ASSERT_EQ(run(path), 1);
    const std::string saved = readFileBytes(calendarFile());
    // Set only now, so that the second run is the one that finds the cloud list open.
    isCloudListShown = true;
    chooser.queueAnswer(toFsPath(path));
    boxes.queueAnswer(modeSync);
    boxes.queueAnswer(IDNO_MBRESULT);
    EXPECT_EQ(run(""), 1);
    EXPECT_EQ(lastImportEventCount, 0);
    // Equal bytes show that the file was not written with other content when no event was added.
    EXPECT_EQ(readFileBytes(calendarFile()), saved);
    EXPECT_EQ(calls.calendarSwitches, 1);
}

TEST_F(ImportDriverTest, ACancelledCloudQuestionDeletesTheDownload)
{
    const fs::path download = downloads / "3f9a1c";
    writeBytes(download, icalCalendar(veventOn("20240405", "c1", "Cloud")));
    // Recording the path is what entitles the import to delete the file afterwards; an unrecorded
    // file stays, as later tests show.
    rememberImportDownload(fromFsPath(download));
    boxes.queueAnswer(IDCANCEL_MBRESULT);
    // The job names the file twice: by its catalogue name, whose ending tells the format, and by
    // its local name within the download folder.
    EXPECT_EQ(run("", ImportJob(2, "Feiertage.ics", "3f9a1c")), 2);
    EXPECT_FALSE(fs::exists(download));
    EXPECT_EQ(storedTexts(), std::vector<std::string>{"Gespeichert"});
}

// A cloud job first asks for the mode; only then the reader is chosen by the catalogue name's
// ending, and only the download recorded under a plain local name is read. Any other job ends with
// text 120 after the question; the recorded download is deleted in every case.
TEST_F(ImportDriverTest, ACloudJobAsksTheModeThenReadsOnlyTheRecordedDownloadOfAnIcsName)
{
    // isRecorded tells whether the download is registered before the run, result is the expected
    // return code.
    struct CloudCase {
        const char* catalogName;
        const char* localName;
        bool isRecorded;
        int result;
    };
    // The first case alone is accepted, in spite of its upper-case ending. The others each break
    // one rule: a path separator in the catalogue name, slash or backslash, an ending other than
    // .ics, even the program's own .qzv, a local name that leaves the download folder, or a
    // download that was not recorded.
    const CloudCase cases[] = {
        {"Feiertage.ICS", "a1", true, 1},    {"../Feiertage.ics", "a1", true, 2}, {"sub\\x.ics", "a1", true, 2},
        {"Kalender.qzv", "a1", true, 2},     {"Kalender.txt", "a1", true, 2},     {"Feiertage.ics", "../a1", false, 2},
        {"Feiertage.ics", "a1", false, 2},
    };
    for (const CloudCase& test : cases) {
        SCOPED_TRACE(std::string(test.catalogName) + " " + test.localName);
        const fs::path download = downloads / "a1";
        // Written anew in each round, since a recorded download is gone after its run.
        writeBytes(download, icalCalendar(veventOn("20240405", "c1", "Cloud")));
        if (test.isRecorded)
            rememberImportDownload(fromFsPath(download));
        const std::size_t shownBefore = boxes.shown().size();
        boxes.queueAnswer(modeAdd);
        // An accepted file leads to the question about the jump, which needs a second answer. A
        // refused one ends with a plain message instead, so both kinds show two boxes.
        if (test.result != 2)
            boxes.queueAnswer(IDNO_MBRESULT);
        EXPECT_EQ(run("", ImportJob(2, test.catalogName, test.localName)), test.result);
        // A recorded download is deleted even when its name was refused; an unrecorded one must be
        // left alone.
        EXPECT_EQ(fs::exists(download), !test.isRecorded);
        ASSERT_EQ(boxes.shown().size(), shownBefore + 2);
        ASSERT_FALSE(boxes.shown()[shownBefore].buttons.empty());
        // The mode question has to be the first box for refused names too, which shows that the
        // name is checked after it.
        EXPECT_EQ(boxes.shown()[shownBefore].buttons[0].text, " Im Add-Modus importieren ");
        if (test.result == 2) {
            EXPECT_EQ(boxes.shown().back().text, theStringMgr().getStr(120));
        }
        deleteImportDownload(fromFsPath(download));
    }
}

TEST_F(ImportDriverTest, OnlyRecordedPendingFilesAreDeletedAfterTheirImport)
{
    for (const bool isRecorded : {false, true}) {
        SCOPED_TRACE(isRecorded);
        // The name looks like a temporary import file in both rounds, so the differing outcome can
        // come only from the record.
        const std::string path =
            writeIcs("Urlaub-ZandrelTempImport-.ics", veventOn("20240405", "u1", "Urlaub"));
        if (isRecorded)
            rememberImportDownload(path);
        pendingExternalImportPath = path;
        // Without a path argument the pending file is taken, and no file dialog opens. The pending
        // path must be empty afterwards, or the next import would take the same file again.
        EXPECT_EQ(run(""), 1);
        EXPECT_TRUE(chooser.fileRequests.empty());
        EXPECT_TRUE(pendingExternalImportPath.empty());
        EXPECT_EQ(fs::exists(toFsPath(path)), !isRecorded);
    }
}

// A handed-over file is read from its own name, also where no Windows-1252 text can write it:
// characters of other scripts, a byte that is no UTF-8.
TEST_F(ImportDriverTest, AHandedOverFileNamedInAnyScriptIsImportedFromItsOwnFile)
{
    // What a conversion to Windows-1252 would turn the names into.
    writeBytes(dir / "Kalender_??.ics", icalCalendar(veventOn("20240407", "w1", "Falsch")));
    // In Windows-1252 the byte FF is the letter whose UTF-8 form is C3 BF, so a detour through
    // that encoding would open this file instead of the handed-over one. The test needs a file
    // system that accepts a lone FF byte and "?" in names.
    writeBytes(dir / "Datei-\xc3\xbf.ics", icalCalendar(veventOn("20240407", "w2", "Falsch")));
    const struct {
        const char* name;
        const char* subject;
    } cases[] = {
        {"Kalender_日本.ics", "Japan"},
        {"Termine-Ωμέγα.qzv", "Gespeichert"},
        {"Datei-\xff.ics", "Byte"},
    };
    // All files are made before the first import, because the .qzv file is a copy of the calendar
    // and must hold just its one event.
    for (const auto& each : cases) {
        const fs::path file = dir / each.name;
        if (file.extension() == ".qzv")
            fs::copy_file(calendarFile(), file);  // one event: "Gespeichert"
        else
            writeBytes(file, icalCalendar(veventOn("20240406", each.subject, each.subject)));
    }
    for (const auto& each : cases) {
        const fs::path file = dir / each.name;
        const std::size_t storedBefore = storedTexts().size();
        // Handed over as a file system path, not as program text, so the name arrives with its
        // bytes unchanged.
        pendingExternalImportPath = file;
        EXPECT_EQ(run(""), 1) << each.name;
        const std::vector<std::string> texts = storedTexts();
        // The count is needed besides the subject: the .qzv file brings a second "Gespeichert",
        // which a search alone would find even if nothing had been imported.
        EXPECT_EQ(texts.size(), storedBefore + 1) << each.name;
        EXPECT_NE(std::find(texts.begin(), texts.end(), each.subject), texts.end()) << each.name;
    }
    const std::vector<std::string> texts = storedTexts();
    // "Falsch" is the subject in both decoy files, so finding it would mean that a converted name
    // was opened.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Falsch"), texts.end());
}

TEST_F(ImportDriverTest, ADeclinedPendingFileImportsNothing)
{
    CfgVars::doConfirmImportsInitiatedByExtern = true;
    pendingExternalImportPath = writeIcs("Extern.ics", veventOn("20240405", "e1", "Extern"));
    boxes.queueAnswer(IDNO_MBRESULT);
    // A declined file gives 1, unlike a refused start with 2, and still sets importDoneSinceStart.
    EXPECT_EQ(run(""), 1);
    EXPECT_EQ(storedTexts(), std::vector<std::string>{"Gespeichert"});
    EXPECT_TRUE(importDoneSinceStart);
}

// Each refusal tells its own reason: the read-only mode of a newer data format only when that is
// the reason, a calendar read in part, no calendar at all.
TEST_F(ImportDriverTest, RefusedStartsTellWhyAndChangeNothing)
{
    // setUp brings the program into the state that forbids the import; title and textStart
    // describe the last box expected.
    struct RefusalCase {
        const char* name;
        std::function<void()> setUp;
        std::string path;
        std::string title;
        std::string textStart;
    };
    const std::string textFile = fromFsPath(dir / "Notizen.txt");
    writeBytes(toFsPath(textFile), "Notizen");
    // The files and texts in the table are made before any setUp runs, so they do not depend on
    // the forbidden states. In "unread file" both conditions hold, and the message about the
    // incomplete reading has to win over the one about the missing calendar.
    const RefusalCase cases[] = {
        {"read-only", [] { enterReadOnlyDataMode(ReadOnlyReason::newerDataFormat); }, writeIcs("a.ics", ""), theStringMgr().getStr(835),
         theStringMgr().getStr(834)},
        {"incomplete", [] { isEventFileLoadIncomplete = true; }, writeIcs("b.ics", ""), "Import nicht m\xF6glich",
         "Ihre Kalenderdatei konnte beim \xD6""ffnen nicht vollst\xE4ndig gelesen werden."},
        {"unread file", [] { isEventFileLoadIncomplete = true; areEventArraysLoaded = false; }, writeIcs("d.ics", ""),
         "Import nicht m\xF6glich", "Ihre Kalenderdatei konnte beim \xD6""ffnen nicht vollst\xE4ndig gelesen"},
        {"no calendar", [] { areEventArraysLoaded = false; }, writeIcs("c.ics", ""), theStringMgr().getStr(82),
         theStringMgr().getStr(83)},
        {"other ending", [] {}, textFile, theStringMgr().getStr(programNameTextNum), ""},
    };
    for (const RefusalCase& test : cases) {
        SCOPED_TRACE(test.name);
        test.setUp();
        EXPECT_EQ(run(test.path), 2);
        // The states are reset before the checks, so neither the next case nor a test that stops
        // at a failed ASSERT leaves them behind.
        isReadOnlyDataMode = false;
        isEventFileLoadIncomplete = false;
        areEventArraysLoaded = true;
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown().back().title, test.title);
        // An empty textStart, as in "other ending", fits any text, so that case checks the title
        // alone.
        EXPECT_TRUE(boxes.shown().back().text.starts_with(test.textStart)) << boxes.shown().back().text;
        // The two sides must agree: the words about a newer data format have to appear in the
        // read-only case and be absent in all others.
        EXPECT_EQ(boxes.shown().back().text.find("neueres Datenformat") != std::string::npos,
                  std::string_view(test.name) == "read-only");
        EXPECT_FALSE(importDoneSinceStart);
        EXPECT_FALSE(isImportRunning);
    }
}

// NUL bytes are read where they stand: padding after the calendar's end, or within a line, whose
// text is read without them; none of them reaches the calendar file.
TEST_F(ImportDriverTest, NulBytesCostNeitherTheFileNorItsLines)
{
    // Built by count, because a string made from the literal "\0" would end at the NUL and be
    // empty.
    const std::string nul(1, '\0');
    // The second case has no line break between END:VCALENDAR and the padding, so the NULs belong
    // to that line. In the third the date is split as 2024, NUL, 0405 and must still be read as
    // 20240405.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"padding after the last line", icalCalendar(veventOn("20240405", "n1", "Ferien")) + std::string(512, '\0')},
        {"padding on the last line", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + veventOn("20240405", "n2", "Ferien") +
                                         "END:VCALENDAR" + std::string(512, '\0')},
        {"within lines", icalCalendar(icalEvent("UID:n" + nul + "3\r\nDTSTART;VALUE=DATE:2024" + nul +
                                                "0405\r\nSUMMARY:Fe" + nul + nul + "rien" + nul + "\r\n"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the calendar back to one event, so the result of each case can be compared with the
        // same list and index 1 is the imported event.
        store({makeDatedEvent(CDate(1, 3, 2024), -1, "Gespeichert")}, {});
        const fs::path path = dir / "Nul.ics";
        writeBytes(path, c.bytes);
        EXPECT_EQ(run(fromFsPath(path)), 1);
        // The boxes add up over the loop, so this holds only if none of the cases so far reported
        // anything.
        EXPECT_TRUE(boxes.shown().empty());
        ASSERT_EQ(storedTexts(), (std::vector<std::string>{"Gespeichert", "Ferien"}));
        EXPECT_EQ(normEvtArray[1].startDate, CDate(5, 4, 2024));
        const std::string saved = readFileBytes(calendarFile());
        EXPECT_NE(saved.find("Ferien"), std::string::npos);
        EXPECT_EQ(saved.find('\0'), std::string::npos);
    }
}

// A file of the older vCalendar form, one without VCALENDAR and one whose VERSION is no digit take
// nothing; the import says why.
// A file that is no iCal file, whose VERSION is too old or unreadable, or that holds no event, is
// named with the reason.
TEST_F(ImportDriverTest, FilesTheReaderRefusesAreNamedWithTheReason)
{
    const std::string event = veventOn("20240405", "v1", "Alt");
    // text is the end of the expected message; what comes before it is left open. "LeerAlt.ics"
    // breaks two rules, an old version and no event, and must be refused for its version. The
    // UTF-16 files, one with and one without a byte order mark, are refused as no iCal file at
    // all.
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"Alt.ics", "BEGIN:VCALENDAR\r\nVERSION:1.0\r\n" + event + "END:VCALENDAR\r\n",
         "\" besitzt ein zu altes Datenformat.\nErst Dateien mit VCALENDAR-VERSION: 2.0 oder h\xf6her k\xf6nnen "
         "importiert werden!"},
        {"Ohne.ics", "VERSION:2.0\r\n" + event, "\" ist keine g\xfcltige ICAL-Datei"},
        {"Version.ics", "BEGIN:VCALENDAR\r\nVERSION:x\r\n" + event + "END:VCALENDAR\r\n",
         "ERROR: Unzul\xe4ssiges Zeichen im Argument von decStringToUint()\n\nEs wurden keine Events importiert."},
        {"LeereVersion.ics", "BEGIN:VCALENDAR\r\nVERSION:\r\n" + event + "END:VCALENDAR\r\n",
         "ERROR: Unzul\xe4ssiges Zeichen im Argument von decStringToUint()\n\nEs wurden keine Events importiert."},
        {"Leer.ics", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n",
         "Leer.ics\n\nEs wurden keine Events importiert."},
        {"LeerAlt.ics", "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nEND:VCALENDAR\r\n",
         "\" besitzt ein zu altes Datenformat.\nErst Dateien mit VCALENDAR-VERSION: 2.0 oder h\xf6her k\xf6nnen "
         "importiert werden!"},
        {"Utf16.ics", "\xff\xfe" + asUtf16(icalCalendar(event), false), "\" ist keine g\xfcltige ICAL-Datei"},
        {"Utf16BigEndian.ics", asUtf16(icalCalendar(event), true), "\" ist keine g\xfcltige ICAL-Datei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir / c.name;
        writeBytes(path, c.bytes);
        const std::size_t shownBefore = boxes.shown().size();
        // The driver did start and read, so the result is 1 and not the 2 of a refused start.
        EXPECT_EQ(run(fromFsPath(path)), 1);
        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        EXPECT_TRUE(boxes.shown().back().text.ends_with(c.text)) << boxes.shown().back().text;
        EXPECT_EQ(storedTexts(), std::vector<std::string>{"Gespeichert"});
    }
}

// A file without VERSION asks first; declined (first button or Escape), the import says it was
// cancelled, not that the file's format is too old.
TEST_F(ImportDriverTest, AFileWithoutVersionIsImportedOnlyWhenTheUserSaysSo)
{
    const fs::path path = dir / "OhneVersion.ics";
    writeBytes(path, "BEGIN:VCALENDAR\r\nPRODID:-//x//y//DE\r\n" + veventOn("20240405", "o1", "Ohne") + "END:VCALENDAR\r\n");
    // answer is empty for Escape, where nothing is queued. Here the first button, Yes, means
    // cancel and No means import, so the order of buttons must not be turned round without
    // changing these cases.
    const struct {
        const char* name;
        std::optional<int> answer;
        std::vector<std::string> stored;
    } cases[] = {
        {"first button", IDYES_MBRESULT, {"Gespeichert"}},
        {"Escape", std::nullopt, {"Gespeichert"}},
        {"import anyway", IDNO_MBRESULT, {"Gespeichert", "Ohne"}},
    };
    // The accepted import comes last because it changes the calendar, which the cases before it
    // expect unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t shownBefore = boxes.shown().size();
        if (c.answer)
            boxes.queueAnswer(*c.answer);
        EXPECT_EQ(run(fromFsPath(path)), 1);
        EXPECT_EQ(storedTexts(), c.stored);
        if (c.stored.size() > 1)
            continue;
        // Two boxes: the question about the missing version, then the message that the import was
        // cancelled.
        ASSERT_EQ(boxes.shown().size(), shownBefore + 2);
        EXPECT_EQ(boxes.shown()[shownBefore].title, "Fehlerhafte ICAL-Datei ohne Angabe der ICAL-Version");
        EXPECT_EQ(boxes.shown().back().text, "Der Import der folgenden Datei wurde abgebrochen:\n" + fromFsPath(path) +
                                                 "\n\nEs wurden keine Events importiert.");
    }
}

// An impossible date of an imported file is the file's fault: the event is refused at reading and
// named in the import report; the user's calendar is neither blamed nor backed up for it.
TEST_F(ImportDriverTest, AnImpossibleDateIsRefusedAtReadingNotBlamedOnTheCalendar)
{
    // One valid event and one on 30 February, so the import goes on with part of the file.
    const std::string path = writeIcs("Fehler.ics", veventOn("20240405", "g1", "Gut") +
                                                        icalEvent("UID:b1\r\nDTSTART:20240230T100000\r\nSUMMARY:Kaputt\r\n"));
    chooser.queueAnswer(toFsPath(path));
    boxes.queueAnswer(modeAdd);
    boxes.queueAnswer(IDNO_MBRESULT);  // no jump to the first imported event
    EXPECT_EQ(run(""), 1);
    EXPECT_EQ(storedTexts(), (std::vector<std::string>{"Gespeichert", "Gut"}));
    const std::vector<std::string> titles = shownTitles();
    // A title with "Kalenderdatei" would blame the user's own calendar for the fault in the
    // imported file.
    for (const std::string& title : titles)
        EXPECT_EQ(title.find("Kalenderdatei"), std::string::npos) << title;
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Events der ICAL-Datei wurden nicht importiert"), titles.end());
    // The finish box counts the events of the file, the one left out too.
    const auto finish = std::find_if(boxes.shown().begin(), boxes.shown().end(),
                                     [](const platform::MsgBoxDesc& i_box) { return i_box.title == "Events wurden importiert"; });
    ASSERT_NE(finish, boxes.shown().end());
    EXPECT_TRUE(finish->text.starts_with("1 von 2 Events wurden importiert aus der Datei")) << finish->text;
    // Searches all subfolders too, so a file of invalid events would be noticed wherever it was
    // put.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir.get()))
        EXPECT_EQ(entry.path().filename().string().find("invalid-events"), std::string::npos) << entry.path();
}

// A file whose every event is left out says so in a box, and the report names each event; the
// box lists the first ten, then how many more the protocol file holds.
TEST_F(ImportDriverTest, AFileWhoseEveryEventIsLeftOutSaysSoAndNamesEach)
{
    std::string events;
    // Odd days give 31 February and even ones 30 February, so all twelve dates are impossible:
    // event 1 has 20240231, event 2 has 20240230.
    for (int day = 1; day <= 12; ++day)
        events += icalEvent("UID:k" + std::to_string(day) + "\r\nDTSTART:202402" + std::to_string(30 + day % 2) +
                            "T100000\r\nSUMMARY:Kaputt " + std::to_string(day) + "\r\n");
    chooser.queueAnswer(toFsPath(writeIcs("Kaputt.ics", events)));
    // The mode is the only question to answer, since without an imported event there is nothing to
    // jump to.
    boxes.queueAnswer(modeAdd);
    EXPECT_EQ(run(""), 1);
    EXPECT_EQ(storedTexts(), std::vector<std::string>{"Gespeichert"});
    ASSERT_EQ(boxes.shown().size(), 3U) << "mode, nothing taken, report";
    EXPECT_NE(boxes.shown()[1].text.find("Keines der 12 Events der Import-Datei"), std::string::npos)
        << boxes.shown()[1].text;
    const platform::MsgBoxDesc& report = boxes.shown()[2];
    EXPECT_EQ(report.title, "Events der ICAL-Datei wurden nicht importiert");
    // The line number counts from the start of the file, so it depends on the lines that
    // icalCalendar() and icalEvent() put in front.
    EXPECT_NE(report.text.find("Zeile 6: \"Kaputt 1\": Beginn ist kein g\xfcltiges Datum: 20240231T100000\n\n"),
              std::string::npos);
    // The closing quotation mark belongs to the search text, so that one number is not mistaken
    // for the start of another. Number 10 must be listed and number 11 no more.
    EXPECT_NE(report.text.find("\"Kaputt 10\""), std::string::npos);
    EXPECT_EQ(report.text.find("\"Kaputt 11\""), std::string::npos);
    EXPECT_NE(report.text.find("Es folgen weitere Events, die hier nicht mehr aufgez\xe4hlt werden k\xf6nnen, aber "
                               "vollst\xe4ndig\nin der Protokolldatei \""),
              std::string::npos)
        << report.text;
    std::vector<std::string> protocols;
    for (const auto& entry : fs::directory_iterator(toFsPath(getImExportProtocolDir())))
        protocols.push_back(readFileBytes(entry.path()));
    ASSERT_EQ(protocols.size(), 1U);
    // The twelfth event is past the box's limit, so finding it shows that the protocol file holds
    // the list uncut.
    EXPECT_NE(protocols[0].find("\"Kaputt 12\""), std::string::npos);
}

// An override of a series (RECURRENCE-ID) is taken as an event of its own with a UID of its own,
// from the series' UID and the occurrence: the export writes no UID twice, and the next import of
// the file meets the same events again.
TEST_F(ImportDriverTest, AnOverrideOfASeriesGetsAUidOfItsOwnThatTheNextImportMeetsAgain)
{
    // The same stamp in all three events, and again when the file is read once more, so no event
    // looks newer than its stored form.
    const std::string stamp = "LAST-MODIFIED:20240101T120000Z\r\n";
    // A weekly series from 5 April with two occurrences moved: the one of 12 April from 10 to 11
    // o'clock, and the one of 19 April, given with a time zone, from 10 to 12 o'clock. All three
    // share one UID in the file.
    const std::string path = writeIcs(
        "Kurs.ics",
        icalEvent("UID:kurs@example.org\r\nDTSTART:20240405T100000\r\nRRULE:FREQ=WEEKLY;COUNT=5\r\nSUMMARY:Kurs\r\n" +
                  stamp) +
            icalEvent("UID:kurs@example.org\r\nRECURRENCE-ID:20240412T100000\r\nDTSTART:20240412T110000\r\n"
                      "SUMMARY:Kurs verschoben\r\n" + stamp) +
            icalEvent("UID:kurs@example.org\r\nRECURRENCE-ID;TZID=Europe/Berlin:20240419T100000\r\n"
                      "DTSTART:20240419T120000\r\nSUMMARY:Kurs sp\xc3\xa4ter\r\n" + stamp));
    ASSERT_EQ(run(path), 1);
    const std::vector<std::string> imported = storedTexts();
    // The stored event, the series and its two overrides.
    ASSERT_EQ(imported.size(), 4U);
    std::vector<std::string> extUids;
    for (int i = 0; i <= lastNormEvtIdx; ++i)
        extUids.push_back(normEvtArray[i].extUid);
    // Series are kept in an array of their own, so both have to be gone through to collect all
    // UIDs.
    for (int i = 0; i <= lastSerEvtIdx; ++i)
        extUids.push_back(serEvtArray[i].extUid);
    std::sort(extUids.begin(), extUids.end());
    // The suffix is the time the occurrence had in the series, not its new start: 100000 although
    // the event now begins at 110000. The time zone is left out of it. The empty entry belongs to
    // "Gespeichert", which came from no file.
    EXPECT_EQ(extUids, (std::vector<std::string>{"", "kurs@example.org", "kurs@example.org-20240412T100000",
                                                 "kurs@example.org-20240419T100000"}));

    // The export with the file's UIDs writes each once.
    const RestoreOnExit<bool> asUid(CfgVars::doIcalExportExtUidAsUid);
    CfgVars::doIcalExportExtUidAsUid = true;
    const fs::path exported = dir / "Export.ics";
    {
        IcalFile file(exported, OUT_FDIR, false);
        file.setFileOptions(1, ICAL_EXPTYPE, 2, false, false);
        file.writeHeader(4, false);
        for (int i = 0; i <= lastNormEvtIdx; ++i)
            file.writeEvent(normEvtArray[i]);
        for (int i = 0; i <= lastSerEvtIdx; ++i)
            file.writeEvent(serEvtArray[i]);
        file.writeTrailer(4);
        // Closing is checked before the bytes are read back, and the block ends the life of the
        // file object as well.
        ASSERT_TRUE(file.closeFile());
    }
    std::vector<std::string> uidLines;
    const std::string bytes = readFileBytes(exported);
    // The line break in the search text keeps "UID:" from being found in the middle of a line.
    // With pos 10 and the next line break at 30, the text starts at 12 and is 30 - 10 - 2 = 18
    // characters long.
    for (std::size_t pos = bytes.find("\r\nUID:"); pos != std::string::npos; pos = bytes.find("\r\nUID:", pos + 1))
        uidLines.push_back(bytes.substr(pos + 2, bytes.find("\r\n", pos + 2) - pos - 2));
    ASSERT_EQ(uidLines.size(), 4U);
    std::sort(uidLines.begin(), uidLines.end());
    // After sorting, equal lines stand next to each other, so no adjacent pair means no UID was
    // written twice.
    EXPECT_EQ(std::adjacent_find(uidLines.begin(), uidLines.end()), uidLines.end()) << bytes;

    // Both modes match events by UID, so the number must stay at four. ADD_IMODE is left out
    // because it takes events a second time by design.
    for (const ImportMode mode : {SYNC_IMODE, OVERWRITE_IMODE}) {
        importMode = mode;
        ASSERT_EQ(run(path), 1);
        EXPECT_EQ(storedTexts().size(), imported.size()) << mode;
    }
}

TEST_F(ImportDriverTest, TheLastImportedEventsNeedAnImportFirst)
{
    // Called before any import in this test, so it must explain itself in a box and not open an
    // empty list.
    showLastImportedEvents(&view);
    ASSERT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(boxes.shown()[0].title, "  Es wurden noch keine Events importiert");
    EXPECT_EQ(calls.lastImportedLists, 0);
    ASSERT_EQ(run(writeIcs("x.ics", veventOn("20240405", "x1", "X"))), 1);
    showLastImportedEvents(&view);
    // Still the one box from the first call: neither the import by path nor the list shown
    // afterwards adds another.
    EXPECT_EQ(boxes.shown().size(), 1U);
    EXPECT_EQ(calls.lastImportedLists, 1);
}

TEST_F(ImportDriverTest, ReminderReportsNameTheirCountsAndKeepTheFullListInAProtocolFile)
{
    // The notices are put straight into the shared collection that reportIcalImportNotices()
    // reads, so no file is needed. The 7 stands for the number of imported events, against which
    // the two and the one are counted.
    addIcalImportNotice(ImportNoticeKind::firstReminderOnly, "01.04.2024 Zahnarzt");
    addIcalImportNotice(ImportNoticeKind::firstReminderOnly, "02.04.2024 Chor");
    addIcalImportNotice(ImportNoticeKind::absoluteReminder, "03.04.2024 Flug");
    reportIcalImportNotices("Termine.ics", 7);

    // One box for each kind of notice, not one for each event.
    ASSERT_EQ(boxes.shown().size(), 2U);
    const platform::MsgBoxDesc& several = boxes.shown()[0];
    // The program's texts are Windows-1252 while this source is UTF-8; _w1252 converts the literal
    // so that the umlauts compare equal.
    EXPECT_EQ(several.title, "Nur die erste von mehreren Erinnerungen konnte übernommen werden"_w1252);
    // rfind() with position 0 can match only at the very start, so the result 0 means that the
    // text begins with this passage.
    EXPECT_EQ(several.text.rfind("Die mehrfachen Erinnerungen der folgenden 2 von 7 importierten Events konnten "
                                 "nicht komplett zugewiesen werden, da Zandrel derzeit nur EINE Erinnerung pro "
                                 "Event unterstützt:\n\n01.04.2024 Zahnarzt\n\n02.04.2024 Chor\n\n"
                                 "Die Liste oben wurde gespeichert in der Datei \""_w1252,
                                 0),
              0U);
    EXPECT_NE(several.text.find("Achtung: Bei mehreren Hinweisdialogen kann 1 Importvorgang zu mehreren "
                                "Protokolldateien führen.\n\nZandrel übernimmt"_w1252),
              std::string::npos);
    EXPECT_EQ(boxes.shown()[1].title, "Übernahme von Erinnerung mit absoluter Zeitangabe nicht möglich"_w1252);
    EXPECT_EQ(boxes.shown()[1].text.rfind("Die Erinnerungen der folgenden 1 von 7 importierten Events konnten "
                                          "nicht zugewiesen werden, \nda Zandrel derzeit keine absoluten "
                                          "Zeitangaben bei Erinnerungen unterstützt:\n\n03.04.2024 Flug\n\n"_w1252,
                                          0),
              0U);
    // Reporting also empties the collection, so the next import does not tell the same events
    // again.
    EXPECT_EQ(getImportNotices(ImportNoticeKind::firstReminderOnly).count, 0);

    std::vector<std::string> protocols;
    for (const auto& entry : fs::directory_iterator(toFsPath(getImExportProtocolDir())))
        protocols.push_back(readFileBytes(entry.path()));
    // Each box saves its list in a protocol file of its own, which is what the hint in the box
    // warns of.
    ASSERT_EQ(protocols.size(), 2U);
    for (const std::string& protocol : protocols) {
        EXPECT_NE(protocol.find("Termine.ics"), std::string::npos);
        // The hint about several dialogs makes sense only on screen and is left out of the file.
        EXPECT_EQ(protocol.find("Achtung"), std::string::npos);
    }

    // The report box as the user sees it.
    MsgBoxDialogPresenter presenter;
    // Registered before present(), which brings up the dialog: the handler saves its picture and
    // then closes it, as no user is there to do so.
    whenShown<MsgBoxDialog>([](MsgBoxDialog& io_dialog) {
        saveRender(io_dialog, "ImportReminderReport");
        io_dialog.done(IDOK_MBRESULT);
    });
    presenter.present(several);
}

}  // namespace

/*
 * Checks what importing a file does to the event store, the calendar file on disk and the message
 * boxes. Records come from a list in memory or from real iCal and JSON files, and go through
 * doc.importEventFile(), which takes its mode from the global importMode. The tests then compare
 * the two event arrays, the counts in the ImportResult, the bytes of the calendar file and the
 * boxes shown. The first fixture covers merging by id, export round trips, size limits and
 * progress; the second starts from one saved event and covers imports that are refused or cannot
 * be saved.
 */
#include "CalendarFileTest.h"
#include "common/FileBytes.h"
#include "foundation/textstore/StringMgr.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedFileSizeLimit.h"
#include "common/ScopedNoPermissionOverride.h"
#include "common/TooManyEventLines.h"
#include "fileformats/EventFile.h"
#include "fileformats/IcalFile.h"
#include "fileformats/ImportMode.h"
#include "fileformats/ImportNotices.h"
#include "fileformats/JsonFile.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/WriteSteps.h"
#include "event/UidStr.h"
#include "fileformats/ExportState.h"
#include "settings/ReadOnlyDataMode.h"
#include "store/EventEditState.h"
#include "store/ImportMatchIndex.h"
#include "store/ImportMergeState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// An import file that hands over the records it was given.
class ListedImportFile final : public EventFile {
public:
    ListedImportFile(std::vector<Event> i_records, std::string i_formatName)
        : records(std::move(i_records)), formatName(std::move(i_formatName))
    {
        // Just a name: this class reads no file under it, the records come from memory.
        fileName = "liste.ics";
    }

    void initFormat() override {}
    // Counts each record by its kind and returns a copy, so the list stays whole. It does not
    // return an empty optional; failures while reading are tested with real files further down.
    std::optional<EventRecords> readAndCountAllEventLines(int& io_numNormal, int& io_numSerial, int) override
    {
        for (const Event& record : records)
            countReadEvent(record, io_numNormal, io_numSerial);
        return EventRecords(records.begin(), records.end());
    }
    // The overrides from here on only complete the interface. Writing is stubbed out, and
    // writeEvent() reports failure.
    void readAndCountRawLines(std::vector<std::string_view>&, bool) override {}
    int getNumHeaderLines() const override { return 0; }
    void writeHeader(int, bool) override {}
    void setPeriod(const CDate&, const CDate&) override {}
    bool writeEvent(const Event&) override { return false; }
    bool beginDayBlock(const Event&) override { return false; }
    void writeExtraLine() override {}
    void writeEmptyLine() override {}
    void writeDayBlock(const CDate&) override {}
    void writeTrailer(int) override {}
    int getNumRawLines() const override { return static_cast<int>(records.size()); }
    std::string getFormatName() const override { return formatName; }
    bool isDataLine(std::string_view) const override { return true; }

private:
    std::vector<Event> records;
    std::string formatName;
};

// A record of a table row: subject, id, a series definition or not, and the day of January 2024
// it was last changed.
struct Rec {
    std::string text;
    // Becomes the uid for format 1 and the extUid for other formats, see makeRecord().
    std::string id;
    bool isSerial = false;
    // Records that give no day share the same change time, which a sync import treats as not
    // newer.
    int lastModDay = 1;
};

// The format decides which field carries the id: a calendar data file (1) matches by uid, iCal (2)
// by extUid. The other id field stays as makeDatedEvent() left it.
Event makeRecord(const Rec& i_rec, int i_format)
{
    // One date for all records, so the order in the store after an import does not come from
    // different days.
    Event ev = makeDatedEvent(CDate(1, 5, 2024), -1, i_rec.text);
    if (i_rec.isSerial) {
        ev.evType = SERIAL_ETYPE;
        ev.ivalUnit = DATE_UNIT_WEEK;
    }
    (i_format == 1 ? ev.uid : ev.extUid) = i_rec.id;
    ev.lastModDT = QorDateTime(CDate(i_rec.lastModDay, 1, 2024));
    return ev;
}

// Picks one kind and keeps its order. storeRecords() relies on that when it pairs records with
// array places again.
std::vector<Event> makeRecords(const std::vector<Rec>& i_recs, int i_format, bool i_isSerial)
{
    std::vector<Event> records;
    for (const Rec& rec : i_recs) {
        if (rec.isSerial == i_isSerial)
            records.push_back(makeRecord(rec, i_format));
    }
    return records;
}

// "A B | S": the subjects of the normal array, then of the serial array.
std::string describeStore()
{
    // A normal subject is followed by a space and a series subject preceded by one, so an empty
    // store gives "|" and a lone series "| Anna". The last indexes are inclusive.
    std::string text;
    for (int i = 0; i <= lastNormEvtIdx; ++i)
        text += normEvtArray[i].text + " ";
    text += "|";
    for (int i = 0; i <= lastSerEvtIdx; ++i)
        text += " " + serEvtArray[i].text;
    return text;
}

class ImportMergeTest : public CalendarFileTest {
protected:
    // modeRestore takes the mode before a test changes it. The controller points at a member, so
    // it is valid only as long as the fixture lives.
    ImportMergeTest() : modeRestore(importMode) { docViewController = &view; }

    // Stores the records; for a calendar data file their ids are the stored uids.
    void storeRecords(const std::vector<Rec>& i_recs, int i_format)
    {
        // Normal events and series go into separate arrays, so the mixed list is split first.
        store(makeRecords(i_recs, i_format, false), makeRecords(i_recs, i_format, true));
        if (i_format != 1)
            return;
        // Two running places: the n-th normal record belongs to normEvtArray[n], the n-th series
        // to serEvtArray[n]. This needs store() to keep the order it was given.
        int normIdx = 0;
        int serIdx = 0;
        for (const Rec& rec : i_recs)
            (rec.isSerial ? serEvtArray[serIdx++] : normEvtArray[normIdx++]).uid = rec.id;
    }

    ImportResult import(const std::vector<Rec>& i_recs, int i_format, ImportMode i_mode)
    {
        // Unlike in storeRecords(), both kinds stay in one list in the order of the row, as a file
        // would hold them.
        std::vector<Event> records;
        for (const Rec& rec : i_recs)
            records.push_back(makeRecord(rec, i_format));
        ListedImportFile file(std::move(records), i_format == 1 ? "JSON" : "ICAL");
        // importEventFile() has no parameter for the mode, so it must be set before the call.
        importMode = i_mode;
        CDate first;
        return doc.importEventFile(file, i_format, false, first);
    }

    // Writes the records into an iCal file as the export of series does.
    static void writeIcal(const fs::path& i_path, const std::vector<const Event*>& i_records)
    {
        IcalFile file(fromFsPath(i_path), OUT_FDIR, false);
        file.setFileOptions(1, ICAL_EXPTYPE, 2, false, false);
        file.writeHeader(static_cast<int>(i_records.size()), false);
        for (const Event* record : i_records)
            file.writeEvent(*record);
        file.writeTrailer(static_cast<int>(i_records.size()));
        // A failed ASSERT leaves only this helper, not the calling test, and is allowed here
        // because the function returns void. The file must be closed before a test reads it.
        ASSERT_TRUE(file.closeFile());
    }

    // Goes through the real iCal reader, where import() hands over ready records.
    ImportResult importIcal(const fs::path& i_path, ImportMode i_mode)
    {
        importMode = i_mode;
        IcalFile file(fromFsPath(i_path), IN_FDIR, false);
        CDate first;
        return doc.importEventFile(file, 2, false, first);
    }

    RestoreOnExit<ImportMode> modeRestore;
    FakeView view;
};

struct MergeCase {
    const char* name;
    ImportMode mode;
    int format;
    std::vector<Rec> stored;
    std::vector<Rec> imported;
    // In the form of describeStore().
    const char* storeAfter;
    // Counts records that were taken in, also those that replaced a stored one.
    int numAdded;
};

TEST_F(ImportMergeTest, ModesMeetStoredEventsByTheirIds)
{
    // A row of Rec reads subject, id, series or not, day of change. Imported records stand before
    // stored ones of the same day. A stored event can be replaced once per import: with A stored
    // under x and B and D imported under x, B takes the place of A and D is added, not put over B.
    // With A under x and C under X stored, B replaces A and D replaces C, as case does not count.
    const MergeCase cases[] = {
        {"add keeps both", ADD_IMODE, 2, {{"A", "x"}}, {{"B", "x"}}, "B A |", 1},
        {"sync later replaces", SYNC_IMODE, 2, {{"A", "x", false, 2}}, {{"B", "x", false, 3}}, "B |", 1},
        {"sync equal keeps", SYNC_IMODE, 2, {{"A", "x", false, 2}}, {{"B", "x", false, 2}}, "A |", 0},
        {"sync earlier keeps", SYNC_IMODE, 2, {{"A", "x", false, 2}}, {{"B", "x", false, 1}}, "A |", 0},
        {"overwrite earlier replaces", OVERWRITE_IMODE, 2, {{"A", "x", false, 2}}, {{"B", "x", false, 1}}, "B |", 1},
        {"other case is one id", OVERWRITE_IMODE, 2, {{"A", "UiD-7"}}, {{"B", "uId-7"}}, "B |", 1},
        {"empty ids never match", OVERWRITE_IMODE, 2, {{"A", ""}}, {{"B", ""}}, "B A |", 1},
        {"empty imported id", SYNC_IMODE, 2, {{"A", "x"}}, {{"B", "", false, 9}}, "B A |", 1},
        {"empty stored id", OVERWRITE_IMODE, 2, {{"A", ""}, {"C", "x"}}, {{"B", "x"}}, "B A |", 1},
        {"series definition replaced", OVERWRITE_IMODE, 2, {{"S", "x", true}}, {{"B", "x"}}, "B |", 1},
        {"normal before series", OVERWRITE_IMODE, 2, {{"A", "x"}, {"S", "x", true}}, {{"B", "x"}}, "B | S", 1},
        {"two stored, one replaced", OVERWRITE_IMODE, 2, {{"A", "x"}, {"C", "x"}}, {{"B", "x"}}, "B C |", 1},
        {"id twice in the file", OVERWRITE_IMODE, 2, {{"A", "x"}}, {{"B", "x"}, {"D", "x"}}, "B D |", 2},
        {"twice, both stored", OVERWRITE_IMODE, 2, {{"A", "x"}, {"C", "X"}}, {{"B", "x"}, {"D", "x"}}, "B D |", 2},
        {"calendar file by uid", OVERWRITE_IMODE, 1, {{"A", "Uid-1"}, {"C", "Uid-2"}}, {{"B", "uid-1"}}, "B C |", 1},
        {"calendar file sync", SYNC_IMODE, 1, {{"A", "Uid-1", false, 5}}, {{"B", "UID-1", false, 4}}, "A |", 0},
    };
    for (const MergeCase& test : cases) {
        SCOPED_TRACE(test.name);
        storeRecords(test.stored, test.format);
        // Emptied in each round, so the text compared below comes from this import and not from an
        // earlier row.
        lastUsedImportAlgo.clear();
        const ImportResult result = import(test.imported, test.format, test.mode);
        EXPECT_EQ(describeStore(), test.storeAfter);
        // The diagnostic report names the merge also when every read record was dropped.
        EXPECT_EQ(lastUsedImportAlgo, "1 x complete arrayMergeTwoInOne()");
        // Includes records that a sync dropped: "sync equal keeps" reads 1 and adds 0.
        EXPECT_EQ(result.numRead, static_cast<int>(test.imported.size()));
        EXPECT_EQ(result.numAdded, test.numAdded);
        EXPECT_EQ(result.refused, 0);
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(ImportMergeTest, OverwriteOfICalKeepsStyleAndHiddenOfNormalEventsOnly)
{
    for (const int format : {1, 2}) {
        SCOPED_TRACE(format);
        storeRecords({{"A", "x"}, {"S", "y", true}}, format);
        // Both stored events get values that the imported records do not have, so it shows
        // afterwards which ones were carried over.
        for (Event* stored : {&normEvtArray[0], &serEvtArray[0]}) {
            stored->style = 3;
            stored->isHidden = true;
        }
        import({{"B", "x"}, {"T", "y"}}, format, OVERWRITE_IMODE);
        // An ASSERT, because the lines below need two normal events. T is a normal event that took
        // the place of the series S, so the series array is empty.
        ASSERT_EQ(describeStore(), "B T |");
        // Only iCal carries style and hidden over from the replaced event. From a calendar data
        // file the imported record brings its own, here style 1 and visible.
        EXPECT_EQ(normEvtArray[0].style, format == 2 ? 3 : 1);
        EXPECT_EQ(normEvtArray[0].isHidden, format == 2);
        // T replaced a series definition, so it inherits nothing in either format.
        EXPECT_EQ(normEvtArray[1].style, 1);
        EXPECT_FALSE(normEvtArray[1].isHidden);
        EXPECT_NE(normEvtArray[0].markFlags & importedMarkBit, 0);
    }
}

// A copy of an imported event is an event of its own: it leaves the imported id with the original.
// An iCal export writes each event under a UID of its own, also where a calendar holds one imported
// id twice, and the next import of that file meets each of them again instead of adding it.
TEST_F(ImportMergeTest, AnExportWritesEachUidOnceAndItsImportMeetsEveryEventAgain)
{
    // Both globals go back to their old values when the test ends, also when an ASSERT leaves it
    // early.
    RestoreOnExit<bool, int> settings{CfgVars::doIcalExportExtUidAsUid, pasteAsCopy};
    CfgVars::doIcalExportExtUidAsUid = true;
    const std::string importedId = "termin-1@example.org";
    // Three starting points: an imported id, no imported id, and the same imported id a second
    // time.
    storeRecords({{"Importiert", importedId}, {"Eigener", ""}, {"Alte Kopie", importedId}}, 2);
    clipboardEvtList.addCopy(normEvtArray[0]);
    pasteAsCopy = 1;
    // Pasted on 3 May, after the others on 1 May, so the copy is the last of four and has index 3.
    doc.pasteEventsFromClipboard(clipboardEvtList, CDate(3, 5, 2024), noClickPos.x, noClickPos.y);
    clipboardEvtList.removeAll();
    ASSERT_EQ(describeStore(), "Importiert Eigener Alte Kopie Importiert |");
    const Event& copy = normEvtArray[3];
    EXPECT_EQ(copy.extUid, "");
    EXPECT_NE(copy.uid, normEvtArray[0].uid);

    const fs::path icsFile = dir / "export.ics";
    // Pointers into the store itself, so they are used for the export only, before the import
    // below changes the arrays.
    std::vector<const Event*> records;
    for (int i = 0; i <= lastNormEvtIdx; ++i)
        records.push_back(&normEvtArray[i]);
    writeIcal(icsFile, records);
    std::vector<std::string> uids;
    const std::string written = readFileBytes(icsFile);
    // The line break in the search text keeps the match to the start of a line. "\r\nUID:" has 6
    // characters, so the value begins at at + 6 and runs to the next line break.
    for (std::size_t at = written.find("\r\nUID:"); at != std::string::npos; at = written.find("\r\nUID:", at + 1)) {
        const std::size_t start = at + 6;
        uids.push_back(written.substr(start, written.find("\r\n", start) - start));
    }
    const auto ownUid = [](const Event& i_event) { return formatAsUuidStr(i_event.uid); };
    // The first event with the imported id keeps it. The third holds the same id but is written
    // under its own uid, as are the two events without one.
    EXPECT_EQ(uids, (std::vector<std::string>{importedId, ownUid(normEvtArray[1]), ownUid(normEvtArray[2]),
                                              ownUid(normEvtArray[3])}));

    // An event that was not met would be added, and the store would hold more than four. "Eigener"
    // had no imported id, so it can be met only through its own uid.
    const ImportResult result = importIcal(icsFile, OVERWRITE_IMODE);
    EXPECT_EQ(result.numRead, 4);
    EXPECT_EQ(describeStore(), "Importiert Eigener Alte Kopie Importiert |");
    std::vector<std::string> storedIds;
    for (int i = 0; i <= lastNormEvtIdx; ++i)
        storedIds.push_back(normEvtArray[i].extUid);
    // Sorted on both sides, as the check is about which ids are stored and not about their order.
    // Each event now carries the UID of its file entry as extUid.
    std::sort(storedIds.begin(), storedIds.end());
    std::sort(uids.begin(), uids.end());
    EXPECT_EQ(storedIds, uids);
}

// A birthday of 29 February exported as a series reads back from its own file as the same
// birthday: the import meets it by its UID, and the rule that names the last day of February for
// other readers is the plain yearly one here, with nothing of it left out.
TEST_F(ImportMergeTest, A29FebruaryBirthdayMeetsItselfInItsOwnExport)
{
    Event anna = makeDatedEvent(CDate(29, 2, 1988), -1, "Anna");
    anna.makeBirthdaySeries();
    store({}, {anna});
    const fs::path icsFile = dir / "geburtstage.ics";
    // Exports the stored record and not the local one, so the file holds the uid that the import
    // has to meet.
    writeIcal(icsFile, {&serEvtArray[0]});
    // BYMONTHDAY=-1 is 29 February in 2024 and 28 February in 2025. The line breaks on both sides
    // make this the whole line, with no COUNT or UNTIL after it.
    EXPECT_NE(readFileBytes(icsFile).find("\r\nRRULE:FREQ=YEARLY;INTERVAL=1;BYMONTH=2;BYMONTHDAY=-1\r\n"),
              std::string::npos);

    // Notices add up in shared state. Cleared here, the count after the loop covers the two
    // imports of this test.
    clearImportNotices();
    // A sync may keep the stored record, while overwriting puts in the one read from the file, so
    // the second round really checks the reading back.
    for (const ImportMode mode : {SYNC_IMODE, OVERWRITE_IMODE}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(importIcal(icsFile, mode).numRead, 1);
        EXPECT_EQ(describeStore(), "| Anna");
        const Event& stored = serEvtArray[0];
        EXPECT_EQ(stored.mainType, BIRTH_MTYPE);
        EXPECT_EQ(stored.startDate, CDate(29, 2, 1988));
        EXPECT_EQ(stored.ivalUnit, DATE_UNIT_YEAR);
        EXPECT_EQ(stored.interval, 1);
        EXPECT_EQ(stored.repType, WITHOUT_END);
    }
    EXPECT_EQ(getImportNotices(ImportNoticeKind::recurrenceIncomplete).count, 0);
}

TEST_F(ImportMergeTest, AnUnsavedEditIsInTheSavedFileAndTheFileIsWrittenOnce)
{
    storeRecords({{"Gespeichert", "a"}}, 2);
    ASSERT_TRUE(doc.saveEventFile());
    Event edit = makeDatedEvent(CDate(3, 5, 2024), 600, "Ungespeichert");
    edit.makeUniqueUid();
    // Puts the edit straight into the array, past the document's own methods. The last index, the
    // count and the changed mark must therefore be set by hand: two events, last index 1.
    insertEventAt(normEvtArray.data(), edit, 1, 1);
    lastNormEvtIdx = 1;
    numNormEvts = 2;
    markEventDataModified();
    int writes = 0;
    // The hook counts writes of the calendar file only and keeps a reference to a local variable,
    // so the previous hook must be back in place before the test ends.
    const auto previousHook = writeStepHook().install(
        [&writes](WriteStep i_step) { writes += i_step == WriteStep::calendarFileWritten ? 1 : 0; });

    import({{"Neu", "n"}}, 2, ADD_IMODE);

    const std::string bytes = readFileBytes(calendarFile());
    EXPECT_NE(bytes.find("Gespeichert"), std::string::npos);
    EXPECT_NE(bytes.find("Ungespeichert"), std::string::npos);
    EXPECT_NE(bytes.find("Neu"), std::string::npos);
    writeStepHook().install(previousHook);
    // One write carries both the unsaved edit and the imported event. Saving the edit first and
    // the import afterwards would count 2.
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(isEventDataModified);
}

TEST_F(ImportMergeTest, LongImportsAskAndTheLongestAreRefused)
{
    struct Threshold {
        int numStored;
        int numRead;
        int answer;  // 0: no question
        int refused;
    };
    // The first two rows differ by one record: 5000 beside 4000 stored go in without a box, 5001
    // bring up a question whose No refuses the import. In the last row a box appears as well, but
    // a Yes does not help.
    const Threshold cases[] = {
        {4000, 5000, 0, 0},
        {4000, 5001, IDNO_MBRESULT, 1},
        {4000, 5001, IDYES_MBRESULT, 0},
        {20000, 30001, IDYES_MBRESULT, 1},
    };
    for (const Threshold& test : cases) {
        SCOPED_TRACE(test.numRead);
        // Stored with ids of their own: a unique uid for each would be made the slow way.
        EventRecords stored(static_cast<std::size_t>(test.numStored), makeRecord({"A", "s"}, 2));
        for (std::size_t idx = 0; idx < stored.size(); ++idx)
            stored[idx].uid = "u" + std::to_string(idx);
        ASSERT_EQ(doc.loadEventFile(1, &stored), EventLoadResult::loaded);
        // The list of boxes grows over the rounds, so only the difference belongs to this one.
        const std::size_t shownBefore = boxes.shown().size();
        if (test.answer != 0)
            boxes.queueAnswer(test.answer);
        const ImportResult result =
            import(std::vector<Rec>(static_cast<std::size_t>(test.numRead), Rec{"B", "r"}), 2, OVERWRITE_IMODE);
        EXPECT_EQ(boxes.shown().size() - shownBefore, test.answer != 0 ? 1U : 0U);
        EXPECT_EQ(result.refused, test.refused);
        // Stored ids are "s" and imported ones "r", so nothing is replaced even in overwrite mode
        // and the numbers add up: 4000 + 5000 = 9000. A refused import leaves the stored number.
        EXPECT_EQ(lastNormEvtIdx + 1, test.refused == 1 ? test.numStored : test.numStored + test.numRead);
    }
}

TEST_F(ImportMergeTest, TheReplacementPassShowsItsProgressInTenthsAndClearsIt)
{
    std::vector<std::string> messages;
    int clears = 0;
    // Both hooks refer to local variables, so the previous ones are put back right after the
    // import and before the ASSERT, which could leave the test.
    const auto previousShow = showImportProgressMsg.install([&messages](const std::string& i_text) {
        messages.push_back(i_text);
    });
    const auto previousClear = clearImportProgressMsg.install([&clears] { ++clears; });
    storeRecords({{"A", "a"}}, 2);
    import(std::vector<Rec>(25, Rec{"B", "b"}), 2, SYNC_IMODE);
    showImportProgressMsg.install(previousShow);
    clearImportProgressMsg.install(previousClear);

    // A step is a tenth of the 25 records, cut to 2: the steps are reached after 2, 5, 7, ... records.
    ASSERT_EQ(messages.size(), 10U);
    // 2 of 25 records are 8 %, and the tenth message comes with the last record. The literals are
    // turned into code page 1252, in which the messages arrive.
    EXPECT_EQ(messages.front(), "Import läuft: 8 % erledigt"_w1252);
    EXPECT_EQ(messages.back(), "Import läuft: 100 % erledigt"_w1252);
    EXPECT_EQ(clears, 1);
}

// The store and the calendar file of a calendar with one saved event.
class ImportFailureTest : public ImportMergeTest {
protected:
    ImportFailureTest()
    {
        // An EXPECT checks the save, because ASSERT cannot be used in a constructor.
        storeRecords({{"Gespeichert", "a"}}, 2);
        EXPECT_TRUE(doc.saveEventFile());
        // Read after the save: this is the state that a refused import or a failed save must leave
        // on disk.
        savedBytes = readFileBytes(calendarFile());
    }

    ImportResult importIcs(const std::string& i_content)
    {
        const fs::path path = dir / "import.ics";
        // Binary mode keeps the \r\n of the content on platforms that translate line ends. The
        // temporary stream closes at the end of the statement, before the file is opened for
        // reading.
        std::ofstream(path, std::ios::binary) << i_content;
        IcalFile file(fromFsPath(path), IN_FDIR, true);
        importMode = ADD_IMODE;
        CDate first;
        return doc.importEventFile(file, 2, false, first);
    }

    std::string savedBytes;
};

constexpr const char* oneEventIcs = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:neu\r\n"
                                    "DTSTART;TZID=Nirgendwo/Stadt:20240501T100000\r\nSUMMARY:Neu\r\nEND:VEVENT\r\n"
                                    "END:VCALENDAR\r\n";

TEST_F(ImportFailureTest, ReadingFailuresLeaveStoreAndFileAsTheyWere)
{
    // Three places to fail: text that is no calendar, a calendar of version 1.0, and a readable
    // event whose time cannot be placed.
    const std::string cases[] = {
        "Dies ist keine Kalenderdatei.\r\n",
        "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nBEGIN:VEVENT\r\nUID:neu\r\nDTSTART:20240501\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n",
        oneEventIcs,  // its zone is unknown, and the zone dialog is cancelled
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        // Queued beforehand, because the import asks and goes on within one call.
        boxes.queueAnswer(IDCANCEL_MBRESULT);
        const ImportResult result = importIcs(content);
        EXPECT_EQ(result.numAdded, 0);
        EXPECT_EQ(result.refused, 1);
        EXPECT_EQ(describeStore(), "Gespeichert |");
        EXPECT_EQ(readFileBytes(calendarFile()), savedBytes);
        EXPECT_FALSE(boxes.shown().empty());
    }
}

// The program goes on after a faulty entry of an imported calendar file, so its box says what
// became of the import and not that the program ends.
TEST_F(ImportFailureTest, AFaultyCalendarFileEntryIsToldAndTakesNothing)
{
    const std::string path = fromFsPath(dir / "Fehler.qzv");
    const Event record = makeDatedEvent(CDate(14, 3, 2025), -1, "Zahnarzt");
    // Written by the program's own writer, so the entry put in below is the only thing wrong with
    // the file.
    ASSERT_TRUE(writeCalendarDataFile(path, {&record, 1}));
    std::string faulty = readFileBytes(path);
    // Puts a HASTIME of 7 in front of the TEXT key. The 6 replaced characters are the key with its
    // quotes, which the new text puts back. If the key were not found, replace() would throw.
    faulty.replace(faulty.find("\"TEXT\""), 6, "\"HASTIME\":7,\"TEXT\"");
    writeFileBytes(path, faulty);
    JsonFile file(path, IN_FDIR, true);
    importMode = ADD_IMODE;
    CDate first;
    const ImportResult result = doc.importEventFile(file, 1, false, first);
    EXPECT_EQ(result.refused, 1);
    EXPECT_EQ(describeStore(), "Gespeichert |");
    EXPECT_EQ(readFileBytes(calendarFile()), savedBytes);
    ASSERT_EQ(boxes.shown().size(), 1U);
    const std::string& text = boxes.shown()[0].text;
    // Only the start and the end are compared. The number after "Line" is left open, so a change
    // in the file layout does not break the test.
    EXPECT_TRUE(text.starts_with("Error in EventDataFile \"" + path + "\"\nLine ")) << text;
    EXPECT_TRUE(text.ends_with("HASTIME \n\nEs wurden keine Events importiert.")) << text;
}

// A file of more event lines than the program reads is refused with one box that names it; where
// that text with the import's own note would reach 1024 characters, the notice of the limit stands in
// its place.
TEST_F(ImportFailureTest, TooManyEventLinesAreRefusedWithThePathOrTheLimitNotice)
{
    const std::string bytes = tooManyEventLinesBytes();
    // A path long enough to push the message over the limit; the file itself has the same content
    // in both cases.
    const fs::path deep = makeDeepFolder(dir.get());
    const StringMgr& texts = theStringMgr();
    const std::string note = "\n\nEs wurden keine Events importiert.";
    const struct {
        fs::path file;
        bool isNamed;
    } cases[] = {{dir / "Riesig.qzv", true}, {deep / "Riesig.qzv", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isNamed);
        writeFileBytes(c.file, bytes);
        const std::string named = texts.getStr(782) + fromFsPath(c.file) + texts.getStr(783) + note;
        // Checks the setup and not the program: the short path must give fewer than 1024
        // characters and the deep one at least 1024, or the case would test the wrong branch.
        ASSERT_EQ(named.size() < 1024, c.isNamed);
        JsonFile file(fromFsPath(c.file), IN_FDIR, true);
        importMode = ADD_IMODE;
        CDate first;
        const std::size_t shownBefore = boxes.shown().size();
        EXPECT_EQ(doc.importEventFile(file, 1, false, first).refused, 1);
        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        EXPECT_EQ(boxes.shown().back().title, texts.getStr(programNameTextNum));
        EXPECT_EQ(boxes.shown().back().text,
                  c.isNamed ? named : "Die Meldung mit dem Dateipfad ist zu lang f\xFCr die Anzeige (mehr als 1024 Zeichen).");
        EXPECT_EQ(describeStore(), "Gespeichert |");
        EXPECT_EQ(readFileBytes(calendarFile()), savedBytes);
        fs::remove(c.file);
    }
}

TEST_F(ImportFailureTest, AFailedSaveKeepsTheOldFileAndTheDataMarkedChanged)
{
    for (const bool isFolderReadOnly : {true, false}) {
        SCOPED_TRACE(isFolderReadOnly);
        {
            // Both guards end with the inner block, so the checks after it run under normal
            // conditions.
            const ScopedNoPermissionOverride noOverride;
            // Two ways to make the save fail. With the read-only folder the limit is 1 << 30 bytes
            // and stays out of the way; in the other round the folder is writable and the file may
            // not grow beyond 100 bytes.
            const ScopedFileSizeLimit limit(isFolderReadOnly ? 1 << 30 : 100);
            if (isFolderReadOnly)
                fs::permissions(dir.get(), fs::perms::owner_write, fs::perm_options::remove);
            const ImportResult result = import({{"Neu", "n"}}, 2, ADD_IMODE);
            // Given back before the checks, so later steps can write to the folder again. In the
            // second round nothing was removed and this changes nothing.
            fs::permissions(dir.get(), fs::perms::owner_write, fs::perm_options::add);
            // The event is in the store although the save failed. The changed mark checked below
            // stays set, so the program still knows that it has unsaved data.
            EXPECT_EQ(result.numAdded, 1);
        }
        EXPECT_EQ(readFileBytes(calendarFile()), savedBytes);
        EXPECT_TRUE(isEventDataModified);
        EXPECT_FALSE(boxes.shown().empty());
    }
}

// A calendar that may not be saved takes no import, and the user learns the true reason: the
// read-only mode of a newer data format is named only where it is the reason.
TEST_F(ImportFailureTest, ACalendarThatIsNotSavedTakesNoImportAndSaysWhy)
{
    struct Case {
        const char* name;
        // Empty where the calendar is not in read-only mode.
        std::optional<ReadOnlyReason> readOnly;
        bool isIncomplete;
        bool isLoaded;
        std::string title;
        std::string textStart;
    };
    const std::string readOnlyTitle = "Funktion im NUR-LESEN-MODUS nicht m\xF6glich";
    // The rows also fix which reason comes first: a file that is both incomplete and not loaded
    // gets the text for incomplete reading. "\xD6""ffnen" is split because a hex escape would take
    // the following letters f as further digits.
    const Case cases[] = {
        {"read-only, newer data format", ReadOnlyReason::newerDataFormat, false, true, readOnlyTitle,
         "Zandrel l\xE4uft zurzeit im NUR-LESEN-MODUS, da Ihre Kalenderdatei ein neueres Datenformat hat"},
        {"read-only, cannot be written", ReadOnlyReason::notWritable, false, true, readOnlyTitle,
         "Zandrel l\xE4uft zurzeit im NUR-LESEN-MODUS, da Ihre Kalenderdatei nicht geschrieben werden kann: "},
        {"read-only, lock taken over", ReadOnlyReason::lockTakenOver, false, true, readOnlyTitle,
         "Zandrel l\xE4uft zurzeit im NUR-LESEN-MODUS, da ein anderes Zandrel-Programm die Lock-Datei"},
        {"read in part", std::nullopt, true, true, "Import nicht m\xF6glich",
         "Ihre Kalenderdatei konnte beim \xD6""ffnen nicht vollst\xE4ndig gelesen werden. Damit keine ihrer Daten "
         "verloren gehen, wird sie in dieser Sitzung nicht gespeichert."},
        {"not read", std::nullopt, true, false, "Import nicht m\xF6glich",
         "Ihre Kalenderdatei konnte beim \xD6""ffnen"},
        {"not loaded", std::nullopt, false, false, "Import nicht m\xF6glich",
         "Es ist keine Kalenderdatei ge\xF6""ffnet, in die importiert werden k\xF6nnte."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.readOnly)
            enterReadOnlyDataMode(*c.readOnly);
        isEventFileLoadIncomplete = c.isIncomplete;
        areEventArraysLoaded = c.isLoaded;
        const std::size_t boxesBefore = boxes.shown().size();
        const ImportResult result = import({{"Neu", "n"}}, 2, ADD_IMODE);
        // The states are global, so they are put back before the checks. Otherwise they would
        // carry over into the next row.
        isReadOnlyDataMode = false;
        isEventFileLoadIncomplete = false;
        areEventArraysLoaded = true;
        EXPECT_EQ(result.refused, 1);
        // Zero although the file holds one record: the import is refused before anything is read.
        EXPECT_EQ(result.numRead, 0);
        EXPECT_EQ(describeStore(), "Gespeichert |");
        EXPECT_EQ(readFileBytes(calendarFile()), savedBytes);
        // An ASSERT, because back() below needs a box to be there.
        ASSERT_EQ(boxes.shown().size(), boxesBefore + 1);
        EXPECT_EQ(boxes.shown().back().title, c.title);
        // Some texts go on after the part given in the row, so only their start is compared.
        EXPECT_TRUE(boxes.shown().back().text.starts_with(c.textStart)) << boxes.shown().back().text;
    }
}

}  // namespace

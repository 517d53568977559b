#include "CalendarFileTest.h"
#include "DisplayArrayTestSupport.h"
#include "common/EveryKeyEntryLines.h"
#include "common/FakeClock.h"
#include "common/FakeDiskSpaceProbe.h"
#include "common/FileBytes.h"
#include "common/FixedScreenInfo.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedFileSizeLimit.h"
#include "common/ScopedFullFileSystem.h"
#include "common/ScopedNoPermissionOverride.h"
#include "common/ScopedTempDir.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "common/TooManyEventLines.h"
#include "fileformats/EventJsonEntry.h"
#include "fileformats/JsonFile.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/Sha3Digest.h"
#include "foundation/SystemErrorText.h"
#include "foundation/TextFiles.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "store/ChecksumFile.h"
#include "store/FileCountWarning.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

mode_t permissionsOf(const fs::path& i_path)
{
    struct stat fileStat {};
    ::stat(i_path.c_str(), &fileStat);
    return fileStat.st_mode & 07777;
}

// A weekly series of four evenings.
Event makeSeries(const CDate& i_date, const std::string& i_text)
{
    Event ev = makeSeriesEvent(i_date, DATE_UNIT_WEEK, 1, i_text);
    ev.hasTime = true;
    ev.startTime = QorTime(18 * 60);
    ev.endTime = ev.startTime;
    ev.times = 4;
    ev.repType = WITH_END_NUM_TIMES;
    return ev;
}

class EventFileSaveLoadTest : public CalendarFileTest {};

TEST_F(EventFileSaveLoadTest, SaveWritesTheFileItsChecksumAndLastStateAndLoadsBack)
{
    Event hidden = makeDatedEvent(CDate(2, 5, 2024), -1, "Geheim");
    hidden.isHidden = true;
    hidden.note = "Notiz";
    store({makeDatedEvent(CDate(1, 5, 2024), 9 * 60, "Zahnarzt"), hidden},
          {makeSeries(CDate(1, 5, 2024), "Chor"), makeSeries(CDate(3, 5, 2024), "Sport")});
    // An export running at the same time must not reach the calendar file.
    doWriteHiddenEventsInFull = 0;
    EXPECT_TRUE(doc.saveEventFile());
    doWriteHiddenEventsInFull = 1;
    EXPECT_FALSE(isEventDataModified);
    EXPECT_TRUE(CfgVars::firstDataSaveDone);
    EXPECT_TRUE(boxes.shown().empty());

    const std::string bytes = readFileBytes(calendarFile());
    // On one date the normal event comes first, whatever the times.
    EXPECT_LT(bytes.find("Zahnarzt"), bytes.find("Chor"));
    EXPECT_LT(bytes.find("Chor"), bytes.find("Geheim"));
    EXPECT_NE(bytes.find("\"NOTE\":\"Notiz\""), std::string::npos);
    EXPECT_EQ(bytes.find("Privater Termin"), std::string::npos);

    // The digest of the content as text mode reads it: CR LF as LF.
    const std::string digest = Sha3Digest(false).hashStrToHex(readFileToStr(fromFsPath(calendarFile())));
    EXPECT_NE(digest, Sha3Digest(false).hashStrToHex(bytes));
    EXPECT_EQ(readFileBytes(dir / "Termine.qzv.checksum"), digest);
    EXPECT_EQ(readFileBytes(dir / "Termine.qzv.lastState"), bytes);
    EXPECT_EQ(readFileBytes(dir / "Termine.qzv.lastState.checksum"), digest);

    doc.freeAllEventArrays();
    ASSERT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
    EXPECT_EQ(storedTexts(), (std::vector<std::string>{"Zahnarzt", "Geheim", "Chor", "Sport"}));
    EXPECT_EQ(normEvtArray.getCapacity(), 2 + eventArrayGrowStep);
    EXPECT_EQ(serEvtArray[1].serDef, &serEvtArray[1]);
    EXPECT_EQ(serEvtArray[1].index, 1);
    EXPECT_EQ(normEvtArray[1].readOrder, 2);  // file order: Zahnarzt, Chor, Geheim, Sport
    EXPECT_TRUE(areEventArraysLoaded);
    // The occurrences of the shown year are ready: four of each weekly series.
    EXPECT_EQ(lastSerAppElemIdx, 7);
}

TEST_F(EventFileSaveLoadTest, AnEmptyCalendarSavesAndLoadsAsEmpty)
{
    store({}, {});
    EXPECT_TRUE(doc.saveEventFile());
    EXPECT_NE(readFileBytes(calendarFile()).find("\"EVENT_DATA\":[\r\n\r\n  ]\r\n}\r\n"), std::string::npos);
    doc.freeAllEventArrays();
    ASSERT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
    EXPECT_EQ(lastNormEvtIdx, -1);
    EXPECT_EQ(lastSerEvtIdx, -1);
    EXPECT_EQ(serEvtArray.getCapacity(), eventArrayGrowStep);
}

// A file without a single event line is an empty calendar, whatever else it holds or lacks: no
// question, no backup, no box.
TEST_F(EventFileSaveLoadTest, AFileWithoutEventLinesLoadsAsAnEmptyCalendar)
{
    const std::string oldFormatFrame = "{\r\n  \"VERSION_DATA\":\r\n    {\"PRGNAME\":\"z\",\"DATA_FMT_VERS\":\"V1.3\"},\r\n"
                                       "  \"UID_DATA\":\r\n    {\"LATEST_UIDAPPDIX\":\"1\"},\r\n  \"EVENT_DATA\":[\r\n  ]\r\n}\r\n";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"no bytes", ""},
        {"blank lines", "\r\n   \r\n\t\r\n"},
        {"comments only", "// *****\r\n// This data file was written by Zandrel\r\n//\r\n"},
        {"an old format's empty frame", oldFormatFrame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFileBytes(calendarFile(), c.bytes);
        doc.freeAllEventArrays();
        isOldFormatFileRead = false;
        EXPECT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
        EXPECT_TRUE(areEventArraysLoaded);
        EXPECT_FALSE(isEventFileLoadIncomplete);
        EXPECT_FALSE(loadCountMismatch);
        EXPECT_FALSE(isOldFormatFileRead);
        EXPECT_EQ(lastNormEvtIdx, -1);
        EXPECT_EQ(lastSerEvtIdx, -1);
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_FALSE(fs::exists(toFsPath(getBackupFolderPath())));
    }
}

bool failingWriter(const fs::path&, std::string_view, std::error_code& o_error)
{
    o_error = std::make_error_code(std::errc::io_error);
    return false;
}

bool corruptingSaveWriter(const fs::path& i_path, std::string_view i_bytes, std::error_code&)
{
    std::string bytes(i_bytes);
    bytes[bytes.size() / 2] ^= 0x01;
    writeFileBytes(i_path, bytes);
    return true;
}

// The process dies after writing the temporary file, before the rename.
bool interruptedWriter(const fs::path& i_path, std::string_view i_bytes, std::error_code& o_error)
{
    writeFileBytes(i_path, i_bytes.substr(0, i_bytes.size() / 2));
    o_error = std::make_error_code(std::errc::io_error);
    return false;
}

TEST_F(EventFileSaveLoadTest, AFailedWriteKeepsTheOldFileAndTheChanges)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Alt")}, {});
    ASSERT_TRUE(doc.saveEventFile());
    const std::string oldBytes = readFileBytes(calendarFile());
    normEvtArray[0].text = "Neu";
    markEventDataModified();

    const FileBytesWriter writers[] = {&failingWriter, &corruptingSaveWriter, &interruptedWriter};
    for (const FileBytesWriter writer : writers) {
        doc.calendarFileWriteSeam.bytesWriter = writer;
        const std::size_t shownBefore = boxes.shown().size();
        EXPECT_FALSE(doc.saveEventFile());
        EXPECT_EQ(readFileBytes(calendarFile()), oldBytes);
        EXPECT_TRUE(isEventDataModified);
        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        EXPECT_EQ(boxes.shown().back().title, "Schreiben in Datei nicht m\xF6glich");
        // The writer's own words, as for any file that cannot be written.
        EXPECT_EQ(boxes.shown().back().text.rfind("Die Datei \"" + evDataFileFullPathStr +
                                                      "\" konnte nicht zum Schreiben ge\xF6" "ffnet werden! Als Ursache "
                                                      "wurde vom System zur\xFC" "ckgegeben:\n\n\"",
                                                  0),
                  0U)
            << boxes.shown().back().text;
    }
    doc.calendarFileWriteSeam = {};
    {
        // A full drive.
        const ScopedFileSizeLimit limit(oldBytes.size() / 2);
        EXPECT_FALSE(doc.saveEventFile());
    }
    EXPECT_EQ(readFileBytes(calendarFile()), oldBytes);
    EXPECT_TRUE(isEventDataModified);

    // Whatever was left behind, the old file still loads and the next save succeeds.
    doc.freeAllEventArrays();
    ASSERT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
    EXPECT_EQ(storedTexts(), std::vector<std::string>{"Alt"});
    markEventDataModified();
    EXPECT_TRUE(doc.saveEventFile());
}

TEST_F(EventFileSaveLoadTest, AChangeDuringABackgroundSaveStaysMarked)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    std::optional<EventSaveJob> job = doc.prepareEventSave();
    ASSERT_TRUE(job.has_value());
    EventSaveResult result = EventSaveResult::notRun;
    std::thread writer([&] { result = doc.writeEventSave(*job); });
    // The GUI thread goes on changing the store meanwhile.
    for (int i = 0; i < 50; ++i) {
        normEvtArray[0].text = "Zwei " + std::to_string(i);
        markEventDataModified();
    }
    writer.join();
    doc.reportEventSaveResult(*job, result);
    EXPECT_EQ(result, EventSaveResult::saved);
    EXPECT_TRUE(isEventDataModified);
    EXPECT_NE(readFileBytes(calendarFile()).find("Eins"), std::string::npos);

    // A job prepared before the next one was written is not put over it.
    std::optional<EventSaveJob> older = doc.prepareEventSave();
    markEventDataModified();
    std::optional<EventSaveJob> newer = doc.prepareEventSave();
    ASSERT_TRUE(older && newer);
    EXPECT_EQ(doc.writeEventSave(*newer), EventSaveResult::saved);
    EXPECT_EQ(doc.writeEventSave(*older), EventSaveResult::notRun);
    EXPECT_FALSE(isEventDataModified);
}

// A save copies what the entries read of the stored records and formats that copy on the writing
// thread: a calendar whose records use every key of the file is written as it was read, and as
// the records themselves format.
TEST_F(EventFileSaveLoadTest, ASaveWritesEveryFieldOfTheLoadedRecords)
{
    std::string file;
    appendCalendarFileHeader(file, makeCalendarFileHeader(static_cast<int>(everyKeyEntryLines.size())));
    for (const std::string_view line : everyKeyEntryLines) {
        file += line;
        file += ",\r\n";
    }
    file.replace(file.size() - 3, 3, "\r\n  ]\r\n}\r\n");
    writeFileBytes(calendarFile(), file);
    const RestoreOnExit<bool> restoreImport(isImportRunning);
    isImportRunning = true;  // so that the reminder show states are read as well
    ASSERT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
    isImportRunning = false;
    ASSERT_EQ(lastSerEvtIdx, 1);
    std::string directEntries;
    for (const Event* record : {&serEvtArray[0], &serEvtArray[1]}) {
        directEntries += directEntries.empty() ? "" : ",\r\n";
        record->appendJsonEntry(directEntries, 2, calendarFileEntryOptions());
    }

    markEventDataModified();
    std::optional<EventSaveJob> job = doc.prepareEventSave();
    ASSERT_TRUE(job.has_value());
    EventSaveResult result = EventSaveResult::notRun;
    std::thread writer([&] { result = doc.writeEventSave(*job); });
    writer.join();
    EXPECT_EQ(result, EventSaveResult::saved);
    EXPECT_EQ(job->events.entries.size(), 0u);
    const std::string written = readFileBytes(calendarFile());
    EXPECT_EQ(written, file);
    EXPECT_NE(written.find(directEntries), std::string::npos);
}

// The cause as the box quotes it: the system's own text in the user's language.
std::string quotedCause(const char* i_english, const char* i_german)
{
    const std::string_view messages = std::setlocale(LC_MESSAGES, nullptr);
    return std::string("\"") + (messages.starts_with("de_DE") ? i_german : i_english) + "\"";
}

TEST_F(EventFileSaveLoadTest, AFailedSaveNamesItsTrueCauseInTheUsersLanguage)
{
    // About 25 KB: more than the limits below.
    std::vector<Event> normal;
    for (int i = 0; i < 8; ++i) {
        normal.push_back(makeDatedEvent(CDate(1 + i, 5, 2024), -1, "Termin"));
        normal.back().note = std::string(3000, 'n');
    }
    store(normal, {});
    // The check for room before a save passes; the disk fills up during the write.
    const FakeDiskSpaceProbe roomyDisk(std::uint64_t{1} << 40);
    const auto expectFailureNaming = [this](const std::string& i_cause) {
        const std::size_t shownBefore = boxes.shown().size();
        EXPECT_FALSE(doc.saveEventFile());
        EXPECT_TRUE(isEventDataModified);
        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        EXPECT_EQ(boxes.shown().back().title, "Schreiben in Datei nicht m\xF6glich");
        EXPECT_NE(boxes.shown().back().text.find(i_cause), std::string::npos) << boxes.shown().back().text;
    };
    {
        const ScopedFileSizeLimit limit(4096);
        expectFailureNaming(quotedCause("File too large", "Die Datei ist zu gro\xDF"));
    }
    {
        const ScopedFullFileSystem fullDisk(dir / "full", 16384);
        if (fullDisk.isAvailable()) {
            setCalendarPath(fromFsPath(dir / "full" / "Termine.qzv"));
            expectFailureNaming(
                quotedCause("No space left on device", "Auf dem Ger\xE4t ist kein Speicherplatz mehr verf\xFCgbar"));
        }
    }
    {
        fs::create_directory(dir / "locked");
        ::chmod((dir / "locked").c_str(), 0555);
        setCalendarPath(fromFsPath(dir / "locked" / "Termine.qzv"));
        const ScopedNoPermissionOverride asPlainUser;
        expectFailureNaming(quotedCause("Permission denied", "Keine Berechtigung"));
    }
}

// The calendar file counts as saved when its checksum file or its last-state copy cannot be
// written. The user is told once while they keep failing, and again once they worked meanwhile.
TEST_F(EventFileSaveLoadTest, FailedSideFilesWarnOnceAndTheCalendarCountsAsSaved)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    for (const char* const suffix : {".checksum", ".lastState", ".lastState.checksum"}) {
        SCOPED_TRACE(suffix);
        // A folder in the side file's place cannot be replaced by a file.
        const fs::path blocked = dir / (std::string("Termine.qzv") + suffix);
        fs::remove(blocked);
        fs::create_directory(blocked);
        const std::size_t shownBefore = boxes.shown().size();
        for (const char* const text : {"Zwei", "Drei"}) {
            normEvtArray[0].text = text;
            markEventDataModified();
            EXPECT_TRUE(doc.saveEventFile());
            EXPECT_FALSE(isEventDataModified);
            EXPECT_NE(readFileBytes(calendarFile()).find(text), std::string::npos);
        }
        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        const platform::MsgBoxDesc& box = boxes.shown().back();
        EXPECT_EQ(box.title, "Kalenderdaten gespeichert, mit Warnung");
        EXPECT_NE(box.text.find("\"" + fromFsPath(blocked) + "\""), std::string::npos) << box.text;
        EXPECT_NE(box.text.find("\"" + systemErrorText(std::make_error_code(std::errc::is_a_directory)) + "\""),
                  std::string::npos);

        fs::remove(blocked);
        markEventDataModified();
        EXPECT_TRUE(doc.saveEventFile());
        EXPECT_EQ(boxes.shown().size(), shownBefore + 1);
    }
}

// The calendar, its side files and its backups are readable by the user alone; a calendar whose
// bits are stricter still keeps them.
TEST_F(EventFileSaveLoadTest, TheCalendarAndItsCopiesArePrivate)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    writeFileBytes(calendarFile(), "made by another program");
    ::chmod(calendarFile().c_str(), 0664);
    EXPECT_TRUE(doc.saveEventFile());
    for (const char* const name :
         {"Termine.qzv", "Termine.qzv.checksum", "Termine.qzv.lastState", "Termine.qzv.lastState.checksum"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(permissionsOf(dir / name), 0600u);
    }

    ::chmod(calendarFile().c_str(), 0400);
    markEventDataModified();
    EXPECT_TRUE(doc.saveEventFile());
    EXPECT_EQ(permissionsOf(calendarFile()), 0400u);

    std::string backupPath;
    ASSERT_EQ(copyDataFileToBackupFolder(backupPath, "-test"), BackupResult::done);
    EXPECT_EQ(permissionsOf(toFsPath(backupPath)), 0600u);
    EXPECT_EQ(permissionsOf(toFsPath(backupPath).parent_path()), 0700u);
}

// The background save shares nothing with the GUI thread: while it formats and writes, the GUI
// thread imports a calendar file into the store, makes file objects and changes the settings that
// entries are written with, and none of it reaches the file (ThreadSanitizer watches the rest).
TEST_F(EventFileSaveLoadTest, TheBackgroundSaveSharesNothingWithAnImportMeanwhile)
{
    const RestoreOnExit<bool, int, bool> restoreSettings(CfgVars::doWriteAllJsonFields, CfgVars::birthdayShowTextIdx,
                                                         isImportRunning);
    Event birthday = makeDatedEvent(CDate(12, 7, 1980), -1, "Anna");
    birthday.mainType = BIRTH_MTYPE;
    birthday.evType = SERIAL_ETYPE;
    Event longText = makeDatedEvent(CDate(2, 5, 2024), 600, std::string(1200, 't'));
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins"), longText}, {makeSeries(CDate(3, 5, 2024), "Chor"), birthday});
    ASSERT_TRUE(doc.saveEventFile());
    // The clock stands still: the background save writes the same bytes.
    const std::string expectedBytes = readFileBytes(calendarFile());
    const std::string importPath = fromFsPath(dir / "Import.qzv");
    fs::copy_file(calendarFile(), toFsPath(importPath));

    platform::ScreenFacts screenFacts;
    screenFacts.heightPx = 1440;
    const FixedScreenInfo screen(screenFacts);
    markEventDataModified();
    std::optional<EventSaveJob> job = doc.prepareEventSave();
    ASSERT_TRUE(job.has_value());

    EventSaveResult result = EventSaveResult::notRun;
    std::thread worker([&] { result = doc.writeEventSave(*job); });
    for (int i = 0; i < 20; ++i) {
        CfgVars::doWriteAllJsonFields = i % 2 == 0;
        CfgVars::birthdayShowTextIdx = i % 5;
        isImportRunning = true;
        JsonFile importFile(importPath, IN_FDIR, true);
        int numNormal = 0;
        int numSerial = 0;
        std::optional<EventRecords> records = importFile.readAndCountAllEventLines(numNormal, numSerial, 1);
        isImportRunning = false;
        ASSERT_TRUE(records.has_value());
        EXPECT_EQ(doc.loadEventFile(1, &*records), EventLoadResult::loaded);
        JsonFile exportFile(fromFsPath(dir / "Export.qzv"), OUT_FDIR, true);
        exportFile.writeEvent(normEvtArray[0]);
    }
    worker.join();
    doc.reportEventSaveResult(*job, result);
    EXPECT_EQ(result, EventSaveResult::saved);
    EXPECT_EQ(readFileBytes(calendarFile()), expectedBytes);
}

TEST_F(EventFileSaveLoadTest, NoSaveInReadOnlyUseOrAfterAnIncompleteLoad)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    writeFileBytes(calendarFile(), "kept");
    isReadOnlyDataMode = true;
    EXPECT_FALSE(doc.saveEventFile());
    isReadOnlyDataMode = false;
    isEventFileLoadIncomplete = true;
    EXPECT_FALSE(doc.saveEventFile());
    isEventFileLoadIncomplete = false;
    areEventArraysLoaded = false;
    EXPECT_FALSE(doc.saveEventFile());
    EXPECT_EQ(readFileBytes(calendarFile()), "kept");
    EXPECT_TRUE(isEventDataModified);
}

TEST_F(EventFileSaveLoadTest, ANetworkCalendarIsWrittenThroughALocalCopy)
{
    fs::create_directories(dir / "share");
    fs::create_directories(dir / "settings");
    settingsFilePathStr = fromFsPath(dir / "settings" / "zandrel.ini");
    // Two leading slashes name a share; on Linux the path still reaches the same folder.
    setCalendarPath("/" + fromFsPath(dir / "share" / "Termine.qzv"));
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Netz")}, {});
    EXPECT_TRUE(doc.saveEventFile());
    const fs::path localCopy = dir / "settings" / "standardEventsLocalCopy.qzv";
    EXPECT_FALSE(fs::exists(localCopy));
    const std::string bytes = readFileBytes(dir / "share" / "Termine.qzv");
    EXPECT_NE(bytes.find("Netz"), std::string::npos);
    EXPECT_EQ(readFileBytes(dir / "share" / "Termine.qzv.lastState"), bytes);
    EXPECT_TRUE(fs::exists(dir / "share" / "Termine.qzv.checksum"));

    // The share is gone: the local copy stays and the data stay unsaved.
    fs::remove_all(dir / "share");
    markEventDataModified();
    EXPECT_FALSE(doc.saveEventFile());
    EXPECT_NE(readFileBytes(localCopy).find("Netz"), std::string::npos);
    EXPECT_TRUE(isEventDataModified);
    EXPECT_EQ(boxes.shown().back().title, "Schreiben in Datei nicht m\xF6glich");
}

TEST_F(EventFileSaveLoadTest, AFileThatCannotBeReadIsNeverAnEmptyCalendar)
{
    // A folder where the file should be reads as an I/O error.
    fs::create_directory(calendarFile());
    EXPECT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::unreadable);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("kann aber nicht gelesen werden"), std::string::npos);
    EXPECT_TRUE(isEventFileLoadIncomplete);
    markEventDataModified();
    EXPECT_FALSE(doc.saveEventFile());
    EXPECT_TRUE(fs::is_directory(calendarFile()));

    // A file that is not there at all is a new, empty calendar.
    setCalendarPath(fromFsPath(dir / "Neu.qzv"));
    EXPECT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
    EXPECT_FALSE(isEventFileLoadIncomplete);
}

TEST_F(EventFileSaveLoadTest, DataErrorsAndDamagedFilesLeaveTheFileUntouched)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins"), makeDatedEvent(CDate(2, 5, 2024), -1, "Zwei")}, {});
    ASSERT_TRUE(doc.saveEventFile());
    const std::string good = readFileBytes(calendarFile());

    std::string badField = good;
    badField.replace(badField.find("\"TEXT\":\"Zwei\""), 13, "\"HASTIME\":7,\"TEXT\":\"Zwei\"");
    // A list that ends early, with an entry after the end of the file's frame: as many whole
    // entries as event lines, so the box names the damage.
    std::string cutShort = good;
    cutShort.replace(cutShort.find("  ]\r\n}"), 6, "]\r\n}\r\n{\"DTSTART\":\"x\"}");
    struct Case {
        std::string bytes;
        EventLoadResult result;
        std::string shownText;
    };
    const Case cases[] = {
        {badField, EventLoadResult::dataError, "Line 17:"},
        {cutShort, EventLoadResult::damaged, "sie wurde offenbar abgeschnitten."},
    };
    for (const Case& c : cases) {
        writeFileBytes(calendarFile(), c.bytes);
        doc.freeAllEventArrays();
        EXPECT_EQ(doc.loadEventFile(0, nullptr), c.result);
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_NE(boxes.shown().back().text.find(c.shownText), std::string::npos) << boxes.shown().back().text;
        EXPECT_EQ(lastNormEvtIdx, -1);
        markEventDataModified();
        EXPECT_FALSE(doc.saveEventFile());
        // Records an import hands over do not make the calendar whole again.
        EventRecords imported{makeDatedEvent(CDate(3, 5, 2024), -1, "Import")};
        EXPECT_EQ(doc.loadEventFile(1, &imported), EventLoadResult::loaded);
        EXPECT_FALSE(doc.saveEventFile());
        EXPECT_EQ(readFileBytes(calendarFile()), c.bytes);
    }
}

// A calendar file of more event lines than the program reads ends the program with one box that
// names the file; where that text would reach 1024 characters, the notice of the limit stands in
// its place.
TEST_F(EventFileSaveLoadTest, TooManyEventLinesEndTheProgramWithTheFilesPathOrTheLimitNotice)
{
    const std::string bytes = tooManyEventLinesBytes();
    const fs::path deep = makeDeepFolder(dir.get());
    const StringMgr& texts = theStringMgr();
    const struct {
        fs::path file;
        bool isNamed;
    } cases[] = {{dir / "Termine.qzv", true}, {deep / "Termine.qzv", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isNamed);
        writeFileBytes(c.file, bytes);
        setCalendarPath(fromFsPath(c.file));
        doc.freeAllEventArrays();
        const std::string named = texts.getStr(782) + evDataFileFullPathStr + texts.getStr(783);
        EXPECT_EQ(named.size() < 1024, c.isNamed);
        const std::size_t shownBefore = boxes.shown().size();
        EXPECT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::dataError);
        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        EXPECT_EQ(boxes.shown().back().title, texts.getStr(programNameTextNum));
        EXPECT_EQ(boxes.shown().back().text,
                  c.isNamed ? named : "Die Meldung mit dem Dateipfad ist zu lang f\xFCr die Anzeige (mehr als 1024 Zeichen).");
        EXPECT_TRUE(isEventFileLoadIncomplete);
        EXPECT_EQ(lastNormEvtIdx, -1);
        EXPECT_EQ(fs::file_size(c.file), bytes.size());
        fs::remove(c.file);
    }
}

// The bytes of a Windows-1252 text as UTF-16 with the little-endian byte order mark.
std::string toUtf16WithBom(const std::string& i_text)
{
    std::string bytes = "\xFF\xFE";
    for (const char ch : i_text) {
        bytes += ch;
        bytes += '\0';
    }
    return bytes;
}

std::string replaced(std::string i_text, const std::string& i_old, const std::string& i_new)
{
    const std::size_t pos = i_text.find(i_old);
    EXPECT_NE(pos, std::string::npos) << i_old;
    return pos == std::string::npos ? i_text : i_text.replace(pos, i_old.size(), i_new);
}

std::string upTo(const std::string& i_text, const std::string& i_mark)
{
    const std::size_t pos = i_text.find(i_mark);
    EXPECT_NE(pos, std::string::npos) << i_mark;
    return i_text.substr(0, pos + i_mark.size());
}

// The text without the rest of the line after i_mark.
std::string cutLineAfter(std::string i_text, const std::string& i_mark)
{
    const std::size_t cut = i_text.find(i_mark);
    EXPECT_NE(cut, std::string::npos) << i_mark;
    if (cut == std::string::npos)
        return i_text;
    const std::size_t lineEnd = i_text.find("\r\n", cut);
    return i_text.erase(cut + i_mark.size(), lineEnd - cut - i_mark.size());
}

// The warning on a calendar file whose event lines were not all read whole: the events that could
// be read, by kind, and the event lines of the file.
std::string countsText(int i_numNormal, int i_numSerial, int i_numEventLines)
{
    const StringMgr& texts = theStringMgr();
    return texts.getStr(252) + std::to_string(i_numNormal + i_numSerial) + texts.getStr(253) +
           std::to_string(i_numNormal) + texts.getStr(254) + std::to_string(i_numSerial) + ")\n" + texts.getStr(255) +
           std::to_string(i_numEventLines) + "\n\n";
}

// The text without the whole line that holds i_mark.
std::string withoutLineOf(std::string i_text, const std::string& i_mark)
{
    const std::size_t mark = i_text.find(i_mark);
    EXPECT_NE(mark, std::string::npos) << i_mark;
    if (mark == std::string::npos)
        return i_text;
    const std::size_t lineStart = i_text.rfind("\r\n", mark) + 2;
    return i_text.erase(lineStart, i_text.find("\r\n", mark) + 2 - lineStart);
}

// What a refused calendar file's box says: its title and a piece of its text.
struct RefusalBox {
    std::string title;
    std::string told;
};

// The warning on event lines that were not all read whole: the events read, by kind, and the lines.
RefusalBox countWarning(int i_numNormal, int i_numSerial, int i_numEventLines)
{
    return {theStringMgr().getStr(248), countsText(i_numNormal, i_numSerial, i_numEventLines)};
}

// The box that names the damage itself, where no count tells it.
RefusalBox damageBox(const std::string& i_reason)
{
    return {std::string("Kalenderdatei beschädigt"_w1252), i_reason};
}

// The warning on events read that differ from the count the header stored: both numbers.
RefusalBox storedCountWarning(int i_numStored, int i_numRead)
{
    return {theStringMgr().getStr(248), "enth\xE4lt " + std::to_string(i_numRead) +
                                            " Events, in ihrem Dateikopf ist aber die Zahl " +
                                            std::to_string(i_numStored) + " gespeichert"};
}

// A calendar file that is not whole is never taken for the whole calendar: the user is told the
// file and what is wrong with it, nothing of it is placed, the start closes it, and nothing of the
// session reaches it.
void expectRefused(DocBase& io_doc, const ScriptedMsgBoxPresenter& i_boxes, const fs::path& i_file,
                   const std::string& i_bytes, const RefusalBox& i_box)
{
    writeFileBytes(i_file, i_bytes);
    io_doc.freeAllEventArrays();
    loadCountMismatch = false;
    const std::size_t shownBefore = i_boxes.shown().size();
    EXPECT_EQ(io_doc.loadEventFile(0, nullptr), EventLoadResult::damaged);
    ASSERT_EQ(i_boxes.shown().size(), shownBefore + 1);
    const platform::MsgBoxDesc& box = i_boxes.shown().back();
    EXPECT_EQ(box.title, i_box.title);
    EXPECT_EQ(box.width, 750);
    EXPECT_EQ(box.height, 480);
    EXPECT_NE(box.text.find(evDataFileFullPathStr), std::string::npos) << box.text;
    EXPECT_NE(box.text.find(i_box.told), std::string::npos) << box.text;
    EXPECT_TRUE(loadCountMismatch);

    EXPECT_TRUE(isEventFileLoadIncomplete);
    EXPECT_EQ(lastNormEvtIdx, -1);
    EXPECT_EQ(lastSerEvtIdx, -1);
    markEventDataModified();
    EXPECT_FALSE(io_doc.saveEventFile());
    EXPECT_EQ(readFileBytes(i_file), i_bytes);
}

TEST_F(EventFileSaveLoadTest, ADamagedCalendarIsToldWithWhatIsWrongAndNeverSaved)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins"), makeDatedEvent(CDate(2, 5, 2024), -1, "Zwei")},
          {makeSeries(CDate(3, 5, 2024), "Chor")});
    ASSERT_TRUE(doc.saveEventFile());
    const std::string good = readFileBytes(calendarFile());
    const std::string firstEntryEnd = "\"TEXT\":\"Eins\"},\r\n";
    const std::string seriesText = "\"TEXT\":\"Chor\"";
    const std::string cutShort = "sie wurde offenbar abgeschnitten.";

    const struct {
        const char* name;
        std::string bytes;
        RefusalBox box;
    } cases[] = {
        // The entries before the cut read whole: the reason, not a count warning of 1 event and 1 line.
        {"cut at a line end", upTo(good, firstEntryEnd), damageBox(cutShort)},
        {"cut inside a value", upTo(good, "\"TEXT\":\"Ch"), countWarning(2, 0, 3)},
        {"cut right after a complete value", upTo(good, seriesText), countWarning(2, 0, 3)},
        // The rest of the series' line is lost, the frame after it is whole: the series must not
        // read as a single appointment.
        {"entry cut after a value, frame whole", cutLineAfter(good, seriesText), countWarning(2, 0, 3)},
        {"joined entries", replaced(good, "\"TEXT\":\"Eins\"},\r\n    {", "\"TEXT\":\"Eins\"},{"),
         countWarning(0, 1, 2)},
        {"a count and a cut frame",
         upTo(replaced(good, "\"NUM_FILE_EVENTS\":\"3\"", "\"NUM_FILE_EVENTS\":\"50\""), firstEntryEnd),
         damageBox(cutShort)},
        // Damage that no count tells is told by its own reason, never as "0" events of "0" lines.
        {"UTF-16 with its byte order mark", toUtf16WithBom(good), damageBox("als UTF-16-Text gespeichert")},
        {"UTF-16 without a byte order mark", toUtf16WithBom(good).substr(2), damageBox("als UTF-16-Text gespeichert")},
        {"UTF-8 with its byte order mark", "\xEF\xBB\xBF" + good, damageBox("als UTF-8-Text gespeichert")},
        {"zero bytes where the file was", std::string(good.size(), '\0'), damageBox("Null-Bytes")},
        {"a zero byte inside an entry", replaced(good, "Zwei", std::string("Zw\0i", 4)), damageBox("Null-Bytes")},
        {"a missing block", replaced(good, "  \"EVENT_APPENDIXES\":\r\n    {\"NUM_FILE_EVENTS\":\"3\"},\r\n", ""),
         damageBox("Es fehlt der Block EVENT_APPENDIXES.")},
        {"cut before the first event", upTo(good, "\"EVENT_DATA\":[\r\n"), damageBox(cutShort)},
        {"cut inside the head", upTo(good, "\"VERSION_DATA\":"), damageBox(cutShort)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(doc, boxes, calendarFile(), c.bytes, c.box);
    }
    // The next whole file clears the mark.
    writeFileBytes(calendarFile(), good);
    doc.freeAllEventArrays();
    EXPECT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
    EXPECT_FALSE(loadCountMismatch);
}

// Entries lost from the middle of a file leave its lines whole; the count its header stored tells
// that events are missing, and a file of more events than it stored was changed by hand.
TEST_F(EventFileSaveLoadTest, AStoredCountThatDiffersFromTheEventsReadIsToldAndNeverSaved)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins"), makeDatedEvent(CDate(2, 5, 2024), -1, "Zwei")},
          {makeSeries(CDate(3, 5, 2024), "Chor")});
    ASSERT_TRUE(doc.saveEventFile());
    const std::string good = readFileBytes(calendarFile());
    const std::string storedThree = "\"NUM_FILE_EVENTS\":\"3\"";
    const auto storing = [&good, &storedThree](const std::string& i_count) {
        return replaced(good, storedThree, "\"NUM_FILE_EVENTS\":\"" + i_count + "\"");
    };
    const struct {
        const char* name;
        std::string bytes;
        int numStored;
        int numRead;
    } cases[] = {
        {"an entry lost from the middle", withoutLineOf(good, "\"TEXT\":\"Zwei\""), 3, 2},
        {"more stored than read", storing("50"), 50, 3},
        {"fewer stored than read", storing("2"), 2, 3},
        {"none stored, three read", storing("0"), 0, 3},
        {"every entry lost", upTo(good, "\"EVENT_DATA\":[\r\n") + "\r\n  ]\r\n}\r\n", 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(doc, boxes, calendarFile(), c.bytes, storedCountWarning(c.numStored, c.numRead));
    }
}

// An end date changed by hand into one that names no day is kept as the file holds it: the series
// ends with the last real day up to it (no occurrence on the days it would roll over to), the
// list shows it as it stands, and the next save writes the file back byte for byte.
TEST_F(EventFileSaveLoadTest, AnEndDateThatNamesNoDayIsKeptAsReadAndSavedBack)
{
    Event cure = makeSeriesEvent(CDate(25, 2, 2024), DATE_UNIT_DAY, 1, "Kur");
    cure.repType = WITH_END_UNTIL_DATE;
    cure.untilDate = CDate(29, 2, 2024);
    store({}, {cure});
    ASSERT_TRUE(doc.saveEventFile());
    const std::string saved = readFileBytes(calendarFile());
    ASSERT_NE(saved.find("\"UNTIL\":\"20240229\""), std::string::npos) << saved;

    const struct {
        const char* until;
        CDate date;
        CDate last;
        const char* endText;
    } cases[] = {
        {"20240231", CDate(31, 2, 2024), CDate(29, 2, 2024), "bis 31.02.2024 (maximal)"},
        {"20240399", CDate(99, 3, 2024), CDate(31, 3, 2024), "bis 99.03.2024 (maximal)"},
        {"20241320", CDate(20, 13, 2024), CDate(31, 12, 2024), "bis 20.13.2024 (maximal)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.until);
        const std::string edited = replaced(saved, "\"UNTIL\":\"20240229\"", "\"UNTIL\":\"" + std::string(c.until) + "\"");
        writeFileBytes(calendarFile(), edited);
        doc.freeAllEventArrays();
        ASSERT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
        int numInvalid = 0;
        doc.checkLoadedEvents(false, numInvalid);
        EXPECT_EQ(numInvalid, 0);
        ASSERT_EQ(lastSerEvtIdx, 0);
        const Event& series = serEvtArray[0];
        EXPECT_EQ(series.untilDate, c.date);
        EXPECT_EQ(series.getLastSubEventDate(), c.last);
        EXPECT_EQ(series.getSeriesEndText(), c.endText);

        markEventDataModified();
        ASSERT_TRUE(doc.saveEventFile());
        EXPECT_EQ(readFileBytes(calendarFile()), edited);
    }
}

// Line ends of CR alone or LF alone, as other systems leave them, read as the program's own; the
// next save writes the calendar as it was.
TEST_F(EventFileSaveLoadTest, CalendarsWithOtherLineEndsLoadWhole)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {makeSeries(CDate(3, 5, 2024), "Chor")});
    ASSERT_TRUE(doc.saveEventFile());
    const std::string good = readFileBytes(calendarFile());
    for (const char* const lineEnd : {"\r", "\n"}) {
        SCOPED_TRACE(lineEnd[0] == '\r' ? "CR" : "LF");
        writeFileBytes(calendarFile(), withLineEnds(good, lineEnd));
        doc.freeAllEventArrays();
        ASSERT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
        EXPECT_EQ(storedTexts(), (std::vector<std::string>{"Eins", "Chor"}));
        EXPECT_EQ(serEvtArray[0].ivalUnit, DATE_UNIT_WEEK);
        markEventDataModified();
        ASSERT_TRUE(doc.saveEventFile());
        EXPECT_EQ(readFileBytes(calendarFile()), good);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(EventFileSaveLoadTest, InvalidEventsAreRemovedAfterABackupAndReported)
{
    std::vector<Event> normal;
    for (int i = 0; i < 6; ++i)
        normal.push_back(makeDatedEvent(CDate(1 + i, 13, 2024), -1, "Monat " + std::to_string(i)));
    normal.push_back(makeDatedEvent(CDate(2, 5, 2024), 1441, "1441 Minuten"));
    normal.push_back(makeDatedEvent(CDate(1, 5, 2024), 1440, "24 Uhr"));
    Event badEnd = makeSeries(CDate(1, 4, 2024), "Ende 31.4.");
    badEnd.endDate = CDate(31, 4, 2024);
    badEnd.hasEnd = true;
    store(normal, {badEnd, makeSeries(CDate(1, 4, 2024), "Gut")});
    writeFileBytes(calendarFile(), "file on disk");
    isEventDataModified.clear();

    int numInvalid = 0;
    doc.checkLoadedEvents(false, numInvalid);
    EXPECT_EQ(numInvalid, 8);
    EXPECT_EQ(storedTexts(), (std::vector<std::string>{"24 Uhr", "Gut"}));
    EXPECT_EQ(normEvtArray[0].index, 0);
    EXPECT_EQ(numSerEvts, 1);
    EXPECT_TRUE(isEventDataModified);
    ASSERT_EQ(boxes.shown().size(), 1u);
    const platform::MsgBoxDesc& box = boxes.shown()[0];
    EXPECT_EQ(box.title, "Events mit ung\xFCltigem Datum in Kalenderdatei");
    EXPECT_NE(box.text.find("wurden 8 Events mit ung\xFCltigem Datum"), std::string::npos);
    EXPECT_NE(box.text.find("Die ersten 5 ung\xFCltigen Events davon waren:\n"), std::string::npos);
    EXPECT_NE(box.text.find("Die 8 fehlerhaften Events wurden aus der Kalenderdatei entfernt."), std::string::npos);
    EXPECT_EQ(box.text.find("1441 Minuten"), std::string::npos);  // only five are listed
    const fs::path backups = dir / "Sicherungen-dauerhaft";
    ASSERT_EQ(countFolderEntries(backups), 1);
    const fs::path backup = fs::directory_iterator(backups)->path();
    EXPECT_NE(backup.filename().string().find("-before-deletion-of-invalid-events"), std::string::npos);
    EXPECT_EQ(readFileBytes(backup), "file on disk");
}

TEST_F(EventFileSaveLoadTest, SortedArraysStayAsTheyAreAndUnmarked)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "A"), makeDatedEvent(CDate(2, 5, 2024), -1, "B")},
          {makeSeries(CDate(1, 4, 2024), "S")});
    isEventDataModified.clear();
    int numInvalid = 0;
    doc.checkLoadedEvents(false, numInvalid);
    EXPECT_EQ(numInvalid, 0);
    EXPECT_FALSE(isEventDataModified);

    std::swap(normEvtArray[0].text, normEvtArray[1].text);
    std::swap(normEvtArray[0].startDate, normEvtArray[1].startDate);
    doc.checkLoadedEvents(false, numInvalid);
    EXPECT_EQ(storedTexts(), (std::vector<std::string>{"A", "B", "S"}));
    EXPECT_TRUE(isEventDataModified);
}

// The load expands the series before the check orders the records or removes invalid ones: after
// the check every occurrence names its own series, and every stored record's index its place.
TEST_F(EventFileSaveLoadTest, AfterTheCheckEachOccurrenceNamesItsOwnSeriesAndEachRecordItsPlace)
{
    const auto birthday = [](const CDate& i_born, const std::string& i_name) {
        Event record = makeDatedEvent(i_born, -1, i_name);
        record.makeBirthdaySeries();
        return record;
    };
    Event invalid = makeSeries(CDate(1, 4, 2027), "Ende 31.4.");
    invalid.endDate = CDate(31, 4, 2027);
    invalid.hasEnd = true;
    const Event leapDay = birthday(CDate(29, 2, 1996), "Anna");
    const Event june = birthday(CDate(15, 6, 1980), "Bert");
    const Event choir = makeSeries(CDate(5, 1, 2027), "Chor");
    const struct {
        const char* name;
        std::vector<Event> normal;
        std::vector<Event> series;
    } cases[] = {
        {"out of date order",
         {makeDatedEvent(CDate(3, 5, 2027), -1, "B"), makeDatedEvent(CDate(1, 5, 2027), -1, "A")},
         {leapDay, june, choir}},
        {"in order behind an invalid one", {}, {invalid, june, leapDay, choir}},
    };
    const RestoreOnExit<DatePeriod> period{displayPeriod};
    displayPeriod = {CDate(1, 1, 2027), CDate(31, 12, 2027)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.freeAllEventArrays();
        store(c.normal, c.series);
        int numInvalid = 0;
        doc.checkLoadedEvents(false, numInvalid);
        ASSERT_GE(lastSerAppElemIdx, 2);
        for (int i = 0; i <= lastSerAppElemIdx; ++i) {
            const Event& occurrence = serAppElemArray[i];
            EXPECT_EQ(occurrence.serDef->uid, occurrence.uid) << occurrence.text;
            EXPECT_EQ(occurrence.serDef->text, occurrence.text);
        }
        for (const auto& [array, lastIdx] : {std::pair{&normEvtArray, lastNormEvtIdx}, {&serEvtArray, lastSerEvtIdx}})
            for (int i = 0; i <= lastIdx; ++i)
                EXPECT_EQ((*array)[i].index, i) << (*array)[i].text;
    }
}

TEST_F(EventFileSaveLoadTest, HandedOverRecordsBecomeNormalEventsOrSeriesOfTheirOwn)
{
    Event birthday = makeDatedEvent(CDate(12, 7, 1980), -1, "Anna");
    birthday.evType = SERIAL_ETYPE;
    birthday.mainType = BIRTH_MTYPE;
    birthday.interval = 3;
    birthday.ivalUnit = DATE_UNIT_MONTH;
    Event normal = makeDatedEvent(CDate(1, 5, 2024), -1, "Termin");
    normal.mainType = BIRTH_MTYPE;
    normal.serAppType = SER_APP_DEF;
    EventRecords records{normal, birthday};
    ASSERT_EQ(doc.loadEventFile(1, &records), EventLoadResult::loaded);
    EXPECT_EQ(normEvtArray[0].mainType, APP_MTYPE);
    EXPECT_EQ(normEvtArray[0].serAppType, NO_SER_APP);
    const Event& stored = serEvtArray[0];
    EXPECT_EQ(stored.interval, 1);
    EXPECT_EQ(stored.ivalUnit, DATE_UNIT_YEAR);
    EXPECT_TRUE(stored.isAllDay);
    EXPECT_EQ(stored.serDef, &stored);
    EXPECT_EQ(stored.readOrder, 1);
}

// The records in front of one of an unknown kind are placed in their own order, each in its
// array; that one and all after it are not, and the calendar is never saved over.
TEST_F(EventFileSaveLoadTest, RecordsFromOneOfUnknownKindOnAreNotPlaced)
{
    Event unknown = makeDatedEvent(CDate(4, 5, 2024), -1, "Unbekannt");
    unknown.evType = INVALID_ETYPE;
    EventRecords records{makeDatedEvent(CDate(1, 5, 2024), -1, "A"), makeSeries(CDate(2, 5, 2024), "S"),
                         makeDatedEvent(CDate(3, 5, 2024), -1, "B"), makeSeries(CDate(3, 5, 2024), "T"),
                         makeDatedEvent(CDate(3, 5, 2024), 60, "C"), unknown,
                         makeDatedEvent(CDate(5, 5, 2024), -1, "D")};
    // The load goes on with what was placed, which is shown but never saved over the file.
    EXPECT_EQ(doc.loadEventFile(1, &records), EventLoadResult::loaded);
    EXPECT_TRUE(areEventArraysLoaded);
    EXPECT_TRUE(isEventFileLoadIncomplete);
    EXPECT_EQ(storedTexts(), (std::vector<std::string>{"A", "B", "C", "S", "T"}));
    const struct {
        const Event& placed;
        int index;
        int readOrder;
    } cases[] = {{normEvtArray[0], 0, 0}, {normEvtArray[1], 1, 2}, {normEvtArray[2], 2, 4},
                 {serEvtArray[0], 0, 1},  {serEvtArray[1], 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placed.text);
        EXPECT_EQ(c.placed.index, c.index);
        EXPECT_EQ(c.placed.readOrder, c.readOrder);
        EXPECT_EQ(c.placed.serDef, &c.placed);
    }
    EXPECT_EQ(serEvtArray[1].serAppType, SER_APP_DEF);
    // The spare records behind the placed ones are empty.
    EXPECT_EQ(normEvtArray[3].evType, INVALID_ETYPE);
    EXPECT_TRUE(normEvtArray[3].text.empty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Ungültiges i_evFld[idx]! Leere Event-Daten Datei?"_w1252);
    // The check after the load makes the calendar read-only, which the title and the entry dialog show.
    int numInvalid = 0;
    doc.checkLoadedEvents(false, numInvalid);
    EXPECT_TRUE(isReadOnlyDataMode);
    EXPECT_EQ(readOnlyDataReason, ReadOnlyReason::loadedInPart);
    EXPECT_FALSE(areSettingsReadOnly());
    markEventDataModified();
    EXPECT_FALSE(doc.saveEventFile());
}

}  // namespace

#include "ControllerFixture.h"
#include "common/FileBytes.h"
#include "common/ForeignPathNames.h"
#include "common/ScopedFileSizeLimit.h"
#include "common/ScopedFullFileSystem.h"
#include "common/ScopedReadOnlyMount.h"
#include "common/ScopedTempDir.h"
#include "common/ScopedUserFolders.h"
#include "common/ScopedViewsReady.h"
#include "common/ScriptedFileChooser.h"
#include "dialogs/DialogCtrlIds.h"
#include "dialogs/ModalDriver.h"
#include "foundation/textstore/StringMgr.h"
#include "dialogs/TextInputDialog.h"
#include "event/ComputerIdentity.h"
#include "fileformats/EventImportCommand.h"
#include "fileformats/JsonFile.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "navigation/FindCommands.h"
#include "navigation/StatusBarPanes.h"
#include "navigation/StatusLine.h"
#include "qtplatform/UiText.h"
#include "settings/Persistent.h"
#include "settings/ProgNameTexts.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "settings/SettingsStoreGuard.h"
#include "store/CalendarFileProbe.h"
#include "store/CalendarFilePaths.h"
#include "store/CalendarLockFile.h"
#include "store/CalendarBackups.h"
#include "store/ChecksumFile.h"
#include "store/ImportTarget.h"
#include "store/KeptCopyRecord.h"
#include "store/EventArrayEdit.h"
#include "store/StoredEventEdits.h"
#include "views/CommandActions.h"
#include "views/CommandSpec.h"
#include "views/DataFileNames.h"
#include "app/MainWindowTitle.h"
#include "app/ProgramEnd.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string ownIdentity = "0123456789ABCDEF0123456789ABCDEF";
// An iCal calendar without events, which a road opens as an empty calendar.
const std::string emptyIcalCalendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n";
const std::string foreignLock = "FEDCBA98-7654-3210-FEDC-BA9876543210\r\n20240320T093000Z\r\nnas jemand 7 7\r\n";

// Both controllers in a temporary folder of calendar files: the calendar view active, a user of
// the test's own, scripted file dialogs and message boxes, and an import that records its calls.
class FileCommandsTest : public ControllerFixture {
protected:
    FileCommandsTest()
    {
        settingsFilePathStr = fromFsPath(dir / "zandrel.ini");
        evDataFileFullPathStr.clear();
        evDataFileNameStr.clear();
        CfgVars::lastOpenNewEvDataFilePath.clear();
        CfgVars::lockFilePraefixStr = "lock-";
        CfgVars::lockFileSuffixStr = "";
        computerIdentityStr = ownIdentity;
        isReadOnlyDataMode = false;
        isEventFileLoadIncomplete = false;
        previousImport = setEventImportCommand([this](DocViewIfc*, DocBase*, const std::string& i_path) {
            imports.push_back({i_path, evDataFileFullPathStr, numNormEvts});
            return 1;
        });
    }
    ~FileCommandsTest() override
    {
        setEventImportCommand(previousImport);
        deleteLockFile();
        isReadOnlyDataMode = false;
        isEventFileLoadIncomplete = false;
    }

    std::string path(const std::string& i_name) const { return fromFsPath(dir / i_name); }
    fs::path lockOf(const std::string& i_name) const { return dir / ("lock-" + i_name); }

    // Opens i_name (an empty calendar when it does not exist) with one event, unsaved.
    void openWithEvent(const std::string& i_name)
    {
        ASSERT_TRUE(vert.openDataFileByPath(path(i_name)));
        EventRecords records{makeDatedEvent(CDate(14, 3, 2025), -1, "Zahnarzt")};
        records[0].makeUniqueUid();
        ASSERT_EQ(calendarDoc->loadEventFile(1, &records), EventLoadResult::loaded);
        markEventDataModified();
    }
    // Writes the calendar file i_name of i_records, each with an identity of its own; its bytes.
    std::string writeCalendarOf(const std::string& i_name, std::vector<Event> i_records) const
    {
        for (Event& record : i_records)
            record.makeUniqueUid();
        EXPECT_TRUE(writeCalendarDataFile(path(i_name), i_records));
        return readFileBytes(dir / i_name);
    }
    // The frame composes its title from the text it is given: the read-only mark, then the file.
    void expectReadOnlyTitle(const std::string& i_name) const
    {
        const std::string title = composeMainWindowTitle(mainFrame.title);
        EXPECT_NE(title.find(std::string(theStringMgr().getStr(833)) + " - " + path(i_name)), std::string::npos)
            << title;
    }
    // Termine.qzv is still the open calendar, under its title, with the events of subjects i_texts.
    void expectTermineStillOpen(const std::vector<std::string>& i_texts) const
    {
        EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));
        EXPECT_EQ(mainFrame.title, "");
        EXPECT_TRUE(areEventArraysLoaded);
        ASSERT_EQ(numNormEvts, static_cast<int>(i_texts.size()));
        for (std::size_t i = 0; i < i_texts.size(); ++i)
            EXPECT_EQ(normEvtArray[static_cast<int>(i)].text, i_texts[i]);
    }
    // An event typed into the open calendar, unsaved.
    static void typeEvent(const std::string& i_text)
    {
        Event typed = makeDatedEvent(CDate(4, 3, 2025), -1, i_text);
        typed.makeUniqueUid();
        ASSERT_GE(insertEventSorted(typed, noClickPos.x, noClickPos.y), 0);
        markEventDataModified();
    }
    // An event typed into the open calendar: neither a save nor the close writes it, and the file
    // i_name keeps i_bytes.
    void expectTypedEventNeverWritten(const std::string& i_name, const std::string& i_bytes)
    {
        typeEvent("Getippt");
        EXPECT_FALSE(calendarDoc->saveEventFile());
        ASSERT_TRUE(vert.fileClose());
        EXPECT_EQ(readFileBytes(dir / i_name), i_bytes);
    }
    // Every file below the folder of calendar files with its bytes, to tell that nothing was written.
    std::vector<std::string> folderSnapshot() const
    {
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file())
                files.push_back(entry.path().string() + ": " + readFileBytes(entry.path()));
        std::sort(files.begin(), files.end());
        return files;
    }
    // The boxes shown from i_first on, by their text's start.
    std::vector<std::string> boxTexts(std::size_t i_first = 0) const
    {
        std::vector<std::string> texts;
        for (std::size_t i = i_first; i < state.boxes.shown().size(); ++i)
            texts.push_back(state.boxes.shown()[i].text.substr(0, 40));
        return texts;
    }

    // A road of the running program to the calendar Geteilt.qzv in a folder.
    struct RoadToOtherCalendar {
        const char* name;
        bool isCalendarThere;  // Datei > \xD6""ffnen: a calendar; the other roads: a gone one
        std::vector<fs::path> files;
        std::function<void()> road;
    };
    // The roads to Geteilt.qzv in i_folder, with the backup and the iCal file they start from.
    std::vector<RoadToOtherCalendar> roadsToOtherCalendar(const fs::path& i_folder)
    {
        const fs::path backup = dir / "Sicherungen-zyklisch" / "Geteilt-Sicherung-1.qzv";
        fs::create_directories(backup.parent_path());
        EXPECT_TRUE(writeCalendarDataFile(fromFsPath(backup), {}));
        const fs::path ical = i_folder / "Geteilt.ics";
        writeFileBytes(ical, emptyIcalCalendar);
        const fs::path calendar = i_folder / "Geteilt.qzv";
        return {
            {"Datei > Neu", false, {calendar}, [this] { vert.fileNew(); }},
            {"Datei > \xD6""ffnen", true, {calendar}, [this] { vert.fileOpen(); }},
            {"the road back", false, {backup, calendar}, [this] { vert.fileOpen(); }},
            {"an iCal file", false, {}, [this, ical] { vert.openDataFileByPath(fromFsPath(ical)); }},
        };
    }

    // The answers of i_road that take the lock over: the road's first question (the hint of Datei >
    // Neu, "Wiederherstellen", the iCal road's), then the lock question; and its file dialogs'.
    void queueTakingTheLockOver(const RoadToOtherCalendar& i_road)
    {
        if (!i_road.isCalendarThere)
            state.boxes.queueAnswer(IDYES_MBRESULT);
        state.boxes.queueAnswer(IDNO_MBRESULT);
        for (const fs::path& file : i_road.files)
            chooser.queueAnswer(file);
    }

    struct ImportCall {
        std::string icalPath;
        std::string openFile;
        int eventsBefore = 0;
    };
    ScopedUserFolders user;
    ScopedTempDir tempDir;
    fs::path dir = tempDir.get();
    RestoreOnExit<std::string, std::string, std::string, std::string, std::string, std::string, std::string, bool>
        restore{settingsFilePathStr,         evDataFileFullPathStr,   evDataFileNameStr,   CfgVars::lastOpenNewEvDataFilePath,
                CfgVars::lockFilePraefixStr, CfgVars::lockFileSuffixStr, computerIdentityStr, CfgVars::firstDataSaveDone};
    ScriptedFileChooser chooser;
    EventImportCommand previousImport;
    std::vector<ImportCall> imports;
};

}  // namespace

TEST(DataFileNames, TheCalendarExtensionIsPutOnTheFileNameOnly)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/k/Termine", "/k/Termine.qzv"},
        {"/k/Termine.txt", "/k/Termine.qzv"},
        {"/k/Termine.qzv.bak", "/k/Termine.qzv.bak"},
        {"/k/TERMINE.QZV", "/k/TERMINE.qzv"},
        {"/k/Termine.qzv", "/k/Termine.qzv"},
        {"/home/a.b/Termine", "/home/a.b/Termine.qzv"},
        {"Termine", "Termine.qzv"},
    };
    for (const auto& [entered, adjusted] : cases)
        EXPECT_EQ(ensureQzvExtension(entered), adjusted) << entered;
}

TEST(DataFileNames, AnICalFileIsKnownByItsEndingInSmallLetters)
{
    const std::pair<std::string, bool> cases[] = {
        {"/k/Urlaub.ics", true}, {"/k/Urlaub.ICS", false}, {"/k/Urlaub.qzv", false}, {"/k/x.icsx", false},
        {"ics", false},          {"", false},              {".ics", true},
    };
    for (const auto& [path, isIcal] : cases)
        EXPECT_EQ(isIcalFilePath(path), isIcal) << path;
    EXPECT_EQ(icalToQzvPath("/k/Urlaub.ics"), "/k/Urlaub.qzv");
}

TEST_F(FileCommandsTest, NewOnTheOpenFileGoesOnOnlyAfterTheSecondQuestionsOverwriteButton)
{
    openWithEvent("Termine.qzv");
    ASSERT_TRUE(calendarDoc->saveEventFile());
    const std::string saved = readFileBytes(dir / "Termine.qzv");

    // The hint, the file, the overwrite question, then the first button of the second question.
    for (int answer : {IDYES_MBRESULT, IDYES_MBRESULT, IDYES_MBRESULT})
        state.boxes.queueAnswer(answer);
    chooser.queueAnswer(dir / "Termine.qzv");
    vert.fileNew();
    ASSERT_EQ(state.boxes.shown().size(), 3u);
    EXPECT_EQ(state.boxes.shown()[2].buttons.at(1).text, "JA, überschreiben und fortfahren"_w1252);
    EXPECT_EQ(readFileBytes(dir / "Termine.qzv"), saved);
    EXPECT_EQ(numNormEvts, 1);

    for (int answer : {IDYES_MBRESULT, IDYES_MBRESULT, IDNO_MBRESULT})
        state.boxes.queueAnswer(answer);
    chooser.queueAnswer(dir / "Termine.qzv");
    normEvtArray[0].text = "Geändert"_w1252;
    markEventDataModified();
    vert.fileNew();
    ASSERT_EQ(state.boxes.shown().size(), 7u);
    // Saved, kept as a dated copy that a box names, and replaced by an empty calendar under the
    // same name, written at once with its checksum file and last-state copy.
    const std::vector<fs::path> kept = filesInFolder(dir / "Sicherungen-dauerhaft");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(readFileBytes(kept[0]).find("Geändert"_w1252), std::string::npos);
    EXPECT_EQ(state.boxes.shown()[6].title, "Neue Kalenderdatei angelegt");
    EXPECT_NE(state.boxes.shown()[6].text.find("aufbewahrt als\n\n" + fromFsPath(kept[0]) + "\n\n"), std::string::npos)
        << state.boxes.shown()[6].text;
    const std::string empty = readFileBytes(dir / "Termine.qzv");
    EXPECT_EQ(empty.find("Zahnarzt"), std::string::npos);
    EXPECT_EQ(readFileBytes(dir / "Termine.qzv.lastState"), empty);
    EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));
    EXPECT_TRUE(areEventArraysLoaded);
    EXPECT_FALSE(isEventDataModified);
    EXPECT_EQ(numNormEvts, 0);
    EXPECT_TRUE(fs::exists(lockOf("Termine.qzv")));

    // Ended without an entry: the next start finds the empty calendar as saved, restores nothing
    // and says nothing.
    ASSERT_TRUE(vert.fileClose());
    std::string backupName;
    EXPECT_EQ(probeQzvFileHeader(path("Termine.qzv"), backupName), MATCHES_PROBE);
    EXPECT_EQ(readFileBytes(dir / "Termine.qzv"), empty);
    EXPECT_EQ(state.boxes.shown().size(), 7u);
    ASSERT_TRUE(vert.openDataFileByPath(path("Termine.qzv")));
    EXPECT_EQ(numNormEvts, 0);
}

// Datei > Neu over a calendar file that is there: the file as it was is kept as a dated copy in the
// permanent backups, which a box names by its full path, before the empty calendar takes its
// place. Where that copy cannot be made (here a file stands where the backups' folder belongs),
// nothing is written there and a box says so.
TEST_F(FileCommandsTest, NewOverAnExistingCalendarKeepsItAsADatedCopyOrWritesNothing)
{
    const struct {
        const char* name;
        bool isCopyPossible;
    } cases[] = {{"copy impossible", false}, {"copy kept", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "Sicherungen-dauerhaft");
        if (!c.isCopyPossible)
            writeFileBytes(dir / "Sicherungen-dauerhaft", "kein Ordner");
        const std::string before = writeCalendarOf("Alt.qzv", {makeDatedEvent(CDate(2, 3, 2025), -1, "Alt")});
        openWithEvent("Termine.qzv");
        const std::size_t shownBefore = state.boxes.shown().size();
        // The hint, the file, the overwrite question.
        for (int answer : {IDYES_MBRESULT, IDYES_MBRESULT})
            state.boxes.queueAnswer(answer);
        chooser.queueAnswer(dir / "Alt.qzv");
        vert.fileNew();

        ASSERT_EQ(state.boxes.shown().size(), shownBefore + 3) << testing::PrintToString(boxTexts(shownBefore));
        const platform::MsgBoxDesc& box = state.boxes.shown().back();
        EXPECT_NE(readFileBytes(dir / "Termine.qzv").find("Zahnarzt"), std::string::npos);
        if (!c.isCopyPossible) {
            EXPECT_EQ(box.title, "Neue Kalenderdatei nicht angelegt");
            EXPECT_EQ(box.text, "Von der Kalenderdatei\n\n" + path("Alt.qzv") +
                                    "\n\nkonnte keine Kopie angelegt werden. Damit ihr jetziger Stand nicht verloren "
                                    "geht, wird sie nicht ersetzt.\n\nBitte pr\xFC""fen Sie den Ordner der Sicherungen "
                                    "(freier Speicherplatz, Schreibrechte).");
            EXPECT_EQ(readFileBytes(dir / "Alt.qzv"), before);
            EXPECT_FALSE(fs::exists(dir / "Alt.qzv.checksum"));
            // The calendar open before is closed only once the new one is written.
            EXPECT_TRUE(areEventArraysLoaded);
            EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));
            fs::remove(dir / "Sicherungen-dauerhaft");
            continue;
        }
        const std::vector<fs::path> kept = filesInFolder(dir / "Sicherungen-dauerhaft");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(kept[0].filename().string().ends_with("-Alt-vor-Neuanlage.qzv")) << kept[0];
        EXPECT_EQ(readFileBytes(kept[0]), before);
        EXPECT_EQ(box.title, "Neue Kalenderdatei angelegt");
        EXPECT_EQ(box.text, "Die Kalenderdatei\n\n" + path("Alt.qzv") +
                                "\n\nist jetzt eine neue, leere Kalenderdatei. Ihr vorheriger Stand ist aufbewahrt "
                                "als\n\n" + fromFsPath(kept[0]) +
                                "\n\n\xDC""ber \"Datei \\ \xD6""ffnen\" k\xF6nnen Sie die aufbewahrte Kopie "
                                "wiederherstellen oder selbst \xF6""ffnen.");
        EXPECT_EQ(evDataFileFullPathStr, path("Alt.qzv"));
        EXPECT_EQ(numNormEvts + numSerEvts, 0);
        EXPECT_NE(readFileBytes(dir / "Alt.qzv").find("\"NUM_FILE_EVENTS\":\"0\""), std::string::npos);
        ASSERT_TRUE(vert.fileClose());
    }
}

// Datei > Neu and Öffnen in folders whose names have characters Windows-1252 lacks: the calendar
// and its lock are made in that very folder, the title shows the path with its own characters, the
// save writes there, and the file opens again with its event.
TEST_F(FileCommandsTest, NewAndOpenKeepAFolderNamedWithCharactersWindows1252Lacks)
{
    for (const std::string_view name : foreignPathNames) {
        SCOPED_TRACE(std::string(name));
        const fs::path folder = dir / name;
        fs::create_directories(folder);
        const fs::path file = folder / (std::string(name) + ".qzv");
        const fs::path lock = folder / ("lock-" + std::string(name) + ".qzv");
        state.boxes.queueAnswer(IDYES_MBRESULT);
        chooser.queueAnswer(file);
        vert.fileNew();
        EXPECT_EQ(toFsPath(evDataFileFullPathStr), file);
        EXPECT_TRUE(fs::exists(lock));
        EXPECT_TRUE(ui::toQString(composeMainWindowTitle(mainFrame.title)).contains(QString::fromStdString(file.string())))
            << ui::toQString(composeMainWindowTitle(mainFrame.title)).toStdString();
        typeEvent("Getippt");
        ASSERT_TRUE(vert.fileClose());
        EXPECT_TRUE(fs::is_regular_file(file));
        EXPECT_FALSE(fs::exists(lock));

        chooser.queueAnswer(file);
        vert.fileOpen();
        EXPECT_EQ(toFsPath(evDataFileFullPathStr), file);
        EXPECT_EQ(numNormEvts, 1);
        ASSERT_TRUE(vert.fileClose());
    }
    EXPECT_EQ(state.boxes.shown().size(), std::size(foreignPathNames)) << "the hint before each new file";
}

// A calendar file opens on today, also when the calendar showed another year before.
TEST_F(FileCommandsTest, AnOpenedCalendarShowsTodaysYear)
{
    vert.getCurrentDoc()->setDisplayPeriod(CDate(1, 1, 2023), CDate(31, 12, 2023));
    ASSERT_TRUE(vert.openDataFileByPath(path("Termine.qzv")));
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2025));
    EXPECT_EQ(displayPeriodEnd, CDate(31, 12, 2025));
}

// The file's type is told by its ending in small letters: kalender.ICS is no file to open.
TEST_F(FileCommandsTest, OpenRefusesAMissingFileAndAWrongTypeAndTakesTheICalRoadForIcs)
{
    writeFileBytes(dir / "notizen.txt", "x");
    writeFileBytes(dir / "kalender.ICS", emptyIcalCalendar);
    writeFileBytes(dir / "Urlaub.ics", emptyIcalCalendar);
    for (const char* name : {"fehlt.qzv", "notizen.txt", "kalender.ICS", "Urlaub.ics"}) {
        chooser.queueAnswer(dir / name);
        vert.fileOpen();
    }
    const std::string wrongType("Ungültiger Dateityp!\nNur *.qzv-Dateien k"_w1252);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Sie haben anscheinend den Dateinamen ein", wrongType, wrongType,
                                                    "Sie möchten eine ICAL-Datei mit der Date"_w1252.data()}));
    EXPECT_EQ(state.boxes.shown()[3].width, 720);
    EXPECT_EQ(state.boxes.shown()[3].height, 480);
    const std::string qzv = path("Urlaub.qzv");
    EXPECT_EQ(state.boxes.shown()[3].text,
              std::string("Sie möchten eine ICAL-Datei mit der Dateiendung *.ics öffnen!\n\n"_w1252) + applicationNameStr +
                  " kann die ICAL-Datei \"Urlaub.ics\" " +
                  std::string("direkt öffnen, speichert sie aber für die weitere Bearbeitung als Datei "_w1252) + qzv +
                  " im " + applicationNameStr + " eigenen QZV-Format ab!\n\n" +
                  std::string("Wenn Sie die ICAL-Datei nur kurz anschauen wollten und deshalb nicht längerfristig mit "
                              "der daraus von Zandrel erzeugten QZV-Datei "_w1252) +
                  qzv +
                  std::string(" arbeiten möchten, so müssen Sie die QZV-Datei nach Beendigung von Zandrel selbst "
                              "löschen, sofern Sie sie nicht behalten wollen."_w1252));
    EXPECT_TRUE(evDataFileFullPathStr.empty());
    EXPECT_TRUE(imports.empty());
}

// The open dialog starts in the folder of the file last opened, else of the open one; with
// neither it names no folder, so the chooser takes the folder last used for calendar files.
TEST_F(FileCommandsTest, OpenStartsInTheLastFileFolderElseLeavesTheFolderToTheChooser)
{
    vert.fileOpen();
    CfgVars::lastOpenNewEvDataFilePath = fromFsPath(dir / "alt" / "Alt.qzv");
    vert.fileOpen();
    ASSERT_EQ(chooser.fileRequests.size(), 2u);
    EXPECT_EQ(chooser.fileRequests[0].initialPath, fs::path("*.qzv;*.ics"));
    EXPECT_EQ(chooser.fileRequests[1].initialPath, dir / "alt" / "*.qzv;*.ics");
}

TEST_F(FileCommandsTest, CloseSavesUnsavedChangesBeforeItFreesTheCalendar)
{
    openWithEvent("Termine.qzv");
    ASSERT_TRUE(vert.fileClose());
    EXPECT_NE(readFileBytes(dir / "Termine.qzv").find("Zahnarzt"), std::string::npos);
    EXPECT_FALSE(areEventArraysLoaded);
    EXPECT_TRUE(evDataFileFullPathStr.empty());
    EXPECT_EQ(mainFrame.title, "Keine Datei mit Eventdaten geöffnet"_w1252);
    EXPECT_FALSE(fs::exists(lockOf("Termine.qzv")));
}

TEST_F(FileCommandsTest, ACloseWhoseSaveFailsKeepsTheFileOpenAndStopsNew)
{
    openWithEvent("Termine.qzv");
    {
        const ScopedFileSizeLimit limit(16);
        EXPECT_FALSE(vert.fileClose());
        EXPECT_TRUE(isEventDataModified);
        EXPECT_TRUE(areEventArraysLoaded);
        EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));

        const std::size_t before = state.boxes.shown().size();
        state.boxes.queueAnswer(IDYES_MBRESULT);
        chooser.queueAnswer(dir / "Neu.qzv");
        vert.fileNew();
        EXPECT_GT(state.boxes.shown().size(), before + 1);
        EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));
        EXPECT_EQ(numNormEvts, 1);
    }
    EXPECT_TRUE(vert.fileClose());
}

// A settings write that failed is told once: closing the calendar saves the calendar but does not
// try the settings again, which wait in memory for the next change or the end of the run.
TEST_F(FileCommandsTest, CloseDoesNotTryAgainTheSettingsWriteThatFailed)
{
    const SettingsStoreGuard settingsGuard;
    loadSettingsAtStart(path("zandrel.ini"));
    thePersistent->saveSettings();  // the defaults, as the first save writes them
    openWithEvent("Termine.qzv");
    const std::size_t before = state.boxes.shown().size();
    {
        // Room for the calendar, not for the settings.
        const ScopedFileSizeLimit limit(4000);
        CfgVars::maxTextLen = 77;
        markSettingsChanged();
        thePersistent->saveSettings();
        ASSERT_EQ(state.boxes.shown().size(), before + 1);
        EXPECT_TRUE(state.boxes.shown().back().text.starts_with("Konnte die Datei  \""));
        ASSERT_TRUE(vert.fileClose());
    }
    EXPECT_EQ(state.boxes.shown().size(), before + 1);
    EXPECT_NE(readFileBytes(dir / "Termine.qzv").find("Zahnarzt"), std::string::npos);
    EXPECT_TRUE(areSettingsUnwritten());
}

TEST_F(FileCommandsTest, CloseWritesNothingForAReadOnlyOrIncompleteCalendar)
{
    struct Case {
        const char* name;
        void (*spoil)();
    };
    const Case cases[] = {{"read-only", [] { isReadOnlyDataMode = true; }},
                          {"incomplete", [] { isEventFileLoadIncomplete = true; }}};
    for (const Case& c : cases) {
        openWithEvent("Termine.qzv");
        c.spoil();
        EXPECT_TRUE(vert.fileClose()) << c.name;
        EXPECT_FALSE(fs::exists(dir / "Termine.qzv")) << c.name;
        EXPECT_FALSE(areEventArraysLoaded) << c.name;
        isReadOnlyDataMode = false;
        isEventFileLoadIncomplete = false;
    }
}

// Datei > \xD6ffnen of a calendar whose lock another computer wrote asks, while the calendar open
// now still is, the lock question of a running program, which names the lock file: its first
// button, the default, stops the opening with the lock, the calendar and the open calendar as they
// were and the program running; the second takes the lock over and the calendar is written as usual.
TEST_F(FileCommandsTest, OpeningACalendarWithAForeignLockAsksWhetherToTakeItOver)
{
    openWithEvent("Termine.qzv");
    const std::string ownLock = readFileBytes(lockOf("Termine.qzv"));
    const std::string before = writeCalendarOf("Geteilt.qzv", {makeDatedEvent(CDate(2, 3, 2025), -1, "Eins")});

    // Stopped at the question.
    writeFileBytes(lockOf("Geteilt.qzv"), foreignLock);
    std::size_t shownBefore = state.boxes.shown().size();
    state.boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(dir / "Geteilt.qzv");
    vert.fileOpen();
    ASSERT_EQ(state.boxes.shown().size(), shownBefore + 1);
    const platform::MsgBoxDesc& question = state.boxes.shown().back();
    EXPECT_EQ(question.title, "Zandrel");
    EXPECT_TRUE(question.text.starts_with("Es wurde unter dem Pfad\n\n" + fromFsPath(lockOf("Geteilt.qzv")) +
                                          "\n\neine vorhandene Lock-Datei (Sperr-Datei) gefunden."))
        << question.text;
    EXPECT_NE(question.text.find("\na) Bei der letzten Benutzung ist Zandrel abgest\xFCrzt"), std::string::npos);
    EXPECT_NE(question.text.find("\nc) Au\xDF""er Ihnen greift aktuell noch ein anderer Nutzer"), std::string::npos);
    ASSERT_EQ(question.buttons.size(), 2u);
    EXPECT_EQ(question.buttons[0].text, "falls c): ABBRECHEN ");
    EXPECT_EQ(question.buttons[1].text, "falls a-b): \xDC""bernehmen und fortfahren");
    EXPECT_EQ(question.defaultButtonCode, IDYES_MBRESULT);
    EXPECT_FALSE(requestedProgramEnd);
    EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));
    EXPECT_TRUE(areEventArraysLoaded);
    EXPECT_TRUE(isEventDataModified);
    EXPECT_EQ(readFileBytes(lockOf("Termine.qzv")), ownLock);
    EXPECT_EQ(readFileBytes(lockOf("Geteilt.qzv")), foreignLock);
    EXPECT_EQ(readFileBytes(dir / "Geteilt.qzv"), before);
    EXPECT_EQ(CfgVars::lastOpenNewEvDataFilePath, path("Termine.qzv"));

    // Taken over at the question: the calendar open before is saved and closed, and the other one
    // is the user's to write.
    shownBefore = state.boxes.shown().size();
    state.boxes.queueAnswer(IDNO_MBRESULT);
    chooser.queueAnswer(dir / "Geteilt.qzv");
    vert.fileOpen();
    ASSERT_EQ(state.boxes.shown().size(), shownBefore + 1);
    EXPECT_FALSE(requestedProgramEnd);
    EXPECT_NE(readFileBytes(dir / "Termine.qzv").find("Zahnarzt"), std::string::npos);
    EXPECT_FALSE(fs::exists(lockOf("Termine.qzv")));
    ASSERT_TRUE(areEventArraysLoaded);
    EXPECT_FALSE(isReadOnlyDataMode);
    EXPECT_TRUE(isLockStillOurs());
    EXPECT_EQ(readLockFileLines().identity, "01234567-89AB-CDEF-0123-456789ABCDEF");
    typeEvent("Getippt");
    ASSERT_TRUE(vert.fileClose());
    EXPECT_NE(readFileBytes(dir / "Geteilt.qzv").find("Getippt"), std::string::npos);
    EXPECT_FALSE(fs::exists(lockOf("Geteilt.qzv")));
}

// Datei > \xD6ffnen of a calendar of a newer data format, read-only chosen: the title carries the
// mode's mark, and an event typed into it is written neither by a save nor by the close.
TEST_F(FileCommandsTest, ACalendarOpenedReadOnlyFromTheMenuIsMarkedAndNeverWritten)
{
    const Event record = makeDatedEvent(CDate(2, 3, 2025), -1, "Eins");
    ASSERT_TRUE(writeCalendarDataFile(path("Neuer.qzv"), {&record, 1}));
    std::string newer = readFileBytes(dir / "Neuer.qzv");
    const std::string versionKey = "\"DATA_FMT_VERS\":\"1.";
    const std::size_t version = newer.find(versionKey);
    ASSERT_NE(version, std::string::npos) << newer;
    newer[version + versionKey.size()] = '9';
    writeFileBytes(dir / "Neuer.qzv", newer);

    const std::string before = readFileBytes(dir / "Neuer.qzv");
    // The newer format's question: the read-only start.
    state.boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(dir / "Neuer.qzv");
    mainFrame.title = "vorher";
    vert.fileOpen();
    ASSERT_TRUE(areEventArraysLoaded);
    EXPECT_TRUE(isReadOnlyDataMode);
    EXPECT_EQ(readOnlyDataReason, ReadOnlyReason::newerDataFormat);
    expectReadOnlyTitle("Neuer.qzv");
    expectTypedEventNeverWritten("Neuer.qzv", before);
}

// A calendar this user cannot write (here on a read-only mount: the file alone, or its folder,
// where a save writes its temporary and companion files; also beside the companions of another
// file) opens read-only when it is opened, with the title's mark and a box that says why and names
// what to do. Nothing is typed into it
// unnoticed: a save and the close write nothing, the file stays as it was, and an import names
// the reason.
TEST_F(FileCommandsTest, ACalendarThatCannotBeWrittenOpensReadOnlyAndSaysWhy)
{
    const struct {
        const char* name;
        const char* mounted;  // below the folder of calendar files
        bool isBesideOtherCompanions = false;  // the checksum file and last-state copy of another file
    } cases[] = {{"file", "Fest/Fest.qzv"}, {"folder", "Fest"}, {"beside another file's companions", "Fest", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "Fest");
        fs::create_directories(dir / "Fest");
        if (c.isBesideOtherCompanions) {
            writeCalendarOf("Fest/Fest.qzv", {makeDatedEvent(CDate(2, 3, 2025), -1, "Alt")});
            writeChecksumFile(path("Fest/Fest.qzv"));
            saveLastStateCopy(path("Fest/Fest.qzv"));
        }
        const std::string before =
            writeCalendarOf("Fest/Fest.qzv", {makeDatedEvent(CDate(2, 3, 2025), -1, "Eins")});
        std::vector<std::string> besideBefore;
        for (const fs::path& file : filesInFolder(dir / "Fest"))
            besideBefore.push_back(file.filename().string() + ": " + readFileBytes(file));
        const ScopedReadOnlyMount readOnly(dir / c.mounted);
        if (!readOnly.isAvailable())
            GTEST_SKIP() << "no mount namespace for a read-only mount";
        const std::size_t shownBefore = state.boxes.shown().size();
        chooser.queueAnswer(dir / "Fest" / "Fest.qzv");
        vert.fileOpen();
        ASSERT_EQ(state.boxes.shown().size(), shownBefore + 1) << testing::PrintToString(boxTexts(shownBefore));
        const platform::MsgBoxDesc& box = state.boxes.shown().back();
        EXPECT_EQ(box.title, "Kalenderdatei nicht beschreibbar => NUR-LESEN-MODUS");
        EXPECT_EQ(box.text, "Die Kalenderdatei\n\n" + path("Fest/Fest.qzv") +
                                "\n\nkann nicht geschrieben werden: Das Laufwerk (Dateisystem), auf dem sie liegt, "
                                "ist nur lesbar eingebunden.\n\nSie wird daher im NUR-LESEN-MODUS ge\xF6""ffnet: Neue "
                                "Eintr\xE4ge und \xC4nderungen an Events werden NICHT gespeichert.\n\nUm mit dieser "
                                "Kalenderdatei zu arbeiten, geben Sie sich Schreibrechte f\xFCr die Datei und ihren "
                                "Ordner (oder binden Sie das Laufwerk beschreibbar ein), oder kopieren Sie die Datei "
                                "mit der Dateiverwaltung Ihres Systems in einen Ordner, der Ihnen geh\xF6rt. \xD6""ffnen "
                                "Sie sie danach \xFC""ber \"Datei \\ \xD6""ffnen\".");
        ASSERT_TRUE(areEventArraysLoaded);
        EXPECT_EQ(numNormEvts, 1);
        EXPECT_TRUE(isReadOnlyDataMode);
        EXPECT_EQ(readOnlyDataReason, ReadOnlyReason::notWritable);
        expectReadOnlyTitle("Fest/Fest.qzv");
        EXPECT_FALSE(mayCalendarTakeImport());
        EXPECT_TRUE(state.boxes.shown().back().text.starts_with(
            "Zandrel l\xE4uft zurzeit im NUR-LESEN-MODUS, da Ihre Kalenderdatei nicht geschrieben werden kann: Das "
            "Laufwerk (Dateisystem), auf dem sie liegt, ist nur lesbar eingebunden."))
            << state.boxes.shown().back().text;
        expectTypedEventNeverWritten("Fest/Fest.qzv", before);
        // No temporary or companion file was left or changed beside it.
        std::vector<std::string> besideAfter;
        for (const fs::path& file : filesInFolder(dir / "Fest"))
            besideAfter.push_back(file.filename().string() + ": " + readFileBytes(file));
        EXPECT_EQ(besideAfter, besideBefore);
        isReadOnlyDataMode = false;
    }
    // On a writable folder the same file is the user's again.
    ASSERT_TRUE(vert.openDataFileByPath(path("Fest/Fest.qzv")));
    EXPECT_FALSE(isReadOnlyDataMode);
}

// A file the calendar reader cannot read is closed again after its box: it is never written, keeps
// no lock, and an import finds no calendar to go into. An iCal file whose ending is in capitals is
// read as a calendar file.
TEST_F(FileCommandsTest, ACalendarThatCannotBeReadIsNeverSavedAndGetsNoImport)
{
    const std::pair<std::string, std::string> unreadable[] = {
        {"Kaputt.qzv", "kein Kalender"},
        {"Kalender.ICS", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:Zahnarzt\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"},
    };
    for (const auto& [name, bytes] : unreadable) {
        SCOPED_TRACE(name);
        writeFileBytes(dir / name, bytes);
        const std::size_t shownBefore = state.boxes.shown().size();
        EXPECT_FALSE(vert.openDataFileByPath(path(name)));
        EXPECT_FALSE(isReadOnlyDataMode);
        EXPECT_FALSE(areEventArraysLoaded);
        ASSERT_EQ(state.boxes.shown().size(), shownBefore + 1);
        EXPECT_NE(state.boxes.shown().back().text.find("NICHT geladen"), std::string::npos)
            << state.boxes.shown().back().text;
        EXPECT_FALSE(mayCalendarTakeImport());
        ASSERT_EQ(state.boxes.shown().size(), shownBefore + 2);
        EXPECT_EQ(state.boxes.shown().back().title, "Import nicht m\xF6glich");
        EXPECT_FALSE(isCommandEnabled(*findCommandSpec(57602), gatherCommandState()));
        EXPECT_FALSE(fs::exists(lockOf(name)));
        EXPECT_EQ(readFileBytes(dir / name), bytes);
    }
    EXPECT_TRUE(imports.empty());

    // The calendar an iCal file would go into has another computer's lock: the lock question is
    // closed, nothing is written and nothing imported.
    writeFileBytes(dir / "Urlaub.ics", emptyIcalCalendar);
    writeFileBytes(lockOf("Urlaub.qzv"), foreignLock);
    state.boxes.queueAnswer(IDYES_MBRESULT);
    EXPECT_FALSE(vert.openDataFileByPath(path("Urlaub.ics")));
    EXPECT_FALSE(requestedProgramEnd);
    EXPECT_TRUE(state.boxes.shown().back().text.starts_with("Es wurde unter dem Pfad\n\n" +
                                                            fromFsPath(lockOf("Urlaub.qzv"))))
        << state.boxes.shown().back().text;
    EXPECT_TRUE(imports.empty());
    EXPECT_FALSE(isEventDataModified);
    EXPECT_FALSE(fs::exists(dir / "Urlaub.qzv"));
    EXPECT_EQ(readFileBytes(lockOf("Urlaub.qzv")), foreignLock);
}

// A file that cannot be read at all (here a folder in its place) is said to be so and is not kept
// open: no lock stays beside it and the title names no file.
TEST_F(FileCommandsTest, ACalendarThatCannotBeReadAtAllIsNotKeptOpen)
{
    fs::create_directory(dir / "Ordner.qzv");
    EXPECT_FALSE(vert.openDataFileByPath(path("Ordner.qzv")));
    ASSERT_FALSE(state.boxes.shown().empty());
    EXPECT_NE(state.boxes.shown().back().text.find("Es ist keine Kalenderdatei ge\xF6""ffnet."), std::string::npos)
        << state.boxes.shown().back().text;
    EXPECT_FALSE(areEventArraysLoaded);
    EXPECT_TRUE(evDataFileFullPathStr.empty());
    EXPECT_FALSE(fs::exists(lockOf("Ordner.qzv")));
    EXPECT_EQ(mainFrame.title, "Keine Datei mit Eventdaten ge\xF6""ffnet");
    EXPECT_TRUE(fs::is_directory(dir / "Ordner.qzv"));
}

// Datei > \xD6ffnen on a file the load refuses (a line deleted in its middle, garbage in it, cut short,
// a folder in its place): the refusal is told before anything is closed, and the calendar open
// before stays open with its unsaved entry, its lock and its title; the box says so. The refused
// file stays as it was and gets no lock, the next start opens the calendar open before, and what
// is typed afterwards is saved into it.
TEST_F(FileCommandsTest, ARefusedOpenFromTheMenuKeepsTheCalendarThatWasOpen)
{
    openWithEvent("Termine.qzv");
    // What the diagnostic report names of the open calendar's header.
    const std::string openProgVers = jsonProgVers;
    const std::string openSaveStamp = jsonSaveTimeStamp;
    const int openDataFmt = readDataFmtNumber;
    std::string whole = writeCalendarOf("Kaputt.qzv", {makeDatedEvent(CDate(2, 3, 2025), -1, "Eins"),
                                                       makeDatedEvent(CDate(3, 3, 2025), -1, "Zwei"),
                                                       makeDatedEvent(CDate(4, 3, 2025), -1, "Drei")});
    // Written by another version at another time.
    const std::pair<std::string, std::string> otherHeader[] = {{"\"PRGVERS\":\"", "1.7.0.1"},
                                                               {"\"LAST_SAVE_DT\":\"", "20200102T030405Z"}};
    for (const auto& [key, value] : otherHeader) {
        const std::size_t start = whole.find(key);
        ASSERT_NE(start, std::string::npos) << key;
        const std::size_t valueStart = start + key.size();
        whole.replace(valueStart, whole.find('"', valueStart) - valueStart, value);
    }
    const std::size_t middle = whole.find("Zwei");
    ASSERT_NE(middle, std::string::npos);
    const std::size_t lineStart = whole.rfind("\r\n", middle) + 2;
    const std::size_t lineEnd = whole.find("\r\n", middle) + 2;
    std::string lineDeleted = whole;
    lineDeleted.erase(lineStart, lineEnd - lineStart);
    std::string garbled = whole;
    garbled.replace(middle - 20, 40, std::string(40, '\x01'));
    const std::string keptNote = "Die bisher ge\xF6""ffnete Kalenderdatei\n\"" + path("Termine.qzv") +
                                 "\"\nbleibt ge\xF6""ffnet, Sie k\xF6nnen darin weiterarbeiten.";
    const struct {
        const char* name;
        std::optional<std::string> bytes;  // nothing: a folder in the file's place
        std::string title;
    } cases[] = {
        {"Zeile-fehlt.qzv", lineDeleted, theStringMgr().getStr(248)},
        {"Unsinn.qzv", garbled, theStringMgr().getStr(248)},
        {"Abgeschnitten.qzv", whole.substr(0, middle), theStringMgr().getStr(248)},
        {"Ordner.qzv", std::nullopt, "Kalenderdatei kann nicht gelesen werden"},
    };
    const ScopedViewsReady ready;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes)
            writeFileBytes(dir / c.name, *c.bytes);
        else
            fs::create_directory(dir / c.name);
        const std::size_t shownBefore = state.boxes.shown().size();
        chooser.queueAnswer(dir / c.name);
        dispatchCommand(57601);

        ASSERT_EQ(state.boxes.shown().size(), shownBefore + 1) << testing::PrintToString(boxTexts(shownBefore));
        const platform::MsgBoxDesc& box = state.boxes.shown().back();
        EXPECT_EQ(box.title, c.title);
        EXPECT_NE(box.text.find(path(c.name)), std::string::npos) << box.text;
        EXPECT_TRUE(box.text.ends_with("\n\n" + keptNote)) << box.text;
        EXPECT_EQ(box.text.find("Es ist keine Kalenderdatei ge\xF6""ffnet"), std::string::npos) << box.text;
        // One way on for a file only looked at: neither the end of the program nor a backup beside
        // the settings, which this file need not have.
        for (const int loadsWayOut : {256, 258})
            EXPECT_EQ(box.text.find(theStringMgr().getStr(loadsWayOut)), std::string::npos) << box.text;
        if (box.title == theStringMgr().getStr(248)) {
            EXPECT_NE(box.text.find("Zandrel \xF6""ffnet sie deshalb nicht und ver\xE4ndert sie nicht.\n\n" + keptNote),
                      std::string::npos)
                << box.text;
        }
        EXPECT_EQ(jsonProgVers, openProgVers);
        EXPECT_EQ(jsonSaveTimeStamp, openSaveStamp);
        EXPECT_EQ(readDataFmtNumber, openDataFmt);
        expectTermineStillOpen({"Zahnarzt"});
        EXPECT_FALSE(isEventFileLoadIncomplete);
        EXPECT_TRUE(isEventDataModified);
        EXPECT_TRUE(fs::exists(lockOf("Termine.qzv")));
        EXPECT_FALSE(fs::exists(lockOf(c.name)));
        if (c.bytes) {
            EXPECT_EQ(readFileBytes(dir / c.name), *c.bytes);
        }
        EXPECT_EQ(CfgVars::lastOpenNewEvDataFilePath, path("Termine.qzv"));
        for (const int newEventCommand : {32860, 33040})
            EXPECT_TRUE(isCommandEnabled(*findCommandSpec(newEventCommand), gatherCommandState())) << newEventCommand;
    }

    typeEvent("Danach getippt");
    ASSERT_TRUE(vert.fileClose());
    const std::string saved = readFileBytes(dir / "Termine.qzv");
    EXPECT_NE(saved.find("Zahnarzt"), std::string::npos);
    EXPECT_NE(saved.find("Danach getippt"), std::string::npos);
    EXPECT_NE(saved.find("\"NUM_FILE_EVENTS\":\"2\""), std::string::npos) << saved;
}

// A whole calendar put back by hand over the saved one, beside that save's checksum file and intact
// last-state copy, opened with Datei > \xD6ffnen: it reads cleanly and opens. Its companions become
// its own, so that the next start keeps it; the last state of the file it replaced stays as a dated
// backup, which a box names. A cut copy in its place is still refused and changes no companion.
TEST_F(FileCommandsTest, AWholeCalendarBesideAnotherFilesCompanionsOpensAndTakesThem)
{
    openWithEvent("Termine.qzv");
    ASSERT_TRUE(vert.fileClose());
    const std::string saved = readFileBytes(dir / "Termine.qzv");
    ASSERT_EQ(readFileBytes(dir / "Termine.qzv.lastState"), saved);
    const std::string copy = writeCalendarOf("Termine.qzv", {makeDatedEvent(CDate(2, 3, 2025), -1, "Eins"),
                                                             makeDatedEvent(CDate(3, 3, 2025), -1, "Zwei")});
    const std::string cut = copy.substr(0, copy.find("Zwei"));
    const std::size_t shownBefore = state.boxes.shown().size();

    writeFileBytes(dir / "Termine.qzv", cut);
    const std::string companions[] = {"Termine.qzv.checksum", "Termine.qzv.lastState", "Termine.qzv.lastState.checksum"};
    std::vector<std::string> before;
    for (const std::string& name : companions)
        before.push_back(readFileBytes(dir / name));
    chooser.queueAnswer(dir / "Termine.qzv");
    vert.fileOpen();
    ASSERT_EQ(state.boxes.shown().size(), shownBefore + 1);
    EXPECT_NE(state.boxes.shown().back().text.find("NICHT geladen"), std::string::npos)
        << state.boxes.shown().back().text;
    EXPECT_FALSE(areEventArraysLoaded);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(readFileBytes(dir / companions[i]), before[i]) << companions[i];
    EXPECT_FALSE(fs::exists(dir / "Sicherungen-dauerhaft"));

    writeFileBytes(dir / "Termine.qzv", copy);
    chooser.queueAnswer(dir / "Termine.qzv");
    vert.fileOpen();
    ASSERT_EQ(state.boxes.shown().size(), shownBefore + 2) << testing::PrintToString(boxTexts(shownBefore + 1));
    EXPECT_EQ(mainFrame.title, "");
    EXPECT_FALSE(isReadOnlyDataMode);
    ASSERT_EQ(lastNormEvtIdx, 1);
    EXPECT_EQ(normEvtArray[1].text, "Zwei");
    EXPECT_EQ(readFileBytes(dir / "Termine.qzv.checksum"), digestTextToHex(copy));
    EXPECT_EQ(readFileBytes(dir / "Termine.qzv.lastState"), copy);
    EXPECT_EQ(readFileBytes(dir / "Termine.qzv.lastState.checksum"), digestTextToHex(copy));
    const std::vector<fs::path> kept = filesInFolder(dir / "Sicherungen-dauerhaft");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].filename().string().ends_with("-Termine-lastStateBeforeFileWasReplaced.qzv")) << kept[0];
    EXPECT_EQ(readFileBytes(kept[0]), saved);
    const platform::MsgBoxDesc& told = state.boxes.shown().back();
    EXPECT_EQ(told.title, "Letzten Stand einer ersetzten Kalenderdatei aufbewahrt");
    EXPECT_EQ(told.text, "Die Kalenderdatei\n\n" + path("Termine.qzv") +
                             "\n\nist nicht mehr die, die Zandrel dort zuletzt gespeichert hat. Die Kopie des letzten "
                             "Stands \"" + path("Termine.qzv.lastState") +
                             "\" h\xE4lt die Daten der Events von damals. Bevor Zandrel sie f\xFCr die jetzige "
                             "Kalenderdatei erneuert, ist sie aufbewahrt als\n\n" + fromFsPath(kept[0]) +
                             "\n\n\xDC""ber \"Datei \\ \xD6""ffnen\" k\xF6nnen Sie die aufbewahrte Kopie "
                             "wiederherstellen oder selbst \xF6""ffnen.");

    // Closed unchanged, the next start's check keeps it as it is.
    ASSERT_TRUE(vert.fileClose());
    std::string backupName;
    EXPECT_EQ(probeQzvFileHeader(path("Termine.qzv"), backupName), MATCHES_PROBE);
    EXPECT_EQ(readFileBytes(dir / "Termine.qzv"), copy);
}

// A calendar taken only in part (here: a record of an impossible date was dropped and no backup of
// the file could be made first) stays open to be looked at, read-only: the title and the notices
// say so, an event typed into it is never written, and the file stays as it was. The settings are
// still saved, and the next whole calendar is writable again.
TEST_F(FileCommandsTest, ACalendarTakenInPartFromTheMenuIsReadOnlyAndNeverWritten)
{
    openWithEvent("Termine.qzv");
    std::string partial = writeCalendarOf("Teil.qzv", {makeDatedEvent(CDate(2, 3, 2025), -1, "Eins"),
                                                       makeDatedEvent(CDate(3, 3, 2025), -1, "Zwei")});
    const std::size_t impossible = partial.find("20250303");
    ASSERT_NE(impossible, std::string::npos) << partial;
    partial.replace(impossible, 8, "20251303");
    writeFileBytes(dir / "Teil.qzv", partial);
    // A file where the backup folder belongs: the file cannot be copied before the record goes.
    writeFileBytes(getBackupFolderPath(), "kein Ordner");

    const std::size_t shownBefore = state.boxes.shown().size();
    chooser.queueAnswer(dir / "Teil.qzv");
    vert.fileOpen();

    ASSERT_EQ(state.boxes.shown().size(), shownBefore + 1) << testing::PrintToString(boxTexts(shownBefore));
    EXPECT_NE(state.boxes.shown().back().text.find("werden \xC4nderungen in dieser Sitzung NICHT in die "
                                                   "Kalenderdatei gespeichert"),
              std::string::npos)
        << state.boxes.shown().back().text;
    EXPECT_TRUE(areEventArraysLoaded);
    EXPECT_EQ(numNormEvts, 1);
    EXPECT_TRUE(isReadOnlyDataMode);
    expectReadOnlyTitle("Teil.qzv");
    // An import names why the calendar cannot take it.
    EXPECT_FALSE(mayCalendarTakeImport());
    ASSERT_EQ(state.boxes.shown().size(), shownBefore + 2);
    EXPECT_TRUE(state.boxes.shown().back().text.starts_with(
        "Zandrel l\xE4uft zurzeit im NUR-LESEN-MODUS, da Ihre Kalenderdatei beim \xD6""ffnen nicht "
        "vollst\xE4ndig \xFC""bernommen werden konnte."))
        << state.boxes.shown().back().text;

    markSettingsChanged();
    EXPECT_TRUE(settingsNeedSaving());
    expectTypedEventNeverWritten("Teil.qzv", partial);
    EXPECT_FALSE(fs::exists(lockOf("Teil.qzv")));

    ASSERT_TRUE(vert.openDataFileByPath(path("Termine.qzv")));
    EXPECT_FALSE(isReadOnlyDataMode);
    EXPECT_EQ(composeMainWindowTitle(mainFrame.title).find(theStringMgr().getStr(833)), std::string::npos);
}

// A data error and the refused conversion of an old file end the program from the menu as at the
// start; the file that ended it is not the one the next start opens.
TEST_F(FileCommandsTest, AFileWhoseLoadEndsTheProgramIsNotKeptForTheNextStart)
{
    openWithEvent("Termine.qzv");
    const std::string kept = CfgVars::lastOpenNewEvDataFilePath;
    ASSERT_EQ(kept, path("Termine.qzv"));

    const Event record = makeDatedEvent(CDate(14, 3, 2025), -1, "Zahnarzt");
    ASSERT_TRUE(writeCalendarDataFile(path("Fehler.qzv"), {&record, 1}));
    std::string faulty = readFileBytes(dir / "Fehler.qzv");
    faulty.replace(faulty.find("\"TEXT\""), 6, "\"HASTIME\":7,\"TEXT\"");
    writeFileBytes(dir / "Fehler.qzv", faulty);
    const std::string oldFormat = "{\r\n  \"VERSION_DATA\":\r\n    {\"PRGNAME\":\"z\",\"DATA_FMT_VERS\":\"V1.3\"},\r\n"
                                  "  \"UID_DATA\":\r\n    {\"LATEST_UIDAPPDIX\":\"1\"},\r\n  \"EVENT_DATA\":[\r\n"
                                  "    {\"DTSTART\":\"20200601T0800\",\"HASTIME\":1,\"TEXT\":\"Alt\"}\r\n  ]\r\n}\r\n";
    writeFileBytes(dir / "Alt.qzv", oldFormat);

    const struct {
        const char* name;
        int exitCode;
        const char* boxStart;
    } cases[] = {{"Fehler.qzv", 1, "Error in EventDataFile \""}, {"Alt.qzv", 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        requestedProgramEnd.reset();
        const std::size_t shownBefore = state.boxes.shown().size();
        state.boxes.queueAnswer(IDYES_MBRESULT);
        EXPECT_FALSE(vert.openDataFileByPath(path(c.name)));
        EXPECT_EQ(requestedProgramEnd, c.exitCode);
        ASSERT_GT(state.boxes.shown().size(), shownBefore);
        EXPECT_EQ(state.boxes.shown()[shownBefore].text.rfind(c.boxStart, 0), 0u) << state.boxes.shown()[shownBefore].text;
        EXPECT_EQ(CfgVars::lastOpenNewEvDataFilePath, kept);
        EXPECT_TRUE(isEventFileLoadIncomplete);
    }
    EXPECT_EQ(readFileBytes(dir / "Fehler.qzv"), faulty);
    EXPECT_EQ(readFileBytes(dir / "Alt.qzv"), oldFormat);
}

// The events of a day keep the order the calendar file holds them in.
TEST_F(FileCommandsTest, AnOpenedCalendarFileKeepsTheOrderOfItsDays)
{
    std::vector<Event> records{makeDatedEvent(CDate(14, 3, 2025), 14 * 60, "Abend"),
                               makeDatedEvent(CDate(14, 3, 2025), 9 * 60, "Morgen")};
    for (Event& record : records)
        record.makeUniqueUid();
    ASSERT_TRUE(writeCalendarDataFile(path("Tag.qzv"), records));
    const std::string written = readFileBytes(dir / "Tag.qzv");
    ASSERT_TRUE(vert.openDataFileByPath(path("Tag.qzv")));
    ASSERT_EQ(lastNormEvtIdx, 1);
    EXPECT_EQ(normEvtArray[0].text, "Abend");
    EXPECT_FALSE(isEventDataModified);
    vert.fileClose();
    EXPECT_EQ(readFileBytes(dir / "Tag.qzv"), written);
}

// Opening the calendar that is open already closes it and loads it again: the status line then
// counts its events, not the none of the closed file.
TEST_F(FileCommandsTest, ReopeningTheOpenCalendarCountsItsEventsInTheStatusLine)
{
    struct FirstPane final : StatusBarPanes {
        void setPane(int i_index, int, const std::string& i_text) override
        {
            if (i_index == 0)
                text = i_text;
        }
        std::string text;
    } status;
    const ScopedStatusBarPanes installedPanes{status};
    const RestoreOnExit<ViewBase*> statusController{statusViewController};
    statusViewController = &vert;
    std::vector<Event> records{makeDatedEvent(CDate(14, 3, 2025), 14 * 60, "Abend"),
                               makeDatedEvent(CDate(14, 3, 2025), 9 * 60, "Morgen")};
    for (Event& record : records)
        record.makeUniqueUid();
    ASSERT_TRUE(writeCalendarDataFile(path("Tag.qzv"), records));
    ASSERT_TRUE(vert.openDataFileByPath(path("Tag.qzv")));
    EXPECT_NE(status.text.find("2 Evts"), std::string::npos) << status.text;
    ASSERT_TRUE(vert.openDataFileByPath(path("Tag.qzv")));
    EXPECT_NE(status.text.find("2 Evts"), std::string::npos) << status.text;
    vert.fileClose();
}

TEST_F(FileCommandsTest, TheICalRoadCreatesTheCalendarBesideItAndImports)
{
    writeFileBytes(dir / "Urlaub.ics", emptyIcalCalendar);
    state.boxes.queueAnswer(IDYES_MBRESULT);
    ASSERT_TRUE(vert.openDataFileByPath(path("Urlaub.ics")));
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_EQ(state.boxes.shown()[0].width, 720);
    EXPECT_EQ(state.boxes.shown()[0].height, 480);
    ASSERT_EQ(imports.size(), 1u);
    EXPECT_EQ(imports[0].icalPath, path("Urlaub.ics"));
    EXPECT_EQ(imports[0].openFile, path("Urlaub.qzv"));
    EXPECT_TRUE(isEventDataModified);
}

TEST_F(FileCommandsTest, TheICalRoadOverTheOpenCalendarClosesAndEmptiesIt)
{
    openWithEvent("Urlaub.qzv");
    ASSERT_TRUE(calendarDoc->saveEventFile());
    writeFileBytes(dir / "Urlaub.ics", emptyIcalCalendar);
    state.boxes.queueAnswer(IDYES_MBRESULT);
    ASSERT_TRUE(vert.openDataFileByPath(path("Urlaub.ics")));
    EXPECT_EQ(state.boxes.shown()[0].height, 560);
    ASSERT_EQ(imports.size(), 1u);
    EXPECT_EQ(imports[0].openFile, path("Urlaub.qzv"));
    EXPECT_EQ(imports[0].eventsBefore, 0);
}

TEST_F(FileCommandsTest, TheICalRoadAsksForAnotherNameUntilItIsNew)
{
    writeFileBytes(dir / "Urlaub.ics", emptyIcalCalendar);
    writeFileBytes(dir / "Urlaub.qzv", "alt");
    writeFileBytes(dir / "Reise.qzv", "alt");
    state.boxes.queueAnswer(IDNO_MBRESULT);
    state.boxes.queueAnswer(IDYES_MBRESULT);
    state.boxes.queueAnswer(IDYES_MBRESULT);
    const auto enter = [](const char* i_name) {
        return [i_name](TextInputDialog& io_dialog) {
            static_cast<QLineEdit*>(io_dialog.ctrl(INPUT_CTRLID))->setText(QString::fromLatin1(i_name));
            io_dialog.command(ui::IDOK_DLGRESULT);
        };
    };
    whenShown<TextInputDialog>([&](TextInputDialog& io_dialog) {
        whenShown<TextInputDialog>(enter("Ferien"));
        enter("Reise")(io_dialog);
    });
    ASSERT_TRUE(vert.openDataFileByPath(path("Urlaub.ics")));
    EXPECT_EQ(evDataFileFullPathStr, path("Ferien.qzv"));
    EXPECT_EQ(boxTexts(2).front(), "Diese Datei existiert ebenfalls schon.\n\n");
    EXPECT_EQ(readFileBytes(dir / "Urlaub.qzv"), "alt");
    ASSERT_EQ(imports.size(), 1u);

    // OK on an empty field is refused and the prompt stays; Cancel ends the road with its message.
    state.boxes.queueAnswer(IDNO_MBRESULT);
    state.boxes.queueAnswer(IDYES_MBRESULT);
    whenShown<TextInputDialog>([&](TextInputDialog& io_dialog) {
        enter("")(io_dialog);
        io_dialog.command(ui::IDCANCEL_DLGRESULT);
    });
    const std::size_t before = state.boxes.shown().size();
    EXPECT_FALSE(vert.openDataFileByPath(path("Urlaub.ics")));
    ASSERT_EQ(state.boxes.shown().size(), before + 4);
    const platform::MsgBoxDesc& refused = state.boxes.shown()[before + 2];
    EXPECT_EQ(refused.title, "  Kein Text eingegeben!");
    EXPECT_EQ(refused.width, 640);
    EXPECT_EQ(refused.height, 427);
    EXPECT_EQ(boxTexts(before + 3), std::vector<std::string>{"Sie haben keine Eingabe gemacht!\n\nDer Vo"});
    EXPECT_EQ(evDataFileFullPathStr, path("Ferien.qzv"));
}

TEST_F(FileCommandsTest, ACalendarThatCannotBeWrittenStopsTheICalRoad)
{
    writeFileBytes(dir / "Urlaub.ics", emptyIcalCalendar);
    // A folder with something in it cannot be written as a file.
    fs::create_directories(dir / "Urlaub.qzv");
    writeFileBytes(dir / "Urlaub.qzv" / "inhalt", "x");
    state.boxes.queueAnswer(IDYES_MBRESULT);
    EXPECT_FALSE(vert.openDataFileByPath(path("Urlaub.ics")));
    EXPECT_EQ(boxTexts(1), std::vector<std::string>{"Die neue Kalenderdatei kann nicht angele"});
    EXPECT_EQ(readFileBytes(dir / "Urlaub.qzv" / "inhalt"), "x");
    EXPECT_TRUE(imports.empty());
    EXPECT_TRUE(evDataFileFullPathStr.empty());
}

// Datei > \xD6ffnen of a copy in the backup folders (a dated backup, a numbered one, a last-state
// copy) says what it is and offers the road back: "Wiederherstellen" puts the copy's events into
// the calendar file the user names (the original's proposed, here over the open file, whose state
// is kept as a dated copy); the second button opens the copy itself, whose entries are then saved
// in it; closing the box leaves the open calendar as it was.
TEST_F(FileCommandsTest, ACopyFromTheBackupFoldersOffersTheRoadBackToTheCalendar)
{
    const std::string copies[] = {fromFsPath(dir / "Sicherungen-dauerhaft" / "2025-03-01-10-00-00-Termine.qzv"),
                                  fromFsPath(dir / "Sicherungen-zyklisch" / "Termine-Sicherung-3.qzv"),
                                  fromFsPath(dir / "Sicherungen-letzter-Stand" / "Letzter-Stand-beim-Beenden.qzv")};
    for (const std::string& copy : copies) {
        SCOPED_TRACE(copy);
        openWithEvent("Termine.qzv");
        ASSERT_TRUE(calendarDoc->saveEventFile());
        const std::string original = readFileBytes(dir / "Termine.qzv");
        fs::create_directories(toFsPath(copy).parent_path());
        std::vector<Event> records{makeDatedEvent(CDate(2, 3, 2025), -1, "Gesichert")};
        records[0].makeUniqueUid();
        ASSERT_TRUE(writeCalendarDataFile(copy, records));
        const std::string saved = readFileBytes(toFsPath(copy));

        // Closed: nothing happens.
        std::size_t shownBefore = state.boxes.shown().size();
        state.boxes.queueClose();
        chooser.queueAnswer(toFsPath(copy));
        vert.fileOpen();
        ASSERT_EQ(state.boxes.shown().size(), shownBefore + 1);
        const platform::MsgBoxDesc& question = state.boxes.shown().back();
        EXPECT_EQ(question.title, "Sicherungskopie als Kalenderdatei \xF6""ffnen?");
        EXPECT_TRUE(question.text.starts_with("Die Datei\n\n" + copy +
                                              "\n\nist eine Sicherungskopie aus einem Sicherungsordner von Zandrel."))
            << question.text;
        EXPECT_NE(question.text.find("Legen Sie \xFC""ber \"Datei \\ Neu\" eine neue Kalenderdatei unter dem "
                                     "urspr\xFCnglichen Namen an und importieren Sie danach die Sicherung \xFC""ber "
                                     "\"Datei \\ Importieren aus Datei\" im Add-Modus (\"Im Add-Modus "
                                     "importieren\")."),
                  std::string::npos)
            << question.text;
        ASSERT_EQ(question.buttons.size(), 2u);
        EXPECT_EQ(question.buttons[0].text, "   Wiederherstellen (EMPFOHLEN)   ");
        EXPECT_EQ(question.buttons[1].text, "Sicherung selbst \xF6""ffnen");
        EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));
        EXPECT_TRUE(areEventArraysLoaded);

        // The copy itself: what is typed goes into it, the calendar file stays as it was.
        state.boxes.queueAnswer(IDNO_MBRESULT);
        chooser.queueAnswer(toFsPath(copy));
        vert.fileOpen();
        ASSERT_EQ(evDataFileFullPathStr, copy);
        EXPECT_FALSE(isReadOnlyDataMode);
        typeEvent("In der Sicherung");
        ASSERT_TRUE(vert.fileClose());
        EXPECT_NE(readFileBytes(toFsPath(copy)).find("In der Sicherung"), std::string::npos);
        EXPECT_EQ(readFileBytes(dir / "Termine.qzv"), original);
        ASSERT_TRUE(writeCalendarDataFile(copy, records));

        // The road back, over the open calendar file with an entry typed after the backup: the
        // proposed name is the original's, one question, and the last notice names the copy that
        // keeps the typed entry. The backup's event keeps its UID; nothing is imported.
        ASSERT_TRUE(vert.openDataFileByPath(path("Termine.qzv")));
        typeEvent("Nach der Sicherung");
        imports.clear();
        shownBefore = state.boxes.shown().size();
        const std::size_t requestsBefore = chooser.fileRequests.size();
        for (const int answer : {IDYES_MBRESULT, IDYES_MBRESULT, IDYES_MBRESULT})
            state.boxes.queueAnswer(answer);
        chooser.queueAnswer(toFsPath(copy));
        chooser.queueAnswer(dir / "Termine.qzv");
        vert.fileOpen();
        ASSERT_EQ(state.boxes.shown().size(), shownBefore + 3) << testing::PrintToString(boxTexts(shownBefore));
        ASSERT_EQ(chooser.fileRequests.size(), requestsBefore + 2);
        EXPECT_EQ(chooser.fileRequests.back().initialPath, dir / "Termine.qzv");
        EXPECT_FALSE(chooser.fileRequests.back().asksBeforeOverwrite);
        EXPECT_EQ(state.boxes.shown()[shownBefore + 1].title, "Kalenderdatei durch die Sicherung ersetzen?");
        EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));
        EXPECT_TRUE(imports.empty());
        ASSERT_EQ(numNormEvts + numSerEvts, 1);
        EXPECT_EQ(normEvtArray[0].text, "Gesichert");
        EXPECT_EQ(normEvtArray[0].uid, records[0].uid);
        EXPECT_NE(readFileBytes(dir / "Termine.qzv").find("Gesichert"), std::string::npos);
        const std::string& done = state.boxes.shown().back().text;
        const std::string keptMark = "Ihr vorheriger Stand ist aufbewahrt als\n\n";
        ASSERT_NE(done.find(keptMark), std::string::npos) << done;
        const std::string kept = done.substr(done.find(keptMark) + keptMark.size());
        EXPECT_TRUE(kept.starts_with(fromFsPath(dir / "Sicherungen-dauerhaft") + "/")) << kept;
        EXPECT_TRUE(kept.ends_with("-Termine-vor-Wiederherstellung-aus-" +
                                   fromFsPath(toFsPath(copy).stem()) + ".qzv"))
            << kept;
        EXPECT_NE(readFileBytes(toFsPath(kept)).find("Nach der Sicherung"), std::string::npos);
        EXPECT_EQ(readFileBytes(toFsPath(copy)), saved);
        ASSERT_TRUE(vert.fileClose());
    }
}

// The road back tests the backup before it asks anything: one of an old data format or a damaged
// one is refused with its reason. Refused, or ended at the name or at the one question, the road
// leaves the open calendar, its unsaved entry and its file as they were, and makes no copy.
TEST_F(FileCommandsTest, ARoadBackThatEndsEarlyChangesNothing)
{
    const fs::path backup = dir / "Sicherungen-zyklisch" / "Termine-Sicherung-1.qzv";
    fs::create_directories(backup.parent_path());
    std::vector<Event> records{makeDatedEvent(CDate(2, 3, 2025), -1, "Gesichert")};
    records[0].makeUniqueUid();
    ASSERT_TRUE(writeCalendarDataFile(fromFsPath(backup), records));
    const std::string current = readFileBytes(backup);
    const fs::path data(ZANDREL_TEST_DATA_DIR);
    const std::string old = readFileBytes(data / "fileformats" / "calendar-1.3.qzv");
    const std::string whole = readFileBytes(data / "views" / "calendar-2024.qzv");
    struct Case {
        const char* name;
        std::string backupBytes;
        bool isNameAsked;
        std::optional<fs::path> target;  // the save dialog's answer
        std::optional<int> replaceAnswer;  // none: not asked
        const char* refusal;  // part of the refusal's text; null: none
    };
    const Case cases[] = {
        {"old format", old, false, {}, {}, "alte Datenformatversion (1.3 oder \xE4lter)"},
        {"cut among its events", whole.substr(0, whole.size() * 3 / 4), false, {}, {}, ""},
        {"name cancelled", current, true, std::nullopt, {}, nullptr},
        {"replace declined", current, true, dir / "Termine.qzv", IDNO_MBRESULT, nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        writeFileBytes(backup, each.backupBytes);
        openWithEvent("Termine.qzv");
        ASSERT_TRUE(calendarDoc->saveEventFile());
        typeEvent("Getippt");
        const std::string saved = readFileBytes(dir / "Termine.qzv");
        const std::size_t shownBefore = state.boxes.shown().size();
        const std::size_t requestsBefore = chooser.fileRequests.size();
        state.boxes.queueAnswer(IDYES_MBRESULT);
        if (each.replaceAnswer)
            state.boxes.queueAnswer(*each.replaceAnswer);
        chooser.queueAnswer(backup);
        if (each.isNameAsked)
            chooser.queueAnswer(each.target);
        vert.fileOpen();

        const std::size_t numAnswered = each.replaceAnswer || each.refusal != nullptr ? 2 : 1;
        ASSERT_EQ(state.boxes.shown().size(), shownBefore + numAnswered) << testing::PrintToString(boxTexts(shownBefore));
        EXPECT_EQ(chooser.fileRequests.size(), requestsBefore + (each.isNameAsked ? 2 : 1));
        if (each.refusal != nullptr) {
            const platform::MsgBoxDesc& refusal = state.boxes.shown().back();
            EXPECT_EQ(refusal.title, "Wiederherstellen nicht m\xF6glich");
            EXPECT_TRUE(refusal.text.starts_with("Die Sicherung\n\n" + fromFsPath(backup))) << refusal.text;
            EXPECT_NE(refusal.text.find(each.refusal), std::string::npos) << refusal.text;
            EXPECT_TRUE(refusal.text.ends_with("Ihre Kalenderdatei bleibt unver\xE4ndert.")) << refusal.text;
        }
        EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));
        EXPECT_EQ(numNormEvts, 2);
        EXPECT_TRUE(isEventDataModified);
        EXPECT_EQ(readFileBytes(dir / "Termine.qzv"), saved);
        EXPECT_FALSE(fs::exists(dir / "Sicherungen-dauerhaft"));
        EXPECT_EQ(readFileBytes(backup), each.backupBytes);
        ASSERT_TRUE(vert.fileClose());
    }
}

// A backup refused for its old data format leaves no mark on the next road back: a backup without
// events is then restored, and the calendar file is empty on disk, its state before kept as a copy.
TEST_F(FileCommandsTest, ABackupWithoutEventsIsRestoredAfterAnOldOneWasRefused)
{
    const fs::path folder = dir / "Sicherungen-zyklisch";
    fs::create_directories(folder);
    writeFileBytes(folder / "Termine-Sicherung-1.qzv",
                   readFileBytes(fs::path(ZANDREL_TEST_DATA_DIR) / "fileformats" / "calendar-1.3.qzv"));
    ASSERT_TRUE(writeCalendarDataFile(fromFsPath(folder / "Termine-Sicherung-2.qzv"), {}));
    openWithEvent("Termine.qzv");
    ASSERT_TRUE(calendarDoc->saveEventFile());

    std::size_t shownBefore = state.boxes.shown().size();
    state.boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(folder / "Termine-Sicherung-1.qzv");
    vert.fileOpen();
    ASSERT_EQ(state.boxes.shown().size(), shownBefore + 2) << testing::PrintToString(boxTexts(shownBefore));
    ASSERT_EQ(state.boxes.shown().back().title, "Wiederherstellen nicht m\xF6glich");

    shownBefore = state.boxes.shown().size();
    for (const int answer : {IDYES_MBRESULT, IDYES_MBRESULT, IDYES_MBRESULT})
        state.boxes.queueAnswer(answer);
    chooser.queueAnswer(folder / "Termine-Sicherung-2.qzv");
    chooser.queueAnswer(dir / "Termine.qzv");
    vert.fileOpen();
    ASSERT_EQ(state.boxes.shown().size(), shownBefore + 3) << testing::PrintToString(boxTexts(shownBefore));
    EXPECT_EQ(state.boxes.shown().back().title, "Kalenderdatei wiederhergestellt");
    EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));
    EXPECT_EQ(numNormEvts + numSerEvts, 0);
    const std::string restored = readFileBytes(dir / "Termine.qzv");
    EXPECT_NE(restored.find("\"NUM_FILE_EVENTS\":\"0\""), std::string::npos) << restored;
    EXPECT_EQ(restored.find("Zahnarzt"), std::string::npos);
    const std::vector<fs::path> kept = filesInFolder(dir / "Sicherungen-dauerhaft");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(readFileBytes(kept[0]).find("Zahnarzt"), std::string::npos);
    ASSERT_TRUE(vert.fileClose());
}

// With a copy from the backup folders open as it is, the road back from a backup proposes the
// calendar file opened before it, not a calendar beside the settings, and puts the backup's events
// there.
TEST_F(FileCommandsTest, WithABackupOpenTheRoadBackProposesTheCalendarOpenedBefore)
{
    fs::create_directories(dir / "Kalender");
    const std::string calendar = path("Kalender/Termine.qzv");
    openWithEvent("Kalender/Termine.qzv");
    ASSERT_TRUE(vert.fileClose());
    const fs::path backup = dir / "Sicherungen-zyklisch" / "Termine-Sicherung-1.qzv";
    fs::create_directories(backup.parent_path());
    std::vector<Event> records{makeDatedEvent(CDate(2, 3, 2025), -1, "Gesichert")};
    records[0].makeUniqueUid();
    ASSERT_TRUE(writeCalendarDataFile(fromFsPath(backup), records));
    ASSERT_TRUE(vert.openDataFileByPath(calendar));

    // The backup itself, opened as it is: it becomes the calendar opened last.
    state.boxes.queueAnswer(IDNO_MBRESULT);
    chooser.queueAnswer(backup);
    vert.fileOpen();
    ASSERT_EQ(evDataFileFullPathStr, fromFsPath(backup));
    ASSERT_EQ(CfgVars::lastOpenNewEvDataFilePath, fromFsPath(backup));

    const std::size_t shownBefore = state.boxes.shown().size();
    const std::size_t requestsBefore = chooser.fileRequests.size();
    for (const int answer : {IDYES_MBRESULT, IDYES_MBRESULT, IDYES_MBRESULT})
        state.boxes.queueAnswer(answer);
    chooser.queueAnswer(backup);
    chooser.queueAnswer(toFsPath(calendar));
    vert.fileOpen();
    ASSERT_EQ(state.boxes.shown().size(), shownBefore + 3) << testing::PrintToString(boxTexts(shownBefore));
    ASSERT_EQ(chooser.fileRequests.size(), requestsBefore + 2);
    EXPECT_EQ(chooser.fileRequests.back().initialPath, toFsPath(calendar));
    EXPECT_EQ(state.boxes.shown().back().title, "Kalenderdatei wiederhergestellt");
    EXPECT_EQ(evDataFileFullPathStr, calendar);
    EXPECT_EQ(CfgVars::lastOpenNewEvDataFilePath, calendar);
    const std::string restored = readFileBytes(toFsPath(calendar));
    EXPECT_NE(restored.find("Gesichert"), std::string::npos);
    EXPECT_EQ(restored.find("Zahnarzt"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "Zandrel.qzv"));
    ASSERT_TRUE(vert.fileClose());
}

// In a home whose calendar file is a link to another home's file, the road back from a backup into
// the file behind the link replaces the open calendar: the window's unsaved entry is saved first
// and so kept in the copy of the replaced file, and the link stays a link.
TEST_F(FileCommandsTest, TheRoadBackIntoTheFileBehindTheOpenLinkKeepsTheUnsavedEntry)
{
    fs::create_directories(dir / "A");
    fs::create_directories(dir / "B");
    writeCalendarOf("A/Termine.qzv", {makeDatedEvent(CDate(1, 3, 2025), -1, "Gespeichert")});
    fs::create_symlink(dir / "A" / "Termine.qzv", dir / "B" / "Termine.qzv");
    const fs::path backup = dir / "Sicherungen-zyklisch" / "Termine-Sicherung-1.qzv";
    fs::create_directories(backup.parent_path());
    std::vector<Event> records{makeDatedEvent(CDate(2, 3, 2025), -1, "Gesichert")};
    records[0].makeUniqueUid();
    ASSERT_TRUE(writeCalendarDataFile(fromFsPath(backup), records));
    ASSERT_TRUE(vert.openDataFileByPath(path("B/Termine.qzv")));
    typeEvent("Getippt");

    // "Wiederherstellen", then "Ersetzen" for the real path of the open calendar.
    const std::size_t shownBefore = state.boxes.shown().size();
    for (const int answer : {IDYES_MBRESULT, IDYES_MBRESULT})
        state.boxes.queueAnswer(answer);
    chooser.queueAnswer(backup);
    chooser.queueAnswer(dir / "A" / "Termine.qzv");
    vert.fileOpen();
    ASSERT_EQ(state.boxes.shown().size(), shownBefore + 3) << testing::PrintToString(boxTexts(shownBefore));
    EXPECT_EQ(state.boxes.shown().back().title, "Kalenderdatei wiederhergestellt");
    const std::vector<fs::path> kept = filesInFolder(dir / "Sicherungen-dauerhaft");
    ASSERT_EQ(kept.size(), 1u);
    const std::string keptBytes = readFileBytes(kept[0]);
    EXPECT_NE(keptBytes.find("Getippt"), std::string::npos);
    EXPECT_NE(keptBytes.find("Gespeichert"), std::string::npos);
    const std::string restored = readFileBytes(dir / "A" / "Termine.qzv");
    EXPECT_NE(restored.find("Gesichert"), std::string::npos);
    EXPECT_EQ(restored.find("Getippt"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(dir / "B" / "Termine.qzv"));
    ASSERT_TRUE(vert.fileClose());
}

namespace {

// The open calendar reached by another path than the one a road names: through a folder link (the
// data folder is a link to a synchronised folder) or as another hard link of the file.
struct OtherPathOfOpenCalendar {
    const char* name;
    void (*link)(const fs::path& i_file, const fs::path& i_other);
};
const OtherPathOfOpenCalendar otherPathsOfOpenCalendar[] = {
    {"folder link", [](const fs::path& i_file, const fs::path& i_other) {
         fs::create_directory_symlink(i_file.parent_path(), i_other.parent_path());
     }},
    {"hard link", [](const fs::path& i_file, const fs::path& i_other) {
         fs::create_directories(i_other.parent_path());
         fs::create_hard_link(i_file, i_other);
     }},
};

}  // namespace

// The road back from a backup into the open calendar, named by the path in the synchronised folder
// while the calendar was opened through the data folder: it is the open calendar, so the window's
// unsaved entry is saved first and kept in the copy of the replaced calendar that the box names.
TEST_F(FileCommandsTest, TheRoadBackIntoTheOpenCalendarByAnotherPathKeepsTheUnsavedEntry)
{
    const fs::path backup = dir / "Sicherungen-zyklisch" / "Termine-Sicherung-1.qzv";
    fs::create_directories(backup.parent_path());
    std::vector<Event> records{makeDatedEvent(CDate(2, 3, 2025), -1, "Gesichert")};
    records[0].makeUniqueUid();
    ASSERT_TRUE(writeCalendarDataFile(fromFsPath(backup), records));
    for (const OtherPathOfOpenCalendar& each : otherPathsOfOpenCalendar) {
        SCOPED_TRACE(each.name);
        fs::create_directories(dir / "Sync");
        writeCalendarOf("Sync/Termine.qzv", {makeDatedEvent(CDate(1, 3, 2025), -1, "Gespeichert")});
        each.link(dir / "Sync" / "Termine.qzv", dir / "Daten" / "Termine.qzv");
        ASSERT_TRUE(vert.openDataFileByPath(path("Daten/Termine.qzv")));
        typeEvent("Getippt");

        // "Wiederherstellen", then "Ersetzen".
        const std::size_t shownBefore = state.boxes.shown().size();
        for (const int answer : {IDYES_MBRESULT, IDYES_MBRESULT})
            state.boxes.queueAnswer(answer);
        chooser.queueAnswer(backup);
        chooser.queueAnswer(dir / "Sync" / "Termine.qzv");
        vert.fileOpen();

        ASSERT_EQ(state.boxes.shown().size(), shownBefore + 3) << testing::PrintToString(boxTexts(shownBefore));
        const std::vector<fs::path> kept = filesInFolder(dir / "Sicherungen-dauerhaft");
        ASSERT_EQ(kept.size(), 1u);
        const std::string keptBytes = readFileBytes(kept[0]);
        EXPECT_NE(keptBytes.find("Getippt"), std::string::npos);
        EXPECT_NE(keptBytes.find("Gespeichert"), std::string::npos);
        const platform::MsgBoxDesc& done = state.boxes.shown().back();
        EXPECT_EQ(done.title, "Kalenderdatei wiederhergestellt");
        EXPECT_TRUE(done.text.ends_with("Ihr vorheriger Stand ist aufbewahrt als\n\n" + fromFsPath(kept[0])))
            << done.text;
        const std::string restored = readFileBytes(dir / "Sync" / "Termine.qzv");
        EXPECT_NE(restored.find("Gesichert"), std::string::npos);
        EXPECT_EQ(restored.find("Getippt"), std::string::npos);
        EXPECT_EQ(evDataFileFullPathStr, path("Sync/Termine.qzv"));
        ASSERT_TRUE(vert.fileClose());
        fs::remove_all(dir / "Daten");
        fs::remove_all(dir / "Sync");
        fs::remove_all(dir / "Sicherungen-dauerhaft");
    }
}

// Datei > Neu naming the open calendar by another path asks the second question of the open file;
// its first button ends the road with nothing written and the unsaved entry still in the window.
TEST_F(FileCommandsTest, NewOnTheOpenCalendarByAnotherPathAsksTheOpenFilesQuestion)
{
    for (const OtherPathOfOpenCalendar& each : otherPathsOfOpenCalendar) {
        SCOPED_TRACE(each.name);
        fs::create_directories(dir / "Sync");
        const std::string saved =
            writeCalendarOf("Sync/Termine.qzv", {makeDatedEvent(CDate(1, 3, 2025), -1, "Gespeichert")});
        each.link(dir / "Sync" / "Termine.qzv", dir / "Daten" / "Termine.qzv");
        ASSERT_TRUE(vert.openDataFileByPath(path("Daten/Termine.qzv")));
        typeEvent("Getippt");

        // The hint, the overwrite question, then "NEIN, Vorgang abbrechen".
        const std::size_t shownBefore = state.boxes.shown().size();
        for (const int answer : {IDYES_MBRESULT, IDYES_MBRESULT, IDYES_MBRESULT})
            state.boxes.queueAnswer(answer);
        chooser.queueAnswer(dir / "Sync" / "Termine.qzv");
        vert.fileNew();

        ASSERT_EQ(state.boxes.shown().size(), shownBefore + 3) << testing::PrintToString(boxTexts(shownBefore));
        EXPECT_EQ(state.boxes.shown().back().title,
                  "ACHTUNG: Diese Aktion w\xFCrde die aktuell ge\xF6""ffnete Kalenderdatei \xFC""berschreiben!");
        EXPECT_EQ(evDataFileFullPathStr, path("Daten/Termine.qzv"));
        EXPECT_TRUE(isEventDataModified);
        EXPECT_EQ(numNormEvts, 2);
        EXPECT_EQ(readFileBytes(dir / "Sync" / "Termine.qzv"), saved);
        EXPECT_FALSE(fs::exists(dir / "Sicherungen-dauerhaft"));
        ASSERT_TRUE(vert.fileClose());
        fs::remove_all(dir / "Daten");
        fs::remove_all(dir / "Sync");
    }
}

// A lock that a program of another computer left beside a gone calendar: Datei > Neu, the road back
// from a backup and an iCal file of that name each ask the lock question of the running program.
// Taken over ("falls a-b): \xDC""bernehmen und fortfahren"), the lock is this program's and the road
// writes and opens the calendar, without asking again; "falls c): ABBRECHEN" and closing the box
// stop the road: nothing is written there, the lock stays, the open calendar stays open with its
// lock, and the program runs on.
TEST_F(FileCommandsTest, ALockAnotherComputerLeftBesideAGoneCalendarCanBeTakenOverOnEveryRoad)
{
    const fs::path backup = dir / "Sicherungen-zyklisch" / "Termine-Sicherung-1.qzv";
    fs::create_directories(backup.parent_path());
    ASSERT_TRUE(writeCalendarDataFile(fromFsPath(backup), {}));
    writeFileBytes(dir / "Geteilt.ics", emptyIcalCalendar);
    const struct {
        const char* name;
        std::vector<fs::path> files;
        std::function<void()> road;
    } roads[] = {
        {"Datei > Neu", {dir / "Geteilt.qzv"}, [this] { vert.fileNew(); }},
        {"the road back", {backup, dir / "Geteilt.qzv"}, [this] { vert.fileOpen(); }},
        {"an iCal file", {}, [this] { vert.openDataFileByPath(path("Geteilt.ics")); }},
    };
    const struct {
        const char* name;
        std::optional<int> answer;  // none: the box is closed
        bool isTakenOver;
    } answers[] = {
        {"taken over", IDNO_MBRESULT, true},
        {"stopped", IDYES_MBRESULT, false},
        {"closed", std::nullopt, false},
    };
    for (const auto& road : roads) {
        for (const auto& each : answers) {
            SCOPED_TRACE(std::string(road.name) + ", " + each.name);
            writeFileBytes(lockOf("Geteilt.qzv"), foreignLock);
            openWithEvent("Termine.qzv");
            const std::size_t shownBefore = state.boxes.shown().size();
            // The road's first question (the hint of Datei > Neu, "Wiederherstellen", the iCal road's).
            state.boxes.queueAnswer(IDYES_MBRESULT);
            if (each.answer)
                state.boxes.queueAnswer(*each.answer);
            else
                state.boxes.queueClose();
            for (const fs::path& file : road.files)
                chooser.queueAnswer(file);
            road.road();

            const std::vector<std::string> lockQuestions = [&] {
                std::vector<std::string> found;
                for (std::size_t i = shownBefore; i < state.boxes.shown().size(); ++i)
                    if (state.boxes.shown()[i].text.starts_with("Es wurde unter dem Pfad\n\n" +
                                                                fromFsPath(lockOf("Geteilt.qzv")))) {
                        found.push_back(state.boxes.shown()[i].buttons.at(1).text);
                        // The calendar the lock belongs to, not the one open.
                        EXPECT_NE(state.boxes.shown()[i].text.find("Ihre Kalenderdatei Geteilt.qzv vor"),
                                  std::string::npos);
                    }
                return found;
            }();
            EXPECT_EQ(lockQuestions, std::vector<std::string>{"falls a-b): \xDC""bernehmen und fortfahren"})
                << testing::PrintToString(boxTexts(shownBefore));
            EXPECT_FALSE(requestedProgramEnd);
            EXPECT_EQ(fs::exists(dir / "Geteilt.qzv"), each.isTakenOver);
            if (each.isTakenOver) {
                EXPECT_EQ(evDataFileFullPathStr, path("Geteilt.qzv"));
                EXPECT_FALSE(isReadOnlyDataMode);
                EXPECT_TRUE(isLockStillOurs());
            } else {
                EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));
                EXPECT_TRUE(isEventDataModified);
                EXPECT_TRUE(isLockStillOurs());
                EXPECT_EQ(readFileBytes(lockOf("Geteilt.qzv")), foreignLock);
            }
            ASSERT_TRUE(vert.fileClose());
            EXPECT_NE(readFileBytes(dir / "Termine.qzv").find("Zahnarzt"), std::string::npos);
            for (const fs::path& file : filesInFolder(dir))
                if (file.filename().string().starts_with("Geteilt.qzv"))
                    fs::remove(file);
        }
    }
}

// While the program runs, Datei > Neu over a gone calendar whose lock another computer's program
// left asks the lock question in the words of the road, not of the start: its first button, the
// default that Return presses, stops the road with nothing written, the open calendar as it was
// and the program running; its second takes the lock over and the road goes on.
TEST_F(FileCommandsTest, TheLockQuestionOfTheRunningProgramStopsTheRoadByDefault)
{
    openWithEvent("Termine.qzv");
    writeFileBytes(lockOf("Geteilt.qzv"), foreignLock);
    const std::vector<std::string> filesBefore = folderSnapshot();
    const std::size_t shownBefore = state.boxes.shown().size();
    // The hint of Datei > Neu, then Return at the lock question.
    state.boxes.queueAnswer(IDYES_MBRESULT);
    state.boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(dir / "Geteilt.qzv");
    vert.fileNew();

    ASSERT_EQ(state.boxes.shown().size(), shownBefore + 2) << testing::PrintToString(boxTexts(shownBefore));
    const platform::MsgBoxDesc& question = state.boxes.shown().back();
    EXPECT_EQ(question.title, "Zandrel");
    EXPECT_TRUE(question.text.starts_with("Es wurde unter dem Pfad\n\n" + fromFsPath(lockOf("Geteilt.qzv")) +
                                          "\n\neine vorhandene Lock-Datei (Sperr-Datei) gefunden."))
        << question.text;
    EXPECT_TRUE(question.text.ends_with(
        "In aller Regel erkennt Ihre Zandrel-Software aber, wenn eine Lock-Datei von ihr selbst erzeugt wurde, so "
        "wie es in den F\xE4llen a) und b) der Fall ist. Diese Meldung wird dann nicht angezeigt, sondern Zandrel "
        "\xFC""bernimmt die Lock-Datei ohne R\xFC""ckfrage.\n\n"
        "DAHER IST ES WAHRSCHEINLICH, DASS HIER FALL c) VORLIEGT UND FALL c) IST GEF\xC4HRLICH, DENN ZANDREL IST "
        "NICHT F\xDCR NETZWERKBETRIEB MIT GLEICHZEITIGEM ZUGRIFF MEHRERER BENUTZER AUF DIE GLEICHEN DATEN "
        "AUSGELEGT! DIESER FALL KANN DAHER ZU DATENVERLUST F\xDCHREN!\n\n"
        "IM FALL c) SOLLTEN SIE DEN VORGANG UNBEDINGT ABBRECHEN und diese Kalenderdatei erst dann verwenden, wenn "
        "kein anderer Zandrel-Benutzer mehr auf sie zugreift.\n\n"
        "In den F\xE4llen a-b) dagegen k\xF6nnen Sie die Lock-Datei \xFC""bernehmen und fortfahren.\n\n"
        "Beim Abbrechen wird nichts ver\xE4ndert, und Zandrel l\xE4uft weiter."))
        << question.text;
    // Nothing of the start: no program that starts or ends.
    EXPECT_EQ(question.text.find("tart"), std::string::npos);
    EXPECT_EQ(question.text.find("BEENDEN"), std::string::npos);
    ASSERT_EQ(question.buttons.size(), 2u);
    EXPECT_EQ(question.buttons[0].text, "falls c): ABBRECHEN ");
    EXPECT_EQ(question.buttons[1].text, "falls a-b): \xDC""bernehmen und fortfahren");
    EXPECT_EQ(question.defaultButtonCode, question.buttons[0].code);
    EXPECT_FALSE(requestedProgramEnd);
    EXPECT_EQ(folderSnapshot(), filesBefore);
    EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));
    EXPECT_TRUE(areEventArraysLoaded);
    EXPECT_EQ(numNormEvts, 1);
    EXPECT_TRUE(isEventDataModified);
    EXPECT_TRUE(isLockStillOurs());

    // Taken over: the open calendar is saved and closed, and the new one is open under this
    // program's lock.
    state.boxes.queueAnswer(IDYES_MBRESULT);
    state.boxes.queueAnswer(IDNO_MBRESULT);
    chooser.queueAnswer(dir / "Geteilt.qzv");
    vert.fileNew();
    EXPECT_FALSE(requestedProgramEnd);
    EXPECT_NE(readFileBytes(dir / "Termine.qzv").find("Zahnarzt"), std::string::npos);
    EXPECT_FALSE(fs::exists(lockOf("Termine.qzv")));
    EXPECT_EQ(evDataFileFullPathStr, path("Geteilt.qzv"));
    EXPECT_TRUE(fs::exists(dir / "Geteilt.qzv"));
    EXPECT_EQ(numNormEvts, 0);
    EXPECT_TRUE(isLockStillOurs());
    EXPECT_EQ(readLockFileLines().holder, platform::formatProcessMark(platform::thisProcessMark()));
}

// A lock taken over on a road that then stops, here because the open calendar's changes cannot be
// saved before it is closed: the open calendar keeps its lock, which names this program, and the
// lock found beside the other calendar is back as it was, none of this program's left there.
TEST_F(FileCommandsTest, ALockTakenOverOnARoadThatStopsLeavesTheOpenCalendarItsLock)
{
    for (const auto& road : roadsToOtherCalendar(dir)) {
        SCOPED_TRACE(road.name);
        writeFileBytes(lockOf("Geteilt.qzv"), foreignLock);
        const std::string calendarBefore =
            road.isCalendarThere ? writeCalendarOf("Geteilt.qzv", {makeDatedEvent(CDate(2, 3, 2025), -1, "Eins")})
                                 : std::string();
        openWithEvent("Termine.qzv");
        const std::string ownLock = readFileBytes(lockOf("Termine.qzv"));
        const std::size_t shownBefore = state.boxes.shown().size();
        queueTakingTheLockOver(road);
        {
            // Room for a lock, not for the calendar.
            const ScopedFileSizeLimit limit(std::max(ownLock.size(), foreignLock.size()));
            road.road();
        }

        const std::vector<std::string> shown = boxTexts(shownBefore);
        const std::string lockQuestion = "Es wurde unter dem Pfad\n\n" + fromFsPath(lockOf("Geteilt.qzv"));
        EXPECT_EQ(std::count_if(state.boxes.shown().begin() + static_cast<std::ptrdiff_t>(shownBefore),
                                state.boxes.shown().end(),
                                [&](const platform::MsgBoxDesc& i_box) { return i_box.text.starts_with(lockQuestion); }),
                  1)
            << testing::PrintToString(shown);
        EXPECT_TRUE(state.boxes.shown().back().text.starts_with("Die Kalenderdatei\n\n" + path("Termine.qzv") +
                                                                "\n\nkonnte nicht gespeichert werden."))
            << testing::PrintToString(shown);
        EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));
        EXPECT_TRUE(isEventDataModified);
        EXPECT_EQ(readFileBytes(lockOf("Termine.qzv")), ownLock);
        EXPECT_EQ(readLockFileLines().holder, platform::formatProcessMark(platform::thisProcessMark()));
        EXPECT_TRUE(isLockStillOurs());
        EXPECT_EQ(readFileBytes(lockOf("Geteilt.qzv")), foreignLock);
        EXPECT_EQ(fs::exists(dir / "Geteilt.qzv"), road.isCalendarThere);
        if (road.isCalendarThere) {
            EXPECT_EQ(readFileBytes(dir / "Geteilt.qzv"), calendarBefore);
        }
        ASSERT_TRUE(vert.fileClose());
        for (const fs::path& file : filesInFolder(dir))
            if (file.filename().string().starts_with("Geteilt.qzv") || file.filename() == "lock-Geteilt.qzv")
                fs::remove(file);
    }
}

namespace {

// The lock of another copy of the program that runs on this computer, as the program of a second
// home reaching the calendar through a link leaves it: this very process under another user's name.
std::string runningCopysLock()
{
    platform::ProcessMark other = platform::thisProcessMark();
    other.user = "jemand";
    return "FEDCBA98-7654-3210-FEDC-BA9876543210\r\n20240320T093000Z\r\n" + platform::formatProcessMark(other) + "\r\n";
}

// One question of a road: the answer that goes on and the one that stops (none: the box closed).
struct RoadQuestion {
    const char* name;
    int goOn;
    std::optional<int> stop;
};

bool isLockQuestion(const platform::MsgBoxDesc& i_box)
{
    return i_box.text.starts_with("Es wurde unter dem Pfad\n\n");
}

}  // namespace

// Two homes share one calendar through a link: the other home's program runs with it open, and
// this one took its lock over at the opening. Every road that writes over the open calendar asks
// its questions, the lock question among them, before it changes any file. Stopped at any of them,
// by its stopping answer or by closing the box, it leaves every file byte for byte and the calendar
// open with its unsaved entry and its lock; taken over, the lock question is asked once and the
// road writes.
TEST_F(FileCommandsTest, EveryRoadOverTheOpenCalendarAsksAllBeforeItWritesAndStoppedChangesNothing)
{
    const std::string otherLock = runningCopysLock();
    const fs::path backup = dir / "Sicherungen-zyklisch" / "Termine-Sicherung-1.qzv";
    fs::create_directories(backup.parent_path());
    std::vector<Event> backedUp{makeDatedEvent(CDate(2, 3, 2025), -1, "Gesichert")};
    backedUp[0].makeUniqueUid();
    ASSERT_TRUE(writeCalendarDataFile(fromFsPath(backup), backedUp));
    writeFileBytes(dir / "Termine.ics", emptyIcalCalendar);
    const RoadQuestion lockQuestion{"the lock question", IDNO_MBRESULT, IDYES_MBRESULT};
    const struct {
        const char* name;
        std::vector<RoadQuestion> questions;
        // The file dialogs' answers, each with the question it comes before.
        std::vector<std::pair<fs::path, std::size_t>> files;
        std::function<void()> road;
        const char* afterwards;  // an event the calendar holds once the road went on
    } roads[] = {
        {"Datei > Neu",
         {{"the hint", IDYES_MBRESULT, std::nullopt},
          {"the file exists", IDYES_MBRESULT, IDNO_MBRESULT},
          {"the open calendar", IDNO_MBRESULT, IDYES_MBRESULT},
          lockQuestion},
         {{dir / "Termine.qzv", 1}},
         [this] { vert.fileNew(); },
         nullptr},
        {"the road back",
         {{"Wiederherstellen", IDYES_MBRESULT, std::nullopt}, {"Ersetzen", IDYES_MBRESULT, IDNO_MBRESULT}, lockQuestion},
         {{backup, 0}, {dir / "Termine.qzv", 1}},
         [this] { vert.fileOpen(); },
         "Gesichert"},
        {"an iCal file",
         {{"the iCal road", IDYES_MBRESULT, std::nullopt}, lockQuestion},
         {},
         [this] { vert.openDataFileByPath(path("Termine.ics")); },
         nullptr},
        {"Datei > \xD6""ffnen", {lockQuestion}, {{dir / "Termine.qzv", 0}}, [this] { vert.fileOpen(); }, "Getippt"},
    };
    for (const auto& road : roads) {
        // Each question stopped in both ways, then every question answered to go on.
        for (std::size_t stopAt = 0; stopAt <= road.questions.size(); ++stopAt) {
            for (const bool isClosed : {false, true}) {
                const bool isGoingOn = stopAt == road.questions.size();
                if (isGoingOn && isClosed)
                    continue;
                SCOPED_TRACE(std::string(road.name) + ", " +
                             (isGoingOn ? "gone on" : std::string(road.questions[stopAt].name) +
                                                          (isClosed ? ", closed" : ", stopped")));
                for (const fs::path& file : filesInFolder(dir))
                    if (file.filename().string().starts_with("Termine.qzv"))
                        fs::remove(file);
                writeCalendarOf("Termine.qzv", {makeDatedEvent(CDate(1, 3, 2025), -1, "Gespeichert")});
                writeFileBytes(lockOf("Termine.qzv"), otherLock);
                // Taken over at the opening, as the second home's start does.
                state.boxes.queueAnswer(IDNO_MBRESULT);
                ASSERT_TRUE(vert.openDataFileByPath(path("Termine.qzv")));
                typeEvent("Getippt");
                const std::vector<std::string> filesBefore = folderSnapshot();
                const std::string ownLock = readFileBytes(lockOf("Termine.qzv"));
                std::optional<std::vector<std::string>> filesAtLockQuestion;
                state.boxes.whileShown = [&] {
                    if (isLockQuestion(state.boxes.shown().back()))
                        filesAtLockQuestion = folderSnapshot();
                };
                const std::size_t shownBefore = state.boxes.shown().size();
                for (std::size_t i = 0; i < stopAt; ++i)
                    state.boxes.queueAnswer(road.questions[i].goOn);
                if (!isGoingOn) {
                    const std::optional<int> stop = isClosed ? std::nullopt : road.questions[stopAt].stop;
                    if (stop)
                        state.boxes.queueAnswer(*stop);
                    else
                        state.boxes.queueClose();
                }
                for (const auto& [file, before] : road.files)
                    if (before <= stopAt)
                        chooser.queueAnswer(file);
                road.road();
                state.boxes.whileShown = {};

                const auto shown = state.boxes.shown().begin() + static_cast<std::ptrdiff_t>(shownBefore);
                const auto lockQuestions = std::count_if(shown, state.boxes.shown().end(), isLockQuestion);
                const bool isLockAsked = stopAt + 1 >= road.questions.size();
                EXPECT_EQ(lockQuestions, isLockAsked ? 1 : 0) << testing::PrintToString(boxTexts(shownBefore));
                if (isLockAsked) {
                    const platform::MsgBoxDesc& asked = *std::find_if(shown, state.boxes.shown().end(), isLockQuestion);
                    EXPECT_NE(asked.text.find("Ihre Kalenderdatei Termine.qzv vor"), std::string::npos);
                    EXPECT_EQ(asked.defaultButtonCode, IDYES_MBRESULT);
                    EXPECT_EQ(filesAtLockQuestion, filesBefore);
                }
                EXPECT_FALSE(requestedProgramEnd);
                EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));
                EXPECT_TRUE(areEventArraysLoaded);
                EXPECT_FALSE(isReadOnlyDataMode);
                EXPECT_TRUE(isLockStillOurs());
                if (!isGoingOn) {
                    EXPECT_EQ(folderSnapshot(), filesBefore);
                    EXPECT_EQ(numNormEvts, 2);
                    EXPECT_TRUE(isEventDataModified);
                    EXPECT_EQ(readFileBytes(lockOf("Termine.qzv")), ownLock);
                } else {
                    EXPECT_EQ(readLockFileLines().holder, platform::formatProcessMark(platform::thisProcessMark()));
                }
                ASSERT_TRUE(vert.fileClose());
                const std::string written = readFileBytes(dir / "Termine.qzv");
                if (road.afterwards != nullptr || !isGoingOn) {
                    EXPECT_NE(written.find(isGoingOn ? road.afterwards : "Getippt"), std::string::npos);
                }
                // The other home's program still runs: its lock is given back at the close.
                EXPECT_EQ(readFileBytes(lockOf("Termine.qzv")), otherLock);
                fs::remove_all(dir / "Sicherungen-dauerhaft");
            }
        }
    }
}

// A lock taken over where this program's lock cannot be made, in a full or a read-only folder: the
// other program's lock stays as it was, the road stops with the reason, and the calendar open
// before stays open with its lock and its unsaved entry.
TEST_F(FileCommandsTest, ALockThatCannotBeTakenOverStaysAndStopsTheRoadWithTheReason)
{
    const fs::path folder = dir / "Fremd";
    fs::create_directories(folder);
    const std::vector<RoadToOtherCalendar> roads = roadsToOtherCalendar(folder);
    writeFileBytes(folder / "lock-Geteilt.qzv", foreignLock);
    for (const bool isReadOnly : {false, true}) {
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(isReadOnly ? "read-only folder, " : "full folder, ") + road.name);
            fs::remove(folder / "Geteilt.qzv");
            if (road.isCalendarThere)
                writeCalendarOf("Fremd/Geteilt.qzv", {makeDatedEvent(CDate(2, 3, 2025), -1, "Eins")});
            openWithEvent("Termine.qzv");
            const std::string ownLock = readFileBytes(lockOf("Termine.qzv"));
            const std::vector<std::string> filesBefore = folderSnapshot();
            const std::size_t shownBefore = state.boxes.shown().size();
            queueTakingTheLockOver(road);
            {
                std::optional<ScopedReadOnlyMount> readOnly;
                std::optional<ScopedFileSizeLimit> full;
                if (isReadOnly)
                    readOnly.emplace(folder);
                else
                    full.emplace(16);
                if (readOnly && !readOnly->isAvailable())
                    GTEST_SKIP() << "no mount namespace for a read-only mount";
                road.road();
            }

            const std::vector<std::string> shown = boxTexts(shownBefore);
            ASSERT_GE(shown.size(), 2u);
            EXPECT_TRUE(state.boxes.shown().end()[-2].text.starts_with("Es wurde unter dem Pfad"))
                << testing::PrintToString(shown);
            const platform::MsgBoxDesc& told = state.boxes.shown().back();
            EXPECT_EQ(told.title, "Zandrel");
            EXPECT_TRUE(told.text.starts_with("Die Lock-Datei (Sperr-Datei)\n\n" + fromFsPath(folder / "lock-Geteilt.qzv") +
                                              "\n\nkonnte nicht \xFC""bernommen werden. Als Ursache wurde vom System "
                                              "zur\xFC""ckgegeben:\n\n\""))
                << told.text;
            EXPECT_TRUE(told.text.ends_with(
                "\"\n\nDie Lock-Datei des anderen Zandrel-Programms bleibt, wie sie war, und der Vorgang wird "
                "abgebrochen.\n\nBitte pr\xFC""fen Sie den Ordner der Kalenderdatei (freier Speicherplatz, "
                "Schreibrechte)."))
                << told.text;
            EXPECT_EQ(folderSnapshot(), filesBefore);
            EXPECT_EQ(readFileBytes(folder / "lock-Geteilt.qzv"), foreignLock);
            EXPECT_EQ(evDataFileFullPathStr, path("Termine.qzv"));
            EXPECT_TRUE(isEventDataModified);
            EXPECT_EQ(readFileBytes(lockOf("Termine.qzv")), ownLock);
            EXPECT_TRUE(isLockStillOurs());
            ASSERT_TRUE(vert.fileClose());
        }
    }
}

// Every road that puts another calendar in place of the open one, made to fail after its questions
// where the other cannot be written (a missing folder, a full drive, a read-only folder), read or
// taken as a calendar: the open calendar is closed only once the other is there, so it stays open
// with every event, the box says what failed and that it stays open, and every file is as it was.
TEST_F(FileCommandsTest, ARoadThatFailsAfterItsQuestionsKeepsTheCalendarThatWasOpen)
{
    // A full drive: every write fails; a drive full after the calendar: room for the new calendar
    // file, none for its companion files; no calendar: an iCal file that is none, or whose missing
    // VERSION the user refuses; no room for the restore: a small drive with a calendar that a
    // backup too large for it is to replace.
    enum class Failure {
        missingFolder,
        fullDrive,
        unreadable,
        readOnlyFolder,
        fullAfterTheCalendar,
        noCalendar,
        noRoomForTheRestore
    };
    const fs::path largeBackup = dir / "Sicherungen-zyklisch" / "Termine-Sicherung-2.qzv";
    const fs::path backup = dir / "Sicherungen-zyklisch" / "Termine-Sicherung-1.qzv";
    const fs::path kept = dir / "Sicherungen-dauerhaft" / "2025-03-14-10-00-00-Termine-notSavedAfterTakeOver.qzv";
    const std::string notCreated = theStringMgr().getStr(268);
    const struct {
        const char* name;
        Failure failure;
        std::vector<int> answers;
        std::vector<fs::path> chosen;
        std::function<void(ViewBase&)> road;
        fs::path named;  // the file the last box names
        std::string boxStart;
    } cases[] = {
        {"Datei > Neu", Failure::missingFolder, {IDYES_MBRESULT}, {dir / "fehlt" / "Neu.qzv"}, &ViewBase::fileNew,
         dir / "fehlt" / "Neu.qzv", notCreated},
        {"the road back", Failure::missingFolder, {IDYES_MBRESULT}, {backup, dir / "fehlt" / "Termine.qzv"},
         &ViewBase::fileOpen, dir / "fehlt" / "Termine.qzv", notCreated},
        {"Datei > Neu", Failure::fullDrive, {IDYES_MBRESULT}, {dir / "Fest" / "Neu.qzv"}, &ViewBase::fileNew,
         dir / "Fest" / "Neu.qzv", notCreated},
        {"the road back", Failure::fullDrive, {IDYES_MBRESULT}, {backup, dir / "Fest" / "Termine.qzv"},
         &ViewBase::fileOpen, dir / "Fest" / "Termine.qzv", notCreated},
        {"an iCal file", Failure::fullDrive, {IDYES_MBRESULT}, {dir / "Fest" / "Urlaub.ics"}, &ViewBase::fileOpen,
         dir / "Fest" / "Urlaub.qzv", notCreated},
        {"Datei > \xD6""ffnen", Failure::unreadable, {}, {dir / "Ordner.qzv"}, &ViewBase::fileOpen,
         dir / "Ordner.qzv", "Die Kalenderdatei\n\""},
        {"an iCal file", Failure::unreadable, {}, {dir / "Ordner.ics"}, &ViewBase::fileOpen, dir / "Ordner.ics",
         "Die Datei \""},
        {"the take-in of a kept copy", Failure::unreadable, {IDYES_MBRESULT}, {kept}, &ViewBase::fileOpen,
         dir / "Kaputt.qzv", ""},
        {"Datei > Neu", Failure::readOnlyFolder, {IDYES_MBRESULT}, {dir / "Fest" / "Neu.qzv"}, &ViewBase::fileNew,
         dir / "Fest" / "Neu.qzv", notCreated},
        {"the road back", Failure::readOnlyFolder, {IDYES_MBRESULT}, {backup, dir / "Fest" / "Termine.qzv"},
         &ViewBase::fileOpen, dir / "Fest" / "Termine.qzv", notCreated},
        {"an iCal file", Failure::readOnlyFolder, {IDYES_MBRESULT}, {dir / "Fest" / "Urlaub.ics"},
         &ViewBase::fileOpen, dir / "Fest" / "Urlaub.qzv", notCreated},
        {"Datei > Neu", Failure::fullAfterTheCalendar, {IDYES_MBRESULT}, {dir / "Voll" / "Neu.qzv"},
         &ViewBase::fileNew, dir / "Voll" / "Neu.qzv", notCreated},
        {"the road back", Failure::fullAfterTheCalendar, {IDYES_MBRESULT}, {backup, dir / "Voll" / "Termine.qzv"},
         &ViewBase::fileOpen, dir / "Voll" / "Termine.qzv", notCreated},
        {"an iCal file", Failure::fullAfterTheCalendar, {IDYES_MBRESULT}, {dir / "Voll" / "Urlaub.ics"},
         &ViewBase::fileOpen, dir / "Voll" / "Urlaub.qzv", notCreated},
        // "ABBRUCH (EMPFOHLEN)" at the question about the missing VERSION.
        {"an iCal file without VERSION", Failure::noCalendar, {IDYES_MBRESULT}, {dir / "OhneVersion.ics"},
         &ViewBase::fileOpen, dir / "OhneVersion.ics", "Die Datei \""},
        {"a text file named .ics", Failure::noCalendar, {}, {dir / "Notiz.ics"}, &ViewBase::fileOpen,
         dir / "Notiz.ics", "Die Datei \""},
        {"an empty .ics", Failure::noCalendar, {}, {dir / "Leer.ics"}, &ViewBase::fileOpen, dir / "Leer.ics",
         "Die Datei \""},
        // "Wiederherstellen", then "Ersetzen".
        {"the road back", Failure::noRoomForTheRestore, {IDYES_MBRESULT, IDYES_MBRESULT},
         {largeBackup, dir / "Voll" / "Alt.qzv"}, &ViewBase::fileOpen, dir / "Voll" / "Alt.qzv", notCreated},
    };
    writeCalendarOf("Termine.qzv", {makeDatedEvent(CDate(2, 3, 2025), -1, "Eins"),
                                    makeDatedEvent(CDate(3, 3, 2025), -1, "Zwei")});
    fs::create_directories(backup.parent_path());
    fs::copy_file(dir / "Termine.qzv", backup);
    fs::create_directories(kept.parent_path());
    writeCalendarOf(fromFsPath(fs::relative(kept, dir)), {makeDatedEvent(CDate(4, 3, 2025), -1, "Behalten")});
    ASSERT_TRUE(writeKeptCopyRecord(fromFsPath(kept), {path("Kaputt.qzv"), std::nullopt}));
    const std::string whole = writeCalendarOf("Kaputt.qzv", {makeDatedEvent(CDate(5, 3, 2025), -1, "Kaputt")});
    writeFileBytes(dir / "Kaputt.qzv", whole.substr(0, whole.find("Kaputt")));
    fs::create_directories(dir / "Fest");
    writeFileBytes(dir / "Fest" / "Urlaub.ics", emptyIcalCalendar);
    fs::create_directory(dir / "Ordner.qzv");
    fs::create_directory(dir / "Ordner.ics");
    writeFileBytes(dir / "OhneVersion.ics", "BEGIN:VCALENDAR\r\nPRODID:-//Test//DE\r\nBEGIN:VEVENT\r\n"
                                            "DTSTART;VALUE=DATE:20250306\r\nSUMMARY:Urlaub\r\nEND:VEVENT\r\n"
                                            "END:VCALENDAR\r\n");
    writeFileBytes(dir / "Notiz.ics", "Einkaufen: Milch, Brot\nZahnarzt anrufen\n");
    writeFileBytes(dir / "Leer.ics", "");
    // More than the small drive holds.
    std::vector<Event> many;
    for (int day = 1; day <= 28; ++day)
        for (int hour = 8; hour < 12; ++hour)
            many.push_back(makeDatedEvent(CDate(day, 4, 2025), hour * 60, "Sicherung " + std::to_string(day)));
    writeCalendarOf(fromFsPath(fs::relative(largeBackup, dir)), many);
    const std::string keptNote = "Die bisher ge\xF6""ffnete Kalenderdatei\n\"" + path("Termine.qzv") +
                                 "\"\nbleibt ge\xF6""ffnet, Sie k\xF6nnen darin weiterarbeiten.";

    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", failure " + std::to_string(static_cast<int>(c.failure)));
        // Two pages: the iCal file takes one, the new calendar file the other.
        std::optional<ScopedFullFileSystem> fullAfterTheCalendar;
        if (c.failure == Failure::fullAfterTheCalendar) {
            fullAfterTheCalendar.emplace(dir / "Voll", 8192);
            if (!fullAfterTheCalendar->isAvailable())
                GTEST_SKIP() << "no mount namespace for a small file system";
            writeFileBytes(dir / "Voll" / "Urlaub.ics", emptyIcalCalendar);
        }
        if (c.failure == Failure::noRoomForTheRestore) {
            fullAfterTheCalendar.emplace(dir / "Voll", 16384);
            if (!fullAfterTheCalendar->isAvailable())
                GTEST_SKIP() << "no mount namespace for a small file system";
            writeCalendarOf("Voll/Alt.qzv", {makeDatedEvent(CDate(6, 3, 2025), -1, "Alt")});
        }
        ASSERT_TRUE(vert.openDataFileByPath(path("Termine.qzv")));
        const std::string ownLock = readFileBytes(lockOf("Termine.qzv"));
        const std::vector<std::string> filesBefore = folderSnapshot();
        const std::size_t shownBefore = state.boxes.shown().size();
        for (const int answer : c.answers)
            state.boxes.queueAnswer(answer);
        for (const fs::path& file : c.chosen)
            chooser.queueAnswer(file);
        {
            std::optional<ScopedReadOnlyMount> readOnly;
            std::optional<ScopedFileSizeLimit> full;
            if (c.failure == Failure::readOnlyFolder)
                readOnly.emplace(dir / "Fest");
            if (c.failure == Failure::fullDrive)
                full.emplace(16);
            if (readOnly && !readOnly->isAvailable())
                GTEST_SKIP() << "no mount namespace for a read-only mount";
            c.road(vert);
        }

        ASSERT_EQ(state.boxes.shown().size(), shownBefore + c.answers.size() + 1)
            << testing::PrintToString(boxTexts(shownBefore));
        const std::string& told = state.boxes.shown().back().text;
        EXPECT_TRUE(told.starts_with(c.boxStart)) << told;
        EXPECT_NE(told.find(fromFsPath(c.named)), std::string::npos) << told;
        EXPECT_NE(told.find(keptNote), std::string::npos) << told;
        expectTermineStillOpen({"Eins", "Zwei"});
        EXPECT_FALSE(isReadOnlyDataMode);
        EXPECT_FALSE(isEventDataModified);
        EXPECT_EQ(readFileBytes(lockOf("Termine.qzv")), ownLock);
        EXPECT_TRUE(isLockStillOurs());
        EXPECT_EQ(folderSnapshot(), filesBefore);
        EXPECT_FALSE(fs::exists(dir / "fehlt"));
        EXPECT_TRUE(imports.empty());
    }
}

// A search's result list and the last import's list show the events of the calendar they were made
// of: a calendar opened from one of them ends the list, and the view the user came from shows it.
TEST_F(FileCommandsTest, OpeningACalendarEndsTheListOfTheCalendarBefore)
{
    writeCalendarOf("Termine.qzv", {makeDatedEvent(CDate(2, 3, 2025), -1, "Eins")});
    writeCalendarOf("Andere.qzv", {makeDatedEvent(CDate(3, 3, 2025), -1, "Zwei")});
    RestoreOnExit<bool, bool, int> modes{isSearchResultListMode, isLastImportListMode, savedActView};
    for (bool* mode : {&isSearchResultListMode, &isLastImportListMode}) {
        SCOPED_TRACE(mode == &isSearchResultListMode ? "search result" : "last import");
        ASSERT_TRUE(vert.openDataFileByPath(path("Termine.qzv")));
        savedActView = CfgVars::actView;
        *mode = true;
        chooser.queueAnswer(dir / "Andere.qzv");
        vert.fileOpen();
        EXPECT_EQ(evDataFileFullPathStr, path("Andere.qzv"));
        EXPECT_FALSE(isSpecialListShown());
        EXPECT_EQ(CfgVars::actView, CfgVars::calViewNum);
    }
}

// The calendar file over several runs of the program, each started and ended as the user does:
// what was typed after a road of the "Datei" menu is there at the next starts, and nothing the user
// deleted comes back.
#include "MainWindowTestSupport.h"
#include "app/CMainFrame.h"
#include "app/ConfigFileSearch.h"
#include "app/FwApp.h"
#include "common/FileBytes.h"
#include "app/MainWindowTitle.h"
#include "app/BackgroundSave.h"
#include "app/RealThreadTimers.h"
#include "common/FakeClock.h"
#include "common/ChildProcess.h"
#include "common/ScopedEnv.h"
#include "common/ScopedFileSizeLimit.h"
#include "common/ScopedReadOnlyMount.h"
#include "common/ScopedTempDir.h"
#include "common/ScopedTimeZone.h"
#include "common/ScriptedFileChooser.h"
#include "common/TwoDrivesProbe.h"
#include "fileformats/EventImportCommand.h"
#include "store/EventArrayEdit.h"
#include "fileformats/ImportUi.h"
#include "fileformats/JsonFile.h"
#include "fileui/ImportUiInstall.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/ProcessMark.h"
#include "platform/RegistryStore.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/Persistent.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFileProbe.h"
#include "store/CalendarFilePaths.h"
#include "store/CalendarLockFile.h"
#include "store/ChecksumFile.h"
#include "store/StoreTestSupport.h"
#include "store/KeptCopyRecord.h"
#include "store/StoredEventEdits.h"
#include "system/ProgramExit.h"
#include "settings/EventStoreTexts.h"
#include "views/CommandActions.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class CalendarFileRestartTest : public MainWindowTest {
protected:
    CalendarFileRestartTest()
    {
        state.clock.setLocal(2024, 3, 27, 9, 30);
        useCalendar("views/calendar-2024.qzv");
        CfgVars::doShowExitHint = false;
        thePersistent = std::make_unique<Persistent>(settingsFilePathStr);
    }
    ~CalendarFileRestartTest() override { thePersistent.reset(); }

    // One run of the program: started, i_work done in it, ended by the end command. With
    // isStartedFromTheSearch the start begins with the search for the settings and the calendar file.
    void runProgram(const std::function<void()>& i_work)
    {
        {
            FwApp app;
            if (isStartedFromTheSearch)
                initLocationDefaults();
            ASSERT_TRUE(isStartedFromTheSearch ? app.InitInstance(arguments, user.home()) : app.createMainWindow());
            ASSERT_NE(activeViewController, nullptr);
            i_work();
            app.getMainFrame()->closeForExit();
            ASSERT_TRUE(hasExitProcedureRun());
            EXPECT_EQ(requestedProgramEnd, 0);
        }
        resetExitState();
        requestedProgramEnd.reset();
        viewsReady = false;
        eventArraysReady = false;
    }

    // An event typed into the open calendar.
    static void typeEvent(const std::string& i_text)
    {
        Event typed = makeDatedEvent(CDate(3, 4, 2024), -1, i_text);
        typed.makeUniqueUid();
        ASSERT_GE(insertEventSorted(typed, noClickPos.x, noClickPos.y), 0);
        markEventDataModified();
    }

    // One field of each event in the file, in alphabetical order.
    template <typename Field>
    static std::vector<std::string> fieldInFile(const std::string& i_path, Field i_field)
    {
        int numNormal = 0;
        int numSerial = 0;
        JsonFile file(i_path, IN_FDIR, false);
        std::vector<std::string> values;
        if (const std::optional<EventRecords> events = file.readAndCountAllEventLines(numNormal, numSerial, 0))
            for (const Event& event : *events)
                values.emplace_back(event.*i_field);
        std::sort(values.begin(), values.end());
        return values;
    }
    static std::vector<std::string> textsInFile(const std::string& i_path) { return fieldInFile(i_path, &Event::text); }
    static std::vector<std::string> uidsInFile(const std::string& i_path) { return fieldInFile(i_path, &Event::uid); }

    static bool isStored(const std::string& i_text) { return findStoredByText(i_text) != nullptr; }

    // The box i_box says that another program saved the calendar file meanwhile.
    static void expectToldSavedByOther(const platform::MsgBoxDesc& i_box)
    {
        EXPECT_NE(i_box.text.find("wurde inzwischen von einem anderen Zandrel-Programm gespeichert"), std::string::npos)
            << i_box.text;
    }

    // The copy a box names after "aufbewahrt als", to the end of its line; empty when it names none.
    static std::string copyNamedIn(const std::string& i_text)
    {
        const std::string keptMark = "aufbewahrt als\n\n";
        const std::size_t mark = i_text.find(keptMark);
        if (mark == std::string::npos)
            return {};
        const std::size_t start = mark + keptMark.size();
        return i_text.substr(start, i_text.find('\n', start) - start);
    }

    // The copies in the permanent backups whose names end with i_nameEnd.
    static std::vector<std::string> keptBackupsEndingWith(std::string_view i_nameEnd)
    {
        std::vector<std::string> copies;
        for (const fs::path& file : filesInFolderEndingWith(toFsPath(getBackupFolderPath()), i_nameEnd))
            copies.push_back(fromFsPath(file));
        return copies;
    }
    // Those that keep what a run could not save after a take-over.
    static std::vector<std::string> copiesKeptAfterTakeOver()
    {
        return keptBackupsEndingWith("-notSavedAfterTakeOver.qzv");
    }

    // Another program's save of the calendar file at i_path: other bytes in it.
    static std::string savedByAnotherProgram(const std::string& i_path)
    {
        std::string bytes = readFileBytes(toFsPath(i_path));
        bytes.replace(bytes.find("\"Teamrunde\""), 11, "\"Anderswo\"");
        return bytes;
    }

    // The background save ticked by the test alone, 100 ms apart on the test's clock, each tick
    // followed by what it hands to the GUI thread; the main view's own thread ticks without effect.
    class HandTickedSaves {
    public:
        explicit HandTickedSaves(FakeClock& io_clock) : clock(io_clock) {}
        ~HandTickedSaves() { setBackgroundTickBody(std::move(previousBody)); }
        HandTickedSaves(const HandTickedSaves&) = delete;
        HandTickedSaves& operator=(const HandTickedSaves&) = delete;

        void tick(int i_count) const
        {
            for (int i = 0; i < i_count; ++i) {
                clock.advanceMs(100);
                RealThreadTimers::onTick();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
            }
        }

    private:
        FakeClock& clock;
        RealThreadTimers::TickBody previousBody = setBackgroundTickBody({});
    };

    // Another program saves the open calendar; the autosave after an event typed then writes
    // nothing over it and turns the run read-only with a box, and a second event is typed in that
    // mode; then the autosave's next period passes.
    void typeBeforeAndAfterATakeOver(const HandTickedSaves& i_saves, const std::string& i_savedElsewhere)
    {
        writeFileBytes(toFsPath(evDataFileFullPathStr), i_savedElsewhere);
        typeEvent("Vor dem Nur-Lesen-Modus");
        const std::size_t before = boxesShown().size();
        i_saves.tick(dataSaveTicks + 1);
        ASSERT_TRUE(isReadOnlyDataMode);
        ASSERT_EQ(boxesShown().size(), before + 1);
        expectToldSavedByOther(boxesShown().back());
        typeEvent("Im Nur-Lesen-Modus");
        i_saves.tick(dataSaveTicks + 1);
    }

    // The same in a run of a process of its own, which then ends without a close (the X server gone,
    // a kill).
    void runKilledWhileReadOnly(const std::string& i_savedElsewhere)
    {
        runInChildThatDies([&] {
            FwApp app;
            if (!app.createMainWindow())
                return;
            const HandTickedSaves saves(state.clock);
            typeBeforeAndAfterATakeOver(saves, i_savedElsewhere);
            // A reminder scan running at the autosave's moment puts the copy off to a later tick:
            // the end comes once the autosave has written it, as it would a few seconds later.
            for (int i = 0; i < 10 && copiesKeptAfterTakeOver().empty(); ++i)
                saves.tick(dataSaveTicks + 1);
        });
    }

    // The copy at i_path holds the calendar as the other program saved it with both typed events.
    static void expectBothTypedEventsIn(const std::string& i_path)
    {
        const std::vector<std::string> texts = textsInFile(i_path);
        for (const char* typed : {"Vor dem Nur-Lesen-Modus", "Im Nur-Lesen-Modus"})
            EXPECT_EQ(std::count(texts.begin(), texts.end(), typed), 1) << typed;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Teamrunde"), 1);
        EXPECT_EQ(texts.size(), 26u);
    }

    // An iCal file at i_path with one event of the subject i_summary.
    static void writeIcalFile(const std::string& i_path, const std::string& i_summary)
    {
        writeFileBytes(toFsPath(i_path), "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\nBEGIN:VEVENT\r\n"
                                         "UID:ical-1@test\r\nDTSTAMP:20240301T090000Z\r\nDTSTART;VALUE=DATE:20240402\r\n"
                                         "SUMMARY:" + i_summary + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    }

    std::size_t countBoxesTitled(const std::string& i_title) const
    {
        return static_cast<std::size_t>(std::count_if(boxesShown().begin(), boxesShown().end(),
                                                      [&](const platform::MsgBoxDesc& i_box) {
                                                          return i_box.title == i_title;
                                                      }));
    }

    // The import as the program's start installs it, for the iCal files opened; the one before
    // comes back at the end.
    class RealImport {
    public:
        RealImport() { installImportUi(); }
        ~RealImport()
        {
            setImportUi(std::move(previousUi));
            setEventImportCommand(std::move(previousCommand));
        }
        RealImport(const RealImport&) = delete;
        RealImport& operator=(const RealImport&) = delete;

    private:
        ImportUi previousUi = importUi();
        EventImportCommand previousCommand = setEventImportCommand({});
    };

    ScriptedFileChooser chooser;
    bool isStartedFromTheSearch = false;
    // The command line of a start from the search.
    std::vector<fs::path> arguments;
};

// A dated backup, a numbered one and a last-state copy, each opened by Datei > \xD6ffnen as the
// calendar itself and edited: the two starts after it open the copy, say what it is, and keep
// every entry, while the backups and last-state copies of those runs write over none of it.
TEST_F(CalendarFileRestartTest, EntriesInABackupOpenedAsTheCalendarOutliveTwoRestarts)
{
    const std::string calendar = evDataFileFullPathStr;
    const std::vector<std::string> original = textsInFile(calendar);
    ASSERT_EQ(original.size(), 24u);
    const std::string copies[] = {getBackupFolderPath() + "/2024-03-01-10-00-00-Termine.qzv",
                                  getNumberedBackupFolderPath() + "/Termine-Sicherung-3.qzv",
                                  getLastStateFolderPath() + "/Letzter-Stand-beim-Beenden.qzv"};
    for (const std::string& copy : copies) {
        SCOPED_TRACE(copy);
        evDataFileFullPathStr = calendar;
        fs::create_directories(toFsPath(copy).parent_path());
        fs::copy_file(calendar, toFsPath(copy), fs::copy_options::overwrite_existing);
        const std::size_t noticesBefore = countBoxesTitled(applicationNameStr);

        runProgram([&] {
            state.boxes.queueAnswer(IDNO_MBRESULT);
            chooser.queueAnswer(toFsPath(copy));
            activeViewController->fileOpen();
            ASSERT_EQ(evDataFileFullPathStr, copy);
            typeEvent("Erste Eingabe");
        });
        runProgram([&] {
            ASSERT_EQ(evDataFileFullPathStr, copy);
            EXPECT_TRUE(isStored("Erste Eingabe"));
            typeEvent("Zweite Eingabe");
        });
        runProgram([&] {
            EXPECT_TRUE(isStored("Erste Eingabe"));
            EXPECT_TRUE(isStored("Zweite Eingabe"));
        });
        const std::vector<std::string> texts = textsInFile(copy);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Erste Eingabe"), 1);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Zweite Eingabe"), 1);
        EXPECT_EQ(texts.size(), original.size() + 2);
        EXPECT_EQ(textsInFile(calendar), original);
        // Each of the starts on the copy said what it is.
        ASSERT_EQ(countBoxesTitled(applicationNameStr), noticesBefore + 2);
        EXPECT_TRUE(boxesShown().back().text.starts_with("Die Datei\n\n" + copy + "\n\nist eine Sicherungskopie"))
            << boxesShown().back().text;
    }
}

// The road back from a backup, taken from the question on opening it, over the open calendar with
// an entry typed after the backup, in the import mode of a run's start (Add): the proposed name is
// the calendar's, one question, and the last notice names the copy that keeps the typed entry. The
// backup's events are back with their UIDs, and they and what is typed afterwards are there after
// two restarts.
TEST_F(CalendarFileRestartTest, TheRoadBackKeepsTheReplacedCalendarAndTheUidsOverTwoRestarts)
{
    const std::string calendar = evDataFileFullPathStr;
    const std::string backup = getNumberedBackupFolderPath() + "/Termine-Sicherung-1.qzv";
    fs::create_directories(toFsPath(backup).parent_path());
    fs::copy_file(toFsPath(calendar), toFsPath(backup));
    const std::vector<std::string> backupUids = uidsInFile(backup);
    ASSERT_EQ(backupUids.size(), 24u);
    std::string kept;

    runProgram([&] {
        typeEvent("NachSicherung");
        state.boxes.queueAnswer(IDYES_MBRESULT);
        state.boxes.queueAnswer(IDYES_MBRESULT);
        chooser.queueAnswer(toFsPath(backup));
        chooser.queueAnswer(toFsPath(calendar));
        const std::size_t before = boxesShown().size();
        activeViewController->fileOpen();
        std::string titles;
        for (std::size_t i = before; i < boxesShown().size(); ++i)
            titles += boxesShown()[i].title + "\n";
        ASSERT_EQ(titles, "Sicherungskopie als Kalenderdatei \xF6""ffnen?\nKalenderdatei durch die Sicherung "
                          "ersetzen?\nKalenderdatei wiederhergestellt\n");
        EXPECT_EQ(chooser.fileRequests.back().initialPath, toFsPath(calendar));
        ASSERT_EQ(evDataFileFullPathStr, calendar);
        EXPECT_EQ(numNormEvts + numSerEvts, 24);
        EXPECT_FALSE(isStored("NachSicherung"));
        const std::string& done = boxesShown().back().text;
        const std::string keptMark = "Ihr vorheriger Stand ist aufbewahrt als\n\n";
        ASSERT_NE(done.find(keptMark), std::string::npos) << done;
        kept = done.substr(done.find(keptMark) + keptMark.size());
        typeEvent("Nach der Wiederherstellung");
    });
    for (int run = 0; run < 2; ++run)
        runProgram([&] { EXPECT_EQ(numNormEvts + numSerEvts, 25); });
    const std::vector<std::string> texts = textsInFile(calendar);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Nach der Wiederherstellung"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "NachSicherung"), 0);
    std::vector<std::string> uids = uidsInFile(calendar);
    for (const std::string& uid : backupUids)
        EXPECT_NE(std::find(uids.begin(), uids.end(), uid), uids.end()) << uid;
    const std::vector<std::string> keptTexts = textsInFile(kept);
    EXPECT_EQ(keptTexts.size(), 25u);
    EXPECT_NE(std::find(keptTexts.begin(), keptTexts.end(), "NachSicherung"), keptTexts.end()) << kept;
}

// Datei > Neu under the open calendar's name, both warnings confirmed, and the end without an
// entry: the next starts open the empty calendar without a word of damage, and none of the
// deleted events comes back.
TEST_F(CalendarFileRestartTest, ANewCalendarOverTheOpenOneStaysEmptyAfterTwoRestarts)
{
    const std::string calendar = evDataFileFullPathStr;
    runProgram([&] {
        ASSERT_GT(numNormEvts + numSerEvts, 0);
        // The hint, the overwrite question, then the overwrite button of the open file's question.
        for (const int answer : {IDYES_MBRESULT, IDYES_MBRESULT, IDNO_MBRESULT})
            state.boxes.queueAnswer(answer);
        chooser.queueAnswer(toFsPath(calendar));
        activeViewController->fileNew();
        ASSERT_EQ(evDataFileFullPathStr, calendar);
        EXPECT_EQ(numNormEvts + numSerEvts, 0);
    });
    const std::size_t boxesBefore = boxesShown().size();
    for (int run = 0; run < 2; ++run) {
        runProgram([&] {
            EXPECT_EQ(evDataFileFullPathStr, calendar);
            EXPECT_EQ(numNormEvts + numSerEvts, 0);
        });
    }
    for (std::size_t i = boxesBefore; i < boxesShown().size(); ++i)
        ADD_FAILURE() << boxesShown()[i].title << ": " << boxesShown()[i].text;
    EXPECT_TRUE(textsInFile(calendar).empty());
}

// A calendar file on a read-only mount opens read-only at the start: the box says why, and the
// title carries the mode's mark. The run ends without a failed save, and the file stays as it was.
TEST_F(CalendarFileRestartTest, ACalendarThatCannotBeWrittenStartsReadOnlyAndSaysWhy)
{
    const std::string calendar = evDataFileFullPathStr;
    const std::string before = readFileBytes(calendar);
    const ScopedReadOnlyMount readOnly(toFsPath(calendar));
    if (!readOnly.isAvailable())
        GTEST_SKIP() << "no mount namespace for a read-only mount";
    runProgram([&] {
        EXPECT_TRUE(isReadOnlyDataMode);
        EXPECT_EQ(readOnlyDataReason, ReadOnlyReason::notWritable);
        EXPECT_NE(composeMainWindowTitle("").find(std::string(theStringMgr().getStr(833)) + " - " + calendar),
                  std::string::npos);
        EXPECT_EQ(numNormEvts + numSerEvts, 24);
        typeEvent("Nicht gespeichert");
    });
    ASSERT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(boxesShown()[0].title, "Kalenderdatei nicht beschreibbar => NUR-LESEN-MODUS");
    EXPECT_TRUE(boxesShown()[0].text.starts_with("Die Kalenderdatei\n\n" + calendar +
                                                 "\n\nkann nicht geschrieben werden: Das Laufwerk (Dateisystem)"))
        << boxesShown()[0].text;
    EXPECT_EQ(readFileBytes(calendar), before);
}

// Another copy takes the lock over while the calendar is open (a copy on another computer: its
// lock stays); the next save writes nothing, and Datei > Schlie\xDFen keeps what only the window
// holds as a dated copy and names it, once: the end of the run that follows keeps no second copy.
TEST_F(CalendarFileRestartTest, ClosingACalendarTakenOverKeepsWhatOnlyTheWindowHolds)
{
    const std::string calendar = evDataFileFullPathStr;
    const std::string before = readFileBytes(calendar);
    const std::string foreignLock = "FEDCBA98-7654-3210-FEDC-BA9876543210\r\n20240320T093000Z\r\nnas jemand 7 7\r\n";
    std::string kept;
    std::string lock;
    runProgram([&] {
        lock = getLockFilePath();
        writeFileBytes(toFsPath(lock), foreignLock);
        typeEvent("Nach der \xDC""bernahme");
        EXPECT_FALSE(currentDoc->saveEventFile());
        EXPECT_EQ(readOnlyDataReason, ReadOnlyReason::lockTakenOver);
        const std::size_t boxesBefore = boxesShown().size();
        ASSERT_TRUE(activeViewController->fileClose());
        ASSERT_EQ(boxesShown().size(), boxesBefore + 1);
        EXPECT_EQ(boxesShown().back().title, "Nicht gespeicherte Eingaben aufbewahrt");
        kept = copyNamedIn(boxesShown().back().text);
        ASSERT_FALSE(kept.empty()) << boxesShown().back().text;
    });
    EXPECT_EQ(boxesShown().back().title, "Nicht gespeicherte Eingaben aufbewahrt");
    EXPECT_EQ(countBoxesTitled("Nicht gespeicherte Eingaben aufbewahrt"), 1u);
    const std::vector<std::string> inCopy = textsInFile(kept);
    EXPECT_EQ(std::count(inCopy.begin(), inCopy.end(), "Nach der \xDC""bernahme"), 1);
    EXPECT_EQ(inCopy.size(), 25u);
    EXPECT_EQ(fromFsPath(toFsPath(kept).parent_path()), getBackupFolderPath());
    EXPECT_EQ(readFileBytes(calendar), before);
    EXPECT_EQ(readFileBytes(toFsPath(lock)), foreignLock);
}

// Another program saves the calendar while this run has it open: the autosave writes nothing over
// it and the run goes read-only. What the window holds is then on disk in one dated copy in the
// permanent backups at the autosave's pace, before any close; the end keeps it in that same copy
// and names it.
TEST_F(CalendarFileRestartTest, WhatIsTypedWhileReadOnlyAfterAnotherSaveIsOnDiskBeforeAnyClose)
{
    const std::string calendar = evDataFileFullPathStr;
    const std::string savedElsewhere = savedByAnotherProgram(calendar);
    std::vector<std::string> keptDuringRun;
    runProgram([&] {
        const HandTickedSaves saves(state.clock);
        typeBeforeAndAfterATakeOver(saves, savedElsewhere);
        keptDuringRun = copiesKeptAfterTakeOver();
        ASSERT_EQ(keptDuringRun.size(), 1u);
        expectBothTypedEventsIn(keptDuringRun[0]);
        EXPECT_EQ(readFileBytes(toFsPath(calendar)), savedElsewhere);
    });
    ASSERT_EQ(keptDuringRun.size(), 1u);
    EXPECT_EQ(boxesShown().back().title, "Nicht gespeicherte Eingaben aufbewahrt");
    EXPECT_EQ(copyNamedIn(boxesShown().back().text), keptDuringRun[0]) << boxesShown().back().text;
    EXPECT_EQ(copiesKeptAfterTakeOver(), keptDuringRun);
    expectBothTypedEventsIn(keptDuringRun[0]);
    EXPECT_EQ(readFileBytes(toFsPath(calendar)), savedElsewhere);
}

// The same run ended from outside without a close (the X server gone, a kill): the events typed
// before and in read-only use are on disk all the same.
TEST_F(CalendarFileRestartTest, WhatIsTypedWhileReadOnlyAfterAnotherSaveOutlivesAKill)
{
    const std::string calendar = evDataFileFullPathStr;
    const std::string savedElsewhere = savedByAnotherProgram(calendar);
    runKilledWhileReadOnly(savedElsewhere);
    const std::vector<std::string> kept = copiesKeptAfterTakeOver();
    ASSERT_EQ(kept.size(), 1u);
    expectBothTypedEventsIn(kept[0]);
    EXPECT_EQ(readFileBytes(toFsPath(calendar)), savedElsewhere);
}

// A full disk at the close: the copy the autosave kept before cannot take the last change. The box
// names that copy and says what it lacks, rather than calling everything lost.
TEST_F(CalendarFileRestartTest, AFullDiskAtTheCloseNamesTheCopyKeptBeforeAndWhatItLacks)
{
    const std::string calendar = evDataFileFullPathStr;
    const std::string savedElsewhere = savedByAnotherProgram(calendar);
    runProgram([&] {
        const HandTickedSaves saves(state.clock);
        typeBeforeAndAfterATakeOver(saves, savedElsewhere);
        const std::vector<std::string> kept = copiesKeptAfterTakeOver();
        ASSERT_EQ(kept.size(), 1u);
        typeEvent("Nach dem letzten Sichern");
        const std::size_t before = boxesShown().size();
        {
            const ScopedFileSizeLimit fullDisk(1);
            ASSERT_TRUE(activeViewController->fileClose());
        }
        ASSERT_EQ(boxesShown().size(), before + 1);
        const platform::MsgBoxDesc& told = boxesShown().back();
        EXPECT_EQ(told.title, "Nicht gespeicherte Eingaben nur zum Teil aufbewahrt");
        EXPECT_EQ(copyNamedIn(told.text), kept[0]) << told.text;
        EXPECT_NE(told.text.find("Darin fehlt, was Sie nach dem letzten Schreiben dieser Kopie"), std::string::npos)
            << told.text;
        expectBothTypedEventsIn(kept[0]);
    });
    EXPECT_EQ(readFileBytes(toFsPath(calendar)), savedElsewhere);
}

// A run read-only after another program's save ends without its close (killed): its copy is named
// by no box. The next start names it and asks; taken in, both typed events are in the calendar on
// disk; declined, the calendar holds only what the other program saved. A question closed is asked
// again at the next open of the calendar. Either way the copy stays, and the start after asks no more.
TEST_F(CalendarFileRestartTest, ACopyLeftByARunEndedWithoutItsCloseIsOfferedByTheNextStartOnce)
{
    const RealImport import;
    const std::string calendar = evDataFileFullPathStr;
    const std::string original = readFileBytes(toFsPath(calendar));
    const std::string offerTitle = "Aufbewahrte Eingaben eines beendeten Programms \xFC""bernehmen?";
    const struct {
        const char* name;
        // Closed at the start, the question comes again at Datei > \xD6""ffnen of the calendar.
        bool isLeftOpenAtStart;
        int answer;
        bool isTakenIn;
    } cases[] = {{"taken in", false, IDYES_MBRESULT, true},
                 {"declined", false, IDNO_MBRESULT, false},
                 {"taken in at the open of its calendar", true, IDYES_MBRESULT, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        writeFileBytes(toFsPath(calendar), original);
        ASSERT_TRUE(writeCompanionFiles(calendar));
        const std::string savedElsewhere = savedByAnotherProgram(calendar);
        const std::vector<std::string> keptBefore = copiesKeptAfterTakeOver();
        state.clock.advanceMs(60000);
        runKilledWhileReadOnly(savedElsewhere);
        // The other program's save left its companion files.
        ASSERT_TRUE(writeCompanionFiles(calendar));
        std::vector<std::string> kept = copiesKeptAfterTakeOver();
        std::erase_if(kept, [&](const std::string& i_copy) {
            return std::find(keptBefore.begin(), keptBefore.end(), i_copy) != keptBefore.end();
        });
        ASSERT_EQ(kept.size(), 1u);

        const std::size_t offersBefore = countBoxesTitled(offerTitle);
        if (each.isLeftOpenAtStart)
            state.boxes.queueClose();
        else
            state.boxes.queueAnswer(each.answer);
        const std::size_t before = boxesShown().size();
        runProgram([&] {
            if (each.isLeftOpenAtStart) {
                state.boxes.queueAnswer(each.answer);
                chooser.queueAnswer(toFsPath(calendar));
                dispatchCommand(57601);
            }
            EXPECT_EQ(evDataFileFullPathStr, calendar);
        });
        const std::size_t offers = each.isLeftOpenAtStart ? 2 : 1;
        ASSERT_GT(boxesShown().size(), before);
        const platform::MsgBoxDesc& offer = boxesShown()[before];
        EXPECT_EQ(offer.title, offerTitle);
        EXPECT_NE(offer.text.find("aufbewahrt als\n\n" + kept[0] + "\n\n"), std::string::npos) << offer.text;
        EXPECT_NE(offer.text.find("\n\n" + calendar + "\n\n"), std::string::npos) << offer.text;
        EXPECT_EQ(offer.defaultButtonCode, IDYES_MBRESULT);
        EXPECT_EQ(countBoxesTitled(offerTitle), offersBefore + offers);

        const std::vector<std::string> inCalendar = textsInFile(calendar);
        for (const char* typed : {"Vor dem Nur-Lesen-Modus", "Im Nur-Lesen-Modus"})
            EXPECT_EQ(std::count(inCalendar.begin(), inCalendar.end(), typed), each.isTakenIn ? 1 : 0) << typed;
        EXPECT_EQ(std::count(inCalendar.begin(), inCalendar.end(), "Anderswo"), 1);
        EXPECT_EQ(inCalendar.size(), each.isTakenIn ? 26u : 24u);
        expectBothTypedEventsIn(kept[0]);

        runProgram([] {});
        EXPECT_EQ(countBoxesTitled(offerTitle), offersBefore + offers);
    }
}

// Another copy of the program that has a calendar open: a process of its own that took the
// calendar's lock as its start does and gives it up when it ends, at the end of this object.
class CopyHoldingTheLock {
public:
    explicit CopyHoldingTheLock(const std::string& i_calendar)
    {
        int ready[2] = {-1, -1};
        int end[2] = {-1, -1};
        if (::pipe(ready) != 0 || ::pipe(end) != 0)
            return;
        child = ::fork();
        if (child == 0) {
            // The copy sees the end of its pipe once the test closes the only other writing end.
            ::close(ready[0]);
            ::close(end[1]);
            evDataFileFullPathStr = i_calendar;
            const char taken = writeLockFile() ? '1' : '0';
            char ended = 0;
            if (::write(ready[1], &taken, 1) == 1 && ::read(end[0], &ended, 1) >= 0)
                deleteLockFile();
            dieAsIfKilled();
        }
        ::close(ready[1]);
        ::close(end[0]);
        char taken = '0';
        isLockTaken = ::read(ready[0], &taken, 1) == 1 && taken == '1';
        ::close(ready[0]);
        endOfCopy = end[1];
    }
    ~CopyHoldingTheLock() { end(); }
    CopyHoldingTheLock(const CopyHoldingTheLock&) = delete;
    CopyHoldingTheLock& operator=(const CopyHoldingTheLock&) = delete;

    // Ended as the system ends a process (SIGKILL): the lock stays as the copy left it.
    void kill()
    {
        if (child > 0)
            ::kill(child, SIGKILL);
        end();
    }

    bool isLockTaken = false;

private:
    void end()
    {
        if (child <= 0)
            return;
        ::close(endOfCopy);
        int status = 0;
        ::waitpid(child, &status, 0);
        child = -1;
    }

    pid_t child = -1;
    int endOfCopy = -1;
};

}  // namespace

// Datei > Neu, the road back from a backup and an iCal file, each over a calendar file that another
// running copy has open: a box says so and names that copy's user and computer; nothing is written
// at the file, beside it or into the backup folder, and the calendar open here stays open with its
// unsaved entry.
TEST_F(CalendarFileRestartTest, NoRoadWritesOverACalendarAnotherRunningCopyHasOpen)
{
    const std::string folder = fromFsPath(toFsPath(evDataFileFullPathStr).parent_path());
    const std::string shared = folder + "/Geteilt.qzv";
    const std::string lock = folder + "/" + CfgVars::lockFilePraefixStr + "Geteilt.qzv" + CfgVars::lockFileSuffixStr;
    std::vector<Event> records{makeDatedEvent(CDate(2, 4, 2024), -1, "Im anderen Programm")};
    records[0].makeUniqueUid();
    ASSERT_TRUE(writeCalendarDataFile(shared, records));
    const std::string sharedBytes = readFileBytes(toFsPath(shared));
    const std::string backup = folder + "/Sicherungen-zyklisch/Geteilt-Sicherung-1.qzv";
    fs::create_directories(toFsPath(backup).parent_path());
    ASSERT_TRUE(writeCalendarDataFile(backup, {}));
    writeIcalFile(folder + "/Geteilt.ics", "Aus der iCal-Datei");
    const struct {
        const char* name;
        int command;
        std::vector<int> answers;
        std::vector<std::string> files;
    } roads[] = {
        // The hint, then the overwrite question.
        {"Datei > Neu", 57600, {IDYES_MBRESULT, IDYES_MBRESULT}, {shared}},
        // "Wiederherstellen", then "Ersetzen".
        {"the road back", 57601, {IDYES_MBRESULT, IDYES_MBRESULT}, {backup, shared}},
        // The iCal road's overwrite question.
        {"an iCal file", 57601, {IDYES_MBRESULT}, {folder + "/Geteilt.ics"}},
    };
    const CopyHoldingTheLock otherCopy(shared);
    ASSERT_TRUE(otherCopy.isLockTaken);
    const std::string lockBytes = readFileBytes(toFsPath(lock));
    const std::string open = evDataFileFullPathStr;
    runProgram([&] {
        typeEvent("Hier getippt");
        for (const auto& road : roads) {
            SCOPED_TRACE(road.name);
            for (const int answer : road.answers)
                state.boxes.queueAnswer(answer);
            for (const std::string& file : road.files)
                chooser.queueAnswer(toFsPath(file));
            const std::size_t before = boxesShown().size();
            dispatchCommand(road.command);
            ASSERT_EQ(boxesShown().size(), before + road.answers.size() + 1);
            const std::string& told = boxesShown().back().text;
            EXPECT_TRUE(told.starts_with("Die Kalenderdatei\n\n" + shared +
                                         "\n\nist gerade in einem anderen Zandrel-Programm ge\xF6""ffnet (Benutzer " +
                                         platform::thisProcessMark().user + " auf dem Computer " +
                                         platform::thisProcessMark().host + ")."))
                << told;
            EXPECT_NE(told.find(lock), std::string::npos) << told;
            EXPECT_EQ(evDataFileFullPathStr, open);
            EXPECT_TRUE(areEventArraysLoaded);
            EXPECT_TRUE(isStored("Hier getippt"));
            EXPECT_EQ(readFileBytes(toFsPath(shared)), sharedBytes);
            EXPECT_EQ(readFileBytes(toFsPath(lock)), lockBytes);
            for (const char* suffix : {".checksum", ".lastState"})
                EXPECT_FALSE(fs::exists(toFsPath(shared + suffix))) << suffix;
            for (const fs::path& file : fs::recursive_directory_iterator(toFsPath(folder)))
                EXPECT_EQ(file.filename().string().find("Geteilt-vor"), std::string::npos) << file;
        }
    });
    EXPECT_EQ(readFileBytes(toFsPath(shared)), sharedBytes);
    const std::vector<std::string> texts = textsInFile(open);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Hier getippt"), 1);
}

// The calendar file put in place anew with the bytes the start read (cp -p and back, as a
// synchronising tool or a copy back from a stick does), or touched without a change, before the
// run's first save: the save writes and nothing is said. A file with other bytes is another
// program's save: the save writes nothing over it and says so.
TEST_F(CalendarFileRestartTest, OnlyOtherBytesBeforeTheFirstSaveCountAsAnotherProgramsSave)
{
    const std::string calendar = evDataFileFullPathStr;
    const fs::path file = toFsPath(calendar);
    // The last case puts other bytes there; the file then stays as it is.
    const struct {
        const char* name;
        std::function<void()> change;
        bool isSaved;
    } cases[] = {
        {"put in place anew with the same bytes",
         [&] {
             const fs::path copy = file.parent_path() / "Kopie.qzv";
             fs::copy_file(file, copy);
             fs::last_write_time(copy, fs::last_write_time(file));
             fs::rename(copy, file);
         },
         true},
        {"touched without a change",
         [&] { fs::last_write_time(file, fs::last_write_time(file) + std::chrono::hours(1)); }, true},
        {"saved with other bytes",
         [&] {
             std::string bytes = readFileBytes(file);
             bytes.replace(bytes.find("\"Teamrunde\""), 11, "\"Anderswo\"");
             writeFileBytes(file, bytes);
         },
         false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        isReadOnlyDataMode = false;
        const std::size_t before = boxesShown().size();
        std::string putInPlace;
        runProgram([&] {
            ASSERT_EQ(evDataFileFullPathStr, calendar);
            each.change();
            putInPlace = readFileBytes(file);
            typeEvent(each.name);
            EXPECT_EQ(currentDoc->saveEventFile(), each.isSaved);
            EXPECT_EQ(isReadOnlyDataMode, !each.isSaved);
        });
        const std::vector<std::string> texts = textsInFile(calendar);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), each.name), each.isSaved ? 1 : 0);
        if (each.isSaved) {
            for (std::size_t i = before; i < boxesShown().size(); ++i)
                ADD_FAILURE() << boxesShown()[i].title << ": " << boxesShown()[i].text;
        } else {
            EXPECT_EQ(readFileBytes(file), putInPlace);
            ASSERT_GT(boxesShown().size(), before);
            expectToldSavedByOther(boxesShown()[before]);
        }
    }
}

// Another copy of this computer takes the calendar's lock over while this run has the calendar open.
// Killed before it saved anything, it holds nothing: the next save writes, takes the lock back and
// gives it up at the end. While that copy still runs, after it saved, or when the lock names a copy
// of another computer, the save writes nothing over the calendar file.
TEST_F(CalendarFileRestartTest, ALockLeftByAKilledCopyIsTakenBackByTheNextSave)
{
    const std::string calendar = evDataFileFullPathStr;
    const std::string otherComputersLock =
        "FEDCBA98-7654-3210-FEDC-BA9876543210\r\n20240320T093000Z\r\nnas jemand 7 7\r\n";
    enum class Taker { killedCopy, runningCopy, otherComputer, killedCopyThatSaved };
    // The last case leaves another program's save; the file then stays as it is.
    const struct {
        const char* name;
        Taker taker;
        bool isSaved;
    } cases[] = {
        {"a copy killed before it saved", Taker::killedCopy, true},
        {"a copy that still runs", Taker::runningCopy, false},
        {"a copy of another computer", Taker::otherComputer, false},
        {"a copy killed after it saved", Taker::killedCopyThatSaved, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // A new process starts writable.
        isReadOnlyDataMode = false;
        std::string lock;
        std::string fileAfterTakeOver;
        runProgram([&] {
            lock = getLockFilePath();
            const std::string readAtStart = readFileBytes(toFsPath(calendar));
            typeEvent("Vor der \xDC""bernahme");
            ASSERT_TRUE(currentDoc->saveEventFile());
            std::optional<CopyHoldingTheLock> otherCopy;
            if (each.taker == Taker::otherComputer) {
                writeFileBytes(toFsPath(lock), otherComputersLock);
            } else {
                otherCopy.emplace(calendar);
                ASSERT_TRUE(otherCopy->isLockTaken);
            }
            if (each.taker == Taker::killedCopyThatSaved)
                writeFileBytes(toFsPath(calendar), readAtStart);
            if (each.taker == Taker::killedCopy || each.taker == Taker::killedCopyThatSaved)
                otherCopy->kill();
            fileAfterTakeOver = readFileBytes(toFsPath(calendar));
            typeEvent(each.name);

            EXPECT_EQ(currentDoc->saveEventFile(), each.isSaved);
            EXPECT_EQ(isReadOnlyDataMode, !each.isSaved);
            EXPECT_EQ(isLockStillOurs(), each.isSaved);
        });
        const std::vector<std::string> texts = textsInFile(calendar);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), each.name), each.isSaved ? 1 : 0);
        if (each.isSaved)
            EXPECT_FALSE(fs::exists(toFsPath(lock)));
        else
            EXPECT_EQ(readFileBytes(toFsPath(calendar)), fileAfterTakeOver);
        fs::remove(toFsPath(lock));
    }
}

namespace {

// Two users of one computer, each with a home of their own, each starting the program as it finds
// its settings: A keeps the calendar beside A's settings; B's calendar file, beside B's settings,
// is a symbolic link to A's (one calendar shared on one computer, or through a synchronised folder).
class SharedThroughLinkStartTest : public CalendarFileRestartTest {
protected:
    SharedThroughLinkStartTest()
    {
        for (const fs::path& folder : {folderOf(user.home()), folderOf(homeB.get())})
            fs::create_directories(folder);
        fs::copy_file(toFsPath(evDataFileFullPathStr), toFsPath(calendarA));
        fs::create_symlink(toFsPath(calendarA), toFsPath(calendarB));
        // Each home's settings, as an earlier run saved them.
        for (const fs::path& home : {user.home(), homeB.get()}) {
            settingsFilePathStr = fromFsPath(folderOf(home) / iniFileNameStr);
            thePersistent = std::make_unique<Persistent>(settingsFilePathStr);
            thePersistent->saveSettings();
        }
        isStartedFromTheSearch = true;
    }

    static fs::path folderOf(const fs::path& i_home) { return i_home / ".local" / "share" / "zandrel"; }
    static std::string calendarIn(const fs::path& i_home)
    {
        return fromFsPath(folderOf(i_home) / theStringMgr().getStr(defaultCalendarNameTextNum));
    }

    // i_work as B, in B's home.
    void asB(const std::function<void()>& i_work)
    {
        const ScopedEnv home{"HOME", homeB.get().c_str()};
        const ScopedEnv config{"XDG_CONFIG_HOME", (homeB.get() / ".config").c_str()};
        const ScopedEnv data{"XDG_DATA_HOME", (homeB.get() / ".local" / "share").c_str()};
        const ScopedEnv cache{"XDG_CACHE_HOME", (homeB.get() / ".cache").c_str()};
        const platform::ScopedRegistryStore registry{registryB};
        i_work();
    }

    // One run of the program by B, in B's home.
    void runProgramAsB(const std::function<void()>& i_work)
    {
        asB([&] { runProgram(i_work); });
    }

    // A copy of the real program that B starts in B's home while this test's run goes on, played
    // by the end-to-end driver: its run i_run, the boxes it answers ("<text part>=><button part>"
    // a line) and i_subject for the event it enters. Returns its exit code, -1 when it did not end.
    int runRealProgramAsB(const std::string& i_run, const std::string& i_boxes, const std::string& i_subject) const
    {
        // The program names its settings file after itself: B's settings under the driver's name.
        const std::string driverSettings =
            fs::path(E2E_DRIVER).filename().string() + iniFileNameStr.substr(exeBaseNameStr.size());
        fs::copy_file(folderOf(homeB.get()) / iniFileNameStr, folderOf(homeB.get()) / driverSettings,
                      fs::copy_options::skip_existing);
        const fs::path runtime = homeB.get() / "runtime";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const std::pair<const char*, fs::path> folders[] = {
            {"HOME", homeB.get()},
            {"XDG_CONFIG_HOME", homeB.get() / ".config"},
            {"XDG_DATA_HOME", homeB.get() / ".local" / "share"},
            {"XDG_CACHE_HOME", homeB.get() / ".cache"},
            {"XDG_STATE_HOME", homeB.get() / ".local" / "state"},
            {"XDG_RUNTIME_DIR", runtime}};
        for (const auto& [variable, folder] : folders)
            env.insert(variable, QString::fromStdString(folder.string()));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ZANDREL_E2E_RUN", QString::fromStdString(i_run));
        env.insert("ZANDREL_E2E_BOXES", QString::fromStdString(i_boxes + "?noch kein Standardprogramm=>JA\n"));
        env.insert("ZANDREL_E2E_SUBJECT", QString::fromStdString(i_subject));
        env.insert("ZANDREL_E2E_TIMEOUT_S", "120");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(QString::fromStdString(homeB.get().string()));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(E2E_DRIVER, {});
        if (!program.waitForFinished(180000)) {
            program.kill();
            program.waitForFinished();
            return -1;
        }
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
    }

    // B's road back from the backup i_backup over B's calendar: Datei > \xD6""ffnen, "Wiederherstellen",
    // then "Ersetzen" for B's calendar name.
    void takeRoadBackAsB(const std::string& i_backup)
    {
        for (const int answer : {IDYES_MBRESULT, IDYES_MBRESULT})
            state.boxes.queueAnswer(answer);
        chooser.queueAnswer(toFsPath(i_backup));
        chooser.queueAnswer(toFsPath(calendarB));
        dispatchCommand(57601);
    }

    // The open calendar holds each of the events.
    static void expectEveryEventStored(const std::vector<std::string>& i_typed)
    {
        for (const std::string& text : i_typed)
            EXPECT_TRUE(isStored(text)) << text;
    }

    // The path of a copy kept after a take-over of the calendar named i_calendarName, in the
    // permanent backups beside A's settings.
    std::string keptCopyBesideA(const std::string& i_calendarName) const
    {
        const std::string folder = getBackupFolderPathBeside(fromFsPath(folderOf(user.home())));
        fs::create_directories(toFsPath(folder));
        return folder + "/2026-12-17-18-00-00-" + i_calendarName + "-notSavedAfterTakeOver.qzv";
    }

    // A's calendar with the event i_text typed in another run.
    EventRecords calendarAWithTyped(const std::string& i_text) const
    {
        int numNormal = 0;
        int numSerial = 0;
        EventRecords events = *JsonFile(calendarA, IN_FDIR, false).readAndCountAllEventLines(numNormal, numSerial, 0);
        events.push_back(makeDatedEvent(CDate(3, 4, 2024), -1, i_text));
        events.back().makeUniqueUid();
        return events;
    }

    // The record of the copy i_kept as a run of another computer leaves it: it names i_recorded,
    // and no box has named the copy.
    static bool recordKeptByAnotherComputer(const std::string& i_kept, const std::string& i_recorded)
    {
        platform::ProcessMark otherRun = platform::thisProcessMark();
        otherRun.host += "-anderer";
        return writeKeptCopyRecord(i_kept, {i_recorded, otherRun});
    }

    ScopedTempDir homeB;
    platform::RegistryStore registryB{homeB.get() / ".config" / "zandrel", false};
    const std::string calendarA = calendarIn(user.home());
    const std::string calendarB = calendarIn(homeB.get());
};

// B starts while A's copy has the calendar open: B meets the lock question, which names the lock
// beside A's file. Over the starts that follow, A's and B's in turn, every event typed by either
// stays in A's file, no start calls it damaged or puts an older state over it, and B's link stays a
// link with nothing of the calendar's own beside it.
TEST_F(SharedThroughLinkStartTest, BothUsersMeetOneLockAndKeepEveryEventOverStartsInTurn)
{
    std::vector<std::string> typed;
    const auto typeAndKeep = [&typed](const std::string& i_text) {
        typeEvent(i_text);
        typed.push_back(i_text);
    };
    runProgram([&] {
        ASSERT_EQ(evDataFileFullPathStr, calendarA);
        typeAndKeep("VonA");
    });
    {
        const CopyHoldingTheLock copyOfA(calendarA);
        ASSERT_TRUE(copyOfA.isLockTaken);
        const std::size_t before = boxesShown().size();
        // "Dennoch Starten": B takes the lock over.
        state.boxes.queueAnswer(IDNO_MBRESULT);
        runProgramAsB([&] {
            ASSERT_EQ(evDataFileFullPathStr, calendarB);
            expectEveryEventStored(typed);
            typeAndKeep("VonB");
        });
        ASSERT_EQ(boxesShown().size(), before + 1);
        const std::string lockOfA = fromFsPath(folderOf(user.home())) + "/" + CfgVars::lockFilePraefixStr +
                                    theStringMgr().getStr(defaultCalendarNameTextNum) + CfgVars::lockFileSuffixStr;
        EXPECT_TRUE(boxesShown()[before].text.starts_with("Es wurde unter dem Pfad\n\n" + lockOfA + "\n\n"))
            << boxesShown()[before].text;
    }
    const std::size_t boxesBefore = boxesShown().size();
    const struct {
        bool isB;
        const char* text;
    } turns[] = {{false, "VonA2"}, {true, "VonB2"}, {false, "VonA3"}, {true, "VonB3"}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.text);
        const auto work = [&] {
            expectEveryEventStored(typed);
            typeAndKeep(turn.text);
        };
        if (turn.isB)
            runProgramAsB(work);
        else
            runProgram(work);
    }
    runProgram([&] { expectEveryEventStored(typed); });
    for (std::size_t i = boxesBefore; i < boxesShown().size(); ++i)
        ADD_FAILURE() << boxesShown()[i].title << ": " << boxesShown()[i].text;

    const std::vector<std::string> inFile = textsInFile(calendarA);
    for (const std::string& text : typed)
        EXPECT_EQ(std::count(inFile.begin(), inFile.end(), text), 1) << text;
    EXPECT_TRUE(fs::is_symlink(toFsPath(calendarB)));
    for (const char* suffix : {".checksum", ".lastState", ".lastState.checksum"}) {
        EXPECT_TRUE(fs::exists(toFsPath(calendarA + suffix))) << suffix;
        EXPECT_FALSE(fs::exists(toFsPath(calendarB + suffix))) << suffix;
    }
}

// Datei > \xD6ffnen on a numbered backup with "Wiederherstellen", and Datei > Neu, each by B under
// B's calendar name: the file behind B's link gets the restored or the empty calendar, the link
// stays a link, the overwrite question of Datei > Neu names A's file, and A's next start opens
// what B's road put there without a word of damage.
TEST_F(SharedThroughLinkStartTest, TheRoadBackAndANewCalendarByBFillTheFileBehindTheLink)
{
    runProgram([&] { typeEvent("VorDerSicherung"); });
    const std::string backupBytes = readFileBytes(toFsPath(calendarA));
    const std::vector<std::string> backupTexts = textsInFile(calendarA);
    runProgram([&] { typeEvent("NachDerSicherung"); });
    const auto restoreANumberedBackup = [&] {
        const std::string backup = getNumberedBackupFolderPath() + "/Zandrel-Sicherung-1.qzv";
        fs::create_directories(toFsPath(backup).parent_path());
        writeFileBytes(toFsPath(backup), backupBytes);
        const std::size_t before = boxesShown().size();
        takeRoadBackAsB(backup);
        ASSERT_EQ(boxesShown().size(), before + 3);
        EXPECT_TRUE(boxesShown()[before + 1].text.starts_with("Die Kalenderdatei\n\n" + calendarA + "\n\n"))
            << boxesShown()[before + 1].text;
        EXPECT_EQ(boxesShown().back().title, "Kalenderdatei wiederhergestellt");
    };
    const auto makeANewCalendar = [&] {
        // The hint, the overwrite question, then the overwrite button of the open file's question.
        for (const int answer : {IDYES_MBRESULT, IDYES_MBRESULT, IDNO_MBRESULT})
            state.boxes.queueAnswer(answer);
        chooser.queueAnswer(toFsPath(calendarB));
        const std::size_t before = boxesShown().size();
        dispatchCommand(57600);
        ASSERT_EQ(boxesShown().size(), before + 4);
        const std::string& question = boxesShown()[before + 1].text;
        EXPECT_TRUE(question.starts_with(std::string(chosenFileExistsMsgStr) + calendarA + "\n\n")) << question;
        // The calendar it replaced, the one the road back put there, is kept as a copy the box names.
        EXPECT_EQ(boxesShown().back().title, "Neue Kalenderdatei angelegt");
        const std::string keptMark = "aufbewahrt als\n\n";
        const std::string& notice = boxesShown().back().text;
        ASSERT_NE(notice.find(keptMark), std::string::npos) << notice;
        const std::size_t keptStart = notice.find(keptMark) + keptMark.size();
        EXPECT_EQ(textsInFile(notice.substr(keptStart, notice.find('\n', keptStart) - keptStart)), backupTexts);
    };
    const struct {
        const char* name;
        std::function<void()> road;
        std::vector<std::string> textsInA;
    } cases[] = {
        {"the road back", restoreANumberedBackup, backupTexts},
        {"a new calendar", makeANewCalendar, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        runProgramAsB([&] {
            ASSERT_EQ(evDataFileFullPathStr, calendarB);
            each.road();
            EXPECT_EQ(evDataFileFullPathStr, calendarB);
            EXPECT_FALSE(isReadOnlyDataMode);
        });
        EXPECT_TRUE(fs::is_symlink(toFsPath(calendarB)));
        EXPECT_EQ(textsInFile(calendarA), each.textsInA);
        const std::size_t before = boxesShown().size();
        runProgram([&] {
            ASSERT_EQ(evDataFileFullPathStr, calendarA);
            EXPECT_EQ(numNormEvts + numSerEvts, static_cast<int>(each.textsInA.size()));
        });
        for (std::size_t i = before; i < boxesShown().size(); ++i)
            ADD_FAILURE() << boxesShown()[i].title << ": " << boxesShown()[i].text;
        for (const char* suffix : {".checksum", ".lastState", ".lastState.checksum"})
            EXPECT_FALSE(fs::exists(toFsPath(calendarB + suffix))) << suffix;
    }
}

// Datei > \xD6ffnen by B on an iCal file of B's calendar's name beside B's link: the overwrite
// question names A's file, the iCal file's event goes into A's file behind the link, B's path stays
// a link, and A's next start opens the event without a word.
TEST_F(SharedThroughLinkStartTest, AnICalFileOpenedByBGoesIntoTheFileBehindTheLink)
{
    const std::string ics = fromFsPath(toFsPath(calendarB).replace_extension(".ics"));
    writeIcalFile(ics, "Aus der iCal-Datei");
    const RealImport import;
    runProgramAsB([&] {
        ASSERT_EQ(evDataFileFullPathStr, calendarB);
        state.boxes.queueAnswer(IDYES_MBRESULT);
        chooser.queueAnswer(toFsPath(ics));
        const std::size_t before = boxesShown().size();
        dispatchCommand(57601);
        ASSERT_GT(boxesShown().size(), before);
        const std::string& question = boxesShown()[before].text;
        EXPECT_NE(question.find(":\n" + calendarA + "\n\n"), std::string::npos) << question;
        EXPECT_EQ(evDataFileFullPathStr, calendarB);
        EXPECT_FALSE(isReadOnlyDataMode);
        EXPECT_TRUE(isStored("Aus der iCal-Datei"));
    });
    EXPECT_TRUE(fs::is_symlink(toFsPath(calendarB)));
    EXPECT_EQ(textsInFile(calendarA), std::vector<std::string>{"Aus der iCal-Datei"});
    for (const char* suffix : {".checksum", ".lastState", ".lastState.checksum"})
        EXPECT_FALSE(fs::exists(toFsPath(calendarB + suffix))) << suffix;
    const std::size_t before = boxesShown().size();
    runProgram([&] {
        ASSERT_EQ(evDataFileFullPathStr, calendarA);
        EXPECT_EQ(numNormEvts + numSerEvts, 1);
        EXPECT_TRUE(isStored("Aus der iCal-Datei"));
    });
    for (std::size_t i = before; i < boxesShown().size(); ++i)
        ADD_FAILURE() << boxesShown()[i].title << ": " << boxesShown()[i].text;
}

// A's calendar file deleted, B's link leads to nothing. With the last-state pair left beside A's
// file, B's start puts the calendar back behind the link; with nothing left, B's start asks for
// the gone calendar, and a numbered backup restored there under B's name comes back behind the
// link. Either way B's path stays a link and A's next start opens the calendar without a word.
TEST_F(SharedThroughLinkStartTest, BsStartBringsAGoneCalendarBackBehindTheLink)
{
    std::string backup;
    runProgramAsB([&] {
        typeEvent("VonB");
        backup = getNumberedBackupFolderPath() + "/Zandrel-Sicherung-1.qzv";
    });
    const std::vector<std::string> texts = textsInFile(calendarA);
    ASSERT_EQ(texts.size(), 25u);
    fs::create_directories(toFsPath(backup).parent_path());
    fs::copy_file(toFsPath(calendarA), toFsPath(backup));
    const std::string goneQuestion = "Die zuletzt ge\xF6""ffnete Datei mit Ihren Eventdaten konnte nicht mehr gefunden";
    const struct {
        const char* name;
        std::vector<const char*> gone;
        std::vector<int> answers;
        std::vector<std::string> files;
        std::string firstBoxStart;
    } cases[] = {
        {"beside the last-state pair", {"", ".checksum"}, {}, {}, "Ihre Kalenderdatei"},
        {"from a backup at the question",
         {"", ".checksum", ".lastState", ".lastState.checksum"},
         {IDYES_MBRESULT, IDYES_MBRESULT},
         {backup, calendarB},
         goneQuestion},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        for (const char* suffix : each.gone)
            fs::remove(toFsPath(calendarA + suffix));
        for (const int answer : each.answers)
            state.boxes.queueAnswer(answer);
        for (const std::string& file : each.files)
            chooser.queueAnswer(toFsPath(file));
        const std::size_t before = boxesShown().size();
        runProgramAsB([&] {
            ASSERT_EQ(evDataFileFullPathStr, calendarB);
            EXPECT_FALSE(isReadOnlyDataMode);
            EXPECT_EQ(numNormEvts + numSerEvts, 25);
        });
        ASSERT_GT(boxesShown().size(), before);
        EXPECT_TRUE(boxesShown()[before].text.starts_with(each.firstBoxStart)) << boxesShown()[before].text;
        EXPECT_TRUE(fs::is_symlink(toFsPath(calendarB)));
        EXPECT_EQ(textsInFile(calendarA), texts);
        const std::size_t beforeA = boxesShown().size();
        runProgram([&] { EXPECT_EQ(numNormEvts + numSerEvts, 25); });
        for (std::size_t i = beforeA; i < boxesShown().size(); ++i)
            ADD_FAILURE() << boxesShown()[i].title << ": " << boxesShown()[i].text;
    }
}

// A runs; B starts meanwhile, answers the lock question with "falls a-b): Starten", types and
// saves, and ends while A still runs. A third start meets the lock question, which names A's lock
// again. A's next save writes nothing over B's events, and says so; what A typed from then on is
// kept at A's end as a dated copy in the permanent backups, and the box names it and the answer
// that takes it into the calendar. Nothing either typed is lost: the calendar holds what B saved
// and A saved before, the copy what A typed later; A's next run follows the box's advice with the
// default answer at every question, and the calendar then holds every event of both, none twice.
TEST_F(SharedThroughLinkStartTest, ATakeOverThatEndsLetsNeitherProgramLoseWhatItTyped)
{
    const RealImport import;
    const std::string lockOfA = fromFsPath(folderOf(user.home())) + "/" + CfgVars::lockFilePraefixStr +
                                theStringMgr().getStr(defaultCalendarNameTextNum) + CfgVars::lockFileSuffixStr;
    // The lock question, known by the lock it names.
    const std::string lockQuestion = lockOfA;
    const auto count = [](const std::vector<std::string>& i_texts, const std::string& i_text) {
        return std::count(i_texts.begin(), i_texts.end(), i_text);
    };

    runProgram([&] {
        ASSERT_EQ(evDataFileFullPathStr, calendarA);
        typeEvent("VonA");
        ASSERT_TRUE(currentDoc->saveEventFile());
        const std::string lockWhileA = readFileBytes(lockOfA);

        // "falls a-b): Starten".
        EXPECT_EQ(runRealProgramAsB("first", lockQuestion + "=>falls a-b): Starten\n?Info zur Eingabe neuer Events=>[x]\n", "VonB"), 0);
        const std::vector<std::string> savedByB = textsInFile(calendarA);
        EXPECT_EQ(count(savedByB, "VonA"), 1);
        EXPECT_EQ(count(savedByB, "VonB"), 1);
        // B gave the lock back to A, which still runs.
        EXPECT_EQ(readFileBytes(lockOfA), lockWhileA);

        // "falls c): BEENDEN": the third start ends, and leaves A's lock alone.
        EXPECT_EQ(runRealProgramAsB("later", lockQuestion + "=>falls c): BEENDEN\n", ""), 1);
        EXPECT_EQ(readFileBytes(lockOfA), lockWhileA);

        typeEvent("VonA nach der \xDC""bernahme");
        const std::size_t before = boxesShown().size();
        EXPECT_FALSE(currentDoc->saveEventFile());
        EXPECT_TRUE(isReadOnlyDataMode);
        ASSERT_EQ(boxesShown().size(), before + 1);
        expectToldSavedByOther(boxesShown().back());
        typeEvent("VonA im Nur-Lesen-Modus");
    });
    ASSERT_FALSE(boxesShown().empty());
    ASSERT_EQ(boxesShown().back().title, "Nicht gespeicherte Eingaben aufbewahrt");
    const std::string& told = boxesShown().back().text;
    const std::string kept = copyNamedIn(told);
    ASSERT_FALSE(kept.empty()) << told;
    EXPECT_EQ(fromFsPath(toFsPath(kept).parent_path()), getBackupFolderPath());
    EXPECT_TRUE(kept.ends_with("-notSavedAfterTakeOver.qzv")) << kept;

    // On disk: B's save and A's save before it in the calendar, which A never wrote over; what A
    // typed after the take-over in the copy; A's lock gone with A.
    const std::vector<std::string> inCalendar = textsInFile(calendarA);
    EXPECT_EQ(count(inCalendar, "VonA"), 1);
    EXPECT_EQ(count(inCalendar, "VonB"), 1);
    EXPECT_EQ(inCalendar.size(), 26u);
    const std::vector<std::string> inCopy = textsInFile(kept);
    for (const char* text : {"VonA", "VonA nach der \xDC""bernahme", "VonA im Nur-Lesen-Modus"})
        EXPECT_EQ(count(inCopy, text), 1) << text;
    EXPECT_FALSE(fs::exists(toFsPath(lockOfA)));
    EXPECT_TRUE(fs::is_symlink(toFsPath(calendarB)));
    EXPECT_NE(told.find("\"Datei \\ \xD6""ffnen\" und w\xE4hlen Sie \"In die Kalenderdatei \xFC""bernehmen\""),
              std::string::npos)
        << told;

    // A new process starts writable.
    isReadOnlyDataMode = false;
    runProgram([&] {
        const std::size_t before = boxesShown().size();
        state.boxes.queueAnswer(IDYES_MBRESULT);
        chooser.queueAnswer(toFsPath(kept));
        dispatchCommand(57601);
        ASSERT_EQ(boxesShown().size(), before + 2);
        const platform::MsgBoxDesc& question = boxesShown()[before];
        EXPECT_EQ(question.title, "Aufbewahrte Eingaben \xFC""bernehmen?");
        ASSERT_EQ(question.buttons.size(), 2u);
        EXPECT_EQ(question.buttons[0].text, "   In die Kalenderdatei \xFC""bernehmen (EMPFOHLEN)   ");
        EXPECT_EQ(question.defaultButtonCode, IDYES_MBRESULT);
        EXPECT_EQ(boxesShown().back().title, "Aufbewahrte Eingaben \xFC""bernommen");
        EXPECT_EQ(evDataFileFullPathStr, calendarA);
    });
    const std::vector<std::string> merged = textsInFile(calendarA);
    for (const char* text : {"VonA", "VonB", "VonA nach der \xDC""bernahme", "VonA im Nur-Lesen-Modus"})
        EXPECT_EQ(count(merged, text), 1) << text;
    EXPECT_EQ(merged.size(), 28u);
    EXPECT_EQ(textsInFile(kept), inCopy);
}

// A typed X1, X2 and "Hervorgehoben"; then, while A runs, another program renamed X1 and deleted X2
// and saved. A's save wrote nothing, and what A's window held (VonA typed, "Hervorgehoben"
// highlighted, which leaves its change time as it was) was kept as a copy at A's end. That copy,
// taken in through Datei > \xD6ffnen or given to the start as a double click does, goes into the
// calendar beside the other program's events, and the box names what the calendar lacked (VonA,
// and X2, which comes back) and each event whose version in the copy was not taken.
TEST_F(SharedThroughLinkStartTest, TheKeptCopyTakenInNamesWhatTheCalendarLackedAndWhatItKept)
{
    const RealImport import;
    runProgram([&] {
        for (const char* text : {"X1", "X2", "Hervorgehoben"})
            typeEvent(text);
    });
    std::string kept;
    runProgram([&] {
        // The other program's save, with the companion files it writes.
        int numNormal = 0;
        int numSerial = 0;
        EventRecords savedByOther =
            *JsonFile(calendarA, IN_FDIR, false).readAndCountAllEventLines(numNormal, numSerial, 0);
        std::erase_if(savedByOther, [](const Event& i_event) { return i_event.text == "X2"; });
        for (Event& event : savedByOther) {
            if (event.text == "X1") {
                event.text = "X1 umbenannt";
                event.lastModDT.setToNowUtc();
            }
        }
        ASSERT_TRUE(writeCalendarDataFile(calendarA, savedByOther));
        ASSERT_TRUE(writeCompanionFiles(calendarA));

        typeEvent("VonA");
        Event* highlighted = nullptr;
        for (int i = 0; i <= lastDispEvtIdx && highlighted == nullptr; ++i)
            highlighted = dispEvtArray[i].text == "Hervorgehoben" ? &dispEvtArray[i] : nullptr;
        ASSERT_NE(highlighted, nullptr);
        activeViewController->getSelectionList()->add(highlighted);
        dispatchCommand(33024);
        EXPECT_EQ(findStoredByText("Hervorgehoben")->style, 3);
        EXPECT_FALSE(currentDoc->saveEventFile());
    });
    ASSERT_EQ(boxesShown().back().title, "Nicht gespeicherte Eingaben aufbewahrt");
    const std::string& told = boxesShown().back().text;
    const std::string keptMark = "aufbewahrt als\n\n";
    ASSERT_NE(told.find(keptMark), std::string::npos) << told;
    kept = told.substr(told.find(keptMark) + keptMark.size());
    kept = kept.substr(0, kept.find('\n'));
    const std::vector<std::string> copyTexts = textsInFile(kept);
    ASSERT_EQ(std::count(copyTexts.begin(), copyTexts.end(), "X2"), 1);

    std::vector<std::pair<fs::path, std::string>> onDisk;
    for (const char* suffix : {"", ".checksum", ".lastState", ".lastState.checksum"})
        onDisk.emplace_back(toFsPath(calendarA + suffix), readFileBytes(toFsPath(calendarA + suffix)));
    const struct {
        const char* name;
        std::vector<fs::path> arguments;
        std::function<void()> road;
    } roads[] = {
        {"Datei > \xD6""ffnen", {}, [&] {
             chooser.queueAnswer(toFsPath(kept));
             dispatchCommand(57601);
         }},
        {"the start given the copy", {toFsPath(kept)}, [] {}},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        for (const auto& [file, bytes] : onDisk)
            writeFileBytes(file, bytes);
        isReadOnlyDataMode = false;
        arguments = road.arguments;
        state.boxes.queueAnswer(IDYES_MBRESULT);
        const std::size_t before = boxesShown().size();
        runProgram([&] {
            road.road();
            EXPECT_EQ(evDataFileFullPathStr, calendarA);
        });
        arguments.clear();
        ASSERT_EQ(boxesShown().size(), before + 2);
        EXPECT_EQ(boxesShown()[before].title, "Aufbewahrte Eingaben \xFC""bernehmen?");
        EXPECT_NE(boxesShown()[before].text.find("\n\n" + calendarA + "\n\n"), std::string::npos)
            << boxesShown()[before].text;
        EXPECT_EQ(boxesShown().back().title, "Aufbewahrte Eingaben \xFC""bernommen");
        const std::string& done = boxesShown().back().text;
        const std::string addedHead =
            "sind 2 Events neu in die Kalenderdatei\n\n" + calendarA + "\n\ngekommen, die ihr fehlten:\n\n";
        const std::string notTakenHead = "Von 2 Events h\xE4lt die Kopie eine andere Fassung als die Kalenderdatei; "
                                         "sie wurden nicht \xFC""bernommen";
        ASSERT_NE(done.find(addedHead), std::string::npos) << done;
        ASSERT_NE(done.find(notTakenHead), std::string::npos) << done;
        const std::string added = done.substr(done.find(addedHead), done.find(notTakenHead) - done.find(addedHead));
        const std::string notTaken = done.substr(done.find(notTakenHead));
        for (const char* line : {"      03.04.2024 X2\n", "      03.04.2024 VonA\n"})
            EXPECT_NE(added.find(line), std::string::npos) << line << done;
        for (const char* line : {"      03.04.2024 Hervorgehoben\n", "      03.04.2024 X1\n"})
            EXPECT_NE(notTaken.find(line), std::string::npos) << line << done;

        // On disk: the other program's events kept, the copy's added, none twice.
        const std::vector<std::string> merged = textsInFile(calendarA);
        for (const char* text : {"VonA", "X1 umbenannt", "X2", "Hervorgehoben"})
            EXPECT_EQ(std::count(merged.begin(), merged.end(), text), 1) << text;
        EXPECT_EQ(std::count(merged.begin(), merged.end(), "X1"), 0);
        EXPECT_EQ(merged.size(), 28u);
    }
}

// A run read-only in a second calendar, Zweit.qzv, opened by Datei > \xD6""ffnen, keeps its events as a
// copy; the settings name A's calendar again. That copy given to the start goes into Zweit.qzv, as
// the question says, which also names the calendar opened; A's calendar stays as it was. So too a
// copy without its record, as earlier versions kept it, by the name its file name carries.
TEST_F(SharedThroughLinkStartTest, AKeptCopyGivenToTheStartGoesIntoTheCalendarItWasKeptOf)
{
    const RealImport import;
    const std::string second = fromFsPath(folderOf(user.home()) / "Zweit.qzv");
    fs::copy_file(toFsPath(calendarA), toFsPath(second));
    const fs::path settings = folderOf(user.home()) / iniFileNameStr;
    const std::string settingsBytes = readFileBytes(settings);
    runProgram([&] {
        chooser.queueAnswer(toFsPath(second));
        dispatchCommand(57601);
        ASSERT_EQ(evDataFileFullPathStr, second);
        writeFileBytes(toFsPath(second), savedByAnotherProgram(second));
        typeEvent("InZweit");
        EXPECT_FALSE(currentDoc->saveEventFile());
    });
    ASSERT_EQ(boxesShown().back().title, "Nicht gespeicherte Eingaben aufbewahrt");
    const std::string kept = copyNamedIn(boxesShown().back().text);
    ASSERT_FALSE(kept.empty()) << boxesShown().back().text;
    ASSERT_TRUE(writeCompanionFiles(second));
    const std::string calendarBytes = readFileBytes(toFsPath(calendarA));
    const std::string secondBytes = readFileBytes(toFsPath(second));
    const std::string question = "Aufbewahrte Eingaben \xFC""bernehmen?";

    for (const bool isRecordKept : {true, false}) {
        SCOPED_TRACE(isRecordKept ? "with its record" : "without a record");
        writeFileBytes(toFsPath(second), secondBytes);
        writeFileBytes(settings, settingsBytes);
        if (!isRecordKept) {
            ASSERT_TRUE(fs::remove(toFsPath(kept + ".record")));
        }
        isReadOnlyDataMode = false;
        arguments = {toFsPath(kept)};
        state.boxes.queueAnswer(IDYES_MBRESULT);
        const std::size_t before = boxesShown().size();
        runProgram([&] { EXPECT_EQ(evDataFileFullPathStr, second); });
        arguments.clear();
        const auto asked = std::find_if(boxesShown().begin() + static_cast<std::ptrdiff_t>(before), boxesShown().end(),
                                        [&](const platform::MsgBoxDesc& i_box) { return i_box.title == question; });
        ASSERT_NE(asked, boxesShown().end());
        EXPECT_NE(asked->text.find("\n\n" + second + "\n\nhinzu. "), std::string::npos) << asked->text;
        EXPECT_NE(asked->text.find("nicht die ge\xF6""ffnete Kalenderdatei\n\n" + calendarA + "\n\n"),
                  std::string::npos)
            << asked->text;
        const std::vector<std::string> inSecond = textsInFile(second);
        EXPECT_EQ(std::count(inSecond.begin(), inSecond.end(), "InZweit"), 1);
        EXPECT_EQ(readFileBytes(toFsPath(calendarA)), calendarBytes);
    }
}

// A data folder shared with another computer through a copying tool, or a calendar moved since: a
// copy kept after a take-over, which no box named, names by its record a calendar that is not on
// this computer, or another user's. The start, answered with Return at every box, takes the copy's
// events into the calendar of its name in this data folder, which the settings then name, and says
// why; nothing is made or changed at the recorded path, and the copy, once written into the
// calendar, is not offered again.
TEST_F(SharedThroughLinkStartTest, AKeptCopyWhoseRecordNamesACalendarNotHereGoesIntoTheDataFoldersCalendar)
{
    const RealImport import;
    const ScopedTempDir otherComputer;
    const std::string recorded = calendarIn(otherComputer.get() / "home" / "anderer");
    const fs::path settings = folderOf(user.home()) / iniFileNameStr;
    const std::string settingsBytes = readFileBytes(settings);
    // The calendar and the companion files its runs write, as they are before the first start.
    std::vector<std::pair<fs::path, std::optional<std::string>>> calendarFiles;
    for (const char* suffix : {"", ".checksum", ".lastState", ".lastState.checksum"}) {
        const fs::path file = toFsPath(calendarA + suffix);
        calendarFiles.emplace_back(file, fs::exists(file) ? std::optional(readFileBytes(file)) : std::nullopt);
    }
    const std::string kept = keptCopyBesideA("Zandrel");
    const EventRecords keptEvents = calendarAWithTyped("Auf dem anderen Computer");
    const std::string ownQuestion = "Aufbewahrte Eingaben eines beendeten Programms \xFC""bernehmen?";

    const struct {
        const char* name;
        bool isRecordedThere;
        const char* why;
    } cases[] = {
        {"a calendar not on this computer", false, "aufbewahrt, die es auf diesem Computer nicht (mehr) gibt"},
        {"another user's calendar", true,
         "aufbewahrt, die weder in Ihrem Datenordner noch in Ihrem pers\xF6nlichen Ordner liegt: Sie geh\xF6rt wohl "
         "einem anderen Benutzer"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        for (const auto& [file, bytes] : calendarFiles) {
            if (bytes)
                writeFileBytes(file, *bytes);
            else
                fs::remove(file);
        }
        writeFileBytes(settings, settingsBytes);
        ASSERT_TRUE(writeCalendarDataFile(kept, keptEvents));
        ASSERT_TRUE(recordKeptByAnotherComputer(kept, recorded));
        std::string recordedBytes;
        fs::file_time_type recordedTime;
        if (each.isRecordedThere) {
            fs::create_directories(toFsPath(recorded).parent_path());
            const std::vector<Event> othersEvents{makeDatedEvent(CDate(5, 4, 2024), -1, "Des anderen")};
            ASSERT_TRUE(writeCalendarDataFile(recorded, othersEvents));
            fs::last_write_time(toFsPath(recorded), fs::last_write_time(toFsPath(recorded)) - std::chrono::hours(48));
            recordedBytes = readFileBytes(toFsPath(recorded));
            recordedTime = fs::last_write_time(toFsPath(recorded));
        }
        isReadOnlyDataMode = false;
        // Return at the question.
        state.boxes.queueAnswer(IDYES_MBRESULT);
        const std::size_t before = boxesShown().size();
        runProgram([&] {
            EXPECT_EQ(evDataFileFullPathStr, calendarA);
            EXPECT_TRUE(isStored("Auf dem anderen Computer"));
        });
        ASSERT_EQ(boxesShown().size(), before + 2);
        const platform::MsgBoxDesc& question = boxesShown()[before];
        EXPECT_EQ(question.title, ownQuestion);
        EXPECT_NE(question.text.find("Die Kopie wurde von der Kalenderdatei\n\n" + recorded + "\n\n" + each.why),
                  std::string::npos)
            << question.text;
        EXPECT_NE(question.text.find("Kalenderdatei gleichen Namens auf diesem Computer.\n\n"), std::string::npos)
            << question.text;
        EXPECT_NE(question.text.find("den Events der Kalenderdatei\n\n" + calendarA + "\n\nhinzu. "), std::string::npos)
            << question.text;
        EXPECT_EQ(boxesShown().back().title, "Aufbewahrte Eingaben \xFC""bernommen");
        EXPECT_NE(boxesShown().back().text.find("ist 1 Event neu in die Kalenderdatei\n\n" + calendarA + "\n\n"),
                  std::string::npos)
            << boxesShown().back().text;

        const std::vector<std::string> inCalendar = textsInFile(calendarA);
        EXPECT_EQ(std::count(inCalendar.begin(), inCalendar.end(), "Auf dem anderen Computer"), 1);
        EXPECT_EQ(inCalendar.size(), 25u);
        EXPECT_EQ(CfgVars::lastOpenNewEvDataFilePath, calendarA);
        const std::string settingsAfter = readFileBytes(settings);
        EXPECT_NE(settingsAfter.find(calendarA), std::string::npos);
        EXPECT_EQ(settingsAfter.find(recorded), std::string::npos);
        if (each.isRecordedThere) {
            EXPECT_EQ(readFileBytes(toFsPath(recorded)), recordedBytes);
            EXPECT_EQ(fs::last_write_time(toFsPath(recorded)), recordedTime);
            EXPECT_EQ(filesInFolder(toFsPath(recorded).parent_path()).size(), 1u);
        } else {
            EXPECT_FALSE(fs::exists(otherComputer.get() / "home"));
        }

        // Written into the calendar, the copy is named: the next start asks nothing about it.
        const std::size_t beforeNext = boxesShown().size();
        runProgram([] {});
        for (std::size_t i = beforeNext; i < boxesShown().size(); ++i)
            ADD_FAILURE() << boxesShown()[i].title << ": " << boxesShown()[i].text;
        fs::remove_all(otherComputer.get() / "home");
    }
}

// The calendar's write fails (a full drive) while such a copy is taken in through Datei >
// \xD6""ffnen, after the start's question was closed with Esc: no box says that its events came into
// the calendar, whose file stays as it was, and the copy stays unnamed. The close writes them;
// the next start offers the copy again, and its take-in, which finds every event there, names it.
TEST_F(SharedThroughLinkStartTest, AKeptCopyWhoseTakeInIsNotWrittenIsNeitherReportedNorNamed)
{
    const RealImport import;
    runProgram([] {});
    const std::string kept = keptCopyBesideA("Zandrel");
    ASSERT_TRUE(writeCalendarDataFile(kept, calendarAWithTyped("Im Nur-Lesen-Modus")));
    ASSERT_TRUE(recordKeptByAnotherComputer(kept, calendarA));
    const std::string calendarBytes = readFileBytes(toFsPath(calendarA));
    const std::string takenIn = "Aufbewahrte Eingaben \xFC""bernommen";
    const auto isUnnamed = [&kept] { return readKeptCopyRecord(kept)->unnamedBy.has_value(); };

    state.boxes.queueClose();
    runProgram([&] {
        EXPECT_TRUE(isUnnamed());
        currentDoc->calendarFileWriteSeam.bytesWriter = [](const fs::path&, std::string_view,
                                                           std::error_code& o_error) {
            o_error = std::make_error_code(std::errc::no_space_on_device);
            return false;
        };
        state.boxes.queueAnswer(IDYES_MBRESULT);
        chooser.queueAnswer(toFsPath(kept));
        const std::size_t before = boxesShown().size();
        dispatchCommand(57601);
        ASSERT_GT(boxesShown().size(), before + 1);
        EXPECT_EQ(boxesShown()[before].title, "Aufbewahrte Eingaben \xFC""bernehmen?");
        EXPECT_EQ(boxesShown()[before + 1].title, "Schreiben in Datei nicht m\xF6glich");
        EXPECT_EQ(countBoxesTitled(takenIn), 0u);
        EXPECT_TRUE(isStored("Im Nur-Lesen-Modus"));
        EXPECT_EQ(readFileBytes(toFsPath(calendarA)), calendarBytes);
        EXPECT_TRUE(isUnnamed());
        currentDoc->calendarFileWriteSeam = {};
    });
    const std::vector<std::string> written = textsInFile(calendarA);
    EXPECT_EQ(std::count(written.begin(), written.end(), "Im Nur-Lesen-Modus"), 1);
    EXPECT_TRUE(isUnnamed());

    state.boxes.queueAnswer(IDYES_MBRESULT);
    runProgram([] {});
    ASSERT_EQ(countBoxesTitled(takenIn), 1u);
    EXPECT_NE(boxesShown().back().text.find("ist kein Event neu in die Kalenderdatei\n\n" + calendarA + "\n\n"),
              std::string::npos)
        << boxesShown().back().text;
    EXPECT_FALSE(isUnnamed());
    EXPECT_EQ(textsInFile(calendarA), written);
}

// Such a copy of a calendar of another name, Arbeit.qzv, which is neither where its record says
// nor in this data folder: the start takes its events into no calendar and says why; Return leaves
// every file as it was, and the copy is not offered again. Datei > \xD6""ffnen on it asks the same,
// and "Kopie selbst \xF6""ffnen" opens the copy as it is.
TEST_F(SharedThroughLinkStartTest, AKeptCopyWhoseCalendarIsNowhereHereGoesIntoNoCalendar)
{
    // The calendar as this computer's runs save it.
    runProgram([] {});
    const ScopedTempDir otherComputer;
    const std::string recorded = fromFsPath(otherComputer.get() / "home" / "anderer" / "Arbeit.qzv");
    const std::string kept = keptCopyBesideA("Arbeit");
    const std::vector<Event> keptEvents{makeDatedEvent(CDate(3, 4, 2024), -1, "Bei der Arbeit")};
    ASSERT_TRUE(writeCalendarDataFile(kept, keptEvents));
    ASSERT_TRUE(recordKeptByAnotherComputer(kept, recorded));
    const std::string keptBytes = readFileBytes(toFsPath(kept));
    const std::string noCalendar = "Aufbewahrte Eingaben ohne ihre Kalenderdatei";
    const std::string calendarBytes = readFileBytes(toFsPath(calendarA));

    const std::size_t before = boxesShown().size();
    // Return at the box.
    state.boxes.queueAnswer(IDYES_MBRESULT);
    runProgram([&] { EXPECT_EQ(evDataFileFullPathStr, calendarA); });
    ASSERT_EQ(boxesShown().size(), before + 1);
    const platform::MsgBoxDesc& told = boxesShown()[before];
    EXPECT_EQ(told.title, noCalendar);
    EXPECT_NE(told.text.find("Die Kopie wurde von der Kalenderdatei\n\n" + recorded +
                             "\n\naufbewahrt, die es auf diesem Computer nicht (mehr) gibt"),
              std::string::npos)
        << told.text;
    EXPECT_NE(told.text.find("Eine Kalenderdatei \"Arbeit.qzv\" gibt es weder in Ihrem Datenordner noch im Ordner "
                             "Ihrer Kalenderdatei. Zandrel \xFC""bernimmt die Events der Kopie deshalb in keine "
                             "Kalenderdatei."),
              std::string::npos)
        << told.text;
    ASSERT_EQ(told.buttons.size(), 2u);
    EXPECT_EQ(told.buttons[0].text, "Nicht \xF6""ffnen");
    EXPECT_EQ(told.defaultButtonCode, IDYES_MBRESULT);
    EXPECT_EQ(readFileBytes(toFsPath(calendarA)), calendarBytes);
    EXPECT_EQ(readFileBytes(toFsPath(kept)), keptBytes);
    EXPECT_FALSE(fs::exists(otherComputer.get() / "home"));
    EXPECT_FALSE(fs::exists(folderOf(user.home()) / "Arbeit.qzv"));

    const std::size_t beforeNext = boxesShown().size();
    runProgram([&] {
        EXPECT_EQ(boxesShown().size(), beforeNext);
        // "Kopie selbst \xF6""ffnen".
        state.boxes.queueAnswer(IDNO_MBRESULT);
        chooser.queueAnswer(toFsPath(kept));
        dispatchCommand(57601);
        ASSERT_GT(boxesShown().size(), beforeNext);
        EXPECT_EQ(boxesShown()[beforeNext].title, noCalendar);
        EXPECT_EQ(evDataFileFullPathStr, kept);
        EXPECT_TRUE(isStored("Bei der Arbeit"));
    });
    EXPECT_EQ(readFileBytes(toFsPath(calendarA)), calendarBytes);
    EXPECT_FALSE(fs::exists(otherComputer.get() / "home"));
}

}  // namespace

// Two homes share one calendar through a link; A's program still runs with it open (played by the
// lock of a running program), and B's start took that lock over. B's road back from a backup over
// the calendar asks the lock question before it writes anything; its default stops the road with
// every file of both homes as it was and B's calendar open, and B's end gives the lock back to A.
TEST_F(SharedThroughLinkStartTest, ARoadBackByBWhileARunsAsksTheLockQuestionFirstAndItsDefaultChangesNoFile)
{
    runProgram([&] { typeEvent("VonA"); });
    const std::string lockOfA = fromFsPath(folderOf(user.home())) + "/" + CfgVars::lockFilePraefixStr +
                                theStringMgr().getStr(defaultCalendarNameTextNum) + CfgVars::lockFileSuffixStr;
    platform::ProcessMark runningA = platform::thisProcessMark();
    runningA.user = "jemand";
    const std::string lockWhileA =
        "FEDCBA98-7654-3210-FEDC-BA9876543210\r\n20240327T083000Z\r\n" + platform::formatProcessMark(runningA) + "\r\n";
    writeFileBytes(toFsPath(lockOfA), lockWhileA);
    const auto filesOfBothHomes = [&] {
        std::vector<std::string> files;
        for (const fs::path& folder : {folderOf(user.home()), folderOf(homeB.get())})
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
                if (entry.is_regular_file())
                    files.push_back(entry.path().string() + ": " + readFileBytes(entry.path()));
        std::sort(files.begin(), files.end());
        return files;
    };

    std::string calendarBefore;
    // "falls a-b): Starten" at B's start.
    state.boxes.queueAnswer(IDNO_MBRESULT);
    runProgramAsB([&] {
        ASSERT_EQ(evDataFileFullPathStr, calendarB);
        const std::string backup = getNumberedBackupFolderPath() + "/Zandrel-Sicherung-1.qzv";
        fs::create_directories(toFsPath(backup).parent_path());
        ASSERT_TRUE(writeCalendarDataFile(backup, {}));
        const std::vector<std::string> filesBefore = filesOfBothHomes();
        calendarBefore = readFileBytes(toFsPath(calendarA));
        // Then the lock question's default.
        std::optional<std::vector<std::string>> filesAtLockQuestion;
        state.boxes.whileShown = [&] {
            const platform::MsgBoxDesc& shown = boxesShown().back();
            if (!shown.text.starts_with("Es wurde unter dem Pfad\n\n" + lockOfA))
                return;
            filesAtLockQuestion = filesOfBothHomes();
            state.boxes.queueAnswer(shown.defaultButtonCode);
        };
        const std::size_t before = boxesShown().size();
        takeRoadBackAsB(backup);
        state.boxes.whileShown = {};

        ASSERT_EQ(boxesShown().size(), before + 3);
        const platform::MsgBoxDesc& lockQuestion = boxesShown().back();
        EXPECT_TRUE(lockQuestion.text.starts_with("Es wurde unter dem Pfad\n\n" + lockOfA)) << lockQuestion.text;
        EXPECT_NE(lockQuestion.text.find("Ihre Kalenderdatei " + std::string(theStringMgr().getStr(defaultCalendarNameTextNum))),
                  std::string::npos);
        EXPECT_EQ(lockQuestion.defaultButtonCode, IDYES_MBRESULT);
        EXPECT_EQ(filesAtLockQuestion, filesBefore);
        EXPECT_EQ(filesOfBothHomes(), filesBefore);
        EXPECT_EQ(evDataFileFullPathStr, calendarB);
        EXPECT_TRUE(areEventArraysLoaded);
        EXPECT_TRUE(isStored("VonA"));
        EXPECT_TRUE(isLockStillOurs());
    });
    EXPECT_TRUE(fs::is_symlink(toFsPath(calendarB)));
    EXPECT_EQ(readFileBytes(toFsPath(calendarA)), calendarBefore);
    EXPECT_EQ(readFileBytes(toFsPath(lockOfA)), lockWhileA);
}

// A numbered backup opened as the calendar itself and edited over two runs: the last-state copies
// made at those starts and ends stay the calendar's. The backup's companion files, written by its
// saves, move with it when the calendar's next rotation moves it down a slot, and the copy that
// takes its name opens without a word.
TEST_F(CalendarFileRestartTest, ABackupOpenedAsTheCalendarLeavesTheLastStateCopiesToTheCalendar)
{
    const std::string calendar = evDataFileFullPathStr;
    runProgram([] {});
    runProgram([] {});
    const std::string calendarBytes = readFileBytes(toFsPath(calendar));
    const std::vector<std::string> lastStateCopies = {getLastStateFolderPath() + "/Letzter-Stand-beim-Start.qzv",
                                                      getLastStateFolderPath() + "/Letzter-Stand-beim-Beenden.qzv"};
    const auto expectLastStateCopiesOfTheCalendar = [&] {
        for (const std::string& copy : lastStateCopies)
            EXPECT_EQ(readFileBytes(toFsPath(copy)), calendarBytes) << copy;
    };
    expectLastStateCopiesOfTheCalendar();
    fs::create_directories(toFsPath(getNumberedBackupFolderPath()));
    const auto numbered = [](int i_number) {
        return getNumberedBackupFolderPath() + "/Termine-Sicherung-" + std::to_string(i_number) + ".qzv";
    };
    for (int number = 1; number <= 5; ++number) {
        Event record = makeDatedEvent(CDate(1, 3, 2024), -1, "Sicherung " + std::to_string(number));
        record.makeUniqueUid();
        ASSERT_TRUE(writeCalendarDataFile(numbered(number), std::vector<Event>{record}));
    }

    runProgram([&] {
        state.boxes.queueAnswer(IDNO_MBRESULT);
        chooser.queueAnswer(toFsPath(numbered(3)));
        activeViewController->fileOpen();
        ASSERT_EQ(evDataFileFullPathStr, numbered(3));
        typeEvent("In der Sicherung");
    });
    expectLastStateCopiesOfTheCalendar();
    const std::string edited = readFileBytes(toFsPath(numbered(3)));
    ASSERT_NE(edited.find("In der Sicherung"), std::string::npos);
    ASSERT_EQ(readFileBytes(toFsPath(numbered(3) + ".lastState")), edited);

    const std::string fourth = readFileBytes(toFsPath(numbered(4)));
    runProgram([&] {
        ASSERT_EQ(evDataFileFullPathStr, numbered(3));
        chooser.queueAnswer(toFsPath(calendar));
        activeViewController->fileOpen();
        ASSERT_EQ(evDataFileFullPathStr, calendar);
        ASSERT_EQ(rotateNumberedBackups(takeNumberedBackupJob()), BackupResult::done);

        EXPECT_EQ(readFileBytes(toFsPath(numbered(2))), edited);
        EXPECT_EQ(readFileBytes(toFsPath(numbered(2) + ".checksum")), digestTextToHex(edited));
        EXPECT_EQ(readFileBytes(toFsPath(numbered(2) + ".lastState")), edited);
        EXPECT_EQ(readFileBytes(toFsPath(numbered(3))), fourth);
        EXPECT_FALSE(fs::exists(toFsPath(numbered(3) + ".checksum")));
        EXPECT_FALSE(fs::exists(toFsPath(numbered(3) + ".lastState")));

        const std::size_t shownBefore = boxesShown().size();
        state.boxes.queueAnswer(IDNO_MBRESULT);
        chooser.queueAnswer(toFsPath(numbered(3)));
        activeViewController->fileOpen();
        ASSERT_EQ(evDataFileFullPathStr, numbered(3));
        EXPECT_EQ(boxesShown().size(), shownBefore + 1);
        EXPECT_TRUE(isStored("Sicherung 4"));
        for (const fs::path& backup : filesInFolder(toFsPath(getBackupFolderPath())))
            EXPECT_FALSE(backup.string().ends_with("lastStateBeforeFileWasReplaced.qzv")) << backup;
        chooser.queueAnswer(toFsPath(calendar));
        activeViewController->fileOpen();
    });
    expectLastStateCopiesOfTheCalendar();
}

// A calendar file put in place of another one, beside that one's last-state pair and without a
// checksum file of its own (an empty calendar copied there by hand), opened by Datei > \xD6ffnen and
// left as it is: its companion files are its own from then on. The next start opens it as it is,
// although an empty calendar fails the header scan, and the other content is kept as a dated copy,
// which a box names.
TEST_F(CalendarFileRestartTest, ACalendarOpenedBesideAnotherFilesLastStatePairKeepsItsContent)
{
    const std::string other = readFileBytes(toFsPath(evDataFileFullPathStr));
    const std::string empty = fromFsPath(calendarFolder() / "Leer.qzv");
    writeFileBytes(toFsPath(empty + ".lastState"), other);
    writeFileBytes(toFsPath(empty + ".lastState.checksum"), digestTextToHex(other));
    ASSERT_TRUE(writeCalendarDataFile(empty, {}));
    const std::string emptyBytes = readFileBytes(toFsPath(empty));

    runProgram([&] {
        const std::size_t shownBefore = boxesShown().size();
        chooser.queueAnswer(toFsPath(empty));
        activeViewController->fileOpen();
        ASSERT_EQ(evDataFileFullPathStr, empty);
        ASSERT_EQ(boxesShown().size(), shownBefore + 1);
        EXPECT_EQ(boxesShown().back().title, "Letzten Stand einer ersetzten Kalenderdatei aufbewahrt");
    });
    EXPECT_EQ(readFileBytes(toFsPath(empty + ".checksum")), digestTextToHex(emptyBytes));
    EXPECT_EQ(readFileBytes(toFsPath(empty + ".lastState")), emptyBytes);
    const std::size_t before = boxesShown().size();
    runProgram([&] {
        ASSERT_EQ(evDataFileFullPathStr, empty);
        EXPECT_EQ(numNormEvts + numSerEvts, 0);
    });
    for (std::size_t i = before; i < boxesShown().size(); ++i)
        ADD_FAILURE() << boxesShown()[i].title << ": " << boxesShown()[i].text;
    EXPECT_EQ(readFileBytes(toFsPath(empty)), emptyBytes);
    std::vector<std::string> keptOther;
    for (const fs::path& backup : filesInFolder(toFsPath(getBackupFolderPath()))) {
        if (backup.string().ends_with("-Leer-lastStateBeforeFileWasReplaced.qzv"))
            keptOther.push_back(readFileBytes(backup));
    }
    EXPECT_EQ(keptOther, std::vector<std::string>{other});
}

// The last-state copy of the start opened as the calendar itself, an entry typed into it, and the
// calendar opened again by Datei > \xD6ffnen: the next start keeps the changed copy as a dated copy
// and names it before it writes its last-state copy there, and the companion files of the changed
// copy go with it. A start on the last-state copy then opens the calendar's last state, not the
// entry typed into the copy before; that entry lives in the dated copy.
TEST_F(CalendarFileRestartTest, ALastStateCopyTypedIntoIsKeptBeforeItIsWrittenAnew)
{
    const std::string calendar = evDataFileFullPathStr;
    runProgram([] {});
    runProgram([] {});
    const std::string copy = getLastStateFolderPath() + "/Letzter-Stand-beim-Start.qzv";
    ASSERT_TRUE(fs::exists(toFsPath(copy)));
    runProgram([&] {
        state.boxes.queueAnswer(IDNO_MBRESULT);
        chooser.queueAnswer(toFsPath(copy));
        activeViewController->fileOpen();
        ASSERT_EQ(evDataFileFullPathStr, copy);
        typeEvent("Im letzten Stand");
        chooser.queueAnswer(toFsPath(calendar));
        activeViewController->fileOpen();
        ASSERT_EQ(evDataFileFullPathStr, calendar);
    });
    ASSERT_TRUE(fs::exists(toFsPath(copy + ".checksum")));

    const std::size_t before = boxesShown().size();
    runProgram([&] { ASSERT_EQ(evDataFileFullPathStr, calendar); });
    ASSERT_EQ(boxesShown().size(), before + 1);
    const std::string& notice = boxesShown().back().text;
    EXPECT_EQ(boxesShown().back().title, "Ge\xE4nderte Sicherungskopie aufbewahrt");
    EXPECT_TRUE(notice.starts_with("Die Sicherungskopie\n\n" + copy + "\n\n")) << notice;
    const std::string kept = copyNamedIn(notice);
    ASSERT_FALSE(kept.empty()) << notice;
    EXPECT_TRUE(kept.starts_with(getBackupFolderPath() + "/")) << kept;
    const std::vector<std::string> keptTexts = textsInFile(kept);
    EXPECT_EQ(std::count(keptTexts.begin(), keptTexts.end(), "Im letzten Stand"), 1) << kept;
    EXPECT_EQ(readFileBytes(toFsPath(copy)), readFileBytes(toFsPath(calendar)));
    for (const std::string& companion : companionFilePaths(copy))
        EXPECT_FALSE(fs::exists(toFsPath(companion))) << companion;

    evDataFileFullPathStr = copy;
    runProgram([&] {
        ASSERT_EQ(evDataFileFullPathStr, copy);
        EXPECT_FALSE(isStored("Im letzten Stand"));
        EXPECT_EQ(numNormEvts + numSerEvts, 24);
    });
    const std::vector<std::string> texts = textsInFile(copy);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Im letzten Stand"), 0);
}

namespace {

// Starts as the program makes them, from the search for the settings on, over the calendar beside
// the settings in the user's program folder, where an earlier run saved both.
class GoneCalendarStartTest : public CalendarFileRestartTest {
protected:
    GoneCalendarStartTest()
    {
        fs::create_directories(folder());
        fs::copy_file(toFsPath(evDataFileFullPathStr), toFsPath(calendar));
        evDataFileFullPathStr = calendar;
        settingsFilePathStr = fromFsPath(folder() / iniFileNameStr);
        thePersistent = std::make_unique<Persistent>(settingsFilePathStr);
        CfgVars::firstDataSaveDone = true;
        thePersistent->saveSettings();
        isStartedFromTheSearch = true;
    }

    fs::path folder() const { return user.dataHome() / "zandrel"; }

    // The calendar and its companion files deleted; the backups stay.
    void deleteCalendar() const
    {
        for (const char* suffix : {"", ".checksum", ".lastState", ".lastState.checksum"})
            fs::remove(toFsPath(calendar + suffix));
        fs::remove(folder() / ("lock-" + fromFsPath(toFsPath(calendar).filename())));
        ASSERT_FALSE(fs::exists(toFsPath(calendar)));
    }

    static std::string goneQuestion()
    {
        return "Die zuletzt ge\xF6""ffnete Datei mit Ihren Eventdaten konnte nicht mehr gefunden werden!";
    }

    // The copies of last-state files kept in the backup folder, and their texts.
    static std::vector<std::string> keptLastStatePaths()
    {
        return keptBackupsEndingWith("-lastStateBeforeFileWasReplaced.qzv");
    }
    static std::vector<std::vector<std::string>> keptLastStateTexts()
    {
        std::vector<std::vector<std::string>> kept;
        for (const std::string& path : keptLastStatePaths())
            kept.push_back(textsInFile(path));
        return kept;
    }

    // The one box since the i_before-th that names the copy kept of i_calendar's last state, by its
    // full path, and the last-state file it keeps.
    void expectKeptLastStateCopyTold(std::size_t i_before, const std::string& i_calendar) const
    {
        const std::vector<std::string> kept = keptLastStatePaths();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(fromFsPath(toFsPath(kept[0]).parent_path()), getBackupFolderPath());
        std::size_t told = 0;
        for (std::size_t i = i_before; i < boxesShown().size(); ++i) {
            const std::string& text = boxesShown()[i].text;
            if (text.find("\n\n" + kept[0] + "\n\n") == std::string::npos)
                continue;
            ++told;
            EXPECT_EQ(boxesShown()[i].title, "Letzten Stand einer fehlenden Kalenderdatei aufbewahrt");
            EXPECT_TRUE(text.starts_with("Die Kalenderdatei\n\n" + i_calendar + "\n\nfehlt. Die Kopie ihres "
                                         "letzten Stands \"" + i_calendar + ".lastState\""))
                << text;
        }
        EXPECT_EQ(told, 1u);
    }

    // The calendar and its checksum file gone, and beside them the last-state pair of a save cut
    // between the copy and its checksum file: the copy, of i_bytes, is newer than its checksum.
    void leaveOnlyALastStateFailingItsChecksum(const std::string& i_bytes) const
    {
        fs::remove(toFsPath(calendar));
        fs::remove(toFsPath(calendar + ".checksum"));
        writeFileBytes(toFsPath(calendar + ".lastState"), i_bytes);
        writeFileBytes(toFsPath(calendar + ".lastState.checksum"), digestTextToHex("ein alter Stand"));
    }

    const std::string calendar = fromFsPath(folder() / theStringMgr().getStr(defaultCalendarNameTextNum));
};

}  // namespace

// The calendar beside the settings deleted with its companion files after a run that saved both:
// the next start asks for it instead of opening an empty calendar under its name. A numbered
// backup chosen there offers the road back; it proposes the calendar's name, and the calendar comes
// back with the entry of the run before and every UID, also at the start after.
TEST_F(GoneCalendarStartTest, AGoneCalendarIsAskedForAndComesBackFromABackup)
{
    runProgram([&] {
        EXPECT_EQ(evDataFileFullPathStr, calendar);
        typeEvent("Vor dem Verlust");
    });
    const std::string backup = getNumberedBackupFolderPath() + "/Zandrel-Sicherung-1.qzv";
    fs::create_directories(toFsPath(backup).parent_path());
    fs::copy_file(toFsPath(calendar), toFsPath(backup));
    const std::vector<std::string> uids = uidsInFile(calendar);
    ASSERT_EQ(uids.size(), 25u);
    deleteCalendar();

    const std::size_t before = boxesShown().size();
    for (const int answer : {IDYES_MBRESULT, IDYES_MBRESULT})
        state.boxes.queueAnswer(answer);
    chooser.queueAnswer(toFsPath(backup));
    chooser.queueAnswer(toFsPath(calendar));
    runProgram([&] {
        EXPECT_EQ(evDataFileFullPathStr, calendar);
        EXPECT_EQ(numNormEvts + numSerEvts, 25);
        EXPECT_TRUE(isStored("Vor dem Verlust"));
    });
    ASSERT_EQ(boxesShown().size(), before + 3);
    EXPECT_TRUE(boxesShown()[before].text.starts_with(goneQuestion())) << boxesShown()[before].text;
    EXPECT_EQ(boxesShown()[before + 1].title, "Sicherungskopie als Kalenderdatei \xF6""ffnen?");
    EXPECT_EQ(boxesShown()[before + 2].title, "Kalenderdatei wiederhergestellt");
    ASSERT_FALSE(chooser.fileRequests.empty());
    EXPECT_EQ(chooser.fileRequests.back().initialPath, toFsPath(calendar));

    runProgram([&] { EXPECT_EQ(numNormEvts + numSerEvts, 25); });
    EXPECT_EQ(boxesShown().size(), before + 3);
    EXPECT_EQ(uidsInFile(calendar), uids);
}

// The other answers of the question at the start whose calendar is gone: a new calendar under
// the name given, another calendar file, or the backup itself. The file chosen is the calendar of
// the next start too, which asks nothing; closing the question ends the program before anything
// is written.
TEST_F(GoneCalendarStartTest, EachAnswerToTheQuestionForAGoneCalendarWorksAndHolds)
{
    const std::string other = fromFsPath(calendarFolder() / "Termine.qzv");
    const std::string backup = getNumberedBackupFolderPath() + "/Zandrel-Sicherung-2.qzv";
    fs::create_directories(toFsPath(backup).parent_path());
    fs::copy_file(toFsPath(calendar), toFsPath(backup));
    const std::string fresh = fromFsPath(folder() / "Neu.qzv");
    // A run over the calendar beside the settings, which it then names as the one used last; then
    // the calendar is gone.
    const auto loseTheCalendarAfterARun = [&] {
        if (!fs::exists(toFsPath(calendar)))
            fs::copy_file(toFsPath(backup), toFsPath(calendar));
        runProgram([&] { ASSERT_EQ(evDataFileFullPathStr, calendar); });
        deleteCalendar();
    };
    struct Case {
        const char* name;
        std::vector<int> answers;
        std::vector<std::string> files;
        std::string opened;
        int numEvents;
        // The notice that the calendar is a backup, at each start on it.
        std::size_t numNoticesAtTheNextStart;
    };
    const Case cases[] = {
        {"new", {IDNO_MBRESULT, IDYES_MBRESULT}, {fresh}, fresh, 0, 0},
        {"another", {IDYES_MBRESULT}, {other}, other, 24, 0},
        {"the backup itself", {IDYES_MBRESULT, IDNO_MBRESULT}, {backup}, backup, 24, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        loseTheCalendarAfterARun();
        const std::size_t before = boxesShown().size();
        for (const int answer : each.answers)
            state.boxes.queueAnswer(answer);
        for (const std::string& file : each.files)
            chooser.queueAnswer(toFsPath(file));
        runProgram([&] {
            EXPECT_EQ(evDataFileFullPathStr, each.opened);
            EXPECT_EQ(numNormEvts + numSerEvts, each.numEvents);
        });
        ASSERT_GT(boxesShown().size(), before);
        EXPECT_TRUE(boxesShown()[before].text.starts_with(goneQuestion())) << boxesShown()[before].text;
        EXPECT_FALSE(fs::exists(toFsPath(calendar)));
        EXPECT_TRUE(fs::exists(toFsPath(each.opened)));

        const std::size_t beforeNextStart = boxesShown().size();
        runProgram([&] {
            EXPECT_EQ(evDataFileFullPathStr, each.opened);
            EXPECT_EQ(numNormEvts + numSerEvts, each.numEvents);
        });
        EXPECT_EQ(boxesShown().size(), beforeNextStart + each.numNoticesAtTheNextStart);
        for (std::size_t i = beforeNextStart; i < boxesShown().size(); ++i)
            EXPECT_FALSE(boxesShown()[i].text.starts_with(goneQuestion()));
        EXPECT_FALSE(fs::exists(toFsPath(calendar)));
    }
    EXPECT_EQ(chooser.fileRequests.front().initialPath, folder() / "*.qzv");

    loseTheCalendarAfterARun();
    state.boxes.queueClose();
    int exitCode = -1;
    try {
        FwApp app;
        app.InitInstance({}, user.home());
    } catch (const ProgramExit& exit) {
        exitCode = exit.getExitCode();
    }
    EXPECT_EQ(exitCode, 1);
    EXPECT_FALSE(fs::exists(toFsPath(calendar)));
}

// A gone calendar whose last-state copy fails its own checksum: the start cannot put it back, so
// it asks for the calendar, and whatever then writes a calendar under its name (a new one chosen
// at the question, or one made at a start from the command line that asks only about the missing
// file) first keeps that copy, the last of the calendar's events, as a backup, which a box names.
TEST_F(GoneCalendarStartTest, ALastStateCopyThatFailsItsChecksumIsNoWayBackAndIsKept)
{
    runProgram([&] { typeEvent("Vor dem Verlust"); });
    const std::vector<std::string> texts = textsInFile(calendar);
    ASSERT_EQ(texts.size(), 25u);
    const std::string lastState = readFileBytes(toFsPath(calendar + ".lastState"));
    ASSERT_EQ(textsInFile(calendar + ".lastState"), texts);
    struct Case {
        const char* name;
        std::vector<fs::path> arguments;
        std::vector<int> answers;
        std::vector<fs::path> files;
        std::string firstBoxStart;
    };
    const Case cases[] = {
        {"a new calendar at the question", {}, {IDNO_MBRESULT, IDYES_MBRESULT}, {toFsPath(calendar)}, goneQuestion()},
        {"a start from the command line", {toFsPath(calendar)}, {IDYES_MBRESULT}, {}, "Die als Programm-Argument"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        fs::remove_all(toFsPath(getBackupFolderPath()));
        leaveOnlyALastStateFailingItsChecksum(lastState);
        const std::size_t before = boxesShown().size();
        arguments = each.arguments;
        for (const int answer : each.answers)
            state.boxes.queueAnswer(answer);
        for (const fs::path& file : each.files)
            chooser.queueAnswer(file);
        runProgram([&] {
            EXPECT_EQ(evDataFileFullPathStr, calendar);
            EXPECT_EQ(numNormEvts + numSerEvts, 0);
        });
        ASSERT_GT(boxesShown().size(), before);
        EXPECT_TRUE(boxesShown()[before].text.starts_with(each.firstBoxStart)) << boxesShown()[before].text;
        EXPECT_TRUE(textsInFile(calendar).empty());
        EXPECT_EQ(keptLastStateTexts(), std::vector<std::vector<std::string>>{texts});
        expectKeptLastStateCopyTold(before, calendar);
    }
    arguments.clear();
}

// The same copy where it cannot be kept (a file stands where the backup folder belongs), on each
// road that makes a calendar under its name at the start (from the command line, or a new one
// chosen at the question): nothing is written, the calendar opens read-only and says why, what is
// typed is not saved, and the copy stays as it was.
TEST_F(GoneCalendarStartTest, ALastStateCopyThatCannotBeKeptOpensTheCalendarReadOnly)
{
    runProgram([&] { typeEvent("Vor dem Verlust"); });
    const std::string lastState = readFileBytes(toFsPath(calendar + ".lastState"));
    fs::remove_all(toFsPath(getBackupFolderPath()));
    writeFileBytes(toFsPath(getBackupFolderPath()), "kein Ordner");
    const struct {
        const char* name;
        std::vector<fs::path> arguments;
        std::vector<int> answers;
        std::vector<fs::path> files;
    } cases[] = {
        {"a start from the command line", {toFsPath(calendar)}, {IDYES_MBRESULT}, {}},
        {"a new calendar at the question", {}, {IDNO_MBRESULT, IDYES_MBRESULT}, {toFsPath(calendar)}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // A new process starts writable.
        isReadOnlyDataMode = false;
        leaveOnlyALastStateFailingItsChecksum(lastState);
        arguments = each.arguments;
        for (const int answer : each.answers)
            state.boxes.queueAnswer(answer);
        for (const fs::path& file : each.files)
            chooser.queueAnswer(file);
        const std::size_t before = boxesShown().size();
        runProgram([&] {
            EXPECT_TRUE(isReadOnlyDataMode);
            typeEvent("Nicht gespeichert");
        });
        ASSERT_EQ(boxesShown().size(), before + each.answers.size() + 1);
        EXPECT_EQ(boxesShown().back().title, "Kalenderdatei nicht beschreibbar => NUR-LESEN-MODUS");
        EXPECT_NE(boxesShown().back().text.find(calendar + ".lastState\", die Zandrel nicht wiederherstellen"),
                  std::string::npos)
            << boxesShown().back().text;
        EXPECT_FALSE(fs::exists(toFsPath(calendar)));
        EXPECT_EQ(readFileBytes(toFsPath(calendar + ".lastState")), lastState);
    }
    arguments.clear();
}

// Datei > Neu under the name of the gone calendar, in a run on another calendar chosen at the
// question: the last-state copy beside the gone calendar is kept as a backup before the new, empty
// calendar is written, and a box names it; where it cannot be kept, nothing is written, the
// calendar opens read-only and says why, and the copy stays as it was.
TEST_F(GoneCalendarStartTest, ANewCalendarUnderAGoneCalendarsNameKeepsItsLastStateCopyFirst)
{
    runProgram([&] { typeEvent("Vor dem Verlust"); });
    const std::vector<std::string> texts = textsInFile(calendar);
    const std::string lastState = readFileBytes(toFsPath(calendar + ".lastState"));
    const std::string other = fromFsPath(calendarFolder() / "Termine.qzv");
    const std::string ics = fromFsPath(toFsPath(calendar).replace_extension(".ics"));
    writeIcalFile(ics, "Aus der iCal-Datei");
    const RealImport import;
    const struct {
        const char* name;
        bool canKeep;
        int command;
        // The hint of Datei > Neu, or the question of the iCal road, and the file chosen there.
        std::string chosen;
        std::vector<std::string> textsAfter;
    } cases[] = {
        {"Datei > Neu, kept", true, 57600, calendar, {}},
        {"Datei > Neu, not kept", false, 57600, calendar, {}},
        {"an iCal file, kept", true, 57601, ics, {"Aus der iCal-Datei"}},
        {"an iCal file, not kept", false, 57601, ics, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fs::remove_all(toFsPath(getBackupFolderPath()));
        if (!each.canKeep)
            writeFileBytes(toFsPath(getBackupFolderPath()), "kein Ordner");
        leaveOnlyALastStateFailingItsChecksum(lastState);
        // "Vorhandene ausw\xE4hlen" at the start, then the road's first box.
        for (const int answer : {IDYES_MBRESULT, IDYES_MBRESULT})
            state.boxes.queueAnswer(answer);
        chooser.queueAnswer(toFsPath(other));
        chooser.queueAnswer(toFsPath(each.chosen));
        std::size_t before = 0;
        runProgram([&] {
            ASSERT_EQ(evDataFileFullPathStr, other);
            before = boxesShown().size();
            dispatchCommand(each.command);
            EXPECT_EQ(evDataFileFullPathStr, calendar);
            EXPECT_EQ(numNormEvts + numSerEvts, static_cast<int>(each.textsAfter.size()));
            EXPECT_EQ(isReadOnlyDataMode, !each.canKeep);
        });
        if (each.canKeep) {
            EXPECT_TRUE(fs::exists(toFsPath(calendar)));
            EXPECT_EQ(textsInFile(calendar), each.textsAfter);
            EXPECT_EQ(keptLastStateTexts(), std::vector<std::vector<std::string>>{texts});
            expectKeptLastStateCopyTold(before, calendar);
        } else {
            EXPECT_EQ(boxesShown().back().title, "Kalenderdatei nicht beschreibbar => NUR-LESEN-MODUS");
            EXPECT_FALSE(fs::exists(toFsPath(calendar)));
            EXPECT_EQ(readFileBytes(toFsPath(calendar + ".lastState")), lastState);
        }
    }
}

// The drive of the calendar full, and another folder chosen whose calendar of the same name is
// gone, its last-state pair left: the save there keeps that copy first and names it; where it
// cannot be kept, or where another running program holds the lock there, nothing is written there,
// a box says why, and the calendar stays where it was with the entry unsaved until the end.
TEST_F(GoneCalendarStartTest, TheFullDrivesRoadToAnotherFolderKeepsTheRulesOfEveryNewCalendar)
{
    const fs::path second = folder() / "zweit";
    const std::string name = fromFsPath(toFsPath(calendar).filename());
    const std::string there = fromFsPath(second) + "/" + name;
    const std::string lockThere =
        fromFsPath(second) + "/" + CfgVars::lockFilePraefixStr + name + CfgVars::lockFileSuffixStr;
    fs::create_directories(second);
    std::vector<Event> goneRecords{makeDatedEvent(CDate(2, 4, 2024), -1, "Im verlorenen Kalender")};
    goneRecords[0].makeUniqueUid();
    ASSERT_TRUE(writeCalendarDataFile(there, goneRecords));
    const std::string goneState = readFileBytes(toFsPath(there));
    fs::remove(toFsPath(there));
    enum class Obstacle { none, backupFolderIsAFile, otherProgramsLock };
    const struct {
        const char* name;
        Obstacle obstacle;
        std::string firstToldLine;
    } cases[] = {
        {"not kept", Obstacle::backupFolderIsAFile, "Die Kalenderdatei\n\n" + there + "\n\nkann nicht geschrieben"},
        {"another program's lock", Obstacle::otherProgramsLock,
         "Die Kalenderdatei\n\n" + there + "\n\nist gerade in einem anderen Zandrel-Programm ge\xF6""ffnet"},
        // Last: the calendar's place from then on is the folder chosen.
        {"kept", Obstacle::none, "Die Kalenderdatei\n\n" + there + "\n\nfehlt."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fs::remove_all(toFsPath(getBackupFolderPath()));
        if (each.obstacle == Obstacle::backupFolderIsAFile)
            writeFileBytes(toFsPath(getBackupFolderPath()), "kein Ordner");
        writeFileBytes(toFsPath(there + ".lastState"), goneState);
        writeFileBytes(toFsPath(there + ".lastState.checksum"), digestTextToHex(goneState));
        std::optional<CopyHoldingTheLock> otherCopy;
        if (each.obstacle == Obstacle::otherProgramsLock) {
            otherCopy.emplace(there);
            ASSERT_TRUE(otherCopy->isLockTaken);
        }
        const std::string lockBefore = readFileBytes(toFsPath(lockThere));
        const bool isWritten = each.obstacle == Obstacle::none;
        const std::string typed = std::string("Auf vollem Laufwerk, ") + each.name;
        std::size_t before = 0;
        runProgram([&] {
            ASSERT_EQ(evDataFileFullPathStr, calendar);
            typeEvent(typed);
            // Room for the settings, none for the calendar beside them; room in the folder chosen.
            TwoDrivesProbe drives{second};
            drives.firstFree = 100000;
            drives.secondFree = 1 << 30;
            before = boxesShown().size();
            state.boxes.queueAnswer(IDYES_MBRESULT);
            chooser.queueAnswer(toFsPath(there));
            EXPECT_EQ(currentDoc->saveEventFile(), isWritten);
            EXPECT_EQ(evDataFileFullPathStr, isWritten ? there : calendar);
            EXPECT_EQ(static_cast<bool>(isEventDataModified), !isWritten);
            ASSERT_EQ(boxesShown().size(), before + 2);
            EXPECT_TRUE(boxesShown().back().text.starts_with(each.firstToldLine)) << boxesShown().back().text;
        });
        EXPECT_EQ(readFileBytes(toFsPath(lockThere)), lockBefore);
        if (isWritten) {
            EXPECT_EQ(keptLastStateTexts(), std::vector<std::vector<std::string>>{{"Im verlorenen Kalender"}});
            expectKeptLastStateCopyTold(before, there);
            const std::vector<std::string> texts = textsInFile(there);
            EXPECT_EQ(std::count(texts.begin(), texts.end(), typed), 1);
        } else {
            EXPECT_FALSE(fs::exists(toFsPath(there)));
            EXPECT_EQ(readFileBytes(toFsPath(there + ".lastState")), goneState);
            EXPECT_TRUE(keptLastStatePaths().empty());
            const std::vector<std::string> texts = textsInFile(calendar);
            EXPECT_EQ(std::count(texts.begin(), texts.end(), typed), 1);
        }
    }
}

// The drive of the calendar full, and a folder chosen for it. The calendar's own folder reached
// through a link is no other place: nothing is asked, and the calendar is saved where it is. Another
// calendar of its name in a folder chosen is written over only when the user says so (the file
// dialog asked about a file chosen by that name), and is kept first as a dated copy that a box
// names; closed without an answer, the question leaves it as it was.
TEST_F(GoneCalendarStartTest, TheFullDrivesMoveKnowsTheCalendarBehindALinkAndKeepsTheCalendarItWritesOver)
{
    const std::string name = fromFsPath(toFsPath(calendar).filename());
    const fs::path second = user.home() / "zweit";
    const fs::path ownFolderLink = user.home() / "verweis";
    fs::create_directories(second);
    fs::create_directory_symlink(folder(), ownFolderLink);
    const std::string there = fromFsPath(second / name);
    std::vector<Event> otherRecords{makeDatedEvent(CDate(2, 4, 2024), -1, "Im anderen Kalender")};
    otherRecords[0].makeUniqueUid();
    ASSERT_TRUE(writeCalendarDataFile(there, otherRecords));
    const std::string otherCalendar = readFileBytes(toFsPath(there));
    const struct {
        const char* name;
        fs::path folder;
        std::string choice;
        std::optional<int> answer;  // nothing: not asked here
        bool isMoved;
    } cases[] = {
        {"the calendar's own folder through a link", ownFolderLink, "Anderer Name.qzv", std::nullopt, false},
        {"another calendar there, the question closed", second, "Anderer Name.qzv", IDCANCEL_MBRESULT, false},
        {"another calendar there, written over", second, "Anderer Name.qzv", IDYES_MBRESULT, true},
        {"another calendar there, chosen by its name", second, name, std::nullopt, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The start opens the calendar beside the settings again, also after a row that moved it.
        CfgVars::lastOpenNewEvDataFilePath = calendar;
        thePersistent->saveSettings();
        writeFileBytes(toFsPath(there), otherCalendar);
        fs::remove_all(toFsPath(getBackupFolderPath()));
        const std::string typed = std::string("Auf vollem Laufwerk, ") + each.name;
        std::size_t before = 0;
        runProgram([&] {
            ASSERT_EQ(evDataFileFullPathStr, calendar);
            typeEvent(typed);
            // Room for the settings, none for the calendar beside them; room in the folder chosen.
            TwoDrivesProbe drives{each.folder};
            drives.firstFree = 100000;
            drives.secondFree = 1 << 30;
            before = boxesShown().size();
            state.boxes.queueAnswer(IDYES_MBRESULT);
            if (each.answer)
                state.boxes.queueAnswer(*each.answer);
            chooser.queueAnswer(each.folder / each.choice);
            EXPECT_EQ(currentDoc->saveEventFile(), each.isMoved || !each.answer);
            EXPECT_EQ(evDataFileFullPathStr, each.isMoved ? there : calendar);
            ASSERT_EQ(boxesShown().size(), before + (each.answer ? 2 : 1) + (each.isMoved ? 1 : 0));
        });
        const std::vector<std::string> kept = keptBackupsEndingWith("-vor-Umzug.qzv");
        EXPECT_FALSE(fs::exists(each.folder / "Anderer Name.qzv"));
        if (each.isMoved) {
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(readFileBytes(toFsPath(kept[0])), otherCalendar);
            const platform::MsgBoxDesc& told = boxesShown()[before + (each.answer ? 2 : 1)];
            EXPECT_EQ(told.title, "Datei im ausgew\xE4hlten Ordner ersetzt");
            EXPECT_TRUE(told.text.starts_with("Die Datei\n\n" + there + "\n\nwird jetzt")) << told.text;
            EXPECT_NE(told.text.find("\n\n" + kept[0] + "\n\n"), std::string::npos) << told.text;
            const std::vector<std::string> texts = textsInFile(there);
            EXPECT_EQ(std::count(texts.begin(), texts.end(), typed), 1);
            EXPECT_EQ(std::count(texts.begin(), texts.end(), "Im anderen Kalender"), 0);
        } else {
            EXPECT_TRUE(kept.empty());
            EXPECT_EQ(readFileBytes(toFsPath(there)), otherCalendar);
            const std::vector<std::string> texts = textsInFile(calendar);
            EXPECT_EQ(std::count(texts.begin(), texts.end(), typed), 1);
        }
    }
}

// A run that saves the calendar only at its end: the settings it leaves tell that the calendar was
// written, and the start after the calendar is gone asks for it.
TEST_F(GoneCalendarStartTest, ARunWhoseOnlySaveIsAtTheEndLeavesSettingsThatAskForTheGoneCalendar)
{
    CfgVars::firstDataSaveDone = false;
    thePersistent->saveSettings();
    ASSERT_NE(readFileBytes(toFsPath(settingsFilePathStr)).find("firstDataSaveDone=0"), std::string::npos);
    runProgram([&] {
        EXPECT_EQ(evDataFileFullPathStr, calendar);
        typeEvent("Erst am Ende gespeichert");
    });
    EXPECT_NE(readFileBytes(toFsPath(settingsFilePathStr)).find("firstDataSaveDone=1"), std::string::npos);
    const std::vector<std::string> texts = textsInFile(calendar);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Erst am Ende gespeichert"), 1);

    CfgVars::firstDataSaveDone = false;
    deleteCalendar();
    const std::string other = fromFsPath(calendarFolder() / "Termine.qzv");
    const std::size_t before = boxesShown().size();
    state.boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(toFsPath(other));
    runProgram([&] { EXPECT_EQ(evDataFileFullPathStr, other); });
    ASSERT_GT(boxesShown().size(), before);
    EXPECT_TRUE(boxesShown()[before].text.starts_with(goneQuestion())) << boxesShown()[before].text;
}

// Settings of a run that never wrote a calendar (earlier versions wrote it only at its first
// change) ask nothing about one that is missing: the start makes it and writes it at once. From
// then on the settings tell that it was there, and gone again it is asked for.
TEST_F(GoneCalendarStartTest, SettingsOfARunThatNeverWroteACalendarAskNothing)
{
    CfgVars::firstDataSaveDone = false;
    thePersistent->saveSettings();
    deleteCalendar();
    const std::size_t before = boxesShown().size();
    runProgram([&] {
        EXPECT_EQ(evDataFileFullPathStr, calendar);
        EXPECT_EQ(numNormEvts + numSerEvts, 0);
    });
    EXPECT_EQ(boxesShown().size(), before);
    EXPECT_TRUE(fs::exists(toFsPath(calendar)));
    EXPECT_TRUE(fs::exists(toFsPath(calendar + ".lastState")));

    deleteCalendar();
    const std::string other = fromFsPath(calendarFolder() / "Termine.qzv");
    state.boxes.queueAnswer(IDYES_MBRESULT);
    chooser.queueAnswer(toFsPath(other));
    runProgram([&] { EXPECT_EQ(evDataFileFullPathStr, other); });
    ASSERT_GT(boxesShown().size(), before);
    EXPECT_TRUE(boxesShown()[before].text.starts_with(goneQuestion())) << boxesShown()[before].text;
}

// Datei > \xD6ffnen on a numbered backup, the backup opened itself, an entry typed into it, and the
// end: the next start opens the calendar again and names the dated copy that keeps the backup. The
// two rotations that push the backup out of the slots delete none of the entry, and the start after
// names nothing again.
TEST_F(GoneCalendarStartTest, AnEntryTypedIntoANumberedBackupOutlivesTheRotation)
{
    const auto numbered = [](int i_number) {
        return getNumberedBackupFolderPath() + "/Zandrel-Sicherung-" + std::to_string(i_number) + ".qzv";
    };
    fs::create_directories(toFsPath(getNumberedBackupFolderPath()));
    for (int number = 1; number <= 5; ++number)
        fs::copy_file(toFsPath(calendar), toFsPath(numbered(number)));
    runProgram([&] {
        state.boxes.queueAnswer(IDNO_MBRESULT);
        chooser.queueAnswer(toFsPath(numbered(2)));
        activeViewController->fileOpen();
        ASSERT_EQ(evDataFileFullPathStr, numbered(2));
        typeEvent("InSicherung");
    });
    const auto countTyped = [](const std::string& i_path) {
        const std::vector<std::string> texts = textsInFile(i_path);
        return std::count(texts.begin(), texts.end(), "InSicherung");
    };
    ASSERT_EQ(countTyped(numbered(2)), 1);

    const std::size_t before = boxesShown().size();
    runProgram([&] {
        ASSERT_EQ(evDataFileFullPathStr, calendar);
        EXPECT_FALSE(isStored("InSicherung"));
        for (int rotation = 0; rotation < 2; ++rotation) {
            CfgVars::evChangesSinceLastCyclicFullBackup = 5;
            ASSERT_EQ(rotateNumberedBackups(takeNumberedBackupJob()), BackupResult::done);
        }
    });
    ASSERT_EQ(boxesShown().size(), before + 1);
    const std::string& notice = boxesShown().back().text;
    EXPECT_EQ(boxesShown().back().title, "Ge\xE4nderte Sicherungskopie aufbewahrt");
    EXPECT_TRUE(notice.starts_with("Die Sicherungskopie\n\n" + numbered(2) + "\n\n")) << notice;
    std::vector<std::string> keptPaths;
    for (const fs::path& backup : filesInFolder(toFsPath(getBackupFolderPath()))) {
        if (backup.string().ends_with("-Zandrel-Sicherung-2-changedWhileOpenedAsCalendar.qzv"))
            keptPaths.push_back(fromFsPath(backup));
    }
    ASSERT_EQ(keptPaths.size(), 1u);
    EXPECT_NE(notice.find("aufbewahrt als\n\n" + keptPaths[0] + "\n\n"), std::string::npos) << notice;
    EXPECT_EQ(countTyped(keptPaths[0]), 1);
    for (int number = 1; number <= 5; ++number)
        EXPECT_EQ(countTyped(numbered(number)), 0) << number;

    runProgram([&] { EXPECT_EQ(evDataFileFullPathStr, calendar); });
    EXPECT_EQ(boxesShown().size(), before + 1);
    EXPECT_EQ(countTyped(keptPaths[0]), 1);
}

// A numbered backup opened as the calendar and typed into, then restored into the calendar in the
// same run: the next start tells of a kept copy whose entries the calendar lacks only where it does
// lack them, when the entry was still unsaved at the restore (the restore takes the backup as it is
// on disk), and never where the restore took it.
TEST_F(GoneCalendarStartTest, TheNoticeOfAChangedBackupSaysTheCalendarLacksItsEntriesOnlyWhereItDoes)
{
    const std::string backup = getNumberedBackupFolderPath() + "/Zandrel-Sicherung-1.qzv";
    fs::create_directories(toFsPath(backup).parent_path());
    for (const bool isSavedBeforeRestore : {false, true}) {
        SCOPED_TRACE(isSavedBeforeRestore);
        fs::copy_file(toFsPath(calendar), toFsPath(backup), fs::copy_options::overwrite_existing);
        runProgram([&] {
            state.boxes.queueAnswer(IDNO_MBRESULT);
            chooser.queueAnswer(toFsPath(backup));
            activeViewController->fileOpen();
            ASSERT_EQ(evDataFileFullPathStr, backup);
            typeEvent("InSicherung");
            if (isSavedBeforeRestore) {
                ASSERT_TRUE(currentDoc->saveEventFile());
            }
            // "Wiederherstellen" into the calendar, whose replacing is confirmed.
            for (const int answer : {IDYES_MBRESULT, IDYES_MBRESULT})
                state.boxes.queueAnswer(answer);
            chooser.queueAnswer(toFsPath(backup));
            chooser.queueAnswer(toFsPath(calendar));
            activeViewController->fileOpen();
            ASSERT_EQ(evDataFileFullPathStr, calendar);
            EXPECT_EQ(boxesShown().back().title, "Kalenderdatei wiederhergestellt");
        });
        const std::vector<std::string> texts = textsInFile(calendar);
        const bool calendarHasEntry = std::count(texts.begin(), texts.end(), "InSicherung") == 1;
        EXPECT_EQ(calendarHasEntry, isSavedBeforeRestore);

        const std::size_t before = boxesShown().size();
        runProgram([&] { EXPECT_EQ(evDataFileFullPathStr, calendar); });
        std::string shown;
        for (std::size_t i = before; i < boxesShown().size(); ++i)
            shown += boxesShown()[i].title + ": " + boxesShown()[i].text + "\n";
        if (calendarHasEntry) {
            EXPECT_EQ(boxesShown().size(), before) << shown;
        } else {
            ASSERT_EQ(boxesShown().size(), before + 1) << shown;
            EXPECT_EQ(boxesShown().back().title, "Ge\xE4nderte Sicherungskopie aufbewahrt");
            EXPECT_NE(boxesShown().back().text.find("Ihre Kalenderdatei enth\xE4lt diese Eingaben nicht."),
                      std::string::npos);
        }
        // Either way the backup still holds the entry.
        const std::vector<std::string> inBackup = textsInFile(backup);
        EXPECT_EQ(std::count(inBackup.begin(), inBackup.end(), "InSicherung"), 1);
    }
}

namespace {

// The calendar used before a backup was opened as the calendar, elsewhere than beside the settings,
// is known at the starts into that backup: the road back proposes it, and the dialogs of Datei > Neu
// and \xD6ffnen start in its folder rather than in the backup folder, where a calendar saved would
// be taken for a backup.
class CalendarBeforeBackupTest : public GoneCalendarStartTest {
protected:
    CalendarBeforeBackupTest()
    {
        fs::create_directories(toFsPath(backup).parent_path());
        fs::copy_file(toFsPath(elsewhere), toFsPath(backup));
    }

    // The three roads of the "Datei" menu in the run with the backup open, each ended at its file
    // dialog: the folders they start in and the calendar the road back proposes.
    void expectTheRoadsLeadToTheCalendarUsedBefore()
    {
        ASSERT_EQ(evDataFileFullPathStr, backup);
        const fs::path folderBefore = toFsPath(elsewhere).parent_path();
        state.boxes.queueAnswer(IDYES_MBRESULT);
        chooser.queueAnswer(std::nullopt);
        activeViewController->fileNew();
        ASSERT_FALSE(chooser.fileRequests.empty());
        EXPECT_EQ(chooser.fileRequests.back().initialPath.parent_path(), folderBefore);

        chooser.queueAnswer(std::nullopt);
        activeViewController->fileOpen();
        EXPECT_EQ(chooser.fileRequests.back().initialPath.parent_path(), folderBefore);

        state.boxes.queueAnswer(IDYES_MBRESULT);
        chooser.queueAnswer(toFsPath(backup));
        chooser.queueAnswer(std::nullopt);
        activeViewController->fileOpen();
        EXPECT_EQ(boxesShown().back().title, "Sicherungskopie als Kalenderdatei \xF6""ffnen?");
        EXPECT_EQ(chooser.fileRequests.back().initialPath, toFsPath(elsewhere));
        EXPECT_EQ(evDataFileFullPathStr, backup);
    }

    const std::string elsewhere = fromFsPath(calendarFolder() / "Termine.qzv");
    const std::string backup = getNumberedBackupFolderPath() + "/Termine-Sicherung-1.qzv";
};

}  // namespace

// "zuletzt benutzte \xF6""ffnen": a run over the calendar elsewhere opens the backup as it is and
// quits with it open; the next start opens the backup.
TEST_F(CalendarBeforeBackupTest, AStartIntoTheBackupUsedLastKnowsTheCalendarUsedBefore)
{
    CfgVars::evDataFileSearchMode = 2;
    CfgVars::lastOpenNewEvDataFilePath = elsewhere;
    thePersistent->saveSettings();
    std::optional<CfgVarsSnapshot> beforeTheRun;
    beforeTheRun.emplace();
    runProgram([&] {
        state.boxes.queueAnswer(IDNO_MBRESULT);
        chooser.queueAnswer(toFsPath(backup));
        activeViewController->fileOpen();
        ASSERT_EQ(evDataFileFullPathStr, backup);
    });
    // A restart knows nothing of the run before but its files.
    beforeTheRun.reset();

    runProgram([&] { expectTheRoadsLeadToTheCalendarUsedBefore(); });
}

// "bei jedem Start fragen": the backup is chosen at the start's question, whose dialog starts in the
// folder of the settings and the backups, and opened as it is.
TEST_F(CalendarBeforeBackupTest, ABackupChosenAtTheStartsQuestionKnowsTheCalendarUsedBefore)
{
    CfgVars::evDataFileSearchMode = 1;
    CfgVars::lastOpenNewEvDataFilePath = elsewhere;
    thePersistent->saveSettings();
    // "Vorhandene ausw\xE4hlen", then the backup opened as it is.
    state.boxes.queueAnswer(IDYES_MBRESULT);
    state.boxes.queueAnswer(IDNO_MBRESULT);
    chooser.queueAnswer(toFsPath(backup));
    std::optional<CfgVarsSnapshot> beforeTheRun;
    beforeTheRun.emplace();
    runProgram([&] {
        ASSERT_FALSE(chooser.fileRequests.empty());
        EXPECT_EQ(chooser.fileRequests.front().initialPath.parent_path(), folder());
        expectTheRoadsLeadToTheCalendarUsedBefore();
    });
    // The start after it, which knows nothing of that run but its files, opens the backup again.
    beforeTheRun.reset();
    runProgram([&] { expectTheRoadsLeadToTheCalendarUsedBefore(); });
}

// A start that finds its calendar missing writes the empty one at once, companions and all: the
// next start knows it was there.
TEST_F(CalendarFileRestartTest, AStartThatFindsNoCalendarWritesTheEmptyOneAtOnce)
{
    const std::string calendar = evDataFileFullPathStr;
    fs::remove(toFsPath(calendar));
    runProgram([&] {
        EXPECT_EQ(numNormEvts + numSerEvts, 0);
        EXPECT_TRUE(fs::exists(toFsPath(calendar)));
        EXPECT_TRUE(fs::exists(toFsPath(calendar + ".checksum")));
    });
    EXPECT_TRUE(boxesShown().empty());
}

namespace {

// The file at i_path last changed at the local time given.
void setModifiedLocal(const std::string& i_path, int i_year, int i_month, int i_day, int i_hour, int i_minute)
{
    std::tm local = brokenDownTm(i_year, i_month, i_day, i_hour, i_minute);
    local.tm_isdst = -1;
    const auto moment = std::chrono::system_clock::from_time_t(std::mktime(&local));
    fs::last_write_time(toFsPath(i_path), std::chrono::file_clock::from_sys(moment));
}

// The calendar file's bytes with i_stamp as the save time its head records (UTC, as a save writes
// it; empty for a file that records none).
std::string withSaveStamp(std::string i_bytes, const std::string& i_stamp)
{
    const std::string key = "\"LAST_SAVE_DT\":\"";
    const std::size_t start = i_bytes.find(key) + key.size();
    return i_bytes.replace(start, i_bytes.find('"', start) - start, i_stamp);
}

// The files in the backup folder whose names end with i_suffix.
std::vector<fs::path> backupsEndingWith(const std::string& i_suffix)
{
    std::vector<fs::path> found;
    for (const fs::path& file : filesInFolder(toFsPath(getBackupFolderPath())))
        if (file.filename().string().ends_with(i_suffix))
            found.push_back(file);
    return found;
}

}  // namespace

// Two computers share the calendar's folder through a synchronising tool, which has carried the
// other computer's newer calendar over but not yet its checksum file (or the user has put another
// copy back by hand): the file reads whole and is no damaged one. The start asks which to keep,
// naming each by the save it records and its events, keeps the file as it is by default and the
// other as a dated backup that a box names, and the next start asks nothing. A file cut short is
// put back from the last state unasked.
TEST_F(CalendarFileRestartTest, AWholeCalendarChangedSinceTheLastSaveIsKeptUnlessTheUserPutsTheLastStateBack)
{
    const ScopedTimeZone berlin("Europe/Berlin");
    const std::string calendar = evDataFileFullPathStr;
    runProgram([] { typeEvent("Hier gespeichert"); });
    ASSERT_EQ(readFileBytes(toFsPath(calendar + ".lastState")), readFileBytes(toFsPath(calendar)));
    const std::string lastState = withSaveStamp(readFileBytes(toFsPath(calendar)), "20240326T174000Z");
    const std::size_t numLastState = textsInFile(calendar).size();
    runProgram([] { typeEvent("Vom anderen Computer"); });
    const std::string newer = withSaveStamp(readFileBytes(toFsPath(calendar)), "20240327T071500Z");
    std::string cut = newer;
    cut.resize(newer.find("Vom anderen Computer"));
    const std::string keptLastStateSuffix = "-Termine-lastStateBeforeFileWasReplaced.qzv";
    const std::string keptFileSuffix = "-Termine-beforeAutoRestoreFromLastStateBackup.qzv";

    const struct {
        const char* name;
        std::string file;
        std::vector<int> answers;
        bool isAsked;
        std::string calendarAfter;
        std::string keptSuffix;
        std::string keptBytes;
        std::string otherSuffix;
        std::string noticeTitle;
    } cases[] = {
        {"the default keeps the file as it is", newer, {}, true, newer, keptLastStateSuffix, lastState,
         keptFileSuffix, "Zuletzt gespeicherten Stand aufbewahrt"},
        {"the last state put back", newer, {IDNO_MBRESULT}, true, lastState, keptFileSuffix, newer,
         keptLastStateSuffix, "Zuletzt gespeicherten Stand zur\xFC""ckgeholt"},
        {"a file cut short", cut, {}, false, lastState, keptFileSuffix, cut, keptLastStateSuffix, applicationNameStr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fs::remove_all(toFsPath(getBackupFolderPath()));
        // This computer's companion files of its last save beside the other computer's calendar.
        writeFileBytes(toFsPath(calendar), each.file);
        writeFileBytes(toFsPath(calendar + ".checksum"), digestTextToHex(lastState));
        writeFileBytes(toFsPath(calendar + ".lastState"), lastState);
        writeFileBytes(toFsPath(calendar + ".lastState.checksum"), digestTextToHex(lastState));
        for (const int answer : each.answers)
            state.boxes.queueAnswer(answer);
        const std::size_t before = boxesShown().size();

        runProgram([&] {
            EXPECT_EQ(isStored("Vom anderen Computer"), each.calendarAfter == newer);
            EXPECT_TRUE(isStored("Hier gespeichert"));
            EXPECT_FALSE(isReadOnlyDataMode);
        });
        const std::vector<fs::path> kept = backupsEndingWith(each.keptSuffix);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(readFileBytes(kept[0]), each.keptBytes);
        EXPECT_TRUE(backupsEndingWith(each.otherSuffix).empty());
        EXPECT_EQ(readFileBytes(toFsPath(calendar)), each.calendarAfter);
        EXPECT_EQ(readFileBytes(toFsPath(calendar + ".checksum")), digestTextToHex(each.calendarAfter));
        EXPECT_EQ(readFileBytes(toFsPath(calendar + ".lastState")), each.calendarAfter);
        EXPECT_EQ(readFileBytes(toFsPath(calendar + ".lastState.checksum")), digestTextToHex(each.calendarAfter));

        ASSERT_EQ(boxesShown().size(), before + (each.isAsked ? 2 : 1));
        if (each.isAsked) {
            const platform::MsgBoxDesc& question = boxesShown()[before];
            EXPECT_EQ(question.title, "Kalenderdatei seit dem letzten Speichern ver\xE4ndert");
            EXPECT_TRUE(question.text.starts_with("Die Kalenderdatei\n\n" + calendar + "\n\nist vollst\xE4ndig lesbar"))
                << question.text;
            EXPECT_NE(question.text.find("Die Kalenderdatei, wie sie jetzt ist: gespeichert am 27.03.2024 08:15:00, " +
                                         std::to_string(numLastState + 1) +
                                         " Events.\nDer zuletzt von Zandrel hier gespeicherte Stand: gespeichert "
                                         "am 26.03.2024 18:40:00, " +
                                         std::to_string(numLastState) + " Events."),
                      std::string::npos)
                << question.text;
            ASSERT_EQ(question.buttons.size(), 2u);
            EXPECT_EQ(question.defaultButtonCode, question.buttons[0].code);
            EXPECT_NE(question.buttons[0].text.find("Datei behalten"), std::string::npos);
        }
        const platform::MsgBoxDesc& notice = boxesShown().back();
        EXPECT_EQ(notice.title, each.noticeTitle);
        const std::string keptName = each.isAsked ? fromFsPath(kept[0]) : fromFsPath(kept[0].filename());
        EXPECT_NE(notice.text.find(keptName), std::string::npos) << notice.text;
        EXPECT_EQ(notice.text.find("besch\xE4""digt") == std::string::npos, each.isAsked) << notice.text;

        const std::size_t beforeNext = boxesShown().size();
        runProgram([] {});
        EXPECT_EQ(boxesShown().size(), beforeNext);
        EXPECT_EQ(readFileBytes(toFsPath(calendar)), each.calendarAfter);
        EXPECT_EQ(backupsEndingWith(each.keptSuffix).size(), 1u);
    }
}

// An older calendar copied back by hand (cp without -p): both files were last changed in the same
// minute, so the question names each version by the save its file records and by its events, also
// a calendar without events; a file that records no save is named by its modification time, which
// the question says.
TEST_F(CalendarFileRestartTest, ACalendarCopiedBackByHandIsNamedByTheSaveItRecordsAndItsEvents)
{
    const ScopedTimeZone berlin("Europe/Berlin");
    const std::string calendar = evDataFileFullPathStr;
    runProgram([] { typeEvent("Erster Stand"); });
    const std::string older = readFileBytes(toFsPath(calendar));
    const std::size_t numOlder = textsInFile(calendar).size();
    const std::string emptied = calendar + ".leer";
    ASSERT_TRUE(writeCalendarDataFile(emptied, {}));
    const std::string empty = readFileBytes(toFsPath(emptied));
    fs::remove(toFsPath(emptied));
    runProgram([] { typeEvent("Zweiter Stand"); });
    const std::string lastState = withSaveStamp(readFileBytes(toFsPath(calendar)), "20261218T005540Z");
    const std::string lastStateNamed =
        "Der zuletzt von Zandrel hier gespeicherte Stand: gespeichert am 18.12.2026 01:55:40, " +
        std::to_string(numOlder + 1) + " Events.";
    const struct {
        const char* name;
        const std::string& bytes;
        std::string stamp;
        std::string fileNamed;
    } cases[] = {
        {"a save recorded", older, "20261218T005412Z",
         "gespeichert am 18.12.2026 01:54:12, " + std::to_string(numOlder) + " Events.\n"},
        {"no save recorded", older, "",
         "Datei zuletzt ge\xE4ndert am 18.12.2026 01:55 (sie nennt keine Speicherzeit), " +
             std::to_string(numOlder) + " Events.\n"},
        {"an empty calendar", empty, "20261218T005301Z", "gespeichert am 18.12.2026 01:53:01, 0 Events.\n"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        writeFileBytes(toFsPath(calendar), withSaveStamp(each.bytes, each.stamp));
        writeFileBytes(toFsPath(calendar + ".checksum"), digestTextToHex(lastState));
        writeFileBytes(toFsPath(calendar + ".lastState"), lastState);
        writeFileBytes(toFsPath(calendar + ".lastState.checksum"), digestTextToHex(lastState));
        setModifiedLocal(calendar, 2026, 12, 18, 1, 55);
        setModifiedLocal(calendar + ".lastState", 2026, 12, 18, 1, 55);
        const std::size_t before = boxesShown().size();

        runProgram([] { EXPECT_FALSE(isStored("Zweiter Stand")); });
        ASSERT_GT(boxesShown().size(), before);
        const platform::MsgBoxDesc& question = boxesShown()[before];
        EXPECT_EQ(question.title, "Kalenderdatei seit dem letzten Speichern ver\xE4ndert");
        EXPECT_NE(question.text.find("Die Kalenderdatei, wie sie jetzt ist: " + each.fileNamed + lastStateNamed),
                  std::string::npos)
            << question.text;
    }
}

// The same start where no backup can be made (a file lies where the backup folder belongs):
// whichever the user chooses, nothing is replaced, the calendar opens in the read-only mode, which
// a box explains, so that no save replaces the last-state copy, and the next start asks again.
TEST_F(CalendarFileRestartTest, AChoiceThatFindsNoRoomForTheBackupReplacesNothingAndOpensReadOnly)
{
    const std::string calendar = evDataFileFullPathStr;
    runProgram([] { typeEvent("Hier gespeichert"); });
    const std::string lastState = readFileBytes(toFsPath(calendar));
    runProgram([] { typeEvent("Vom anderen Computer"); });
    const std::string newer = readFileBytes(toFsPath(calendar));
    fs::remove_all(toFsPath(getBackupFolderPath()));
    writeFileBytes(toFsPath(getBackupFolderPath()), "kein Ordner");
    const std::map<std::string, std::string> companions = {{".checksum", digestTextToHex(lastState)},
                                                           {".lastState", lastState},
                                                           {".lastState.checksum", digestTextToHex(lastState)}};
    for (const int answer : {IDYES_MBRESULT, IDNO_MBRESULT}) {
        SCOPED_TRACE(answer);
        writeFileBytes(toFsPath(calendar), newer);
        for (const auto& [suffix, bytes] : companions)
            writeFileBytes(toFsPath(calendar + suffix), bytes);
        state.boxes.queueAnswer(answer);
        const std::size_t before = boxesShown().size();

        runProgram([] {
            EXPECT_TRUE(isReadOnlyDataMode);
            EXPECT_TRUE(isStored("Vom anderen Computer"));
            typeEvent("Nur im Fenster");
        });
        ASSERT_GE(boxesShown().size(), before + 2);
        EXPECT_EQ(boxesShown()[before].title, "Kalenderdatei seit dem letzten Speichern ver\xE4ndert");
        const platform::MsgBoxDesc& readOnly = boxesShown()[before + 1];
        EXPECT_EQ(readOnly.title, "Kalenderdatei nicht beschreibbar => NUR-LESEN-MODUS");
        EXPECT_NE(readOnly.text.find(calendar + ".lastState\" konnte nicht ausgef\xFChrt werden"), std::string::npos)
            << readOnly.text;
        EXPECT_EQ(readFileBytes(toFsPath(calendar)), newer);
        for (const auto& [suffix, bytes] : companions)
            EXPECT_EQ(readFileBytes(toFsPath(calendar + suffix)), bytes) << suffix;
    }
}

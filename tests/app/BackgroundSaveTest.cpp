#include "BackgroundSaveTestSupport.h"

#include "app/GuiCallQueue.h"
#include "common/FakeDiskSpaceProbe.h"
#include "common/ScriptedFileChooser.h"
#include "common/TwoDrivesProbe.h"
#include "dialogs/SaveWaitBox.h"
#include "foundation/MessageBoxes.h"
#include "store/CalendarBackups.h"
#include "store/EventStoreState.h"
#include "store/UnsavedAfterTakeOver.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::atomic<int> writeAttempts{0};

bool countingFailingWriter(const std::filesystem::path&, std::string_view, std::error_code& o_error)
{
    ++writeAttempts;
    o_error = std::make_error_code(std::errc::no_space_on_device);
    return false;
}

// What the real thread posts, queued for this thread, which stands for the GUI thread.
class QueuedGuiCalls {
public:
    QueuedGuiCalls()
    {
        setGuiCallPoster([this](GuiCall i_call) { queue.post(std::move(i_call)); });
    }
    void runQueued() { QCoreApplication::sendPostedEvents(&queue, QEvent::User); }

private:
    GuiCallQueue queue;
};

// The copies in the permanent backups that keep what a run could not save after a take-over.
std::vector<std::filesystem::path> keptCopiesAfterTakeOver()
{
    return filesInFolderEndingWith(toFsPath(getBackupFolderPath()), "-notSavedAfterTakeOver.qzv");
}

struct FakeSaveWaitBox final : SaveWaitBoxCloser {
    void endFromAnyThread() override { ++endCount; }
    std::atomic<int> endCount{0};
};

TEST_F(BackgroundSaveTest, ACalendarChangeIsWrittenWhenItsSaveIsDue)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    // Asked for at the 80th tick, written at the next one.
    EXPECT_EQ(ticksUntilSaved("Eins", 200), dataSaveTicks + 1);
    EXPECT_FALSE(isEventDataModified);

    // A change right after a save waits for the next period.
    change("Zwei");
    EXPECT_EQ(ticksUntilSaved("Zwei", 200), dataSaveTicks + 1);

    // After a quiet time the first change goes at once.
    tick(300);
    change("Drei");
    EXPECT_EQ(ticksUntilSaved("Drei", 10), 2);

    // An immediate request, answered by the save.
    change("Vier");
    requestImmediateDataSave();
    EXPECT_EQ(ticksUntilSaved("Vier", 10), 2);
    EXPECT_EQ(dataSaveMode, 1);

    // With nothing changed an immediate request waits for the next change.
    requestImmediateDataSave();
    tick(5);
    EXPECT_EQ(dataSaveMode, 0);
    change("Fünf");
    EXPECT_EQ(ticksUntilSaved("Fünf", 10), 2);
}

TEST_F(BackgroundSaveTest, NothingIsSavedBeforeTheViewsAreReady)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    markSettingsChanged();
    viewsReady = false;
    requestImmediateSettingsSave();
    tick(200);
    EXPECT_TRUE(posted.empty());
    EXPECT_FALSE(std::filesystem::exists(calendarFile()));
    EXPECT_TRUE(settingsChanged);
    EXPECT_EQ(dataSaveTickCount, 200);

    viewsReady = true;
    EXPECT_EQ(ticksUntilSaved("Eins", 10), 2);
}

TEST_F(BackgroundSaveTest, SettingsAreSavedPeriodicallyAndInReadOnlyUseOnlyOnRequest)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    ASSERT_TRUE(doc.saveEventFile());
    const std::string calendarBytes = readFileBytes(calendarFile());
    tick(settingsSaveTicks);
    markSettingsChanged();
    tick();
    EXPECT_TRUE(settingsChanged) << "a change after the due tick waits for the next period";
    settingsSaveTickCount = settingsSaveTicks - 1;
    tick(2);
    EXPECT_FALSE(settingsChanged);

    isReadOnlyDataMode = true;
    change("Zwei");
    markSettingsChanged();
    tick(300);
    EXPECT_TRUE(settingsChanged);
    EXPECT_EQ(readFileBytes(calendarFile()), calendarBytes);
    requestImmediateSettingsSave();
    tick(2);
    EXPECT_FALSE(settingsChanged);
    EXPECT_EQ(settingsSaveMode, 1);
    EXPECT_EQ(readFileBytes(calendarFile()), calendarBytes);

    // The numbered backups still rotate once enough changes are counted.
    CfgVars::evChangesSinceLastCyclicFullBackup = numberedBackupChanges;
    tick(dataSaveTicks);
    EXPECT_EQ(CfgVars::evChangesSinceLastCyclicFullBackup, 0);
    EXPECT_TRUE(std::filesystem::exists(toFsPath(getNumberedBackupPath(1))));
}

TEST_F(BackgroundSaveTest, AFailingWriteIsToldOnceAndNotRetriedAtEveryTick)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    doc.calendarFileWriteSeam.bytesWriter = &countingFailingWriter;
    writeAttempts = 0;
    requestImmediateDataSave();
    tick(2);
    EXPECT_EQ(writeAttempts, 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Schreiben in Datei nicht m\xF6glich");
    EXPECT_EQ(dataSaveMode, 1) << "the request is answered";

    // Neither the ticks nor a new request without a change try again before the period is over.
    requestImmediateDataSave();
    tick(dataSaveTicks - 1);
    EXPECT_EQ(writeAttempts, 1);
    tick(2);
    EXPECT_EQ(writeAttempts, 2);
    EXPECT_EQ(boxes.shown().size(), 1u) << "told once";

    // A change is tried at once on request; a save that works ends the failure, and the next
    // failure is told again.
    change("Zwei");
    requestImmediateDataSave();
    tick(2);
    EXPECT_EQ(writeAttempts, 3);
    doc.calendarFileWriteSeam = {};
    change("Drei");
    requestImmediateDataSave();
    EXPECT_EQ(ticksUntilSaved("Drei", 3), 2);
    doc.calendarFileWriteSeam.bytesWriter = &countingFailingWriter;
    change("Vier");
    requestImmediateDataSave();
    tick(2);
    EXPECT_EQ(boxes.shown().size(), 2u);
    doc.calendarFileWriteSeam = {};
}

// The save counts as running while the user is asked about a full drive: neither the ticks nor a
// save of the GUI thread meanwhile start a second one that would ask again.
TEST_F(BackgroundSaveTest, NoSecondSaveStartsWhileAFullDriveIsAsked)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    const FakeDiskSpaceProbe fullDrive(0);
    ScriptedFileChooser chooser;
    bool wasRunning = false;
    boxes.whileShown = [this, &wasRunning] {
        wasRunning = isEventSaveRunning;
        tick(dataSaveTicks + 1);
        EXPECT_FALSE(doc.saveEventFile());
    };
    requestImmediateDataSave();
    tick();
    boxes.whileShown = {};
    EXPECT_TRUE(wasRunning);
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(chooser.fileRequests.size(), 1u);
    EXPECT_FALSE(isEventSaveRunning);
    EXPECT_TRUE(isEventDataModified);
}

// A full drive, and another full drive chosen: the user is told that saving resumes once data are
// entered or changed. Until then no save asks again, however many periods pass; the changes stay
// marked. A cancelled choice, and the same full file chosen again, give up for now just the same:
// the user works on, and the next change is saved, or asked about, in its period.
TEST_F(BackgroundSaveTest, AfterAFullDriveNoSaveAsksAgainBeforeTheNextChange)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    const std::filesystem::path second = dir / "zweit";
    std::filesystem::create_directories(second);
    const TwoDrivesProbe bothFull{second};
    ScriptedFileChooser chooser;
    const std::string resumesText = "Sofern Sie weitere Kalenderdaten eingeben oder ver\xE4ndern, wird Zandrel erneut "
                                    "versuchen, die Daten zu speichern.";

    chooser.queueAnswer(second / "Termine.qzv");
    requestImmediateDataSave();
    tick(2);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown()[1].text.find(resumesText), std::string::npos) << boxes.shown()[1].text;
    EXPECT_EQ(chooser.fileRequests.size(), 1u);

    tick(10 * dataSaveTicks);
    requestImmediateDataSave();
    tick(2);
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(chooser.fileRequests.size(), 1u);
    EXPECT_TRUE(isEventDataModified);
    EXPECT_FALSE(std::filesystem::exists(calendarFile()));

    // The next change: its save asks at once. A cancelled choice, and then the same full file
    // chosen again, ask no more until the change after.
    const struct {
        const char* name;
        std::optional<std::filesystem::path> choice;
    } answers[] = {{"cancelled", std::nullopt}, {"the same file", calendarFile()}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        const std::size_t boxesBefore = boxes.shown().size();
        const std::size_t choicesBefore = chooser.fileRequests.size();
        chooser.queueAnswer(answer.choice);
        change(answer.name);
        tick();
        EXPECT_EQ(boxes.shown().size(), boxesBefore + 1);
        EXPECT_EQ(chooser.fileRequests.size(), choicesBefore + 1);
        tick(10 * dataSaveTicks);
        EXPECT_EQ(boxes.shown().size(), boxesBefore + 1);
        EXPECT_EQ(chooser.fileRequests.size(), choicesBefore + 1);
        EXPECT_TRUE(isEventDataModified);
    }
    EXPECT_FALSE(std::filesystem::exists(calendarFile()));
}

// A full drive for the settings and the calendar: their questions come one after the other, never
// one over the other; the cancelled choice gives up for now, and the file saved before stays as it
// was.
TEST_F(BackgroundSaveTest, OnAFullDriveOneQuestionAtATimeAndTheSavedFileStays)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    ASSERT_TRUE(doc.saveEventFile());
    const std::string saved = readFileBytes(calendarFile());
    const FakeDiskSpaceProbe fullDrive(0);
    ScriptedFileChooser chooser;
    std::size_t stacked = 0;
    boxes.whileShown = [this, &stacked] {
        const std::size_t before = boxes.shown().size();
        tick(dataSaveTicks + settingsSaveTicks);
        stacked += boxes.shown().size() - before;
    };
    change("Zwei");
    markSettingsChanged();
    tick(4 * dataSaveTicks);
    boxes.whileShown = {};

    EXPECT_EQ(stacked, 0u);
    std::size_t calendarQuestions = 0;
    std::size_t settingsQuestions = 0;
    for (const platform::MsgBoxDesc& box : boxes.shown()) {
        calendarQuestions += box.text.find("Zandrel-Kalenderdaten dort zu speichern") != std::string::npos ? 1 : 0;
        settingsQuestions += box.text.find("Konfigurationsdaten dort zu speichern") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(calendarQuestions, 1u);
    EXPECT_GE(settingsQuestions, 1u);
    EXPECT_EQ(chooser.fileRequests.size(), 1u);
    EXPECT_TRUE(isEventDataModified);
    EXPECT_EQ(readFileBytes(calendarFile()), saved);
}

TEST_F(BackgroundSaveTest, AChangeWhileThePreparedSaveWaitsStaysMarked)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    requestImmediateDataSave();
    tick();
    change("Zwei");
    tick();
    EXPECT_TRUE(isSaved("Eins"));
    EXPECT_TRUE(isEventDataModified);
    requestImmediateDataSave();
    EXPECT_EQ(ticksUntilSaved("Zwei", 3), 2);
    EXPECT_FALSE(isEventDataModified);
}

TEST_F(BackgroundSaveTest, TheSaveWaitBoxEndsOnceNothingIsLeftOrAtItsTimeOut)
{
    struct Case {
        bool isSaveFailing;
        int endsAtTick;
    };
    // 100 ms per tick: first tick after 1.25 s, or after 13.5 s.
    for (const Case c : {Case{false, 13}, Case{true, 136}}) {
        SCOPED_TRACE(c.isSaveFailing);
        store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
        doc.calendarFileWriteSeam.bytesWriter = c.isSaveFailing ? &countingFailingWriter : nullptr;
        requestImmediateDataSave();
        FakeSaveWaitBox box;
        const ScopedSaveWaitBox registered(box, saveWaitBoxTimeoutMs);
        int ticks = 0;
        while (box.endCount == 0 && ticks < 200) {
            tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.endsAtTick);
        EXPECT_EQ(box.endCount, 1);
        doc.calendarFileWriteSeam = {};
    }
}

// A save the thread was handed for one calendar, and the calendar closed and another opened before
// the thread writes it: the closed calendar keeps what another program saved into it meanwhile,
// and the calendar opened since is still the one whose saves are checked for another program's.
TEST_F(BackgroundSaveTest, ASavePreparedBeforeACloseIsNotWrittenAfterIt)
{
    const std::filesystem::path fileA = calendarFile();
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    requestImmediateDataSave();
    tick();
    ASSERT_FALSE(std::filesystem::exists(fileA)) << "prepared, not yet written";
    // The close: its own save, then the calendar goes.
    ASSERT_TRUE(doc.saveEventFile());
    doc.freeAllEventArrays();
    std::string savedElsewhere = readFileBytes(fileA);
    savedElsewhere.replace(savedElsewhere.find("\"Eins\""), 6, "\"Anderswo\"");
    writeFileBytes(fileA, savedElsewhere);
    // Another calendar opened, from its file.
    const std::filesystem::path fileB = dir / "Zweiter.qzv";
    writeFileBytes(fileB, savedElsewhere);
    setCalendarPath(fromFsPath(fileB));
    ASSERT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);

    tick(2);
    EXPECT_EQ(readFileBytes(fileA), savedElsewhere);
    EXPECT_TRUE(boxes.shown().empty());

    std::string savedElsewhereB = savedElsewhere;
    savedElsewhereB.replace(savedElsewhereB.find("\"Anderswo\""), 10, "\"Dort\"");
    writeFileBytes(fileB, savedElsewhereB);
    change("Hier");
    EXPECT_FALSE(doc.saveEventFile());
    EXPECT_TRUE(isReadOnlyDataMode);
    EXPECT_EQ(readFileBytes(fileB), savedElsewhereB);
}

// Read-only after another program saved the calendar: what the window holds goes into one dated
// copy in the permanent backups at the pace of the autosave, and the calendar file stays the
// other program's.
TEST_F(BackgroundSaveTest, AfterAnotherProgramsSaveTheWindowsEventsGoIntoOneCopyAtTheAutosavesPace)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    ASSERT_EQ(ticksUntilSaved("Eins", 200), dataSaveTicks + 1);
    std::string savedElsewhere = readFileBytes(calendarFile());
    savedElsewhere.replace(savedElsewhere.find("\"Eins\""), 6, "\"Anderswo\"");
    writeFileBytes(calendarFile(), savedElsewhere);
    const auto isKept = [](const std::string& i_text) {
        const std::vector<std::filesystem::path> copies = keptCopiesAfterTakeOver();
        return copies.size() == 1 && readFileBytes(copies[0]).find("\"" + i_text + "\"") != std::string::npos;
    };

    change("Zwei");
    EXPECT_EQ(ticksUntil([] { return isReadOnlyDataMode.load(); }, 200), dataSaveTicks);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(readOnlyDataReason, ReadOnlyReason::savedByOtherCopy);
    EXPECT_EQ(ticksUntil([&] { return isKept("Zwei"); }, 200), dataSaveTicks + 1);
    const std::vector<std::filesystem::path> copy = keptCopiesAfterTakeOver();
    // Named when first written, 242 ticks after 10:30:45, and kept under that name.
    EXPECT_EQ(copy[0].filename(), "2024-03-20-10-31-09-Zandrel-notSavedAfterTakeOver.qzv");

    // A change right after the copy waits for the next period; after a quiet time it goes at once.
    change("Drei");
    EXPECT_EQ(ticksUntil([&] { return isKept("Drei"); }, 200), dataSaveTicks + 1);
    tick(300);
    change("Vier");
    EXPECT_EQ(ticksUntil([&] { return isKept("Vier"); }, 10), 2);
    EXPECT_EQ(keptCopiesAfterTakeOver(), copy);
    EXPECT_EQ(readFileBytes(calendarFile()), savedElsewhere);
    EXPECT_TRUE(isEventDataModified) << "the close still keeps and tells";
    EXPECT_EQ(boxes.shown().size(), 1u);
}

// The real thread, while this thread goes on changing the calendar and runs what it posts: it
// saves the calendar file, or, read-only after another program's save, the copy that keeps the
// window's events, which the close then writes once more.
TEST_F(BackgroundSaveTest, TheThreadSavesWhileTheGuiThreadChanges)
{
    const auto keptCopyPath = [] {
        const std::vector<std::filesystem::path> copies = keptCopiesAfterTakeOver();
        return copies.empty() ? std::filesystem::path() : copies.front();
    };
    for (const bool isTakenOver : {false, true}) {
        SCOPED_TRACE(isTakenOver);
        resetBackgroundSaveState();
        store({makeDatedEvent(CDate(1, 5, 2024), -1, "Start")}, {});
        const std::string calendarBefore = readFileBytes(calendarFile());
        if (isTakenOver)
            enterReadOnlyDataMode(ReadOnlyReason::savedByOtherCopy);
        const auto isWritten = [&] {
            return isTakenOver ? readFileBytes(keptCopyPath()).find("Text 29") != std::string::npos
                               : !isEventDataModified;
        };
        QueuedGuiCalls guiCalls;
        const auto runQueued = [&guiCalls] { guiCalls.runQueued(); };
        RealThreadTimers thread(&RealThreadTimers::onTick, std::chrono::milliseconds(1));
        for (int i = 0; i < 30; ++i) {
            change("Text " + std::to_string(i));
            requestImmediateDataSave();
            runQueued();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!isWritten() && std::chrono::steady_clock::now() < deadline) {
            runQueued();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (isTakenOver) {
            change("Beim Schlie\xDF""en");
            keepEventsUnsavedAfterTakeOver(false);
        }
        backgroundTimerStop = true;
        thread.stop();
        runQueued();
        EXPECT_FALSE(isEventDataModified);
        if (isTakenOver) {
            EXPECT_NE(readFileBytes(keptCopyPath()).find("\"Beim Schlie\xDF""en\""), std::string::npos);
            EXPECT_EQ(readFileBytes(calendarFile()), calendarBefore);
        } else {
            EXPECT_TRUE(isSaved("Text 29"));
        }
    }
}

// The real thread makes the numbered backups while this thread changes the calendar file's path
// (as a move to another drive does): the thread works only with the paths taken for it here.
TEST_F(BackgroundSaveTest, TheNumberedBackupsUseThePathsTakenOnTheGuiThread)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Gesichert")}, {});
    ASSERT_GT(ticksUntilSaved("Gesichert", 200), 0);
    const std::string calendarPath = evDataFileFullPathStr;
    const std::string settingsPath = settingsFilePathStr;
    std::atomic_ref(CfgVars::evChangesSinceLastCyclicFullBackup).store(numberedBackupChanges);
    dataSaveTickCount = dataSaveTicks;
    QueuedGuiCalls guiCalls;
    RealThreadTimers thread(&RealThreadTimers::onTick, std::chrono::milliseconds(1));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::atomic_ref(CfgVars::evChangesSinceLastCyclicFullBackup).load() != 0 &&
           std::chrono::steady_clock::now() < deadline) {
        evDataFileFullPathStr = calendarPath + ".verschoben";
        settingsFilePathStr = settingsPath + ".neu";
        evDataFileFullPathStr = calendarPath;
        settingsFilePathStr = settingsPath;
        guiCalls.runQueued();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    backgroundTimerStop = true;
    thread.stop();
    EXPECT_EQ(std::atomic_ref(CfgVars::evChangesSinceLastCyclicFullBackup).load(), 0);
    EXPECT_EQ(readFileBytes(toFsPath(getNumberedBackupPath(1))), readFileBytes(toFsPath(calendarPath)));
}

// "2. Weiter ohne Speichern" on a full drive: no settings save asks again, however many periods
// pass, until the settings change again; that change's save asks once more.
TEST_F(BackgroundSaveTest, AfterGoingOnWithoutSavingTheSettingsAskAgainOnlyAfterTheNextChange)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    ASSERT_TRUE(doc.saveEventFile());
    const FakeDiskSpaceProbe fullDrive(0);
    const auto settingsQuestions = [this] {
        return std::count_if(boxes.shown().begin(), boxes.shown().end(), [](const platform::MsgBoxDesc& i_box) {
            return i_box.text.find("Konfigurationsdaten dort zu speichern") != std::string::npos;
        });
    };
    boxes.queueAnswer(IDNO_MBRESULT);
    markSettingsChanged();
    tick(3 * settingsSaveTicks);
    ASSERT_EQ(settingsQuestions(), 1);

    tick(10 * settingsSaveTicks);
    EXPECT_EQ(settingsQuestions(), 1);
    EXPECT_TRUE(areSettingsUnwritten()) << "kept for the exit";

    boxes.queueAnswer(IDNO_MBRESULT);
    markSettingsChanged();
    tick(3 * settingsSaveTicks);
    EXPECT_EQ(settingsQuestions(), 2);
}

}  // namespace

#include "BackgroundSaveTestSupport.h"

#include "app/ExitProcedure.h"
#include "common/FakeDiskSpaceProbe.h"
#include "common/ScriptedFileChooser.h"
#include "dialogs/SaveWaitBox.h"
#include "foundation/MessageBoxes.h"
#include "navigation/FindCommands.h"
#include "store/CalendarLockFile.h"
#include "views/PaintPassState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool failingWriter(const std::filesystem::path&, std::string_view, std::error_code& o_error)
{
    o_error = std::make_error_code(std::errc::no_space_on_device);
    return false;
}

// Records the steps; a round of waiting is a tick of the background timer by hand.
class RecordingExitSteps final : public ExitSteps {
public:
    explicit RecordingExitSteps(std::function<void()> i_tick) : tick(std::move(i_tick)) {}

    void waitRound() override
    {
        ++waitRounds;
        tick();
    }
    void showSaveWaitBox(bool) override { steps.push_back("box"); }
    void stopGuiTimers() override { steps.push_back("timers"); }
    void stopBackgroundThread() override
    {
        steps.push_back("join");
        backgroundTimerStop = true;
        savedAtJoin = !isEventDataModified;
    }
    void freeEventArrays() override
    {
        steps.push_back("free");
        lockAtFree = lockFileExists();
        ExitSteps::freeEventArrays();
    }
    void deleteLockFile() override
    {
        steps.push_back("lock");
        ExitSteps::deleteLockFile();
    }
    void recordWindowPlacement() override { steps.push_back("placement"); }
    void hideMainWindowToTray() override { steps.push_back("hide"); }
    void removeTrayIcon() override { steps.push_back("tray"); }

    std::function<void()> tick;
    std::vector<std::string> steps;
    int waitRounds = 0;
    bool savedAtJoin = false;
    bool lockAtFree = false;
};

class ExitProcedureTest : public BackgroundSaveTest {
protected:
    ExitProcedureTest()
    {
        resetExitState();
        store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
        EXPECT_TRUE(writeLockFile());
        CfgVars::doShowExitHint = false;
        CfgVars::doShowSysTrayHint = false;
        CfgVars::doRedirectCloseButtonToSysTray = true;
    }
    ~ExitProcedureTest() override
    {
        deleteLockFile();
        resetExitState();
    }

    RecordingExitSteps steps{[this] { tick(); }};
    RestoreOnExit<bool, bool, bool> hints{CfgVars::doShowExitHint, CfgVars::doShowSysTrayHint,
                                         CfgVars::doRedirectCloseButtonToSysTray};
};

TEST_F(ExitProcedureTest, SavesThenStopsTheThreadThenFreesThenGivesUpTheLock)
{
    markSettingsChanged();
    EXPECT_EQ(exitProcedure(steps, true), 0);
    EXPECT_EQ(steps.steps, (std::vector<std::string>{"timers", "placement", "join", "free", "tray", "lock"}));
    EXPECT_TRUE(steps.savedAtJoin);
    EXPECT_TRUE(steps.lockAtFree);
    EXPECT_FALSE(lockFileExists());
    EXPECT_TRUE(isSaved("Eins"));
    EXPECT_FALSE(settingsChanged);
    EXPECT_FALSE(CfgVars::isProgFirstTimeCalled);
    EXPECT_LE(steps.waitRounds, 3) << "the last save is prepared at once, not at the next due tick";
    EXPECT_TRUE(boxes.shown().empty());
}

// An end during the start (a signal): the thread saves nothing of its own before the views are
// ready, but it writes the last save the exit prepared.
TEST_F(ExitProcedureTest, AnEndBeforeTheViewsAreReadyStillSavesAtOnce)
{
    viewsReady = false;
    EXPECT_EQ(exitProcedure(steps, false), 0);
    EXPECT_TRUE(steps.savedAtJoin);
    EXPECT_LE(steps.waitRounds, 2);
    EXPECT_TRUE(isSaved("Eins"));
}

TEST_F(ExitProcedureTest, TheNextStartShowsTheNormalViewAfterASearchResult)
{
    const RestoreOnExit<int, int, int, int, bool> restoreViews(CfgVars::actView, CfgVars::actViewCateg, savedActView,
                                                               savedActViewCateg, isSearchResultListMode);
    savedActView = 2;
    savedActViewCateg = 1;
    CfgVars::actView = 3;
    CfgVars::actViewCateg = 2;
    isSearchResultListMode = true;
    exitProcedure(steps, false);
    EXPECT_EQ(CfgVars::actView, 2);
    EXPECT_EQ(CfgVars::actViewCateg, 1);
}

TEST_F(ExitProcedureTest, UnsavedDataMakeTheUserChooseBetweenRetryAndEndingWithoutSaving)
{
    doc.calendarFileWriteSeam.bytesWriter = &failingWriter;
    boxes.queueAnswer(IDYES_MBRESULT);  // OK to the failed write
    boxes.queueAnswer(IDYES_MBRESULT);  // the question: try again
    boxes.queueAnswer(IDNO_MBRESULT);   // the question again: end without saving
    EXPECT_EQ(exitProcedure(steps, true), 0);
    doc.calendarFileWriteSeam = {};
    std::vector<std::string> titles;
    for (const platform::MsgBoxDesc& box : boxes.shown())
        titles.push_back(box.title);
    // The failed write is told once; the question comes after each try.
    ASSERT_EQ(titles.size(), 3u) << ::testing::PrintToString(titles);
    EXPECT_EQ(titles[0], "Schreiben in Datei nicht m\xF6glich");
    EXPECT_NE(titles[1].find("Daten nicht gespeichert"), std::string::npos);
    EXPECT_EQ(titles[2], titles[1]);
    EXPECT_TRUE(isEventDataModified);
    EXPECT_FALSE(isSaved("Eins"));
    EXPECT_FALSE(lockFileExists());

    // Ended by a signal nothing is asked.
    resetExitState();
    EXPECT_TRUE(writeLockFile());
    doc.calendarFileWriteSeam.bytesWriter = &failingWriter;
    const std::size_t shownBefore = boxes.shown().size();
    EXPECT_EQ(exitProcedure(steps, false), 0);
    doc.calendarFileWriteSeam = {};
    EXPECT_EQ(boxes.shown().size(), shownBefore);
    EXPECT_FALSE(lockFileExists());

    // A signal to end while the user's exit waits: nothing more is asked either.
    resetExitState();
    EXPECT_TRUE(writeLockFile());
    doc.calendarFileWriteSeam.bytesWriter = &failingWriter;
    steps.tick = [this] {
        endSignalReceived = true;
        tick();
    };
    EXPECT_EQ(exitProcedure(steps, true), 0);
    doc.calendarFileWriteSeam = {};
    EXPECT_EQ(boxes.shown().size(), shownBefore);
    EXPECT_FALSE(lockFileExists());
}

// Settings a save went on without on a full drive wait in memory, asked about by no tick; the exit
// writes them once the drive has room, and while it has none asks before it ends without them.
TEST_F(ExitProcedureTest, SettingsLeftUnwrittenOnAFullDriveAreWrittenOrAskedAboutAtTheExit)
{
    ASSERT_TRUE(doc.saveEventFile());
    for (const bool isFullAtTheExit : {false, true}) {
        SCOPED_TRACE(isFullAtTheExit);
        resetExitState();
        ASSERT_TRUE(writeLockFile());
        FakeDiskSpaceProbe drive(0);
        CfgVars::maxTextLen = isFullAtTheExit ? 78 : 77;
        markSettingsChanged();
        boxes.queueAnswer(IDNO_MBRESULT);  // "2. Weiter ohne Speichern"
        thePersistent->saveSettings();
        tick(10 * settingsSaveTicks);
        const std::size_t shownBefore = boxes.shown().size();

        if (isFullAtTheExit)
            boxes.queueAnswer(IDNO_MBRESULT);  // the question: end without saving
        else
            drive.setFreeBytes(std::uint64_t{1} << 30);
        EXPECT_EQ(exitProcedure(steps, true), 0);
        ASSERT_EQ(boxes.shown().size(), shownBefore + (isFullAtTheExit ? 1 : 0));
        if (isFullAtTheExit) {
            EXPECT_TRUE(boxes.shown().back().text.starts_with("Die Einstellungen konnten nicht gespeichert werden!"));
        }
        // The first exit wrote its settings; the second had no room for its own.
        EXPECT_NE(readFileBytes(dir / "zandrel.ini").find("\r\nmaxTextLen=77\r\n"), std::string::npos);
    }
}

// A full drive whose question the user cancelled while working on: the exit asks once more, and a
// second cancel leads to the question between trying again and ending without saving. The file
// saved before stays as it was.
TEST_F(ExitProcedureTest, OnAFullDriveACancelledChoiceLeadsToTheUnsavedDataQuestion)
{
    ASSERT_TRUE(doc.saveEventFile());
    const std::string saved = readFileBytes(calendarFile());
    const FakeDiskSpaceProbe fullDrive(0);
    ScriptedFileChooser chooser;
    change("Zwei");
    requestImmediateDataSave();
    tick(2);
    ASSERT_EQ(chooser.fileRequests.size(), 1u);
    const std::size_t shownBefore = boxes.shown().size();

    boxes.queueAnswer(IDYES_MBRESULT);  // the full drive, told again
    boxes.queueAnswer(IDNO_MBRESULT);   // the question: end without saving
    EXPECT_EQ(exitProcedure(steps, true), 0);
    std::vector<std::string> texts;
    for (std::size_t i = shownBefore; i < boxes.shown().size(); ++i)
        texts.push_back(boxes.shown()[i].title + ": " + boxes.shown()[i].text.substr(0, 30));
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_NE(texts[0].find("Auf Ihrem Laufwerk"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("Daten nicht gespeichert"), std::string::npos) << texts[1];
    EXPECT_EQ(chooser.fileRequests.size(), 2u);
    EXPECT_EQ(readFileBytes(calendarFile()), saved);
    EXPECT_FALSE(lockFileExists());
}

TEST_F(ExitProcedureTest, ASlowSaveShowsTheWaitBoxAfterTwoAndAHalfSeconds)
{
    // The save stays pending: the calendar's write is prepared, but no tick writes it.
    steps.tick = [] {};
    EXPECT_EQ(exitProcedure(steps, false), 0);
    EXPECT_EQ(std::count(steps.steps.begin(), steps.steps.end(), "box"), 1);
    EXPECT_EQ(steps.waitRounds, saveWaitMaxRounds);
    // What was prepared and not written is written once the thread has stopped.
    EXPECT_TRUE(isSaved("Eins"));
}

TEST_F(ExitProcedureTest, TheCloseDecision)
{
    struct Case {
        bool isExitRequested;
        bool isRedirectedToTray;
        bool isExitHintOn;
        int quitAnswer;  // 0: not asked
        const char* outcome;
    };
    const Case cases[] = {
        {false, true, true, 0, "tray"},       // the close box hides to the tray
        {true, true, false, 0, "exit"},       // the exit commands end at once
        {true, true, true, IDYES_MBRESULT, "exit"},
        {true, true, true, IDNO_MBRESULT, "runs"},
        {false, false, true, IDNO_MBRESULT, "runs"},
        {false, false, true, IDYES_MBRESULT, "exit"},
        {false, false, false, 0, "exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outcome) + " " + std::to_string(c.isExitRequested) +
                     std::to_string(c.isRedirectedToTray) + std::to_string(c.isExitHintOn));
        resetExitState();
        resetBackgroundSaveState();
        store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
        RecordingExitSteps caseSteps{[this] { tick(); }};
        exitRequested = c.isExitRequested;
        CfgVars::doRedirectCloseButtonToSysTray = c.isRedirectedToTray;
        CfgVars::doShowExitHint = c.isExitHintOn;
        const std::size_t shownBefore = boxes.shown().size();
        if (c.quitAnswer != 0)
            boxes.queueAnswer(c.quitAnswer);
        const std::optional<int> exitCode = onMainFrameClose(caseSteps);
        EXPECT_EQ(boxes.shown().size() - shownBefore, c.quitAnswer != 0 ? 1u : 0u);
        const std::string outcome = exitCode ? "exit" : caseSteps.steps == std::vector<std::string>{"placement", "hide"}
                                                            ? "tray"
                                                            : "runs";
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(exitCode.value_or(0), 0);
        EXPECT_EQ(paintSuspended, c.quitAnswer == IDYES_MBRESULT);
        if (c.quitAnswer == IDNO_MBRESULT) {
            EXPECT_FALSE(exitRequested);
        }
    }
}

TEST_F(ExitProcedureTest, HidingToTheTrayAsksFirstAndSavesChangedDataBeforeHiding)
{
    struct Case {
        bool isHintOn;
        int answer;  // 0: not asked
        bool isHidden;
    };
    for (const Case c : {Case{false, 0, true}, Case{true, IDYES_MBRESULT, true}, Case{true, IDNO_MBRESULT, false}}) {
        SCOPED_TRACE(c.answer);
        RecordingExitSteps caseSteps{[this] { tick(); }};
        CfgVars::doShowSysTrayHint = c.isHintOn;
        change("Verborgen " + std::to_string(c.answer));
        if (c.answer != 0)
            boxes.queueAnswer(c.answer);
        minimizeToTray(caseSteps, false);
        EXPECT_EQ(std::find(caseSteps.steps.begin(), caseSteps.steps.end(), "hide") != caseSteps.steps.end(),
                  c.isHidden);
        EXPECT_EQ(isSaved("Verborgen " + std::to_string(c.answer)), c.isHidden);
        EXPECT_LE(caseSteps.waitRounds, 3);
    }
    // In read-only use nothing is waited for.
    isReadOnlyDataMode = true;
    CfgVars::doShowSysTrayHint = false;
    change("Nur lesen");
    minimizeToTray(steps, false);
    EXPECT_EQ(steps.waitRounds, 0);
    EXPECT_EQ(steps.steps.back(), "hide");
}

}  // namespace

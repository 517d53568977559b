/*
 * Sends command numbers through dispatchCommand and reads from a recording controller which
 * operation they reached and with what arguments. The fixture sets up a state in which the
 * commands' conditions hold, with a calendar loaded, an event selected and a copy of it in the
 * clipboard; single tests then take a condition away and expect no call. A derived fixture puts
 * the command actions into a real window and presses keys, to see which go to a command and which
 * to the view. Bound keys and toolbar buttons are read back through the command table and compared
 * with fixed lists.
 */
#include "RecordingController.h"
#include "ViewTestSupport.h"
#include "common/FakeFwViewIfc.h"
#include "common/FakeMainFrame.h"
#include "common/RestoreOnExit.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "fileformats/EventExportCommand.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "settings/FindSettings.h"
#include "store/EventStoreState.h"
#include "views/CommandActions.h"
#include "views/CommandMenus.h"
#include "views/CommandSpec.h"
#include "views/SharedViewObjects.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// A loaded calendar in the calendar view with one selected event and one in the clipboard, and
// a recording controller as the active one.
class CommandDispatchTest : public ::testing::Test {
protected:
    CommandDispatchTest()
    {
        areEventArraysLoaded = true;
        viewsReady = true;
        // View 2 in category 1 is the calendar view; the list view is 3 in category 2.
        CfgVars::actView = 2;
        CfgVars::actViewCateg = 1;
        CfgVars::doShowCalCtrlBar = true;
        // With the adaptation on and no manual looks allowed, the frame looks are disabled, and
        // 216, 208 and 219 in the table below would not reach the controller.
        CfgVars::doAdaptAppLookToViewLook = false;
        selected.mainType = APP_MTYPE;
        selected.evType = NORMAL_ETYPE;
        selected.uid = "ausgewaehlt";
        // The list is given the address of selected, so the destructor empties it while selected
        // still exists.
        controller.getSelectionList()->add(&selected);
        clipboardEvtList.addCopy(selected);
        activeViewController = &controller;
    }

    ~CommandDispatchTest() override
    {
        controller.getSelectionList()->removeAll();
        // Global, like the two flags below, so what is left here would reach the next test.
        clipboardEvtList.removeAll();
        areEventArraysLoaded = false;
        viewsReady = false;
    }

    // What the controller was asked to do by command i_id.
    std::vector<std::string> callsOf(int i_id)
    {
        // Cleared first, so the result holds this command's calls alone; an empty result means
        // that nothing reached the controller.
        controller.calls.clear();
        dispatchCommand(i_id);
        return controller.calls;
    }

    ViewStateGuard state;
    RestoreOnExit<bool, bool, bool, bool, bool> settings{CfgVars::doShowCalCtrlBar, CfgVars::doAutoStoreToDateHistory,
                                                         CfgVars::doAdaptAppLookToViewLook, isSearchResultListMode,
                                                         isLastImportListMode};
    FakeFwViewIfc view;
    SharedViewObjects shared;
    RecordingController controller{view};
    Event selected;
};

// The call is written as the recording controller writes it, the operation's name with its
// arguments; a bool appears as a number, so setViewColorTheme(5, true) reads "setViewColorTheme(5,
// 1)".
struct DispatchCase {
    int id;
    std::string call;
};

TEST_F(CommandDispatchTest, EachCommandReachesItsOperationWithItsArguments)
{
    // The rows share one state, so a recorded call must not change it: after 57602, fileClose(),
    // the toggle 32886 further down still needs a loaded calendar, and after 57635,
    // cutSelectedEvents(), 32920 still needs a selection.
    const DispatchCase cases[] = {
        {57600, "fileNew()"},
        {57601, "fileOpen()"},
        {57602, "fileClose()"},
        {32860, "newEvent()"},
        {57635, "cutSelectedEvents()"},
        {57634, "copySelectedEvents()"},
        {57637, "pasteEvents()"},
        {32920, "deleteSelectedEvents(3)"},
        {32935, "selectAllShown()"},
        {33025, "setHighlightStyle(0)"},
        {33022, "setHighlightStyle(1)"},
        {33023, "setHighlightStyle(2)"},
        {33024, "setHighlightStyle(3)"},
        {32928, "hideSelectedOn()"},
        {32929, "hideSelectedOff()"},
        {32902, "toggleHiddenEvents()"},
        {33010, "reminderOn()"},
        {33011, "reminderOff()"},
        {33184, "toggleReminder()"},
        {32892, "editTextFilter()"},
        {33040, "newEventViaEnter()"},
        {32869, "switchToCalendarView(1, 1)"},
        {32816, "switchToListView()"},
        {32812, "toggleCalendarListView()"},
        {32887, "toggleNormalEvents()"},
        {32804, "toggleSeriesEvents()"},
        {32886, "toggleBirthdays()"},
        {32895, "toggleTextFilter()"},
        {33014, "toggleMultiDayBars()"},
        {32835, "toggleSunTimes()"},
        {32898, "toggleHolidays()"},
        {32913, "toggleDstChanges()"},
        {33157, "toggleGreyedEvents()"},
        {32903, "toggleOnlyHiddenEvents()"},
        {32907, "toggleHighlightEmphasis()"},
        {32974, "chooseDisplayFont()"},
        {32826, "changeFontSize(1)"},
        {32978, "changeFontSize(-1)"},
        {32980, "changeLineSpacing(1)"},
        {32827, "changeLineSpacing(-1)"},
        {32983, "changeEventGap(1)"},
        {32986, "changeEventGap(-1)"},
        {33034, "restoreNormalSizes()"},
        {33128, "setViewColorTheme(0, 1)"},
        {33146, "setViewColorTheme(5, 1)"},
        {33145, "setViewColorTheme(9, 1)"},
        {33136, "setViewColorTheme(11, 1)"},
        {216, "setFrameColorScheme(216)"},
        {208, "setFrameColorScheme(208)"},
        {219, "setFrameColorScheme(219)"},
        {33120, "toggleNavPane()"},
        {32998, "showDateSpan()"},
        {32909, "openTermsDocument()"},
        {57664, "showAboutBox()"},
    };
    // Compares the whole list, so a second call by the same command fails as well.
    for (const DispatchCase& c : cases)
        EXPECT_EQ(callsOf(c.id), std::vector<std::string>{c.call}) << c.id;
}

TEST_F(CommandDispatchTest, TheListIntervalCommandsReachTheListController)
{
    CfgVars::actView = 3;
    CfgVars::actViewCateg = 2;
    EXPECT_EQ(callsOf(32874), std::vector<std::string>{"setCustomListInterval()"});
    EXPECT_EQ(callsOf(32879), std::vector<std::string>{"showCustomListInterval()"});
    EXPECT_EQ(callsOf(32881), std::vector<std::string>{"showWholeYearInList()"});
    EXPECT_EQ(callsOf(32917), std::vector<std::string>{"toggleListIntervalAbsRel()"});
    EXPECT_EQ(callsOf(32850), std::vector<std::string>{"toggleListIntervalOrYear()"});
}

TEST_F(CommandDispatchTest, TheSearchCommandsReachTheController)
{
    RestoreOnExit<FindSettings, std::string, bool> restored{curFindSettings, CfgVars::findTermUid,
                                                            isSearchResultListMode};
    // The term and the id differ, so the text behind the arguments shows which of them a search
    // took: 32951 takes the term, 33243 the id, and 33046 neither.
    curFindSettings.term = "Arzt";
    CfgVars::findTermUid = "example.org";
    isSearchResultListMode = false;
    const struct {
        int id;
        const char* call;
    } cases[] = {
        {32868, "searchInView(2, 1)"},       {32948, "searchInView(0, 1)"},
        {32949, "searchInView(0, -1)"},      {33047, "searchInView(1, 1)"},
        {33048, "searchInView(1, -1)"},      {32951, "runSearchAll(0, 2) Arzt"},
        {33046, "runSearchAll(0, 0) "},      {33243, "runSearchAll(1, 2) example.org uid"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(callsOf(c.id), std::vector<std::string>{c.call}) << c.id;
    // 33243 is the last row, so the flag is read right after the id search.
    EXPECT_FALSE(isExtUidSearchRunning) << "the filters are themselves again after the id search";
}

TEST_F(CommandDispatchTest, ADisabledRuleStopsTheCommand)
{
    // The missing conditions add up from here on: no selection, then no clipboard, then the list
    // view, then no calendar.
    controller.getSelectionList()->removeAll();
    EXPECT_TRUE(callsOf(32920).empty()) << "delete without a selection";
    clipboardEvtList.removeAll();
    EXPECT_TRUE(callsOf(57637).empty()) << "paste with an empty clipboard";
    CfgVars::actView = 3;
    EXPECT_TRUE(callsOf(32983).empty()) << "event gap in the list";
    // Comes last, because without a calendar other commands are off as well and the earlier checks
    // would no longer show their own condition.
    areEventArraysLoaded = false;
    EXPECT_TRUE(callsOf(32886).empty()) << "birthdays without a file";
    EXPECT_TRUE(callsOf(32860).empty()) << "new event without a file";
    // A command without a rule still runs.
    EXPECT_EQ(callsOf(57664), std::vector<std::string>{"showAboutBox()"});
}

TEST_F(CommandDispatchTest, TheFileCommandsDoNothingBeforeTheViewsAreReady)
{
    viewsReady = false;
    for (const int id : {57600, 57601, 57602})
        EXPECT_TRUE(callsOf(id).empty()) << id;
    // Turned on again within the test, which shows that the flag is read at dispatch time.
    viewsReady = true;
    EXPECT_EQ(callsOf(57601), std::vector<std::string>{"fileOpen()"});
}

TEST_F(CommandDispatchTest, AutomaticHistoryStoringFlipsWithoutMarkingTheSettings)
{
    // Saved by hand, since the fixture's settings list does not cover this flag. The checks below
    // are EXPECT, so a failure still reaches the line that puts it back.
    const bool wasChanged = settingsChanged;
    settingsChanged = false;
    CfgVars::doAutoStoreToDateHistory = false;
    dispatchCommand(33238);
    EXPECT_TRUE(CfgVars::doAutoStoreToDateHistory);
    dispatchCommand(33238);
    EXPECT_FALSE(CfgVars::doAutoStoreToDateHistory);
    EXPECT_FALSE(settingsChanged);
    settingsChanged = wasChanged;
}

TEST_F(CommandDispatchTest, SearchWhileAResultIsShownDoesNotSearch)
{
    isSearchResultListMode = true;
    CfgVars::actView = 3;
    EXPECT_TRUE(callsOf(32868).empty());
}

TEST_F(CommandDispatchTest, TheExportCommandsRunTheInstalledExportWithTheirKind)
{
    std::vector<int> triggers;
    // The lambda refers to locals of this test, so the previous export has to be put back before
    // they go out of scope.
    const EventExportCommand previous =
        setEventExportCommand([&](DocBase*, SelEvtList* i_selList, int i_trigger) {
            EXPECT_EQ(i_selList, controller.getSelectionList());
            triggers.push_back(i_trigger);
            return 0;
        });
    for (const int id : {32988, 33114, 33115, 32992})
        dispatchCommand(id);
    setEventExportCommand(previous);
    // The kinds follow the order of the ids above: 32988 gives 2, 33114 gives 3, 33115 gives 0 and
    // 32992 gives 1.
    EXPECT_EQ(triggers, (std::vector<int>{2, 3, 0, 1}));
}

// The accelerators, one action per key, in a real main window.
class AcceleratorTest : public CommandDispatchTest {
protected:
    AcceleratorTest()
    {
        buildMenuBar(*window.menuBar());
        window.setCentralWidget(&keyTarget);
        window.show();
        // Qt matches window shortcuts only while their window is the active one, so without this
        // the key presses would run no command.
        QApplication::setActiveWindow(&window);
        keyTarget.setFocus();
    }

    // Counts the keys that reach the view, which hands them to its key handler.
    class KeyTarget final : public QWidget {
    public:
        KeyTarget() { setFocusPolicy(Qt::StrongFocus); }
        std::vector<int> keys;

    protected:
        void keyPressEvent(QKeyEvent* i_event) override { keys.push_back(i_event->key()); }
    };

    QMainWindow window;
    // Becomes a child of window as its central widget. Declared after window, it is destroyed
    // first and leaves its parent, so window does not delete it a second time.
    KeyTarget keyTarget;
};

TEST_F(AcceleratorTest, OnlyTheThirteenKeysOfTheAcceleratorTableAreBound)
{
    // A multiset of key and command, so a key bound twice to the same command shows; Ctrl+C and
    // Ctrl+Ins are two entries for 57634.
    std::multiset<std::pair<std::string, int>> bound;
    for (const CommandSpec& spec : commandTable()) {
        for (const QKeySequence& keys : commandAction(spec.id)->shortcuts())
            bound.emplace(keys.toString().toStdString(), spec.id);
    }
    const std::multiset<std::pair<std::string, int>> expected{
        {"Ctrl+C", 57634},  {"Ctrl+Shift+O", 32774}, {"Ctrl+V", 57637},   {"Alt+Backspace", 57643},
        {"Shift+Del", 57635}, {"F1", 33174},         {"Ctrl+F1", 32808},  {"F6", 57680},
        {"Shift+F6", 57681}, {"Ctrl+Ins", 57634},    {"Shift+Ins", 57637}, {"Ctrl+X", 57635},
        {"Ctrl+Z", 57643}};
    EXPECT_EQ(bound, expected);
}

TEST_F(AcceleratorTest, CtrlCCopiesOnceAndNeverReachesTheKeyHandler)
{
    controller.calls.clear();
    QTest::keyClick(&keyTarget, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(controller.calls, std::vector<std::string>{"copySelectedEvents()"});
    // The view sees Ctrl go down, but not the C.
    EXPECT_EQ(keyTarget.keys, std::vector<int>{Qt::Key_Control});
    // A key that only a menu text names goes to the view.
    QTest::keyClick(&keyTarget, Qt::Key_F7);
    // Still the one call of Ctrl+C, so F7 ran no command.
    EXPECT_EQ(controller.calls.size(), 1u);
    EXPECT_EQ(keyTarget.keys, (std::vector<int>{Qt::Key_Control, Qt::Key_F7}));
}

// The keys of commands that no menu holds are the window's as well: F6 and Shift+F6 step between
// the panes, and the undo keys are taken without doing anything.
TEST_F(AcceleratorTest, TheKeysOfCommandsWithoutAMenuAreTakenByTheWindow)
{
    FakeMainFrame frame;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // The direction as well as the count: F6 gives 1, Shift+F6 gives -1, and the undo keys
        // give 0 because they do not move between panes.
        int paneSteps;
    };
    const Case cases[] = {
        {Qt::Key_F6, Qt::NoModifier, 1},
        {Qt::Key_F6, Qt::ShiftModifier, -1},
        {Qt::Key_Z, Qt::ControlModifier, 0},
        {Qt::Key_Backspace, Qt::AltModifier, 0},
    };
    for (const Case& c : cases) {
        frame.paneSteps = 0;
        keyTarget.keys.clear();
        controller.calls.clear();
        QTest::keyClick(&keyTarget, c.key, c.modifiers);
        EXPECT_EQ(frame.paneSteps, c.paneSteps) << c.key;
        // Counts just the key itself, because pressing a modifier first sends that modifier to the
        // view, as with Ctrl above.
        EXPECT_EQ(std::count(keyTarget.keys.begin(), keyTarget.keys.end(), c.key), 0) << c.key;
        EXPECT_TRUE(controller.calls.empty()) << c.key;
    }
}

TEST_F(AcceleratorTest, TheToolBarHasItsButtonsInOrderEachWithAnIcon)
{
    QToolBar toolBar;
    window.addToolBar(&toolBar);
    buildToolBar(toolBar);
    std::vector<int> ids;
    for (QAction* action : toolBar.actions()) {
        if (action->isSeparator()) {
            // 0 marks a separator, so the groups are compared along with the order.
            ids.push_back(0);
            continue;
        }
        EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
        for (const CommandSpec& spec : commandTable()) {
            // The command is found by comparing the action's address; a button that belongs to no
            // command adds nothing and makes the lists differ.
            if (commandAction(spec.id) == action)
                ids.push_back(spec.id);
        }
    }
    const std::vector<int> expected{57607, 57609, 0,     32920, 0,     33025, 33022, 33023, 33024, 0,
                                    33120, 32812, 32887, 32804, 32886, 0,     32825, 32821, 32937, 32829,
                                    32820, 32828, 32936, 32819, 32824, 0,     32835, 32898, 32913, 32850,
                                    32917, 32874, 32868, 32951, 32895, 32892, 32974, 33014, 0,     32774,
                                    57664, 33174, 0,     33280};
    EXPECT_EQ(ids, expected);
    // The 44 entries hold seven separators, which leaves 37 buttons.
    EXPECT_EQ(std::count_if(ids.begin(), ids.end(), [](int i_id) { return i_id != 0; }), 37);
    EXPECT_EQ(toolBar.iconSize(), QSize(24, 22));
}

}  // namespace

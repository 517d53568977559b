/*
 * Drives a real FwView with hand-made Qt events, scroll codes and paint calls, then checks what
 * reached the controllers, the global settings and the main frame. Tests build the view on the
 * fixture's fakes. Where input is the subject, they point the global activeViewController at a
 * recording or scripted controller, so the view's routing is seen without the real actions.
 * Start-up code that needs controllers runs through hooks.startupAction, which the FwView
 * constructor calls. Much of the state is global, so expectations hold for the order of the steps
 * as written.
 */
#include "RecordingController.h"
#include "ViewTestSupport.h"
#include "app/CheckTimerEvents.h"
#include "app/RealThreadTimers.h"
#include "common/FakeMainFrame.h"
#include "common/FakeViewHooks.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedViewsReady.h"
#include "common/RecordingSurface.h"
#include "event/Event.h"
#include "foundation/Cp1252.h"
#include "foundation/LayoutSizes.h"
#include "navigation/QorQuickInfo.h"
#include "qtplatform/UiFont.h"
#include "qtplatform/UiText.h"
#include "settings/Persistent.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/FwView.h"
#include "views/MouseState.h"
#include "views/VirtualKeys.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QScrollBar>
#include <QTimer>
#include <QTest>
#include <QKeyEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A list controller whose right-button and wheel answers the test decides.
class ScriptedController final : public ViewList {
public:
    using ViewList::ViewList;

    // The answer is the drag distance the view judges a right click by, so a test can set it
    // without depending on how a real controller would measure the drag.
    int onRButtonUp(unsigned, int, int) override { return rightDragDistance; }
    void onMouseWheel(int i_delta, int, int) override { wheelDeltas.push_back(i_delta); }
    bool onZoomGesture(int, int, int i_distance) override
    {
        zoomDistances.push_back(i_distance);
        return true;
    }

    int rightDragDistance = 0;
    std::vector<int> wheelDeltas;
    std::vector<int> zoomDistances;
};

void sendMouse(QWidget& io_target, QEvent::Type i_type, Qt::MouseButton i_button, QPoint i_at,
               Qt::KeyboardModifiers i_modifiers = Qt::NoModifier)
{
    // Qt's convention: a press counts its own button among those held, a release no longer does. A
    // move sent through here therefore has no button down.
    const Qt::MouseButtons held = i_type == QEvent::MouseButtonPress ? Qt::MouseButtons(i_button) : Qt::NoButton;
    QMouseEvent event(i_type, i_at, io_target.mapToGlobal(i_at), i_button, held, i_modifiers);
    // sendEvent delivers at once instead of queueing, so the effects can be checked as soon as the
    // helper returns, and the event may live on the stack.
    QApplication::sendEvent(&io_target, &event);
}

// The modifiers go out exactly as given. Callers pass ControlModifier with the press of Ctrl and
// none with its release.
void sendKey(QWidget& io_target, QEvent::Type i_type, Qt::Key i_key, Qt::KeyboardModifiers i_modifiers = Qt::NoModifier)
{
    QKeyEvent event(i_type, i_key, i_modifiers);
    QApplication::sendEvent(&io_target, &event);
}

// One wheel notch towards the user: Qt counts 120 per notch, negative for down. The pixel delta is
// left null, so the angle delta is what tells the distance. The event carries no modifiers, even
// in tests where Ctrl is recorded as held.
void sendWheelDown(QWidget& io_target)
{
    const QPoint at(20, 20);
    QWheelEvent event(at, io_target.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&io_target, &event);
}

class FwViewTest : public ::testing::Test {
protected:
    FwViewTest() { mainFrame.shown = {MAINWND_SHOWN_NORMAL, 800, 600, true, true, true, 0}; }

    // Declared first and so destroyed last, after both fakes. The views are locals of the test
    // bodies and are gone before these members.
    ViewStateGuard state;
    FakeMainFrame mainFrame;
    FakeViewHooks hooks;
};

TEST_F(FwViewTest, TheStoredViewStartsAndTheListControllerHoldsTheLayoutQueries)
{
    struct Case {
        int storedView;
        int storedCategory;
        int view;
        int category;
    };
    // Stored 3 with category 2 is the one pair kept as it is; 0, 1 and 7 fall back to view 2. The
    // category follows the view: 2 with category 0 becomes 1, and so does 7 with category 2.
    const Case cases[] = {{0, 0, 2, 1}, {1, 1, 2, 1}, {2, 0, 2, 1}, {3, 2, 3, 2}, {7, 2, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedView);
        CfgVars::actView = c.storedView;
        CfgVars::actViewCateg = c.storedCategory;
        const FwView view;
        EXPECT_EQ(CfgVars::actView, c.view);
        EXPECT_EQ(CfgVars::actViewCateg, c.category);
        // The cast gives both branches of the conditional the common type ViewBase*.
        const ViewBase* expected = c.view == 2 ? static_cast<ViewBase*>(calendarViewController) : listViewController;
        // Without this check two null pointers would compare equal below and the case would pass
        // with no controller at all.
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(activeViewController, expected);
        EXPECT_EQ(currentCalViewController, listViewController);
    }
    // The count adds up over the loop: one run for each of the five views built.
    EXPECT_EQ(hooks.startupCheckRuns, 5);
    // The last view went out of scope with its loop pass, and its destruction cleared these
    // globals.
    EXPECT_EQ(activeViewController, nullptr);
    EXPECT_EQ(fwViewWnd, nullptr);
}

TEST_F(FwViewTest, StartupChecksRunLastAndLoadTheCalendar)
{
    CfgVars::actView = 3;
    CfgVars::lastYPosCalViewVert = 120;
    CfgVars::lastYPosListView = 340;
    // Stays false if the start-up action is not run, so the check after construction covers that
    // too.
    bool wereTimersRunning = false;
    // Runs inside the FwView constructor, the one moment at which the order of timers, controllers
    // and start-up checks can be observed. An ASSERT in here leaves the lambda, not the test,
    // which goes on with its own checks.
    hooks.startupAction = [&] {
        wereTimersRunning = checkTimerEventsDlg != nullptr && checkTimerEventsDlg->isTimerActive(1);
        ASSERT_EQ(activeViewController, listViewController);
        ASSERT_NE(activeViewController->createDocuments(), nullptr);
        EventRecords records(2);
        for (Event& record : records) {
            record.evType = NORMAL_ETYPE;
            record.mainType = APP_MTYPE;
            record.startDate = record.endDate = CDate(20, 3, 2025);
        }
        ASSERT_EQ(currentDoc->loadEventFile(1, &records), EventLoadResult::loaded);
    };
    {
        FwView view;
        EXPECT_EQ(hooks.startupCheckRuns, 1);
        EXPECT_TRUE(wereTimersRunning);
        EXPECT_TRUE(areEventArraysLoaded);
        EXPECT_EQ(calendarViewController->getRememberedVScrollPos(), 120);
        EXPECT_EQ(listViewController->getRememberedVScrollPos(), 340);

        view.resize(400, 300);
        view.onInitialUpdate();
        EXPECT_EQ(currentDoc, listDoc);
        EXPECT_EQ(docViewController, listViewController);
        EXPECT_EQ(view.verticalScrollBar()->pageStep(), 1000);
        EXPECT_EQ(view.verticalScrollBar()->singleStep(), 250);
        // The last scroll position puts the end of the 8000 high content at the lower edge: with a
        // client height of 300 it would be 7700.
        EXPECT_EQ(view.verticalScrollBar()->maximum(), 8000 - view.getClientHeight());

        // 500 and 700 differ from the stored 120 and 340, so the settings show whether a save took
        // the new position or kept the old one.
        calendarViewController->setVScrollPosAndTopDate(500);
        listViewController->setVScrollPosAndTopDate(700);
        // A settings save records the rows the views show.
        isSearchResultListMode = true;
        prepareSettingsForSave();
        isSearchResultListMode = false;
        EXPECT_EQ(CfgVars::lastYPosCalViewVert, 500);
        EXPECT_EQ(CfgVars::lastYPosListView, 340);  // a search result keeps no position
        // The same list position of 700, skipped by the save above, is written now that the list
        // no longer shows a search result.
        prepareSettingsForSave();
        EXPECT_EQ(CfgVars::lastYPosListView, 700);
    }
    // Without the view a save leaves them alone.
    CfgVars::lastYPosCalViewVert = 1;
    prepareSettingsForSave();
    EXPECT_EQ(CfgVars::lastYPosCalViewVert, 1);
    // The flags are global and outlast the view, so they are put back by hand; otherwise the
    // loaded calendar would carry over into tests that expect none.
    areEventArraysLoaded = false;
    isEventFileOpen = false;
}

TEST_F(FwViewTest, GuiTimersRunAtTheirPeriodsUntilStopped)
{
    FwView view;
    CheckTimerEvents* timers = view.getCheckTimerEvents();
    ASSERT_NE(timers, nullptr);
    EXPECT_EQ(timers, checkTimerEventsDlg);
    struct Case {
        int id;
        int intervalMs;
        bool isRunning;
    };
    // Timer 4 has its period from the start but waits for startTimer4(); the other four run as
    // soon as the view exists.
    const Case cases[] = {{1, 500, true}, {2, 94, true}, {3, 77, true}, {4, 207, false}, {5, 6500, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(timers->getTimerIntervalMs(c.id), c.intervalMs) << c.id;
        EXPECT_EQ(timers->isTimerActive(c.id), c.isRunning) << c.id;
    }
    // Started so that stopTimers() has all five to stop; a timer 4 that had not been running would
    // pass the last loop without proving anything.
    timers->startTimer4();
    EXPECT_TRUE(timers->isTimerActive(4));
    view.stopTimers();
    for (const Case& c : cases)
        EXPECT_FALSE(timers->isTimerActive(c.id)) << c.id;
}

TEST_F(FwViewTest, OnlyAShortRightDragAsksForTheContextMenu)
{
    FwView view;
    view.resize(400, 300);
    int menuRequests = 0;
    view.setContextMenuHandler([&](int, int) { ++menuRequests; });
    ScriptedController controller(view);
    activeViewController = &controller;
    avgCharWidthPx = 7;

    struct Case {
        int distance;
        int menuRequests;
    };
    // The limit is twice the average character width, inclusive: with 7 pixels a drag of 14 still
    // opens the menu and 15 does not.
    const Case cases[] = {{0, 1}, {14, 1}, {15, 0}, {200, 0}};
    for (const Case& c : cases) {
        menuRequests = 0;
        controller.rightDragDistance = c.distance;
        sendMouse(*view.viewport(), QEvent::MouseButtonPress, Qt::RightButton, {50, 50});
        sendMouse(*view.viewport(), QEvent::MouseButtonRelease, Qt::RightButton, {50 + c.distance, 50});
        EXPECT_EQ(menuRequests, c.menuRequests) << c.distance;
    }

    // The menu key asks for the menu whatever the last drag was: rightDragDistance is still 200
    // here, which suppressed the menu for the mouse.
    menuRequests = 0;
    sendKey(view, QEvent::KeyPress, Qt::Key_Menu);
    EXPECT_EQ(menuRequests, 1);
}

TEST_F(FwViewTest, TheContextMenuRecordsTheDocumentPositionOfTheClick)
{
    FwView view;
    view.resize(400, 300);
    view.setContextMenuHandler([](int, int) {});
    ScriptedController controller(view);
    activeViewController = &controller;
    // Both extents exceed the 400 by 300 view, so each direction can really scroll to the offsets
    // set next.
    view.setScrollSizes({2000, 5000}, {100, 100}, {10, 10});
    view.onVScroll(SB_THUMBPOSITION, 500);
    view.onHScroll(SB_THUMBPOSITION, 30);
    ASSERT_EQ(view.getVScrollPos(), 500);
    ASSERT_EQ(view.getHScrollPos(), 30);

    controller.rightDragDistance = 0;
    sendMouse(*view.viewport(), QEvent::MouseButtonPress, Qt::RightButton, {50, 60});
    // Cleared between press and release, so the position checked below must come from the release.
    lastRightClick = {};
    sendMouse(*view.viewport(), QEvent::MouseButtonRelease, Qt::RightButton, {50, 60});
    // Client position plus scroll offset: 50 + 30 across, 60 + 500 down.
    EXPECT_EQ(lastRightClick.x, 80);
    EXPECT_EQ(lastRightClick.y, 560);
}

TEST_F(FwViewTest, TheWheelGoesToTheControllerOnlyWhileCtrlIsRecorded)
{
    FwView view;
    view.resize(400, 300);
    view.setScrollSizes({400, 5000}, {300, 200}, {10, 10});
    ScriptedController controller(view);
    activeViewController = &controller;
    const ScopedViewsReady ready;

    sendWheelDown(*view.viewport());
    const int scrolled = view.getVScrollPos();
    EXPECT_GT(scrolled, 0);
    EXPECT_TRUE(controller.wheelDeltas.empty());

    // The wheel events carry no modifier, so it is this key press, noted by the key handler, that
    // turns the next wheel turn over to the controller.
    sendKey(view, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(controller.getKeyHdlr().isCtrlHeld());
    sendWheelDown(*view.viewport());
    EXPECT_EQ(controller.wheelDeltas, std::vector<int>{-120});
    EXPECT_EQ(view.getVScrollPos(), scrolled);

    // The release clears the record, and the same wheel event scrolls the view again.
    sendKey(view, QEvent::KeyRelease, Qt::Key_Control);
    sendWheelDown(*view.viewport());
    EXPECT_GT(view.getVScrollPos(), scrolled);
    EXPECT_EQ(controller.wheelDeltas.size(), 1u);
}

// Keys pressed on the view reach the key handler by the key, whatever character Shift makes of
// it; keys held with Alt (and not Ctrl) belong to the menus and never reach it.
TEST_F(FwViewTest, TheKeyHandlerGetsTheKeyPressedAndNoKeyHeldWithAlt)
{
    FwView view;
    RecordingController controller(view);
    activeViewController = &controller;
    const ScopedViewsReady ready;
    // The list view: the rows of 1 and 2 act in the calendar only, so the code alone is seen.
    CfgVars::actViewCateg = 2;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    constexpr int untouched = VK_F1 + 10;  // F11: a key without an action

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
        std::string call;
    };
    // A case expecting untouched means that the key did not arrive, since F11's code is then still
    // the last one. Key_Equal appears with two meanings: with Shift it is the German 0 key,
    // without Shift the US plus key. The plain F10 is withheld even without Alt.
    const Case cases[] = {
        // The German and the US layout: Shift makes characters of the digits, plus and minus.
        {Qt::Key_Exclam, ctrlShift, '1', ""},
        {Qt::Key_QuoteDbl, ctrlShift, '2', ""},
        {Qt::Key_At, ctrlShift, '2', ""},
        {Qt::Key_Equal, Qt::ShiftModifier, '0', ""},
        {Qt::Key_0, Qt::ControlModifier, '0', "restoreNormalSizes()"},
        {Qt::Key_Asterisk, Qt::ShiftModifier, VK_OEM_PLUS, "changeEventGap(1)"},
        {Qt::Key_Asterisk, ctrlShift, VK_OEM_PLUS, "changeLineSpacing(1)"},
        {Qt::Key_Plus, Qt::ShiftModifier, VK_OEM_PLUS, "changeEventGap(1)"},
        {Qt::Key_Plus, Qt::ControlModifier, VK_OEM_PLUS, "changeFontSize(1)"},
        {Qt::Key_Equal, Qt::ControlModifier, VK_OEM_PLUS, "changeFontSize(1)"},
        {Qt::Key_Underscore, Qt::ShiftModifier, VK_OEM_MINUS, "changeEventGap(-1)"},
        {Qt::Key_Underscore, ctrlShift, VK_OEM_MINUS, "changeLineSpacing(-1)"},
        // The number pad has codes of its own.
        {Qt::Key_Plus, keypad | Qt::ShiftModifier, VK_ADD, "changeEventGap(1)"},
        {Qt::Key_Minus, keypad | ctrlShift, VK_SUBTRACT, "changeLineSpacing(-1)"},
        {Qt::Key_Asterisk, keypad | Qt::ShiftModifier, VK_MULTIPLY, ""},
        // Alt without Ctrl keeps the key from the handler.
        {Qt::Key_Delete, Qt::AltModifier, untouched, ""},
        {Qt::Key_Backspace, Qt::AltModifier, untouched, ""},
        {Qt::Key_K, Qt::AltModifier, untouched, ""},
        {Qt::Key_F10, Qt::NoModifier, untouched, ""},
        {Qt::Key_Delete, Qt::NoModifier, VK_DELETE, "deleteSelectedEvents(3)"},
        {Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier, VK_DELETE, "deleteSelectedEvents(3)"},
    };
    for (const Case& c : cases) {
        // Sets the handler's last key to a known value, so a key that is held back can be told
        // from one that arrived.
        QTest::keyClick(&view, Qt::Key_F11);
        ASSERT_EQ(controller.getKeyHdlr().getLastVirtualKey(), untouched);
        // Cleared after the F11 click, so that the list holds just what the case's own key causes.
        controller.calls.clear();
        QTest::keyClick(&view, c.key, c.modifiers);
        const std::string trace = std::to_string(c.key) + " " + std::to_string(c.modifiers.toInt());
        EXPECT_EQ(controller.getKeyHdlr().getLastVirtualKey(), c.code) << trace;
        EXPECT_EQ(controller.calls, c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call})
            << trace;
    }
}

// A dialog opened by a shortcut takes the keyboard before the modifiers are let go, so the view
// sees their presses and never their releases; the next key counts the modifiers it is pressed
// with, not those of the record.
TEST_F(FwViewTest, ModifiersReleasedWhileADialogHadTheKeyboardDoNotStickToTheNextKey)
{
    FwView view;
    RecordingController controller(view);
    activeViewController = &controller;
    const ScopedViewsReady ready;
    CfgVars::actView = CfgVars::calViewNum;
    CfgVars::actViewCateg = CfgVars::calViewCateg;
    // Takes the setting's value before the next line changes it; the order of the two lines
    // matters.
    const RestoreOnExit<bool> letters{CfgVars::enablePureLetterShortcuts};
    CfgVars::enablePureLetterShortcuts = true;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

    struct Case {
        const char* name;
        // The modifier presses the view saw before the dialog took the keyboard.
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> missedReleases;
        Qt::KeyboardModifiers gModifiers;
        bool goToDateShown;
        std::vector<std::string> calls;
    };
    // The modifiers grow with each press, as on a keyboard: Ctrl reports itself, then Shift
    // reports both.
    const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> ctrlShiftHeld{{Qt::Key_Control, ctrl},
                                                                            {Qt::Key_Shift, ctrlShift}};
    // Each wrong result would show: a stale Shift would turn Strg+G into Strg+Umsch+G and toggle
    // the birthdays instead of opening the date dialog, and a stale Ctrl would make the plain G
    // open that dialog. The third case really holds both keys and must still toggle.
    const Case cases[] = {
        {"Strg+Umsch held into a dialog, then Strg+G", ctrlShiftHeld, ctrl, true, {}},
        {"Strg held into a dialog, then G", {{Qt::Key_Control, ctrl}}, Qt::NoModifier, false, {"toggleBirthdays()"}},
        {"Strg+Umsch held into a dialog, then Strg+Umsch+G", ctrlShiftHeld, ctrlShift, false, {"toggleBirthdays()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller.calls.clear();
        for (const auto& [key, modifiers] : c.missedReleases)
            sendKey(view, QEvent::KeyPress, key, modifiers);
        // Whatever dialog the key opens is noted and closed.
        std::string shownTitle;
        // Queued before the key is sent, because a modal dialog keeps sendKey from returning; the
        // timer then fires in the dialog's own event loop and closes it. If no dialog opens, it
        // fires in processEvents() below, still within the life of shownTitle, and leaves the
        // title empty.
        QTimer::singleShot(0, [&shownTitle] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shownTitle = dialog->windowTitle().toStdString();
                dialog->reject();
            }
        });
        if (c.gModifiers.testFlag(Qt::ControlModifier))
            sendKey(view, QEvent::KeyPress, Qt::Key_Control, ctrl);
        if (c.gModifiers.testFlag(Qt::ShiftModifier))
            sendKey(view, QEvent::KeyPress, Qt::Key_Shift, c.gModifiers);
        sendKey(view, QEvent::KeyPress, Qt::Key_G, c.gModifiers);
        QApplication::processEvents();
        EXPECT_EQ(shownTitle, c.goToDateShown ? "Gehe zu absolutem Datum" : "");
        EXPECT_EQ(controller.calls, c.calls);
        // Keeps this case's Ctrl from being recorded as held when the next case starts.
        sendKey(view, QEvent::KeyRelease, Qt::Key_Control);
    }
}

// The view gets the keyboard back from a dialog that took the modifiers' releases: a click or a
// wheel turn then counts the modifiers held now, not the record of the presses.
TEST_F(FwViewTest, TheKeyboardBackFromADialogForgetsTheModifiersNoLongerHeld)
{
    FwView view;
    RecordingController controller(view);
    activeViewController = &controller;
    const ScopedViewsReady ready;
    sendKey(view, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    sendKey(view, QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(controller.getKeyHdlr().isCtrlHeld());
    ASSERT_TRUE(controller.getKeyHdlr().isShiftHeld());
    // The dialog gets the releases.
    QWidget dialog;
    QTest::keyRelease(&dialog, Qt::Key_Shift, Qt::ControlModifier);
    QTest::keyRelease(&dialog, Qt::Key_Control);
    // Confirms that the record is out of date at this point; otherwise the checks after the focus
    // event would prove nothing.
    ASSERT_TRUE(controller.getKeyHdlr().isCtrlHeld());
    QFocusEvent focusBack(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&view, &focusBack);
    EXPECT_FALSE(controller.getKeyHdlr().isCtrlHeld());
    EXPECT_FALSE(controller.getKeyHdlr().isShiftHeld());
}

TEST_F(FwViewTest, ATouchpadZoomReachesTheControllerInWholeSteps)
{
    FwView view;
    view.resize(400, 300);
    ScriptedController controller(view);
    activeViewController = &controller;

    // Traced: 0.06 is less than a step and reports nothing; the second makes 0.12, one step of 2,
    // and leaves 0.02; -0.25 then makes -0.23, two steps back, reported as -4.
    for (const double scaleDelta : {0.06, 0.06, -0.25}) {
        QNativeGestureEvent event(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, QPointF(20, 20),
                                  QPointF(20, 20), view.viewport()->mapToGlobal(QPointF(20, 20)), scaleDelta,
                                  QPointF());
        QApplication::sendEvent(view.viewport(), &event);
    }
    // A tenth of scale is a distance of 2; what is left of a step waits for the next event.
    EXPECT_EQ(controller.zoomDistances, (std::vector<int>{2, -4}));
}

TEST_F(FwViewTest, QuickInfoFollowsTheMouseAsTheSettingsSayAndTheStatusLineAlways)
{
    FwView view;
    view.resize(400, 300);
    struct Case {
        bool doShow;
        bool ctrlOnly;
        Qt::KeyboardModifiers modifiers;
        bool follows;
    };
    // The last case shows that Ctrl does not bring up the quick info when it is switched off
    // altogether.
    const Case cases[] = {{true, false, Qt::NoModifier, true},
                          {true, true, Qt::NoModifier, false},
                          {true, true, Qt::ControlModifier, true},
                          {false, false, Qt::ControlModifier, false}};
    int x = 10;
    for (const Case& c : cases) {
        CfgVars::doShowQuickInfo = c.doShow;
        CfgVars::doShowQuickInfoOnCtrlKeyOnly = c.ctrlOnly;
        const QorQuickInfo& quickInfo = *activeViewController->getQuickInfo();
        // Where the quick info must not follow, its last position has to stay at this value from
        // before the move.
        const int before = quickInfo.getLastMouseX();
        const int statusUpdates = hooks.statusUpdates;
        // Moves closer than 12 pixels or 10 ms count as jitter of the resting mouse.
        x += 20;
        state.clock.advanceMs(50);
        sendMouse(*view.viewport(), QEvent::MouseMove, Qt::NoButton, {x, 40}, c.modifiers);
        EXPECT_EQ(quickInfo.getLastMouseX(), c.follows ? x : before) << x;
        EXPECT_EQ(hooks.statusUpdates, statusUpdates + 1) << x;
    }
}

// The start-up creates the documents and finds no calendar file: the paint pass draws the notice
// through the calendar document, in the bold display font, in the middle of the window's width and
// a third down its height.
TEST_F(FwViewTest, WithoutACalendarFileTheViewShowsTheBoldBanner)
{
    hooks.startupAction = [] { ASSERT_NE(activeViewController->createDocuments(), nullptr); };
    FwView view;
    view.resize(800, 600);
    const QImage image = view.grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QString dir = QStringLiteral(ZANDREL_TEST_OUTPUT_DIR "/view-renders");
    // QImage::save does not create folders, so the path must exist first.
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + "/FwView-no-calendar.png"));

    // The banner's black text: where its pixels lie.
    QRect banner;
    // Joins the dark pixels into their bounding box; uniting with the empty rectangle at the start
    // gives just the first pixel. The threshold of 80 leaves out the paler edge pixels of smoothed
    // text. One dark pixel elsewhere would stretch the box and fail the centre checks.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 80)
                banner |= QRect(x, y, 1, 1);
    ASSERT_FALSE(banner.isEmpty());
    // The room taken by the split bar: 9 pixels for a position below 1, otherwise the position
    // plus 8, so 200 gives 208.
    const int splitBarRoom = CfgVars::splitBarPosX < 1 ? 9 : CfgVars::splitBarPosX + 8;
    const int centreX = (getMainWndUsableWidth() - splitBarRoom) / 2;
    // With a normalHeight of 600 this is 0.33 * 494, cut to 163.
    const int centreY = static_cast<int>(0.33 * (mainFrame.shown.normalHeight - 106));
    EXPECT_NEAR(banner.center().x(), centreX, 4);
    EXPECT_NEAR(banner.center().y(), centreY, 4);
    // Low enough for a single line of text.
    EXPECT_LT(banner.height(), 20);

    // As wide as the text in bold, which is clearly wider than in normal weight.
    const QString text = ui::toQString("Keine Datei mit Eventdaten geöffnet"_w1252);
    const auto widthIn = [&](int i_weight) {
        return QFontMetrics(ui::makeFont(CfgVars::fontPointSize, i_weight, CfgVars::fontName)).horizontalAdvance(text);
    };
    // Asks which weight's width is nearer instead of demanding an exact match, since the text
    // advance includes spacing at the ends that leaves no dark pixels.
    EXPECT_LT(std::abs(banner.width() - widthIn(700)), std::abs(banner.width() - widthIn(400)));
}

// The first paint makes the main view the frame's active view once it is over; later paints leave
// the focus where the user put it.
TEST_F(FwViewTest, TheFirstPaintMakesTheViewTheFramesActiveView)
{
    FwView view;
    view.resize(400, 300);
    makeViewActiveOnPaint = true;
    RecordingSurface surface;
    activeViewController->paint(surface);
    EXPECT_FALSE(makeViewActiveOnPaint);
    // The paint clears the flag at once but only queues the activation, which the event loop then
    // carries out.
    EXPECT_EQ(mainFrame.viewActivations, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(mainFrame.viewActivations, 1);

    activeViewController->paint(surface);
    QCoreApplication::processEvents();
    EXPECT_EQ(mainFrame.viewActivations, 1);
}

// A page printed from inside a paint, or a draw that asks for an update, must not start a paint of
// the screen inside the pass: the update is scheduled and follows afterwards.
TEST_F(FwViewTest, AnUpdateAskedForInsideAPaintOnlySchedulesOne)
{
    FwView view;
    view.resize(400, 300);
    // Shown and processed first, so that the window's own first paints are over before the
    // counting document takes their place.
    view.show();
    QCoreApplication::processEvents();
    CountingDoc<DocCal> doc(*calendarViewController);
    calendarDoc = &doc;
    FwView::setActiveViewController(2);
    int depth = 0;
    int deepest = 0;
    // The depth rises above 1 if a draw starts while another is still running; deepest keeps the
    // highest value seen.
    doc.onDraw = [&](gfx::Surface&) {
        ++depth;
        deepest = std::max(deepest, depth);
        // Asks in the first pass only; a request from each pass would schedule repaints without
        // end.
        if (doc.passes.size() == 1)
            view.updateWindow();
        --depth;
    };

    RecordingSurface page;
    activeViewController->paint(page);
    EXPECT_EQ(deepest, 1);
    ASSERT_EQ(doc.passes.size(), 1u);
    QCoreApplication::processEvents();
    // At least two, as the window system may ask for further paints besides the scheduled one.
    EXPECT_GE(doc.passes.size(), 2u);
    EXPECT_EQ(deepest, 1);
    // The document is a local and is destroyed before the view, so the global pointer must be
    // cleared first.
    calendarDoc = nullptr;
}

TEST_F(FwViewTest, ScrollCodesMoveTheView)
{
    FwView view;
    view.resize(400, 300);
    view.setScrollSizes({400, 5000}, {300, 200}, {10, 10});
    // A client height of 300 would give 4700. The thumb position 9999 below is beyond it and is
    // cut back to this value.
    const int bottom = 5000 - view.getClientHeight();
    view.onVScroll(SB_PAGEDOWN, 0);
    EXPECT_EQ(view.getVScrollPos(), 200);
    view.onVScroll(SB_LINEUP, 0);
    EXPECT_EQ(view.getVScrollPos(), 190);
    view.onVScroll(SB_THUMBPOSITION, 9999);
    EXPECT_EQ(view.getVScrollPos(), bottom);
    view.onVScroll(SB_TOP, 0);
    EXPECT_EQ(view.getVScrollPos(), 0);
    EXPECT_EQ(view.getHScrollPos(), 0);  // the content is no wider than the view
}

// The background thread must be joined before the controllers go: a tick that runs while the view
// is destroyed still finds them, and ThreadSanitizer sees every tick end before they are freed.
TEST_F(FwViewTest, TheBackgroundThreadEndsBeforeTheControllersGo)
{
    std::mutex mutex;
    std::condition_variable changed;
    // ticks and isDestroying are shared with the background thread and are touched under the
    // mutex.
    int ticks = 0;
    bool isDestroying = false;
    std::atomic<bool> sawControllerMissing = false;
    // Set before the view is built, because the view starts the thread. The first tick waits
    // inside until the test lets it go, then looks at the controllers with the mutex released;
    // later ticks do not wait.
    setBackgroundTickBody([&] {
        {
            std::unique_lock lock(mutex);
            ++ticks;
            changed.notify_all();
            changed.wait(lock, [&] { return isDestroying; });
        }
        if (calendarViewController == nullptr || listViewController == nullptr)
            sawControllerMissing = true;
    });

    auto view = std::make_unique<FwView>();
    {
        std::unique_lock lock(mutex);
        // The predicate also covers a tick that came before the wait began, and the time limit
        // turns a thread that does not start into a failure instead of a hang.
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return ticks > 0; }));
        // Must come before view.reset(): destruction joins the thread, and a tick still waiting
        // for this flag would keep the join from returning. Set right before it, it lets the tick
        // run on while the view is being destroyed.
        isDestroying = true;
        changed.notify_all();
    }
    view.reset();
    EXPECT_FALSE(sawControllerMissing);
    EXPECT_EQ(calendarViewController, nullptr);
}

}  // namespace

#include "common/FakeMainFrame.h"
#include "common/FakeViewHooks.h"
#include "common/ScopedViewsReady.h"
#include "navigation/KeyHdlr.h"
#include "settings/CfgVarsSnapshot.h"
#include "views/FwView.h"
#include "views/ViewTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A list controller that counts the left clicks that reach it.
class ClickCountingList final : public ViewList {
public:
    using ViewList::ViewList;

    void onLButtonDown(unsigned, int, int) override { ++clicks; }

    int clicks = 0;
};

void postRepeatedDown(QWidget& io_view, int i_count)
{
    for (int i = 0; i < i_count; ++i)
        QApplication::postEvent(&io_view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true));
}

// The list controller on a view of 400 x 300 pixels with 10-pixel lines, over a loaded calendar.
class KeyRepeatTest : public ::testing::Test {
protected:
    KeyRepeatTest()
    {
        mainFrame.shown = {MAINWND_SHOWN_NORMAL, 800, 600, true, true, true, 0};
        view.resize(400, 300);
        view.setScrollSizes({400, 5000}, {300, 200}, {10, 10});
        activeViewController = &controller;
        CfgVars::actView = 3;
        CfgVars::actViewCateg = 2;
        areEventArraysLoaded = true;
    }
    ~KeyRepeatTest() override
    {
        areEventArraysLoaded = false;
        activeViewController = nullptr;
    }

    ViewStateGuard state;
    CfgVarsSnapshot cfg;
    FakeMainFrame mainFrame;
    FakeViewHooks hooks;
    ScopedViewsReady ready;
    FwView view;
    ClickCountingList controller{view};
};

TEST_F(KeyRepeatTest, RepeatsThatPileUpDuringAStepAreDroppedButAQueuedClickIsDelivered)
{
    CfgVars::scrollDelayDayMs = 5;

    QKeyEvent firstPress(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&view, &firstPress);
    EXPECT_EQ(view.getVScrollPos(), 10);

    // The held key's repeats arrive before the step's pace has passed, with a click among them.
    postRepeatedDown(view, 3);
    const QPoint at(20, 20);
    QApplication::postEvent(view.viewport(), new QMouseEvent(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at),
                                                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    postRepeatedDown(view, 3);
    QApplication::processEvents();
    EXPECT_EQ(controller.clicks, 1);
    EXPECT_EQ(view.getVScrollPos(), 10);

    // Once the pace has passed the held key steps again.
    state.clock.advanceMs(5);
    postRepeatedDown(view, 2);
    QApplication::processEvents();
    EXPECT_EQ(view.getVScrollPos(), 20);
}

// A held key whose action is slow: the repeats the window system stamped while the action ran are
// dropped, the next one stamped after it acts again; a press of its own always acts.
TEST_F(KeyRepeatTest, RepeatsStampedWhileAnyKeysActionRanAreDropped)
{
    int runs = 0;
    const auto slowCommand = [&](int) {
        ++runs;
        state.clock.advanceMs(200);
    };
    struct RunnerBack {
        ~RunnerBack() { KeyHdlr::setCommandRunner(std::move(previous)); }
        KeyHdlr::CommandRunner previous;
    } runnerBack{KeyHdlr::setCommandRunner(slowCommand)};
    // Ctrl+Shift+F runs a command and sets no pace of its own.
    const auto ctrlShiftF = [&](std::uint64_t i_stamp, bool i_repeat) {
        auto* event = new QKeyEvent(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier, QString(),
                                    i_repeat);
        event->setTimestamp(i_stamp);
        QApplication::postEvent(&view, event);
        QApplication::processEvents();
    };

    ctrlShiftF(1000, false);
    EXPECT_EQ(runs, 1);
    for (const std::uint64_t stamp : {1030, 1100, 1199})
        ctrlShiftF(stamp, true);
    EXPECT_EQ(runs, 1) << "stamped while the action ran";
    ctrlShiftF(1230, true);
    EXPECT_EQ(runs, 2);
    ctrlShiftF(1300, true);
    EXPECT_EQ(runs, 2) << "stamped while the second action ran";
    ctrlShiftF(1300, false);
    EXPECT_EQ(runs, 3) << "a press of its own";
}

}  // namespace

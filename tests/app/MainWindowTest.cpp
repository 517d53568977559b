// The main window over a real calendar: what the start builds and shows, and how the window keeps
// its splitter, title, placement and colours.
#include "MainWindowTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CheckTimerEvents.h"
#include "app/FwApp.h"
#include "app/MainFrameLook.h"
#include "app/MainWindowTitle.h"
#include "app/QorSplitterWnd.h"
#include "app/ProgramEnd.h"
#include "app/StartEndOnSignal.h"
#include "app/TerminationSignals.h"
#include "common/FakeDiskSpaceProbe.h"
#include "common/FileBytes.h"
#include "datetime/DisplayPeriod.h"
#include "settings/Persistent.h"
#include "store/CalendarLockFile.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "dialogs/MsgBoxDialogPresenter.h"
#include "messages/OpenDialogCount.h"
#include "foundation/LayoutSizes.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/StatusLine.h"
#include "navigation/QorCalCtrl.h"
#include "navigation/VeskCtrlView.h"
#include "options/OptNavigViewPage.h"
#include "options/OptionsDialog.h"
#include "qtplatform/QtFileChooser.h"
#include "qtplatform/UiColour.h"
#include "render/ColourThemes.h"
#include "render/ViewLookPalette.h"
#include "settings/OptionValueTexts.h"
#include "views/CommandSpec.h"
#include "views/FwView.h"
#include "views/OptionsDialogLauncher.h"
#include "views/ToolBarButtons.h"
#include "views/ToolBarCustomizeDialog.h"
#include "views/ViewGlobals.h"
#include "dialogs/ModalDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QWindow>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace {

int countColour(const QImage& i_image, const QColor& i_colour)
{
    int count = 0;
    for (int y = 0; y < i_image.height(); ++y)
        for (int x = 0; x < i_image.width(); ++x)
            count += i_image.pixelColor(x, y) == i_colour ? 1 : 0;
    return count;
}

class MainFrameTest : public MainWindowTest {
protected:
    MainFrameTest()
    {
        state.clock.setLocal(2024, 3, 27, 9, 30);
        todayDate.setToday();
        buildNumberStringTable();
    }
};

TEST_F(MainFrameTest, ShowsTheCalendarBesideTheNavigationPane)
{
    useCalendar("views/calendar-2024.qzv");
    storePlacement(0, 0, 1600, 1000);
    CfgVars::doShowCalCtrlBar = true;
    CfgVars::splitBarPosX = 240;
    // The pane keeps the stored width instead of fitting it to its months.
    const RestoreOnExit<bool> autoWidth(CfgVars::doAutoChangeCalCtrlSizeX);
    CfgVars::doAutoChangeCalCtrlSizeX = false;
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    CMainFrame& frame = *app.getMainFrame();
    EXPECT_TRUE(viewsReady);
    EXPECT_TRUE(app.mainWindowShownAtStart);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.windowTitle().toStdString(), progNameAndVersionStr + " - " + evDataFileFullPathStr);
    ASSERT_EQ(frame.getSplitter()->count(), 2);
    EXPECT_NE(dynamic_cast<VeskCtrlView*>(frame.getSplitter()->widget(0)), nullptr);
    EXPECT_EQ(frame.getSplitter()->widget(1), frame.getFwView());
    EXPECT_EQ(frame.getSplitterColumn0Width(), 240);
    EXPECT_GT(lastDispEvtIdx, 10);
    EXPECT_TRUE(boxesShown().empty());

    // The status bar shows the summary and the zone offset from the start, and the clock.
    updateStatusClock();
    const QList<QLabel*> panes = frame.statusBar()->findChildren<QLabel*>();
    // Then the scroll-lock indicator, empty where the desktop does not tell the lock.
    ASSERT_EQ(panes.size(), 4);
    EXPECT_TRUE(panes[0]->text().startsWith("Arten: G+T+S")) << panes[0]->text().toStdString();
    EXPECT_TRUE(panes[1]->text().startsWith("  GMT")) << panes[1]->text().toStdString();
    EXPECT_TRUE(panes[2]->text().contains("27.03.2024, 09:30")) << panes[2]->text().toStdString();
    EXPECT_TRUE(panes[3]->text().isEmpty());
    QCoreApplication::processEvents();  // the status bar lays its panes out anew

    // Timer 3's first step lays the navigation pane out, as 77 ms after the start; the first width
    // that the start gave the setting yields to the width the pane has.
    frame.getFwView()->getCheckTimerEvents()->onNavPaneSyncTick();
    EXPECT_EQ(CfgVars::splitBarPosX, 240);
    QCoreApplication::processEvents();
    frame.grab();  // the first pass after a change only measures
    const QImage image = frame.grab().toImage();
    const QString dir = QStringLiteral(ZANDREL_TEST_OUTPUT_DIR "/window-renders");
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + "/main-window-calendar-2024.png"));
    // The calendar's rows are drawn right of the navigation pane, not in it.
    const QImage view = image.copy(frame.getFwView()->mapTo(&frame, QPoint(0, 0)).x(), 0, 400, image.height());
    EXPECT_GT(countColour(view, ui::toQColor(viewBgColour)), 10000);
    EXPECT_EQ(countColour(image.copy(0, 0, 200, image.height()), ui::toQColor(viewBgColour)), 0);
}

// The colour variant chosen in the options draws the navigation pane's months anew at once: they
// show the variant's colours after OK, without a change of view.
TEST_F(MainFrameTest, TheChosenColourVariantRecoloursTheNavigationPaneAtOnce)
{
    useCalendar("views/calendar-2024.qzv");
    storePlacement(0, 0, 1600, 1000);
    CfgVars::doShowCalCtrlBar = true;
    CfgVars::calCtrlTextColorMode = 0;
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    CMainFrame& frame = *app.getMainFrame();
    auto* pane = dynamic_cast<VeskCtrlView*>(frame.getSplitter()->widget(0));
    ASSERT_NE(pane, nullptr);
    QCoreApplication::processEvents();
    const NavCalColours variantA = pane->getCalCtrl().getColours();
    whenShown<OptionsDialog>([](OptionsDialog& io_sheet) {
        ASSERT_TRUE(io_sheet.showPageOfIndex(OptNavigViewPage::pageIndex));
        auto* variants = static_cast<QComboBox*>(io_sheet.pageAt(OptNavigViewPage::pageIndex)
                                                     ->ctrl(OptNavigViewPage::colourVariantId));
        variants->setCurrentIndex(1);
        emit variants->activated(1);
        static_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDOK_DLGRESULT))->click();
    });
    showOptionsDialog(OptNavigViewPage::pageIndex);
    EXPECT_EQ(CfgVars::calCtrlTextColorMode, 1);
    const NavCalColours shown = pane->getCalCtrl().getColours();
    EXPECT_NE(shown, variantA);
    const NavCalColours palette{navCalBackColour, navCalTextColour, navCalTitleBackColour, navCalTitleTextColour};
    EXPECT_EQ(shown, palette);

    // The pane's own command for the next variant does the same.
    ASSERT_NE(activeViewController, nullptr);
    findCommandSpec(33224)->handler(*activeViewController);
    EXPECT_EQ(CfgVars::calCtrlTextColorMode, 2);
    const NavCalColours variantC = pane->getCalCtrl().getColours();
    EXPECT_NE(variantC, shown);
    EXPECT_EQ(variantC,
              (NavCalColours{navCalBackColour, navCalTextColour, navCalTitleBackColour, navCalTitleTextColour}));
}

TEST_F(MainFrameTest, AtTheNewYearTheCalendarShowsTheNewDay)
{
    state.clock.setLocal(2024, 12, 31, 23, 59);
    todayDate.setToday();
    useCalendar("views/calendar-2024.qzv");
    storePlacement(0, 0, 1600, 1000);
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    CheckTimerEvents& timers = *app.getMainFrame()->getFwView()->getCheckTimerEvents();
    timers.onDayChangeCheck();
    ASSERT_EQ(displayPeriodStart.getYear(), 2024);

    state.clock.setLocal(2025, 1, 1, 0, 0);
    timers.onDayChangeCheck();
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2025));
    ASSERT_NE(currentDoc, nullptr);
    EXPECT_EQ(currentDoc->curDate, CDate(1, 1, 2025));
}

TEST_F(MainFrameTest, ClampsTheSplitterToTheWorkArea)
{
    screen.facts.workAreaWidthPx = 700;
    struct Case {
        bool isNavPaneShown;
        int storedWidth;
    };
    const RestoreOnExit<bool> autoWidth(CfgVars::doAutoChangeCalCtrlSizeX);
    CfgVars::doAutoChangeCalCtrlSizeX = false;
    for (const Case& c : std::vector<Case>{{true, 5000}, {true, -30}, {false, 300}}) {
        SCOPED_TRACE(c.storedWidth);
        CfgVars::doShowCalCtrlBar = c.isNavPaneShown;
        CfgVars::splitBarPosX = c.storedWidth;
        CMainFrame frame;
        frame.resize(1200, 800);
        frame.show();
        frame.grab();
        // A shown pane has a width of its own within the work area (without a stored width the
        // width of its months), which its first paint gives the setting; a hidden one a closed column.
        if (c.isNavPaneShown) {
            EXPECT_GT(frame.getSplitterColumn0Width(), 0);
            EXPECT_LE(frame.getSplitterColumn0Width(), 700);
            EXPECT_EQ(CfgVars::splitBarPosX, frame.getSplitterColumn0Width());
        } else {
            EXPECT_EQ(frame.getSplitterColumn0Width(), 0);
        }
        frame.setSplitterColumn0Width(1000);
        EXPECT_EQ(frame.getSplitterColumn0Width(), 700);
        frame.setSplitterColumn0Width(-5);
        EXPECT_EQ(frame.getSplitterColumn0Width(), 0);
        frame.setSplitterColumn0Width(250);
        EXPECT_EQ(frame.getSplitterColumn0Width(), 250);
    }
}

TEST_F(MainFrameTest, TitleNamesTheFileAndTheReadOnlyUse)
{
    const std::string start = progNameAndVersionStr + " - ";
    const std::string readOnly = std::string(theStringMgr().getStr(833)) + " - ";
    struct Case {
        bool isReadOnly;
        std::string text;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{{false, "", start + evDataFileFullPathStr},
                                           {false, "Import.ics", start + "Import.ics"},
                                           {true, "", start + readOnly + evDataFileFullPathStr},
                                           {true, "Kopie", start + readOnly + "Kopie"}}) {
        SCOPED_TRACE(c.expected);
        isReadOnlyDataMode = c.isReadOnly;
        EXPECT_EQ(composeMainWindowTitle(c.text), c.expected);
    }
}

TEST_F(MainFrameTest, KeepsItsPlacementAndAsksForMaximisingUnlessMaximised)
{
    storePlacement(100, 120, 1100, 820);
    CfgVars::doShowPreferMaximizeHint = true;
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    CMainFrame& frame = *app.getMainFrame();
    // Shown normally: the hint once, and the window where the settings put it.
    ASSERT_EQ(boxesShown().size(), 1u);
    EXPECT_TRUE(boxesShown()[0].text.starts_with("Es wird empfohlen, das Programm als maximiertes Fenster"));
    EXPECT_EQ(frame.normalGeometry(), QRect(100, 120, 1000, 700));
    EXPECT_TRUE(windowPlacementRestored);

    // A later move is kept, once the recording interval has passed, and marks the settings.
    settingsChanged = false;
    state.clock.advanceMs(50);
    frame.setGeometry(150, 160, 900, 600);
    EXPECT_EQ(CfgVars::mainWindowPosLeft, 150);
    EXPECT_EQ(CfgVars::mainWindowPosTop, 160);
    EXPECT_EQ(CfgVars::mainWindowPosRight, 1050);
    EXPECT_EQ(CfgVars::mainWindowPosBottom, 760);
    EXPECT_EQ(CfgVars::mainWindowState, SW_SHOWNORMAL);
    EXPECT_TRUE(settingsChanged);

    // A rectangle without a size keeps the window's size.
    CfgVars::doShowPreferMaximizeHint = false;
    const QSize size = frame.normalGeometry().size();
    storePlacement(40, 50, 40, 10);
    app.restoreWindowPlacement(SW_SHOWNORMAL);
    EXPECT_EQ(frame.normalGeometry(), QRect(QPoint(40, 50), size));

    // A rectangle far off the screen, as a screen that is gone leaves it, comes back onto the screen.
    storePlacement(-50000, 90000, -49500, 90400);
    app.restoreWindowPlacement(SW_SHOWNORMAL);
    const QRect screenArea = frame.screen()->availableGeometry();
    EXPECT_TRUE(screenArea.contains(frame.normalGeometry())) << screenArea.x() << "," << screenArea.y() << " "
                                                              << frame.normalGeometry().x() << ","
                                                              << frame.normalGeometry().y();
    EXPECT_EQ(frame.normalGeometry().size(), QSize(500, 400));
    storePlacement(150, 160, 1050, 760);
    CfgVars::doShowPreferMaximizeHint = true;

    // Maximised: no hint; the normal rectangle stays what it was, and the placement counts as
    // restored only once the hint has been shown.
    windowPlacementRestored = false;
    EXPECT_EQ(app.restoreWindowPlacement(SW_SHOWMAXIMIZED), 0);
    EXPECT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(CfgVars::mainWindowState, SW_SHOWMAXIMIZED);
    EXPECT_EQ(CfgVars::mainWindowPosRight, 1050);
    EXPECT_FALSE(windowPlacementRestored);
}

// The tray gives the window back at the placement last recorded, shown or not when clicked; it
// leaves the recording of moves as the start left it (a maximised start never records).
TEST_F(MainFrameTest, TheTrayGivesTheWindowBackAtItsRecordedPlacement)
{
    const RestoreOnExit<bool> toldOnce(noTrayNoticeShown);
    storePlacement(100, 120, 1100, 820);
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    CMainFrame& frame = *app.getMainFrame();
    struct Case {
        bool isRecording;
        bool leavesMaximised;
        bool isHidden;
        bool comesBackMaximised;
    };
    for (const Case& c : {Case{true, false, true, false}, Case{true, true, true, true},
                          Case{false, true, true, false}, Case{false, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.isRecording << c.leavesMaximised << c.isHidden);
        CfgVars::mainWindowState = SW_SHOWNORMAL;
        windowPlacementRestored = c.isRecording;
        if (c.leavesMaximised)
            frame.showMaximized();
        else
            frame.showNormal();
        state.clock.advanceMs(50);
        if (c.isHidden) {
            frame.hideWindowToTray();
            frame.hide();  // as the tray does where the test's desktop has none
        }
        frame.restoreFromTray();
        EXPECT_TRUE(frame.isVisible());
        EXPECT_FALSE(frame.isMinimized());
        EXPECT_EQ(frame.isMaximized(), c.comesBackMaximised);
        EXPECT_EQ(frame.normalGeometry(), QRect(100, 120, 1000, 700));
        EXPECT_EQ(windowPlacementRestored, c.isRecording);
    }
}

// Only a window on screen has a size for the layout: maximised the work area as it is now, shown
// normally its outer rectangle; minimised or in the tray none, whatever state it left.
TEST_F(MainFrameTest, TheWindowSizeCountsOnlyOnScreen)
{
    CMainFrame frame;
    frame.setGeometry(100, 120, 1000, 700);
    frame.showNormal();
    EXPECT_EQ(getMainWndWidth(), frame.frameGeometry().width());
    EXPECT_EQ(getMainWndHeight(), frame.frameGeometry().height());
    frame.showMaximized();
    screen.facts.workAreaWidthPx = 1800;
    screen.facts.workAreaHeightPx = 1000;
    EXPECT_EQ(getMainWndWidth(), 1800);
    EXPECT_EQ(getMainWndHeight(), 1000);
    frame.showMinimized();
    EXPECT_EQ(getMainWndWidth(), 0);
    frame.showMaximized();
    frame.hide();
    EXPECT_EQ(getMainWndHeight(), 0);
}

TEST_F(MainFrameTest, TheMaximisedFirstStartIsKept)
{
    CfgVars::mainWindowState = SW_SHOWMAXIMIZED;
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    CMainFrame& frame = *app.getMainFrame();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.isMaximized());
    EXPECT_EQ(CfgVars::mainWindowState, SW_SHOWMAXIMIZED);
}

TEST_F(MainFrameTest, SchemesColourTheWindowReadably)
{
    for (int look = 208; look <= 219; ++look) {
        SCOPED_TRACE(look);
        const std::optional<QPalette> palette = paletteForAppLook(look, QPalette());
        if (look >= 211 && look <= 214) {
            EXPECT_FALSE(palette);
            continue;
        }
        ASSERT_TRUE(palette);
        const QColor window = palette->color(QPalette::Window);
        EXPECT_EQ(window, ui::toQColor(getAppLookBaseColour(look)));
        for (const auto& [background, text] : {std::pair{QPalette::Window, QPalette::WindowText},
                                               std::pair{QPalette::Highlight, QPalette::HighlightedText}}) {
            const int contrast = std::abs(palette->color(background).lightness() - palette->color(text).lightness());
            EXPECT_GE(contrast, 100);
        }
    }
    CMainFrame frame;
    frame.onColorScheme(215);
    EXPECT_EQ(currentAppLookCmd, 215);
    EXPECT_EQ(frame.palette().color(QPalette::Window), ui::toQColor(getAppLookBaseColour(215)));
    const QColor blue = frame.palette().color(QPalette::Window);
    frame.onColorScheme(212);  // no colours of its own: the window keeps the ones it has
    EXPECT_EQ(currentAppLookCmd, 212);
    EXPECT_EQ(frame.palette().color(QPalette::Window), blue);
}

TEST_F(MainFrameTest, AutostartWithoutTrayShowsTheWindowMinimisedAndSaysSoOnce)
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "this desktop has a tray";
    const RestoreOnExit<bool> toldOnce(noTrayNoticeShown);
    noTrayNoticeShown = false;
    CfgVars::doAutoStart = true;
    CfgVars::autoStartType = 0;
    FwApp app;
    app.isAutoStartCall = true;
    ASSERT_TRUE(app.createMainWindow());
    CMainFrame& frame = *app.getMainFrame();
    EXPECT_FALSE(app.mainWindowShownAtStart);
    EXPECT_TRUE(frame.isMinimized());
    EXPECT_FALSE(frame.isTrayIconShown());
    // The window is never drawn, yet the reminder check is armed from the first tick on.
    ASSERT_NE(checkTimerEventsDlg, nullptr);
    checkTimerEventsDlg->onReminderTick();
    EXPECT_TRUE(checkTimerEventsDlg->reminderTickArmed);
    frame.hideWindowToTray();
    ASSERT_EQ(boxesShown().size(), 1u);
    EXPECT_NE(boxesShown()[0].text.find("keinen Infobereich"), std::string::npos);
}

// Without a tray the autostart's window waits minimised at its stored placement: the task bar gives
// it back there, maximised when it was, and then it records its moves; still minimised at the end,
// it keeps the stored state, as a window in the tray does.
TEST_F(MainFrameTest, AutostartWithoutTrayComesBackFromTheTaskBarAtItsStoredPlacement)
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "this desktop has a tray";
    const RestoreOnExit<bool> toldOnce(noTrayNoticeShown);
    for (const int stored : {SW_SHOWNORMAL, SW_SHOWMAXIMIZED}) {
        for (const bool isRaised : {true, false}) {
            SCOPED_TRACE(testing::Message() << stored << isRaised);
            noTrayNoticeShown = false;
            windowPlacementRestored = false;
            resetExitState();
            requestedProgramEnd.reset();
            storePlacement(100, 120, 1100, 820);
            CfgVars::mainWindowState = stored;
            CfgVars::doAutoStart = true;
            CfgVars::autoStartType = 0;
            CfgVars::doShowPreferMaximizeHint = true;
            CfgVars::doShowExitHint = false;
            const std::size_t boxesBefore = boxesShown().size();
            FwApp app;
            app.isAutoStartCall = true;
            ASSERT_TRUE(app.createMainWindow());
            CMainFrame& frame = *app.getMainFrame();
            EXPECT_TRUE(frame.isMinimized());
            EXPECT_EQ(frame.normalGeometry(), QRect(100, 120, 1000, 700));
            ASSERT_EQ(boxesShown().size(), boxesBefore + 1) << "the notice about the tray, no maximise hint";
            EXPECT_NE(boxesShown().back().text.find("keinen Infobereich"), std::string::npos);

            state.clock.advanceMs(50);
            if (isRaised) {
                // As the task bar does it: through the window system.
                frame.windowHandle()->setWindowStates(frame.windowState() & ~Qt::WindowMinimized);
                QApplication::processEvents();
                EXPECT_EQ(frame.isMaximized(), stored == SW_SHOWMAXIMIZED);
                EXPECT_EQ(frame.normalGeometry(), QRect(100, 120, 1000, 700));
                if (stored == SW_SHOWNORMAL) {
                    frame.setGeometry(150, 160, 900, 600);
                    EXPECT_EQ(CfgVars::mainWindowPosLeft, 150);
                    EXPECT_EQ(CfgVars::mainWindowPosBottom, 760);
                }
            }
            for (QAction* action : frame.getTrayMenu()->actions())
                if (action->data().toInt() == 57665)
                    action->trigger();
            ASSERT_TRUE(hasExitProcedureRun());
            EXPECT_EQ(CfgVars::mainWindowState, stored);
        }
    }
}

// With a tray the autostart's window waits there unshown. Ended from the tray menu or by the
// desktop's logout before it was ever shown, it leaves the stored placement as it was; shown from
// the tray, it comes at the stored placement and its end records where the user moved it.
TEST_F(MainFrameTest, AutostartIntoTheTrayKeepsTheStoredPlacementUntilTheWindowIsShown)
{
    const RestoreOnExit<std::function<bool()>> tray(desktopHasTray);
    desktopHasTray = [] { return true; };
    const auto runTrayCommand = [](CMainFrame& io_frame, int i_id) {
        for (QAction* action : io_frame.getTrayMenu()->actions())
            if (action->data().toInt() == i_id)
                action->trigger();
    };
    for (const bool isShown : {false, true}) {
        for (const bool byLogout : {false, true}) {
            SCOPED_TRACE(testing::Message() << isShown << byLogout);
            resetExitState();
            requestedProgramEnd.reset();
            storePlacement(100, 120, 1100, 820);
            CfgVars::doAutoStart = true;
            CfgVars::autoStartType = 0;
            CfgVars::doShowExitHint = false;
            FwApp app;
            app.isAutoStartCall = true;
            ASSERT_TRUE(app.createMainWindow());
            CMainFrame& frame = *app.getMainFrame();
            ASSERT_FALSE(app.mainWindowShownAtStart);
            ASSERT_TRUE(frame.isTrayIconShown());
            ASSERT_FALSE(frame.isVisible());

            state.clock.advanceMs(50);
            if (isShown) {
                runTrayCommand(frame, 33071);
                ASSERT_TRUE(frame.isVisible());
                EXPECT_EQ(frame.normalGeometry(), QRect(100, 120, 1000, 700));
                frame.setGeometry(150, 160, 900, 600);
            }
            if (byLogout)
                frame.endOnSignal();
            else
                runTrayCommand(frame, 57665);
            ASSERT_TRUE(hasExitProcedureRun());
            const QRect kept(QPoint(CfgVars::mainWindowPosLeft, CfgVars::mainWindowPosTop),
                             QPoint(CfgVars::mainWindowPosRight - 1, CfgVars::mainWindowPosBottom - 1));
            EXPECT_EQ(kept, isShown ? QRect(150, 160, 900, 600) : QRect(100, 120, 1000, 700));
            EXPECT_EQ(CfgVars::mainWindowState, SW_SHOWNORMAL);
        }
    }
}

// The toolbar ends in its "Anpassen..." button; what the user chooses there is shown at once, kept
// with the toolbar's place for the next start, also when the menu bar is reset, and given up with
// it when the toolbar is reset.
TEST_F(MainFrameTest, TheCustomisedToolBarIsKeptWithTheBarsState)
{
    const auto buttonsOf = [](const CMainFrame& i_frame) {
        std::vector<int> ids;
        for (const QAction* action : i_frame.findChild<QToolBar*>()->actions())
            ids.push_back(action->isSeparator() ? 0 : action->data().toInt());
        return ids;
    };
    CfgVars::doResetMenuBarPosOnStart = false;
    CfgVars::doResetToolBarPosOnStart = false;
    std::vector<int> shipped = defaultToolBarButtons();
    shipped.push_back(250);
    const std::vector<int> chosen{32920, 0, 57607, 250};
    {
        CMainFrame frame;
        ASSERT_EQ(buttonsOf(frame), shipped);
        EXPECT_EQ(frame.findChild<QToolBar*>()->actions().back()->text(), QStringLiteral("Anpassen..."));
        whenShown<ToolBarCustomizeDialog>([](ToolBarCustomizeDialog& io_dialog) {
            QListWidget& onBar = io_dialog.buttonList();
            while (onBar.count() > 0) {
                onBar.setCurrentRow(0);
                io_dialog.removeSelected();
            }
            for (const int id : {32920, 0, 57607}) {
                QListWidget& available = io_dialog.availableList();
                for (int row = 0; row < available.count(); ++row)
                    if (available.item(row)->data(Qt::UserRole).toInt() == id)
                        available.setCurrentRow(row);
                if (id == 0)
                    io_dialog.insertSeparator();
                else
                    io_dialog.addChosen();
            }
            io_dialog.accept();
        });
        frame.findChild<QToolBar*>()->actions().back()->trigger();
        EXPECT_EQ(buttonsOf(frame), chosen);
    }
    for (const bool isMenuBarReset : {false, true}) {
        CfgVars::doResetMenuBarPosOnStart = isMenuBarReset;
        CMainFrame frame;
        EXPECT_EQ(buttonsOf(frame), chosen) << "kept for the next start, menu bar reset " << isMenuBarReset;
    }
    CfgVars::doResetToolBarPosOnStart = true;
    CMainFrame frame;
    EXPECT_EQ(buttonsOf(frame), shipped);
}

// Alt+drag changes the toolbar as the dialog does: a button moved behind its neighbour and one
// dragged off the bar are shown at once and kept for the next start.
TEST_F(MainFrameTest, AltDragOnTheToolBarKeepsTheChangedButtons)
{
    const auto buttonsOf = [](const QToolBar& i_bar) {
        std::vector<int> ids;
        for (const QAction* action : i_bar.actions())
            ids.push_back(action->isSeparator() ? 0 : action->data().toInt());
        return ids;
    };
    const auto altDrag = [](QToolBar& io_bar, int i_id, const QPoint& i_drop) {
        for (QAction* action : io_bar.actions()) {
            if (action->data().toInt() != i_id)
                continue;
            QWidget* button = io_bar.widgetForAction(action);
            QTest::mousePress(button, Qt::LeftButton, Qt::AltModifier, button->rect().center());
            QTest::mouseMove(button, button->mapFrom(&io_bar, i_drop));
            QTest::mouseRelease(button, Qt::LeftButton, Qt::AltModifier, button->mapFrom(&io_bar, i_drop));
            QApplication::processEvents();
            return;
        }
        ADD_FAILURE() << "no button " << i_id;
    };
    CfgVars::doResetMenuBarPosOnStart = false;
    CfgVars::doResetToolBarPosOnStart = false;
    std::vector<int> expected = defaultToolBarButtons();
    ASSERT_EQ(std::vector<int>(expected.begin(), expected.begin() + 4), (std::vector<int>{57607, 57609, 0, 32920}));
    expected[0] = 57609;
    expected[1] = 57607;
    expected.erase(expected.begin() + 3);
    expected.push_back(250);
    {
        CMainFrame frame;
        frame.resize(1900, 1000);
        frame.show();
        QToolBar& bar = *frame.findChild<QToolBar*>();
        QApplication::processEvents();
        const QRect second = bar.widgetForAction(bar.actions()[1])->geometry();
        altDrag(bar, 57607, QPoint(second.right() - 2, second.center().y()));
        altDrag(bar, 32920, QPoint(second.center().x(), bar.height() + 60));
        EXPECT_EQ(buttonsOf(bar), expected);
    }
    CMainFrame frame;
    EXPECT_EQ(buttonsOf(*frame.findChild<QToolBar*>()), expected) << "kept for the next start";
}

// Follows whether a window is held by a running dialog, as Qt tells it.
class BlockedState final : public QObject {
public:
    explicit BlockedState(QWidget& io_window) : window(io_window) { window.installEventFilter(this); }
    ~BlockedState() override { window.removeEventFilter(this); }
    BlockedState(const BlockedState&) = delete;
    BlockedState& operator=(const BlockedState&) = delete;

    bool blocked = false;

protected:
    bool eventFilter(QObject*, QEvent* i_event) override
    {
        if (i_event->type() == QEvent::WindowBlocked)
            blocked = true;
        else if (i_event->type() == QEvent::WindowUnblocked)
            blocked = false;
        return false;
    }

private:
    QWidget& window;
};

// While a dialog is open (a reminder box shown with the window in the tray, say), the lines that
// open a dialog or end the program wait; showing the window and closing the menu still run. On an
// X desktop the tray icon is a window of its own, which a dialog modal to the whole program would
// keep from every click: the dialog holds the main window only, and a window of its own (standing
// in for the icon, which this desktop lacks) still answers. The window shown from the tray comes
// back held, with the dialog in front and active.
TEST_F(MainFrameTest, TrayMenuWaitsForAnOpenDialogOnlyWithTheLinesThatOpenDialogsOrEnd)
{
    useCalendar("views/calendar-2024.qzv");
    storePlacement(0, 0, 1600, 1000);
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    CMainFrame& frame = *app.getMainFrame();
    QMenu& menu = *frame.getTrayMenu();
    const auto enabledIds = [&menu] {
        Q_EMIT menu.aboutToShow();
        std::vector<int> ids;
        for (const QAction* action : menu.actions())
            if (action->isEnabled() && !action->isSeparator())
                ids.push_back(action->data().toInt());
        return ids;
    };
    // As the user chooses a line: a greyed one does nothing.
    const auto choose = [&menu](int i_id) {
        for (QAction* action : menu.actions())
            if (action->data().toInt() == i_id && action->isEnabled())
                action->trigger();
    };
    // Line 2 only closes the menu.
    const std::vector<int> trayLines{33071, 32860, 32774, 32808, 57664, 2, 57665};
    EXPECT_EQ(enabledIds(), trayLines);
    frame.hide();
    QWidget trayIconWindow;
    trayIconWindow.show();
    const BlockedState frameState(frame);
    const BlockedState iconState(trayIconWindow);
    bool optionsShown = false;
    whenShown<OptionsDialog>([&](OptionsDialog& io_sheet) {
        optionsShown = true;
        EXPECT_EQ(io_sheet.windowModality(), Qt::WindowModal);
        EXPECT_EQ(io_sheet.windowHandle()->transientParent(), frame.windowHandle());
        EXPECT_TRUE(frameState.blocked) << "nothing is edited behind the dialog";
        EXPECT_FALSE(iconState.blocked) << "the tray icon answers";
        EXPECT_EQ(enabledIds(), (std::vector<int>{33071, 2}));
        choose(2);
        EXPECT_FALSE(frame.isVisible());
        choose(33071);
        EXPECT_TRUE(frame.isVisible()) << "the window comes back beside the dialog";
        EXPECT_TRUE(frameState.blocked);
        EXPECT_EQ(QApplication::activeModalWidget(), &io_sheet);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &io_sheet) << "the keys typed next go into the dialog";
        // The window manager activates the window it maps: the keyboard goes on to the dialog.
        frame.activateWindow();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &io_sheet) << "the window held by the dialog keeps no keys";
        EXPECT_FALSE(windowPlacementRestored) << "the tray leaves the recording of moves as it was";
        choose(57665);
        EXPECT_FALSE(hasExitProcedureRun()) << "the end waits for the dialog";
        static_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDCANCEL_DLGRESULT))->click();
    });
    choose(32774);
    EXPECT_TRUE(optionsShown);
    EXPECT_FALSE(frameState.blocked);
    EXPECT_EQ(enabledIds(), trayLines);
    // The end command of the menu runs the orderly exit and asks for the program's end.
    CfgVars::doShowExitHint = false;
    choose(57665);
    EXPECT_TRUE(hasExitProcedureRun());
    EXPECT_EQ(requestedProgramEnd, 0);
}


}  // namespace

namespace {

// The end of a run over a real calendar, with the settings store of this test's settings file, not
// one another test left.
class MainFrameEndTest : public MainFrameTest {
protected:
    MainFrameEndTest()
    {
        useCalendar("views/calendar-2024.qzv");
        CfgVars::doShowExitHint = false;
        thePersistent = std::make_unique<Persistent>(settingsFilePathStr);
    }
    ~MainFrameEndTest() override { thePersistent.reset(); }
};

// The whole way: the end command closes the frame, the exit hands the last save to the running
// background thread, waits for it with the main loop's posted calls running, then gives up the lock.
TEST_F(MainFrameEndTest, TheEndCommandSavesThroughTheThreadAndGivesUpTheLock)
{
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    ASSERT_TRUE(viewsReady);
    ASSERT_TRUE(lockFileExists());
    normEvtArray[0].text = "Beim Beenden gespeichert";
    markEventDataModified();
    app.getMainFrame()->closeForExit();
    EXPECT_TRUE(hasExitProcedureRun());
    EXPECT_EQ(requestedProgramEnd, 0);
    EXPECT_FALSE(isEventDataModified);
    EXPECT_NE(readFileBytes(evDataFileFullPathStr).find("Beim Beenden gespeichert"), std::string::npos);
    EXPECT_FALSE(lockFileExists());
    EXPECT_TRUE(std::filesystem::exists(settingsFilePathStr));
    for (const platform::MsgBoxDesc& box : boxesShown())
        ADD_FAILURE() << box.title << ": " << box.text;
}

// Fails the test for a box still open after a while and closes it, instead of hanging the test
// where the orderly end left it open.
class LeftBoxCloser final {
public:
    LeftBoxCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a box stayed open: " << box->windowTitle().toStdString();
                box->done(QDialog::Rejected);
            }
        });
        timer.start(3000);
    }

private:
    QTimer timer;
};

// The main loop's stand-in, which a requested end leaves with its code.
class EndingLoop final {
public:
    EndingLoop()
    {
        programEndHandler.install([this](int i_code) {
            QTimer::singleShot(0, &loop, [this, i_code] { loop.exit(i_code); });
        });
    }
    ~EndingLoop() { programEndHandler.install({}); }
    EndingLoop(const EndingLoop&) = delete;
    EndingLoop& operator=(const EndingLoop&) = delete;

    int exec() { return loop.exec(); }

    QEventLoop loop;

private:
    LeftBoxCloser leftBoxes;
};

// A dialog that asks before it drops what was typed, when it is cancelled.
class AskingOnCancelDialog final : public QDialog {
public:
    void reject() override
    {
        answer = showMsgBoxDialog("Abbrechen", "Eingaben verwerfen?", 300, 200, true, true, NORMAL_MBKIND);
        QDialog::reject();
    }
    int answer = 0;
};

// A signal to end while a box is open: the exit must not run inside the box's loop, where the
// box's caller would go on with freed arrays. The box closes (it has no way out but its buttons),
// so do those its caller opens next (one of them asks on its way out), and the exit runs back in
// the main loop.
TEST_F(MainFrameEndTest, ASignalToEndInsideABoxEndsOnceBackInTheMainLoop)
{
    MsgBoxDialogPresenter realBoxes;
    const platform::ScopedMsgBoxPresenter installedBoxes(realBoxes);
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    CMainFrame& frame = *app.getMainFrame();
    normEvtArray[0].text = "Nach dem Signal gespeichert";
    markEventDataModified();
    const TerminationSignals endSignals([&frame] { frame.endOnSignal(); });

    EndingLoop mainLoop;
    std::vector<std::string> seenByCaller;
    bool exitRanInsideABox = true;
    QTimer::singleShot(0, &mainLoop.loop, [&] {
        QTimer::singleShot(50, [] { std::raise(SIGTERM); });
        const int first = showYesNoDlgWithCheckBox("Frage", "Weiter?", 300, 200, false, "Ja", "Nein", false);
        seenByCaller.push_back(normEvtArray.exists() ? normEvtArray[0].text : std::string());
        AskingOnCancelDialog asking;
        EXPECT_EQ(asking.exec(), QDialog::Rejected);
        EXPECT_EQ(asking.answer, IDCANCEL_MBRESULT);
        const int second = showMsgBoxDialog("Hinweis", "Noch eine Frage", 300, 200, false, false, NORMAL_MBKIND);
        seenByCaller.push_back(normEvtArray.exists() ? normEvtArray[0].text : std::string());
        exitRanInsideABox = hasExitProcedureRun();
        EXPECT_EQ(first, IDCANCEL_MBRESULT);
        EXPECT_EQ(second, IDCANCEL_MBRESULT);
    });
    const int loopCode = mainLoop.exec();

    EXPECT_EQ(loopCode, 0);
    EXPECT_FALSE(exitRanInsideABox);
    EXPECT_EQ(seenByCaller, (std::vector<std::string>(2, "Nach dem Signal gespeichert")));
    EXPECT_TRUE(hasExitProcedureRun());
    EXPECT_NE(readFileBytes(evDataFileFullPathStr).find("Nach dem Signal gespeichert"), std::string::npos);
    EXPECT_FALSE(lockFileExists());
}

// Records the titles of the dialogs shown while it lives; calls i_onFirst when the first shows.
class ShownDialogs final : public QObject {
public:
    explicit ShownDialogs(std::function<void()> i_onFirst) : onFirst(std::move(i_onFirst))
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~ShownDialogs() override { QApplication::instance()->removeEventFilter(this); }
    ShownDialogs(const ShownDialogs&) = delete;
    ShownDialogs& operator=(const ShownDialogs&) = delete;

    bool eventFilter(QObject* i_watched, QEvent* i_event) override
    {
        if (i_event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(i_watched)) {
                titles.push_back(dialog->windowTitle().toStdString());
                if (titles.size() == 1 && onFirst)
                    onFirst();
            }
        return false;
    }

    std::vector<std::string> titles;

private:
    std::function<void()> onFirst;
};

// A signal to end (a logout) on a full drive: the last save asks about the drive and offers its
// file chooser with no one there to answer. Both close, the file saved before stays as it was,
// and the program ends with code 0 and without its lock; also when the user's own exit was
// already asking about the drive.
class SignalOnFullDriveTest : public MainFrameEndTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SignalOnFullDriveTest, ClosesTheSaveQuestionsAndEnds)
{
    const bool isUsersExitAsking = GetParam();
    MsgBoxDialogPresenter realBoxes;
    const platform::ScopedMsgBoxPresenter installedBoxes(realBoxes);
    platform::QtFileChooser realChooser;
    const platform::ScopedFileChooser installedChooser(realChooser);
    FwApp app;
    ASSERT_TRUE(app.createMainWindow());
    CMainFrame& frame = *app.getMainFrame();
    const std::string saved = readFileBytes(evDataFileFullPathStr);
    normEvtArray[0].text = "Kein Platz mehr";
    markEventDataModified();
    const FakeDiskSpaceProbe fullDrive(0);
    const TerminationSignals endSignals([&frame] { frame.endOnSignal(); });

    EndingLoop mainLoop;
    const ShownDialogs shown([isUsersExitAsking] {
        if (isUsersExitAsking)
            std::raise(SIGTERM);
    });
    QTimer::singleShot(0, &mainLoop.loop, [isUsersExitAsking, &frame] {
        if (isUsersExitAsking)
            frame.closeForExit();
        else
            std::raise(SIGTERM);
    });
    const int loopCode = mainLoop.exec();

    EXPECT_EQ(loopCode, 0);
    EXPECT_GE(shown.titles.size(), 2u) << ::testing::PrintToString(shown.titles);
    EXPECT_TRUE(hasExitProcedureRun());
    EXPECT_EQ(readFileBytes(evDataFileFullPathStr), saved);
    EXPECT_FALSE(lockFileExists());
}

INSTANTIATE_TEST_SUITE_P(ExitRoads, SignalOnFullDriveTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i_info) {
                             return std::string(i_info.param ? "DuringTheUsersExit" : "WithoutExit");
                         });

}  // namespace

namespace {

// A signal to end while the start shows a box, before the main loop runs: the start is cut short
// with code 0, nothing is saved, the lock goes, and no box stays open.
struct StartBoxCase {
    const char* road;
    bool isCalendarDamaged;   // the damaged-calendar box while the frame is built
    bool isMaximiseHintDue;   // the hint box once the frame stands
};

std::size_t countUids(const std::string& i_calendar)
{
    std::size_t count = 0;
    for (std::size_t at = i_calendar.find("\"UID\""); at != std::string::npos; at = i_calendar.find("\"UID\"", at + 1))
        ++count;
    return count;
}

class StartEndOnSignalTest : public MainFrameEndTest, public ::testing::WithParamInterface<StartBoxCase> {};

TEST_P(StartEndOnSignalTest, EndsTheStartWhateverBoxItShows)
{
    MsgBoxDialogPresenter realBoxes;
    const platform::ScopedMsgBoxPresenter installedBoxes(realBoxes);
    if (GetParam().isCalendarDamaged) {
        std::string damaged = readFileBytes(evDataFileFullPathStr);
        const std::size_t middle = damaged.find("Steuerberater");
        ASSERT_NE(middle, std::string::npos);
        damaged.replace(middle - 20, 40, std::string(40, '\x01'));
        writeFileBytes(evDataFileFullPathStr, damaged);
    }
    const std::string calendarBefore = readFileBytes(evDataFileFullPathStr);
    CfgVars::mainWindowState = SW_SHOWNORMAL;
    CfgVars::doShowPreferMaximizeHint = GetParam().isMaximiseHintDue;

    bool isStarted = false;
    int boxesSeen = 0;
    {
        FwApp app;
        StartEndOnSignal startEnd;
        const TerminationSignals endSignals([&startEnd] { startEnd.end(); });
        // The signal comes once the start's first box is open; a box left open after it is closed
        // here with a failure instead of hanging the test.
        QTimer boxWatch;
        QObject::connect(&boxWatch, &QTimer::timeout, [&boxesSeen] {
            if (QApplication::activeModalWidget() != nullptr && ++boxesSeen == 1)
                std::raise(SIGTERM);
        });
        boxWatch.start(10);
        const LeftBoxCloser leftBoxes;
        isStarted = app.createMainWindow();
    }
    EXPECT_GE(boxesSeen, 1);
    EXPECT_EQ(isStarted, !GetParam().isCalendarDamaged);
    EXPECT_EQ(requestedProgramEnd, 0);
    // A calendar the start had not loaded stays as it was; one it had loaded keeps every event
    // (the start's own changes to it may be saved).
    if (GetParam().isCalendarDamaged)
        EXPECT_EQ(readFileBytes(evDataFileFullPathStr), calendarBefore);
    else
        EXPECT_EQ(countUids(readFileBytes(evDataFileFullPathStr)), countUids(calendarBefore));
    EXPECT_FALSE(lockFileExists());
}

INSTANTIATE_TEST_SUITE_P(StartBoxes, StartEndOnSignalTest,
                         ::testing::Values(StartBoxCase{"DamagedCalendar", true, false},
                                           StartBoxCase{"HintToMaximise", false, true}),
                         [](const ::testing::TestParamInfo<StartBoxCase>& i_info) { return i_info.param.road; });

}  // namespace

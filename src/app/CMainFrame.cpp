#include "app/CMainFrame.h"

#include "app/MainFrameExitSteps.h"
#include "app/MainFrameLook.h"
#include "app/MainLoopReturn.h"
#include "app/MainStatusBar.h"
#include "app/MainWindowTitle.h"
#include "app/ProgramEnd.h"
#include "app/QorSplitterWnd.h"
#include "app/QuickInfoTimerWork.h"
#include "app/StartupProcedure.h"
#include "app/StatusLineTimerWork.h"
#include "app/WindowPlacement.h"
#include "foundation/RegistryHelpers.h"
#include "navigation/StatusLine.h"
#include "navigation/VeskCtrlView.h"
#include "platform/Clock.h"
#include "platform/RegistryStore.h"
#include "platform/ScreenInfo.h"
#include "qtplatform/UiText.h"
#include "settings/CfgVars.h"
#include "system/KeyLockReader.h"
#include "views/CommandMenus.h"
#include "views/FwView.h"
#include "views/ToolBarCustomizeDialog.h"
#include "views/ToolBarQuickCustomizer.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QToolBar>

#include <algorithm>

int currentAppLookCmd = 0;
CMainFrame* theMainFrame = nullptr;

namespace {

// Where the toolbar's place and its chosen buttons are kept; the toolbar's reset setting drops
// them, and the toolbar comes back at its default place with its default buttons.
constexpr const char* barStateKey = "Software\\Zandrel\\Zandrel\\Workspace\\MFCToolBar-59392";
constexpr const char* barStateValue = "BarState";
constexpr const char* toolBarButtonsValue = "ToolBarButtons";
constexpr int customizeCommand = 250;
constexpr int navPaneStartHeight = 100;
constexpr std::int64_t placementRecordIntervalMs = 20;

int workAreaWidth()
{
    return platform::screenInfo().read().workAreaWidthPx;
}

int screenWidth()
{
    return platform::screenInfo().read().widthPx;
}

}  // namespace

CMainFrame::CMainFrame()
{
    theMainFrame = this;
    exitSteps = std::make_unique<MainFrameExitSteps>(*this);
    currentAppLookCmd = CfgVars::appLook;
    setObjectName(QStringLiteral("ZandrelMainFrame"));
    setWindowIcon(zandrelProgramIcon());
    onCreateClient();
    onCreate();
}

CMainFrame::~CMainFrame()
{
    saveBarState();
    if (trayIcon != nullptr)
        trayIcon->hide();
    if (theMainFrame == this)
        theMainFrame = nullptr;
}

void CMainFrame::onCreateClient()
{
    auto columns = std::make_unique<QorSplitterWnd>(this);
    splitter = columns.get();
    CfgVars::splitBarPosX = std::clamp(CfgVars::splitBarPosX, 0, workAreaWidth());
    navPane = new VeskCtrlView(splitter);  // owned by the splitter
    navPane->resize(CfgVars::doShowCalCtrlBar ? CfgVars::splitBarPosX : 0,
                    CfgVars::doShowCalCtrlBar ? navPaneStartHeight : 0);
    splitter->addWidget(navPane);
    // The view's constructor runs the start-up checks, which load the calendar.
    fwView = new FwView(splitter);  // owned by the splitter
    splitter->addWidget(fwView);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setColumnWidths(CfgVars::doShowCalCtrlBar ? CfgVars::splitBarPosX : 0, screenWidth());
    setCentralWidget(columns.release());
    fwView->onInitialUpdate();
    navPane->onInitialUpdate();
}

void CMainFrame::onCreate()
{
    onColorScheme(CfgVars::appLook);
    // The menu bar cannot leave its place under the title bar here, so its reset has nothing to drop.
    if (CfgVars::doResetToolBarPosOnStart)
        deleteRegKeyHkcu(barStateKey);
    buildBars();
    buildStatusBar();
    buildTrayMenu();
    restoreBarState();
    if (requestedProgramEnd)
        return;
    checkDataFormatVersionAndTitle();
    setWindowTitle(std::string());
    runStartupProcedure();
}

// The menu bar first: the commands' shared actions become children of this window, so their
// shortcuts fire wherever the focus is in it.
void CMainFrame::buildBars()
{
    buildMenuBar(*menuBar());
    toolBar = addToolBar(QStringLiteral("Standard"));  // owned by the window
    toolBar->setObjectName(QStringLiteral("ZandrelToolBar"));
    buildToolBar(*toolBar);
    customizeAction = new QAction(QStringLiteral("Anpassen..."), this);
    customizeAction->setData(customizeCommand);
    connect(customizeAction, &QAction::triggered, this, [this] { customizeToolBar(); });
    applyToolBarButtons(storedToolBarButtons());
    new ToolBarQuickCustomizer(*toolBar, [this](ToolBarButtons i_buttons) {  // owned by the toolbar
        changeToolBarButtons(std::move(i_buttons));
    });
}

void CMainFrame::customizeToolBar()
{
    ToolBarCustomizeDialog dialog(toolBarButtons, this);
    if (dialog.exec() == QDialog::Accepted)
        changeToolBarButtons(dialog.chosenButtons());
}

void CMainFrame::changeToolBarButtons(ToolBarButtons i_buttons)
{
    applyToolBarButtons(std::move(i_buttons));
    saveBarState();
}

void CMainFrame::applyToolBarButtons(ToolBarButtons i_buttons)
{
    toolBarButtons = std::move(i_buttons);
    fillToolBar(*toolBar, toolBarButtons);
    toolBar->addAction(customizeAction);
}

ToolBarButtons CMainFrame::storedToolBarButtons()
{
    const std::optional<std::string> stored =
        platform::registryStore().getStrValue(platform::HKEY_CURRENT_USER, barStateKey, toolBarButtonsValue,
                                              platform::RegAccess::Read);
    return stored ? parseToolBarButtons(*stored) : defaultToolBarButtons();
}

void CMainFrame::buildStatusBar()
{
    statusPanes = std::make_unique<MainStatusBar>(*statusBar(), makeDesktopKeyLockReader());
    installStatusLineTimerWork();
    installQuickInfoTimerWork();
    installPanFollowTimerWork();
    // The view built before the bar may have rebuilt the status line a moment ago, into no bar.
    updateStatusLine(true);
}

void CMainFrame::setWindowTitle(const std::string& i_text)
{
    QMainWindow::setWindowTitle(ui::toQString(composeMainWindowTitle(i_text)));
}

void CMainFrame::onColorScheme(int i_look)
{
    currentAppLookCmd = i_look;
    if (const std::optional<QPalette> palette = paletteForAppLook(i_look, QApplication::palette()))
        setPalette(*palette);
    // The navigation pane's months have colours of their own, from the palette of the view theme.
    if (navPane != nullptr)
        navPane->showPaletteColours();
}

std::optional<MainWndPlacement> CMainFrame::placement() const
{
    MainWndPlacement shown;
    // Qt keeps the maximised flag while the window is minimised or in the tray.
    shown.showState = isMinimized() || isHidden() ? MAINWND_OTHER_STATE
                      : isMaximized()             ? MAINWND_MAXIMISED
                                                  : MAINWND_SHOWN_NORMAL;
    // Shown normally, the window's outer rectangle is its normal placement: frame and title bar
    // included, as the bars' share is reckoned from it.
    const QRect outer = frameGeometry();
    shown.normalWidth = outer.width();
    shown.normalHeight = outer.height();
    shown.isMenuBarShown = menuBar()->isVisible() || !isVisible();
    shown.isToolBarShown = toolBar->isVisible() || !isVisible();
    shown.isStatusBarShown = statusBar()->isVisible() || !isVisible();
    shown.splitterColumn0Width = getSplitterColumn0Width();
    return shown;
}

void CMainFrame::setActiveView(QWidget* i_view)
{
    // The active view is the one that has the keyboard. The month calendar keeps it while the user
    // works it by keys, which the view's taking it back at every tick would end at once.
    if (navPane != nullptr && navPane->hasKeyboard())
        return;
    if (i_view != nullptr && !i_view->hasFocus())
        i_view->setFocus(Qt::ActiveWindowFocusReason);
}

bool CMainFrame::isBarShown(Bar i_bar) const
{
    const QWidget* bar = i_bar == Bar::toolBar ? static_cast<const QWidget*>(toolBar) : statusBar();
    return bar != nullptr && !bar->isHidden();
}

void CMainFrame::showBar(Bar i_bar, bool i_show)
{
    QWidget* bar = i_bar == Bar::toolBar ? static_cast<QWidget*>(toolBar) : statusBar();
    if (bar != nullptr)
        bar->setVisible(i_show);
}

// Two panes: the next one and the previous one are the same.
QWidget* CMainFrame::dialogOwner()
{
    // A window in the tray or minimized would take its dialogs along out of sight (a reminder among
    // them); they then stand on their own.
    return isVisible() && !isMinimized() ? this : nullptr;
}

QWidget* CMainFrame::windowBlockedByDialogs()
{
    // A minimized window would take a dialog made its transient along out of sight.
    return isMinimized() ? nullptr : this;
}

void CMainFrame::focusNextPane(bool /*i_forward*/)
{
    QWidget* const focused = QApplication::focusWidget();
    const bool paneShown = navPane != nullptr && navPane->canTakeKeyboard();
    const bool inPane = paneShown && (navPane == focused || navPane->isAncestorOf(focused));
    QWidget* const target = paneShown && !inPane ? static_cast<QWidget*>(navPane) : static_cast<QWidget*>(fwView);
    if (target != nullptr)
        target->setFocus(Qt::TabFocusReason);
}

void CMainFrame::layoutSplitterColumns(bool i_hideNavPane)
{
    splitterLayoutPending = true;
    int width = 0;
    if (!i_hideNavPane) {
        if (CfgVars::calCtrlSizeOpenX <= 0)
            width = getSplitterColumn0Width();
        else
            width = CfgVars::calCtrlSizeOpenX =
                std::max(std::min(CfgVars::calCtrlSizeOpenX, workAreaWidth()), navPane->minimumWidth());
    }
    // The view lays its rows out in the width the pane leaves, at its paint on the new size; a
    // closed pane draws nothing that would tell it later.
    CfgVars::splitBarPosX = CfgVars::doShowCalCtrlBar ? width : 0;
    splitter->setColumnWidths(width, screenWidth());
}

void CMainFrame::setSplitterColumn0Width(int i_width)
{
    splitter->setColumnWidths(std::clamp(i_width, 0, workAreaWidth()), screenWidth());
}

int CMainFrame::getSplitterColumn0Width() const
{
    return splitter->getColumn0Width();
}

void CMainFrame::moveEvent(QMoveEvent* i_event)
{
    recordPlacement(true);
    QMainWindow::moveEvent(i_event);
}

void CMainFrame::resizeEvent(QResizeEvent* i_event)
{
    recordPlacement(false);
    if (statusPanes != nullptr) {
        updateStatusLine(false);
        statusPanes->updateKeyLockIndicators();
    }
    QMainWindow::resizeEvent(i_event);
}

void CMainFrame::updateKeyLockIndicators()
{
    if (statusPanes != nullptr)
        statusPanes->updateKeyLockIndicators();
}

void CMainFrame::recordPlacement(bool i_isMove)
{
    const std::int64_t nowMs = platform::clock().monotonicMs();
    if (!windowPlacementRestored || nowMs - lastPlacementRecordMs <= placementRecordIntervalMs)
        return;
    lastPlacementRecordMs = nowMs;
    recordWindowPlacement(i_isMove);
}

void CMainFrame::restoreBarState()
{
    const std::optional<std::string> state =
        platform::registryStore().getStrValue(platform::HKEY_CURRENT_USER, barStateKey, barStateValue,
                                              platform::RegAccess::Read);
    if (state)
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(*state)));
}

void CMainFrame::saveBarState() const
{
    platform::RegistryStore& store = platform::registryStore();
    if (!store.createKey(platform::HKEY_CURRENT_USER, barStateKey))
        return;
    store.setStrValue(platform::HKEY_CURRENT_USER, barStateKey, barStateValue, saveState().toBase64().toStdString());
    store.setStrValue(platform::HKEY_CURRENT_USER, barStateKey, toolBarButtonsValue, toolBarButtonsText(toolBarButtons));
}

#pragma once

#include "foundation/MainFrameInfo.h"
#include "foundation/MainFrameWnd.h"
#include "views/ToolBarButtons.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class FwView;
class MainFrameExitSteps;
class MainStatusBar;
class OpenBoxCloser;
class QAction;
class QMenu;
class QToolBar;
class QSystemTrayIcon;
class QorSplitterWnd;
class VeskCtrlView;

// The application look in use (208..219).
extern int currentAppLookCmd;

// The program's main window: status bar below, and a splitter with the navigation pane left and
// the main view right. Building it creates the main view, which loads the calendar; then the rest
// of the start-up runs. It owns the tray icon and its menu, builds the title, keeps the window's
// placement in the settings and its bars' state in the registry, and sizes the splitter. It is
// the main frame the views and the layout sizes ask for while it lives. GUI thread only.
class CMainFrame final : public QMainWindow, public MainFrameWnd, public MainFrameInfo {
public:
    // What updateTrayIcon does with the icon.
    enum class TrayMessage { add, remove };

    CMainFrame();
    ~CMainFrame() override;
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    // --- MainFrameWnd ----------------------------------------------------------------------------
    void setWindowTitle(const std::string& i_text) override;
    void onColorScheme(int i_look) override;
    void layoutSplitterColumns(bool i_hideNavPane) override;
    bool isTrayIconShown() const override { return trayIconShown; }
    void setActiveView(QWidget* i_view) override;
    // The tray icon's left click: the icon goes and the window comes back at its stored
    // placement, in front, with the focus.
    void restoreFromTray() override;
    void hideToTray() override;
    void closeForExit() override;
    bool isBarShown(Bar i_bar) const override;
    void showBar(Bar i_bar, bool i_show) override;
    void focusNextPane(bool i_forward) override;
    QWidget* dialogOwner() override;
    QWidget* windowBlockedByDialogs() override;

    // --- MainFrameInfo ---------------------------------------------------------------------------
    std::optional<MainWndPlacement> placement() const override;

    // Column 0 at i_width, clamped to 0 .. the work area's width.
    void setSplitterColumn0Width(int i_width);
    int getSplitterColumn0Width() const override;

    // Shows (add) or removes the tray icon. False when the desktop has no tray to show it in.
    bool updateTrayIcon(TrayMessage i_message);
    // Hides the window and shows the tray icon; where the icon cannot be shown, as without a tray.
    void hideWindowToTray();
    // Where the desktop has no tray the window is minimised instead of hidden, and the user is
    // told once.
    void showMinimisedWithoutTray();
    // The start that would leave only the tray icon, where the desktop has no tray: the window
    // waits minimised at its stored placement, which the task bar gives back as the tray would.
    void startMinimisedWithoutTray();
    // Keeps the placement in the settings (storeWindowPlacement); minimised in place of the
    // missing tray, the window counts as hidden, so that the state it comes back in stays. A
    // window never shown keeps the stored placement.
    void recordWindowPlacement(bool i_isMove);
    // The status bar's scroll-lock indicator shows the lock's state now.
    void updateKeyLockIndicators();
    // The end on a signal (SIGTERM, SIGINT): the orderly exit without questions.
    void endOnSignal();

    FwView* getFwView() const { return fwView; }
    QorSplitterWnd* getSplitter() const { return splitter; }
    // Whether the program itself set the splitter's columns since the last call.
    bool takeSplitterLayoutPending() { return std::exchange(splitterLayoutPending, false); }
    QMenu* getTrayMenu() const { return trayMenu.get(); }

    // Command 250, the toolbar's "Anpassen..." button: the user chooses the bar's buttons and
    // their order; the choice is kept with the bars' state. Alt+drag on the bar changes them too.
    void customizeToolBar();

protected:
    // The close decision: to the tray, or the orderly exit after the quit question.
    void closeEvent(QCloseEvent* i_event) override;
    void moveEvent(QMoveEvent* i_event) override;
    void resizeEvent(QResizeEvent* i_event) override;
    void showEvent(QShowEvent* i_event) override;
    // The keyboard given to the window while a dialog holds it goes on to that dialog.
    bool event(QEvent* i_event) override;

private:
    void onCreateClient();
    void onCreate();
    void buildBars();
    void buildStatusBar();
    void buildTrayMenu();
    void enableTrayActions();
    // The dialog that holds the window in front of it and with the keyboard.
    static void bringRunningDialogToFront();
    bool isHeldByRunningDialog() const;
    void restoreBarState();
    void saveBarState() const;
    // The buttons kept with the bars' state; the shipped ones when none are kept.
    static ToolBarButtons storedToolBarButtons();
    // Shows i_buttons on the toolbar, followed by the customise button.
    void applyToolBarButtons(ToolBarButtons i_buttons);
    // The user's change of the buttons, in the dialog or by Alt+drag: shown and kept.
    void changeToolBarButtons(ToolBarButtons i_buttons);
    // Keeps the normal-position rectangle and the show state in the settings, at most every
    // 20 ms and only once the placement was restored at start.
    void recordPlacement(bool i_isMove);

    ScopedMainFrameWnd installedWnd{*this};
    ScopedMainFrameInfo installedInfo{*this};
    QorSplitterWnd* splitter = nullptr;
    VeskCtrlView* navPane = nullptr;
    FwView* fwView = nullptr;
    QToolBar* toolBar = nullptr;
    ToolBarButtons toolBarButtons;
    QAction* customizeAction = nullptr;  // owned by the window
    std::unique_ptr<MainStatusBar> statusPanes;
    std::unique_ptr<QMenu> trayMenu;
    std::unique_ptr<QSystemTrayIcon> trayIcon;
    bool trayIconShown = false;
    bool isMinimisedForMissingTray = false;
    // Until the window was shown it has only Qt's default rectangle, not a placement of its own.
    bool hasBeenShown = false;
    bool splitterLayoutPending = false;
    std::int64_t lastPlacementRecordMs = 0;
    std::unique_ptr<MainFrameExitSteps> exitSteps;
    // Closes the boxes that open once a signal to end is at work: no one is there to answer them.
    std::unique_ptr<OpenBoxCloser> signalBoxCloser;
};

// Whether the desktop has a tray to show the icon in; tests, whose offscreen desktop has none,
// may stand one in.
extern std::function<bool()> desktopHasTray;

// The user has been told that the desktop has no tray; once per run.
extern bool noTrayNoticeShown;

// The main frame while it exists; null before and after.
extern CMainFrame* theMainFrame;

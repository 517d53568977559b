// The tray icon of the main frame and its menu.
#include "app/CMainFrame.h"

#include "app/MainFrameLook.h"
#include "app/WindowPlacement.h"
#include "messages/OpenDialogCount.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "qtplatform/UiText.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "views/CommandActions.h"
#include "views/CommandMenus.h"
#include "views/CommandSpec.h"
#include "views/FwView.h"
#include "views/PaintPassState.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>

bool noTrayNoticeShown = false;
std::function<bool()> desktopHasTray = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };

namespace {

constexpr int trayTipMaxLength = 127;

std::string trayTipText()
{
    std::string tip = "Klicken, um " + applicationNameStr + "\nwieder im Vordergrund anzuzeigen";
    if (tip.size() > trayTipMaxLength)
        tip.resize(trayTipMaxLength);
    return tip;
}

void showNoTrayNotice()
{
    if (std::exchange(noTrayNoticeShown, true))
        return;
    const std::string text =
        "Ihr Desktop hat keinen Infobereich (System Tray), in dem " + applicationNameStr +
        std::string(" sein Symbol zeigen könnte.\n\nDas Programm läuft deshalb als minimiertes Fenster weiter; "
                    "Erinnerungen erscheinen weiterhin, solange es läuft."_w1252);
    showMsgBoxDialog(applicationNameStr, text, 560, 320, false, false, NORMAL_MBKIND);
}

}  // namespace

void CMainFrame::buildTrayMenu()
{
    trayMenu = std::make_unique<QMenu>();
    ::buildTrayMenu(*trayMenu);
    connect(trayMenu.get(), &QMenu::aboutToShow, this, [this] { enableTrayActions(); });
}

// Each line follows its command's rule; while a dialog of the program is open, only the lines
// that show the window or close the menu run.
void CMainFrame::enableTrayActions()
{
    const bool isDialogOpen = openDialogCount > 0;
    for (QAction* action : trayMenu->actions()) {
        const int id = action->data().toInt();
        const QAction* command = commandAction(id);
        const bool waits = isDialogOpen && !trayLineRunsBesideDialogs(id);
        action->setEnabled(!waits && (command == nullptr || command->isEnabled()));
    }
}

bool CMainFrame::updateTrayIcon(TrayMessage i_message)
{
    if (i_message == TrayMessage::remove) {
        trayIconShown = false;
        if (trayIcon != nullptr)
            trayIcon->hide();
        return true;
    }
    if (!desktopHasTray())
        return false;
    if (trayIcon == nullptr) {
        trayIcon = std::make_unique<QSystemTrayIcon>(zandrelProgramIcon());
        trayIcon->setToolTip(ui::toQString(trayTipText()));
        // The tray menu opens on its own: a right click there is no click in the view to remember.
        trayIcon->setContextMenu(trayMenu.get());
        connect(trayIcon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason i_reason) {
            if (i_reason == QSystemTrayIcon::Trigger)
                restoreFromTray();
        });
    }
    trayIcon->show();
    trayIconShown = true;
    return true;
}

void CMainFrame::restoreFromTray()
{
    updateTrayIcon(TrayMessage::remove);
    isMainWindowInTray = false;
    paintSuspended = false;
    applyWindowPlacement(*this, CfgVars::mainWindowState);
    raise();
    // A dialog that runs comes back in front of the window it holds, with the keyboard: opened
    // while the window was in the tray, it is no transient the window manager keeps above it, and
    // the window it holds would take keys that go nowhere. The window manager may still activate
    // the window once it is mapped; event() hands that on to the dialog.
    if (isHeldByRunningDialog()) {
        bringRunningDialogToFront();
        return;
    }
    activateWindow();
    if (fwView != nullptr)
        fwView->setFocus();
}

void CMainFrame::bringRunningDialogToFront()
{
    if (QWidget* const dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

bool CMainFrame::isHeldByRunningDialog() const
{
    // Every dialog of the program holds the main window; one opened while the window was in the
    // tray tells it so (WindowBlocked) only once the window is shown again.
    const QWidget* const dialog = QApplication::activeModalWidget();
    return dialog != nullptr && dialog != this;
}

bool CMainFrame::event(QEvent* i_event)
{
    // After the activation is done: the dialog's own would otherwise be undone by it.
    if (i_event->type() == QEvent::ActivationChange && isActiveWindow() && isHeldByRunningDialog())
        QMetaObject::invokeMethod(this, &CMainFrame::bringRunningDialogToFront, Qt::QueuedConnection);
    return QMainWindow::event(i_event);
}

void CMainFrame::hideWindowToTray()
{
    // The tray gives the window back in the state it leaves in, whenever its last change was recorded.
    if (windowPlacementRestored && !isHidden() && !isMinimized())
        recordWindowPlacement(false);
    if (updateTrayIcon(TrayMessage::add)) {
        hide();
        isMainWindowInTray = true;
        return;
    }
    showMinimisedWithoutTray();
}

void CMainFrame::showMinimisedWithoutTray()
{
    isMinimisedForMissingTray = true;
    showMinimized();
    showNoTrayNotice();
}

void CMainFrame::showEvent(QShowEvent* i_event)
{
    hasBeenShown = true;
    QMainWindow::showEvent(i_event);
}

void CMainFrame::startMinimisedWithoutTray()
{
    minimiseAtStoredPlacement(*this, CfgVars::mainWindowState);
    // The stored placement is in place: from now on the window's moves are its own.
    windowPlacementRestored = true;
    showMinimisedWithoutTray();
}

void CMainFrame::recordWindowPlacement(bool i_isMove)
{
    if (!hasBeenShown)
        return;
    // Back on the screen, the window stands in for the tray no more.
    if (!isMinimized())
        isMinimisedForMissingTray = false;
    storeWindowPlacement(*this, isMinimisedForMissingTray ? SW_HIDE : currentShowCommand(*this), i_isMove);
}

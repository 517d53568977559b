// The tray icon of the main frame and its menu.
#include "app/CMainFrame.h"

#include "app/MainFrameLook.h"

#include "app/ProgramEnd.h"
#include "app/WindowPlacement.h"
#include "dialogs/OpenDialogCount.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "platform/ui/UiText.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "views/FwView.h"
#include "views/PaintPassState.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

#include <functional>
#include <utility>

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
    static bool isShown = false;
    if (std::exchange(isShown, true))
        return;
    const std::string text =
        "Ihr Desktop hat keinen Infobereich (System Tray), in dem " + applicationNameStr +
        std::string(" sein Symbol zeigen könnte.\n\nDas Programm wurde deshalb als minimiertes Fenster gestartet; "
                    "Erinnerungen erscheinen weiterhin, solange es läuft."_w1252);
    showMsgBoxDialog(applicationNameStr, text, 560, 320, false, false, NORMAL_MBKIND);
}

}  // namespace

void CMainFrame::buildTrayMenu()
{
    trayMenu = std::make_unique<QMenu>();
    const auto add = [this](int i_id, const std::string& i_text, std::function<void()> i_handler) {
        QAction* action = trayMenu->addAction(ui::toQString(i_text));
        action->setData(i_id);
        if (i_handler)
            connect(action, &QAction::triggered, this, std::move(i_handler));
        else
            action->setProperty("withoutHandler", true);
    };
    add(33071, "&" + applicationNameStr + " anzeigen (Default linke Maustaste)", [this] { restoreFromTray(); });
    trayMenu->addSeparator();
    add(32860, "Neues Event eingeben", [] {
        if (activeViewController != nullptr)
            activeViewController->newEvent();
    });
    add(32774, "&Optionen", {});
    trayMenu->addSeparator();
    add(32808, "Hilfe anzeigen", {});
    add(57664, "Über "_w1252.data() + applicationNameStr, {});
    trayMenu->addSeparator();
    add(2, "Dieses Menü schließen"_w1252.data(), [] {});
    add(57665, "Programm &beenden  (KEINE Erinnerungen mehr)", [] { requestProgramEnd(0); });
    connect(trayMenu.get(), &QMenu::aboutToShow, this, [this] { enableTrayActions(); });
}

// While a dialog of the program is open nothing of the menu may run; commands whose handlers
// the program does not have yet stay disabled.
void CMainFrame::enableTrayActions()
{
    const bool isDialogOpen = openDialogCount > 0;
    for (QAction* action : trayMenu->actions())
        action->setEnabled(!isDialogOpen && !action->property("withoutHandler").toBool());
}

bool CMainFrame::updateTrayIcon(TrayMessage i_message)
{
    if (i_message == TrayMessage::remove) {
        trayIconShown = false;
        if (trayIcon != nullptr)
            trayIcon->hide();
        return true;
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    if (trayIcon == nullptr) {
        trayIcon = std::make_unique<QSystemTrayIcon>(zandrelProgramIcon());
        trayIcon->setToolTip(ui::toQString(trayTipText()));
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
    applyWindowPlacement(*this, CfgVars::mainWindowState);
    windowPlacementRestored = true;
    raise();
    activateWindow();
    if (fwView != nullptr)
        fwView->setFocus();
}

void CMainFrame::hideToTrayAtStart()
{
    if (updateTrayIcon(TrayMessage::add)) {
        hide();
        isMainWindowInTray = true;
        return;
    }
    showMinimisedWithoutTray();
}

void CMainFrame::showMinimisedWithoutTray()
{
    showMinimized();
    showNoTrayNotice();
}

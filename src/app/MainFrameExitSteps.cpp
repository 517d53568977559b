#include "app/MainFrameExitSteps.h"

#include "app/CMainFrame.h"
#include "app/WindowPlacement.h"

void MainFrameExitSteps::recordWindowPlacement()
{
    storeWindowPlacement(frame, false);
}

void MainFrameExitSteps::hideMainWindowToTray()
{
    frame.hideWindowToTray();
}

void MainFrameExitSteps::removeTrayIcon()
{
    frame.updateTrayIcon(CMainFrame::TrayMessage::remove);
}

/*
 * Carries out the window steps of hiding and exiting by passing each on to the main frame.
 */
#include "app/MainFrameExitSteps.h"

#include "app/CMainFrame.h"

void MainFrameExitSteps::recordWindowPlacement()
{
    frame.recordWindowPlacement(false);
}

void MainFrameExitSteps::hideMainWindowToTray()
{
    frame.hideWindowToTray();
}

void MainFrameExitSteps::removeTrayIcon()
{
    frame.updateTrayIcon(CMainFrame::TrayMessage::remove);
}

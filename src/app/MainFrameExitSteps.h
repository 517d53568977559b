#pragma once

#include "app/ExitProcedure.h"

class CMainFrame;

// The steps of hiding and exiting that concern the main window: its placement, its tray icon.
class MainFrameExitSteps final : public ExitSteps {
public:
    explicit MainFrameExitSteps(CMainFrame& io_frame) : frame(io_frame) {}

    void recordWindowPlacement() override;
    void hideMainWindowToTray() override;
    void removeTrayIcon() override;

private:
    CMainFrame& frame;
};

#pragma once

// How the main window appears at start: shown at its placement, or, for a start by the desktop's
// autostart with the tray-only setting, hidden behind the tray icon. A desktop without a tray
// cannot bring a hidden window back, so there the window starts minimised instead.
enum class StartWindowMode { shown, trayOnly, minimizedNoTray };

// i_doAutoStart and i_autoStartType are the user's settings (type 0: tray only); i_isAutoStartCall
// says the start came from the autostart entry ("-auto").
StartWindowMode decideStartWindowMode(bool i_doAutoStart, bool i_isAutoStartCall, int i_autoStartType,
                                      bool i_trayAvailable);

/*
 * Tests the settings and the kind of call first; the tray matters only to an autostart call with
 * type 0.
 */
#include "app/StartWindowMode.h"

StartWindowMode decideStartWindowMode(bool i_doAutoStart, bool i_isAutoStartCall, int i_autoStartType,
                                      bool i_trayAvailable)
{
    if (!i_doAutoStart || !i_isAutoStartCall || i_autoStartType != 0)
        return StartWindowMode::shown;
    return i_trayAvailable ? StartWindowMode::trayOnly : StartWindowMode::minimizedNoTray;
}

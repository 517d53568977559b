#include "app/WindowPlacement.h"

#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"

#include <QRect>
#include <QWidget>

bool windowPlacementRestored = false;

int currentShowCommand(const QWidget& i_window)
{
    if (i_window.isHidden())
        return SW_HIDE;
    if (i_window.isMinimized())
        return SW_SHOWMINIMIZED;
    return i_window.isMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
}

void storeWindowPlacement(const QWidget& i_window, bool i_isMove)
{
    const QRect normal = i_window.normalGeometry().isValid() ? i_window.normalGeometry() : i_window.geometry();
    CfgVars::mainWindowPosLeft = normal.left();
    CfgVars::mainWindowPosTop = normal.top();
    CfgVars::mainWindowPosRight = normal.left() + normal.width();
    CfgVars::mainWindowPosBottom = normal.top() + normal.height();
    if (const int showCommand = currentShowCommand(i_window); showCommand != SW_HIDE)
        CfgVars::mainWindowState = showCommand;
    if (i_isMove)
        markSettingsChanged();
}

void applyWindowPlacement(QWidget& io_window, int i_showCommand)
{
    io_window.setGeometry(CfgVars::mainWindowPosLeft, CfgVars::mainWindowPosTop,
                          CfgVars::mainWindowPosRight - CfgVars::mainWindowPosLeft,
                          CfgVars::mainWindowPosBottom - CfgVars::mainWindowPosTop);
    if (i_showCommand == SW_SHOWMAXIMIZED)
        io_window.showMaximized();
    else if (i_showCommand == SW_SHOWMINIMIZED)
        io_window.showMinimized();
    else
        io_window.showNormal();
}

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
    QSize size(CfgVars::mainWindowPosRight - CfgVars::mainWindowPosLeft,
               CfgVars::mainWindowPosBottom - CfgVars::mainWindowPosTop);
    // A damaged rectangle must not make the window vanish: it then keeps its size.
    if (size.width() <= 0 || size.height() <= 0)
        size = io_window.normalGeometry().isValid() ? io_window.normalGeometry().size() : io_window.size();
    // The rectangle is the normal one: set on a maximised window it would take the place of the
    // maximised size, and a later showMaximized would find nothing to change.
    io_window.setWindowState(io_window.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    io_window.setGeometry(QRect(QPoint(CfgVars::mainWindowPosLeft, CfgVars::mainWindowPosTop), size));
    if (i_showCommand == SW_SHOWMAXIMIZED)
        io_window.showMaximized();
    else if (i_showCommand == SW_SHOWMINIMIZED)
        io_window.showMinimized();
    else
        io_window.showNormal();
}

// The main view's context menus and the options dialog started from it.
#include "platform/Clock.h"
#include "views/CommandActions.h"
#include "views/ContextMenus.h"
#include "views/FwView.h"
#include "views/MouseState.h"
#include "views/OptionsDialogLauncher.h"

#include <QMenu>

namespace {

constexpr int lastShownOptionsPage = 16;

}  // namespace

void FwView::requestContextMenu(int i_screenX, int i_screenY)
{
    recordRightClick(i_screenX, i_screenY);
    if (contextMenuHandler)
        contextMenuHandler(i_screenX, i_screenY);
    else
        showViewContextMenu(i_screenX, i_screenY);
}

void FwView::recordRightClick(int i_screenX, int i_screenY) const
{
    // The commands of the menu (a new event, a paste) work on the day that was clicked.
    const QPoint client = viewport()->mapFromGlobal(QPoint(i_screenX, i_screenY));
    lastRightClick = {client.x() + getHScrollPos(), client.y() + getVScrollPos(), platform::clock().monotonicMs()};
}

void FwView::showViewContextMenu(int i_screenX, int i_screenY)
{
    QMenu menu(this);
    buildViewContextMenu(menu, gatherCommandState());
    menu.exec(QPoint(i_screenX, i_screenY));
}

void FwView::showNavPaneContextMenu(int i_screenX, int i_screenY)
{
    recordRightClick(i_screenX, i_screenY);
    QMenu menu(this);
    buildNavPaneContextMenu(menu, gatherCommandState());
    menu.exec(QPoint(i_screenX, i_screenY));
}

void FwView::showOptionsOnLastPage()
{
    showOptionsDialog(lastShownOptionsPage);
}

#include "app/WindowPlacement.h"

#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdint>

bool windowPlacementRestored = false;

namespace {

// How much of a window a screen must show, in each direction, for the user to reach and move it.
constexpr int minGrabbablePx = 50;

bool showsEnoughOf(const QRect& i_area, const QRect& i_window)
{
    const QRect shown = i_area.intersected(i_window);
    return shown.width() >= std::min(minGrabbablePx, i_window.width()) &&
           shown.height() >= std::min(minGrabbablePx, i_window.height());
}

// The gap between two rectangles along one axis, 0 where they overlap on it.
std::int64_t gapBetween(int i_firstStart, int i_firstEnd, int i_secondStart, int i_secondEnd)
{
    return std::max<std::int64_t>({0, std::int64_t{i_secondStart} - i_firstEnd, std::int64_t{i_firstStart} - i_secondEnd});
}

std::int64_t squaredDistance(const QRect& i_a, const QRect& i_b)
{
    const std::int64_t dx = gapBetween(i_a.left(), i_a.right(), i_b.left(), i_b.right());
    const std::int64_t dy = gapBetween(i_a.top(), i_a.bottom(), i_b.top(), i_b.bottom());
    return dx * dx + dy * dy;
}

std::vector<QRect> availableScreenAreas()
{
    std::vector<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.push_back(screen->availableGeometry());
    return areas;
}

// The window at the stored normal-position rectangle, neither maximised nor minimised.
void placeAtStoredRectangle(QWidget& io_window)
{
    QSize size(CfgVars::mainWindowPosRight - CfgVars::mainWindowPosLeft,
               CfgVars::mainWindowPosBottom - CfgVars::mainWindowPosTop);
    // A damaged rectangle must not make the window vanish: it then keeps its size.
    if (size.width() <= 0 || size.height() <= 0)
        size = io_window.normalGeometry().isValid() ? io_window.normalGeometry().size() : io_window.size();
    // The rectangle is the normal one: set on a maximised window it would take the place of the
    // maximised size, and a later showMaximized would find nothing to change.
    io_window.setWindowState(io_window.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    io_window.setGeometry(
        placeOnSomeScreen(QRect(QPoint(CfgVars::mainWindowPosLeft, CfgVars::mainWindowPosTop), size), availableScreenAreas()));
}

}  // namespace

QRect placeOnSomeScreen(const QRect& i_wanted, const std::vector<QRect>& i_screenAreas)
{
    if (i_screenAreas.empty() ||
        std::any_of(i_screenAreas.begin(), i_screenAreas.end(),
                    [&i_wanted](const QRect& i_area) { return showsEnoughOf(i_area, i_wanted); }))
        return i_wanted;
    const QRect& area = *std::min_element(
        i_screenAreas.begin(), i_screenAreas.end(), [&i_wanted](const QRect& i_first, const QRect& i_second) {
            return squaredDistance(i_first, i_wanted) < squaredDistance(i_second, i_wanted);
        });
    const QSize size = i_wanted.size().boundedTo(area.size());
    const int left = std::clamp(i_wanted.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(i_wanted.top(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(left, top), size};
}

int currentShowCommand(const QWidget& i_window)
{
    if (i_window.isHidden())
        return SW_HIDE;
    if (i_window.isMinimized())
        return SW_SHOWMINIMIZED;
    return i_window.isMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
}

void storeWindowPlacement(const QWidget& i_window, int i_showCommand, bool i_isMove)
{
    const QRect normal = i_window.normalGeometry().isValid() ? i_window.normalGeometry() : i_window.geometry();
    CfgVars::mainWindowPosLeft = normal.left();
    CfgVars::mainWindowPosTop = normal.top();
    CfgVars::mainWindowPosRight = normal.left() + normal.width();
    CfgVars::mainWindowPosBottom = normal.top() + normal.height();
    if (i_showCommand != SW_HIDE)
        CfgVars::mainWindowState = i_showCommand;
    if (i_isMove)
        markSettingsChanged();
}

void applyWindowPlacement(QWidget& io_window, int i_showCommand)
{
    placeAtStoredRectangle(io_window);
    if (i_showCommand == SW_SHOWMAXIMIZED)
        io_window.showMaximized();
    else if (i_showCommand == SW_SHOWMINIMIZED)
        io_window.showMinimized();
    else
        io_window.showNormal();
}

void minimiseAtStoredPlacement(QWidget& io_window, int i_showCommand)
{
    placeAtStoredRectangle(io_window);
    // Qt keeps the maximised state under the minimised one and gives it back with the window.
    if (i_showCommand == SW_SHOWMAXIMIZED)
        io_window.setWindowState(io_window.windowState() | Qt::WindowMaximized);
    io_window.showMinimized();
}

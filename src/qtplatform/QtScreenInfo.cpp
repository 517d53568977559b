/*
 * Fills a fresh ScreenFacts on each read, asking Qt for every figure anew and keeping nothing
 * between calls.
 */
#include "qtplatform/QtScreenInfo.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <cmath>

namespace platform {

ScreenFacts QtScreenInfo::read() const
{
    ScreenFacts facts;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the result keeps the defaults of ScreenFacts; the caller gets no
    // error.
    if (screen == nullptr)
        return facts;

    // Qt gives the density as a fraction: rounding takes 95.9 to 96, where a plain cast would cut
    // it to 95.
    facts.dpiX = static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
    facts.dpiY = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
    const QRect geometry = screen->geometry();
    facts.widthPx = geometry.width();
    facts.heightPx = geometry.height();
    const QSizeF physical = screen->physicalSize();
    facts.widthMm = static_cast<int>(std::lround(physical.width()));
    facts.heightMm = static_cast<int>(std::lround(physical.height()));
    facts.devicePixelRatio = screen->devicePixelRatio();
    // The work area is the geometry less what the desktop reserves, such as panels, as far as the
    // window system reports it.
    const QRect available = screen->availableGeometry();
    facts.workAreaWidthPx = available.width();
    facts.workAreaHeightPx = available.height();
    // The style, and with it the scroll bar, exists only in a widget application.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        facts.verticalScrollBarWidthPx = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return facts;
}

}  // namespace platform

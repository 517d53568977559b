// A repaint after a scroll places and draws again only the rows in sight and the rows where the
// bars into sight begin; it must show what a full draw at the same place shows.
#include "CalendarTestDoc.h"

#include "render/QtSurface.h"
#include "render/ViewLookPalette.h"
#include "views/ViewGlobals.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr int viewWidth = 1000;
constexpr int viewHeight = 320;

// Where a draw left an event, and the number it gave it.
struct DrawnPlace {
    EventLayoutPos pos;
    int guiIdx = 0;

    friend bool operator==(const DrawnPlace&, const DrawnPlace&) = default;
};

class ScrolledRepaint : public ::testing::Test {
protected:
    ScrolledRepaint()
    {
        activeViewController = &cal.view;
        areEventArraysLoaded = true;
        CfgVars::doShowSunTimes = false;
        CfgVars::doShowBirth = CfgVars::doShowNormalApp = CfgVars::doShowSerApp = true;
        CfgVars::doApplyLimitTextLen = true;
        computeViewLookPalette(0);
        cal.doc.paintToday = CDate(14, 3, 2025);
        cal.view.contentWidth = viewWidth;
        cal.calendar.mainView.clientWidth = viewWidth;
        cal.calendar.mainView.clientHeight = viewHeight;
        showCrowdedSpring();
        QImage image(viewWidth, viewHeight, QImage::Format_RGB32);
        QPainter painter(&image);
        gfx::QtSurface surface(painter);
        cal.doc.layout(2025, &surface);
    }

    // From February to May every day holds a few texts and starts bars of up to two weeks, so
    // that every row is placed between bars that began rows above it.
    static void showCrowdedSpring()
    {
        std::mt19937 random(7);
        const auto upTo = [&](int i_limit) { return std::uniform_int_distribution<int>(0, i_limit - 1)(random); };
        std::vector<Event> records;
        for (CDate day(1, 2, 2025); day < CDate(1, 6, 2025); day.addDays(1)) {
            const int count = 2 + upTo(4);
            for (int i = 0; i < count; ++i) {
                Event event = makeDatedEvent(day, upTo(2) == 0 ? 8 * 60 + 15 * upTo(40) : -1,
                                             "Termin " + std::to_string(records.size()) + std::string(upTo(12), 'x'));
                if (upTo(3) == 0) {
                    event.hasTime = false;
                    event.endDate = day;
                    event.endDate.addDays(1 + upTo(14));
                }
                records.push_back(event);
            }
        }
        CalendarTestDoc::showInDisplay(records);
    }

    // The view at i_scrollY, as a window paint draws it.
    QImage paintAt(int i_scrollY)
    {
        cal.calendar.mainView.vScrollPos = i_scrollY;
        QImage image(viewWidth, viewHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(0, -i_scrollY);
        gfx::QtSurface surface(painter);
        cal.doc.draw(surface);
        return image;
    }

    // The same after the display array changed, which places every row again.
    QImage fullPaintAt(int i_scrollY)
    {
        ++dispEvtArrayGeneration;
        return paintAt(i_scrollY);
    }

    static std::vector<DrawnPlace> drawnPlaces()
    {
        std::vector<DrawnPlace> places;
        for (int i = 0; i <= lastDispEvtIdx; ++i)
            places.push_back({dispEvtArray[i].pos, dispEvtArray[i].guiIdx});
        return places;
    }

    int rowY(const CDate& i_date) const
    {
        return (i_date.getDayOfYear() + i_date.getMonth() - 1) * cal.view.lineHeight;
    }

    CalendarTestDoc cal;
    RestoreOnExit<bool, bool, bool, bool, bool> settings{CfgVars::doShowSunTimes, CfgVars::doShowBirth,
                                                         CfgVars::doShowNormalApp, CfgVars::doShowSerApp,
                                                         CfgVars::doApplyLimitTextLen};
    RestoreOnExit<ViewBase*> active{activeViewController};
};

TEST_F(ScrolledRepaint, ShowsWhatAFullDrawShowsAtEveryStop)
{
    // Down in steps of two screens, so that each stop needs rows that the one before did not
    // place again, nor the rows where its bars begin; then back up between two stops.
    const std::vector<int> stops{rowY(CDate(10, 2, 2025)) + 5, rowY(CDate(22, 3, 2025)) + 11,
                                 rowY(CDate(2, 5, 2025)) + 3, rowY(CDate(6, 4, 2025)) + 7};
    struct Stop {
        QImage image;
        std::vector<DrawnPlace> places;
        int maxDrawnX = 0;
    };
    fullPaintAt(0);
    std::vector<Stop> scrolled;
    for (const int stop : stops) {
        QImage image = paintAt(stop);
        scrolled.push_back({std::move(image), drawnPlaces(), cal.doc.maxDrawnX});
    }
    for (std::size_t i = 0; i < stops.size(); ++i) {
        SCOPED_TRACE(stops[i]);
        const QImage full = fullPaintAt(stops[i]);
        EXPECT_TRUE(scrolled[i].image == full);
        EXPECT_TRUE(scrolled[i].places == drawnPlaces());
        EXPECT_EQ(scrolled[i].maxDrawnX, cal.doc.maxDrawnX);
    }
}

}  // namespace

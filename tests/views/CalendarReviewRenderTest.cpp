// Renders the real main view over a calendar file of 2024 for review and checks what the
// drawing shows where: rows, colours and labels, not single pixels.
#include "ReviewRenderFixture.h"
#include "render/ViewLookPalette.h"
#include "views/ViewPrint.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace {

QColor qColourOf(gfx::Colour i_colour)
{
    return {static_cast<int>(i_colour & 0xFF), static_cast<int>((i_colour >> 8) & 0xFF),
            static_cast<int>((i_colour >> 16) & 0xFF)};
}

// Pixels of i_colour in the rectangle, clipped to the image.
int countColour(const QImage& i_image, const QRect& i_rect, const QColor& i_colour)
{
    const QRect clipped = i_rect.intersected(i_image.rect());
    int count = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            count += i_image.pixelColor(x, y) == i_colour ? 1 : 0;
    return count;
}

Event* findShownEvent(const std::string& i_text)
{
    for (int i = 0; i <= lastDispEvtIdx; ++i)
        if (dispEvtArray[i].text == i_text)
            return &dispEvtArray[i];
    return nullptr;
}

class CalendarReviewRenderTest : public ReviewRenderFixture {};

TEST_F(CalendarReviewRenderTest, JanuaryAndLateMarchOf2024)
{
    FwView view;
    view.resize(1600, 1000);
    view.onInitialUpdate();
    ViewBase& calendar = *calendarViewController;
    ASSERT_EQ(activeViewController, &calendar);
    ASSERT_EQ(displayPeriodStart, CDate(1, 1, 2024));
    Event* selected = findShownEvent("Zahnarzt Dr. Berger");
    ASSERT_NE(selected, nullptr);
    calendar.getSelectionList()->add(selected);

    const QImage january = render(view, 0, "FwView-calendar-january");
    const int lineHeight = calendar.getLineHeight();
    ASSERT_GT(lineHeight, 0);
    const int width = january.width();
    // The heading of January is its row's colour band; the row of 1 January below it is not.
    const QColor heading = qColourOf(monthRowColour);
    EXPECT_GT(countColour(january, QRect(0, 1, width, lineHeight - 2), heading), 100);
    EXPECT_EQ(countColour(january, QRect(0, lineHeight + 1, width, lineHeight - 2), heading), 0);

    // Week labels: each "KW" stands over the number of a week whose Wednesday is near.
    const std::vector<TextLogSurface::Text> januaryTexts = textsAt(view, 0);
    int weekLabels = 0;
    for (std::size_t i = 0; i + 1 < januaryTexts.size(); ++i) {
        if (januaryTexts[i].text != "KW")
            continue;
        ++weekLabels;
        const TextLogSurface::Text& number = januaryTexts[i + 1];
        int week = 0;
        std::from_chars(number.text.data(), number.text.data() + number.text.size(), week);
        CDate wednesday(3, 1, 2024);
        while (wednesday.getWeekOfYear() != week && wednesday.getYear() == 2024)
            wednesday.addDays(7);
        SCOPED_TRACE(number.text);
        ASSERT_EQ(wednesday.getYear(), 2024);
        EXPECT_EQ(number.y - januaryTexts[i].y, lineHeight);
        EXPECT_LE(std::abs(number.y - calendar.getRowYOfDate(wednesday)), 4 * lineHeight);
    }
    EXPECT_GE(weekLabels, 4);

    // Late March: today's date cell is red, the days around it are not.
    const int marchTop = calendar.getRowYOfDate(CDate(18, 3, 2024));
    const QImage march = render(view, marchTop, "FwView-calendar-late-march");
    const QColor todayRed(216, 0, 0);
    const auto rowBand = [&](const CDate& i_date) {
        bool extra = false;
        bool headingRow = false;
        const int y = calendar.getRowYOfDate(i_date);
        EXPECT_EQ(calendar.hitTestY(y, extra, headingRow), i_date);
        return QRect(0, (y / lineHeight) * lineHeight - marchTop + 1, calendar.getTextColumnX(), lineHeight - 2);
    };
    EXPECT_GT(countColour(march, rowBand(CDate(27, 3, 2024)), todayRed), 50);
    EXPECT_EQ(countColour(march, rowBand(CDate(26, 3, 2024)), todayRed), 0);
    EXPECT_EQ(countColour(march, rowBand(CDate(28, 3, 2024)), todayRed), 0);

    // Bernd, born on 27 March 1955, turns 69 today.
    const std::vector<TextLogSurface::Text> marchTexts = textsAt(view, marchTop);
    EXPECT_TRUE(std::ranges::any_of(marchTexts, [](const TextLogSurface::Text& i_text) {
        return i_text.text.starts_with("Bernd") && i_text.text.find("69") != std::string::npos;
    }));

    // The bar of the Easter trip lies under its text and runs on into the next day's row.
    const Event* trip = findShownEvent("Osterreise");
    ASSERT_NE(trip, nullptr);
    ASSERT_GE(trip->pos.y, 0);
    // Its colour at the text's left edge, above the letters: the yellow start of the gradient,
    // the same in the rows below, and not the day's background right of the bar.
    const int x = trip->pos.xStart + 1;
    const int y = trip->pos.y - marchTop + 1;
    const QColor bar = march.pixelColor(x, y);
    EXPECT_GE(bar.red(), 200);
    EXPECT_GE(bar.green(), 180);
    EXPECT_LT(bar.blue(), 80);
    EXPECT_EQ(march.pixelColor(x, y + lineHeight), bar);
    EXPECT_EQ(march.pixelColor(x, y + 2 * lineHeight), bar);
    EXPECT_NE(march.pixelColor(trip->pos.xEnd + 100, y), bar);
}

// The line at the week column's width runs down through the month heading bars, left of their
// titles, and is the only line across a bar; the day rows keep both column lines. With a row
// spacing so wide that the week column reaches into the titles, no line crosses a bar.
TEST_F(CalendarReviewRenderTest, NoLineCrossesAMonthHeadingsTitle)
{
    const RestoreOnExit<int, int> spacing{CfgVars::rowDiffWideness, CfgVars::rowDiffRest};
    FwView view;
    view.resize(1600, 1000);
    view.onInitialUpdate();
    ViewBase& calendar = *calendarViewController;
    const QColor line = qColourOf(gfx::blackColour);
    const QColor bar = qColourOf(monthRowColour);
    const QColor title = qColourOf(gfx::whiteColour);
    for (const bool isWide : {false, true}) {
        SCOPED_TRACE(isWide);
        while (isWide && CfgVars::rowDiffWideness < 16)
            calendar.changeLineSpacing(1);
        // The first paint after a change of the font measures the rows.
        render(view, 0, QStringLiteral("FwView-calendar-spacing-%1").arg(CfgVars::rowDiffWideness));
        const int lineHeight = calendar.getLineHeight();
        const int titleX = static_cast<int>(4.0f * calendar.getAvgCharWidth()) + 2;
        ASSERT_EQ(lineHeight >= titleX, isWide) << lineHeight << " " << titleX;
        const int dateColumnWidth = calendar.getTimeColumnX();
        ASSERT_GT(dateColumnWidth, titleX);
        for (const int month : {1, 2, 11}) {
            SCOPED_TRACE(month);
            const int top = std::max(0, calendar.getRowYOfDate(CDate(1, month, 2024)) - 3 * lineHeight);
            const QImage image =
                render(view, top, QStringLiteral("FwView-calendar-heading-%1-spacing-%2").arg(month).arg(CfgVars::rowDiffWideness));
            // The heading's pixel rows: those that the bar's colour fills for the most part.
            std::vector<int> barRows;
            for (int y = 0; y < image.height(); ++y)
                if (countColour(image, QRect(0, y, image.width(), 1), bar) > image.width() / 2)
                    barRows.push_back(y);
            ASSERT_GE(static_cast<int>(barRows.size()), lineHeight / 2);
            int titlePixels = 0;
            for (const int y : barRows) {
                EXPECT_EQ(countColour(image, QRect(0, y, image.width(), 1), line), isWide ? 0 : 1) << y;
                if (!isWide) {
                    EXPECT_EQ(image.pixelColor(lineHeight, y), line) << y;
                }
                EXPECT_EQ(countColour(image, QRect(0, y, titleX, 1), title), 0) << y;
                titlePixels += countColour(image, QRect(titleX, y, image.width(), 1), title);
            }
            EXPECT_GT(titlePixels, 20) << "the title is drawn";
            const int dayRowMiddle = barRows.back() + lineHeight / 2 + 1;
            for (const int x : {lineHeight, dateColumnWidth})
                EXPECT_EQ(image.pixelColor(x, dayRowMiddle), line) << "the first day row has its column line at " << x;
        }
    }
}

// Where every shown event was laid out.
std::vector<EventLayoutPos> shownPositions()
{
    std::vector<EventLayoutPos> positions;
    for (int i = 0; i <= lastDispEvtIdx; ++i)
        positions.push_back(dispEvtArray[i].pos);
    return positions;
}

// The navigation pane takes its width after the first paint: the rows are laid out at once for
// the width left to them, and a preview's end, which lays them out again, moves nothing.
TEST_F(CalendarReviewRenderTest, TheRowsFollowTheNavigationPanesWidthAtOnce)
{
    const RestoreOnExit<int> pane{CfgVars::splitBarPosX};
    CfgVars::splitBarPosX = 26;
    FwView view;
    view.resize(1600, 1000);
    view.onInitialUpdate();
    const int easterTop = calendarViewController->getRowYOfDate(CDate(25, 3, 2024));
    render(view, easterTop, "FwView-calendar-pane-narrow");
    const std::vector<EventLayoutPos> beforePane = shownPositions();

    CfgVars::splitBarPosX = 349;
    render(view, easterTop, "FwView-calendar-pane-wide");
    const std::vector<EventLayoutPos> afterPane = shownPositions();
    ASSERT_NE(afterPane, beforePane) << "the bars depend on the width";

    activeViewController->getViewPrint()->endPrinting(false);
    render(view, easterTop, "FwView-calendar-after-preview");
    EXPECT_EQ(shownPositions(), afterPane);
}

}  // namespace

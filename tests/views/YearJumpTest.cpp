// Moves of the real main view into another year, by the keys and commands a user takes: the view
// shows the target's year with its events and draws all of it, a part-event jump selects the
// part-event it went to, and the page key steps across the year's edge at the first press.
#include "ReviewRenderFixture.h"
#include "app/NavPaneSyncTick.h"
#include "common/FakeNavPane.h"
#include "event/Event.h"
#include "event/EventTestSupport.h"
#include "event/SelEvtList.h"
#include "navigation/NavPaneView.h"
#include "navigation/Navigation.h"
#include "store/EventArrayEdit.h"
#include "store/JumpMark.h"
#include "store/StoreTestSupport.h"
#include "store/StoredEventEdits.h"
#include "views/CalRowLayout.h"
#include "views/CommandActions.h"
#include "views/ViewBase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <string>
#include <vector>

namespace {

using LoggedText = TextLogSurface::Text;

// Collects the regions the widget is asked to paint.
class PaintRegions final : public QObject {
public:
    explicit PaintRegions(QWidget& io_widget) { io_widget.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* i_event) override
    {
        if (i_event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(i_event)->region();
        return false;
    }

    QRegion painted;
};

class YearJumpTest : public ReviewRenderFixture {
protected:
    YearJumpTest()
    {
        CfgVars::doMoveToToday = false;
        CfgVars::doShowSunTimes = false;
        CfgVars::doShowGoToPartEvtWarnDlgs = true;
        CfgVars::doShowPartEvtNoInStatBar = false;
        // The view's own moves only: the start's navigation is not left to come in between.
        startupNavPending = false;
        navPaneView = &pane;
        view.resize(1600, 1000);
        view.onInitialUpdate();
        viewsReady = true;
    }
    ~YearJumpTest() override
    {
        viewsReady = false;
        navPaneView = nullptr;
    }

    // Stores the events and shows the year of i_shown with the day selected.
    void storeAndShow(std::vector<Event> i_events, const CDate& i_shown)
    {
        for (Event& event : i_events) {
            event.uid = event.text;
            insertEventSorted(event, noClickPos.x, noClickPos.y);
        }
        calendar().getNavigation().goToDate(0.3f, i_shown);
        view.show();
        QApplication::processEvents();
    }

    // A click on the drawn occurrence of the subject on the day.
    void clickOccurrence(const std::string& i_text, const CDate& i_day)
    {
        paint();
        const Event* shown = occurrence(i_text, i_day);
        ASSERT_NE(shown, nullptr) << i_text << " " << i_day.getDateStr(4);
        const QPoint at((shown->pos.xStart + shown->pos.xEnd) / 2 - view.getHScrollPos(),
                        shown->pos.y + 2 - view.getVScrollPos());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_EQ(calendar().getSelectionList()->getCount(), 1u);
        ASSERT_EQ(calendar().getSelectionList()->getFirst().startDate, i_day);
    }

    void press(Qt::Key i_key, Qt::KeyboardModifiers i_mods = Qt::NoModifier)
    {
        if (i_mods.testFlag(Qt::ControlModifier))
            QTest::keyPress(&view, Qt::Key_Control, Qt::ControlModifier);
        if (i_mods.testFlag(Qt::ShiftModifier))
            QTest::keyPress(&view, Qt::Key_Shift, i_mods);
        QTest::keyClick(&view, i_key, i_mods);
        if (i_mods.testFlag(Qt::ShiftModifier))
            QTest::keyRelease(&view, Qt::Key_Shift, i_mods & ~Qt::ShiftModifier);
        if (i_mods.testFlag(Qt::ControlModifier))
            QTest::keyRelease(&view, Qt::Key_Control, Qt::NoModifier);
    }

    void paint() { view.viewport()->grab(); }

    // The part of the screen the key press had painted anew.
    QRegion repaintedBy(Qt::Key i_key, Qt::KeyboardModifiers i_mods = Qt::NoModifier)
    {
        PaintRegions regions(*view.viewport());
        press(i_key, i_mods);
        QApplication::processEvents();
        return regions.painted;
    }
    bool isWholeViewRepaintedBy(Qt::Key i_key, Qt::KeyboardModifiers i_mods = Qt::NoModifier)
    {
        return (QRegion(view.viewport()->rect()) - repaintedBy(i_key, i_mods)).isEmpty();
    }
    // The day's row on the screen, as the view stands scrolled now.
    QRect rowOnScreen(const CDate& i_day)
    {
        const int y = calendar().getRowYOfDate(i_day) - view.getVScrollPos();
        return {0, y, view.viewport()->width(), calendar().getLineHeight()};
    }

    // The shown record of the subject that starts on the day.
    static const Event* occurrence(const std::string& i_text, const CDate& i_day)
    {
        for (int i = 0; dispEvtArray.exists() && i <= lastDispEvtIdx; ++i) {
            if (dispEvtArray[i].text == i_text && dispEvtArray[i].startDate == i_day)
                return &dispEvtArray[i];
        }
        return nullptr;
    }

    // The start dates of the subject's records the view built.
    static std::vector<std::string> builtDates(const std::string& i_text)
    {
        std::vector<std::string> dates;
        for (int i = 0; dispEvtArray.exists() && i <= lastDispEvtIdx; ++i) {
            if (dispEvtArray[i].text == i_text)
                dates.push_back(dispEvtArray[i].startDate.getDateStr(4));
        }
        return dates;
    }

    // The texts the view draws on the day's row, as it stands scrolled.
    std::vector<std::string> drawnOnRow(const CDate& i_day)
    {
        paint();
        const int y = calendar().getRowYOfDate(i_day);
        std::vector<std::string> texts;
        for (const LoggedText& text : textsAt(view, view.getVScrollPos())) {
            if (text.y >= y && text.y < y + calendar().getLineHeight())
                texts.push_back(text.text);
        }
        return texts;
    }

    static bool contains(const std::vector<std::string>& i_texts, const std::string& i_part)
    {
        for (const std::string& text : i_texts) {
            if (text.find(i_part) != std::string::npos)
                return true;
        }
        return false;
    }

    // The selected record: its subject and start.
    std::string selected()
    {
        SelEvtList& selection = *calendar().getSelectionList();
        if (selection.getCount() != 1)
            return std::to_string(selection.getCount()) + " selected";
        const Event& first = selection.getFirst();
        return first.text + " " + first.startDate.getDateStr(4) + (first.isSelected ? "" : " (not marked)");
    }

    bool isRowInSight(const CDate& i_day)
    {
        const int y = calendar().getRowYOfDate(i_day);
        return y >= view.getVScrollPos() && y < view.getVScrollPos() + view.viewport()->height();
    }

    ViewBase& calendar() { return *calendarViewController; }

    FwView view;
    FakeNavPane pane;
    RestoreOnExit<bool, bool, bool, bool, bool, bool> settingsToo{
        CfgVars::doMoveToToday, CfgVars::doShowSunTimes, CfgVars::doShowGoToPartEvtWarnDlgs,
        CfgVars::doShowPartEvtNoInStatBar, isJumpMarkOn, startupNavPending};
};

// A series of appointments at 10:00 every i_unit from i_start.
Event seriesFrom(const CDate& i_start, const std::string& i_text, DATE_UNIT i_unit, REP_TYPE i_repType)
{
    Event series = makeSeriesDef(i_start, i_unit, 1);
    series.hasTime = true;
    series.startTime = series.endTime = QorTime(600);
    series.text = i_text;
    series.repType = i_repType;
    return series;
}

// A monthly series on the 31st, six times from 31.12.2026.
Event monthlyRent()
{
    Event series = seriesFrom(CDate(31, 12, 2026), "Miete", DATE_UNIT_MONTH, WITH_END_NUM_TIMES);
    series.times = 6;
    return series;
}

TEST_F(YearJumpTest, TheNextPartEventInTheNextYearIsShownAndSelected)
{
    storeAndShow({monthlyRent()}, CDate(31, 12, 2026));
    clickOccurrence("Miete", CDate(31, 12, 2026));

    press(Qt::Key_2);
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2027));
    EXPECT_EQ(builtDates("Miete"), (std::vector<std::string>{"31.01.2027", "28.02.2027", "31.03.2027",
                                                              "30.04.2027", "31.05.2027"}));
    EXPECT_EQ(selected(), "Miete 31.01.2027");
    EXPECT_TRUE(isRowInSight(CDate(31, 1, 2027)));
    EXPECT_TRUE(contains(drawnOnRow(CDate(31, 1, 2027)), "Miete"));
    EXPECT_EQ(calendar().getStatusModeText().rfind("Teiltermin Nr. 2 von 6", 0), 0u) << calendar().getStatusModeText();

    // The menu's "Nächstem Teiltermin" walks on from there.
    QMainWindow window;
    commandActions(window);
    dispatchCommand(33270);
    EXPECT_EQ(selected(), "Miete 28.02.2027");
    EXPECT_EQ(calendar().getStatusModeText().rfind("Teiltermin Nr. 3 von 6", 0), 0u) << calendar().getStatusModeText();
}

TEST_F(YearJumpTest, ThePreviousBirthdayInThePreviousYearIsShownAndSelected)
{
    Event birthday = makeDatedEvent(CDate(18, 12, 2016), -1, "Lena");
    birthday.makeBirthdaySeries();
    birthday.serStartDate = birthday.startDate;
    storeAndShow({birthday}, CDate(18, 12, 2026));
    clickOccurrence("Lena", CDate(18, 12, 2026));

    EXPECT_TRUE(isWholeViewRepaintedBy(Qt::Key_1));
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2025));
    EXPECT_EQ(builtDates("Lena"), std::vector<std::string>{"18.12.2025"});
    EXPECT_EQ(selected(), "Lena 18.12.2025");
    EXPECT_TRUE(isRowInSight(CDate(18, 12, 2025)));
    const std::vector<std::string> row = drawnOnRow(CDate(18, 12, 2025));
    EXPECT_TRUE(contains(row, "Lena")) << ::testing::PrintToString(row);
    EXPECT_TRUE(contains(row, "Do")) << ::testing::PrintToString(row);
    EXPECT_EQ(calendar().getStatusModeText(), "Geburtstag oder Jahrestag am 18.12.2025:  9 Jahre");
}

// Ctrl+Right on the last day of 2027 shows 2028 with its events, the same day selected.
TEST_F(YearJumpTest, TheSameDayOfTheNextYearIsShownWithItsEvents)
{
    storeAndShow({makeDatedEvent(CDate(31, 12, 2027), 600, "Silvester 2027"),
                  makeDatedEvent(CDate(31, 12, 2028), 600, "Silvester 2028")},
                 CDate(31, 12, 2027));
    ASSERT_EQ(builtDates("Silvester 2027"), std::vector<std::string>{"31.12.2027"});

    EXPECT_TRUE(isWholeViewRepaintedBy(Qt::Key_Right, Qt::ControlModifier));
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2028));
    EXPECT_EQ(currentDoc->curDate, CDate(31, 12, 2028));
    EXPECT_TRUE(builtDates("Silvester 2027").empty());
    EXPECT_EQ(builtDates("Silvester 2028"), std::vector<std::string>{"31.12.2028"});
    EXPECT_TRUE(isRowInSight(CDate(31, 12, 2028)));
    const std::vector<std::string> row = drawnOnRow(CDate(31, 12, 2028));
    EXPECT_TRUE(contains(row, "Silvester 2028")) << ::testing::PrintToString(row);
    EXPECT_TRUE(contains(row, "So")) << ::testing::PrintToString(row);

    press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2027));
    EXPECT_EQ(currentDoc->curDate, CDate(31, 12, 2027));
    EXPECT_TRUE(contains(drawnOnRow(CDate(31, 12, 2027)), "Silvester 2027"));
}

// The last part-event of a weekly series that ends at a date in the next year is its sixth.
TEST_F(YearJumpTest, TheLastPartEventOfASeriesUntilADateCountsAllItsPartEvents)
{
    Event weekly = seriesFrom(CDate(22, 12, 2026), "Training", DATE_UNIT_WEEK, WITH_END_UNTIL_DATE);
    weekly.untilDate = CDate(26, 1, 2027);
    storeAndShow({weekly}, CDate(29, 12, 2026));
    clickOccurrence("Training", CDate(29, 12, 2026));

    press(Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2027));
    EXPECT_EQ(builtDates("Training"),
              (std::vector<std::string>{"05.01.2027", "12.01.2027", "19.01.2027", "26.01.2027"}));
    EXPECT_EQ(selected(), "Training 26.01.2027");
    EXPECT_TRUE(contains(drawnOnRow(CDate(26, 1, 2027)), "Training"));
    EXPECT_EQ(calendar().getStatusModeText(),
              "Teiltermin Nr. 6 der Terminserie am 26.01.2027  (vom 22.12.2026-26.01.2027)");
}

// Within the year each jump selects the part-event it went to, and the screen shows the mark
// move: the rows of the part-events left and reached are painted anew although near the year's
// start the view does not scroll.
TEST_F(YearJumpTest, EachPartEventJumpSelectsItsTarget)
{
    Event everyThirdDay = seriesFrom(CDate(2, 1, 2026), "Zeitung", DATE_UNIT_DAY, WITH_END_NUM_TIMES);
    everyThirdDay.interval = 3;
    everyThirdDay.times = 5;
    storeAndShow({everyThirdDay}, CDate(2, 1, 2026));
    clickOccurrence("Zeitung", CDate(2, 1, 2026));

    const struct {
        Qt::Key key;
        CDate from;
        CDate target;
        const char* number;
    } steps[] = {{Qt::Key_2, CDate(2, 1, 2026), CDate(5, 1, 2026), "Nr. 2 von 5"},
                 {Qt::Key_2, CDate(5, 1, 2026), CDate(8, 1, 2026), "Nr. 3 von 5"},
                 {Qt::Key_1, CDate(8, 1, 2026), CDate(5, 1, 2026), "Nr. 2 von 5"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.target.getDateStr(4));
        const QRegion repainted = repaintedBy(step.key);
        EXPECT_EQ(selected(), "Zeitung " + step.target.getDateStr(4));
        EXPECT_NE(calendar().getStatusModeText().find(step.number), std::string::npos)
            << calendar().getStatusModeText();
        EXPECT_TRUE((QRegion(rowOnScreen(step.from)) - repainted).isEmpty());
        EXPECT_TRUE((QRegion(rowOnScreen(step.target)) - repainted).isEmpty());
        paint();
        for (int i = 0; i <= lastDispEvtIdx; ++i) {
            const Event& record = dispEvtArray[i];
            if (record.text == "Zeitung") {
                EXPECT_EQ(record.isSelected, record.startDate == step.target) << record.startDate.getDateStr(4);
            }
        }
    }
}

// The main view just started on today, 16 December 2024, as the start-up navigation leaves it.
class PageKeyAfterStartTest : public ReviewRenderFixture {
protected:
    PageKeyAfterStartTest()
    {
        CfgVars::doStopMonthScrollOnViewBorder = false;
        CfgVars::monthScrollNeedsShiftKey = false;
        CfgVars::resistDelayYearChangeMs = 300;
        startupNavPending = false;
        navPaneView = &pane;
        view.resize(1600, 1000);
        view.onInitialUpdate();
        viewsReady = true;
        view.show();
        QApplication::processEvents();
        calendarViewController->getNavigation().scrollToToday();
        QApplication::processEvents();
    }
    ~PageKeyAfterStartTest() override
    {
        viewsReady = false;
        navPaneView = nullptr;
    }

    static bool setTodayInDecember(FakeClock& io_clock)
    {
        io_clock.setLocal(2024, 12, 16, 9, 30);
        todayDate.setToday();
        return true;
    }

    // A press of Bild ab, a new one or one the held key repeats.
    void pressPageDown(bool i_repeated)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier, QString(), i_repeated);
        QApplication::sendEvent(&view, &press);
        QApplication::processEvents();
    }
    // The top of the month's heading row, the row above its 1st.
    static int headingTop(const CDate& i_first)
    {
        return calendarViewController->getLineHeight() * (calrows::rowOfDate(i_first) - 1);
    }

    RestoreOnExit<bool, bool, int, bool> settingsToo{CfgVars::doStopMonthScrollOnViewBorder,
                                                     CfgVars::monthScrollNeedsShiftKey,
                                                     CfgVars::resistDelayYearChangeMs, startupNavPending};
    const bool todayInDecember = setTodayInDecember(state.clock);
    FakeNavPane pane;
    FwView view;
};

// Each press of Bild ab goes to the next month's start, the first after the start as well.
TEST_F(PageKeyAfterStartTest, TheFirstPressStepsAsEveryLaterOne)
{
    ASSERT_EQ(currentDoc->curDate, CDate(16, 12, 2024));
    for (const CDate& monthStart : {CDate(1, 1, 2025), CDate(1, 2, 2025), CDate(1, 3, 2025)}) {
        SCOPED_TRACE(monthStart.getDateStr(4));
        pressPageDown(false);
        EXPECT_EQ(displayPeriodStart.getYear(), 2025);
        EXPECT_EQ(currentDoc->curDate, monthStart);
        EXPECT_EQ(view.getVScrollPos(), headingTop(monthStart));
    }
}

// Held down, the key stops at the year's edge until the set delay has passed.
TEST_F(PageKeyAfterStartTest, AHeldKeyStopsAtTheYearsEdgeForTheDelay)
{
    pressPageDown(true);
    EXPECT_EQ(currentDoc->curDate, CDate(16, 12, 2024));
    EXPECT_EQ(displayPeriodStart.getYear(), 2024);
    state.clock.advanceMs(300);
    pressPageDown(true);
    EXPECT_EQ(currentDoc->curDate, CDate(1, 1, 2025));
}

}  // namespace

// Jumps of the real main view into another year, by the keys a user presses: the view shows the
// target's year with its events, and a part-event jump selects the part-event it went to.
#include "ReviewRenderFixture.h"
#include "common/FakeNavPane.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "navigation/NavPaneView.h"
#include "navigation/Navigation.h"
#include "store/StoreTestSupport.h"
#include "store/EventArrayEdit.h"
#include "store/JumpMark.h"
#include "store/StoredEventEdits.h"
#include "views/MouseState.h"
#include "views/ViewBase.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

using LoggedText = TextLogSurface::Text;

class YearJumpTest : public ReviewRenderFixture {
protected:
    YearJumpTest()
    {
        CfgVars::doMoveToToday = false;
        CfgVars::doShowSunTimes = false;
        CfgVars::doShowGoToPartEvtWarnDlgs = true;
        CfgVars::doShowPartEvtNoInStatBar = false;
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
        paint();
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
    RestoreOnExit<bool, bool, bool, bool, bool> settingsToo{CfgVars::doMoveToToday, CfgVars::doShowSunTimes,
                                                            CfgVars::doShowGoToPartEvtWarnDlgs,
                                                            CfgVars::doShowPartEvtNoInStatBar, isJumpMarkOn};
};

// A monthly series on the 31st, six times from 31.12.2026.
Event monthlyRent()
{
    Event series = makeDatedEvent(CDate(31, 12, 2026), 600, "Miete");
    series.evType = SERIAL_ETYPE;
    series.serAppType = SER_APP_DEF;
    series.serStartDate = series.startDate;
    series.ivalUnit = DATE_UNIT_MONTH;
    series.interval = 1;
    series.repType = WITH_END_NUM_TIMES;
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

    press(Qt::Key_2);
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

    press(Qt::Key_1);
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2025));
    EXPECT_EQ(builtDates("Lena"), std::vector<std::string>{"18.12.2025"});
    EXPECT_EQ(selected(), "Lena 18.12.2025");
    EXPECT_TRUE(isRowInSight(CDate(18, 12, 2025)));
    const std::vector<std::string> row = drawnOnRow(CDate(18, 12, 2025));
    EXPECT_TRUE(contains(row, "Lena")) << ::testing::PrintToString(row);
    EXPECT_TRUE(contains(row, "Do")) << ::testing::PrintToString(row);
    EXPECT_EQ(calendar().getStatusModeText(), "Geburtstag oder Jahrestag am 18.12.2025:  9 Jahre");
}

}  // namespace

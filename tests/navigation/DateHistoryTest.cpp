#include "NavigationFixture.h"

#include "navigation/DateHistory.h"

#include <gtest/gtest.h>

namespace {

class DateHistoryTest : public NavigationFixture {
protected:
    DateHistoryTest()
    {
        dateHistoryFirst = nullDate;
        dateHistoryLast = CDate(14, 3, 2025);
    }
};

// The main window of 600 pixels less its bars leaves 22 rows of 20 pixels: dates 16 days or more
// from the last entry are stored by the nearby rule.
TEST_F(DateHistoryTest, TheEntriesMoveAsTheStepsAndStoresSay)
{
    enum Op { storeNear, storeExact, back, forward, toStart, toEnd, minimise };
    struct Step {
        Op op;
        CDate date;  // stored, or the current date of a step
        CDate first;
        CDate last;
        CDate shown;  // the null date: nothing shown
    };
    const CDate today(14, 3, 2025);
    const CDate april(1, 4, 2025);
    const Step steps[] = {
        {back, today, nullDate, today, nullDate},
        // With only the end set, a step back from another day goes to the end.
        {back, CDate(20, 3, 2025), nullDate, today, today},
        {storeNear, CDate(20, 3, 2025), nullDate, today, nullDate},
        {storeNear, CDate(30, 3, 2025), today, CDate(30, 3, 2025), nullDate},
        {storeExact, april, CDate(30, 3, 2025), april, nullDate},
        {storeExact, april, CDate(30, 3, 2025), april, nullDate},
        {back, CDate(10, 5, 2025), CDate(30, 3, 2025), april, april},
        {back, april, CDate(30, 3, 2025), april, CDate(30, 3, 2025)},
        {back, CDate(30, 3, 2025), CDate(30, 3, 2025), april, nullDate},
        {forward, CDate(30, 3, 2025), CDate(30, 3, 2025), april, april},
        {forward, CDate(10, 5, 2025), CDate(30, 3, 2025), april, CDate(30, 3, 2025)},
        {toStart, CDate(30, 3, 2025), CDate(30, 3, 2025), april, nullDate},
        {toEnd, CDate(10, 5, 2025), CDate(30, 3, 2025), april, april},
        // Minimised, every date is stored, even the last entry again.
        {minimise, april, april, april, nullDate},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(&s - steps));
        selectDay(s.date);
        bool shown = false;
        switch (s.op) {
        case storeNear:
            storeDateAsHistoryEnd(s.date, &vert, true);
            break;
        case storeExact:
            storeSelDateInHistory(&vert, s.date, nullDate);
            break;
        case back:
            stepBackInDateHistory(&vert, s.date, shown);
            break;
        case forward:
            stepForwardInDateHistory(&vert, s.date, shown);
            break;
        case toStart:
            goToDateHistoryStart(&vert, s.date, shown);
            break;
        case toEnd:
            goToDateHistoryEnd(&vert, s.date, shown);
            break;
        case minimise:
            mainFrame.shown.showState = MAINWND_OTHER_STATE;
            storeDateAsHistoryEnd(s.date, &vert, true);
            break;
        }
        EXPECT_EQ(dateHistoryFirst, s.first);
        EXPECT_EQ(dateHistoryLast, s.last);
        EXPECT_EQ(shown, !s.shown.isNullDate());
        if (shown) {
            EXPECT_EQ(doc().curDate, s.shown);
        }
    }
}

TEST_F(DateHistoryTest, ASecondSelectedDayOrNoDayStoresNothing)
{
    storeSelDateInHistory(&vert, CDate(1, 8, 2025), CDate(3, 8, 2025));
    storeSelDateInHistory(&vert, nullDate, nullDate);
    storeDateAsHistoryEnd(CDate(1, 8, 2025), nullptr, false);
    EXPECT_TRUE(dateHistoryFirst.isNullDate());
    EXPECT_EQ(dateHistoryLast, CDate(14, 3, 2025));
}

}  // namespace

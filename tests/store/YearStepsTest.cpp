/*
 * Moves the shown period by whole years and checks the new dates, the recorded view calls, the
 * message box and the request for a reminder check. Two operations are covered: showYearWithOffset
 * goes to the start or end of the new year, while shiftPeriodByYears adjusts the scroll position.
 * Both work from the current period, so each test sets one with showYear first.
 */
#include "DisplayArrayTestSupport.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "event/ReminderScanGuard.h"
#include "foundation/textstore/StringMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class YearSteps : public DisplayArrayTest {
protected:
    YearSteps()
    {
        normEvtArray.allocate(eventArrayGrowStep);
        serEvtArray.allocate(eventArrayGrowStep);
        // showYearWithOffset does nothing while this global is false, so the tests need it set;
        // the destructor clears it again for the tests that follow.
        isEventFileOpen = true;
        CfgVars::doAlwaysShow29Feb = false;
        view.vScrollPos = 1000;
    }
    ~YearSteps() override { isEventFileOpen = false; }

    void showYear(int i_year) { doc.setDisplayPeriod(CDate(1, 1, i_year), CDate(31, 12, i_year)); }
    // The limit message that was shown last: its text number's text and year.
    std::string lastMessage() const
    {
        return boxes.shown().empty() ? std::string() : boxes.shown().back().text;
    }

    ScriptedMsgBoxPresenter boxes;
    // Members are initialised before the constructor's body runs, so this takes hold of the
    // setting before the body overwrites it.
    RestoreOnExit<bool> leapRow{CfgVars::doAlwaysShow29Feb};
};

TEST_F(YearSteps, AStepBeyondTheSupportedYearsIsRefusedAndKeepsThePeriod)
{
    struct Case {
        int year;
        int offset;
        bool shift;
        int textNum;
        const char* limit;
    };
    // 1601 and 9999 are the outermost years. From 1601 an offset of -1 would lead to 1600, from
    // 9999 an offset of 1 to 10000; each limit is tried with both operations.
    const Case cases[] = {{1601, -1, false, 85, "1601"}, {9999, 1, false, 87, "9999"},
                          {1601, -1, true, 85, "1601"}, {9999, 1, true, 87, "9999"}};
    for (const Case& c : cases) {
        showYear(c.year);
        if (c.shift)
            doc.shiftPeriodByYears(c.offset);
        else
            doc.showYearWithOffset(c.offset);
        EXPECT_EQ(lastMessage(), std::string(theStringMgr().getStr(c.textNum)) + c.limit + " !") << c.year;
        EXPECT_EQ(displayPeriodStart, CDate(1, 1, c.year));
        EXPECT_EQ(displayPeriodEnd, CDate(31, 12, c.year));
    }
    // The calls of all four rounds would have piled up here, so an empty list shows that no
    // refused step touched the view.
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(YearSteps, ShowingAnotherYearGoesToItsStartForwardAndToItsEndBack)
{
    showYear(2025);
    // 2025 + 2 = 2027 is a step forward and ends with "view start"; 2027 - 1 = 2026 is a step back
    // and ends with "view end". A refresh comes before each move.
    doc.showYearWithOffset(2);
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2027));
    EXPECT_EQ(displayPeriodEnd, CDate(31, 12, 2027));
    doc.showYearWithOffset(-1);
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2026));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"refresh 0", "view start", "refresh 0", "view end"}));

    // Without a calendar file nothing moves.
    isEventFileOpen = false;
    doc.showYearWithOffset(1);
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2026));
}

TEST_F(YearSteps, AShiftKeepsTheScrollPositionOneRowUpWhenTheLeapDayRowGoes)
{
    struct Case {
        int from;
        bool alwaysShow29Feb;
        std::vector<std::string> calls;
    };
    // One row is 17 high here: from 1000, losing the leap day row gives 983 and gaining it, from
    // 2023 to 2024, gives 1017. Between 2025 and 2026 the position is set to the same 1000, and
    // with the row shown in every year no scroll call is made.
    const Case cases[] = {
        // 2024 has a 29 February row, 2025 not: the rows after it move up by one line.
        {2024, false, {"end find", "status", "scroll 983", "top date"}},
        {2023, false, {"end find", "status", "scroll 1017", "top date"}},
        {2025, false, {"end find", "status", "scroll 1000", "top date"}},
        {2024, true, {"end find", "status", "top date"}},
    };
    for (const Case& c : cases) {
        view.calls.clear();
        view.vScrollPos = 1000;
        CfgVars::doAlwaysShow29Feb = c.alwaysShow29Feb;
        showYear(c.from);
        doc.shiftPeriodByYears(1);
        EXPECT_EQ(displayPeriodStart, CDate(1, 1, c.from + 1));
        EXPECT_EQ(displayPeriodEnd, CDate(31, 12, c.from + 1));
        EXPECT_EQ(view.calls, c.calls) << c.from;
    }
}

// A period that moves may bring reminders into view: each accepted step asks the reminder tick
// for a look at the display array, a refused one does not.
TEST_F(YearSteps, AnAcceptedStepAsksForAReminderCheckOfTheShownPeriod)
{
    const RestoreOnExit<int> pending{pendingReminderCheckKind};
    struct Case {
        int year;
        int offset;
        bool shift;
        int expectedKind;
    };
    const Case cases[] = {{2025, 1, false, displayedRemindersCheckKind},
                          {2025, -1, true, displayedRemindersCheckKind},
                          {9999, 1, false, 0},
                          {1601, -1, true, 0}};
    for (const Case& c : cases) {
        // Cleared before showYear, so a request from an earlier row cannot count for this one. It
        // also means that setting the period must not itself ask for a check, or the refused rows
        // would not stay at 0.
        pendingReminderCheckKind = 0;
        showYear(c.year);
        if (c.shift)
            doc.shiftPeriodByYears(c.offset);
        else
            doc.showYearWithOffset(c.offset);
        EXPECT_EQ(pendingReminderCheckKind, c.expectedKind) << c.year << " " << c.offset;
    }
}

}  // namespace

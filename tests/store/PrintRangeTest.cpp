/*
 * Checks which period the document prints and that the shown period comes back afterwards.
 * setPrintRangeFromSelection replaces displayPeriod by the dates of the selected events or by the
 * configured range, and restoreDisplayPeriodAfterPrint ends the job by putting the earlier period
 * back. Both work on globals, which the fixture sets before a test runs. A job calls them in this
 * order, and a computeDisplayPeriod in between must leave a range taken from the selection alone.
 */
#include "store/DocBase.h"

#include "StoreTestSupport.h"
#include "common/FakeClock.h"
#include "common/RestoreOnExit.h"
#include "foundation/InternalError.h"
#include "settings/CfgVars.h"
#include "settings/SettingsDates.h"

#include <gtest/gtest.h>

namespace {

// The printed period of a document whose controller holds a selection.
class PrintRangeTest : public ::testing::Test {
protected:
    PrintRangeTest()
    {
        // The document reads the selection through this global, so it has to point at the
        // fixture's view before a test calls the document.
        docViewController = &view;
        CfgVars::isRelIvalPrint = false;
        printPeriodStart = CDate(1, 5, 2026);
        printPeriodEnd = CDate(31, 5, 2026);
    }

    // Sets nothing but the start dates, so these alone decide the selection's range. A nullDate
    // argument gives a selected event without a date.
    void select(const CDate& i_first, const CDate& i_last)
    {
        for (const CDate& date : {i_first, i_last}) {
            Event event;
            event.startDate = date;
            view.selection.addCopy(event);
        }
    }

    FakeClock clock{2026, 3, 5, 9, 30};
    platform::ScopedClock installed{clock};
    StoreStateGuard guard;
    // Members are initialised before the constructor's body runs, so this holds the values from
    // before the body changes them and puts those back.
    RestoreOnExit<bool, CDate, CDate, DatePeriod, bool> settings{CfgVars::isRelIvalPrint, printPeriodStart,
                                                                  printPeriodEnd, savedDisplayPeriod,
                                                                  isDisplayPeriodSavedForPrint};
    FakeView view;
    DocBase doc;
};

TEST_F(PrintRangeTest, TheConfiguredRangeOrTheSelectionIsPrintedAndTheViewComesBack)
{
    struct Case {
        int selected;  // 0, 1 or 2 events
        DatePeriod printed;
        bool fromSelection;
    };
    const DatePeriod configured{CDate(1, 5, 2026), CDate(31, 5, 2026)};
    // A single selected event makes no range and leaves the configured May dates in force; two
    // events give 2 to 9 March.
    for (const Case& c : {Case{0, configured, false}, Case{1, configured, false},
                          Case{2, {CDate(2, 3, 2026), CDate(9, 3, 2026)}, true}}) {
        view.selection.removeAll();
        if (c.selected == 1)
            view.selection.addCopy(Event());
        if (c.selected == 2)
            select(CDate(2, 3, 2026), CDate(9, 3, 2026));
        const DatePeriod shown = displayPeriod;
        EXPECT_TRUE(doc.setPrintRangeFromSelection());
        EXPECT_EQ(displayPeriod.start, c.printed.start) << c.selected;
        EXPECT_EQ(displayPeriod.end, c.printed.end) << c.selected;
        EXPECT_EQ(doc.isPrintRangeFromSelection, c.fromSelection) << c.selected;

        // A second call in the same job keeps the first one's range and the kept period.
        view.selection.removeAll();
        doc.setPrintRangeFromSelection();
        // The selection is empty by now, so choosing afresh would give 1 May where the third case
        // expects 2 March.
        EXPECT_EQ(displayPeriod.start, c.printed.start);

        doc.restoreDisplayPeriodAfterPrint();
        EXPECT_EQ(displayPeriod.start, shown.start);
        EXPECT_EQ(displayPeriod.end, shown.end);
        EXPECT_FALSE(doc.isPrintRangeFromSelection);
        EXPECT_FALSE(isDisplayPeriodSavedForPrint);
    }
}

TEST_F(PrintRangeTest, ASelectionWithoutADateIsReportedAndTheConfiguredRangePrinted)
{
    select(CDate(2, 3, 2026), nullDate);
    const int reports = getInternalErrorCount();
    doc.setPrintRangeFromSelection();
    // One null date discards the whole selection, the valid 2 March included. The count is
    // compared with the one before the call, as it may not start at 0.
    EXPECT_EQ(getInternalErrorCount(), reports + 1);
    EXPECT_EQ(displayPeriod.start, CDate(1, 5, 2026));
    EXPECT_EQ(displayPeriod.end, CDate(31, 5, 2026));
    EXPECT_FALSE(doc.isPrintRangeFromSelection);
}

}  // namespace

TEST_F(PrintRangeTest, APrintedListKeepsTheRangeOfTheSelection)
{
    view.printing = true;
    select(CDate(2, 3, 2026), CDate(9, 3, 2026));
    doc.setPrintRangeFromSelection();
    // The list lays its period out again for the page.
    doc.computeDisplayPeriod();
    EXPECT_EQ(displayPeriod.start, CDate(2, 3, 2026));
    EXPECT_EQ(displayPeriod.end, CDate(9, 3, 2026));
    doc.restoreDisplayPeriodAfterPrint();

    // Without a selection the configured range is printed.
    doc.computeDisplayPeriod();
    // The restore has ended the selection's range, so the same call, with printing still on, now
    // gives the May dates.
    EXPECT_EQ(displayPeriod.start, CDate(1, 5, 2026));
    EXPECT_EQ(displayPeriod.end, CDate(31, 5, 2026));
    view.printing = false;
}

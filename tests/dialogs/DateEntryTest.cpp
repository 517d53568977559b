/*
 * Checks how typed text becomes a date and how a pair of dates is carried over when the entry
 * switches between text fields and calendars. The clock says 2024 and the display period says
 * 2026, so the year of a result shows which of the two filled it in. The period is global, so the
 * fixture keeps the former one and puts it back at the end.
 */
#include "dialogs/DateEntry.h"

#include "common/DatePrinting.h"
#include "common/FakeClock.h"
#include "datetime/DisplayPeriod.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The clock stands on 15.06.2024 while the views show 2026.
class DateEntry : public ::testing::Test {
protected:
    DateEntry() : installed(clock)
    {
        updateCurrCenturyGlobals();
        displayPeriod = {CDate(1, 1, 2026), CDate(31, 12, 2026)};
    }
    ~DateEntry() override { displayPeriod = saved; }

    FakeClock clock{2024, 6, 15};
    platform::ScopedClock installed;
    // Initialised before the constructor's body overwrites displayPeriod, so it holds the period
    // to restore.
    DatePeriod saved = displayPeriod;
    CfgVarsSnapshot settings;
};

}  // namespace

TEST_F(DateEntry, TypedTextToDate)
{
    struct Case {
        const char* text;
        CDate date;
    };
    // The length of a text without a year decides which year it gets: "24.12" gets 2026 and
    // "24.12." gets 2024. "heute" has five characters too but keeps the clock's year.
    const Case cases[] = {
        {"24.12", CDate(24, 12, 2026)},       // five characters without a year: the year on screen
        {"3", CDate(3, 6, 2026)},             // the day of the current month
        {"7.1.", CDate(7, 1, 2026)},
        {"24.12.", CDate(24, 12, 2024)},      // six characters keep the clock's year
        {"24.12.26", CDate(24, 12, 2026)},
        {"1.1.2024", CDate(1, 1, 2024)},
        {"15.1.97", CDate(15, 1, 1997)},
        {"heute", CDate(15, 6, 2024)},        // today stays today
        {"h", CDate(15, 6, 2024)},
        {"", nullDate},
        {"01.01.20245", nullDate},            // eleven characters
        {"31.02", nullDate},
        {"morgen", nullDate},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getTypedDate(c.text), c.date) << c.text << " gave " << showDate(getTypedDate(c.text));

    // Before the store has a display period the typed year stays.
    displayPeriod = {};
    EXPECT_EQ(getTypedDate("24.12"), CDate(24, 12, 2024));
}

// Writing pads day and month to two digits and reading does without the zeros; the null date and
// the empty text stand for each other.
TEST_F(DateEntry, FieldText)
{
    EXPECT_EQ(getDateFieldText(CDate(5, 3, 2024)), "05.03.2024");
    EXPECT_EQ(getDateFieldText(nullDate), "");
    EXPECT_EQ(getDateFromFieldText("5.3.2024"), CDate(5, 3, 2024));
    EXPECT_EQ(getDateFromFieldText("24.12"), CDate(24, 12, 2024)) << "a field read as typed keeps the clock's year";
    EXPECT_EQ(getDateFromFieldText(""), nullDate);
}

TEST_F(DateEntry, ToggleTwiceKeepsTheDates)
{
    CfgVars::dateInputMode = 1;
    DateEntryFields fields;
    fields.dateEntryMode = 1;
    fields.calendar1 = CDate(24, 12, 2025);
    fields.calendar2 = CDate(6, 1, 2026);

    toggleDateEntry(fields);
    EXPECT_EQ(CfgVars::dateInputMode, 0);
    EXPECT_EQ(fields.dateEntryMode, 0);
    EXPECT_EQ(fields.text1, "24.12.2025");
    EXPECT_EQ(fields.text2, "06.01.2026");

    // Other dates are put into the calendars so that the second toggle has to bring the old ones
    // back from the texts.
    fields.calendar1 = CDate(1, 1, 2000);
    fields.calendar2 = CDate(1, 1, 2000);
    toggleDateEntry(fields);
    EXPECT_EQ(CfgVars::dateInputMode, 1);
    EXPECT_EQ(fields.dateEntryMode, 1);
    EXPECT_EQ(fields.calendar1, CDate(24, 12, 2025));
    EXPECT_EQ(fields.calendar2, CDate(6, 1, 2026));
}

TEST_F(DateEntry, ToggleKeepsWhatIsNoDate)
{
    CfgVars::dateInputMode = 0;
    DateEntryFields fields;
    fields.text1 = "kein Datum";
    fields.calendar1 = CDate(2, 2, 2022);
    toggleDateEntry(fields);
    EXPECT_EQ(fields.calendar1, CDate(2, 2, 2022)) << "an unreadable text leaves the calendar as it was";
    EXPECT_EQ(fields.calendar2, nullDate);

    // From empty calendars the fields keep their texts.
    fields.calendar1 = nullDate;
    // This toggle goes from calendars to texts; writing the null date as field text would have
    // emptied text1.
    toggleDateEntry(fields);
    EXPECT_EQ(fields.text1, "kein Datum");
}

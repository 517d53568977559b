/*
 * The tests choose states and tick boxes on the holidays page, then check the settings and what is
 * derived from them: the region mask, the holiday table of the open calendar and the weekend
 * colour. Choices take effect while the sheet is open and survive Cancel; OK additionally stores
 * the state the list shows. Region, mask and palette are globals, and writing the setting alone
 * does not update the derived values, so the tests call the refresh functions themselves where
 * they need a matching start.
 */
#include "OptionsFixture.h"

#include "datetime/DisplayPeriod.h"
#include "datetime/HolidayRegions.h"
#include "options/OptHolidaysWeekendPage.h"
#include "render/ViewLookPalette.h"

#include <QComboBox>

namespace {

using Page = OptHolidaysWeekendPage;

class HolidaysWeekendPageTest : public OptionsFixture {
protected:
    HolidaysWeekendPageTest()
    {
        // The mask is derived from the region and has to be refreshed after a direct write like
        // this one.
        CfgVars::region = 9;
        refreshSelRegionMask();
    }

    ~HolidaysWeekendPageTest() override { refreshSelRegionMask(); }

    static void choose(Page& io_page, const std::string& i_entry)
    {
        auto* list = static_cast<QComboBox*>(io_page.ctrl(Page::regionId));
        // Entries are given as Latin-1 bytes, such as \xe4 for an umlaut, and must be decoded that
        // way to match the list.
        const int index = list->findText(QString::fromLatin1(i_entry.c_str()));
        ASSERT_GE(index, 0) << i_entry;
        list->setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // helper sends it to stand for the user's pick.
        emit list->activated(index);
    }

    RestoreOnExit<DatePeriod> period{displayPeriod};
};

TEST_F(HolidaysWeekendPageTest, ChoosingAStateRebuildsTheOpenCalendarsHolidays)
{
    OpenCalendar calendar;
    // The table already holds the shown year, built for the old state.
    displayPeriod = {CDate(1, 1, 2023), CDate(31, 12, 2023)};
    calendar.doc.getHolidayTable().buildForYear(2023);
    // 6 January tells the choices apart: it is a legal holiday in Bayern, but not in state 9 and
    // not nationwide.
    const int epiphany = CDate(6, 1, 2023).getDayOfYear();
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        choose(io_page, "Bayern");
        EXPECT_EQ(CfgVars::region, 2);
        // State n has bit n - 1, so state 2 gives 1 << 1 = 0x2.
        EXPECT_EQ(selRegionMask, 0x2);
        EXPECT_EQ(calendar.doc.getHolidayTable().getYear(), 2023);
        EXPECT_TRUE(calendar.doc.getHolidayTable().isLegalHolidayInSelRegion(epiphany));
        EXPECT_EQ(calendar.view.windowUpdates, 1);
        EXPECT_TRUE(optionsTouched);

        choose(io_page, "Alle Bundesl\xe4nder (nur bundesweite FT)");
        EXPECT_EQ(CfgVars::region, 0);
        // Region 0 sets the bits of all states, yet a holiday of single states does not count as
        // legal then.
        EXPECT_EQ(selRegionMask, allRegionsMask);
        EXPECT_FALSE(calendar.doc.getHolidayTable().isLegalHolidayInSelRegion(epiphany));
    });
    EXPECT_EQ(CfgVars::region, 0) << "kept after Cancel";
}

TEST_F(HolidaysWeekendPageTest, WithoutCalendarTheStateIsOnlyStored)
{
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        choose(io_page, "Bayern");
        EXPECT_EQ(CfgVars::region, 2);
        // Unlike the boxes of the filter page, the list does not mark the sheet as operated when
        // no calendar is open.
        EXPECT_FALSE(optionsTouched);
    });
    EXPECT_EQ(CfgVars::region, 2);
}

// OK takes the state the box shows; a stored state outside the list (17, another country) shows
// no entry, and the empty box names no state.
TEST_F(HolidaysWeekendPageTest, OkStoresTheStateTheBoxShows)
{
    struct Case {
        int stored;
        const char* shown;
        int afterOk;
        int mask;
    };
    for (const Case& c : {Case{16, "Th\u00fcringen", 16, 1 << 15}, Case{17, "", 0, allRegionsMask}}) {
        SCOPED_TRACE(c.stored);
        // The mask is deliberately left as it was, so the value checked below must come from OK.
        // In the second pass it still holds 1 << 15 from the first and has to become
        // allRegionsMask.
        CfgVars::region = c.stored;
        EXPECT_FALSE(okStaysOpenOn<Page>([&](Page& io_page) {
            EXPECT_EQ(static_cast<QComboBox*>(io_page.ctrl(Page::regionId))->currentText(), QString(c.shown));
        }));
        EXPECT_EQ(CfgVars::region, c.afterOk);
        EXPECT_EQ(selRegionMask, c.mask);
    }
}

TEST_F(HolidaysWeekendPageTest, BoxesApplyAtOnceAndRepaint)
{
    struct Case {
        int id;
        bool* setting;
    };
    const Case cases[] = {{Page::boldId, &CfgVars::boldHolidays},
                          {Page::invertNonLegalId, &CfgVars::invertNonLegalHolidaysAlso},
                          {Page::saSuWeekendId, &CfgVars::areSaSuBothWeekend}};
    // The box for non-legal holidays is enabled only while highlighting is on; otherwise its click
    // would have no effect.
    CfgVars::invertHolidays = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        *c.setting = false;
        optionsTouched = false;
        // A new calendar for each box, so that exactly one repaint can be expected every time.
        const OpenCalendar calendar;
        onPage<Page>([&](OptionsDialog&, Page& io_page) {
            click(io_page, c.id);
            EXPECT_TRUE(*c.setting);
            EXPECT_EQ(calendar.view.windowUpdates, 1);
            EXPECT_TRUE(optionsTouched);
        });
        EXPECT_TRUE(*c.setting) << "kept after Cancel";
    }
}

TEST_F(HolidaysWeekendPageTest, HighlightOffDisablesTheNonLegalBoxAndKeepsItsValue)
{
    CfgVars::invertHolidays = true;
    CfgVars::invertNonLegalHolidaysAlso = true;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        EXPECT_TRUE(io_page.ctrl(Page::invertNonLegalId)->isEnabled());
        click(io_page, Page::invertId);
        EXPECT_FALSE(CfgVars::invertHolidays);
        EXPECT_FALSE(io_page.ctrl(Page::invertNonLegalId)->isEnabled());
        // Disabling must not clear the tick, or the stored value would be lost when highlighting
        // is switched on again.
        EXPECT_TRUE(io_page.isCtrlChecked(Page::invertNonLegalId));
    });
    EXPECT_TRUE(CfgVars::invertNonLegalHolidaysAlso);
}

TEST_F(HolidaysWeekendPageTest, BrighteningRecomputesTheWeekendColour)
{
    RestoreOnExit<gfx::Colour> colour{weekendBgColour};
    CfgVars::doBrightenWeekendHoliDayLine = false;
    // Computes the palette without brightening first, to have a colour to compare with.
    computeViewLookPalette(CfgVars::viewLook);
    const gfx::Colour plain = weekendBgColour;
    const OpenCalendar calendar;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        click(io_page, Page::brightenId);
        EXPECT_TRUE(CfgVars::doBrightenWeekendHoliDayLine);
        EXPECT_NE(weekendBgColour, plain);
        // Two updates here, where the boxes in the test above cause one.
        EXPECT_EQ(calendar.view.windowUpdates, 2);
    });
    // The setting goes back before the palette is computed again, because the palette is derived
    // from it.
    CfgVars::doBrightenWeekendHoliDayLine = false;
    computeViewLookPalette(CfgVars::viewLook);
}

TEST_F(HolidaysWeekendPageTest, Renders)
{
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        saveRender(io_sheet, "OptionsDialog-04");
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

}  // namespace

/*
 * These tests click through the filter page of the options dialog and check the CfgVars globals,
 * the ticks in the boxes and the repaints an open calendar records. onFilterPage opens the sheet
 * on that page, hands it to a callback and then cancels, so a setting that is still changed
 * afterwards was applied by the click itself and not by OK. The last two tests run the sheet on
 * their own because they compare closing by OK with closing by Cancel. The settings are globals
 * shared by the whole program, so the fixture and the loops put known values in place before they
 * click.
 */
#include "OptionsFixture.h"

#include "options/OptAllViewsFilterPage.h"
#include "options/OptStartEndPathes.h"
#include "foundation/SettingsChangeFlags.h"

#include <QCheckBox>

namespace {

using Page = OptAllViewsFilterPage;

class FilterPageTest : public OptionsFixture {
protected:
    FilterPageTest()
    {
        // From this start a click turns each of these nine off, while "hidden only" goes the other
        // way, from off to on.
        for (bool* setting : {&CfgVars::doShowBirth, &CfgVars::doShowNormalApp, &CfgVars::doShowSerApp,
                              &CfgVars::doShowGreyedOutEvts, &CfgVars::doShowHiddenAlso, &CfgVars::doShowSunTimes,
                              &CfgVars::doShowHolidays, &CfgVars::doShowSummerTimes, &CfgVars::doShowSpanDurations})
            *setting = true;
        CfgVars::doShowHiddenOnly = false;
        CfgVars::doShowAllFiltersHasEffectOnSuWiTimes = false;
    }

    // Runs the sheet on the filter page; i_act acts on it, then the sheet is cancelled.
    void onFilterPage(const std::function<void(Page&)>& i_act)
    {
        // The callback runs before Cancel is clicked: expectations inside it see the open sheet,
        // those after the call see the closed one.
        runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
            i_act(pageOf<Page>(io_sheet));
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
    }
};

// Joins a box's control id to the global it must switch. The pointer lets a loop read, compare and
// restore the setting without knowing which one it is; the name only labels failures.
struct BoxCase {
    int id;
    bool* setting;
    const char* name;
};

// Used by the single-box test and by the test of the two buttons. A row added here is therefore
// also expected to be cleared by "all off", unless it is exempted there like "hidden only".
const BoxCase boxCases[] = {
    {Page::birthdaysId, &CfgVars::doShowBirth, "birthdays"},
    {Page::normalEventsId, &CfgVars::doShowNormalApp, "normal events"},
    {Page::seriesEventsId, &CfgVars::doShowSerApp, "series events"},
    {Page::greyedEventsId, &CfgVars::doShowGreyedOutEvts, "greyed events"},
    {Page::hiddenAlsoId, &CfgVars::doShowHiddenAlso, "hidden also"},
    {Page::hiddenOnlyId, &CfgVars::doShowHiddenOnly, "hidden only"},
    {Page::sunTimesId, &CfgVars::doShowSunTimes, "sun times"},
    {Page::holidaysId, &CfgVars::doShowHolidays, "holidays"},
    {Page::summerTimesId, &CfgVars::doShowSummerTimes, "summer times"},
    {Page::spanBarsId, &CfgVars::doShowSpanDurations, "span bars"},
};

// Each box sets its setting and repaints the view, nothing more: the view's own toggles (which
// move to today, drop the selection and mark the settings) are not run while the sheet is open.
TEST_F(FilterPageTest, EachBoxAppliesAtOnceWithARepaintOnly)
{
    // Turned on so that the empty call list below is checked in the case where the view's own
    // toggles would do more than repaint.
    CfgVars::doMoveToToday = true;
    for (const BoxCase& c : boxCases) {
        for (const bool calendarOpen : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (calendarOpen ? " with a calendar" : " without"));
            // The flip is checked against the value found, so one loop serves both directions. It
            // is put back at the end of the pass, and the pass without a calendar starts from the
            // same value.
            const bool before = *c.setting;
            std::optional<OpenCalendar> calendar;
            if (calendarOpen)
                calendar.emplace();
            // Both flags keep their value between passes; without the reset, optionsTouched would
            // already be true from the pass before and prove nothing.
            optionsTouched = false;
            settingsChanged = false;
            onFilterPage([&](Page& io_page) {
                click(io_page, c.id);
                EXPECT_EQ(*c.setting, !before) << "at once, while the sheet is open";
                EXPECT_FALSE(settingsChanged);
            });
            EXPECT_EQ(*c.setting, !before) << "kept after Cancel";
            EXPECT_TRUE(optionsTouched);
            if (calendar) {
                EXPECT_TRUE(calendar->controller.calls.empty());
                EXPECT_EQ(calendar->view.windowUpdates, 1);
            }
            *c.setting = before;
        }
    }
    CfgVars::doMoveToToday = false;
}

TEST_F(FilterPageTest, TheSunriseSwitchOfTheButtonsAppliesWithoutRepaint)
{
    const OpenCalendar calendar;
    onFilterPage([&](Page& io_page) { click(io_page, Page::buttonsAffectSunTimesId); });
    EXPECT_TRUE(CfgVars::doShowAllFiltersHasEffectOnSuWiTimes);
    EXPECT_TRUE(optionsTouched);
    EXPECT_TRUE(calendar.controller.calls.empty());
    // The switch governs what the two buttons do later and changes nothing on show now, so no
    // repaint is due.
    EXPECT_EQ(calendar.view.windowUpdates, 0);
}

// The buttons set every filter but "Nur verborgene", and the sun times only with 1482 ticked;
// one repaint, each changed setting along its toggle road.
TEST_F(FilterPageTest, AllOnAndAllOffButtons)
{
    for (const bool sunSwitch : {false, true}) {
        SCOPED_TRACE(sunSwitch ? "1482 ticked" : "1482 not ticked");
        CfgVars::doShowAllFiltersHasEffectOnSuWiTimes = sunSwitch;
        const OpenCalendar calendar;
        // Set to on, because only then would "all off" show whether it touches this setting.
        CfgVars::doShowHiddenOnly = true;
        onFilterPage([&](Page& io_page) {
            click(io_page, Page::allOffId);
            for (const BoxCase& c : boxCases) {
                // Also serves as the expected value, since everything was on before the click.
                // With the switch off, sun times stays true; with it on, it becomes false like the
                // rest.
                const bool untouched = c.id == Page::hiddenOnlyId || (c.id == Page::sunTimesId && !sunSwitch);
                EXPECT_EQ(*c.setting, untouched) << c.name;
                EXPECT_EQ(io_page.isCtrlChecked(c.id), untouched) << c.name;
            }
        });
        // Eight settings change without the switch and nine with it, yet the view is repainted
        // once.
        EXPECT_EQ(calendar.view.windowUpdates, 1);
        EXPECT_TRUE(calendar.controller.calls.empty());
        EXPECT_TRUE(optionsTouched);
        // A second sheet, starting from what "all off" left behind, since Cancel takes none of it
        // back.
        onFilterPage([&](Page& io_page) { click(io_page, Page::allOnId); });
        EXPECT_TRUE(CfgVars::doShowHiddenOnly);
        EXPECT_EQ(CfgVars::doShowSunTimes, true);
        EXPECT_TRUE(CfgVars::doShowBirth && CfgVars::doShowNormalApp && CfgVars::doShowSpanDurations);
        CfgVars::doShowSunTimes = true;
    }
}

// The kinds shown keep their value while the sheet is open and follow the settings once it
// closes, OK or Cancel.
TEST_F(FilterPageTest, AppointmentsShownFollowTheKindsAfterTheSheet)
{
    installOptionsDialog();
    for (const int end : {ui::IDOK_DLGRESULT, ui::IDCANCEL_DLGRESULT}) {
        CfgVars::doShowNormalApp = CfgVars::doShowSerApp = true;
        anyEventKindShown = true;
        // Has to be set up before showOptionsDialog, which returns only after the sheet has
        // closed.
        whenShown<OptionsDialog>([&](OptionsDialog& io_sheet) {
            Page& page = pageOf<Page>(io_sheet);
            // Both kinds go off, as one left on would keep anyEventKindShown true after the sheet
            // as well.
            click(page, Page::normalEventsId);
            click(page, Page::seriesEventsId);
            EXPECT_TRUE(anyEventKindShown);
            click(io_sheet, end);
        });
        showOptionsDialog(Page::pageIndex);
        EXPECT_FALSE(anyEventKindShown) << end;
    }
    setOptionsDialogRunner({});
}

// A box applies at once and stays after Cancel; the start mode is written only by OK.
TEST_F(FilterPageTest, CancelKeepsWhatAppliedAtOnceAndDropsWhatOkWrites)
{
    CfgVars::evDataFileSearchMode = 0;
    // Cancel comes first: it must leave the mode at 0, which the OK pass then changes to 2. The
    // other way round, the 2 would still be there in the Cancel pass.
    for (const int end : {ui::IDCANCEL_DLGRESULT, ui::IDOK_DLGRESULT}) {
        CfgVars::doShowHolidays = true;
        runSheet(OptStartEndPathes::pageIndex, [&](OptionsDialog& io_sheet) {
            click(pageOf<OptStartEndPathes>(io_sheet), OptStartEndPathes::firstSearchModeId + 2);
            ASSERT_TRUE(io_sheet.showPageOfIndex(Page::pageIndex));
            click(pageOf<Page>(io_sheet), Page::holidaysId);
            click(io_sheet, end);
        });
        EXPECT_FALSE(CfgVars::doShowHolidays) << end;
        EXPECT_EQ(CfgVars::evDataFileSearchMode, end == ui::IDOK_DLGRESULT ? 2 : 0);
    }
}

}  // namespace

#include "OptionsFixture.h"

#include "options/OptAllViewsFilterPage.h"
#include "options/OptStartEndPathes.h"

#include <QCheckBox>

namespace {

using Page = OptAllViewsFilterPage;

class FilterPageTest : public OptionsFixture {
protected:
    FilterPageTest()
    {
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
        runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
            i_act(pageOf<Page>(io_sheet));
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
    }
};

struct BoxCase {
    int id;
    bool* setting;
    const char* toggle;
};

const BoxCase boxCases[] = {
    {Page::birthdaysId, &CfgVars::doShowBirth, "toggleBirthdays"},
    {Page::normalEventsId, &CfgVars::doShowNormalApp, "toggleNormalEvents"},
    {Page::seriesEventsId, &CfgVars::doShowSerApp, "toggleSeriesEvents"},
    {Page::greyedEventsId, &CfgVars::doShowGreyedOutEvts, "toggleGreyedEvents"},
    {Page::hiddenAlsoId, &CfgVars::doShowHiddenAlso, "toggleHiddenEvents"},
    {Page::hiddenOnlyId, &CfgVars::doShowHiddenOnly, "toggleOnlyHiddenEvents"},
    {Page::sunTimesId, &CfgVars::doShowSunTimes, "toggleSunTimes"},
    {Page::holidaysId, &CfgVars::doShowHolidays, "toggleHolidays"},
    {Page::summerTimesId, &CfgVars::doShowSummerTimes, "toggleDstChanges"},
    {Page::spanBarsId, &CfgVars::doShowSpanDurations, "toggleMultiDayBars"},
};

// Each box takes the refresh road of the view menu's toggle of its setting, then repaints; with
// no calendar open it only changes its setting.
TEST_F(FilterPageTest, EachBoxAppliesAtOnceAlongItsToggleRoad)
{
    for (const BoxCase& c : boxCases) {
        for (const bool calendarOpen : {true, false}) {
            SCOPED_TRACE(std::string(c.toggle) + (calendarOpen ? " with a calendar" : " without"));
            const bool before = *c.setting;
            std::optional<OpenCalendar> calendar;
            if (calendarOpen)
                calendar.emplace();
            optionsTouched = false;
            onFilterPage([&](Page& io_page) {
                click(io_page, c.id);
                EXPECT_EQ(*c.setting, !before) << "at once, while the sheet is open";
            });
            EXPECT_EQ(*c.setting, !before) << "kept after Cancel";
            EXPECT_TRUE(optionsTouched);
            if (calendar) {
                EXPECT_EQ(calendar->controller.calls, std::vector<std::string>{std::string(c.toggle) + "()"});
                EXPECT_EQ(calendar->view.windowUpdates, 1);
            }
            *c.setting = before;
        }
    }
}

TEST_F(FilterPageTest, TheSunriseSwitchOfTheButtonsAppliesWithoutRepaint)
{
    const OpenCalendar calendar;
    onFilterPage([&](Page& io_page) { click(io_page, Page::buttonsAffectSunTimesId); });
    EXPECT_TRUE(CfgVars::doShowAllFiltersHasEffectOnSuWiTimes);
    EXPECT_TRUE(optionsTouched);
    EXPECT_TRUE(calendar.controller.calls.empty());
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
        CfgVars::doShowHiddenOnly = true;
        onFilterPage([&](Page& io_page) {
            click(io_page, Page::allOffId);
            for (const BoxCase& c : boxCases) {
                const bool untouched = c.id == Page::hiddenOnlyId || (c.id == Page::sunTimesId && !sunSwitch);
                EXPECT_EQ(*c.setting, untouched) << c.toggle;
                EXPECT_EQ(io_page.isCtrlChecked(c.id), untouched) << c.toggle;
            }
        });
        EXPECT_EQ(calendar.view.windowUpdates, 1);
        EXPECT_EQ(calendar.controller.calls.size(), sunSwitch ? 9U : 8U);
        EXPECT_TRUE(optionsTouched);
        onFilterPage([&](Page& io_page) { click(io_page, Page::allOnId); });
        EXPECT_TRUE(CfgVars::doShowHiddenOnly);
        EXPECT_EQ(CfgVars::doShowSunTimes, true);
        EXPECT_TRUE(CfgVars::doShowBirth && CfgVars::doShowNormalApp && CfgVars::doShowSpanDurations);
        CfgVars::doShowSunTimes = true;
    }
}

// The kinds shown follow the settings once the sheet closes, OK or Cancel.
TEST_F(FilterPageTest, AppointmentsShownFollowTheKindsAfterTheSheet)
{
    installOptionsDialog();
    for (const int end : {ui::IDOK_DLGRESULT, ui::IDCANCEL_DLGRESULT}) {
        CfgVars::doShowNormalApp = CfgVars::doShowSerApp = true;
        isAnyAppointmentShown = true;
        whenShown<OptionsDialog>([&](OptionsDialog& io_sheet) {
            Page& page = pageOf<Page>(io_sheet);
            click(page, Page::normalEventsId);
            click(page, Page::seriesEventsId);
            click(io_sheet, end);
        });
        showOptionsDialog(Page::pageIndex);
        EXPECT_FALSE(isAnyAppointmentShown) << end;
    }
    setOptionsDialogRunner({});
}

// A box applies at once and stays after Cancel; the start mode is written only by OK.
TEST_F(FilterPageTest, CancelKeepsWhatAppliedAtOnceAndDropsWhatOkWrites)
{
    CfgVars::evDataFileSearchMode = 0;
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

#include "OptionsFixture.h"

#include "common/FakeClock.h"
#include "common/MeasuredCalendarView.h"
#include "event/Event.h"
#include "navigation/QorQuickInfo.h"
#include "options/OptQuickInfoPage.h"
#include "qtplatform/UpDownButtons.h"
#include "settings/DisplayFont.h"
#include "store/StoreTestSupport.h"
#include "store/ViewQueryState.h"

#include <array>

namespace {

using Page = OptQuickInfoPage;

constexpr const char* delayMessage =
    "Die Zeit bis zur Anzeige der QuickInfos\nmuss im Intervall 100 ms  ... 3000 ms liegen!\n\n"
    "Wert wird nicht \xfc" "bernommen!";

struct BoxSetting {
    int id;
    bool* setting;
};

const std::array<BoxSetting, 10> boxSettings{{
    {Page::enableId, &CfgVars::doShowQuickInfo},
    {Page::eventsId, &CfgVars::doShowQinfoEvent},
    {Page::unmarkedOnlyId, &CfgVars::doShowQuickInfoOnNoMarkedEvtsOnly},
    {Page::seriesDataId, &CfgVars::doShowSerAppDataInQuickInfo},
    {Page::daysId, &CfgVars::doShowQinfoDay},
    {Page::coordinatesId, &CfgVars::doShowLongiLatitudeInQuickInfo},
    {Page::holidaysId, &CfgVars::doShowQinfoHoliday},
    {Page::ctrlKeyOnlyId, &CfgVars::doShowQuickInfoOnCtrlKeyOnly},
    {Page::colouredId, &CfgVars::doShowQuickInfoTextColored},
    {Page::distanceId, &CfgVars::doShowDistToTodayInQuickInfo},
}};

class QuickInfoPageTest : public OptionsFixture {
protected:
    QuickInfoPageTest()
    {
        for (const BoxSetting& box : boxSettings)
            *box.setting = true;
        CfgVars::quickInfoResponseTimeMs = 450;
    }

    static void step(Page& io_page, int i_step)
    {
        dynamic_cast<ui::UpDownButtons&>(*io_page.ctrl(Page::delaySpinId)).onStep(i_step);
    }
};

// A delay outside 100..3000 or no whole number keeps the sheet open with the page's message and
// stores nothing of the page; 100 and 3000 are taken with the rest.
TEST_F(QuickInfoPageTest, DelayIsCheckedOnOk)
{
    struct Case {
        const char* text;
        bool typed;  // false: the text got into the field without typing (the field refuses letters)
        bool taken;
    };
    for (const Case& c : {Case{"99", true, false}, Case{"3001", true, false}, Case{"", true, false},
                          Case{"x", false, false}, Case{"1e3", false, false}, Case{"100", true, true},
                          Case{"3000", true, true}}) {
        SCOPED_TRACE(c.text);
        CfgVars::quickInfoResponseTimeMs = 450;
        CfgVars::doShowQinfoHoliday = true;
        const std::size_t shownBefore = boxes.shown().size();
        const bool stayed = okStaysOpenOn<Page>([&](Page& io_page) {
            click(io_page, Page::holidaysId);
            if (c.typed)
                typeInto(io_page, Page::delayId, c.text);
            else
                io_page.setCtrlText(Page::delayId, c.text);
        });
        EXPECT_EQ(stayed, !c.taken);
        EXPECT_EQ(CfgVars::quickInfoResponseTimeMs, c.taken ? std::stoi(c.text) : 450);
        EXPECT_EQ(CfgVars::doShowQinfoHoliday, !c.taken) << "nothing of the page stored on a refusal";
        ASSERT_EQ(boxes.shown().size(), shownBefore + (c.taken ? 0 : 1));
        if (!c.taken) {
            EXPECT_EQ(boxes.shown().back().text, delayMessage);
        }
    }
}

// Each step moves the delay by ten from where the last step or a typed delay left it, and stops
// at the range's ends.
TEST_F(QuickInfoPageTest, UpDownStepsByTenWithinTheRange)
{
    struct Case {
        int stored;
        const char* typed;  // nullptr: nothing typed
        std::vector<int> steps;
        const char* shown;
    };
    const Case cases[] = {
        {450, nullptr, {1}, "460"},
        {450, nullptr, {-1, -1, -1}, "420"},
        {2990, nullptr, {1, 1, 1}, "3000"},
        {110, nullptr, {-1, -1}, "100"},
        {450, "2000", {1}, "2010"},
        {450, "99", {1}, "460"},  // a typed delay out of range is no start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        CfgVars::quickInfoResponseTimeMs = c.stored;
        optionsTouched = false;
        okStaysOpenOn<Page>([&](Page& io_page) {
            if (c.typed != nullptr)
                typeInto(io_page, Page::delayId, c.typed);
            for (const int s : c.steps)
                step(io_page, s);
            EXPECT_EQ(io_page.getCtrlText(Page::delayId), c.shown);
            EXPECT_TRUE(optionsTouched);
        });
        EXPECT_EQ(CfgVars::quickInfoResponseTimeMs, std::stoi(c.shown));
    }
}

// Without quick infos only the heading, the hint and the info button stay usable; with them, the
// series data and unmarked boxes follow the events' box and the coordinates the days' box.
TEST_F(QuickInfoPageTest, EnableRulesFollowTheBoxes)
{
    for (const bool events : {false, true}) {
        for (const bool days : {false, true}) {
            SCOPED_TRACE(std::to_string(events) + std::to_string(days));
            CfgVars::doShowQinfoEvent = events;
            CfgVars::doShowQinfoDay = days;
            onPage<Page>([&](OptionsDialog&, Page& io_page) {
                const auto expectEnabled = [&](bool i_on, bool i_events, bool i_days) {
                    EXPECT_EQ(io_page.ctrl(Page::unmarkedOnlyId)->isEnabled(), i_on && i_events);
                    EXPECT_EQ(io_page.ctrl(Page::seriesDataId)->isEnabled(), i_on && i_events);
                    EXPECT_EQ(io_page.ctrl(Page::coordinatesId)->isEnabled(), i_on && i_days);
                    for (const int id : {Page::eventsId, Page::daysId, Page::holidaysId, Page::delayId,
                                         Page::delaySpinId, Page::delayLabelId, Page::ctrlKeyOnlyId, Page::colouredId,
                                         Page::distanceId})
                        EXPECT_EQ(io_page.ctrl(id)->isEnabled(), i_on) << id;
                    for (const int id : {Page::titleId, Page::noteId, Page::infoId, Page::enableId})
                        EXPECT_TRUE(io_page.ctrl(id)->isEnabled()) << id;
                };
                expectEnabled(true, events, days);
                click(io_page, Page::enableId);
                expectEnabled(false, events, days);
                click(io_page, Page::enableId);
                expectEnabled(true, events, days);
                click(io_page, Page::eventsId);
                click(io_page, Page::daysId);
                expectEnabled(true, !events, !days);
                click(io_page, Page::enableId);
                click(io_page, Page::enableId);
                expectEnabled(true, !events, !days);
            });
        }
    }
}

// Every box is written on OK only: Cancel keeps all eleven settings.
TEST_F(QuickInfoPageTest, BoxesAreStoredOnOkOnly)
{
    for (const BoxSetting& box : boxSettings) {
        SCOPED_TRACE(box.id);
        onPage<Page>([&](OptionsDialog&, Page& io_page) {
            click(io_page, box.id);
            typeInto(io_page, Page::delayId, "700");
        });
        EXPECT_TRUE(*box.setting) << "Cancel";
        EXPECT_EQ(CfgVars::quickInfoResponseTimeMs, 450);
        EXPECT_FALSE(okStaysOpenOn<Page>([&](Page& io_page) { click(io_page, box.id); }));
        EXPECT_FALSE(*box.setting) << "OK";
        for (const BoxSetting& other : boxSettings) {
            if (other.setting != box.setting) {
                EXPECT_TRUE(*other.setting) << other.id;
            }
        }
        *box.setting = true;
    }
}

// Leaving the page with a refused delay names it and lets the user go; OK from another page then
// names it again and keeps the sheet open on the page shown, the delay kept as typed.
TEST_F(QuickInfoPageTest, LeavingWithARefusedDelayLetsTheUserGoAndOkStaysOpen)
{
    onPage<Page>([&](OptionsDialog& io_sheet, Page& io_page) {
        typeInto(io_page, Page::delayId, "99");
        EXPECT_TRUE(io_sheet.showPageOfIndex(0));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown().back().text, delayMessage);
        EXPECT_TRUE(clickOkStaysOpen(io_sheet));
        EXPECT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(io_sheet.getActiveIndex(), 0);
        EXPECT_EQ(io_page.getCtrlText(Page::delayId), "99");
        ASSERT_TRUE(io_sheet.showPageOfIndex(Page::pageIndex));
        typeInto(io_page, Page::delayId, "250");
        EXPECT_FALSE(clickOkStaysOpen(io_sheet));
    });
    EXPECT_EQ(CfgVars::quickInfoResponseTimeMs, 250);
    EXPECT_EQ(CfgVars::lastUsedOptionsDlgTab, 0) << "the page shown first in the run last";
}

// The quick infos of a calendar follow what OK stored: the events' box and the delay.
class QuickInfosAfterOkTest : public QuickInfoPageTest {
protected:
    QuickInfosAfterOkTest()
    {
        CfgVars::doShowHolidays = CfgVars::doShowSummerTimes = false;
        displayFontHeight = 16;
        areEventArraysLoaded = true;
        Event event = makeDatedEvent(CDate(10, 3, 2025), 600, "Zahnarzt");
        event.pos = {300, 100, 300, -1};
        dispEvtArray.allocate(1);
        dispEvtArray[0] = event;
        lastDispEvtIdx = firstDrawnDispIdx = lastDrawnDispIdx = 0;
    }

    // The mouse comes to rest at (i_x, i_y) with a small last step; then i_ms pass. The kind of
    // box shown, or -1 for none.
    int boxAfterRestAt(int i_x, int i_y, int i_ms)
    {
        quickInfo.hide();
        for (const int dx : {30, 15, 0}) {
            clock.advanceMs(50);
            quickInfo.onMouseMove(i_x - dx, i_y);
        }
        clock.advanceMs(i_ms);
        quickInfo.checkAndShow();
        return quickInfo.isShown() ? shownQuickInfo.kind : -1;
    }

    FakeClock clock{2025, 3, 14, 9, 30};
    platform::ScopedClock installedClock{clock};
    StoreStateGuard store;
    RestoreOnExit<DocBase*, ViewBase*, int, int, int, QuickInfoContent, QuickInfoMouseRest> globals{
        curDocBase, activeViewController, firstDrawnDispIdx, lastDrawnDispIdx, displayFontHeight, shownQuickInfo,
        quickInfoMouseRest};
    MeasuredCalendar calendar;
    QorQuickInfo quickInfo{calendar.view};
};

TEST_F(QuickInfosAfterOkTest, BoxesFollowTheStoredSettings)
{
    EXPECT_FALSE(okStaysOpenOn<Page>([&](Page& io_page) {
        click(io_page, Page::eventsId);
        typeInto(io_page, Page::delayId, "1000");
    }));
    curDocBase = &calendar.doc;
    activeViewController = &calendar.view;
    constexpr int eventX = 150, eventY = 300, dayX = 40, dayY = 100;
    EXPECT_EQ(boxAfterRestAt(dayX, dayY, 990), -1) << "the delay is 1000 ms";
    EXPECT_EQ(boxAfterRestAt(dayX, dayY, 1000), QINFO_DAY);
    EXPECT_EQ(boxAfterRestAt(eventX, eventY, 1000), -1) << "no boxes for events";

    EXPECT_FALSE(okStaysOpenOn<Page>([&](Page& io_page) {
        click(io_page, Page::eventsId);
        click(io_page, Page::daysId);
    }));
    EXPECT_EQ(boxAfterRestAt(eventX, eventY, 1000), QINFO_EVENT);
    EXPECT_EQ(boxAfterRestAt(dayX, dayY, 1000), -1) << "no boxes for days";
}

}  // namespace

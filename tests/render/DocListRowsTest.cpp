#include "ListTestDoc.h"

#include "render/EventLineColours.h"
#include "settings/SettingsDates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Text = RecordingSurface::Text;
constexpr gfx::Colour darkRed = 0x0000B0;
constexpr gfx::Colour importOrange = 0x00A0FF;

// The list of 2025 drawn on the recording surface.
class ListRowDrawing : public ::testing::Test {
protected:
    // The whole year is shown, as its arrays were built for it: the draw keeps the records as given.
    ListRowDrawing()
    {
        CfgVars::doShowWholeYear = true;
        displayPeriodStart = CDate(1, 1, 2025);
    }

    void draw()
    {
        list.surface.clearLog();
        list.doc.draw(list.surface);
    }

    std::optional<Text> textStartingWith(const std::string& i_start) const
    {
        const auto it = std::ranges::find_if(list.surface.texts,
                                             [&](const Text& i_text) { return i_text.text.starts_with(i_start); });
        return it == list.surface.texts.end() ? std::nullopt : std::optional<Text>(*it);
    }

    ListTestDoc list;
};

// An event row on a working day not near today: its text's colours by how it is marked.
TEST_F(ListRowDrawing, EventLineColoursByMark)
{
    struct Case {
        const char* name;
        std::function<void(Event&)> mark;
        std::function<void()> settings;
        gfx::Colour text;
        gfx::Colour back;
    };
    const RestoreOnExit<bool, CDate, CDate> print{CfgVars::isRelIvalPrint, printPeriodStart, printPeriodEnd};
    const auto none = [](Event&) {};
    const auto noSettings = [] {};
    const std::vector<Case> cases{
        {"plain", none, noSettings, gfx::blackColour, viewBgColour},
        {"selected", [](Event& io_event) { io_event.isSelected = true; }, noSettings, viewBgColour, gfx::blackColour},
        {"selected, on paper", [](Event& io_event) { io_event.isSelected = true; },
         [this] {
             list.view.printing = true;
             CfgVars::isRelIvalPrint = false;
             printPeriodStart = CDate(1, 6, 2025);
             printPeriodEnd = CDate(30, 6, 2025);
         },
         getPrintRowBgColour(false, false), gfx::blackColour},
        {"imported", [](Event& io_event) { io_event.markFlags = importedMarkBit; },
         [] { importMarksShown = true; }, gfx::blackColour, importOrange},
        {"imported and selected",
         [](Event& io_event) {
             io_event.markFlags = importedMarkBit;
             io_event.isSelected = true;
         },
         [] { importMarksShown = true; }, importOrange, gfx::blackColour},
        {"imported, not highlighted", [](Event& io_event) { io_event.markFlags = importedMarkBit; }, noSettings,
         gfx::blackColour, viewBgColour},
        {"a bar in the calendar", [](Event& io_event) { io_event.endDate = CDate(3, 6, 2025); },
         [] { CfgVars::doShowSpanDurations = true; }, gfx::blackColour, spanStyleBgColours[1]},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        importMarksShown = false;
        CfgVars::doShowSpanDurations = false;
        list.view.printing = false;
        test.settings();
        Event event = ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, "Termin");
        test.mark(event);
        ListTestDoc::show({event});
        // A copy is never selected.
        dispEvtArray[0].isSelected = event.isSelected;
        draw();
        const std::optional<Text> line = textStartingWith("Termin");
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->textColour, test.text);
        EXPECT_EQ(line->backColour, test.back);
    }
}

// Three days before to seven days after today the dates are dark red, today white on dark red.
TEST_F(ListRowDrawing, DateColumnColoursAroundToday)
{
    struct Case {
        int days;
        bool chosen;
        gfx::Colour text;
        gfx::Colour back;
    };
    const std::vector<Case> cases{
        {-4, false, gfx::blackColour, viewBgColour}, {-3, true, darkRed, viewBgColour},
        {0, true, gfx::whiteColour, darkRed},        {7, true, darkRed, viewBgColour},
        {8, false, gfx::blackColour, viewBgColour},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.days);
        CDate date(14, 3, 2025);
        date.addDays(test.days);
        list.doc.setRowDate(date);
        gfx::Colour text = 0x123456;
        gfx::Colour back = viewBgColour;
        EXPECT_EQ(list.doc.getDateColumnColors(text, back), test.chosen);
        EXPECT_EQ(text, test.text);
        EXPECT_EQ(back, test.back);
    }
    // The setting keeps the colours of the event line.
    CfgVars::isListDateColorSameAsTextColor = true;
    list.doc.setRowDate(CDate(14, 3, 2025));
    gfx::Colour text = 0x123456;
    gfx::Colour back = 0x654321;
    EXPECT_FALSE(list.doc.getDateColumnColors(text, back));
    EXPECT_EQ(text, 0x123456U);
    EXPECT_EQ(back, 0x654321U);
}

// The date column of a holiday row: green when inverted, legal holidays darker; a holiday that
// is no day off only with the second setting.
TEST_F(ListRowDrawing, HolidayRowDateColumns)
{
    CfgVars::doShowHolidays = true;
    // Good Friday is a day off everywhere; the Women's Day of 8 March is not in Saxony's rules.
    struct Case {
        const char* name;
        CDate date;
        bool invert;
        bool invertOthers;
        gfx::Colour back;
    };
    list.doc.ensureHolidayYear(2025);
    const HolidayTable& holidays = list.doc.getHolidayTable();
    CDate otherHoliday{nullDate};
    for (CDate day(10, 3, 2025); day.getYear() == 2025 && otherHoliday.isNullDate(); day = day.getNextDay()) {
        const int k = day.getDayOfYear();
        if (holidays.getDay(k).isHoliday && !holidays.isLegalHolidayInSelRegion(k) && !day.isWeekendDay())
            otherHoliday = day;
    }
    ASSERT_FALSE(otherHoliday.isNullDate());
    const std::vector<Case> cases{
        {"legal, not inverted", CDate(18, 4, 2025), false, false, weekendBgColour},
        {"legal, inverted", CDate(18, 4, 2025), true, false, 0x008000},
        {"other, inverted", otherHoliday, true, false, viewBgColour},
        {"other, inverted too", otherHoliday, true, true, 0x00C020},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CfgVars::invertHolidays = test.invert;
        CfgVars::invertNonLegalHolidaysAlso = test.invertOthers;
        list.surface.clearLog();
        list.doc.drawHolidayRow(list.surface, test.date.getDayOfYear(), test.date);
        ASSERT_FALSE(list.surface.texts.empty());
        // The first piece is the weekday of the date column.
        EXPECT_EQ(list.surface.texts.front().backColour, test.back);
        EXPECT_EQ(list.surface.texts.back().text, holidays.getDay(test.date.getDayOfYear()).name);
    }
}

// Holiday and summer-time rows widen the list's width as event rows do: to the date column and
// the row's text.
TEST_F(ListRowDrawing, EveryKindOfRowWidensTheList)
{
    CfgVars::doShowHolidays = CfgVars::doShowSummerTimes = true;
    list.doc.ensureHolidayYear(2025);
    const CDate unity(3, 10, 2025);
    const CDate summerTimeEnd(26, 10, 2025);
    const std::vector<std::pair<const char*, std::function<void()>>> rows{
        {"holiday", [&] { list.doc.drawHolidayRow(list.surface, unity.getDayOfYear(), unity); }},
        {"summer time", [&] { list.doc.drawDstChangeRow(list.surface, summerTimeEnd.getDayOfYear(), summerTimeEnd); }},
        {"event", [&] {
             Event event = ListTestDoc::appointment(unity, unity, -1, -1, "Feier");
             list.doc.setRowDate(unity);
             list.doc.drawEventLine(event, 0, 2025, list.surface, false);
         }},
    };
    for (const auto& [name, drawRow] : rows) {
        SCOPED_TRACE(name);
        list.doc.setMaxWidth(0);
        drawRow();
        ASSERT_FALSE(list.doc.getLineText().empty());
        EXPECT_EQ(list.doc.getMaxWidth(), curPrintDC.lineStartX +
                                              list.surface.measureText(list.doc.getDateColumnText()).width +
                                              list.surface.measureText(list.doc.getLineText()).width);
    }
}

}  // namespace

// The holiday, summer-time and day boxes of the quick info.
#include "navigation/QorQuickInfo.h"

#include "datetime/DateSpans.h"
#include "datetime/HolidayRegions.h"
#include "datetime/HolidayTable.h"
#include "datetime/DisplayPeriod.h"
#include "datetime/LocationSettings.h"
#include "datetime/SunTimes.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "views/ViewGlobals.h"

namespace {

constexpr int reformationHolidayId = 24;
constexpr int usaSummerTimeRegion = 2;
constexpr gfx::Colour legalHolidayColour = 0x8000;
constexpr gfx::Colour otherHolidayColour = 49184;

std::string textOf(int i_number)
{
    return theStringMgr().getStr(i_number);
}

bool isEasternRegion(int i_region)
{
    // Region n has bit n - 1, so region 12 is tested with 1 << 11. The range test comes first
    // because region 0 would give a negative shift.
    return i_region >= 1 && i_region <= numRegions && (formerEastRegionsMask & (1 << (i_region - 1))) != 0;
}

// What the holiday rules ask of one day and the selected state.
struct HolidayFacts {
    // A reference into the holiday table, not a copy, so the facts serve only while one box is
    // being built.
    const HolidayDayEntry& entry;
    int year;    // of the display period's start
    int region;  // 0: no state selected
    bool legalHere;
    // Goes by the year of the day itself, unlike the year field above.
    bool reformation2017;
    bool eastern;
};

// Called only with a state selected and legalKind 0 or 1. The strings are parts of one sentence,
// so the order in which they are appended is the word order.
void appendStateStatus(std::string& io_line, const HolidayFacts& i_facts)
{
    const HolidayDayEntry& e = i_facts.entry;
    if (i_facts.reformation2017 && !i_facts.eastern)
        io_line += textOf(509);
    if (!i_facts.legalHere)
        io_line += textOf(687);
    io_line += textOf(688) + regionNameStrs[static_cast<std::size_t>(i_facts.region)];
    const int y = i_facts.year;
    const bool oldFederalYears = y >= 1950 && y <= 1990 && !i_facts.eastern;
    // Years before 1958 end here. Region 12, and region 1 up to 1952, have strings of their own; a
    // region 5 that is not eastern gets 689 and 694 in 1955, but only 689 in 1949.
    if (y < 1958) {
        if (i_facts.region == 12)
            io_line += textOf(691);
        else if (i_facts.region == 1 && y <= 1952)
            io_line += textOf(692);
        else {
            io_line += textOf(689);
            if (oldFederalYears)
                io_line += textOf(694);
        }
        return;
    }
    io_line += textOf(689);
    if (e.holidayId == reformationHolidayId)
        io_line += textOf(690);
    else if (oldFederalYears && e.legalKind == 1)
        io_line += textOf(694);
}

// Line 1's status words; returns the nationwide mark.
bool appendStatusWords(std::string& io_line, const HolidayFacts& i_facts)
{
    const HolidayDayEntry& e = i_facts.entry;
    if (i_facts.region == 0) {
        if (e.legalKind == 1) {
            io_line += textOf(684);
            return false;
        }
        if (e.legalKind == 0) {
            if (i_facts.reformation2017)
                io_line += textOf(507);
            io_line += textOf(685);
            if (i_facts.reformation2017)
                io_line += " " + textOf(508);
        } else {
            io_line += textOf(686);
        }
        return true;
    }
    if (e.legalKind == 0 || e.legalKind == 1)
        appendStateStatus(io_line, i_facts);
    return false;
}

// The three lines of a year before the holiday rules the table knows; false when none applies.
bool setHistoricLines(QuickInfoContent& io_content, const HolidayFacts& i_facts)
{
    // 0 means that no historic text applies. Otherwise it is the first of three consecutive string
    // numbers: 699 fills the lines with 699, 700 and 701.
    int first = 0;
    if (i_facts.region != 0 && !i_facts.eastern && i_facts.year < 1950)
        first = 696;
    else if (i_facts.eastern && i_facts.year < 1991)
        first = 699;
    else if (i_facts.region == 0 && i_facts.year < 1950)
        first = 702;
    if (first == 0)
        return false;
    for (int line = 1; line <= 3; ++line)
        io_content.segment(line, 1).text = textOf(first + line - 1);
    return true;
}

void setNotLegalLines(QuickInfoContent& io_content, const HolidayFacts& i_facts, bool i_nationwide,
                      const std::string& i_holidayLabel)
{
    std::string& line1 = io_content.segment(1, 1).text;
    if (i_facts.region != 0)
        line1 += textOf(686);
    if (line1.find(i_holidayLabel) != std::string::npos) {
        io_content.segment(2, 1).text = textOf(706);
    } else if (!i_nationwide) {
        const int id = i_facts.entry.holidayId;
        const int w = screenWidthPx;
        // These holidays have three wordings, picked by screen width: id 5 takes 711 on a screen
        // 1440 wide, 712 below 1360 and 710 from 1600.
        if (id >= 4 && id <= 9)
            io_content.segment(2, 1).text = textOf(w < 1360 ? 712 : w < 1600 ? 711 : 710);
        else if (id == 32 || id == 35)
            io_content.segment(2, 1).text = textOf(w < 1360 ? 709 : w < 1600 ? 708 : 707);
        else
            io_content.segment(3, 1).text = textOf(686);
    }
    if (CfgVars::doShowQuickInfoTextColored)
        io_content.segment(1, 1).colour = otherHolidayColour;
}

void setSomeStatesLines(QuickInfoContent& io_content, const HolidayFacts& i_facts, HolidayTable& io_table,
                        int i_dayOfYear)
{
    const HolidayDayEntry& e = i_facts.entry;
    // For these two ids the label is built here instead of coming from the table, with the shorter
    // form for list forms 3 and 4. They end with a fixed string, where the others add the entry's
    // note if it has one.
    const bool onlyIn = e.holidayId == 12 || e.holidayId == 18;
    const bool shortLabel = e.listForm == 3 || e.listForm == 4;
    const std::string label = onlyIn ? (shortLabel ? "GES. FT nur in " : "GESETZL. FT nur in ") : io_table.getLabelStr(e.listForm);
    std::string line2 = label + io_table.buildRegionListStr(i_dayOfYear, 1, 1);
    if (onlyIn)
        line2 += textOf(713);
    else if (!e.note.empty())
        line2 += " - " + e.note;
    io_content.segment(2, 1).text = line2;
    io_content.segment(3, 1).text =
        textOf(687) + io_table.getLabelStr(e.listForm) + io_table.buildRegionListStr(i_dayOfYear, 2, 1);
    // The colour follows the selected state: the same day is marked as legal in one state and as
    // other in the next. With no state selected, legalHere is false for this kind.
    if (CfgVars::doShowQuickInfoTextColored)
        io_content.segment(1, 1).colour = i_facts.legalHere ? legalHolidayColour : otherHolidayColour;
}

void setAllStatesLines(QuickInfoContent& io_content, const HolidayFacts& i_facts, bool i_nationwide)
{
    if (!i_nationwide) {
        std::string line2;
        if (i_facts.reformation2017)
            line2 = textOf(507) + textOf(508);
        io_content.segment(2, 1).text = line2 + textOf(685);
    }
    if (CfgVars::doShowQuickInfoTextColored)
        io_content.segment(1, 1).colour = legalHolidayColour;
}

}  // namespace

void QorQuickInfo::buildHolidayText(QuickInfoContent& o_content, const CDate& i_date) const
{
    o_content.reset();
    o_content.kind = QINFO_HOLIDAY;
    // Without a document there is no holiday table; the content then has its kind but no text.
    if (curDocBase == nullptr)
        return;
    HolidayTable& table = curDocBase->getHolidayTable();
    // The table must hold this date's year before the day is looked up, as the entry is found by
    // day of the year alone.
    table.ensureYear(i_date.getYear());
    const int dayOfYear = i_date.getDayOfYear();
    const HolidayDayEntry& e = table.getDay(dayOfYear);
    // A setting outside the known regions counts as no state selected, which also keeps the shift
    // below in range.
    const int region = CfgVars::region >= 1 && CfgVars::region <= numRegions ? CfgVars::region : 0;
    // Example: region 3 tests bit 2, so a mask of 4 makes the day legal there and a mask of 3 does
    // not.
    const bool legalHere =
        e.legalKind == 0 || (e.legalKind == 1 && region != 0 && (e.regionMask & (1 << (region - 1))) != 0);
    const HolidayFacts facts{e,         displayPeriodStart.getYear(), region, legalHere,
                             e.holidayId == reformationHolidayId && i_date.getYear() == 2017, isEasternRegion(region)};

    std::string& line1 = o_content.segment(1, 1).text;
    line1 = (e.altName[0] != '\0' ? e.altName : e.name) + std::string(": ");
    const bool nationwide = appendStatusWords(line1, facts);
    // Historic years skip the helpers and also their colouring.
    if (!setHistoricLines(o_content, facts)) {
        if (e.legalKind == 2)
            setNotLegalLines(o_content, facts, nationwide, holidayLabel);
        else if (e.legalKind == 1)
            setSomeStatesLines(o_content, facts, table, dayOfYear);
        else
            setAllStatesLines(o_content, facts, nationwide);
        if (CfgVars::doShowQuickInfoTextColored) {
            o_content.segment(2, 1).colour = legalHolidayColour;
            o_content.segment(3, 1).colour = 192;
        }
    }
    o_content.countLines();
}

void QorQuickInfo::buildDstChangeText(QuickInfoContent& o_content, const CDate& i_date)
{
    o_content.reset();
    o_content.kind = QINFO_DST_CHANGE;
    std::array<int, 3> texts{};
    if (i_date.isSummerTimeStartDay()) {
        texts = {241, 531, 532};
    } else if (i_date.isSummerTimeEndDay() && curDocBase != nullptr) {
        if (CfgVars::summerTimeRegionType == usaSummerTimeRegion)
            texts = {243, 534, 535};
        else if (CfgVars::summerTimeRegionType != 0)
            texts = {242, 533, 535};
        else
            texts = {0, 0, 535};
    }
    const std::array<gfx::Colour, 3> colours{192, 192, 22496};
    for (int line = 1; line <= 3; ++line) {
        const int number = texts[static_cast<std::size_t>(line - 1)];
        o_content.segment(line, 1) = {number != 0 ? textOf(number) : std::string(),
                                      colours[static_cast<std::size_t>(line - 1)]};
    }
    o_content.countLines();
    // Set after countLines so that the box keeps three rows even when some of them are empty.
    o_content.lineCount = 3;
}

void QorQuickInfo::buildSunText(QuickInfoContent& o_content, const CDate& i_date)
{
    o_content.reset();
    o_content.kind = QINFO_DAY;
    todayDate.setToday();
    const int year = i_date.getYear();
    // A 29 February shown in a common year is no real date, so the box explains that and returns
    // before day number, week or sun times are worked out.
    if (CfgVars::doAlwaysShow29Feb && i_date.getDay() == 29 && i_date.getMonth() == 2 && !isLeapYear(year)) {
        o_content.segment(1, 1) = {textOf(490) + std::to_string(year) + textOf(491), 0xFF0000};
        o_content.segment(2, 1) = {textOf(492), 0xFF0000};
        o_content.segment(3, 1) = {textOf(493), 0xFF0000};
        o_content.countLines();
        return;
    }
    const int dayOfYear = i_date.getDayOfYear();
    o_content.segment(1, 1) = {i_date.getWeekdayShortStr() + ", " + i_date.getDateStr(4) + "   ", 228};
    o_content.segment(1, 2) = {"KW " + std::to_string(i_date.getWeekOfYear()) + "   ", 15747206};
    o_content.segment(1, 3) = {"Tag " + std::to_string(dayOfYear) + "/" + (isLeapYear(year) ? "366" : "365"),
                               0xFF0000};
    if (CfgVars::doShowDistToTodayInQuickInfo) {
        o_content.builderValue = todayDate.getDayDiffToDate(i_date);
        const bool soon = o_content.builderValue >= 0 && o_content.builderValue <= 2;
        o_content.segment(1, 4) = {"  " + getRelDateSpanStr(todayDate, i_date), soon ? 223u : 0xFF8000u};
    }
    const DateAndDayOfYear day(i_date, dayOfYear);
    // Each call gets a string of its own, since both stand in one expression whose order of
    // evaluation C++ leaves open.
    std::string rise;
    std::string set;
    o_content.segment(2, 1) = {"Sonnenaufgang bis -untergang: " + getSunriseTimeStr(rise, day) + " - " +
                                   getSunsetTimeStr(set, day),
                               28912};
    o_content.segment(2, 2) = {"   Tageslichtdauer: " + getDayLengthStr(day), 24831};
    if (CfgVars::doShowLongiLatitudeInQuickInfo)
        o_content.segment(2, 3) = {"  @ Standort = " + getLocationDisplayStr(), 0x707070};
    // The colours were set together with the texts above, so the plain look is made by clearing
    // them in every segment afterwards.
    if (!CfgVars::doShowQuickInfoTextColored)
        for (QuickInfoLine& line : o_content.lines)
            for (QuickInfoSegment& segment : line.segments)
                segment.colour = 0;
    o_content.countLines();
}

/*
 * Works out how the width of each day row in a calendar year is shared among its texts, marks and
 * span bars. DocCal::layout runs a CalendarLayout, which walks the global display array and fills
 * the document's day tables in passes that build on one another: text widths, bars reserved on the
 * days a span runs over, free width per item, a split into wide and narrow texts, and final bar
 * widths. With a surface the texts are measured in the drawing font; without one the widths are
 * estimated from average character widths.
 */
#include "render/DocCal.h"

#include "event/Event.h"
#include "settings/CfgVars.h"
#include "settings/OptionValueTexts.h"
#include "store/EventStoreState.h"
#include "store/HolidayScans.h"
#include "views/FontHandler.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <algorithm>
#include <cmath>

namespace {

// Day tables are indexed by day of the year, so 366 is the last day of a leap year. The sweeps
// over all days include index 0 as well.
constexpr int lastLaidOutDay = 366;
constexpr int crowdedRowCount = 800;

// Measures what the day rows of one year hold, into the document's day tables.
class CalendarLayout {
public:
    CalendarLayout(DocCal& io_doc, const ViewIfc& i_view, int i_year, gfx::Surface* io_surface)
        : doc(io_doc), tables(io_doc.getDayTables()), view(i_view), year(i_year), surface(io_surface),
          avgW(i_view.getAvgCharWidth()), spaceW(static_cast<float>(i_view.getSpaceWidth())),
          textAreaW(static_cast<float>(i_view.getTextAreaWidth())), printing(i_view.isPrinting()),
          reducedGaps(printing ? CfgVars::doReduceSpacesBetEvtsPrint : CfgVars::doReduceSpacesBetEvtsStd)
    {
    }

    // The order matters: bars are reserved against the measured text widths, the free width needs
    // both, and the wide or narrow split needs the share per item. Bar widths come after that
    // because they compare the items' width with the free width.
    void run()
    {
        const int barW0 = initialBarWidth();
        resetTables(barW0);
        measureTexts();
        if (CfgVars::doShowSpanDurations)
            reserveBars(barW0);
        shareFreeWidth();
        classifyDisplayWidths();
        limitBarWidths(barW0);
        clearEmptyDays();
    }

private:
    // Guards the table accesses: a record whose day falls outside 0 to 366 is skipped by the
    // passes over the display array.
    static bool isDayIndex(int i_day) { return i_day >= 0 && i_day <= lastLaidOutDay; }

    int textWidth(const std::string& i_text, bool i_bold) const
    {
        // Without a surface the width is the byte count times the average width cut to whole
        // pixels, so bold makes no difference: 10 bytes at 7.6 give 70.
        if (surface == nullptr)
            return static_cast<int>(i_text.size()) * static_cast<int>(avgW);
        if (!i_bold)
            return surface->measureText(i_text).width;
        selectBoldDisplayFont(*surface);
        const int width = surface->measureText(i_text).width;
        // The normal font has to be selected again, because the non-bold branch measures with
        // whatever font the surface currently has.
        selectNormalDisplayFont(*surface);
        return width;
    }

    static bool isShownBold(const Event& i_event) { return i_event.style > 1 && CfgVars::doMarkMarkedEvts; }

    int initialBarWidth() const
    {
        const int spanDays = CfgVars::doShowSpanDurations ? doc.countSpanDays(year) : 0;
        // A bar starts at a tenth of the text area, or a twelfth once span days and the last
        // record index together reach 800, but never below eight average characters. With 1000
        // pixels and 7-pixel characters that is 100, or 83 when crowded; with 400 pixels the 40 is
        // raised to 56.
        int barW0 = static_cast<int>(textAreaW) / (spanDays + lastDispEvtIdx >= crowdedRowCount ? 12 : 10);
        if (static_cast<float>(barW0) < 8.0f * avgW)
            barW0 = static_cast<int>(8.0f * avgW);
        return barW0;
    }

    void resetTables(int i_barW0)
    {
        // The later passes add to the tables with +=, so a repeated layout must start from fresh
        // values.
        tables = DayTables{};
        tables.dayGapSpaces.fill(1);
        tables.dayBarWidth.fill(static_cast<float>(i_barW0));
    }

    void addDayText(int i_day, int i_width)
    {
        // The three counts start out alike but diverge in reserveBars: a span adds an item on its
        // first day, and an occupant and a bar on each following day.
        tables.dayTextsCount[i_day] += 1;
        tables.dayItemsCount[i_day] += 1;
        tables.dayOccupantsCount[i_day] += 1;
        tables.dayItemsWidth[i_day] += static_cast<float>(i_width);
    }

    // The summer-time and holiday texts in front of the day's events, with their widths in the font
    // they are drawn in. Both layout passes take the same widths, so that the row's sharing and the
    // cut of a name agree with what the row shows.
    template <typename Visit>
    void forDayTexts(const CDate& i_date, Visit i_visit) const
    {
        const int day = i_date.getDayOfYear();
        const bool bold = CfgVars::boldHolidays;
        if (CfgVars::doShowSummerTimes) {
            if (i_date.isSummerTimeStartDay())
                i_visit(textWidth(getSummerTimeStartText(), bold));
            else if (i_date.isSummerTimeEndDay())
                i_visit(textWidth(getSummerTimeEndText(), bold));
        }
        const HolidayDayEntry& holiday = doc.getHolidayTable().getDay(day);
        if (CfgVars::doShowHolidays && holiday.isHoliday)
            i_visit(textWidth(holiday.name, bold));
    }

    // The marks and labels that follow an event's text.
    int marksWidth(const Event& i_event) const
    {
        // The birthday label is measured with the surface when there is one, so this width follows
        // the same exact or estimated path as the texts.
        int width = 0;
        if (!i_event.note.empty() && doc.isNoteFootnoteEnabled(printing))
            width += view.getNoteMarkWidth();
        if (i_event.mainType == BIRTH_MTYPE)
            width += doc.getBirthdayLabelWidth(i_event, year, surface);
        return width;
    }

    // One pass over the display array in date order: the summer-time and holiday texts of every day
    // that has records (i_onDayText with day and width), then each shown record (i_onEvent).
    template <typename OnDayText, typename OnEvent>
    void forEachDayItem(OnDayText i_onDayText, OnEvent i_onEvent) const
    {
        int previousDay = -1;
        for (int i = 0; dispEvtArray.exists() && i <= lastDispEvtIdx; ++i) {
            const Event& event = dispEvtArray[i];
            const int day = event.startDate.getDayOfYear();
            if (!isDayIndex(day))
                continue;
            // The day's own texts are reported once, when the day changes, which relies on records
            // of one day standing next to each other. This happens before the filter test, so a
            // day whose records are all filtered out still gets its summer-time and holiday texts.
            if (day != previousDay)
                forDayTexts(event.startDate, [&](int i_width) { i_onDayText(day, i_width); });
            previousDay = day;
            if (event.isShownByFilters())
                i_onEvent(day, event);
        }
    }

    void measureTexts()
    {
        // One point in time serves all records, so each reminder star is decided against the same
        // moment.
        const QorDateTime now;
        const auto onDayText = [this](int i_day, int i_width) { addDayText(i_day, i_width); };
        forEachDayItem(onDayText, [&](int i_day, const Event& i_event) { measureEvent(i_day, i_event, now); });
    }

    // The width a shown record adds to its day: its text in its weight with the reminder star and,
    // on paper, the end date, then its note mark and birthday label.
    void measureEvent(int i_day, const Event& i_event, const QorDateTime& i_now)
    {
        int width = 0;
        if (!i_event.text.empty()) {
            width += textWidth(i_event.text, isShownBold(i_event));
            if (i_event.doShowAlarm && i_event.isAlarmOpenForSubEvent(i_event.startDate, i_now))
                width += view.getStarMarkWidth();
            const bool endsInLaterYear = i_event.endDate.getYear() > i_event.startDate.getYear();
            const bool showsEndDate =
                CfgVars::doPrintCompressedCalView || (CfgVars::doShowSpanDurations && endsInLaterYear);
            if (printing && showsEndDate)
                width += textWidth(i_event.getEndDateSuffix(), false);
        }
        // A record with an empty text still counts as an item, with only its marks as width.
        addDayText(i_day, width + marksWidth(i_event));
    }

    // Reserves room for a span's bar on the days after its first one; the first day carries the
    // text instead. Runs in array order, so bars of earlier spans already reduce the room a later
    // span finds.
    void reserveBars(int i_barW0)
    {
        const float gapUnit = reducedGaps ? spaceW : spaceW * static_cast<float>(CfgVars::spacesBetweenEvts);
        const int minBar = 2 * static_cast<int>(avgW);
        for (int i = 0; dispEvtArray.exists() && i <= lastDispEvtIdx; ++i) {
            const Event& event = dispEvtArray[i];
            const int day = event.startDate.getDayOfYear();
            if (!event.isDrawnAsSpan() || !event.isShownByFilters() || !isDayIndex(day))
                continue;
            const int numDays = event.endDate.getAbsDayNum() - event.startDate.getAbsDayNum() + 1;
            const int yearLength = event.startDate.getNumDaysInYear();

            tables.dayItemsCount[day] += 1;
            const int textW = textWidth(event.text, false);
            tables.daySpanTextsWidth[day] += static_cast<float>(textW);
            float share = 1.0f;
            // On an overfull day the text is scaled to its part of the room. With an area of 1000,
            // item widths of 2000, three items, a gap of 10 and no bars, the room is 980 and the
            // share 0.49, so a text of 300 shrinks to 147.
            if (tables.dayItemsWidth[day] > textAreaW) {
                const float items = tables.dayItemsCount[day];
                const float room = static_cast<int>(items) >= 2
                                       ? textAreaW - tables.dayBarsWidth[day] - (items - 1.0f) * gapUnit
                                       : textAreaW - tables.dayBarsWidth[day];
                share = room / tables.dayItemsWidth[day];
            }
            const int shared = static_cast<int>(static_cast<float>(textW) * share);
            // The reserve is capped at the initial bar width and never falls below two characters.
            // With an initial width of 100 and a minimum of 14, a text of 300 shrunk to 147
            // reserves 100, and one of 60 shrunk to 29 reserves 29.
            const int reserve = i_barW0 < textW && shared >= i_barW0 ? i_barW0 : std::max(shared, minBar);

            tables.dayCoveredBySpan[day] = 1;
            // A span of 3 days starting on day 100 marks days 101 and 102. The year length ends
            // the loop for spans running into the next year and keeps the index inside the tables.
            for (int next = day + 1; next < day + numDays && next <= yearLength; ++next) {
                tables.dayOccupantsCount[next] += 1;
                tables.dayBarsCount[next] += 1;
                tables.dayBarsWidth[next] += static_cast<float>(reserve);
                tables.dayCoveredBySpan[next] = 1;
            }
        }
    }

    // With reduced gaps, finds how many spaces fit between the occupants, from 1 up to the
    // configured number. For an area of 1000, 940 used, four occupants and 5-pixel spaces, 60 / 15
    // gives 4. A lone occupant has no gap to shrink and keeps the configured number.
    int gapSpacesOf(int i_day) const
    {
        const int most = CfgVars::spacesBetweenEvts;
        if (!reducedGaps)
            return most;
        const float occupants = tables.dayOccupantsCount[i_day];
        const float used = tables.dayItemsWidth[i_day] + tables.dayBarsWidth[i_day];
        int spaces = most;
        if (textAreaW < used + (occupants - 1.0f) * spaceW)
            spaces = 1;
        else if (occupants > 1.0f && spaceW > 0.0f)
            spaces = static_cast<int>((textAreaW - used) / ((occupants - 1.0f) * spaceW));
        return std::min(std::max(spaces, 1), most);
    }

    void shareFreeWidth()
    {
        const float barBlank = reducedGaps ? spaceW : spaceW * static_cast<float>(CfgVars::spacesBetweenEvts);
        for (int day = 0; day <= lastLaidOutDay; ++day) {
            tables.dayGapSpaces[day] = gapSpacesOf(day);
            const int items = static_cast<int>(tables.dayItemsCount[day]);
            if (items > 0) {
                // With an area of 1000, three items two 5-pixel spaces apart, and one 100-pixel
                // bar with a 5-pixel blank, 1000 - 20 - 100 - 5 leaves 875, about 291 per item.
                // The result is held at zero when the bars and gaps alone overfill the row.
                const float free = textAreaW -
                                   static_cast<float>(tables.dayGapSpaces[day] * (items - 1)) * spaceW -
                                   tables.dayBarsWidth[day] - barBlank * static_cast<float>(tables.dayBarsCount[day]);
                tables.dayFreeWidth[day] = std::max(0.0f, free);
                tables.dayWidthPerItem[day] = tables.dayFreeWidth[day] / tables.dayItemsCount[day];
            } else {
                // A day without items has nothing to divide by, so the whole area beside its bars
                // becomes the share.
                tables.dayWidthPerItem[day] = textAreaW - tables.dayBarsWidth[day];
            }
        }
    }

    void classify(int i_day, float i_width)
    {
        // A text exactly as wide as the share counts as wide. With a share of 291, a text of 300
        // is wide and one of 200 is narrow.
        if (tables.dayWidthPerItem[i_day] <= i_width) {
            tables.dayWideItemsCount[i_day] += 1;
            tables.dayWideItemsWidth[i_day] += i_width;
        } else {
            tables.dayNarrowItemsWidth[i_day] += i_width;
        }
    }

    void classifyDisplayWidths()
    {
        const auto onDayText = [this](int i_day, int i_width) {
            if (i_width >= 1)
                classify(i_day, static_cast<float>(i_width));
        };
        forEachDayItem(onDayText, [this](int i_day, const Event& i_event) {
            float width = static_cast<float>(textWidth(i_event.text, isShownBold(i_event)));
            // Time is estimated in characters rather than measured: 6 for a single time, 12 for a
            // start and end on the same day. An end on another day adds only the 6.
            if (i_event.hasTime)
                width += (i_event.hasEnd && i_event.endDate == i_event.startDate ? 12.0f : 6.0f) * avgW;
            classify(i_day, width + static_cast<float>(marksWidth(i_event)));
        });
    }

    void limitBarWidths(int i_barW0)
    {
        for (int day = 0; day <= lastLaidOutDay; ++day) {
            float& barWidth = tables.dayBarWidth[day];
            const int barsCount = tables.dayBarsCount[day];
            // Where the texts exceed the free width, all bars together get 40 percent of the text
            // area: five bars in 1000 pixels get 80 each.
            if (tables.dayItemsWidth[day] > tables.dayFreeWidth[day] && tables.dayBarsWidth[day] >= 1.0f &&
                tables.dayFreeWidth[day] > 0.0f && barsCount > 0)
                barWidth = 0.4f * textAreaW / static_cast<float>(barsCount);
            barWidth = std::min(barWidth, static_cast<float>(i_barW0));
            // The lower bound is applied last, so it wins over the initial width if the two
            // conflict.
            barWidth = std::max(barWidth, static_cast<float>(2 * avgCharWidthPx));
            // Width the narrower bars no longer need goes to the texts: 500 reserved for five bars
            // of 80 returns 100 to the free width.
            const int excess = static_cast<int>(tables.dayBarsWidth[day] - static_cast<float>(barsCount) * barWidth);
            if (excess > 0) {
                tables.dayBarsWidth[day] -= static_cast<float>(excess);
                tables.dayFreeWidth[day] += static_cast<float>(excess);
            }
        }
    }

    void clearEmptyDays()
    {
        for (int day = 0; day <= lastLaidOutDay; ++day) {
            if (tables.dayItemsCount[day] > 0.0f)
                continue;
            tables.dayWideItemsWidth[day] = 0;
            tables.dayNarrowItemsWidth[day] = 0;
            tables.dayWideItemsCount[day] = 0;
        }
    }

    DocCal& doc;
    // A reference to the document's own tables, so the results outlive this object.
    DayTables& tables;
    const ViewIfc& view;
    int year;
    // Null means that widths are estimated instead of measured.
    gfx::Surface* surface;
    float avgW;
    float spaceW;
    float textAreaW;
    bool printing;
    // Initialised from printing, which must therefore stay declared before it.
    bool reducedGaps;
};

// Digits of the age, for the estimate without a surface.
int ageDigits(int i_age)
{
    return static_cast<int>(std::ceil(std::log10(static_cast<double>(i_age))));
}

}  // namespace

void DocCal::layout(int i_year, gfx::Surface* io_surface)
{
    // Without a matching view nothing is measured, and the tables and the layout count stay as
    // they were.
    const ViewIfc* view = dynamic_cast<const ViewIfc*>(docViewController);
    if (view == nullptr)
        return;
    CalendarLayout(*this, *view, i_year, io_surface).run();
    ++layoutCount;
}

int DocCal::getBirthdayLabelWidth(const Event& i_event, int i_year, const gfx::Surface* i_surface) const
{
    if (i_event.mainType != BIRTH_MTYPE)
        return 0;
    // An occurrence carries its own date, so the age is counted from the series definition: a
    // definition starting in 1980 gives 44 for 2024. Years before the birth have no label and no
    // width.
    const Event& def = i_event.serDef != nullptr ? *i_event.serDef : i_event;
    const int age = i_year - def.startDate.getYear();
    if (age < 0)
        return 0;
    if (i_surface != nullptr) {
        const int style = CfgVars::birthdayShowTextIdx;
        std::string label = age == 0 ? makeBirthdayLabelForBirthYear(style) : makeBirthdayAgeLabel(style, numberText(age));
        if (!i_event.note.empty())
            label += " N)";
        return i_surface->measureText(label).width;
    }
    const ViewBase* view = dynamic_cast<const ViewBase*>(docViewController);
    if (view == nullptr)
        return 0;
    const TextMetrics& metrics = view->getTextMetrics();
    if (age == 0)
        return metrics.birthYearLabelWidth;
    if (age == 1)
        return metrics.ageLabelWidths[0];
    if (age < 10)
        return metrics.ageLabelWidths[1];
    return view->getDigitWidth() * ageDigits(age) + metrics.ageLabelWidths[1];
}

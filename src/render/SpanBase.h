#pragma once

#include "datetime/CDate.h"
#include "render/SpanEntry.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class Event;
class PrintDC;
class ViewIfc;
struct DayTables;
namespace gfx {
class Surface;
}

// A text may not be shortened below so many characters.
inline constexpr int minShortTextChars = 5;

// Which ranges of every day row of the vertical calendar are taken by which event's text and
// bar, so that later texts are placed beside the bars of earlier multi-day events. A calendar
// draw clears the table and records the rows while it draws them; between draws it describes the
// last drawn picture for the mouse handlers and the relayout checks. When the display array is
// rebuilt the records it points at are gone: the ranges still describe the picture on screen, but
// no query answers with or by their events until the next draw.
class SpanBase {
public:
    // Two years of rows and a little more: a bar that runs past the year's end goes on at the top.
    static constexpr int numRows = 736;
    // collides looks no further down than this row.
    static constexpr int lastTestedRow = 732;
    // Natural widths of the first texts of a row, for sharing the row among them.
    static constexpr int numTextWidths = 32;

    SpanBase();
    virtual ~SpanBase() = default;
    SpanBase(const SpanBase&) = delete;
    SpanBase& operator=(const SpanBase&) = delete;

    // Places the event's text at the cursor where no bar of another event is in the way, shortens
    // it (in place) when the row is crowded, records its range on every row it covers and draws its
    // bar.
    virtual void placeText(Event& io_event, std::string& io_text, int i_day, int i_numDays, int i_yearDays,
                           bool i_hasLeadItem) = 0;
    virtual void drawSpanBar(int i_x, int i_width, const Event& i_event, int i_numDays) = 0;
    virtual void drawDownArrow(int i_x, int i_y, bool i_emphasised) = 0;
    virtual void resetBarColours() = 0;

    // The start of a calendar draw: where to draw, the cursor and the view, whose measures the table
    // takes; i_tables are the layout's day tables. Without a surface placement does nothing.
    void beginDraw(gfx::Surface* i_dc, PrintDC* i_cursor, ViewIfc* i_view, const DayTables* i_tables);
    void setGeometry(int i_contentWidth, int i_maxBarWidth, int i_eventGap, int i_eventTextX);
    void setEventGap(int i_gap) { eventGap = i_gap; }
    void setMaxBarWidth(int i_width) { maxBarWidth = i_width; }
    void setReferenceDate(const CDate& i_date) { referenceDate = i_date; }
    void setMarkStyles(bool i_markStyles) { markStyles = i_markStyles; }
    // The day row's count of texts and width per item, as the layout measured them.
    void setDayRowMeasures(int i_textsCount, float i_widthPerItem);
    void setYearDays(int i_yearDays) { yearDays = i_yearDays; }

    // A new day row: the next text is the first, or the second behind a holiday or summer-time text.
    void startDayRow(bool i_hasLeadItem) { textOrdinal = i_hasLeadItem ? 2 : 1; }
    // Registers the natural width of the row's i_index-th text; from the 32nd on texts are not
    // registered.
    void setTextWidthAt(int i_index, int i_width);
    // Forgets the registered widths (all of them, or those registered so far) and sets the count.
    void resetTextWidths(int i_count, bool i_all);

    // Forgets every recorded range; the table now belongs to the current display array.
    void clearRows();
    // A repaint that places only some rows again, from i_day on: the ranges those rows and the
    // rows after them recorded are taken out, so that the rows find the table as a full draw
    // would. restoreAfter puts back what the rows after i_lastDay had recorded.
    void setAsideFrom(int i_day);
    void restoreAfter(int i_lastDay);
    // The first day whose multi-day event still covers row i_row; i_row when none does.
    int firstSpanStartOn(int i_row) const;
    // Records the range on i_numDays rows from i_startDay on: i_xEndFirst on the first row,
    // i_xEndOther below it. Rows past the table are not recorded; answers whether it had to cut.
    bool alloc(int i_xStart, int i_xEndFirst, int i_xEndOther, int i_startDay, int i_numDays, Event* i_event);
    // True when no bar of another event overlaps the range on the rows up to lastTestedRow.
    bool collides(int i_xStart, int i_xEndFirst, int i_xEndOther, int i_startDay, int i_numDays,
                  const Event* i_event) const;
    // The width a text at x may take so that the texts still to come on the row find room.
    int limitTextWidth(int i_x, int i_day, int i_width) const;

    // The end of the first bar that holds x0 or x1; -1 when none does.
    int findSpanEndAtEnds(int i_x0, int i_x1, int i_startDay, int i_numDays) const;
    // On the first row of the range that holds any text: -2 when a bar holds x, else the rightmost
    // bar end left of x; -1 when there is none.
    int findSpanEndLeftOf(int i_x, int i_startDay, int i_numDays) const;
    // The start of the first bar right of x; -1 when x is at or in a row's last bar, or no row has one.
    int findNextSpanStart(int i_x, int i_startDay, int i_numDays) const;
    int getRightmostSpanEnd(int i_row) const;
    // The event of the first bar of the row (not wrapped) that holds x; null for none, and while
    // the table is stale.
    Event* getSpanEventAtX(int i_x, int i_row) const;
    // The row's ranges in x order; none when the row is outside the table. While the table is stale
    // their events are gone.
    std::span<const SpanEntry> getSpanEntries(int i_row) const;
    // The display array was rebuilt since the last draw.
    bool isStale() const;

    int getTextOrdinal() const { return textOrdinal; }
    int getYearDays() const { return yearDays; }
    // The row a day lands on: days past the year's end go on at the top.
    int rowOfDay(int i_day) const { return i_day > yearDays ? i_day - yearDays : i_day; }

    // Placements whose shortening of the text failed since the count was reset.
    int shortenFailCount = 0;

protected:
    gfx::Surface* dc = nullptr;  // not owned
    PrintDC* cursor = nullptr;   // not owned
    ViewIfc* view = nullptr;     // not owned
    const DayTables* dayTables = nullptr;
    bool markStyles = false;
    int contentWidth = 0;
    int maxBarWidth = 0;
    int eventGap = 0;
    int eventTextX = 0;
    CDate referenceDate;
    int viewContentWidth = 0;
    int avgCharWidth = 0;
    int spaceWidth = 0;
    int reducedGap = 0;
    int spacedGap = 0;
    int usedGap = 0;
    bool areGapsReduced = false;
    int dayTextsCount = 0;
    float dayWidthPerItem = 0;
    int yearDays = 365;
    int textOrdinal = 1;

    // The registered width of the i_index-th text; 0 for one that was not registered.
    int textWidthAt(int i_index) const;
    int textWidthSumTo(int i_index) const;

private:
    // Behind the entries of the row that start at or left of it.
    void insertByStart(const SpanEntry& i_entry);

    std::array<std::vector<SpanEntry>, numRows> rows;
    std::vector<SpanEntry> setAside;
    std::array<int, numTextWidths> textWidths{};
    std::array<int, numTextWidths> textWidthSums{};
    int textCount = 0;
    unsigned builtGeneration = 0;
};

// The one span table, the calendar document's; null while there is none.
extern SpanBase* currentSpanTable;

// False as soon as a bar overlaps [x0, x1] on the row (not wrapped); true without a table.
bool isXRangeFreeOnSpanRow(int i_x0, int i_x1, int i_row);
// True when a bar of another event starts right of x on the row.
bool hasOtherSpanRightOf(int i_x, int i_row, const Event* i_event);

/*
 * Finds a place for an event's text on its day row beside the bars already recorded, cuts the text
 * when room is short, and draws the event's bar. placeText moves a Placement through tryPosition
 * until a position is free or a squeeze before the next bar succeeds; then the text is fitted and
 * record enters its range in the table of SpanBase, which later texts are tested against.
 * beginDraw, setGeometry and startDayRow must have run before, as the surface, the gaps and
 * textOrdinal come from them.
 */
#include "render/SpanScreenCalVert.h"

#include "event/Event.h"
#include "render/DayTables.h"
#include "render/DocCal.h"
#include "render/DocDrawing.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "views/ViewIfc.h"

#include <algorithm>

namespace {

constexpr int maxPlacementTries = 200;
constexpr int minSearchWidth = 19200;

}  // namespace

// The state of one placeText call. fullWidth and length describe the uncut text and stay fixed,
// while w shrinks as limits apply; text refers to the caller's string, so a cut shows there.
struct SpanScreenCalVert::Placement {
    Event& event;
    std::string& text;
    int day = 0;
    int numDays = 0;
    bool hasLeadItem = false;
    int startX = 0;
    int x = 0;
    int w = 0;
    int fullWidth = 0;
    int length = 0;
    bool limitMode = false;
    int gap = 0;
    // The gap of the position just tested.
    int testedGap = 0;
    bool afterSpan = false;
    int xEndFirst = 0;
    int xEndOther = 0;
    int lastLimitX = 0;
};

SpanScreenCalVert::SpanScreenCalVert(const DocCal& i_doc) : doc(i_doc)
{
    textOrdinal = 1;
    resetBarColours();
    resetTextWidths(0, true);
}

int SpanScreenCalVert::measure(const std::string& i_text) const
{
    return dc->measureText(i_text).width;
}

bool SpanScreenCalVert::shortenText(std::string& io_text, int i_target, int i_currentWidth, int i_length)
{
    // The note mark stays whole behind the cut text: on paper the list of notes names the event
    // by it.
    const std::size_t markLength = std::min(noteMarkLength(io_text), static_cast<std::size_t>(i_length));
    if (markLength == 0)
        return shortenTextBeforeMark(io_text, i_target, i_currentWidth, i_length);
    const std::string mark = io_text.substr(io_text.size() - markLength);
    const int markWidth = measure(mark);
    io_text.resize(io_text.size() - markLength);
    // The mark's width comes off both figures, so the ratio concerns the plain part: a target of
    // 80 from 200 with a mark of 20 becomes 60 from 180.
    const bool truncated = shortenTextBeforeMark(io_text, i_target - markWidth, i_currentWidth - markWidth,
                                                 i_length - static_cast<int>(markLength));
    io_text += mark;
    return truncated;
}

bool SpanScreenCalVert::shortenTextBeforeMark(std::string& io_text, int i_target, int i_currentWidth, int i_length)
{
    // The guess assumes evenly wide characters: 100 of 200 wide with 30 characters starts at 15. A
    // text without width starts from its full length.
    const int firstGuess =
        i_currentWidth > 0 ? static_cast<int>(static_cast<float>(i_target) / static_cast<float>(i_currentWidth) *
                                              static_cast<float>(i_length))
                           : i_length;
    bool truncated = false;
    shortenTextToWidth(*dc, io_text, i_target, firstGuess, i_length, truncated);
    if (!truncated)
        ++shortenFailCount;
    return truncated;
}

// Divides the width of the day's items by its free width: 300 over 600 gives 0.5. Without tables,
// or for a day outside them, the day counts as not crowded.
float SpanScreenCalVert::crowdingOf(int i_day) const
{
    if (dayTables == nullptr || i_day < 0 || i_day >= DayTables::size)
        return 0.0f;
    const auto items = static_cast<float>(static_cast<int>(dayTables->dayItemsWidth[i_day]));
    const auto free = static_cast<float>(static_cast<int>(dayTables->dayFreeWidth[i_day]));
    // A day without free width is as crowded as it gets.
    if (free <= 0.0f)
        return items > 0.0f ? 1e6f : 0.0f;
    return items / free;
}

// Has to be asked before record, which moves textOrdinal on to the next text.
bool SpanScreenCalVert::isLastTextOfDay(int i_day) const
{
    return dayTables != nullptr && i_day >= 0 && i_day < DayTables::size &&
           textOrdinal == static_cast<int>(dayTables->dayItemsCount[i_day]);
}

void SpanScreenCalVert::placeText(Event& io_event, std::string& io_text, int i_day, int i_numDays, int i_yearDays,
                                  bool i_hasLeadItem)
{
    if (dc == nullptr || cursor == nullptr || view == nullptr)
        return;
    yearDays = i_yearDays;
    Placement p{io_event, io_text};
    p.day = i_day;
    p.numDays = i_numDays;
    p.hasLeadItem = i_hasLeadItem;
    p.startX = p.x = cursor->x;
    p.fullWidth = measure(io_text);
    p.length = static_cast<int>(io_text.size());
    p.limitMode = CfgVars::doApplyLimitTextLen || view->isPrinting();
    p.w = p.limitMode ? limitTextWidth(p.x, i_day, p.fullWidth) : p.fullWidth;

    io_event.pos.xStart = cursor->x;
    io_event.pos.xEnd = cursor->x + p.w;
    io_event.pos.y = cursor->y;

    const bool isFirstText = textOrdinal == 1 || (textOrdinal == 2 && i_hasLeadItem);
    // The first text of a row, or the one behind a lead item, starts flush until its position
    // turns out to be taken.
    p.gap = isFirstText ? 0 : eventGap;
    p.xEndFirst = p.xEndOther = p.x + p.w;
    p.lastLimitX = p.x;
    const int maxX = std::max(minSearchWidth, 10 * contentWidth);

    // Two bounds end the search: the count of tries and maxX, which is 30000 for a content width
    // of 3000. A text that reaches either, or gives up, is not recorded, and cursor and
    // textOrdinal stay as they were.
    for (int tries = 0; tries < maxPlacementTries && p.x < maxX; ++tries) {
        switch (tryPosition(p)) {
        case Outcome::tryNext:
            break;
        case Outcome::place:
            adjustFreePosition(p);
            fitToRow(p, false);
            record(p);
            return;
        case Outcome::placeSqueezed:
            fitToRow(p, true);
            record(p);
            return;
        case Outcome::giveUp:
            return;
        }
    }
}

SpanScreenCalVert::Outcome SpanScreenCalVert::tryPosition(Placement& io_p)
{
    // The limit depends on x and is worked out again only after a move to the right. Passing w in
    // means the width can shrink but not grow back.
    if (io_p.limitMode && io_p.x > io_p.lastLimitX) {
        io_p.w = limitTextWidth(io_p.x, io_p.day, io_p.w);
        io_p.lastLimitX = io_p.x;
    }
    io_p.testedGap = io_p.afterSpan ? 0 : io_p.gap;
    const int g = io_p.testedGap;
    // A true answer means free. Both ends are tested one space wider: x 100 and end 180 with gap
    // 12 and space 4 test 112 to 196.
    if (collides(io_p.x + g, io_p.xEndFirst + spaceWidth + g, io_p.xEndOther + spaceWidth + g, io_p.day,
                 io_p.numDays, &io_p.event))
        return Outcome::place;

    // Taken: from now on even the row's first text keeps the gap.
    io_p.gap = eventGap;
    const int next = findNextSpanStart(io_p.x, io_p.day, io_p.numDays);
    const float ratio = crowdingOf(io_p.day);
    // A squeeze is tried only when the day is crowded, or when the text would run past the right
    // edge if it began behind the next bar's start.
    if (io_p.limitMode && (ratio > 0.2f || avgCharWidth + next + eventGap + io_p.w > viewContentWidth)) {
        const Outcome squeezed = squeezeBeforeNextBar(io_p, next, ratio);
        if (squeezed != Outcome::tryNext)
            return squeezed;
    }
    // A failed squeeze may already have moved x and set afterSpan; the search goes on from there.
    return moveOn(io_p);
}

SpanScreenCalVert::Outcome SpanScreenCalVert::squeezeBeforeNextBar(Placement& io_p, int i_next, float i_ratio)
{
    const int widthPerItem = static_cast<int>(dayWidthPerItem);
    const int minW = std::min(widthPerItem, static_cast<int>(minShortTextChars * view->getAvgCharWidth()));
    int newGap = areGapsReduced ? std::max(reducedGap, static_cast<int>(static_cast<float>(eventGap) * 0.81f))
                                : spacedGap;
    const int lead = avgCharWidth + (io_p.afterSpan ? 0 : usedGap);
    const int room = i_next - lead - io_p.x;
    int newW = widthPerItem;

    if (i_next - 2 * lead - io_p.x < 2 * widthPerItem) {
        const float roomShare = io_p.w > 0 ? static_cast<float>(room) / static_cast<float>(io_p.w) : 0.0f;
        if (room <= std::max(minW, 100) || static_cast<float>(room) <= 0.1f * static_cast<float>(io_p.w) ||
            roomShare * i_ratio <= 0.6f)
            return Outcome::tryNext;
        // With x 100, the next bar at 400 and a lead of 20 the room is 280. For w 300 and eventGap
        // 20, f is (2 + 280) / 320 = 0.88 and newW becomes 264. f times the crowding must exceed
        // 0.6, so on a mildly crowded day the text moves on instead of being cut.
        const float f = (0.1f * static_cast<float>(eventGap) + static_cast<float>(room)) /
                        static_cast<float>(eventGap + io_p.w);
        newW = static_cast<int>(static_cast<float>(io_p.w) * f);
        if (newW < minW || f * i_ratio <= 0.6f)
            return Outcome::tryNext;
        newGap = std::max(static_cast<int>((f - 0.1f) * static_cast<float>(newGap)), usedGap);
    } else {
        newGap = usedGap;
        const int k = widthPerItem + newGap;
        if (k > 0 && k * k < room)
            newGap = (avgCharWidth + (room - avgCharWidth) % k) / k;
    }

    if (isLastTextOfDay(io_p.day)) {
        const int right = getRightmostSpanEnd(rowOfDay(io_p.day));
        const int avail = viewContentWidth - avgCharWidth - right - newGap;
        // The last text may do better behind the row's rightmost bar. In a view of 1000 with a
        // character of 10, that bar ending at 700 and a gap of 12, 278 is available; the place is
        // taken only if the cut text is still wider than newW.
        if (newW + newGap < viewContentWidth - right && avail < io_p.w) {
            shortenText(io_p.text, avail, io_p.w, static_cast<int>(io_p.text.size()));
            io_p.w = measure(io_p.text);
            if (io_p.w > newW) {
                io_p.x = right + newGap;
                io_p.xEndFirst = io_p.x + io_p.w;
                io_p.xEndOther = io_p.x + std::min(newW, maxBarWidth);
                return Outcome::placeSqueezed;
            }
        }
    }

    const bool isFirstAtColumn = textOrdinal == 1 && io_p.x == view->getEventTextX();
    // afterSpan is set along with the shift so that a later try does not add the gap a second
    // time.
    if (!isFirstAtColumn && !io_p.afterSpan) {
        io_p.x += newGap;
        io_p.afterSpan = true;
    }
    const int xEndFirst = io_p.x + newW;
    const int xEndOther = io_p.x + std::min(newW, maxBarWidth);
    if (!collides(io_p.x, xEndFirst, xEndOther, io_p.day, io_p.numDays, &io_p.event))
        return Outcome::tryNext;
    io_p.xEndFirst = xEndFirst;
    io_p.xEndOther = xEndOther;
    if (i_next - io_p.x <= newW - avgCharWidth || io_p.length < minShortTextChars)
        return Outcome::placeSqueezed;
    if (!shortenText(io_p.text, newW, io_p.fullWidth, io_p.length))
        return Outcome::tryNext;
    // The cut text can be narrower than newW. Its measured width is kept for the bar, while the
    // range to record keeps newW.
    io_p.w = measure(io_p.text);
    return Outcome::placeSqueezed;
}

SpanScreenCalVert::Outcome SpanScreenCalVert::moveOn(Placement& io_p) const
{
    const int end = findSpanEndAtEnds(io_p.x, io_p.x + io_p.w, io_p.day, io_p.numDays);
    if (end == -1) {
        // Neither end is on a bar, so one may lie between them. With x 250, w 200 and a bar from
        // 300 to 400, x goes to 301, inside the bar, and from there to its end at 400; the next
        // try adds the gap.
        const int start = findNextSpanStart(io_p.x, io_p.day, io_p.numDays);
        if (start != -1) {
            io_p.x = start + 1;
            io_p.afterSpan = false;
            const int endThere = findSpanEndAtEnds(io_p.x, io_p.x + io_p.w, io_p.day, io_p.numDays);
            if (endThere != -1)
                io_p.x = endThere;
        }
    } else if (end >= io_p.x) {
        io_p.afterSpan = true;
        io_p.x = eventGap + end;
    } else {
        return Outcome::giveUp;
    }
    io_p.xEndFirst = io_p.x + io_p.w;
    io_p.xEndOther = io_p.x + std::min(io_p.w, maxBarWidth);
    return Outcome::tryNext;
}

void SpanScreenCalVert::adjustFreePosition(Placement& io_p)
{
    if (textOrdinal >= 2 || (textOrdinal == 1 && view->getEventTextX() < io_p.x)) {
        io_p.x += io_p.testedGap;
        const int left = findSpanEndLeftOf(io_p.x, io_p.day, io_p.numDays);
        if (left == -2) {
            const int end = findSpanEndAtEnds(io_p.x, io_p.x + io_p.w, io_p.day, io_p.numDays);
            if (end != -1)
                io_p.x = eventGap + end;
        } else if (left != -1 && left < io_p.x && io_p.x - left < eventGap) {
            // The text stands nearer to the left bar than eventGap. With that bar ending at 400, a
            // gap of 20 and x 410 it moves to 420, provided it still ends before the next bar: one
            // at 600 with a space of 4 allows a width of 176.
            const int next = findNextSpanStart(left + eventGap, io_p.day, io_p.numDays);
            if (next == -1 || io_p.w <= next - spaceWidth - (left + eventGap))
                io_p.x = eventGap + left;
        }
    } else if (io_p.hasLeadItem) {
        const int left = findSpanEndLeftOf(io_p.x, io_p.day, io_p.numDays);
        if (left != -1) {
            if (io_p.x < left || io_p.x - left > eventGap) {
                io_p.x += eventGap;
            } else {
                const int next = findNextSpanStart(left + eventGap, io_p.day, io_p.numDays);
                if (io_p.w <= next - avgCharWidth - (left + eventGap))
                    io_p.x = eventGap + left;
            }
        }
    }

    if (io_p.limitMode) {
        if (isLastTextOfDay(io_p.day)) {
            const int avail = viewContentWidth - avgCharWidth - io_p.x;
            if (avail < io_p.w && avail >= avgCharWidth * minShortTextChars) {
                shortenText(io_p.text, avail, io_p.w, static_cast<int>(io_p.text.size()));
                io_p.w = measure(io_p.text);
            }
        }
        if (io_p.x > io_p.lastLimitX)
            io_p.w = limitTextWidth(io_p.x, io_p.day, io_p.w);
    }
    // x and w may both have changed above, so the ends are derived again before alloc records
    // them; rows below the first take at most maxBarWidth.
    io_p.xEndFirst = io_p.x + io_p.w;
    io_p.xEndOther = io_p.x + std::min(io_p.w, maxBarWidth);
}

void SpanScreenCalVert::fitToRow(Placement& io_p, bool i_fromSqueeze)
{
    if (!io_p.limitMode)
        return;
    if (!i_fromSqueeze && io_p.w < io_p.fullWidth)
        shortenText(io_p.text, io_p.w, io_p.fullWidth, io_p.length);
    const int overflow = io_p.x + io_p.w + avgCharWidth - viewContentWidth;
    if (overflow > 0 && static_cast<float>(minShortTextChars) * view->getAvgCharWidth() + static_cast<float>(io_p.x) <
                            static_cast<float>(viewContentWidth)) {
        // With x 800, w 250 and a character of 10 the text overflows a view of 1000 by 60, so the
        // target is 190.
        shortenText(io_p.text, io_p.w - overflow, io_p.w, static_cast<int>(io_p.text.size()));
        io_p.w = measure(io_p.text);
    }
}

void SpanScreenCalVert::record(Placement& io_p)
{
    if (!CfgVars::doShowSpanDurations) {
        // Without durations the cursor returns to where the search began, and the range takes one
        // row and gets no bar.
        cursor->x = io_p.startX;
        alloc(io_p.startX, io_p.xEndFirst, io_p.xEndOther, io_p.day, 1, &io_p.event);
        ++textOrdinal;
        return;
    }
    cursor->x = io_p.x;
    const bool isCut = alloc(io_p.x, io_p.xEndFirst, io_p.xEndOther, io_p.day, io_p.numDays, &io_p.event);
    const Event& event = io_p.event;
    const bool hasBar = event.isDrawnAsSpan() ||
                        (CfgVars::doShowAllDayDurations && event.isAllDay && event.mainType == APP_MTYPE);
    if (doc.paintPass == 2 && hasBar) {
        // A cut event counts only the rows left in the table: from day 730 that is 736 - 730 = 6,
        // however long it lasts.
        const int recordedDays = isCut ? numRows - io_p.day : io_p.numDays;
        const int barRows = recordedDays + doc.getExtraRowsInSpan(event, true);
        drawSpanBar(io_p.x, io_p.w, event, barRows);
        // The event goes on past what the table can hold: the bar's last row says so.
        if (isCut)
            drawDownArrow(io_p.x, event.pos.y + (barRows - 1) * view->getLineHeight(), view->isPrinting());
    }
    ++textOrdinal;
}

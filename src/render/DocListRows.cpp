// Drawing the rows of the list: event rows, holiday rows and the rows of summer-time changes.
#include "render/DocList.h"

#include "event/Event.h"
#include "fileformats/ExportState.h"
#include "render/CurPrintDC.h"
#include "store/EventStoreState.h"
#include "render/DocDrawing.h"
#include "render/EventLineColours.h"
#include "render/PrintDC.h"
#include "render/PrintRows.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "store/HolidayScans.h"
#include "views/FontHandler.h"
#include "views/ViewGlobals.h"
#include "views/ViewIfc.h"
#include "views/ViewList.h"

#include <algorithm>
#include <optional>

namespace {

constexpr gfx::Colour markedDateRed = 0x0000B0;
constexpr gfx::Colour greySpanBgColour = 0xD0D0D0;
constexpr gfx::Colour holidayGrey = 0xC0C0C0;
// Lengths of the pieces that printDateColumn cuts from dateColumnText: the weekday at 0 to 3, two
// date parts at 4 to 6 and 7 to 9, the year from 10 on and the distance to today behind it. The
// text must be composed to this same pattern.
constexpr std::size_t listWeekdayPieceLen = 4;
constexpr std::size_t datePieceLen = 3;
constexpr std::size_t maxDistancePieceLen = 16;

// The table is addressed by the day of the year alone, so the right year must be loaded first:
// drawEventLine does this itself, while for holiday and summer-time rows drawGapDays has done it.
// The region is asked only for days that are holidays.
DayMarks dayMarksOf(const HolidayTable& i_holidays, int i_dayOfYear)
{
    const HolidayDayEntry& entry = i_holidays.getDay(i_dayOfYear);
    return {entry.isHoliday, entry.isHoliday && i_holidays.isLegalHolidayInSelRegion(i_dayOfYear), entry.legalKind};
}

// A holiday that is not legal in the selected region leaves a weekday an ordinary working day.
bool isFreeDay(const CDate& i_date, const DayMarks& i_marks)
{
    return i_date.isWeekendDay() || i_marks.isDayOff;
}

// Text x of a row: the text column and a blank.
int rowTextX(const ViewIfc& i_view)
{
    // Only the blank is scaled, the column is taken as it stands: column 120, blank 4 and factor
    // 1.5 give 126.
    return i_view.getTextColumnX() + static_cast<int>(static_cast<float>(i_view.getSpaceWidth()) * printScaleFactor);
}

// getEventLineColours wants an event, so rows without one pass an otherwise default event that
// starts and ends on their day.
Event scratchEventOn(const CDate& i_date)
{
    Event day;
    day.startDate = day.endDate = i_date;
    return day;
}

// What a holiday or summer-time row starts from: its day and the colours of its date column.
struct DayRowColours {
    DayMarks marks;
    bool freeDay = false;
    gfx::Colour text = gfx::blackColour;
    gfx::Colour back = viewBgColour;
};

// Composes the row of i_text on i_date and takes the colours of its day in i_mode.
DayRowColours startDayRow(DocList& io_doc, int i_dayOfYear, const CDate& i_date, std::string_view i_text, int i_mode,
                          bool i_useHolidayBg, bool i_printing)
{
    // Composing comes first because the callers go on to measure and print the composed texts from
    // the document's members.
    io_doc.composeDayRowDateColumn(i_date, i_text);
    DayRowColours row;
    row.marks = dayMarksOf(io_doc.getHolidayTable(), i_dayOfYear);
    row.freeDay = isFreeDay(i_date, row.marks);
    const Event day = scratchEventOn(i_date);
    getEventLineColours(day, row.text, row.back, appointmentLine, i_mode, row.marks, i_printing, true,
                        i_useHolidayBg);
    return row;
}

// Switches colour on for a printed row part and back when it ends.
class PrintColourScope {
public:
    explicit PrintColourScope(bool i_printing) : saved(printInColor)
    {
        if (i_printing)
            printInColor = true;
    }
    // Puts back the saved value even if nothing was switched on. Scopes must therefore end in the
    // reverse order of their start, and a copy would restore a second time, so copying is ruled
    // out.
    ~PrintColourScope() { printInColor = saved; }
    PrintColourScope(const PrintColourScope&) = delete;
    PrintColourScope& operator=(const PrintColourScope&) = delete;

private:
    bool saved;
};

}  // namespace

// Measures with the font selected at the moment of the call and only ever raises maxWidth. A line
// start of 10, a date of 90 and a text of 300 make 400.
void DocList::widenToComposedRow(const gfx::Surface& i_surface)
{
    maxWidth = std::max(maxWidth, curPrintDC.lineStartX + i_surface.measureText(dateColumnText).width +
                                      i_surface.measureText(lineText).width);
}

// The birthday test comes first, so a birthday stays one even if it also carries the marks of a
// series.
int DocList::rowKindOf(const Event& i_event) const
{
    if (i_event.mainType == BIRTH_MTYPE)
        return birthdayLine;
    return i_event.serAppType == SER_APP_ELEM || i_event.evType == SERIAL_ETYPE ? seriesLine : appointmentLine;
}

// Composes, measures and prints one event row, stores its place in the event and moves the cursor
// to the next row. Callers must have called setRowDate, as the colours come from cachedRowDate. An
// event of unknown type returns early without taking a row.
void DocList::drawEventLine(Event& io_event, int i_dispIdx, int i_rowYear, gfx::Surface& io_surface, bool i_plain)
{
    if (io_event.mainType == BIRTH_MTYPE) {
        composeBirthdayText(io_event, i_rowYear);
    } else if (io_event.mainType == APP_MTYPE) {
        composeAppointmentText(io_event);
    } else {
        noteInvalidMainType();
        return;
    }
    // The match fields have to be added before the measuring below, or the list would be too
    // narrow for them.
    if (isSearchResultListMode && !i_plain)
        appendSearchMatchFields(io_event);
    // The measure pass goes on with drawing off: it records the same row positions as the drawing pass.
    widenToComposedRow(io_surface);

    RowColours line{gfx::blackColour, viewBgColour};
    std::optional<PrintColourScope> lineInColour;
    bool bold = false;
    if (i_plain) {
        // A row outside the visible part is drawn for its place alone, in the plainest colours.
        fillRowWithSeparator(viewBgColour);
        printDateColumn(gfx::blackColour, viewBgColour);
    } else {
        const int rowKind = rowKindOf(io_event);
        const CDate rowDate = cachedRowDate;
        ensureHolidayYear(rowDate.getYear());
        const DayMarks marks = dayMarksOf(getHolidayTable(), rowDate.getDayOfYear());
        const bool freeDay = isFreeDay(rowDate, marks);
        // The date column is finished first: its fill becomes the starting background of the text,
        // and its own colour scope has ended before the one for the text begins.
        const RowColours date = drawEventDateColumn(io_surface, io_event, rowKind, marks, freeDay);
        const bool keepsDateColours = isLastImportListMode && CfgVars::doShowImportEvtsColored;
        // An optional, because the scope must begin here yet last until the text is printed, and
        // it can be neither copied nor moved in. Printed rows of style 3 and imported rows in date
        // colours keep the current colour setting.
        lineInColour.emplace(printing && io_event.style != 3 && !keepsDateColours);
        line = keepsDateColours ? RowColours{date.text, date.back}
                                : eventLineColours(io_event, rowKind, marks, freeDay, date.fill);
        setMinHighlightPos(0);
        bold = (io_event.style == 2 || io_event.style == 3) && CfgVars::doMarkMarkedEvts;
        if (bold)
            selectBoldDisplayFont(io_surface);
    }
    const int x = rowTextX(*listViewController);
    io_event.pos.xStart = x;
    // No text of the event is out yet, so this is the height of the date column just printed on
    // the same row. The right end can be read only after the text is printed.
    io_event.pos.y = getLastTextY();
    // The list draws every row opaque, so a mark's background needs no switch of its own.
    if (showsImportMark(io_event, printing))
        line.back = importMarkBgColour;
    // Swapping comes last, so a selected row inverts the colours it would really have had,
    // including the background of an import mark.
    if (io_event.isSelected)
        swapAndSetBkColor(line.text, line.back);
    curPrintDC.x = x;
    curPrintDC.printWrappedText(lineText, line.text, line.back);
    if (bold)
        selectNormalDisplayFont(io_surface);

    ++drawnLines;
    ++counts.eventLines;
    // For an element copy the index is its place in the array the caller walks: the display array
    // for the event list, the normal or series array for search and import lists.
    if (io_event.isElemCopy != 0)
        io_event.index = i_dispIdx;
    io_event.pos.xEnd = getLastTextXEnd();
    // Counts the event's own text, not the composed row, which can hold more.
    io_event.shownTextLen = io_event.fullTextLen = static_cast<int>(io_event.text.size());
    io_event.guiIdx = nextGuiIdx++;
    // The row advances the cursor itself, unlike the holiday and summer-time rows, whose caller
    // does it. For rows it skips, drawEventList adds the same height and line count, so the two
    // must stay in step.
    curPrintDC.y += lineHeight;
    if (isWritingViewTextFile() && !i_plain)
        writeListLineToTextFile(dateColumnText, lineText);
}

// Fills the whole row and prints the date on it. The result tells the row's fill apart from the
// date's background, because getDateColumnColors may change the latter, as for today, and that
// colour must not spread to the event text.
DocList::RowColours DocList::drawEventDateColumn(gfx::Surface& io_surface, const Event& i_event, int i_rowKind,
                                                 const DayMarks& i_marks, bool i_freeDay)
{
    RowColours date{gfx::blackColour, viewBgColour};
    getEventLineColours(i_event, date.text, date.back, i_rowKind, dayCellMode, i_marks, printing, true, false);
    date.fill = date.back;
    const PrintColourScope colour(printing);
    if (printing)
        date.fill = date.back = getPrintRowBgColour(i_freeDay, true);
    else if (colorOutput)
        getDateColumnColors(date.text, date.back);
    // The fill has to precede the text, which it would otherwise cover.
    fillRowWithSeparator(date.fill);
    printDateColumn(date.text, date.back);
    if (printing && CfgVars::doPrintSepLines && paintPass == 2)
        drawSeparatorLine(io_surface, false, 0);
    return date;
}

// Builds the background in layers, the later one winning: the row's fill, the event's colours, the
// paper colour for printed rows other than style 3, and last the bar of a span or an all-day
// event. The list of the last import shows no span bars but does show all-day bars.
DocList::RowColours DocList::eventLineColours(const Event& i_event, int i_rowKind, const DayMarks& i_marks,
                                              bool i_freeDay, gfx::Colour i_rowFill) const
{
    RowColours line{gfx::blackColour, i_rowFill};
    getEventLineColours(i_event, line.text, line.back, i_rowKind, eventLineMode, i_marks, printing, true, false);
    if (printing && i_event.style != 3)
        line.back = getPrintRowBgColour(i_freeDay, false);
    // A birthday is a day of its own each year, never a bar.
    const bool asSpan = i_event.mainType != BIRTH_MTYPE &&
                        ((CfgVars::doShowSpanDurations && !isLastImportListMode && i_event.isDrawnAsSpan()) ||
                         (CfgVars::doShowAllDayDurations && i_event.isAllDay));
    // The clamp keeps the table index within 0 to 3: style 7 takes entry 3 and style -1 takes
    // entry 0.
    if (asSpan)
        line.back = colorOutput ? spanStyleBgColours[static_cast<std::size_t>(std::clamp(i_event.style, 0, 3))]
                                : greySpanBgColour;
    return line;
}

void DocList::printDateColumn(gfx::Colour i_textColour, gfx::Colour i_bkColour)
{
    const ViewIfc& view = *listViewController;
    const int x0 = view.getTimeColumnX();
    // This rectangle goes straight to the device, past curPrintDC, so the drawing switch and the
    // null device must be tested here.
    if (printing && curPrintDC.drawEnabled && curPrintDC.cdc != nullptr) {
        const PrintPageGeometry& page = listViewController->getViewPrint()->pageGeometry;
        // Centimetres to pixels: a margin of 2 cm at 300 pixels per inch is 2 / 2.54 * 300, cut to
        // 236, plus the column's x.
        const int left = static_cast<int>(page.marginLeft / 2.54f * static_cast<float>(page.pxPerInchX)) + x0;
        const int width = 2 * view.getDayNumberWidth() + view.getYearWidth() + view.getShortDateWidth() + 2;
        curPrintDC.cdc->fillRect(left, curPrintDC.y + curPrintDC.yOrg + 1, width, view.getLineHeight(), i_bkColour);
    }
    const std::string_view text = dateColumnText;
    const auto write = [&](int i_x, std::string_view i_piece) {
        // An empty piece also leaves the cursor where it was, which the reckoning of dateEnd below
        // takes into account.
        if (i_piece.empty())
            return;
        curPrintDC.x = i_x;
        curPrintDC.printWrappedText(i_piece, i_textColour, i_bkColour);
    };
    // The joined string is a temporary that lives until the call returns. Keeping the view in a
    // variable first would leave it pointing at freed text.
    write(x0, text.empty() ? std::string_view{} : std::string(textPiece(text, 0, listWeekdayPieceLen)) + "   ");
    int x = x0 + view.getShortDateWidth();
    write(x, textPiece(text, listWeekdayPieceLen, datePieceLen));
    x += view.getDayNumberWidth();
    write(x, textPiece(text, listWeekdayPieceLen + datePieceLen, datePieceLen));
    x += view.getDayNumberWidth();
    // 4 + 2 * 3 = 10, so the distance starts at 12 behind a two-digit year and at 14 behind a
    // four-digit one.
    const std::size_t yearPos = listWeekdayPieceLen + 2 * datePieceLen;
    const auto yearLen = static_cast<std::size_t>(yearDigitsOfRow);
    write(x, textPiece(text, yearPos, yearLen));
    // A search result shows four year digits in a column measured for the list's own digits: what
    // follows the year starts behind it, never over it.
    const int dateEnd = std::max(x + view.getYearWidth(), curPrintDC.x) + 2;
    if (!printing && CfgVars::doShowDistToToday)
        write(dateEnd, textPiece(text, yearPos + yearLen, maxDistancePieceLen));
}

// Colours the date by daysToToday, which must already belong to the row's day. With the colour
// option set to follow the text, both colours stay as passed in; otherwise the text colour is
// always set, but the background changes only for today on the screen.
bool DocList::getDateColumnColors(gfx::Colour& io_textColour, gfx::Colour& io_bkColour) const
{
    if (CfgVars::isListDateColorSameAsTextColor)
        return false;
    const int d = daysToToday;
    if (d == 0 && !printing) {
        io_textColour = gfx::whiteColour;
        io_bkColour = markedDateRed;
        return true;
    }
    if (d == 0 && CfgVars::colorNachIvall >= 0) {
        io_textColour = markedDateRed;
        return true;
    }
    // With colorNachIvall 3 and colorVorIvall 2, the values 1 to 3 and -1 to -2 are marked. A
    // limit of 0 marks no day on its side.
    if ((d > 0 && d <= CfgVars::colorNachIvall) || (d < 0 && -d <= CfgVars::colorVorIvall)) {
        io_textColour = markedDateRed;
        return true;
    }
    io_textColour = gfx::blackColour;
    return false;
}

// Draws the row at the cursor and leaves the advance to drawGapDays, which moves on for undrawn
// rows as well. The table entry is taken by reference because the place of the printed name is
// written back into it.
void DocList::drawHolidayRow(gfx::Surface& io_surface, int i_dayOfYear, const CDate& i_date)
{
    HolidayDayEntry& entry = getHolidayTable().getDay(i_dayOfYear);
    const DayRowColours row = startDayRow(*this, i_dayOfYear, i_date, entry.name, eventLineMode, true, printing);
    widenToComposedRow(io_surface);
    const DayMarks& marks = row.marks;
    const bool freeDay = row.freeDay;
    gfx::Colour textColour = row.text;
    gfx::Colour bkColour = row.back;

    const PrintColourScope colour(printing);
    const gfx::Colour weekendFill = printing ? weekendBgColourBright : weekendBgColour;
    const gfx::Colour plainFill = printing ? viewBgColourBright : viewBgColour;
    if (printing)
        bkColour = getPrintRowBgColour(freeDay, true);
    else
        getDateColumnColors(textColour, bkColour);
    const ViewIfc& view = *listViewController;
    curPrintDC.x = view.getTimeColumnX();
    const gfx::Colour rowFill = freeDay ? weekendFill : (colorOutput ? plainFill : gfx::whiteColour);
    fillRowWithSeparator(rowFill);
    ++drawnLines;

    gfx::Colour dateText = textColour;
    gfx::Colour dateBk = bkColour;
    const bool legal = marks.isDayOff;
    // Without inversion the date stands on the row's own fill. With it, legal holidays, and others
    // if the option says so, get the holiday colour as background. In the remaining cases the
    // colours found above stay.
    if (CfgVars::doShowHolidays && !CfgVars::invertHolidays) {
        dateBk = freeDay ? weekendFill : plainFill;
    } else if (CfgVars::doShowHolidays && (legal || CfgVars::invertNonLegalHolidaysAlso)) {
        dateBk = colorOutput ? holidayGreen(legal) : holidayGrey;
        dateText = colorOutput ? plainFill : gfx::blackColour;
    }
    const bool weekendNotLegal = !legal && i_date.isWeekendDay();
    // Must follow the choice above, as it replaces the text colour in each of those cases.
    if (weekendNotLegal)
        dateText = printing ? mixedBgColourBright : mixedBgColour;
    printDateColumn(dateText, dateBk);
    if (printing && CfgVars::doPrintSepLines && paintPass == 2)
        drawSeparatorLine(io_surface, false, 0);

    const gfx::Colour nameColour = colorOutput ? holidayGreen(legal) : gfx::blackColour;
    const int x = rowTextX(view);
    if (paintPass == 2 && entry.legalKind == 1)
        buildHolidayHeaderText(io_surface, getHolidayTable(), i_dayOfYear);
    if (CfgVars::boldHolidays)
        selectBoldDisplayFont(io_surface);
    curPrintDC.x = x;
    curPrintDC.printWrappedText(lineText, nameColour, rowFill);
    // These report the text printed last, so nothing may be printed between the name and here.
    entry.labelRow = getLastTextY();
    entry.labelLeft = x;
    entry.labelRight = getLastTextXEnd();
    entry.labelSpare = -1;
    entry.date = i_date;
    selectNormalDisplayFont(io_surface);
    if (isWritingViewTextFile())
        writeListLineToTextFile(dateColumnText + (CfgVars::doShowDistToToday ? "  " : ""), lineText);
}

// Returns whether the day has a summer-time row, not whether it was drawn, since the caller counts
// the row and moves the cursor by the answer.
bool DocList::drawDstChangeRow(gfx::Surface& io_surface, int i_dayOfYear, const CDate& i_date)
{
    const bool isStart = i_date.isSummerTimeStartDay();
    if (!isStart && !i_date.isSummerTimeEndDay())
        return false;
    // A row outside the window still answers true in the drawing pass; otherwise the rows below
    // would move up from where the measure pass put them.
    if (paintPass == 2 && !isRowInDrawBand() && !isWritingViewTextFile())
        return true;
    // The end is told in the words of the region's summer-time rule, as the calendar tells it, not
    // always in those of the American rule.
    const std::string_view text = isStart ? getSummerTimeStartText() : getSummerTimeEndText();
    const DayRowColours row = startDayRow(*this, i_dayOfYear, i_date, text, dayCellMode, false, printing);
    widenToComposedRow(io_surface);
    const bool freeDay = row.freeDay;
    gfx::Colour textColour = row.text;
    gfx::Colour bkColour = row.back;

    const PrintColourScope colour(printing);
    gfx::Colour rowFill = viewBgColour;
    if (printing) {
        bkColour = getPrintRowBgColour(freeDay, true);
        rowFill = freeDay ? weekendBgColourBright : viewBgColour;
    } else {
        // The fill is taken before getDateColumnColors runs, so that today's marking colours the
        // date alone and not the whole row.
        rowFill = freeDay ? bkColour : (colorOutput ? viewBgColour : gfx::whiteColour);
        getDateColumnColors(textColour, bkColour);
    }
    fillRowWithSeparator(rowFill);
    printDateColumn(textColour, bkColour);
    if (printing && CfgVars::doPrintSepLines && paintPass == 2)
        drawSeparatorLine(io_surface, false, 0);

    const ViewIfc& view = *listViewController;
    const int x = rowTextX(view);
    if (CfgVars::boldHolidays)
        selectBoldDisplayFont(io_surface);
    const gfx::Colour nameColour = printing && CfgVars::doPrintBlackWhite ? gfx::blackColour : dstChangeColour;
    curPrintDC.x = x;
    curPrintDC.printWrappedText(lineText, nameColour, rowFill);
    ++drawnLines;
    // Read right after the text is printed. Position and date are kept in one pair for the start
    // and one for the end, so a later row of the same kind replaces the earlier one.
    const EventLayoutPos pos{getLastTextY(), x, getLastTextXEnd(), -1};
    (isStart ? dstStartRowPos : dstEndRowPos) = pos;
    (isStart ? dstStartRowDate : dstEndRowDate) = i_date;
    selectNormalDisplayFont(io_surface);
    if (isWritingViewTextFile())
        writeListLineToTextFile(dateColumnText + (CfgVars::doShowDistToToday ? "  " : ""), lineText);
    return true;
}

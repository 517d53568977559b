/*
 * Runs the drawing of the event list: draw prepares the state of a pass, then hands over to the
 * cloud catalogue, the search result, the last import or the normal list. While rows are drawn,
 * the pass collects counts, the widest line and the places of special rows, which the hit tests
 * read later. Scrolling and message boxes must not happen inside a paint, so they are queued and
 * run once it is over. Requests for such scrolling are one-shot: they are cleared as soon as a
 * drawing pass takes them up.
 */
#include "render/DocList.h"

#include "cloud/CloudCatalogClicks.h"
#include "event/Event.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/Navigation.h"
#include "navigation/QorQuickInfo.h"
#include "platform/Surface.h"
#include "render/CurPrintDC.h"
#include "render/DocCal.h"
#include "render/DocDrawing.h"
#include "render/PrintDC.h"
#include "render/PrintRows.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "settings/SettingsStoreState.h"
#include "store/EventEditState.h"
#include "store/EventStoreState.h"
#include "views/FontHandler.h"
#include "views/FwViewIfc.h"
#include "views/PaintNotices.h"
#include "views/ViewGlobals.h"
#include "views/ViewList.h"

#include <QMetaObject>
#include <QWidget>

#include <functional>
#include <utility>

namespace {

// Up to this many rows a list on the screen is drawn whole, unless a navigation jump is pending.
constexpr int longListRows = 2500;
constexpr int tooManyListedEvents = 20000;
constexpr int textOfInvalidMainType = 191;
constexpr int longIntervalBoxWidth = 640;
constexpr int longIntervalBoxHeight = 427;

// What the question about a too long interval depends on: it is asked again only after a change.
std::string longIntervalKey()
{
    // The flags take one character each and the free filter term comes last, so its length cannot
    // blur the parts before it. An active, not inverted filter for "Arzt" ends the key in
    // "f-Arzt".
    return displayPeriodStart.getIsoDateStr() + getDisplayPeriodEndDate().getIsoDateStr() +
           (CfgVars::isFilterActive ? "f" : "-") + (CfgVars::isFilterInverted ? "i" : "-") + CfgVars::filterTerm;
}

}  // namespace

bool isShortTermFlood(const std::string& i_term, int i_matches)
{
    // The size is in bytes, and an empty term counts as short too.
    return i_term.size() <= 2 && i_matches >= 1000;
}

int listYearDigits()
{
    return CfgVars::doShowFourYearDigitsInListView ? 4 : 2;
}

DocList::DocList(ViewIfc& i_controller)
{
    docViewController = &i_controller;
    // Again, now with the controller's line height.
    reset();
}

ViewList& DocList::listView() const
{
    // Dereferenced without a test: draw returns early while listViewController is null, so the
    // steps it calls can rely on it.
    return *listViewController;
}

void DocList::draw(gfx::Surface& io_surface)
{
    const bool otherDocumentDrawn = documentDrawCount != ownDrawCount + 1;
    if (otherDocumentDrawn && todayStep == TodayStep::none)
        todayStep = TodayStep::scrollToToday;
    const bool ready = beginDocumentDraw(*this, io_surface);
    ownDrawCount = documentDrawCount;
    // beginDocumentDraw has just made the active controller the documents' one; if that is another
    // view, the list must not draw with its columns.
    if (!ready || listViewController == nullptr || docViewController != listViewController)
        return;
    ViewIfc& view = *listViewController;
    printing = view.isPrinting();
    colorOutput = !(printing && CfgVars::doPrintBlackWhite);
    drawnLines = 0;
    isFixedPitchFont = io_surface.getTextMetrics().fixedPitch;
    setRowX(view.getTimeColumnX());
    setPrintMode(paintPass);
    printMargins = view.getViewPrint()->getMarginOffsets();
    // Places from an earlier pass must not survive for series records that this pass does not
    // draw.
    for (int i = 0; serEvtArray.exists() && i <= lastSerEvtIdx; ++i)
        serEvtArray[i].layoutSlot = -1;
    // Text backgrounds are painted: the marks of a row lie behind its letters.
    setBkModeSaved(gfx::BackgroundMode::Opaque);

    if (isCloudFileListShown) {
        drawCloudCatalogList(io_surface);
        return;
    }
    // Cloud mode without its list on show leaves the area empty, as do both special modes at once.
    if (isCloudFileListMode || (isSearchResultListMode && isLastImportListMode))
        return;
    // Returning here skips the steps at the end, so a waiting scroll or jump stays pending through
    // a search result until a later list takes it up.
    if (isSearchResultListMode) {
        drawSearchResultList(io_surface);
        return;
    }
    if (isLastImportListMode)
        drawLastImportedList(io_surface);
    else
        drawEventList(io_surface);
    // Only pass 2 uses up the waiting steps. The step to today is queued before the kept position,
    // so when both wait, the kept position is applied last and decides where the list stands.
    if (paintPass == 2) {
        moveToTodayAfterDraw();
        scrollToKeptYPosAfterDraw();
        pendingNavJump = 0;
        isViewDrawnOnce = true;
    }
}

void DocList::startPass()
{
    // Marker, counts and row places describe one pass only. Emptying the two summer-time places
    // keeps clicks from hitting rows that are no longer drawn, and the null date makes the first
    // row compute its weekday and distance to today afresh.
    todayMarkerDrawn = false;
    todayMarkerY = -1;
    counts = {};
    cachedRowDate = nullDate;
    nextGuiIdx = 0;
    numNoteFootnotes = 0;
    dstStartRowPos = dstEndRowPos = EventLayoutPos{};
    nowStamp = QorDateTime();
}

void DocList::drawListHeader(gfx::Surface& io_surface)
{
    if (io_surface.getFont().weight < gfx::boldWeight)
        selectNormalDisplayFont(io_surface);
    ViewList& view = listView();
    if (printing)
        view.getViewPrint()->drawPageHeader(io_surface, 2);
    else
        view.drawRowDecoration(curPrintDC, io_surface, paintPass == 1 ? 1 : 0);
    // Assigned, not widened: each pass starts again from the title's width, so the list can also
    // become narrower. The rows widen it afterwards, which is why the header has to come first.
    maxWidth = curPrintDC.lineStartX + io_surface.measureText(view.getListTitleText()).width;
}

bool DocList::isRowInDrawBand() const
{
    // A page needs every row. A pending jump applies the band even to a short list.
    if (printing || (pendingNavJump == 0 && listView().getContentRowCount() <= longListRows))
        return true;
    const FwViewIfc* window = listView().getFwViewIfc();
    const int scrollY = window != nullptr ? window->getVScrollPos() : 0;
    const int rowY = curPrintDC.y;
    // The band reaches one screen height above and below the scroll position: at 3000 with a
    // screen of 1080, rows from 1920 to 4080 are drawn.
    return rowY >= scrollY - screenHeightPx && rowY <= scrollY + screenHeightPx;
}

// Called with the date of each coming row, it sets the mark ahead of the first row dated today or
// later. With today the 10th and rows on the 8th and 12th, the mark goes before the 12th. The
// period must start before today and must not end before it, so a list that begins today has no
// mark.
void DocList::drawTodayMarkerIfDue(gfx::Surface& io_surface, const CDate& i_rowDate)
{
    const bool kindsShown = CfgVars::doShowBirth || anyEventKindShown;
    if (todayMarkerDrawn || isSearchResultListMode || !kindsShown || i_rowDate < paintToday ||
        !(displayPeriodStart < paintToday) || getDisplayPeriodEndDate() < paintToday)
        return;
    todayMarkerDrawn = true;
    listView().drawHeaderSeparators(io_surface);
    todayMarkerY = curPrintDC.y;
}

// Runs i_step once the paint is over, while this list is still the view shown.
void DocList::runAfterPaint(std::function<void(ViewList&)> i_step) const
{
    FwViewIfc* window = listView().getFwViewIfc();
    QWidget* widget = window != nullptr ? window->getViewWnd() : nullptr;
    // Without a window the step is dropped, not run at once.
    if (widget == nullptr)
        return;
    ViewList* view = listViewController;
    // The queued call runs from the event loop, after the current paint has returned. The widget
    // is its context, so Qt discards the call if the widget is destroyed first.
    QMetaObject::invokeMethod(
        widget,
        [view, step = std::move(i_step)] {
            // The pointer is compared before it is used, since the view may have been replaced in
            // the meantime.
            if (listViewController == view && activeViewController == view)
                step(*view);
        },
        Qt::QueuedConnection);
}

// Today's row is known only once the list has drawn it: the step waits until the paint is over.
void DocList::moveToTodayAfterDraw()
{
    // The exchange clears the request before the tests, so it is spent even when the setting or a
    // missing mark prevents the move.
    const TodayStep step = std::exchange(todayStep, TodayStep::none);
    // Without today's mark today has no row in this list: the row kept from another list would mislead.
    if (step == TodayStep::none || !CfgVars::doMoveToToday || todayMarkerY < 0)
        return;
    runAfterPaint([step](ViewList& io_view) {
        if (step == TodayStep::goToToday)
            io_view.getNavigation().goToToday(true);
        else
            io_view.getNavigation().scrollToToday();
    });
}

// The list's height is known only once the list has measured its rows again: scrolled before, a
// position kept from before a special list would end inside that list's height, at the top.
void DocList::scrollToKeptYPosAfterDraw()
{
    // -1 means nothing is kept; 0 is a valid position, the top.
    const int yPos = std::exchange(keptYPos, -1);
    if (yPos >= 0)
        runAfterPaint([yPos](ViewList& io_view) { io_view.scrollToYPos(yPos); });
}

// Too many events for a fluent list: after the paint the user hears of it and may choose a shorter
// interval, once until the interval or the filters change.
void DocList::askForShorterIntervalAfterPaint()
{
    // 20000 events pass without a question, 20001 raise it. Dropping the key here means that a
    // list which shrinks and then grows again asks anew, even for the same interval and filters.
    if (counts.eventsShown <= tooManyListedEvents) {
        longIntervalNoticeKey.clear();
        return;
    }
    const std::string key = longIntervalKey();
    if (key == longIntervalNoticeKey)
        return;
    longIntervalNoticeKey = key;
    paintNotices().forgetShown(PaintNoticeKind::listIntervalTooLong);
    const std::string text(
        "Die Anzahl anzuzeigender Events würde bei diesem langen Zeitintervall zu groß für eine performante "
        "Anzeige aller Events!\n\nBitte verringern Sie die Dauer des anzuzeigenden Zeitintervalls!\n"_w1252);
    ViewList* view = listViewController;
    paintNotices().post(PaintNoticeKind::listIntervalTooLong, text, [view, text] {
        showAppMsgBox(text, longIntervalBoxWidth, longIntervalBoxHeight);
        // Tested after the box has closed, because the controller may have changed since the
        // notice was posted.
        if (listViewController == view)
            view->setCustomListInterval();
    });
}

void DocList::noteInvalidMainType()
{
    tellUnknownMainTypeAfterPaint(theStringMgr().getStr(textOfInvalidMainType));
}

void DocList::drawPageNotesAndFooter(gfx::Surface& io_surface)
{
    ViewPrint& print = *listView().getViewPrint();
    // The distance is half a scaled line: a font height of 15 at a scale of 2 gives 40, so the
    // notes start 20 lower. This moves the shared cursor.
    const int step = static_cast<int>(static_cast<float>(displayFontHeight + 5) * printScaleFactorY);
    curPrintDC.y += step / 2;
    if (CfgVars::doShowNoteHintPrint)
        print.drawNoteFootnotes(io_surface, printMargins.left, reportedNoteFootnoteCount());
    print.drawPageFooter(io_surface, printMargins.left);
}

void DocList::finishPrintedPage(gfx::Surface& io_surface)
{
    // Read before the notes and the footer move the cursor, or the frame lines would run down
    // through them.
    const int rowsBottom = curPrintDC.y;
    drawPageNotesAndFooter(io_surface);
    ViewPrint& print = *listView().getViewPrint();
    // The margins are blanked before the lines are drawn, so that the blanking cannot cover them;
    // it also supplies the right edge.
    const ViewRect page = print.blankOutsideMargins(io_surface);
    if (CfgVars::doPrintSepLines)
        print.drawRowSeparatorLines(io_surface, printMargins.top + rowsTop, printMargins.left, rowsBottom - rowsTop,
                                    true, page.right);
}

bool DocList::hitTestPeriodMarker(int i_x, int i_y, EventLayoutPos& o_pos, CDate& o_date) const
{
    // The places are those of the last pass. On a miss o_pos is emptied but o_date keeps its
    // value, so the caller must look at the result first.
    if (dstStartRowPos.contains(i_x, i_y)) {
        o_pos = dstStartRowPos;
        o_date = dstStartRowDate;
        return true;
    }
    if (dstEndRowPos.contains(i_x, i_y)) {
        o_pos = dstEndRowPos;
        o_date = dstEndRowDate;
        return true;
    }
    o_pos = EventLayoutPos{};
    return false;
}

bool DocList::hitTestDayRow(int i_x, int i_y, EventLayoutPos& o_pos, CDate& o_date) const
{
    const HolidayTable& holidays = getHolidayTable();
    // The rows are found through the holiday table, which holds the place of each label, so all
    // 367 entries are tried until one contains the point. Entries that are no holiday are passed
    // over whatever place they hold.
    for (int day = 0; day <= 366; ++day) {
        const HolidayDayEntry& entry = holidays.getDay(day);
        const EventLayoutPos pos{entry.labelRow, entry.labelLeft, entry.labelRight, entry.labelSpare};
        if (entry.isHoliday && pos.contains(i_x, i_y)) {
            o_pos = pos;
            o_date = entry.date;
            return true;
        }
    }
    o_pos = EventLayoutPos{};
    return false;
}

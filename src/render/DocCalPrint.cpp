#include "render/DocCal.h"

#include "event/SeriesArrays.h"
#include "render/DocDrawing.h"
#include "render/PrintDC.h"
#include "render/PrintRows.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "store/EventEditState.h"
#include "store/EventStoreState.h"
#include "views/FontHandler.h"
#include "views/ViewIfc.h"

namespace {

ViewPrint& viewPrintOf(DocViewIfc* i_controller)
{
    return *dynamic_cast<ViewIfc&>(*i_controller).getViewPrint();
}

}  // namespace

void DocCal::startPrintedPage(gfx::Surface& io_surface)
{
    resetLayoutSlotsOfArray(lastDispEvtIdx + 1);
    selectNormalDisplayFont(io_surface);
    viewPrintOf(docViewController).drawPageHeader(io_surface, 2);
}

void DocCal::drawPrintedRowLines(gfx::Surface& io_surface)
{
    // A Monday has its line already, and nothing stands above the first row.
    if (rowDate != displayPeriodStart && rowDate.getWeekday() != 1) {
        // A day's line starts at the date column, as on the screen: across the week column it
        // would strike through the week's label; a month's thick line runs across the page.
        const bool monthStart = rowDate.getDay() == 1;
        drawSeparatorLine(io_surface, monthStart, monthStart ? 0 : 1);
    }
    drawDateColumnBounds(io_surface);
}

void DocCal::finishPrintedPage(gfx::Surface& io_surface, int i_rowsTop)
{
    ViewPrint& print = viewPrintOf(docViewController);
    const int rowsBottom = curPrintDC.y;
    curPrintDC.y += static_cast<int>(
        static_cast<float>(static_cast<int>(static_cast<float>(displayFontHeight + 5) * printScaleFactorY)) * 0.5f);
    if (CfgVars::doShowNoteHintPrint)
        print.drawNoteFootnotes(io_surface, printMargins.left, reportedNoteFootnoteCount());
    print.drawPageFooter(io_surface, printMargins.left);
    const ViewRect page = print.blankOutsideMargins(io_surface);
    if (CfgVars::doPrintSepLines)
        print.drawRowSeparatorLines(io_surface, printMargins.top + i_rowsTop, printMargins.left, rowsBottom - i_rowsTop,
                                    true, page.right);
}

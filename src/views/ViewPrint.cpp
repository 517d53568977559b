#include "views/ViewPrint.h"

#include "datetime/DateNames.h"
#include "datetime/DisplayPeriod.h"
#include "foundation/TextEscape.h"
#include "foundation/textstore/StringMgr.h"
#include "render/CurPrintDC.h"
#include "render/DocDrawing.h"
#include "render/PrintDC.h"
#include "render/PrintRows.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsStoreState.h"
#include "store/EventEditState.h"
#include "views/FontHandler.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr float cmPerInch = 2.54f;
constexpr gfx::Colour webLinkBlue = 0xff0000;
constexpr int calendarViewId = 2;
constexpr int listViewId = 3;
constexpr int wednesday = 3;
constexpr int titleKind = 2;
constexpr int recordOnlyKind = 1;

int cmToPx(float i_cm, int i_pxPerInch)
{
    return static_cast<int>(i_cm / cmPerInch * static_cast<float>(i_pxPerInch));
}

// Sum of the left and right margin, which several layout choices of header and footer weigh.
float sideMargins(const PrintPageGeometry& i_page)
{
    return i_page.marginLeft + i_page.marginRight;
}

// The display font's size; the settings keep it as a negative height.
int displayFontSize()
{
    return std::abs(CfgVars::fontPointSize);
}

// The display font's size scaled to the page's lines.
int printLineStep()
{
    return static_cast<int>(static_cast<float>(displayFontSize() + 5) * printScaleFactorY);
}

float pxToCm(int i_px, int i_pxPerInch)
{
    return i_pxPerInch > 0 ? static_cast<float>(i_px) / static_cast<float>(i_pxPerInch) * cmPerInch : 0.0f;
}

// The largest display font, by the side margins, that still prints four-digit years.
int headerSizeLimit(float i_sideMargins)
{
    if (i_sideMargins <= 2.05f)
        return 22;
    return i_sideMargins <= 5.05f ? 20 : 18;
}

// Where the header text starts: at the time column of the calendar, or behind the text column of
// the list, where the font and the margins leave room; else at the left edge.
int chooseHeaderX(const ViewBase& i_view, int i_font, float i_sides, int i_sizeLimit)
{
    if (CfgVars::actView == calendarViewId) {
        const bool room = (i_font <= 24 && i_sides <= 6.01f) || (i_font <= 28 && i_sides <= 5.01f) ||
                          (i_font <= 30 && i_sides <= 4.01f) || (i_font <= 32 && i_sides <= 3.01f);
        return room ? static_cast<int>(static_cast<float>(i_view.getTimeColumnX()) -
                                       0.75f * static_cast<float>(i_view.getSpaceWidth()))
                    : 0;
    }
    if (i_view.isPrinting() && !CfgVars::doShowBirth && !anyEventKindShown)
        return 0;
    const bool room = (i_font <= 20 && i_sides <= 5.01f) || (i_font <= 24 && i_sides <= 4.01f) ||
                      (i_font <= 26 && i_sides <= 3.01f) || (i_font <= 27 && i_sides <= 2.01f) ||
                      (CfgVars::isFilterActive && i_sizeLimit >= i_font);
    return room ? i_view.getTextColumnX() + 2 * i_view.getSpaceWidth() : 0;
}

}  // namespace

bool restorePrintRangeOnNextDialog = false;

PrintPageGeometry computePageGeometry(const PrinterCaps& i_caps)
{
    PrintPageGeometry page;
    page.pxPerInchX = i_caps.pxPerInchX;
    page.pxPerInchY = i_caps.pxPerInchY;
    page.marginTop = CfgVars::printMarginUpper;
    page.marginLeft = CfgVars::printMarginLeft;
    page.marginRight = CfgVars::printMarginRight;
    page.marginBottom = CfgVars::printMarginLower;
    page.paperWidthPx = i_caps.paperWidthPx;
    page.paperHeightPx = i_caps.paperHeightPx;
    page.paperWidthCm = pxToCm(i_caps.paperWidthPx, i_caps.pxPerInchX);
    page.paperHeightCm = pxToCm(i_caps.paperHeightPx, i_caps.pxPerInchY);
    page.offsetXCm = pxToCm(i_caps.offsetXPx, i_caps.pxPerInchX);
    page.offsetYCm = pxToCm(i_caps.offsetYPx, i_caps.pxPerInchY);
    page.printableWidthCm = i_caps.printableWidthMm / 10.0f;
    page.printableHeightCm = i_caps.printableHeightMm / 10.0f;
    page.printableWidthPx =
        static_cast<int>(page.printableWidthCm * static_cast<float>(i_caps.pxPerInchX) / cmPerInch);
    page.printableHeightPx =
        static_cast<int>(page.printableHeightCm * static_cast<float>(i_caps.pxPerInchY) / cmPerInch);
    page.effTop = std::max(page.marginTop, page.offsetYCm);
    page.effLeft = std::max(page.marginLeft, page.offsetXCm);
    page.effRight = std::max(page.marginRight, page.offsetXCm);
    page.effBottom = std::max(page.marginBottom, page.offsetYCm);
    return page;
}

ViewPrint::ViewPrint(ViewBase& i_owner) : printTime(0), owner(i_owner)
{
    printDate.setToday();
}

MarginOffsets ViewPrint::getMarginOffsets()
{
    if (!isPrintJobActive)
        return {};
    const MarginOffsets offsets{cmToPx(pageGeometry.effTop, pageGeometry.pxPerInchY),
                                cmToPx(pageGeometry.effLeft, pageGeometry.pxPerInchX)};
    curPrintDC.xOrg = offsets.left;
    curPrintDC.yOrg = offsets.top;
    return offsets;
}

void ViewPrint::drawPageHeader(gfx::Surface& io_dc, int i_kind)
{
    const int fontSize = displayFontSize();
    const float sides = sideMargins(pageGeometry);
    const int sizeLimit = headerSizeLimit(sides);
    const int yearLimit = CfgVars::actView == listViewId ? sizeLimit - 2 : sizeLimit;
    const int yearDigits = fontSize <= yearLimit ? 4 : 2;
    headerX = chooseHeaderX(owner, fontSize, sides, sizeLimit);
    curPrintDC.x = headerX;
    printDate.setToday();
    printTime.setToNow();
    todayDate = printDate;
    if (i_kind == titleKind)
        printHeaderTitle(io_dc, sizeLimit, yearDigits);
    if (i_kind == recordOnlyKind)
        return;
    const float font = static_cast<float>(fontSize + 5);
    const int below = static_cast<int>(printScaleFactorY * 1.5f * font);
    // A first Wednesday row has its week label above it: the header leaves it room.
    const bool weekLabelAbove = headerX == 0 && CfgVars::actView == calendarViewId &&
                                owner.getCurrentDoc() != nullptr && displayPeriodStart.getWeekday() == wednesday;
    curPrintDC.y += weekLabelAbove ? static_cast<int>(printScaleFactorY * 0.5f * font + static_cast<float>(below))
                                   : below;
}

void ViewPrint::printHeaderTitle(gfx::Surface& io_dc, int i_sizeLimit, int i_yearDigits)
{
    const int fontSize = displayFontSize();
    const std::string title = owner.getHeadingText(i_yearDigits, 2);
    selectBoldDisplayFont(io_dc);
    curPrintDC.printText(title, false);
    selectNormalDisplayFont(io_dc);
    int m = i_sizeLimit;
    if (CfgVars::actView == listViewId && sideMargins(pageGeometry) > 1.01f)
        m -= 2;
    const std::string stampStart = "    Stand: " + getWeekdayShortStrOfDate(printDate, 0) + ", ";
    if (m + 2 >= fontSize)
        curPrintDC.printText(stampStart + printDate.getDateStr(i_yearDigits) + ", " + printTime.getTimeStr() +
                                 (m >= fontSize ? " Uhr" : ""),
                             false);
    else if (i_sizeLimit + 4 >= fontSize)
        curPrintDC.printText(stampStart + printDate.getDateStr(2), false);
}

void ViewPrint::drawNoteFootnotes(gfx::Surface& io_dc, int i_x, int i_count)
{
    curPrintDC.xOrg = 0;
    curPrintDC.setTextColor(gfx::blackColour);
    setBkModeSaved(gfx::BackgroundMode::Opaque);
    curPrintDC.setBkColor(owner.isPrinting() ? gfx::whiteColour : viewBgColour);
    const int step = printLineStep();
    const int count = std::clamp(i_count, 0, maxNoteFootnotes);
    if (count > 0) {
        curPrintDC.x = i_x;
        curPrintDC.printText("Notizen zu den mit Nx) gekennzeichneten Events:", false);
        curPrintDC.y += static_cast<int>(static_cast<float>(step) * 1.5f);
    }
    for (int i = 0; i < count; ++i) {
        std::string note = noteFootnoteTexts[static_cast<std::size_t>(i)];
        replaceLineBreakMarks(note, " ");
        for (std::size_t tab = note.find('\t'); tab != std::string::npos; tab = note.find('\t', tab + 2))
            note.replace(tab, 1, "  ");
        curPrintDC.x = i_x;
        curPrintDC.printText("N" + std::to_string(i + 1) + ") ", false);
        curPrintDC.printText(cutToRightFrame(io_dc, note), false);
        curPrintDC.y += step;
    }
    curPrintDC.y += owner.getLineHeight() / 3;
}

void ViewPrint::drawPageFooter(gfx::Surface& /*io_dc*/, int i_x)
{
    setBkModeSaved(gfx::BackgroundMode::Transparent);
    curPrintDC.xOrg = 0;
    curPrintDC.x = i_x;
    const int font = displayFontSize();
    const float sides = sideMargins(pageGeometry);
    const StringMgr& texts = theStringMgr();
    const int weekday = std::clamp(printDate.getWeekday(), 0, static_cast<int>(weekdayNames.size()) - 1);
    const std::string line = std::string(texts.getStr(244)) + std::string(weekdayNames[static_cast<std::size_t>(weekday)]) +
                             ", " + printDate.getDateStr(4) + (font < 29 || sides < 3.0f ? texts.getStr(245) : ", ") +
                             printTime.getTimeStr() + texts.getStr(246) + " " + texts.getStr(247) + applicationNameStr +
                             " " + texts.getStr(331);
    printTextInColor(line, gfx::blackColour, false);
    if (font > 30)
        return;
    const bool withEdition = (font <= 24 && sides <= 2.01f) || (font <= 21 && sides <= 4.01f) ||
                             (font <= 18 && sides <= 6.01f);
    const std::string tail =
        withEdition ? std::string(" ") + texts.getStr(578) + "-" + texts.getStr(583) + ", " : std::string(", ");
    printTextInColor(tail, gfx::blackColour, false);
    printTextInColor(texts.getStr(126), CfgVars::doPrintBlackWhite ? gfx::blackColour : webLinkBlue, false);
}

std::string_view ViewPrint::cutToRightFrame(const gfx::Surface& i_dc, std::string_view i_text) const
{
    // A line of the page ends at the right frame, as the rows do, not at the paper's edge.
    if (!isPrintJobActive)
        return i_text;
    return cutTextToWidth(i_dc, i_text, getRightFrameX() - curPrintDC.xOrg - curPrintDC.x);
}

int ViewPrint::getRightFrameX() const
{
    const PrintPageGeometry& page = pageGeometry;
    // The drawing starts at the printable area's left edge, so the paper's width ran past the
    // paper by the printer's border: without a right margin the rows end where the area ends.
    if (page.marginRight == 0.0f)
        return page.printableWidthPx;
    return cmToPx(page.paperWidthCm - page.offsetXCm - page.effRight - 0.2f, page.pxPerInchX);
}

int ViewPrint::getBottomFrameY() const
{
    const PrintPageGeometry& page = pageGeometry;
    if (page.marginBottom == 0.0f)
        return page.paperHeightPx;
    // Measured from the paper's edge, as the right frame is: counted from the printable area's
    // top the paper's height put the margin the printer's border too low, partly off the paper.
    return cmToPx(page.paperHeightCm - page.offsetYCm - page.effBottom, page.pxPerInchY);
}

ViewRect ViewPrint::blankOutsideMargins(gfx::Surface& io_dc)
{
    if (!isPrintJobActive)
        return {};
    const PrintPageGeometry& page = pageGeometry;
    curPrintDC.x = curPrintDC.y = curPrintDC.xOrg = curPrintDC.yOrg = 0;
    const ViewRect rect{0, 0, getRightFrameX(), getBottomFrameY()};
    if (page.marginRight != 0.0f && curPrintDC.drawEnabled)
        io_dc.fillRect(rect.right, 0, page.paperWidthPx - rect.right, page.paperHeightPx, gfx::whiteColour);
    if (page.marginBottom != 0.0f) {
        curPrintDC.y = rect.bottom;
        if (curPrintDC.drawEnabled)
            io_dc.fillRect(0, rect.bottom, page.paperWidthPx, cmToPx(page.effBottom, page.pxPerInchY),
                           gfx::whiteColour);
    }
    return rect;
}

void ViewPrint::drawRowSeparatorLines(gfx::Surface& io_dc, int i_top, int i_left, int i_bottom, bool i_drawLeftLine,
                                      int i_rightEdge)
{
    const int line = owner.getLineHeight();
    const gfx::PenStyle style = CfgVars::doPrintDottedLines ? gfx::PenStyle::Dotted : gfx::PenStyle::Solid;
    const int top = i_top + line;
    // Rows that run on past the page leave the bottom margin blank: their lines end where it begins.
    const int length = isPrintJobActive ? std::min(i_bottom - line, getBottomFrameY() - top) : i_bottom - line;
    if (i_drawLeftLine)
        drawVerticalPenLine(io_dc, i_left, top, length, style);
    drawVerticalPenLine(io_dc, i_rightEdge - 1, top, length, style);
}

int ViewPrint::getContentWidth() const
{
    // From the left margin, where the rows start, to the right frame line: twice the left margin
    // taken off the printable width left the rows short of the frame whenever the margins differ.
    return getRightFrameX() - cmToPx(pageGeometry.effLeft, pageGeometry.pxPerInchX);
}

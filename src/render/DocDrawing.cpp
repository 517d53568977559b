/*
 * Sets up each draw of a document and supplies the line, text-fitting and notice helpers used
 * during it. The helpers share the global cursor curPrintDC and the controller docViewController;
 * beginDocumentDraw binds both, so it has to run before the separator lines and the shortening of
 * texts that read them. Widths are measured with whatever font the surface holds, so the font must
 * be selected before a text is fitted. Lengths count bytes, while the fitting loops step by whole
 * characters, since one character may take several bytes.
 */
#include "render/DocDrawing.h"

#include "datetime/HolidayTable.h"
#include "foundation/Cp1252.h"
#include "foundation/LayoutSizes.h"
#include "foundation/MainFrameInfo.h"
#include "foundation/MessageBoxes.h"
#include "foundation/StandIns.h"
#include "foundation/TextEdit.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/Surface.h"
#include "render/PrintDC.h"
#include "render/PrintRows.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/DocViewIfc.h"
#include "store/EventStoreState.h"
#include "store/ViewQueryState.h"
#include "views/PaintNotices.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace {


// Moves a byte length to the end of a whole character, so that a cut does not split one. i_length
// must not be negative, because the cast would turn it into a huge number; the callers clamp it or
// stop at 0.
int wholeCharsLength(std::string_view i_text, int i_length)
{
    return static_cast<int>(wholeCharsEnd(i_text, static_cast<std::size_t>(i_length)));
}

int measureWidth(const gfx::Surface& i_surface, const std::string& i_text, int i_length)
{
    return i_surface.measureText(std::string_view(i_text).substr(0, static_cast<std::size_t>(i_length))).width;
}

bool isToolBarHidden()
{
    // Without a known placement the toolbar counts as shown.
    const std::optional<MainWndPlacement> placement = mainFrameInfo().placement();
    return placement && !placement->isToolBarShown;
}

// Room for a day's header in the calendar: the work area less the window's frame and the
// navigation pane.
int getHolidayHeaderRoom()
{
    // With a work area of 1920 and a pane of 200 this is 1881.6 - 19 - 200 - 5 = 1657.6, and the
    // cast drops the fraction: 1657.
    return static_cast<int>(static_cast<float>(getWorkAreaWidth()) * 0.98f - 19.0f
                            - static_cast<float>(getSplitterColumn0Width()) - 5.0f);
}

}  // namespace

unsigned documentDrawCount = 0;

bool beginDocumentDraw(DocBase& io_doc, gfx::Surface& io_surface)
{
    // Raised before any check, so a draw that ends in the notice counts as well.
    ++documentDrawCount;
    ViewBase* const view = activeViewController;
    // Without an active controller docViewController and the line height keep their earlier
    // values, while the cursor's view below becomes null.
    if (view != nullptr) {
        docViewController = view;
        io_doc.lineHeight = view->getLineHeight();
    }
    curPrintDC.cdc = &io_surface;
    curPrintDC.view = view;
    curPrintDC.reset();
    if (areEventArraysLoaded)
        return true;
    // The notice works on a copy of the cursor and gives up when its surface is null, so the
    // surface has to be bound first.
    drawNoFileOpenBanner(PrintDC::copyFromCurrent());
    return false;
}

void drawSeparatorLine(gfx::Surface& io_surface, bool i_thick, int i_column)
{
    const DocViewIfc* view = docViewController;
    if (view == nullptr)
        return;
    const PrintDC& cursor = curPrintDC;
    int startX = cursor.xOrg;
    if (i_column == 1)
        startX += view->getTimeColumnX();
    else if (i_column == 2)
        startX += view->getTextColumnX();
    const int endX = cursor.xOrg + static_cast<int>(static_cast<float>(view->getContentWidth()) * printScaleFactor);
    const int lineY = cursor.yOrg + cursor.y;

    // Both variants exist on paper only: on the screen i_thick and the dotted setting have no
    // effect and the line is solid and one row high. Thick wins over dotted.
    const bool isPrinting = view->isPrinting();
    const bool isThick = i_thick && isPrinting;
    const bool isDotted = !isThick && isPrinting && CfgVars::doPrintDottedLines;
    const gfx::Pen pen = blackLinePen(isDotted ? gfx::PenStyle::Dotted : gfx::PenStyle::Solid);

    // The text colour belongs to the surface and is put back at the end, so that texts drawn
    // afterwards keep theirs.
    const gfx::Colour savedTextColour = io_surface.getTextColour();
    io_surface.setTextColour(gfx::blackColour);
    io_surface.drawLine(startX, lineY, endX, lineY, pen);
    // Together with the line above these fill the rows lineY - 2 to lineY + 1.
    if (isThick) {
        io_surface.drawLine(cursor.xOrg + cursor.indent, lineY - 2, endX, lineY - 2, pen);
        io_surface.drawLine(startX, lineY + 1, endX, lineY + 1, pen);
        io_surface.drawLine(startX, lineY - 1, endX, lineY - 1, pen);
    }
    io_surface.setTextColour(savedTextColour);
}

std::string& shortenTextToWidth(const gfx::Surface& i_surface, std::string& io_text, int i_width, int i_startLen,
                                int i_maxLen, bool& o_truncated)
{
    // Never beyond the text itself: a maximum above its length would count a whole text as cut.
    const int textLen = static_cast<int>(io_text.size());
    // The start length is only a guess that saves measuring: the text grows or shrinks from there.
    // With characters 8 wide, a tolerance of 4, a width of 50 and 10 characters, a start of 3
    // measures 24 and grows to 7 (56), which becomes 5 characters and "..". A start of 9 measures
    // 72 and shrinks to 6 (48), which becomes 4 characters and "..".
    const int maxLen = wholeCharsLength(io_text, std::clamp(i_maxLen, 0, textLen));
    int length = wholeCharsLength(io_text, std::clamp(i_startLen, 0, textLen));
    int width = measureWidth(i_surface, io_text, length);
    // Half an average character either way counts as fitting, so a good guess needs one
    // measurement only. Without a controller there is no tolerance.
    const float tolerance = docViewController != nullptr ? docViewController->getAvgCharWidth() / 2.0f : 0.0f;
    const float target = static_cast<float>(i_width);

    if (static_cast<float>(width) < target - tolerance) {
        while (length < maxLen) {
            length = static_cast<int>(charEndAt(io_text, static_cast<std::size_t>(length)));
            // At maxLen the loop ends without another measurement, and the text counts as uncut.
            if (length < maxLen) {
                width = measureWidth(i_surface, io_text, length);
                if (width >= i_width)
                    break;
            }
        }
    } else if (static_cast<float>(width) > target + tolerance) {
        while (length > 0) {
            // One byte less, then back to the end of a whole character: this steps over all bytes
            // of a longer one.
            length = wholeCharsLength(io_text, length - 1);
            if (measureWidth(i_surface, io_text, length) <= i_width)
                break;
        }
    }

    o_truncated = length < maxLen;
    if (o_truncated)
        markTextTruncated(io_text, std::max(length, 2));
    return io_text;
}

std::string_view cutTextToWidth(const gfx::Surface& i_surface, std::string_view i_text, int i_width)
{
    // Only the ends of whole characters are tried: a cut inside a stand-in would print its digits.
    std::vector<std::size_t> charEnds;
    for (std::size_t end = 0; end < i_text.size();) {
        end = charEndAt(i_text, end);
        charEnds.push_back(end);
    }
    // The binary search relies on widths that do not shrink as the text grows. At 8 per character
    // and a width of 50 it finds the end after 6 characters; when not even the first one fits, the
    // result is empty. The result is a view into i_text and lives no longer than that text.
    const auto tooLong = std::partition_point(charEnds.begin(), charEnds.end(), [&](std::size_t i_end) {
        return i_surface.measureText(i_text.substr(0, i_end)).width <= i_width;
    });
    return i_text.substr(0, tooLong == charEnds.begin() ? 0 : *std::prev(tooLong));
}

std::size_t noteMarkLength(std::string_view i_text)
{
    if (i_text.empty() || i_text.back() != ')')
        return 0;
    std::size_t pos = i_text.size() - 1;
    // Walks back over the digits before the bracket, leaving pos at the first of them or at the
    // bracket itself. "Zahn N12)" has 9 bytes and pos ends at 6, so the mark is 9 - 6 + 2 = 5
    // long; for "Zahn N)" it is 3.
    while (pos > 0 && i_text[pos - 1] >= '0' && i_text[pos - 1] <= '9')
        --pos;
    return pos >= 2 && i_text.substr(pos - 2, 2) == " N" ? i_text.size() - pos + 2 : 0;
}

int markTextTruncated(std::string& io_text, int i_length)
{
    const int length = std::min(i_length, static_cast<int>(io_text.size()));
    if (length < 3) {
        io_text = io_text.substr(0, io_text.empty() ? 0 : charEndAt(io_text, 0)) + ".";
        return static_cast<int>(io_text.size());
    }
    // The dots replace characters instead of following them: 20 becomes 17 characters and three
    // dots, 19 becomes 17 and two.
    const int numDots = length > 19 ? 3 : 2;
    truncateStr(io_text, static_cast<std::size_t>(length - numDots));
    io_text.append(static_cast<std::size_t>(numDots), '.');
    return static_cast<int>(io_text.size());
}

void drawNoFileOpenBanner(PrintDC i_cursor)
{
    gfx::Surface* surface = i_cursor.cdc;
    if (surface == nullptr)
        return;
    const std::string banner("Keine Datei mit Eventdaten geöffnet"_w1252);

    const gfx::FontSpec savedFont = surface->getFont();
    // Bold has to be selected before the measurement, or the centring would use the width of the
    // lighter font. A font that is already bold is neither changed nor restored.
    if (savedFont.weight < gfx::boldWeight) {
        gfx::FontSpec bold = savedFont;
        bold.weight = gfx::boldWeight;
        surface->selectFont(bold);
    }
    const gfx::TextExtent extent = surface->measureText(banner);

    const int splitBarRoom = CfgVars::splitBarPosX < 1 ? 9 : CfgVars::splitBarPosX + 8;
    const int usableWidth = getMainWndUsableWidth() - splitBarRoom;
    const int usableHeight = getMainWndHeight() - 106 + (isToolBarHidden() ? 40 : 0);
    i_cursor.xOrg = 0;
    i_cursor.yOrg = 0;
    // Centred across the usable width, but a third of the way down: a usable height of 1000 and a
    // text 20 high give 330 - 10 = 320.
    i_cursor.x = (usableWidth - extent.width) / 2;
    i_cursor.y = static_cast<int>(0.33 * usableHeight) - extent.height / 2;
    i_cursor.printWrappedText(banner, gfx::blackColour, surface->getBackgroundColour());

    if (savedFont.weight < gfx::boldWeight)
        surface->selectFont(savedFont);
}

void buildHolidayHeaderText(const gfx::Surface& i_surface, HolidayTable& io_holidays, int i_dayOfYear)
{
    const int room = getHolidayHeaderRoom();
    int form = 2;
    // Only forms 2 and 3 are measured. When neither fits, the loop ends with 4, which is taken
    // whatever its width.
    for (; form < 4; ++form) {
        const std::string header =
            "KEIN " + io_holidays.getLabelStr(form) + io_holidays.buildRegionListStr(i_dayOfYear, 2, form);
        if (i_surface.measureText(header).width <= room)
            break;
    }
    io_holidays.getDay(i_dayOfYear).listForm = form;
}

void noteDisplayIndicesDrawn(int i_first, int i_last)
{
    firstDrawnDispIdx = i_first;
    lastDrawnDispIdx = i_last;
}

std::string_view textPiece(std::string_view i_text, std::size_t i_pos, std::size_t i_len)
{
    // substr throws when the position lies beyond the end, hence the test first.
    return i_pos < i_text.size() ? i_text.substr(i_pos, i_len) : std::string_view{};
}

void tellUnknownMainTypeAfterPaint(const std::string& i_text)
{
    // The text is captured by value, because the box opens after the caller's string may be gone.
    paintNotices().post(PaintNoticeKind::drawError, i_text,
                        [i_text] { showPlainMsgBox(theStringMgr().getStr(programNameTextNum), i_text); });
}

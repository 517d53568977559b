/*
 * Draws the cloud catalogue as rows of a prefix, a name and, where they apply, a date and a note.
 * DocList::drawCloudCatalogList starts the pass, clears the hit rectangles and hands over to a
 * painter that lives for one drawing. The painter walks the global catalogue from top to bottom,
 * moves the shared cursor curPrintDC along and gathers the line count and the widest extent. Both
 * are known only after that walk, so the view's counts and the header come last.
 */
#include "render/DocList.h"

#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudCatalogList.h"
#include "cloud/CloudListHitRects.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/Surface.h"
#include "render/CurPrintDC.h"
#include "render/PrintDC.h"
#include "render/TextColourScope.h"
#include "settings/CfgVars.h"
#include "settings/TextFilterSpec.h"
#include "views/FontHandler.h"
#include "views/FwViewIfc.h"
#include "views/ListColours.h"
#include "views/ViewList.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

constexpr gfx::Colour cloudHeadingBack = 0x00ffff;
constexpr gfx::Colour cloudFolderBack = 0xfff0a0;
// The darker folder colour of the two view themes whose background would swallow the light one.
constexpr gfx::Colour cloudFolderBackOnBlueThemes = 0xffe080;
constexpr gfx::Colour cloudFileBack = 0x0080ff;
constexpr gfx::Colour cloudEntryNameColour = 0x740000;

// Ids for StringMgr::getStr. Headings and footer are joined from pieces around a quoted name or
// term, such as 840, the folder in quotes, then 841. The code puts no blanks between them, so the
// texts have to bring their own.
constexpr int textCloudRootHeading = 839;
constexpr int textCloudFolderHeadingStart = 840;
constexpr int textCloudFolderHeadingEnd = 841;
constexpr int textCloudFolderPrefix = 842;
constexpr int textCloudFilePrefix = 843;
constexpr int textCloudTextLinePrefix = 844;
constexpr int textCloudFilteredHeadingEnd = 887;
constexpr int textCloudEntryDateLabel = 888;
constexpr int textCloudFilterFooterStart = 889;
constexpr int textCloudFilterFooterInverted = 890;
constexpr int textCloudFilterFooterEnd = 891;

// Short lists get more air between their lines.
constexpr std::size_t cloudListShortBelow = 10;
// Factors on the line height, cut to whole pixels. At a line height of 20, nine entries stand 32
// apart and ten entries 26. The whole catalogue is counted, including entries the filter hides.
constexpr double cloudShortListSpacing = 1.6;
constexpr double cloudLongListSpacing = 1.3;
// The measured widths leave room for so many average characters.
constexpr int cloudWidthReserveChars = 10;
constexpr int cloudHeaderMargin = 10;

// The catalogue gives -1 for a colour it leaves to the list.
gfx::Colour ownOrListBack(int i_colour)
{
    return i_colour < 0 ? listColours::lineBack : static_cast<gfx::Colour>(i_colour);
}

gfx::Colour ownOrBlack(int i_colour)
{
    return i_colour < 0 ? gfx::blackColour : static_cast<gfx::Colour>(i_colour);
}

// How a line of the list looks: its prefix, its background and the colour of its name.
struct CloudLineStyle {
    // The defaults are the look of a file. styleOf returns them for kinds it doesn't name.
    int prefixText = textCloudFilePrefix;
    gfx::Colour back = cloudFileBack;
    gfx::Colour nameColour = cloudEntryNameColour;
};

// One drawing of the cloud list at the drawing cursor. Every line is laid out and recorded so
// that a click finds it; only the lines in the window are drawn.
class CloudListPainter {
public:
    CloudListPainter(gfx::Surface& io_surface, const ViewList& i_view)
        : surface(io_surface),
          strings(theStringMgr()),
          notesShown(areCloudCatalogNotesShown()),
          lineHeight(i_view.getLineHeight()),
          spacing(cloudCatalogEntries.size() < cloudListShortBelow ? cloudShortListSpacing : cloudLongListSpacing),
          lineStep(static_cast<int>(spacing * lineHeight)),
          avgCharWidth(i_view.getAvgCharWidth()),
          startX(i_view.getTimeColumnX())
    {
        filter.loadFromCfg();
        const FwViewIfc* window = i_view.getFwViewIfc();
        if (window != nullptr) {
            bandTop = window->getVScrollPos();
            bandBottom = bandTop + window->getClientHeight();
        }
    }

    // The heading, the lines and the filter footer; returns the widest of them.
    int drawEntries()
    {
        curPrintDC.x = curPrintDC.lineStartX = startX;
        // The gap above the heading is nine tenths of a line step, cut to whole pixels: 28 for a
        // step of 32 at a line height of 20.
        curPrintDC.y += static_cast<int>(spacing * 0.9 * lineHeight);
        drawHeading();
        for (std::size_t i = 0; i < cloudCatalogEntries.size(); ++i) {
            const CloudCatalogEntry& entry = cloudCatalogEntries[i];
            // A skipped entry takes no row, but the index goes on counting, so the index passed to
            // drawLine stays the place in the catalogue and not the row number.
            if ((entry.kind == CLOUD_TEXT_KIND && !notesShown) || !isListed(entry))
                continue;
            drawLine(i, entry);
        }
        if (filter.active && cloudListLevel == 2)
            drawFilterFooter();
        return widest;
    }

    int getLinesDrawn() const { return linesDrawn; }

private:
    void drawHeading()
    {
        std::string heading = strings.getStr(textCloudRootHeading);
        if (cloudListLevel == 2)
            heading = strings.getStr(textCloudFolderHeadingStart) + ("\"" + cloudCurrentFolder + "\"") +
                      strings.getStr(textCloudFolderHeadingEnd);
        // The filtered ending takes the place of the heading's last character. The test for an
        // empty text is needed because pop_back on an empty string is undefined.
        if (filter.active && !heading.empty()) {
            heading.pop_back();
            heading += strings.getStr(textCloudFilteredHeadingEnd);
        }
        // An estimate from the character count: 30 characters at an average width of 7.5 give 40 *
        // 7.5 = 300. This assigns instead of taking the maximum, so the heading has to come before
        // the lines that widen the value.
        widest = static_cast<int>(static_cast<float>(heading.size() + cloudWidthReserveChars) * avgCharWidth);
        withinBand([&] { curPrintDC.printWrappedText(heading, gfx::blackColour, cloudHeadingBack); });
        nextLine();
    }

    // A folder stays whatever the filter says, so that the way into and out of it stays open.
    bool isListed(const CloudCatalogEntry& i_entry) const
    {
        return !filter.active || i_entry.kind == CLOUD_FOLDER_KIND || filter.matches(i_entry.name);
    }

    void drawLine(std::size_t i_index, const CloudCatalogEntry& i_entry)
    {
        // An entry without a name keeps the style of the line drawn before it, which is why the
        // style is a member and not a local. If it is the first line, it gets the file defaults.
        if (!i_entry.name.empty())
            style = styleOf(i_entry);
        curPrintDC.x = startX;
        withinBand([&] {
            curPrintDC.printWrappedText(strings.getStr(style.prefixText), gfx::blackColour, style.back);
            printBold(i_entry.name, style.nameColour, style.back);
            if (!i_entry.getRemoteFileName().starts_with(".."))
                drawDateAndNote(i_entry);
        });
        ++linesDrawn;
        // The cursor's x is the right end of the click area here, so this must run before nextLine
        // sets it back to startX.
        recordCloudListLine(i_index, i_entry.name, startX, curPrintDC.x, getLastTextY());
        nextLine();
    }

    void drawDateAndNote(const CloudCatalogEntry& i_entry)
    {
        // Text lines show no date. The three blanks before a note are printed in the list's own
        // background, which keeps the coloured note apart from the coloured entry.
        if (i_entry.kind != CLOUD_TEXT_KIND)
            curPrintDC.printWrappedText(strings.getStr(textCloudEntryDateLabel) + i_entry.dateTime.getDate().getDateStr(4),
                                        gfx::blackColour, style.back);
        if (notesShown && !i_entry.note.empty()) {
            printBold("   ", listColours::lineBack, listColours::lineBack);
            printBold(i_entry.note, ownOrBlack(i_entry.noteTextColour), ownOrListBack(i_entry.noteBackColour));
        }
        // Unlike the heading's estimate, this starts from where the cursor really ended: x = 400
        // with an average width of 7.5 gives 475.
        widest = std::max(widest, curPrintDC.x + static_cast<int>(cloudWidthReserveChars * avgCharWidth));
    }

    void drawFilterFooter()
    {
        std::string footer = strings.getStr(textCloudFilterFooterStart) + ("\"" + filter.term + "\"");
        if (filter.inverted)
            footer += strings.getStr(textCloudFilterFooterInverted);
        footer += strings.getStr(textCloudFilterFooterEnd);
        curPrintDC.x = startX;
        curPrintDC.y += lineHeight / 2;
        withinBand([&] { printBold(footer, listColours::warning, listColours::lineBack); });
        curPrintDC.y += lineHeight / 2;
        curPrintDC.x = startX;
    }

    CloudLineStyle styleOf(const CloudCatalogEntry& i_entry) const
    {
        switch (i_entry.kind) {
        case CLOUD_FOLDER_KIND:
            return {textCloudFolderPrefix,
                    CfgVars::viewLook == 9 || CfgVars::viewLook == 10 ? cloudFolderBackOnBlueThemes : cloudFolderBack,
                    cloudEntryNameColour};
        case CLOUD_TEXT_KIND:
            return {textCloudTextLinePrefix, ownOrListBack(i_entry.noteBackColour), ownOrBlack(i_entry.noteTextColour)};
        default:
            return {};
        }
    }

    // Leaves the normal font selected whatever was set before, so callers can't rely on another
    // font surviving the call.
    void printBold(const std::string& i_text, gfx::Colour i_textColour, gfx::Colour i_back)
    {
        selectBoldDisplayFont(surface);
        curPrintDC.printWrappedText(i_text, i_textColour, i_back);
        selectNormalDisplayFont(surface);
    }

    // Runs the printing of the current line, drawing it only when it reaches into the window;
    // the cursor moves and measures either way.
    template <typename Print>
    void withinBand(Print i_print)
    {
        // The test uses the position before printing. With bandTop 500 and a step of 32, a line at
        // 467 ends at 499 and is left out, while one at 468 is drawn. Drawing is only ever
        // switched off here, and the old state comes back afterwards, so a pass that runs with
        // drawing off stays that way.
        const bool wasEnabled = curPrintDC.drawEnabled;
        const int top = curPrintDC.yOrg + curPrintDC.y;
        if (top + lineStep < bandTop || top > bandBottom)
            curPrintDC.drawEnabled = false;
        i_print();
        curPrintDC.drawEnabled = wasEnabled;
    }

    void nextLine()
    {
        curPrintDC.y += lineStep;
        curPrintDC.x = startX;
    }

    gfx::Surface& surface;
    const StringMgr& strings;
    TextFilterSpec filter;
    const bool notesShown;
    // Members are initialised in the order of declaration, and lineStep is computed from
    // lineHeight and spacing, so both must stay above it.
    const int lineHeight;
    const double spacing;
    const int lineStep;
    const float avgCharWidth;
    const int startX;
    // Without a window every line counts as visible.
    int bandTop = std::numeric_limits<int>::min() / 2;
    int bandBottom = std::numeric_limits<int>::max() / 2;
    CloudLineStyle style;
    int widest = 0;
    int linesDrawn = 0;
};

}  // namespace

void DocList::drawCloudCatalogList(gfx::Surface& io_surface)
{
    ViewList& view = listView();
    // On paper only the notice appears; the hit rectangles, counts and width of the last screen
    // drawing stay as they are.
    if (printing) {
        view.drawCloudListScreenOnlyNotice();
        return;
    }
    startPass();
    drawnLines = 0;
    const TextColourScope restored(io_surface);
    selectNormalDisplayFont(io_surface);
    // Sized for the whole catalogue, since the painter records its lines under catalogue indices,
    // which can exceed the number of listed lines.
    resetCloudListHitRects(cloudCatalogEntries.size());
    CloudListPainter painter(io_surface, view);
    const int widestLine = painter.drawEntries();
    drawnLines = painter.getLinesDrawn();
    view.setCloudListCounts(static_cast<int>(cloudCatalogEntries.size()), drawnLines, cloudListLevel);
    maxWidth = std::max(view.drawCloudListHeader() + cloudHeaderMargin, widestLine);
}

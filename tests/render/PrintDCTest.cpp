/*
 * Checks the drawing cursor, which turns texts and fills at its position into calls on a surface,
 * against a recording surface with fixed character widths. The fixture binds the global cursor to
 * the surface and a measured view and returns it to the same start before each table case. The
 * tests then compare the recorded texts, fills and lines with the cursor's position and its note
 * of the last text. Further tests cover the right edges of rows, the reset, a cursor without view
 * or surface, the saving of colours and the copying of highlighting.
 */
#include "render/PrintDC.h"

#include "CursorTestView.h"
#include "common/RecordingSurface.h"
#include "common/RestoreOnExit.h"
#include "foundation/InternalError.h"
#include "render/CurPrintDC.h"
#include "render/PrintRows.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "settings/FindSettings.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/ViewGlobals.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Fill = RecordingSurface::Fill;
using Line = RecordingSurface::Line;
using gfx::BackgroundMode;

// Red is in the lowest byte and blue in the highest, so yellow is 0x00FFFF.
constexpr gfx::Colour yellow = 0x00FFFF;
constexpr gfx::Colour white = 0xFFFFFF;
constexpr gfx::Colour black = 0x000000;
constexpr gfx::Colour red = 0x0000FF;
constexpr gfx::Colour rowGrey = 0xEEEEEE;
constexpr gfx::Colour ink = 0x112233;

// What a test looks at of a written text.
struct Written {
    int x = 0;
    int y = 0;
    std::string text;
    gfx::Colour textColour = 0;
    gfx::Colour backColour = 0;

    // Compares all five fields, so a wrong colour fails a case just as a wrong position does.
    friend bool operator==(const Written&, const Written&) = default;
    // GoogleTest uses this to print a failed comparison readably. Colours are written in
    // hexadecimal, and the stream is set back to decimal for the next positions.
    friend std::ostream& operator<<(std::ostream& io_out, const Written& i_written)
    {
        return io_out << "(" << i_written.x << ", " << i_written.y << ", \"" << i_written.text << "\", " << std::hex
                      << i_written.textColour << " on " << i_written.backColour << std::dec << ")";
    }
};

class CursorTest : public ::testing::Test {
protected:
    CursorTest() { startPass(); }

    // curPrintDC bound to the surface and the view in a fresh pass on the screen: the cursor at
    // (40, 100) of the origin (10, 20), texts 2 pixels below the cursor line, search hits on
    // yellow, black text on white.
    void startPass()
    {
        views.view.printing = false;
        printInColor = true;
        CfgVars::actView = CfgVars::listViewNum;
        CfgVars::doPrintDataAreaColoredOnly = false;
        curFindSettings.matchCase = false;
        // Has to come before the cursor is built: building it runs a reset, which keeps the
        // surface's current background as the colour to restore.
        surface.backgroundColour = white;
        curPrintDC = PrintDC(&surface, &views.view);
        // These values are set after the construction, because the reset inside it sets the origin
        // and the y position to 0.
        curPrintDC.xOrg = 10;
        curPrintDC.yOrg = 20;
        curPrintDC.x = 40;
        curPrintDC.y = 100;
        curPrintDC.textYOffset = 2;
        curPrintDC.highlightBkColor = yellow;
        surface.clearLog();
    }

    std::vector<Written> written() const
    {
        std::vector<Written> result;
        for (const RecordingSurface::Text& text : surface.texts)
            result.push_back({text.x, text.y, text.text, text.textColour, text.backColour});
        return result;
    }

    // Holds the globals that startPass() and the tests change. As the first member it saves them
    // before the constructor body calls startPass().
    RestoreOnExit<PrintDC, bool, float, int, bool, bool, FindSettings, bool> restore{
        curPrintDC,         printInColor,     printScaleFactor, CfgVars::actView, isSearchResultListMode,
        isPrintJobActive,   curFindSettings,  CfgVars::doPrintDataAreaColoredOnly};
    RestoreOnExit<int, int> font{displayFontHeight, halfLineSpacing};
    CursorTestView views;
    MeasuredView& view = views.view;
    RecordingSurface surface;
};

}  // namespace

// The view's lines are 17 pixels high; the text column is at 120, a space 5 pixels wide and the
// scroll width 700. Every character is 7 pixels wide.
TEST_F(CursorTest, WritesAndFillsAtTheCursor)
{
    // One call or short sequence with everything it should leave behind: what was recorded on the
    // surface, the cursor and the note of the last text.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<Written> texts;
        std::vector<Fill> fills;
        std::vector<Line> lines;
        int y;  // the cursor afterwards
        int x;
        EventLayoutPos lastTextPos;
    };
    // A default position stands for no recorded text. Cases that write without recording, or only
    // fill, expect it.
    const EventLayoutPos none;
    const gfx::Pen dottedPen{black, 1, gfx::PenStyle::Dotted};
    // Surface positions include the origin, cursor values don't: a text at cursor (40, 100) lands
    // at (50, 120). In the first case both breaks count as characters in the recorded end, 40 + 8
    // x 7 = 96, and move the cursor down 2 x 17 to 134. lastTextPos starts with the cursor's y,
    // the text's start and its end.
    const Case cases[] = {
        {"two line breaks at the end go down two lines to the line start and are not written",
         [] { curPrintDC.printText("Termin\n\n", true); },
         {{50, 120, "Termin", black, white}},
         {},
         {},
         134,
         30,
         {100, 40, 96, -1}},
        {"a line break inside is written", [] { curPrintDC.printText("a\nb", false); },
         {{50, 120, "a\nb", black, white}}, {}, {}, 100, 61, none},
        {"an empty text writes nothing but is recorded", [] { curPrintDC.printText("", true); },
         {{50, 120, "", black, white}}, {}, {}, 100, 40, {100, 40, 40, -1}},
        {"measuring only moves and records as drawing does; only pen lines are drawn",
         [this] {
             // In measuring mode the text still moves the cursor by 6 x 7 to 82 and is recorded,
             // while both fills are dropped. The pen line is drawn all the same, at x 5 + 10 = 15
             // and from y 3 + 20 = 23 down to 40.
             setPrintMode(1);
             curPrintDC.printText("Termin", true);
             fillDayRowRect(surface, rowGrey, 17, false);
             fillRectBelowCursor(rowGrey, 5, 0, 50);
             drawVerticalPenLine(surface, 5, 3, 17, gfx::PenStyle::Dotted);
         },
         {},
         {},
         {{15, 23, 15, 40, dottedPen, black}},
         100,
         82,
         {100, 40, 82, -1}},
        {"drawing again after measuring",
         [] {
             // Going back to mode 0 makes fills reach the surface again. This one starts a pixel
             // below the cursor line, at 20 + 100 + 1 = 121.
             setPrintMode(1);
             setPrintMode(0);
             fillRectBelowCursor(rowGrey, 5, 0, 50);
         },
         // From the origin at 10, as every fill of the cursor.
         {}, {{10, 121, 50, 5, rowGrey}}, {}, 100, 40, none},
        {"two hits that differ in case, ignoring case: five pieces",
         [] {
             // The text is cut around the hits, and the empty pieces before the first and after
             // the last are written too. Widths add up from 50: 4 x 7 gives 78, 5 x 7 gives 113
             // and 4 x 7 gives 141. The empty last piece is the one recorded, so its start and end
             // are both 131.
             setHighlightText("wort");
             curPrintDC.printWrappedText("Wort und wort", ink, rowGrey);
         },
         {{50, 122, "", ink, rowGrey},
          {50, 122, "Wort", ink, yellow},
          {78, 122, " und ", ink, rowGrey},
          {113, 122, "wort", ink, yellow},
          {141, 122, "", ink, rowGrey}},
         {},
         {},
         100,
         131,
         {102, 131, 131, -1}},
        {"the same with case: three pieces",
         [] {
             // Now "Wort" is no hit and stays in the first piece of nine characters, 50 + 63 =
             // 113.
             curFindSettings.matchCase = true;
             setHighlightText("wort");
             curPrintDC.printWrappedText("Wort und wort", ink, rowGrey);
         },
         {{50, 122, "Wort und ", ink, rowGrey}, {113, 122, "wort", ink, yellow}, {141, 122, "", ink, rowGrey}},
         {},
         {},
         100,
         131,
         {102, 131, 131, -1}},
        {"a first hit before the least position: no highlight at all",
         [] {
             // The first hit is at index 3, below the least position 10. The second, at index 15,
             // would be far enough on, yet the whole text is written in one piece without
             // highlighting.
             setHighlightText("Wort");
             setMinHighlightPos(10);
             curPrintDC.printWrappedText("Am Wort und am Wort", ink, rowGrey);
         },
         {{50, 122, "Am Wort und am Wort", ink, rowGrey}}, {}, {}, 100, 173, {102, 40, 173, -1}},
        {"a row text on the screen: the row, a line at its top, the text unrecorded",
         [] { printRowText("Zeile", ink, rowGrey, false); },
         {{50, 122, "Zeile", ink, rowGrey}},
         {{10, 120, 700, 17, rowGrey}, {10, 120, 700, 1, black}},
         {},
         100,
         75,
         none},
        {"a row text on a black-and-white print is filled white",
         [this] {
             // On paper the printed list's row ends at the text column and a space, 120 + 5 = 125,
             // and the black line at the top is left out.
             view.printing = true;
             printInColor = false;
             printRowText("Zeile", ink, rowGrey, false);
         },
         {{50, 122, "Zeile", ink, white}}, {{10, 120, 125, 17, white}}, {}, 100, 75, none},
        {"an empty row text only fills", [] { printRowText("", ink, rowGrey, false); }, {},
         {{10, 120, 700, 17, rowGrey}, {10, 120, 700, 1, black}}, {}, 100, 40, none},
        {"no events, with separators: 3 lower",
         [] {
             // The row is filled at the old position, and only then does the cursor go down 3, so
             // the text is written at 20 + 103 + 2 = 125.
             enableRowSeparator();
             printNoEventsRow();
         },
         {{50, 125, "Keine Events vorhanden!", black, viewBgColour}},
         {{10, 120, 700, 17, viewBgColour}, {10, 120, 700, 1, black}},
         {},
         103,
         201,
         {105, 40, 201, -1}},
        {"no events on a black-and-white print: the theme's row, the text on white",
         [this] {
             // Unlike the row text above, the fill keeps the theme's colour here, and just the
             // text's background turns white.
             view.printing = true;
             printInColor = false;
             printNoEventsRow();
         },
         {{50, 122, "Keine Events vorhanden!", black, white}},
         {{10, 120, 125, 17, viewBgColour}},
         {},
         100,
         201,
         {102, 40, 201, -1}},
        {"a row with separator: 1 lower",
         [] {
             // The fill is placed at 120 before the cursor moves down by the one pixel of the
             // separator.
             enableRowSeparator();
             fillRowWithSeparator(rowGrey);
         },
         {}, {{10, 120, 700, 17, rowGrey}, {10, 120, 700, 1, black}}, {}, 101, 40, none},
        {"a printed text in colour", [] { printTextInColor("rot", red, true); }, {{50, 122, "rot", red, white}}, {},
         {}, 100, 61, {102, 40, 61, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases change the print flags, the case setting and the cursor, so each one needs a fresh
        // pass to be independent of the order in the table.
        startPass();
        c.act();
        EXPECT_EQ(written(), c.texts);
        EXPECT_EQ(surface.fills, c.fills);
        EXPECT_EQ(surface.lines, c.lines);
        EXPECT_EQ(curPrintDC.y, c.y);
        EXPECT_EQ(curPrintDC.x, c.x);
        EXPECT_EQ(curPrintDC.lastTextPos, c.lastTextPos);
        // Every colour the drawing set is set back.
        EXPECT_EQ(surface.textColour, black);
        EXPECT_EQ(surface.backgroundColour, white);
    }
}

TEST_F(CursorTest, RowFillsEndAtTheRightEdgeOfTheirKind)
{
    // The field width holds the right edge measured from the origin, not the width of the fill,
    // which starts at the row's own x.
    struct Case {
        const char* what;
        bool printing;
        bool dataAreaOnly;
        bool wide;
        gfx::Colour colour;
        bool searchPrint;
        int actView;
        int width;
    };
    // An edge follows from several conditions together. Red reaches the page's edge only in the
    // case that prints a search result. A wide row on paper ends at 120 x 1.3 = 156, unless only
    // the data area is coloured, which gives the scroll width of 700.
    const Case cases[] = {
        {"screen: the scroll width", false, false, false, rowGrey, false, 2, 700},
        {"print of the data area only: the scroll width, on paper the page's", true, true, true, rowGrey, false, 2, 700},
        {"wide print: the text column x 1.3", true, false, true, rowGrey, false, 3, 156},
        {"the red of a printed search result: the page", true, false, false, red, true, 3, 4800},
        {"red outside a search print: the text column", true, false, false, red, false, 2, 120},
        {"printed calendar: the text column", true, false, false, rowGrey, false, 2, 120},
        {"printed list: the text column and a space", true, false, false, rowGrey, false, 3, 125},
    };
    // A paper width unlike any other edge in the table, so that a row reaching the page's edge is
    // recognisable.
    view.getViewPrint()->setPaperWidthPx(4800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startPass();
        view.printing = c.printing;
        CfgVars::doPrintDataAreaColoredOnly = c.dataAreaOnly;
        isSearchResultListMode = c.searchPrint;
        // The red case needs the search list and a running print job, so one flag of the table
        // switches both.
        isPrintJobActive = c.searchPrint;
        CfgVars::actView = c.actView;
        // With the row starting at 6, an edge of 125 leaves a fill 119 wide, placed at x 16.
        setRowX(6);
        fillDayRowRect(surface, c.colour, 9, c.wide);
        // From the row's x to the edge, both from the origin at 10.
        EXPECT_EQ(surface.fills, std::vector<Fill>({{16, 120, c.width - 6, 9, c.colour}}));
        EXPECT_EQ(curPrintDC.prevRowX, 0);
    }
}

// Puts the cursor into a used state, resets it and tells apart what starts anew from what is kept.
TEST_F(CursorTest, ResetStartsADrawingPass)
{
    struct Case {
        float scale;
        int fontHeight;
        int halfSpacing;
        int lineStartX;
        int indent;
        int textYOffset;
    };
    // The line start and the indent grow with the print scale, 30 x 2.5 = 75 and 9 x 2.5 = 22.5
    // cut to 22. The text offset follows the half line spacing and isn't scaled: it stays 3 at
    // 2.5.
    const Case cases[] = {
        {1.0f, 15, 2, 30, 9, 2},
        // An even font height puts texts one pixel higher.
        {1.0f, 16, 2, 30, 9, 1},
        // Truncated: 75 and 22.5.
        {2.5f, 15, 3, 75, 22, 3},
    };
    for (const Case& c : cases) {
        printScaleFactor = c.scale;
        displayFontHeight = c.fontHeight;
        halfLineSpacing = c.halfSpacing;
        PrintDC& cursor = curPrintDC;
        // The fields get values that a reset has to change, so one it forgot would show up in the
        // checks.
        cursor.y = cursor.yOrg = cursor.xOrg = 50;
        setRowX(7);
        cursor.rowSeparator = true;
        cursor.drawEnabled = false;
        cursor.savedBkColor = rowGrey;
        setMinHighlightPos(4);
        setHighlightText("Wort");
        cursor.lastTextPos = {1, 2, 3, -1};
        // Reset saves the colours it finds on the surface before setting its own, so this red has
        // to end up as the saved text colour while the surface turns black.
        surface.textColour = red;

        cursor.reset();
        EXPECT_EQ(cursor.x, c.lineStartX) << c.scale;
        EXPECT_EQ(cursor.lineStartX, c.lineStartX) << c.scale;
        EXPECT_EQ(cursor.indent, c.indent) << c.scale;
        EXPECT_EQ(cursor.textYOffset, c.textYOffset) << c.fontHeight;
        EXPECT_EQ(std::tie(cursor.y, cursor.yOrg, cursor.xOrg, cursor.rowX, cursor.prevRowX, cursor.minHighlightPos),
                  std::make_tuple(0, 0, 0, 0, 0, 0));
        EXPECT_FALSE(cursor.rowSeparator);
        EXPECT_TRUE(cursor.drawEnabled);
        EXPECT_EQ(surface.textColour, black);
        EXPECT_EQ(cursor.savedTextColor, red);
        EXPECT_EQ(cursor.savedBkColor, white);
        // What the documents set stays.
        EXPECT_EQ(cursor.highlightText, "Wort");
        EXPECT_EQ(cursor.highlightBkColor, yellow);
        EXPECT_EQ(cursor.lastTextPos, (EventLayoutPos{1, 2, 3, -1}));
        EXPECT_EQ(cursor.cdc, &surface);
    }
}

TEST_F(CursorTest, ResetWithoutAViewIsReportedAndGoesOn)
{
    // The error counter is global and may already have counted reports, so only the difference is
    // compared.
    const int reportsBefore = getInternalErrorCount();
    // The constructor runs the reset, which reports the missing view once and still leaves the
    // cursor able to draw.
    PrintDC cursor(&surface, nullptr);
    EXPECT_EQ(getInternalErrorCount(), reportsBefore + 1);
    EXPECT_TRUE(cursor.drawEnabled);
    EXPECT_EQ(cursor.lastTextPos, EventLayoutPos());
    // Without a view the line start stays at 0, so four characters of 7 pixels end at 28.
    cursor.printText("Text", true);
    EXPECT_EQ(cursor.x, 28);

    // Without a surface nothing is drawn and nothing breaks.
    curPrintDC = PrintDC();
    printRowText("Zeile", ink, rowGrey, false);
    printNoEventsRow();
    curPrintDC.printWrappedText("Text", ink, rowGrey);
    restoreSavedBkColorAndMode();
    EXPECT_EQ(getCurBkMode(), BackgroundMode::Opaque);
    EXPECT_EQ(curPrintDC.x, 0);
}

TEST_F(CursorTest, ColoursAndModesComeBackAsKept)
{
    surface.backgroundMode = BackgroundMode::Transparent;
    gfx::Colour a = rowGrey;
    gfx::Colour b = yellow;
    // The first colour becomes the background and the two variables change places, so a repeated
    // call would alternate between them. The mode turns opaque, and the old colour and mode are
    // kept for the restore below.
    swapAndSetBkColor(a, b);
    EXPECT_EQ(std::tie(a, b), std::make_tuple(yellow, rowGrey));
    EXPECT_EQ(surface.backgroundColour, rowGrey);
    EXPECT_EQ(getCurBkMode(), BackgroundMode::Opaque);
    restoreSavedBkColorAndMode();
    EXPECT_EQ(surface.backgroundColour, white);
    EXPECT_EQ(surface.backgroundMode, BackgroundMode::Transparent);

    curPrintDC.setTextColor(red);
    // Just one earlier mode is kept. The second call saves Opaque over the Transparent saved by
    // the first, so the restore ends at Opaque.
    setBkModeSaved(BackgroundMode::Opaque);
    setBkModeSaved(BackgroundMode::Transparent);
    restoreSavedTextColor();
    restoreSavedBkMode();
    EXPECT_EQ(surface.textColour, black);
    EXPECT_EQ(surface.backgroundMode, BackgroundMode::Opaque);

    // Moves x from 40 to 52 and leaves the line start alone. The text written next is therefore
    // recorded from 52 to 52 + 2 x 7 = 66, without the origin.
    advanceX(12);
    EXPECT_EQ(getLineStartX(), 30);
    EXPECT_EQ(curPrintDC.x, 52);
    EXPECT_EQ(getPrintXOrg(), 10);
    curPrintDC.printText("ab", true);
    EXPECT_EQ(getLastTextPos(), (EventLayoutPos{100, 52, 66, -1}));
    EXPECT_EQ(std::make_pair(getLastTextY(), getLastTextXEnd()), std::make_pair(100, 66));
    EXPECT_EQ(getCurPrintDC(), &curPrintDC);
}

TEST_F(CursorTest, CopiesCarryTheHighlightingAndTheViewComesFromTheDocuments)
{
    setHighlightText("Wort");
    setHighlightBkColor(red);
    // Copied after both setters, so the highlighting has to come from the current cursor and not
    // from defaults.
    const PrintDC copy = PrintDC::copyFromCurrent();
    EXPECT_EQ(copy.highlightText, "Wort");
    EXPECT_EQ(copy.highlightBkColor, red);
    EXPECT_EQ(copy.cdc, &surface);
    EXPECT_EQ(copy.view, &view);

    // This controller isn't among the globals saved by the fixture.
    const RestoreOnExit<DocViewIfc*> documents{docViewController};
    // Cleared first, so that the view found afterwards can only have come from docViewController.
    curPrintDC.view = nullptr;
    docViewController = &view;
    setCurPrintDCViewFromDoc();
    EXPECT_EQ(curPrintDC.view, &view);
}

/*
 * Paints the calendar and list controllers onto a recording surface and checks which passes the
 * documents see, when they lay out, how large the scroll area is and how draw errors reach the
 * user. Setting paintPassCount to 0 asks for a refresh: the next paint is pass 1 and the following
 * ones are pass 2. A layout runs only when something has asked for it, such as a first paint, a
 * font change or a new work-area width. Controllers and documents are reached through globals,
 * which the fixture points at its members. Errors thrown while drawing wait as notices until the
 * event loop runs, hence the processEvents calls.
 */
#include "ViewTestSupport.h"
#include "common/FakeFwViewIfc.h"
#include "common/FakeMainFrame.h"
#include "common/FakeNavPane.h"
#include "common/FakeViewHooks.h"
#include "common/FixedScreenInfo.h"
#include "common/RecordingSurface.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/UsrError.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/NavPaneView.h"
#include "render/ViewLookPalette.h"
#include "settings/ProgNameTexts.h"
#include "views/FwView.h"
#include "views/PaintNotices.h"
#include "views/PaintScope.h"
#include "views/SharedViewObjects.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A calendar controller whose content has a height.
class TallVert final : public ViewVert {
public:
    using ViewVert::ViewVert;
    // The figure the "content" case of ScrollSizes expects as scroll height.
    int getContentHeight() override { return 5000; }
    // Sets the mode alone, without the repaint and the pane calls that cycleDisplayMode brings
    // with it.
    void setDisplayMode(int i_mode) { displayMode = i_mode; }
};

class PaintPassTest : public ::testing::Test {
protected:
    PaintPassTest()
    {
        // The four pointers come before activate, which passes on only a view number and no
        // controller.
        calendarViewController = &vert;
        listViewController = &list;
        calendarDoc = &calendar;
        listDoc = &listDocument;
        CfgVars::fontName = "DejaVu Sans";
        CfgVars::fontPointSize = -16;
        CfgVars::rowDiffWideness = 1;
        activate(2);
        // Whatever an earlier test left waiting is not this test's.
        QCoreApplication::processEvents();
    }

    // ScrollSizes leaves the flag set, and a later test would otherwise start with a calendar that
    // seems loaded.
    ~PaintPassTest() override { areEventArraysLoaded = false; }

    // 2 selects the calendar and 3 the list.
    static void activate(int i_view) { FwView::setActiveViewController(i_view); }
    void paint() { activeViewController->paint(surface); }

    // Declared first and so destroyed last, after the controllers and documents. It also supplies
    // the recorded message boxes and the clock that tests move by hand.
    ViewStateGuard state;
    RestoreOnExit<int> screen{screenHeightPx};
    FixedScreenInfo screenFacts;
    FakeMainFrame mainFrame;
    FakeViewHooks hooks;
    FakeFwViewIfc view;
    SharedViewObjects shared;
    // The order of these members matters: the controllers take view by reference, and the
    // documents take the controllers.
    TallVert vert{view};
    TestList list{view};
    CountingDoc<DocCal> calendar{vert};
    CountingDoc<DocList> listDocument{list};
    RecordingSurface surface;
};

TEST_F(PaintPassTest, ScriptedSequences)
{
    // Steps: R a refresh, P a paint, L a relayout asked by the store, F a font change, D a
    // relayout asked by the controller, W another work-area width.
    struct Case {
        const char* name;
        int view;
        bool inTray;
        const char* steps;
        // The pass number seen by each draw of the active document, in order. A paint that draws
        // nothing adds no number.
        std::vector<int> passes;
        int layouts;
        int invalidations;
        int statusUpdates;
    };
    // In "RPPLPPFPDPP" the seven paints give pass 1 once and pass 2 six times. The four layouts
    // come from the first paint, L, F and D; the paints in between only draw.
    const Case cases[] = {
        {"two refreshes, one first pass", 2, false, "RRPP", {1, 2}, 1, 1, 1},
        {"the list too", 3, false, "RRPP", {1, 2}, 1, 1, 1},
        {"scrolling only draws", 2, false, "RPPPP", {1, 2, 2, 2}, 1, 1, 1},
        {"each trigger lays out once", 2, false, "RPPLPPFPDPP", {1, 2, 2, 2, 2, 2, 2}, 4, 1, 1},
        {"a work-area width alone lays out", 3, false, "RPPWPP", {1, 2, 2, 2}, 2, 1, 1},
        {"in the tray nothing at all", 2, true, "RPPLP", {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 2 means that no refresh is waiting; the R step sets it to 0. The flags below leave a
        // layout due, so the first visible paint of every case has to lay out.
        paintPassCount = 2;
        isFirstPaint = true;
        isFontChanged = true;
        makeViewActiveOnPaint = true;
        isMainWindowInTray = c.inTray;
        // An outdated day, so that a pass which takes today's date can be recognised.
        todayDate = CDate(1, 1, 2020);
        activate(c.view);
        for (std::vector<int>* passes : {&calendar.passes, &listDocument.passes})
            passes->clear();
        calendar.layouts = listDocument.layouts = 0;
        view.wholeInvalidations = 0;
        hooks.statusUpdates = 0;

        for (const char* step = c.steps; *step != '\0'; ++step) {
            switch (*step) {
            case 'R': paintPassCount = 0; break;
            case 'P': paint(); break;
            case 'L': isCalLayoutDirty = true; break;
            case 'F': isFontChanged = true; break;
            case 'D': activeViewController->requestRelayout(); break;
            // Added to the current width, not set to a fixed one, because only a change of width
            // triggers the layout.
            case 'W': screenFacts.facts.workAreaWidthPx += 100; break;
            // FAIL returns from the test, so a mistyped step ends it instead of being skipped.
            default: FAIL() << *step;
            }
        }
        const bool isCalendar = c.view == 2;
        EXPECT_EQ(isCalendar ? calendar.passes : listDocument.passes, c.passes);
        EXPECT_EQ(isCalendar ? calendar.layouts : listDocument.layouts, c.layouts);
        // The other document is left alone.
        EXPECT_TRUE((isCalendar ? listDocument.passes : calendar.passes).empty());
        // The invalidation and the status update belong to pass 1 alone, so two refreshes before
        // one paint still give one of each.
        EXPECT_EQ(view.wholeInvalidations, c.invalidations);
        EXPECT_EQ(hooks.statusUpdates, c.statusUpdates);
        // A pass in the tray takes not even today's date, and consumes no trigger.
        EXPECT_EQ(todayDate, c.inTray ? CDate(1, 1, 2020) : CDate(14, 3, 2025));
        EXPECT_EQ(isFirstPaint, c.inTray);
        // In the tray case the L step has set this flag and no pass may clear it. In the visible
        // cases it has to be false at the end.
        EXPECT_EQ(isCalLayoutDirty, c.inTray);
        // A view without a window is activated by no pass, but the first one gives up trying.
        EXPECT_EQ(makeViewActiveOnPaint, c.inTray);
        EXPECT_EQ(mainFrame.viewActivations, 0);
    }
}

TEST_F(PaintPassTest, ScrollSizes)
{
    // Gives the report heights below a known line height to multiply.
    sharedFontHandler->setLineHeight(20);
    currentCalViewController = &vert;
    struct Case {
        const char* name;
        bool loaded;
        bool printing;
        int mode;
        int screenHeight;
        int height;
    };
    // Without a file the height is 1.15 times the screen: 1080 gives 1242, and 768 gives 883.2,
    // cut to 883. A report takes the larger of its lines and the screen, so 20 * 102 = 2040 wins
    // over 1080 but loses to 3000.
    const Case cases[] = {
        {"no file", false, false, 0, 1080, 1242},
        {"no file on a small screen", false, false, 0, 768, 883},
        {"content", true, false, 0, 1080, 5000},
        {"a printed page", true, true, 0, 1080, 13000},
        {"a long report", true, false, 3, 1080, 20 * (100 + 2)},
        {"a short report", true, false, 3, 3000, 3000},
    };
    sysInfoLineCount = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        areEventArraysLoaded = c.loaded;
        isPrintingNow = c.printing;
        screenHeightPx = c.screenHeight;
        vert.setDisplayMode(c.mode);
        const ViewExtent size = vert.calcScrollSize();
        EXPECT_EQ(size.height, c.height);
        // calcScrollSize also stores its result, and the controller must then report the same
        // height.
        EXPECT_EQ(vert.getScrollHeight(), c.height);
        EXPECT_EQ(size.width, 4000);
    }

    // The list measures its lines anew on the first pass after a refresh and is then as wide as
    // its widest line and seven characters more.
    activate(3);
    currentCalViewController = &list;
    avgCharWidthPx = 7;
    listDocument.setMaxWidth(5000);
    // Pass 1 drops the measured 5000 to 0, so the width falls back to 4000. That is why the
    // maximum is set again before pass 2.
    paintPassCount = 1;
    EXPECT_EQ(list.calcScrollSize().width, 4000);
    EXPECT_EQ(listDocument.getMaxWidth(), 0);
    listDocument.setMaxWidth(5000);
    paintPassCount = 2;
    // 5000 plus seven characters of 7 px is 5049.
    EXPECT_EQ(list.calcScrollSize().width, 5049);
}

TEST_F(PaintPassTest, BackgroundOnScreenAndOnPaper)
{
    struct Case {
        int view;
        bool printing;
        // False for the printed calendar, whose paint sets the background colour but fills nothing
        // itself.
        bool fills;
        gfx::Colour colour;
    };
    const Case cases[] = {
        {2, false, true, viewBgColour},
        {3, false, true, viewBgColour},
        {2, true, false, gfx::whiteColour},
        {3, true, true, gfx::whiteColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view << (c.printing ? " printed" : " on the screen"));
        // Both flags are needed: with isPrintingNow alone nothing is painted at all, as the next
        // test shows.
        isPrintingNow = isPrintJobActive = c.printing;
        printScaleFactor = c.printing ? 2.0f : 1.0f;
        activate(c.view);
        surface.clearLog();
        paint();
        EXPECT_EQ(surface.backgroundColour, c.colour);
        if (!c.fills) {
            EXPECT_TRUE(surface.fills.empty());
            continue;
        }
        // Only the right edge follows the print scale, not the bottom. A scroll width of 4000 is
        // filled up to 4500 on the screen and up to 8500 on paper.
        const int right = activeViewController->getScrollWidth() * (c.printing ? 2 : 1);
        const int bottom = activeViewController->getScrollHeight();
        const RecordingSurface::Fill expected{-500, -500, right + 500, bottom + 500, c.colour};
        ASSERT_EQ(surface.fills.size(), 1u);
        EXPECT_EQ(surface.fills[0], expected);
    }
}

TEST_F(PaintPassTest, NothingIsPaintedWhilePrintingWithoutAJob)
{
    isPrintingNow = true;
    paintPassCount = 0;
    paint();
    EXPECT_TRUE(calendar.passes.empty());
    EXPECT_TRUE(surface.fills.empty());
    // The refresh that was asked for is still waiting, so the skipped paint has not used it up.
    EXPECT_EQ(paintPassCount, 0);
}

TEST_F(PaintPassTest, ADrawErrorIsToldAfterThePaint)
{
    const std::string message = "Die Zeile 7 der Kalenderdatei ist beschädigt.";
    // Thrown on every draw, so the second and third paint meet the same error again.
    calendar.onDraw = [&](gfx::Surface&) { throw UsrError(message); };
    paintPassCount = 0;
    paint();
    paint();
    // Both passes ran to their end, and no box opened inside them.
    EXPECT_EQ(calendar.passes, (std::vector<int>{1, 2}));
    EXPECT_EQ(hooks.statusUpdates, 1);
    EXPECT_EQ(view.wholeInvalidations, 1);
    EXPECT_TRUE(state.boxes.shown().empty());

    // The paint only posts the notice; the box opens when the event loop gets to it.
    QCoreApplication::processEvents();
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_EQ(state.boxes.shown()[0].text, message);
    EXPECT_EQ(state.boxes.shown()[0].title, applicationNameStr);
    // An error built from a message alone does not end the program. The next test passes a third
    // argument and gets that value as the requested end.
    EXPECT_FALSE(requestedProgramEnd.has_value());

    // Every paint meets it again; the user has been told once.
    paint();
    QCoreApplication::processEvents();
    EXPECT_EQ(state.boxes.shown().size(), 1u);
}

TEST_F(PaintPassTest, AFatalDrawErrorRequestsTheOrderlyEnd)
{
    calendar.onDraw = [](gfx::Surface&) { throw UsrError("Kein Speicher mehr frei.", 0, 1); };
    paint();
    // Neither the box nor the request to end may come while the paint is still on the stack.
    EXPECT_TRUE(state.boxes.shown().empty());
    EXPECT_FALSE(requestedProgramEnd.has_value());

    QCoreApplication::processEvents();
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    // A fatal message is introduced by text 6 of the string manager.
    EXPECT_EQ(state.boxes.shown()[0].text, std::string(theStringMgr().getStr(6)) + "Kein Speicher mehr frei.");
    EXPECT_EQ(requestedProgramEnd, 1);
}

TEST_F(PaintPassTest, DrawDurationOnTheMonotonicClock)
{
    // The clock moves only here, inside the draw, so the measured time is exactly 37 ms however
    // slow the machine is.
    calendar.onDraw = [this](gfx::Surface&) { state.clock.advanceMs(37); };
    paintPassCount = 0;
    paint();
    EXPECT_EQ(lastDrawDurationMs, 37);
    EXPECT_EQ(lastDrawPaintPass, 1);
    paint();
    EXPECT_EQ(lastDrawPaintPass, 2);
}

TEST_F(PaintPassTest, DisplayModesDrawTheDocumentTheReportOrNothing)
{
    int reports = 0;
    // The replacement captures locals by reference, so the previous writer, which install returns,
    // has to be put back before the test ends.
    const auto previousWriter = writeCompleteSysInfoReport.install([&](int i_outputMode, gfx::Surface& io_surface) {
        EXPECT_EQ(i_outputMode, 0);
        EXPECT_EQ(&io_surface, &surface);
        ++reports;
        sysInfoLineCount = 70;
    });
    struct Step {
        int mode;
        bool relaysPane;  // the navigation pane is laid out again and selects the current day
        bool startsView;  // the view goes to its start, whose 1 January the pane shows
    };
    // 0 -> 3 -> 1 -> 2 -> 0, each followed by two paints; once without a navigation pane, once with.
    const Step steps[] = {{3, true, true}, {1, true, true}, {2, false, true}, {0, false, false}};
    FakeNavPane pane;
    // Declared after pane, so the global pointer is restored before pane is destroyed.
    const RestoreOnExit<NavPaneCalendar*> shownPaneGuard{navPaneView};
    NavPaneCalendar* const panes[] = {nullptr, &pane};
    // Runs on over both rounds: two paints in mode 3 make 2 reports in the first round and 4 after
    // the second.
    int expectedReports = 0;
    for (NavPaneCalendar* const shownPane : panes) {
        for (const Step& s : steps) {
            SCOPED_TRACE(testing::Message() << s.mode << (shownPane != nullptr ? " with the pane" : ""));
            navPaneView = shownPane;
            pane.calls.clear();
            view.wholeInvalidations = view.windowUpdates = 0;
            vert.cycleDisplayMode();
            EXPECT_EQ(vert.getDisplayMode(), s.mode);
            EXPECT_EQ(view.wholeInvalidations, 1);
            EXPECT_EQ(view.windowUpdates, 1);
            // The comparison includes the order, so the pane must be laid out before it scrolls.
            // Mode 2 expects the scroll alone, mode 0 neither call.
            std::vector<std::string> paneCalls;
            if (s.relaysPane && shownPane != nullptr)
                paneCalls.emplace_back("update layout");
            if (s.startsView && shownPane != nullptr)
                paneCalls.emplace_back("scroll to 1.1");
            EXPECT_EQ(pane.calls, paneCalls);

            calendar.passes.clear();
            // Cleared after the mode change, so that only scrolls made by the two paints are
            // counted.
            view.vScrolls.clear();
            paint();
            paint();
            if (s.mode == 3)
                expectedReports += 2;
            EXPECT_EQ(reports, expectedReports);
            // Only mode 0 draws the document. Mode 3 writes the report in its place, and modes 1
            // and 2 do neither.
            EXPECT_EQ(calendar.passes.size(), s.mode == 0 ? 2u : 0u);
            // The report's very first pass starts it at the top of the view.
            EXPECT_EQ(view.vScrolls.size(), s.mode == 3 && shownPane == nullptr ? 1u : 0u);
        }
    }
    writeCompleteSysInfoReport.install(previousWriter);
}

// Before a layout the drawing cursor indents by an average character, measured on the surface of
// the pass.
TEST_F(PaintPassTest, TheLayoutFindsTheCursorIndentedByAnAverageCharacter)
{
    RecordingSurface printer;
    printer.charWidth = 25;
    std::vector<int> indents;
    // Reads the indent at the moment of the layout, since a later draw could move it.
    calendar.onLayout = [&indents] { indents.push_back(curPrintDC.indent); };
    for (RecordingSurface* const target : {&surface, &printer}) {
        // Reset before each target, so that the 7 or 25 can only come from the pass itself.
        // isFirstPaint below forces the layout that reads it.
        curPrintDC.indent = 0;
        isFirstPaint = true;
        activeViewController->paint(*target);
    }
    EXPECT_EQ(indents, (std::vector<int>{7, 25}));
}

TEST(PaintNotices, WaitWhileAPaintRunsAndComeEachKindOnce)
{
    std::vector<std::string> told;
    // A leading '!' selects the fatal kind. The callback keeps only the pointer and runs later
    // from the event loop, so the text must outlive this call, as string literals do.
    const auto tell = [&](const char* i_text) {
        paintNotices().post(i_text[0] == '!' ? PaintNoticeKind::fatalDrawError : PaintNoticeKind::drawError, i_text,
                            [&told, i_text] { told.emplace_back(i_text); });
    };
    {
        // Counts as a running paint until the block ends, and notices are held back for that long.
        const PaintScope painting;
        tell("Erster Fehler");
        tell("Zweiter Fehler");
        tell("!Dritter Fehler");
        // A loop run inside the paint shows nothing yet.
        QCoreApplication::processEvents();
        EXPECT_TRUE(told.empty());
    }
    QCoreApplication::processEvents();
    // Of each kind only the first waiting notice is kept, so the second error is dropped while the
    // fatal one goes through.
    EXPECT_EQ(told, (std::vector<std::string>{"Erster Fehler", "!Dritter Fehler"}));
    EXPECT_TRUE(paintNotices().isEmpty());

    // The same notice is not told twice in a row; another of its kind is.
    tell("Erster Fehler");
    // The repeated first error is dropped even though a fatal notice was told after it, because
    // repeats are judged within their own kind. Only this one is added, which makes three in all.
    tell("Vierter Fehler");
    QCoreApplication::processEvents();
    EXPECT_EQ(told.back(), "Vierter Fehler");
    EXPECT_EQ(told.size(), 3u);
}

}  // namespace

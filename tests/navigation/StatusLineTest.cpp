/*
 * Checks the texts, widths and timing of the three status bar panes. Some tests call the text
 * builders directly; others call updateStatusLine or updateStatusClock, which write to recording
 * panes, and then read the last text and width or the number of writes. The builders take their
 * input from globals, the current controller and its document, the installed clock, the screen
 * facts and the main window's width. The fixture therefore sets a complete starting state, and a
 * test changes just what it is about. Expected texts are in Latin-1, with umlauts as escapes.
 */
#include "navigation/StatusLine.h"

#include "common/FakeClock.h"
#include "common/FakeFwViewIfc.h"
#include "common/FakeMainFrame.h"
#include "common/FakeTzProvider.h"
#include "common/FixedScreenInfo.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTimeZone.h"
#include "datetime/SummerTimeRule.h"
#include "dialogs/ScreenSnapshot.h"
#include "navigation/FindState.h"
#include "navigation/StatusBarPanes.h"
#include "navigation/StatusLineTexts.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/FindSettings.h"
#include "settings/SettingsDates.h"
#include "store/StoreTestSupport.h"
#include "views/SharedViewObjects.h"
#include "views/ViewGlobals.h"
#include "views/ViewList.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Keeps the last width and text of each pane and counts the writes, even those that repeat a text.
// An index outside 0 to 2 makes at() throw, so a wrong pane cannot go unnoticed.
struct RecordingPanes final : StatusBarPanes {
    void setPane(int i_index, int i_width, const std::string& i_text) override
    {
        panes.at(static_cast<std::size_t>(i_index)) = {i_width, i_text};
        ++sets;
    }
    // Pane 0 shows whole what has at most fitLength characters.
    bool fitsWhole(int i_index, int, const std::string& i_text) const override
    {
        return i_index != 0 || i_text.size() <= fitLength;
    }
    // npos is the largest size_t, so pane 0 fits every text until a test lowers this.
    std::size_t fitLength = std::string::npos;
    struct Pane {
        int width = 0;
        std::string text;
    };
    std::array<Pane, 3> panes;
    int sets = 0;
};

// A document whose drawing counters the test sets.
class CountingDoc final : public DocBase {
public:
    std::array<int, 4> getDisplayCounters() const override { return counters; }
    // The summary shows them in this order: {30, 41, 3, 1} gives "30/41 angez., 3 Feiert., 1
    // SZ-Wechsel".
    std::array<int, 4> counters{};
};

// A list controller whose copied events the test sets.
class StatusController final : public ViewList {
public:
    using ViewList::ViewList;
    void setCopied(int i_count) { lastClipOpCount = i_count; }
};

// A controller with a document on a 1920 x 1080 screen at 96 DPI, a main window 1600 pixels wide,
// the clock at noon on 15.07.2025 in Berlin, and every kind of event shown.
class StatusLineTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the snapshots and the restore list have the old values
    // before anything is overwritten here.
    StatusLineTest()
    {
        ScreenSnapshot::describe(1920, 1080, 96, false);
        frame.shown.normalWidth = 1600;
        statusViewController = &controller;
        controller.setCurrentDoc(&doc);
        dateHistoryFirst = nullDate;
        CfgVars::doShowBirth = CfgVars::doShowNormalApp = CfgVars::doShowSerApp = true;
        CfgVars::doShowHiddenAlso = CfgVars::doShowHiddenOnly = false;
        CfgVars::doShowGreyedOutEvts = true;
        CfgVars::isFilterActive = false;
        CfgVars::actViewCateg = 1;
        CfgVars::actView = 2;
        CfgVars::doShowSunTimes = false;
        CfgVars::doShowSummerAndWinterTimeStatBar = false;
        CfgVars::doShowSecsInStatBar = false;
        CfgVars::viewLook = 2;
        CfgVars::calCtrlTextColorMode = 1;
        CfgVars::appLook = 215;
        CfgVars::doAdaptAppLookToViewLook = false;
        statusLineMsg.clear();
        isStatusLineMsgSet = false;
        statusLineMsgExpiry.reset();
        // Without a last build time, the first unforced update of a test is not throttled by an
        // earlier test.
        lastStatusBuildClock.reset();
        resetFindPosition(false);
    }
    // doc is declared after controller and so is destroyed before it; detaching it here keeps the
    // controller from holding a dead pointer in its own destructor.
    ~StatusLineTest() override { controller.setCurrentDoc(nullptr); }

    // Marks the first i_count events, at most 3, the size of the array. It adds without clearing;
    // an event added again is not counted twice, so select(1) followed by select(3) leaves 3
    // marked.
    void select(int i_count)
    {
        for (int i = 0; i < i_count; ++i) {
            events[static_cast<std::size_t>(i)] = makeDatedEvent(CDate(1 + i, 3, 2025), -1, "Termin");
            controller.getSelectionList()->add(&events[static_cast<std::size_t>(i)]);
        }
    }

    ScopedTimeZone berlin{"Europe/Berlin"};
    // The last argument is the offset east of UTC in minutes: 120 is Berlin's summer time.
    FakeClock clock{2025, 7, 15, 12, 0, 0, 120};
    platform::ScopedClock installedClock{clock};
    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    StoreStateGuard store;
    RestoreOnExit<ViewBase*, std::string, bool, CDate, CDate, FindSettings, int> restore{
        statusViewController, statusLineMsg, isStatusLineMsgSet, dateHistoryFirst, dateHistoryLast,
        curFindSettings,      findHitCount};
    FakeMainFrame frame;
    FakeFwViewIfc view;
    SharedViewObjects shared;
    StatusController controller{view};
    CountingDoc doc;
    std::array<Event, 3> events;
    RecordingPanes panes;
    ScopedStatusBarPanes installedPanes{panes};
};

}  // namespace

TEST_F(StatusLineTest, TheSummaryOfTheDisplaySettings)
{
    const std::string counts = "0 Evts, 0/0 angez., 0 Feiert., 0 SZ-Wechsel";
    const std::string look = "  |  Stil: Gelb-Gr\xFCn (B) / blau";
    // Right after the start the history holds only its end, today.
    dateHistoryLast = CDate(15, 7, 2025);
    EXPECT_EQ(buildStatusFilterText(), "Arten: G+T+S  |  Verborgene: nein  |  Ausgegraute: ja  |  Filter: inaktiv  |  " +
                                           counts + "  |  VE 15.07.25" + look);

    // Each change shows in the second text: category 2 adds "Zeitraum: ben.def", hidden-only gives
    // "nur" although hidden-also is off, the single events lose their "T", and adapting the frame
    // look drops " / blau". With a first date the history shows both ends, VA and VE.
    CfgVars::actViewCateg = 2;
    CfgVars::doShowHiddenOnly = true;
    CfgVars::doShowGreyedOutEvts = false;
    CfgVars::doShowNormalApp = false;
    CfgVars::doAdaptAppLookToViewLook = true;
    dateHistoryFirst = CDate(3, 2, 2025);
    dateHistoryLast = CDate(24, 12, 2025);
    EXPECT_EQ(buildStatusFilterText(), "Arten: G+S  |  Zeitraum: ben.def  |  Verborgene: nur  |  Ausgegraute: nein  |  "
                                       "Filter: inaktiv  |  " +
                                           counts + "  |  VA 03.02.25, VE 24.12.25  |  Stil: Gelb-Gr\xFCn (B)");

    // The total is the sum of both arrays' counts, 120 + 7 = 127; the other numbers come from the
    // document.
    areEventArraysLoaded = true;
    numNormEvts = 120;
    numSerEvts = 7;
    doc.counters = {30, 41, 3, 1};
    EXPECT_NE(buildStatusFilterText().find("127 Evts, 30/41 angez., 3 Feiert., 1 SZ-Wechsel  |  "), std::string::npos);

    controller.setCurrentDoc(nullptr);
    EXPECT_EQ(buildStatusFilterText(), "Arten: G+S  |  Zeitraum: ben.def  |  Verborgene: nur  |  Ausgegraute: nein  |  "
                                       "Filter: inaktiv  |  ")
        << "without a document the summary ends after the filter";
    statusViewController = nullptr;
    EXPECT_EQ(buildStatusFilterText(), "");
}

TEST_F(StatusLineTest, ShownKinds)
{
    struct Case {
        bool birthdays;
        bool single;
        bool series;
        const char* expected;
    };
    const Case cases[] = {{true, false, true, "G+S"}, {false, false, false, "keine"}, {false, true, false, "T"},
                          {true, true, true, "G+T+S"}};
    for (const Case& c : cases) {
        CfgVars::doShowBirth = c.birthdays;
        CfgVars::doShowNormalApp = c.single;
        CfgVars::doShowSerApp = c.series;
        EXPECT_EQ(buildShownKindsText(), c.expected);
    }
}

TEST_F(StatusLineTest, TheFilterTermIsShortenedByTheWorkArea)
{
    struct Case {
        int workArea;
        bool inverted;
        const char* term;
        const char* expected;
    };
    const Case cases[] = {
        {1300, false, "Geburtstagsfeier Oma", "Filter: \"Geburtstagsfei..\""},
        {1050, true, "Zahnarzttermin", "Filter: I\"Zahnar..\""},
        {1050, false, "Zahnarzt", "Filter: \"Zahnarzt\""},
        {1500, false, "Geburtstagsfeier Oma", "Filter: \"Geburtstagsfeier Oma\""},
    };
    CfgVars::isFilterActive = true;
    // Hides the fixture's member of the same name for the rest of this test.
    FixedScreenInfo screen;
    for (const Case& c : cases) {
        screen.facts.workAreaWidthPx = c.workArea;
        CfgVars::isFilterInverted = c.inverted;
        CfgVars::filterTerm = c.term;
        EXPECT_NE(buildStatusFilterText().find(c.expected), std::string::npos) << c.workArea << " " << c.term;
    }
    screen.facts.workAreaWidthPx = 1050;
    EXPECT_EQ(buildStatusFilterText().find("SZ-Wechsel"), std::string::npos) << "the fourth counter needs 1080";
}

// A pane too narrow for the summary gets it with its parts let go in the order a narrower work
// area lets them go: the tight separator before the frame look, the filter term cut, the fourth
// counter; the style at its end always stays whole.
TEST_F(StatusLineTest, TheSummaryLetsItsPartsGoUntilThePaneShowsItWhole)
{
    CfgVars::isFilterActive = true;
    CfgVars::isFilterInverted = false;
    CfgVars::filterTerm = "Geburtstagsfeier Oma";
    updateStatusLine(true);
    // A copy, because the later updates overwrite the pane's text while the limits below are still
    // measured from this one.
    const std::string whole = panes.panes[0].text;
    ASSERT_NE(whole.find("\"Geburtstagsfeier Oma\""), std::string::npos) << whole;
    ASSERT_NE(whole.find("SZ-Wechsel"), std::string::npos) << whole;
    ASSERT_TRUE(whole.ends_with("Stil: Gelb-Gr\xFCn (B) / blau")) << whole;
    struct Case {
        std::size_t fitLength;
        bool tightLook;
        bool termCut;
        bool fourthCounter;
    };
    // Tightening " / " to "/" saves 2 characters and cutting the term from 20 to 16 saves 4 more.
    // One too few thus needs the first step alone, and three too few also the second, as 2 is not
    // enough. Seven too few exceed the 6 saved so far, so the fourth counter goes too. At 10
    // nothing is left to let go.
    const Case cases[] = {
        {whole.size(), false, false, true},
        {whole.size() - 1, true, false, true},
        {whole.size() - 3, true, true, true},
        {whole.size() - 7, true, true, false},
        {10, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fitLength);
        panes.fitLength = c.fitLength;
        updateStatusLine(true);
        const std::string& text = panes.panes[0].text;
        const char* look = c.tightLook ? "Stil: Gelb-Gr\xFCn (B)/blau" : "Stil: Gelb-Gr\xFCn (B) / blau";
        EXPECT_TRUE(text.ends_with(look)) << text;
        const char* term = c.termCut ? "\"Geburtstagsfei..\"" : "\"Geburtstagsfeier Oma\"";
        EXPECT_NE(text.find(term), std::string::npos) << text;
        EXPECT_EQ(text.find("SZ-Wechsel") != std::string::npos, c.fourthCounter) << text;
        // The limit of 10 is left out: even the shortest form is longer than that.
        if (c.fitLength >= 50) {
            EXPECT_LE(text.size(), c.fitLength);
        }
    }
}

TEST_F(StatusLineTest, AMessageFillsThePaneOrEndsTheSummary)
{
    const std::string fifty(50, 'x');
    struct Case {
        int mainWidth;
        std::string message;
        bool alone;
    };
    // A long message takes the whole pane, and so does a short one in the narrower window. A short
    // message in the wide window follows the summary, in place of its style part.
    const Case cases[] = {{1600, fifty, true}, {1440, "Import l\xE4uft", true}, {1600, "Import l\xE4uft", false}};
    for (const Case& c : cases) {
        frame.shown.normalWidth = c.mainWidth;
        showStatusLineMsg(c.message);
        const std::string text = buildStatusFilterText();
        if (c.alone) {
            EXPECT_EQ(text, "  " + c.message) << c.mainWidth;
        } else {
            EXPECT_EQ(text.substr(text.size() - c.message.size() - 2), "  " + c.message);
            EXPECT_EQ(text.find("Stil:"), std::string::npos);
        }
        EXPECT_EQ(panes.panes[0].text, text) << "the message goes to pane 0 at once";
    }
    // Writes pane 0 itself as well: the style is back without a call of updateStatusLine.
    clearStatusLineMsg(true);
    EXPECT_NE(panes.panes[0].text.find("Stil:"), std::string::npos);
}

TEST_F(StatusLineTest, SelectedAndCopiedEvents)
{
    // The zone is given with its standard offset, +01:00, although the clock stands at 120 minutes
    // in July.
    EXPECT_EQ(buildStatusSelectionText(), "  GMT+01:00");
    controller.setCopied(3);
    EXPECT_EQ(buildStatusSelectionText(), "  GMT+01:00, 3 Evts in Zw.abl.");
    controller.setCopied(1);
    EXPECT_EQ(buildStatusSelectionText(), "  GMT+01:00, 1 Evt in Zw.abl.");
    select(1);
    // Once events are marked, the noun goes with their number and the copied ones are left with a
    // bare "1 in Zw.abl.".
    EXPECT_EQ(buildStatusSelectionText(), "  GMT+01:00, 1 Evt markiert, 1 in Zw.abl.");
    controller.setCopied(0);
    select(3);
    EXPECT_EQ(buildStatusSelectionText(), "  GMT+01:00, 3 Evts markiert");
}

TEST_F(StatusLineTest, APrintJobShowsThePageSize)
{
    const RestoreOnExit<bool, bool> printing(isPrintJobActive, isPrintingNow);
    PrintPageGeometry& page = controller.getViewPrint()->pageGeometry;
    page.pxPerInchX = 600;
    page.pxPerInchY = 600;
    // Pixels to centimetres at 600 per inch: 4961 / 600 * 2.54 = 21.0 and 7016 / 600 * 2.54 =
    // 29.7. The text puts the height first.
    page.paperWidthPx = 4961;
    page.paperHeightPx = 7016;
    isPrintJobActive = true;
    updateStatusLine(true);
    EXPECT_EQ(panes.panes[1].text, " 29.7 x 21.0 cm");

    isPrintingNow = true;  // while a page is printed nothing is rebuilt
    // With a second gone by and a forced call, the throttle cannot be what keeps the old text;
    // isPrintingNow alone does.
    clock.advanceMs(1000);
    isPrintJobActive = false;
    updateStatusLine(true);
    EXPECT_EQ(panes.panes[1].text, " 29.7 x 21.0 cm");
    isPrintingNow = false;
    updateStatusLine(true);
    EXPECT_EQ(panes.panes[1].text, "  GMT+01:00");
}

TEST_F(StatusLineTest, PaneWidthsByDpi)
{
    struct Case {
        int dpi;
        int selected;
        int copied;
        int paneOne;
        int clock;
        int clockBoth;
    };
    // The widths cannot be scaled from one DPI to another: the clock pane takes 210 at 96 dpi, 205
    // at 144 and 255 at 192.
    const Case cases[] = {
        {96, 0, 0, 95, 210, 235},   {96, 1, 0, 235, 210, 235},   {96, 0, 2, 240, 210, 235},
        {96, 1, 2, 320, 210, 235},  {144, 0, 0, 115, 205, 265},  {144, 1, 2, 385, 205, 265},
        {192, 0, 0, 140, 255, 320}, {192, 0, 1, 355, 255, 320},  {192, 1, 1, 490, 255, 320},
    };
    for (const Case& c : cases) {
        screenDpiX = c.dpi;
        controller.getSelectionList()->deselectAllAndClear();
        select(c.selected);
        controller.setCopied(c.copied);
        // The pass before ended with this switched on, which would give the wider clock pane.
        CfgVars::doShowSummerAndWinterTimeStatBar = false;
        EXPECT_EQ(getStatusClockPaneWidth(), c.clock);
        updateStatusLine(true);
        EXPECT_EQ(panes.panes[1].width, c.paneOne) << c.dpi << " dpi, " << c.selected << " selected, " << c.copied;
        // Pane 0 gets what is left of the window: in the first row 1600 - 210 - 95 - 30 = 1265.
        EXPECT_EQ(panes.panes[0].width, 1600 - c.clock - c.paneOne - 30);
        CfgVars::doShowSummerAndWinterTimeStatBar = true;
        EXPECT_EQ(getStatusClockPaneWidth(), c.clockBoth);
    }
}

TEST_F(StatusLineTest, ThePositionOfTheSearch)
{
    const std::string sixty = "Jahreshauptversammlung des Kleingartenvereins am Stadtpark 1";
    // The cut form below keeps 37 characters and adds three dots, 40 in all; the full length
    // matters for the wide screen, where all 60 are shown.
    ASSERT_EQ(sixty.size(), 60u);
    curFindSettings.term = sixty;
    findHitCount = 0;
    screenWidthPx = 1500;
    EXPECT_EQ(buildFindPositionText(controller),
              "Suche nach \"" + sixty.substr(0, 37) + "...\":  KEINE Fundstellen unter den sichtbaren Events im "
              "Anzeigezeitraum, die den Suchkriterien entsprechen. ESC=Suche abbrechen.");

    screenWidthPx = 1920;
    findHitCount = 3;
    findHitNumber = 2;
    EXPECT_EQ(buildFindPositionText(controller),
              "Suche nach \"" + sixty +
                  "\": Fundstelle Nr. 2 von 3 sichtbaren Events im Anzeigezeitraum, die den Suchkriterien "
                  "entsprechen. ESC, um Suche abzubrechen.");

    // The same 1920 pixels at a higher DPI have less room, so the clause on the search criteria
    // goes. At 1500 pixels the word "Events" goes too, and the ESC hint takes its short form.
    screenDpiX = 144;
    curFindSettings.term = "Arzt";
    EXPECT_EQ(buildFindPositionText(controller), "Suche nach \"Arzt\": Fundstelle Nr. 2 von 3 sichtbaren Events im "
                                                 "Anzeigezeitraum. ESC, um Suche abzubrechen.");
    screenWidthPx = 1500;
    EXPECT_EQ(buildFindPositionText(controller),
              "Suche nach \"Arzt\": Fundstelle Nr. 2 von 3 sichtbaren im Anzeigezeitraum. ESC=Suche abbrechen.");

    doc.curDate = CDate(5, 3, 2025);
    // From here the text speaks of no further hits from the document's current date on, although
    // findHitCount is still 3.
    controller.showFindPosition(true, 1);
    EXPECT_EQ(buildFindPositionText(controller),
              "Suche nach \"Arzt\": Keine weiteren Fundstellen am/nach dem 05.03.2025 im Anzeigezeitraum. Bitte "
              "Suchrichtung \xE4ndern oder ESC f\xFCr Abbruch.");
    updateStatusLine(true);
    EXPECT_EQ(panes.panes[0].text, buildFindPositionText(controller)) << "pane 0 shows the search position";
    controller.resetFindState();
    updateStatusLine(true);
    EXPECT_NE(panes.panes[0].text.find("Arten:"), std::string::npos) << "until the view changes";
}

TEST_F(StatusLineTest, TheClock)
{
    updateStatusClock();
    EXPECT_EQ(panes.panes[2].text, "    Di, 15.07.2025, 12:00");
    EXPECT_EQ(panes.panes[2].width, 210);

    CfgVars::doShowSummerAndWinterTimeStatBar = true;
    clock.setLocal(2025, 7, 15, 0, 30);
    // With both regimes the year gives way to the second time. 00:30 less one hour is 23:30 of the
    // day before, but the date stays that of the first time.
    updateStatusClock();
    EXPECT_EQ(panes.panes[2].text, "    Di, 15.07, 00:30 SZ (23:30 WZ)");
    EXPECT_EQ(panes.panes[2].width, 235);

    {
        const FakeClock winter{2025, 1, 15, 23, 30, 0, 60};
        // Replaces the fixture's clock within this block only; the setLocal call after it acts on
        // the fixture's clock again.
        const platform::ScopedClock installedWinter{winter};
        updateStatusClock();
        EXPECT_EQ(panes.panes[2].text, "    Mi, 15.01, 23:30 WZ (00:30 SZ)");
    }

    CfgVars::doShowSummerAndWinterTimeStatBar = false;
    CfgVars::doShowSecsInStatBar = true;
    clock.setLocal(2025, 1, 15, 8, 5, 9);
    updateStatusClock();
    EXPECT_EQ(panes.panes[2].text, "    Mi, 15.01.2025, 08:05:09");

    // From the print road's first dialog to its end the time is left out.
    const RestoreOnExit<bool> printing(isPrintingNow);
    // Unlike updateStatusLine, the clock is still written during printing, but with the date
    // alone.
    isPrintingNow = true;
    updateStatusClock();
    EXPECT_EQ(panes.panes[2].text, "    Mi, 15.01.2025");
    isPrintingNow = false;
    updateStatusClock();
    EXPECT_EQ(panes.panes[2].text, "    Mi, 15.01.2025, 08:05:09");
}

// Both regimes shown: the clock's own offset at the moment says which one it shows, also on the
// days of the changes, before the jump and in the hour it repeats.
TEST_F(StatusLineTest, TheClockShowsTheRegimeOfTheMomentOnTheDaysOfTheChanges)
{
    struct Case {
        platform::ZoneRuleInfo zone;
        int day, month, year, hour, minute;
        int offsetMin;  // the computer's offset east of UTC at that moment
        const char* shown;
    };
    // The bias counts the other way round from offsetMin: -60 + 0 = -60 in summer and -60 + 60 = 0
    // in winter, against the 60 and 0 of the two Dublin rows. Taking "standard" to mean winter
    // would swap SZ and WZ.
    const platform::ZoneRuleInfo dublin{-60, 0, 60, fakezones::switchRule(3, 5, 0, 1),
                                        fakezones::switchRule(10, 5, 0, 2), "IST", "GMT"};
    // On 31.10. the time 02:52 comes twice, and only the offset tells the two apart: 120 gives SZ
    // with 01:52 WZ, 60 gives WZ with 03:52 SZ. On 28.03. the minute after 01:59 is 03:00, so
    // 02:59 appears merely as the other regime's time. Tokyo has no summer time and still gets an
    // SZ time one hour on.
    const Case cases[] = {
        {fakezones::westEurope(), 27, 3, 2027, 23, 30, 60, "    Sa, 27.03, 23:30 WZ (00:30 SZ)"},
        {fakezones::westEurope(), 28, 3, 2027, 0, 10, 60, "    So, 28.03, 00:10 WZ (01:10 SZ)"},
        {fakezones::westEurope(), 28, 3, 2027, 1, 49, 60, "    So, 28.03, 01:49 WZ (02:49 SZ)"},
        {fakezones::westEurope(), 28, 3, 2027, 1, 59, 60, "    So, 28.03, 01:59 WZ (02:59 SZ)"},
        {fakezones::westEurope(), 28, 3, 2027, 3, 0, 120, "    So, 28.03, 03:00 SZ (02:00 WZ)"},
        {fakezones::westEurope(), 29, 3, 2027, 0, 30, 120, "    Mo, 29.03, 00:30 SZ (23:30 WZ)"},
        {fakezones::westEurope(), 31, 10, 2027, 0, 30, 120, "    So, 31.10, 00:30 SZ (23:30 WZ)"},
        {fakezones::westEurope(), 31, 10, 2027, 2, 52, 120, "    So, 31.10, 02:52 SZ (01:52 WZ)"},
        {fakezones::westEurope(), 31, 10, 2027, 2, 52, 60, "    So, 31.10, 02:52 WZ (03:52 SZ)"},
        {fakezones::westEurope(), 31, 10, 2027, 3, 10, 60, "    So, 31.10, 03:10 WZ (04:10 SZ)"},
        {fakezones::westEurope(), 1, 11, 2027, 0, 30, 60, "    Mo, 01.11, 00:30 WZ (01:30 SZ)"},
        // The computer's zone, not the region of the summer-time marks: New York changes two weeks earlier.
        {fakezones::usEastern(), 14, 3, 2027, 1, 59, -300, "    So, 14.03, 01:59 WZ (02:59 SZ)"},
        {fakezones::usEastern(), 14, 3, 2027, 3, 0, -240, "    So, 14.03, 03:00 SZ (02:00 WZ)"},
        {fakezones::tokyo(), 15, 7, 2027, 12, 0, 540, "    Do, 15.07, 12:00 WZ (13:00 SZ)"},
        // Dublin's rule names its summer offset standard and winter's a negative daylight saving.
        {dublin, 15, 7, 2027, 12, 0, 60, "    Do, 15.07, 12:00 SZ (11:00 WZ)"},
        {dublin, 15, 1, 2027, 12, 0, 0, "    Fr, 15.01, 12:00 WZ (13:00 SZ)"},
    };
    CfgVars::doShowSummerAndWinterTimeStatBar = true;
    CfgVars::summerTimeRegionType = EUROPE_STRTYPE;
    FakeTzProvider zones;
    const platform::ScopedTzProvider installedZones{zones};
    for (const Case& c : cases) {
        // The name stays the same while the rule changes, so a rule remembered by name would fail
        // in the New York rows.
        zones.setComputerZone("Zone", c.zone);
        const FakeClock moment{c.year, c.month, c.day, c.hour, c.minute, 0, c.offsetMin};
        const platform::ScopedClock installedMoment{moment};
        updateStatusClock();
        EXPECT_EQ(panes.panes[2].text, c.shown);
    }
}

TEST_F(StatusLineTest, UnforcedRebuildsAreThrottled)
{
    updateStatusLine(false);
    const int first = panes.sets;
    EXPECT_EQ(first, 2) << "panes 0 and 1";
    clock.advanceMs(100);
    updateStatusLine(false);
    EXPECT_EQ(panes.sets, first) << "100 ms later nothing is built";
    updateStatusLine(true);
    EXPECT_EQ(panes.sets, 2 * first) << "a forced rebuild always builds";
    // 150 ms after the forced build, and 250 ms after the first, an unforced call builds again.
    clock.advanceMs(150);
    updateStatusLine(false);
    EXPECT_EQ(panes.sets, 3 * first);

    statusViewController = nullptr;
    clock.advanceMs(1000);
    updateStatusLine(false);
    EXPECT_EQ(panes.sets, 3 * first) << "nothing without a controller";
}

TEST_F(StatusLineTest, MessagesExpireAndModeTextsClearThem)
{
    showStatusLineMsgFor("Kurz", 30000);
    clock.advanceMs(29999);
    EXPECT_FALSE(clearExpiredStatusLineMsg());
    EXPECT_TRUE(isStatusLineMsgSet);
    // Exactly 30000 ms after the message was set it counts as expired; one millisecond earlier it
    // did not.
    clock.advanceMs(1);
    EXPECT_TRUE(clearExpiredStatusLineMsg());
    EXPECT_FALSE(isStatusLineMsgSet);
    EXPECT_EQ(statusLineMsg, "");
    EXPECT_FALSE(statusLineMsgExpiry.has_value());

    // Clearing the mode text takes the status-line message with it.
    controller.showStatusModeText("Modus");
    showStatusLineMsg("Meldung");
    controller.clearStatusModeText();
    EXPECT_FALSE(isStatusLineMsgSet);
    EXPECT_EQ(statusLineMsg, "");
    EXPECT_FALSE(controller.isStatusModeTextOn());
}

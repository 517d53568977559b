// The list's title band, the bands under its header, the group titles and the summaries.
#include "ListTestDoc.h"

#include "fileformats/ImportMode.h"
#include "foundation/Cp1252.h"
#include "render/ColourArithmetic.h"
#include "settings/SettingsStoreState.h"
#include "views/ViewGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Text = RecordingSurface::Text;

// Runs the list's title, header, group title and summary code on a ListTestDoc and reads the
// outcome from the recording surface and from the summary lines kept by the view. GoogleTest
// builds a new fixture for each test, so a printing flag or cursor position set in one test
// doesn't reach the next, while the changed globals go back through the restorers.
class ListHeaderTest : public ::testing::Test {
protected:
    ListHeaderTest()
    {
        // The members are built before this body runs, so restored already holds the values that
        // these assignments replace.
        CfgVars::isFilterActive = false;
        CfgVars::doShowWholeYear = true;
        anyEventKindShown = true;
        // The y values expected in the tests, such as 75 or 27, count from this zero.
        curPrintDC.y = 0;
    }

    // Matches a whole drawn text, not a part of one, so a sentence that is drawn in several
    // coloured pieces isn't found under its full wording.
    bool hasText(const std::string& i_text) const
    {
        return std::ranges::find(list.surface.texts, i_text, &Text::text) != list.surface.texts.end();
    }
    const std::vector<std::string>& summary() const { return list.view.getSummaryLines(); }
    // Looks in the lines the view has composed, where a sentence stands whole even if its count is
    // drawn as a separate text.
    bool summaryHas(const std::string& i_line) const { return std::ranges::find(summary(), i_line) != summary().end(); }

    // A search result for i_term over the subjects, measured and drawn.
    void drawSearchResult(const std::string& i_term, const std::vector<std::string>& i_subjects)
    {
        std::vector<Event> events;
        for (const std::string& subject : i_subjects)
            events.push_back(ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, subject));
        ListTestDoc::show(events);
        isSearchResultListMode = true;
        curFindSettings = FindSettings(i_term, false, true, true, true, true, false);
        // Pass 1 measures and pass 2 draws. The log is cleared before both, so afterwards it holds
        // only what the drawing pass wrote.
        for (const int pass : {1, 2}) {
            list.doc.paintPass = pass;
            list.surface.clearLog();
            list.doc.draw(list.surface);
        }
    }

    // Must stay above restored: list puts its own settings in place first and restored then saves
    // those. On destruction restored goes first, so the restorers inside list have the last word
    // and bring back the values from before the test.
    ListTestDoc list;
    RestoreOnExit<bool, bool, bool, bool, bool, std::string, int, ImportMode, float> restored{
        CfgVars::isFilterActive, CfgVars::isFilterInverted, CfgVars::doShowWholeYear, anyEventKindShown,
        isLastImportListMode,    CfgVars::filterTerm,       CfgVars::viewLook,        importMode,
        printScaleFactorY};
};

// Measures and then draws the band for the four combinations of birthdays and appointments, and
// checks that both passes agree on its height.
TEST_F(ListHeaderTest, TheTitleBandIsInTheColoursOfTheShownKinds)
{
    struct Case {
        bool birthdays;
        bool appointments;
        gfx::Colour band;
        gfx::Colour text;
    };
    // Colours hold blue in the highest of the three bytes and red in the lowest, so 0xff0000 is
    // blue and 0x0000d0 a dark red. Birthdays alone and no kinds at all have a text colour that
    // differs from the band.
    const Case cases[] = {
        {true, false, 0xff0000, 0x0000d0},
        {false, true, 0x808040, 0x808040},
        {true, true, 0x0000b0, 0x0000b0},
        {false, false, 0xffffff, 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.birthdays) + std::to_string(c.appointments));
        CfgVars::doShowBirth = c.birthdays;
        anyEventKindShown = c.appointments;
        list.surface.clearLog();
        // Drawing moves the cursor to 75, so without this the second case would start below the
        // first.
        curPrintDC.y = 0;
        // The last argument 1 selects measuring: the title height is worked out, but no fill may
        // reach the surface. The call with 0 then draws.
        list.view.drawRowDecoration(curPrintDC, list.surface, 1);
        EXPECT_TRUE(list.surface.fills.empty()) << "measured only";
        // Lines of 17: trunc(8 + 22 x 0.75) + 51.
        EXPECT_EQ(list.view.getListTitleHeight(), 75);
        list.view.drawRowDecoration(curPrintDC, list.surface, 0);
        // An assertion that stops the test, because the next lines index both fills.
        ASSERT_EQ(list.surface.fills.size(), 2u);
        EXPECT_EQ(list.surface.fills[0].colour, c.band);
        EXPECT_EQ(list.surface.fills[0].height, 3 * 17);
        // The inner fill leaves 8 pixels of the band twice: 51 - 16 = 35.
        EXPECT_EQ(list.surface.fills[1].height, 3 * 17 - 2 * 8);
        ASSERT_EQ(list.surface.texts.size(), 1u);
        EXPECT_EQ(list.surface.texts[0].text, list.view.getListTitleText());
        EXPECT_EQ(list.surface.texts[0].textColour, c.text);
        // The drawn band ends exactly at the measured title height, so whatever follows it starts
        // where the measuring pass assumed.
        EXPECT_EQ(curPrintDC.y, 75);
        if (!c.birthdays && !c.appointments) {
            EXPECT_EQ(list.surface.fills[1].colour, gfx::whiteColour);
            EXPECT_TRUE(list.surface.texts[0].text.starts_with("Anzeige aller Arten von Events deaktiviert"));
        }
    }
}

// Checks which brightening factor is picked for a theme and the shown kinds.
TEST_F(ListHeaderTest, TheInnerBackgroundBrightensByTheTheme)
{
    struct Case {
        int look;
        bool birthdays;
        bool appointments;
        float factor;
    };
    // The factor can depend on both inputs: look 4 gives 1.2 for birthdays alone but 1.075 for
    // appointments alone, and look 11 gives 1.075 for appointments alone but 1.25 for both kinds.
    const Case cases[] = {
        {2, true, true, 1.1f},    {3, false, true, 1.15f}, {4, true, false, 1.2f}, {4, false, true, 1.075f},
        {6, true, true, 1.15f},   {7, true, false, 1.25f}, {9, true, true, 1.1f},  {11, false, true, 1.075f},
        {11, true, true, 1.25f},  {0, true, true, 1.2f},   {12, false, true, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        CfgVars::viewLook = c.look;
        CfgVars::doShowBirth = c.birthdays;
        anyEventKindShown = c.appointments;
        // The expected value comes from the same scaling function, so this tests the choice of the
        // factor and not the arithmetic of the scaling.
        EXPECT_EQ(getTitleBandColours().inner, scaleColourClamped(viewBgColour, false, c.factor));
    }
}

TEST_F(ListHeaderTest, TheBandsUnderTheHeaderAreOnTheScreenOnly)
{
    // With no kind shown the first separator is black, which gives the test a fixed colour to
    // compare.
    CfgVars::doShowBirth = false;
    anyEventKindShown = false;
    list.view.drawHeaderSeparators(list.surface);
    ASSERT_EQ(list.surface.fills.size(), 2u);
    EXPECT_EQ(list.surface.fills[0].colour, gfx::blackColour);
    EXPECT_EQ(list.surface.fills[1].y - list.surface.fills[0].y, 7);
    EXPECT_EQ(curPrintDC.y, 27);

    // From here on the cursor has to stay at 27: on paper the separators and both summaries
    // neither draw nor take up height, although the summaries are called with drawing switched on.
    list.view.printing = true;
    list.surface.clearLog();
    list.view.drawHeaderSeparators(list.surface);
    list.view.drawSearchSummary(curPrintDC, true);
    list.view.drawImportedKindsSummary(curPrintDC, true);
    EXPECT_TRUE(list.surface.fills.empty());
    EXPECT_TRUE(list.surface.texts.empty());
    EXPECT_EQ(curPrintDC.y, 27);
}

// "Heute" scrolls the list to the stored row offset, taken as a y in pixels.
TEST_F(ListHeaderTest, TheRowOffsetIsThePixelYOfTodaysMarker)
{
    // This offset isn't among the settings that the fixture puts back, and the calls below change
    // it.
    RestoreOnExit<int> savedOffset{CfgVars::rowTodayListView};
    std::vector<Event> events;
    // Eleven days with one event each, four of them before today, the 14th, so that today's marker
    // lies well below the top of the list.
    for (int day = 10; day <= 20; ++day)
        events.push_back(ListTestDoc::appointment(CDate(day, 3, 2025), CDate(day, 3, 2025), -1, -1, "Termin"));
    ListTestDoc::show(events);
    for (const int pass : {1, 2}) {
        list.doc.paintPass = pass;
        list.doc.draw(list.surface);
    }
    const int markerY = list.doc.getTodayMarkerY();
    // The marker has to be more than four line heights down. That keeps the pixel value far from
    // any small row number, so the two can't be mistaken for each other in the checks below.
    ASSERT_GT(markerY, 4 * list.view.getLineHeight());
    // The list scrolls to 8 pixels above the marker, and the same value is stored in the settings.
    EXPECT_EQ(list.view.getFirstRowIndex(), markerY - 8);
    EXPECT_EQ(CfgVars::rowTodayListView, markerY - 8);
}

// Builds titles for search results and imports and follows the cursor through the steps around
// them. The two numbers passed choose the kind: 1, 1 gives birthdays, 0, 0 single appointments and
// 0, 1 series.
TEST_F(ListHeaderTest, GroupTitlesNameTheSearchOrTheImportMode)
{
    isSearchResultListMode = true;
    curFindSettings.term = "Arzt";
    list.view.buildListTitle(list.surface, 1, 1);
    EXPECT_EQ(list.view.getListTitleText(), "Gefundene Geburtstage bei der Suche nach \"Arzt\"");
    EXPECT_EQ(list.surface.texts.back().textColour, 0xff0000u);
    // Between two bands, a line and a half lower on the screen.
    EXPECT_EQ(list.surface.texts.back().y, 25 + 8);
    // The title ends at 68: 25 for the gap above, 8 to the text, then 23 and 12 below it.
    EXPECT_EQ(curPrintDC.y, 25 + 8 + 23 + 12);

    isSearchResultListMode = false;
    isLastImportListMode = true;
    importMode = ADD_IMODE;
    list.view.buildListTitle(list.surface, 0, 0);
    EXPECT_EQ(list.view.getListTitleText(), "Beim letzten Import hinzugefügte Termine"_w1252);
    importMode = OVERWRITE_IMODE;
    list.view.buildListTitle(list.surface, 0, 1);
    EXPECT_EQ(list.view.getListTitleText(), "Beim letzten Import hinzugefügte oder aktualisierte Terminserien"_w1252);

    // On paper the steps grow with the printer's scale, and the first one is left out.
    list.view.printing = true;
    // At scale 2 the steps 8, 23 and 12 become 16, 47 and 25. The last two are more than twice
    // their screen values, so a fraction is scaled before it is cut off.
    printScaleFactorY = 2.0f;
    curPrintDC.y = 0;
    list.surface.clearLog();
    list.view.buildListTitle(list.surface, 0, 0);
    EXPECT_EQ(list.surface.texts.back().y, 16);
    EXPECT_EQ(curPrintDC.y, 16 + 47 + 25);
}

TEST_F(ListHeaderTest, TheSearchSummaryCountsHitsAndEvents)
{
    // One event with one hit gives the singular forms. The second search has two hits in the same
    // event, so only the number of hits changes.
    drawSearchResult("Arzt", {"Arzt"});
    EXPECT_TRUE(summaryHas("Es gab 1 Fundstelle in 1 Event von insgesamt 1 Events!"));
    EXPECT_TRUE(summaryHas("Durchsucht nach \"Arzt\" wurden alle " + list.doc.getShownEventKindsText(false) + "."));
    EXPECT_TRUE(summaryHas("-> Es wurden die Felder \"Betreff\", \"Ort\", \"Notizen\" durchsucht."));
    // The count is drawn as a text of its own, in dark red, which is why it can be found apart
    // from its sentence.
    const auto count = std::ranges::find(list.surface.texts, std::string("1"), &Text::text);
    ASSERT_NE(count, list.surface.texts.end());
    EXPECT_EQ(count->textColour, 0x0000b8u);

    drawSearchResult("Arzt", {"Arzt beim Arzt"});
    EXPECT_TRUE(summaryHas("Es gab 2 Fundstellen in 1 Event von insgesamt 1 Events!"));
}

TEST_F(ListHeaderTest, AVeryShortTermWithAThousandHitsIsWarnedOfWhenDrawn)
{
    const std::string warning = "Sie haben einen sehr kurzen Suchbegriff eingegeben!";
    // The term "ab" occurs once in each subject, so the number of events is also the number of
    // hits: 999 stays just below the limit and 1000 reaches it.
    drawSearchResult("ab", std::vector<std::string>(999, "abc"));
    EXPECT_FALSE(hasText(warning));
    drawSearchResult("ab", std::vector<std::string>(1000, "abc"));
    for (const std::string_view line :
         {"Sie haben einen sehr kurzen Suchbegriff eingegeben!"_w1252,
          "Dies führt häufig, wie auch hier, zu einer sehr großen Zahl von Fundstellen!"_w1252,
          "Die farbliche Hervorhebung der Fundstellen wurde daher aus Performance-Gründen"_w1252,
          "für diesen Suchvorgang deaktiviert´."_w1252})
        EXPECT_TRUE(hasText(std::string(line))) << line;
    list.surface.clearLog();
    list.view.drawSearchSummary(curPrintDC, false);
    EXPECT_TRUE(list.surface.texts.empty()) << "the measuring pass draws nothing";
}

TEST_F(ListHeaderTest, TheImportSummaryTellsWhetherHiddenAndGreyedEventsAreShown)
{
    // The fixture doesn't cover these two settings, so the test puts them back itself.
    RestoreOnExit<bool, bool> shown{CfgVars::doShowHiddenAlso, CfgVars::doShowGreyedOutEvts};
    struct Case {
        bool hiddenShown;
        bool greyedShown;
        const char* hiddenLine;
        const char* greyedLine;
        gfx::Colour colour;
    };
    // Shown events are reported in green, hidden ones in red.
    const Case cases[] = {
        {true, true, "-> Verborgene Events wurden eingeblendet (Anzeige aktiviert)",
         "-> Ausgegraute Events wurden eingeblendet (Anzeige aktiviert)", 0x009000},
        {false, false, "-> Verborgene Events wurden ausgegeblendet (Anzeige deaktiviert)",
         "-> Ausgegraute Events wurden ausgeblendet (Anzeige deaktiviert)", 0x0000e0},
    };
    ListTestDoc::show({ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, "Arzt")});
    isLastImportListMode = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hiddenLine);
        CfgVars::doShowHiddenAlso = c.hiddenShown;
        CfgVars::doShowGreyedOutEvts = c.greyedShown;
        list.surface.clearLog();
        list.view.drawImportedKindsSummary(curPrintDC, true);
        for (const char* line : {c.hiddenLine, c.greyedLine}) {
            const auto text = std::ranges::find(list.surface.texts, std::string(line), &Text::text);
            ASSERT_NE(text, list.surface.texts.end()) << line;
            EXPECT_EQ(text->textColour, c.colour) << line;
        }
    }
}

// The inverted filter removes the events that contain the term, so a search for the same term
// can't find one. The summary has to point this out.
TEST_F(ListHeaderTest, AnInvertedFilterOnTheSearchTermFindsNothingAndSaysSo)
{
    const std::string attention =
        "ACHTUNG: Wenn der Suchbegriff identisch ist mit dem Filterbegriff, so wie in dieser Suche,";
    CfgVars::isFilterActive = true;
    CfgVars::isFilterInverted = true;
    CfgVars::filterTerm = "Arzt";
    drawSearchResult("Arzt", {"Arzt"});
    EXPECT_TRUE(summaryHas("die den Filterbegriff \"Arzt\" NICHT enthalten!"));
    EXPECT_TRUE(summaryHas(attention));
    const auto drawn = std::ranges::find(list.surface.texts, attention, &Text::text);
    ASSERT_NE(drawn, list.surface.texts.end());
    EXPECT_EQ(drawn->textColour, 0x606060u) << "in the summary's grey";
    // A filter term that differs only in case doesn't count as identical, so the notice
    // disappears. The search is drawn again because the summary lines are composed anew with it.
    CfgVars::filterTerm = "arzt";
    drawSearchResult("Arzt", {"Arzt"});
    EXPECT_FALSE(summaryHas(attention));
}

}  // namespace

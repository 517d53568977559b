// The heading of the list and of a printed page.
#include "ControllerFixture.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsStoreState.h"
#include "views/ViewGlobals.h"

#include <string>

namespace {

// Checks the heading texts that the list and calendar controllers build from global settings. The
// constructor brings those settings to one known state: an absolute interval of April 2025, only
// normal events shown and no filter. The tests then change the flags their case needs, ask for the
// heading and compare it whole, leading and trailing spaces included. The saved values are
// members, so they are taken before the constructor body overwrites the globals.
class ListCaptionTest : public ControllerFixture {
protected:
    ListCaptionTest()
    {
        applicationNameStr = "Zandrel";
        CfgVars::actView = 3;
        CfgVars::actViewCateg = 2;
        CfgVars::doShowBirth = false;
        CfgVars::doShowNormalApp = true;
        CfgVars::doShowSerApp = false;
        anyEventKindShown = true;
        CfgVars::doShowFourYearDigitsInListView = true;
        CfgVars::doShowWholeYear = false;
        CfgVars::isRelIvalListScreen = false;
        CfgVars::isRelIvalPrint = false;
        CfgVars::isFilterActive = false;
        CfgVars::preIvalListScreen = 2;
        CfgVars::relTimeSpanEveryBeforeScreen = DATE_UNIT_WEEK;
        CfgVars::postIvalListScreen = 3;
        CfgVars::relTimeSpanEveryAfterScreen = DATE_UNIT_MONTH;
        displayPeriodStart = CDate(1, 4, 2025);
        displayPeriodEnd = CDate(30, 4, 2025);
    }

    CfgVarsSnapshot snapshot;
    RestoreOnExit<std::string, bool, CDate, CDate> restored{applicationNameStr, anyEventKindShown, printPeriodStart,
                                                          printPeriodEnd};
};

TEST_F(ListCaptionTest, TheThreeCasesWithAndWithoutTheFilter)
{
    struct Case {
        const char* name;
        bool wholeYear;
        bool relative;
        const char* caption;
    };
    const Case cases[] = {
        {"whole year", true, false, "  Alle Termine im aktuellen Jahr%  "},
        // Today is 14 March 2025: two weeks before and three months after, the first date
        // without its year in the same year.
        {"relative", false, true, "  Termine von vor 2 Wochen bis in 3 Monaten (28.02. - 14.06.2025)%  "},
        {"absolute", false, false, "  Termine vom Di, 01.04.2025 - Mi, 30.04.2025%"},
    };
    for (const bool filtered : {false, true}) {
        for (const Case& c : cases) {
            CfgVars::isFilterActive = filtered;
            CfgVars::doShowWholeYear = c.wholeYear;
            CfgVars::isRelIvalListScreen = c.relative;
            std::string expected = c.caption;
            // The % marks where the filter note goes: before the two closing spaces in the first
            // two captions, at the very end in the absolute one. A caption without it would make
            // replace throw std::out_of_range, since find would return npos.
            expected.replace(expected.find('%'), 1, filtered ? ", GEFILTERT" : "");
            EXPECT_EQ(list.getHeadingText(2, 2), expected) << c.name << (filtered ? " filtered" : "");
            // Asked right after the call with 2 and under the same settings, the call with 0 must
            // give the same text.
            EXPECT_EQ(list.getHeadingText(2, 0), expected) << "the kept caption";
        }
    }
}

TEST_F(ListCaptionTest, WithNoKindShownTheHeadingSaysSo)
{
    CfgVars::doShowNormalApp = false;
    // This flag is a global of its own, so the test sets it along with the kind's switch.
    anyEventKindShown = false;
    EXPECT_EQ(list.getHeadingText(4, 2),
              "Anzeige aller Arten von Events deaktiviert von Di, 01.04.2025 - Mi, 30.04.2025");
    CfgVars::doShowWholeYear = true;
    EXPECT_EQ(list.getHeadingText(4, 2), "Anzeige aller Arten von Events deaktiviert im aktuellen Jahr");
}

TEST_F(ListCaptionTest, APrintedSelectionSpansItsFirstToItsLastEvent)
{
    RestoreOnExit<bool> printing{isPrintingNow};
    CfgVars::actView = 2;
    CfgVars::actViewCateg = 1;
    CfgVars::isFilterActive = true;
    Event first = makeDatedEvent(CDate(3, 3, 2025), -1, "a");
    Event last = makeDatedEvent(CDate(7, 3, 2025), -1, "b");
    vert.selection().add(&first);
    vert.selection().add(&last);
    vert.getCurrentDoc()->isPrintRangeFromSelection = true;
    isPrintingNow = true;
    // The dates come from the two selected events, not from the April display period; with 2 as
    // first argument the years have two digits, with 4 below they have four.
    EXPECT_EQ(vert.getHeadingText(2, 2), "  Zandrel-Events vom Mo, 03.03.25 - Fr, 07.03.25, GEFILTERT");
    // Without a printed selection the page shows the absolute print interval.
    vert.getCurrentDoc()->isPrintRangeFromSelection = false;
    printPeriodStart = CDate(1, 1, 2025);
    printPeriodEnd = CDate(31, 1, 2025);
    EXPECT_EQ(vert.getHeadingText(4, 2), "  Zandrel-Events vom Mi, 01.01.2025 - Fr, 31.01.2025, GEFILTERT");
    // The selection was given the addresses of two local events, while the controller outlives
    // this body; it is emptied while they still exist.
    vert.selection().deselectAllAndClear();
}

}  // namespace

/*
 * Checks how a click point is matched to a drawn line of the cloud list, how the two list flags
 * change together, and what opening the list does. The hit tests fill the global hit records by
 * hand, so they need no view. The opening tests go through openList of the fixture and read the
 * outcome from the steps noted in calls, the boxes shown and the requests that reached the
 * in-memory server. Flags, records and catalogue are globals, so the tests put them back or clear
 * them at the end.
 */
#include "CloudListFixture.h"

#include "cloud/CloudCatalogClicks.h"
#include "cloud/CloudCatalogView.h"
#include "cloud/CloudListHitRects.h"
#include "cloud/CloudLocalCopy.h"
#include "common/RestoreOnExit.h"
#include "cloud/CloudCatalogDownload.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "settings/DisplayFont.h"
#include "settings/ReadOnlyDataMode.h"
#include "store/EventStoreState.h"
#include "system/ShellFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class CloudListHitTest : public ::testing::Test {
protected:
    CloudListHitTest()
    {
        // The lower edge of a line is its y plus both values, so they are fixed here: the line at
        // y 80 is hit down to 80 + 4 + 15 = 99 and missed at 100.
        CfgVars::rowDiffRest = 4;
        displayFontHeight = 15;
        // Three lines 30 apart; the middle one is a long name.
        resetCloudListHitRects(3);
        recordCloudListLine(0, "Sport", 10, 100, 20);
        recordCloudListLine(1, "Feiertage", 10, 250, 50);
        recordCloudListLine(2, "Ferien", 10, 120, 80);
    }
    // The records are global and would still be there for the next test.
    ~CloudListHitTest() override { cloudListHitRects.clear(); }

    // Both members are initialised before the constructor body sets its values, so they hold the
    // earlier settings and put them back after the test.
    RestoreOnExit<int> keepReach{CfgVars::rowDiffRest};
    RestoreOnExit<int> keepFontHeight{displayFontHeight};
};

TEST_F(CloudListHitTest, ClicksFindTheirLine)
{
    struct Case {
        int x;
        int y;
        int entry;
    };
    // Both x ends belong to a line: 10 and 100 hit the first one, 9 and 101 miss it.
    const Case cases[] = {
        {10, 20, 0},        // the top left corner
        {100, 16, 0},       // rowDiffRest above the top, at the right end
        {101, 20, -1},      // right of the text
        {9, 20, -1},        // left of the text
        {200, 50, 1},       // only the long line reaches so far
        {50, 80 + 4 + 15, 2},  // the lower edge of the last line
        {50, 80 + 4 + 16, -1}, // just below it
        {-1, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findCloudListEntryAt(c.x, c.y), c.entry) << c.x << "," << c.y;
}

TEST_F(CloudListHitTest, ALineHiddenByALaterDrawingIsNeverHit)
{
    // The next drawing hides the middle line (a filter change): its old place is empty now.
    resetCloudListHitRects(3);
    recordCloudListLine(0, "Sport", 10, 100, 20);
    // Ferien keeps index 2 although it is now the second line drawn, since a record belongs to the
    // catalogue entry and not to the place on screen. It ends at x 120, so the click at 200, which
    // hit entry 1 before, finds nothing.
    recordCloudListLine(2, "Ferien", 10, 120, 50);
    EXPECT_EQ(findCloudListEntryAt(200, 50), -1);
    EXPECT_EQ(findCloudListEntryAt(50, 50), 2);
    // A record never drawn keeps -1 everywhere and is not hit at its corner either.
    EXPECT_EQ(findCloudListEntryAt(-1, -1), -1);
    EXPECT_EQ(cloudListHitRects[1].leftX, -1);
}

TEST_F(CloudListHitTest, NoRecordsHitNothing)
{
    // The constructor has filled three records, and the point below would hit the first of them.
    cloudListHitRects.clear();
    EXPECT_EQ(findCloudListEntryAt(10, 20), -1);
}

TEST(CloudListMode, ShowingAndLeavingKeepBothFlagsInStep)
{
    // There is no fixture here to restore the global flags.
    const RestoreOnExit<bool, bool> kept(isCloudFileListShown, isCloudFileListMode);
    showCloudListMode();
    EXPECT_TRUE(isCloudFileListShown);
    EXPECT_TRUE(isCloudFileListMode);
    leaveCloudListMode();
    EXPECT_FALSE(isCloudFileListShown);
    EXPECT_FALSE(isCloudFileListMode);
}

class CloudListShowTest : public CloudListFixture {};

TEST_F(CloudListShowTest, TheRootListIsShownAtTheTopOfTheListView)
{
    // Seven records, one of them looking drawn, play the part of an earlier, longer list. Opening
    // must replace them with undrawn ones, or a click before the next drawing could hit an old
    // line.
    resetCloudListHitRects(7);
    cloudListHitRects[0].leftX = 3;
    openList();
    EXPECT_TRUE(isCloudFileListShown);
    EXPECT_TRUE(isCloudFileListMode);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Sport", "Feiertage", ".."}));
    ASSERT_EQ(cloudListHitRects.size(), 3U) << "one undrawn record per entry";
    EXPECT_EQ(cloudListHitRects[0].leftX, -1);
    EXPECT_EQ(calls, std::vector<std::string>{"list view"});
    EXPECT_EQ(view.calls, (std::vector<std::string>{"refresh 1", "view start"}));
    EXPECT_TRUE(setup.boxes.shown().empty());

    // The command again while the list is shown does nothing.
    openList();
    // A cached catalogue could also keep this count at 1, so the unchanged number of calls shows
    // in addition that the view was not switched again.
    EXPECT_EQ(readsOf("katalog03.txt"), 1);
    EXPECT_EQ(calls.size(), 1U);
}

TEST_F(CloudListShowTest, TheGoAheadQuestionDecides)
{
    CfgVars::doShowCloudAccessStartHint = true;
    struct Case {
        const char* name;
        int answer;
        bool shown;
        std::vector<std::string> opened;
    };
    // The round that goes on has to come last: it leaves the list shown, and from then on the
    // command does nothing. The connect count is a running total, so it is 0 after the first two
    // rounds and 1 after the third.
    const Case cases[] = {
        {"cancel", IDCANCEL_MBRESULT, false, {}},
        {"privacy page, opened once", IDNO_MBRESULT, false, {"https://www.zandrel.example/cloud-datenschutz.html"}},
        {"go on", IDYES_MBRESULT, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openedPages().clear();
        setup.boxes.queueAnswer(c.answer);
        openList();
        EXPECT_EQ(isCloudFileListShown, c.shown);
        EXPECT_EQ(openedPages(), c.opened);
        EXPECT_EQ(fake.connectCount, c.shown ? 1 : 0);
    }
    EXPECT_EQ(setup.boxes.shown().size(), 3U);
}

// A calendar that cannot take an import gets no list: one notice names its own reason.
TEST_F(CloudListShowTest, NothingIsAskedOrFetchedForACalendarThatCannotTakeAnImport)
{
    // With the question switched on, asking it before the check of the calendar would add a box
    // and fail the count below.
    CfgVars::doShowCloudAccessStartHint = true;
    // The lambdas capture nothing, so they convert to plain function pointers. The last literal is
    // split after its first escape because the f that follows is a hex digit and would be read as
    // part of the escape.
    const struct {
        const char* name;
        void (*spoil)();
        std::string textStart;
    } cases[] = {
        {"newer data format", [] { enterReadOnlyDataMode(ReadOnlyReason::newerDataFormat); },
         "Zandrel l\xE4uft zurzeit im NUR-LESEN-MODUS, da Ihre Kalenderdatei ein neueres Datenformat hat"},
        {"cannot be written", [] { enterReadOnlyDataMode(ReadOnlyReason::notWritable); },
         "Zandrel l\xE4uft zurzeit im NUR-LESEN-MODUS, da Ihre Kalenderdatei nicht geschrieben werden kann: "},
        {"lock taken over", [] { enterReadOnlyDataMode(ReadOnlyReason::lockTakenOver); },
         "Zandrel l\xE4uft zurzeit im NUR-LESEN-MODUS, da ein anderes Zandrel-Programm die Lock-Datei"},
        {"read in part", [] { isEventFileLoadIncomplete = true; },
         "Ihre Kalenderdatei konnte beim \xD6""ffnen nicht vollst\xE4ndig gelesen werden."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t shownBefore = setup.boxes.shown().size();
        c.spoil();
        openList();
        // Both flags are cleared before the checks, because a failing ASSERT ends the test at once
        // and would leave them set.
        isReadOnlyDataMode = false;
        isEventFileLoadIncomplete = false;
        EXPECT_FALSE(isCloudFileListShown);
        EXPECT_EQ(fake.connectCount, 0);
        ASSERT_EQ(setup.boxes.shown().size(), shownBefore + 1) << "only the notice";
        EXPECT_TRUE(setup.boxes.shown().back().text.starts_with(c.textStart)) << setup.boxes.shown().back().text;
    }
}

TEST_F(CloudListShowTest, FailuresAreShownAndLeaveTheList)
{
    struct Case {
        const char* name;
        std::string rootCatalogue;
        int code;
    };
    const Case cases[] = {
        {"no entries", "V:3\nN:0\n", 0},
        {"unreadable", "", 49},
        {"a faulty line", "V:3\nN:1\nPAKET,,0123456789abcdef,a.ics\n", 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a list kept from an earlier round could be used instead of the text set
        // below.
        cloudRootCatalogCache = {};
        fake.files["katalog03.txt"] = c.rootCatalogue;
        calls.clear();
        const std::size_t boxesBefore = setup.boxes.shown().size();
        openList();
        EXPECT_FALSE(isCloudFileListShown);
        EXPECT_FALSE(isCloudFileListMode);
        // No switch to the list view is noted, yet the leave step still runs.
        EXPECT_EQ(calls, std::vector<std::string>{"leave"});
        ASSERT_EQ(setup.boxes.shown().size(), boxesBefore + 1);
        EXPECT_NE(setup.boxes.shown().back().text.find(codeText(c.code)), std::string::npos);
    }
}

TEST_F(CloudListShowTest, AStatusErrorOfTheLastMinuteIsShownAgainWithoutAskingTheServer)
{
    // The minimum 9999 lies above the running version 1500 of the setup, so the status check
    // refuses the program.
    fake.files["status.txt"] = "min:9999,new:9999,max:3,offered:3,lines:3,a:1,b:1,c:1,";
    openList();
    EXPECT_EQ(cloudLastStatusCode, cloudcode::programTooOld);
    const std::size_t boxes = setup.boxes.shown().size();
    const int connects = fake.connectCount;
    calls.clear();
    openList();
    EXPECT_EQ(fake.connectCount, connects);
    EXPECT_EQ(setup.boxes.shown().size(), boxes + 1);
    // Index boxes - 1 is the last box of the first attempt.
    EXPECT_EQ(setup.boxes.shown().back().text, setup.boxes.shown()[boxes - 1].text);
    EXPECT_EQ(calls, std::vector<std::string>{"leave"});
    EXPECT_FALSE(isCloudFileListShown);
}

TEST_F(CloudListShowTest, ASearchResultIsLeftFirst)
{
    isSearchResultListMode = true;
    calls.clear();
    openList();
    // The whole order is compared, since the search result has to be left before the view is
    // switched.
    EXPECT_EQ(calls, (std::vector<std::string>{"leave", "list view"}));
}

TEST_F(CloudListShowTest, OpeningTheListRemovesOnlyHashedRegularFiles)
{
    const std::filesystem::path folder = downloads();
    const std::string hashed = getHashedLocalFileNameStr("Feiertage.ics");
    // Each name misses the form of 32 lower-case hex digits in one way: capitals, 31 digits, an
    // ordinary name, 33 digits.
    const std::string kept[] = {"0123456789abcdef0123456789ABCDEF", "0123456789abcdef0123456789abcde",
                                "Urlaub.ics", "0123456789abcdef0123456789abcdef0"};
    for (const std::string& name : kept)
        std::ofstream(folder / name) << "x";
    // The unnamed stream is destroyed at the end of the statement, so the file is closed before
    // the list is opened.
    std::ofstream(folder / hashed) << "BEGIN:VCALENDAR";
    std::filesystem::create_directory(folder / "00000000000000000000000000000000");
    // The link leads to a regular file, so a check that follows links would take it for one.
    std::filesystem::create_symlink(folder / "Urlaub.ics", folder / "ffffffffffffffffffffffffffffffff");

    openList();

    EXPECT_FALSE(std::filesystem::exists(folder / hashed));
    // Urlaub.ics is among these names, so its survival also shows that nothing was deleted through
    // the link.
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "00000000000000000000000000000000"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "ffffffffffffffffffffffffffffffff"));
}

}  // namespace

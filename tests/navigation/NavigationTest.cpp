/*
 * Checks the scrolling part of Navigation against a fake view that records its vertical scroll
 * calls. A list controller with a chosen content height and character width stands between them,
 * so the expected calls and sizes can be worked out by hand. A test sets the view number and other
 * globals, calls the navigation, then takes the recorded calls, which also empties the record for
 * the next step. Besides the calls, the tests follow the position the controller remembers, since
 * restoring depends on it.
 */
#include "navigation/Navigation.h"

#include "common/FakeFwViewIfc.h"
#include "common/FakeViewHooks.h"
#include "common/RestoreOnExit.h"
#include "navigation/FindState.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"
#include "views/FontHandler.h"
#include "views/SharedViewObjects.h"
#include "views/ViewGlobals.h"
#include "views/ViewList.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using ScrollCall = FakeFwViewIfc::ScrollCall;

// A list controller with a content height and an average character width of the test's choice.
class SizedController final : public ViewList {
public:
    using ViewList::ViewList;

    // Returns the chosen height instead of measuring events, so a test can shrink the list just by
    // changing the field.
    int calcContentHeight() override { return contentHeight; }
    float getAvgCharWidth() const override { return avgCharWidth; }

    // The limit for positions: up to 3000 a position is scrolled to directly, beyond it the view
    // goes to its end.
    int contentHeight = 3000;
    float avgCharWidth = 8.0f;
};

class NavigationTest : public ::testing::Test {
protected:
    // Scrolling other than to the top needs the loaded flag, so it is set here and cleared again
    // in the destructor, as it is global.
    NavigationTest()
    {
        areEventArraysLoaded = true;
        view.setScrollSizes({800, 5000}, {600, 500}, {10, 20});
    }
    ~NavigationTest() override { areEventArraysLoaded = false; }

    // The calls since the last look.
    std::vector<ScrollCall> takeScrolls() { return std::exchange(view.vScrolls, {}); }

    RestoreOnExit<int, bool, float> restore{CfgVars::actView, isSearchResultListMode, printScaleFactor};
    FakeViewHooks hooks;
    FakeFwViewIfc view;
    SharedViewObjects shared;
    // The controller keeps working on view, and navigation belongs to the controller. The members
    // are built in this order and destroyed in reverse, so the order of these lines matters.
    SizedController controller{view};
    Navigation& navigation = controller.getNavigation();
};

TEST_F(NavigationTest, ScrollViewRepeatsPagesAndKeepsThePosition)
{
    struct Case {
        int actView;
        int code;
        int count;
        int repeats;
    };
    // Page steps are repeated for counts of 1 to 10; 0 and 11 give a single call, and line steps
    // are not repeated. A thumb position is sent once in view 2 but twice in view 3.
    const Case cases[] = {
        {2, SB_PAGEDOWN, 0, 1},  {2, SB_PAGEDOWN, 1, 1},       {2, SB_PAGEUP, 3, 3},          {2, SB_PAGEDOWN, 10, 10},
        {2, SB_PAGEDOWN, 11, 1}, {2, SB_LINEDOWN, 5, 1},       {2, SB_THUMBPOSITION, 300, 1}, {3, SB_THUMBPOSITION, 300, 2},
        {3, SB_LINEUP, 1, 1},
    };
    for (const Case& c : cases) {
        CfgVars::actView = c.actView;
        // A start that differs with the count keeps a position remembered from an earlier case
        // from passing as the new one.
        view.vScrollPos = 40 + c.count;
        EXPECT_EQ(navigation.scrollView(c.code, c.count, false, false, nullDate), 1);
        // Each repeated call carries the full count, not a running number: three page-ups are
        // three times {SB_PAGEUP, 3}.
        EXPECT_EQ(takeScrolls(), std::vector<ScrollCall>(static_cast<std::size_t>(c.repeats), {c.code, c.count}))
            << "code " << c.code << " count " << c.count;
        EXPECT_EQ(controller.getRememberedVScrollPos(), view.vScrollPos);
    }
}

TEST_F(NavigationTest, WithoutACalendarOnlyTheTopIsReached)
{
    areEventArraysLoaded = false;
    // The return value 0 reports that nothing was scrolled. Going to the top is still allowed and
    // returns 1.
    EXPECT_EQ(navigation.scrollView(SB_LINEDOWN, 1, false, false, nullDate), 0);
    navigation.goToViewEnd();
    navigation.scrollToYPos(100);
    EXPECT_TRUE(takeScrolls().empty());
    EXPECT_EQ(navigation.scrollView(SB_TOP, 0, false, false, nullDate), 1);
    navigation.goToViewStart();
    EXPECT_EQ(takeScrolls(), (std::vector<ScrollCall>{{SB_TOP, 0}, {SB_TOP, 0}}));
}

TEST_F(NavigationTest, StartAndEndOfTheView)
{
    view.vScrollPos = 0;
    navigation.goToViewStart();
    EXPECT_EQ(takeScrolls(), (std::vector<ScrollCall>{{SB_TOP, 0}}));
    EXPECT_EQ(controller.getRememberedVScrollPos(), 0);
    EXPECT_EQ(hooks.forcedStatusUpdates, 1);

    navigation.goToViewEnd();
    // The call carries the content height 3000, but the view stops at 4400. The remembered
    // position is the one the view really reached, not the value passed.
    EXPECT_EQ(takeScrolls(), (std::vector<ScrollCall>{{SB_BOTTOM, 3000}}));
    EXPECT_EQ(view.vScrollPos, 4400);
    EXPECT_EQ(controller.getRememberedVScrollPos(), 4400);

    // A search result keeps the list's own position for the way back.
    isSearchResultListMode = true;
    navigation.goToViewStart();
    EXPECT_EQ(view.vScrollPos, 0);
    EXPECT_EQ(controller.getRememberedVScrollPos(), 4400);
}

TEST_F(NavigationTest, PositionsOutsideTheContentGoToTheEnd)
{
    struct Case {
        int y;
        ScrollCall call;
    };
    // Both 0 and 3000 count as inside. A negative position goes to the end, not to the top, just
    // like 3001.
    const Case cases[] = {{-1, {SB_BOTTOM, 3000}}, {0, {SB_THUMBPOSITION, 0}}, {3000, {SB_THUMBPOSITION, 3000}},
                          {3001, {SB_BOTTOM, 3000}}};
    // View 2 is chosen because view 3 sends a thumb position twice, which would not match the
    // single call expected here.
    CfgVars::actView = 2;
    for (const Case& c : cases) {
        navigation.scrollToYPos(c.y);
        EXPECT_EQ(takeScrolls(), (std::vector<ScrollCall>{c.call})) << c.y;
    }
}

TEST_F(NavigationTest, RestoringGoesBackToTheKeptPosition)
{
    CfgVars::actView = 2;
    // A kept position of -1 stands for none, so restoring starts at the top.
    controller.setVScrollPosAndTopDate(-1);
    navigation.restoreViewPosition();
    EXPECT_EQ(takeScrolls(), (std::vector<ScrollCall>{{SB_TOP, 0}}));

    controller.setVScrollPosAndTopDate(750);
    navigation.restoreYPos();
    navigation.restoreViewPosition();
    EXPECT_EQ(takeScrolls(), (std::vector<ScrollCall>{{SB_THUMBPOSITION, 750}, {SB_THUMBPOSITION, 750}}));

    // A list that got shorter than its kept position starts at the top.
    CfgVars::actView = 3;
    controller.setVScrollPosAndTopDate(750);
    // Now 750 lies beyond the content height of 700, so the kept position can no longer be used.
    controller.contentHeight = 700;
    navigation.restoreViewPosition();
    EXPECT_EQ(takeScrolls(), (std::vector<ScrollCall>{{SB_TOP, 0}}));
}

// The cloud list stays where it is while it is shown; once its mode is off the position comes back.
TEST_F(NavigationTest, TheShownCloudListKeepsItsPosition)
{
    const RestoreOnExit<bool> cloud{isCloudFileListMode};
    CfgVars::actView = 3;
    controller.setVScrollPosAndTopDate(750);
    isCloudFileListMode = true;
    navigation.restoreYPos();
    EXPECT_TRUE(takeScrolls().empty());
    isCloudFileListMode = false;
    navigation.restoreYPos();
    // Two equal calls, as view 3 sends a thumb position twice. The kept 750 survived the time in
    // cloud mode.
    EXPECT_EQ(takeScrolls(), (std::vector<ScrollCall>(2, {SB_THUMBPOSITION, 750})));
}

// Every scroll forgets the search's current match, so the next find counts again.
TEST_F(NavigationTest, ScrollingForgetsTheCurrentMatch)
{
    const RestoreOnExit<int, CDate, CDate> find{findHitIndex, firstHitDate, lastHitDate};
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"scroll", [this] { navigation.scrollView(SB_LINEDOWN, 1, false, false, nullDate); }},
        {"start", [this] { navigation.goToViewStart(); }},
        {"end", [this] { navigation.goToViewEnd(); }},
    };
    for (const auto& [name, move] : moves) {
        // The match is set again before each move, so every move has to clear the index to -1 and
        // both dates on its own.
        findHitIndex = 4;
        firstHitDate = CDate(2, 1, 2025);
        lastHitDate = CDate(9, 9, 2025);
        move();
        EXPECT_EQ(findHitIndex, -1) << name;
        EXPECT_TRUE(firstHitDate.isNullDate()) << name;
        EXPECT_TRUE(lastHitDate.isNullDate()) << name;
    }
}

TEST_F(NavigationTest, ScrollSizesFollowTheContentTheFontAndTheScale)
{
    // The line height of 20 and the visible height of 500 are the unscaled bases of the vertical
    // steps, so they are set before the sizes are computed.
    sharedFontHandler->setLineHeight(20);
    navigation.setVisibleRows(500, 25);
    struct Case {
        float scale;
        int width;
        ViewExtent page;
        ViewExtent line;
    };
    // The content is 4000 wide; a line step is a twentieth of the rest, 1 to 8 characters.
    const Case cases[] = {{1.0f, 6000, {4500, 500}, {64, 20}},
                          {1.0f, 4800, {3600, 500}, {40, 20}},
                          {1.0f, 4000, {3000, 500}, {8, 20}},
                          {1.5f, 6000, {4500, 750}, {96, 30}}};
    for (const Case& c : cases) {
        // The scale is a global read while the sizes are computed, so it must be set before the
        // call.
        printScaleFactor = c.scale;
        navigation.setScrollSizes(c.width, 9000);
        EXPECT_EQ(view.total.width, c.width);
        EXPECT_EQ(view.total.height, 9000);
        EXPECT_EQ(view.page.width, c.page.width) << c.width;
        EXPECT_EQ(view.page.height, c.page.height) << c.width;
        EXPECT_EQ(view.line.width, c.line.width) << c.width;
        EXPECT_EQ(view.line.height, c.line.height) << c.width;
    }
}

}  // namespace

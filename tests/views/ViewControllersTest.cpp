/*
 * Checks the calendar and list controllers together with the global pointers and settings they
 * share. Building a controller makes it the target of the layout queries and the owner of the
 * shared font. FwView::setActiveViewController then points the global roles, the current document
 * and the view settings at one of them. The shared font handler and both documents outlive a
 * single controller and are gone once both controllers and SharedViewObjects have been destroyed.
 * SharedViewObjects is therefore created before the controllers and released after them.
 */
#include "ViewTestSupport.h"
#include "common/FakeFwViewIfc.h"
#include "common/FakeMainFrame.h"
#include "common/RecordingSurface.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/QorQuickInfo.h"
#include "navigation/SearchPresets.h"
#include "settings/ProgNameTexts.h"
#include "store/DocBase.h"
#include "store/YearLimitMsgs.h"
#include "views/FontHandler.h"
#include "views/FwView.h"
#include "views/SharedViewObjects.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

class ViewControllersTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last, after the controllers, which live in the test bodies.
    // Its boxes keep the message boxes that were shown.
    ViewStateGuard state;
    // No controller is handed this object, yet getMainFrame() is expected to return it, so it has
    // to be alive while they are used.
    FakeMainFrame mainFrame;
    FakeFwViewIfc view;
};

TEST_F(ViewControllersTest, ConstructionGivesEachControllerItsConstants)
{
    // Set before the controllers are built, because they take their first row index from here.
    CfgVars::rowTodayListView = 42;
    SharedViewObjects shared;
    TestVert vert(view);
    // Has to be checked between the two constructions, since the list takes the role over right
    // after.
    EXPECT_EQ(currentCalViewController, &vert);
    TestList list(view);
    // Each construction takes over: the one built last holds the layout queries and the font.
    EXPECT_EQ(currentCalViewController, &list);
    EXPECT_EQ(sharedFontHandler->getOwner(), &list);

    // Holds what both controllers share after construction. The view number is the one value that
    // differs and so comes in as a parameter.
    const auto check = [&](const ViewBase& i_controller, int i_viewId) {
        EXPECT_EQ(i_controller.getViewId(), i_viewId);
        EXPECT_EQ(i_controller.getContentWidth(), 4000);
        EXPECT_EQ(i_controller.getRememberedVScrollPos(), -1);
        EXPECT_EQ(i_controller.getFirstRowIndex(), 42);
        EXPECT_EQ(i_controller.getCurrentDate(), CDate(14, 3, 2025));
        EXPECT_EQ(i_controller.getMarkedDate(), CDate(14, 3, 2025));
        EXPECT_EQ(i_controller.getMainFrame(), &mainFrame);
        EXPECT_EQ(i_controller.getFwViewIfc(), &view);
        // Each controller has a quick info of its own that refers back to it, not one shared by
        // both.
        EXPECT_EQ(&i_controller.getQuickInfo()->getView(), &i_controller);
        EXPECT_EQ(i_controller.getDisplayMode(), 0);
        EXPECT_EQ(i_controller.getSpareDoc(), nullptr);
        EXPECT_EQ(i_controller.getCurrentDoc(), nullptr);
    };
    check(vert, 2);
    check(list, 3);
    EXPECT_EQ(vert.lineHeightScaleOf(), 0.75f);
    EXPECT_EQ(list.lineHeightScaleOf(), 0.6f);
    EXPECT_EQ(todayDate, CDate(14, 3, 2025));
    EXPECT_EQ(curFindSettings, findPresetText);
    EXPECT_TRUE(findPresetUid.searchInNonStdUids);
    EXPECT_FALSE(findPresetUid.searchInText);
}

TEST_F(ViewControllersTest, ActivatingAViewSetsTheCopiesTheDocumentAndTheSettings)
{
    // One call on the calendar controller creates both documents; the list controller never has to
    // be asked.
    ControllerPair controllers(view);
    TestVert& vert = controllers.vert;
    TestList& list = controllers.list;
    ASSERT_EQ(vert.createDocuments(), calendarDoc);
    ASSERT_NE(listDoc, nullptr);

    // Dirties the display mode and the working copy first, so that the resets can be told from
    // values that were clean all along.
    const auto activate = [](auto& io_controller, int i_kind, DocBase* i_doc, int i_actView, int i_actViewCateg) {
        SCOPED_TRACE(i_kind);
        io_controller.setDisplayMode(3);
        io_controller.scratch().text = "Arbeitskopie";
        // The kind is 2 for the calendar and 3 for the list, the same numbers that end up in
        // actView. The category counts differently: 1 for the calendar, 2 for the list.
        FwView::setActiveViewController(i_kind);
        EXPECT_EQ(activeViewController, &io_controller);
        EXPECT_EQ(statusViewController, &io_controller);
        EXPECT_EQ(shellViewController, &io_controller);
        EXPECT_EQ(reminderViewController, &io_controller);
        EXPECT_EQ(docViewController, &io_controller);
        EXPECT_EQ(currentDoc, i_doc);
        EXPECT_EQ(CfgVars::actView, i_actView);
        EXPECT_EQ(CfgVars::actViewCateg, i_actViewCateg);
        EXPECT_EQ(io_controller.getDisplayMode(), 0);
        // The controller owns its selection list: emptying it clears the working copy.
        io_controller.getSelectionList()->deselectAllAndClear();
        EXPECT_EQ(io_controller.scratch().text, "");
    };
    // The list is activated twice with the calendar in between, so each switch has to replace what
    // the other view has set, not just fill in initial values.
    activate(list, 3, listDoc, 3, 2);
    activate(vert, 2, calendarDoc, 2, 1);
    activate(list, 3, listDoc, 3, 2);
}

TEST_F(ViewControllersTest, ActivatingBeforeTheDocumentsExistLeavesTheDocumentAlone)
{
    const ControllerPair controllers(view);
    // No documents were created, so the roles and settings switch while docViewController and
    // currentDoc stay null.
    FwView::setActiveViewController(3);
    EXPECT_EQ(activeViewController, &controllers.list);
    EXPECT_EQ(docViewController, nullptr);
    EXPECT_EQ(currentDoc, nullptr);
    EXPECT_EQ(CfgVars::actView, 3);
}

TEST_F(ViewControllersTest, EitherControllerMayGoFirst)
{
    for (const bool listFirst : {true, false}) {
        SCOPED_TRACE(listFirst ? "list first" : "calendar first");
        // Held by pointers so that the test, not the order of declaration, decides which object
        // goes first. Each round builds everything anew, because the round before has torn it all
        // down.
        auto shared = std::make_unique<SharedViewObjects>();
        auto vert = std::make_unique<ViewVert>(view);
        auto list = std::make_unique<ViewList>(view);
        vert->createDocuments();
        FontHandler* const font = sharedFontHandler;
        DocBase* const calendar = calendarDoc;
        DocBase* const listDocument = listDoc;
        ASSERT_NE(calendar, nullptr);
        ASSERT_NE(listDocument, nullptr);

        // After the reset this address serves for comparison alone and must not be used to reach
        // the object.
        const ViewBase* const gone = listFirst ? static_cast<ViewBase*>(list.get()) : vert.get();
        listFirst ? list.reset() : vert.reset();
        // The shared objects stay for the other controller, and nothing names the one gone.
        EXPECT_EQ(sharedFontHandler, font);
        EXPECT_EQ(calendarDoc, calendar);
        EXPECT_EQ(listDoc, listDocument);
        EXPECT_NE(font->getOwner(), gone);
        EXPECT_NE(currentCalViewController, gone);
        EXPECT_NE(docViewController, static_cast<const DocViewIfc*>(gone));

        // One of the two pointers is already empty here. Resetting it again does nothing, so the
        // same lines serve both orders.
        list.reset();
        vert.reset();
        shared.reset();
        EXPECT_EQ(sharedFontHandler, nullptr);
        EXPECT_EQ(calendarDoc, nullptr);
        EXPECT_EQ(listDoc, nullptr);
        EXPECT_EQ(currentDoc, nullptr);
        EXPECT_EQ(curDocBase, nullptr);
    }
}

TEST_F(ViewControllersTest, ScaledLineHeightIsTruncated)
{
    const ControllerPair controllers(view);
    const TestVert& vert = controllers.vert;
    const TestList& list = controllers.list;
    sharedFontHandler->setLineHeight(20);
    // These 2 pixels come off the line height of 20 and give the 18 in the products below.
    // Rounding instead of truncating would yield 14 and 11.
    halfLineSpacing = 2;
    EXPECT_EQ(vert.getLineHeight(), 20);
    EXPECT_EQ(vert.getScaledLineHeight(), 13);  // 18 x 0.75 = 13.5
    EXPECT_EQ(list.getScaledLineHeight(), 10);  // 18 x 0.6 = 10.8
}

TEST_F(ViewControllersTest, ClearedScratchEventIsTheSameEmptyEvent)
{
    SharedViewObjects shared;
    TestVert vert(view);
    vert.scratch().text = "Zahnarzt";
    vert.scratch().startDate = CDate(1, 4, 2025);
    vert.scratch().evType = NORMAL_ETYPE;
    // Returns the controller's own working copy, not a new event. The second call therefore also
    // wipes the location set through the first reference, so a caller has to copy what it wants to
    // keep before asking again.
    Event& first = vert.getClearedScratchEvent();
    first.location = "Praxis";
    Event& second = vert.getClearedScratchEvent();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&second, &vert.scratch());
    EXPECT_EQ(second.text, emptyEvent.text);
    EXPECT_EQ(second.location, emptyEvent.location);
    EXPECT_EQ(second.startDate, emptyEvent.startDate);
    EXPECT_EQ(second.evType, emptyEvent.evType);
    EXPECT_EQ(second.uid, emptyEvent.uid);
}

TEST_F(ViewControllersTest, YearOutOfRangeMessages)
{
    struct Case {
        // Each case names the function to call, the number of its text and the year limit that is
        // put between that text and " !".
        void (*show)();
        int textNum;
        const char* year;
    };
    const Case cases[] = {{&showYearBelowMinMsg, 85, "1601"}, {&showYearAboveMaxMsg, 87, "9999"}};
    for (const Case& c : cases) {
        c.show();
        // An assertion that ends the test, since back() on an empty list is undefined. The boxes
        // pile up over the cases, so the last one belongs to this call.
        ASSERT_FALSE(state.boxes.shown().empty());
        const platform::MsgBoxDesc& box = state.boxes.shown().back();
        EXPECT_EQ(box.text, std::string(theStringMgr().getStr(c.textNum)) + c.year + " !");
        EXPECT_EQ(box.title, applicationNameStr);
        EXPECT_EQ(box.width, 480);
        EXPECT_EQ(box.height, 320);
    }
}

TEST_F(ViewControllersTest, FixedAnswersOfTheControllers)
{
    ControllerPair controllers(view);
    TestVert& vert = controllers.vert;
    TestList& list = controllers.list;
    // Takes the old width before the next line overwrites it, and puts it back even if an
    // assertion leaves the test early.
    const RestoreOnExit<int> workArea(workAreaWidthPx);
    workAreaWidthPx = 1939;
    EXPECT_EQ(list.getTimeColumnWidth(RecordingSurface()), 48);  // (1939 - 19) x 0.025
    const std::array<int, 4> noMargins{-1, -1, -1, -1};
    EXPECT_EQ(vert.getCalMargins(), noMargins);
    EXPECT_EQ(list.getListMargins(), noMargins);
    EXPECT_EQ(vert.getListHeightA(), screenHeightPx);
    EXPECT_EQ(list.getTopRowDate(), nullDate);
    EXPECT_EQ(list.getIndentedTextX(), 0);
    EXPECT_EQ(list.getEventTextX(), list.getTextColumnX());
    EXPECT_EQ(vert.getTotalWidth(), 4000);
    // The texts the commands show are kept by number; others are not.
    EXPECT_EQ(vert.getTexts().get(85), theStringMgr().getStr(85));
    EXPECT_STREQ(vert.getTexts().get(591), theStringMgr().getStr(591));
    EXPECT_STREQ(vert.getTexts().get(90), "");

    // The sizes handed to the view hang together: a page is an eighth of the total and a line a
    // quarter of a page, so 4000 gives 500 and 125, and 8000 gives 1000 and 250.
    vert.applyScrollSizes();
    EXPECT_EQ(view.total.width, 4000);
    EXPECT_EQ(view.total.height, 8000);
    EXPECT_EQ(view.page.width, 500);
    EXPECT_EQ(view.page.height, 1000);
    EXPECT_EQ(view.line.width, 125);
    EXPECT_EQ(view.line.height, 250);

    list.syncMonthCalToday();
    // Exactly one repaint and one update, so nothing earlier in this test may have caused a
    // repaint.
    EXPECT_EQ(view.wholeInvalidations, 1);
    EXPECT_EQ(view.windowUpdates, 1);

    // The row offset reaches the stored setting only in category 2, the list. In category 1 the
    // calendar's offset of 5 leaves the 17 alone.
    CfgVars::actViewCateg = 2;
    list.setRowOffset(17);
    EXPECT_EQ(list.getFirstRowIndex(), 17);
    EXPECT_EQ(CfgVars::rowTodayListView, 17);
    CfgVars::actViewCateg = 1;
    vert.setRowOffset(5);
    EXPECT_EQ(CfgVars::rowTodayListView, 17);
}

}  // namespace

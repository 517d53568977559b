/*
 * Tests the page for the calendar pane beside the view: font size, alignment, colour variant,
 * margin and automatic width. A FakeNavPane takes the place of the real pane and records its
 * calls, so the tests can tell a change that lays the pane out from one that was refused. Typed
 * values are checked when the field is left, up-down steps at once, and both stop at the limits of
 * the range. What was taken is stored while the sheet is open and stays after Cancel.
 */
#include "OptionsFixture.h"

#include "common/FakeNavPane.h"
#include "navigation/NavPaneView.h"
#include "options/OptNavigViewPage.h"
#include "qtplatform/UpDownButtons.h"
#include "store/EventStoreState.h"

#include <QComboBox>

namespace {

using Page = OptNavigViewPage;

// One layout leaves two entries in the pane's record, so a record of four means two layouts.
const std::vector<std::string> oneRelayout{"layout", "update layout, keep the day"};

class NavigViewPageTest : public OptionsFixture {
protected:
    NavigViewPageTest()
    {
        navPaneView = &pane;
        // The page takes this as the sign that a calendar is loaded; without it the font size
        // field is disabled.
        areEventArraysLoaded = true;
        // The size field is enabled only in this mode, and the tests of the size and the margin
        // need it enabled.
        CfgVars::calCtrlFontSizeMode = Page::userFontSizeMode;
        CfgVars::calCtrlFontSizeUserSpec = 12;
        CfgVars::calCtrlDistToBorder = 8;
        CfgVars::doAutoChangeCalCtrlSizeX = true;
        CfgVars::calCtrlTextColorMode = 0;
        CfgVars::calCtrlVAlignMode = 0;
    }

    ~NavigViewPageTest() override { areEventArraysLoaded = false; }

    static void step(Page& io_page, int i_spinId, int i_step, int i_times = 1)
    {
        // The reference cast throws when the id does not belong to an up-down control, so a wrong
        // id fails here and not later.
        auto& spin = dynamic_cast<ui::UpDownButtons&>(*io_page.ctrl(i_spinId));
        for (int i = 0; i < i_times; ++i)
            spin.onStep(i_step);
    }

    static void typeMarginAndLeave(Page& io_page, const char* i_text)
    {
        io_page.ctrl(Page::marginId)->setFocus();
        typeInto(io_page, Page::marginId, i_text);
        // Leaving the margin field triggers its check. The focus can only move to a field that is
        // enabled, which the fixture's start values ensure for the font size.
        io_page.ctrl(Page::fontSizeId)->setFocus();
    }

    FakeNavPane pane;
    // Declared after pane: it saves the old pointer before the constructor body replaces it, and
    // puts it back before pane is destroyed, so navPaneView is not left pointing at a dead object.
    RestoreOnExit<NavPaneCalendar*> paneView{navPaneView};
};

// The largest size of the pane's font follows the screen's height; the info text names the
// number of steps.
TEST_F(NavigViewPageTest, FontSizeRangeAndInfoFollowTheScreenHeight)
{
    struct Case {
        int height;
        int largest;
        const char* steps;
    };
    for (const Case& c : {Case{1440, 13, "drei"}, Case{1600, 14, "vier"}, Case{2160, 16, "sechs"}}) {
        SCOPED_TRACE(c.height);
        // The screen is described before the sheet opens, and only its height differs between the
        // cases.
        ScreenSnapshot::describe(3840, c.height, 96, false);
        CfgVars::calCtrlFontSizeUserSpec = 12;
        onPage<Page>([&](OptionsDialog&, Page& io_page) {
            EXPECT_TRUE(io_page.ctrl(Page::fontSizeId)->isEnabled());
            // Six steps up from 12 would reach 18, beyond each of the limits. At a height of 1440
            // the size stops at 13 after one step, at 2160 at 16 after four.
            step(io_page, Page::fontSizeSpinId, +1, 6);
            EXPECT_EQ(io_page.getCtrlText(Page::fontSizeId), std::to_string(c.largest));
            // Nine steps down are enough from any of the three maxima: 16 - 9 = 7 lies below the
            // minimum of 11, so the size must stop there. The info text counts both ends, which
            // makes 11 to 13 three steps and 11 to 16 six.
            step(io_page, Page::fontSizeSpinId, -1, 9);
            EXPECT_EQ(CfgVars::calCtrlFontSizeUserSpec, Page::minFontSize);
            click(io_page, Page::infoId);
        });
        // Messages pile up over the passes, so the latest one is looked at.
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_NE(boxes.shown().back().text.find(std::string("in ") + c.steps + " Stufen"), std::string::npos);
    }
}

TEST_F(NavigViewPageTest, WithoutACalendarTheSizeFieldIsDisabledAndTheUpDownDoesNothing)
{
    areEventArraysLoaded = false;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        EXPECT_FALSE(io_page.ctrl(Page::fontSizeId)->isEnabled());
        step(io_page, Page::fontSizeSpinId, +1);
        EXPECT_EQ(CfgVars::calCtrlFontSizeUserSpec, 12);
        // Leaves the user mode and comes back to it, to show that choosing the mode does not
        // enable the field while no calendar is loaded.
        click(io_page, Page::fontByScreenId);
        click(io_page, Page::fontByUserId);
        EXPECT_FALSE(io_page.ctrl(Page::fontSizeId)->isEnabled());
    });
    // Two entries for each radio button; the refused step before them added none.
    EXPECT_EQ(pane.calls.size(), 4U) << "the two radios still lay the pane out";
}

// Each radio stores its mode at once and lays the pane out once; the modes of the two groups
// don't exclude each other.
TEST_F(NavigViewPageTest, RadiosApplyAtOnceAndLayThePaneOut)
{
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        EXPECT_TRUE(io_page.isCtrlChecked(Page::alignTopId));
        EXPECT_TRUE(io_page.isCtrlChecked(Page::fontByUserId));
        click(io_page, Page::alignCentreId);
        EXPECT_EQ(CfgVars::calCtrlVAlignMode, 2);
        EXPECT_EQ(pane.calls, oneRelayout);
        click(io_page, Page::fontByViewId);
        EXPECT_EQ(CfgVars::calCtrlFontSizeMode, 1);
        EXPECT_FALSE(io_page.ctrl(Page::fontSizeId)->isEnabled());
        // The alignment must still be ticked after a click in the font group.
        EXPECT_TRUE(io_page.isCtrlChecked(Page::alignCentreId));
        EXPECT_TRUE(io_page.isCtrlChecked(Page::fontByViewId));
    });
    EXPECT_EQ(pane.calls.size(), 4U);
    EXPECT_EQ(CfgVars::calCtrlVAlignMode, 2) << "kept after Cancel";
}

TEST_F(NavigViewPageTest, ColourVariantAppliesTheSchemeAndStaysAfterCancel)
{
    const OpenCalendar calendar;
    CfgVars::appLook = 215;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        auto* variants = static_cast<QComboBox*>(io_page.ctrl(Page::colourVariantId));
        EXPECT_EQ(variants->currentIndex(), 0);
        variants->setCurrentIndex(1);
        // Sent by hand because setCurrentIndex alone does not count as a choice by the user.
        emit variants->activated(1);
    });
    EXPECT_EQ(CfgVars::calCtrlTextColorMode, 1);
    ASSERT_FALSE(calendar.controller.calls.empty());
    // The colour variant takes effect by applying the current look again, so the call must carry
    // the value stored in appLook.
    EXPECT_EQ(calendar.controller.calls.back(), "setFrameColorScheme(215)");
}

TEST_F(NavigViewPageTest, MarginIsRangeCheckedAndLaysThePaneOutWhenTaken)
{
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        // One above the upper limit: the old 8 returns to field and setting, and the pane is not
        // laid out.
        typeMarginAndLeave(io_page, "51");
        ASSERT_EQ(boxes.shown().size(), 1U);
        EXPECT_NE(boxes.shown().back().text.find("\"51\" Pixel f\xfcr den Abstand der Kalendermonate"),
                  std::string::npos)
            << boxes.shown().back().text;
        EXPECT_EQ(io_page.getCtrlText(Page::marginId), "8");
        EXPECT_EQ(CfgVars::calCtrlDistToBorder, 8);
        EXPECT_TRUE(pane.calls.empty());
        typeMarginAndLeave(io_page, "50");
        EXPECT_EQ(CfgVars::calCtrlDistToBorder, 50);
        EXPECT_EQ(pane.calls, oneRelayout);
        // Comes last because switching the automatic width off disables the margin field.
        click(io_page, Page::autoWidthId);
        EXPECT_FALSE(CfgVars::doAutoChangeCalCtrlSizeX);
        EXPECT_FALSE(io_page.ctrl(Page::marginId)->isEnabled());
    });
    EXPECT_EQ(boxes.shown().size(), 1U);
}

// Only a step the up-down took lays the pane out and marks the sheet as operated; one refused
// at a limit does neither.
TEST_F(NavigViewPageTest, UpDownMarksTheSheetOnlyForATakenStep)
{
    // One step from a given start value. When taken is false, the setting, the field, the pane and
    // the touched flag must all stay as they were.
    struct Case {
        const char* name;
        int spinId;
        int fieldId;
        int* setting;
        int start;
        int step;  // +1 the up arrow
        bool taken;
    };
    const std::vector<Case> cases{
        {"margin up at 50", Page::marginSpinId, Page::marginId, &CfgVars::calCtrlDistToBorder, 50, +1, false},
        {"margin down at 0", Page::marginSpinId, Page::marginId, &CfgVars::calCtrlDistToBorder, 0, -1, false},
        {"margin down at 50", Page::marginSpinId, Page::marginId, &CfgVars::calCtrlDistToBorder, 50, -1, true},
        {"font down at 11", Page::fontSizeSpinId, Page::fontSizeId, &CfgVars::calCtrlFontSizeUserSpec, 11, -1, false},
        {"font up at 11", Page::fontSizeSpinId, Page::fontSizeId, &CfgVars::calCtrlFontSizeUserSpec, 11, +1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *c.setting = c.start;
        // The pane lives as long as the test, so the calls of the case before have to be dropped.
        pane.calls.clear();
        onPage<Page>([&](OptionsDialog&, Page& io_page) {
            // Reset with the sheet already open, so that only the step itself can set it.
            optionsTouched = false;
            step(io_page, c.spinId, c.step);
            EXPECT_EQ(optionsTouched, c.taken);
            EXPECT_EQ(pane.calls, c.taken ? oneRelayout : std::vector<std::string>{});
            // A margin of 50 stepped down shows 49; stepped up it is refused and still shows 50.
            EXPECT_EQ(io_page.getCtrlText(c.fieldId), std::to_string(c.taken ? c.start + c.step : c.start));
        });
        EXPECT_EQ(*c.setting, c.taken ? c.start + c.step : c.start);
    }
}

TEST_F(NavigViewPageTest, Renders)
{
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        saveRender(io_sheet, "OptionsDialog-09");
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

}  // namespace

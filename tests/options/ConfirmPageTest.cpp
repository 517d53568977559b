/*
 * Checks an options page that sets which actions ask for confirmation and from what number on.
 * Unlike settings applied at once, this page's boxes and thresholds are stored together on OK, and
 * a single bad threshold holds back the whole page. Most tests therefore change the controls in a
 * callback, end with OK or Cancel and then compare CfgVars. Answers to message boxes are queued
 * before the click that raises the box.
 */
#include "OptionsFixture.h"

#include "foundation/MessageBoxes.h"
#include "options/OptConfirmPage.h"
#include "qtplatform/UpDownButtons.h"

namespace {

using Page = OptConfirmPage;

class ConfirmPageTest : public OptionsFixture {
protected:
    // The confirmations start ticked, apart from the one for unselecting, and the thresholds stand
    // at 10, inside the range 2 to 99. In this state the threshold fields are disabled: most open
    // when their box is unticked, the one for unselecting when its box is ticked.
    ConfirmPageTest()
    {
        CfgVars::doConfirmDelete = CfgVars::doConfirmCut = CfgVars::doConfirmCopy = true;
        CfgVars::doConfirmPaste = CfgVars::doConfirmMove = CfgVars::doConfirmInputDlgResDelActions = true;
        CfgVars::doConfirmUnselect = false;
        for (int* limit : {&CfgVars::numConfirmLimitDel, &CfgVars::numConfirmLimitCut, &CfgVars::numConfirmLimitCopy,
                           &CfgVars::numConfirmLimitPaste, &CfgVars::numConfirmLimitMove,
                           &CfgVars::numConfirmLimitUnselect})
            *limit = 10;
    }

    // Runs the sheet on the page; i_act acts on it; then OK. Whether the sheet stayed open.
    bool okStaysOpenAfter(const std::function<void(Page&)>& i_act)
    {
        return okStaysOpenOn<Page>(i_act);
    }

    static void step(Page& io_page, int i_spinId, int i_step)
    {
        // Calls the step directly instead of clicking a button, so it also reaches an up-down
        // whose threshold field is disabled. The cast to a reference throws if the control is of
        // another type.
        dynamic_cast<ui::UpDownButtons&>(*io_page.ctrl(i_spinId)).onStep(i_step);
    }
};

// A threshold outside 2..99 or no whole number keeps the sheet open and stores nothing of the
// page; 2 and 99 are taken with the rest.
TEST_F(ConfirmPageTest, ThresholdsAreCheckedOnOk)
{
    // The message is null for accepted values and is not read for them.
    struct Case {
        const char* typed;
        bool taken;
        const char* message;
    };
    // 1 and 100 lie just outside the range, 2 and 99 are its ends. Empty text and a letter get a
    // message of their own, as they are no whole number at all.
    for (const Case& c : {Case{"1", false, "Bitte geben Sie eine Zahl zwischen 2 und 99 ein!"},
                          Case{"100", false, "Bitte geben Sie eine Zahl zwischen 2 und 99 ein!"},
                          Case{"", false, "Bitte geben Sie eine ganze Zahl ein!"},
                          Case{"x", false, "Bitte geben Sie eine ganze Zahl ein!"}, Case{"2", true, nullptr},
                          Case{"99", true, nullptr}}) {
        SCOPED_TRACE(c.typed);
        // Set again for each case, since an accepted one stores its threshold and the unticked
        // paste box.
        CfgVars::numConfirmLimitCut = 10;
        CfgVars::doConfirmPaste = true;
        const std::size_t shownBefore = boxes.shown().size();
        const bool stayed = okStaysOpenAfter([&](Page& io_page) {
            // A second, valid change on the page: it must be dropped with the bad threshold and
            // stored with a good one.
            click(io_page, Page::pasteId);
            // The cut confirmation is ticked here, so its threshold field is disabled, and OK
            // checks it all the same.
            io_page.setCtrlText(Page::cutLimitId, c.typed);
        });
        EXPECT_EQ(stayed, !c.taken);
        // std::stoi runs for accepted texts only; it would throw for the empty text and for "x".
        EXPECT_EQ(CfgVars::numConfirmLimitCut, c.taken ? std::stoi(c.typed) : 10);
        EXPECT_EQ(CfgVars::doConfirmPaste, !c.taken) << "nothing of the page stored on a refusal";
        if (!c.taken) {
            ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
            EXPECT_EQ(boxes.shown().back().text, c.message);
        }
    }
}

// A step starts from the value stepped or shown last, never from a typed number; it stops at 2
// and 99 and steps a disabled threshold too.
TEST_F(ConfirmPageTest, UpDownStepsFromTheLastSteppedValueWithinTheRange)
{
    // Each of these two starts at an end of the range, so the first step beyond it must change
    // nothing.
    CfgVars::numConfirmLimitDel = 99;
    CfgVars::numConfirmLimitCut = 2;
    okStaysOpenAfter([&](Page& io_page) {
        step(io_page, 1296, 1);
        EXPECT_EQ(io_page.getCtrlText(Page::deleteLimitId), "99");
        ASSERT_FALSE(io_page.ctrl(Page::cutLimitId)->isEnabled());
        // The up-down stays enabled while its threshold field is not, which is why the steps below
        // must work.
        EXPECT_TRUE(io_page.ctrl(1298)->isEnabled());
        step(io_page, 1298, -1);
        EXPECT_EQ(io_page.getCtrlText(Page::cutLimitId), "2");
        step(io_page, 1298, 1);
        EXPECT_EQ(io_page.getCtrlText(Page::cutLimitId), "3");
        // The 50 is written into the field but never stepped to. The step up starts from the 10
        // shown on opening and gives 11, not 51.
        io_page.setCtrlText(Page::pasteLimitId, "50");
        step(io_page, 1300, 1);
        EXPECT_EQ(io_page.getCtrlText(Page::pasteLimitId), "11");
        EXPECT_TRUE(optionsTouched);
    });
    // OK stores what the field shows after the step, so the 50 leaves no trace.
    EXPECT_EQ(CfgVars::numConfirmLimitPaste, 11);
    EXPECT_EQ(CfgVars::numConfirmLimitCut, 3);
    EXPECT_EQ(CfgVars::numConfirmLimitDel, 99);
}

// After a refused OK each leave of the page repeats the range message and lets the user go; only
// a field without a whole number keeps the user on the page.
TEST_F(ConfirmPageTest, AfterARefusedOkLeavingRepeatsTheRangeMessage)
{
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        Page& page = pageOf<Page>(io_sheet);
        // A whole number outside the range: OK refuses it, yet leaving the page is allowed.
        page.setCtrlText(Page::cutLimitId, "1");
        EXPECT_TRUE(clickOkStaysOpen(io_sheet));
        const std::size_t before = boxes.shown().size();
        EXPECT_TRUE(io_sheet.showPageOfIndex(0));
        ASSERT_EQ(boxes.shown().size(), before + 1);
        EXPECT_EQ(boxes.shown().back().text, "Bitte geben Sie eine Zahl zwischen 2 und 99 ein!");
        ASSERT_TRUE(io_sheet.showPageOfIndex(Page::pageIndex));
        // No whole number, so this time the switch itself fails and the page stays in front.
        page.setCtrlText(Page::cutLimitId, "x");
        EXPECT_FALSE(io_sheet.showPageOfIndex(0));
        // Cancel closes the sheet even with the "x" still in the field, and the threshold keeps
        // its 10.
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
    EXPECT_EQ(CfgVars::numConfirmLimitCut, 10);
}

// Unticking a recommended confirmation asks; the first button keeps it as it was, the second
// switches it off and opens its threshold. Cut and paste ask nothing.
TEST_F(ConfirmPageTest, RecommendedConfirmationsAskBeforeTheyGoOff)
{
    struct Case {
        int boxId;
        int limitId;  // 0: none
        bool asks;
    };
    // The box for the entry buttons has no threshold, so its 0 skips the checks of a threshold
    // field.
    for (const Case& c : {Case{Page::deleteId, Page::deleteLimitId, true}, Case{Page::copyId, Page::copyLimitId, true},
                          Case{Page::moveId, Page::moveLimitId, true}, Case{Page::entryButtonsId, 0, true},
                          Case{Page::cutId, Page::cutLimitId, false}, Case{Page::pasteId, Page::pasteLimitId, false}}) {
        SCOPED_TRACE(c.boxId);
        runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
            Page& page = pageOf<Page>(io_sheet);
            if (c.limitId != 0) {
                EXPECT_FALSE(page.ctrl(c.limitId)->isEnabled());
            }
            const std::size_t shownBefore = boxes.shown().size();
            // Cut and paste show no box, so an answer queued for them would wait for a later one.
            if (c.asks)
                boxes.queueAnswer(IDYES_MBRESULT);
            click(page, c.boxId);
            EXPECT_EQ(boxes.shown().size(), shownBefore + (c.asks ? 1 : 0));
            // After one click the asking boxes are still ticked, while cut and paste are already
            // off.
            EXPECT_EQ(page.isCtrlChecked(c.boxId), c.asks) << "the first button keeps it";
            EXPECT_EQ(optionsTouched, !c.asks) << "a kept confirmation changed nothing";
            if (c.asks && c.limitId != 0) {
                EXPECT_FALSE(page.ctrl(c.limitId)->isEnabled());
            }
            if (c.asks) {
                EXPECT_EQ(boxes.shown().back().buttons.at(0).text, "Best\xe4tigung aktiviert lassen (EMPFOHLEN)");
                // The second try answers No, so from here on the box is off in every case and its
                // threshold must be open.
                boxes.queueAnswer(IDNO_MBRESULT);
                click(page, c.boxId);
                EXPECT_FALSE(page.isCtrlChecked(c.boxId));
            }
            if (c.limitId != 0) {
                EXPECT_TRUE(page.ctrl(c.limitId)->isEnabled());
            }
            click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
        // The boxes went off on the page alone, so after Cancel the settings are still on.
        EXPECT_TRUE(CfgVars::doConfirmDelete && CfgVars::doConfirmInputDlgResDelActions) << "Cancel drops all";
    }
}

// This threshold works the other way round from the others: it opens when its box is ticked. The
// box starts unticked, so three clicks leave it ticked, and OK stores it with the 3.
TEST_F(ConfirmPageTest, UnselectThresholdFollowsItsBox)
{
    okStaysOpenAfter([&](Page& io_page) {
        EXPECT_FALSE(io_page.ctrl(Page::unselectLimitId)->isEnabled());
        click(io_page, Page::unselectId);
        EXPECT_TRUE(io_page.ctrl(Page::unselectLimitId)->isEnabled());
        click(io_page, Page::unselectId);
        EXPECT_FALSE(io_page.ctrl(Page::unselectLimitId)->isEnabled());
        click(io_page, Page::unselectId);
        io_page.setCtrlText(Page::unselectLimitId, "3");
    });
    EXPECT_TRUE(CfgVars::doConfirmUnselect);
    EXPECT_EQ(CfgVars::numConfirmLimitUnselect, 3);
}

TEST_F(ConfirmPageTest, Renders)
{
    // Has no expectations of its own: it saves the page as a picture and cancels, so no setting is
    // stored.
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        saveRender(io_sheet, "OptionsDialog-12");
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

}  // namespace

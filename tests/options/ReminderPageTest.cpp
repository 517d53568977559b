#include "OptionsFixture.h"

#include "foundation/SettingsChangeFlags.h"
#include "options/OptReminderPage.h"
#include "qtplatform/UpDownButtons.h"

#include <QComboBox>

namespace {

using Page = OptReminderPage;

class ReminderPageTest : public OptionsFixture {
protected:
    ReminderPageTest()
    {
        CfgVars::alarmDlgFontMode = 1;
        CfgVars::alarmDlgFontPointSizeUserSpec = 11;
        CfgVars::alarmDlgFontWeight = 0;
        CfgVars::defaultRemindButtonIdx = 1;
    }

    // Runs the sheet on the page; i_act acts on it; the sheet is then cancelled unless it ended.
    void onReminderPage(const std::function<void(OptionsDialog&, Page&)>& i_act)
    {
        onPage<Page>(i_act);
    }

    // Types into the size field and leaves it for the weight list, as the user does.
    static void typeSizeAndLeave(Page& io_page, const std::string& i_text)
    {
        io_page.ctrl(Page::fontSizeId)->setFocus();
        io_page.setCtrlText(Page::fontSizeId, i_text);
        io_page.ctrl(Page::fontWeightId)->setFocus();
    }
};

// The size field: a size in 10 to 15 is taken on leaving it; anything else is named, stays in
// the field for correcting and keeps the sheet open on OK, which shows no second message.
TEST_F(ReminderPageTest, FontSizeIsCheckedOnLeavingTheField)
{
    struct Case {
        const char* typed;
        bool taken;
    };
    for (const Case& c : {Case{"16", false}, Case{"9", false}, Case{"abc", false}, Case{"99999999999", false},
                          Case{"12", true}, Case{"15", true}}) {
        SCOPED_TRACE(c.typed);
        CfgVars::alarmDlgFontPointSizeUserSpec = 11;
        const std::size_t shownBefore = boxes.shown().size();
        bool stayed = false;
        onReminderPage([&](OptionsDialog& io_sheet, Page& io_page) {
            QApplication::setActiveWindow(&io_sheet);
            typeSizeAndLeave(io_page, c.typed);
            EXPECT_EQ(CfgVars::alarmDlgFontPointSizeUserSpec, c.taken ? std::stoi(c.typed) : 11);
            EXPECT_EQ(io_page.getCtrlText(Page::fontSizeId), c.typed);
            stayed = clickOkStaysOpen(io_sheet);
        });
        EXPECT_EQ(stayed, !c.taken);
        EXPECT_EQ(boxes.shown().size(), shownBefore + (c.taken ? 0 : 1)) << "on leaving only: OK does nothing here";
        if (!c.taken) {
            EXPECT_EQ(boxes.shown().back().title, "Eingegebener Wert liegt au\xdf" "erhalb des zul\xe4ssigen Bereichs");
        }
    }
}

// Unticking the direct choice only disables the size and the weight: a refused size stays in its
// field and still keeps the sheet open.
TEST_F(ReminderPageTest, UntickingTheDirectChoiceOnlyDisablesItsFields)
{
    onReminderPage([&](OptionsDialog& io_sheet, Page& io_page) {
        io_page.setCtrlText(Page::fontSizeId, "16");
        EXPECT_FALSE(io_page.checkFontSize());
        EXPECT_TRUE(clickOkStaysOpen(io_sheet));
        click(io_page, Page::directFontId);
        EXPECT_FALSE(io_page.ctrl(Page::fontSizeId)->isEnabled());
        EXPECT_FALSE(io_page.ctrl(Page::fontWeightId)->isEnabled());
        EXPECT_EQ(io_page.getCtrlText(Page::fontSizeId), "16");
        EXPECT_FALSE(io_page.getIsInputValid());
        EXPECT_TRUE(clickOkStaysOpen(io_sheet));
    });
    EXPECT_EQ(CfgVars::alarmDlgFontPointSizeUserSpec, 11);
}

// Without the direct choice the size is still kept: a stepped size is stored by leaving the page
// and by OK, and OK checks the size it finds.
TEST_F(ReminderPageTest, TheSizeCountsWithoutTheDirectChoice)
{
    CfgVars::alarmDlgFontMode = 0;
    bool stayed = true;
    onReminderPage([&](OptionsDialog& io_sheet, Page& io_page) {
        EXPECT_FALSE(io_page.ctrl(Page::fontSizeId)->isEnabled());
        dynamic_cast<ui::UpDownButtons&>(*io_page.ctrl(Page::fontSizeSpinId)).onStep(1);
        EXPECT_EQ(io_page.getCtrlText(Page::fontSizeId), "12");
        ASSERT_TRUE(io_sheet.showPageOfIndex(0));
        EXPECT_EQ(CfgVars::alarmDlgFontPointSizeUserSpec, 12) << "on leaving the page";
        ASSERT_TRUE(io_sheet.showPageOfIndex(Page::pageIndex));
        dynamic_cast<ui::UpDownButtons&>(*io_page.ctrl(Page::fontSizeSpinId)).onStep(1);
        stayed = clickOkStaysOpen(io_sheet);
    });
    EXPECT_FALSE(stayed);
    EXPECT_EQ(CfgVars::alarmDlgFontPointSizeUserSpec, 13);
    EXPECT_EQ(CfgVars::alarmDlgFontMode, 0);

    const std::size_t shownBefore = boxes.shown().size();
    onReminderPage([&](OptionsDialog& io_sheet, Page& io_page) {
        io_page.setCtrlText(Page::fontSizeId, "16");
        stayed = clickOkStaysOpen(io_sheet);
    });
    EXPECT_TRUE(stayed);
    ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
    EXPECT_EQ(boxes.shown().back().title, "Eingegebener Wert liegt au\xdf" "erhalb des zul\xe4ssigen Bereichs");
    EXPECT_EQ(CfgVars::alarmDlgFontPointSizeUserSpec, 13);
}

TEST_F(ReminderPageTest, UpDownStepsTheSizeWithinItsRange)
{
    CfgVars::alarmDlgFontPointSizeUserSpec = 14;
    onReminderPage([&](OptionsDialog& io_sheet, Page& io_page) {
        auto& spin = dynamic_cast<ui::UpDownButtons&>(*io_page.ctrl(Page::fontSizeSpinId));
        spin.onStep(1);
        spin.onStep(1);
        EXPECT_EQ(io_page.getCtrlText(Page::fontSizeId), "15");
        click(io_sheet, ui::IDOK_DLGRESULT);
    });
    EXPECT_EQ(CfgVars::alarmDlgFontPointSizeUserSpec, 15);
}

// The up-down steps from the size it stepped to last, not from a typed one, and leaves the field
// alone at the ends of the range.
TEST_F(ReminderPageTest, UpDownStepsFromTheSizeSteppedToLast)
{
    struct Case {
        int stored;
        const char* typed;
        int step;
        const char* shown;
    };
    for (const Case& c : {Case{11, "13", 1, "12"}, Case{15, "12", 1, "12"}, Case{10, "12", -1, "12"}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " " + c.typed);
        CfgVars::alarmDlgFontPointSizeUserSpec = c.stored;
        optionsTouched = false;
        onReminderPage([&](OptionsDialog&, Page& io_page) {
            io_page.setCtrlText(Page::fontSizeId, c.typed);
            dynamic_cast<ui::UpDownButtons&>(*io_page.ctrl(Page::fontSizeSpinId)).onStep(c.step);
            EXPECT_EQ(io_page.getCtrlText(Page::fontSizeId), c.shown);
            EXPECT_TRUE(optionsTouched);
        });
    }
}

// After an OK that refused the size, leaving the page names the size again but lets the user go;
// the sheet still does not close.
TEST_F(ReminderPageTest, ARefusedSizeDoesNotHoldTheUserOnThePage)
{
    onReminderPage([&](OptionsDialog& io_sheet, Page& io_page) {
        io_page.setCtrlText(Page::fontSizeId, "16");
        EXPECT_TRUE(clickOkStaysOpen(io_sheet));
        const std::size_t shownBefore = boxes.shown().size();
        EXPECT_TRUE(io_sheet.showPageOfIndex(0));
        EXPECT_EQ(boxes.shown().size(), shownBefore + 1);
        EXPECT_FALSE(io_page.getIsInputValid());
        EXPECT_TRUE(clickOkStaysOpen(io_sheet));
    });
    EXPECT_EQ(CfgVars::alarmDlgFontPointSizeUserSpec, 11);
}

TEST_F(ReminderPageTest, WeightAppliesAtOnceAndDefaultButtonOnOk)
{
    settingsChanged = false;
    onReminderPage([&](OptionsDialog&, Page& io_page) {
        EXPECT_EQ(io_page.getCtrlText(Page::defaultButtonId), "  JA, nochmal  ");
        auto* weight = static_cast<QComboBox*>(io_page.ctrl(Page::fontWeightId));
        weight->setCurrentIndex(1);
        emit weight->activated(1);
        EXPECT_EQ(CfgVars::alarmDlgFontWeight, 1);
    });
    EXPECT_EQ(CfgVars::alarmDlgFontWeight, 1) << "kept after Cancel";
    EXPECT_TRUE(settingsChanged);
    EXPECT_EQ(CfgVars::defaultRemindButtonIdx, 1);
    onReminderPage([&](OptionsDialog& io_sheet, Page& io_page) {
        EXPECT_EQ(io_page.getCtrlText(Page::fontWeightId), " Fett ");
        io_page.setCtrlText(Page::defaultButtonId, " NEIN, nicht mehr ");
        click(io_page, Page::beepId);
        click(io_sheet, ui::IDOK_DLGRESULT);
    });
    EXPECT_EQ(CfgVars::defaultRemindButtonIdx, 0);
    settingsChanged = false;
}

TEST_F(ReminderPageTest, Renders)
{
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        saveRender(io_sheet, "OptionsDialog-03");
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

}  // namespace

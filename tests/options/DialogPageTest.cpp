/*
 * Drives the real controls of one options page and reads the results back from CfgVars. The
 * fixture stores known values first, as the page fills its controls from them; a test then opens a
 * sheet, acts on it in a callback and checks the settings there and after the sheet has ended.
 * onPage ends the sheet with Cancel, so a setting that outlives it was stored at once, while
 * okStaysOpenOn presses OK and shows what is taken only then. Answers to message boxes and actions
 * for a second sheet must be prepared before the click that opens them, because that click returns
 * only when they are closed.
 */
#include "OptionsFixture.h"

#include "dialogs/CColorButton.h"
#include "foundation/MessageBoxes.h"
#include "messages/DialogFontSizes.h"
#include "options/OptAllViewsPresentPage.h"
#include "options/OptDialogPage.h"
#include "options/OptStartEndPathes.h"
#include "qtplatform/UpDownButtons.h"

#include <QComboBox>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

namespace {

using Page = OptDialogPage;

// GoogleTest builds a new fixture for each test, so the values stored by the constructor are the
// common starting point; a test overrides single ones before it opens its sheet.
class DialogPageTest : public OptionsFixture {
protected:
    DialogPageTest()
    {
        // Mode 1 is the one that enables the point size field, so tests can type or step a size
        // without choosing a mode first. The size 12 lies inside 10..13 and leaves room for a step
        // either way.
        CfgVars::mainDlgsFontSizeMode = 1;
        CfgVars::dlgFontPointSizePtsUserSpec = 12;
        CfgVars::msgDlgsFontSizeMode = 0;
        // The hint size list test relies on this 4: with a lowest offered index of 2 it has to
        // show as entry 4 - 2 = 2.
        CfgVars::msgDlgsFontSizeFixIdx = 4;
        CfgVars::highResoMonDetType = 0;
        CfgVars::dlgFontSizeAlgoIdx = 1;
    }

    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice by the user, so
    // the signal is emitted by hand to make the page react. The cast is unchecked: i_listId must
    // be the id of a QComboBox.
    static void choose(Page& io_page, int i_listId, int i_index)
    {
        auto* list = static_cast<QComboBox*>(io_page.ctrl(i_listId));
        list->setCurrentIndex(i_index);
        emit list->activated(i_index);
    }

    // These two variables live outside CfgVars. The guards last as long as the fixture, so a value
    // changed in one test does not reach the next.
    RestoreOnExit<bool> warning{showHighResoWarning};
    RestoreOnExit<int> fontPoints{dialogFontPoints};
};

// A typed size is taken on OK: outside 10..13, however many digits it has, it is named as a number
// in the message and limited to 10 or 13; the sheet closes either way.
TEST_F(DialogPageTest, TypedPointSizeIsLimitedOnOk)
{
    struct Case {
        const char* typed;
        const char* named;  // nullptr: no message
        int stored;
    };
    // For "014" the number is 14: the message names 14 and the limit stores 13. For "1x" the
    // letter is not accepted, which leaves 1, raised to 10. The text of 30 digits is beyond 64
    // bits and still has to be named in full.
    for (const Case& c :
         {Case{"9", "auf 9 Punkte eingestellt. \n\nDer Wert wird daher auf 10 Punkte begrenzt!", 10},
          Case{"0", "auf 0 Punkte eingestellt. \n\nDer Wert wird daher auf 10 Punkte begrenzt!", 10},
          // The message names the number, not the digits as typed.
          Case{"09", "auf 9 Punkte eingestellt. \n\nDer Wert wird daher auf 10 Punkte begrenzt!", 10},
          Case{"00", "auf 0 Punkte eingestellt. \n\nDer Wert wird daher auf 10 Punkte begrenzt!", 10},
          Case{"014", "auf 14 Punkte eingestellt. \n\nDer Wert wird daher auf 13 Punkte begrenzt!", 13},
          Case{"012", nullptr, 12},
          Case{"20", "auf 20 Punkte eingestellt. \n\nDer Wert wird daher auf 13 Punkte begrenzt!", 13},
          Case{"1234567890", "auf 1234567890 Punkte eingestellt. \n\nDer Wert wird daher auf 13 Punkte begrenzt!", 13},
          Case{"123456789012345678901234567890",
               "auf 123456789012345678901234567890 Punkte eingestellt. \n\nDer Wert wird daher auf 13 Punkte begrenzt!",
               13},
          // The field takes no letter.
          Case{"1x", "auf 1 Punkte eingestellt. \n\nDer Wert wird daher auf 10 Punkte begrenzt!", 10},
          Case{"11", nullptr, 11}}) {
        SCOPED_TRACE(c.typed);
        // The case before has stored its own result, so each case starts again from 12.
        CfgVars::dlgFontPointSizePtsUserSpec = 12;
        const std::size_t boxesBefore = boxes.shown().size();
        EXPECT_FALSE(okStaysOpenOn<Page>([&](Page& io_page) { typeInto(io_page, Page::pointSizeId, c.typed); }));
        EXPECT_EQ(CfgVars::dlgFontPointSizePtsUserSpec, c.stored);
        // The list of boxes keeps growing over the loop, so only the difference counts: one more
        // if a message is expected, otherwise none. ASSERT also keeps back() below from running on
        // an empty list.
        ASSERT_EQ(boxes.shown().size(), boxesBefore + (c.named != nullptr ? 1 : 0));
        if (c.named != nullptr) {
            EXPECT_NE(boxes.shown().back().text.find(c.named), std::string::npos) << boxes.shown().back().text;
            EXPECT_NE(boxes.shown().back().text.find("Anzeige-Skalierung"), std::string::npos);
        }
    }
}

// At the end of the range a step leaves the number alone but still sets optionsTouched, and the
// step back counts from the unchanged number: 13 stays 13 on +1 and then becomes 12; 10 stays 10
// on -1 and then becomes 11.
TEST_F(DialogPageTest, UpDownStopsAtTheRangeButCountsAsTouched)
{
    struct Case {
        int stored;
        int step;
    };
    for (const Case& c : {Case{13, +1}, Case{10, -1}}) {
        SCOPED_TRACE(c.stored);
        CfgVars::dlgFontPointSizePtsUserSpec = c.stored;
        onPage<Page>([&](OptionsDialog&, Page& io_page) {
            // The flag has to start as false, or the check after the step would prove nothing.
            EXPECT_FALSE(optionsTouched);
            // The step handler is called directly instead of clicking an arrow. Casting to a
            // reference throws std::bad_cast if the control is no up-down, so a wrong id fails the
            // test.
            dynamic_cast<ui::UpDownButtons&>(*io_page.ctrl(Page::pointSizeSpinId)).onStep(c.step);
            EXPECT_EQ(io_page.getCtrlText(Page::pointSizeId), std::to_string(c.stored));
            EXPECT_TRUE(optionsTouched);
            dynamic_cast<ui::UpDownButtons&>(*io_page.ctrl(Page::pointSizeSpinId)).onStep(-c.step);
        });
        // 13 - 1 = 12 and 10 - (-1) = 11. The sheet has been cancelled by now, so the value must
        // have been stored by the step itself.
        EXPECT_EQ(CfgVars::dlgFontPointSizePtsUserSpec, c.stored - c.step) << "the step back is taken at once";
    }
    // A step starts from the size taken last, not from a typed one.
    CfgVars::dlgFontPointSizePtsUserSpec = 12;
    // Setting the text does not store it: the size taken last is still 12, so one step up shows 12
    // + 1 = 13 and not 10 + 1 = 11.
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        io_page.setCtrlText(Page::pointSizeId, "10");
        dynamic_cast<ui::UpDownButtons&>(*io_page.ctrl(Page::pointSizeSpinId)).onStep(1);
        EXPECT_EQ(io_page.getCtrlText(Page::pointSizeId), "13");
    });
    EXPECT_EQ(CfgVars::dlgFontPointSizePtsUserSpec, 13);
}

// Each font mode applies at once and enables the controls that count in it.
TEST_F(DialogPageTest, FontModeRadiosEnableTheirControls)
{
    // The flags tell which controls are enabled in the mode. For the point size and the computed
    // size they also tell whether the field shows a text, as a disabled one is emptied.
    struct Case {
        int mode;
        bool pointSize, computed, algorithm, seeAbove;
    };
    const Case cases[] = {{0, false, false, false, false},
                          {1, true, false, false, false},
                          {2, false, true, true, false},
                          {3, false, true, true, true}};
    // All rows run on the same open page, so each one also checks that the controls of the mode
    // before it were switched back.
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mode);
            // The radio buttons have consecutive ids in the order of the stored modes: mode 2 is
            // firstFontModeId + 2. Other tests here use the same sum, so an id inserted between
            // them would break those too.
            click(io_page, Page::firstFontModeId + c.mode);
            EXPECT_EQ(CfgVars::mainDlgsFontSizeMode, c.mode);
            EXPECT_EQ(io_page.ctrl(Page::pointSizeId)->isEnabled(), c.pointSize);
            EXPECT_TRUE(io_page.ctrl(Page::pointSizeSpinId)->isEnabled()) << "the up-down is never disabled";
            EXPECT_EQ(io_page.getCtrlText(Page::pointSizeId).empty(), !c.pointSize);
            EXPECT_EQ(io_page.ctrl(Page::computedSizeId)->isEnabled(), c.computed);
            EXPECT_EQ(io_page.getCtrlText(Page::computedSizeId).empty(), !c.computed);
            EXPECT_EQ(io_page.ctrl(Page::algorithmId)->isEnabled(), c.algorithm);
            EXPECT_EQ(io_page.ctrl(Page::seeAboveLabelId)->isEnabled(), c.seeAbove);
            EXPECT_TRUE(io_page.isCtrlChecked(Page::hintFollowsViewId)) << "the other group keeps its choice";
        }
        // Choosing a font mode stores it without setting optionsTouched, unlike a step of the
        // up-down or the reset.
        EXPECT_FALSE(optionsTouched);
    });
}

// Hint mode 0 from the fixture leaves the size list disabled. Choosing the fixed size stores mode
// 1, enables the list and hides the three size buttons, while the button that tests the hint
// stays.
TEST_F(DialogPageTest, ConstantHintSizeHidesTheSizeButtonsAndOffersTheList)
{
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        EXPECT_FALSE(io_page.ctrl(Page::hintSizeId)->isEnabled());
        click(io_page, Page::hintFixedId);
        EXPECT_EQ(CfgVars::msgDlgsFontSizeMode, 1);
        EXPECT_TRUE(io_page.ctrl(Page::hintSizeId)->isEnabled());
        // isHidden asks about the widget itself; isVisible would also be false if only a parent
        // were off the screen.
        for (const int id : {Page::smallerId, Page::normalSizeId, Page::largerId})
            EXPECT_TRUE(io_page.ctrl(id)->isHidden()) << id;
        EXPECT_FALSE(io_page.ctrl(Page::testHintId)->isHidden());
    });
    EXPECT_EQ(CfgVars::msgDlgsFontSizeMode, 1) << "kept after Cancel";
}

// The size buttons' colours: text, face, hovered text, hovered face.
TEST_F(DialogPageTest, SizeButtonColours)
{
    struct Case {
        int id;
        std::array<std::uint32_t, 4> colours;
    };
    const Case cases[] = {
        {Page::smallerId, {0x8080FF, 0x808080, 0x8080FF, 0x303030}},
        {Page::normalSizeId, {0xFF0000, 0x808080, 0xFFF0A0, 0x303030}},
        {Page::largerId, {0x00E000, 0x808080, 0x00E000, 0x303030}},
    };
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            // The colours are read from the button's fields, so nothing has to be painted or
            // hovered. The cast throws if the control is of another class.
            const auto& button = dynamic_cast<const CColorButton&>(*io_page.ctrl(c.id));
            // The extra parentheses keep the commas inside the braces from being taken as
            // separators of the macro's arguments.
            EXPECT_EQ((std::array{button.textColour, button.bgColour, button.hoverTextColour, button.hoverBgColour}),
                      c.colours);
        }
    });
}

// On a screen whose smallest offered hint size is index 2, the list's first entry is index 2.
TEST_F(DialogPageTest, HintSizeListStartsAtTheLowestOfferedIndex)
{
    // The lowest offered index follows from the described screen, so the description has to come
    // before the page fills its list. The assertion ends the test if it no longer gives 2, as the
    // numbers below rest on that.
    ScreenSnapshot::describe(1280, 800, 96, false);
    ASSERT_EQ(getMsgDlgFontSizeIdxMin(), 2);
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        // Entry and stored index differ by the lowest offered index: the stored 4 shows as entry 4
        // - 2 = 2, and choosing entry 0 stores 0 + 2 = 2.
        auto* list = static_cast<QComboBox*>(io_page.ctrl(Page::hintSizeId));
        EXPECT_EQ(list->currentIndex(), 2) << "index 4 is the third entry";
        EXPECT_EQ(list->itemText(0), QStringLiteral("Kleine Schriftgr\u00f6\u00dfe"));
        choose(io_page, Page::hintSizeId, 0);
        EXPECT_EQ(CfgVars::msgDlgsFontSizeFixIdx, 2);
    });
    EXPECT_EQ(CfgVars::msgDlgsFontSizeFixIdx, 2);
}

// Overriding the detection of a high-resolution screen at a desktop scaling of 200 % asks first,
// also where the window system scales whole windows and the logical DPI stays 96; the question
// can be switched off for the run.
TEST_F(DialogPageTest, OverridingTheHighResolutionDetectionWarns)
{
    ScreenSnapshot::describe(1920, 1080, 96, true);
    // 192 is twice 96 DPI, thus 200 %, while the screen above is described with 96. The question
    // can therefore only come from looking at the desktop scaling.
    desktopScalingDpi = 192;
    showHighResoWarning = true;
    // For this list the position of the entry and the stored value are the same number.
    constexpr int never = 2;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        // The answer is queued first because choose returns only after the question is closed. Yes
        // drops the change: the setting stays 0 and the list goes back to the automatic entry.
        boxes.queueAnswer(IDYES_MBRESULT);
        choose(io_page, Page::monitorId, never);
        // A failed ASSERT in a lambda leaves only the lambda; the checks after onPage still run.
        ASSERT_EQ(boxes.shown().size(), 1U);
        EXPECT_EQ(boxes.shown().back().title,
                  "Wichtiger Hinweis zur Einstellung als \"hochaufl\xf6sender Monitor\"");
        EXPECT_EQ(CfgVars::highResoMonDetType, 0);
        EXPECT_EQ(io_page.getCtrlText(Page::monitorId), "Automatisch ermitteln (empfohlen)");
        // No keeps the choice, and the true given along with it clears showHighResoWarning.
        boxes.queueAnswer(IDNO_MBRESULT, true);
        choose(io_page, Page::monitorId, never);
        EXPECT_EQ(CfgVars::highResoMonDetType, never);
        EXPECT_FALSE(showHighResoWarning);
        // Going back to 0 first makes the next choice a real change again. With the flag off the
        // count of boxes stays at 2.
        choose(io_page, Page::monitorId, 0);
        choose(io_page, Page::monitorId, never);
        EXPECT_EQ(boxes.shown().size(), 2U) << "no second question in this run";
    });
    EXPECT_EQ(CfgVars::highResoMonDetType, never) << "at once";
}

// The reset asks before it acts and goes on after Yes. Starting from mode 2, which is neither the
// fixture's 1 nor the default 0, shows that the 0 really comes from the reset; the radio buttons
// have to follow the setting.
TEST_F(DialogPageTest, ResetReturnsToTheDefaultFontMode)
{
    CfgVars::mainDlgsFontSizeMode = 2;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        boxes.queueAnswer(IDYES_MBRESULT);
        click(io_page, Page::fontResetId);
        EXPECT_EQ(CfgVars::mainDlgsFontSizeMode, 0);
        EXPECT_TRUE(io_page.isCtrlChecked(Page::firstFontModeId));
        EXPECT_FALSE(io_page.isCtrlChecked(Page::firstFontModeId + 2));
        EXPECT_TRUE(optionsTouched);
    });
    EXPECT_EQ(CfgVars::mainDlgsFontSizeMode, 0);
}

// The radio buttons store at once, so their modes 2 and 1 outlive Cancel. The two check boxes are
// stored on OK, so after Cancel their settings are as before.
TEST_F(DialogPageTest, CancelKeepsTheRadiosAndDropsTheBoxes)
{
    CfgVars::doShowOsBgColorForEditFlds = false;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        click(io_page, Page::firstFontModeId + 2);
        click(io_page, Page::hintFixedId);
        click(io_page, Page::colouredId);
        click(io_page, Page::osEditColourId);
    });
    EXPECT_EQ(CfgVars::mainDlgsFontSizeMode, 2);
    EXPECT_EQ(CfgVars::msgDlgsFontSizeMode, 1);
    EXPECT_TRUE(CfgVars::doShowColoredDialogs);
    EXPECT_FALSE(CfgVars::doShowOsBgColorForEditFlds);
    // The new sheet fills the box from the setting, which is still true, so one click unchecks it
    // and OK stores false.
    EXPECT_FALSE(okStaysOpenOn<Page>([&](Page& io_page) { click(io_page, Page::colouredId); }));
    EXPECT_FALSE(CfgVars::doShowColoredDialogs) << "taken on OK";
}

// The buttons act on the open calendar, whose controller records the calls. The expected list
// follows the order of the clicks, with larger before normal size, so the loop and the list must
// be changed together.
TEST_F(DialogPageTest, TestButtonsActOnTheView)
{
    const OpenCalendar calendar;
    CfgVars::doShowNewEventInputHint = true;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        for (const int id : {Page::testHintId, Page::smallerId, Page::largerId, Page::normalSizeId, Page::testEntryId})
            click(io_page, id);
    });
    const std::vector<std::string> expected{"showAboutBox()", "changeFontSize(-1)", "changeFontSize(1)",
                                            "restoreNormalSizes()", "newEvent()"};
    EXPECT_EQ(calendar.controller.calls, expected);
    EXPECT_TRUE(CfgVars::doShowNewEventInputHint) << "held off for the test only";
}

// What a second sheet opened by the test button stores survives OK on the first sheet, and the
// first sheet keeps the choices made on it before, whether the second sheet ends by OK or Cancel.
TEST_F(DialogPageTest, SecondSheetsSettingsAndFirstSheetsChoicesBothSurvive)
{
    for (const int secondEnd : {ui::IDOK_DLGRESULT, ui::IDCANCEL_DLGRESULT}) {
        SCOPED_TRACE(secondEnd);
        // The second sheet chooses mode 2, which counts only if it ends with OK; after Cancel the
        // 0 stored below has to remain.
        const int searchMode = secondEnd == ui::IDOK_DLGRESULT ? 2 : 0;
        OpenCalendar calendar;
        installOptionsDialog();
        // The test button of the first sheet arrives here and opens the second sheet while the
        // first one is still running.
        calendar.view.onShowOptions = [] { showOptionsDialog(16); };
        CfgVars::evDataFileSearchMode = 0;
        CfgVars::doShowColoredDialogs = true;
        // The first sheet starts on the page with the search mode, so it has already read the old
        // 0 when the second sheet stores 2. Its OK could then write that old value back, which is
        // what the test rules out.
        const int result = runSheet(OptStartEndPathes::pageIndex, [&](OptionsDialog& io_sheet) {
            ASSERT_TRUE(io_sheet.showPageOfIndex(Page::pageIndex));
            // The box starts checked, so this click unchecks it; the setting itself waits for OK.
            click(pageOf<Page>(io_sheet), Page::colouredId);
            // This must be registered before the click on testOptionsId, which does not return
            // until the second sheet has ended.
            whenShown<OptionsDialog>([secondEnd](OptionsDialog& io_second) {
                EXPECT_EQ(io_second.getActiveIndex(), Page::pageIndex);
                ASSERT_TRUE(io_second.showPageOfIndex(OptStartEndPathes::pageIndex));
                click(pageOf<OptStartEndPathes>(io_second), OptStartEndPathes::firstSearchModeId + 2);
                click(io_second, secondEnd);
            });
            click(pageOf<Page>(io_sheet), Page::testOptionsId);
            EXPECT_EQ(CfgVars::evDataFileSearchMode, searchMode);
            EXPECT_EQ(io_sheet.getActiveIndex(), Page::pageIndex);
            EXPECT_FALSE(pageOf<Page>(io_sheet).isCtrlChecked(Page::colouredId));
            click(io_sheet, ui::IDOK_DLGRESULT);
        });
        // The runner is taken out so that it does not stay behind for later tests; each round of
        // the loop installs it anew.
        setOptionsDialogRunner({});
        EXPECT_EQ(result, ui::IDOK_DLGRESULT);
        EXPECT_EQ(calendar.view.optionsShown, 1);
        EXPECT_EQ(CfgVars::evDataFileSearchMode, searchMode);
        EXPECT_FALSE(CfgVars::doShowColoredDialogs);
    }
}

// A setting the second sheet stored is written again on the first sheet's OK only while the first
// sheet left it as it was before: a change made afterwards on the first sheet stays.
TEST_F(DialogPageTest, FirstSheetsLaterChangeOutlastsTheSecondSheet)
{
    using SheetAction = std::function<void(OptionsDialog&)>;
    // These helpers build the actions for the table. The inner lambdas capture by value because
    // they run after the helper has returned; typeSpacing copies only the pointer, so its text
    // must outlive the table, as a literal does.
    const auto clickOn = [](int i_pageIndex, int i_id) {
        return [i_pageIndex, i_id](OptionsDialog& io_sheet) {
            ASSERT_TRUE(io_sheet.showPageOfIndex(i_pageIndex));
            click(*io_sheet.pageAt(i_pageIndex), i_id);
        };
    };
    const auto typeSpacing = [](const char* i_text) {
        return [i_text](OptionsDialog& io_sheet) {
            ASSERT_TRUE(io_sheet.showPageOfIndex(OptAllViewsPresentPage::pageIndex));
            typeInto(*io_sheet.pageAt(OptAllViewsPresentPage::pageIndex), OptAllViewsPresentPage::spacingId, i_text);
        };
    };
    const auto showPage = [](int i_pageIndex) {
        return [i_pageIndex](OptionsDialog& io_sheet) { ASSERT_TRUE(io_sheet.showPageOfIndex(i_pageIndex)); };
    };
    struct Case {
        const char* name;
        SheetAction inSecond;
        SheetAction inFirstAfterwards;
        // A pointer, because the value is read only after the first sheet has ended.
        const int* setting;
        int expected;
    };
    // The font mode starts at 1 and the second sheet stores 2. Choosing 3 in the first sheet
    // afterwards gives 3, while merely showing page 0 leaves the 2, although the first sheet was
    // opened with 1. For the last used page the second sheet stores 0: showing page 7 in the first
    // sheet replaces it, showing the page already open does not.
    const Case cases[] = {
        {"font mode changed again", clickOn(Page::pageIndex, Page::firstFontModeId + 2),
         clickOn(Page::pageIndex, Page::firstFontModeId + 3), &CfgVars::mainDlgsFontSizeMode, 3},
        {"font mode left alone", clickOn(Page::pageIndex, Page::firstFontModeId + 2), showPage(0),
         &CfgVars::mainDlgsFontSizeMode, 2},
        {"line spacing changed again", typeSpacing("5"), typeSpacing("7"), &CfgVars::rowDiffWideness, 7},
        {"line spacing left alone", typeSpacing("5"), showPage(0), &CfgVars::rowDiffWideness, 5},
        {"a page shown first afterwards", showPage(0), showPage(7), &CfgVars::lastUsedOptionsDlgTab, 7},
        {"no page shown first afterwards", showPage(0), showPage(Page::pageIndex), &CfgVars::lastUsedOptionsDlgTab, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has stored its result, so both start values are set again.
        CfgVars::mainDlgsFontSizeMode = 1;
        CfgVars::rowDiffWideness = 3;
        OpenCalendar calendar;
        installOptionsDialog();
        calendar.view.onShowOptions = [] { showOptionsDialog(16); };
        const int result = runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
            whenShown<OptionsDialog>([&c](OptionsDialog& io_second) {
                EXPECT_EQ(io_second.getActiveIndex(), Page::pageIndex);
                c.inSecond(io_second);
                click(io_second, ui::IDOK_DLGRESULT);
            });
            // This click runs the whole second sheet up to its OK, so the next line really acts
            // after the second sheet has stored its settings.
            click(pageOf<Page>(io_sheet), Page::testOptionsId);
            c.inFirstAfterwards(io_sheet);
            click(io_sheet, ui::IDOK_DLGRESULT);
        });
        setOptionsDialogRunner({});
        EXPECT_EQ(result, ui::IDOK_DLGRESULT);
        EXPECT_EQ(*c.setting, c.expected);
    }
}

// The picture is saved before the click, as Cancel ends the sheet and with it the callback's work.
TEST_F(DialogPageTest, Renders)
{
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        saveRender(io_sheet, "OptionsDialog-01");
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

// Reached from a smaller page, in the mode with the main view's larger font, the sheet still grows
// until the page has the room its controls need: none is cut or squashed.
TEST_F(DialogPageTest, SheetGrowsToThePageReachedFromAnotherPage)
{
    CfgVars::mainDlgsFontSizeMode = 2;
    runSheet(0, [&](OptionsDialog& io_sheet) {
        ASSERT_TRUE(io_sheet.showPageOfIndex(Page::pageIndex));
        const OptionsPagesBase& page = *io_sheet.pageAt(Page::pageIndex);
        // minimumSizeHint is the least size the page's layout asks for, so a page below it in
        // either direction would squeeze its controls.
        EXPECT_GE(page.width(), page.minimumSizeHint().width());
        EXPECT_GE(page.height(), page.minimumSizeHint().height());
        saveRender(io_sheet, "OptionsDialog-01-reached");
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

}  // namespace

/*
 * Drives an options page through its controls and checks what reaches the CfgVars settings, an
 * open calendar and the main frame. The tests set known start values, open the sheet with onPage
 * or runSheet, act inside the callback and compare there and often again after the sheet has
 * closed. The second comparison matters because the page applies its settings at once and they
 * stay even after Cancel. As the settings are globals, ThemeGuard and RestoreOnExit members put
 * values back for later tests. An OpenCalendar or FakeMainFrame is created before the sheet, so
 * that it can record what the page triggers.
 */
#include "OptionsFixture.h"

#include "common/FakeMainFrame.h"
#include "options/OptAllViewsPresentPage.h"
#include "qtplatform/UpDownButtons.h"
#include "render/ColourThemes.h"
#include "render/ViewLookPalette.h"
#include "settings/OptionValueTexts.h"
#include "settings/SettingsStoreState.h"

#include <QClipboard>
#include <QComboBox>

namespace {

using Page = OptAllViewsPresentPage;

class AllViewsPresentPageTest : public OptionsFixture {
protected:
    // A spacing of 5 lies inside the range 1 to 16 and differs from both ends, so a test can tell
    // a value brought back from one clamped to an end. The colon starts switched off, with a
    // separator that matches.
    AllViewsPresentPageTest()
    {
        CfgVars::rowDiffWideness = 5;
        CfgVars::doShowColonAfterBirthdayName = false;
        birthdayNameSeparator.clear();
    }

    ~AllViewsPresentPageTest() override { fillBirthdayLabelStyleTexts(); }

    // Moves the focus to a control that is not clicked, so the field left behind does its check on
    // leaving and no other setting changes.
    static void leave(Page& io_page) { io_page.ctrl(Page::markedId)->setFocus(); }

    // Members are initialised before the constructor body runs, so this one sees the separator
    // before clear() empties it.
    RestoreOnExit<std::string> separator{birthdayNameSeparator};
};

// The colour settings and the palette computed from them, put back after a test that changes them.
struct ThemeGuard {
    // Both looks are put back before the two calls, because getAppLookAccentColour() takes no
    // argument and so depends on what is stored by then. The coupling member follows after this
    // body.
    ~ThemeGuard()
    {
        CfgVars::viewLook = viewLook;
        CfgVars::appLook = appLook;
        computeViewLookPalette(viewLook);
        getAppLookAccentColour();
    }

    // Taken when the guard is created, so a test has to declare it before changing a look.
    const int viewLook = CfgVars::viewLook;
    const int appLook = CfgVars::appLook;
    RestoreOnExit<bool, int> coupling{CfgVars::doAdaptAppLookToViewLook, viewLookChosenManually};
};

// Numbers outside 1 to 16 go to the nearer end when the field is left: 0 becomes 1 and 40 becomes
// 16. Eleven nines are too large for a 32-bit int and still give 16, and an empty field gives 1.
// The pasted "1a" is no number, so the stored 5 comes back.
TEST_F(AllViewsPresentPageTest, LineSpacingIsKeptWithinItsRange)
{
    struct Case {
        const char* typed;
        bool pasted;  // set as a whole, as a paste does
        const char* shownAfterLeaving;
        int stored;
    };
    const Case cases[] = {
        {"0", false, "1", 1},      {"40", false, "16", 16}, {"12", false, "12", 12},
        {"1a", true, "5", 5},      {"99999999999", false, "16", 16}, {"", true, "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case starts from 5 again, since the one before it has stored its own result.
        CfgVars::rowDiffWideness = 5;
        onPage<Page>([&](OptionsDialog&, Page& io_page) {
            io_page.ctrl(Page::spacingId)->setFocus();
            // Setting the text as a whole brings the letter into the field, which typing key by
            // key would not do.
            if (c.pasted)
                io_page.setCtrlText(Page::spacingId, c.typed);
            else
                typeInto(io_page, Page::spacingId, c.typed);
            leave(io_page);
            EXPECT_EQ(io_page.getCtrlText(Page::spacingId), c.shownAfterLeaving);
        });
        // Read after the sheet has closed, so this also shows that the value outlives it.
        EXPECT_EQ(CfgVars::rowDiffWideness, c.stored);
    }
}

// A paste with a letter into the spacing field is undone at once: the field shows the stored
// spacing, also over a number typed before it that was not taken. A letter typed is refused as
// it is typed, and the number typed stays.
TEST_F(AllViewsPresentPageTest, APastedLetterBringsBackTheStoredSpacing)
{
    struct Case {
        const char* typedBefore;
        const char* pasted;  // by Strg+V; none for null
        const char* typed;   // after it
        const char* shown;
        int storedOnLeaving;
    };
    // In the first case 4 is stored after the first key, 40 is out of range and not stored, and
    // the pasted letter brings back 4. A 0 is never stored, so the second case returns to 5. In
    // the third the blank after the 7 counts as a foreign character just like a letter.
    const Case cases[] = {
        // "4" on the way to "40" is taken.
        {"40", "1a", "", "4", 4},
        {"0", "x", "", "5", 5},
        {"", "7 ", "", "5", 5},
        // Digits pasted are as good as typed.
        {"12", "3", "", "123", 16},
        {"40", nullptr, "a", "40", 16},
    };
    for (const Case& c : cases) {
        // The label uses the typed text where nothing is pasted, since adding a null pointer to a
        // std::string is undefined.
        SCOPED_TRACE(std::string(c.typedBefore) + " + " + (c.pasted == nullptr ? c.typed : c.pasted));
        CfgVars::rowDiffWideness = 5;
        onPage<Page>([&](OptionsDialog&, Page& io_page) {
            auto* field = static_cast<QLineEdit*>(io_page.ctrl(Page::spacingId));
            field->setFocus();
            typeInto(io_page, Page::spacingId, c.typedBefore);
            // Goes through the clipboard and the key shortcut, so the text is inserted at the
            // cursor as in a real paste: "12" and "3" make "123".
            if (c.pasted != nullptr) {
                QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            }
            QTest::keyClicks(field, QString::fromLatin1(c.typed));
            // Has to be read before leaving, which would turn the 123 into 16.
            EXPECT_EQ(io_page.getCtrlText(Page::spacingId), c.shown);
            leave(io_page);
        });
        EXPECT_EQ(CfgVars::rowDiffWideness, c.storedOnLeaving);
    }
}

// No leave() here: the 12 must be stored while the focus is still in the field.
TEST_F(AllViewsPresentPageTest, SpacingAppliesWhileTypingAndTheUpDownStopsAtItsEnds)
{
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        io_page.ctrl(Page::spacingId)->setFocus();
        typeInto(io_page, Page::spacingId, "12");
        EXPECT_EQ(CfgVars::rowDiffWideness, 12) << "while typing";
        EXPECT_TRUE(optionsTouched);
        auto* spin = io_page.ctrl(Page::spacingSpinId);
        // The order matters for the step after the loop: the last pair leaves "1" in the field,
        // from which one step up stores 2.
        for (const auto& [start, step] : {std::pair{"16", 1}, std::pair{"1", -1}}) {
            io_page.setCtrlText(Page::spacingId, start);
            static_cast<ui::UpDownButtons*>(spin)->onStep(step);
            EXPECT_EQ(io_page.getCtrlText(Page::spacingId), start);
        }
        static_cast<ui::UpDownButtons*>(spin)->onStep(1);
        EXPECT_EQ(CfgVars::rowDiffWideness, 2);
        // An emptied field counts as 0: the up arrow gives 1.
        io_page.setCtrlText(Page::spacingId, "");
        static_cast<ui::UpDownButtons*>(spin)->onStep(1);
        EXPECT_EQ(io_page.getCtrlText(Page::spacingId), "1");
        EXPECT_EQ(CfgVars::rowDiffWideness, 1);
    });
}

// The stored spacing typed again is applied again: the view lays its rows out anew.
TEST_F(AllViewsPresentPageTest, TheStoredSpacingTypedAgainIsAppliedAgain)
{
    const OpenCalendar calendar;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        io_page.ctrl(Page::spacingId)->setFocus();
        typeInto(io_page, Page::spacingId, "5");
    });
    EXPECT_EQ(CfgVars::rowDiffWideness, 5);
    EXPECT_TRUE(optionsTouched);
    // The whole list is compared, so one typed digit must cause exactly one call, although the
    // value stays 5.
    EXPECT_EQ(calendar.controller.calls, std::vector<std::string>{"changeLineSpacing(0)"});
}

TEST_F(AllViewsPresentPageTest, BoxesApplyAtOnceWithTheirRepaint)
{
    // The pointer leads to the live setting, so the same code can read it before the click, after
    // it and after the sheet has closed.
    struct Case {
        int id;
        bool* setting;
        bool touches;
    };
    const Case cases[] = {{Page::markedId, &CfgVars::doMarkMarkedEvts, true},
                          {Page::endDateId, &CfgVars::doAppendEndDateText, true},
                          {Page::midnightId, &CfgVars::doUseRealSpanDurationMethods, true},
                          {Page::noteScreenId, &CfgVars::doShowNoteHintScreen, true},
                          {Page::moveToTodayId, &CfgVars::doMoveToToday, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Remembering the value instead of setting it lets the test work from either start state.
        const bool before = *c.setting;
        optionsTouched = false;
        // A new calendar for each box starts its count of window updates at zero. Four boxes must
        // repaint once, the one for moving to today not at all.
        const OpenCalendar calendar;
        onPage<Page>([&](OptionsDialog&, Page& io_page) {
            click(io_page, c.id);
            EXPECT_NE(*c.setting, before);
            EXPECT_EQ(calendar.view.windowUpdates, c.id == Page::moveToTodayId ? 0 : 1);
            EXPECT_EQ(optionsTouched, c.touches);
        });
        EXPECT_NE(*c.setting, before) << "kept after Cancel";
    }
}

// Both masters start ticked, so one click on each switches it off and must disable the box that
// depends on it.
TEST_F(AllViewsPresentPageTest, DependentBoxesFollowTheirMasters)
{
    CfgVars::doShowSpanDurations = true;
    CfgVars::doAppendEndDateText = true;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        EXPECT_TRUE(io_page.ctrl(Page::allDayBarsId)->isEnabled());
        click(io_page, Page::barsId);
        EXPECT_FALSE(CfgVars::doShowSpanDurations);
        // Has to stand before the click on the end date box, which does set optionsTouched.
        EXPECT_FALSE(optionsTouched);
        EXPECT_FALSE(io_page.ctrl(Page::allDayBarsId)->isEnabled());
        click(io_page, Page::endDateId);
        EXPECT_FALSE(io_page.ctrl(Page::endTimeId)->isEnabled());
    });
}

// Ticking the coupling gives the frame the look of the view's theme at once, whoever chose the
// theme, and OK keeps it; unticking leaves the frame's look as it is.
TEST_F(AllViewsPresentPageTest, CouplingGivesTheFrameTheLookOfTheViewTheme)
{
    // Declared first and therefore destroyed last, after the calendar and the frame are gone.
    const ThemeGuard theme;
    const FakeMainFrame frame;
    const OpenCalendar calendar;
    constexpr int turquoise = 9;
    constexpr int grey = 216;
    // If both looks were the same, the test could not tell a frame that follows the theme from one
    // that keeps its look.
    ASSERT_NE(getAppLookForViewLook(turquoise), grey);
    for (const bool coupledBefore : {false, true}) {
        SCOPED_TRACE(coupledBefore);
        CfgVars::doAdaptAppLookToViewLook = coupledBefore;
        CfgVars::viewLook = turquoise;
        CfgVars::appLook = grey;
        viewLookChosenManually = 0;
        // The click reverses the coupling. Starting uncoupled it ticks the box, and the frame
        // takes the look belonging to theme 9; starting coupled it unticks the box, and 216 stays.
        const int expectedLook = coupledBefore ? grey : getAppLookForViewLook(turquoise);
        const int result = runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
            Page& page = pageOf<Page>(io_sheet);
            // On opening, the control is enabled even when the coupling is off; after the click it
            // follows the box.
            EXPECT_TRUE(page.ctrl(Page::manualLookId)->isEnabled()) << "only the coupling's box switches it";
            click(page, Page::adaptLookId);
            EXPECT_EQ(CfgVars::doAdaptAppLookToViewLook, !coupledBefore);
            EXPECT_EQ(page.ctrl(Page::manualLookId)->isEnabled(), !coupledBefore);
            EXPECT_EQ(CfgVars::appLook, expectedLook) << "at once";
            EXPECT_EQ(frame.look, expectedLook) << "the frame shows it";
            click(io_sheet, ui::IDOK_DLGRESULT);
        });
        EXPECT_EQ(result, ui::IDOK_DLGRESULT);
        EXPECT_EQ(CfgVars::viewLook, turquoise);
        EXPECT_EQ(CfgVars::appLook, expectedLook) << "after OK";
        EXPECT_FALSE(optionsTouched);
    }
}

TEST_F(AllViewsPresentPageTest, ColonGoesIntoEverySampleButTheLastAndKeepsTheStyle)
{
    // An index other than the first shows whether the choice survives when the sample texts
    // change.
    CfgVars::birthdayShowTextIdx = 7;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        click(io_page, Page::colonId);
        EXPECT_EQ(birthdayNameSeparator, ":");
        auto* list = static_cast<QComboBox*>(io_page.ctrl(Page::birthdayStyleId));
        ASSERT_EQ(list->count(), 11);
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(list->itemText(i).startsWith(QStringLiteral("Name:"))) << i;
        EXPECT_EQ(list->itemText(10), QStringLiteral("Name"));
        EXPECT_EQ(list->currentIndex(), 7);
        list->setCurrentIndex(2);
        // Qt emits activated for a choice by the user, not for setCurrentIndex(), so the test
        // sends it itself.
        emit list->activated(2);
        EXPECT_EQ(CfgVars::birthdayShowTextIdx, 2);
    });
    EXPECT_TRUE(CfgVars::doShowColonAfterBirthdayName);
}

TEST_F(AllViewsPresentPageTest, FontButtonOpensTheViewsFontChoice)
{
    const OpenCalendar calendar;
    onPage<Page>([&](OptionsDialog&, Page& io_page) { click(io_page, Page::fontId); });
    // Stops the test here if nothing was recorded, because back() on an empty vector is undefined.
    ASSERT_FALSE(calendar.controller.calls.empty());
    EXPECT_EQ(calendar.controller.calls.back(), "chooseDisplayFont()");
}

TEST_F(AllViewsPresentPageTest, Renders)
{
    // runSheet leaves closing to the callback, hence the click on Cancel after the picture is
    // saved.
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        saveRender(io_sheet, "OptionsDialog-06");
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

}  // namespace

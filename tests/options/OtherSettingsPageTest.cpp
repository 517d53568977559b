/*
 * Drives one page of the options sheet through its real controls and checks what reaches the
 * global CfgVars. Most tests write the settings a case starts from, open the sheet on the page,
 * click or type, and then end it with OK or Cancel before reading the settings back. Because
 * CfgVars and the list of shown message boxes outlive a single run of the sheet, loops set their
 * starting values anew and count messages relative to the start of the case. The last fixture
 * follows a setting further, from OK on the page to the dialog that copying events brings up.
 */
#include "OptionsFixture.h"

#include "dialogs/MultiCheckBoxDialog.h"
#include "options/OptOtherSettingsPage1.h"
#include "options/OptReminderPage.h"
#include "qtplatform/UpDownButtons.h"
#include "views/EventCommandTestSupport.h"

#include <QDialog>
#include <QTimer>

#include <array>

namespace {

using Page = OptOtherSettingsPage1;

// The page's settings with the page's ids, in the page's order.
const std::array<std::pair<int, bool*>, 10> pageBoxes{{
    {Page::fastInputId, &CfgVars::doApplyFastInputEval},
    {Page::letterShortcutsId, &CfgVars::enablePureLetterShortcuts},
    {Page::copyDialogId, &CfgVars::doShowMultipleCopyDlg},
    {Page::saveFindSettingsId, &CfgVars::doLoadSaveFindSettings},
    {Page::summerWinterClockId, &CfgVars::doShowSummerAndWinterTimeStatBar},
    {Page::clockSecondsId, &CfgVars::doShowSecsInStatBar},
    {Page::partEventNumberId, &CfgVars::doShowPartEvtNoInStatBar},
    {Page::distanceInRedId, &CfgVars::doShowEvtInpDlgDiffToTodayInRed},
    {Page::resetMenuBarId, &CfgVars::doResetMenuBarPosOnStart},
    {Page::resetToolBarId, &CfgVars::doResetToolBarPosOnStart},
}};

// Gives each test the same start: of the page's ten boxes only the copy dialog is on, and the
// count is 5.
class OtherSettingsPageTest : public OptionsFixture {
protected:
    OtherSettingsPageTest()
    {
        for (const auto& [id, setting] : pageBoxes)
            *setting = false;
        // Has to follow the loop, which has just switched this one off with the others.
        CfgVars::doShowMultipleCopyDlg = true;
        CfgVars::numMinMarkedEvtsForDlg = 5;
    }

    // Steps through the up-down control itself instead of writing the field, so its limits take
    // effect. The cast to a reference throws if the id belongs to another kind of control.
    static void step(Page& io_page, int i_step)
    {
        dynamic_cast<ui::UpDownButtons&>(*io_page.ctrl(Page::countSpinId)).onStep(i_step);
    }
};

// The page's rules: what each action shows, whether OK closes the sheet, and what it stores.
TEST_F(OtherSettingsPageTest, RulesOfThePage)
{
    // One row of the table: before adjusts the settings ahead of the opening, act works on the
    // shown page, then OK is clicked and after checks what was stored. Only before may be left
    // empty; act and after are called without a test.
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void(Page&)> act;
        // The title of the one message shown; none for no message.
        const char* message;
        // Whether OK was refused. A sheet that stays open is cancelled by onPage, so after sees
        // the settings as the refusal and the cancel left them.
        bool staysOpen;
        std::function<void()> after;
    };
    constexpr const char* integerMessage = "Bitte geben Sie eine ganze Zahl ein!";
    // Also clicks a box whose value is valid, so that a refused count can be seen to hold back the
    // rest of the page too. The returned lambda keeps only the pointer, which is fine for the
    // literals passed here.
    const auto typedCount = [](const char* i_typed) {
        return [i_typed](Page& io_page) {
            click(io_page, Page::letterShortcutsId);
            io_page.setCtrlText(Page::countId, i_typed);
        };
    };
    // 5 and false are the values set before each case, although the page by then showed another
    // count and a ticked box.
    const auto nothingStored = [] {
        EXPECT_EQ(CfgVars::numMinMarkedEvtsForDlg, 5);
        EXPECT_FALSE(CfgVars::enablePureLetterShortcuts);
    };
    const std::vector<Case> cases = {
        {"switching the two clocks on warns once and disables the seconds", {},
         [](Page& io_page) {
             EXPECT_TRUE(io_page.ctrl(Page::clockSecondsId)->isEnabled());
             click(io_page, Page::summerWinterClockId);
             EXPECT_FALSE(io_page.ctrl(Page::clockSecondsId)->isEnabled());
         },
         "Warnung", false, [] { EXPECT_TRUE(CfgVars::doShowSummerAndWinterTimeStatBar); }},
        {"switching them off enables the seconds without a word",
         [] { CfgVars::doShowSummerAndWinterTimeStatBar = true; },
         [](Page& io_page) {
             EXPECT_FALSE(io_page.ctrl(Page::clockSecondsId)->isEnabled());
             click(io_page, Page::summerWinterClockId);
             EXPECT_TRUE(io_page.ctrl(Page::clockSecondsId)->isEnabled());
             // Counts only because the box has just been enabled: click() does nothing on a
             // disabled button.
             click(io_page, Page::clockSecondsId);
         },
         nullptr, false,
         [] {
             EXPECT_FALSE(CfgVars::doShowSummerAndWinterTimeStatBar);
             EXPECT_TRUE(CfgVars::doShowSecsInStatBar);
         }},
        {"no copy dialog disables the count and keeps it", {},
         [](Page& io_page) {
             click(io_page, Page::copyDialogId);
             for (const int id : {Page::countId, Page::countFromLabelId, Page::countEventsLabelId})
                 EXPECT_FALSE(io_page.ctrl(id)->isEnabled()) << id;
             EXPECT_EQ(io_page.getCtrlText(Page::countId), "5");
             click(io_page, Page::copyDialogId);
             EXPECT_TRUE(io_page.ctrl(Page::countId)->isEnabled());
             // The third click leaves the box off, so OK stores false while the count stays 5.
             click(io_page, Page::copyDialogId);
         },
         nullptr, false,
         [] {
             EXPECT_FALSE(CfgVars::doShowMultipleCopyDlg);
             EXPECT_EQ(CfgVars::numMinMarkedEvtsForDlg, 5);
         }},
        {"the up-down stops at 16", [] { CfgVars::numMinMarkedEvtsForDlg = 15; },
         [](Page& io_page) {
             step(io_page, 1);
             // The first step goes from 15 to 16, the second has no effect.
             step(io_page, 1);
             EXPECT_EQ(io_page.getCtrlText(Page::countId), "16");
             EXPECT_TRUE(optionsTouched);
         },
         nullptr, false, [] { EXPECT_EQ(CfgVars::numMinMarkedEvtsForDlg, 16); }},
        {"the up-down stops at 1", [] { CfgVars::numMinMarkedEvtsForDlg = 2; },
         [](Page& io_page) {
             step(io_page, -1);
             // The first step goes from 2 to 1, the second has no effect.
             step(io_page, -1);
             EXPECT_EQ(io_page.getCtrlText(Page::countId), "1");
         },
         nullptr, false, [] { EXPECT_EQ(CfgVars::numMinMarkedEvtsForDlg, 1); }},
        {"a count of three digits is kept with the copy dialog switched off", {},
         [](Page& io_page) {
             // 100 lies far above the 16 at which the up-down stops; that limit applies to
             // stepping, not to typing.
             typeInto(io_page, Page::countId, "100");
             click(io_page, Page::copyDialogId);
         },
         nullptr, false,
         [] {
             EXPECT_FALSE(CfgVars::doShowMultipleCopyDlg);
             EXPECT_EQ(CfgVars::numMinMarkedEvtsForDlg, 100);
         }},
        {"count 0 is taken as typed", {}, typedCount("0"), nullptr, false,
         [] { EXPECT_EQ(CfgVars::numMinMarkedEvtsForDlg, 0); }},
        {"count 17 is taken as typed", {}, typedCount("17"), nullptr, false,
         [] { EXPECT_EQ(CfgVars::numMinMarkedEvtsForDlg, 17); }},
        {"count x", {}, typedCount("x"), integerMessage, true, nothingStored},
        {"count empty", {}, typedCount(""), integerMessage, true, nothingStored},
        {"count 16", {}, typedCount("16"), nullptr, false,
         [] {
             EXPECT_EQ(CfgVars::numMinMarkedEvtsForDlg, 16);
             // The counterpart of nothingStored: with a valid count the box clicked by typedCount
             // is stored as well.
             EXPECT_TRUE(CfgVars::enablePureLetterShortcuts);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture and OK really stores, so without this reset a case would
        // start from what the one before it left, such as a copy dialog switched off.
        CfgVars::doShowSummerAndWinterTimeStatBar = CfgVars::doShowSecsInStatBar = false;
        CfgVars::enablePureLetterShortcuts = false;
        CfgVars::doShowMultipleCopyDlg = true;
        CfgVars::numMinMarkedEvtsForDlg = 5;
        // Calling an empty std::function would throw.
        if (c.before)
            c.before();
        // The presenter keeps the messages of earlier cases, so only the growth of its list
        // belongs to this case.
        const std::size_t shownBefore = boxes.shown().size();
        EXPECT_EQ(okStaysOpenOn<Page>(c.act), c.staysOpen);
        // An ASSERT because back() below would otherwise read an older message, or an empty list.
        ASSERT_EQ(boxes.shown().size(), shownBefore + (c.message != nullptr ? 1 : 0));
        if (c.message != nullptr) {
            const platform::MsgBoxDesc& shown = boxes.shown().back();
            // The warning is recognised by its whole title, the integer message by the start of
            // its text; rfind with position 0 matches only at the beginning.
            EXPECT_TRUE(shown.title == c.message || shown.text.rfind(c.message, 0) == 0) << shown.text;
        }
        c.after();
    }
}

// Leaving the page with a count that is no whole number keeps the page shown.
TEST_F(OtherSettingsPageTest, LeavingWithABadCountStaysOnThePage)
{
    onPage<Page>([&](OptionsDialog& io_sheet, Page& io_page) {
        io_page.setCtrlText(Page::countId, "");
        // An empty field is no whole number: the change of page is refused and one message
        // appears.
        EXPECT_FALSE(io_sheet.showPageOfIndex(0));
        EXPECT_EQ(io_sheet.getActiveIndex(), Page::pageIndex);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "Bitte geben Sie eine ganze Zahl ein!");
        io_page.setCtrlText(Page::countId, "7");
        EXPECT_TRUE(io_sheet.showPageOfIndex(0));
        // OK is clicked with page 0 showing, yet the 7 entered on the page left before must be
        // stored.
        EXPECT_FALSE(clickOkStaysOpen(io_sheet));
    });
    EXPECT_EQ(CfgVars::numMinMarkedEvtsForDlg, 7);
}

// Every box is written on OK, and only then.
TEST_F(OtherSettingsPageTest, BoxesAreStoredOnOkOnly)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // Both runs start with the copy dialog on and the other nine off, so each click below
        // flips a box away from its stored value.
        for (const auto& [id, setting] : pageBoxes)
            *setting = id == Page::copyDialogId;
        onPage<Page>([&](OptionsDialog& io_sheet, Page& io_page) {
            // The seconds before the two clocks, which disable them.
            for (auto box = pageBoxes.rbegin(); box != pageBoxes.rend(); ++box) {
                // In table order the two clocks would disable the seconds first, and the click on
                // them would then be lost.
                const auto& [id, setting] = *box;
                click(io_page, id);
                EXPECT_EQ(*setting, id == Page::copyDialogId) << id << " not before OK";
            }
            if (ok) {
                EXPECT_FALSE(clickOkStaysOpen(io_sheet));
            }
        });
        // Cancel expects the starting values, OK the reverse of each: the copy dialog false, the
        // others true.
        for (const auto& [id, setting] : pageBoxes)
            EXPECT_EQ(*setting, (id == Page::copyDialogId) != ok) << id;
    }
}

// The reminder page writes the past part-event choice, which this page does not show: OK on both
// keeps the reminder page's choice.
TEST_F(OtherSettingsPageTest, TheReminderPagesChoiceOutlivesThisPage)
{
    // Starting from false, the click below switches the choice on; a stale copy written by the
    // second page would turn it back to false.
    CfgVars::doShowAlarmForLastEvtInThePast = false;
    onPage<OptReminderPage>([&](OptionsDialog& io_sheet, OptReminderPage& io_reminders) {
        click(io_reminders, OptReminderPage::lastPastOccurrenceId);
        ASSERT_TRUE(io_sheet.showPageOfIndex(Page::pageIndex));
        EXPECT_FALSE(clickOkStaysOpen(io_sheet));
    });
    EXPECT_TRUE(CfgVars::doShowAlarmForLastEvtInThePast);
}

// The first two buttons show message boxes, the third opens a dialog that has to be closed before
// its click returns.
TEST_F(OtherSettingsPageTest, InfoButtonsExplain)
{
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        click(io_page, Page::letterShortcutsInfoId);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].title, "   Hinweise zur Option \"Shortcuts nur aus Buchstaben aktivieren\"");
        // The text is compared as Latin-1 bytes. The literal is split after \xfc because the f
        // that follows is itself a hex digit and would be read as part of the escape.
        EXPECT_EQ(boxes.shown()[0].text.rfind("F\xfcr einige Men\xfc" "funktionen", 0), 0u);
        click(io_page, Page::quickEntryInfoId);
        EXPECT_EQ(boxes.shown().size(), 2u);
        // The copy elements dialog, from here without its box that switches it off.
        bool copyDialogShown = false;
        // Registered before the click that opens the dialog. If none opens, the lambda does not
        // run and the flag stays false.
        whenShown<MultiCheckBoxDialog>([&](MultiCheckBoxDialog& io_dialog) {
            copyDialogShown = true;
            EXPECT_FALSE(io_dialog.ctrl(MCB_BOTTOM_CHECK_CTRLID)->isVisible());
            io_dialog.done(0);
        });
        click(io_page, Page::copyDialogButtonId);
        EXPECT_TRUE(copyDialogShown);
    });
}

// The copy dialog switched on with a count of 3: copying three selected events shows it first,
// copying two does not.
class CopyAfterOkTest : public EventCommandTest {
protected:
    // Copies the selected events; whether a dialog was shown (it is cancelled).
    bool copyShowsADialog()
    {
        bool shown = false;
        // If copying opens a modal dialog, the timer fires in that dialog's event loop and closes
        // it, so copySelectedEvents can return.
        QTimer::singleShot(0, [&shown] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                dialog->done(0);
            }
        });
        vert().copySelectedEvents();
        // Without a dialog the timer is still pending here. It must fire before the function
        // returns, as it holds a reference to the local flag.
        QApplication::processEvents();
        return shown;
    }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    ScopedUserFolders user;
};

TEST_F(CopyAfterOkTest, TheCopyDialogComesFromTheCountChosenOnThePage)
{
    ScreenSnapshot::describe(1920, 1080, 96, false);
    // Off and 10 would show no dialog for three events, so the dialog expected below can only come
    // from what the page stores.
    CfgVars::doShowMultipleCopyDlg = false;
    CfgVars::numMinMarkedEvtsForDlg = 10;
    {
        OptionsDialog sheet(Page::pageIndex);
        whenShown<OptionsDialog>([](OptionsDialog& io_sheet) {
            auto& page = dynamic_cast<Page&>(*io_sheet.pageAt(Page::pageIndex));
            static_cast<QAbstractButton*>(page.ctrl(Page::copyDialogId))->click();
            page.setCtrlText(Page::countId, "3");
            static_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDOK_DLGRESULT))->click();
        });
        ASSERT_EQ(sheet.doModal(), ui::IDOK_DLGRESULT);
    }
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "A"), makeDatedEvent(CDate(4, 3, 2025), -1, "B"),
              makeDatedEvent(CDate(5, 3, 2025), -1, "C")});
    select({"A", "B"});
    // Two events are below the count of 3; three reach it, so the limit itself already brings the
    // dialog.
    EXPECT_FALSE(copyShowsADialog());
    select({"A", "B", "C"});
    EXPECT_TRUE(copyShowsADialog());
    EXPECT_EQ(clipboardEvtList.getCount(), 3u) << "the copy goes on after the dialog";
}

TEST_F(OtherSettingsPageTest, Renders)
{
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        // Rendered while the sheet is showing; the cancel after it lets doModal return.
        saveRender(io_sheet, "OptionsDialog-14");
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

}  // namespace

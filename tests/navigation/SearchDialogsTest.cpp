/*
 * Runs the find dialog, the find-all command and the options command without a user and checks the
 * settings they leave behind. The commands are modal, so a test first queues message box answers
 * and registers with whenShown a callback that works the controls, and only then calls the
 * command. Afterwards it compares the boxes shown, the out parameters and the globals. The fixture
 * gives those globals known values and puts them back at the end.
 */
#include "navigation/FindCommands.h"

#include "common/FakeClock.h"
#include "common/FakeFwViewIfc.h"
#include "common/RestoreOnExit.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/ScreenSnapshot.h"
#include "dialogs/TextInputDialog.h"
#include "navigation/SearchPresets.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/FindSettings.h"
#include "store/EventStoreState.h"
#include "store/StoreTestSupport.h"
#include "views/SharedViewObjects.h"
#include "views/ViewList.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace {

// click() toggles, so on a box that is already ticked this takes the tick away.
void tick(TextInputDialog& io_dialog, int i_box)
{
    static_cast<QCheckBox*>(io_dialog.ctrl(i_box))->click();
}

void typeInto(TextInputDialog& io_dialog, const char* i_text)
{
    static_cast<QLineEdit*>(io_dialog.ctrl(INPUT_CTRLID))->setText(QString::fromLatin1(i_text));
}

void clickButton(TextInputDialog& io_dialog, int i_id)
{
    static_cast<QPushButton*>(io_dialog.ctrl(i_id))->click();
}

class SearchDialogs : public ::testing::Test {
protected:
    // The members are built before this body runs, so the snapshots and the restore list already
    // hold the old values when the globals are overwritten.
    SearchDialogs()
    {
        ScreenSnapshot::describe(1920, 1080, 96, false);
        CfgVars::doLoadSaveFindSettings = false;
        CfgVars::isFilterActive = false;
        CfgVars::actView = 2;
        curFindSettings = FindSettings("alt", false, true, true, true, true, false);
        findSettingsChanged = false;
        isSearchResultListMode = false;
    }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    FakeClock clock{2025, 3, 1};
    platform::ScopedClock installedClock{clock};
    // The types must match the globals one by one: four FindSettings, then the two flags.
    RestoreOnExit<FindSettings, FindSettings, FindSettings, FindSettings, bool, bool> restore{
        curFindSettings, findPresetText, findPresetUid, defaultFindNextSettings, findSettingsChanged,
        isSearchResultListMode};
    ScriptedMsgBoxPresenter boxes;
};

}  // namespace

TEST_F(SearchDialogs, AFieldBoxMustBeTickedAndConfirmingTakesTheText)
{
    FindSettings result;
    std::string term;
    // Answers the box that OK brings up while no field is ticked; it must be queued before the
    // dialog runs.
    boxes.queueAnswer(6);
    whenShown<TextInputDialog>([](TextInputDialog& io_dialog) {
        EXPECT_EQ(io_dialog.windowTitle(), QString::fromUtf8("Suche nächstes sichtbares Vorkommen im Anzeige-Zeitraum"));
        EXPECT_TRUE(io_dialog.isCtrlChecked(CHECKBOX3_CTRLID)) << "find next starts with the subject only";
        EXPECT_FALSE(io_dialog.isCtrlChecked(CHECKBOX4_CTRLID));
        EXPECT_FALSE(io_dialog.ctrl(CHECKBOX2_CTRLID)->isVisible()) << "the hidden events box is find all's";
        // This box was on, so the click clears it, and OK then meets an empty search scope.
        tick(io_dialog, CHECKBOX3_CTRLID);
        typeInto(io_dialog, "Zahnarzt");
        clickButton(io_dialog, ui::IDOK_DLGRESULT);
        // Registered from inside the first callback, so it serves the second showing, after the
        // message box.
        whenShown<TextInputDialog>([](TextInputDialog& io_again) {
            EXPECT_EQ(io_again.getCtrlText(INPUT_CTRLID), "Zahnarzt") << "the dialog comes back as it was";
            tick(io_again, CHECKBOX4_CTRLID);
            saveRender(io_again, "find-next-dialog");
            clickButton(io_again, ui::IDOK_DLGRESULT);
        });
    });
    EXPECT_TRUE(showFindTextDialog(result, term, 0, nullptr, emptyEvent));

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Bitte w\xE4hlen Sie mindestens eine Checkbox zum Suchumfang aus!");
    EXPECT_EQ(boxes.shown()[0].width, 400);
    EXPECT_EQ(term, "Zahnarzt");
    // Box 3 was cleared and box 4 ticked, and just the fourth flag is true. The four flags set in
    // the fixture's current settings do not come through.
    EXPECT_EQ(result, FindSettings("Zahnarzt", false, false, false, true, false, false));
    EXPECT_EQ(curFindSettings, result);
    EXPECT_TRUE(findSettingsChanged);
}

TEST_F(SearchDialogs, CancelChangesNothing)
{
    const FindSettings before = curFindSettings;
    FindSettings result;
    std::string term;
    whenShown<TextInputDialog>([](TextInputDialog& io_dialog) {
        tick(io_dialog, CHECKBOX1_CTRLID);
        typeInto(io_dialog, "Neu");
        clickButton(io_dialog, ui::IDCANCEL_DLGRESULT);
    });
    EXPECT_FALSE(showFindTextDialog(result, term, 0, nullptr, emptyEvent));
    EXPECT_EQ(term, "");
    EXPECT_EQ(curFindSettings, before);
    // The out parameter is written even on cancel: it ends as the settings in force, without the
    // ticked box or "Neu".
    EXPECT_EQ(result, before);
    EXPECT_FALSE(findSettingsChanged);

    // A given term and an event need no dialog: the event's subject becomes the term.
    Event ev = makeDatedEvent(CDate(1, 3, 2025), -1, "Friseur");
    // With both a term and an event given, the event wins. No callback is registered, since no
    // dialog may open here.
    term = "alt";
    EXPECT_TRUE(showFindTextDialog(result, term, 0, nullptr, ev));
    EXPECT_EQ(term, "Friseur");
    EXPECT_EQ(curFindSettings.term, "Friseur");
    term = "bleibt";
    showFindTextDialog(result, term, 0, nullptr, emptyEvent);
    EXPECT_EQ(result.term, "bleibt");
}

namespace {

// Find all with a list controller over an empty store.
class FindAll : public SearchDialogs {
protected:
    StoreStateGuard store;
    FakeFwViewIfc view;
    SharedViewObjects shared;
    ViewList controller{view};
};

}  // namespace

TEST_F(FindAll, AnActiveFilterIsAskedAbout)
{
    CfgVars::isFilterActive = true;
    CfgVars::isFilterInverted = true;
    CfgVars::filterTerm = "Urlaub";
    // Ends the question without a chosen button, which must not count as consent to drop the
    // filter.
    boxes.queueClose();
    runFindAll(&controller, 0, 2, "");
    ASSERT_EQ(boxes.shown().size(), 1u);
    const platform::MsgBoxDesc& question = boxes.shown()[0];
    EXPECT_EQ(question.title, "Aktiver Event-Filter schr\xE4nkt Suchergebnisse ein");
    // rfind from position 0 can match just at the start, so this is a starts-with test; the text
    // after the blank line stays unchecked.
    EXPECT_EQ(question.text.rfind("Der Event-Filter ist noch aktiv!\nAusgeblendet werden Events, die den Suchbegriff "
                                  "\"Urlaub\" enthalten!\n\n",
                                  0),
              0u);
    EXPECT_EQ(question.width, 700);
    EXPECT_TRUE(CfgVars::isFilterActive) << "Esc abandons the search and leaves the filter";
    EXPECT_FALSE(isSearchResultListMode);

    CfgVars::isFilterInverted = false;
    boxes.queueAnswer(6);
    whenShown<TextInputDialog>([](TextInputDialog& io_dialog) {
        EXPECT_TRUE(io_dialog.ctrl(CHECKBOX2_CTRLID)->isVisible()) << "find all offers the hidden events";
        clickButton(io_dialog, ui::IDCANCEL_DLGRESULT);
    });
    runFindAll(&controller, 0, 2, "");
    // The presenter keeps the boxes of both calls, so index 1 is the question of the second.
    EXPECT_NE(boxes.shown()[1].text.find("Angezeigt werden nur Events"), std::string::npos);
    EXPECT_FALSE(CfgVars::isFilterActive) << "switched off, even though the search was then cancelled";
    EXPECT_FALSE(isSearchResultListMode);
}

// "Suche alle" of the context menu looks for the subject of the event marked last; a caller's
// own term (the demo events' marker) stays, and without a marked event the given term is taken.
TEST_F(FindAll, TheContextMenuSearchLooksForTheMarkedEvent)
{
    Event marked = makeDatedEvent(CDate(1, 3, 2025), -1, "Zahnarzt");
    struct Case {
        bool isMarked;
        int kind;
        const char* given;
        const char* searched;
    };
    // The second row is the decisive one: an event is marked and a term is given, and with kind 2
    // the given term is searched. In the first row kind 0 takes the subject "Zahnarzt".
    for (const Case& c : {Case{true, 0, "", "Zahnarzt"}, Case{true, 2, "@QorDemoEvent", "@QorDemoEvent"},
                          Case{false, 0, "", ""}, Case{false, 2, "@QorDemoEvent", "@QorDemoEvent"}}) {
        SCOPED_TRACE(testing::Message() << c.isMarked << " " << c.kind << " " << c.given);
        // One controller serves all rows, so each row sets the selection afresh; otherwise the
        // last two would still have "Zahnarzt" marked.
        if (c.isMarked)
            controller.selectEvent(marked);
        else
            controller.getClearedScratchEvent();  // as the store does when it empties the selection
        runFindAll(&controller, c.kind, 0, c.given);
        EXPECT_EQ(curFindSettings.term, c.searched);
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(FindAll, TheExternalIdSearchShowsItsResults)
{
    // The preset brings flags but no term; the term checked below is the argument of runFindAll.
    findPresetUid = FindSettings("", false, true, false, false, false, true);
    runFindAll(&controller, 1, 0, "example.org");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(curFindSettings.term, "example.org");
    EXPECT_TRUE(curFindSettings.searchInNonStdUids);
    EXPECT_EQ(CfgVars::findTerm, "example.org") << "the search is stored";
    EXPECT_TRUE(isSearchResultListMode);
    EXPECT_EQ(savedActView, 2);
}

// Results asked for from the last import's list are left, with Esc, to the view before that list.
TEST_F(FindAll, TheLastImportsListIsLeftForTheViewBeforeIt)
{
    const RestoreOnExit<bool, int, int> kept{isLastImportListMode, savedActView, savedActViewCateg};
    areEventArraysLoaded = true;
    findPresetUid = FindSettings("", false, true, false, false, false, true);
    CfgVars::actView = 3;
    CfgVars::actViewCateg = 2;
    isLastImportListMode = true;
    // View 2 of category 1 was open before the import list, which is itself view 3 of category 2.
    // Were the current view saved as in the test above, Esc would lead back to 3 and 2 instead of
    // 2 and 1.
    savedActView = 2;
    savedActViewCateg = 1;
    runFindAll(&controller, 1, 0, "example.org");
    EXPECT_FALSE(isLastImportListMode);
    EXPECT_TRUE(isSearchResultListMode);
    EXPECT_EQ(savedActView, 2);
    EXPECT_EQ(savedActViewCateg, 1);
    areEventArraysLoaded = false;
}

TEST_F(SearchDialogs, TheOptionsCommand)
{
    const FindSettings before = curFindSettings;
    // Storing is off in the fixture, so a box is expected and no dialog callback is waiting.
    editFindOptionsCmd();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Optionen f\xFCr die Suche einstellen");
    EXPECT_EQ(boxes.shown()[0].width, 640);
    EXPECT_EQ(boxes.shown()[0].height, 427);
    EXPECT_EQ(curFindSettings, before) << "with the options not stored it only explains";

    CfgVars::doLoadSaveFindSettings = true;
    // Differs from the current settings by its term, "Arzt" instead of "alt", which shows below
    // that the preset was the set edited.
    findPresetText = FindSettings("Arzt", false, true, true, true, true, false);
    whenShown<TextInputDialog>([](TextInputDialog& io_dialog) {
        EXPECT_TRUE(io_dialog.isCtrlChecked(CHECKBOX5_CTRLID)) << "the stored options";
        tick(io_dialog, CHECKBOX1_CTRLID);
        saveRender(io_dialog, "find-options-dialog");
        clickButton(io_dialog, ui::IDOK_DLGRESULT);
    });
    editFindOptionsCmd();
    EXPECT_EQ(findPresetText, FindSettings("Arzt", true, true, true, true, true, false));
    EXPECT_TRUE(CfgVars::doMatchCaseFind);
    EXPECT_EQ(CfgVars::findTerm, "Arzt");
    // Unlike OK in the search dialog, OK here leaves this flag down.
    EXPECT_FALSE(findSettingsChanged);
}

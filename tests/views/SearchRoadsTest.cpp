// The search keys through the real main view over the calendar file of 2024, in the calendar and
// in the list: Ctrl+F asks for the term, F3 and Ctrl+F3 walk the matches with it, and a term
// dialog left with Escape changes nothing.
#include "ReviewRenderFixture.h"
#include "dialogs/DialogCtrlIds.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/TextInputDialog.h"
#include "event/SelEvtList.h"
#include "foundation/Cp1252.h"
#include "foundation/Utf8Conv.h"
#include "navigation/FindState.h"
#include "navigation/SearchPresets.h"
#include "navigation/StatusLineTexts.h"
#include "settings/CfgVarsSnapshot.h"
#include "store/DisplayArrayTestSupport.h"

#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records every dialog that shows and closes it at once: a dialog that should not come fails
// the test instead of waiting for a user.
class DialogsShown final : public QObject {
public:
    DialogsShown() { qApp->installEventFilter(this); }
    ~DialogsShown() override { qApp->removeEventFilter(this); }
    DialogsShown(const DialogsShown&) = delete;
    DialogsShown& operator=(const DialogsShown&) = delete;

    std::vector<std::string> titles;

protected:
    bool eventFilter(QObject* i_watched, QEvent* i_event) override
    {
        auto* dialog = qobject_cast<QDialog*>(i_watched);
        if (dialog != nullptr && i_event->type() == QEvent::Show) {
            titles.push_back(dialog->windowTitle().toStdString());
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }
};

// The five matches of "Jonas" in April and May, with an evening between the second and the third.
const std::vector<std::pair<CDate, std::string>> jonasEvents{
    {CDate(8, 4, 2024), std::string("Fußballtraining Jonas"_w1252)},    {CDate(15, 4, 2024), "Zahnarzt mit Jonas"},
    {CDate(22, 4, 2024), std::string("Fußballtraining Jonas"_w1252)},   {CDate(29, 4, 2024), "Jonas Schwimmkurs"},
    {CDate(6, 5, 2024), std::string("Fußballtraining Jonas"_w1252)}};
const CDate eveningDate(18, 4, 2024);
const std::string eveningText = "Elternabend";

class SearchRoadsTest : public ReviewRenderFixture {
protected:
    SearchRoadsTest()
    {
        CfgVars::doMoveToToday = false;
        CfgVars::doLoadSaveFindSettings = false;
        CfgVars::doShowWholeYear = true;
        CfgVars::isFilterActive = false;
        findPresetText = FindSettings();
        curFindSettings = FindSettings();
        findLastHitDate = nullDate;
        resetFindPosition(true);
        // The view loaded the file when it was made.
        for (const auto& [day, text] : jonasEvents) {
            Event training = makeDatedEvent(day, 17 * 60, text);
            training.uid = text + day.getDateStr(4);
            store(training);
        }
        store(makeDatedEvent(eveningDate, 19 * 60, eveningText));
        currentDoc->rebuildEventArrays(false, false);
        view.resize(1600, 1000);
        view.onInitialUpdate();
        viewsReady = true;
    }
    ~SearchRoadsTest() override
    {
        viewsReady = false;
        if (activeViewController != nullptr)
            activeViewController->getSelectionList()->deselectAllAndClear();
    }

    void pressKey(Qt::Key i_key, Qt::KeyboardModifiers i_mods = Qt::NoModifier)
    {
        if (i_mods.testFlag(Qt::ControlModifier))
            QTest::keyPress(&view, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(&view, i_key, i_mods);
        if (i_mods.testFlag(Qt::ControlModifier))
            QTest::keyRelease(&view, Qt::Key_Control, Qt::NoModifier);
    }

    void paint() { view.viewport()->grab(); }

    static Event* shownEvent(const CDate& i_day, const std::string& i_text)
    {
        for (int i = 0; i <= lastDispEvtIdx; ++i)
            if (dispEvtArray[i].startDate == i_day && dispEvtArray[i].text == i_text)
                return &dispEvtArray[i];
        return nullptr;
    }

    // Brings the event into sight and clicks on its text, as the user selects it.
    void clickOn(const CDate& i_day, const std::string& i_text)
    {
        paint();
        const Event* event = shownEvent(i_day, i_text);
        ASSERT_NE(event, nullptr) << i_text;
        view.verticalScrollBar()->setValue(std::max(0, event->pos.y - 300));
        paint();
        event = shownEvent(i_day, i_text);
        const QPoint at((event->pos.xStart + event->pos.xEnd) / 2 - view.getHScrollPos(),
                        event->pos.y + 2 - view.getVScrollPos());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        paint();
    }

    // Ctrl+F with the term (UTF-8) typed into its dialog and confirmed.
    void searchWithCtrlF(const char* i_term)
    {
        whenShown<TextInputDialog>([i_term](TextInputDialog& io_dialog) {
            auto* field = static_cast<QLineEdit*>(io_dialog.ctrl(INPUT_CTRLID));
            field->selectAll();
            typeText(field, QString::fromUtf8(i_term));
            QTest::keyClick(field, Qt::Key_Return);
        });
        pressKey(Qt::Key_F, Qt::ControlModifier);
    }

    static std::string selectedEvent()
    {
        SelEvtList& selection = *activeViewController->getSelectionList();
        if (selection.getCount() != 1)
            return std::to_string(selection.getCount()) + " selected";
        const Event& event = selection.getFirst();
        return event.startDate.getDateStr(4) + " " + event.text;
    }

    static std::string hitOf(int i_index)
    {
        const auto& [day, text] = jonasEvents[static_cast<std::size_t>(i_index - 1)];
        return day.getDateStr(4) + " " + text;
    }

    static std::string findPosition() { return buildFindPositionText(*activeViewController); }

    static int marksCounted()
    {
        int marks = 0;
        for (int i = 0; i <= lastDispEvtIdx; ++i)
            marks += dispEvtArray[i].searchRef != 0 ? 1 : 0;
        return marks;
    }

    CfgVarsSnapshot settings;
    RestoreOnExit<FindSettings, CDate, bool> search{findPresetText, findLastHitDate, findSettingsChanged};
    RestoreOnExit<bool> modes{isSearchResultListMode};
    FwView view;
};

// From the third match F3 and Ctrl+F3 go on with the term of Ctrl+F, without asking again.
TEST_F(SearchRoadsTest, FindNextAndPreviousWalkTheMatchesOfTheTermWithoutADialog)
{
    for (const bool inList : {false, true}) {
        SCOPED_TRACE(inList ? "list" : "calendar");
        if (inList) {
            pressKey(Qt::Key_L, Qt::ControlModifier);
            ASSERT_EQ(CfgVars::actView, 3);
        }
        clickOn(eveningDate, eveningText);
        ASSERT_EQ(selectedEvent(), eveningDate.getDateStr(4) + " " + eveningText);
        searchWithCtrlF("Jonas");
        EXPECT_EQ(selectedEvent(), hitOf(3));
        EXPECT_NE(findPosition().find("Suche nach \"Jonas\": Fundstelle Nr. 3 von 5"), std::string::npos)
            << findPosition();

        DialogsShown dialogs;
        const std::vector<std::pair<Qt::KeyboardModifiers, int>> steps{
            {Qt::NoModifier, 4}, {Qt::NoModifier, 5}, {Qt::ControlModifier, 4}, {Qt::ControlModifier, 3}};
        for (const auto& [mods, hit] : steps) {
            pressKey(Qt::Key_F3, mods);
            EXPECT_EQ(selectedEvent(), hitOf(hit));
            EXPECT_NE(findPosition().find("Fundstelle Nr. " + std::to_string(hit) + " von 5"), std::string::npos)
                << findPosition();
        }
        EXPECT_EQ(dialogs.titles, std::vector<std::string>{});
        EXPECT_TRUE(state.boxes.shown().empty());
        EXPECT_EQ(curFindSettings.term, "Jonas");

        pressKey(Qt::Key_F, Qt::ControlModifier);  // ends the search
        EXPECT_FALSE(activeViewController->isViewSearchActive());
        activeViewController->getSelectionList()->deselectAllAndClear();
    }
}

// Escape in the term dialog ends the command: nothing is searched, selected or scrolled, with or
// without a term before, with or without a selected event.
TEST_F(SearchRoadsTest, EscapeInTheTermDialogLeavesTheViewAsItWas)
{
    struct Case {
        const char* name;
        bool inList;
        Qt::KeyboardModifiers mods;
        Qt::Key key;
        const char* termBefore;
        bool selectFirst;
    };
    const Case cases[] = {
        {"Ctrl+F, empty", false, Qt::ControlModifier, Qt::Key_F, "", false},
        {"Ctrl+F, term before", false, Qt::ControlModifier, Qt::Key_F, "Jonas", false},
        {"Ctrl+F, event selected", false, Qt::ControlModifier, Qt::Key_F, "", true},
        {"F3, no term", false, Qt::NoModifier, Qt::Key_F3, "", false},
        {"Ctrl+F3, no term", false, Qt::ControlModifier, Qt::Key_F3, "", false},
        {"list, Ctrl+F, empty", true, Qt::ControlModifier, Qt::Key_F, "", false},
        {"list, F3, no term", true, Qt::NoModifier, Qt::Key_F3, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inList != (CfgVars::actView == 3))
            pressKey(c.inList ? Qt::Key_L : Qt::Key_K, Qt::ControlModifier);
        activeViewController->getSelectionList()->deselectAllAndClear();
        findPresetText.term = c.termBefore;
        findLastHitDate = nullDate;
        if (c.selectFirst) {
            clickOn(eveningDate, eveningText);
        } else {
            view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 3);
            paint();
        }
        const std::string selectedBefore = selectedEvent();
        const int topBefore = view.getVScrollPos();
        const CDate dayBefore = currentDoc->curDate;

        whenShown<TextInputDialog>([](TextInputDialog& io_dialog) {
            QTest::keyClick(io_dialog.ctrl(INPUT_CTRLID), Qt::Key_Escape);
        });
        pressKey(c.key, c.mods);
        paint();

        EXPECT_EQ(selectedEvent(), selectedBefore);
        EXPECT_EQ(view.getVScrollPos(), topBefore);
        EXPECT_EQ(currentDoc->curDate, dayBefore);
        EXPECT_FALSE(activeViewController->isViewSearchActive());
        EXPECT_EQ(marksCounted(), 0);
        EXPECT_TRUE(findLastHitDate.isNullDate());
        EXPECT_TRUE(state.boxes.shown().empty());
    }
}

// Ctrl+F ignores case for letters Windows-1252 lacks as for any other: each spelling of the term
// finds the one event that holds it.
TEST_F(SearchRoadsTest, CtrlFIgnoresTheCaseOfLettersWindows1252Lacks)
{
    const CDate day(25, 4, 2024);
    const std::string subject = utf8ToCp1252Plain("Ay\u015fe Y\u0131lmaz \u2013 \u0141\u00f3d\u017a");
    Event visit = makeDatedEvent(day, 15 * 60, subject);
    visit.uid = "visit-lodz";
    store(visit);
    currentDoc->rebuildEventArrays(false, false);
    for (const char* term : {"AY\u015eE", "\u0142\u00d3d\u0179", "y\u0131lmaz", "\u0141\u00f3d\u017a"}) {
        SCOPED_TRACE(term);
        clickOn(eveningDate, eveningText);
        searchWithCtrlF(term);
        EXPECT_EQ(selectedEvent(), day.getDateStr(4) + " " + subject);
        EXPECT_NE(findPosition().find("Fundstelle Nr. 1 von 1"), std::string::npos) << findPosition();
        EXPECT_TRUE(state.boxes.shown().empty());
        pressKey(Qt::Key_F, Qt::ControlModifier);  // ends the search
        activeViewController->getSelectionList()->deselectAllAndClear();
    }
}

}  // namespace

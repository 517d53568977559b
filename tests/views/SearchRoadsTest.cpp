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
#include "navigation/FindCommands.h"
#include "navigation/FindState.h"
#include "navigation/SearchPresets.h"
#include "navigation/StatusBarPanes.h"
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

// The text of the status line's message pane as the last update left it.
struct MessagePane final : StatusBarPanes {
    void setPane(int i_index, int, const std::string& i_text) override
    {
        if (i_index == 0)
            text = i_text;
    }
    bool fitsWhole(int, int, const std::string&) const override { return true; }
    std::string text;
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
    // The measuring pass after a refresh, the drawing pass and what waits for the paint to be over,
    // as the event loop runs them.
    void paintBothPasses()
    {
        paint();
        paint();
        QCoreApplication::processEvents();
    }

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

    // The search key with the term (UTF-8) typed into its dialog and confirmed: Ctrl+F, or with
    // Shift "Suche - alle".
    void searchWithCtrlF(const char* i_term, Qt::KeyboardModifiers i_mods = Qt::ControlModifier)
    {
        whenShown<TextInputDialog>([i_term](TextInputDialog& io_dialog) {
            auto* field = static_cast<QLineEdit*>(io_dialog.ctrl(INPUT_CTRLID));
            field->selectAll();
            typeText(field, QString::fromUtf8(i_term));
            QTest::keyClick(field, Qt::Key_Return);
        });
        pressKey(Qt::Key_F, i_mods);
    }
    void searchAll(const char* i_term) { searchWithCtrlF(i_term, Qt::ControlModifier | Qt::ShiftModifier); }

    static int shownCount(const std::string& i_text)
    {
        int count = 0;
        for (int i = 0; i <= lastDispEvtIdx; ++i)
            count += dispEvtArray[i].text == i_text ? 1 : 0;
        return count;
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

// "Suche - alle" started from the result list of another, then Escape: the user is back in the
// view the first search left (the calendar or the list at its place), over its own period, with
// the events of that period only; the view's own search counts inside it, and the status line
// tells no search. One search alone returns the same way.
TEST_F(SearchRoadsTest, ASearchFromTheResultListReturnsOnceToTheViewBeforeTheFirst)
{
    const std::string anzac = "Anzac Day";
    Event yearly = makeSeriesDef(CDate(25, 4, 2000), DATE_UNIT_YEAR, 1);
    yearly.text = anzac;
    yearly.uid = "anzac";
    yearly.repType = WITHOUT_END;
    store(yearly);
    currentDoc->rebuildEventArrays(false, false);
    RestoreOnExit<int, int> viewToReturnTo{savedActView, savedActViewCateg};
    MessagePane pane;
    ScopedStatusBarPanes installedPane{pane};
    struct Case {
        const char* name;
        bool inList;
        bool wholeYear;  // else the list shows its interval around the current day
        std::vector<const char*> searches;
    };
    const Case cases[] = {
        {"calendar, search in search", false, true, {"ANZAC", "Jonas"}},
        {"calendar, one search", false, true, {"ANZAC"}},
        {"list, search in search", true, true, {"ANZAC", "Jonas"}},
        {"list, one search", true, true, {"ANZAC"}},
        {"list interval, search in search", true, false, {"ANZAC", "Jonas"}},
        {"list interval, one search", true, false, {"ANZAC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CfgVars::doShowWholeYear = c.wholeYear;
        // Into the view anew: the list takes its period as it comes.
        if (CfgVars::actView == 3)
            pressKey(Qt::Key_K, Qt::ControlModifier);
        if (c.inList)
            pressKey(Qt::Key_L, Qt::ControlModifier);
        paintBothPasses();
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 3);
        paint();
        const int topBefore = view.getVScrollPos();
        if (c.wholeYear) {
            ASSERT_GT(topBefore, 0) << "a year is longer than the window";
        }
        const int viewBefore = CfgVars::actView;
        const DatePeriod periodBefore = displayPeriod;
        const CDate anzac2024(25, 4, 2024);
        const int inPeriod = periodBefore.start <= anzac2024 && anzac2024 <= periodBefore.end ? 1 : 0;
        ASSERT_EQ(periodBefore.start.getYear(), 2024);
        ASSERT_EQ(shownCount(anzac), inPeriod);

        for (const char* term : c.searches) {
            searchAll(term);
            paint();
            ASSERT_TRUE(isSearchResultListMode) << term;
        }
        pressKey(Qt::Key_Escape);
        paintBothPasses();

        EXPECT_FALSE(isSearchResultListMode);
        EXPECT_EQ(CfgVars::actView, viewBefore);
        EXPECT_EQ(view.getVScrollPos(), topBefore);
        EXPECT_EQ(displayPeriod.start, periodBefore.start);
        EXPECT_EQ(displayPeriod.end, periodBefore.end);
        EXPECT_EQ(shownCount(anzac), inPeriod) << "no occurrence outside the period";
        EXPECT_EQ(pane.text.find("Suche"), std::string::npos) << pane.text;

        searchWithCtrlF("ANZAC");
        if (inPeriod == 1) {
            EXPECT_EQ(selectedEvent(), "25.04.2024 " + anzac);
            EXPECT_NE(findPosition().find("Fundstelle Nr. 1 von 1 "), std::string::npos) << findPosition();
            pressKey(Qt::Key_F3);
            EXPECT_EQ(findPosition().find("Fundstelle Nr. 2"), std::string::npos) << findPosition();
        } else {
            EXPECT_EQ(selectedEvent(), "0 selected");
            EXPECT_NE(findPosition().find("KEINE Fundstellen"), std::string::npos) << findPosition();
        }
        pressKey(Qt::Key_Escape);  // ends the search in the view
        EXPECT_FALSE(activeViewController->isViewSearchActive());
        pressKey(Qt::Key_Escape);  // nothing to leave: the view stays
        EXPECT_EQ(CfgVars::actView, viewBefore);
        EXPECT_TRUE(state.boxes.shown().empty());
        activeViewController->getSelectionList()->deselectAllAndClear();
    }
}

}  // namespace

// Roads through the real main view over the calendar file of 2024, by keys and clicks as the user
// takes them: the way back from the list, the special lists, the jump mark, the Ctrl+click in the
// list, the entry dialog of a double click and the sun-time column.
#include "RealEntryDialog.h"
#include "ReviewRenderFixture.h"
#include "common/FileBytes.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/TextInputDialog.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EventInputPage.h"
#include "entry/EventInputSheet.h"
#include "foundation/Cp1252.h"
#include "fileformats/ImportDriverState.h"
#include "navigation/FindCommands.h"
#include "navigation/FindState.h"
#include "navigation/Navigation.h"
#include "navigation/SearchPresets.h"
#include "platform/Clipboard.h"
#include "qtplatform/QtClipboard.h"
#include "qtplatform/UiText.h"
#include "render/ViewLookPalette.h"
#include "settings/FindSettings.h"
#include "store/EventArrayEdit.h"
#include "store/JumpMark.h"
#include "store/StoredEventEdits.h"
#include "views/CommandActions.h"
#include "views/MouseState.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using LoggedText = TextLogSurface::Text;

class ViewRoadsTest : public ReviewRenderFixture {
protected:
    ViewRoadsTest()
    {
        CfgVars::doMoveToToday = false;
        CfgVars::doShowSunTimes = false;
        view.resize(1600, 1000);
        view.onInitialUpdate();
        viewsReady = true;
    }
    ~ViewRoadsTest() override { viewsReady = false; }

    // A key with Ctrl (and Shift), pressed and released as the keyboard does it.
    void typeCtrl(Qt::Key i_key, bool i_shift = false)
    {
        const Qt::KeyboardModifiers mods = i_shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        QTest::keyPress(&view, Qt::Key_Control, Qt::ControlModifier);
        if (i_shift)
            QTest::keyPress(&view, Qt::Key_Shift, mods);
        QTest::keyClick(&view, i_key, mods);
        if (i_shift)
            QTest::keyRelease(&view, Qt::Key_Shift, Qt::ControlModifier);
        QTest::keyRelease(&view, Qt::Key_Control, Qt::NoModifier);
    }

    // A left click at document position (i_x, i_y) of the active view, with the modifiers held.
    void clickAt(int i_x, int i_y, Qt::KeyboardModifiers i_mods = Qt::NoModifier)
    {
        if (i_mods.testFlag(Qt::ControlModifier))
            QTest::keyPress(&view, Qt::Key_Control, Qt::ControlModifier);
        const QPoint at(i_x - view.getHScrollPos(), i_y - view.getVScrollPos());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, i_mods, at);
        if (i_mods.testFlag(Qt::ControlModifier))
            QTest::keyRelease(&view, Qt::Key_Control, Qt::NoModifier);
    }

    void paint() { view.viewport()->grab(); }

    // The dates of the day rows the view shows, from the date cells it draws.
    std::vector<std::string> datesInSight()
    {
        paint();
        std::vector<std::string> dates;
        const int textX = activeViewController->getTextColumnX();
        const int top = view.getVScrollPos();
        for (const LoggedText& text : textsAt(view, top)) {
            if (text.x < textX && text.y >= top && text.y < top + view.viewport()->height() &&
                text.text.size() == 3 && text.text[2] == '.')
                dates.push_back(std::to_string(text.y) + ":" + text.text);
        }
        return dates;
    }

    ViewBase& calendar() { return *calendarViewController; }

    FwView view;
    RestoreOnExit<bool, bool, bool, bool, int, int> modes{isLastImportListMode, isSearchResultListMode,
                                                           isCloudFileListMode, isJumpMarkOn, savedActView,
                                                           savedActViewCateg};
    RestoreOnExit<bool, bool, bool> settingsToo{CfgVars::doInvertCompleteGoToLine, importDoneSinceStart,
                                                CfgVars::enablePureLetterShortcuts};
};

// Back from the list the calendar shows the rows it showed before, the selected day among them.
TEST_F(ViewRoadsTest, BackFromTheListTheCalendarShowsTheSameRows)
{
    const CDate day(15, 12, 2024);
    view.verticalScrollBar()->setValue(calendar().getRowYOfDate(CDate(1, 12, 2024)));
    paint();
    clickAt(1500, calendar().getRowYOfDate(day) + 2);
    ASSERT_EQ(currentDoc->curDate, day);
    const int top = view.getVScrollPos();
    const std::vector<std::string> before = datesInSight();
    ASSERT_FALSE(before.empty());

    typeCtrl(Qt::Key_L);
    ASSERT_EQ(CfgVars::actView, 3);
    paint();
    typeCtrl(Qt::Key_K);
    ASSERT_EQ(CfgVars::actView, 2);
    EXPECT_EQ(view.getVScrollPos(), top);
    EXPECT_EQ(datesInSight(), before);
    EXPECT_EQ(calendarDoc->curDate, day);
}

// The last import's list is left by Ctrl+K, K, the menu entry and the toolbar button, for the
// view shown before it.
TEST_F(ViewRoadsTest, TheLastImportListIsLeftByEveryWayToTheCalendar)
{
    importDoneSinceStart = true;
    const std::vector<std::function<void()>> ways{
        [this] { typeCtrl(Qt::Key_K); },
        [this] {
            CfgVars::enablePureLetterShortcuts = true;
            QTest::keyClick(&view, Qt::Key_K);
        },
        [] { dispatchCommand(32869); },
        [] { dispatchCommand(32812); },
    };
    QMainWindow window;
    commandActions(window);
    for (std::size_t way = 0; way < ways.size(); ++way) {
        SCOPED_TRACE(way);
        ASSERT_EQ(CfgVars::actView, 2);
        savedActView = CfgVars::actView;
        savedActViewCateg = CfgVars::actViewCateg;
        isLastImportListMode = true;
        activeViewController->switchToListView();
        ASSERT_EQ(CfgVars::actView, 3);
        ways[way]();
        EXPECT_FALSE(isLastImportListMode);
        EXPECT_EQ(CfgVars::actView, 2);
        EXPECT_EQ(activeViewController, calendarViewController);
    }
}

// "Event in Kalenderansicht" from the last import's list shows the event in the calendar, and
// does not leave the list on the screen with the calendar's period changed behind it.
TEST_F(ViewRoadsTest, TheEventOfTheLastImportListIsShownInTheCalendar)
{
    savedActView = 3;
    savedActViewCateg = 2;
    activeViewController->switchToListView();
    isLastImportListMode = true;
    listViewController->refreshAfterChange(0, 0, false, false, -1, false);
    paint();
    Event* dentist = nullptr;
    for (int i = 0; i <= lastNormEvtIdx; ++i)
        if (normEvtArray[i].text == "Zahnarzt Dr. Berger")
            dentist = &normEvtArray[i];
    ASSERT_NE(dentist, nullptr);
    listViewController->getSelectionList()->add(dentist);

    typeCtrl(Qt::Key_K, true);
    EXPECT_FALSE(isLastImportListMode);
    ASSERT_EQ(CfgVars::actView, 2);
    EXPECT_EQ(calendar().getSelectionList()->getCount(), 1u);
    EXPECT_EQ(calendar().getSelectionList()->getFirst().text, "Zahnarzt Dr. Berger");
    const int rowY = calendar().getRowYOfDate(CDate(27, 3, 2024));
    EXPECT_GE(rowY, view.getVScrollPos());
    EXPECT_LT(rowY, view.getVScrollPos() + view.viewport()->height());
}

// The row a jump went to is drawn inverted, with the setting, until a click ends the mark.
TEST_F(ViewRoadsTest, TheRowOfAJumpIsMarkedUntilAClick)
{
    CfgVars::doInvertCompleteGoToLine = true;
    const CDate day(20, 6, 2024);
    calendar().getNavigation().showDateInCalView(day, std::string(), true, 0.3f);
    EXPECT_TRUE(isJumpMarkOn);
    EXPECT_EQ(jumpMarkDate, day);
    const auto dateCellOf = [this](const CDate& i_day) {
        paint();
        const int y = calendar().getRowYOfDate(i_day);
        for (const LoggedText& text : textsAt(view, view.getVScrollPos())) {
            if (text.x >= calendar().getTimeColumnX() && text.x < calendar().getTextColumnX() && text.y >= y &&
                text.y < y + calendar().getLineHeight())
                return text;
        }
        return LoggedText{};
    };
    const LoggedText marked = dateCellOf(day);
    const LoggedText next = dateCellOf(day.getNextDay());
    ASSERT_FALSE(marked.text.empty());
    EXPECT_EQ(marked.textColour, next.backColour) << "text and background change places";
    EXPECT_EQ(marked.backColour, next.textColour);

    clickAt(1500, calendar().getRowYOfDate(CDate(25, 6, 2024)) + 2);
    EXPECT_FALSE(isJumpMarkOn);
    const LoggedText after = dateCellOf(day);
    EXPECT_EQ(after.textColour, next.textColour);
    EXPECT_EQ(after.backColour, next.backColour);
}

// Ctrl+click inside the box of the selected event of the list shows it in the calendar.
TEST_F(ViewRoadsTest, ACtrlClickOnTheSelectedEventOfTheListOpensItInTheCalendar)
{
    typeCtrl(Qt::Key_L);
    ASSERT_EQ(CfgVars::actView, 3);
    paint();
    // The first event row of the list in sight.
    const Event* shown = nullptr;
    for (int i = 0; i <= lastDispEvtIdx && shown == nullptr; ++i)
        if (dispEvtArray[i].pos.y > view.getVScrollPos() && dispEvtArray[i].pos.xStart >= 0)
            shown = &dispEvtArray[i];
    ASSERT_NE(shown, nullptr);
    const std::string text = shown->text;
    const int x = (shown->pos.xStart + shown->pos.xEnd) / 2;
    const int y = shown->pos.y + 2;
    clickAt(x, y);
    ASSERT_EQ(listViewController->getSelectionList()->getCount(), 1u);
    ASSERT_EQ(listViewController->getSelectionList()->getFirst().text, text);
    // Right of the event's text the click is outside its box: the list stays and no release is
    // left to be swallowed.
    const int besideX = shown->pos.xEnd + 40;
    ASSERT_LT(besideX, view.getHScrollPos() + view.viewport()->width());
    clickAt(besideX, y, Qt::ControlModifier);
    EXPECT_EQ(CfgVars::actView, 3);
    EXPECT_FALSE(ignoreNextButtonUp);
    clickAt(x, y);
    ASSERT_EQ(listViewController->getSelectionList()->getCount(), 1u);
    clickAt(x, y, Qt::ControlModifier);
    ASSERT_EQ(CfgVars::actView, 2);
    EXPECT_EQ(calendar().getSelectionList()->getFirst().text, text);
}

// A click ends the search position: the next search counts again from the start.
TEST_F(ViewRoadsTest, AClickResetsTheSearchPosition)
{
    findHitIndex = 3;
    firstHitDate = CDate(1, 3, 2024);
    lastHitDate = CDate(1, 4, 2024);
    clickAt(1500, calendar().getRowYOfDate(CDate(5, 1, 2024)) + 2);
    EXPECT_EQ(findHitIndex, -1);
    EXPECT_TRUE(firstHitDate.isNullDate());
    EXPECT_TRUE(lastHitDate.isNullDate());
}

// A double click on an event opens it with the subject field focused: what the user types
// replaces the subject that is saved.
TEST_F(ViewRoadsTest, ADoubleClickedEventTakesTypedTextIntoItsSubject)
{
    const RealEntryDialog entryDialog;
    struct Case {
        bool inList;
        const char* before;
        const char* typed;
    };
    for (const Case& c : {Case{false, "Zahnarzt Dr. Berger", "Zahnarzt Dr. Weber"},
                          Case{true, "Zahnarzt Dr. Weber", "Zahnarzt Dr. Keller"}}) {
        SCOPED_TRACE(c.inList ? "list" : "calendar");
        if (c.inList)
            typeCtrl(Qt::Key_L);
        paint();
        const Event* shown = nullptr;
        for (int i = 0; i <= lastDispEvtIdx && shown == nullptr; ++i)
            if (dispEvtArray[i].text == c.before)
                shown = &dispEvtArray[i];
        ASSERT_NE(shown, nullptr);
        view.verticalScrollBar()->setValue(std::max(0, shown->pos.y - 300));
        paint();
        const QPoint at((shown->pos.xStart + shown->pos.xEnd) / 2 - view.getHScrollPos(),
                        shown->pos.y + 2 - view.getVScrollPos());
        bool subjectFocused = false;
        whenShown<EventInputSheet>([&subjectFocused, &c](EventInputSheet& io_sheet) {
            QWidget* focused = io_sheet.focusWidget();
            subjectFocused = focused != nullptr && focused == io_sheet.getMainPage().ctrl(EIP_SUBJECT_CTRLID);
            if (focused != nullptr)
                QTest::keyClicks(focused, QString::fromLatin1(c.typed));
            static_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDOK_DLGRESULT))->click();
            if (!io_sheet.isEnded())
                io_sheet.endWithCancel();
        });
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(subjectFocused);
        std::vector<std::string> dentists;
        for (int i = 0; i <= lastNormEvtIdx; ++i)
            if (normEvtArray[i].text.starts_with("Zahnarzt"))
                dentists.push_back(normEvtArray[i].text);
        EXPECT_EQ(dentists, std::vector<std::string>{c.typed});
        EXPECT_TRUE(state.boxes.shown().empty());
    }
}

// Letters that Windows-1252 lacks, pasted and typed into the entry dialog, are kept as the
// stand-ins of foundation/StandIns.h: in the store and the calendar file (where every letter
// Windows-1252 has stays one byte), after a reload, on the screen and for a typed search.
TEST_F(ViewRoadsTest, LettersBeyondWindows1252AreKeptFromTheEntryDialogToTheFileTheScreenAndTheSearch)
{
    const RealEntryDialog entryDialog;
    const RestoreOnExit<FindSettings, FindSettings, FindSettings, bool, int, int, CDate, CDate> search{
        curFindSettings, findPresetText, defaultFindNextSettings, findSettingsChanged,
        findHitCount,    findHitIndex,   firstHitDate,            lastHitDate};
    const QString subject = QStringLiteral(u"Ay\u015Fe Y\u0131lmaz \u2013 Geburtstag \u0130stanbul \u011F \u0152 \u20AC");
    const QString location = QStringLiteral(u"\u0141ukasz Dvo\u0159\u00E1k");
    const std::string storedSubject = "Ay\x81" "C59F\x81" "e Y\x81" "C4B1\x81" "lmaz \x96 Geburtstag \x81" "C4B0\x81"
                                      "stanbul \x81" "C49F\x81 \x8C \x80";
    const std::string storedLocation = "\x81" "C581\x81" "ukasz Dvo\x81" "C599\x81\xE1k";
    whenShown<EventInputSheet>([&](EventInputSheet& io_sheet) {
        EventInputPage& page = io_sheet.getMainPage();
        auto* subjectField = static_cast<QLineEdit*>(page.ctrl(EIP_SUBJECT_CTRLID));
        QGuiApplication::clipboard()->setText(subject);
        subjectField->setFocus();
        QTest::keyClick(subjectField, Qt::Key_V, Qt::ControlModifier);
        typeText(page.ctrl(EIP_LOCATION_CTRLID), location);
        typeText(page.ctrl(EIP_NOTE_CTRLID), location + QStringLiteral(u" ruft an"));
        static_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDOK_DLGRESULT))->click();
        if (!io_sheet.isEnded())
            io_sheet.endWithCancel();
    });
    QTest::keyClick(&view, Qt::Key_Return);
    const auto findStored = [&]() -> const Event* {
        for (int i = 0; i <= lastNormEvtIdx; ++i)
            if (normEvtArray[i].text == storedSubject)
                return &normEvtArray[i];
        return nullptr;
    };
    const Event* stored = findStored();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->location, storedLocation);
    EXPECT_EQ(stored->note, storedLocation + " ruft an");
    const CDate day = stored->startDate;

    ASSERT_TRUE(calendarDoc->saveEventFile());
    const std::string file = readFileBytes(evDataFileFullPathStr);
    EXPECT_NE(file.find(storedSubject), std::string::npos) << "letters of Windows-1252 stay single bytes";
    EXPECT_NE(file.find(storedLocation), std::string::npos);
    ASSERT_EQ(currentDoc->loadEventFile(0, nullptr), EventLoadResult::loaded);
    currentDoc->rebuildEventArrays(false, false);
    stored = findStored();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->location, storedLocation);

    const int top = std::max(0, calendar().getRowYOfDate(day) - 300);
    render(view, top, QStringLiteral("foreign-letters"));
    bool isShown = false;
    for (const LoggedText& text : textsAt(view, top))
        isShown = isShown || ui::toQString(text.text).contains(subject.left(20));
    EXPECT_TRUE(isShown);

    whenShown<TextInputDialog>([](TextInputDialog& io_dialog) {
        auto* term = static_cast<QLineEdit*>(io_dialog.ctrl(INPUT_CTRLID));
        term->selectAll();
        typeText(term, QStringLiteral(u"ay\u015Fe"));
        static_cast<QAbstractButton*>(io_dialog.ctrl(ui::IDOK_DLGRESULT))->click();
    });
    typeCtrl(Qt::Key_F);
    EXPECT_EQ(curFindSettings.term, "ay\x81" "C59F\x81" "e");
    EXPECT_EQ(findHitCount, 1);
}

// Strg+A and Strg+C in a common year copy a birthday of 29 February on the day that exists, the
// month's last, with its weekday and without an end, as the exports date it.
TEST_F(ViewRoadsTest, ACopiedBirthdayOf29FebruaryInACommonYearHasARealDate)
{
    const RestoreOnExit<bool, bool, bool, bool, bool, bool, bool, bool, bool, bool> copySettings{
        CfgVars::doCopyWeekday,   CfgVars::doCopyDayMonth,   CfgVars::doCopyYear,
        CfgVars::doCopyYear4Digits, CfgVars::doCopyTime,     CfgVars::doCopyEventText,
        CfgVars::doCopyNoteText,  CfgVars::doCopyLocationText, CfgVars::doCopyEndDateTime,
        CfgVars::doShowMultipleCopyDlg};
    CfgVars::doCopyWeekday = CfgVars::doCopyDayMonth = CfgVars::doCopyYear = CfgVars::doCopyYear4Digits = true;
    CfgVars::doCopyEventText = CfgVars::doCopyEndDateTime = true;
    CfgVars::doCopyTime = CfgVars::doCopyNoteText = CfgVars::doCopyLocationText = false;
    CfgVars::doShowMultipleCopyDlg = false;
    CfgVars::doAlwaysShow29Feb = true;
    platform::QtClipboard systemClipboard;
    const platform::ScopedClipboard installed(systemClipboard);
    Event lena;
    lena.startDate = lena.endDate = CDate(29, 2, 1988);
    lena.text = "Lena Schäfer"_w1252;
    lena.makeBirthdaySeries();
    insertEventSorted(lena, noClickPos.x, noClickPos.y);
    currentDoc->setDisplayPeriod(CDate(1, 1, 2026), CDate(31, 12, 2026));
    currentDoc->rebuildEventArrays(false, false);
    paint();

    QGuiApplication::clipboard()->clear();
    typeCtrl(Qt::Key_A);
    typeCtrl(Qt::Key_C);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    const QStringList birthdays = lines.filter(QStringLiteral("Lena"));
    ASSERT_EQ(birthdays.size(), 1) << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(birthdays.front().toStdString(), "Sa, 28.02.2026 Lena Schäfer");
    EXPECT_TRUE(lines.filter(QStringLiteral("29.02.")).isEmpty());
}

// The sun times begin behind the date column at every font size: no date text overlaps them.
TEST_F(ViewRoadsTest, TheSunTimesBeginBehindTheDateColumnAtEveryFontSize)
{
    for (const int points : {-8, -12, -16, -24}) {
        SCOPED_TRACE(points);
        CfgVars::fontPointSize = points;
        CfgVars::doShowSunTimes = true;
        FwView sized;
        sized.resize(1600, 1000);
        sized.onInitialUpdate();
        const QImage image = render(sized, calendar().getRowYOfDate(CDate(10, 11, 2024)),
                                    QStringLiteral("FwView-sun-times-%1").arg(-points));
        const std::vector<LoggedText> texts = textsAt(sized, sized.getVScrollPos());
        int pairs = 0;
        for (const LoggedText& sun : texts) {
            if (sun.text.find(':') == std::string::npos || sun.x > calendar().getEventTextX())
                continue;
            for (const LoggedText& date : texts) {
                if (date.y != sun.y || date.x >= sun.x || date.text.find(':') != std::string::npos)
                    continue;
                ++pairs;
                EXPECT_LE(date.x + date.width, sun.x) << date.text << " / " << sun.text;
            }
        }
        EXPECT_GT(pairs, 20);
    }
}

}  // namespace

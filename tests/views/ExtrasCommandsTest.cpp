// The date-span calculator, the About box and the demo-event commands.
#include "EventCommandTestSupport.h"
#include "common/FakeMainFrame.h"
#include "dialogs/DateInputHelpText.h"
#include "dialogs/DateSpanDialog.h"
#include "dialogs/ModalDriver.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/DateHistory.h"
#include "settings/DemoEventTexts.h"
#include "settings/SettingsDates.h"
#include "store/CalendarFilePaths.h"
#include "views/DateSpanText.h"
#include "views/DemoEventCommands.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// The span counts the days between the two dates, the duration counts both ends and is one more.
// Exactly 7 days get no line of weeks; from 8 on it appears, as 16 = 2 * 7 + 2 shows.
TEST(DateSpanTextTest, CountsDaysWeeksAndTheInclusiveDuration)
{
    struct Case {
        CDate start;
        CDate end;
        std::string span;  // from the count to the line of blanks
        int inclusive;
    };
    // The blanks follow the last span line directly, on the same line.
    const std::string blanks = std::string(41, ' ') + "\n\n";
    // Two rows turn on the leap year rule: 28 February to 1 March is 1 day in 1900, which is no
    // leap year, and 2 days in 2000, which is one. The last row runs backwards and still counts 9
    // days.
    for (const Case& c : {Case{CDate(1, 1, 2025), CDate(1, 1, 2025), "0 Tagen", 1},
                          Case{CDate(1, 1, 2025), CDate(2, 1, 2025), "1 Tag", 2},
                          Case{CDate(1, 1, 2025), CDate(3, 1, 2025), "2 Tagen", 3},
                          Case{CDate(1, 1, 2025), CDate(8, 1, 2025), "7 Tagen", 8},
                          Case{CDate(1, 1, 2025), CDate(9, 1, 2025), "8 Tagen\n= 1 Woche und 1 Tag", 9},
                          Case{CDate(1, 1, 2025), CDate(17, 1, 2025), "16 Tagen\n= 2 Wochen und 2 Tage", 17},
                          Case{CDate(28, 2, 1900), CDate(1, 3, 1900), "1 Tag", 2},
                          Case{CDate(28, 2, 2000), CDate(1, 3, 2000), "2 Tagen", 3},
                          Case{CDate(10, 1, 2025), CDate(1, 1, 2025), "9 Tagen\n= 1 Woche und 2 Tage", 10}}) {
        const std::string text = buildDateSpanText(c.start, c.end);
        // Searching for the span together with the blanks behind it makes the match exact: an
        // unexpected further line after "7 Tagen" would come between them.
        EXPECT_NE(text.find("liegt eine Zeitspanne von\n\n" + c.span + blanks), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("Sie beträgt also "_w1252) + std::to_string(c.inclusive) + " Tage.\n\n"),
                  std::string::npos)
            << text;
    }
    // One complete text fixes the wording and line breaks that the searches above leave open, with
    // the singular "1 Tag" in it.
    EXPECT_EQ(buildDateSpanText(CDate(1, 1, 2025), CDate(2, 1, 2025)),
              "Zwischen\n\nMittwoch, 01.01.2025 und\nDonnerstag, 02.01.2025\n\nliegt eine Zeitspanne von\n\n1 Tag" +
                  blanks + "Die Dauer dieses Zeitraums inklusive erstem und letztem Tag\n" +
                  std::string("ist noch 1 Tag länger. Sie beträgt also 2 Tage.\n\n"_w1252));
    const std::string backwards = buildDateSpanText(CDate(10, 1, 2025), CDate(1, 1, 2025));
    // A result of 0 from rfind limited to position 0 means that the text starts this way. The
    // later date is named first because it was entered first.
    EXPECT_EQ(backwards.rfind("Zwischen\n\nFreitag, 10.01.2025 und\nMittwoch, 01.01.2025\n\n", 0), 0u)
        << "the dialog's order stays";
}

TEST(DateSpanTextTest, LongerSpansAddMonthsAndYears)
{
    // 2024 has 366 days, and 50 more lead from 1 January to 20 February 2025: 416 in all, or 59 *
    // 7 = 413 and 3 left over. Counted by the calendar, a year and a month reach 1 February 2025,
    // and the remaining 19 days are 2 weeks and 5 days.
    const std::string text = buildDateSpanText(CDate(1, 1, 2024), CDate(20, 2, 2025));
    EXPECT_NE(text.find("416 Tagen\n= 59 Wochen und 3 Tage\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n= 1 Jahr und 1 Monat und 19 Tage\n= 1 Jahr und 1 Monat und 2 Wochen und 5 Tage"),
              std::string::npos)
        << text;
}

// Adds a scripted run of the date-span dialog to the event command fixture and restores the
// globals its tests write: the date to go to, the history setting and the screen size.
class ExtrasCommandsTest : public EventCommandTest {
protected:
    // Runs the date-span command; the dialog confirms the proposed days.
    void runDateSpan(CDate* o_first = nullptr, CDate* o_second = nullptr)
    {
        // Registered before the command starts, because the command blocks until the dialog is
        // closed. The capture copies the two pointers, not the dates, so the results still reach
        // the caller.
        whenShown<DateSpanDialog>([=](DateSpanDialog& io_dialog) {
            // Callers that do not need the proposed dates pass nothing, and the pointers stay
            // null.
            if (o_first != nullptr)
                *o_first = io_dialog.firstDate;
            if (o_second != nullptr)
                *o_second = io_dialog.secondDate;
            // Both dates are read before this, while the dialog is certain to exist.
            io_dialog.command(OK_CTRLID);
        });
        vert().showDateSpan();
    }

    RestoreOnExit<CDate, bool, int, int> jump{goToDate, CfgVars::doAutoStoreToDateHistory, screenWidthPx,
                                              screenHeightPx};
};

TEST_F(ExtrasCommandsTest, TheSpanOfTwoSelectedEventsStartsAtTheEarlierOne)
{
    storeAll({makeDatedEvent(CDate(20, 3, 2025), -1, "Spaeter"), makeDatedEvent(CDate(3, 3, 2025), -1, "Frueher")});
    // The later event is stored and selected first, so the expected order can only come from
    // comparing the dates.
    select({"Spaeter", "Frueher"});
    CDate first;
    CDate second;
    // The box waits for an answer, which must be queued before the run.
    state.boxes.queueAnswer(BUTTON3_MBRESULT);
    runDateSpan(&first, &second);
    EXPECT_EQ(first, CDate(3, 3, 2025));
    EXPECT_EQ(second, CDate(20, 3, 2025));
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    const platform::MsgBoxDesc& box = state.boxes.shown()[0];
    EXPECT_EQ(box.title, theStringMgr().getStr(149));
    EXPECT_EQ(box.width, 840);
    // From the 3rd to the 20th are 17 days; the duration with both ends would be 18.
    EXPECT_NE(box.text.find("17 Tagen"), std::string::npos);
    EXPECT_EQ(systemClipboard.text, box.text) << "the result went to the clipboard";
}

// A typed second date with a year beyond counting is refused as the first would be, and the span
// is computed only from the date typed after it.
TEST_F(ExtrasCommandsTest, ASecondDateWithAYearTooLargeIsRefusedBeforeTheSpanIsComputed)
{
    const RestoreOnExit<int> entryMode{CfgVars::dateInputMode};
    CfgVars::dateInputMode = 0;
    // Proposes 1 March 2025 as the first date, from which the second, typed date is counted.
    calendarDoc->markedDate = CDate(1, 3, 2025);
    whenShown<DateSpanDialog>([](DateSpanDialog& io_dialog) {
        auto* secondDate = static_cast<QLineEdit*>(io_dialog.ctrl(DATE2_CTRLID));
        auto* ok = static_cast<QAbstractButton*>(io_dialog.ctrl(OK_CTRLID));
        // The first year does not fit into 32 bits, so it tests the reading of the number as well
        // as the range of the date. The second entry is valid and must still get through after the
        // refusal.
        for (const char* typed : {"1.1.5000000000", "1.1.2026"}) {
            // Had the refused date closed the dialog, the loop would end here and the count of
            // boxes below would fail, with no typing into a closed dialog.
            if (!io_dialog.isVisible())
                return;
            // The click gives the field the focus, and selecting all lets the typed text replace
            // the old one, so the second date is not appended to the first.
            QTest::mouseClick(secondDate, Qt::LeftButton);
            secondDate->selectAll();
            QTest::keyClicks(secondDate, QString::fromLatin1(typed));
            ok->click();
        }
    });
    vert().showDateSpan();
    // The first box is the help for the refused date, the second the result. From 1 March 2025 to
    // 1 January 2026 are 306 days, so nothing of the refused date entered the sum.
    ASSERT_EQ(state.boxes.shown().size(), 2u);
    EXPECT_EQ(state.boxes.shown()[0].text, buildDateInputHelpText());
    EXPECT_NE(state.boxes.shown()[1].text.find("306 Tagen"), std::string::npos) << state.boxes.shown()[1].text;
}

TEST_F(ExtrasCommandsTest, GoingToTheEndDateFromTheListOnlyTellsButKeepsTheDate)
{
    CfgVars::doAutoStoreToDateHistory = false;
    calendarDoc->curDate = CDate(14, 3, 2025);
    calendarDoc->markedDate = CDate(1, 3, 2025);
    // Only the list answers with a message here; the next test covers a view that can go to the
    // date.
    CfgVars::actViewCateg = 2;
    state.boxes.queueAnswer(IDNO_MBRESULT);  // "Gehe zu Enddatum"
    runDateSpan();
    // The result box comes first and takes the queued answer; the second one tells the user about
    // the list.
    ASSERT_EQ(state.boxes.shown().size(), 2u);
    EXPECT_EQ(state.boxes.shown()[1].text, theStringMgr().getStr(150));
    // The end date, 14 March, is remembered even though the list does not move to it.
    EXPECT_EQ(goToDate, CDate(14, 3, 2025));
}

// "Gehe zu Enddatum" adds the end date to the history only when it lies away from the last entry.
TEST_F(ExtrasCommandsTest, GoingToTheEndDateStoresItInTheHistoryWithTheNearbyRule)
{
    FakeMainFrame frame;
    frame.shown = {MAINWND_SHOWN_NORMAL, 800, 600, true, true, true, 0};
    const RestoreOnExit<CDate, CDate> history{dateHistoryFirst, dateHistoryLast};
    CfgVars::doAutoStoreToDateHistory = true;
    const struct {
        CDate last;
        // The end date is 14 March. An entry from 12 March lies 2 days away and stays the last
        // one, while 1 January lies 72 days away, so the new date is added.
        bool stored;
    } cases[] = {{CDate(12, 3, 2025), false}, {CDate(1, 1, 2025), true}};
    for (const auto& c : cases) {
        // A run may change the history and the current date, so each pass sets them all again and
        // proposes the same span, 1 to 14 March.
        dateHistoryFirst = nullDate;
        dateHistoryLast = c.last;
        calendarDoc->curDate = CDate(14, 3, 2025);
        calendarDoc->markedDate = CDate(1, 3, 2025);
        state.boxes.queueAnswer(IDNO_MBRESULT);  // "Gehe zu Enddatum"
        runDateSpan();
        EXPECT_EQ(dateHistoryLast, c.stored ? CDate(14, 3, 2025) : c.last) << c.last.getDateStr(4);
    }
}

TEST_F(ExtrasCommandsTest, TheAboutBoxFitsTheScreenAndNamesMissingFiles)
{
    RestoreOnExit<std::string, std::string> files{evDataFileFullPathStr, evDataFileNameStr};
    // Empty path and name stand for no open calendar file, and the text must then say so in place
    // of a name.
    evDataFileFullPathStr.clear();
    evDataFileNameStr.clear();
    struct Case {
        int screenWidth;
        int screenHeight;
        int width;
        int height;
    };
    for (const Case c : {Case{1000, 780, 960, 768}, Case{1280, 1024, 1024, 800}, Case{800, 600, 960, 720}}) {
        // The size is read from these globals when the box is built, so they are set before each
        // call.
        screenWidthPx = c.screenWidth;
        screenHeightPx = c.screenHeight;
        vert().showAboutBox();
        // Boxes pile up over the three passes, so the latest is the one to check.
        const platform::MsgBoxDesc& box = state.boxes.shown().back();
        EXPECT_EQ(box.width, c.width) << c.screenWidth;
        EXPECT_EQ(box.height, c.height) << c.screenWidth;
    }
    const std::string& text = state.boxes.shown().back().text;
    const StringMgr& texts = theStringMgr();
    EXPECT_NE(text.find("\n" + std::string(texts.getStr(25)) + "\n"), std::string::npos) << "no calendar file";
    EXPECT_NE(text.find(std::string(texts.getStr(114)) + texts.getStr(385) + "\n\n"), std::string::npos)
        << "no help file";
    // The program's own wording, its slip included.
    EXPECT_NE(text.find("\n\n1) Wichtige Hifsdateien zur DATEN-Kalenderdatei im gleichen Verzeichnis wie diese:\n"
                        ".checksum, .lastState, .lastState.checksum.\n"),
              std::string::npos);
}

TEST_F(ExtrasCommandsTest, DemoEventsAreInsertedOnceAndOnlyTheirMarkCounts)
{
    // With no demo events stored, deleting and showing are both refused. The two boxes share title
    // and hints and differ only in the first sentence.
    deleteDemoEvents();
    showDemoEvents();
    ASSERT_EQ(state.boxes.shown().size(), 2u);
    EXPECT_EQ(state.boxes.shown()[0].title, "Keine Demo-Events vorhanden");
    EXPECT_EQ(state.boxes.shown()[1].title, "Keine Demo-Events vorhanden");
    const std::string hints =
        "\n\n" + std::string(demoEventsReinsertHintStr) + "\n\n" + std::string(demoEventsExplainStr);
    EXPECT_EQ(state.boxes.shown()[0].text,
              std::string("Es sind keine Demo-Events vorhanden, die gelöscht werden könnten!"_w1252) + hints);
    EXPECT_EQ(state.boxes.shown()[1].text,
              std::string("Es sind keine Demo-Events vorhanden, die angezeigt werden könnten!"_w1252) + hints);

    Event marked = makeDatedEvent(CDate(5, 3, 2025), -1, "Nur markiert");
    // The marker sits in the middle of the id. Only an id that carries it in the proper place
    // makes a demo event, so this one must neither block the insertion nor be deleted later.
    marked.extUid = "x" + std::string(demoEventMarkerStr) + "y";
    storeAll({marked});
    insertDemoEvents();
    EXPECT_EQ(state.boxes.shown().size(), 2u) << "a mark inside the id is no demo event";
    // Both indices grow by one with each added event, so their sum is enough to notice any
    // addition to either array.
    const int withDemo = lastNormEvtIdx + lastSerEvtIdx;
    // The second insertion finds the demo events of the first and stops with a message, so no
    // duplicates arise.
    insertDemoEvents();
    ASSERT_EQ(state.boxes.shown().size(), 3u);
    EXPECT_EQ(state.boxes.shown()[2].title, "Demo-Events schon vorhanden");
    EXPECT_EQ(lastNormEvtIdx + lastSerEvtIdx, withDemo) << "nothing added";

    deleteDemoEvents();
    // The deletion goes by the same rule as the insertion: the event with the marker inside its id
    // survives, while hasDemoEvents() finds none left.
    EXPECT_NE(storedTexts().find("Nur markiert;"), std::string::npos);
    EXPECT_FALSE(currentDoc->hasDemoEvents());
}

}  // namespace

/*
 * Drives the boxes that accompany the input of an event: the greyed and highlight hints, the
 * reminder dialog info, the refusal of clock-change times and the month-end hint. Answers are
 * queued first, then the function is called, and afterwards the recorded boxes are read together
 * with the options. The record keeps growing through a test, so tables with several rows compare
 * against the count noted before the call or look at the last box alone. Options and flags are
 * globals, so a row sets the ones it varies before calling.
 */
#include "messages/HighlightHints.h"
#include "messages/HintReset.h"
#include "messages/MonthEndHint.h"
#include "messages/ReminderDialogInfo.h"
#include "messages/SummerTimeInputMsg.h"

#include "HintTestSupport.h"
#include "common/FakeTzProvider.h"
#include "common/RestoreOnExit.h"
#include "datetime/LocalTimeZone.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {


const std::string greyedTitle = w1252("Event wird zunächst nicht sichtbar sein"_w1252);
const std::string highlightTitle = w1252("Ihre Aktion wird zunächst keine sichtbaren Auswirkungen haben"_w1252);

class EventInputHints : public HintTest {
protected:
    // Titles of the boxes recorded from index i_first on, in the order shown. With the count noted
    // before a call as i_first, the result covers that call alone; it is empty if no box has come
    // since.
    std::vector<std::string> titlesSince(std::size_t i_first) const
    {
        std::vector<std::string> titles;
        for (std::size_t i = i_first; i < boxes.shown().size(); ++i)
            titles.push_back(boxes.shown()[i].title);
        return titles;
    }

    // Looks at the last recorded box alone, so a box must have been shown before: back() on an
    // empty list is undefined.
    bool contains(const std::string& i_part) const
    {
        return boxes.shown().back().text.find(i_part) != std::string::npos;
    }
};

}  // namespace

// The hint comes only while highlights are not drawn and it is wanted; its second button draws them.
TEST_F(EventInputHints, HighlightHintWhileHighlightsAreNotDrawn)
{
    struct Case {
        const char* what;
        bool markMarked;
        bool hintWanted;
        // First the button pressed, then whether the box is ticked: {yes, true} is the first
        // button with a tick, {yes} leaves the box unticked.
        ScriptedAnswer answer;
        bool shown;
        bool redraw;
        bool hintWantedAfter;
    };
    // The first two rows expect no box at all. In the last two the second button and the tick act
    // separately: {no} turns highlights on and keeps the hint, {yes, true} leaves highlights off
    // and ends the hint.
    const Case cases[] = {
        {"highlights drawn", true, true, {yes}, false, false, true},
        {"hint switched off this run", false, false, {yes}, false, false, false},
        {"OK", false, true, {yes}, true, false, true},
        {"highlights switched on", false, true, {no}, true, true, true},
        {"ticked", false, true, {yes, true}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CfgVars::doMarkMarkedEvts = c.markMarked;
        doShowHighlightOffHint = c.hintWanted;
        settingsChanged = false;
        const std::size_t shownBefore = boxes.shown().size();
        // Queued only when a box is expected; an answer nobody takes would otherwise be left for
        // the next row's box.
        if (c.shown)
            queue(c.answer);
        EXPECT_EQ(hintHighlightStyleWithoutEffect(), c.redraw);
        EXPECT_EQ(boxes.shown().size() - shownBefore, c.shown ? 1u : 0u);
        EXPECT_EQ(CfgVars::doMarkMarkedEvts, c.markMarked || c.redraw);
        if (c.redraw) {
            EXPECT_TRUE(settingsChanged) << "the option switched on is saved";
        }
        EXPECT_EQ(doShowHighlightOffHint, c.hintWantedAfter);
    }
}

// Once ticked the hint stays away for the run, until every hint is shown again.
TEST_F(EventInputHints, TickedHighlightHintReturnsAfterTheReset)
{
    CfgVars::doMarkMarkedEvts = false;
    // OK with a tick: highlights stay off, so only the tick can keep the next call quiet.
    queue({yes, true});
    hintHighlightStyleWithoutEffect();
    const std::size_t shownAfterTick = boxes.shown().size();
    hintHighlightStyleWithoutEffect();
    EXPECT_EQ(boxes.shown().size(), shownAfterTick);

    // askReshowAllHintDialogs shows two boxes when accepted, the question and then a thank-you, so
    // it takes two answers.
    queue({yes});
    queue({yes});
    askReshowAllHintDialogs();
    queue({yes});
    hintHighlightStyleWithoutEffect();
    // The thank-you box bears another title, so this title on the last box shows that the hint
    // came after the reset.
    EXPECT_EQ(boxes.shown().back().title, highlightTitle);
}

// After the entry dialog the greyed question comes first, then the highlight hint; the view is
// redrawn at once after each option switched on.
TEST_F(EventInputHints, GreyedQuestionBeforeTheHighlightHint)
{
    struct Case {
        const char* what;
        bool nowGreyed;
        bool greyedShown;
        std::vector<ScriptedAnswer> answers;
        std::vector<std::string> titles;
        bool greyedShownAfter;
        bool highlightsAfter;
        // One entry per redraw, each listing the titles shown up to then.
        std::vector<std::vector<std::string>> titlesAtRedraws;
    };
    // In "both switched on" the first answer shows greyed events and redraws after one box, the
    // second turns highlights on and redraws after two, which gives {greyed} and then {greyed,
    // highlight}. The greyed question switches its option on with the first button, the highlight
    // hint with the second.
    const Case cases[] = {
        {"both, greyed shown", true, false, {{yes}, {yes}}, {greyedTitle, highlightTitle}, true, false,
         {{greyedTitle}}},
        {"both, greyed left hidden", true, false, {{no}, {yes}}, {greyedTitle, highlightTitle}, false, false, {}},
        {"both switched on", true, false, {{yes}, {no}}, {greyedTitle, highlightTitle}, true, true,
         {{greyedTitle}, {greyedTitle, highlightTitle}}},
        {"not greyed", false, false, {{yes}}, {highlightTitle}, false, false, {}},
        {"not greyed, highlights switched on", false, false, {{no}}, {highlightTitle}, false, true,
         {{highlightTitle}}},
        {"greyed events shown", true, true, {{yes}}, {highlightTitle}, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier rows may have switched both options on, which would suppress the boxes expected
        // here.
        CfgVars::doMarkMarkedEvts = false;
        CfgVars::doShowGreyedOutEvts = c.greyedShown;
        const std::size_t shownBefore = boxes.shown().size();
        for (const ScriptedAnswer& answer : c.answers)
            queue(answer);
        std::vector<std::vector<std::string>> titlesAtRedraws;
        // The callback notes which boxes were already shown at the moment of the redraw; a redraw
        // put off until after both boxes would list both titles in its first entry.
        hintHighlightStyleInput(c.nowGreyed, [&] { titlesAtRedraws.push_back(titlesSince(shownBefore)); });
        EXPECT_EQ(titlesAtRedraws, c.titlesAtRedraws);
        EXPECT_EQ(titlesSince(shownBefore), c.titles);
        EXPECT_EQ(CfgVars::doShowGreyedOutEvts, c.greyedShownAfter);
        EXPECT_EQ(CfgVars::doMarkMarkedEvts, c.highlightsAfter);
    }
}

// Each box has a single button and no Escape, so the user always passes all three.
TEST_F(EventInputHints, ReminderDialogInfoInThreeBoxes)
{
    queue({yes});
    queue({yes});
    queue({yes});
    EXPECT_EQ(showAlarmDialogInfo(), yes);
    ASSERT_EQ(boxes.shown().size(), 3u);
    const char* const buttons[] = {"Weiter zu Teil 2", "Weiter zu Teil 3", "      OK        "};
    const char* const starts[] = {"Hinweis 1: ", "Hinweis 2: ", "Hinweis 6: "};
    for (std::size_t i = 0; i < 3; ++i) {
        const platform::MsgBoxDesc& box = boxes.shown()[i];
        EXPECT_EQ(box.title, i == 0 ? "Hinweise zum Erinnerungsdialog, Teil 1" : "Hinweise zum Erinnerungsdialog, Teil 2");
        ASSERT_EQ(box.buttons.size(), 1u);
        EXPECT_EQ(box.buttons[0].text, buttons[i]);
        EXPECT_FALSE(box.canClose);
        // rfind with position 0 can match only at the start, so this is a prefix check.
        EXPECT_EQ(box.text.rfind(starts[i], 0), 0u) << i;
    }
}

// Kind 0 is a start in the skipped hour, kind 3 an end in the repeated one. The zone option
// decides which name the text gives: the home zone's, "Europe/Berlin", or the computer's,
// "Europe/Paris".
TEST_F(EventInputHints, SummerTimeRefusalByKindAndZone)
{
    // Both zones are named as the system names them to the user.
    FakeTzProvider zones;
    zones.setComputerZone("Romance Standard Time", fakezones::westEurope());
    zones.systemNames = {{"Romance Standard Time", "Europe/Paris"}, {"W. Europe Standard Time", "Europe/Berlin"}};
    const platform::ScopedTzProvider installed(zones);
    const RestoreOnExit<std::string> homeName(homeZoneRule.tzidStr);
    homeZoneRule.tzidStr = "W. Europe Standard Time";

    struct Case {
        int kind;
        bool homeZone;
        std::string title;
        std::vector<std::string> parts;
        bool dragTrick;
    };
    const std::string deadTitle = w1252("Das Event beginnt oder endet in \"toter Zeit\" während Zeitumschaltung"_w1252);
    const std::string doubledTitle = w1252("Das Event beginnt oder endet in einem zweimal durchlaufenden Zeitraum "
                                           "während einer Zeitumschaltung! "_w1252);
    const Case cases[] = {
        {0, true, deadTitle,
         {"Der Name der Heimat-Zeitzone des Computers lautet: \"Europe/Berlin\".\n\nIn dieser Zeitzone gibt es beim "
          "Umschalten von Winterzeit auf Sommerzeit",
          "Die Eingabe einer Startzeit innerhalb des Zeitraums von 2:00 - 3:00 Uhr am 30.03.2025 wird deshalb von " +
              applicationNameStr + " verhindert!\n\nDenn der Startzeitpunkt 2:30 Uhr",
          w1252("\"toten\" Zeitspanne während einer Umschaltung von Winterzeit zu Sommerzeit und kann daher nicht "
                "übernommen werden.\n\nBitte korrigieren Sie Ihre Eingabe!"_w1252)},
         false},
        {3, false, doubledTitle,
         {"Der vom Betriebssystem gelieferte Name der Zeitzone lautet: \"Europe/Paris\".\n\n",
          w1252("Die Eingabe einer Endezeit innerhalb des zweimal durchlaufenen Zeitraums von 2:00 - 3:00 Uhr am "
                "30.03.2025 wäre daher nicht eindeutig und wird deshalb von "_w1252) +
              applicationNameStr + " verhindert!\n\nDenn der Endezeitpunkt 2:30 Uhr",
          "zweimal durchlaufenen und daher nicht eindeutigen Zeitspanne"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CfgVars::doAlwaysUseHomeTimeZone = c.homeZone;
        queue({yes});
        // Time, date and span are passed as finished text and turn up in the message as given, so
        // one set serves both kinds.
        showDstAmbiguousOrDeadTimeMsg({"2:30", "30.03.2025", "2:00 - 3:00"}, c.kind);
        const platform::MsgBoxDesc& box = boxes.shown().back();
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.text.rfind("Dieser Computer wird in einer Zeitzone mit Sommer-Winterzeit-Umschaltung "
                                 "betrieben.\n",
                                 0),
                  0u);
        for (const std::string& part : c.parts)
            EXPECT_TRUE(contains(part)) << part;
        EXPECT_EQ(contains("\n\n\nHINWEIS: Wenn Sie sich ganz sicher sind"), c.dragTrick);
    }
}

// Only a monthly series on a day that some months lack, once per opening of the page.
TEST_F(EventInputHints, MonthEndHintForMonthlySeriesAfterThe28th)
{
    struct Case {
        bool monthly;
        int day;
        bool wanted;
        bool shownOnPage;
        bool shown;
    };
    // Day 28 exists in every month, so it is the last day without the hint; 29 already counts, as
    // February may lack it. The other three refusals each change one condition of the day 31 row.
    const Case cases[] = {
        {true, 29, true, false, true},  {true, 30, true, false, true},  {true, 31, true, false, true},
        {true, 28, true, false, false}, {false, 31, true, false, false}, {true, 31, false, false, false},
        {true, 31, true, true, false},
    };
    for (const Case& c : cases) {
        CfgVars::doShowDlgToSerAppsOnEndOfMon = c.wanted;
        // A copy, because the function changes the flag it is given and the row's value is needed
        // for the check afterwards.
        bool shownOnPage = c.shownOnPage;
        const std::size_t shownBefore = boxes.shown().size();
        if (c.shown)
            queue({yes});
        offerMonthlySeriesMonthEndHint(c.monthly, c.day, shownOnPage);
        EXPECT_EQ(boxes.shown().size() - shownBefore, c.shown ? 1u : 0u) << c.monthly << " " << c.day;
        EXPECT_EQ(shownOnPage, c.shownOnPage || c.shown);
    }
}

// Calls the box directly, without the conditions of offerMonthlySeriesMonthEndHint. The option
// changes the sentence on where the part events go, while the advice on last-day events is the
// same for both settings.
TEST_F(EventInputHints, MonthEndHintSaysWherePartEventsGo)
{
    const std::pair<bool, const char*> cases[] = {{true, "auf den Letzten des Monats gelegt werden.\n\nDies betrifft"},
                                                  {false, "nicht sichtbar sind.\n\nDies betrifft"}};
    for (const auto& [onLastDay, part] : cases) {
        CfgVars::doPlaceMonthlySerEvtOnLastOfMon = onLastDay;
        queue({yes});
        showMonthlySeriesMonthEndHint();
        EXPECT_TRUE(contains(part)) << onLastDay;
        EXPECT_TRUE(contains("die IMMER am letzten Tag des Monats stattfinden. Geben Sie dazu")) << onLastDay;
    }
}

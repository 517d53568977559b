/*
 * Checks the questions around an import: the choice of mode, the warning about long imports, the
 * refusal of iCalendar files without a version, and the closing report. Tables pair scripted
 * answers with the expected result, and the presenter's record shows which boxes appeared and how
 * they looked. An answer is queued for each expected box and for no other, since a surplus one
 * would reach a later box. Tests set the settings they rely on before the call, as these decide
 * whether a box appears and what it offers.
 */
#include "messages/ImportFileRefusals.h"
#include "messages/ImportFinishReport.h"
#include "messages/ImportModeQuestion.h"
#include "messages/ImportQuestions.h"

#include "HintTestSupport.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Expected not just after Escape: cancelling the first part of the mode question gives it too, as
// does the closing report when nothing was imported.
constexpr int closed = IDCANCEL_MBRESULT;
constexpr int button3 = BUTTON3_MBRESULT;

// Title of the second box, used to prove that the import got past the explanation to the actual
// choice.
const std::string choiceTitle = w1252(
    "   Hinweise zu den verfügbaren Import-Modi  (Teil 2: Weitere Infos, Modus-Auswahl und Import-Start)"_w1252);

class ImportQuestions : public HintTest {
protected:
    // Keeps the order of the buttons, so comparing with a list checks their number, order and
    // exact labels, padding spaces included.
    std::vector<std::string> buttonTexts(const platform::MsgBoxDesc& i_box) const
    {
        std::vector<std::string> texts;
        for (const platform::MsgBoxButton& button : i_box.buttons)
            texts.push_back(button.text);
        return texts;
    }
};

}  // namespace

// The explanation of the modes leads to the choice only by its first button; its tick is kept by
// either button.
TEST_F(ImportQuestions, ModePartOneEndsTheImportUnlessContinued)
{
    // answers holds one entry per expected box, so its size is also the number of boxes the call
    // has to show.
    struct Case {
        const char* what;
        bool partOneBefore;
        std::vector<ScriptedAnswer> answers;
        int result;
        bool partOneAfter;
    };
    // In the third row the ticked first answer switches part 1 off and leads to part 2, whose
    // answer "no" becomes the result. In the last row part 1 is off already, so the single answer
    // goes straight to part 2.
    const Case cases[] = {
        {"cancelled with the box ticked", true, {{no, true}}, closed, false},
        {"Escape", true, {{}}, closed, true},
        {"continued with the box ticked", true, {{yes, true}, {no}}, no, false},
        {"part 1 switched off", false, {{button3}}, button3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CfgVars::doShowFirstImportModeDlgPage = c.partOneBefore;
        const std::size_t shownBefore = boxes.shown().size();
        for (const ScriptedAnswer& answer : c.answers)
            queue(answer);
        EXPECT_EQ(askImportMode(false), c.result);
        EXPECT_EQ(boxes.shown().size() - shownBefore, c.answers.size());
        EXPECT_EQ(CfgVars::doShowFirstImportModeDlgPage, c.partOneAfter);
        // A closed result comes from part 1 in these rows, so there is no choice box whose title
        // could be compared.
        if (c.result != closed) {
            EXPECT_EQ(boxes.shown().back().title, choiceTitle);
        }
    }
}

TEST_F(ImportQuestions, ModeChoiceBySourceAndScreen)
{
    struct Case {
        bool fromCloudList;
        int screenWidth;
        int screenHeight;
        int width;
        int height;
        std::string textStart;
    };
    const std::string fileAdvice = w1252("Bitte geben Sie ein, in welchem Modus Sie die zu importierenden Events"_w1252);
    const std::string cloudAdvice = w1252("HINWEIS SPEZIELL FÜR DEN IMPORT AUS DER ZANDREL-CLOUD:\n\n"_w1252);
    // Width and height switch independently of each other: 1280 pixels of screen width give 1150
    // instead of 1050, and 800 of screen height give 800 instead of 730. The rows mix both sides
    // of each limit with both sources.
    const Case cases[] = {
        {false, 1279, 799, 1050, 730, fileAdvice},
        {false, 1280, 800, 1150, 800, fileAdvice},
        {true, 1279, 800, 1050, 800, cloudAdvice},
        {true, 1280, 799, 1150, 730, cloudAdvice},
    };
    // With part 1 off, each call shows one box and uses up exactly the one answer queued for it.
    CfgVars::doShowFirstImportModeDlgPage = false;
    for (const Case& c : cases) {
        ScreenSnapshot::describe(c.screenWidth, c.screenHeight, 96, false);
        queue({yes});
        EXPECT_EQ(askImportMode(c.fromCloudList), yes);
        const platform::MsgBoxDesc& box = boxes.shown().back();
        EXPECT_EQ(box.width, c.width) << c.screenWidth;
        EXPECT_EQ(box.height, c.height) << c.screenHeight;
        // rfind with position 0 can match only at the start, so this tests for a prefix without
        // searching the whole text.
        EXPECT_EQ(box.text.rfind(c.textStart, 0), 0u) << c.fromCloudList;
        const std::string escNote = w1252("\n\nDrücken Sie die ESC-Taste, falls Sie den Import abbrechen möchten."_w1252);
        // Compares the end of the text. It relies on the text being at least as long as the note;
        // otherwise the unsigned difference would wrap and substr would throw.
        EXPECT_EQ(box.text.substr(box.text.size() - escNote.size()), escNote);
    }
}

// The levels by the number of comparisons, and whether the import may go on after the first
// button: never above 600,000,000, however the box is answered.
TEST_F(ImportQuestions, LongImportByItsComparisons)
{
    // goesOn is the outcome after pressing the first button, or without any box for small imports.
    struct Case {
        std::uint64_t comparisons;
        int boxes;
        std::string title;
        std::vector<std::string> buttons;
        bool goesOn;
    };
    const std::string mildTitle =
        w1252("Der Importvorgang könnte etwas länger dauern, siehe Fortschrittsanzeige in Statusleiste."_w1252);
    const std::string longTitle = "Der Importvorgang wird lange dauern. Wollen Sie das wirklich?";
    // The rows sit on both sides of each limit, and the limit itself belongs to the milder level:
    // 20,000,000 asks nothing, 200,000,000 still gets the mild title, and 600,000,000 may still be
    // started.
    const Case cases[] = {
        {20'000'000, 0, "", {}, true},
        {20'000'001, 1, mildTitle, {"Import starten", "Import abbrechen"}, true},
        {200'000'000, 1, mildTitle, {"Import starten", "Import abbrechen"}, true},
        {200'000'001, 1, longTitle, {"Import dennoch starten", "Import abbrechen"}, true},
        {600'000'000, 1, longTitle, {"Import dennoch starten", "Import abbrechen"}, true},
        {600'000'001, 1, "Der Importvorgang wird zu lange dauern und wird daher abgebrochen!",
         {w1252(" Import abbrechen und zurück zur Hauptansicht "_w1252)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comparisons);
        const std::size_t shownBefore = boxes.shown().size();
        // The smallest import shows no box, so an answer queued for it would remain and be taken
        // by the next row.
        if (c.boxes > 0)
            queue({yes});
        EXPECT_EQ(confirmLongImport(c.comparisons), c.goesOn);
        // Stops the test on a wrong count, because the checks below read the newest box and could
        // otherwise look at one from an earlier row.
        ASSERT_EQ(boxes.shown().size() - shownBefore, static_cast<std::size_t>(c.boxes));
        if (c.boxes == 0)
            continue;
        const platform::MsgBoxDesc& box = boxes.shown().back();
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(buttonTexts(box), c.buttons);
        // The box cannot be closed without pressing a button, unlike the question about the
        // missing version further down.
        EXPECT_FALSE(box.canClose);
    }
    // 30,000,000 lies in the mild level, where the first button would have let the import go on.
    boxes.queueAnswer(no);
    EXPECT_FALSE(confirmLongImport(30'000'000)) << "the second button ends the import";
}

// One second per 10,000,000 comparisons, halves rounded up.
TEST_F(ImportQuestions, LongImportEstimatesTheSeconds)
{
    // 25,000,000 comparisons are 2.5 seconds and become 3, while 24,000,000 are 2.4 and become 2.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {25'000'000, "ca. 3 Sekunden"}, {24'000'000, "ca. 2 Sekunden"}, {600'000'000, "ca. 60 Sekunden"}};
    for (const auto& [comparisons, estimate] : cases) {
        queue({no});
        // Called directly, since the text matters here and not the decision; the queued answer
        // merely ends the box.
        askContinueLongImport(comparisons);
        EXPECT_NE(boxes.shown().back().text.find(estimate), std::string::npos) << comparisons;
    }
}

// Only "Dennoch importieren" accepts the file; Escape refuses it like the recommended button.
TEST_F(ImportQuestions, IcalWithoutVersionOnlyImportedOnTheSecondButton)
{
    // The second button is the accepting one, so code "no" goes with true and "yes" with false.
    // The empty answer closes the box.
    const std::pair<ScriptedAnswer, bool> cases[] = {{{yes}, false}, {{no}, true}, {{}, false}};
    for (const auto& [answer, accepted] : cases) {
        queue(answer);
        EXPECT_EQ(askImportIcalWithoutVersion(), accepted) << answer.code;
        EXPECT_TRUE(boxes.shown().back().canClose);
    }
}

TEST_F(ImportQuestions, FinishReportShownOrAnsweredFromTheStoredAnswer)
{
    // An empty title means that no box is expected; the fields after it are then not compared.
    struct Case {
        const char* what;
        bool confirm;
        // Events in the file first, then those imported: {5, 1} is one of five. ImportRun likewise
        // starts with the Sync mode, followed by the cloud as source.
        ImportCounts counts;
        ImportRun run;
        ScriptedAnswer answer;
        int result;
        // The box, when one is shown.
        std::string title;
        std::vector<std::string> buttons;
        bool checkBox;
        int width;
        int height;
    };
    const std::string goTo = "Gehe zu Import-Events";
    const std::string back = w1252(" Zurück zur letzten Position "_w1252);
    const std::string today = w1252(" Zurück zu heute "_w1252);
    // With the report switched off, a box still appears for a cloud import or when Sync left
    // events out. One imported event gives the singular button, and none leaves just the way back,
    // whose result is closed even for "yes". Sync boxes that left something out are 1055 wide, and
    // 720 high if some events did come in.
    const Case cases[] = {
        {"switched off", false, {5, 5}, {false, false}, {}, no, "", {}, false, 0, 0},
        {"switched off, Sync took every event", false, {5, 5}, {true, false}, {}, no, "", {}, false, 0, 0},
        {"switched on", true, {5, 1}, {false, false}, {yes}, yes, "Events wurden importiert",
         {"Gehe zu Import-Event", back}, true, 1005, 660},
        {"from the cloud", false, {5, 5}, {false, true}, {no}, no, "Events wurden importiert", {goTo, today}, false,
         1005, 660},
        {"Sync left events out", false, {5, 3}, {true, false}, {yes}, yes, "Events wurden importiert", {goTo, back},
         true, 1055, 720},
        {"Sync took nothing", false, {5, 0}, {true, false}, {yes}, closed, "Es wurden KEINE Events importiert", {back},
         true, 1055, 660},
        {"nothing imported", true, {0, 0}, {false, false}, {yes}, closed, "Es wurden KEINE Events importiert", {back},
         true, 1005, 660},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CfgVars::doConfirmImportFinish = c.confirm;
        // Set for all rows, yet only the cloud import offers the way back to today; the others
        // name the last position.
        CfgVars::doMoveToToday = true;
        // A suppressed report returns this stored answer, hence "no" in the first two rows. Each
        // row sets it afresh because a shown box overwrites it with its result, closed included.
        CfgVars::lastImportGoToAnswer = no;
        const std::size_t shownBefore = boxes.shown().size();
        if (!c.title.empty())
            queue(c.answer);
        EXPECT_EQ(askImportFinishGoTo(c.counts, "/home/anna/Termine.ics", c.run), c.result);
        EXPECT_EQ(CfgVars::lastImportGoToAnswer, c.result);
        if (c.title.empty()) {
            EXPECT_EQ(boxes.shown().size(), shownBefore);
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        const platform::MsgBoxDesc& box = boxes.shown().back();
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(buttonTexts(box), c.buttons);
        EXPECT_EQ(box.checkBoxText.empty(), !c.checkBox);
        EXPECT_EQ(box.width, c.width);
        EXPECT_EQ(box.height, c.height);
    }
}

TEST_F(ImportQuestions, FinishReportNamesTheFileAndWhatSyncLeftOut)
{
    queue({yes});
    askImportFinishGoTo({5, 0}, "/home/anna/Termine.ics", {true, false});
    const std::string& local = boxes.shown().back().text;
    EXPECT_EQ(local.rfind(w1252("0 von 5 Events wurden importiert aus der Datei\n\"/home/anna/Termine.ics\".\n\n"
                                "Dass in diesem Importvorgang keine Events aus der Importdatei übernommen wurden, "
                                "liegt am gewählten SYNC-Modus"_w1252),
                          0),
              0u);
    // The running text quotes the button's label without the padding spaces that the button itself
    // carries.
    EXPECT_NE(local.find(w1252("die gleiche Folge wie die Wahl von \"Zurück zur letzten Position\": das "
                               "Zurückspringen zur letzten vorherigen Position.\n\n\nHINWEIS1:"_w1252)),
              std::string::npos);

    // Makes the cloud report name "Zurück zu heute" as its way back, which the last check looks
    // for.
    CfgVars::doMoveToToday = true;
    queue({yes});
    askImportFinishGoTo({1, 1}, "/tmp/zandrel/Feiertage-Bayern.ics", {false, true});
    const std::string& cloud = boxes.shown().back().text;
    // A cloud file is named without folder and extension, so "/tmp/zandrel/Feiertage-Bayern.ics"
    // becomes "Feiertage-Bayern", whereas the local report gives the full path. A single event
    // also changes the noun and verb to the singular.
    EXPECT_EQ(cloud.rfind("1 von 1 Event wurde importiert vom Zandrel Cloud-Server aus der Datei\n"
                          "\"Feiertage-Bayern\".\n\nDieses Event wurde mit der Farbe orange markiert. Dadurch",
                          0),
              0u);
    EXPECT_NE(cloud.find(w1252("klicken Sie bitte auf \"Zurück zu heute\" oder drücken Sie die ESC-Taste."_w1252)),
              std::string::npos);
}

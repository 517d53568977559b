/*
 * Checks which answers let the program move to the tray or quit, using scripted boxes and the
 * setting for the tray hint.
 */
#include "messages/TrayAndExitQuestions.h"

#include "HintTestSupport.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

namespace {

class TrayAndExitQuestions : public HintTest {};

}  // namespace

TEST_F(TrayAndExitQuestions, MoveToTrayAsksOnlyWhileItsHintIsOn)
{
    CfgVars::doShowSysTrayHint = false;
    EXPECT_TRUE(askMoveToSysTray());
    EXPECT_TRUE(boxes.shown().empty());

    CfgVars::doShowSysTrayHint = true;
    // The second argument sets the tick that turns the hint off.
    boxes.queueAnswer(IDNO_MBRESULT, true);
    EXPECT_FALSE(askMoveToSysTray()) << "\"  Abbrechen  \" keeps the window";
    EXPECT_FALSE(CfgVars::doShowSysTrayHint) << "the tick is kept with either button";
    EXPECT_TRUE(settingsChanged);

    // Closing the box is no consent and leaves the hint on, so the question comes again next time.
    boxes.queueClose();
    CfgVars::doShowSysTrayHint = true;
    EXPECT_FALSE(askMoveToSysTray());
    EXPECT_TRUE(CfgVars::doShowSysTrayHint);
}

TEST_F(TrayAndExitQuestions, QuitOnlyOnTheFirstButton)
{
    // An answer without a button code must not quit either.
    const std::pair<ScriptedAnswer, bool> cases[] = {
        {{IDYES_MBRESULT}, true}, {{IDNO_MBRESULT}, false}, {{}, false}};
    for (const auto& [answer, quits] : cases) {
        queue(answer);
        EXPECT_EQ(askQuitProgram(), quits) << answer.code;
    }
}

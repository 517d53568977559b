#pragma once

#include "dialogs/ScreenSnapshot.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "messages/HighlightHints.h"
#include "messages/ScratchHintFlag.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/ReadOnlyDataMode.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// A Windows-1252 literal as a string, for tables of expected texts.
inline std::string w1252(std::string_view i_text)
{
    return std::string(i_text);
}

// The two answers the hint tables use most.
inline constexpr int yes = IDYES_MBRESULT;
inline constexpr int no = IDNO_MBRESULT;

// A text of the program's text store, as the boxes show it.
inline std::string storeText(int i_n)
{
    return theStringMgr().getStr(i_n);
}

// How the script answers one box: a button code with the check box ticked or not, or closed
// without an answer (code 0).
struct ScriptedAnswer {
    int code = 0;
    bool ticked = false;
};

// The start of every hint test: a standard screen at 96 dots per inch (no padded button texts),
// the settings kept and put back afterwards, read-only mode off, and boxes answered by script.
class HintTest : public ::testing::Test {
protected:
    HintTest()
    {
        ScreenSnapshot::describe(1920, 1080, 96, false);
        isReadOnlyDataMode = false;
    }
    ~HintTest() override
    {
        isReadOnlyDataMode = savedReadOnlyDataMode;
        scratchHintFlag = true;
        doShowHighlightOffHint = true;
        settingsChanged = false;
    }

    void queue(const ScriptedAnswer& i_answer)
    {
        if (i_answer.code == 0)
            boxes.queueClose();
        else
            boxes.queueAnswer(i_answer.code, i_answer.ticked);
    }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    ScriptedMsgBoxPresenter boxes;

private:
    const bool savedReadOnlyDataMode = isReadOnlyDataMode;
};

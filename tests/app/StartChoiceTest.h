#pragma once

#include "system/ProgramExit.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedUserFolders.h"
#include "common/ScriptedFileChooser.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFilePaths.h"
#include "system/DetectedPathTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// The start of every test of the start-up choices: a user of the test's own, boxes and file
// dialogs answered by script, and the settings and the program's location texts put back
// afterwards.
class StartChoiceTest : public ::testing::Test {
protected:
    StartChoiceTest()
    {
        applicationNameStr = "Zandrel";
        iniFileNameStr = "zandrel.ini";
        evDataFileNameStr = "Termine.qzv";
    }
    ~StartChoiceTest() override { settingsChanged = false; }

    // The exit code with which i_action ended the program; -1 when it returned.
    template <typename Action>
    static int exitCodeOf(Action i_action)
    {
        try {
            i_action();
        } catch (const ProgramExit& exit) {
            return exit.getExitCode();
        }
        return -1;
    }

    // Whether the boxes shown so far begin with these texts, one each, in order.
    static ::testing::AssertionResult boxesBeginWith(const ScriptedMsgBoxPresenter& i_boxes,
                                                     const std::vector<std::string>& i_starts)
    {
        const std::vector<platform::MsgBoxDesc>& shown = i_boxes.shown();
        for (std::size_t i = 0; i < std::max(shown.size(), i_starts.size()); ++i) {
            if (i >= shown.size())
                return ::testing::AssertionFailure() << "box " << i << " not shown: " << i_starts[i];
            if (i >= i_starts.size() || !shown[i].text.starts_with(i_starts[i]))
                return ::testing::AssertionFailure() << "box " << i << " shows: " << shown[i].text;
        }
        return ::testing::AssertionSuccess();
    }

    ScopedUserFolders user;
    ScriptedMsgBoxPresenter boxes;
    ScriptedFileChooser chooser;
    CfgVarsSnapshot settings;

private:
    RestoreOnExit<std::string, std::string, std::string, std::string, std::string, std::array<std::string, 3>> restore{
        applicationNameStr, iniFileNameStr,  evDataFileNameStr,
        evDataFileFullPathStr, settingsFilePathStr, detectedPathTypes};
};

#include "system/TextFieldLimitBackup.h"

#include "common/FileBytes.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTempDir.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/FileSystemNames.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "settings/SettingsDates.h"
#include "store/CalendarFilePaths.h"
#include "store/EventStoreState.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class TextFieldLimitBackup : public ::testing::Test {
protected:
    TextFieldLimitBackup()
    {
        settingsFilePathStr = fromFsPath(dir / "zandrel.ini");
        evDataFileFullPathStr = fromFsPath(dir / "Termine.qzv");
        evDataFileNameStr = "Termine.qzv";
        writeFileBytes(dir / "Termine.qzv", "volle Texte");
        isReadOnlyDataMode = false;
        isEventDataModified.clear();
    }
    ~TextFieldLimitBackup() override
    {
        isEventDataModified.clear();
        settingsChanged = false;
        isReadOnlyDataMode = wasReadOnly;
    }

    const bool wasReadOnly = isReadOnlyDataMode;
    ScopedTempDir dir;
    ScriptedMsgBoxPresenter boxes;
    CfgVarsSnapshot settings;
    RestoreOnExit<std::string, std::string, std::string, CDate> restore{settingsFilePathStr, evDataFileFullPathStr,
                                                                        evDataFileNameStr, lastPermFullBackupDate};
};

}  // namespace

TEST_F(TextFieldLimitBackup, TheFullTextsAreBackedUpBeforeTheCutOnesAreSaved)
{
    // The load left other changes pending: they are not saved before the copy, which would put the
    // cut texts into it.
    markEventDataModified();
    limitEventTextFieldLengthsWithBackup(3);

    const fs::path folder = dir / "Sicherungen-dauerhaft";
    ASSERT_TRUE(fs::is_directory(folder));
    const fs::directory_entry backup = *fs::directory_iterator(folder);
    EXPECT_TRUE(backup.path().filename().string().ends_with("-Termine-beforeLimitingTextFldLen.qzv"));
    EXPECT_EQ(readFileBytes(backup.path()), "volle Texte");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find(backup.path().filename().string()), std::string::npos);
    EXPECT_TRUE(isEventDataModified) << "the cut texts are saved next";
    EXPECT_EQ(readFileBytes(dir / "Termine.qzv"), "volle Texte");
}

TEST_F(TextFieldLimitBackup, WithoutABackupTheFileKeepsItsFullTexts)
{
    settingsFilePathStr = fromFsPath(dir / "fehlt" / "tief" / "zandrel.ini");
    limitEventTextFieldLengthsWithBackup(1);

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text.find("gesichert"), std::string::npos) << "no backup is named";
    EXPECT_FALSE(isEventDataModified);
    EXPECT_EQ(readFileBytes(dir / "Termine.qzv"), "volle Texte");
}

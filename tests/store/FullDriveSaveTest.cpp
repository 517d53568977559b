#include "CalendarFileTest.h"

#include "common/FileBytes.h"
#include "common/ScriptedFileChooser.h"
#include "common/TwoDrivesProbe.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"
#include "store/CalendarLockFile.h"
#include "store/DocBase.h"

#include <gtest/gtest.h>

namespace {

class FullDriveSaveTest : public CalendarFileTest {
protected:
    FullDriveSaveTest() : restoreLastPath(CfgVars::lastOpenNewEvDataFilePath)
    {
        std::filesystem::create_directories(second);
        store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
        probe.secondFree = 1 << 30;
    }

    const std::filesystem::path second = dir / "zweit";
    TwoDrivesProbe probe{second};
    ScriptedFileChooser chooser;
    RestoreOnExit<std::string> restoreLastPath;
};

// Another place with room: the calendar keeps its name there, the lock moves along before the
// file is written, and the settings remember the new place.
TEST_F(FullDriveSaveTest, AnotherPlaceWithRoomTakesTheCalendarAndItsLock)
{
    const std::string oldPath = evDataFileFullPathStr;
    ASSERT_TRUE(writeLockFile());
    const std::string oldLock = getLockFilePath();
    chooser.queueAnswer(second / "Anderer Name.qzv");
    boxes.queueAnswer(IDYES_MBRESULT);
    EXPECT_TRUE(doc.saveEventFile());
    const std::string newPath = fromFsPath(second / "Termine.qzv");
    EXPECT_EQ(evDataFileFullPathStr, newPath);
    EXPECT_EQ(CfgVars::lastOpenNewEvDataFilePath, newPath);
    EXPECT_NE(readFileBytes(second / "Termine.qzv").find("Eins"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(toFsPath(oldLock)));
    EXPECT_TRUE(lockFileExists());
    EXPECT_TRUE(isLockStillOurs());
    EXPECT_FALSE(std::filesystem::exists(toFsPath(oldPath)));
    EXPECT_FALSE(isEventDataModified);
    deleteLockFile();
}

// The settings file goes along only when it lies on the chosen place's drive and that drive has no
// room for it; on the full drive the calendar left, it is left to its own full-drive question.
TEST_F(FullDriveSaveTest, TheSettingsFileGoesAlongOnlyFromTheChosenPlacesFullDrive)
{
    const std::string oldCalendar = evDataFileFullPathStr;
    const std::filesystem::path onSecond = second / "einstellungen" / "zandrel.ini";
    std::filesystem::create_directories(onSecond.parent_path());
    // Larger than the calendar's margin: 300000 bytes free take the calendar, not this file.
    writeFileBytes(onSecond, std::string(300000, 'x'));
    const struct {
        const char* name;
        std::filesystem::path settings;
        std::uint64_t secondFree;
        std::filesystem::path settingsAfter;
    } cases[] = {
        {"on the full drive left", dir / "zandrel.ini", 1 << 30, dir / "zandrel.ini"},
        {"on the chosen drive, without room", onSecond, 300000, second / "zandrel.ini"},
        {"on the chosen drive, with room", onSecond, 1 << 30, onSecond},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setCalendarPath(oldCalendar);
        settingsFilePathStr = fromFsPath(c.settings);
        probe.secondFree = c.secondFree;
        markEventDataModified();
        chooser.queueAnswer(second / "Termine.qzv");
        boxes.queueAnswer(IDYES_MBRESULT);
        EXPECT_TRUE(doc.saveEventFile());
        EXPECT_EQ(evDataFileFullPathStr, fromFsPath(second / "Termine.qzv"));
        EXPECT_EQ(settingsFilePathStr, fromFsPath(c.settingsAfter));
        deleteLockFile();
    }
}

// Cancelled, the same full drive, another full drive: nothing is written and the changes stay
// marked, so that a later save tries again.
TEST_F(FullDriveSaveTest, EveryOtherAnswerKeepsTheChangesMarked)
{
    probe.secondFree = 0;
    const std::optional<std::filesystem::path> choices[] = {std::nullopt, dir / "Anders.qzv", second / "T.qzv"};
    for (const std::optional<std::filesystem::path>& choice : choices) {
        chooser.queueAnswer(choice);
        EXPECT_FALSE(doc.saveEventFile());
        EXPECT_TRUE(isEventDataModified);
        EXPECT_FALSE(std::filesystem::exists(calendarFile()));
    }
    EXPECT_EQ(chooser.fileRequests.size(), 3u);
}

}  // namespace

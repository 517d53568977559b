#include "CalendarFileTest.h"

#include "app/LockAtStart.h"
#include "common/FileBytes.h"
#include "common/ScopedFileSizeLimit.h"
#include "common/ScriptedFileChooser.h"
#include "common/TwoDrivesProbe.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFileMove.h"
#include "store/CalendarLockFile.h"
#include "store/ChecksumFile.h"
#include "store/DocBase.h"

#include <gtest/gtest.h>

#include <optional>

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

// The calendar keeps its name at the chosen place. A file of that name there, which the file
// dialog did not ask about because another name was chosen, is asked about: "Nicht speichern"
// leaves it and the calendar as they were, the changes marked; "\xDC""berschreiben" writes the
// calendar over it. A chosen file of the calendar's own name was asked about by the dialog. A file
// written over is kept first as a dated copy in the backups, which a box names.
TEST_F(FullDriveSaveTest, AnotherFileOfTheCalendarsNameThereIsWrittenOverOnlyWhenTheUserSaysSo)
{
    const std::string oldPath = evDataFileFullPathStr;
    const std::filesystem::path there = second / "Termine.qzv";
    const std::string otherCalendar = "ein anderer Kalender";
    const struct {
        const char* name;
        std::filesystem::path choice;
        std::optional<int> answer;  // nothing: not asked
    } cases[] = {
        {"another name, not written over", second / "Anderer Name.qzv", IDNO_MBRESULT},
        {"another name, written over", second / "Anderer Name.qzv", IDYES_MBRESULT},
        {"the calendar's name", there, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setCalendarPath(oldPath);
        writeFileBytes(there, otherCalendar);
        markEventDataModified();
        std::filesystem::remove_all(toFsPath(getBackupFolderPath()));
        const std::size_t shownBefore = boxes.shown().size();
        chooser.queueAnswer(c.choice);
        boxes.queueAnswer(IDYES_MBRESULT);
        if (c.answer)
            boxes.queueAnswer(*c.answer);
        const bool isWritten = c.answer.value_or(IDYES_MBRESULT) == IDYES_MBRESULT;

        EXPECT_EQ(doc.saveEventFile(), isWritten);
        EXPECT_TRUE(chooser.fileRequests.back().asksBeforeOverwrite);
        ASSERT_EQ(boxes.shown().size(), shownBefore + (c.answer ? 2 : 1) + (isWritten ? 1 : 0));
        const std::vector<std::filesystem::path> kept =
            filesInFolderEndingWith(toFsPath(getBackupFolderPath()), "-vor-Umzug.qzv");
        ASSERT_EQ(kept.size(), isWritten ? 1u : 0u);
        if (isWritten) {
            EXPECT_EQ(readFileBytes(kept[0]), otherCalendar);
            EXPECT_NE(boxes.shown().back().text.find(fromFsPath(kept[0])), std::string::npos)
                << boxes.shown().back().text;
        }
        if (c.answer) {
            const platform::MsgBoxDesc& question = boxes.shown()[shownBefore + 1];
            EXPECT_NE(question.text.find(fromFsPath(there) + "\n\nDort gibt es bereits eine Datei dieses Namens."),
                      std::string::npos)
                << question.text;
            ASSERT_EQ(question.buttons.size(), 2u);
            EXPECT_EQ(question.buttons[0].text, "   \xDC""berschreiben   ");
            EXPECT_EQ(question.buttons[1].text, "Nicht speichern");
        }
        EXPECT_EQ(readFileBytes(there).find("Eins") != std::string::npos, isWritten);
        EXPECT_EQ(readFileBytes(there) == otherCalendar, !isWritten);
        EXPECT_EQ(evDataFileFullPathStr, isWritten ? fromFsPath(there) : oldPath);
        EXPECT_EQ(static_cast<bool>(isEventDataModified), !isWritten);
        EXPECT_FALSE(std::filesystem::exists(second / "Anderer Name.qzv"));
        deleteLockFile();
    }
}

// A file of the calendar's name at the chosen place that cannot be kept as a copy (a file lies where
// the backups belong) is not written over: the calendar stays where it was, its changes marked.
TEST_F(FullDriveSaveTest, AFileThereThatCannotBeKeptIsNotWrittenOver)
{
    const std::string oldPath = evDataFileFullPathStr;
    const std::filesystem::path there = second / "Termine.qzv";
    writeFileBytes(there, "ein anderer Kalender");
    writeFileBytes(toFsPath(getBackupFolderPath()), "kein Ordner");
    chooser.queueAnswer(there);
    boxes.queueAnswer(IDYES_MBRESULT);

    EXPECT_FALSE(doc.saveEventFile());
    EXPECT_EQ(boxes.shown().back().title, "Nicht im ausgew\xE4hlten Ordner gespeichert");
    EXPECT_NE(boxes.shown().back().text.find(fromFsPath(there)), std::string::npos) << boxes.shown().back().text;
    EXPECT_EQ(readFileBytes(there), "ein anderer Kalender");
    EXPECT_EQ(evDataFileFullPathStr, oldPath);
    EXPECT_TRUE(isEventDataModified);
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

// At the chosen place a gone calendar of the calendar's name left another computer's lock, taken
// over at the lock question, and a last-state copy that cannot be kept: the calendar stays where
// it was with its lock, which names this program, and the lock at the chosen place is as it was.
TEST_F(FullDriveSaveTest, ALockTakenOverWhereTheCalendarDoesNotMoveGoesBack)
{
    ASSERT_TRUE(writeLockFile());
    const std::string oldPath = evDataFileFullPathStr;
    const std::filesystem::path ownLockPath = toFsPath(getLockFilePath());
    const std::string ownLock = readFileBytes(ownLockPath);
    const std::filesystem::path lockThere =
        second / (CfgVars::lockFilePraefixStr + "Termine.qzv" + CfgVars::lockFileSuffixStr);
    const std::string foreignLock = "FEDCBA98-7654-3210-FEDC-BA9876543210\r\n20240320T093000Z\r\nnas jemand 7 7\r\n";
    writeFileBytes(lockThere, foreignLock);
    writeFileBytes(toFsPath(lastStateFilePath(fromFsPath(second / "Termine.qzv"))), std::string(4096, 'x'));
    chooser.queueAnswer(second / "Termine.qzv");
    boxes.queueAnswer(IDYES_MBRESULT);  // the full drive
    boxes.queueAnswer(IDNO_MBRESULT);   // the lock taken over
    const std::size_t shownBefore = boxes.shown().size();
    installHeldByOtherCopyTeller(tellWhenHeldByOtherCopy);
    {
        // Room for a lock, not for the last-state copy.
        const ScopedFileSizeLimit limit(1024);
        EXPECT_FALSE(doc.saveEventFile());
    }
    installHeldByOtherCopyTeller({});

    ASSERT_EQ(boxes.shown().size(), shownBefore + 3);
    EXPECT_TRUE(boxes.shown()[shownBefore + 1].text.starts_with("Es wurde unter dem Pfad\n\n" + fromFsPath(lockThere)));
    EXPECT_EQ(evDataFileFullPathStr, oldPath);
    EXPECT_TRUE(isEventDataModified);
    EXPECT_EQ(readFileBytes(ownLockPath), ownLock);
    EXPECT_EQ(readLockFileLines().holder, platform::formatProcessMark(platform::thisProcessMark()));
    EXPECT_TRUE(isLockStillOurs());
    EXPECT_EQ(readFileBytes(lockThere), foreignLock);
    EXPECT_FALSE(std::filesystem::exists(second / "Termine.qzv"));
    deleteLockFile();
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

#include "system/TextFieldLimitBackup.h"

#include "common/FileBytes.h"
#include "fileformats/EventFile.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/SettingsDates.h"
#include "store/CalendarFileTest.h"
#include "store/EventStoreState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string longNote(5000, 'x');

// A calendar on disk with an over-long note in one of its two events, loaded as the start loads
// it: the load keeps the note whole and counts it.
class TextFieldLimitBackup : public CalendarFileTest {
protected:
    TextFieldLimitBackup()
    {
        Event lengthy = makeDatedEvent(CDate(1, 5, 2024), -1, "Lang");
        lengthy.note = longNote;
        store({lengthy, makeDatedEvent(CDate(2, 5, 2024), -1, "Kurz")}, {});
        EXPECT_TRUE(doc.saveEventFile());
        wholeFile = readFileBytes(calendarFile());
        doc.freeAllEventArrays();
        numJsonEventsTextLimited = 0;
        EXPECT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
        EXPECT_EQ(numJsonEventsTextLimited, 1);
        isEventDataModified.clear();
    }
    ~TextFieldLimitBackup() override
    {
        isEventDataModified.clear();
        numJsonEventsTextLimited = 0;
    }

    static const Event& lengthy() { return normEvtArray[0]; }

    std::string wholeFile;
    CfgVarsSnapshot settings;
    RestoreOnExit<CDate> backupDate{lastPermFullBackupDate};
};

}  // namespace

TEST_F(TextFieldLimitBackup, TheFullTextsAreBackedUpBeforeTheCutOnesAreSaved)
{
    ASSERT_EQ(lengthy().note, longNote) << "the load keeps the text whole";
    // The load left other changes pending: they are not saved before the copy, which would put the
    // cut texts into it.
    markEventDataModified();
    limitEventTextFieldLengthsWithBackup(1);

    const fs::path folder = dir / "Sicherungen-dauerhaft";
    ASSERT_TRUE(fs::is_directory(folder));
    const fs::directory_entry backup = *fs::directory_iterator(folder);
    EXPECT_TRUE(backup.path().filename().string().ends_with("-Termine-beforeLimitingTextFldLen.qzv"));
    EXPECT_EQ(readFileBytes(backup.path()), wholeFile);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find(backup.path().filename().string()), std::string::npos);
    EXPECT_TRUE(lengthy().note.ends_with(textLimitNotice()));
    EXPECT_LE(lengthy().note.size(), 4000u);
    EXPECT_TRUE(isEventDataModified) << "the cut texts are saved next";
    EXPECT_EQ(readFileBytes(calendarFile()), wholeFile);
}

TEST_F(TextFieldLimitBackup, WithoutABackupNothingIsCutAndALaterSaveKeepsTheFullTexts)
{
    settingsFilePathStr = fromFsPath(dir / "fehlt" / "tief" / "zandrel.ini");
    limitEventTextFieldLengthsWithBackup(1);

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("NICHT gek\xFCrzt"), std::string::npos) << boxes.shown()[0].text;
    EXPECT_EQ(lengthy().note, longNote);
    EXPECT_FALSE(isEventDataModified);
    EXPECT_EQ(readFileBytes(calendarFile()), wholeFile);

    // An unrelated change later saves the calendar with the full texts.
    normEvtArray[1].text = "Kurz, verschoben";
    markEventDataModified();
    ASSERT_TRUE(doc.saveEventFile());
    doc.freeAllEventArrays();
    ASSERT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
    EXPECT_EQ(lengthy().note, longNote);
    EXPECT_EQ(boxes.shown().size(), 1u);
}

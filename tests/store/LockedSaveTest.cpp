#include "CalendarFileTest.h"
#include "common/FakeMainFrame.h"
#include "common/FileBytes.h"
#include "store/CalendarFileSeen.h"
#include "store/CalendarLockFile.h"
#include "store/ImportTarget.h"

#include <gtest/gtest.h>

namespace {

class LockedSaveTest : public CalendarFileTest {
protected:
    LockedSaveTest()
    {
        store({makeDatedEvent(CDate(1, 5, 2024), -1, "Alt")}, {});
        writeLockFile();
    }
    ~LockedSaveTest() override { deleteLockFile(); }

    std::filesystem::path lockFile() const { return dir / ("lock-Termine.qzv" + CfgVars::lockFileSuffixStr); }
};

}  // namespace

TEST_F(LockedSaveTest, ASaveKeepsTheLockItHolds)
{
    ASSERT_TRUE(doc.saveEventFile());
    EXPECT_TRUE(isLockStillOurs());
    EXPECT_FALSE(isReadOnlyDataMode);
}

TEST_F(LockedSaveTest, ASaveThatFindsTheLockTakenOverWritesNothing)
{
    ASSERT_TRUE(doc.saveEventFile());
    const std::string saved = readFileBytes(calendarFile());
    writeFileBytes(lockFile(), "FEDCBA98-7654-3210-FEDC-BA9876543210\r\n20240320T093000Z\r\nnas jemand 7 7\r\n");
    normEvtArray[0].text = "Neu";
    markEventDataModified();
    FakeMainFrame frame;
    frame.title = "vorher";

    EXPECT_FALSE(doc.saveEventFile());
    EXPECT_EQ(readFileBytes(calendarFile()), saved);
    EXPECT_TRUE(isReadOnlyDataMode);
    // The title is composed anew, now with the mode's mark.
    EXPECT_EQ(frame.title, "");
    EXPECT_EQ(boxes.shown().size(), 1u);
    // An import is refused for the lock, not for a data format.
    EXPECT_FALSE(mayCalendarTakeImport());
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_TRUE(boxes.shown()[1].text.starts_with(
        "Zandrel l\xE4uft zurzeit im NUR-LESEN-MODUS, da ein anderes Zandrel-Programm die Lock-Datei"))
        << boxes.shown()[1].text;
    EXPECT_EQ(boxes.shown()[1].text.find("Datenformat"), std::string::npos);
    isReadOnlyDataMode = false;
    deleteLockFile();
    EXPECT_TRUE(std::filesystem::exists(lockFile()));
}

// Another copy (on another computer: nothing gives the lock back) took the lock over, saved and
// ended, so that the lock is gone: the next save writes over the file only where it still holds
// what this run wrote, and otherwise writes nothing, switches to read-only use and says why. The
// same where the other copy left the lock behind as this run's.
TEST_F(LockedSaveTest, ASaveAfterATakeOverThatEndedWritesOverNothingTheOtherCopySaved)
{
    const struct {
        const char* name;
        bool isOtherContent;
        bool isLockLeft;
    } cases[] = {{"saved by the other copy", true, false},
                 {"saved by the other copy, lock left as this run's", true, true},
                 {"put in place anew with this run's bytes", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeLockFile();
        noteCalendarFileReadAsItIsNow();
        ASSERT_TRUE(doc.saveEventFile());
        std::string putInPlace = readFileBytes(calendarFile());
        if (c.isOtherContent)
            putInPlace.replace(putInPlace.find("\"Alt\""), 5, "\"Anderswo\"");
        const std::string lock = readFileBytes(lockFile());
        std::filesystem::remove(lockFile());
        // The other copy's save puts a new file in place.
        const std::filesystem::path otherFile = dir / "anderswo.qzv";
        writeFileBytes(otherFile, putInPlace);
        std::filesystem::rename(otherFile, calendarFile());
        if (c.isLockLeft)
            writeFileBytes(lockFile(), lock);
        normEvtArray[0].text = "Neu";
        markEventDataModified();
        const std::size_t boxesBefore = boxes.shown().size();

        const bool isSaved = !c.isOtherContent;
        EXPECT_EQ(doc.saveEventFile(), isSaved);
        const std::string onDisk = readFileBytes(calendarFile());
        EXPECT_EQ(onDisk.find("\"Neu\"") != std::string::npos, isSaved) << onDisk;
        EXPECT_EQ(onDisk == putInPlace, !isSaved);
        EXPECT_EQ(isReadOnlyDataMode.load(), !isSaved);
        ASSERT_EQ(boxes.shown().size(), boxesBefore + (isSaved ? 0 : 1));
        if (!isSaved) {
            EXPECT_EQ(readOnlyDataReason, ReadOnlyReason::savedByOtherCopy);
            EXPECT_NE(boxes.shown().back().text.find("wurde inzwischen von einem anderen Zandrel-Programm gespeichert"),
                      std::string::npos)
                << boxes.shown().back().text;
        }
        normEvtArray[0].text = "Alt";
        isReadOnlyDataMode = false;
        deleteLockFile();
    }
}

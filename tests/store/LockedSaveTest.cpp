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

namespace {

// The bytes another copy's save puts in place, made of those this run last saw.
std::string sameBytes(std::string i_bytes)
{
    return i_bytes;
}
std::string otherEvent(std::string i_bytes)
{
    return i_bytes.replace(i_bytes.find("\"Alt\""), 5, "\"Anderswo\"");
}
// Other bytes that text mode reads alike: a line end without its CR, bytes after a byte 0x1A.
std::string lineEndWithoutCr(std::string i_bytes)
{
    return i_bytes.erase(i_bytes.find("\r\n"), 1);
}
std::string bytesAfterTextEnd(std::string i_bytes)
{
    return i_bytes + "\x1A{\"Anderswo\"}\r\n";
}

}  // namespace

// Another copy (on another computer: nothing gives the lock back) took the lock over, saved and
// ended, so that the lock is gone: the next save writes over the file only where it still holds
// every byte this run last read or wrote, and otherwise writes nothing, switches to read-only use
// and says why. The same where the other copy left the lock behind as this run's.
TEST_F(LockedSaveTest, ASaveAfterATakeOverThatEndedWritesOverNothingTheOtherCopySaved)
{
    const struct {
        const char* name;
        std::string (*otherCopySaves)(std::string);
        bool isLockLeft;
    } cases[] = {{"saved by the other copy", otherEvent, false},
                 {"saved by the other copy, lock left as this run's", otherEvent, true},
                 {"put in place anew with this run's bytes", sameBytes, false},
                 {"saved by the other copy, one CR fewer", lineEndWithoutCr, false},
                 {"saved by the other copy, bytes after a byte 0x1A", bytesAfterTextEnd, false}};
    for (const auto& c : cases) {
        for (const bool isLastSeenByLoad : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (isLastSeenByLoad ? ", last read" : ", last written"));
            writeLockFile();
            noteCalendarFileReadAsItIsNow();
            ASSERT_TRUE(doc.saveEventFile());
            if (isLastSeenByLoad) {
                doc.freeAllEventArrays();
                ASSERT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
            }
            const std::string seen = readFileBytes(calendarFile());
            ASSERT_NE(seen.find("\r\n"), std::string::npos);
            const std::string putInPlace = c.otherCopySaves(seen);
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

            const bool isSaved = putInPlace == seen;
            EXPECT_EQ(doc.saveEventFile(), isSaved);
            const std::string onDisk = readFileBytes(calendarFile());
            EXPECT_EQ(onDisk.find("\"Neu\"") != std::string::npos, isSaved) << onDisk;
            EXPECT_EQ(onDisk == putInPlace, !isSaved);
            EXPECT_EQ(isReadOnlyDataMode.load(), !isSaved);
            ASSERT_EQ(boxes.shown().size(), boxesBefore + (isSaved ? 0 : 1));
            if (!isSaved) {
                EXPECT_EQ(readOnlyDataReason, ReadOnlyReason::savedByOtherCopy);
                EXPECT_NE(
                    boxes.shown().back().text.find("wurde inzwischen von einem anderen Zandrel-Programm gespeichert"),
                    std::string::npos)
                    << boxes.shown().back().text;
            }
            normEvtArray[0].text = "Alt";
            isReadOnlyDataMode = false;
            deleteLockFile();
        }
    }
}

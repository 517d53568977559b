#include "CalendarFileTest.h"
#include "common/FakeMainFrame.h"
#include "common/FileBytes.h"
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

#include "CalendarFileTest.h"
#include "common/ChildProcess.h"
#include "common/FileBytes.h"
#include "common/ScopedNoPermissionOverride.h"
#include "foundation/WriteSteps.h"
#include "store/CalendarFileSeen.h"
#include "store/ChecksumFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A calendar kept in a synchronised folder, reached through a link where the program keeps its
// calendar: the first save wrote "Alt", the stored event now reads "Neu".
class LinkedCalendarSaveTest : public CalendarFileTest {
protected:
    LinkedCalendarSaveTest()
    {
        fs::create_directory(syncFolder);
        fs::create_symlink("sync/Termine.qzv", calendarFile());
        store({makeDatedEvent(CDate(1, 5, 2024), -1, "Alt")}, {});
        writeFileBytes(target, "");
        EXPECT_TRUE(doc.saveEventFile());
        oldBytes = readFileBytes(target);
        normEvtArray[0].text = "Neu";
        markEventDataModified();
    }
    ~LinkedCalendarSaveTest() override
    {
        writeStepHook().install(nullptr);
        std::error_code ignored;
        fs::permissions(syncFolder, fs::perms::owner_all, ignored);
    }

    // The file behind the link and its checksum file, last-state copy and the copy's checksum file.
    std::vector<fs::path> calendarAndCompanions() const
    {
        return {target, syncFolder / "Termine.qzv.checksum", syncFolder / "Termine.qzv.lastState",
                syncFolder / "Termine.qzv.lastState.checksum"};
    }

    const fs::path syncFolder = dir / "sync";
    const fs::path target = syncFolder / "Termine.qzv";
    std::string oldBytes;
};

TEST_F(LinkedCalendarSaveTest, TheSaveWritesTheFileBehindTheLinkAndTheLinkStays)
{
    // The file's own permission bits, not those of a new file.
    fs::permissions(target, fs::perms::owner_read);
    EXPECT_TRUE(doc.saveEventFile());

    EXPECT_TRUE(fs::is_symlink(calendarFile()));
    const std::string saved = readFileBytes(target);
    EXPECT_NE(saved.find("\"Neu\""), std::string::npos);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read);
    EXPECT_FALSE(isEventDataModified);
    // The checksum file and the last-state copy belong to the file behind the link, where every
    // link to it finds them; nothing of them lies beside the link.
    EXPECT_EQ(filesInFolder(syncFolder), calendarAndCompanions());
    EXPECT_EQ(readFileBytes(syncFolder / "Termine.qzv.checksum"), digestTextToHex(saved));
    EXPECT_EQ(readFileBytes(syncFolder / "Termine.qzv.lastState"), saved);
    for (const char* suffix : {".checksum", ".lastState", ".lastState.checksum"})
        EXPECT_FALSE(fs::exists(dir / ("Termine.qzv" + std::string(suffix)))) << suffix;
}

TEST_F(LinkedCalendarSaveTest, ALinkThatCannotBeWrittenThroughIsToldAndLosesNothing)
{
    const struct {
        const char* name;
        bool isLinkBroken;
    } cases[] = {{"link to no file", true}, {"folder behind the link not writable", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.isLinkBroken)
            fs::rename(target, syncFolder / "moved.qzv");
        else
            fs::permissions(syncFolder, fs::perms::owner_read | fs::perms::owner_exec);
        const std::size_t shownBefore = boxes.shown().size();
        {
            const ScopedNoPermissionOverride asUser;
            EXPECT_FALSE(doc.saveEventFile());
        }
        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        EXPECT_EQ(boxes.shown().back().title, "Schreiben in Datei nicht m\xF6glich");
        const std::string& text = boxes.shown().back().text;
        EXPECT_EQ(text.find("symbolische Verkn\xFCpfung, die auf keine vorhandene Datei zeigt") != std::string::npos,
                  c.isLinkBroken)
            << text;
        EXPECT_TRUE(isEventDataModified);
        EXPECT_TRUE(fs::is_symlink(calendarFile()));
        EXPECT_EQ(readFileBytes(c.isLinkBroken ? syncFolder / "moved.qzv" : target), oldBytes);
        fs::permissions(syncFolder, fs::perms::owner_all);
        if (c.isLinkBroken)
            fs::rename(syncFolder / "moved.qzv", target);
    }
}

TEST_F(LinkedCalendarSaveTest, AKillBetweenTheStepsOfTheSaveLeavesTheFileBehindTheLinkWhole)
{
    // The calendar's temporary file, its checksum file in place, the calendar in place, then the
    // last-state files' temporary files.
    const struct {
        WriteStep step;
        int count;
    } cases[] = {{WriteStep::tempFileWritten, 1},
                 {WriteStep::checksumFileWritten, 1},
                 {WriteStep::calendarFileWritten, 1},
                 {WriteStep::tempFileWritten, 3},
                 {WriteStep::tempFileWritten, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        writeFileBytes(target, oldBytes);
        // Each start reads the file it finds.
        noteCalendarFileReadAsItIsNow();
        runInChildThatDies([this, &c] {
            int reached = 0;
            writeStepHook().install([&c, &reached](WriteStep i_step) {
                if (i_step == c.step && ++reached == c.count)
                    dieAsIfKilled();
            });
            doc.saveEventFile();
        });
        EXPECT_TRUE(fs::is_symlink(calendarFile()));
        const std::string left = readFileBytes(target);
        noteCalendarFileReadAsItIsNow();

        EXPECT_TRUE(doc.saveEventFile());
        const std::string saved = readFileBytes(target);
        EXPECT_NE(saved.find("\"Neu\""), std::string::npos);
        EXPECT_TRUE(left == oldBytes || left == saved) << left;
        EXPECT_EQ(left == saved, c.step == WriteStep::calendarFileWritten || c.count > 2);
        // The killed save's temporary files went with the next save.
        EXPECT_EQ(filesInFolder(syncFolder), calendarAndCompanions());
        markEventDataModified();
    }
}

}  // namespace

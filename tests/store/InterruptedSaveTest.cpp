#include "CalendarFileTest.h"
#include "common/ChildProcess.h"
#include "common/FileBytes.h"
#include "foundation/SystemErrorText.h"
#include "foundation/TempFileNames.h"
#include "foundation/WriteSteps.h"
#include "store/CalendarFileProbe.h"
#include "store/CalendarFileSeen.h"
#include "store/ChecksumFile.h"
#include "store/StaleTempFileSweep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What a test throws from a write step to stop a save there, as if the process had died.
struct StoppedHere {};

// A saved calendar of one event; each test changes the event and saves again, stopped or broken
// somewhere.
class InterruptedSaveTest : public CalendarFileTest {
protected:
    InterruptedSaveTest()
    {
        store({makeDatedEvent(CDate(1, 5, 2024), -1, "Alt")}, {});
        doc.saveEventFile();
        oldBytes = readFileBytes(calendarFile());
        normEvtArray[0].text = "Neu";
        markEventDataModified();
    }
    ~InterruptedSaveTest() override { writeStepHook().install(nullptr); }

    // The files as the first save left them, and the change not yet saved.
    void restoreOldFiles()
    {
        const std::string oldDigest = digestTextToHex(oldBytes);
        writeFileBytes(calendarFile(), oldBytes);
        writeFileBytes(dir / "Termine.qzv.lastState", oldBytes);
        writeFileBytes(dir / "Termine.qzv.checksum", oldDigest);
        writeFileBytes(dir / "Termine.qzv.lastState.checksum", oldDigest);
        // As a start reads them: the file put back is no other copy's save.
        noteCalendarFileReadAsItIsNow();
        markEventDataModified();
    }
    std::string checksumOf(const std::string& i_suffix) const
    {
        return readFileBytes(dir / ("Termine.qzv" + i_suffix + ".checksum"));
    }

    // Stops the next save after the i_count-th time it reaches i_step.
    void stopAt(WriteStep i_step, int i_count)
    {
        stepsReached = 0;
        writeStepHook().install([this, i_step, i_count](WriteStep i_reached) {
            if (i_reached == i_step && ++stepsReached == i_count)
                throw StoppedHere();
        });
    }

    // A further change whose save stops once its checksum file is written, before its calendar file
    // takes the place of the one saved last.
    void changeAndStopBeforeTheFileIsInPlace()
    {
        normEvtArray[0].text = "Neuer";
        markEventDataModified();
        stopAt(WriteStep::checksumFileWritten, 1);
        EXPECT_THROW(doc.saveEventFile(), StoppedHere);
        writeStepHook().install(nullptr);
    }

    std::string oldBytes;
    int stepsReached = 0;
};

TEST_F(InterruptedSaveTest, AChecksumThatMatchesAlwaysDescribesACompleteFile)
{
    // In turn: the calendar's temporary file, the checksum file's, the checksum file in place, the
    // calendar in place, then the temporary files of the last-state copy and of its checksum file.
    const struct {
        WriteStep step;
        int count;
        bool isCalendarNew;
        bool isChecksumNew;
        bool isLastStateNew;
    } cases[] = {
        {WriteStep::tempFileWritten, 1, false, false, false},
        {WriteStep::tempFileWritten, 2, false, false, false},
        {WriteStep::checksumFileWritten, 1, false, true, false},
        {WriteStep::calendarFileWritten, 1, true, true, false},
        {WriteStep::tempFileWritten, 3, true, true, false},
        {WriteStep::tempFileWritten, 4, true, true, true},
    };
    const std::string oldDigest = digestTextToHex(oldBytes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        restoreOldFiles();
        stopAt(c.step, c.count);
        EXPECT_THROW(doc.saveEventFile(), StoppedHere);
        writeStepHook().install(nullptr);

        const std::string calendar = readFileBytes(calendarFile());
        EXPECT_NE(calendar.find(c.isCalendarNew ? "\"Neu\"" : "\"Alt\""), std::string::npos);
        const std::string digest = digestTextToHex(calendar);
        EXPECT_EQ(checksumOf("") == oldDigest, !c.isChecksumNew);
        EXPECT_EQ(readFileBytes(dir / "Termine.qzv.lastState"), c.isLastStateNew ? calendar : oldBytes);
        EXPECT_EQ(checksumOf(".lastState"), oldDigest);
        EXPECT_TRUE(isEventDataModified);
        // The next start keeps the file it finds, the one saved last or the one after it, and has
        // no restore to tell of; the file has its own checksum again.
        std::string backupName;
        EXPECT_EQ(probeQzvFileHeader(fromFsPath(calendarFile()), backupName), MATCHES_PROBE);
        EXPECT_EQ(readFileBytes(calendarFile()), calendar);
        EXPECT_EQ(checksumOf(""), digest);
        EXPECT_EQ(backupName, "");

        // The next save puts everything in order.
        EXPECT_TRUE(doc.saveEventFile());
        const std::string saved = readFileBytes(calendarFile());
        EXPECT_NE(saved.find("\"Neu\""), std::string::npos);
        // What the stopped save had put in place was as complete as this one.
        EXPECT_EQ(calendar, c.isCalendarNew ? saved : oldBytes);
        EXPECT_EQ(checksumOf(""), digestTextToHex(saved));
        EXPECT_EQ(checksumOf(".lastState"), digestTextToHex(saved));
    }
}

// A save killed at any step, as the system kills a process: the next start finds the calendar as
// the last save left it or as the killed one wrote it, and restores nothing.
TEST_F(InterruptedSaveTest, AKillAtAnyStepOfASaveLosesNoSaveAndRestoresNothing)
{
    restoreOldFiles();
    int numSteps = 0;
    writeStepHook().install([&numSteps](WriteStep) { ++numSteps; });
    ASSERT_TRUE(doc.saveEventFile());
    writeStepHook().install(nullptr);
    const std::string newBytes = readFileBytes(calendarFile());
    ASSERT_GE(numSteps, 6);

    for (int killedAt = 1; killedAt <= numSteps; ++killedAt) {
        SCOPED_TRACE(killedAt);
        restoreOldFiles();
        runInChildThatDies([this, killedAt] {
            int reached = 0;
            writeStepHook().install([killedAt, &reached](WriteStep) {
                if (++reached == killedAt)
                    dieAsIfKilled();
            });
            doc.saveEventFile();
        });
        const std::string left = readFileBytes(calendarFile());
        EXPECT_TRUE(left == oldBytes || left == newBytes) << left;
        std::string backupName;
        EXPECT_EQ(probeQzvFileHeader(fromFsPath(calendarFile()), backupName), MATCHES_PROBE);
        EXPECT_EQ(readFileBytes(calendarFile()), left);
    }
}

// A save stopped after its calendar file is in place and before its last-state copy, then, after
// the start, the next save stopped once its checksum file is written and before its calendar file
// is in place: the start keeps the file the first save put in place, not the older copy.
TEST_F(InterruptedSaveTest, AKillBeforeTheCopyThenOneBeforeTheRenameKeepsTheFileSavedLast)
{
    restoreOldFiles();
    stopAt(WriteStep::calendarFileWritten, 1);
    EXPECT_THROW(doc.saveEventFile(), StoppedHere);
    writeStepHook().install(nullptr);
    const std::string putInPlace = readFileBytes(calendarFile());
    ASSERT_NE(putInPlace.find("\"Neu\""), std::string::npos);
    ASSERT_EQ(readFileBytes(dir / "Termine.qzv.lastState"), oldBytes);
    std::string backupName;
    ASSERT_EQ(probeQzvFileHeader(fromFsPath(calendarFile()), backupName), MATCHES_PROBE);

    changeAndStopBeforeTheFileIsInPlace();

    EXPECT_EQ(probeQzvFileHeader(fromFsPath(calendarFile()), backupName), MATCHES_PROBE);
    EXPECT_EQ(readFileBytes(calendarFile()), putInPlace);
    EXPECT_EQ(checksumOf(""), digestTextToHex(putInPlace));
    EXPECT_EQ(backupName, "");
}

// Two saves in a row, each killed at any of its steps or not at all, with a start between them
// (whose probe puts the checksum in order) or without one (a start that skips the probe): the
// start after the second keeps the calendar the second save began from or the one it wrote, and
// restores nothing.
TEST_F(InterruptedSaveTest, TwoKilledSavesInARowLoseNoSaveAndRestoreNothing)
{
    const fs::path savedWhole = dir / "Speichern beendet";
    // A save in a child killed at its i_killedAt-th write step; false when it ended before.
    const auto saveKilledAt = [this, &savedWhole](int i_killedAt) {
        fs::remove(savedWhole);
        runInChildThatDies([this, i_killedAt, &savedWhole] {
            int reached = 0;
            writeStepHook().install([i_killedAt, &reached](WriteStep) {
                if (++reached == i_killedAt)
                    dieAsIfKilled();
            });
            doc.saveEventFile();
            writeFileBytes(savedWhole, "");
        });
        return !fs::exists(savedWhole);
    };
    for (const bool isProbedBetween : {true, false}) {
        bool wasFirstKilled = true;
        for (int firstKilledAt = 1; wasFirstKilled; ++firstKilledAt) {
            bool wasSecondKilled = true;
            for (int secondKilledAt = 1; wasSecondKilled; ++secondKilledAt) {
                SCOPED_TRACE(testing::Message() << "probed between " << isProbedBetween << ", first killed at "
                                                << firstKilledAt << ", second at " << secondKilledAt);
                restoreOldFiles();
                normEvtArray[0].text = "Neu";
                wasFirstKilled = saveKilledAt(firstKilledAt);
                std::string backupName;
                if (isProbedBetween) {
                    EXPECT_EQ(probeQzvFileHeader(fromFsPath(calendarFile()), backupName), MATCHES_PROBE);
                }
                const std::string startedFrom = readFileBytes(calendarFile());

                normEvtArray[0].text = "Neuer";
                wasSecondKilled = saveKilledAt(secondKilledAt);
                EXPECT_EQ(probeQzvFileHeader(fromFsPath(calendarFile()), backupName), MATCHES_PROBE);
                EXPECT_EQ(backupName, "");
                const std::string left = readFileBytes(calendarFile());
                EXPECT_TRUE(left == startedFrom || left.find("\"Neuer\"") != std::string::npos) << left;
                EXPECT_EQ(checksumOf(""), digestTextToHex(left));
            }
        }
    }
}

// A last-state copy that could not be written is no longer taken for the last save: a later save
// stopped before its calendar file is in place leaves the file saved last, which the start keeps.
TEST_F(InterruptedSaveTest, AStaleLastStateCopyNeverTakesThePlaceOfTheFileSavedLast)
{
    const fs::path blocked = dir / "Termine.qzv.lastState";
    fs::remove(blocked);
    fs::create_directory(blocked);
    EXPECT_TRUE(doc.saveEventFile());
    const std::string savedLast = readFileBytes(calendarFile());
    EXPECT_NE(savedLast.find("\"Neu\""), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "Termine.qzv.lastState.checksum"));
    fs::remove(blocked);
    writeFileBytes(blocked, oldBytes);

    changeAndStopBeforeTheFileIsInPlace();

    std::string backupName;
    EXPECT_NE(probeQzvFileHeader(fromFsPath(calendarFile()), backupName), RESTORED_PROBE);
    EXPECT_EQ(readFileBytes(calendarFile()), savedLast);
}

// A save stopped between the last-state copy and its checksum file leaves the copy newer than its
// checksum; the next save stopped before its calendar file is in place still leaves a file the
// start takes as the last save's.
TEST_F(InterruptedSaveTest, ACopyNewerThanItsChecksumStillMarksTheFileSavedLast)
{
    EXPECT_TRUE(doc.saveEventFile());
    const std::string savedLast = readFileBytes(calendarFile());
    writeFileBytes(dir / "Termine.qzv.lastState.checksum", digestTextToHex(oldBytes));

    changeAndStopBeforeTheFileIsInPlace();

    std::string backupName;
    EXPECT_EQ(probeQzvFileHeader(fromFsPath(calendarFile()), backupName), MATCHES_PROBE);
    EXPECT_EQ(readFileBytes(calendarFile()), savedLast);
    EXPECT_EQ(checksumOf(""), digestTextToHex(savedLast));
    EXPECT_EQ(backupName, "");
}

template <int Errno>
bool failingFolderSync(const fs::path&, std::error_code& o_error)
{
    o_error = std::error_code(Errno, std::generic_category());
    return false;
}

TEST_F(InterruptedSaveTest, AFolderThatCannotBeSyncedAfterTheRenameIsToldAsSuch)
{
    const struct {
        FolderSyncer sync;
        std::errc error;
    } cases[] = {{&failingFolderSync<EIO>, std::errc::io_error}, {&failingFolderSync<ENOSPC>, std::errc::no_space_on_device}};
    for (const auto& c : cases) {
        const std::string cause = systemErrorText(std::make_error_code(c.error));
        SCOPED_TRACE(cause);
        restoreOldFiles();
        doc.calendarFileWriteSeam.folderSyncer = c.sync;
        const std::size_t shownBefore = boxes.shown().size();
        EXPECT_TRUE(doc.saveEventFile());
        doc.calendarFileWriteSeam = {};

        // The new file is in place with its checksum and last-state copy, and counts as saved.
        const std::string calendar = readFileBytes(calendarFile());
        EXPECT_NE(calendar.find("\"Neu\""), std::string::npos);
        EXPECT_EQ(checksumOf(""), digestTextToHex(calendar));
        EXPECT_EQ(readFileBytes(dir / "Termine.qzv.lastState"), calendar);
        EXPECT_EQ(checksumOf(".lastState"), digestTextToHex(calendar));
        EXPECT_FALSE(isEventDataModified);

        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        const std::string& text = boxes.shown().back().text;
        EXPECT_EQ(boxes.shown().back().title, "Kalenderdaten gespeichert, mit Warnung");
        EXPECT_NE(text.find("nicht auf dem Datentr\xE4ger gesichert"), std::string::npos) << text;
        EXPECT_NE(text.find("\"" + cause + "\""), std::string::npos) << text;
        EXPECT_EQ(text.find("unver\xE4ndert"), std::string::npos) << text;

        // A save that succeeds again ends the warning, so the next failure is told anew.
        markEventDataModified();
        EXPECT_TRUE(doc.saveEventFile());
    }
}

TEST_F(InterruptedSaveTest, AKilledWritersTemporaryFileGoesAndNothingElse)
{
    const std::string otherProgramsFile = "Termine.qzv.tmp-4711-0";
    const std::vector<std::function<void()>> sweeps = {
        [] { removeStaleTempFilesAtStart(); },
        [this] { EXPECT_TRUE(doc.saveEventFile()); },
    };
    for (const auto& sweep : sweeps) {
        restoreOldFiles();
        writeFileBytes(dir / otherProgramsFile, "fremd");
        const pid_t killed = runInChildThatDies([this] {
            writeStepHook().install([](WriteStep) { dieAsIfKilled(); });
            doc.saveEventFile();
        });
        const auto leftByKilled = [this, killed] {
            int count = 0;
            for (const auto& entry : fs::directory_iterator(dir.get()))
                count += tempFileWriterPid(entry.path()) == killed ? 1 : 0;
            return count;
        };
        ASSERT_EQ(leftByKilled(), 1);
        EXPECT_EQ(readFileBytes(calendarFile()), oldBytes);

        sweep();
        EXPECT_EQ(leftByKilled(), 0);
        EXPECT_EQ(readFileBytes(dir / otherProgramsFile), "fremd");
        EXPECT_NE(readFileBytes(calendarFile()), "");
    }
}

}  // namespace

// The real program, run twice as a child process on a home folder of its own: the first run
// finds the calendar by the automatic first-start choice, takes a new event through the entry
// dialog and ends by its exit command; the second run finds everything without questions.
#include "common/ScopedTempDir.h"
#include "event/Event.h"
#include "fileformats/JsonFile.h"
#include "foundation/FileSystemNames.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* enteredSubject = "Ablesung Wasserzaehler";
constexpr const char* enteredDate = "14.07.2031";
// Generous for a sanitized build on a busy machine: a run normally takes seconds.
constexpr int driverTimeoutSeconds = 240;
constexpr int processTimeoutMs = (driverTimeoutSeconds + 60) * 1000;

std::vector<Event> readCalendar(const fs::path& i_path)
{
    int numNormal = 0;
    int numSerial = 0;
    JsonFile file(fromFsPath(i_path), IN_FDIR, false);
    std::optional<EventRecords> events = file.readAndCountAllEventLines(numNormal, numSerial, 0);
    return events ? std::vector<Event>(events->begin(), events->end()) : std::vector<Event>{};
}

const Event* findByText(const std::vector<Event>& i_events, const std::string& i_text)
{
    for (const Event& event : i_events) {
        if (event.text == i_text)
            return &event;
    }
    return nullptr;
}

class EndToEndTest : public ::testing::Test {
protected:
    EndToEndTest()
    {
        for (const char* sub : {"home", "config", "data", "cache", "runtime", "state"})
            fs::create_directories(root / sub);
        fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directories(calendarFolder);
        fs::copy_file(ZANDREL_TEST_DATA_DIR "/e2e/Zandrel.qzv", calendarPath);
    }

    // Runs the program with its driver; returns the exit code, -1 when it did not end in time.
    int runProgram(int i_run)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", QString::fromStdString((root / "home").string()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((root / "config").string()));
        env.insert("XDG_DATA_HOME", QString::fromStdString((root / "data").string()));
        env.insert("XDG_CACHE_HOME", QString::fromStdString((root / "cache").string()));
        env.insert("XDG_STATE_HOME", QString::fromStdString((root / "state").string()));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString((root / "runtime").string()));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ZANDREL_E2E_RUN", QString::number(i_run));
        env.insert("ZANDREL_E2E_SUBJECT", enteredSubject);
        env.insert("ZANDREL_E2E_DATE", enteredDate);
        env.insert("ZANDREL_E2E_TIMEOUT_S", QString::number(driverTimeoutSeconds));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(QString::fromStdString((root / "home").string()));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(E2E_DRIVER, {});
        if (!program.waitForStarted() || !program.waitForFinished(processTimeoutMs)) {
            program.kill();
            program.waitForFinished();
            return -1;
        }
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
    }

    ScopedTempDir root;
    const fs::path calendarFolder = root / "data" / "zandrel";
    const fs::path calendarPath = calendarFolder / "Zandrel.qzv";
};

TEST_F(EndToEndTest, AnEventEnteredInTheRealProgramIsStoredAndFoundAgain)
{
    const std::vector<Event> fixture = readCalendar(calendarPath);
    ASSERT_EQ(fixture.size(), 3U);

    ASSERT_EQ(runProgram(1), 0);
    const std::vector<Event> saved = readCalendar(calendarPath);
    ASSERT_EQ(saved.size(), fixture.size() + 1);
    for (const Event& before : fixture) {
        SCOPED_TRACE(before.text);
        const Event* after = findByText(saved, before.text);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->uid, before.uid);
        EXPECT_EQ(after->startDate, before.startDate);
        EXPECT_EQ(after->endDate, before.endDate);
        EXPECT_EQ(after->startTime.getMinutes(), before.startTime.getMinutes());
        EXPECT_EQ(after->location, before.location);
        EXPECT_EQ(after->note, before.note);
        EXPECT_EQ(after->mainType, before.mainType);
        EXPECT_EQ(after->style, before.style);
    }
    const Event* entered = findByText(saved, enteredSubject);
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->startDate, CDate(14, 7, 2031));
    EXPECT_EQ(entered->uid.size(), 32U);
    for (const char* companion : {".checksum", ".lastState", ".lastState.checksum"})
        EXPECT_TRUE(fs::exists(calendarPath.string() + companion)) << companion;
    EXPECT_FALSE(fs::exists(calendarFolder / "lock-Zandrel.qzv"));

    ASSERT_EQ(runProgram(2), 0);
    EXPECT_EQ(readCalendar(calendarPath).size(), saved.size());
    EXPECT_FALSE(fs::exists(calendarFolder / "lock-Zandrel.qzv"));
}

}  // namespace

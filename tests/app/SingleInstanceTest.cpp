#include "app/SingleInstance.h"

#include "common/ScopedTempDir.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "common/WindowsWording.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int waitMs = 20000;

// Every entry below i_dir with its kind and, for a file, its bytes.
std::map<std::string, std::string> snapshotOf(const fs::path& i_dir)
{
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(i_dir)) {
        std::string content = std::to_string(static_cast<int>(entry.status().type()));
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            content += std::string(std::istreambuf_iterator<char>(file), {});
        }
        entries[entry.path().string()] = content;
    }
    return entries;
}

// Program copies started in the test's own runtime folder, each reduced to its single-instance
// decision (see the helper program).
class SingleInstanceTest : public ::testing::Test {
protected:
    ~SingleInstanceTest() override
    {
        for (const std::unique_ptr<QProcess>& copy : copies) {
            copy->kill();
            copy->waitForFinished(waitMs);
        }
    }

    QProcess& start(const char* i_mode, const QStringList& i_args, int i_timeoutMs = 2000)
    {
        auto copy = std::make_unique<QProcess>();
        copy->setWorkingDirectory(QString::fromStdString(workDir.get().string()));
        copy->start(SINGLE_INSTANCE_HELPER,
                    QStringList{QString::fromStdString(runtimeDir.get().string()), QString::number(i_timeoutMs),
                                i_mode} +
                        i_args);
        copies.push_back(std::move(copy));
        return *copies.back();
    }

    static std::string nextLine(QProcess& io_copy)
    {
        while (!io_copy.canReadLine()) {
            if (!io_copy.waitForReadyRead(waitMs))
                return "(nothing)";
        }
        return io_copy.readLine().trimmed().toStdString();
    }

    static int exitCodeOf(QProcess& io_copy)
    {
        return io_copy.waitForFinished(waitMs) && io_copy.exitStatus() == QProcess::NormalExit ? io_copy.exitCode()
                                                                                               : -1;
    }

    ScopedTempDir runtimeDir;
    ScopedTempDir workDir;
    std::vector<std::unique_ptr<QProcess>> copies;
};

}  // namespace

TEST_F(SingleInstanceTest, ALaterStartHandsItsArgumentsToTheFirstAndEndsWritingNothing)
{
    QProcess& first = start("serve", {});
    ASSERT_EQ(nextLine(first), "first");
    const auto before = snapshotOf(runtimeDir.get());

    QProcess& second = start("serve", {"-auto", "Kalender.qzv"});
    EXPECT_EQ(nextLine(second), "handedOver");
    EXPECT_EQ(exitCodeOf(second), 0);
    EXPECT_EQ(nextLine(first), workDir.get().string() + "\t-auto\tKalender.qzv");
    EXPECT_EQ(snapshotOf(runtimeDir.get()), before);
    EXPECT_TRUE(snapshotOf(workDir.get()).empty());
}

// Names in other scripts and bytes that are no UTF-8 reach the running copy byte for byte, as the
// later start's argv held them.
TEST_F(SingleInstanceTest, PathsReachTheRunningCopyByteForByte)
{
    QProcess& first = start("serve", {});
    ASSERT_EQ(nextLine(first), "first");
    const std::string folder = workDir.get().string();
    const std::string runtime = runtimeDir.get().string();
    for (const char* const name : {"Kalender_日本.ics", "Termine-Ωμέγα.qzv", "Datei-\xff.ics"}) {
        // QProcess takes its arguments as texts; an exec takes bytes.
        const pid_t later = ::fork();
        if (later == 0) {
            const int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, 1);
            if (::chdir(folder.c_str()) == 0)
                ::execl(SINGLE_INSTANCE_HELPER, SINGLE_INSTANCE_HELPER, runtime.c_str(), "2000", "serve", "-i", name,
                        static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = -1;
        ::waitpid(later, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name;
        EXPECT_EQ(nextLine(first), folder + "\t-i\t" + name);
    }
}

TEST_F(SingleInstanceTest, OfTwoStartsAtOnceOneRuns)
{
    QProcess& one = start("serve", {"eins.ics"});
    QProcess& two = start("serve", {"zwei.ics"});
    const std::string roleOne = nextLine(one);
    const std::string roleTwo = nextLine(two);
    ASSERT_TRUE((roleOne == "first") != (roleTwo == "first")) << roleOne << " " << roleTwo;
    QProcess& runner = roleOne == "first" ? one : two;
    QProcess& later = roleOne == "first" ? two : one;
    EXPECT_EQ(roleOne == "first" ? roleTwo : roleOne, "handedOver");
    EXPECT_EQ(exitCodeOf(later), 0);
    EXPECT_EQ(nextLine(runner), workDir.get().string() + (roleOne == "first" ? "\tzwei.ics" : "\teins.ics"));
}

TEST_F(SingleInstanceTest, ACopyThatDoesNotAnswerLeavesTheLaterStartToSaySo)
{
    QProcess& first = start("mute", {});
    ASSERT_EQ(nextLine(first), "first");
    QProcess& second = start("serve", {}, 300);
    EXPECT_EQ(nextLine(second), "notAnswered");
    EXPECT_EQ(exitCodeOf(second), 0);
    first.closeWriteChannel();
    EXPECT_EQ(exitCodeOf(first), 0);
}

TEST_F(SingleInstanceTest, ACrashedCopyDoesNotKeepTheNextStartOut)
{
    QProcess& crashed = start("serve", {});
    ASSERT_EQ(nextLine(crashed), "first");
    crashed.kill();
    crashed.waitForFinished(waitMs);

    QProcess& next = start("serve", {});
    EXPECT_EQ(nextLine(next), "first");
    QProcess& later = start("serve", {"x.qzv"});
    EXPECT_EQ(nextLine(later), "handedOver");
    EXPECT_EQ(nextLine(next), workDir.get().string() + "\tx.qzv");
}

TEST(SingleInstance, SaysWhyTheStartEndsWhenTheRunningCopyDoesNotAnswer)
{
    ScriptedMsgBoxPresenter boxes;
    showAlreadyRunningMsg();
    ASSERT_EQ(boxes.shown().size(), 1u);
    const platform::MsgBoxDesc& box = boxes.shown().front();
    EXPECT_EQ(box.title, "Zandrel ist schon aktiv");
    EXPECT_EQ(box.text.size(), 1806u);
    EXPECT_NE(box.text.find("\"Beenden NORMAL\"oder \"Beenden LASTPOS\""), std::string::npos);
    EXPECT_NE(box.text.find("dass Zandre erneut gestartet wird"), std::string::npos);
    EXPECT_NE(box.text.find("im System Tray d.h. im Infobereich der Kontrollleiste"), std::string::npos);
    EXPECT_EQ(windows_wording::windowsWordsIn(box.text), std::vector<std::string>{});
    EXPECT_EQ(box.width, 1000);
    EXPECT_EQ(box.height, 725);
}

/*
 * Runs real helper processes against one shared runtime folder to check that a single copy runs at
 * a time, and checks the box that explains this to the user. Each helper prints "runs" or "ends"
 * as its first line, which the tests read through pipes. A copy that runs stays alive until its
 * input is closed or it is killed, so the order of starts and reads decides what each test proves.
 */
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
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int waitMs = 20000;

// Every entry below i_dir with its kind and, for a file, its bytes.
std::map<std::string, std::string> snapshotOf(const fs::path& i_dir)
{
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(i_dir)) {
        // The kind leads the value, so a folder and an empty file of the same name still give
        // different snapshots.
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
        // This body runs before the members are destroyed, so no copy is still using the two
        // temporary folders when they go.
        for (const std::unique_ptr<QProcess>& copy : copies) {
            copy->kill();
            copy->waitForFinished(waitMs);
        }
    }

    QProcess& start()
    {
        auto copy = std::make_unique<QProcess>();
        copy->setWorkingDirectory(QString::fromStdString(workDir.get().string()));
        copy->start(SINGLE_INSTANCE_HELPER, QStringList{QString::fromStdString(runtimeDir.get().string())});
        // Holding each process by pointer keeps the references returned by earlier calls valid
        // when the vector grows.
        copies.push_back(std::move(copy));
        return *copies.back();
    }

    static std::string nextLine(QProcess& io_copy)
    {
        // Output may arrive in pieces, so the time limit applies to each wait and not to the whole
        // line; a copy that ends or stays silent yields "(nothing)".
        while (!io_copy.canReadLine()) {
            if (!io_copy.waitForReadyRead(waitMs))
                return "(nothing)";
        }
        return io_copy.readLine().trimmed().toStdString();
    }

    static int exitCodeOf(QProcess& io_copy)
    {
        // -1 covers both a wait that fails and a crash, so neither can pass for the expected exit
        // code 0.
        return io_copy.waitForFinished(waitMs) && io_copy.exitStatus() == QProcess::NormalExit ? io_copy.exitCode()
                                                                                               : -1;
    }

    ScopedTempDir runtimeDir;
    ScopedTempDir workDir;
    std::vector<std::unique_ptr<QProcess>> copies;
};

}  // namespace

// The later start leaves no trace: nothing in the runtime folder beside the running copy's lock,
// nothing where it was started.
TEST_F(SingleInstanceTest, ALaterStartFindsTheRunningCopyAndEndsWritingNothing)
{
    QProcess& first = start();
    // Waiting for this line ensures the first copy has made its decision before the snapshot is
    // taken and the second copy starts.
    ASSERT_EQ(nextLine(first), "runs");
    const auto before = snapshotOf(runtimeDir.get());
    EXPECT_EQ(before.size(), 1u) << "the lock alone";

    QProcess& second = start();
    EXPECT_EQ(nextLine(second), "ends");
    EXPECT_EQ(exitCodeOf(second), 0);
    EXPECT_EQ(snapshotOf(runtimeDir.get()), before);
    EXPECT_TRUE(snapshotOf(workDir.get()).empty());

    // The end of its input is what lets the running copy finish by itself with code 0.
    first.closeWriteChannel();
    EXPECT_EQ(exitCodeOf(first), 0);
    EXPECT_TRUE(first.readAll().isEmpty()) << "nothing reached the running copy";
    EXPECT_EQ(nextLine(start()), "runs") << "the lock went with the copy that ended";
}

TEST_F(SingleInstanceTest, OfTwoStartsAtOnceOneRuns)
{
    QProcess& one = start();
    QProcess& two = start();
    // Both copies are started before either is read, so they truly compete and either one may win.
    const std::string roleOne = nextLine(one);
    const std::string roleTwo = nextLine(two);
    EXPECT_TRUE((roleOne == "runs" && roleTwo == "ends") || (roleOne == "ends" && roleTwo == "runs"))
        << roleOne << " " << roleTwo;
}

TEST_F(SingleInstanceTest, ACrashedCopyDoesNotKeepTheNextStartOut)
{
    QProcess& crashed = start();
    ASSERT_EQ(nextLine(crashed), "runs");
    // A killed copy gets no chance to clean up after itself; waiting for its end keeps the next
    // start from meeting a live process.
    crashed.kill();
    crashed.waitForFinished(waitMs);

    EXPECT_EQ(nextLine(start()), "runs");
    // The copy started just before is still running, which shows that the lock works again after
    // the crash and is not merely ignored.
    EXPECT_EQ(nextLine(start()), "ends");
}

TEST(SingleInstance, SaysWhyASecondStartEnds)
{
    ScriptedMsgBoxPresenter boxes;
    showAlreadyRunningMsg();
    ASSERT_EQ(boxes.shown().size(), 1u);
    const platform::MsgBoxDesc& box = boxes.shown().front();
    EXPECT_EQ(box.title, "Zandrel ist schon aktiv");
    // The exact byte count notices text lost or added outside the fragments searched for below.
    EXPECT_EQ(box.text.size(), 1806u);
    EXPECT_NE(box.text.find("\"Beenden NORMAL\"oder \"Beenden LASTPOS\""), std::string::npos);
    EXPECT_NE(box.text.find("dass Zandre erneut gestartet wird"), std::string::npos);
    EXPECT_NE(box.text.find("im System Tray d.h. im Infobereich der Kontrollleiste"), std::string::npos);
    EXPECT_EQ(windows_wording::windowsWordsIn(box.text), std::vector<std::string>{});
    EXPECT_EQ(box.width, 1000);
    EXPECT_EQ(box.height, 725);
}

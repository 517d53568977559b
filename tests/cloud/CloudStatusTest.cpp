/*
 * Checks how the status file of the cloud becomes eight numbers, how these decide whether the
 * program may go on, and when a connect asks the server again. Parsing fills the global slots, the
 * compatibility check turns them into a result code and a message, and cloudConnectAndCheckStatus
 * runs the whole path from resolving the host to the status. The setup resets the shared globals
 * for each test, and a fake clock drives the rules that depend on time.
 */
#include "CloudTestSetup.h"

#include "cloud/CloudResultCodes.h"
#include "cloud/CloudSftp.h"
#include "cloud/CloudStatus.h"
#include "common/FakeClock.h"
#include "common/FakeCloudTransport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The slots after a reset. The last three are switches that start at 1, so a file that leaves them
// out does not turn access off.
constexpr std::array<int, 8> startSlots{0, 0, 0, 0, 0, 1, 1, 1};

struct StatusCase {
    const char* name;
    std::string fileText;
    int code;
    // What the slots hold after parsing, for refused files too.
    std::array<int, 8> statusSlots;
};

class CloudStatusTest : public ::testing::Test {
protected:
    CloudStatusTest()
    {
        setup.writeAccessSettings("Password=geheim\n");
        // The minimum equals the running version 1500 of the setup, which still passes.
        fake.files["status.txt"] = "min:1500,newest:1600,max:3,offered:3,lines:3,a:1,b:1,c:1,";
    }

    int connect()
    {
        // The address and the shown flag are dropped, for tests that look at the code alone.
        int code = 0;
        bool shown = false;
        cloudConnectAndCheckStatus(code, shown);
        return code;
    }

    int statusReads() const { return static_cast<int>(std::count(fake.reads.begin(), fake.reads.end(), "status.txt")); }

    // Members are destroyed in reverse order, so the clock outlives the object that installs it
    // and is still in place while the setup shuts down.
    FakeClock clock{2026, 3, 10, 10, 5};
    platform::ScopedClock clockInstalled{clock};
    CloudTestSetup setup;
    FakeCloudTransport fake;
};

TEST_F(CloudStatusTest, StatusFileFillsTheSlotsOrIsRefused)
{
    // A field goes to the slot of its position; the label before the colon does not matter. Line
    // breaks are dropped even inside a number, so 15, a break and 00 give 1500. The limit is on
    // the digits: 1234567890 would fit a 32-bit int but is refused for having ten. After a bad
    // field slot 0 is 0 again while other slots keep what was read: a:1500,b:2,c:1a leaves 0 and
    // 2.
    const std::vector<StatusCase> cases{
        {"eight fields, the last without comma", "a:1500,b:1600,c:3,d:2,e:3,f:1,g:1,h:0", 0,
         {1500, 1600, 3, 2, 3, 1, 1, 1}},
        {"nine fields, the ninth ignored", "a:1,b:2,c:3,d:2,e:3,f:1,g:1,h:1,i:0,", 0, {1, 2, 3, 2, 3, 1, 1, 1}},
        {"hyphen in a label, line breaks anywhere", "min-version:15\r\n00,\nnew-est:16\r00,", 0,
         {1500, 1600, 0, 0, 0, 1, 1, 1}},
        {"a minus sign", "a:1500,b:-1,", cloudcode::statusFieldBad, {0, 0, 0, 0, 0, 1, 1, 1}},
        {"ten digits", "a:1234567890,", cloudcode::statusFieldBad, startSlots},
        {"nine digits", "a:123456789,", 0, {123456789, 0, 0, 0, 0, 1, 1, 1}},
        {"a letter", "a:1500,b:2,c:1a,", cloudcode::statusFieldBad, {0, 2, 0, 0, 0, 1, 1, 1}},
        {"an empty number reads as 0", "a:1,b:2,c:3,d:2,e:3,f:,", 0, {1, 2, 3, 2, 3, 0, 1, 1}},
        {"no colon", "1500,", cloudcode::statusFieldBad, startSlots},
        {"an empty file", "", 0, startSlots},
    };
    // The parser reads the file through the session, so a login has to come first.
    ASSERT_EQ(sftpConnectAndLogin(), 0);
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetCloudStatusGlobals();
        fake.files["status.txt"] = c.fileText;
        const std::size_t boxesBefore = setup.boxes.shown().size();
        int code = 0;
        parseCloudStatusFile(code);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(cloudStatusSlots, c.statusSlots);
        // The parser shows its own message, one for a refused file and none for an accepted one.
        EXPECT_EQ(setup.boxes.shown().size() - boxesBefore, c.code == 0 ? 0U : 1U);
    }
}

TEST_F(CloudStatusTest, AMissingStatusFileGives160AndClosesTheConnection)
{
    fake.files.erase("status.txt");
    bool shown = false;
    int code = 0;
    const std::string address = cloudConnectAndCheckStatus(code, shown);
    EXPECT_EQ(code, cloudcode::statusUnreadable);
    EXPECT_TRUE(shown);
    // The address is returned even though the status failed, because the login itself had worked.
    EXPECT_EQ(address, "7F000001");
    EXPECT_FALSE(cloudConnected);
    EXPECT_FALSE(fake.hasSession());
    ASSERT_EQ(setup.boxes.shown().size(), 1U);
    EXPECT_NE(setup.boxes.shown()[0].text.find("Fehlercode = 160"), std::string::npos);
}

TEST_F(CloudStatusTest, CompatibilityChecksTakeTheFirstFailingTest)
{
    struct Case {
        const char* name;
        std::array<int, 8> statusSlots;
        int code;
    };
    // Slot 0 is the minimum version, slot 2 the data version, slot 3 the offered one and slots 5
    // to 7 the switches. An offered version of 1 is refused, but 0, the start value, passes. In
    // the last case two tests fail, and the version is reported because it is checked before the
    // switch.
    const std::vector<Case> cases{
        {"minimum 1500 passes 1500", {1500, 0, 3, 2, 3, 1, 1, 1}, 0},
        {"minimum 1501", {1501, 0, 3, 2, 3, 1, 1, 1}, cloudcode::programTooOld},
        {"data version 4", {0, 0, 4, 2, 3, 1, 1, 1}, cloudcode::dataTooNew},
        {"offered 0 passes", {0, 0, 0, 0, 0, 1, 1, 1}, 0},
        {"offered 1", {0, 0, 3, 1, 3, 1, 1, 1}, cloudcode::programTooNew},
        {"offered 2 passes", {0, 0, 3, 2, 3, 1, 1, 1}, 0},
        {"switch A", {0, 0, 3, 2, 3, 0, 1, 1}, cloudcode::accessSwitchAOff},
        {"switch B", {0, 0, 3, 2, 3, 1, 0, 1}, cloudcode::accessSwitchBOff},
        {"switch C", {0, 0, 3, 2, 3, 1, 1, 0}, cloudcode::accessSwitchCOff},
        {"too old wins over switch C", {1600, 0, 3, 2, 3, 1, 1, 0}, cloudcode::programTooOld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cloudStatusSlots = c.statusSlots;
        const std::size_t boxesBefore = setup.boxes.shown().size();
        int code = 0;
        bool shown = false;
        // With 0 as first argument the slots are checked; with 1 the message of the code passed in
        // is shown again.
        checkCloudStatusCompatibility(0, code, shown);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(shown, c.code != 0);
        if (c.code == 0) {
            EXPECT_EQ(setup.boxes.shown().size(), boxesBefore);
            continue;
        }
        ASSERT_EQ(setup.boxes.shown().size(), boxesBefore + 1);
        const platform::MsgBoxDesc& box = setup.boxes.shown().back();
        EXPECT_EQ(box.title, "Zandrel");
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the text begins with this string.
        EXPECT_EQ(box.text.rfind("Fehler beim Zugriff auf die Zandrel-Cloud!\n\nFehlercode = " + std::to_string(c.code), 0), 0U);
        EXPECT_EQ(box.width, 680);
        EXPECT_EQ(box.height, 450);
        EXPECT_EQ(cloudLastStatusCode, c.code);
    }
}

TEST_F(CloudStatusTest, ShowingAgainRepeatsTheMessageOfTheCode)
{
    // These slots pass the checks, so the message can come only from the code passed in.
    cloudStatusSlots = startSlots;
    int code = cloudcode::dataTooNew;
    bool shown = false;
    checkCloudStatusCompatibility(1, code, shown);
    ASSERT_EQ(setup.boxes.shown().size(), 1U);
    EXPECT_NE(setup.boxes.shown()[0].text.find("Datenstrukturen"), std::string::npos);
    EXPECT_TRUE(shown);
}

TEST_F(CloudStatusTest, TheStatusFileIsReadOnceAnHourAndTheAddressReusedForHalfAnHour)
{
    struct Step {
        const char* name;
        int minutesLater;
        int statusReads;
        int resolves;
    };
    // The minutes add up to 10:00, 10:20, 10:51, 11:05 and 11:35. The status is read again at
    // 11:05, 14 minutes after the last login, because the clock hour has changed. The address is
    // resolved again after 31 minutes but not after 30, counted from the last login and not from
    // the last lookup.
    const std::vector<Step> steps{
        {"first connect", 0, 1, 1},
        {"20 minutes later", 20, 1, 1},
        {"31 minutes after the last login", 31, 1, 2},
        {"next hour", 14, 2, 2},
        {"30 minutes after the last login", 30, 2, 2},
    };
    int minutes = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        minutes += step.minutesLater;
        clock.setLocal(2026, 3, 10, 10 + minutes / 60, minutes % 60);
        // A live connection would be reused without reaching the server.
        sftpShutdown();
        EXPECT_EQ(connect(), 0);
        EXPECT_TRUE(cloudConnected);
        EXPECT_EQ(statusReads(), step.statusReads);
        EXPECT_EQ(fake.resolveCount, step.resolves);
    }
    // The hour is again 11 and the time of day is earlier than at the last login, so the new reads
    // come from the change of date.
    clock.setLocal(2026, 3, 11, 11, 20);
    sftpShutdown();
    EXPECT_EQ(connect(), 0);
    EXPECT_EQ(statusReads(), 3);
    EXPECT_EQ(fake.resolveCount, 3);
}

TEST_F(CloudStatusTest, AfterAStatusErrorTheFileIsReadAgainInTheNextMinute)
{
    EXPECT_EQ(connect(), 0);
    clock.setLocal(2026, 3, 10, 11, 10);
    sftpShutdown();
    fake.files.erase("status.txt");
    // The failed read counts too, and the failure closes the connection, so the next connect has
    // to log in again.
    EXPECT_EQ(connect(), cloudcode::statusUnreadable);
    EXPECT_EQ(statusReads(), 2);

    fake.files["status.txt"] = "a:0,";
    EXPECT_EQ(connect(), 0);
    EXPECT_EQ(statusReads(), 2) << "the same minute within the hour reads nothing";

    // One minute is enough after an error; after a good read the file would have rested until the
    // next hour.
    clock.setLocal(2026, 3, 10, 11, 11);
    sftpShutdown();
    EXPECT_EQ(connect(), 0);
    EXPECT_EQ(statusReads(), 3);
}

TEST_F(CloudStatusTest, ALiveConnectionIsReusedWithoutAnyServerCall)
{
    EXPECT_EQ(connect(), 0);
    EXPECT_EQ(connect(), 0);
    EXPECT_EQ(fake.connectCount, 1);
    EXPECT_EQ(statusReads(), 1);
}

TEST_F(CloudStatusTest, AnUnresolvableHostGivesCode2)
{
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "failed" : "no address");
        // Clears what the first round left behind, so the second one resolves afresh.
        resetCloudStatusGlobals();
        fake.resolveFails = fails;
        fake.addresses.clear();
        bool shown = false;
        int code = 0;
        EXPECT_EQ(cloudConnectAndCheckStatus(code, shown), "");
        EXPECT_EQ(code, cloudcode::resolveFailed);
        EXPECT_EQ(fake.connectCount, 0);
    }
}

TEST_F(CloudStatusTest, TheNextAddressIsTriedWhenOneIsMissing)
{
    // An empty entry stands for a missing address and is skipped.
    fake.addresses = {"", "C0A80001"};
    bool shown = false;
    int code = 0;
    EXPECT_EQ(cloudConnectAndCheckStatus(code, shown), "C0A80001");
    EXPECT_EQ(code, 0);
}

TEST_F(CloudStatusTest, AConnectFailureForgetsTheAddressAndShowsNothingItself)
{
    fake.connectCode = cloudcode::loginTimedOut;
    // Starts as true so that the check below proves the call sets it to false, which leaves
    // showing the error to the caller.
    bool shown = true;
    int code = 0;
    EXPECT_EQ(cloudConnectAndCheckStatus(code, shown), "");
    EXPECT_EQ(code, cloudcode::loginTimedOut);
    EXPECT_FALSE(shown);
    // With no address kept, the next connect has to resolve the host again.
    EXPECT_TRUE(cloudServerAddressHex.empty());
    EXPECT_TRUE(cloudLastConnectFailed);
    EXPECT_TRUE(setup.boxes.shown().empty());
}

}  // namespace

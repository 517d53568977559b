/*
 * Checks the counters that are kept as small text files in the cloud, and the ways in which a
 * connection ends. Connecting raises the daily counter once a day as a side effect, so two tests
 * clear the recorded writes after connecting to see only their own. The day of the last counted
 * access lives in the settings, while the connection and its locks are tracked in globals that
 * idle check, timer and exit hook act on. The fake clock decides both what counts as a new day and
 * how long a connection has been idle.
 */
#include "CloudTestSetup.h"

#include "app/ExitProcedure.h"
#include "app/GuiTimerWork.h"
#include "cloud/CloudAccessLock.h"
#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudCounters.h"
#include "cloud/CloudDisconnect.h"
#include "cloud/CloudResultCodes.h"
#include "common/FakeClock.h"
#include "common/FakeCloudTransport.h"
#include "settings/SettingsStoreGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The code under test adds the directory itself: callers pass only the file name, while the fake
// stores the full path.
const std::string importCounter = "zaehler/globIcalDownloadCntr.cnt";

class CloudCountersTest : public ::testing::Test {
protected:
    CloudCountersTest()
    {
        setup.writeAccessSettings("Password=geheim\n");
        fake.files["status.txt"] = "a:0,";
    }

    void connect()
    {
        int code = 0;
        bool shown = false;
        cloudConnectAndCheckStatus(code, shown);
        // A failing ASSERT_EQ ends only this helper, not the test that called it.
        ASSERT_EQ(code, 0);
    }

    // Two minutes before midnight, so 0:01 is only three minutes later and yet belongs to a new
    // day.
    FakeClock clock{2026, 3, 10, 23, 58};
    platform::ScopedClock clockInstalled{clock};
    CloudTestSetup setup;
    FakeCloudTransport fake;
};

TEST_F(CloudCountersTest, ACounterIsRaisedOnlyAfterACleanRead)
{
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // none: the file does not exist
        int readCode;                       // a scripted read failure
        std::optional<std::string> written; // none: nothing written
    };
    // A missing or empty counter counts as 0 and becomes 1. The largest 64-bit value cannot be
    // raised, and nothing is written then, since wrapping round would restart the count at 0.
    // Content that is not a plain number, or a read that failed, also blocks the write: starting
    // again at 1 would destroy a number that may still be intact.
    const std::vector<Case> cases{
        {"missing", std::nullopt, 0, "1"},
        {"41", "41", 0, "42"},
        {"empty", "", 0, "1"},
        {"largest before overflow", "18446744073709551614", 0, "18446744073709551615"},
        {"overflow", "18446744073709551615", 0, std::nullopt},
        {"x1", "x1", 0, std::nullopt},
        {"leading blank", " 41", 0, std::nullopt},
        {"21 digits", "100000000000000000000", 0, std::nullopt},
        {"permission denied", "41", cloudcode::readOpenFailed, std::nullopt},
        {"read pass too long", "41", cloudcode::readPassTimedOut, std::nullopt},
        {"read too long", "41", cloudcode::readTimedOut, std::nullopt},
        {"too large", "41", cloudcode::readTooLarge, std::nullopt},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // File, scripted failures and recorded writes all outlast a row, so each one starts by
        // removing what the row before it left.
        fake.files.erase(importCounter);
        fake.readCodes.clear();
        fake.writes.clear();
        if (c.stored)
            fake.files[importCounter] = *c.stored;
        if (c.readCode != 0)
            fake.readCodes[importCounter] = c.readCode;
        // A read that ran out of time can cost the session, so the next row may have to connect
        // again. The scripted failures are cleared by then.
        if (!cloudConnected)
            connect();
        // Connecting can write the daily counter, which would spoil the check for exactly one
        // write below.
        fake.writes.clear();
        incrementCloudCounterFile("globIcalDownloadCntr.cnt");
        if (c.written) {
            ASSERT_EQ(fake.writes.size(), 1U);
            EXPECT_EQ(fake.writes[0].first, importCounter);
            EXPECT_EQ(fake.writes[0].second, *c.written);
        } else {
            EXPECT_TRUE(fake.writes.empty());
        }
    }
}

TEST_F(CloudCountersTest, TheDailyCountRunsOnceADay)
{
    connect();
    // The first connection of the day finds no counter file and therefore writes 1.
    ASSERT_EQ(fake.writes.size(), 1U);
    EXPECT_EQ(fake.writes[0], (std::pair<std::string, std::string>("zaehler/globDailyCloudAccess.cnt", "1")));
    sftpShutdown();
    // A second connection on the same day leaves the number of writes at one.
    connect();
    EXPECT_EQ(fake.writes.size(), 1U);
    clock.setLocal(2026, 3, 11, 0, 1);
    sftpShutdown();
    connect();
    ASSERT_EQ(fake.writes.size(), 2U);
    // The fake keeps what was written, so the new day reads 1 and writes 2.
    EXPECT_EQ(fake.writes[1].second, "2");
}

// The daily counter's code is the code of the connection that counted: a counter that does not
// exist yet starts at 1 and the connection stands; any other failure reaches the caller, with
// whether its message was shown, and a failed transfer leaves no session behind.
TEST_F(CloudCountersTest, TheDailyCountersCodeReachesTheConnectionsCaller)
{
    const std::string daily = "zaehler/globDailyCloudAccess.cnt";
    struct Case {
        const char* name;
        int readCode;
        int writeCode;
        int code;
        bool shown;
        bool connected;
    };
    // Whether the connection survives depends on the failure: a refused read leaves the session
    // usable, while a read cut short or a failed write ends it. Only the read cut short has
    // already been shown to the user.
    const std::vector<Case> cases{
        {"missing counter", 0, 0, 0, false, true},
        {"refused read", cloudcode::readOpenFailed, 0, cloudcode::readOpenFailed, false, true},
        {"read cut short", cloudcode::readTimedOut, 0, cloudcode::readTimedOut, true, false},
        {"failed write", 0, cloudcode::writeFailed, cloudcode::writeFailed, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sftpShutdown();
        // A day that never matches today makes every row count again; with the date left by the
        // row before, the counter would not be touched at all.
        CfgVars::lastCldGlobAccCntrDate = "00.00.0000";
        fake.files.erase(daily);
        fake.readCodes.clear();
        fake.writeCodes.clear();
        if (c.readCode != 0)
            fake.readCodes[daily] = c.readCode;
        if (c.writeCode != 0)
            fake.writeCodes[daily] = c.writeCode;
        const std::size_t boxesBefore = setup.boxes.shown().size();
        int code = 0;
        bool shown = false;
        // The return value is the same in every row; a failing counter shows only in the code and
        // the flags.
        EXPECT_EQ(cloudConnectAndCheckStatus(code, shown), "7F000001");
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(cloudConnected, c.connected);
        EXPECT_EQ(fake.hasSession(), c.connected);
        // The flag and the box must agree: a caller that is told the message was shown would
        // otherwise repeat it or stay silent.
        EXPECT_EQ(setup.boxes.shown().size() - boxesBefore, c.shown ? 1U : 0U);
        EXPECT_EQ(CfgVars::lastCldGlobAccCntrDate, "10.03.2026") << "counted once a day, also when it failed";
    }
}

// The day of the last counted access is a setting: a later start on the same day counts nothing,
// also after a run that ended without the orderly exit, whose settings only the background save
// wrote; a start on the next day counts again.
TEST_F(CloudCountersTest, TheDailyCountHoldsAcrossStartsOfOneDay)
{
    const SettingsStoreGuard store;
    const std::string settingsFile = (setup.user.home() / "zandrel.ini").string();
    // One program run from start to end. Globals are reset and the settings loaded from the file,
    // so the file is the only way for the counted day to reach the next run.
    const auto run = [&] {
        resetCloudStatusGlobals();
        loadSettingsAtStart(settingsFile);
        // A start that found nothing else to change in the settings.
        settingsChanged = false;
        connect();
        sftpShutdown();
        // The change flag was cleared before connecting, so the save depends on the connection
        // having marked the new day as a change. Without that, the next run would load the old day
        // and count again.
        if (settingsNeedSaving())
            thePersistent->saveSettings();
        thePersistent.reset();
    };
    const auto dailyWrites = [&] {
        // Writes pile up over all runs, so the expected numbers 1, 1 and 2 are totals and not
        // counts per run.
        return std::count_if(fake.writes.begin(), fake.writes.end(),
                             [](const auto& i_write) { return i_write.first == "zaehler/globDailyCloudAccess.cnt"; });
    };
    run();
    EXPECT_EQ(dailyWrites(), 1);
    run();
    EXPECT_EQ(dailyWrites(), 1) << "a second start on the same day";
    clock.setLocal(2026, 3, 11, 0, 1);
    run();
    EXPECT_EQ(dailyWrites(), 2) << "the next day";
}

TEST_F(CloudCountersTest, FilesAreCountedOneByOneOnlyInsideAFolder)
{
    connect();
    fake.writes.clear();
    // Outside a folder there is no counter for a single file: the call returns 48 and writes
    // nothing.
    EXPECT_EQ(incrementCloudFileDownloadCounter("Feiertage.ics"), 48);
    EXPECT_TRUE(fake.writes.empty());
    cloudListLevel = 2;
    cloudCurrentFolder = "Sport";
    fake.files["Sport/zaehler/Bundes.liga.cnt"] = "6";
    // Only the last extension is exchanged: Bundes.liga.ics is counted in Bundes.liga.cnt, in the
    // counter directory of its own folder, where 6 becomes 7.
    EXPECT_EQ(incrementCloudFileDownloadCounter("Bundes.liga.ics"), 0);
    ASSERT_EQ(fake.writes.size(), 1U);
    EXPECT_EQ(fake.writes[0], (std::pair<std::string, std::string>("Sport/zaehler/Bundes.liga.cnt", "7")));
}

TEST_F(CloudCountersTest, AnIdleConnectionIsDroppedAfterThreeMinutesUnlessALockIsHeld)
{
    connect();
    // Exactly three minutes are not yet enough; the limit has to be exceeded.
    clock.advanceMs(3 * 60 * 1000);
    EXPECT_FALSE(cloudDisconnectIfIdle());
    EXPECT_TRUE(cloudConnected);
    clock.advanceMs(60 * 1000);
    {
        const CloudAccessLock held;
        clock.advanceMs(24 * 60 * 60 * 1000);
        EXPECT_FALSE(cloudDisconnectIfIdle()) << "a held lock keeps it, also on another day";
        EXPECT_TRUE(cloudConnected);
    }
    // The drop follows at once when the lock is gone, so neither taking nor releasing a lock
    // renews the idle time.
    EXPECT_TRUE(cloudDisconnectIfIdle());
    EXPECT_FALSE(cloudConnected);
    EXPECT_FALSE(fake.hasSession());
    EXPECT_FALSE(cloudDisconnectIfIdle()) << "nothing left to drop";
}

TEST_F(CloudCountersTest, ALockEndingAtZeroLeavesZero)
{
    {
        const CloudAccessLock lock;
        EXPECT_EQ(cloudAccessLockCount, 1);
        // The count is put to 0 while the lock still exists; its destructor must then leave it
        // there instead of going down to -1.
        cloudAccessLockCount = 0;
    }
    EXPECT_EQ(cloudAccessLockCount, 0);
}

TEST_F(CloudCountersTest, TheTimerAndTheExitDropTheConnection)
{
    // Installing a hook hands back the one it replaces. Both are kept and put back at the end,
    // because the hooks are global and would otherwise carry over into later tests.
    const auto timer = timerWork::dropIdleCloudConnection.install({});
    const auto exit = cloudDisconnectAtExit.install({});
    timerWork::dropIdleCloudConnection.install([] { cloudDisconnectIfIdle(); });
    cloudDisconnectAtExit.install(cloudDisconnect);
    connect();
    // Four minutes exceed the idle limit, so the timer's hook drops the connection; the exit hook
    // below does so without any waiting.
    clock.advanceMs(4 * 60 * 1000);
    timerWork::dropIdleCloudConnection();
    EXPECT_FALSE(cloudConnected);
    connect();
    cloudDisconnectAtExit();
    EXPECT_FALSE(cloudConnected);
    EXPECT_FALSE(fake.hasSession());
    timerWork::dropIdleCloudConnection.install(timer);
    cloudDisconnectAtExit.install(exit);
}

}  // namespace

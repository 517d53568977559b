/*
 * Opens the cloud session and decides from a status file on the server whether this program may
 * use it. cloudConnectAndCheckStatus runs the whole path: find an address, log in, read the file
 * into cloudStatusSlots unless the last reading is still fresh, test the slots, then count the
 * day's first access. The time stamps, flags and last code outlive a connection and decide what
 * the next one may skip. A failed login drops the address; a failed status check keeps it but
 * marks the connection as failed, so the next attempt resolves the host again.
 */
#include "cloud/CloudStatus.h"

#include "cloud/CloudAccessLock.h"
#include "cloud/CloudAccessSettings.h"
#include "cloud/CloudCounters.h"
#include "cloud/CloudErrorMessage.h"
#include "cloud/CloudResultCodes.h"
#include "cloud/CloudSftp.h"
#include "datetime/CDate.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/StatusLine.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"

#include <algorithm>
#include <optional>
#include <string_view>

std::array<int, cloudStatusSlotCount> cloudStatusSlots{0, 0, 0, 0, 0, 1, 1, 1};
QorDateTime cloudAddressTime(CDate(0, 0, 0), QorTime(), false);
bool cloudLastConnectFailed = false;
bool cloudStatusReadOnce = false;
QorDateTime cloudStatusReadTime(CDate(0, 0, 0), QorTime(), false);
int cloudLastStatusCode = 0;

namespace {

constexpr int connectingTextNum = 868;
constexpr int statusFileTextNum = 874;
constexpr int addressReuseMinutes = 30;
// Nine digits reach at most 999999999, which fits a 32-bit int; ten could exceed it.
constexpr std::size_t statusNumberMaxDigits = 9;

// A stamp without a time, as after start-up or resetCloudStatus, is never today's, so whatever
// depends on it is done anew.
bool isToday(const QorDateTime& i_time, const QorDateTime& i_now)
{
    return i_time.getHasTime() && i_time.getDate() == i_now.getDate();
}

// The address is reused for 30 minutes after the last successful login on the same day: one
// stamped 10:00 (minute 600) serves until 10:30 (630), but not at 10:31. Past midnight the date
// differs, so the host is resolved again even after a few minutes.
bool canReuseAddress()
{
    const QorDateTime now = cloudTimeNow();
    return !cloudServerAddressHex.empty() && isToday(cloudAddressTime, now) &&
           now.getMinutes() - cloudAddressTime.getMinutes() <= addressReuseMinutes && !cloudLastConnectFailed;
}

// Tries the host's addresses in turn until one is found; empty when none is.
std::string resolveHost(const std::string& i_host)
{
    // An empty address with neither flag set moves on to the next attempt; the loop relies on the
    // lookup to end with an address, failed or noMore.
    for (int attempt = 1;; ++attempt) {
        bool noMore = false;
        bool failed = false;
        std::string address = resolveCloudServerAddress(i_host, noMore, failed, attempt);
        if (!address.empty() || failed || noMore)
            return address;
    }
}

// The number of a status field "label:digits" (no digits read as 0); none for anything else.
std::optional<int> statusFieldNumber(std::string_view i_field)
{
    // "a:12" gives 12 and "a:" gives 0, while "a", "a:-1", "a:1:2" and a number of ten digits give
    // none.
    const std::size_t colon = i_field.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = i_field.substr(colon + 1);
    if (digits.empty())
        return 0;
    // A sign or a letter is refused like a missing colon: it is no number of the server's.
    if (digits.size() > statusNumberMaxDigits || !isAllDigits(digits))
        return std::nullopt;
    return atoiStr(digits);
}

void refuseStatusFile(int& o_code)
{
    // The refused file may already have filled some of these slots. The tests of the first two in
    // failedCompatibilityTest skip a 0, so they do not judge by a half-read file.
    cloudStatusSlots[minProgramVersion] = 0;
    cloudStatusSlots[offeredDataVersion] = 0;
    cloudStatusSlots[catalogLineVersion] = 0;
    o_code = cloudcode::statusFieldBad;
    cloudLastStatusCode = o_code;
    showCloudErrorForCode(o_code);
}

// The first failing test's code; 0 when all pass.
int failedCompatibilityTest()
{
    const auto& statusSlots = cloudStatusSlots;
    // A 0 sets no minimum. With 7 in the slot, a runningVersionNumber of 6 fails and 7 passes.
    if (statusSlots[minProgramVersion] > 0 && runningVersionNumber < statusSlots[minProgramVersion])
        return cloudcode::programTooOld;
    if (statusSlots[maxDataVersion] > 3)
        return cloudcode::dataTooNew;
    // A 0 is skipped as no statement, which leaves 1 as the failing value; 2 and above pass.
    if (statusSlots[offeredDataVersion] > 0 && statusSlots[offeredDataVersion] < 2)
        return cloudcode::programTooNew;
    // The switches come after the version tests, so a version that does not fit is reported ahead
    // of a closed access.
    if (statusSlots[accessSwitchA] == 0)
        return cloudcode::accessSwitchAOff;
    if (statusSlots[accessSwitchB] == 0)
        return cloudcode::accessSwitchBOff;
    if (statusSlots[accessSwitchC] == 0)
        return cloudcode::accessSwitchCOff;
    return 0;
}

std::string compatibilityReason(int i_code)
{
    constexpr std::string_view updateRequest = "\n\nBitte nehmen Sie zunächst ein Update auf die neueste Zandrel-Version vor!"_w1252;
    switch (i_code) {
    case cloudcode::programTooOld:
        return std::string("Ihre Softwareversion ist zu alt, um damit noch auf die aktuelle Zandrel-Cloud zugreifen zu "
                           "können."_w1252) + std::string(updateRequest);
    case cloudcode::dataTooNew:
        return std::string("Ihre Softwareversion unterstützt noch nicht die neueren Datenstrukturen der aktuellen "
                           "Zandrel Cloud."_w1252) + std::string(updateRequest);
    case cloudcode::programTooNew:
        return std::string("Ihre Softwareversion ist zu neu, um damit schon auf die aktuelle Zandrel-Cloud zugreifen "
                           "zu können.\n\nBenutzen Sie vielleicht eine Beta-Version, auf die die Zandrel-Cloud "
                           "aktuell noch nicht vorbereitet ist?"_w1252);
    case cloudcode::accessSwitchAOff: return theStringMgr().getStr(892);
    case cloudcode::accessSwitchBOff: return theStringMgr().getStr(893);
    case cloudcode::accessSwitchCOff: return theStringMgr().getStr(894);
    default: return {};
    }
}

void showCompatibilityMessage(int i_code)
{
    const std::string text = "Fehler beim Zugriff auf die Zandrel-Cloud!\n\nFehlercode = " + intToStr(i_code) +
                             "\n\n" + compatibilityReason(i_code);
    showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), text, 680, 450, true, false, NORMAL_MBKIND);
}

bool statusStillFresh()
{
    // After a code of 160 to 165 the reading ages by the minute, otherwise by the clock hour. A 0
    // in switch A or C has the file read again whatever its age, so that reopened access is
    // noticed at the next connection.
    const bool stale = isCloudStatusErrorCode() ? isCloudStatusStaleByMinute() : isCloudStatusStaleByHour();
    return cloudStatusReadOnce && !stale && cloudStatusSlots[accessSwitchA] != 0 &&
           cloudStatusSlots[accessSwitchC] != 0;
}

// Reads and checks the status file; 0 when access is allowed.
int checkServerStatus(bool& o_messageShown)
{
    int code = 0;
    parseCloudStatusFile(code);
    cloudStatusReadTime = cloudTimeNow();
    if (code != 0)
        return code;
    checkCloudStatusCompatibility(0, code, o_messageShown);
    cloudStatusReadOnce = true;
    // Clears the code of an earlier failure, which brings statusStillFresh back to the hour rule.
    if (code == 0)
        cloudLastStatusCode = 0;
    return code;
}

// The first successful access of a day is counted on the server; the counter's code (0 also for a
// counter that did not exist yet), which the caller gets: a failed transfer has closed the session.
int countFirstAccessOfDay()
{
    CDate today;
    today.setToday();
    CDate counted(0, 0, 0);
    counted.setFromDateStr(CfgVars::lastCldGlobAccCntrDate, false);
    if (counted == today)
        return 0;
    const int code = incrementCloudCounterFile(dailyAccessCounterName);
    // The date is noted even when counting failed, so a failed count is not tried again the same
    // day. Its format has to stay one that setFromDateStr above can read.
    CfgVars::lastCldGlobAccCntrDate = today.getDateStr(4);
    // Saved with the next save of the settings, so that a later start of the same day counts nothing.
    markSettingsChanged();
    return code;
}

}  // namespace

std::string cloudConnectAndCheckStatus(int& io_code, bool& o_messageShown)
{
    const CloudAccessLock lock;
    if (cloudConnected && !cloudServerAddressHex.empty())
        return cloudServerAddressHex;
    if (!canReuseAddress()) {
        cloudServerAddressHex = resolveHost(loadCloudAccessSettings().host);
        if (cloudServerAddressHex.empty()) {
            io_code = cloudcode::resolveFailed;
            return {};
        }
    }
    showStatusLineMsg(theStringMgr().getStr(connectingTextNum));
    io_code = sftpConnectAndLogin();
    if (io_code == 0)
        cloudAddressTime = cloudTimeNow();
    clearStatusLineMsg(true);
    if (io_code != 0) {
        // Nothing is open after a failed login, so only the remembered state needs clearing; with
        // the address gone, the next attempt resolves the host anew.
        cloudServerAddressHex.clear();
        // A key the user did not trust or a cancelled password question ends the connection as the
        // user chose or was told.
        o_messageShown = io_code == cloudcode::hostKeyNotTrusted || io_code == cloudcode::loginCancelled;
        cloudLastConnectFailed = true;
        cloudConnected = false;
        return {};
    }
    if (!statusStillFresh()) {
        io_code = checkServerStatus(o_messageShown);
        if (io_code != 0) {
            // parseCloudStatusFile shows its message without reporting it through the flag, so the
            // flag is set here for either kind of failure.
            o_messageShown = true;
            cloudLastConnectFailed = true;
            sftpShutdown();
            return cloudServerAddressHex;
        }
    }
    cloudLastConnectFailed = false;
    // Set before the count: a failed transfer there clears the flag through sftpShutdown, and
    // setting it afterwards would claim a session that is already closed.
    cloudConnected = true;
    io_code = countFirstAccessOfDay();
    // A read that failed past its opening has shown its message; a failed write shows none.
    o_messageShown = io_code != 0 && sftpLastReadShowedMessage();
    return cloudServerAddressHex;
}

bool cloudConnectIfNeeded(int& io_code, bool& o_messageShown)
{
    if (cloudConnected)
        return true;
    const std::string address = cloudConnectAndCheckStatus(io_code, o_messageShown);
    // Both tests are needed: a failed status check returns the address although the connection is
    // closed again, and only io_code tells.
    return !address.empty() && io_code == 0;
}

QorDateTime cloudTimeNow()
{
    QorDateTime now;
    now.setSeconds(0);
    return now;
}

void parseCloudStatusFile(int& o_code)
{
    // sftpReadFile writes the code only on failure, so it has to start at 0.
    o_code = 0;
    std::string text = sftpReadFile(theStringMgr().getStr(statusFileTextNum), false, true, o_code);
    if (o_code != 0) {
        o_code = cloudcode::statusUnreadable;
        cloudLastStatusCode = o_code;
        showCloudErrorForCode(o_code);
        return;
    }
    std::erase(text, '\n');
    std::erase(text, '\r');
    std::size_t start = 0;
    for (int slot = 0; slot < cloudStatusSlotCount; ++slot) {
        // A field counts only when a comma follows it: "a:5,b:6" fills slot 0 with 5 and leaves
        // slot 1 as it was. Fields after the eighth are ignored.
        const std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            return;
        const std::optional<int> number = statusFieldNumber(std::string_view(text).substr(start, comma - start));
        if (!number) {
            refuseStatusFile(o_code);
            return;
        }
        cloudStatusSlots[static_cast<std::size_t>(slot)] = *number;
        start = comma + 1;
    }
}

void checkCloudStatusCompatibility(int i_mode, int& io_code, bool& o_messageShown)
{
    const int code = i_mode == 0 ? failedCompatibilityTest() : io_code;
    if (code == 0) {
        o_messageShown = false;
        return;
    }
    showCompatibilityMessage(code);
    o_messageShown = true;
    io_code = code;
    cloudLastStatusCode = code;
}

bool isCloudStatusStaleByHour()
{
    const QorDateTime now = cloudTimeNow();
    // The times 10:00 to 10:59 are minutes 600 to 659 and give hour 10, so a reading from 10:59 is
    // already stale at 11:00, while one from 10:00 lasts the full hour.
    return !isToday(cloudStatusReadTime, now) || cloudStatusReadTime.getMinutes() / 60 != now.getMinutes() / 60;
}

bool isCloudStatusStaleByMinute()
{
    const QorDateTime now = cloudTimeNow();
    return !isToday(cloudStatusReadTime, now) || cloudStatusReadTime.getMinutes() % 60 != now.getMinutes() % 60;
}

bool isCloudStatusErrorCode()
{
    return cloudLastStatusCode >= cloudcode::statusUnreadable && cloudLastStatusCode <= cloudcode::programTooNew;
}

// Touches neither cloudConnected nor the session itself. The slot values repeat the initialiser of
// cloudStatusSlots, and both have to change together. The date text matches no real day, so the
// next connection counts an access again.
void resetCloudStatus()
{
    cloudStatusSlots = {0, 0, 0, 0, 0, 1, 1, 1};
    cloudAddressTime = QorDateTime(CDate(0, 0, 0), QorTime(), false);
    cloudLastConnectFailed = false;
    cloudStatusReadOnce = false;
    cloudStatusReadTime = QorDateTime(CDate(0, 0, 0), QorTime(), false);
    cloudLastStatusCode = 0;
    cloudServerAddressHex.clear();
    CfgVars::lastCldGlobAccCntrDate = "00.00.0000";
}

#pragma once

#include "datetime/QorDateTime.h"

#include <array>
#include <string>

// The server's status file and the checks against the running program, before any catalogue or
// calendar file is fetched. GUI thread only.

// The slots of the status file, in the order in which it fills them.
enum CloudStatusSlot {
    minProgramVersion = 0,
    newestProgramVersion = 1,
    maxDataVersion = 2,
    offeredDataVersion = 3,
    catalogLineVersion = 4,
    accessSwitchA = 5,
    accessSwitchB = 6,
    accessSwitchC = 7,
};
inline constexpr int cloudStatusSlotCount = 8;
// Slots 0 to 4 start at 0, the switches at 1, so access is open until a status file says otherwise.
extern std::array<int, cloudStatusSlotCount> cloudStatusSlots;

// When the address was last resolved and logged in with (date and minute of day).
extern QorDateTime cloudAddressTime;
extern bool cloudLastConnectFailed;
// The status file was read and checked in this run.
extern bool cloudStatusReadOnce;
extern QorDateTime cloudStatusReadTime;
// 0 or 160..168.
extern int cloudLastStatusCode;

// The counter of the first access of each day.
inline constexpr const char* dailyAccessCounterName = "globDailyCloudAccess.cnt";

// Connects when not connected and checks the server's status (reusing a recent address and a
// recent status reading), then counts the first access of the day; io_code is set on failure (0
// before), o_messageShown when the failing step has shown its message. The result is the server's
// address, empty when none is known. A failed status check closes the connection again, as does a
// failed transfer of the daily counter, whose code io_code then holds.
std::string cloudConnectAndCheckStatus(int& io_code, bool& o_messageShown);

// Connects (and checks the status) unless connected; false when that failed.
bool cloudConnectIfNeeded(int& io_code, bool& o_messageShown);

// The current date and minute of day, seconds 0: the cloud's time stamps.
QorDateTime cloudTimeNow();

// Reads the status file into the slots: 160 when it cannot be read, 161 for a field whose number
// is not 1 to 9 decimal digits after a label and a colon (each shown).
void parseCloudStatusFile(int& o_code);

// i_mode 0: checks the slots against the running program and shows the first failing test
// (163..168); i_mode 1 shows the message of io_code again.
void checkCloudStatusCompatibility(int i_mode, int& io_code, bool& o_messageShown);

// The last status reading is from another clock hour (or day), or, for the minute rule, from
// another minute within the hour.
bool isCloudStatusStaleByHour();
bool isCloudStatusStaleByMinute();
// The last status check failed with 160..165, so it is repeated a minute later.
bool isCloudStatusErrorCode();

// The start-up state of the status check.
void resetCloudStatus();

/*
 * Lets a test read a calendar data file and compare the events field by field with the expected
 * ones. JsonFileGlobalsGuard first brings process-wide values to a fixed start and undoes changes
 * at the end; the file is then read with JsonFile itself and not with a parser of the tests.
 */
#pragma once

#include "event/Event.h"
#include "fileformats/EventJsonEntry.h"
#include "fileformats/JsonFile.h"
#include "foundation/ExecutablePath.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Keeps the process-wide values that the calendar data file reads and writes and puts them back
// after a test.
class JsonFileGlobalsGuard {
public:
    // The initializer list saves the old values before the body overwrites them. readDataFmtNumber
    // and isOldFormatFileRead are saved but keep their value here, so a test that depends on them
    // has to set them.
    JsonFileGlobalsGuard()
        : writeAll(CfgVars::doWriteAllJsonFields),
          hiddenInFull(doWriteHiddenEventsInFull.load()),
          importRunning(isImportRunning),
          dataFmt(jsonDataFmtVersDataFile),
          readFmt(readDataFmtNumber),
          oldFormat(isOldFormatFileRead),
          exeName(exeFileNameStr)
    {
        CfgVars::doWriteAllJsonFields = false;
        doWriteHiddenEventsInFull = 1;
        isImportRunning = false;
        jsonDataFmtVersDataFile = 17;
        exeFileNameStr = "Zandrel.exe";
    }

    ~JsonFileGlobalsGuard()
    {
        CfgVars::doWriteAllJsonFields = writeAll;
        doWriteHiddenEventsInFull = hiddenInFull;
        isImportRunning = importRunning;
        jsonDataFmtVersDataFile = dataFmt;
        readDataFmtNumber = readFmt;
        isOldFormatFileRead = oldFormat;
        exeFileNameStr = exeName;
        // This mark is not saved: it ends cleared, even if it was set before the test.
        isEventDataModified.clear();
    }

    JsonFileGlobalsGuard(const JsonFileGlobalsGuard&) = delete;
    JsonFileGlobalsGuard& operator=(const JsonFileGlobalsGuard&) = delete;

private:
    bool writeAll;
    int hiddenInFull;
    bool importRunning;
    int dataFmt;
    int readFmt;
    bool oldFormat;
    std::string exeName;
};

// Reads a calendar file as the load does.
inline EventRecords readCalendarFile(const std::string& i_path, int& o_numNormal, int& o_numSerial)
{
    // The counts are zero even if the reader returns before it sets them.
    o_numNormal = 0;
    o_numSerial = 0;
    JsonFile file(i_path, IN_FDIR, false);
    std::optional<EventRecords> events = file.readAndCountAllEventLines(o_numNormal, o_numSerial, 0);
    // A failed read and a file without events both give an empty list, so a test of a failure has
    // to look at more than the result.
    return events ? std::move(*events) : EventRecords{};
}

// The options of entries written for an export under the current settings.
inline JsonEntryOptions currentEntryOptions()
{
    // The values fill the members in the order JsonEntryOptions declares them, so a new member
    // must not be put in front; members not named here keep their defaults.
    return {doWriteHiddenEventsInFull.load() != 0, CfgVars::doWriteAllJsonFields, CfgVars::birthdayShowTextIdx};
}

inline void expectSameDateTime(const QorDateTime& i_a, const QorDateTime& i_b, const char* i_what)
{
    // If just one side has a time, the second check fails and the minutes are not compared,
    // because one of them would have no meaning.
    EXPECT_EQ(i_a.getDate(), i_b.getDate()) << i_what;
    EXPECT_EQ(i_a.getHasTime(), i_b.getHasTime()) << i_what;
    if (i_a.getHasTime() && i_b.getHasTime()) {
        EXPECT_EQ(i_a.getMinutes(), i_b.getMinutes()) << i_what;
        EXPECT_EQ(i_a.getSeconds(), i_b.getSeconds()) << i_what;
    }
}

// Every member that the calendar data file keeps.
inline void expectSameStoredFields(const Event& i_a, const Event& i_b)
{
    EXPECT_EQ(i_a.startDate, i_b.startDate);
    // Start and end times are compared to the minute and also for events without a time, unlike
    // the time stamps below, which include seconds.
    EXPECT_EQ(i_a.startTime.getMinutes(), i_b.startTime.getMinutes());
    EXPECT_EQ(i_a.hasTime, i_b.hasTime);
    EXPECT_EQ(i_a.endDate, i_b.endDate);
    EXPECT_EQ(i_a.endTime.getMinutes(), i_b.endTime.getMinutes());
    EXPECT_EQ(i_a.isAllDay, i_b.isAllDay);
    expectSameDateTime(i_a.createdDT, i_b.createdDT, "CREATED");
    expectSameDateTime(i_a.lastModDT, i_b.lastModDT, "LASTMOD");
    EXPECT_EQ(i_a.uid, i_b.uid);
    EXPECT_EQ(i_a.extUid, i_b.extUid);
    EXPECT_EQ(i_a.mainType, i_b.mainType);
    EXPECT_EQ(i_a.doShowAlarm, i_b.doShowAlarm);
    EXPECT_EQ(i_a.alarmPrespan, i_b.alarmPrespan);
    EXPECT_EQ(i_a.prespanUnit, i_b.prespanUnit);
    expectSameDateTime(i_a.lastAlarmDT, i_b.lastAlarmDT, "LASTAL");
    expectSameDateTime(i_a.nextAlarmDT, i_b.nextAlarmDT, "NEXTAL");
    EXPECT_EQ(i_a.alarmShowState, i_b.alarmShowState);
    EXPECT_EQ(i_a.alarmAgain, i_b.alarmAgain);
    EXPECT_EQ(i_a.style, i_b.style);
    EXPECT_EQ(i_a.isHidden, i_b.isHidden);
    EXPECT_EQ(i_a.text, i_b.text);
    EXPECT_EQ(i_a.location, i_b.location);
    EXPECT_EQ(i_a.note, i_b.note);
    EXPECT_EQ(i_a.interval, i_b.interval);
    EXPECT_EQ(i_a.ivalUnit, i_b.ivalUnit);
    EXPECT_EQ(i_a.times, i_b.times);
    EXPECT_EQ(i_a.repType, i_b.repType);
    EXPECT_EQ(i_a.untilDate, i_b.untilDate);
    EXPECT_EQ(i_a.tzid, i_b.tzid);
    EXPECT_EQ(i_a.tzData, i_b.tzData);
    EXPECT_EQ(i_a.evType, i_b.evType);
    EXPECT_EQ(i_a.serAppType, i_b.serAppType);
    EXPECT_EQ(i_a.hasEnd, i_b.hasEnd);
}

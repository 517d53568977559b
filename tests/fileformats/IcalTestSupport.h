#pragma once

#include "common/PythonScript.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTempDir.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/QorDateTime.h"
#include "datetime/ZoneStateGuard.h"
#include "fileformats/IcalFile.h"
#include "fileformats/IcalTimeZones.h"
#include "fileformats/ImportNotices.h"
#include "settings/SettingsAtStart.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A calendar of VERSION 2.0 around i_body, every line of which ends in CR LF.
inline std::string icalCalendar(const std::string& i_body)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//DE\r\n" + i_body + "END:VCALENDAR\r\n";
}

inline std::string icalEvent(const std::string& i_properties)
{
    return "BEGIN:VEVENT\r\n" + i_properties + "END:VEVENT\r\n";
}

inline void writeBytes(const std::filesystem::path& i_path, const std::string& i_bytes)
{
    std::ofstream(i_path, std::ios::binary) << i_bytes;
}

// The output lines of a Python script of the file format tests.
inline std::vector<std::string> runTestScript(const std::string& i_script, const std::vector<std::string>& i_args)
{
    return runPythonScript("fileformats/" + i_script, i_args, "python3 with zoneinfo and icalendar");
}

// i_dt as YYYYMMDDTHHMM.
inline std::string compactMoment(const QorDateTime& i_dt)
{
    return i_dt.getIcalDateTimeNoSecStr();
}

// Keeps the shared iCal and zone state and the settings path, and puts them back after a test.
// Tests start with the computer's own zone as the local one.
class IcalTestState {
public:
    IcalTestState()
    {
        CfgVars::doAlwaysUseHomeTimeZone = false;
        refreshLocalTimeZone(true);
    }

private:
    ZoneStateGuard zones;
    RestoreOnExit<std::map<std::string, TimeZoneRule>, std::map<std::string, IcalZoneObservances>, bool, bool, bool,
                  std::set<std::string>, std::vector<std::string>, std::vector<std::string>, int, std::string>
        restore{icalTimeZoneMap,          icalZoneObservances,     icalUsesTzid,
                icalFileHasVTimezone,     icalVTimezoneRulesOk,    icalUsedTzids,
                icalUnsupportedZoneEvents, icalUndefinedZoneEvents, icalZoneErrorCount,
                settingsFilePathStr};
};

// Reads an iCal file as the import does; the counts start at 0.
inline std::optional<EventRecords> readIcalFile(const std::filesystem::path& i_path, int& o_numNormal,
                                                int& o_numSerial)
{
    o_numNormal = 0;
    o_numSerial = 0;
    IcalFile file(i_path.string(), IN_FDIR, false);
    return file.readAndCountAllEventLines(o_numNormal, o_numSerial, 1);
}

// Writes the bytes as the file at i_path and reads it as the import does.
inline std::optional<EventRecords> writeAndReadIcalFile(const std::string& i_bytes, const std::filesystem::path& i_path)
{
    writeBytes(i_path, i_bytes);
    int numNormal = 0;
    int numSerial = 0;
    return readIcalFile(i_path, numNormal, numSerial);
}

// A test that reads iCal files as the import does, in a folder of its own, with the notices of
// earlier reads cleared before and after it.
class IcalReadTest : public ::testing::Test {
protected:
    IcalReadTest()
    {
        settingsFilePathStr = (dir / "Zandrel.ini").string();
        clearImportNotices();
    }
    ~IcalReadTest() override { clearImportNotices(); }

    // Writes the bytes as the file at i_path and reads it.
    std::optional<EventRecords> read(const std::string& i_bytes, const std::filesystem::path& i_path)
    {
        writeBytes(i_path, i_bytes);
        return readIcalFile(i_path, numNormal, numSerial);
    }

    IcalTestState state;
    ScopedTempDir dir;
    ScriptedMsgBoxPresenter presenter;
    int numNormal = 0;
    int numSerial = 0;
};

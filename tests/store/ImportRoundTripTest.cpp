#include "CalendarFileTest.h"
#include "common/FileBytes.h"
#include "common/RestoreOnExit.h"
#include "fileformats/EventFile.h"
#include "fileformats/IcalFile.h"
#include "fileformats/ImportMode.h"
#include "fileformats/ImportNotices.h"
#include "foundation/UsrError.h"
#include "store/ImportMergeState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

// An import never leaves a calendar that cannot be loaded again: whatever an iCal file holds,
// what the import keeps is saved, loads back whole and saves again to the same bytes.

namespace {

namespace fs = std::filesystem;

const fs::path samplesFolder = "/work/shared/ics-samples";

class ImportRoundTrip : public CalendarFileTest {
protected:
    ImportRoundTrip() : modeRestore(importMode) { docViewController = &view; }

    struct Outcome {
        int numImported = 0;
        int numNoticed = 0;
    };

    // Imports the iCal text into an empty calendar, saves, loads the file again and saves it once
    // more; every step is checked against i_name.
    Outcome roundTrip(const std::string& i_ics, const std::string& i_name)
    {
        Outcome outcome;
        store({}, {});
        clearImportNotices();
        const fs::path icsFile = dir / "import.ics";
        writeFileBytes(icsFile, i_ics);
        importMode = ADD_IMODE;
        try {
            IcalFile file(fromFsPath(icsFile), IN_FDIR, false);
            if (file.hasOpenFailed)
                return outcome;
            CDate first;
            outcome.numImported = doc.importEventFile(file, 2, false, first).numAdded;
        } catch (const UsrError&) {
            return outcome;  // a file the reader refuses as a whole imports nothing
        }
        // Named in the report: cut back or left out for the calendar's limits, or left out for a
        // start or end that is no moment.
        outcome.numNoticed = getImportNotices(ImportNoticeKind::outsideStoredLimits).count +
                             getImportNotices(ImportNoticeKind::eventLeftOut).count +
                             getImportNotices(ImportNoticeKind::fieldDropped).count;
        if (outcome.numImported == 0)
            return outcome;
        const int numStored = storedCount();
        EXPECT_TRUE(doc.saveEventFile()) << i_name;
        const std::string saved = readFileBytes(calendarFile());

        // Boxes may come (reminders overdue for years are shown while the file is read); the load
        // itself must take every saved record.
        doc.freeAllEventArrays();
        EXPECT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded) << i_name << "\n" << saved;
        EXPECT_EQ(storedCount(), numStored) << i_name << "\n" << saved;
        markEventDataModified();
        EXPECT_TRUE(doc.saveEventFile()) << i_name;
        EXPECT_EQ(readFileBytes(calendarFile()), saved) << i_name;
        return outcome;
    }

    static int storedCount() { return lastNormEvtIdx + 1 + lastSerEvtIdx + 1; }

    RestoreOnExit<ImportMode> modeRestore;
    FakeView view;
};

std::string calendarOf(const std::string& i_events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//DE\r\n" + i_events + "END:VCALENDAR\r\n";
}

// Picks one of the values, the edge and beyond-the-edge ones as often as the usual ones.
template <std::size_t N>
std::string pick(std::mt19937& io_random, const std::array<const char*, N>& i_values)
{
    return i_values[io_random() % N];
}

std::string generatedDate(std::mt19937& io_random)
{
    return pick(io_random, std::array{"0000", "1013", "1600", "1601", "2024", "2025", "9999"}) +
           pick(io_random, std::array{"00", "01", "02", "06", "12", "13"}) +
           pick(io_random, std::array{"00", "01", "15", "29", "31", "32"});
}

std::string generatedMoment(std::mt19937& io_random, bool i_isDate)
{
    std::string moment = generatedDate(io_random);
    if (!i_isDate) {
        moment += "T" + pick(io_random, std::array{"00", "09", "23", "24", "25"}) +
                  pick(io_random, std::array{"00", "30", "59", "60"}) + "00";
        if (io_random() % 2 == 0)
            moment += "Z";
    }
    return moment;
}

std::string generatedRRule(std::mt19937& io_random)
{
    std::string rule = "RRULE:FREQ=" + pick(io_random, std::array{"DAILY", "WEEKLY", "MONTHLY", "YEARLY", "HOURLY"});
    if (io_random() % 2 == 0)
        rule += ";INTERVAL=" + pick(io_random, std::array{"0", "1", "3", "9999", "10000", "123456789"});
    switch (io_random() % 3) {
    case 0: rule += ";COUNT=" + pick(io_random, std::array{"0", "2", "99999", "100000", "999999999"}); break;
    case 1: rule += ";UNTIL=" + generatedMoment(io_random, io_random() % 2 == 0); break;
    default: break;
    }
    return rule + "\r\n";
}

std::string generatedEvent(std::mt19937& io_random, int i_number)
{
    const bool isDate = io_random() % 3 == 0;
    std::string event = "BEGIN:VEVENT\r\nUID:gen-" + std::to_string(i_number) + "\r\n";
    event += (isDate ? "DTSTART;VALUE=DATE:" : "DTSTART:") + generatedMoment(io_random, isDate) + "\r\n";
    switch (io_random() % 4) {
    case 0: event += (isDate ? "DTEND;VALUE=DATE:" : "DTEND:") + generatedMoment(io_random, isDate) + "\r\n"; break;
    case 1: event += "DURATION:" + pick(io_random, std::array{"P1D", "PT1H", "P9999W", "PT0S"}) + "\r\n"; break;
    default: break;
    }
    if (io_random() % 2 == 0)
        event += generatedRRule(io_random);
    event += "SUMMARY:" + pick(io_random, std::array{"Termin", "Geburtstag Anna", "Sitzung\\, lang"}) + "\r\n";
    if (io_random() % 3 == 0)
        event += "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:" +
                 pick(io_random, std::array{"-PT15M", "-P2D", "-P9999W", "PT0S"}) + "\r\nEND:VALARM\r\n";
    return event + "END:VEVENT\r\n";
}

// One to four changes of digits in the text: a date, a count or an offset turned into another.
std::string mutatedDigits(std::string i_text, std::mt19937& io_random)
{
    std::vector<std::size_t> digits;
    for (std::size_t pos = 0; pos < i_text.size(); ++pos) {
        if (i_text[pos] >= '0' && i_text[pos] <= '9')
            digits.push_back(pos);
    }
    if (digits.empty())
        return i_text;
    for (int change = 0; change < 1 + static_cast<int>(io_random() % 4); ++change)
        i_text[digits[io_random() % digits.size()]] = static_cast<char>('0' + io_random() % 10);
    return i_text;
}

std::vector<fs::path> sampleFiles()
{
    std::vector<fs::path> files;
    if (fs::exists(samplesFolder)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(samplesFolder)) {
            if (entry.path().extension() == ".ics")
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// The three faults found: each imports, and the file then loads again with the event in it.
TEST_F(ImportRoundTrip, EventsBeyondTheCalendarsLimitsAreCutBackOrLeftOut)
{
    const struct {
        const char* name;
        const char* lines;
        int numImported;
        int numNoticed;
    } cases[] = {
        // A series whose end lies before its start has its start alone.
        {"until in the year 1013", "DTSTART:20240105T090000\r\nRRULE:FREQ=WEEKLY;UNTIL=10130105T090000Z\r\n", 1, 0},
        {"count of 100000", "DTSTART:20240105T090000\r\nRRULE:FREQ=DAILY;COUNT=100000\r\n", 1, 1},
        {"interval of 10000", "DTSTART:20240105T090000\r\nRRULE:FREQ=DAILY;INTERVAL=10000\r\n", 0, 1},
        // An end that is no date is dropped: the event keeps its start.
        {"all-day end in month 00", "DTSTART;VALUE=DATE:20020105\r\nDTEND;VALUE=DATE:20020026\r\n", 1, 1},
        {"start in the year 1013", "DTSTART:10130105T090000\r\n", 0, 1},
    };
    for (const auto& each : cases) {
        const std::string ics = calendarOf("BEGIN:VEVENT\r\nUID:x\r\n" + std::string(each.lines) +
                                           "SUMMARY:Grenzfall\r\nEND:VEVENT\r\n" +
                                           "BEGIN:VEVENT\r\nUID:y\r\nDTSTART:20240106T090000\r\nSUMMARY:Normal\r\n"
                                           "END:VEVENT\r\n");
        const Outcome outcome = roundTrip(ics, each.name);
        EXPECT_EQ(outcome.numImported, 1 + each.numImported) << each.name;
        EXPECT_EQ(outcome.numNoticed, each.numNoticed) << each.name;
    }
    // The count is cut to the largest one the calendar holds.
    roundTrip(calendarOf("BEGIN:VEVENT\r\nDTSTART:20240105T090000\r\nRRULE:FREQ=DAILY;COUNT=100000\r\n"
                         "SUMMARY:Lang\r\nEND:VEVENT\r\n"),
              "count");
    ASSERT_EQ(lastSerEvtIdx, 0);
    EXPECT_EQ(serEvtArray[0].times, 99999);
}

TEST_F(ImportRoundTrip, GeneratedCalendarsLoadAgainAsTheyWereSaved)
{
    std::mt19937 random(20261215);
    int numImported = 0;
    for (int round = 0; round < 100; ++round) {
        std::string events;
        for (int number = 0; number < 1 + static_cast<int>(random() % 5); ++number)
            events += generatedEvent(random, number);
        numImported += roundTrip(calendarOf(events), "round " + std::to_string(round) + "\n" + events).numImported;
        if (HasFailure())
            return;
    }
    // Events with impossible dates are left out at reading; most others come in.
    EXPECT_GT(numImported, 20);
}

TEST_F(ImportRoundTrip, RealWorldCalendarsAndTheirMutantsLoadAgainAsTheyWereSaved)
{
    const std::vector<fs::path> samples = sampleFiles();
    if (samples.empty())
        GTEST_SKIP() << "no samples here";
    std::mt19937 random(1215);
    int numImported = 0;
    for (const fs::path& sample : samples) {
        const std::string bytes = readFileBytes(sample);
        numImported += roundTrip(bytes, sample.filename().string()).numImported;
        // The large holiday calendars add many events but few new forms.
        const int numMutants = bytes.size() < 20000 ? 3 : 1;
        for (int round = 0; round < numMutants; ++round)
            roundTrip(mutatedDigits(bytes, random), sample.filename().string() + " mutant " + std::to_string(round));
        if (HasFailure())
            return;
    }
    EXPECT_GT(numImported, 20);
}

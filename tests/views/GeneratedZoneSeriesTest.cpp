// Seeded files of series and single events in zones drawn from the system's zone list (see
// GeneratedZoneSeries.h; ZANDREL_ZONE_SEEDS="17" runs seed 17 alone): imported on a computer in
// Berlin, every year the series touch shows each meeting once, in order, where python3-dateutil and
// zoneinfo put it and with its end; one meeting of each series is named by the calendar's texts as
// it shows it; the export in time forms 2 and 3, read back through its own blocks, holds the same
// meetings, and so does the program's own import of that export.
#include "GeneratedZoneSeries.h"

#include "common/ScriptedMsgBoxPresenter.h"
#include "datetime/LocalTimeZone.h"
#include "fileformats/EventExporter.h"
#include "fileformats/IcalExportSupport.h"
#include "navigation/PartEventJump.h"
#include "navigation/QorQuickInfo.h"
#include "store/DisplayArrayTestSupport.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <set>

namespace {

using zoneseries::clockOf;
using zoneseries::dateOf;
using zoneseries::GeneratedFile;
using zoneseries::Meeting;
using zoneseries::weekdayAndDate;
using zoneseries::yearOf;

std::string compactClock(const QorTime& i_time)
{
    std::string text = i_time.getTimeStr();
    text.erase(2, 1);
    return text;
}

// A display row as subject, start and end; a row of a meeting that began before the period starts
// on the period's first day, at its own time.
std::string rowText(const std::string& i_subject, const std::string& i_start, const std::string& i_end)
{
    return i_subject + " " + i_start + "-" + i_end;
}

// The rows the display of the year must hold: each meeting that shows something of itself in the
// year once, one begun in the year before on 1 January.
std::vector<std::string> expectedRows(const GeneratedFile& i_file, int i_year)
{
    const std::string newYear = std::to_string(i_year) + "0101";
    std::vector<std::string> rows;
    for (const Meeting& meeting : i_file.meetings) {
        const bool timed = meeting.start.size() > 8;
        if (yearOf(meeting.start) > i_year || yearOf(meeting.end) < i_year)
            continue;
        std::string start = meeting.start;
        if (yearOf(meeting.start) < i_year) {
            // Ending at midnight on New Year's Day leaves nothing of it in the year.
            if (timed && meeting.end == newYear + "T0000")
                continue;
            start = timed ? newYear + meeting.start.substr(8) : newYear;
        }
        rows.push_back(rowText(meeting.subject, start, meeting.end));
    }
    std::ranges::sort(rows);
    return rows;
}

std::string shownRow(const Event& i_record)
{
    CDate first = i_record.startDate;
    CDate last = i_record.endDate;
    i_record.placeOnExistingDays(first, last);
    if (!i_record.hasTime)
        return rowText(i_record.text, first.getCompactDateStr(), last.getCompactDateStr());
    const QorTime start = i_record.getShownStartTime();
    const QorTime end = i_record.hasEnd ? i_record.getShownEndTime() : start;
    return rowText(i_record.text, first.getCompactDateStr() + "T" + compactClock(start),
                   last.getCompactDateStr() + "T" + compactClock(end));
}

// A yearly meeting of 29 February stands on that row of a common year, which every text names
// 28 February.
bool isLeapDayRow(const Event& i_record)
{
    return i_record.startDate.getMonth() == 2 && i_record.startDate.getDay() == 29 &&
           i_record.startDate.getNumDaysInMonth() == 28;
}

// The display keeps a meeting of a day a shorter month lacks (30 February) as a record the views
// do not draw.
bool isOnAnExistingDay(const Event& i_record)
{
    return i_record.startDate.getDay() <= i_record.startDate.getNumDaysInMonth() || isLeapDayRow(i_record);
}

// The subject of a row text.
std::string subjectOf(const std::string& i_row)
{
    return i_row.substr(0, i_row.find(' '));
}

// Reports the rows only one side has, each series described once, as "expected"/"shown" pairs.
void reportDifferences(const GeneratedFile& i_file, const std::string& i_what, const std::vector<std::string>& i_expected,
                       const std::vector<std::string>& i_shown)
{
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    std::ranges::set_difference(i_expected, i_shown, std::back_inserter(missing));
    std::ranges::set_difference(i_shown, i_expected, std::back_inserter(extra));
    if (missing.empty() && extra.empty())
        return;
    std::set<std::string> subjects;
    for (const auto* side : {&missing, &extra})
        for (const std::string& row : *side)
            subjects.insert(subjectOf(row));
    std::string message = i_file.name + ", " + i_what + ": " + std::to_string(missing.size()) + " meetings not shown, " +
                          std::to_string(extra.size()) + " shown that dateutil and zoneinfo do not give";
    for (const std::string& subject : subjects) {
        message += "\n  " + i_file.describe(subject);
        for (const auto& [side, label] : {std::pair{&missing, "expected "}, std::pair{&extra, "shown    "}}) {
            int listed = 0;
            for (const std::string& row : *side)
                if (subjectOf(row) == subject && ++listed <= 4)
                    message += std::string("\n    ") + label + row;
        }
    }
    ADD_FAILURE() << message;
}

// The display rows of a year, in the display's order, and whether that order is the one of date
// and time: the pieces of meetings begun before the period lead their day.
void checkOrder(const GeneratedFile& i_file, const std::string& i_what)
{
    for (int i = 1; i <= lastDispEvtIdx; ++i) {
        const Event& before = dispEvtArray[i - 1];
        const Event& after = dispEvtArray[i];
        const bool dateOrder = before.startDate <= after.startDate;
        const bool isPiece = after.yearSpanMark == 2 || after.yearSpanMark == 3 || before.yearSpanMark == 2 ||
                             before.yearSpanMark == 3;
        const bool timeOrder = before.startDate != after.startDate || !before.hasTime || !after.hasTime || isPiece ||
                               before.getShownStartTime().getMinutes() <= after.getShownStartTime().getMinutes();
        if (!dateOrder || !timeOrder) {
            ADD_FAILURE() << i_file.name << ", " << i_what << ": not in date-and-time order: " << shownRow(before)
                          << " before " << shownRow(after) << "\n  " << i_file.describe(before.text) << "\n  "
                          << i_file.describe(after.text);
            return;
        }
    }
}

// The meetings of a file as the export's reader gives them, to compare with the file's own.
std::vector<std::string> meetingLines(const GeneratedFile& i_file)
{
    std::vector<std::string> lines;
    for (const Meeting& meeting : i_file.meetings)
        lines.push_back(rowText(meeting.subject, meeting.start, meeting.end));
    for (const auto& [subject, facts] : i_file.series)
        lines.push_back(subject + " series of " + std::to_string(facts.count) + " from " + facts.first + " to " +
                        facts.last + ", reminder " + std::to_string(facts.leadMinutes) + " minutes ahead");
    std::ranges::sort(lines);
    return lines;
}

class GeneratedZoneSeriesTest : public DisplayArrayTest {
protected:
    GeneratedZoneSeriesTest()
    {
        // Day 29 to 31 only in the months that have it, as RFC 5545 says.
        CfgVars::doPlaceMonthlySerEvtOnLastOfMon = false;
        CfgVars::doShowSerAppDataInQuickInfo = true;
        refreshLocalTimeZone(true);
    }

    // Imports the file into an empty store; false where the import refused it.
    bool importFile(const std::filesystem::path& i_path)
    {
        int numNormal = 0;
        int numSerial = 0;
        const std::optional<EventRecords> records = readIcalFile(i_path, numNormal, numSerial);
        if (!records)
            return false;
        for (const Event& record : *records)
            store(record);
        return true;
    }

    // Every checked year of the calendar stored now shows the file's meetings.
    void checkDisplay(const GeneratedFile& i_file, const std::string& i_source)
    {
        for (const int year : i_file.years) {
            showPeriod(CDate(1, 1, year), CDate(31, 12, year));
            const std::string what = "display of " + std::to_string(year) + " (" + i_source + ")";
            std::vector<std::string> shown;
            for (int i = 0; i <= lastDispEvtIdx; ++i)
                if (isOnAnExistingDay(dispEvtArray[i]))
                    shown.push_back(shownRow(dispEvtArray[i]));
            std::ranges::sort(shown);
            reportDifferences(i_file, what, expectedRows(i_file, year), shown);
            checkOrder(i_file, what);
            numRows += shown.size();
        }
    }

    // One meeting of each series, its last in the checked years, named by the status line, the
    // hover's series line and the zone note as the calendar shows it.
    void checkTexts(const GeneratedFile& i_file)
    {
        for (const auto& [subject, facts] : i_file.series) {
            const Meeting* chosen = zoneseries::chosenMeeting(i_file, subject);
            if (chosen == nullptr)
                continue;
            showPeriod(CDate(1, 1, yearOf(chosen->start)), CDate(31, 12, yearOf(chosen->start)));
            const Event* record = nullptr;
            for (int i = 0; i <= lastDispEvtIdx && record == nullptr; ++i)
                if (dispEvtArray[i].text == subject && dispEvtArray[i].startDate == dateOf(chosen->start) &&
                    compactClock(dispEvtArray[i].getShownStartTime()) == chosen->start.substr(9))
                    record = &dispEvtArray[i];
            // The display's check names a missing meeting.
            if (record == nullptr || record->serDef == nullptr)
                continue;
            const std::string where = i_file.name + ", " + i_file.describe(subject) + ", meeting Nr. " +
                                      std::to_string(chosen->number) + " of " + chosen->start;
            expectText(where + ", hover's series line",
                       "TERMINSERIE  Start: " + weekdayAndDate(facts.first) + "  Ende: " +
                           (facts.count == 0 ? std::string("endlos") : weekdayAndDate(facts.last)),
                       QorQuickInfo::buildSeriesText(*record));
            const Event& def = *record->serDef;
            std::string status = "Teiltermin Nr. " + std::to_string(chosen->number);
            if (def.repType == WITH_END_NUM_TIMES)
                status += " von " + std::to_string(facts.count);
            status += " der Terminserie am " + dateOf(chosen->start).getDateStr(4) + "  (";
            if (def.repType == WITH_END_NUM_TIMES)
                status += std::to_string(facts.count) + " Teiltermine vom " + dateOf(facts.first).getDateStr(4) + "-" +
                          dateOf(facts.last).getDateStr(4) + ")";
            else if (def.repType == WITHOUT_END)
                status += "Serie ohne Ende ab dem " + dateOf(facts.first).getDateStr(4) + ")";
            expectText(where + ", status line", status,
                       partEventStatusText(def, record->startDate, chosen->number, false, 1600, 1580));
            // A zone whose clock is the computer's may be read as the computer's.
            if (i_file.describe(subject).find(", utc,") == std::string::npos && chosen->zoneStart != chosen->start)
                expectText(where + ", zone note", "Importiertes Event: Startzeit " + clockOf(chosen->zoneStart) + " Uhr ",
                           record->getImportedTimeZoneText());
            ++numTexts;
        }
    }

    // The shown text begins with the expected one.
    static void expectText(const std::string& i_where, const std::string& i_expected, const std::string& i_shown)
    {
        if (i_shown.rfind(i_expected, 0) != 0)
            ADD_FAILURE() << i_where << "\n  expected " << i_expected << "\n  shown    " << i_shown;
    }

    std::filesystem::path exportStored(const GeneratedFile& i_file, int i_timeForm)
    {
        showPeriod(CDate(1, 1, i_file.years.front()), CDate(31, 12, i_file.years.front()));
        exporter.takeSources(&doc, &view.selection);
        CfgVars::icalExpTimeFmt = i_timeForm;
        const std::filesystem::path file =
            dir / (i_file.name.substr(0, i_file.name.size() - 4) + "-export-" + std::to_string(i_timeForm) + ".ics");
        EXPECT_TRUE(exporter.writeFile(file.string(), ALL_EVTS_EXPTRG, ICAL_EXPTYPE, 2, false, false)) << file;
        return file;
    }

    const ScopedTimeZone tz{"Europe/Berlin"};
    IcalTestState icalState;
    IcalExportSettings exportSettings;
    ScriptedMsgBoxPresenter boxes;
    ScopedTempDir dir;
    EventExporter exporter;
    RestoreOnExit<bool> hover{CfgVars::doShowSerAppDataInQuickInfo};
    std::size_t numRows = 0;
    int numTexts = 0;
};

TEST_F(GeneratedZoneSeriesTest, EveryMeetingShowsExportsAndReadsBackAsZoneDataSay)
{
    std::size_t numFiles = 0;
    std::size_t numMeetings = 0;
    for (const unsigned seed : zoneseries::seedsOfRun()) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " (ZANDREL_ZONE_SEEDS=" + std::to_string(seed) + ")");
        const std::vector<GeneratedFile> files = zoneseries::generateFiles(seed, dir.get());
        ASSERT_FALSE(files.empty());
        std::vector<std::pair<std::filesystem::path, std::vector<int>>> exports;
        std::vector<const GeneratedFile*> exported;
        for (const GeneratedFile& file : files) {
            ++numFiles;
            numMeetings += file.meetings.size();
            const StoreStateGuard calendar;
            ASSERT_TRUE(importFile(dir / file.name)) << file.name;
            checkDisplay(file, "import of the file");
            checkTexts(file);
            for (const int timeForm : {2, 3}) {
                exports.emplace_back(exportStored(file, timeForm), file.years);
                exported.push_back(&file);
                const StoreStateGuard again;
                ASSERT_TRUE(importFile(exports.back().first)) << exports.back().first;
                checkDisplay(file, "import of its export in time form " + std::to_string(timeForm));
            }
        }
        const std::vector<GeneratedFile> readBack = zoneseries::readWrittenFiles(exports);
        ASSERT_EQ(readBack.size(), exports.size());
        for (std::size_t i = 0; i < readBack.size(); ++i)
            reportDifferences(*exported[i], "export " + readBack[i].name + " read back by python3-icalendar",
                              meetingLines(*exported[i]), meetingLines(readBack[i]));
    }
    std::cout << "Generated zone series: " << numFiles << " files, " << numMeetings << " meetings, " << numRows
              << " display rows, " << numTexts << " meetings' texts checked\n";
}

}  // namespace

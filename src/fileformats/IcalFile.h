#pragma once

#include "fileformats/EventFile.h"
#include "fileformats/IcalContent.h"
#include "fileformats/IcalExportContext.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The lowest VERSION of an iCal file that is read.
inline constexpr int minIcalFileFormatVersion = 2;

// An iCalendar file (extension ics). Reading takes the whole file apart into its content lines and
// components (IcalCalendarData) in one pass, reads its VTIMEZONEs into icalTimeZoneMap and each
// VEVENT into an event. A file that cannot be read as a whole gives no events at all: a UsrError
// that names the file and the line, or, for a file that is no iCal file, no records with
// wasImportRejected false.
class IcalFile : public EventFile {
public:
    // Opens the file at i_path (a program text) for IN_FDIR or OUT_FDIR, and resets the shared zone
    // state for the file.
    IcalFile(const std::string& i_path, int i_direction, bool i_reportFailure);
    // The same for a path in the file system's own bytes.
    IcalFile(const std::filesystem::path& i_file, int i_direction, bool i_reportFailure);

    void initFormat() override;
    // The events of the file, sorted by isIcalEventEarlier; none when the file is empty, no iCal
    // file, of a refused VERSION, or when the user cancelled over its zones.
    std::optional<EventRecords> readAndCountAllEventLines(int& io_numNormal, int& io_numSerial,
                                                               int i_readOption) override;
    // o_lines: first the text before the first VEVENT, then every VEVENT as it stands in the file.
    // numEventLines and numDataLines count the VEVENTs, numAllLines adds the lines after the first
    // VEVENT that are no content lines.
    void readAndCountRawLines(std::vector<std::string_view>& o_lines, bool i_force) override;
    int getNumHeaderLines() const override { return 0; }
    // The calendar's frame: VCALENDAR, PRODID, VERSION, CALSCALE, the local zone's VTIMEZONE when
    // icalDoAlwaysExpStdTz asks for it, then a VTIMEZONE for every zone the events' times can
    // name, each once. Takes the export's moment and zones (getExportContext).
    void writeHeader(int i_numEvents, bool i_flag) override;
    void setPeriod(const CDate&, const CDate&) override {}
    // The event's VEVENT in the series mode of the file options (2 when none was set).
    bool writeEvent(const Event& i_event) override;
    bool beginDayBlock(const Event&) override { return false; }
    void writeExtraLine() override {}
    void writeEmptyLine() override {}
    void writeDayBlock(const CDate&) override {}
    // The local zone's VTIMEZONE after CALSCALE when a written time named it and the header did
    // not write it, the block of every zone of the system that a written time named, then what
    // followed the header, and END:VCALENDAR.
    void writeTrailer(int i_numWritten) override;
    // What follows the header goes here until writeTrailer puts it into the file.
    std::ostream& getStream() override;
    int getNumRawLines() const override { return numEventLines; }
    std::string getFormatName() const override { return "ICAL"; }
    // The file's VERSION was accepted, or the user declined a file without one: a file that still
    // gives no events was refused for another reason than an old VERSION.
    bool wasRejectedForOtherReason() const override { return versionAccepted || isVersionQuestionDeclined; }
    bool wasRefusalTold() const override { return isRefusalTold; }
    int getFileFormatVersion() const override { return fileFormatVersion; }
    int getMinFileFormatVersion() const override { return minFileFormatVersion; }
    // The file has a VCALENDAR: one that gives no events was refused rather than not recognised.
    bool wasImportRejected() const override { return hasVCalendar; }
    bool isDataLine(std::string_view i_line) const override { return isIcalDataLine(i_line); }
    const IcalExportContext& getExportContext() const { return exportContext; }

    // False, after telling the user when i_showMessage, when an event uses a TZID while a
    // VTIMEZONE of the file has a switch rule that cannot be read.
    bool checkVTimezoneRules(bool i_showMessage) const;
    // The zone-error report of the events read: true when the user imports them all the same.
    bool showZoneErrors() const;

    int formatId = 19;
    // The digit of the file's VERSION; 0 until read.
    int fileFormatVersion = 0;
    int minFileFormatVersion = minIcalFileFormatVersion;
    bool hasVCalendar = false;
    bool versionAccepted = false;
    // The user declined the import of a file without VERSION.
    bool isVersionQuestionDeclined = false;
    // The events were refused after a box that said why.
    bool isRefusalTold = false;

private:
    // Reads the file's content and its zones; throws UsrError for a file that cannot be read.
    void readContent();
    void readVersion();
    // Reads every VEVENT into an event; true, after the event that showed it, when an event uses a
    // TZID while a VTIMEZONE of the file has a switch rule that cannot be read.
    bool readEvents(EventRecords& o_events, int& io_numNormal, int& io_numSerial) const;
    [[noreturn]] void throwUnreadable(const std::string& i_reason, int i_lineNumber) const;
    // The VTIMEZONE of a zone whose TZID has no block yet, its onsets in the rule's first year.
    void writeZoneBlock(std::ostream& o_out, const TimeZoneRule& i_rule);

    std::unique_ptr<IcalCalendarData> content;
    // What the VEVENTs of a written file share; taken by writeHeader.
    IcalExportContext exportContext;
    // The zones after the local one and the VEVENTs: whether the local zone's block goes before
    // them is known only once every VEVENT is written.
    std::ostringstream body;
    // The file does not fit into memory; it is refused when read.
    std::uintmax_t tooLargeSize = 0;
};

// The order of imported events: by start date; on one day an event without time before one with time,
// timed events by start time.
bool isIcalEventEarlier(const Event& i_a, const Event& i_b);
// Keeps of the events those at the positions i_kept, in the order of isIcalEventEarlier, equal ones
// as they came.
void sortIcalEvents(EventRecords& io_events, std::vector<int> i_kept);

// The export context of an iCal file's header; none for any other writer.
const IcalExportContext* icalExportContextOf(const EventFile& i_writer);

// Files above this size are refused before they are read.
inline constexpr std::uintmax_t maxIcalFileBytes = std::uintmax_t{1} << 30;

// What the file at i_file is as a calendar, found before a road that opens it as one closes or
// writes anything: a file without VERSION is asked about here (declined: versionDeclined), one of
// an old VERSION refused. Throws UsrError, naming the file, for one that cannot be read.
enum class IcalCalendarCheck { calendar, noCalendar, versionRefused, versionDeclined };
IcalCalendarCheck checkIcalCalendar(const std::filesystem::path& i_file);

// While one lives, a file without VERSION is read as if the user accepted it: the road that opens
// it as a calendar asked already (checkIcalCalendar), and one question is enough.
class IcalVersionAnsweredScope {
public:
    IcalVersionAnsweredScope();
    ~IcalVersionAnsweredScope();
    IcalVersionAnsweredScope(const IcalVersionAnsweredScope&) = delete;
    IcalVersionAnsweredScope& operator=(const IcalVersionAnsweredScope&) = delete;

private:
    bool wasAnswered;
};

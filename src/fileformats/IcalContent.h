#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The content of an iCalendar file: its content lines (NAME;PARAMS:VALUE, folded lines joined)
// and its components by BEGIN/END nesting. The texts point into the file's bytes, or, for a line
// that was folded, into the joined copy the content keeps; they live as long as both. The
// components' properties and sub-components lie in the content's own arrays, one range each.

struct IcalContentLine {
    std::string_view name;
    std::string_view value;
    // The physical line on which the content line begins, from 1.
    int lineNumber = 0;
    // The value ended in the closing quote of a parameter quote left open, which it leaves out.
    bool hasDroppedQuote = false;
    // A property on which the file ends, with no END after it: the file was cut, maybe within it.
    bool isUnterminated = false;

    // The parameters between the name's ";" and the value's ":", as written; empty without any.
    std::string_view params() const;
    // What follows the name and its ";" or ":": the value alone, or the parameters, ":" and the value.
    std::string_view afterName() const;
};
struct IcalComponent {
    std::string_view name;
    // Its own properties only, in file order; those of its sub-components stay with them.
    std::span<const IcalContentLine> properties;
    // VALARMs of a VEVENT, STANDARD and DAYLIGHT parts of a VTIMEZONE.
    std::span<const IcalComponent> subComponents;
    // The component as it stands in the file, from its BEGIN line to its END line.
    std::string_view rawText;
    int beginLine = 0;

    // The first property of that name (names compare without regard to case); null when there is none.
    const IcalContentLine* findProperty(std::string_view i_name) const;
};

// More physical lines than an iCal file may have; the parse stops at the next one.
struct IcalTooManyLines {};

// What the spans and views of a content point into.
struct IcalContentStores;

class IcalCalendarData {
public:
    IcalCalendarData();
    ~IcalCalendarData();
    // The texts point into the content's own copies of folded lines: it stays where it is.
    IcalCalendarData(const IcalCalendarData&) = delete;
    IcalCalendarData& operator=(const IcalCalendarData&) = delete;

    // Reads the bytes of a whole file in one pass: CR LF or LF line ends, a UTF-8 byte order mark,
    // folded lines (a line beginning with a blank or a tab continues the one before, without that
    // character), empty lines ignored, NUL bytes of a content line dropped from it (one within a
    // name makes it no content line). Of every VCALENDAR it keeps its own properties, its VEVENTs
    // (with their VALARMs) and its VTIMEZONEs, and so of VEVENTs and VTIMEZONEs outside any; VTODO,
    // VJOURNAL, VFREEBUSY, X- and other components are skipped whole. Blocks left open end as
    // readIcalStretch says. Throws IcalTooManyLines above i_maxPhysicalLines. A large file is read in stretches on several threads, with the same
    // result.
    void parse(std::string_view i_bytes, int i_maxPhysicalLines);

    std::vector<IcalContentLine> calendarProperties;
    std::vector<IcalComponent> events;
    std::vector<IcalComponent> timeZones;
    int numPhysicalLines = 0;
    // Lines that are no content line (isIcalDataLine), counted from the first VEVENT on.
    int numNonDataLines = 0;
    bool hasVCalendar = false;
    // The bytes before the first VEVENT.
    std::string_view headerText;

private:
    // Reads the stretches between i_cuts (the text's start first, the file's end last) each on its
    // own and joins them; false when a stretch does not fit in with the one before it, or has an
    // error, and the file must be read in one go to tell where the fault lies.
    bool parseInStretches(std::string_view i_bytes, const std::vector<std::size_t>& i_cuts, int i_maxPhysicalLines);
    void takeStretch(IcalCalendarData& io_stretch);

    // One per stretch of the file.
    std::vector<std::unique_ptr<IcalContentStores>> stores;
};

// A content line: not beginning with "COMMENT:", and with its first ":" at position 3 or later.
bool isIcalDataLine(std::string_view i_line);
// Splits a data line into name, parameters and value at its first ":" outside double quotes (at
// the first ":" when a quote is left open, without a final quote of the value). False for a name
// that is no iCalendar name (letters, digits, "-").
bool splitIcalContentLine(std::string_view i_line, IcalContentLine& o_line);
// The value of the parameter i_name (without regard to case) in a parameter text, its double
// quotes removed; empty when it is not there.
std::string_view getIcalParamValue(std::string_view i_params, std::string_view i_name);
// Splits a property text as the property search gives it ("PARAMS:VALUE" or "VALUE") into its
// parameters and its value, at the first ":" outside double quotes when the text begins with a
// parameter (NAME=).
void splitIcalParamsAndValue(std::string_view i_text, std::string_view& o_params, std::string_view& o_value);
bool equalsIgnoringAsciiCase(std::string_view i_a, std::string_view i_b);

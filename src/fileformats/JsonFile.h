#pragma once

#include "fileformats/CalendarEntrySnapshot.h"
#include "fileformats/CalendarFileHeader.h"
#include "fileformats/CalendarFileShape.h"
#include "fileformats/EventFile.h"
#include "fileformats/EventJsonEntry.h"
#include "foundation/CheckedFileWrite.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The calendar data file (extension qzv): a fixed comment header and a JSON-like frame with one
// event entry per line, Windows-1252, every line ended by CR LF. It is read line by line with
// text searches, not by a JSON parser; a file with LF or CR line ends only reads the same.
class JsonFile : public EventFile {
public:
    // Opens the file at i_path (a program text) for IN_FDIR or OUT_FDIR.
    JsonFile(const std::string& i_path, int i_direction, bool i_reportFailure);
    // The same with the entries' options given: an export writes by its own choices, never by
    // globals that the calendar file's writing reads too.
    JsonFile(const std::string& i_path, int i_direction, bool i_reportFailure, const JsonEntryOptions& i_entryOptions);
    // Opens a file named by a path in the file system's own bytes for reading (an import).
    explicit JsonFile(const std::filesystem::path& i_file);
    JsonFile(const std::filesystem::path& i_file, int i_direction, bool i_reportFailure,
             const JsonEntryOptions& i_entryOptions);

    void initFormat() override;
    // i_readOption 0: the load of the calendar file, 1: an import. Data errors throw UsrError
    // with the whole message for the user (file, line, error); its abort mark is 1. A file that
    // is damaged as a whole (CalendarFileDamage) is found before any of its entries is read.
    std::optional<EventRecords> readAndCountAllEventLines(int& io_numNormal, int& io_numSerial,
                                                               int i_readOption) override;
    // The number of entries in the file's list, which the load would take as the calendar's
    // events: the file is read as the load reads it before it takes an entry, and refused as the
    // load refuses it (CalendarFileDamage). fileNumEvents then holds the count its header stored.
    // It reads no entry and asks nothing, so that a file can be checked while another calendar
    // stays loaded; 0 for a file that could not be opened.
    std::size_t countListedEntries();
    // Whether the load would take the file whole: its frame with every block and the closed list,
    // each entry read without an error as a record of a kind the calendar holds, and as many as
    // the count its header stored. A file without a frame is not whole, though the load takes it
    // for an empty calendar. Like countListedEntries it keeps no record and asks nothing.
    bool readsEveryEntry();
    void readAndCountRawLines(std::vector<std::string_view>& o_lines, bool i_force) override;
    int getNumHeaderLines() const override { return numHeaderLines; }
    void writeHeader(int i_numEvents, bool i_flag) override;
    void setPeriod(const CDate&, const CDate&) override {}
    bool writeEvent(const Event& i_event) override;
    bool beginDayBlock(const Event&) override { return false; }
    void writeExtraLine() override;
    void writeEmptyLine() override;
    void writeDayBlock(const CDate&) override {}
    void writeTrailer(int i_numWritten) override;
    int getNumRawLines() const override { return numEventLines; }
    std::string getFormatName() const override { return "JSON"; }
    bool wasReadAborted() const override;
    void clearReadAborted() override;
    bool isDataLine(std::string_view i_line) const override;

    // The eight comment lines and the blank line in front of the frame.
    int numHeaderLines = 9;
    // How writeEvent writes entries: given or taken from doWriteHiddenEventsInFull and the
    // settings when the file is made, so that a later change of them does not reach a file half
    // written.
    JsonEntryOptions entryOptions;
    // The load was asked to convert a file of an old data format, and the user chose to end the
    // program instead; no record was read.
    bool wasConversionDeclined = false;

private:
    // Lets the bytes of the file go once the lines that point into them are read.
    struct ReadBytesRelease {
        JsonFile& file;
        ~ReadBytesRelease() { file.releaseReadBytes(); }
    };
    // The data lines and their shapes for a read of the file's events (both reads begin so);
    // false when the file could not be opened. Throws CalendarFileDamage for bytes of another
    // kind of text.
    bool readDataLinesOfEvents(std::vector<std::string_view>& o_lines, std::vector<EntryLineShape>& o_shapes);
    // readAndCountRawLines, with the shape of each data line as an entry.
    void readAndCountDataLines(std::vector<std::string_view>& o_lines, std::vector<EntryLineShape>& o_shapes,
                               bool i_force);
    using BlockReader = void (*)(std::string_view i_line);
    // Hands the key-value lines of the block i_name, searched from io_pos on, to i_reader;
    // io_pos is left on the last of them. Throws UsrError when the block is missing or a line
    // of it is faulty.
    void readBlock(std::string_view i_name, const std::vector<std::string_view>& i_lines, std::size_t& io_pos,
                   BlockReader i_reader) const;
    // The data lines [first, end) that hold the entries.
    struct EntryList {
        std::size_t first = 0;
        std::size_t end = 0;
    };
    // The blocks in front of the list of entries and the list itself, read as i_readOption says;
    // nothing for an import of an old data format, which is refused.
    std::optional<EntryList> readFrame(const std::vector<std::string_view>& i_lines,
                                       const std::vector<EntryLineShape>& i_shapes, int i_readOption) const;
    // The events from the data lines and their shapes, the frame searched as
    // readAndCountAllEventLines says.
    std::optional<EventRecords> readEventsFromLines(const std::vector<std::string_view>& i_lines,
                                                    const std::vector<EntryLineShape>& i_shapes, int& io_numNormal,
                                                    int& io_numSerial, int i_readOption);
    // The calendar of a file without event lines: empty, with the count its header stored read
    // into fileNumEvents. Read as the calendar (option 0), it is of the data format its header
    // names when that is newer than the program's, else of the program's own. Throws
    // CalendarFileDamage when its frame was begun and not closed.
    EventRecords readEmptyCalendar(const std::vector<std::string_view>& i_lines, int i_readOption) const;
    // The list of entries after the EVENT_DATA line searched from i_pos on. Throws
    // CalendarFileDamage unless the list is closed, each of its lines is one whole entry, and its
    // events are as many as the file's event lines. The count the header stored is the load's.
    EntryList findEntryList(const std::vector<std::string_view>& i_lines, const std::vector<EntryLineShape>& i_shapes,
                            std::size_t i_pos) const;
    EventRecords readEntries(const std::vector<std::string_view>& i_lines, const EntryList& i_list, int& io_numNormal,
                             int& io_numSerial, int i_readOption) const;
    [[noreturn]] void throwDataFileError(std::size_t i_lineIdx, const std::string& i_message) const;
};

// The head of a file written now, for i_numEvents records. It takes the moment from the clock and
// refreshes today by it.
CalendarFileHeader makeCalendarFileHeader(int i_numEvents);
// The file's comment lines and its frame up to the line that opens the list of entries.
void appendCalendarFileHeader(std::string& io_out, const CalendarFileHeader& i_header);

// The bytes of a calendar data file that holds the entries of the snapshot; the head counts them,
// whatever i_header says. It reads nothing but its arguments and changes nothing. A large calendar
// is formatted in up to i_maxParts parts on several threads while the caller waits. The options
// are those of the calendar file or of an export of whole records: the start of a cut piece
// (writeOrigStartOfCutPieces) needs the record itself.
FileBytes formatCalendarDataFile(const CalendarEntrySnapshot& i_entries, const CalendarFileHeader& i_header,
                                 const JsonEntryOptions& i_options, std::size_t i_maxParts = 8);
// The same for the records in their order, each series once, as its definition.
FileBytes formatCalendarDataFile(std::span<const Event* const> i_records, const CalendarFileHeader& i_header,
                                 const JsonEntryOptions& i_options, std::size_t i_maxParts = 8);
// Writes the records so as a calendar data file with the options of the settings, now; true when
// the file is on disk.
bool writeCalendarDataFile(const std::string& i_path, std::span<const Event> i_records);

// The line end of the file.
inline constexpr std::string_view jsonLineEnd = "\r\n";
// What ends every entry that another follows.
inline constexpr std::string_view jsonEntrySeparator = ",";

// The last data format whose files carry a UID_DATA block instead of EVENT_APPENDIXES; files of
// this format or older are converted by the load and refused by the import.
inline constexpr int lastOldDataFmtNumber = 13;

// The program's data format: 1.7, as number a x 10 + b and as text.
extern int progDataFmtNumber;
extern std::string progDataFmtText;
// Data format number of the loaded calendar file (read option 0 only).
extern int jsonDataFmtVersDataFile;
// DATA_FMT_VERS of the file read last, as number and as text.
extern int readDataFmtNumber;
extern std::string readDataFmtText;
// The file read last had data format 1.3 or older.
extern bool isOldFormatFileRead;
// PRGNAME, PRGVERS, PRGDATE and LAST_SAVE_DT of the file read last.
extern std::string jsonProgName;
extern std::string jsonProgVers;
extern std::string jsonProgDate;
extern std::string jsonSaveTimeStamp;
// LATEST_UIDAPPDIX of the first file of format 1.3 read in this run.
extern std::string latestUidAppendix;
extern bool isUidAppendixUnread;
// NUM_FILE_EVENTS of the file read last; -1 before.
extern int fileNumEvents;

// The value of the key i_key (the key's name followed by a double quote and a colon; a key
// that needs it has a comma and a double quote in front) in the line: the raw text between the
// quotes of a quoted value, else the number text up to the next "," or "}". Empty when the key
// is missing. Throws UsrError for an unterminated value and for a number text longer than 12
// characters (o_value is "Unknown value" then).
//
// A quoted value ends at the first double quote that has no backslash before it, or else at the
// first one that is directly followed by the frame of the line: one or more commas, a double
// quote and a key name letter (A-Z), or a "}" that ends the line (commas may stand before it and
// one after it). Stored texts hold every
// double quote with a backslash, so neither form occurs inside a value; the second lets a
// text that ends in a backslash ("C:\Temp\") read back as it was written.
void parseJsonFieldValue(std::string_view i_line, std::string_view i_key, std::string& o_value);

// Where the value that begins at i_start ends: at the closing quote of a quoted value (as
// parseJsonFieldValue finds it), else at the next "," or "}"; end is npos when the value is
// unterminated.
struct JsonValueSpan {
    std::size_t start = 0;
    std::size_t end = std::string_view::npos;
    bool isQuoted = false;
};
JsonValueSpan jsonValueSpanAt(std::string_view i_line, std::size_t i_start);
// The longest quoted value of the key i_key that the reader keeps: notes, subjects and places are
// cut to their limits, other values are kept whole.
constexpr std::size_t jsonQuotedValueLimit(std::string_view i_key)
{
    if (i_key.find("NOTE") != std::string_view::npos)
        return 40000;
    if (i_key.find("TEXT") != std::string_view::npos || i_key.find("LOC") != std::string_view::npos)
        return 10000;
    return std::string_view::npos;
}
// The value of the span as parseJsonFieldValue gives it, a quoted one cut to i_quotedLimit
// characters, with the errors of parseJsonFieldValue.
std::string_view jsonValueOf(std::string_view i_line, const JsonValueSpan& i_span, std::size_t i_quotedLimit);

// The keys of one line, found where parseJsonFieldValue finds them (the first place at which the
// key text occurs) without a search through the whole line for each: every key text ends in a
// double quote and a colon, so only the places where that pair stands need a look.
class JsonLineKeys {
public:
    explicit JsonLineKeys(std::string_view i_line);

    // The value of the key as parseJsonFieldValue gives it, and with its errors; none when the
    // line lacks the key.
    std::optional<std::string_view> find(std::string_view i_key) const;

private:
    std::size_t findKey(std::string_view i_key) const;

    static constexpr std::size_t maxPairs = 64;
    static constexpr std::uint8_t noPair = maxPairs;
    static constexpr std::size_t numBuckets = 32;

    std::string_view line;
    // Where each pair of a double quote and a colon stands, in line order, and the eight
    // characters before it in one word, so that a place is told apart by one comparison.
    std::array<std::uint32_t, maxPairs> pairPositions;
    std::array<std::uint64_t, maxPairs> pairTails;
    std::size_t numPairs = 0;
    // The pairs by the four characters before them (the end of every key name the reader
    // knows), each list in line order.
    std::array<std::uint8_t, numBuckets> firstInBucket;
    std::array<std::uint8_t, maxPairs> nextInBucket;
    // The line holds more pairs than the table: its keys are searched for.
    bool isSearched = false;
};

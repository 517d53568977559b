#pragma once

#include "fileformats/EventFile.h"

#include <string>
#include <string_view>

// The calendar data file (extension qzv): a fixed comment header and a JSON-like frame with one
// event entry per line, Windows-1252, every line ended by CR LF. It is read line by line with
// text searches, not by a JSON parser; a file with LF line ends only reads the same.
class JsonFile : public EventFile {
public:
    // Opens the file at i_path (a program text) for IN_FDIR or OUT_FDIR.
    JsonFile(const std::string& i_path, int i_direction, bool i_reportFailure);

    void initFormat() override;
    // i_readOption 0: the load of the calendar file, 1: an import. Data errors throw UsrError
    // with the whole message for the user (file, line, error); its abort mark is 1.
    std::optional<std::vector<Event>> readAndCountAllEventLines(int& io_numNormal, int& io_numSerial,
                                                               int i_readOption) override;
    void readAndCountRawLines(std::vector<std::string>& o_lines, bool i_force) override;
    int getNumHeaderLines() const override { return numHeaderLines; }
    void writeHeader(int i_numEvents, bool i_flag) override;
    void setPeriod(const CDate&, const CDate&) override {}
    bool writeEvent(const Event& i_event) override;
    bool beginDayBlock() override { return false; }
    void writeExtraLine() override;
    void writeEmptyLine() override;
    void writeDayBlock() override {}
    void writeTrailer() override;
    int getNumRawLines() const override { return numEventLines; }
    std::string getFormatName() const override { return "JSON"; }
    bool wasReadAborted() const override;
    void clearReadAborted() override;
    bool isDataLine(const std::string& i_line) const override;

    // The eight comment lines and the blank line in front of the frame.
    int numHeaderLines = 9;
    // Hidden records are written with all their texts. Taken from doWriteHiddenEventsInFull when
    // the file is made, so that an export that changes that value later cannot reach a save that
    // runs meanwhile; the save of the calendar file sets it itself.
    bool doWriteHiddenInFull = true;
    // The load was asked to convert a file of an old data format, and the user chose to end the
    // program instead; no record was read.
    bool wasConversionDeclined = false;

private:
    using BlockReader = void (*)(const std::string& i_line);
    // Hands the key-value lines of the block i_name, searched from io_pos on, to i_reader;
    // io_pos is left on the last of them. Throws UsrError when the block is missing or a line
    // of it is faulty.
    void readBlock(std::string_view i_name, const std::vector<std::string>& i_lines, std::size_t& io_pos,
                   BlockReader i_reader) const;
    [[noreturn]] void throwDataFileError(std::size_t i_lineIdx, const std::string& i_message) const;
};

// Writes the records as a calendar data file, in their order, with every text of hidden records,
// each series once; true when the file is on disk. i_writer: see EventFile::bytesWriter.
bool writeCalendarDataFile(const std::string& i_path, const std::vector<Event>& i_records,
                           FileBytesWriter i_writer = nullptr);

// The line end of the file.
inline constexpr std::string_view jsonLineEnd = "\r\n";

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
void parseJsonFieldValue(const std::string& i_line, std::string_view i_key, std::string& o_value);

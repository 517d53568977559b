#pragma once

#include "fileformats/EventFile.h"
#include "foundation/TextLineCursor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One field of a row read from a CSV file, with the physical lines read for its row (the data
// line included).
struct CsvField {
    std::string text;
    int numLines = 1;
};

using CsvRow = std::vector<CsvField>;

// The CSV export: a German header line and one line per record, fields separated by ";",
// UTF-8 on disk, every line ended by CR LF as CSV files have. CSV files are never imported; the row reader below
// splits a written file back into fields.
class CsvFile : public EventFile {
public:
    // Always for writing.
    explicit CsvFile(const std::string& i_path);

    void initFormat() override;
    std::optional<EventRecords> readAndCountAllEventLines(int&, int&, int) override;
    void readAndCountRawLines(std::vector<std::string_view>& o_lines, bool i_force) override;
    int getNumHeaderLines() const override { return 1; }
    void writeHeader(int i_numEvents, bool i_withWeekday) override;
    void setPeriod(const CDate&, const CDate&) override {}
    // The record's line; a series definition of appointments adds its end and repeat texts as two
    // more fields.
    bool writeEvent(const Event& i_event) override;
    bool beginDayBlock(const Event&) override { return false; }
    void writeExtraLine() override {}
    void writeEmptyLine() override {}
    void writeDayBlock(const CDate&) override {}
    void writeTrailer(int) override {}
    int getNumRawLines() const override { return numEventLines; }
    std::string getFormatName() const override { return "CSV"; }
    bool writesUtf8() const override { return true; }
    // Not data: an empty or blank line and a comment line ('#', '/', or ';' when ';' is not the
    // separator).
    bool isDataLine(std::string_view i_line) const override;
    // As isDataLine; a data line loses its leading white space.
    bool isDataLine(std::string& io_line) const;
    bool isCommentChar(char i_char) const;

    void setLineOptions(int i_seriesMode, bool i_withWeekday);
    // Every row of the file, read once; none when the file holds no data line.
    const std::vector<CsvRow>* readAllRows();
    // The next data line split at every separator; none at the end of the file.
    std::optional<CsvRow> readRow();

    int formatId = 1;

private:
    std::vector<CsvRow> rows;
    std::optional<TextLineCursor> rowCursor;
};

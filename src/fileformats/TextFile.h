#pragma once

#include "fileformats/EventFile.h"

#include <ostream>
#include <string>
#include <string_view>

// The line end of the plain-text exports: a line feed, as text files on Linux have.
inline constexpr std::string_view txtLineEnd = "\n";

// The plain-text export: one German line per record and, between them, lines for the holidays
// and summer-time switch days of the exported days; UTF-8 on disk, every line ended by a line
// feed. Text files are never read.
class TextFile : public EventFile {
public:
    // Always for writing. A new file starts the holiday and summer-time lines afresh.
    explicit TextFile(const std::string& i_path);

    void initFormat() override;
    std::optional<EventRecords> readAndCountAllEventLines(int&, int&, int) override;
    void readAndCountRawLines(std::vector<std::string_view>& o_lines, bool i_force) override;
    int getNumHeaderLines() const override { return 0; }
    void writeHeader(int, bool) override {}
    void setPeriod(const CDate&, const CDate&) override {}
    // An export of all events with series kept as series adds a series' end and repeat texts.
    bool writeEvent(const Event& i_event) override;
    // The holiday and summer-time lines up to the record's day (at most the export's end).
    bool beginDayBlock(const Event& i_event) override;
    void writeExtraLine() override {}
    void writeEmptyLine() override {}
    void writeDayBlock(const CDate&) override {}
    void writeTrailer(int) override {}
    int getNumRawLines() const override { return numEventLines; }
    std::string getFormatName() const override { return "TEXT"; }
    bool writesUtf8() const override { return true; }
    bool isDataLine(std::string_view) const override { return true; }

    // The holiday and summer-time lines of the days up to i_day within the export period.
    void writeTxtDayExtras(std::ostream& o_stream, bool i_withWeekday, const CDate& i_day);

    int formatId = 0;

private:
    // The last holiday the day lines went through; the summer-time day is txtExportLastSwitchDate.
    CDate lastTxtHolidayDate{0, 0, 0};
};

// The digits of the year of a date in the plain-text export: four for an export of all events.
int txtExportYearDigits();

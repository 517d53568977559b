/*
 * Writes calendar records as semicolon-separated lines and splits such a file back into rows. The
 * constructor sets the format and opens the file; setLineOptions, writeHeader and writeEvent then
 * produce the lines. The header takes its weekday choice as an argument and the record lines take
 * theirs from setLineOptions, so both need the same value or the columns no longer match. readRow
 * and readAllRows share one cursor: rows already taken by readRow are missing from a later
 * readAllRows.
 */
#include "fileformats/CsvFile.h"

#include "event/Event.h"
#include "foundation/MessageBoxes.h"
#include "foundation/TextEscape.h"
#include "foundation/textstore/StringMgr.h"

namespace {

constexpr std::string_view csvLineEnd = "\r\n";
constexpr std::string_view whiteSpace = " \t\r\n\v\f";

bool isSeriesDefOfAppointments(const Event& i_event)
{
    return i_event.serAppType == SER_APP_DEF && i_event.evType == SERIAL_ETYPE && i_event.mainType == APP_MTYPE;
}

void showInvalidCall(const std::string& i_method)
{
    showPlainMsgBox(theStringMgr().getStr(programNameTextNum), "Invalid call of CsvFile::" + i_method + "()");
}

}  // namespace

CsvFile::CsvFile(const std::string& i_path)
{
    fileName = i_path;
    initFormat();
    initialOpen(i_path, OUT_FDIR, true);
}

void CsvFile::initFormat()
{
    // Cached rows and the reading place go together; keeping either would mix old rows into the
    // next read.
    rows.clear();
    rowCursor.reset();
    initExportFormat(';');
    formatId = 1;
}

std::optional<EventRecords> CsvFile::readAndCountAllEventLines(int&, int&, int)
{
    showInvalidCall("readAndCountAllEventLines");
    return std::nullopt;
}

void CsvFile::readAndCountRawLines(std::vector<std::string_view>&, bool)
{
    showInvalidCall("readAndCountRawLines");
}

void CsvFile::writeHeader(int, bool i_withWeekday)
{
    std::ostream& out = getStream();
    if (i_withWeekday)
        out << "Wochentag Beginn;Datum Beginn;Uhrzeit Beginn;Wochentag Ende;Datum Ende;Uhrzeit Ende;Betreff;Ort;Notiz";
    else
        out << "Datum Beginn;Uhrzeit Beginn;Datum Ende;Uhrzeit Ende;Betreff;Ort;Notiz";
    out << csvLineEnd;
}

bool CsvFile::writeEvent(const Event& i_event)
{
    std::ostream& out = getStream();
    i_event.writeCsvLine(out, exportFlag1);
    // Quoted like the line's other fields: a separator inside a text would shift the columns.
    if (isSeriesDefOfAppointments(i_event))
        out << ';' << quoteCsvField(i_event.getSeriesEndText(), fieldSeparator) << ';'
            << quoteCsvField(i_event.getRepeatText(), fieldSeparator);
    out << csvLineEnd;
    return true;
}

bool CsvFile::isCommentChar(char i_char) const
{
    return i_char == '#' || i_char == '/' || (i_char == ';' && fieldSeparator != ';');
}

bool CsvFile::isDataLine(std::string_view i_line) const
{
    const std::size_t first = i_line.find_first_not_of(whiteSpace);
    return first != std::string_view::npos && !isCommentChar(i_line[first]);
}

bool CsvFile::isDataLine(std::string& io_line) const
{
    if (!isDataLine(std::string_view(io_line)))
        return false;
    // The check above has found a character that is not white space, so the position cannot be
    // npos here.
    io_line.erase(0, io_line.find_first_not_of(whiteSpace));
    return true;
}

void CsvFile::setLineOptions(int i_seriesMode, bool i_withWeekday)
{
    seriesWriteMode = i_seriesMode;
    exportFlag1 = i_withWeekday;
}

std::optional<CsvRow> CsvFile::readRow()
{
    if (!rowCursor)
        rowCursor.emplace(getReadBytes());
    std::string_view raw;
    int numLines = 0;
    std::string line;
    do {
        if (!rowCursor->next(raw))
            return std::nullopt;
        // Skipped lines count too: two comment lines before the data line give numLines 3 in each
        // of its fields.
        ++numLines;
        line = raw;
    } while (!isDataLine(line));

    CsvRow row;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(fieldSeparator, start);
        // For the last field end is npos, and substr then stops at the line's end. "a;;b" gives
        // three fields, the second one empty.
        row.push_back({line.substr(start, end - start), numLines});
        if (end == std::string::npos)
            return row;
        start = end + 1;
    }
}

const std::vector<CsvRow>* CsvFile::readAllRows()
{
    // An empty vector also stands for "not read yet". The returned pointer refers to this member,
    // whose rows last until initFormat clears them.
    if (rows.empty()) {
        while (std::optional<CsvRow> row = readRow())
            rows.push_back(std::move(*row));
        numEventLines = static_cast<int>(rows.size());
    }
    return rows.empty() ? nullptr : &rows;
}

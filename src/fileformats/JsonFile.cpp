#include "fileformats/JsonFile.h"

#include "datetime/NowStamps.h"
#include "datetime/QorDateTime.h"
#include "dialogs/ScratchHintFlag.h"
#include "event/Event.h"
#include "fileformats/EventJsonEntry.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/PathParts.h"
#include "foundation/UsrError.h"
#include "foundation/textstore/StringMgr.h"
#include "store/CalendarBackups.h"
#include "store/EventStoreState.h"

#include <algorithm>
#include <array>
#include <sstream>

int progDataFmtNumber = 17;
std::string progDataFmtText = "1.7";
int jsonDataFmtVersDataFile = 17;
int readDataFmtNumber = 0;
std::string readDataFmtText;
bool isOldFormatFileRead = false;
std::string jsonProgName;
std::string jsonProgVers;
std::string jsonProgDate;
std::string jsonSaveTimeStamp;
std::string latestUidAppendix;
bool isUidAppendixUnread = true;
int fileNumEvents = -1;

namespace {

constexpr int textLimitNoticeTextNum = 227;
constexpr int versionTextNum = 331;
constexpr int releaseDateTextNum = 332;
constexpr int tooManyLines1TextNum = 782;
constexpr int tooManyLines2TextNum = 783;

constexpr int firstUidDataFmtNumber = 11;

constexpr std::size_t maxQuotedTextLen = 10000;
constexpr std::size_t maxQuotedNoteLen = 40000;
constexpr std::size_t maxNumberTextLen = 12;

const std::string commentStarLine = "// " + std::string(79, '*');

// The question before a file of an old data format is converted; 6 ends the program instead.
int askConvertOldDataFormat()
{
    const StringMgr& texts = theStringMgr();
    std::string text;
    for (int num = 800; num <= 809; ++num)
        text += texts.getStr(num);
    return showYesNoDlgBoundToSetting(texts.getStr(799), text, 800, 605, texts.getStr(810), texts.getStr(811), true,
                                      true, "", scratchHintFlag, true, 2);
}

// Entries with the time 24:00 were read as 00:00 of the next day: the file as it is on disk is
// copied aside first, then the user is told.
void show24hConversionNotice()
{
    std::string backupPath;
    const bool isBackedUp =
        copyDataFileToBackupFolder(backupPath, "-before-converting-events-with-time-format-24h00") == BackupResult::done;
    std::string text =
        "Es wurden " + intToStr(numEvents24hConverted) +
        std::string(" Event(s) mit einer Start- und/oder Endeuhrzeit von \"24:00 Uhr\" gefunden.\n\n"
                    "Dieses recht unübliche Zeitformat wird von Zandrel nicht mehr unterstützt. Die Uhrzeit der "
                    "betroffenen Events wurde auf \"00:00 Uhr\" gesetzt und das Datum um einen Tag hochgezählt.\n\n"
                    "Der effektive Zeitpunkt der so konvertierten Events hat sich dadurch NICHT geändert, denn beide "
                    "Formen sind nur unterschiedliche Darstellungsweisen des gleichen Zeitpunktes.\n\n"_w1252);
    if (isBackedUp) {
        text += "Die alte Kalenderdatei wurde gesichert im Verzeichnis:\n" + getDirPart(backupPath) + "\n\n" +
                "und dort unter dem Dateinamen:\n" + getFileNamePart(backupPath) + "\n";
    } else {
        text += "Die alte Kalenderdatei konnte NICHT gesichert werden.\n";
    }
    showMsgBoxDialog("Datum-/Uhrzeitformat musste konvertiert werden", text, 820, 547, false, true, NORMAL_MBKIND);
}

bool isKeyNameLetter(char i_ch)
{
    return i_ch >= 'A' && i_ch <= 'Z';
}

// Whether the double quote at i_pos closes the quoted value that the line holds there.
bool isClosingQuote(const std::string& i_line, std::size_t i_pos)
{
    if (i_line[i_pos - 1] != '\\')
        return true;
    // A value may be followed by more than one comma: an entry without a subject keeps the
    // comma of the pair before it.
    std::string_view rest = std::string_view(i_line).substr(i_pos + 1);
    const std::size_t numCommas = std::min(rest.find_first_not_of(','), rest.size());
    rest.remove_prefix(numCommas);
    if (numCommas > 0 && rest.size() >= 2 && rest[0] == '"' && isKeyNameLetter(rest[1]))
        return true;
    return rest == "}" || rest == "},";
}

std::string valueOf(const std::string& i_line, std::string_view i_key)
{
    std::string value;
    parseJsonFieldValue(i_line, i_key, value);
    return value;
}

// The value of a key, or of its old name when the key gives none.
std::string valueOrOldName(const std::string& i_line, std::string_view i_key, std::string_view i_oldKey)
{
    std::string value = valueOf(i_line, i_key);
    return value.empty() ? valueOf(i_line, i_oldKey) : value;
}

void readVersionData(const std::string& i_line)
{
    jsonProgName = valueOrOldName(i_line, "PRGNAME\":", "PROG_NAME\":");
    jsonProgVers = valueOrOldName(i_line, "PRGVERS\":", "PROG_VERSION\":");
    jsonProgDate = valueOrOldName(i_line, "PRGDATE\":", "PROG_DATE\":");
    std::string fmt = valueOrOldName(i_line, "DATA_FMT_VERS\":", "DATA_FMT_VERSION\":");
    if (!fmt.empty() && fmt.front() == 'V')
        fmt.erase(0, 1);
    const std::size_t dot = fmt.find('.');
    if (dot != std::string::npos) {
        readDataFmtNumber = static_cast<int>(10 * decStringToUint(fmt.substr(0, dot)) +
                                             decStringToUint(fmt.substr(dot + 1)));
        readDataFmtText = fmt;
    }
    jsonSaveTimeStamp = valueOrOldName(i_line, "LAST_SAVE_DT\":", "LAST_SAVE_TIMESTAMP\":");
    if (dot == std::string::npos) {
        throw UsrError("Invalid or missing data value(s) in field(s) DATA_FMT_VERS  or completely missing "
                       "field(s) DATA_FMT_VERS .",
                       0, 1);
    }
}

void readLatestUidAppendix(const std::string& i_line)
{
    if (isUidAppendixUnread && readDataFmtNumber >= lastOldDataFmtNumber)
        latestUidAppendix = valueOf(i_line, "LATEST_UIDAPPDIX\":");
    isUidAppendixUnread = false;
}

void readNumFileEvents(const std::string& i_line)
{
    const std::string value = valueOf(i_line, "NUM_FILE_EVENTS\":");
    if (!value.empty())
        fileNumEvents = static_cast<int>(decStringToUint(value));
}

// A double quote, a second one, a colon, a third and a fourth double quote, in this order.
bool isKeyValueLine(const std::string& i_line)
{
    std::size_t pos = 0;
    for (const char ch : std::string_view("\"\":\"\"")) {
        pos = i_line.find(ch, pos);
        if (pos == std::string::npos)
            return false;
        ++pos;
    }
    return true;
}

int countBraceBalance(const std::string& i_line)
{
    return static_cast<int>(std::count(i_line.begin(), i_line.end(), '{') -
                            std::count(i_line.begin(), i_line.end(), '}'));
}

}  // namespace

void parseJsonFieldValue(const std::string& i_line, std::string_view i_key, std::string& o_value)
{
    o_value.clear();
    const std::size_t keyPos = i_line.find(i_key);
    if (keyPos == std::string::npos)
        return;
    const std::size_t start = keyPos + i_key.size();
    std::size_t end = std::string::npos;
    const bool isQuoted = start < i_line.size() && i_line[start] == '"';
    if (isQuoted) {
        for (std::size_t pos = i_line.find('"', start + 1); pos != std::string::npos;
             pos = i_line.find('"', pos + 1)) {
            if (isClosingQuote(i_line, pos)) {
                end = pos;
                break;
            }
        }
    } else {
        end = i_line.find_first_of("},", start);
    }
    if (end == std::string::npos) {
        o_value = "Unknown value";
        throw UsrError("Unterminated JSON field or line", 0, 1);
    }
    if (isQuoted) {
        o_value = i_line.substr(start + 1, end - start - 1);
        if (i_key.find("NOTE") != std::string_view::npos) {
            if (o_value.size() > maxQuotedNoteLen)
                o_value.resize(maxQuotedNoteLen);
        } else if (i_key.find("TEXT") != std::string_view::npos || i_key.find("LOC") != std::string_view::npos) {
            if (o_value.size() > maxQuotedTextLen)
                o_value.resize(maxQuotedTextLen);
        }
        return;
    }
    if (end - start > maxNumberTextLen) {
        o_value = "Unknown value";
        throw UsrError("JSON number field exceeds the allowed maximum length", 0, 1);
    }
    o_value = i_line.substr(start, end - start);
}

JsonFile::JsonFile(const std::string& i_path, int i_direction, bool i_reportFailure)
{
    extraLineText = ",";
    doWriteHiddenInFull = doWriteHiddenEventsInFull.load() != 0;
    fileName = i_path;
    initFormat();
    initialOpen(i_path, i_direction, i_reportFailure);
}

void JsonFile::initFormat()
{
    fieldSeparator = ',';
    numEventLines = -1;
    numAllLines = -1;
    numDataLines = -1;
    numHeaderLines = 9;
    tooManyLinesText1 = theStringMgr().getStr(tooManyLines1TextNum);
    tooManyLinesText2 = theStringMgr().getStr(tooManyLines2TextNum);
    textLimitNotice = theStringMgr().getStr(textLimitNoticeTextNum);
    textLimitNoticeLen = static_cast<int>(textLimitNotice.size());
    exportFlag1 = false;
    seriesWriteMode = 2;
}

bool JsonFile::isDataLine(const std::string& i_line) const
{
    const std::size_t first = i_line.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos)
        return false;
    return i_line[first] != '#' && i_line[first] != '/';
}

void JsonFile::readAndCountRawLines(std::vector<std::string>& o_lines, bool i_force)
{
    if (numEventLines >= 0 && !i_force)
        return;
    o_lines.clear();
    int numOther = 0;
    int numEvents = 0;
    const std::string& bytes = getReadBytes();
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!isDataLine(line)) {
            ++numOther;
            continue;
        }
        if (line.find("\"DTSTART\":") != std::string::npos)
            ++numEvents;
        o_lines.push_back(std::move(line));
        if (numEvents > maxEventFileLines)
            throw UsrError(tooManyLinesText1 + fileName + tooManyLinesText2, 0, 1);
    }
    numEventLines = numEvents;
    numDataLines = static_cast<int>(o_lines.size());
    numAllLines = numDataLines + numOther;
}

void JsonFile::throwDataFileError(std::size_t i_lineIdx, const std::string& i_message) const
{
    throw UsrError("Error in data file \"" + fileName + "\"\nLine " +
                       std::to_string(static_cast<int>(i_lineIdx) + numHeaderLines + 1) + ":\n\n" + i_message,
                   0, 1);
}

void JsonFile::readBlock(std::string_view i_name, const std::vector<std::string>& i_lines, std::size_t& io_pos,
                         BlockReader i_reader) const
{
    std::size_t pos = io_pos;
    while (pos < i_lines.size() && i_lines[pos].find(i_name) == std::string::npos)
        ++pos;
    // A file without the block is damaged: reading on would take it for an empty calendar,
    // which the next save would write over the file.
    if (pos == i_lines.size())
        throwDataFileError(io_pos, "Missing data block " + std::string(i_name));
    while (pos < i_lines.size() && !isKeyValueLine(i_lines[pos]))
        ++pos;
    bool isAnyRead = false;
    for (; pos < i_lines.size() && isKeyValueLine(i_lines[pos]); ++pos) {
        try {
            i_reader(i_lines[pos]);
        } catch (const UsrError& error) {
            throwDataFileError(pos, error.getMessage());
        }
        isAnyRead = true;
    }
    io_pos = isAnyRead ? pos - 1 : pos;
}

std::optional<std::vector<Event>> JsonFile::readAndCountAllEventLines(int& io_numNormal, int& io_numSerial,
                                                                     int i_readOption)
{
    std::vector<std::string> lines;
    readAndCountRawLines(lines, false);
    std::vector<Event> events;
    if (numEventLines <= 0)
        return events;

    std::size_t pos = 0;
    for (int balance = 0; pos < lines.size();) {
        balance += countBraceBalance(lines[pos++]);
        if (balance > 0)
            break;
    }
    readBlock("VERSION_DATA", lines, pos, readVersionData);
    if (readDataFmtNumber <= lastOldDataFmtNumber) {
        isOldFormatFileRead = true;
        if (i_readOption == 1)
            return std::nullopt;
    }
    if (i_readOption == 0) {
        jsonDataFmtVersDataFile = readDataFmtNumber;
        if (readDataFmtNumber <= lastOldDataFmtNumber && progDataFmtNumber > lastOldDataFmtNumber) {
            if (askConvertOldDataFormat() == IDYES_MBRESULT) {
                wasConversionDeclined = true;
                return std::nullopt;
            }
            backupBeforeFormatConversion();
        }
    }
    if (readDataFmtNumber >= firstUidDataFmtNumber && readDataFmtNumber <= lastOldDataFmtNumber)
        readBlock("UID_DATA", lines, pos, readLatestUidAppendix);
    else if (readDataFmtNumber > lastOldDataFmtNumber)
        readBlock("EVENT_APPENDIXES", lines, pos, readNumFileEvents);

    while (pos < lines.size() && lines[pos].find("EVENT_DATA") == std::string::npos)
        ++pos;
    if (pos == lines.size())
        throwDataFileError(pos, "Missing data block EVENT_DATA");
    const std::size_t first = pos + 1;

    resetEventReadCounters();
    const bool importMark = isImportRunning && i_readOption == 1;
    events.reserve(static_cast<std::size_t>(numEventLines));
    const std::size_t end = first + static_cast<std::size_t>(numEventLines);
    for (std::size_t i = first; i < end && i < lines.size(); ++i) {
        const bool isListEnd = lines[i] == "]";
        if (isListEnd && (i + 1 >= lines.size() || lines[i + 1] == "}" || i + 1 >= static_cast<std::size_t>(numEventLines)))
            break;
        Event& event = events.emplace_back();
        try {
            if (!isListEnd)
                event.readFromJsonLine(lines[i], importMark);
            if (event.evType == NORMAL_ETYPE)
                ++io_numNormal;
            else if (event.evType == SERIAL_ETYPE)
                ++io_numSerial;
            else
                throw UsrError("Unknown EventType when reading EventData input file", 0, 1);
        } catch (const UsrError& error) {
            throw UsrError("Error in EventDataFile \"" + fileName + "\"\nLine " +
                               std::to_string(static_cast<int>(i) + numHeaderLines + 1) + ":\n\n" +
                               error.getMessage() + "\n\nProgram is aborted!",
                           0, 1);
        }
    }
    if (numEvents24hConverted > 0)
        show24hConversionNotice();
    if (numVeryOldReminders > 0)
        markEventDataModified();
    return events;
}

void JsonFile::writeHeader(int i_numEvents, bool)
{
    const std::array<int, 6> now = getNowParts();
    CDate today;
    today.setToday();
    const std::string version = theStringMgr().getStr(versionTextNum);
    const std::string releaseText = theStringMgr().getStr(releaseDateTextNum);
    int day = 0;
    int month = 0;
    int year = 0;
    if (releaseText.size() >= 10) {
        day = atoiStr(releaseText.substr(0, 2));
        month = atoiStr(releaseText.substr(3, 2));
        year = atoiStr(releaseText.substr(6, 4));
    }
    const std::string releaseDate = CDate(day, month, year).getCompactDateStr();
    const std::string saveDate = CDate(now[0], now[1], now[2]).getDateStr(4);
    const std::string saveTime = intToStrPadded(now[3], 2, true) + ":" + intToStrPadded(now[4], 2, true);

    std::ostream& out = getStream();
    const std::string_view end = jsonLineEnd;
    out << commentStarLine << end
        << "// WARNING: DON'T CHANGE THIS FILE MANUALLY! IT WAS WRITTEN AUTOMATICALLY" << end
        << "//          AND CHANGES COULD EFFECT THE CORRECT OPERATION OF ZANDREL!" << end << commentStarLine << end
        << "//" << end << "// This data file was written by Zandrel " << version << end
        << "// Data format version of this data file is V" << progDataFmtText << end
        << "// Last data save was on " << saveDate << " at " << saveTime << " of local time" << end << end
        << "{" << end << "  \"VERSION_DATA\":" << end << "    {\"PRGNAME\":\"" << exeFileNameStr
        << "\",\"PRGVERS\":\"" << version << "\",\"PRGDATE\":\"" << releaseDate << "\",\"DATA_FMT_VERS\":\""
        << progDataFmtText << "\",\"LAST_SAVE_DT\":\"" << getNowUtcIcalStampStr() << "\"}," << end
        << "  \"EVENT_APPENDIXES\":" << end << "    {\"NUM_FILE_EVENTS\":\"" << intToStr(i_numEvents) << "\"}," << end
        << "  \"EVENT_DATA\":[" << end;
}

bool JsonFile::writeEvent(const Event& i_event)
{
    return i_event.writeJsonLine(getStream(), seriesWriteMode, doWriteHiddenInFull);
}

void JsonFile::writeExtraLine()
{
    getStream() << extraLineText << jsonLineEnd;
}

void JsonFile::writeEmptyLine()
{
    getStream() << jsonLineEnd;
}

void JsonFile::writeTrailer()
{
    getStream() << "  ]" << jsonLineEnd << "}" << jsonLineEnd;
}

bool JsonFile::wasReadAborted() const
{
    return isOldFormatFileRead;
}

void JsonFile::clearReadAborted()
{
    isOldFormatFileRead = false;
}

bool writeCalendarDataFile(const std::string& i_path, const std::vector<Event>& i_records, FileBytesWriter i_writer)
{
    JsonFile file(i_path, OUT_FDIR, false);
    file.bytesWriter = i_writer;
    file.setFileOptions(1, 0, 2, false, false);
    file.doWriteHiddenInFull = true;
    file.writeHeader(static_cast<int>(i_records.size()), false);
    bool isAnyWritten = false;
    for (const Event& record : i_records) {
        std::ostringstream entry;
        if (!record.writeJsonLine(entry, file.seriesWriteMode, file.doWriteHiddenInFull))
            continue;
        if (isAnyWritten)
            file.writeExtraLine();
        file.getStream() << entry.view();
        isAnyWritten = true;
    }
    file.writeEmptyLine();
    file.writeTrailer();
    for (const Event& record : i_records)
        record.serDef->isWrittenToFile = false;
    return file.closeFile();
}

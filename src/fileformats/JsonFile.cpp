#include "fileformats/JsonFile.h"

#include "datetime/NowStamps.h"
#include "datetime/QorDateTime.h"
#include "messages/ScratchHintFlag.h"
#include "event/Event.h"
#include "fileformats/CalendarEntrySnapshot.h"
#include "fileformats/CalendarFileDamage.h"
#include "fileformats/CalendarFileShape.h"
#include "fileformats/DataFileError.h"
#include "fileformats/EventJsonEntry.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/FileBehindLink.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/PathParts.h"
#include "foundation/StandIns.h"
#include "foundation/UsrError.h"
#include "foundation/WorkInParts.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/FileNameParts.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "store/EventArray.h"
#include "store/EventStoreState.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <utility>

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

constexpr int versionTextNum = 331;
constexpr int releaseDateTextNum = 332;

constexpr int firstUidDataFmtNumber = 11;
// The read of countListedEntries: the frame and the list of entries, as the load reads them, but
// none of the entries and nothing asked.
constexpr int listCheckReadOption = 2;

constexpr std::size_t maxNumberTextLen = 12;

const std::string commentStarLine = "// " + std::string(79, '*');
// The two lines that close the list of entries and the file.
constexpr std::string_view trailerText = "  ]\r\n}\r\n";

constexpr std::string_view cutShortText =
    "Die Datei endet, bevor die Liste der Events abgeschlossen ist; sie wurde offenbar abgeschnitten.";

// Whether the data lines from i_first on end with the two lines that close the list and the file.
bool isListClosed(const std::vector<std::string_view>& i_lines, std::size_t i_first)
{
    const std::size_t numLines = i_lines.size();
    return numLines >= i_first + 2 && trimBlanks(i_lines[numLines - 2]) == "]" &&
           trimBlanks(i_lines[numLines - 1]) == "}";
}

// Why the bytes are no text of a calendar file, in whole sentences; empty when they are.
std::string foreignTextReason(std::string_view i_bytes)
{
    if (const std::string_view encoding = foreignTextEncodingOf(i_bytes); !encoding.empty()) {
        return "Sie ist als " + std::string(encoding) +
               "-Text gespeichert. Zandrel liest Kalenderdateien nur in ihrer eigenen Zeichenkodierung "
               "Windows-1252.";
    }
    // A file that a crash or a power cut left unwritten often holds nothing but zero bytes.
    if (i_bytes.find('\0') != std::string_view::npos)
        return std::string("Sie enthält Null-Bytes, die in keiner Textdatei stehen; sie wurde offenbar nicht "
                           "vollständig geschrieben oder ist keine Kalenderdatei."_w1252);
    return {};
}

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

// Entries with the time 24:00 were read as 00:00 of the next day: a dated full backup of the file
// as it is on disk is made first, then the user is told. A save before the copy cannot run while
// the file is still being read, and would leave no copy of the unconverted file.
void show24hConversionNotice()
{
    std::string backupPath;
    const bool isBackedUp = makeDatedFullBackupOfFile(backupPath, evDataFileFullPathStr,
                                                      "-before-converting-events-with-time-format-24h00") ==
                            BackupResult::done;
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
bool isClosingQuote(std::string_view i_line, std::size_t i_pos)
{
    if (i_line[i_pos - 1] != '\\')
        return true;
    // A value may be followed by more than one comma: an entry without a subject keeps the
    // comma of the pair before it.
    std::string_view rest = i_line.substr(i_pos + 1);
    const std::size_t numCommas = std::min(rest.find_first_not_of(','), rest.size());
    rest.remove_prefix(numCommas);
    if (numCommas > 0 && rest.size() >= 2 && rest[0] == '"' && isKeyNameLetter(rest[1]))
        return true;
    return rest == "}" || rest == "},";
}

std::string valueOf(std::string_view i_line, std::string_view i_key)
{
    std::string value;
    parseJsonFieldValue(i_line, i_key, value);
    return value;
}

// The value of a key, or of its old name when the key gives none.
std::string valueOrOldName(std::string_view i_line, std::string_view i_key, std::string_view i_oldKey)
{
    std::string value = valueOf(i_line, i_key);
    return value.empty() ? valueOf(i_line, i_oldKey) : value;
}

void readVersionData(std::string_view i_line)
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

void readLatestUidAppendix(std::string_view i_line)
{
    if (isUidAppendixUnread && readDataFmtNumber >= lastOldDataFmtNumber)
        latestUidAppendix = valueOf(i_line, std::string(latestUidAppendixKeyStr) + "\":");
    isUidAppendixUnread = false;
}

// A line of a block that is checked, not read.
void ignoreBlockLine(std::string_view) {}

void readNumFileEvents(std::string_view i_line)
{
    const std::string value = valueOf(i_line, "NUM_FILE_EVENTS\":");
    if (!value.empty())
        fileNumEvents = static_cast<int>(decStringToUint(value));
}

// A double quote, a second one, a colon, a third and a fourth double quote, in this order.
bool isKeyValueLine(std::string_view i_line)
{
    std::size_t pos = 0;
    for (const char ch : std::string_view("\"\":\"\"")) {
        pos = i_line.find(ch, pos);
        if (pos == std::string_view::npos)
            return false;
        ++pos;
    }
    return true;
}

int countBraceBalance(std::string_view i_line)
{
    return static_cast<int>(std::count(i_line.begin(), i_line.end(), '{') -
                            std::count(i_line.begin(), i_line.end(), '}'));
}

}  // namespace

JsonValueSpan jsonValueSpanAt(std::string_view i_line, std::size_t i_start)
{
    JsonValueSpan span;
    span.start = i_start;
    span.isQuoted = i_start < i_line.size() && i_line[i_start] == '"';
    if (span.isQuoted) {
        for (std::size_t pos = i_line.find('"', i_start + 1); pos != std::string_view::npos;
             pos = i_line.find('"', pos + 1)) {
            if (isClosingQuote(i_line, pos)) {
                span.end = pos;
                break;
            }
        }
    } else {
        span.end = i_line.find_first_of("},", i_start);
    }
    return span;
}

std::string_view jsonValueOf(std::string_view i_line, const JsonValueSpan& i_span, std::size_t i_quotedLimit)
{
    if (i_span.end == std::string_view::npos)
        throw UsrError("Unterminated JSON field or line", 0, 1);
    if (i_span.isQuoted)
        return headOfWholeChars(i_line.substr(i_span.start + 1, i_span.end - i_span.start - 1), i_quotedLimit);
    if (i_span.end - i_span.start > maxNumberTextLen)
        throw UsrError("JSON number field exceeds the allowed maximum length", 0, 1);
    return i_line.substr(i_span.start, i_span.end - i_span.start);
}

namespace {

// The value of the key i_key that stands at i_keyPos (see parseJsonFieldValue).
std::string_view jsonValueAt(std::string_view i_line, std::string_view i_key, std::size_t i_keyPos)
{
    return jsonValueOf(i_line, jsonValueSpanAt(i_line, i_keyPos + i_key.size()), jsonQuotedValueLimit(i_key));
}

constexpr std::string_view keyEnd = "\":";

}  // namespace

void parseJsonFieldValue(std::string_view i_line, std::string_view i_key, std::string& o_value)
{
    o_value.clear();
    const std::size_t keyPos = i_line.find(i_key);
    if (keyPos == std::string_view::npos)
        return;
    try {
        o_value = jsonValueAt(i_line, i_key, keyPos);
    } catch (const UsrError&) {
        o_value = "Unknown value";
        throw;
    }
}

namespace {

constexpr std::size_t tailBytes = sizeof(std::uint64_t);

// The up to eight characters of i_text that end at i_end, in the high bytes of a word (the last
// character in the highest byte); the bytes before the text's start stay 0.
std::uint64_t tailBefore(std::string_view i_text, std::size_t i_end)
{
    std::uint64_t tail = 0;
    if (i_end >= tailBytes) {
        std::memcpy(&tail, i_text.data() + i_end - tailBytes, tailBytes);
        return tail;
    }
    // Shifted in one by one, the first character ending up lowest.
    for (std::size_t pos = 0; pos < i_end; ++pos)
        tail = tail >> 8 | std::uint64_t{static_cast<unsigned char>(i_text[pos])} << 56;
    return tail;
}

// The bytes of tailBefore that a name of i_length characters fills.
std::uint64_t tailMask(std::size_t i_length)
{
    return i_length >= tailBytes ? ~std::uint64_t{0} : ~std::uint64_t{0} << (8 * (tailBytes - i_length));
}

}  // namespace

namespace {

// Names of at least this many characters are found through the buckets.
constexpr std::size_t bucketNameLength = 4;

// The bucket of a place by the four characters before it.
std::size_t bucketOf(std::uint64_t i_tail)
{
    return static_cast<std::uint32_t>(i_tail >> 32) * 0x9E3779B1U >> 27;
}

// The bytes of one part of the file, written into its stretch of the file's block; what does not
// fit there goes on in a text of its own.
class PartBytes {
public:
    PartBytes(char* i_stretch, std::size_t i_room) : stretch(i_stretch), room(i_room) {}

    void append(std::string_view i_bytes)
    {
        if (overflow.empty() && i_bytes.size() <= room - used) {
            std::memcpy(stretch + used, i_bytes.data(), i_bytes.size());
            used += i_bytes.size();
        } else {
            overflow += i_bytes;
        }
    }

    std::string_view inStretch() const { return {stretch, used}; }
    const std::string& beyondStretch() const { return overflow; }

private:
    char* stretch;
    std::size_t room;
    std::size_t used = 0;
    std::string overflow;
};

// Entries first..last, each but the very first after its separator, appended to io_bytes. Each
// entry is made in a small text that stays in the cache and is then copied on whole.
void appendEntryRange(PartBytes& io_bytes, const CalendarEntrySnapshot& i_entries, std::size_t i_first,
                      std::size_t i_last, const JsonEntryOptions& i_options)
{
    CalendarEntrySnapshot::RestoredRecord record;
    std::string entry;
    for (std::size_t i = i_first; i < i_last; ++i) {
        entry.clear();
        if (i > 0) {
            entry += jsonEntrySeparator;
            entry += jsonLineEnd;
        }
        i_entries.restore(i, record);
        record.get().appendJsonEntry(entry, 2, i_options);
        io_bytes.append(entry);
    }
}

// The file's bytes: the head, the entries and the trailer. A large calendar is formatted in parts
// on several threads while the caller waits: the snapshot is only read. i_maxParts 1 formats on
// the caller's thread alone. Each part writes into its own stretch of one block (an entry takes
// about its texts and some two hundred bytes), and the stretches are then moved together, so that
// the bytes are neither made in texts of their own nor copied into fresh memory page by page. The
// block lies in huge pages and goes back to the system when freed: kept as a spare it would stay
// resident beside the loaded calendar. A part that outgrew its stretch makes the file be put
// together in a new block.
FileBytes formatFileInParts(std::string_view i_head, const CalendarEntrySnapshot& i_entries,
                            const JsonEntryOptions& i_options, std::size_t i_maxParts)
{
    const std::size_t numParts = numWorkParts(i_entries.size(), 8192, i_maxParts);
    const auto firstOf = [&](std::size_t i_part) { return workPartStart(i_entries.size(), i_part, numParts); };
    std::vector<std::size_t> stretchAt(numParts + 1, i_head.size());
    for (std::size_t part = 0; part < numParts; ++part)
        stretchAt[part + 1] = stretchAt[part] + 256 * (firstOf(part + 1) - firstOf(part)) +
                              i_entries.textBytes(firstOf(part), firstOf(part + 1));
    const std::size_t tailBytes = jsonLineEnd.size() + trailerText.size();
    FileBytes bytes;
    bytes.reserve(stretchAt[numParts] + tailBytes, false);
    std::vector<PartBytes> parts;
    parts.reserve(numParts);
    for (std::size_t part = 0; part < numParts; ++part)
        parts.emplace_back(bytes.data() + stretchAt[part], stretchAt[part + 1] - stretchAt[part]);
    runWorkParts(numParts, numParts, [&](std::size_t i_part) {
        appendEntryRange(parts[i_part], i_entries, firstOf(i_part), firstOf(i_part + 1), i_options);
    });

    const bool isAnyOverflow = std::any_of(parts.begin(), parts.end(),
                                           [](const PartBytes& i_part) { return !i_part.beyondStretch().empty(); });
    std::size_t size = i_head.size() + tailBytes;
    for (const PartBytes& part : parts)
        size += part.inStretch().size() + part.beyondStretch().size();
    FileBytes whole;
    if (isAnyOverflow)
        whole.reserve(size, false);
    FileBytes& target = isAnyOverflow ? whole : bytes;
    // Each stretch lies at or after the place it moves to, so that moving them one after the other
    // in their order overwrites nothing still to be moved.
    char* out = target.data();
    const auto put = [&out](std::string_view i_text) {
        std::memmove(out, i_text.data(), i_text.size());
        out += i_text.size();
    };
    put(i_head);
    for (const PartBytes& part : parts) {
        put(part.inStretch());
        put(part.beyondStretch());
    }
    put(jsonLineEnd);
    put(trailerText);
    target.setSize(size);
    return std::move(target);
}

// The entry lines read into their records, a large file in parts on several threads while the
// caller waits; what each read leaves to the caller goes to its follow-up. Returns how many normal
// records and series the lines gave, up to the first line with an error.
std::pair<int, int> readEntryLinesInParts(std::span<const std::string_view> i_lines, EventRecords& o_events,
                                          std::vector<EntryReadFollowUp>& o_followUps, bool i_importMark)
{
    constexpr std::size_t minLinesPerPart = 2048;
    constexpr std::size_t maxParts = 64;
    const std::size_t numParts = numWorkParts(i_lines.size(), minLinesPerPart, maxParts);
    std::vector<std::pair<int, int>> partCounts(numParts);
    runWorkParts(numParts, numParts, [&](std::size_t i_part) {
        // Counted here and stored once: the parts' counts share a cache line.
        int numNormal = 0;
        int numSerial = 0;
        const std::size_t end = workPartStart(i_lines.size(), i_part + 1, numParts);
        for (std::size_t i = workPartStart(i_lines.size(), i_part, numParts); i < end; ++i) {
            o_followUps[i] = readEntryLineFields(o_events[i], i_lines[i], i_importMark);
            // The caller stops at the first error: the lines after it are not needed.
            if (o_followUps[i].error)
                break;
            ++(o_events[i].evType == SERIAL_ETYPE ? numSerial : numNormal);
        }
        partCounts[i_part] = {numNormal, numSerial};
    });
    std::pair<int, int> counts;
    for (const auto& [numNormal, numSerial] : partCounts) {
        counts.first += numNormal;
        counts.second += numSerial;
    }
    return counts;
}

// Whether each entry line reads without an error as a record of a kind the calendar holds, read
// as the load reads the lines of a file of the data format i_dataFmtNumber; nothing is kept.
bool isEveryEntryReadable(std::span<const std::string_view> i_lines, int i_dataFmtNumber)
{
    EventRecords records(i_lines.size());
    std::vector<EntryReadFollowUp> followUps(i_lines.size());
    const int loadedDataFmtNumber = std::exchange(jsonDataFmtVersDataFile, i_dataFmtNumber);
    readEntryLinesInParts(i_lines, records, followUps, false);
    jsonDataFmtVersDataFile = loadedDataFmtNumber;
    for (std::size_t i = 0; i < i_lines.size(); ++i) {
        if (followUps[i].error || (records[i].evType != NORMAL_ETYPE && records[i].evType != SERIAL_ETYPE))
            return false;
    }
    return true;
}

}  // namespace

JsonLineKeys::JsonLineKeys(std::string_view i_line) : line(i_line)
{
    // Colons are fewer than double quotes: each one after a double quote ends a pair.
    for (std::size_t colon = line.find(':', 1); colon != std::string_view::npos; colon = line.find(':', colon + 1)) {
        if (line[colon - 1] != '"')
            continue;
        if (numPairs == maxPairs) {
            isSearched = true;
            return;
        }
        pairPositions[numPairs] = static_cast<std::uint32_t>(colon - 1);
        pairTails[numPairs++] = tailBefore(line, colon - 1);
    }
    firstInBucket.fill(noPair);
    for (std::size_t i = numPairs; i-- > 0;) {
        const std::size_t bucket = bucketOf(pairTails[i]);
        nextInBucket[i] = firstInBucket[bucket];
        firstInBucket[bucket] = static_cast<std::uint8_t>(i);
    }
}

std::size_t JsonLineKeys::findKey(std::string_view i_key) const
{
    const std::size_t nameLength = i_key.size() - std::min(i_key.size(), keyEnd.size());
    if (isSearched || nameLength < bucketNameLength || !i_key.ends_with(keyEnd))
        return line.find(i_key);
    // The key text ends where a pair stands; the first pair at which it fits is where the key
    // first occurs. Only the pairs after the same four characters need a look.
    const std::uint64_t mask = tailMask(nameLength);
    const std::uint64_t keyTail = tailBefore(i_key, nameLength) & mask;
    for (std::size_t i = firstInBucket[bucketOf(keyTail)]; i != noPair; i = nextInBucket[i]) {
        if ((pairTails[i] & mask) != keyTail)
            continue;
        const std::size_t pairPos = pairPositions[i];
        if (pairPos >= nameLength && (nameLength <= tailBytes ||
                                      line.compare(pairPos - nameLength, nameLength, i_key.substr(0, nameLength)) == 0))
            return pairPos - nameLength;
    }
    return std::string_view::npos;
}

std::optional<std::string_view> JsonLineKeys::find(std::string_view i_key) const
{
    const std::size_t keyPos = findKey(i_key);
    if (keyPos == std::string_view::npos)
        return std::nullopt;
    return jsonValueAt(line, i_key, keyPos);
}

namespace {

JsonEntryOptions calendarEntryOptions()
{
    return {doWriteHiddenEventsInFull.load() != 0, CfgVars::doWriteAllJsonFields, CfgVars::birthdayShowTextIdx};
}

}  // namespace

JsonFile::JsonFile(const std::string& i_path, int i_direction, bool i_reportFailure)
    : JsonFile(toFsPath(i_path), i_direction, i_reportFailure, calendarEntryOptions())
{
}

JsonFile::JsonFile(const std::string& i_path, int i_direction, bool i_reportFailure,
                   const JsonEntryOptions& i_entryOptions)
    : JsonFile(toFsPath(i_path), i_direction, i_reportFailure, i_entryOptions)
{
}

JsonFile::JsonFile(const std::filesystem::path& i_file)
    : JsonFile(i_file, IN_FDIR, true, calendarEntryOptions())
{
}

JsonFile::JsonFile(const std::filesystem::path& i_file, int i_direction, bool i_reportFailure,
                   const JsonEntryOptions& i_entryOptions)
    : entryOptions(i_entryOptions)
{
    extraLineText = std::string(jsonEntrySeparator);
    initFormat();
    initialOpen(i_file, i_direction, i_reportFailure);
}

void JsonFile::initFormat()
{
    fieldSeparator = ',';
    resetReadCounts();
    numHeaderLines = 9;
    exportFlag1 = false;
    seriesWriteMode = 2;
}

bool JsonFile::isDataLine(std::string_view i_line) const
{
    return isCalendarDataLine(i_line);
}

void JsonFile::readAndCountRawLines(std::vector<std::string_view>& o_lines, bool i_force)
{
    std::vector<EntryLineShape> shapes;
    readAndCountDataLines(o_lines, shapes, i_force);
}

void JsonFile::readAndCountDataLines(std::vector<std::string_view>& o_lines, std::vector<EntryLineShape>& o_shapes,
                                     bool i_force)
{
    if (numEventLines >= 0 && !i_force)
        return;
    // Event lines are counted, not the frame, comment and blank lines around them, so that a
    // calendar saved with as many events as a file may hold loads again.
    CalendarFileLines lines = splitCalendarFileLines(getReadBytes(), maxEventFileLines);
    if (lines.numEntryStarts > maxEventFileLines)
        throwTooManyLines();
    o_lines = std::move(lines.dataLines);
    o_shapes = std::move(lines.dataLineShapes);
    numEventLines = static_cast<int>(lines.numEntryStarts);
    numDataLines = static_cast<int>(o_lines.size());
    numAllLines = numDataLines + static_cast<int>(lines.numOtherLines);
}

void JsonFile::throwDataFileError(std::size_t i_lineIdx, const std::string& i_message) const
{
    throw DataFileError("Error in data file \"" + fileName + "\"\nLine " +
                        std::to_string(static_cast<int>(i_lineIdx) + numHeaderLines + 1) + ":\n\n" + i_message);
}

void JsonFile::readBlock(std::string_view i_name, const std::vector<std::string_view>& i_lines, std::size_t& io_pos,
                         BlockReader i_reader) const
{
    std::size_t pos = io_pos;
    while (pos < i_lines.size() && i_lines[pos].find(i_name) == std::string_view::npos)
        ++pos;
    // A file without the block is damaged: reading on would take it for an empty calendar,
    // which the next save would write over the file.
    if (pos == i_lines.size())
        throw CalendarFileDamage(fileName, "Es fehlt der Block " + std::string(i_name) + ".", -1);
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

bool JsonFile::readDataLinesOfEvents(std::vector<std::string_view>& o_lines, std::vector<EntryLineShape>& o_shapes)
{
    // Each read tells of its own file: an old calendar read before refuses no later file without
    // events, which never reaches the data format's block.
    isOldFormatFileRead = false;
    readAndCountDataLines(o_lines, o_shapes, false);
    // The file is not there: a calendar without events, which announces none. One that is there
    // but cannot be read was refused by the caller.
    fileNumEvents = -1;
    if (hasOpenFailed)
        return false;
    // Before the event lines are counted: in such bytes none is found, and an empty calendar saved
    // over them would lose the file.
    if (const std::string reason = foreignTextReason(getReadBytes()); !reason.empty())
        throw CalendarFileDamage(fileName, reason, -1);
    return true;
}

std::optional<EventRecords> JsonFile::readAndCountAllEventLines(int& io_numNormal, int& io_numSerial,
                                                               int i_readOption)
{
    std::vector<std::string_view> lines;
    std::vector<EntryLineShape> shapes;
    const ReadBytesRelease release{*this};
    if (!readDataLinesOfEvents(lines, shapes))
        return EventRecords();
    if (numEventLines == 0)
        return readEmptyCalendar(lines, i_readOption);
    return readEventsFromLines(lines, shapes, io_numNormal, io_numSerial, i_readOption);
}

std::size_t JsonFile::countListedEntries()
{
    std::vector<std::string_view> lines;
    std::vector<EntryLineShape> shapes;
    const ReadBytesRelease release{*this};
    if (!readDataLinesOfEvents(lines, shapes))
        return 0;
    if (numEventLines == 0) {
        readEmptyCalendar(lines, listCheckReadOption);
        return 0;
    }
    const std::optional<EntryList> list = readFrame(lines, shapes, listCheckReadOption);
    return list->end - list->first;
}

bool JsonFile::readsEveryEntry()
{
    std::vector<std::string_view> lines;
    std::vector<EntryLineShape> shapes;
    const ReadBytesRelease release{*this};
    try {
        if (!readDataLinesOfEvents(lines, shapes) || lines.empty())
            return false;
        const std::optional<EntryList> list = readFrame(lines, shapes, listCheckReadOption);
        const std::span<const std::string_view> entries = std::span(lines).subspan(list->first, list->end - list->first);
        return (fileNumEvents < 0 || fileNumEvents == static_cast<int>(entries.size())) &&
               isEveryEntryReadable(entries, readDataFmtNumber);
    } catch (const UsrError&) {
        return false;
    }
}

EventRecords JsonFile::readEmptyCalendar(const std::vector<std::string_view>& i_lines, int i_readOption) const
{
    if (!i_lines.empty() && !isListClosed(i_lines, 0))
        throw CalendarFileDamage(fileName, std::string(cutShortText), -1);
    // A header, where the file has one, gives its data format, its save time and the count it
    // stored, read as in a full calendar, also by a check of the file.
    const auto holds = [&i_lines](std::string_view i_block) {
        return std::any_of(i_lines.begin(), i_lines.end(), [i_block](std::string_view i_line) {
            return i_line.find(i_block) != std::string_view::npos;
        });
    };
    int dataFmtNumber = progDataFmtNumber;
    if (holds("VERSION_DATA")) {
        std::size_t pos = 0;
        readBlock("VERSION_DATA", i_lines, pos, readVersionData);
        dataFmtNumber = readDataFmtNumber;
    }
    // Without events an older format has nothing to convert; a newer one has parts a save would
    // lose, which the question for a newer format keeps from being saved.
    if (i_readOption == 0)
        jsonDataFmtVersDataFile = std::max(dataFmtNumber, progDataFmtNumber);
    if (holds("EVENT_APPENDIXES")) {
        std::size_t pos = 0;
        readBlock("EVENT_APPENDIXES", i_lines, pos, readNumFileEvents);
    }
    return EventRecords();
}

namespace {

// The whole entries with a start in i_lines[i_first, i_end), by the kind each reads as: what a
// damaged file holds that could be read.
std::pair<int, int> countWholeEntryKinds(const std::vector<std::string_view>& i_lines,
                                         const std::vector<EntryLineShape>& i_shapes, std::size_t i_first,
                                         std::size_t i_end)
{
    int numNormal = 0;
    int numSerial = 0;
    for (std::size_t i = i_first; i < i_end; ++i) {
        const EntryLineShape& shape = i_shapes[i];
        if (!shape.isWhole || shape.isJoined || !shape.hasStart)
            continue;
        Event record;
        readEntryLineFields(record, i_lines[i], false);
        numNormal += record.evType == NORMAL_ETYPE ? 1 : 0;
        numSerial += record.evType == SERIAL_ETYPE ? 1 : 0;
    }
    return {numNormal, numSerial};
}

}  // namespace

JsonFile::EntryList JsonFile::findEntryList(const std::vector<std::string_view>& i_lines,
                                            const std::vector<EntryLineShape>& i_shapes, std::size_t i_pos) const
{
    while (i_pos < i_lines.size() && i_lines[i_pos].find("EVENT_DATA") == std::string_view::npos)
        ++i_pos;
    if (i_pos == i_lines.size())
        throw CalendarFileDamage(fileName, "Es fehlt der Block EVENT_DATA.", -1);
    // The list runs up to the two lines that close it and the file; a file cut short lacks them.
    const std::size_t first = i_pos + 1;
    const std::size_t numLines = i_lines.size();
    const bool isClosed = isListClosed(i_lines, first);
    const EntryList list{first, isClosed ? numLines - 2 : numLines};

    int numWhole = 0;
    int numWholeEvents = 0;
    std::string damagedLine;
    for (std::size_t i = list.first; i < list.end; ++i) {
        const EntryLineShape& shape = i_shapes[i];
        if (shape.isWhole && !shape.isJoined) {
            ++numWhole;
            numWholeEvents += shape.hasStart ? 1 : 0;
        } else if (damagedLine.empty()) {
            damagedLine = "Zeile " + std::to_string(static_cast<int>(i) + numHeaderLines + 1);
            damagedLine += shape.isJoined ? " enthält mehr als ein Event."_w1252
                                          : " enthält kein vollständiges Event."_w1252;
        }
    }
    std::string damage;
    if (!isClosed)
        damage = cutShortText;
    else if (!damagedLine.empty())
        damage = damagedLine;
    // Every event line of the file must lie in the list. Whole entries lost from it leave it
    // whole: the load compares the count the header stored with the events read.
    else if (numWholeEvents != numEventLines)
        damage = "Nicht jede Event-Zeile der Datei liegt in der Liste der Events.";
    if (!damage.empty()) {
        CalendarFileDamage error(fileName, damage, numWhole);
        const auto [numNormal, numSerial] = countWholeEntryKinds(i_lines, i_shapes, list.first, list.end);
        error.setNumReadByKind(numNormal, numSerial);
        throw error;
    }
    return list;
}

std::optional<JsonFile::EntryList> JsonFile::readFrame(const std::vector<std::string_view>& i_lines,
                                                       const std::vector<EntryLineShape>& i_shapes,
                                                       int i_readOption) const
{
    std::size_t pos = 0;
    for (int balance = 0; pos < i_lines.size();) {
        balance += countBraceBalance(i_lines[pos++]);
        if (balance > 0)
            break;
    }
    readBlock("VERSION_DATA", i_lines, pos, readVersionData);
    const bool isOldFormat = readDataFmtNumber <= lastOldDataFmtNumber;
    isOldFormatFileRead = isOldFormat;
    if (isOldFormat && i_readOption == 1)
        return std::nullopt;
    // The UID appendix is the loaded calendar's only: a check of a file takes nothing from it.
    if (readDataFmtNumber >= firstUidDataFmtNumber && isOldFormat)
        readBlock("UID_DATA", i_lines, pos, i_readOption == 0 ? readLatestUidAppendix : ignoreBlockLine);
    else if (!isOldFormat)
        readBlock("EVENT_APPENDIXES", i_lines, pos, readNumFileEvents);
    // The entries of a damaged list are counted by the rules of the file's own format.
    if (i_readOption == 0)
        jsonDataFmtVersDataFile = readDataFmtNumber;
    return findEntryList(i_lines, i_shapes, pos);
}

std::optional<EventRecords> JsonFile::readEventsFromLines(const std::vector<std::string_view>& i_lines,
                                                          const std::vector<EntryLineShape>& i_shapes,
                                                          int& io_numNormal, int& io_numSerial, int i_readOption)
{
    fileNumEvents = -1;
    const std::optional<EntryList> list = readFrame(i_lines, i_shapes, i_readOption);
    if (!list)
        return std::nullopt;
    if (i_readOption == 0) {
        if (isOldFormatFileRead && progDataFmtNumber > lastOldDataFmtNumber) {
            if (askConvertOldDataFormat() == IDYES_MBRESULT) {
                wasConversionDeclined = true;
                return std::nullopt;
            }
            backupBeforeFormatConversion();
        }
    }
    return readEntries(i_lines, *list, io_numNormal, io_numSerial, i_readOption);
}

EventRecords JsonFile::readEntries(const std::vector<std::string_view>& i_lines, const EntryList& i_list,
                                   int& io_numNormal, int& io_numSerial, int i_readOption) const
{
    resetEventReadCounters();
    const bool importMark = isImportRunning && i_readOption == 1;
    const std::size_t numEntries = i_list.end - i_list.first;
    EventRecords events;
    // Room for the spare records of a stored array as well, so that the store takes the block over
    // as it is.
    events.reserve(numEntries + eventArrayGrowStep);
    events.resize(numEntries);
    std::vector<EntryReadFollowUp> followUps(numEntries);
    const auto [numNormal, numSerial] =
        readEntryLinesInParts(std::span(i_lines).subspan(i_list.first, numEntries), events, followUps, importMark);
    for (std::size_t entry = 0; entry < numEntries; ++entry) {
        const std::size_t i = i_list.first + entry;
        try {
            finishEntryRead(events[entry], followUps[entry]);
        } catch (const UsrError& error) {
            // Only the load ends the program on a faulty entry; an import goes on with the calendar
            // and its unsaved changes, so its box must not announce the end.
            const std::string end = i_readOption == 0 ? "\n\nProgram is aborted!" : "";
            throw DataFileError("Error in EventDataFile \"" + fileName + "\"\nLine " +
                                std::to_string(static_cast<int>(i) + numHeaderLines + 1) + ":\n\n" +
                                error.getMessage() + end);
        }
    }
    io_numNormal += numNormal;
    io_numSerial += numSerial;
    if (numEvents24hConverted > 0)
        show24hConversionNotice();
    if (numVeryOldReminders > 0)
        markEventDataModified();
    return events;
}

CalendarFileHeader makeCalendarFileHeader(int i_numEvents)
{
    const std::array<int, 6> now = getNowParts();
    CDate today;
    today.setToday();
    const std::string releaseText = theStringMgr().getStr(releaseDateTextNum);
    int day = 0;
    int month = 0;
    int year = 0;
    if (releaseText.size() >= 10) {
        day = atoiStr(releaseText.substr(0, 2));
        month = atoiStr(releaseText.substr(3, 2));
        year = atoiStr(releaseText.substr(6, 4));
    }
    CalendarFileHeader header;
    header.programVersion = theStringMgr().getStr(versionTextNum);
    header.releaseDate = CDate(day, month, year).getCompactDateStr();
    header.exeFileName = exeFileNameStr;
    header.saveDate = CDate(now[0], now[1], now[2]).getDateStr(4);
    header.saveTime = intToStrPadded(now[3], 2, true) + ":" + intToStrPadded(now[4], 2, true);
    header.saveStampUtc = getNowUtcIcalStampStr();
    header.numEvents = i_numEvents;
    return header;
}

void appendCalendarFileHeader(std::string& io_out, const CalendarFileHeader& i_header)
{
    const auto line = [&io_out](std::initializer_list<std::string_view> i_pieces) {
        for (const std::string_view piece : i_pieces)
            io_out += piece;
        io_out += jsonLineEnd;
    };
    line({commentStarLine});
    line({"// WARNING: DON'T CHANGE THIS FILE MANUALLY! IT WAS WRITTEN AUTOMATICALLY"});
    line({"//          AND CHANGES COULD EFFECT THE CORRECT OPERATION OF ZANDREL!"});
    line({commentStarLine});
    line({"//"});
    line({"// This data file was written by Zandrel ", i_header.programVersion});
    line({"// Data format version of this data file is V", progDataFmtText});
    line({"// Last data save was on ", i_header.saveDate, " at ", i_header.saveTime, " of local time"});
    line({});
    line({"{"});
    line({"  \"VERSION_DATA\":"});
    line({"    {\"PRGNAME\":\"", i_header.exeFileName, "\",\"PRGVERS\":\"", i_header.programVersion,
          "\",\"PRGDATE\":\"", i_header.releaseDate, "\",\"DATA_FMT_VERS\":\"", progDataFmtText,
          "\",\"LAST_SAVE_DT\":\"", i_header.saveStampUtc, "\"},"});
    line({"  \"EVENT_APPENDIXES\":"});
    line({"    {\"NUM_FILE_EVENTS\":\"", intToStr(i_header.numEvents), "\"},"});
    line({"  \"EVENT_DATA\":["});
}

FileBytes formatCalendarDataFile(const CalendarEntrySnapshot& i_entries, const CalendarFileHeader& i_header,
                                 const JsonEntryOptions& i_options, std::size_t i_maxParts)
{
    // The count in the head is what the list holds, or the file's own load would refuse it as damaged.
    CalendarFileHeader header = i_header;
    header.numEvents = static_cast<int>(i_entries.size());
    std::string head;
    appendCalendarFileHeader(head, header);
    return formatFileInParts(head, i_entries, i_options, i_maxParts);
}

FileBytes formatCalendarDataFile(std::span<const Event* const> i_records, const CalendarFileHeader& i_header,
                                 const JsonEntryOptions& i_options, std::size_t i_maxParts)
{
    return formatCalendarDataFile(CalendarEntrySnapshot(i_records), i_header, i_options, i_maxParts);
}

bool writeCalendarDataFile(const std::string& i_path, std::span<const Event> i_records)
{
    std::vector<const Event*> records;
    records.reserve(i_records.size());
    for (const Event& record : i_records)
        records.push_back(&record);
    const FileBytes bytes = formatCalendarDataFile(
        records, makeCalendarFileHeader(static_cast<int>(records.size())), calendarFileEntryOptions());
    // A path that is a link keeps leading to the calendar: the file behind it is written.
    std::error_code ignored;
    const std::optional<std::filesystem::path> file = fileToWriteBehindLink(toFsPath(i_path), ignored);
    return file && writeFileChecked(*file, bytes, ignored);
}

void JsonFile::writeHeader(int i_numEvents, bool)
{
    std::string header;
    appendCalendarFileHeader(header, makeCalendarFileHeader(i_numEvents));
    getStream() << header;
}

bool JsonFile::writeEvent(const Event& i_event)
{
    return i_event.writeJsonLine(getStream(), seriesWriteMode, entryOptions);
}

void JsonFile::writeExtraLine()
{
    getStream() << extraLineText << jsonLineEnd;
}

void JsonFile::writeEmptyLine()
{
    getStream() << jsonLineEnd;
}

void JsonFile::writeTrailer(int)
{
    getStream() << trailerText;
}

bool JsonFile::wasReadAborted() const
{
    return isOldFormatFileRead;
}

void JsonFile::clearReadAborted()
{
    isOldFormatFileRead = false;
}

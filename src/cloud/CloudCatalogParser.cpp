#include "cloud/CloudCatalogParser.h"

#include "cloud/CloudStatus.h"
#include "datetime/DateTimeTexts.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

bool cloudCatalogNoteFlag = false;

namespace {

constexpr std::size_t icalDateTimeLength = 13;
constexpr std::size_t maxCountDigits = 10;

// A cursor over the comma-separated fields of a line.
class FieldReader {
public:
    explicit FieldReader(std::string_view i_line) : rest(i_line) {}

    bool atEnd() const { return !rest; }
    std::string_view remaining() const { return rest.value_or(std::string_view()); }

    // The text up to the next comma; ended says whether a comma ended it.
    std::string_view next(bool& o_ended)
    {
        const std::string_view text = remaining();
        const std::size_t comma = text.find(',');
        o_ended = comma != std::string_view::npos;
        if (!o_ended) {
            rest.reset();
            return text;
        }
        rest = text.substr(comma + 1);
        return text.substr(0, comma);
    }
    std::string_view next()
    {
        bool ended = false;
        return next(ended);
    }
    void skip(std::size_t i_count) { rest = remaining().substr(std::min(i_count, remaining().size())); }

private:
    std::optional<std::string_view> rest;
};

int kindOfWord(std::string_view i_word)
{
    const std::pair<int, int> words[] = {
        {872, CLOUD_FOLDER_KIND}, {871, CLOUD_CALENDAR_KIND}, {870, CLOUD_FILE_KIND}, {873, CLOUD_TEXT_KIND}};
    for (const auto& [textNum, kind] : words)
        if (i_word == theStringMgr().getStr(textNum))
            return kind;
    return CLOUD_UNRECOGNISED_KIND;
}

std::optional<unsigned> decimalNumber(std::string_view i_text)
{
    unsigned value = 0;
    if (i_text.empty() || i_text.size() > maxCountDigits || !isAllDigits(i_text))
        return std::nullopt;
    const auto [end, error] = std::from_chars(i_text.data(), i_text.data() + i_text.size(), value);
    if (error != std::errc() || end != i_text.data() + i_text.size())
        return std::nullopt;
    return value;
}

// A colour ended by a comma is its hex digits' value (0 for an empty, longer or non-hex field);
// one not ended by a comma is -1.
int readColour(FieldReader& io_fields)
{
    bool ended = false;
    const std::string_view digits = io_fields.next(ended);
    return ended ? hexStrToInt(digits) : -1;
}

// "'note',text colour,background colour," right after the file or folder field.
void readNote(FieldReader& io_fields, CloudCatalogEntry& io_entry)
{
    const std::string_view text = io_fields.remaining();
    if (text.empty() || text.front() != '\'')
        return;
    const std::size_t close = text.find('\'', 1);
    if (close == std::string_view::npos)
        return;
    io_entry.note = text.substr(1, close - 1);
    io_fields.skip(close + 1);
    if (!io_fields.remaining().starts_with(',')) {
        io_entry.noteTextColour = -1;
        io_entry.noteBackColour = -1;
        return;
    }
    io_fields.skip(1);
    io_entry.noteTextColour = readColour(io_fields);
    io_entry.noteBackColour = readColour(io_fields);
}

void readDateTime(std::string_view i_text, CloudCatalogEntry& io_entry)
{
    int isLocal = 1;
    const std::string text(i_text);
    if (text.size() != icalDateTimeLength || !isIcalDateTimeStr(text, isLocal))
        return;
    io_entry.dateTime.setFromIcalStr(text);
    io_entry.dateTime.setSeconds(0);
}

void readFileName(std::string_view i_fileName, CloudCatalogEntry& io_entry)
{
    const std::size_t dot = i_fileName.rfind('.');
    io_entry.name = i_fileName.substr(0, dot);
    if (dot != std::string_view::npos)
        io_entry.extension = i_fileName.substr(dot + 1);
}

void refuse(CloudCatalogEntry& io_entry, int& io_code)
{
    io_entry.kind = CLOUD_UNRECOGNISED_KIND;
    io_code = cloudCatalogFaultCode;
}

// The number part of a head line: after its first ":" (the whole line without one), one carriage
// return removed; 0 when empty.
std::optional<unsigned> headLineNumber(std::string_view i_line)
{
    const std::size_t colon = i_line.find(':');
    std::string number(colon == std::string_view::npos ? i_line : i_line.substr(colon + 1));
    if (const std::size_t cr = number.find('\r'); cr != std::string::npos)
        number.erase(cr, 1);
    // An empty number reads as 0; other text that is no number marks the catalogue as faulty.
    if (number.empty())
        return 0U;
    return decimalNumber(number);
}

}  // namespace

bool isSafeCloudFileName(const std::string& i_name)
{
    return isSafeCloudFolderName(i_name) && i_name != "..";
}

bool isSafeCloudFolderName(const std::string& i_name)
{
    return !i_name.empty() && i_name != "." && i_name.find_first_of("/\\") == std::string::npos;
}

CloudCatalogSplit splitCloudCatalogText(const std::string& i_text)
{
    CloudCatalogSplit split;
    std::vector<std::string_view> lines;
    std::string_view rest = i_text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    const std::optional<unsigned> version = lines.empty() ? std::nullopt : headLineNumber(lines[0]);
    const std::optional<unsigned> count = lines.size() < 2 ? std::nullopt : headLineNumber(lines[1]);
    if (!version || !count) {
        split.faulty = true;
        return split;
    }
    split.version = *version;
    split.count = *count;
    // The count is the server's word: room is made only for the lines that are there.
    const std::size_t taken = std::min<std::size_t>(split.count, lines.size() - 2);
    split.lines.reserve(taken);
    for (std::size_t i = 0; i < taken; ++i) {
        std::string_view line = lines[i + 2];
        // A catalogue saved with CR LF line ends keeps its last field (a name, a colour) clean.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        split.lines.emplace_back(line);
    }
    return split;
}

void buildCloudCatalogEntries(const std::vector<std::string>& i_lines, std::vector<CloudCatalogEntry>& io_entries,
                              int& io_code)
{
    for (const std::string& line : i_lines)
        io_entries.push_back(parseCloudCatalogLine(line, io_code));
}

CloudCatalogEntry parseCloudCatalogLine(const std::string& i_line, int& io_code)
{
    cloudCatalogNoteFlag = false;
    CloudCatalogEntry entry;
    FieldReader fields(i_line);
    entry.kind = kindOfWord(fields.next());
    if (entry.kind == CLOUD_UNRECOGNISED_KIND)
        io_code = cloudCatalogFaultCode;
    bool ended = false;
    const std::string_view dateTime = fields.next(ended);
    if (!ended) {
        refuse(entry, io_code);
        return entry;
    }
    readDateTime(dateTime, entry);
    // Only a folder line lacks the check-value field; every other kind, a text line too, is
    // written as a file line.
    if (entry.kind == CLOUD_FOLDER_KIND) {
        entry.name = fields.next();
    } else {
        entry.checkValue = fields.next();
        readFileName(fields.next(), entry);
    }
    if (cloudStatusSlots[catalogLineVersion] > 2) {
        readNote(fields, entry);
    } else {
        entry.noteTextColour = -1;
        entry.noteBackColour = -1;
    }
    // Names are joined into remote and local paths: none may leave its folder.
    if (entry.kind == CLOUD_FOLDER_KIND && !isSafeCloudFolderName(entry.name))
        refuse(entry, io_code);
    else if (entry.isOfferedFile() && !isSafeCloudFileName(entry.getRemoteFileName()))
        refuse(entry, io_code);
    cloudCatalogNoteFlag = !entry.note.empty();
    return entry;
}

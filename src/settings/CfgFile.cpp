#include "settings/CfgFile.h"

#include "foundation/AsidePath.h"
#include "foundation/AtomicFileWrite.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/FileBehindLink.h"
#include "foundation/NumConv.h"
#include "foundation/TextLineCursor.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <charconv>
#include <climits>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>
#include <variant>

namespace {

constexpr std::string_view sectionLine = "[Common]";
constexpr std::string_view lineEnd = "\r\n";

// Keys are plain ASCII: a line that starts with anything else is no setting.
bool isPrintableAscii(char i_char)
{
    return i_char >= ' ' && i_char <= '~';
}

// A whole "[...]" line, such as "[Common]".
bool isSectionHeader(std::string_view i_line)
{
    return i_line.size() >= 2 && i_line.front() == '[' && i_line.back() == ']';
}

// A text that is no finite float reads as 0, as an unparsable number does.
float floatOf(std::string_view i_text)
{
    const double value = atofStr(i_text);
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return 0.0f;
    return static_cast<float>(value);
}

// Six decimals and a point, whatever the user's locale: 0.5 gives "0.500000".
std::string floatToText(float i_value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(i_value),
                                      std::chars_format::fixed, 6);
    return {buffer, result.ptr};
}

// Ints go through std::atomic_ref: the background thread resets a change counter among them.
void applyValue(const CfgVarRef& i_variable, const std::string& i_value)
{
    std::visit(
        [&i_value](auto* io_variable) {
            using T = std::remove_pointer_t<decltype(io_variable)>;
            if constexpr (std::is_same_v<T, int>)
                std::atomic_ref(*io_variable).store(atoiStr(i_value));
            else if constexpr (std::is_same_v<T, bool>)
                *io_variable = atoiStr(i_value) != 0;
            else if constexpr (std::is_same_v<T, std::string>)
                *io_variable = i_value;
            else
                *io_variable = floatOf(i_value);
        },
        i_variable);
}

std::string valueText(const CfgVarRef& i_variable)
{
    return std::visit(
        [](auto* i_variable) -> std::string {
            using T = std::remove_cv_t<std::remove_pointer_t<decltype(i_variable)>>;
            if constexpr (std::is_same_v<T, int>)
                return intToStr(std::atomic_ref(*i_variable).load());
            else if constexpr (std::is_same_v<T, bool>)
                return *i_variable ? "1" : "0";
            else if constexpr (std::is_same_v<T, std::string>)
                return *i_variable;
            else
                return floatToText(*i_variable);
        },
        i_variable);
}

// A CR or LF inside a text would end the line early and turn the rest into a line of its own.
void appendWithoutLineBreaks(std::string& io_out, std::string_view i_text)
{
    std::copy_if(i_text.begin(), i_text.end(), std::back_inserter(io_out),
                 [](char i_char) { return i_char != '\r' && i_char != '\n'; });
}

void appendLine(std::string& io_out, std::string_view i_key, std::string_view i_value)
{
    appendWithoutLineBreaks(io_out, i_key);
    io_out += '=';
    appendWithoutLineBreaks(io_out, i_value);
    io_out += lineEnd;
}

// Moves a settings file that yields no setting aside, so that the defaults written in its place
// cannot destroy what the user may still rescue.
void moveAside(const std::filesystem::path& i_path)
{
    std::error_code error;
    std::filesystem::rename(i_path, makeAsidePath(i_path, "unreadable"), error);
}

}  // namespace

CfgFile::CfgFile(std::filesystem::path i_fileName, int i_numVars)
    : fileName(std::move(i_fileName)),
      varTable(cfgVarDescTable.data(), static_cast<std::size_t>(std::clamp(i_numVars, 0, NUM_CFG_VARS))),
      valueTexts(cfgValueTexts.data(), varTable.size())
{
}

bool CfgFile::readFile(const std::filesystem::path& i_path)
{
    const std::filesystem::path& path = i_path.empty() ? fileName : i_path;
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return false;
    const std::optional<FileBytes> bytes = readWholeFile(path);
    if (!bytes) {
        if (std::filesystem::is_regular_file(path, error))
            moveAside(path);
        return false;
    }

    std::vector<KeyValueLine> readLines;
    std::vector<KeyValueLine> readUnknownLines;
    bool hasOtherLines = false;  // lines that are neither empty nor a section header
    TextLineCursor cursor(bytes->view());
    std::string_view line;
    while (static_cast<int>(readLines.size()) < maxNumLines && cursor.next(line)) {
        if (line.empty())
            continue;
        // A line that starts with "[" is no setting, but only a whole "[...]" is a section header:
        // a value may well hold a "[".
        if (line.front() == '[') {
            hasOtherLines = hasOtherLines || !isSectionHeader(line);
            continue;
        }
        const std::size_t equalsPos = line.find('=');
        // Such a line is passed over, not taken as the end of the file: a reading that failed here
        // would have the defaults written over every setting the file holds.
        if (!isPrintableAscii(line.front()) || equalsPos == std::string_view::npos) {
            hasOtherLines = true;
            continue;
        }
        KeyValueLine& kv = readLines.emplace_back(
            KeyValueLine{std::string(line.substr(0, equalsPos)), std::string(line.substr(equalsPos + 1))});
        if (findVarDescIndex(kv.key, static_cast<int>(readLines.size()) - 1) < 0)
            readUnknownLines.push_back(kv);
    }

    lines = std::move(readLines);
    unknownLines = std::move(readUnknownLines);
    if (!lines.empty())
        return true;
    if (hasOtherLines)
        moveAside(path);
    return false;
}

void CfgFile::applyToVars() const
{
    for (std::size_t i = 0; i < varTable.size(); ++i) {
        const CfgVarDesc& desc = varTable[i];
        assert(static_cast<std::size_t>(desc.valueType) == desc.variable.index());
        if (desc.access != CFGACC_READ_WRITE && desc.access != CFGACC_READ_ONLY)
            continue;
        const int lineIndex = findLineIndex(desc.keyName, static_cast<int>(i));
        if (lineIndex >= 0)
            applyValue(desc.variable, lineAt(lineIndex).value);
    }
}

void CfgFile::collectFromVars() const
{
    for (std::size_t i = 0; i < varTable.size(); ++i) {
        const CfgVarDesc& desc = varTable[i];
        assert(static_cast<std::size_t>(desc.valueType) == desc.variable.index());
        if (desc.access == CFGACC_READ_WRITE || desc.access == CFGACC_WRITE_ONLY)
            valueTexts[i] = valueText(desc.variable);
    }
}

bool CfgFile::writeFile(const std::filesystem::path& i_path) const
{
    std::string out;
    out.reserve(16384);
    out += sectionLine;
    out += lineEnd;
    for (std::size_t i = 0; i < varTable.size(); ++i) {
        if (varTable[i].access != CFGACC_READ_ONLY)
            appendLine(out, varTable[i].keyName, valueTexts[i]);
    }
    if (!unknownLines.empty()) {
        out += lineEnd;
        for (const KeyValueLine& line : unknownLines)
            appendLine(out, line.key, line.value);
    }
    // A settings file kept through a link stays a link: the file it leads to is written.
    std::error_code error;
    const std::optional<std::filesystem::path> file = fileBehindLink(i_path.empty() ? fileName : i_path, error);
    return file && writeFileAtomically(*file, out);
}

int CfgFile::findVarDescIndex(std::string_view i_key, int i_hintIndex) const
{
    const auto matches = [i_key](const CfgVarDesc& i_desc) { return i_key == i_desc.keyName; };
    if (i_hintIndex >= 0 && static_cast<std::size_t>(i_hintIndex) < varTable.size() &&
        matches(varTable[static_cast<std::size_t>(i_hintIndex)]))
        return i_hintIndex;
    const auto found = std::find_if(varTable.begin(), varTable.end(), matches);
    return found == varTable.end() ? -1 : static_cast<int>(found - varTable.begin());
}

int CfgFile::findLineIndex(std::string_view i_key, int i_hintIndex) const
{
    const auto matches = [i_key](const KeyValueLine& i_line) { return i_key == i_line.key; };
    if (i_hintIndex >= 0 && static_cast<std::size_t>(i_hintIndex) < lines.size() &&
        matches(lines[static_cast<std::size_t>(i_hintIndex)]))
        return i_hintIndex;
    const auto found = std::find_if(lines.begin(), lines.end(), matches);
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

#include "fileformats/EntryLineFields.h"

#include <algorithm>

namespace {

constexpr bool isPrefixedKey(std::string_view i_keyText)
{
    return i_keyText.starts_with(',');
}

constexpr std::string_view keyNameOf(std::string_view i_keyText)
{
    const std::size_t prefix = isPrefixedKey(i_keyText) ? 2 : 0;
    return i_keyText.substr(prefix, i_keyText.size() - prefix - 2);
}

constexpr std::array<std::string_view, numEntryKeys> entryKeyNames = [] {
    std::array<std::string_view, numEntryKeys> names{};
    for (std::size_t key = 0; key < numEntryKeys; ++key)
        names[key] = keyNameOf(entryKeyTexts[key]);
    return names;
}();

constexpr std::array<std::size_t, numEntryKeys> quotedValueLimits = [] {
    std::array<std::size_t, numEntryKeys> limits{};
    for (std::size_t key = 0; key < numEntryKeys; ++key)
        limits[key] = jsonQuotedValueLimit(entryKeyTexts[key]);
    return limits;
}();

// A key searched for without the double quote in front matches every name that ends with its own:
// a pair can be told by its name alone only while no known name ends with another one.
constexpr bool isEachKeyFoundByItsNameAlone = [] {
    for (std::size_t key = 0; key < numEntryKeys; ++key) {
        for (std::size_t other = 0; other < numEntryKeys; ++other) {
            if (other != key && !isPrefixedKey(entryKeyTexts[key]) && entryKeyNames[other].ends_with(entryKeyNames[key]))
                return false;
        }
    }
    return true;
}();
static_assert(isEachKeyFoundByItsNameAlone);

// Whether the key's name and the '":' after it stand at i_nameStart. Names are short: a loop
// costs less than a call of the C library's comparison.
bool isKeyNameAt(std::string_view i_line, std::size_t i_nameStart, std::size_t i_key)
{
    const std::string_view name = entryKeyNames[i_key];
    if (i_line.size() - i_nameStart <= name.size() + 1)
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i_line[i_nameStart + i] != name[i])
            return false;
    }
    return i_line[i_nameStart + name.size()] == '"' && i_line[i_nameStart + name.size() + 1] == ':';
}

// The key whose name stands at i_nameStart, looked for first where the writer's order expects it
// (a key left out by the writer only moves it on); numEntryKeys for a name the reader does not
// know. Two keys never fit the same place: the name is followed by its '":'.
std::size_t keyAt(std::string_view i_line, std::size_t i_nameStart, std::size_t i_expected)
{
    for (std::size_t key = i_expected; key < numEntryKeys; ++key) {
        if (isKeyNameAt(i_line, i_nameStart, key))
            return key;
    }
    for (std::size_t key = 0; key < std::min(i_expected, numEntryKeys); ++key) {
        if (isKeyNameAt(i_line, i_nameStart, key))
            return key;
    }
    return numEntryKeys;
}

}  // namespace

EntryLineFields::EntryLineFields(std::string_view i_line) : line(i_line)
{
    if (!readPairs()) {
        isFound.fill(false);
        searched.emplace(line);
    }
}

bool EntryLineFields::readPairs()
{
    std::size_t pos = line.find_first_not_of(" \t");
    if (pos == std::string_view::npos || line[pos] != '{')
        return false;
    ++pos;
    std::size_t expected = 0;
    while (pos < line.size() && line[pos] == '"') {
        const bool isAfterComma = line[pos - 1] == ',';
        const std::size_t nameStart = pos + 1;
        const std::size_t key = keyAt(line, nameStart, expected);
        if (key == numEntryKeys)
            return false;
        const JsonValueSpan value = jsonValueSpanAt(line, nameStart + entryKeyNames[key].size() + 2);
        if (value.end == std::string_view::npos)
            return false;
        // A double quote in a number could begin a pair that a search of the line would find.
        const std::string_view text = line.substr(value.start, value.end - value.start);
        if (!value.isQuoted && std::any_of(text.begin(), text.end(), [](char i_ch) { return i_ch == '"'; }))
            return false;
        if (!isFound[key] && (isAfterComma || !isPrefixedKey(entryKeyTexts[key]))) {
            values[key] = {value.start, value.end, value.isQuoted};
            isFound[key] = true;
        }
        expected = key + 1;
        pos = value.isQuoted ? value.end + 1 : value.end;
        while (pos < line.size() && line[pos] == ',')
            ++pos;
        if (pos < line.size() && line[pos] == '"' && line[pos - 1] != ',')
            return false;
    }
    const std::string_view rest = line.substr(std::min(pos, line.size()));
    return rest == "}" || rest == "},";
}

std::optional<std::string_view> EntryLineFields::find(EntryKey i_key) const
{
    const auto key = static_cast<std::size_t>(i_key);
    if (searched)
        return searched->find(entryKeyTexts[key]);
    if (!isFound[key])
        return std::nullopt;
    const FoundValue& value = values[key];
    return jsonValueOf(line, {value.start, value.end, value.isQuoted}, quotedValueLimits[key]);
}

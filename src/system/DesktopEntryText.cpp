/*
 * Reads and changes single keys in the text of a desktop entry file. Both public functions walk
 * the lines in order, remember whether the latest group header was the wanted one, and look at
 * keys only inside it. The writer copies everything around the changed line unaltered, so
 * comments, blank lines and other groups survive.
 */
#include "system/DesktopEntryText.h"

#include <vector>

namespace {

// One line of the file: where it starts and ends (without its line feed).
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::vector<Line> linesOf(std::string_view i_text)
{
    std::vector<Line> lines;
    std::size_t begin = 0;
    // A line feed at the very end opens no further line: "a\n" gives one line, "a\n\n" gives two.
    while (begin < i_text.size()) {
        const std::size_t feed = i_text.find('\n', begin);
        const std::size_t end = feed == std::string_view::npos ? i_text.size() : feed;
        lines.push_back({begin, end});
        begin = end + 1;
    }
    return lines;
}

std::string_view trimmed(std::string_view i_text)
{
    while (!i_text.empty() && (i_text.front() == ' ' || i_text.front() == '\t'))
        i_text.remove_prefix(1);
    // The carriage return is dropped only at the back, where a file with CRLF line ends leaves it.
    while (!i_text.empty() && (i_text.back() == ' ' || i_text.back() == '\t' || i_text.back() == '\r'))
        i_text.remove_suffix(1);
    return i_text;
}

std::optional<std::string_view> groupNameOf(std::string_view i_line)
{
    const std::string_view line = trimmed(i_line);
    // The size test comes first because front() and back() must not be called on an empty view;
    // "[]" passes and gives an empty name.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return line.substr(1, line.size() - 2);
}

// The value when the line sets i_key.
std::optional<std::string_view> valueOf(std::string_view i_line, std::string_view i_key)
{
    // Splitting at the first equals sign keeps later ones in the value: "Exec=p --x=1" gives "p
    // --x=1". The whole left side must match, so "Name[de]" is not taken for "Name".
    const std::size_t equals = i_line.find('=');
    if (equals == std::string_view::npos || trimmed(i_line.substr(0, equals)) != i_key)
        return std::nullopt;
    return trimmed(i_line.substr(equals + 1));
}

}  // namespace

std::optional<std::string> desktopEntryValue(std::string_view i_fileText, std::string_view i_group,
                                             std::string_view i_key)
{
    bool inGroup = false;
    for (const Line& l : linesOf(i_fileText)) {
        const std::string_view line = i_fileText.substr(l.begin, l.end - l.begin);
        if (const auto group = groupNameOf(line)) {
            inGroup = *group == i_group;
            // The first match wins, also when the group occurs more than once. The value is
            // copied, as the view would depend on the caller's text.
            continue;
        }
        if (inGroup && !trimmed(line).starts_with('#'))
            if (const auto value = valueOf(line, i_key))
                return std::string(*value);
    }
    return std::nullopt;
}

std::string withDesktopEntryValue(std::string_view i_fileText, std::string_view i_group, std::string_view i_key,
                                  std::string_view i_value)
{
    const std::string newLine = std::string(i_key) + "=" + std::string(i_value);
    bool inGroup = false;
    std::optional<std::size_t> groupEnd;  // just after the group's last key line
    for (const Line& l : linesOf(i_fileText)) {
        const std::string_view line = i_fileText.substr(l.begin, l.end - l.begin);
        if (const auto group = groupNameOf(line)) {
            inGroup = *group == i_group;
            if (inGroup)
                groupEnd = l.end;
            continue;
        }
        if (!inGroup || trimmed(line).empty() || trimmed(line).starts_with('#'))
            continue;
        if (valueOf(line, i_key)) {
            // The carriage return stays with the rest of the text, so the replaced line keeps its
            // line end.
            const std::size_t valueEnd = line.ends_with('\r') ? l.end - 1 : l.end;
            return std::string(i_fileText.substr(0, l.begin)) + newLine + std::string(i_fileText.substr(valueEnd));
        }
        groupEnd = l.end;
    }
    // A new key goes before the blank lines that close the group: adding x=2 to group A of
    // "[A]\nk=1\n\n[B]\n" gives "[A]\nk=1\nx=2\n\n[B]\n". A group with no keys gets it right below
    // its header.
    if (groupEnd)
        return std::string(i_fileText.substr(0, *groupEnd)) + "\n" + newLine + std::string(i_fileText.substr(*groupEnd));
    std::string text(i_fileText);
    // Without the group it is appended at the end, set off by a blank line unless the text was
    // empty.
    if (!text.empty() && !text.ends_with('\n'))
        text += '\n';
    if (!text.empty())
        text += '\n';
    return text + "[" + std::string(i_group) + "]\n" + newLine + "\n";
}

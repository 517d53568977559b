/*
 * Holds the keys in one flat map from the case-folded full path to the key, so the hierarchy
 * exists only in the path text. Paths are normalised and folded before each lookup, while the
 * original spelling is kept beside them for the file. addKey ensures that each key's parents
 * exist, and removeKey refuses to orphan children. toFileText and fromFileText convert between
 * this map and the escaped, tab-separated lines.
 */
#include "platform/RegistryTree.h"

#include "foundation/Utf8Conv.h"

#include <vector>

namespace {

constexpr std::string_view stringValueType = "sz";

// The simple case folding of the letters Windows-1252 holds.
char foldCase(char i_char)
{
    const auto byte = static_cast<unsigned char>(i_char);
    // In these ranges the small letter lies 0x20 above the capital. 0xD7 is the multiplication
    // sign; shifted, it would become 0xF7, the division sign.
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
        return static_cast<char>(byte + 0x20);
    if (byte == 0x8A || byte == 0x8C || byte == 0x8E)  // Š Œ Ž
        return static_cast<char>(byte + 0x10);
    if (byte == 0x9F)  // Ÿ
        return static_cast<char>(0xFF);
    return i_char;
}

// Folding replaces byte for byte, so the result has the length of the input; fromFileText relies
// on this.
std::string folded(std::string_view i_name)
{
    std::string result(i_name);
    for (char& c : result)
        c = foldCase(c);
    return result;
}

// Joins the non-empty names with single backslashes, so "\a\\b\" becomes "a\b" and "\" becomes "".
// Each spelling of a path thus gives the same map key.
std::string normalizedPath(std::string_view i_keyPath)
{
    std::string result;
    std::size_t start = 0;
    while (start <= i_keyPath.size()) {
        std::size_t end = i_keyPath.find('\\', start);
        if (end == std::string_view::npos)
            end = i_keyPath.size();
        if (end > start) {
            if (!result.empty())
                result += '\\';
            result += i_keyPath.substr(start, end - start);
        }
        // When no backslash is left, end is the size, so start passes it and the loop ends.
        start = end + 1;
    }
    return result;
}

// After this no raw tab or line break is left in a field, so those characters can only be
// separators in the file.
std::string escaped(std::string_view i_field)
{
    std::string result;
    for (const char c : i_field) {
        switch (c) {
        case '\\': result += "\\\\"; break;
        case '\t': result += "\\t"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\0': result += "\\0"; break;
        default: result += c;
        }
    }
    return result;
}

std::string unescaped(std::string_view i_field)
{
    std::string result;
    for (std::size_t i = 0; i < i_field.size(); ++i) {
        // A lone backslash at the end of the field has nothing to escape and is kept.
        if (i_field[i] != '\\' || i + 1 == i_field.size()) {
            result += i_field[i];
            continue;
        }
        switch (i_field[++i]) {
        case 't': result += '\t'; break;
        case 'n': result += '\n'; break;
        case 'r': result += '\r'; break;
        case '0': result += '\0'; break;
        // This covers the doubled backslash; an unknown escape such as "\x" yields just "x".
        default: result += i_field[i];
        }
    }
    return result;
}

// The fields of one file line, unescaped and in Windows-1252.
std::vector<std::string> splitFields(std::string_view i_line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = i_line.find('\t', start);
        // Splitting comes before unescaping, or a tab inside a value would be taken for a
        // separator. For the last field the count is larger than the rest of the line, and substr
        // cuts it there. An empty line still gives one empty field.
        fields.push_back(utf8ToCp1252Plain(unescaped(i_line.substr(start, tab - start))));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

std::string fileField(std::string_view i_text)
{
    return escaped(cp1252ToUtf8Plain(i_text));
}

}  // namespace

RegistryTree::RegistryTree()
{
    // The root key must be present from the start, since setValue does not create keys.
    keys.emplace("", Key{});
}

const RegistryTree::Key* RegistryTree::findKey(std::string_view i_keyPath) const
{
    const auto found = keys.find(folded(normalizedPath(i_keyPath)));
    return found == keys.end() ? nullptr : &found->second;
}

RegistryTree::Key* RegistryTree::findKey(std::string_view i_keyPath)
{
    const auto found = keys.find(folded(normalizedPath(i_keyPath)));
    return found == keys.end() ? nullptr : &found->second;
}

bool RegistryTree::hasKey(std::string_view i_keyPath) const
{
    return findKey(i_keyPath) != nullptr;
}

const std::string* RegistryTree::findValue(std::string_view i_keyPath, std::string_view i_valueName) const
{
    const Key* key = findKey(i_keyPath);
    if (key == nullptr)
        return nullptr;
    const auto found = key->values.find(folded(i_valueName));
    return found == key->values.end() ? nullptr : &found->second.text;
}

void RegistryTree::addKey(std::string_view i_keyPath)
{
    const std::string path = normalizedPath(i_keyPath);
    std::size_t end = 0;
    while (end != std::string::npos) {
        // For "a\b\c" the prefixes are "a", "a\b" and, once find gives npos, the whole path.
        // try_emplace leaves existing keys with their spelling and values.
        end = path.find('\\', end + 1);
        const std::string prefix = path.substr(0, end);
        keys.try_emplace(folded(prefix), Key{prefix, {}});
    }
}

bool RegistryTree::setValue(std::string_view i_keyPath, std::string_view i_valueName, std::string_view i_text)
{
    Key* key = findKey(i_keyPath);
    if (key == nullptr)
        return false;
    Value& value = key->values[folded(i_valueName)];
    // The name is empty only for a new entry or the default value, so overwriting a value keeps
    // its first spelling.
    if (value.name.empty())
        value.name = i_valueName;
    value.text = i_text;
    return true;
}

bool RegistryTree::removeKey(std::string_view i_keyPath)
{
    const std::string foldedPath = folded(normalizedPath(i_keyPath));
    const auto found = keys.find(foldedPath);
    if (foldedPath.empty() || found == keys.end())
        return false;
    const std::string childPrefix = foldedPath + '\\';
    // The next map entry need not be a child: "a b" sorts between "a" and "a\b", because a blank
    // comes before a backslash. Searching for the prefix with its backslash skips such siblings.
    const auto next = keys.lower_bound(childPrefix);
    if (next != keys.end() && next->first.starts_with(childPrefix))
        return false;
    keys.erase(found);
    return true;
}

bool RegistryTree::removeValue(std::string_view i_keyPath, std::string_view i_valueName)
{
    Key* key = findKey(i_keyPath);
    return key != nullptr && key->values.erase(folded(i_valueName)) > 0;
}

std::string RegistryTree::toFileText(std::string_view i_rootName) const
{
    std::string text = "# Zandrel registry: " + std::string(i_rootName) + "\n";
    for (const auto& [foldedPath, key] : keys) {
        const std::string keyField =
            fileField(key.path.empty() ? std::string(i_rootName) : std::string(i_rootName) + '\\' + key.path);
        // The root key needs no line of its own, but its values are still written below with the
        // bare root name.
        if (!key.path.empty())
            text += keyField + '\n';
        for (const auto& [foldedName, value] : key.values) {
            text += keyField + '\t' + fileField(value.name) + '\t' + std::string(stringValueType) + '\t' +
                    fileField(value.text) + '\n';
        }
    }
    return text;
}

RegistryTree RegistryTree::fromFileText(std::string_view i_text, std::string_view i_rootName)
{
    RegistryTree tree;
    const std::string rootPrefix = folded(i_rootName) + '\\';
    std::size_t start = 0;
    while (start < i_text.size()) {
        std::size_t end = i_text.find('\n', start);
        if (end == std::string_view::npos)
            end = i_text.size();
        std::string_view line = i_text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            continue;

        const std::vector<std::string> fields = splitFields(line);
        // Root names match without regard to case. Since folding keeps the length, the prefix size
        // also fits the unfolded field, whose spelling is kept.
        const std::string foldedKey = folded(fields[0]);
        std::string keyPath;
        if (foldedKey.starts_with(rootPrefix))
            keyPath = fields[0].substr(rootPrefix.size());
        else if (foldedKey != folded(i_rootName))
            continue;

        if (fields.size() == 1) {
            tree.addKey(keyPath);
        } else if (fields.size() == 4 && fields[2] == stringValueType) {
            // A value line is enough to create its key, so a file without the separate key line
            // loads as well.
            tree.addKey(keyPath);
            tree.setValue(keyPath, fields[1], fields[3]);
        }
    }
    return tree;
}

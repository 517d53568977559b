/*
 * Converts between a list of arguments and the Exec value of a desktop entry. Writing quotes each
 * argument separately, joins them with blanks and then applies the string-value escaping to the
 * whole. Reading undoes these layers in the opposite order, string escapes first and quotes
 * second, since both use the backslash. Nothing is kept between calls.
 */
#include "system/DesktopExec.h"

namespace {

// The characters that take a backslash inside double quotes. execArgument writes and readArgument
// reads by this one set, so the two stay each other's reverse.
constexpr std::string_view quotedSpecialChars = "\"`$\\";
constexpr std::string_view fieldCodeLetters = "fFuUdDnNickvm";

bool isBlank(char i_c)
{
    return i_c == ' ' || i_c == '\t' || i_c == '\n';
}

// The characters that make the desktop entry rules quote an argument.
constexpr std::string_view reservedChars = " \t\n\"'\\><~|&;$*?#()`";

// An argument as the Exec value holds it: quoted only when the rules require it, since simpler
// launchers (xdg-open on a desktop of its own) split the value at blanks and take it as it stands.
std::string execArgument(std::string_view i_text)
{
    const bool quoted = i_text.empty() || i_text.find_first_of(reservedChars) != std::string_view::npos;
    std::string argument = quoted ? "\"" : "";
    for (const char c : i_text) {
        // For example a$b is quoted and becomes "a\$b" here; the string escaping in buildExecValue
        // then makes it "a\\$b".
        if (quoted && quotedSpecialChars.find(c) != std::string_view::npos)
            argument += '\\';
        argument += c;
        // '%' alone does not cause quoting, but it is doubled with or without quotes: 50% becomes
        // 50%%, or the reader would look for a field code.
        if (c == '%')
            argument += '%';
    }
    return quoted ? argument + '"' : argument;
}

// Reads one argument starting at io_pos (no blank there); false when it is malformed.
bool readArgument(std::string_view i_command, std::size_t& io_pos, ExecArgument& o_argument)
{
    bool inQuotes = false;
    bool hasLiteral = false;
    std::string fieldCode;
    for (; io_pos < i_command.size(); ++io_pos) {
        const char c = i_command[io_pos];
        // The position stays on the blank, which parseExecValue skips before the next argument.
        // Inside quotes a blank is part of the text.
        if (!inQuotes && isBlank(c))
            break;
        if (c == '"') {
            inQuotes = !inQuotes;
            hasLiteral = true;
            continue;
        }
        // A backslash outside quotes, or before a character not in the set, falls through and is
        // kept as text.
        if (inQuotes && c == '\\' && io_pos + 1 < i_command.size() &&
            quotedSpecialChars.find(i_command[io_pos + 1]) != std::string_view::npos) {
            o_argument.text += i_command[++io_pos];
            continue;
        }
        if (c == '%') {
            if (io_pos + 1 >= i_command.size())
                return false;
            const char code = i_command[++io_pos];
            if (code == '%') {
                o_argument.text += '%';
                hasLiteral = true;
                continue;
            }
            // A field code is refused inside quotes, when its letter is unknown, and when the
            // argument already has one, as in %f%u.
            if (inQuotes || fieldCodeLetters.find(code) == std::string_view::npos || !fieldCode.empty())
                return false;
            fieldCode = std::string{'%', code};
            continue;
        }
        o_argument.text += c;
        hasLiteral = true;
    }
    if (inQuotes)
        return false;
    if (!fieldCode.empty()) {
        // A field code stands alone as its argument.
        if (hasLiteral)
            return false;
        o_argument = {fieldCode, true};
    }
    return true;
}

}  // namespace

std::string buildExecValue(const std::vector<ExecArgument>& i_arguments)
{
    std::string command;
    for (const ExecArgument& argument : i_arguments) {
        // An empty argument arrives as a pair of quotes, so it is still separated from the next
        // one and survives the way back.
        if (!command.empty())
            command += ' ';
        command += argument.isFieldCode ? argument.text : execArgument(argument.text);
    }
    return escapeDesktopStringValue(command);
}

std::optional<std::vector<ExecArgument>> parseExecValue(std::string_view i_value)
{
    const std::string command = unescapeDesktopStringValue(i_value);
    std::vector<ExecArgument> arguments;
    std::size_t pos = 0;
    while (true) {
        while (pos < command.size() && isBlank(command[pos]))
            ++pos;
        // An empty or blank value gives an empty list, which callers must tell from the nullopt of
        // a malformed one.
        if (pos >= command.size())
            return arguments;
        ExecArgument argument;
        if (!readArgument(command, pos, argument))
            return std::nullopt;
        arguments.push_back(std::move(argument));
    }
}

std::string joinedExecArguments(const std::vector<ExecArgument>& i_arguments, bool i_withoutFirstFieldCode)
{
    std::string joined;
    bool leaveOutFieldCode = i_withoutFirstFieldCode;
    for (const ExecArgument& argument : i_arguments) {
        // Only the first field code is dropped; later ones are joined like ordinary text.
        if (argument.isFieldCode && leaveOutFieldCode) {
            leaveOutFieldCode = false;
            continue;
        }
        if (!joined.empty())
            joined += ' ';
        joined += argument.text;
    }
    return joined;
}

std::string escapeDesktopStringValue(std::string_view i_text)
{
    std::string value;
    for (const char c : i_text) {
        switch (c) {
        case '\\': value += "\\\\"; break;
        case '\n': value += "\\n"; break;
        case '\r': value += "\\r"; break;
        case '\t': value += "\\t"; break;
        default: value += c;
        }
    }
    return value;
}

std::string unescapeDesktopStringValue(std::string_view i_value)
{
    std::string text;
    for (std::size_t i = 0; i < i_value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (i_value[i] != '\\' || i + 1 >= i_value.size()) {
            text += i_value[i];
            continue;
        }
        // Escapes are consumed in pairs from the left, so \\n yields a backslash and an n, not a
        // line break.
        switch (const char c = i_value[++i]) {
        case 's': text += ' '; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case '\\': text += '\\'; break;
        default:
            // An escape the rules do not name stays as it stands: entries in the wild escape the
            // quoted characters only once.
            text += '\\';
            text += c;
        }
    }
    return text;
}

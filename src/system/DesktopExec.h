#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Exec value of a freedesktop.org desktop entry: the command the desktop starts, written and read by the same rules so that any program path or file name comes
// back as it went in. Texts here are UTF-8, as in the entry file.

struct ExecArgument {
    std::string text;
    // A field code such as %f, which the desktop replaces by the file to open.
    bool isFieldCode = false;

    bool operator==(const ExecArgument&) const = default;
};

// The value as it stands after "Exec=": an argument with a character the rules reserve (a blank,
// a quote, '$', '\', '~', ...) or an empty one in double quotes with '"', '`', '$' and '\' escaped
// by a backslash, every other argument as it is; '%' doubled, the field codes unquoted; then the
// escaping of a string value on top (a backslash doubled, line breaks and tabs as \n, \r, \t). A
// literal backslash of a path thus becomes four backslashes, a '$' "\\$".
std::string buildExecValue(const std::vector<ExecArgument>& i_arguments);

// The arguments of an Exec value, undoing both escapings; nothing when the value is malformed
// (an unterminated quote, a lone '%' or an unknown field code).
std::optional<std::vector<ExecArgument>> parseExecValue(std::string_view i_value);

// The arguments' texts joined by blanks, the first field code left out when i_withoutFirstFieldCode.
std::string joinedExecArguments(const std::vector<ExecArgument>& i_arguments, bool i_withoutFirstFieldCode);

// The escaping of a desktop entry's string value and its reverse (\s, \n, \t, \r, \\).
std::string escapeDesktopStringValue(std::string_view i_text);
std::string unescapeDesktopStringValue(std::string_view i_value);

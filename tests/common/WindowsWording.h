#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Words that name a thing of Windows, which a user of this program never meets, or promise what
// only Windows keeps. A text shown to the user must hold none of them; "Windows-1252" is the name
// of an encoding and may stay, and a file name such as "zandrel.ini" is no "INI".
namespace windows_wording {

inline char asciiLower(char i_c)
{
    return i_c >= 'A' && i_c <= 'Z' ? static_cast<char>(i_c - 'A' + 'a') : i_c;
}

inline bool isAsciiAlnum(char i_c)
{
    return (i_c >= 'a' && i_c <= 'z') || (i_c >= 'A' && i_c <= 'Z') || (i_c >= '0' && i_c <= '9');
}

inline std::string asciiLowered(std::string_view i_text)
{
    std::string lowered(i_text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), asciiLower);
    return lowered;
}

// Every place of i_word in i_text (letter case ignored when i_anyCase), with the filter i_counts
// deciding for each place whether it counts.
template <typename Filter>
bool containsWhere(std::string_view i_text, std::string_view i_word, bool i_anyCase, Filter i_counts)
{
    const std::string text = i_anyCase ? asciiLowered(i_text) : std::string(i_text);
    const std::string word = i_anyCase ? asciiLowered(i_word) : std::string(i_word);
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        if (i_counts(text, at, at + word.size()))
            return true;
    }
    return false;
}

// The Windows words found in i_text, in the order of the list below; empty for a Linux text.
inline std::vector<std::string> windowsWordsIn(std::string_view i_text)
{
    const auto always = [](const std::string&, std::size_t, std::size_t) { return true; };
    const auto notAnEncoding = [](const std::string& i_lowered, std::size_t, std::size_t i_end) {
        return i_lowered.compare(i_end, 5, "-1252") != 0;
    };
    const auto wholeWord = [](const std::string& i_text, std::size_t i_start, std::size_t i_end) {
        return (i_start == 0 || !isAsciiAlnum(i_text[i_start - 1])) &&
               (i_end == i_text.size() || !isAsciiAlnum(i_text[i_end]));
    };
    const auto wordEnd = [](const std::string& i_text, std::size_t, std::size_t i_end) {
        return i_end == i_text.size() || !isAsciiAlnum(i_text[i_end]);
    };
    std::vector<std::string> found;
    const auto check = [&](std::string_view i_word, bool i_found) {
        if (i_found)
            found.emplace_back(i_word);
    };
    check("Windows", containsWhere(i_text, "Windows", true, notAnEncoding));
    check("Registry", containsWhere(i_text, "Registry", true, always));
    check("INI", containsWhere(i_text, "INI", false, wholeWord));
    check("Laufwerk C", containsWhere(i_text, "Laufwerk C", true, wholeWord));
    check("Explorer", containsWhere(i_text, "Explorer", true, always));
    check("Taskmanager", containsWhere(i_text, "Taskmanager", true, always) ||
                             containsWhere(i_text, "Task-Manager", true, always));
    check(".exe", containsWhere(i_text, ".exe", true, wordEnd));
    // The window manager's close, which may only hide the window: no way to end the program here.
    check("Alt+F4", containsWhere(i_text, "Alt+F4", true, wordEnd));
    return found;
}

}  // namespace windows_wording

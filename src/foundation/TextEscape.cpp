/*
 * Rewrites texts for the places they go to or come from: quoted strings, dialog controls,
 * iCalendar data, character-separated files and HTML pages. Nearly all functions build a new
 * string in one pass over the input; replaceLineBreakMarks and htmlEntitiesToCp1252 instead search
 * and edit a text repeatedly. The only shared state is lineBreakMarkStr:
 * icalNewlinesToLineBreakMark writes it and replaceLineBreakMarks looks for it, so a mark written
 * under one value is not found under another.
 */
#include "foundation/TextEscape.h"

#include "foundation/Cp1252.h"
#include "foundation/StandIns.h"

#include <algorithm>
#include <iterator>
#include <optional>

std::string lineBreakMarkStr = "_~";

namespace {

struct CharReference {
    std::string_view reference;
    std::string_view text;
};

// Each reference is exactly seven characters long, as the lookup compares a seven-character piece.
// No replacement holds "&#8", so a replaced text is not itself taken for a reference.
constexpr CharReference charReferences[] = {
    {"&#8211;", "-"},  {"&#8212;", "-"},           {"&#8216;", "'"},           {"&#8217;", "'"},
    {"&#8220;", "\""}, {"&#8221;", "\""},          {"&#8222;", "„"_w1252},     {"&#8224;", "†"_w1252},
    {"&#8225;", "‡"_w1252}, {"&#8226;", "•"_w1252}, {"&#8230;", "..."},        {"&#8240;", "‰"_w1252},
    {"&#8364;", "€"_w1252}, {"&#8482;", "™"_w1252},
};

}  // namespace

std::string removeLineBreaks(std::string_view i_text)
{
    std::string text;
    std::copy_if(i_text.begin(), i_text.end(), std::back_inserter(text), [](char c) { return c != '\n'; });
    return text;
}

std::string escapeDoubleQuotes(std::string_view i_text)
{
    std::string text;
    for (const char c : i_text) {
        if (c == '"')
            text += '\\';
        text += c;
    }
    return text;
}

std::string unescapeDoubleQuotes(std::string_view i_text)
{
    // Most texts hold no quote: the calendar unescapes every shown text on every paint.
    if (i_text.find('"') == std::string_view::npos)
        return std::string(i_text);
    std::string text;
    for (const char c : i_text) {
        if (c == '"') {
            // The backslashes have already been copied, so they are taken back from the end of the
            // result once the quote after them is met.
            while (!text.empty() && text.back() == '\\')
                text.pop_back();
        }
        text += c;
    }
    return text;
}

std::string doubleAmpersands(std::string_view i_text)
{
    // Dialog controls take a single "&" as the mark of the access key and show "&&" as one "&".
    std::string text;
    for (const char c : i_text) {
        if (c == '&')
            text += '&';
        text += c;
    }
    return text;
}

void replaceLineBreakMarks(std::string& io_text, std::string i_replacement)
{
    // An empty mark would be found again right behind each replacement, and the loop would never
    // end.
    if (lineBreakMarkStr.empty())
        return;
    for (std::size_t pos = io_text.find(lineBreakMarkStr); pos != std::string::npos;
         pos = io_text.find(lineBreakMarkStr, pos + i_replacement.size()))
        io_text.replace(pos, lineBreakMarkStr.size(), i_replacement);
}

std::string icalNewlinesToLineBreakMark(std::string_view i_text)
{
    std::string text;
    for (std::size_t pos = 0; pos < i_text.size(); ++pos) {
        // A backslash that ends the text has no letter after it and is copied as it is.
        if (i_text[pos] == '\\' && pos + 1 < i_text.size() && (i_text[pos + 1] == 'n' || i_text[pos + 1] == 'N')) {
            text += lineBreakMarkStr;
            ++pos;
        } else {
            text += i_text[pos];
        }
    }
    return text;
}

std::string htmlEntitiesToCp1252(std::string_view i_text)
{
    constexpr std::size_t referenceLength = 7;
    std::string text(i_text);
    // Each round removes one seven-character reference and puts in at most three characters, so
    // the text shrinks and the loop ends.
    for (;;) {
        const std::size_t start = text.find("&#8");
        if (start == std::string::npos)
            return text;
        const std::size_t semicolon = text.find(';', start);
        if (semicolon == std::string::npos)
            return text;
        // An iCalendar writer escapes the semicolon of the reference.
        if (semicolon > 6 && text[semicolon - 1] == '\\')
            text.erase(semicolon - 1, 1);
        // The length is checked before the index is used. In "&#8211\;" the semicolon stands at 7;
        // with the backslash erased it moves to 6, the place tested here.
        if (text.size() - start < referenceLength || text[start + referenceLength - 1] != ';')
            return text;
        const std::string_view reference = std::string_view(text).substr(start, referenceLength);
        const auto known = std::find_if(std::begin(charReferences), std::end(charReferences),
                                        [reference](const CharReference& r) { return r.reference == reference; });
        text.replace(start, referenceLength, known == std::end(charReferences) ? std::string_view() : known->text);
    }
}

std::string quoteCsvField(std::string_view i_text, char i_separator)
{
    constexpr std::string_view formulaStarts = "=+-@\t\r";
    const bool isFormulaLike = !i_text.empty() && formulaStarts.find(i_text.front()) != std::string_view::npos;
    // The array has no terminating null, so the view over it needs its size given.
    const char special[] = {i_separator, '"', '\r', '\n'};
    if (!isFormulaLike &&
        i_text.find_first_of(std::string_view(special, std::size(special))) == std::string_view::npos)
        return std::string(i_text);
    // The opening quote, with the apostrophe for formula-like texts: "=1+1" becomes "'=1+1" with
    // the double quotes as part of the field.
    std::string field = isFormulaLike ? "\"'" : "\"";
    for (const char ch : i_text) {
        if (ch == '"')
            field += '"';
        field += ch;
    }
    return field + '"';
}

std::string escapeHtml(std::string_view i_text)
{
    std::string text;
    text.reserve(i_text.size());
    for (std::size_t pos = 0; pos < i_text.size(); ++pos) {
        const char ch = i_text[pos];
        std::size_t length = 0;
        const std::optional<std::string> carried =
            ch == standInMark ? charStandInAt(i_text, pos, length) : std::optional<std::string>();
        if (carried) {
            char32_t codePoint = 0;
            cp1252::decodeUtf8At(*carried, 0, codePoint);
            text += "&#" + std::to_string(codePoint) + ';';
            pos += length - 1;
            continue;
        }
        switch (ch) {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '"': text += "&quot;"; break;
        case '\'': text += "&#39;"; break;
        default: text += ch;
        }
    }
    return text;
}

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Shortening, trimming, splitting and reversing texts, and picking runs of hex digits out of them.

// A text of 100 or more characters becomes its first 97 and "..."; a line feed that ended it
// is kept after the dots.
void shortenTo97WithEllipsis(std::string& io_text);
// The text when it has at most i_maxLen characters; else its first i_maxLen - 3 and "..." (with
// i_addDots and i_maxLen > 3), else its first i_maxLen.
std::string shortenWith3Dots(unsigned i_maxLen, std::string i_text, bool i_addDots);
// The same with ".." and the bound i_maxLen > 2.
std::string shortenWith2Dots(unsigned i_maxLen, std::string i_text, bool i_addDots);
// Cuts the text to at most i_length bytes, leaving out whole a stand-in (foundation/StandIns.h)
// the cut would split; every cut of a text to a length goes through here.
void truncateStr(std::string& io_text, std::size_t i_length);
void trimTrailingBlanks(std::string& io_text);

// The pieces between line feeds, at most 30; a line feed at the very end starts no piece.
std::vector<std::string> splitIntoLines(std::string_view i_text);

struct TextAndNumber {
    std::string text;
    unsigned number = 0;
};

// "name:42" gives ("name", 42) with o_found set. o_found is cleared, and the result empty and 0,
// when there is no ":", a "-" stands anywhere from it on, or more than 9 characters follow it.
// Throws UsrError when the part after the ":" has a character other than a digit.
TextAndNumber splitOffShortColonPrefix(const std::string& i_text, bool& o_found);

void reverseStrInPlace(std::string& io_text);
void reverseStrInto(std::string_view i_source, std::string& o_destination);

// The characters 0..9 and A..F at the end of the text, after its last other character.
std::string lastUpperHexRun(std::string_view i_text);
// The first whole run of 0..9 and A..F with at least i_minLength characters; when none has as
// many, the run that ends the text (possibly empty).
std::string firstUpperHexRunOf(std::string_view i_text, std::size_t i_minLength);

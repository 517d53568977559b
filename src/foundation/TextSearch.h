#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Searching, counting, replacing and removing in texts. Positions are zero-based; a search gives
// the position of the match's first character or -1. Searches that ignore case compare the texts'
// case-folded forms (foundation/TextCase.h), in which every letter the texts can hold folds, not
// only those of the language's case map.

// The first match at or after i_start that begins and ends between characters: the digits of a
// stand-in (foundation/StandIns.h) are no text of their own. npos when there is none.
std::size_t findWholeChars(std::string_view i_text, std::string_view i_term, std::size_t i_start);
// An empty term is always found.
bool containsIgnoreCase(std::string_view i_text, std::string_view i_term);
// -1 also when i_start lies beyond the end.
int findIgnoreCase(std::string_view i_text, std::string_view i_term, std::size_t i_start);
int findMaybeIgnoreCase(std::string_view i_text, std::string_view i_term, std::size_t i_start,
                        bool i_caseSensitive);
// Matches that do not overlap, each search starting right after the previous match; 0 for an
// empty term.
int countOccurrences(std::string_view i_text, std::string_view i_term, bool i_caseSensitive);

bool hasLineBreak(std::string_view i_text);
bool hasDoubleQuote(std::string_view i_text);
bool cstrHasChar(std::string_view i_text, char i_char);
int cstrCountChar(std::string_view i_text, char i_char);
// True when the texts differ in length or in any character; a null i_other counts as empty.
bool strDiffers(const std::string& i_text, const char* i_other);

// The first occurrence of i_term becomes i_replacement; false (and the text unchanged) when there
// is none.
bool replaceFirstOccurrence(std::string& io_text, std::string_view i_term, std::string_view i_replacement);
void eraseFirstOccurrence(std::string& io_text, std::string i_term);
// Both remove every occurrence of i_term, found left to right without overlap; an empty term
// leaves the text unchanged.
void replaceAllOccurrences(std::string& io_text, std::string i_term);
void removeAllOccurrences(std::string& io_text, std::string i_term);
void eraseAllOfChar(std::string& io_text, char i_char);
void slashesToDashes(std::string& io_text);
void tabsToTwoSpaces(std::string& io_text);
// Ä Ö Ü ß ä ö ü become "Ae", "Oe", "Ue", "ss", "ae", "oe", "ue".
void replaceUmlautsByAscii(std::string& io_text);

#pragma once

#include <string>
#include <string_view>

// Case maps of single Windows-1252 characters and the case operations on whole texts built on
// them. A map never changes a text's length, so positions in a lowered copy hold in the original.

// German: a..z and ä ö ü to upper case and back; ß and all other letters keep their case.
char toUpperGermanChar(char i_char);
char toLowerGermanChar(char i_char);
// English: a..z only.
char toUpperAsciiChar(char i_char);
char toLowerAsciiChar(char i_char);
// French: a..z and à â ç è é ê; no language selects them.
char toUpperFrenchChar(char i_char);
char toLowerFrenchChar(char i_char);

using CharMapFn = char (*)(char);

// The maps every case operation goes through; the German ones until chooseCharMaps says otherwise.
extern CharMapFn toUpperCharFn;
extern CharMapFn toLowerCharFn;

// Language 1 (English) selects the ASCII maps, every other language number the German ones.
void chooseCharMaps(int i_languageIdx);

std::string toLowerStr(std::string_view i_text);
std::string toUpperStr(std::string_view i_text);
void makeLowerInPlace(std::string& io_text);
void makeUpperInPlace(std::string& io_text);
void lowerFirstChar(std::string& io_text);
void upperFirstChar(std::string& io_text);
// True when i_text has the length of i_other and equals the lowered i_other; i_text itself is
// not lowered.
bool equalsLowerCaseOf(std::string_view i_text, std::string_view i_other);

// Every letter in its case-folded form, for the searches that ignore case: "Ş" and "ş", "É" and
// "é", "Ł" and "ł" fold alike, whatever the language. The length stays, so positions in the folded
// copy hold in the original; a letter whose folded form would change it (the Kelvin sign, "ẞ")
// stays as it is.
std::string caseFoldedStr(std::string_view i_text);
void foldCaseInPlace(std::string& io_text);

// The number of upper-case letters by the German Windows-1252 classes (A..Z, Š Œ Ž Ÿ, À..Þ but ×).
int countUpperCaseChars(std::string_view i_text);

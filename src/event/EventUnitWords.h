#pragma once

#include "datetime/CDate.h"
#include "event/EventTypes.h"

#include <string>
#include <vector>

// The German words of the event model's scales and their parsers. The words fill the unit and
// style combo boxes and compose messages; the parsers read a chosen or typed word back. A parser
// lower-cases the word, takes the first of its patterns that the word begins with, and gives its
// fallback when none fits. Texts are Windows-1252.

// Count 1 the singular ("Woche"), any other count the plural ("Wochen"); grammatical case 3
// (dative) adds "n" to the plural where German wants it ("Tagen"). Empty for a unit without a word.
std::string getDateUnitText(int i_count, DATE_UNIT i_unit, int i_case);
// "tag", "woche", "monat", "jahr"; DATE_UNIT_ONCE for anything else.
DATE_UNIT parseDateUnitWord(std::string i_word);
// The entries of a list of date units: "Tage", "Wochen", "Monate", "Jahre".
std::vector<std::string> getDateUnitListTexts();

// Count below 1 the open form for a combo box ("Tag(e)"), 1 the singular, above 1 the plural.
std::string getPrespanUnitText(PRESPAN_UNIT i_unit, int i_count, bool i_dative);
// "min", "stu", "tag", "woc", "mon"; PRESPAN_UNIT_MIN for anything else.
PRESPAN_UNIT parsePrespanUnitWord(std::string i_word);

// The unit of an event's default duration: "min" 0, "stu" 1, "tag" 2; 0 for anything else.
int parseShortTimeUnitWord(std::string i_word);

// "Ausgegraut", "Normal", "Fett", "Fett + gelb markiert" for styles 0..3; "Normal" for others.
std::string getStyleName(int i_style);
// The style of such a name; 1 for anything else.
int parseStyleWord(std::string i_word);

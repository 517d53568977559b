/*
 * Picks the age label by subtracting the years alone, so month and day don't count: 1990 and 2025
 * give 35.
 */
#include "event/BirthdayOrdinalText.h"

#include "foundation/NumConv.h"

std::string getBirthdayOrdinalText(int i_birthYear, int i_year)
{
    if (i_birthYear <= 0)
        return ": ";
    const int age = i_year - i_birthYear;
    if (age < 0)
        return "";
    if (age == 0)
        return ": Geburt";
    return ": " + intToStr(age) + ". Geburtstag";
}

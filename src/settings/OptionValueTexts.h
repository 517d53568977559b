#pragma once

#include <array>
#include <string>
#include <string_view>

// Texts of settings that are stored as small numbers: the birthday label styles
// (birthdayShowTextIdx), the high-resolution detection modes (highResoMonDetType) and the unit of
// the default event duration; and the texts of the numbers 0 to 99 for day numbers.

inline constexpr int numBirthdayLabelStyles = 11;
inline constexpr int numHighResoModes = 3;

// One sample per birthday label style, for the options dialog's list; filled on demand.
extern std::array<std::string, numBirthdayLabelStyles> birthdayLabelStyleTexts;
// One text per high-resolution detection mode; filled on demand.
extern std::array<std::string, numHighResoModes> highResoModeTexts;
// "0" .. "99"; both tables hold the same, filled once at start.
extern std::array<std::string, 100> numberTextsA;
extern std::array<std::string, 100> numberTextsB;
// The prepared text of i_number below 100, else its digits.
std::string numberText(int i_number);
// The label of a birthday in its year of birth (a text of the text store); set at start-up.
extern const char* birthYearLabelText;

// "Name", the name separator and how a birthday of style i_style reads; a style outside 0..10
// reads as style 0.
std::string getBirthdayLabelStyleSample(int i_style);
void fillBirthdayLabelStyleTexts();
// The style whose sample is i_text; 0 when none is.
int birthdayLabelStyleFromText(std::string_view i_text);

// What is appended to a birthday's name for the age i_ageText.
std::string makeBirthdayAgeLabel(int i_style, std::string_view i_ageText);
// What is appended to a birthday's name in its own year of birth.
std::string makeBirthdayLabelForBirthYear(int i_style);

// The text of a high-resolution detection mode; another value reads as mode 0.
std::string getHighResoModeText(int i_mode);
void fillHighResoModeTexts();
// The mode whose text is i_text; 0 when none is.
int highResoModeFromText(std::string_view i_text);

// defaultEvtDuration in minutes by its unit (0 minutes, 1 hours, 2 days); 0 for another unit.
int getDefaultEvtDurationMinutes();

void buildNumberStringTable();

/*
 * Turns settings kept as small numbers into their German texts and back. One function per setting
 * makes the text; the fill functions copy its results into the tables, and the reverse lookups
 * make each text anew and compare, so both directions agree. The birthday texts depend on
 * birthdayNameSeparator, so a filled table keeps the old separator until it is filled again.
 * buildNumberStringTable has to run before numberText, which would otherwise return empty texts
 * for 0 to 99.
 */
#include "settings/OptionValueTexts.h"

#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"

#include <algorithm>
#include <climits>

std::array<std::string, numBirthdayLabelStyles> birthdayLabelStyleTexts;
std::array<std::string, numHighResoModes> highResoModeTexts;
std::array<std::string, 100> numberTextsA;
std::array<std::string, 100> numberTextsB;
const char* birthYearLabelText = "";

namespace {

constexpr std::array<std::string_view, numBirthdayLabelStyles> birthdayStyleSampleTails{
    " x. Geburtstag",
    " x. Geb.",
    " x Jahre,  Geburt @x=0",
    " x Jahre,  * @x=0",
    " x Jahre,  0 Jahre @x=0",
    " x Jahre,  kein Zusatz @x=0",
    " x",
    " (x)",
    " Geburtstag",
    " Geb.",
    "",
};

// This style's sample is the bare name: it returns before the separator is added, which an empty
// tail alone would not achieve.
constexpr int styleWithoutLabel = 10;

}  // namespace

std::string getBirthdayLabelStyleSample(int i_style)
{
    // Also guards the table access below, since the style serves as its index.
    if (i_style < 0 || i_style >= numBirthdayLabelStyles)
        i_style = 0;
    if (i_style == styleWithoutLabel)
        return "Name";
    return "Name" + birthdayNameSeparator + std::string(birthdayStyleSampleTails[static_cast<std::size_t>(i_style)]);
}

void fillBirthdayLabelStyleTexts()
{
    for (int style = 0; style < numBirthdayLabelStyles; ++style)
        birthdayLabelStyleTexts[static_cast<std::size_t>(style)] = getBirthdayLabelStyleSample(style);
}

int birthdayLabelStyleFromText(std::string_view i_text)
{
    for (int style = 0; style < numBirthdayLabelStyles; ++style) {
        // Compares with a freshly made sample, not with birthdayLabelStyleTexts, so it works
        // before that table is filled. A text made with another separator matches nothing and
        // gives style 0.
        if (getBirthdayLabelStyleSample(style) == i_text)
            return style;
    }
    return 0;
}

std::string makeBirthdayAgeLabel(int i_style, std::string_view i_ageText)
{
    const std::string& separator = birthdayNameSeparator;
    const std::string age(i_ageText);
    // With "," as separator and age "30", style 1 gives ", 30. Geb." and style 7 gives ", (30)".
    // Styles 2 to 4 read alike here and differ only in the year of birth.
    switch (i_style) {
    case 0:
        return separator + " " + age + ". Geburtstag";
    case 1:
        return separator + " " + age + ". Geb.";
    // An empty age, as passed for the year of birth, leaves style 5 without any label; otherwise
    // it reads like styles 2 to 4.
    case 5:
        if (age.empty())
            return "";
        [[fallthrough]];
    case 2:
    case 3:
    case 4:
        return separator + " " + age + (age == "1" ? " Jahr" : " Jahre");
    case 6:
        return separator + " " + age;
    case 7:
        return separator + " (" + age + ")";
    case 8:
        return separator + " Geburtstag";
    case 9:
        return separator + " Geb.";
    default:
        return "";
    }
}

std::string makeBirthdayLabelForBirthYear(int i_style)
{
    switch (i_style) {
    case 0:
    case 1:
    case 2:
        return birthdayNameSeparator + birthYearLabelText;
    case 3:
        return "*";
    // Age "0" goes through the normal label, so style 4 ends in " 0 Jahre" and style 7 in " (0)".
    case 4:
    case 6:
    case 7:
        return makeBirthdayAgeLabel(i_style, "0");
    // Styles 8 and 9 ignore the age, so the empty text matters only to style 5.
    case 5:
    case 8:
    case 9:
        return makeBirthdayAgeLabel(i_style, "");
    default:
        return "";
    }
}

std::string getHighResoModeText(int i_mode)
{
    switch (i_mode) {
    case 1:
        return std::string("Immer als hochauflösend behandeln"_w1252);
    case 2:
        return std::string("Niemals als hochauflösend behandeln"_w1252);
    default:
        return std::string("Automatisch ermitteln (empfohlen)"_w1252);
    }
}

void fillHighResoModeTexts()
{
    for (int mode = 0; mode < numHighResoModes; ++mode)
        highResoModeTexts[static_cast<std::size_t>(mode)] = getHighResoModeText(mode);
}

int highResoModeFromText(std::string_view i_text)
{
    for (int mode = 0; mode < numHighResoModes; ++mode) {
        if (getHighResoModeText(mode) == i_text)
            return mode;
    }
    return 0;
}

int getDefaultEvtDurationMinutes()
{
    // The product is formed in long long and then limited to int: 2 days give 2 × 1440 = 2880,
    // while 40,000,000 hours would be 2,400,000,000 minutes and become INT_MAX.
    long long minutesPerUnit = 0;
    switch (CfgVars::defaultUnitEvtDuration) {
    case 0:
        minutesPerUnit = 1;
        break;
    case 1:
        minutesPerUnit = 60;
        break;
    case 2:
        minutesPerUnit = 1440;
        break;
    default:
        return 0;
    }
    // A duration from a damaged settings file must not overflow.
    return static_cast<int>(std::clamp(CfgVars::defaultEvtDuration * minutesPerUnit,
                                       static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

std::string numberText(int i_number)
{
    // Negative numbers and those from 100 up are converted on each call, as they have no table
    // entry.
    return i_number >= 0 && i_number < static_cast<int>(numberTextsA.size())
               ? numberTextsA[static_cast<std::size_t>(i_number)]
               : intToStr(i_number);
}

void buildNumberStringTable()
{
    for (int n = 0; n < 100; ++n)
        numberTextsA[static_cast<std::size_t>(n)] = intToStr(n);
    // Copied after the loop, so that both tables hold the finished texts.
    numberTextsB = numberTextsA;
}

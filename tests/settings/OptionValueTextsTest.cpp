/*
 * Checks the German texts that the options use for birthday label styles, high-resolution modes,
 * the default event duration and numbers. Label texts are put together from a style number, the
 * global name separator and the global birth-year label, so the fixture sets the label, tests set
 * the separator, and both are put back afterwards. The lists are filled first and then read in
 * both directions, from number to text and back. Numbers or texts outside the lists fall back to
 * entry 0 or to an empty label.
 */
#include "settings/OptionValueTexts.h"

#include "foundation/Cp1252.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs a test with a name separator and a birth-year label of its own.
class OptionValueTexts : public ::testing::Test {
protected:
    // The leading blank belongs to the label: with the separator ":" it gives ": Tag der Geburt".
    OptionValueTexts() { birthYearLabelText = " Tag der Geburt"; }
    ~OptionValueTexts() override
    {
        birthdayNameSeparator = savedSeparator;
        birthYearLabelText = savedBirthYearLabel;
    }

    // Member initializers run before the constructor's body, so these hold the values from before
    // the label is replaced.
    const std::string savedSeparator = birthdayNameSeparator;
    const char* const savedBirthYearLabel = birthYearLabelText;
};

}  // namespace

TEST_F(OptionValueTexts, BirthdayLabelsByStyle)
{
    // Styles 2 to 5 differ only in the birth-year text, and their age label turns to the singular
    // "Jahr" for the age "1". Styles 11 and -1 are out of range: the sample is that of style 0,
    // while both labels stay empty.
    const struct {
        int style;
        const char* sample;       // with the separator ":"
        const char* ageLabel;     // for the age "40"
        const char* ageOneLabel;  // for the age "1"
        const char* birthYear;
    } cases[] = {
        {0, "Name: x. Geburtstag", ": 40. Geburtstag", ": 1. Geburtstag", ": Tag der Geburt"},
        {1, "Name: x. Geb.", ": 40. Geb.", ": 1. Geb.", ": Tag der Geburt"},
        {2, "Name: x Jahre,  Geburt @x=0", ": 40 Jahre", ": 1 Jahr", ": Tag der Geburt"},
        {3, "Name: x Jahre,  * @x=0", ": 40 Jahre", ": 1 Jahr", "*"},
        {4, "Name: x Jahre,  0 Jahre @x=0", ": 40 Jahre", ": 1 Jahr", ": 0 Jahre"},
        {5, "Name: x Jahre,  kein Zusatz @x=0", ": 40 Jahre", ": 1 Jahr", ""},
        {6, "Name: x", ": 40", ": 1", ": 0"},
        {7, "Name: (x)", ": (40)", ": (1)", ": (0)"},
        {8, "Name: Geburtstag", ": Geburtstag", ": Geburtstag", ": Geburtstag"},
        {9, "Name: Geb.", ": Geb.", ": Geb.", ": Geb."},
        {10, "Name", "", "", ""},
        {11, "Name: x. Geburtstag", "", "", ""},
        {-1, "Name: x. Geburtstag", "", "", ""},
    };
    birthdayNameSeparator = ":";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(getBirthdayLabelStyleSample(c.style), c.sample);
        EXPECT_EQ(makeBirthdayAgeLabel(c.style, "40"), c.ageLabel);
        EXPECT_EQ(makeBirthdayAgeLabel(c.style, "1"), c.ageOneLabel);
        EXPECT_EQ(makeBirthdayLabelForBirthYear(c.style), c.birthYear);
    }

    // Without an age, style 2 keeps the blanks on both sides of the gap, but style 5 gives no
    // label, although the two agree for the age "40".
    EXPECT_EQ(makeBirthdayAgeLabel(2, ""), ":  Jahre");
    EXPECT_EQ(makeBirthdayAgeLabel(5, ""), "");
    birthdayNameSeparator = "";
    EXPECT_EQ(makeBirthdayAgeLabel(0, "40"), " 40. Geburtstag");
    EXPECT_EQ(getBirthdayLabelStyleSample(3), "Name x Jahre,  * @x=0");
    EXPECT_EQ(makeBirthdayLabelForBirthYear(1), " Tag der Geburt");
}

// The lists of the options dialog and the way back from a chosen text to the number.
TEST_F(OptionValueTexts, ListsAndTheirWayBack)
{
    // Set before the list is filled, because the samples contain the separator.
    birthdayNameSeparator = ":";
    fillBirthdayLabelStyleTexts();
    for (int style = 0; style < numBirthdayLabelStyles; ++style) {
        EXPECT_EQ(birthdayLabelStyleTexts[static_cast<std::size_t>(style)], getBirthdayLabelStyleSample(style));
        EXPECT_EQ(birthdayLabelStyleFromText(birthdayLabelStyleTexts[static_cast<std::size_t>(style)]), style);
    }
    // A text that matches no entry exactly gives style 0.
    EXPECT_EQ(birthdayLabelStyleFromText("Name: x. Geburtstag!"), 0);
    EXPECT_EQ(birthdayLabelStyleFromText(""), 0);

    fillHighResoModeTexts();
    EXPECT_EQ(highResoModeTexts[0], "Automatisch ermitteln (empfohlen)");
    EXPECT_EQ(highResoModeTexts[1], "Immer als hochauflösend behandeln"_w1252);
    EXPECT_EQ(highResoModeTexts[2], "Niemals als hochauflösend behandeln"_w1252);
    // Mode 3 is past the end and gets the text of mode 0.
    EXPECT_EQ(getHighResoModeText(3), highResoModeTexts[0]);
    for (int mode = 0; mode < numHighResoModes; ++mode)
        EXPECT_EQ(highResoModeFromText(highResoModeTexts[static_cast<std::size_t>(mode)]), mode);
    EXPECT_EQ(highResoModeFromText("Immer als hochauflösend behandeln"), 0);  // UTF-8 is no program text
}

TEST_F(OptionValueTexts, DefaultEventDuration)
{
    const CfgVarsSnapshot restore;
    // Units 0, 1 and 2 count minutes, hours and days: 2 days are 2 * 1440 = 2880. An unknown unit
    // gives 0. 2000000 days would be 2880000000 minutes, more than an int holds, so the result
    // stops at 2147483647.
    const struct {
        int duration;
        int unit;
        int minutes;
    } cases[] = {
        {1, 1, 60}, {45, 0, 45}, {2, 2, 2880}, {1, 3, 0}, {1, -1, 0}, {2000000, 2, 2147483647},
    };
    for (const auto& c : cases) {
        CfgVars::defaultEvtDuration = c.duration;
        CfgVars::defaultUnitEvtDuration = c.unit;
        EXPECT_EQ(getDefaultEvtDurationMinutes(), c.minutes) << c.duration << " " << c.unit;
    }
}

TEST_F(OptionValueTexts, NumberTexts)
{
    // One call fills both tables with the same texts, without leading zeros.
    buildNumberStringTable();
    EXPECT_EQ(numberTextsA[0], "0");
    EXPECT_EQ(numberTextsA[7], "7");
    EXPECT_EQ(numberTextsA[10], "10");
    EXPECT_EQ(numberTextsA[99], "99");
    EXPECT_EQ(numberTextsB, numberTextsA);
}

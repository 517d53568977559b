/*
 * Checks the path from typed coordinates or a chosen city to the stored location settings, and the
 * texts and message boxes shown on the way. A scripted presenter stands in for the user: answers
 * are queued before the call, and the boxes are read back from shown() afterwards. For
 * validateLatLonInput an empty result means there is nothing to reset, while a refusal returns the
 * old value as text for the input field. The functions under test share the CfgVars location, the
 * city name cache and settingsChanged, so tests set or clear these before a step that depends on
 * them.
 */
#include "datetime/LocationSettings.h"

#include "common/ScriptedMsgBoxPresenter.h"
#include "datetime/LocationGuard.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/LocationHelpTexts.h"

#include <gtest/gtest.h>

namespace {

class LocationSettings : public ::testing::Test {
protected:
    // Built before the presenter, so the location settings are in their start-up state before a
    // box can be shown.
    LocationGuard location;
    ScriptedMsgBoxPresenter presenter;
};

// Makes a std::string of the literal's view, because the expected texts are joined with +, which a
// string_view does not offer.
std::string w(std::string_view i_text)
{
    return std::string(i_text);
}

// i_value is the number as it was read, not the typed text: "95,5" appears as 95.5 and "abc" as 0.
// i_oldValue has two decimals, as in the returned text.
std::string rejectedText(const std::string& i_value, bool i_isLatitude, const std::string& i_oldValue)
{
    const std::string name = i_isLatitude ? "Breitengrad" : w("Längengrad"_w1252);
    const std::string limit = i_isLatitude ? "90" : "180";
    return w("Unzulässige Eingabe \""_w1252) + i_value + w("\" für den "_w1252) + name + "!\n\n" +
           w("Zulässige Werte sind: [-"_w1252) + limit + w("° ... "_w1252) + limit + w("°]\n\n"_w1252) + "Der " +
           name + " wird auf den alten Wert " + i_oldValue + w(" zurückgesetzt!\n"_w1252);
}

}  // namespace

TEST_F(LocationSettings, TypedCoordinatesAreCheckedAndStored)
{
    struct Case {
        std::string text;
        bool isLatitude;
        std::string result;
        float stored;       // the target after the call; it starts at 50.1
        std::string shown;  // the value as the rejection message names it; empty: no message
    };
    // Comma and point both count as decimal separator, and the limits themselves are allowed. A
    // leading blank passes, but a trailing blank, a plus sign, an exponent or a minus inside the
    // text is refused even if the number read would be in range: "5-3" reads as 5 and is still
    // rejected. 1e50 would fit a double but exceeds the float range, so it shows as inf too.
    const Case cases[] = {
        {"48,5", true, "", 48.5f, ""},
        {"-33.9", false, "", -33.9f, ""},
        {" 7.25", false, "", 7.25f, ""},
        {"-64,5", true, "", -64.5f, ""},
        {"180", false, "", 180.0f, ""},
        {"66", false, "", 66.0f, ""},  // no warning for a longitude
        {"1e5", true, "50.10", 50.1f, "100000"},
        {"+5", true, "50.10", 50.1f, "5"},
        {"5 ", true, "50.10", 50.1f, "5"},
        {"abc", true, "50.10", 50.1f, "0"},
        {"5-3", true, "50.10", 50.1f, "5"},
        {"95,5", true, "50.10", 50.1f, "95.5"},
        {"90.01", true, "50.10", 50.1f, "90.01"},
        {"-180.5", false, "50.10", 50.1f, "-180.5"},
        {"200,123", false, "50.10", 50.1f, "200.123"},
        // Beyond a double the number reads as infinite and is refused; too small, it reads as 0.
        {"1" + std::string(400, '0'), true, "50.10", 50.1f, "inf"},
        {"-1e999", false, "50.10", 50.1f, "-inf"},
        {"1e50", true, "50.10", 50.1f, "inf"},
        {"0." + std::string(400, '0') + "1", true, "", 0.0f, ""},
    };
    for (const Case& c : cases) {
        // The presenter keeps the boxes of all cases, so each case counts from here.
        const std::size_t shownBefore = presenter.shown().size();
        float target = 50.1f;
        EXPECT_EQ(validateLatLonInput(c.text, target, c.isLatitude), c.result) << c.text;
        EXPECT_EQ(target, c.stored) << c.text;
        if (c.shown.empty()) {
            EXPECT_EQ(presenter.shown().size(), shownBefore) << c.text;
            continue;
        }
        // Has to stop the test on failure, since back() needs at least one box.
        ASSERT_EQ(presenter.shown().size(), shownBefore + 1) << c.text;
        const platform::MsgBoxDesc& box = presenter.shown().back();
        EXPECT_EQ(box.title, w("Unzulässiger Zahlenwert"_w1252));
        EXPECT_EQ(box.text, rejectedText(c.shown, c.isLatitude, "50.10")) << c.text;
        EXPECT_EQ(box.width, 560);
        EXPECT_EQ(box.height, 373);
        EXPECT_EQ(box.buttons.size(), 2u);
    }
}

TEST_F(LocationSettings, EmptyInputAsksForAValue)
{
    float target = 12.0f;
    // The empty result is the same as for an accepted value, but the target keeps its 12.0; only
    // the box tells the two apart.
    EXPECT_EQ(validateLatLonInput("", target, false), "");
    EXPECT_EQ(target, 12.0f);
    ASSERT_EQ(presenter.shown().size(), 1u);
    EXPECT_EQ(presenter.shown()[0].text, w("Bitte geben Sie einen Wert für den Längengrad ein!"_w1252));
    ASSERT_EQ(presenter.shown()[0].buttons.size(), 1u);
}

TEST_F(LocationSettings, HighLatitudeNeedsAYes)
{
    struct Case {
        std::string text;
        bool warningOn;
        int answer;  // 0: no box expected; 2: closed without an answer
        std::string result;
    };
    // The warning starts at 65 degrees on either side of the equator: -65 asks, 64.99 does not.
    // Anything but Yes, closing included, counts as a refusal and returns the old value. With the
    // warning switched off, 66 passes without a box but is still not stored here.
    const Case cases[] = {
        {"66", true, IDYES_MBRESULT, ""},
        {"66", true, IDNO_MBRESULT, "50.10"},
        {"-65", true, IDNO_MBRESULT, "50.10"},
        {"90", true, IDYES_MBRESULT, ""},
        {"-90,0", true, IDCANCEL_MBRESULT, "50.10"},
        {"66", false, 0, ""},
        {"64,99", true, 0, ""},
    };
    for (const Case& c : cases) {
        CfgVars::doShowLatitudeVeryHighWarning = c.warningOn;
        const std::size_t shownBefore = presenter.shown().size();
        // An answer is queued just for the cases that expect a box; a spare one would be left over
        // for a later case.
        if (c.answer == IDCANCEL_MBRESULT)
            presenter.queueClose();
        else if (c.answer != 0)
            presenter.queueAnswer(c.answer);
        float target = 50.1f;
        EXPECT_EQ(validateLatLonInput(c.text, target, true), c.result) << c.text;
        EXPECT_EQ(presenter.shown().size(), shownBefore + (c.answer != 0 ? 1 : 0)) << c.text;
        // An accepted high latitude is stored by the caller from the typed text, never here.
        EXPECT_EQ(target, c.text == "64,99" ? 64.99f : 50.1f) << c.text;
    }
}

TEST_F(LocationSettings, HighLatitudeWarningIsBoundToItsSetting)
{
    // Answered with the box ticked: the warning is switched off, whatever the answer.
    presenter.queueAnswer(IDNO_MBRESULT, true);
    EXPECT_EQ(showHighLatitudeWarning(), IDNO_MBRESULT);
    EXPECT_FALSE(CfgVars::doShowLatitudeVeryHighWarning);
    EXPECT_TRUE(settingsChanged);

    ASSERT_EQ(presenter.shown().size(), 1u);
    const platform::MsgBoxDesc& box = presenter.shown()[0];
    EXPECT_EQ(box.title, w("WARNUNG: Hoher Wert des Breitengrades führt zu ungenauen Berechnungen"_w1252));
    EXPECT_EQ(box.width, 805);
    EXPECT_EQ(box.height, 605);
    ASSERT_EQ(box.buttons.size(), 2u);
    EXPECT_EQ(box.buttons[0].text, "   JA   ");
    EXPECT_EQ(box.buttons[1].text, "  NEIN  ");
    EXPECT_EQ(box.checkBoxText, "Diesen Hinweis nicht mehr anzeigen");
    EXPECT_FALSE(box.checkBoxTicked);
    EXPECT_FALSE(box.canClose);
    // A result of 0 from rfind limited to position 0 means that the text begins with this piece.
    EXPECT_EQ(box.text.rfind(w("ACHTUNG:  Standorte im hohen Norden oder im tiefen Süden"_w1252), 0), 0u);
    // Several pieces reach across line breaks or paragraph ends, so they check the joins of the
    // text as well as its wording.
    for (const std::string_view piece :
         {"mit zunehmendem Breitengrad zu immer ungenaueren Werten für die Sonnenaufgangs- und "
          "Sonnenuntergangs-Zeiten!\n\nSeien Sie sich bewusst"_w1252,
          "(Breitengrade ca. 47°...54°)"_w1252, "gerechnet werden kann, erreicht diese z.B. bei 65° Breitengrad"_w1252,
          "Dauerhelligkeit herrscht!\nIn diesem Fall wird"_w1252, "einfach \"--:--\" angezeigt!\n\nBitte beachten Sie"_w1252,
          "Zeitzone des Rechnerstandortes angezeigt werden, die - je nachdem"_w1252}) {
        EXPECT_NE(box.text.find(piece), std::string::npos) << piece;
    }
    EXPECT_TRUE(box.text.ends_with(
        w("Breitengrad liegt.\n\nWollen Sie die eingegeben Werte trotzdem übernehmen?"_w1252)));

    // Switched off: Yes without a box.
    settingsChanged = false;
    EXPECT_EQ(showHighLatitudeWarning(), IDYES_MBRESULT);
    EXPECT_EQ(presenter.shown().size(), 1u);

    // Shown again and answered Yes without a tick: the warning stays on, nothing to save.
    CfgVars::doShowLatitudeVeryHighWarning = true;
    presenter.queueAnswer(IDYES_MBRESULT, false);
    EXPECT_EQ(showHighLatitudeWarning(), IDYES_MBRESULT);
    EXPECT_TRUE(CfgVars::doShowLatitudeVeryHighWarning);
    EXPECT_FALSE(settingsChanged);
}

TEST_F(LocationSettings, TakingOverACity)
{
    const std::string koeln("Köln"_w1252);
    // With false the coordinates come from the city table; with true the stored ones count as
    // typed and are kept.
    setLocationCity(koeln, false);
    EXPECT_EQ(CfgVars::geoCoordCityName, koeln);
    EXPECT_EQ(CfgVars::latitude, 50.94f);
    EXPECT_EQ(CfgVars::longitude, 6.96f);
    EXPECT_FALSE(CfgVars::geoCoordDirectInput);

    // An unknown name keeps the chosen city; typed coordinates stay.
    CfgVars::latitude = 1.5f;
    setLocationCity("Paris", true);
    EXPECT_EQ(CfgVars::geoCoordCityName, koeln);
    EXPECT_EQ(CfgVars::latitude, 1.5f);
    EXPECT_TRUE(CfgVars::geoCoordDirectInput);

    // No name: the city at the coordinates, if there is one.
    CfgVars::latitude = 52.53f;
    CfgVars::longitude = 13.36f;
    setLocationCity("", true);
    EXPECT_EQ(CfgVars::geoCoordCityName, "Berlin");
    EXPECT_EQ(CfgVars::latitude, 52.53f);

    CfgVars::latitude = -33.92f;
    CfgVars::longitude = 18.42f;
    // Drops the name found for the earlier coordinates, so that it cannot be taken for these.
    cityNameOfLocationCache.clear();
    // No city lies at these coordinates, so Berlin stays chosen, and false then overwrites them
    // with Berlin's table values.
    setLocationCity("", false);
    EXPECT_EQ(CfgVars::geoCoordCityName, "Berlin");
    EXPECT_EQ(CfgVars::latitude, 52.52f);
    EXPECT_EQ(CfgVars::longitude, 13.37f);
}

TEST_F(LocationSettings, CoordinateTexts)
{
    CfgVars::geoCoordCityName = "Hamburg";
    CfgVars::latitude = 1.234f;
    CfgVars::longitude = -5.0f;
    // True formats the stored coordinates with two decimals, so 1.234 becomes 1.23.
    LatLonStrs texts = getLatLonStrs(true);
    EXPECT_EQ(texts.longitudeStr, "-5.00");
    EXPECT_EQ(texts.latitudeStr, "1.23");

    // False looks up the chosen city and also writes its coordinates to the settings, as the
    // latitude check below shows.
    texts = getLatLonStrs(false);
    EXPECT_EQ(texts.longitudeStr, "10.01");
    EXPECT_EQ(texts.latitudeStr, "53.55");
    EXPECT_EQ(CfgVars::latitude, 53.55f);

    CfgVars::geoCoordCityName = "Atlantis";
    // A name that the table lacks yields the start-up coordinates, not those of Hamburg left by
    // the previous call.
    texts = getLatLonStrs(false);
    EXPECT_EQ(texts.longitudeStr, "8.66");
    EXPECT_EQ(texts.latitudeStr, "50.10");

    texts = getLatLonStrsOfCityIndex(31);
    EXPECT_EQ(CfgVars::geoCoordCityName, w("Köln"_w1252));
    EXPECT_EQ(texts.longitudeStr, "6.96");
    EXPECT_EQ(texts.latitudeStr, "50.94");
    // An index outside the table changes nothing: the city and coordinates of the previous call
    // remain.
    texts = getLatLonStrsOfCityIndex(-1);
    EXPECT_EQ(CfgVars::geoCoordCityName, w("Köln"_w1252));
    EXPECT_EQ(texts.latitudeStr, "50.94");
}

TEST_F(LocationSettings, DisplayText)
{
    struct Case {
        float latitude;
        float longitude;
        std::string text;
    };
    // The first pair is 0.01 off the table's 50.94/6.96 and still shows the city name. Without a
    // city the number keeps its sign beside the letter, and 0 takes S and W, since N and E need a
    // value above zero.
    const Case cases[] = {
        {50.95f, 6.97f, w("Köln"_w1252)},
        {-33.92f, 18.42f, w("-33.92°S/18.42°E"_w1252)},
        {40.71f, -74.01f, w("40.71°N/-74.01°W"_w1252)},
        {0.0f, 0.0f, w("0.00°S/0.00°W"_w1252)},
    };
    for (const Case& c : cases) {
        CfgVars::latitude = c.latitude;
        CfgVars::longitude = c.longitude;
        cityNameOfLocationCache.clear();
        EXPECT_EQ(getLocationDisplayStr(), c.text);
    }
}

TEST_F(LocationSettings, HelpRunsParagraphsTogetherAsWritten)
{
    presenter.queueAnswer(IDYES_MBRESULT);
    showLocationHelpMsg();
    ASSERT_EQ(presenter.shown().size(), 1u);
    const platform::MsgBoxDesc& box = presenter.shown()[0];
    const auto& p = locationHelpParagraphStrs;
    EXPECT_EQ(box.title, locationHelpTitleStr);
    // Paragraphs 2 and 3, and likewise 4 and 5, follow each other without a break; the others are
    // parted by a blank line.
    EXPECT_EQ(box.text, w(p[0]) + "\n\n" + w(p[1]) + "\n\n" + w(p[2]) + w(p[3]) + "\n\n" + w(p[4]) + w(p[5]));
    EXPECT_NE(box.text.find(w("ausgeschlossen sind. Oder Sie verwenden"_w1252)), std::string::npos);
    EXPECT_EQ(box.width, 850);
    EXPECT_EQ(box.height, 660);
}

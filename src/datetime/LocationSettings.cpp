/*
 * Keeps the configured location consistent between a city name and a pair of coordinates, and
 * checks coordinates the user types. The state lives in CfgVars: choosing a city copies its
 * coordinates there, while direct input leaves the coordinates to the caller. Typed texts go
 * through validateLatLonInput, which may ask for confirmation at high latitudes and reports back
 * through the text to be shown in the input field. The remaining functions turn the configured
 * location into texts for input fields, the quick info and the help box.
 */
#include "datetime/LocationSettings.h"

#include "datetime/CityTable.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"
#include "settings/LocationHelpTexts.h"

#include <cmath>
#include <utility>

namespace {

// From this latitude on the sunrise and sunset model becomes noticeably inaccurate.
constexpr float highLatitudeLimit = 65.0f;

// Overwrites both coordinates but not geoCoordCityName, so callers set the name themselves when it
// changes.
void setLocationToCity(const std::string& i_cityName)
{
    const CityEntry city = findCityByName(i_cityName);
    CfgVars::latitude = city.latitude;
    CfgVars::longitude = city.longitude;
}

// Shows the rejected value with as many decimals as were typed, but the old value with two, the
// same form that goes back into the input field. A limit of 90 appears as [-90° ... 90°].
std::string rejectedInputText(float i_value, int i_decimals, const std::string& i_name, const std::string& i_limit,
                              float i_oldValue)
{
    std::string text("Unzulässige Eingabe \""_w1252);
    text += floatToStrDec(i_value, i_decimals);
    text += "\" für den "_w1252;
    text += i_name + "!\n\n";
    text += "Zulässige Werte sind: ["_w1252;
    text += "-" + i_limit;
    text += "° ... "_w1252;
    text += i_limit;
    text += "°]\n\n"_w1252;
    text += "Der " + i_name + " wird auf den alten Wert " + floatToStrDec(i_oldValue, 2);
    text += " zurückgesetzt!\n"_w1252;
    return text;
}

// The text quotes the expected error at 65 degrees, so it has to be adapted together with
// highLatitudeLimit.
std::string highLatitudeWarningText()
{
    // The adjacent literals are joined before the suffix applies, so the one _w1252 at the end
    // converts the whole text.
    return std::string(
        "ACHTUNG:  Standorte im hohen Norden oder im tiefen Süden des Globus mit einem hohen Wert des "
        "Breitengrades führen mit zunehmendem Breitengrad "
        "zu immer ungenaueren Werten für die Sonnenaufgangs- und Sonnenuntergangs-Zeiten!\n\n"
        "Seien Sie sich bewusst, dass die angezeigten Zeiten in diesem Fall deutlich von den tatsächlichen "
        "Zeiten abweichen können!\n\n"
        "Während z.B. in Deutschland (Breitengrade ca. 47°...54°) noch mit einer Ungenauigkeit von nicht mehr "
        "als ca. 1 - 3 Minuten gerechnet werden kann,"
        " erreicht diese z.B. bei 65° Breitengrad (nördlich von Trondheim in Norwegen) schon ca. 5 - 10 Minuten "
        "und steigt noch weiter gegen Norden mit jedem zusätzlichen Breitengrad massiv an!\n\n"
        "Bei sehr hohen Werten kann es zudem sein, dass in Teilen des Jahres kein Sonnenaufgang und "
        "Sonnenuntergang mehr stattfindet, weil entweder Dauerfinsternis oder Dauerhelligkeit herrscht!\n"
        "In diesem Fall wird für die Sonnenaufgangs- und Sonnenuntergangs-Zeiten einfach \"--:--\" angezeigt!\n\n"
        "Bitte beachten Sie auch, dass die Sonnenaufgangs- und Sonnenuntergangs-Zeiten immer in der Zeitzone "
        "des Rechnerstandortes angezeigt werden, "
        "die - je nachdem was Sie eingegeben haben - NICHT IMMER in der Zeitzone liegen muss, in der der von "
        "Ihnen ausgewählte Längen- und Breitengrad liegt.\n\n"
        "Wollen Sie die eingegeben Werte trotzdem übernehmen?"_w1252);
}

}  // namespace

LatLonStrs getLatLonStrs(bool i_keepInput)
{
    if (!i_keepInput)
        setLocationToCity(CfgVars::geoCoordCityName);
    // Longitude comes first, as in LatLonStrs. Both members are strings, so a swapped order would
    // still compile.
    return {floatToStr2Dec(CfgVars::longitude), floatToStr2Dec(CfgVars::latitude)};
}

LatLonStrs getLatLonStrsOfCityIndex(int i_cityIndex)
{
    if (i_cityIndex >= 0 && i_cityIndex < cityTableSize) {
        CfgVars::geoCoordCityName = CityTable[static_cast<std::size_t>(i_cityIndex)].name;
        setLocationToCity(CfgVars::geoCoordCityName);
    }
    // The coordinates are already set for a valid index. Passing false would replace typed
    // coordinates by those of the chosen city when the index is outside the table.
    return getLatLonStrs(true);
}

void setLocationCity(const std::string& i_cityName, bool i_directInput)
{
    if (!i_cityName.empty()) {
        // The lookup returns an entry even for an unknown name, so only comparing the names shows
        // a real match. An unknown name leaves the previous choice in place.
        if (findCityByName(i_cityName).name == i_cityName)
            CfgVars::geoCoordCityName = i_cityName;
    } else if (std::string found = getCityNameOfLocation(false); !found.empty()) {
        CfgVars::geoCoordCityName = std::move(found);
    }
    // Uses the stored name rather than the parameter: after an unknown name the coordinates go
    // back to those of the city chosen before.
    if (!i_directInput)
        setLocationToCity(CfgVars::geoCoordCityName);
    CfgVars::geoCoordDirectInput = i_directInput;
}

// Checks range and form first, then high latitude, then an empty text, and stores last. Every
// early return leaves io_target unchanged.
std::string validateLatLonInput(std::string i_text, float& io_target, bool i_isLatitude)
{
    const std::string name(i_isLatitude ? "Breitengrad"_w1252 : "Längengrad"_w1252);
    const int limit = i_isLatitude ? 90 : 180;

    // A German user types a decimal comma.
    if (const std::size_t comma = i_text.find(','); comma != std::string::npos)
        i_text[comma] = '.';
    const std::size_t point = i_text.find('.');
    // Counts the characters after the point for the message: "48.137" has 6 characters with the
    // point at index 2, so 6 - 2 - 1 = 3.
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(i_text.size() - point - 1);
    const float value = static_cast<float>(atofStr(i_text));
    const std::string limitText = intToStr(limit);

    // Both limits are themselves allowed, so 90 and -90 pass as latitudes.
    const bool inRange = value >= static_cast<float>(-limit) && value <= static_cast<float>(limit);
    // The number reader stops at what it cannot use; the form check rejects such texts as a
    // whole: "+5", "5 ", "5-3", letters.
    if (!inRange || !isDecimalNumberStr(i_text)) {
        showMsgBoxDialog("Unzulässiger Zahlenwert"_w1252,
                         rejectedInputText(value, decimals, name, limitText, io_target), 560, 373, true, true,
                         NORMAL_MBKIND);
        return floatToStrDec(io_target, 2);
    }

    // The absolute value covers both hemispheres, so -70 asks just like 70. After Yes the result
    // is empty although io_target still holds the old value; after No the old value goes back into
    // the field.
    if (i_isLatitude && std::fabs(value) >= highLatitudeLimit) {
        if (showHighLatitudeWarning() == IDYES_MBRESULT)
            return {};
        return floatToStrDec(io_target, 2);
    }

    // Has to stay ahead of the store, so that an empty field does not overwrite the old value. The
    // empty result is the same as for an accepted number.
    if (i_text.empty()) {
        // The plain box shows the program's name as its title.
        showPlainMsgBox("", std::string("Bitte geben Sie einen Wert für den "_w1252) + name + " ein!");
        return {};
    }

    io_target = value;
    return {};
}

int showHighLatitudeWarning()
{
    // Answering Yes here lets the caller go on as if the user had confirmed.
    if (!CfgVars::doShowLatitudeVeryHighWarning)
        return IDYES_MBRESULT;
    // The box itself marks the settings as changed when the tick changes the setting.
    return showYesNoDlgBoundToSetting("WARNUNG: Hoher Wert des Breitengrades führt zu ungenauen Berechnungen"_w1252,
                                      highLatitudeWarningText(), 805, 605, "   JA   ", "  NEIN  ", false, true,
                                      "Diesen Hinweis nicht mehr anzeigen", CfgVars::doShowLatitudeVeryHighWarning,
                                      false, 2);
}

std::string getLocationDisplayStr()
{
    // The city is searched anew, so typed coordinates that belong to a city show its name.
    if (std::string city = getCityNameOfLocation(false); !city.empty())
        return city;
    // A coordinate of exactly 0 counts as south or west.
    std::string text = floatToStrDec(CfgVars::latitude, 2);
    // The sign stays in the number next to the letter. Latitude 48.14 and longitude 11.58 give
    // "48.14°N/11.58°E", latitude first, unlike in LatLonStrs.
    text += CfgVars::latitude > 0 ? "°N/"_w1252 : "°S/"_w1252;
    text += floatToStrDec(CfgVars::longitude, 2);
    text += CfgVars::longitude > 0 ? "°E"_w1252 : "°W"_w1252;
    return text;
}

int showLocationHelpMsg()
{
    // Entries 0 to 5 are read, so the table needs at least six paragraphs; a further one would not
    // appear until it is added here.
    const auto& p = locationHelpParagraphStrs;
    // The third and the fifth paragraph run on into the next one.
    const std::string text = std::string(p[0]) + "\n\n" + std::string(p[1]) + "\n\n" + std::string(p[2]) +
                             std::string(p[3]) + "\n\n" + std::string(p[4]) + std::string(p[5]);
    return showMsgBoxDialog(locationHelpTitleStr, text, 850, 660, true, true, NORMAL_MBKIND);
}

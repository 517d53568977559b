/*
 * Checks a reminder lead time against its unit's maximum and, when it is exceeded, builds a German
 * message and shows it. The message names the maximum, for most units relates it to a year, then
 * quotes the rejected value. No stored value is touched here; the caller has to act on the
 * returned false.
 */
#include "event/LeadTimeLimit.h"

#include "messages/HintBoxes.h"
#include "event/EventTimes.h"
#include "event/EventUnitWords.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "settings/ProgNameTexts.h"

#include <string>
#include <string_view>

namespace {

// What the maximum of the unit amounts to.
std::string_view yearSentence(PRESPAN_UNIT i_unit)
{
    switch (i_unit) {
    case PRESPAN_UNIT_MIN:
    case PRESPAN_UNIT_HOUR:
        return "\n\nDas ist die Dauer eines Jahres von 365 Tagen Länge."_w1252;
    case PRESPAN_UNIT_DAY:
        return "\n\nDas ist die Dauer eines normalen Jahres, das kein Schaltjahr ist.";
    case PRESPAN_UNIT_WEEK:
        return "\n\nDas ist etwa die Dauer eines Jahres.";
    default:
        return "";
    }
}

}  // namespace

bool isLeadTimeWithinMax(int i_value, int i_unit)
{
    const int maxValue = getMaxPrespanValue(i_unit);
    if (i_value <= maxValue)
        return true;
    // Only a number in the enum's range is cast; others become PRESPAN_UNIT_NUM_ELEM, which has no
    // unit word and no year sentence.
    const bool isUnit = i_unit >= PRESPAN_UNIT_MIN && i_unit < PRESPAN_UNIT_NUM_ELEM;
    showLeadTimeTooLongMsg(i_value, maxValue, isUnit ? static_cast<PRESPAN_UNIT>(i_unit) : PRESPAN_UNIT_NUM_ELEM);
    return false;
}

int showLeadTimeTooLongMsg(int i_newValue, int i_maxValue, PRESPAN_UNIT i_unit)
{
    std::string text = "Die Erinnerungs-Vorlaufzeit darf maximal " + intToStr(i_maxValue) + " " +
                       getPrespanUnitText(i_unit, i_maxValue, false) + " betragen!";
    text += yearSentence(i_unit);
    // The value follows "von" and takes the dative: 400 days give "365 Tage" above and "400 Tagen"
    // here.
    text += "\n\nDer neue Eingabewert von " + intToStr(i_newValue) + " " + getPrespanUnitText(i_unit, i_newValue, true);
    text += " überschreitet diese Grenze.\n"_w1252;
    text += "Der bisherige Wert wird daher beibehalten.";
    return showHintNotice(applicationNameStr, text, 640, 427);
}

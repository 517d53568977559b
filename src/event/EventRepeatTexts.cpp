/*
 * Builds the German phrases that describe a series: how often it repeats and how it ends. Both
 * methods only read the record, and getSeriesEndText() words birthdays differently from other
 * records.
 */
#include "event/Event.h"

#include "foundation/InternalError.h"
#include "foundation/NumConv.h"

std::string Event::getRepeatText() const
{
    std::string prefix;
    std::string unitWord;
    std::string pluralEnding;
    switch (ivalUnit) {
    case DATE_UNIT_ONCE:
        unitWord = "einmalig";
        break;
    case DATE_UNIT_DAY:
        prefix = "jeden ";
        unitWord = "Tag";
        pluralEnding = "e";
        break;
    case DATE_UNIT_WEEK:
        prefix = "jede ";
        unitWord = "Woche";
        pluralEnding = "n";
        break;
    case DATE_UNIT_MONTH:
        prefix = "jeden ";
        unitWord = "Monat";
        pluralEnding = "e";
        break;
    case DATE_UNIT_YEAR:
        prefix = "jedes ";
        unitWord = "Jahr";
        pluralEnding = "e";
        break;
    default:
        reportInternalError("0", __FILE__, __LINE__);
        break;
    }
    // An interval of 1 takes the gendered prefix and the singular, such as "jede Woche"; an
    // interval of 2 drops the prefix and adds the plural ending, giving "alle 2 Wochen".
    if (interval == 1)
        return prefix + unitWord;
    return "alle " + intToStr(interval) + " " + unitWord + pluralEnding;
}

std::string Event::getSeriesEndText() const
{
    const bool isBirthday = mainType == BIRTH_MTYPE;
    switch (repType) {
    case WITHOUT_END:
        return "ohne Ende";
    case WITH_END_NUM_TIMES:
        // A birthday's first occurrence is the birth itself.
        if (isBirthday)
            return "bis einschl. " + intToStr(times - 1) + ". Geb.";
        return intToStr(times) + " Mal insgesamt";
    case WITH_END_UNTIL_DATE: {
        // The last occurrence is looked up with the year limit 9999 and placed on its real day
        // before the comparison, so "(maximal)" appears only if that day differs from the until
        // date.
        std::string endText = "bis " + untilDate.getDateStr(4);
        if (isBirthday)
            return endText + " (Todestag)";
        // No occurrence falls on the until date: it is only a limit.
        if (placeMonthlyDate(getLastSubEventDateUpToYear(9999, 0)) != untilDate)
            endText += " (maximal)";
        return endText;
    }
    default:
        return "Ende unbekannt";
    }
}

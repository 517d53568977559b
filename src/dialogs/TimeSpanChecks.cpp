/*
 * Reads the counts and dates typed for a period and tests the period as a whole. The parsing
 * functions report failure through their result, an empty optional or nullDate, and leave the
 * message to separate functions. checkSpanDates shows its own message and returns at the first
 * broken rule, so one refusal gives one box.
 */
#include "dialogs/TimeSpanChecks.h"

#include "dialogs/DateEntry.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"

#include <cstdlib>

namespace {

constexpr int maxSpanCount = 9999;

constexpr int printSpanTooLongTextNum = 10;
constexpr int spanTooLongTextNum = 100;

// The end lies before the same day of the year after the start.
bool endsWithinAYear(const CDate& i_start, const CDate& i_end)
{
    if (i_end.getYear() == i_start.getYear())
        return true;
    // With a start of 15.3.2023 an end of 14.3.2024 is accepted and 15.3.2024 is not. An end two
    // or more calendar years on fails whatever its day.
    return i_end.getYear() == i_start.getYear() + 1 && i_start.isDayMonthLaterThan(i_end);
}

}  // namespace

std::optional<int> parseSpanCount(std::string_view i_text)
{
    if (i_text.empty() || !isSignedIntStr(i_text))
        return std::nullopt;
    // The reader saturates, so a long number stays outside the range.
    const int value = atoiStr(i_text);
    if (value < -maxSpanCount || value > maxSpanCount)
        return std::nullopt;
    return value;
}

void showSpanCountRangeMsg()
{
    showAppMsgBox("Bitte geben Sie eine Zahl im Bereich " + intToStr(-maxSpanCount) + " ... " + intToStr(maxSpanCount) +
                      " ein !",
                  540, 360);
}

CDate readSpanDateText(const std::string& i_text)
{
    // The shortest text with a day, a separator and a month has three characters, such as "1.2".
    if (i_text.size() < 3)
        return nullDate;
    CDate date;
    date.setFromDateStr(i_text, true);
    if (date.isNullDate())
        return nullDate;
    return withDisplayYear(date, i_text);
}

void showSpanDateFormatMsg()
{
    showAppMsgBox(std::string("Bitte füllen Sie das Datums-Eingabefeld korrekt aus!\n\n"
                              "Als Trennzeichen sind nur Punkt (\".\"), Komma (\",\"), Schrägstrich (\"/\") und "
                              "Leerzeichen (\" \") erlaubt.\n\n"
                              "Es müssen mindestens Tag und Monat eingegeben werden.\n"
                              "Bei fehlender Jahresangabe wird das aktuell angezeigte Jahr verwendet."_w1252),
                  640, 427);
}

bool checkSpanDates(const CDate& i_start, const CDate& i_end, int i_dlgMode)
{
    // Equal dates pass, so a period of a single day is possible.
    if (i_end < i_start) {
        showAppMsgBox("Das Startdatum (eingestellt: " + i_start.getDateStr(4) +
                          ") muss VOR dem Enddatum (eingestellt: " + i_end.getDateStr(4) + ") liegen!",
                      540, 360);
        return false;
    }
    if (i_dlgMode == 1 && !endsWithinAYear(i_start, i_end)) {
        showAppMsgBox(theStringMgr().getStr(printSpanTooLongTextNum), 750, 560);
        return false;
    }
    // Compares the calendar years alone: 1.1.1924 to 31.12.2024 counts as 100 and passes, while an
    // end of 1.1.2025 counts as 101 and is refused.
    if (i_dlgMode == 0 && std::abs(i_end.getYear() - i_start.getYear()) > 100) {
        showAppMsgBox(theStringMgr().getStr(spanTooLongTextNum), 580, 425);
        return false;
    }
    return true;
}

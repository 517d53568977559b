/*
 * Refuses impossible date and time parts, each with a box that names the allowed range. The public
 * functions only word the text and pick the box size; showInputError gives them all the same kind
 * of box. None of them checks or corrects a value, so the caller must have found the error and
 * passes in the suffix that tells what happens next.
 */
#include "messages/DateTimeInputMsgs.h"

#include "datetime/DateNames.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"

#include <string>

namespace {

void showInputError(std::string_view i_title, std::string_view i_text, int i_width, int i_height)
{
    showMsgBoxDialog(i_title, i_text, i_width, i_height, true, false, NORMAL_MBKIND);
}

// A blank line goes in only when a suffix follows, so an empty one leaves the text without
// trailing line breaks.
std::string withSuffix(std::string_view i_text, std::string_view i_suffix)
{
    return i_suffix.empty() ? std::string(i_text) : std::string(i_text) + "\n\n" + std::string(i_suffix);
}

}  // namespace

void showDayRangeMsg(std::string_view i_suffix)
{
    const std::string text = std::string("Für das Datum sind nur Tage von 1...31 zulässig!\n\n"_w1252);
    showInputError("Eingabefehler", text + std::string(i_suffix), 540, 360);
}

void showMonthRangeMsg(std::string_view i_suffix)
{
    const std::string text = std::string("Für das Datum sind nur Monate von 1...12 zulässig!\n\n"_w1252);
    showInputError("Eingabefehler", text + std::string(i_suffix), 540, 360);
}

// For 31 April the text names April and its 30 days. i_date must still hold the day as typed,
// because the text quotes it.
void showMonthLengthMsg(const CDate& i_date, std::string_view i_suffix)
{
    std::string text = "Sie haben als Datum den " + i_date.getDateStr(4) + " eingegeben.\nDer Monat " +
                       std::string(getMonthNameStr(i_date.getMonth()));
    // Only February's length depends on the year, so only there is the year named: 29 February
    // 2023 gives "Februar 2023" and 28 days.
    if (i_date.getMonth() == 2)
        text += " " + intToStr(i_date.getYear());
    text += " hat aber nur " + intToStr(getNumDaysInMonthOf(i_date.getMonth(), i_date.getYear())) + " Tage.\n\n" +
            std::string(i_suffix);
    showInputError("  Eingabefehler", text, 560, 375);
}

void showHourRangeMsg(int i_maxHour, std::string_view i_suffix)
{
    // The literal ends in the dots of the range, so a maximum of 24 reads "0...24".
    const std::string text = std::string("Für Uhrzeiten sind nur Stunden von 0..."_w1252) + intToStr(i_maxHour) +
                             std::string(" zulässig!"_w1252);
    showInputError("Eingabefehler", withSuffix(text, i_suffix), 400, 267);
}

void showMinuteRangeMsg(std::string_view i_suffix)
{
    showInputError("Eingabefehler", withSuffix("Für Uhrzeiten sind nur Minuten von 0...59 zulässig!"_w1252, i_suffix),
                   400, 267);
}

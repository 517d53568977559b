/*
 * Checks the range of a date or a year and can tell the user the first failure in a message box.
 * CDate::isValidWithMsg leaves the year's message to checkYearRangeWithMsg, whose returned text is
 * empty exactly when the year is valid.
 */
#include "datetime/DateTexts.h"

#include "datetime/DateNames.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"

namespace {


std::string programTitleStr()
{
    return theStringMgr().getStr(programNameTextNum);
}

void showDateInputError(std::string_view i_text)
{
    showMsgBoxDialog(programTitleStr(), i_text, 480, 320, true, true, NORMAL_MBKIND);
}

}  // namespace

bool CDate::isValidWithMsg(bool i_showMsg) const
{
    if (day < 1 || day > 31) {
        if (i_showMsg)
            showDateInputError("Nur Tage von 1...31 sind zulässig!"_w1252);
        return false;
    }
    if (month < 1 || month > 12) {
        if (i_showMsg)
            showDateInputError("Nur Monate von 1...12 sind zulässig!"_w1252);
        return false;
    }
    // The silent check asks isValidYear directly, because checkYearRangeWithMsg shows its box for
    // every bad year.
    if (!i_showMsg && !isValidYear(year))
        return false;
    if (i_showMsg && !checkYearRangeWithMsg(year, "").empty())
        return false;
    // Month and year are in range by now, as the month's length needs them: 31.04. passes the
    // 1..31 test above and fails here against 30.
    const int daysInMonth = getNumDaysInMonth();
    if (day > daysInMonth) {
        if (i_showMsg)
            showPlainMsgBox(programTitleStr(),
                            "Der " + std::string(getMonthNameStr(month)) + " " + intToStrPadded(year, 4, false) +
                                " hat nur " + intToStrPadded(daysInMonth, 2, false) + " Tage, nicht aber " +
                                intToStrPadded(day, 2, false) + " Tage!");
        return false;
    }
    return true;
}

std::string checkYearRangeWithMsg(int i_year, std::string_view i_extraText)
{
    if (isValidYear(i_year))
        return {};
    std::string text = i_extraText.empty() ? "\n" : "";
    text += "Nur Jahreszahlen von  1601 ... 9999  sind zulässig!\n\n"_w1252;
    text += i_extraText;
    showMsgBoxDialog("Eingabefehler", text, 540, 360, true, true, NORMAL_MBKIND);
    return text;
}

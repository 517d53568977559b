/*
 * Checks text, number and date input and explains a refusal to the user before returning false.
 * Callers therefore show no message of their own and simply leave the dialog open or ask again.
 */
#include "dialogs/InputValidation.h"

#include "datetime/CDate.h"
#include "dialogs/DateInputHelpText.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/UsrError.h"
#include "foundation/textstore/StringMgr.h"

#include <string>

bool validateTextInput(std::string_view i_text, bool i_allowEmpty)
{
    if (!i_text.empty() || i_allowEmpty)
        return true;
    showMsgBoxDialog("  Kein Text eingegeben!", "Sie haben keinen Text eingegeben!\n\nBitte versuchen Sie es noch einmal.",
                     640, 427, true, true, NORMAL_MBKIND);
    return false;
}

bool validateUint32Input(std::string_view i_text, unsigned& o_value)
{
    try {
        // If the conversion throws, the assignment does not happen and o_value keeps its old
        // value.
        o_value = decStringToUint(std::string(i_text));
        return true;
    } catch (const UsrError&) {
        // Too long, not a number, or beyond 32 bits: the one message covers them all.
        showPlainMsgBox(theStringMgr().getStr(programNameTextNum),
                        "Es wurde keine 32 Bit unsigned Integer Zahl eingegeben\n"
                        "Bitte wiederholen Sie die Eingabe und geben Sie\n"
                        "eine Zahl im Bereich 0...4294967295 ein!\n");
        return false;
    }
}

bool validateDateInput(const CDate& i_date, bool i_pickedFromCalendar)
{
    // A date picked from the calendar is accepted without a look at i_date; a typed one is refused
    // when it is the null date.
    if (i_pickedFromCalendar || !i_date.isNullDate())
        return true;
    showAppMsgBox(buildDateInputHelpText(), 695, 480);
    return false;
}

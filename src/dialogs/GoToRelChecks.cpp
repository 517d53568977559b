/*
 * Checks the typed start date, the count and the resulting target of a relative jump. Each refusal
 * shows its message here, so the caller only has to stop. The count is first held against a limit
 * for its unit, and only a count within it reaches the date arithmetic.
 */
#include "dialogs/GoToRelChecks.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"

#include <climits>

namespace {

constexpr int targetOutOfRangeTextNum = 109;

void refuseStart(std::string_view i_title, std::string_view i_text)
{
    showMsgBoxDialog(i_title, i_text, 640, 427, true, true, NORMAL_MBKIND);
}

// A count above this many units leaves the years 1601..9999 from any start; the date arithmetic
// is not asked with it.
int maxCountOf(DATE_UNIT i_unit)
{
    // 366 days for each of 9999 years makes 3,659,634 days, hence 522,804 whole weeks; months are
    // limited to 119,988.
    constexpr int maxDays = 9999 * 366;
    switch (i_unit) {
    case DATE_UNIT_DAY: return maxDays;
    case DATE_UNIT_WEEK: return maxDays / 7;
    case DATE_UNIT_MONTH: return 9999 * 12;
    case DATE_UNIT_YEAR: return 9999;
    default: return INT_MAX;
    }
}

}  // namespace

bool readGoToRelStart(const std::string& i_text, CDate& o_start)
{
    if (i_text.empty()) {
        refuseStart("  Kein Ausgangsdatum eingegeben!",
                    "Sie haben kein Ausgangsdatum eingegeben!\n\nBitte versuchen Sie es noch einmal.");
        return false;
    }
    // Parsed into a local date, so o_start keeps its old value when the input is refused.
    CDate typed;
    typed.setFromDateStr(i_text, false);
    if (typed.isNullDate() || !isValidYear(typed.getYear())) {
        refuseStart("  Ungültiges Ausgangsdatum!"_w1252,
                    "Sie haben ein ungültiges Ausgangsdatum eingegeben!\n\nBitte versuchen Sie es noch einmal."_w1252);
        return false;
    }
    o_start = typed;
    return true;
}

int readGoToRelCount(std::string_view i_text)
{
    const int value = atoiStr(i_text);
    // The sign is dropped, so -5 counts as 5. INT_MIN has no positive counterpart in int and
    // becomes INT_MAX instead of overflowing.
    return value == INT_MIN ? INT_MAX : (value < 0 ? -value : value);
}

bool checkGoToRelTarget(const CDate& i_start, int i_count, DATE_UNIT i_unit, int i_dirIdx)
{
    CDate target = i_start;
    // 600,000 weeks, for example, are refused here without being added to the date.
    const bool inReach = i_count <= maxCountOf(i_unit);
    if (inReach) {
        // Checked in the direction the user goes: going back leaves the years 1601..9999 as easily.
        if (i_dirIdx == 1)
            target.subDateUnits(i_count, i_unit);
        else
            target.addDateUnits(i_count, i_unit);
    }
    if (inReach && isValidYear(target.getYear()))
        return true;
    showAppMsgBox(theStringMgr().getStr(targetOutOfRangeTextNum), 540, 360);
    return false;
}

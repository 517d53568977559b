/*
 * Checks a year against the limits 1601 and 9999, both still accepted, and shows a message box
 * naming the limit when it lies outside.
 */
#include "store/YearLimitMsgs.h"

#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/ProgNameTexts.h"

#include <string>

namespace {

// Text i_textNum, the year and " !".
void showYearOutOfRangeMsg(int i_textNum, const char* i_year)
{
    // i_year is ready text, so the callers' literals must match the numbers acceptsShownYear
    // compares with.
    const std::string text = std::string(theStringMgr().getStr(i_textNum)) + i_year + " !";
    showMsgBoxDialog(applicationNameStr, text, 480, 320, true, true, NORMAL_MBKIND);
}

}  // namespace

void showYearBelowMinMsg()
{
    showYearOutOfRangeMsg(85, "1601");
}

void showYearAboveMaxMsg()
{
    showYearOutOfRangeMsg(87, "9999");
}

bool acceptsShownYear(int i_year)
{
    if (i_year < 1601) {
        showYearBelowMinMsg();
        return false;
    }
    if (i_year > 9999) {
        showYearAboveMaxMsg();
        return false;
    }
    return true;
}

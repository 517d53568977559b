#include "store/DocBase.h"

#include "foundation/textstore/StringMgr.h"
#include "settings/ProgNameTexts.h"

DocBase* curDocBase = nullptr;

CDate displayPeriodStart{0, 0, 0};
CDate displayPeriodEnd{0, 0, 0};

const char* summerTimeStartText = "";
const char* summerTimeEndTextEurope = "";
const char* summerTimeEndTextUsa = "";


DocBase::DocBase()
{
    loadLanguageTexts();
}

void DocBase::setDisplayPeriod(const CDate& i_start, const CDate& i_end)
{
    displayPeriodStart = i_start;
    displayPeriodEnd = i_end;
}

void DocBase::loadLanguageTexts()
{
    summerTimeStartText = theStringMgr().getStr(241);
    summerTimeEndTextEurope = theStringMgr().getStr(242);
    summerTimeEndTextUsa = theStringMgr().getStr(243);
    birthdayFilterWord = theStringMgr().getStr(214);
}

CDate getDisplayPeriodEndDate()
{
    return displayPeriodEnd;
}

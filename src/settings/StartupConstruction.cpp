/*
 * Brings up the program's global state in one fixed sequence: the defaults come first, then the
 * texts and names, ending with the birth year label from the text store.
 */
#include "settings/StartupConstruction.h"

#include "datetime/LocalTimeZone.h"
#include "foundation/ComputerIdentity.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/GlobalStateDefaults.h"
#include "settings/OptionValueTexts.h"
#include "settings/ProgNameTexts.h"

namespace {

constexpr int birthYearLabelTextNum = 829;

}  // namespace

void constructGlobalObjects()
{
    initGlobalStateDefaults();
    const StringMgr& store = theStringMgr();
    initProgNameAndVersionTexts();
    computeComputerIdentityStrs();
    loadHomeZoneKeyName();
    birthYearLabelText = store.getStr(birthYearLabelTextNum);
}

/*
 * Fetches the program's name, version and related texts from the text store and builds the
 * combined ones from them. The steps build on each other: name and version come first, then the
 * joined text, the version number and the iCalendar identifier. helpFileBaseName keeps only a
 * pointer, so the text behind it must stay in place.
 */
#include "settings/ProgNameTexts.h"

#include "foundation/ExecutablePath.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"

std::string applicationNameStr;
std::string programVersionText;
std::string progNameAndVersionStr;
CDate programReleaseDate{0, 0, 0};
const char* helpFileBaseName = "";
std::string iniFileNameStr;
std::string mainWindowClassName;
std::string icalProdIdLine;
std::string icalProdIdStr;
std::string birthdayFilterWord;

namespace {

// Whoever publishes the program names itself in the product identifier of its iCalendar files.
constexpr std::string_view makerDomain = "zandrel.org";

}  // namespace

int versionNumberOf(std::string_view i_versionText)
{
    const std::string digits = getVersionDigitsStr(i_versionText);
    if (digits.size() < 7)
        return 0;
    const std::string picked{digits[0], digits[2], digits[4], digits[6]};
    return isAllDigits(picked) ? atoiStr(picked) : 0;
}

void initProgNameAndVersionTexts()
{
    const StringMgr& store = theStringMgr();
    applicationNameStr = store.getStr(326);
    programVersionText = store.getStr(331);
    progNameAndVersionStr = applicationNameStr + " " + programVersionText;
    CfgVars::softwareVersion = programVersionText;

    helpFileBaseName = store.getStr(384);

    runningVersionNumber = versionNumberOf(programVersionText);
    previousVersionNumber = runningVersionNumber;

    programReleaseDate.setFromDateStr(store.getStr(332), false);

    // exeBaseNameStr is needed for the settings file's name below, so the path is split first
    // unless that has been done already.
    if (exeFolderStr.empty())
        splitExecutablePathIntoGlobals();
    iniFileNameStr = exeBaseNameStr + store.getStr(334);
    mainWindowClassName = store.getStr(327);

    icalProdIdStr = std::string(makerDomain) + "//NONSGML " + progNameAndVersionStr + "//DE";
    icalProdIdLine = "PRODID:-//" + icalProdIdStr;

    birthdayFilterWord = store.getStr(214);
}

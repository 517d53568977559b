/*
 * Two refusals to import share one stored title but take their bodies from different places: the
 * case without a calendar from the text store, the partly read calendar from the constant below.
 * Both only inform and return nothing, so the caller has to end the import itself.
 */
#include "messages/ImportCalendarRefusals.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"

#include <string>
#include <string_view>

namespace {

constexpr int importImpossibleTitleTextNum = 82;
constexpr int noCalendarTextNum = 83;
constexpr int noCalendarHintTextNum = 84;

constexpr std::string_view readInPartText =
    "Ihre Kalenderdatei konnte beim Öffnen nicht vollständig gelesen werden. Damit keine ihrer Daten verloren "
    "gehen, wird sie in dieser Sitzung nicht gespeichert.\n\n"
    "Ein Import ist deshalb nicht möglich: Die importierten Events könnten nicht gespeichert werden.\n\n"
    "Bitte prüfen Sie die Kalenderdatei oder stellen Sie sie aus einer Sicherung wieder her, und öffnen Sie sie "
    "dann erneut."_w1252;

}  // namespace

void showNoCalendarOpenForImport()
{
    const StringMgr& texts = theStringMgr();
    // The first text becomes a std::string so that + can append the second. Nothing is put between
    // them, so a separator has to be in the stored texts.
    showMsgBoxDialog(texts.getStr(importImpossibleTitleTextNum),
                     std::string(texts.getStr(noCalendarTextNum)) + texts.getStr(noCalendarHintTextNum), 540, 400,
                     false, false, NORMAL_MBKIND);
}

void showCalendarReadInPartImportNotice()
{
    showHintNotice(theStringMgr().getStr(importImpossibleTitleTextNum), readInPartText, 680, 450);
}

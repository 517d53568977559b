/*
 * Asks whether the hints that were switched off shall appear again and, only on the first button,
 * turns them back on and confirms this in a second box. The question goes through the helper
 * without a check box, so it can't be switched off itself.
 */
#include "messages/HintReset.h"

#include "messages/HighlightHints.h"
#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/HintSettings.h"
#include "settings/ProgNameTexts.h"

#include <string_view>

namespace {

constexpr std::string_view reshowText =
    "Möchten Sie ab jetzt alle Hinweis-Dialoge wieder anzeigen,\n"
    "auch wenn Sie diese bereits abgewählt hatten?\n\n"
    "Die Abwahl geschah dabei immer durch Anklicken einer Checkbox der Art\n\n"
    "  \"Diesen Hinweis künftig nicht mehr anzeigen\".\n\n"
    "Wenn Sie jetzt \"Hinweis-Dialoge wieder anzeigen\" wählen, wird jeder Dialog solange wieder angezeigt, "
    "bis Sie ihn durch erneute Auswahl der Checkbox wieder abwählen.\n\n"_w1252;

constexpr std::string_view thanksText =
    "Danke für Ihre Eingabe!\n\n"
    "Jeder Hinweis-Dialog wird jetzt solange wieder angezeigt,\nbis Sie ihn erneut abwählen."_w1252;

}  // namespace

int askReshowAllHintDialogs()
{
    const int answer = askWithoutCheckBox("Anzeige-Optionen für Hinweis-Dialoge zurücksetzen"_w1252, reshowText, 700,
                                          500, "  Hinweis-Dialoge wieder anzeigen  ", "Abbrechen", true, true, 0);
    if (answer != IDYES_MBRESULT)
        return answer;
    resetAllHintSettings();
    // A flag apart from the ones the call above sets, so it needs its own line; without it this
    // one hint would stay switched off.
    doShowHighlightOffHint = true;
    showMsgBoxDialog(applicationNameStr, thanksText, 600, 400, false, false, NORMAL_MBKIND);
    return answer;
}

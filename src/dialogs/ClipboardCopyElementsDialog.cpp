/*
 * Offers the copy settings for event elements as check boxes in a general dialog and writes the
 * choices back after OK. One table pairs each text with its setting, so filling and storing run
 * over the same order.
 */
#include "dialogs/ClipboardCopyElementsDialog.h"

#include "dialogs/MultiCheckBoxDialog.h"
#include "foundation/Cp1252.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"

#include <array>
#include <string_view>

namespace {

// The table must fill all maxItems entries: a missing one would have a null setting, which the
// loops dereference.
struct CopyElement {
    std::string_view text;
    bool* setting;
};

// In the order of the dialog's items.
const std::array<CopyElement, MultiCheckBoxDialog::maxItems> copyElements{{
    {"Wochentag", &CfgVars::doCopyWeekday},
    {"Tag und Monat", &CfgVars::doCopyDayMonth},
    {"Jahr", &CfgVars::doCopyYear},
    {"4-stellige Jahreszahlen", &CfgVars::doCopyYear4Digits},
    {"Uhrzeit", &CfgVars::doCopyTime},
    {"mit Leerzeichen füllen,\nwenn ohne Zeitangabe"_w1252, &CfgVars::doFillTimeCopyAreaWithSpaces},
    {"Event-Text", &CfgVars::doCopyEventText},
    {"Ort-Text", &CfgVars::doCopyLocationText},
    {"\"ORT:\"-Hinweis vor Ort-Text", &CfgVars::doCopyLocationHint},
    {"Notiz-Text", &CfgVars::doCopyNoteText},
    {"\"NOTIZ:\"-Hinweis vor Notiz-Text", &CfgVars::doCopyNoteHint},
    {"Enddatum/Enduhrzeit mit den oben angekreuzten Elementen", &CfgVars::doCopyEndDateTime},
}};

// The suffix on the last piece applies to the whole joined literal, including the umlauts in the
// earlier pieces.
constexpr std::string_view introText =
    "Wählen Sie die Elemente eines Events aus, die in die ZWISCHENABLAGE DES SYSTEMS kopiert werden, um sie\n"
    "in andere Programme einzufügen.\n\n"
    "In die ZANDREL-ZWISCHENABLAGE werden aber immer ALLE Elemente kopiert, um vollständige Events innerhalb von "
    "Zandrel kopieren zu können."_w1252;

void storeChoices(const MultiCheckBoxDialog& i_dialog)
{
    bool changed = false;
    for (std::size_t i = 0; i < copyElements.size(); ++i) {
        bool& setting = *copyElements[i].setting;
        // Compared before the assignment below, which would otherwise hide the difference.
        changed = changed || setting != i_dialog.checked[i + 1];
        setting = i_dialog.checked[i + 1];
    }
    // An OK without any change does not mark the settings as changed.
    if (changed)
        markSettingsChanged();
}

}  // namespace

bool showClipboardCopyElementsDialog(bool i_withNotAgainBox)
{
    MultiCheckBoxDialog dialog;
    dialog.setTitleStr(std::string("Elemente für die Kopie in die Zwischenablage auswählen"_w1252));
    dialog.setLabel1Text(std::string(introText));
    dialog.numItems = MultiCheckBoxDialog::maxItems;
    for (std::size_t i = 0; i < copyElements.size(); ++i) {
        // The dialog counts its items from 1, so table entry 0 goes to item 1 and entry 11 to item
        // 12.
        dialog.itemTexts[i + 1] = copyElements[i].text;
        dialog.checked[i + 1] = *copyElements[i].setting;
    }
    dialog.showBottomCheck = i_withNotAgainBox;
    dialog.bottomCheckText = "Diesen Dialog beim Kopieren hier in Zukunft nicht mehr zeigen, sondern nur noch im "
                             "Optionen-Menü"_w1252;
    dialog.doModal();
    // Cancelling returns before storeChoices, so the settings in the table keep their values.
    if (!dialog.okPressed)
        return false;
    storeChoices(dialog);
    return true;
}

/*
 * Leads the user through up to two boxes before an import: an explanation of the modes that can be
 * switched off, and the choice itself. askImportMode passes on the button code of the second box,
 * while leaving the first box by any way but its first button ends the question with 2. Where the
 * file comes from changes only the advice in the second box. Nothing is imported here; the caller
 * acts on the code.
 */
#include "messages/ImportModeQuestion.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view modesTitle = "   Hinweise zu den verfügbaren Import-Modi  (Teil 1: Basis-Info)"_w1252;
constexpr std::string_view choiceTitle =
    "   Hinweise zu den verfügbaren Import-Modi  (Teil 2: Weitere Infos, Modus-Auswahl und Import-Start)"_w1252;

constexpr std::string_view modesText =
    "Folgende Import-Modi sind für den Import von Events in Ihre Zandrel-Kalenderdatei hinein verfügbar:\n\n"
    "1. ADD-MODUS:\n"
    "Das importierte Event wird immer hinzugefügt, auch dann, wenn in der Kalenderdatei schon ein Event mit der "
    "gleichen UID/EXTUID und einem älteren Bearbeitungsstand existiert. Die Werte vorhandener Events werden in "
    "diesem Modus niemals aktualisiert.\n\n"
    "2. SYNC-MODUS:\n"
    "Existiert in der Kalenderdatei schon ein Event mit der gleichen UID/EXTUID, so wird es überschrieben, wenn das "
    "importierte Event einen neueren oder einen gleich alten Bearbeitungsstand hat. Ein importiertes Event mit "
    "einem älteren Bearbeitungsstand wird dagegen verworfen.\n\n"
    "3. OVERWRITE-MODUS:\n"
    "Existiert in der Kalenderdatei schon ein Event mit der gleichen UID/EXTUID, so wird es immer überschrieben, "
    "ganz gleich, welchen Bearbeitungsstand die beiden Events haben.\n\n"
    "In allen drei Modi gilt:\n\n"
    "- Neue Events, zu denen es in der Kalenderdatei noch kein Event mit der gleichen UID/EXTUID gibt, werden "
    "immer hinzugefügt.\n\n"
    "- Vorhandene Events, die in der Importdatei nicht enthalten sind, bleiben unverändert erhalten. Ein Import "
    "löscht also niemals Events.\n\n"
    "- Reine Darstellungs-Eigenschaften eines vorhandenen Events, wie seine Hervorhebung oder sein "
    "Verborgen-Status, bleiben auch dann erhalten, wenn das Event im SYNC- oder im OVERWRITE-Modus überschrieben "
    "wird."_w1252;

// Takes the place of fileChoiceText when the file comes from the cloud. Neither text mentions the
// Escape key, because askModeChoice appends that hint to both.
constexpr std::string_view cloudChoiceText =
    "HINWEIS SPEZIELL FÜR DEN IMPORT AUS DER ZANDREL-CLOUD:\n\n"
    "Wenn Sie eine Kalenderdatei aus der Zandrel-Cloud zum ersten Mal importieren, können Sie jeden der drei Modi "
    "wählen: Alle Events der Datei sind dann neu und werden in jedem Modus hinzugefügt.\n\n"
    "Wenn Sie dagegen eine Datei erneut importieren möchten, weil sie auf dem Server aktualisiert wurde, so wählen "
    "Sie bitte den SYNC-Modus oder besser den OVERWRITE-Modus. Für Importe aus der Zandrel-Cloud empfehlen wir den "
    "OVERWRITE-Modus, denn deren Events sind allgemeine Termine, die Sie selbst nur selten verändern werden: Die "
    "Fassung vom Server ist daher fast immer die richtige.\n\n"
    "Den ADD-Modus sollten Sie für einen erneuten Import nicht wählen, denn er würde jedes Event der Datei ein "
    "zweites Mal in Ihre Kalenderdatei einfügen.\n\n"
    "Hervorhebungen und den Verborgen-Status, die Sie importierten Events gegeben haben, behalten diese Events "
    "auch im SYNC- und im OVERWRITE-Modus."_w1252;

constexpr std::string_view fileChoiceText =
    "Bitte geben Sie ein, in welchem Modus Sie die zu importierenden Events in Ihre Kalenderdatei einfügen "
    "wollen:\n\n"
    "ADD-MODUS: Wählen Sie ihn für fremde Daten oder für Daten, die von Ihrer Kalenderdatei unabhängig sind, zum "
    "Beispiel die Termine eines Vereins. Er eignet sich auch, um einen alten und einen neuen Stand derselben "
    "Events nebeneinander zu sehen und zu vergleichen.\n\n"
    "SYNC-MODUS: Wählen Sie ihn, wenn Sie einen aktualisierten Stand Ihrer eigenen Daten importieren, zum "
    "Beispiel von einem Mobilgerät, und wenn seit dem letzten Abgleich auf beiden Seiten Events geändert wurden. "
    "Dann setzt sich von zwei Fassungen eines Events jeweils die neuere durch.\n\n"
    "OVERWRITE-MODUS: Wählen Sie ihn, wenn die importierten Daten auf jeden Fall neuer sind als die Ihrer "
    "Kalenderdatei. Er hilft auch dann, wenn Sie in Ihrer Kalenderdatei nur Erinnerungen ein- oder ausgeschaltet "
    "haben: Dadurch erscheinen diese Events neuer als die importierten, und der SYNC-Modus würde die "
    "importierten Änderungen nicht übernehmen."_w1252;

constexpr std::string_view escToCancel = "\n\nDrücken Sie die ESC-Taste, falls Sie den Import abbrechen möchten."_w1252;

int askModeChoice(bool i_fromCloudList)
{
    std::string text(i_fromCloudList ? cloudChoiceText : fileChoiceText);
    text += escToCancel;
    // Each dimension is chosen on its own, and the limits themselves count as large: a screen of
    // 1280 by 800 gives 1150 by 800, one of 1366 by 768 gives 1150 by 730.
    const int width = screenWidthPx < 1280 ? 1050 : 1150;
    const int height = screenHeightPx < 800 ? 730 : 800;
    // The answer goes out unchanged, so the order of the buttons fixes the codes: Add first, then
    // Sync, then Overwrite. Swapping the labels alone would start the import in a different mode
    // from the one shown.
    return showMsgBoxWithDontShowAgain(choiceTitle, text, width, height, " Im Add-Modus importieren ",
                                       " Im Sync-Modus importieren ", " Im Overwrite-Modus importieren ", false);
}

}  // namespace

int askImportMode(bool i_fromCloudList)
{
    // The setting tested here is also handed to the box by reference, so a tick takes effect at
    // the next import; in this one the second box still follows the first button.
    if (CfgVars::doShowFirstImportModeDlgPage) {
        // Mode 2 stores a tick with either button: ticking and then choosing "Abbrechen" ends this
        // import, yet the next one starts with the second box. Closing the box with Escape stores
        // nothing.
        const int answer = askSwitchableHint(modesTitle, modesText, 1050, 840,
                                             "   Weiter zu Modus-Auswahl und Import-Start   ", "   Abbrechen   ",
                                             "Künftig nur noch Teil 2 anzeigen"_w1252,
                                             CfgVars::doShowFirstImportModeDlgPage, 2);
        // Both ways out are turned into 2, because a 7 returned from here would be read as the
        // choice of the Sync mode.
        if (answer == IDNO_MBRESULT || answer == IDCANCEL_MBRESULT)
            return IDCANCEL_MBRESULT;
    }
    return askModeChoice(i_fromCloudList);
}

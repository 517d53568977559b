/*
 * Runs an options page whose ten check boxes come from one table joining control id, caption and
 * the CfgVars flag behind each. The constructor copies the flags into boxCopies, doDataExchange
 * moves these copies to and from the controls, and the flags are written here only in a saving
 * exchange with isApplyingOk set. The number of marked events travels the same way through
 * countCopy, with countShadow beside it for the spin button. Copies and table are matched by index
 * alone, so their order and length must agree. The summer/winter clock box differs: its click
 * handler changes its copy at once.
 */
#include "options/OptOtherSettingsPage1.h"

#include "dialogs/ClipboardCopyElementsDialog.h"
#include "dialogs/CtrlFactory.h"
#include "dialogs/InfoButton.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "messages/QuickEntryInfo.h"
#include "options/WholeNumber.h"
#include "settings/CfgVars.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

using Page = OptOtherSettingsPage1;

// One row per check box, so that building, loading and storing are each a single loop. A further
// box needs a row here, a larger boxCopies in the header and an entry in setPageFonts.
struct SettingBox {
    int id;
    std::string_view caption;
    // Points at the static flag itself, which the constructor reads and doDataExchange writes back
    // on OK.
    bool* setting;
};

// In the order of the page's working copies.
const std::array<SettingBox, 10> settingBoxes{{
    {Page::fastInputId, "Schnelleingabe aktivieren (empfohlen)", &CfgVars::doApplyFastInputEval},
    {Page::letterShortcutsId, "Shortcuts nur aus Buchstaben aktivieren", &CfgVars::enablePureLetterShortcuts},
    {Page::copyDialogId, "Beim Kopieren den Kopier-Optionen Auswahl-Dialog anzeigen", &CfgVars::doShowMultipleCopyDlg},
    {Page::saveFindSettingsId,
     "Alle Checkbox-Einstellungen aus Suche-Dialogen abspeichern\n(andernfalls mit jedem Öffnen des Suche-Dialogs "
     "wieder Defaultwerte einstellen)"_w1252,
     &CfgVars::doLoadSaveFindSettings},
    {Page::summerWinterClockId,
     "Statusleiste: Uhrzeit in Sommerzeit und Winterzeit gleichzeitig anzeigen\n(sonst nur Uhrzeit in aktuell "
     "aktiver Zeitrechnung)",
     &CfgVars::doShowSummerAndWinterTimeStatBar},
    {Page::clockSecondsId,
     "Statusleiste: Uhrzeit inkl. Sekunden anzeigen\n(nicht möglich bei Anzeige von Sommer- und Winterzeit "
     "gleichzeitig)"_w1252,
     &CfgVars::doShowSecsInStatBar},
    {Page::partEventNumberId,
     "Statusleiste: Anzeige der Teiltermin-Nr. für Serientermine und Geburtstage bei Auswahl\n(sonst nur nach "
     "Menü- oder Shortcut-Kommandos des Menüs \"Gehe zu Teiltermin ...\")"_w1252,
     &CfgVars::doShowPartEvtNoInStatBar},
    {Page::distanceInRedId,
     "Zeitdifferenz zu heute im Eingabedialog für normale Termine in rot anzeigen (sonst grau)"_w1252,
     &CfgVars::doShowEvtInpDlgDiffToTodayInRed},
    {Page::resetMenuBarId, "Original-Position der Menüleiste beim Start wiederherstellen (empfohlen)"_w1252,
     &CfgVars::doResetMenuBarPosOnStart},
    {Page::resetToolBarId, "Original-Position/Icons der Toolbar beim Start wiederherstellen (empfohlen)",
     &CfgVars::doResetToolBarPosOnStart},
}};

// Index of the summerWinterClockId row, counted from 0: fastInputId 0, letterShortcutsId 1,
// copyDialogId 2, saveFindSettingsId 3, summerWinterClockId 4. A row inserted above it shifts this
// number; left unchanged, the click handler would flip another box's copy.
constexpr std::size_t summerWinterBox = 4;

// Adjacent literals are joined before the suffix applies, so the single _w1252 at the end covers
// the whole text.
constexpr std::string_view summerWinterWarning =
    "Achtung: Die Anzeige von Sommer- und Winterzeit in der Statusleiste bezieht sich auf die Regeln in Deutschland "
    "und ist nur korrekt, sofern sich die gesetzlichen Regelungen zum Zeitpunkt der Zeitumstellung seit dem "
    "Release-Datum dieser Softwareversion nicht geändert haben.\n\n"
    "Das Release-Datum Ihrer Version finden Sie im Menü \"Hilfe\" unter \"Über Zandrel\".\n\n"
    "In der Statusleiste wird zuerst die Uhrzeit der aktuell aktiven Zeitrechnung angezeigt, gekennzeichnet mit "
    "\"SZ\" für Sommerzeit oder \"WZ\" für Winterzeit. Dahinter folgt in Klammern die Uhrzeit der gerade nicht "
    "aktiven Zeitrechnung, also im Sommer die Winterzeit und im Winter die Sommerzeit.\n\n"
    "Bitte beachten Sie: Solange beide Uhrzeiten gleichzeitig angezeigt werden, zeigt die Statusleiste weder die "
    "Sekunden noch die Jahreszahl an, damit die Anzeige in das Feld der Statusleiste passt."_w1252;

// Quotes the caption of the letterShortcutsId box word for word, so a new caption has to be
// carried over here and into the title of the message box.
constexpr std::string_view letterShortcutsInfo =
    "Für einige Menüfunktionen, insbesondere im Menü \"Ansicht\", gibt es neben den \"normalen\" Shortcuts "
    "(Tastenkombinationen), die meist eine Buchstaben- oder Zahlen-Taste mit der Steuerungs- (Strg)-Taste oder "
    "Umschalt- (Umsch)-Taste kombinieren, zusätzlich noch einen besonders schnellen Shortcut, der nur aus einer "
    "einzigen Buchstabentaste besteht.\n\n"
    "Diese Nur-Buchstaben-Shortcuts erkennen Sie im Hauptmenü daran, dass der Buchstabe in Klammern hinter dem "
    "Menüeintrag steht, zum Beispiel \"(K)\" für die Kalenderansicht. Sie funktionieren nur, wenn die Checkbox "
    "\"Shortcuts nur aus Buchstaben aktivieren\" ausgewählt ist. In der Werksvoreinstellung ist sie nicht "
    "ausgewählt.\n\n"
    "Einzelne Buchstaben-Shortcuts, die im Menü nicht in Klammern stehen, funktionieren dagegen immer, unabhängig "
    "von dieser Einstellung, zum Beispiel der Sprung zum heutigen Tag oder das Öffnen der Optionen.\n\n"
    "Warum sind die Nur-Buchstaben-Shortcuts des Menüs \"Ansicht\" in der Werksvoreinstellung ausgeschaltet? Viele "
    "dieser Funktionen blenden Events einer bestimmten Art aus oder ein, zum Beispiel alle Serientermine oder alle "
    "Geburtstage. Ein versehentlicher Tastendruck, etwa wenn Sie eigentlich in ein anderes Fenster tippen wollten, "
    "kann dann dazu führen, dass Events scheinbar verschwunden sind. Wer diesen Zusammenhang nicht kennt, vermutet "
    "leicht einen Datenverlust, obwohl die Events nur ausgeblendet sind.\n\n"
    "Erfahrene Anwender, die die Ansicht häufig umschalten und die Wirkung der einzelnen Tasten kennen, können "
    "die Nur-Buchstaben-Shortcuts hier bedenkenlos einschalten und so noch schneller arbeiten.\n\n"
    "Hinweis: Nur-Buchstaben-Shortcuts gibt es ausschließlich für Funktionen der Ansicht und der Navigation. "
    "Funktionen, die Daten verändern, also zum Beispiel Events löschen, einfügen oder verschieben, lassen sich "
    "niemals mit einer einzelnen Buchstabentaste auslösen."_w1252;

}  // namespace

OptOtherSettingsPage1::OptOtherSettingsPage1()
    : OptionsPagesBase(templateNumber, pageIndex),
      countCopy(CfgVars::numMinMarkedEvtsForDlg),
      countShadow(CfgVars::numMinMarkedEvtsForDlg)
{
    // The flags are read once, here. Filling the controls later shows the page's own copies, so
    // choices already taken over are not replaced by the stored values.
    for (std::size_t i = 0; i < settingBoxes.size(); ++i)
        boxCopies[i] = *settingBoxes[i].setting ? 1 : 0;
}

// Lays the page out in two columns, boxes on the left and their extras on the right. The title
// takes row 0 and the boxes follow from row 1; copyDialogId and distanceInRedId use two rows each
// (3 and 4, 9 and 10), which puts resetToolBarId in row 12.
void OptOtherSettingsPage1::buildControls()
{
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(0, 1);
    int row = 0;
    grid->addWidget(makeLabel(*this, this, titleId, "Sonstige Optionen"), row++, 0, 1, 2);
    for (const SettingBox& box : settingBoxes) {
        grid->addWidget(makeCtrl<QCheckBox>(*this, this, box.id, box.caption), row, 0);
        switch (box.id) {
        case fastInputId:
            grid->addWidget(makeInfoButton(*this, this, quickEntryInfoId, "  Info zur Schnelleingabe"), row, 1);
            onCommand(quickEntryInfoId, [] { showQuickEntryInfo(); });
            break;
        case letterShortcutsId:
            grid->addWidget(makeInfoButton(*this, this, letterShortcutsInfoId, "  Info zu Nur-Buchstaben-Shortcuts "),
                            row, 1);
            onCommand(letterShortcutsInfoId, [] {
                showMsgBoxDialog("   Hinweise zur Option \"Shortcuts nur aus Buchstaben aktivieren\"",
                                 letterShortcutsInfo, 1050, 800, true, true, NORMAL_MBKIND);
            });
            break;
        case copyDialogId: {
            auto* countRow = new QHBoxLayout;
            // The short labels keep their lines rather than wrapping in the row.
            QLabel* from = makeLabel(*this, this, countFromLabelId, "ab");
            from->setWordWrap(false);
            countRow->addWidget(from);
            // The step is handed on with its sign turned, while minCount and maxCount bound it.
            // These limits belong to the button and are not applied to typed text.
            const auto [field, spin] = makeSpinField(countId, anyNumberOfDigits, countSpinId, [this](int i_step) {
                onSpinDeltaPos(countId, countShadow, minCount, maxCount, -i_step);
                markOptionsTouched();
            });
            countRow->addWidget(field);
            countRow->addWidget(spin);
            QLabel* events = makeLabel(*this, this, countEventsLabelId, "markierten\nEvents");
            events->setWordWrap(false);
            countRow->addWidget(events);
            countRow->addStretch(1);
            grid->addLayout(countRow, row, 1);
            onCommand(copyDialogId, [this] { onCopyDialogClicked(); });
            // Column 1 beside the box is taken by the count, so the dialog button goes one row
            // lower. The common ++row after the switch then steps past both rows.
            ++row;
            grid->addWidget(makeInfoButton(*this, this, copyDialogButtonId, "  Kopier-Optionen Auswahl-Dialog"), row,
                            0, Qt::AlignLeft);
            onCommand(copyDialogButtonId, [] { showClipboardCopyElementsDialog(false); });
            break;
        }
        case saveFindSettingsId: onCommand(saveFindSettingsId, [this] { markOptionsTouched(); }); break;
        case summerWinterClockId: onCommand(summerWinterClockId, [this] { onSummerWinterClockClicked(); }); break;
        case distanceInRedId:
            ++row;
            grid->addWidget(makeLabel(*this, this, distanceNoteId,
                                      "Hinweis: Die Zeitdifferenz für Geburtstage wird immer in blau angezeigt, die "
                                      "für Serientermine immer in rotbraun"_w1252),
                            row, 0, 1, 2);
            break;
        default: break;
        }
        ++row;
    }
    // The row counter is now 13, one past the last used row; the empty row takes the spare height
    // and keeps the controls together at the top.
    grid->setRowStretch(row, 1);
}

void OptOtherSettingsPage1::setPageFonts()
{
    // This list is kept by hand and is not derived from settingBoxes: a box missing here would not
    // be given the page font by this call.
    setDlgItemPageFont({copyDialogId, countId, countSpinId, letterShortcutsId, titleId, saveFindSettingsId,
                        summerWinterClockId, clockSecondsId, fastInputId, resetMenuBarId, resetToolBarId,
                        partEventNumberId, distanceInRedId});
}

// Asks the control and not boxCopies, because a click changes the box at once while its copy
// follows only at the next saving exchange. When the page is filled, this must therefore run after
// the boxes have been set.
void OptOtherSettingsPage1::enableCountField()
{
    const bool on = isCtrlChecked(copyDialogId);
    for (const int id : {countId, countFromLabelId, countEventsLabelId})
        enableCtrl(id, on);
}

void OptOtherSettingsPage1::onCopyDialogClicked()
{
    markOptionsTouched();
    enableCountField();
}

// Flips the copy on each click without asking the box: 0 brings the warning and becomes 1, 1
// silently becomes 0. This works only while copy and box agree before the click, which the filling
// in doDataExchange provides for.
void OptOtherSettingsPage1::onSummerWinterClockClicked()
{
    // The page's copy decides, so that the warning comes once per switching on.
    int& shown = boxCopies[summerWinterBox];
    if (shown == 1) {
        shown = 0;
        enableCtrl(clockSecondsId, true);
        return;
    }
    showMsgBoxDialog("Warnung", summerWinterWarning, 750, 605, true, true, NORMAL_MBKIND);
    shown = 1;
    // The seconds cannot be shown beside two clock times, so their box is locked. Its own setting
    // is still exchanged and stored with the others.
    enableCtrl(clockSecondsId, false);
}

// A text without a whole number keeps the sheet open: closing it would drop the page's other
// choices without a word. Any whole number is taken; only the spin button stops at its ends.
bool OptOtherSettingsPage1::readCount()
{
    // The reader takes ids and results as parallel arrays, hence an array of one for the single
    // field.
    std::array<int, 1> count{};
    if (!readWholeNumberFields(std::array{countId}, count)) {
        isInputValid = false;
        return false;
    }
    // Both are set together, so that the spin button does not go on from a number older than the
    // typed one.
    countCopy = countShadow = count[0];
    return true;
}

// Fills the controls from the copies, or on saving reads them back. Saving returns false at a
// count that cannot be read, before any copy of a box or any setting has changed; the caller gets
// all of the page or nothing.
bool OptOtherSettingsPage1::doDataExchange(bool i_save)
{
    if (!i_save) {
        for (std::size_t i = 0; i < settingBoxes.size(); ++i)
            exchangeCheckBox(settingBoxes[i].id, boxCopies[i], false);
        setCtrlText(countId, intToStr(countCopy));
        enableCountField();
        // Repeats the rule of onSummerWinterClockClicked for the state the page opens with, where
        // no click has run yet.
        enableCtrl(clockSecondsId, boxCopies[summerWinterBox] != 1);
        return true;
    }
    if (!readCount())
        return false;
    for (std::size_t i = 0; i < settingBoxes.size(); ++i)
        exchangeCheckBox(settingBoxes[i].id, boxCopies[i], true);
    // Clears the mark that an earlier failed reading of the count may have left.
    isInputValid = true;
    // Without OK the choices rest in the copies, and CfgVars keeps its old values.
    if (!isApplyingOk)
        return true;
    for (std::size_t i = 0; i < settingBoxes.size(); ++i)
        *settingBoxes[i].setting = boxCopies[i] != 0;
    CfgVars::numMinMarkedEvtsForDlg = countCopy;
    return true;
}

std::optional<std::uint32_t> OptOtherSettingsPage1::textColourOf(int i_id) const
{
    // An empty result means that the page has no colour of its own for that control.
    return i_id == titleId ? std::optional<std::uint32_t>(titleColour) : std::nullopt;
}

/*
 * Moves the reminder sound, the choice of past part-event, the default button and the reminder
 * dialog's font between controls and CfgVars. buildControls has to run first, as doDataExchange
 * reads and fills the controls it makes. Three choices wait in working copies until OK, while the
 * font mode and a valid size reach CfgVars on earlier saves too. checkFontSize serves both the
 * size field's leave rule and OK; its verdict in isInputValid also decides whether the sheet may
 * close.
 */
#include "options/OptReminderPage.h"

#include "dialogs/CtrlFactory.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "options/WholeNumber.h"
#include "qtplatform/WrappingCheckBox.h"
#include "settings/CfgVars.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr std::uint32_t noteColour = 0x686868;
// The position in the list is the stored value, 0 or 1. doDataExchange recognises entry 0 by the
// words "NEIN, nicht mehr", so rewording it here alone would make both choices save as 1.
const std::vector<std::string> defaultButtonTexts{" NEIN, nicht mehr ", "  JA, nochmal  "};
const std::vector<std::string> fontWeightTexts{" Standard ", " Fett "};

// Both bounds belong to the range: 10 and 15 pass, 9 and 16 do not. A text that gave no number
// fails as well, so callers may dereference the number after a true result.
bool isFontSize(std::optional<int> i_number)
{
    return i_number && *i_number >= OptReminderPage::minFontSize && *i_number <= OptReminderPage::maxFontSize;
}

}  // namespace

// Any default button index other than 0 becomes 1, because the copy later indexes the two entries
// of defaultButtonTexts.
OptReminderPage::OptReminderPage()
    : OptionsPagesBase(templateNumber, pageIndex),
      lastPastOccurrenceCopy(CfgVars::doShowAlarmForLastEvtInThePast ? 1 : 0),
      beepCopy(CfgVars::doPlayBeepOnAlarm ? 1 : 0),
      defaultButtonCopy(CfgVars::defaultRemindButtonIdx != 0 ? 1 : 0),
      fontSizeShadow(CfgVars::alarmDlgFontPointSizeUserSpec)
{
}

void OptReminderPage::buildControls()
{
    // This flag is shared by the whole sheet. When the sheet builds pages merely to measure them,
    // it puts the flag back afterwards.
    optionsTouched = false;
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(2, 1);
    int row = 0;
    // Fills all three columns and moves on to the next row. The paired controls further down use
    // row unchanged for the left cell and advance it only with the label in column 2.
    const auto addWide = [&](QWidget* i_ctrl) { grid->addWidget(i_ctrl, row++, 0, 1, 3); };
    addWide(makeLabel(*this, this, titleId, "Optionen für Erinnerungen und den Erinnerungsdialog"_w1252));
    addWide(makeLabel(*this, this, remindersHeadingId, "a) Erinnerungen"));
    addWide(makeCtrl<QCheckBox>(*this, this, beepId, "Kurzen Ton als akustisches Signal bei Erinnerungen abspielen"));
    addWide(makeLabel(*this, this, beepNoteId,
                      "Hinweis: Der Ton ist nur hörbar, wenn ein Lautsprecher oder Kopfhörer angeschlossen und "
                      "eingeschaltet / aufgesetzt ist sowie die Soundkonfiguration korrekt eingestellt ist."_w1252));
    addWide(makeCtrl<ui::WrappingCheckBox>(*this, this, lastPastOccurrenceId,
                                           "Bei Aktivierung einer Erinnerung für einen Serien-Teiltermin mit "
                                           "Erinnerungszeitpunkt in der Vergangenheit an den letzten Teiltermin "
                                           "erinnern, dessen Erinnerungszeitpunkt noch in der Vergangenheit liegt "
                                           "(sonst an den nächsten zukünftigen Teiltermin)  1) 2)"_w1252));
    addWide(makeLabel(*this, this, note1Id,
                      "1) Genau genommen: Erinnerungszeitpunkt in der Vergangenheit oder Gegenwart"));
    addWide(makeLabel(*this, this, note2Id,
                      "2) Die Default-Vorlaufzeit für Erinnerungen finden Sie unter \"Termin-Eingabe\""_w1252));
    addWide(makeLabel(*this, this, dialogHeadingId, "b) Erinnerungsdialog"));
    grid->addWidget(makeDropDownList(*this, this, defaultButtonId, defaultButtonTexts), row, 0, 1, 2);
    grid->addWidget(makeLabel(*this, this, defaultButtonLabelId,
                              "Default-Button für Frage nach erneuten Erinnerungen\nim Erinnerungsdialog"_w1252),
                    row++, 2);
    addWide(makeCtrl<QCheckBox>(*this, this, directFontId,
                                "Schriftgröße/-schnitt der Texte im Erinnerungsdialog direkt vorgeben\n(sonst "
                                "automatisch, abhängig von der Schriftgröße der Hauptansicht)"_w1252));
    onCommand(directFontId, [this] { onDirectFontClicked(); });
    const auto [sizeField, spin] = makeSpinField(fontSizeId, anyNumberOfDigits, fontSizeSpinId,
                                                 [this](int i_step) { onFontSizeStep(i_step); });
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(sizeField);
    sizeRow->addWidget(spin);
    grid->addLayout(sizeRow, row, 0, 1, 2);
    grid->addWidget(makeLabel(*this, this, fontSizeLabelId,
                              "Schriftgröße für Anzeige von Zeitdistanz, Betreff und Notizen im Erinnerungsdialog. "
                              "Nur wirksam, wenn Direktvorgabe aktiviert."_w1252),
                    row++, 2);
    // The range is checked when the field is left, so a half-typed number such as the 1 of 12 is
    // not refused while typing.
    addLeaveRule(fontSizeId, [this] { return checkFontSize(); });
    auto* weight = makeDropDownList(*this, this, fontWeightId, fontWeightTexts);
    // The handler is given the setting itself, not a working copy. doDataExchange therefore only
    // shows the weight and has no save step for it.
    connect(weight, &QComboBox::activated, this, [this] { onComboSelEndOk(fontWeightId, CfgVars::alarmDlgFontWeight); });
    grid->addWidget(weight, row, 0, 1, 2);
    grid->addWidget(makeLabel(*this, this, fontWeightLabelId,
                              "Schriftschnitt (Standard/Fett) für ALLE Text-Elemente im Erinnerungsdialog. Nur "
                              "wirksam, wenn Direktvorgabe aktiviert."_w1252),
                    row++, 2);
    grid->setRowStretch(row, 1);
    // The size text is set only here and by the up-down steps; doDataExchange never fills the
    // field but reads it even when loading, so it must hold the stored size by then.
    setCtrlText(fontSizeId, intToStr(CfgVars::alarmDlgFontPointSizeUserSpec));
}

void OptReminderPage::setPageFonts()
{
    // Names every control made in buildControls; a new control needs its id added here to get the
    // page font.
    setDlgItemPageFont({titleId, beepId, beepNoteId, defaultButtonId, defaultButtonLabelId, lastPastOccurrenceId,
                        note1Id, directFontId, fontSizeSpinId, fontSizeLabelId, note2Id, fontWeightId,
                        fontWeightLabelId, remindersHeadingId, dialogHeadingId, fontSizeId});
}

bool OptReminderPage::checkFontSize()
{
    // Marked before the check, so an empty or refused text counts as an operated option too.
    markOptionsTouched();
    const std::string text = getCtrlText(fontSizeId);
    // An empty field is accepted without a message. The stored size and isInputValid both stay as
    // they were.
    if (text.empty())
        return true;
    const std::optional<int> size = parseWholeNumber(text);
    // Text that is no whole number and a number outside the range take the same path: 16 is
    // refused just like letters.
    if (!isFontSize(size)) {
        showMsgBoxDialog("Eingegebener Wert liegt außerhalb des zulässigen Bereichs"_w1252,
                         std::string("Der Wert für die Schriftgröße der Texte im Erinnerungsdialog muss liegen im Bereich ["_w1252) +
                             intToStr(minFontSize) + "..." + intToStr(maxFontSize) + "] Punkte.",
                         540, 360, true, true, NORMAL_MBKIND);
        isInputValid = false;
        return false;
    }
    CfgVars::alarmDlgFontPointSizeUserSpec = *size;
    isInputValid = true;
    return true;
}

void OptReminderPage::onFontSizeStep(int i_step)
{
    // The step goes from the size stepped to last, not from a typed one.
    const int next = fontSizeShadow + i_step;
    // A step beyond the range changes neither the shadow nor the field: at 15, a step of +1 gives
    // 16 and is dropped. With 12 stepped to last and 14 typed since, +1 shows 13.
    if (next >= minFontSize && next <= maxFontSize) {
        fontSizeShadow = next;
        setCtrlText(fontSizeId, intToStr(next));
    }
    markOptionsTouched();
}

void OptReminderPage::onDirectFontClicked()
{
    // Only switches the two fields on or off; the mode itself is stored by the next save in
    // doDataExchange.
    const bool direct = isCtrlChecked(directFontId);
    enableCtrl(fontSizeId, direct);
    enableCtrl(fontWeightId, direct);
}

bool OptReminderPage::checkBeforeApplying()
{
    // A size refused on leaving its field: OK does nothing on this page, without a second message.
    return isInputValid;
}

bool OptReminderPage::doDataExchange(bool i_save)
{
    exchangeCheckBox(lastPastOccurrenceId, lastPastOccurrenceCopy, i_save);
    exchangeCheckBox(beepId, beepCopy, i_save);
    if (i_save) {
        // Stored on every save, not just on OK, because the enabling further down reads the
        // setting and not the box.
        CfgVars::alarmDlgFontMode = isCtrlChecked(directFontId) ? 1 : 0;
        // The chosen default button survives a page switch: OK would otherwise store the old one.
        defaultButtonCopy = getCtrlText(defaultButtonId).find("NEIN, nicht mehr") != std::string::npos ? 0 : 1;
    } else {
        // The button text is picked by the copy, so a choice not yet confirmed reappears; mode and
        // weight come straight from the settings. A weight other than 1 is shown as the standard
        // one.
        setCtrlChecked(directFontId, CfgVars::alarmDlgFontMode != 0);
        setCtrlText(defaultButtonId, defaultButtonTexts[static_cast<std::size_t>(defaultButtonCopy)]);
        setCtrlText(fontWeightId, fontWeightTexts[CfgVars::alarmDlgFontWeight == 1 ? 1 : 0]);
    }
    // The size is kept also while it is not chosen directly: ticking the choice again finds it.
    if (const std::optional<int> size = parseWholeNumber(getCtrlText(fontSizeId)); isFontSize(size))
        CfgVars::alarmDlgFontPointSizeUserSpec = *size;
    const bool direct = CfgVars::alarmDlgFontMode != 0;
    enableCtrl(fontSizeId, direct);
    enableCtrl(fontWeightId, direct);
    // Loading and saves without OK end here, leaving the three working copies unstored.
    if (!i_save || !isApplyingOk)
        return true;
    // A refused size is reported and keeps the sheet open; the user may still leave the page.
    isInputValid = checkFontSize();
    // A size refused just above does not hold these three back; they are stored while the sheet
    // stays open.
    CfgVars::doShowAlarmForLastEvtInThePast = lastPastOccurrenceCopy != 0;
    CfgVars::defaultRemindButtonIdx = defaultButtonCopy;
    CfgVars::doPlayBeepOnAlarm = beepCopy != 0;
    return true;
}

std::optional<std::uint32_t> OptReminderPage::textColourOf(int i_id) const
{
    // Notes are grey and headings take the title colour; for other ids the page names no colour.
    if (i_id == beepNoteId || i_id == note1Id || i_id == note2Id)
        return noteColour;
    if (i_id == remindersHeadingId || i_id == dialogHeadingId || i_id == titleId)
        return titleColour;
    return std::nullopt;
}

/*
 * Builds the options page that decides which bulk operations on events ask first, and from how
 * many events a switched-off confirmation asks anyway. One table, confirmRows, drives the code:
 * constructor, layout, fonts and data exchange loop over it, and a row's position doubles as its
 * Confirmation value and as the index into the working copies. The constructor copies the
 * settings, doDataExchange(false) shows the copies in the controls and doDataExchange(true) reads
 * them back. The settings are written there in one go, once the thresholds have been read and
 * range-checked.
 */
#include "options/OptConfirmPage.h"

#include "dialogs/CtrlFactory.h"
#include "dialogs/InfoButton.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "messages/HintReset.h"
#include "options/WholeNumber.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Page = OptConfirmPage;

// One line of the page, tying its control ids to the setting they edit. The pointers lead straight
// to the CfgVars variables, so writing through them changes the live setting and not a working
// copy.
struct ConfirmRow {
    int boxId;
    std::string_view caption;
    bool* setting;
    // The threshold: none for the entry dialog's buttons.
    int limitId;
    int spinId;
    int limitLabelId;
    int eventsLabelId;
    int* limit;
};

// The order must match Page::Confirmation, because a row index is cast to that enum and back: row
// 2 has to be copying. The row without a threshold has to stay last, since the loops take the
// first numLimits rows to have one.
const std::array<ConfirmRow, 7> confirmRows{{
    {Page::deleteId, "Löschen von Events\nimmer bestätigen (EMPFOHLEN) ..."_w1252, &CfgVars::doConfirmDelete,
     Page::deleteLimitId, 1296, 1371, 1377, &CfgVars::numConfirmLimitDel},
    {Page::cutId, "Ausschneiden von Events\nimmer bestätigen ..."_w1252, &CfgVars::doConfirmCut, Page::cutLimitId,
     1298, 1372, 1378, &CfgVars::numConfirmLimitCut},
    {Page::copyId, "Kopieren von Events mit der Maus\n(MIT gedrückter Strg-Taste)\nimmer bestätigen (EMPFOHLEN) ..."_w1252,
     &CfgVars::doConfirmCopy, Page::copyLimitId, 1302, 1374, 1380, &CfgVars::numConfirmLimitCopy},
    {Page::pasteId, "Einfügen von Events\nimmer bestätigen ..."_w1252, &CfgVars::doConfirmPaste, Page::pasteLimitId,
     1300, 1373, 1379, &CfgVars::numConfirmLimitPaste},
    {Page::moveId,
     "Verschieben von Events mit der Maus\n(OHNE gedrückte STRG-Taste)\nimmer bestätigen (EMPFOHLEN) ..."_w1252,
     &CfgVars::doConfirmMove, Page::moveLimitId, 1304, 1375, 1381, &CfgVars::numConfirmLimitMove},
    {Page::unselectId, "Demarkieren von mehreren einzeln ausgewählten Events bestätigen"_w1252, &CfgVars::doConfirmUnselect,
     Page::unselectLimitId, 1136, 1376, 1382, &CfgVars::numConfirmLimitUnselect},
    {Page::entryButtonsId,
     "Zurücksetzen- und Löschen-Buttons im Event-Eingabedialog bestätigen (EMPFOHLEN)"_w1252,
     &CfgVars::doConfirmInputDlgResDelActions, 0, 0, 0, 0, nullptr},
}};

// Rows 0 to 5 have a threshold, row 6 has a null limit pointer. Code that tests i < numLimits
// dereferences limit without a null check, so a new row with a threshold goes before the last one
// and raises this number together with the array sizes in the header.
constexpr std::size_t numLimits = 6;

struct SwitchOffQuestion {
    std::string_view text;
    int width;
    int height;
};

// Ends in a blank line because askSwitchOff appends the specific text directly.
constexpr std::string_view questionStart =
    "Möchten Sie die Bestätigung nicht besser wie empfohlen aktiviert lassen?\n\n"_w1252;
constexpr std::string_view keepAdvice = "Im Zweifelsfall empfehlen wir, die Löschbestätigung aktiviert zu lassen."_w1252;

// Supplies the middle part of the question and the dialog size that goes with it. Just the four
// recommended confirmations get here, so the default case stands for entryButtons. A further
// confirmation made recommended in onConfirmationClicked needs its own case, or it would show the
// text about the entry dialog's buttons.
SwitchOffQuestion switchOffQuestion(Page::Confirmation i_which)
{
    switch (i_which) {
    case Page::deleting:
        return {"Ohne Bestätigung löscht die Entf-Taste alle markierten Events sofort, auch solche, deren Markierung "
                "Sie gerade nicht im Blick haben.\n\nWenn Sie die Bestätigung dennoch abschalten, begrenzt die Zahl "
                "im Feld neben der Checkbox das Risiko: ab so vielen markierten Events wird trotzdem "
                "nachgefragt.\n\n"_w1252,
                780, 530};
    case Page::copying:
        return {"Schon leichte Mausbewegungen beim Markieren mit gedrückter Strg-Taste können Events kopieren und "
                "damit verdoppeln. Das ursprüngliche Event ist danach nur schwer von seiner Kopie zu "
                "unterscheiden.\n\nWir empfehlen, die Bestätigung aktiviert zu lassen und sie höchstens für größere "
                "Umorganisationen abzuschalten.\n\nErscheint die Nachfrage, obwohl Sie gar nicht kopieren wollten, "
                "haben Sie ein versehentliches Kopieren entdeckt und brechen es mit \"NEIN\" ab."_w1252,
                850, 630};
    case Page::moving:
        return {"Schon leichte Mausbewegungen mit gedrückter linker Maustaste, etwa beim Demarkieren, können Events "
                "auf ein anderes Datum verschieben.\n\nWir empfehlen, die Bestätigung aktiviert zu lassen und sie "
                "höchstens für größere Umorganisationen abzuschalten.\n\nErscheint die Nachfrage, obwohl Sie gar "
                "nicht verschieben wollten, haben Sie ein versehentliches Verschieben entdeckt und brechen es mit "
                "\"NEIN\" ab."_w1252,
                800, 600};
    default:
        return {"Einer der drei Buttons oben rechts im Event-Eingabedialog löscht das Event, löscht die Texte der "
                "drei großen Textfelder oder verwirft alle Änderungen dieser Texte.\n\nOhne Bestätigung geht das "
                "schneller, ein versehentlicher Klick kann dann aber Eingaben verlieren. Wägen Sie den Komfort gegen "
                "dieses Risiko ab.\n\n"_w1252,
                800, 560};
    }
}

constexpr std::string_view unselectInfo =
    "Ab der eingestellten Anzahl von Events wird ein Bestätigungsdialog angezeigt, der Sie davor schützt, eine "
    "mühsam zusammengeklickte Auswahl von Events durch einen versehentlichen Mausklick in einen freien Bereich "
    "oder durch ein versehentliches Betätigen der ESC-Taste wieder zu verlieren.\n\nDas Markieren eines ganzen "
    "Bereichs mit gedrückter Umschalt-Taste und linker Maustaste zählt dabei als ein Schritt, genauso wie das "
    "Hinzufügen eines einzelnen Events mit gedrückter Strg-Taste. Die Anzahl zählt also Auswahlschritte, nicht "
    "Events.\n\nMarkier- und Demarkierschritte werden getrennt gezählt. Der Bestätigungsdialog erscheint, wenn ein "
    "Klick in einen freien Bereich oder die ESC-Taste die Auswahl aufheben würde und einer der beiden Zähler die "
    "eingestellte Anzahl erreicht hat."_w1252;

}  // namespace

// Takes the working copies before any control exists. stepValues starts out equal to limitCopies,
// so the first up-down step counts from the stored threshold.
OptConfirmPage::OptConfirmPage() : OptionsPagesBase(templateNumber, pageIndex)
{
    for (std::size_t i = 0; i < confirmRows.size(); ++i) {
        confirmCopies[i] = *confirmRows[i].setting ? 1 : 0;
        if (i < numLimits)
            limitCopies[i] = stepValues[i] = *confirmRows[i].limit;
    }
    optionsTouched = false;
}

// Uses six grid columns: checkbox, connecting label, field, up-down control, "Events" and an empty
// last one that takes the spare width. The values come later, from doDataExchange(false).
void OptConfirmPage::buildControls()
{
    optionsTouched = false;
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(5, 1);
    int row = 0;
    grid->addWidget(makeLabel(*this, this, titleId, "Bestätigungs-Optionen"_w1252), row++, 0, 1, 6);
    for (std::size_t i = 0; i < confirmRows.size(); ++i) {
        const ConfirmRow& confirm = confirmRows[i];
        const auto which = static_cast<Confirmation>(i);
        grid->addWidget(makeCtrl<QCheckBox>(*this, this, confirm.boxId, confirm.caption), row, 0);
        // The lambda holds its own copy of which, since the loop variable is gone by the time of a
        // click.
        onCommand(confirm.boxId, [this, which] { onConfirmationClicked(which); });
        if (confirm.limit != nullptr) {
            // The wording mirrors enableLimitField: for unselecting the threshold narrows an
            // active confirmation, for the others it replaces a switched-off one.
            auto* label = makeLabel(*this, this, confirm.limitLabelId,
                                    which == unselecting ? "  ... und\nzwar ab" : "... oder\nerst ab");
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(label, row, 1);
            // Typing is not limited to the valid range here; a typed number is checked against 2
            // to 99 when OK is applied.
            const auto [field, spin] =
                makeSpinField(confirm.limitId, anyNumberOfDigits, confirm.spinId, [this, i](int i_step) { onLimitStep(i, i_step); });
            grid->addWidget(field, row, 2);
            grid->addWidget(spin, row, 3);
            grid->addWidget(makeLabel(*this, this, confirm.eventsLabelId, "Events"), row, 4);
        }
        ++row;
    }
    grid->addWidget(makeLabel(*this, this, hintsLabelId,
                              "Abgewählte Hinweis-Dialoge, für die Sie \"Künftig nicht mehr anzeigen\" gewählt "
                              "hatten, zunächst wieder anzeigen, solange bis sie erneut abgewählt werden:"_w1252),
                    row++, 0, 1, 6);
    grid->addWidget(makeCtrl<QPushButton>(*this, this, reshowHintsId, "Hinweis-Dialoge wieder anzeigen"), row, 0);
    // Acts directly on the click and does not go through the working copies.
    onCommand(reshowHintsId, [] { askReshowAllHintDialogs(); });
    auto* info = makeInfoButton(*this, this, infoId, "Info");
    onCommand(infoId, [] {
        showMsgBoxDialog("Info zur Demarkierungsgrenze, ab der ein Bestätigungsdialog erscheint"_w1252, unselectInfo, 850,
                         620, true, true, NORMAL_MBKIND);
    });
    grid->addWidget(info, row++, 2, 1, 3);
    // row is now one past the last used row; stretching it keeps the controls together at the top.
    grid->setRowStretch(row, 1);
}

void OptConfirmPage::setPageFonts()
{
    // The last row contributes 0 for the four controls it does not have.
    for (const ConfirmRow& confirm : confirmRows)
        setDlgItemPageFont({confirm.boxId, confirm.limitId, confirm.spinId, confirm.limitLabelId, confirm.eventsLabelId});
    setDlgItemPageFont({titleId, hintsLabelId, reshowHintsId});
}

void OptConfirmPage::onLimitStep(std::size_t i_row, int i_step)
{
    // The step value is not read back from the field: after typing, a step starts from the value
    // stepped or shown last. A disabled threshold steps as well.
    const int next = stepValues[i_row] + i_step;
    // From 99 a step of +1 would give 100, so the field and the step value stay at 99; the page
    // counts as touched all the same.
    if (next >= minLimit && next <= maxLimit) {
        stepValues[i_row] = next;
        setCtrlText(confirmRows[i_row].limitId, intToStr(next));
    }
    markOptionsTouched();
}

// Reads the state from the checkbox itself, so the box must be set before this is called, as
// doDataExchange does.
void OptConfirmPage::enableLimitField(Confirmation i_which)
{
    const ConfirmRow& confirm = confirmRows[static_cast<std::size_t>(i_which)];
    const bool on = isCtrlChecked(confirm.boxId);
    // A switched-off confirmation asks from the threshold on; unselecting asks from it while on.
    enableCtrl(confirm.limitId, i_which == unselecting ? on : !on);
}

// Runs when the box has already toggled, so an unticked box means the user has just switched the
// confirmation off. Ticking a box asks nothing, nor does unticking cutting, pasting or
// unselecting.
void OptConfirmPage::onConfirmationClicked(Confirmation i_which)
{
    const ConfirmRow& confirm = confirmRows[static_cast<std::size_t>(i_which)];
    const bool recommended = i_which == deleting || i_which == copying || i_which == moving || i_which == entryButtons;
    if (recommended && !isCtrlChecked(confirm.boxId) && !askSwitchOff(i_which)) {
        // Kept as recommended: nothing changed, the field stays disabled.
        setCtrlChecked(confirm.boxId, true);
        return;
    }
    // The entry dialog's buttons put their state into the working copy right here; the other
    // copies are read from the boxes in doDataExchange(true). Either way the setting itself waits
    // for OK.
    if (i_which == entryButtons)
        confirmCopies[i_which] = isCtrlChecked(confirm.boxId) ? 1 : 0;
    else
        markOptionsTouched();
    if (confirm.limit != nullptr)
        enableLimitField(i_which);
}

bool OptConfirmPage::askSwitchOff(Confirmation i_which)
{
    const SwitchOffQuestion question = switchOffQuestion(i_which);
    std::string text = std::string(questionStart) + std::string(question.text);
    // These two texts end in a blank line and take the closing advice; those for copying and
    // moving contain their own recommendation.
    if (i_which == deleting || i_which == entryButtons)
        text += keepAdvice;
    // A local variable stands in for the bound setting, so nothing about this question outlives
    // the call.
    bool unbound = false;
    // The second button switches the confirmation off, hence only the "no" result counts as
    // consent; any other result keeps it on.
    return showYesNoDlgBoundToSetting(applicationNameStr, text, question.width, question.height,
                                      "Bestätigung aktiviert lassen (EMPFOHLEN)"_w1252, "Bestätigung deaktivieren"_w1252, true,
                                      true, "", unbound, true, 1) == IDNO_MBRESULT;
}

// The ids go in by row order, so o_limits[i] belongs to confirmRows[i].
bool OptConfirmPage::readLimits(std::array<int, 6>& o_limits)
{
    std::array<int, numLimits> ids{};
    for (std::size_t i = 0; i < numLimits; ++i)
        ids[i] = confirmRows[i].limitId;
    return readWholeNumberFields(ids, o_limits);
}

bool OptConfirmPage::doDataExchange(bool i_save)
{
    if (!i_save) {
        for (std::size_t i = 0; i < confirmRows.size(); ++i) {
            exchangeCheckBox(confirmRows[i].boxId, confirmCopies[i], false);
            if (i < numLimits) {
                setCtrlText(confirmRows[i].limitId, intToStr(limitCopies[i]));
                enableLimitField(static_cast<Confirmation>(i));
            }
        }
        return true;
    }
    std::array<int, 6> limits{};
    // The fields are read into a local array before anything is taken over: if one holds no whole
    // number, working copies and settings all stay as they were.
    if (!readLimits(limits)) {
        isInputValid = false;
        return false;
    }
    for (std::size_t i = 0; i < confirmRows.size(); ++i)
        exchangeCheckBox(confirmRows[i].boxId, confirmCopies[i], true);
    // Taken over before the range check, so a typed 120 survives in the copies when the page is
    // left without applying OK.
    limitCopies = limits;
    if (!isApplyingOk)
        return true;
    // All six are checked before the first setting is written, so one bad value leaves every
    // setting unchanged. Disabled fields count too: a 1 typed before ticking "delete" still stops
    // the saving.
    for (const int limit : limits) {
        if (limit < minLimit || limit > maxLimit) {
            showAppMsgBox("Bitte geben Sie eine Zahl zwischen 2 und 99 ein!", 540, 360);
            // Reported again on each later leave; only a field without a whole number keeps the user here.
            isInputValid = false;
            return true;
        }
    }
    isInputValid = true;
    for (std::size_t i = 0; i < confirmRows.size(); ++i) {
        *confirmRows[i].setting = confirmCopies[i] != 0;
        if (i < numLimits)
            *confirmRows[i].limit = limitCopies[i];
    }
    return true;
}

std::optional<std::uint32_t> OptConfirmPage::textColourOf(int i_id) const
{
    return i_id == titleId ? std::optional<std::uint32_t>(titleColour) : std::nullopt;
}

/*
 * Builds an options page whose check boxes, spacing field and birthday controls write their
 * settings the moment they are used and then have the view refreshed where needed. One table
 * describes the plain check boxes, and the building, click and display code all walk it. The
 * spacing field has a single path: the arrows and the leave rule merely set its text, and the
 * change handler stores and applies the number. The birthday handlers make the label texts anew
 * after a setting changes and before the view repaints. The data exchange therefore mainly shows
 * settings and saves just the birthday style, on OK.
 */
#include "options/OptAllViewsPresentPage.h"

#include "dialogs/CColorButton.h"
#include "dialogs/CtrlFactory.h"
#include "dialogs/FillComboBox.h"
#include "dialogs/InfoButton.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "options/WholeNumber.h"
#include "qtplatform/WrappingCheckBox.h"
#include "settings/CfgVars.h"
#include "settings/OptionValueTexts.h"
#include "settings/SettingsStoreState.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <limits>

namespace {

using Page = OptAllViewsPresentPage;

// erase and noErase both repaint and differ only in the flag that reaches invalidateAllAndUpdate.
// none is for rows whose click asks for no repaint, such as the one about printing.
enum class Repaint { none, erase, noErase };

// One check box together with what its click sets off, so a plain new option needs a table row and
// no handler of its own.
struct PresentBox {
    int id;
    std::string_view caption;
    // Points straight at the global setting and is dereferenced without a check, so no row may
    // leave it null.
    bool* setting;
    Repaint repaint;
    // The view keeps a layout of the texts or bars this setting changes.
    bool relayout;
    // Null in every row but the one for barsId; onBoxClicked passes it on to applySettingByToggle
    // along with the setting.
    void (ViewBase::*toggle)();
};

// Style numbers run from 0 to 10, and fillBirthdayStyles makes one sample for each.
constexpr int numBirthdayStyles = 11;

// The order here is the order of the boxes on the page. The size must equal the number of rows
// written out: a larger one would add zeroed entries whose null setting pointer gets dereferenced.
const std::array<PresentBox, 11> presentBoxes{{
    {Page::moveToTodayId, "Bei Ansichtswechsel automatisch zum aktuellen Datum gehen", &CfgVars::doMoveToToday,
     Repaint::none, false, nullptr},
    {Page::markedId, "Hervorgehobene Events auffällig darstellen"_w1252, &CfgVars::doMarkMarkedEvts, Repaint::erase,
     false, nullptr},
    {Page::manualLookId, "Auch bei Farb-Autoadaption manuelle Auswahl zulassen (nicht empfohlen)",
     &CfgVars::doAllowManualAppLookAdjustInAutoMode, Repaint::none, false, nullptr},
    {Page::barsId, "Vertikale/horizontale Balken für mehr- und ganztägige Events anzeigen (Kalender/Liste)"_w1252,
     &CfgVars::doShowSpanDurations, Repaint::noErase, false, &ViewBase::toggleMultiDayBars},
    {Page::endDateId, "Enddatum anhängen in Listenansicht und in Kal.ansicht wenn Balkenanzeige inaktiv"_w1252,
     &CfgVars::doAppendEndDateText, Repaint::erase, true, nullptr},
    {Page::allDayBarsId, "Balken auch für ganztägige Events\nvon 1 Tag Dauer anzeigen"_w1252,
     &CfgVars::doShowAllDayDurations, Repaint::erase, true, nullptr},
    {Page::midnightId,
     "Termine mit Uhrzeit, die um 00:00 Uhr enden, grafisch darstellen und Dauer berechnen, als ob Ende noch am Vortag",
     &CfgVars::doUseRealSpanDurationMethods, Repaint::erase, true, nullptr},
    {Page::monthlyLastId,
     "Teiltermine monatlicher Serientermine auf den Letzten des Monats legen, wenn Tag größer als Anzahl Tage im "
     "Monat (sonst nicht anzeigen)"_w1252,
     &CfgVars::doPlaceMonthlySerEvtOnLastOfMon, Repaint::erase, false, nullptr},
    {Page::notePrintId, "beim Drucken (mit Notizen in Fusszeile)", &CfgVars::doShowNoteHintPrint, Repaint::none, false,
     nullptr},
    {Page::noteScreenId, "auf dem Bildschirm", &CfgVars::doShowNoteHintScreen, Repaint::erase, true, nullptr},
    {Page::endTimeId, "Zusätzlich dann auch Enduhrzeit anhängen"_w1252, &CfgVars::doAppendEndTimeText, Repaint::erase,
     true, nullptr},
}};

constexpr std::string_view monthlyInfoTitle = "Hinweis zu monatlichen Serienterminen am Ende eines Monats";
// The suffix on the last piece covers the whole text, because adjacent literals are joined before
// it is applied.
constexpr std::string_view monthlyInfoText =
    "Bei monatlichen Serienterminen, die immer an einem bestimmten Tag erscheinen, z.B. immer dem 10. eines Monats, "
    "ergibt sich ein Problem, wenn der Tag 29, 30 oder 31 ist: diese Tage gibt es nicht in jedem Monat. Die Option "
    "\"Teiltermine monatlicher Serientermine auf den Letzten des Monats legen ...\" entscheidet, ob solche Teiltermine "
    "auf den letzten Tag des Monats gelegt oder nicht angezeigt werden.\n\nWenn Sie die o.g. Option aktivieren "
    "(Default), erscheint z.B. ein monatlicher Serientermin am Tag \"31\" am letzten Tag jedes Monats.\n\nIm "
    "Gegensatz zu vielen anderen Einzel-Optionen werden die Auswirkungen einer Änderung dieser Option erst nach "
    "Bestätigung und Schließen des Optionendialogs in der Hauptansicht sichtbar."_w1252;

// An emptied field counts as digits: it stands for 0.
bool isAllDigits(const std::string& i_text)
{
    // Comparing with '0' and '9' also works for bytes above 127, for which isdigit would need a
    // cast to unsigned char. A sign or a blank makes the text fail.
    return std::all_of(i_text.begin(), i_text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A digits-only text as a number, 0 when empty; more digits than fit count as far above any range.
int digitsValue(const std::string& i_text)
{
    if (i_text.empty())
        return 0;
    // The largest int keeps an overlong number on the high side, so leaving the field turns it
    // into 16 and not into 1.
    return parseWholeNumber(i_text).value_or(std::numeric_limits<int>::max());
}

// Does nothing while no calendar is shown, so the handlers can call it without asking first.
void repaintView(bool i_erase)
{
    if (OptionsPagesBase::isCalendarShown())
        activeViewController->getFwViewIfc()->invalidateAllAndUpdate(i_erase);
}

}  // namespace

// The label texts are filled before buildControls runs, which reads the style samples for the
// list.
OptAllViewsPresentPage::OptAllViewsPresentPage() : OptionsPagesBase(templateNumber, pageIndex)
{
    fillBirthdayLabelStyleTexts();
}

// Counts the grid rows as it goes: the title takes row 0, the spacing row 1, the eleven boxes and
// two extra rows 2 to 14, and the birthday part 15 and 16.
void OptAllViewsPresentPage::buildControls()
{
    auto* grid = new QGridLayout(this);
    // Column 4 takes the spare width, so the spacing field and its arrows stay together at the
    // left.
    grid->setColumnStretch(4, 1);
    int row = 0;
    grid->addWidget(makeLabel(*this, this, titleId,
                              "Optionen, die sich auf alle Ansichten auswirken: Art der Darstellung der Hauptansicht"),
                    row++, 0, 1, 5);
    buildSpacingRow(*grid, row);
    for (std::size_t i = 0; i < presentBoxes.size(); ++i) {
        const PresentBox& box = presentBoxes[i];
        if (box.id == Page::notePrintId)
            grid->addWidget(makeLabel(*this, this, noteLabelId, "N) bei vorhandener Notiz anzeigen ..."), row++, 0, 1, 5);
        // The coupling box is placed by the id of the box below it, so moving manualLookId in the
        // table moves both. It has no table row because its handler also applies the colour theme.
        if (box.id == Page::manualLookId) {
            grid->addWidget(makeCtrl<ui::WrappingCheckBox>(*this, this, adaptLookId,
                                                "Neben-Farbthema per Farb-Autoadaption an das Haupt-Farbthema anpassen "
                                                "(empfohlen).\nManuelle Auswahl wird deaktiviert"),
                            row++, 0, 1, 5);
            onCommand(adaptLookId, [this] { onAdaptLookClicked(); });
        }
        // Four columns wide, which leaves column 4 of the same row free for a remark or the info
        // button.
        grid->addWidget(makeCtrl<ui::WrappingCheckBox>(*this, this, box.id, box.caption), row, 0, 1, 4);
        // The index is captured by value; a reference to i would dangle once the loop has ended.
        onCommand(box.id, [this, i] { onBoxClicked(i); });
        if (box.id == Page::moveToTodayId)
            grid->addWidget(makeLabel(*this, this, moveToTodayNoteId, "(andernfalls zum zuletzt dargestellten Datum)"),
                            row, 4);
        if (box.id == Page::monthlyLastId) {
            auto* info = makeInfoButton(*this, this, infoId, "Info");
            onCommand(infoId, [] {
                showMsgBoxDialog(monthlyInfoTitle, monthlyInfoText, 1000, 700, true, true, NORMAL_MBKIND);
            });
            grid->addWidget(info, row, 4, Qt::AlignLeft);
        }
        ++row;
    }
    buildBirthdayRows(*grid, row);
    // Both helpers advanced row by reference, so it is now 17, one past the last used row. This
    // empty row takes the spare height and keeps the controls together at the top.
    grid->setRowStretch(row, 1);
}

void OptAllViewsPresentPage::buildSpacingRow(QGridLayout& io_grid, int& io_row)
{
    // A paste with other characters than digits is undone by the change rule: the stored spacing returns.
    const auto [spacing, spin] = makeSpinField(
        spacingId, maxWholeNumberDigits + 2, spacingSpinId, [this](int i_step) { onSpacingStep(i_step); },
        PastedText::passedToPage);
    io_grid.addWidget(spacing, io_row, 0);
    io_grid.addWidget(spin, io_row, 1);
    QLabel* range = makeLabel(*this, this, spacingLabelId, "Zeilenabstand: 1 ... 16");
    // One short line: wrapped in the narrow column it would break the range apart.
    range->setWordWrap(false);
    io_grid.addWidget(range, io_row, 2);
    auto* font = makeCtrl<CColorButton>(*this, this, fontId, "Schriftart einstellen");
    font->setColors(0xFFFFFF, 0x707070, 0xFFFFFF, 0x000000);
    onCommand(fontId, [this] {
        if (activeViewController != nullptr)
            activeViewController->chooseDisplayFont();
        markOptionsTouched();
    });
    io_grid.addWidget(font, io_row++, 4, Qt::AlignLeft);
    // Also a text set from outside (a paste) is checked at once.
    connect(spacing, &QLineEdit::textChanged, this, [this] { onSpacingChanged(); });
    addLeaveRule(spacingId, [this] { return onSpacingLeft(); });
}

// The list, the colon box and the remark share one row, so io_row moves on only with the last of
// them. The list is filled at the end because fillBirthdayStyles looks it up by its id.
void OptAllViewsPresentPage::buildBirthdayRows(QGridLayout& io_grid, int& io_row)
{
    io_grid.addWidget(makeLabel(*this, this, birthdayTitleId, "Anzeigetext für Geburtstage und Jahrestage"_w1252),
                      io_row++, 0, 1, 5);
    auto* styles = makeDropDownList(*this, this, birthdayStyleId);
    // activated is sent only for a choice by the user, so the setCurrentIndex call in
    // fillBirthdayStyles does not come back as one.
    connect(styles, &QComboBox::activated, this, [this] { onBirthdayStyleChosen(); });
    io_grid.addWidget(styles, io_row, 0, 1, 3);
    io_grid.addWidget(makeCtrl<QCheckBox>(*this, this, colonId, "Doppelpunkt nach Name anzeigen"), io_row, 3);
    onCommand(colonId, [this] { onColonClicked(); });
    io_grid.addWidget(makeLabel(*this, this, ageNoteId, "x=Alter in Jahren"), io_row++, 4);
    fillBirthdayStyles();
}

// A new control has to be added here to be handed the page font. The two grey remarks and the info
// button are not in the list.
void OptAllViewsPresentPage::setPageFonts()
{
    setDlgItemPageFont({titleId, spacingId, moveToTodayId, fontId, spacingSpinId, markedId, barsId, endDateId,
                        allDayBarsId, midnightId, spacingLabelId, noteLabelId, adaptLookId, manualLookId, endTimeId,
                        notePrintId, noteScreenId, colonId, birthdayTitleId, birthdayStyleId, monthlyLastId});
}

// While "12" is typed, 1 is applied first and then 12. An empty field, "0" or "17" leaves the
// setting alone and the text standing, as the user may still be typing.
void OptAllViewsPresentPage::onSpacingChanged()
{
    const std::string text = getCtrlText(spacingId);
    if (!isAllDigits(text)) {
        // Setting the text enters this method again. A stored number without a sign is all digits,
        // so the second pass goes past this branch and the recursion ends.
        setCtrlText(spacingId, intToStr(CfgVars::rowDiffWideness));
        return;
    }
    const int value = digitsValue(text);
    if (value < minSpacing || value > maxSpacing)
        return;
    // Stored before the view is told, since changeLineSpacing is not handed the new value.
    CfgVars::rowDiffWideness = value;
    // The view lays its rows out again for the new spacing and repaints.
    if (activeViewController != nullptr)
        activeViewController->changeLineSpacing(0);
    markOptionsTouched();
}

// Brings the field to a number in range: an empty field becomes 1 and "40" becomes 16. If that
// alters the text, onSpacingChanged stores the number, so nothing is stored here. Both ways return
// true, as the text is corrected and not refused.
bool OptAllViewsPresentPage::onSpacingLeft()
{
    const std::string text = getCtrlText(spacingId);
    if (!isAllDigits(text)) {
        setCtrlText(spacingId, intToStr(CfgVars::rowDiffWideness));
        return true;
    }
    setCtrlText(spacingId, intToStr(std::clamp(digitsValue(text), minSpacing, maxSpacing)));
    return true;
}

// Steps from what the field shows and falls back on the setting only if the text has other
// characters than digits. From 16 a step of 1 gives 17 and is dropped; from an empty field it
// gives 1.
void OptAllViewsPresentPage::onSpacingStep(int i_step)
{
    const std::string text = getCtrlText(spacingId);
    const long long start = isAllDigits(text) ? digitsValue(text) : CfgVars::rowDiffWideness;
    // Added as long long, because start may be the largest int, and adding 1 to that as an int
    // would overflow.
    const long long next = start + i_step;
    if (next >= minSpacing && next <= maxSpacing)
        setCtrlText(spacingId, intToStr(static_cast<int>(next)));
}

void OptAllViewsPresentPage::onBoxClicked(std::size_t i_box)
{
    const PresentBox& box = presentBoxes[i_box];
    // Comes first, since enableDependentBoxes below reads the setting and the view is asked to
    // redraw for it.
    applySettingByToggle(*box.setting, isCtrlChecked(box.id), box.toggle);
    // Requested ahead of the repaint, so that the texts or bars are not drawn from the outdated
    // layout.
    if (box.relayout && isCalendarShown())
        activeViewController->requestRelayout();
    if (box.repaint != Repaint::none)
        repaintView(box.repaint == Repaint::erase);
    // The bars' own toggle is a view matter, as in the view menu.
    if (box.id != barsId)
        markOptionsTouched();
    enableDependentBoxes();
}

// The setting is flipped and then shown in the box rather than read from it, so the two agree
// afterwards whatever the box showed before.
void OptAllViewsPresentPage::onAdaptLookClicked()
{
    CfgVars::doAdaptAppLookToViewLook = !CfgVars::doAdaptAppLookToViewLook;
    setCtrlChecked(adaptLookId, CfgVars::doAdaptAppLookToViewLook);
    enableCtrl(manualLookId, CfgVars::doAdaptAppLookToViewLook);
    // The frame's look follows the view's theme at once while the coupling is on.
    if (activeViewController != nullptr)
        activeViewController->applyViewColorTheme(CfgVars::viewLook);
}

// The style is recognised by the chosen text and not by its position, so the samples in the list
// must be texts that birthdayLabelStyleFromText knows.
void OptAllViewsPresentPage::onBirthdayStyleChosen()
{
    CfgVars::birthdayShowTextIdx = birthdayLabelStyleFromText(getCtrlText(birthdayStyleId));
    fillBirthdayLabelStyleTexts();
    repaintView(false);
}

// The separator has to be set before the texts and samples are made anew. Refilling the list does
// not lose the choice, because fillBirthdayStyles selects by the setting.
void OptAllViewsPresentPage::onColonClicked()
{
    CfgVars::doShowColonAfterBirthdayName = isCtrlChecked(colonId);
    birthdayNameSeparator = CfgVars::doShowColonAfterBirthdayName ? ":" : "";
    fillBirthdayLabelStyleTexts();
    fillBirthdayStyles();
    repaintView(false);
}

// A sample's position equals its style number, which lets the stored style serve as the list
// index.
void OptAllViewsPresentPage::fillBirthdayStyles()
{
    std::vector<std::string> samples;
    for (int style = 0; style < numBirthdayStyles; ++style)
        samples.push_back(getBirthdayLabelStyleSample(style));
    auto* styles = static_cast<QComboBox*>(ctrl(birthdayStyleId));
    fillComboBoxWithStrings(std::move(samples), numBirthdayStyles, styles);
    // A stored style outside the list is shown as the nearest end, 14 as 10 and -1 as 0; the
    // setting itself is not changed here.
    styles->setCurrentIndex(std::clamp(CfgVars::birthdayShowTextIdx, 0, numBirthdayStyles - 1));
}

// Goes by the settings and not by the boxes, so a click must be stored before this is called. A
// greyed-out box keeps its own setting.
void OptAllViewsPresentPage::enableDependentBoxes()
{
    enableCtrl(allDayBarsId, CfgVars::doShowSpanDurations);
    enableCtrl(endTimeId, CfgVars::doAppendEndDateText);
}

// The boxes are set from the settings even on a save, as each click has already stored its value.
bool OptAllViewsPresentPage::doDataExchange(bool i_save)
{
    for (const PresentBox& box : presentBoxes)
        setCtrlChecked(box.id, *box.setting);
    setCtrlChecked(adaptLookId, CfgVars::doAdaptAppLookToViewLook);
    setCtrlChecked(colonId, CfgVars::doShowColonAfterBirthdayName);
    // Once hasExchanged is set, the spacing field is left alone, so a text typed there outlasts
    // later passes.
    if (!hasExchanged) {
        // Showing the stored spacing is no change of the user's.
        const QSignalBlocker quiet(ctrl(spacingId));
        setCtrlText(spacingId, intToStr(CfgVars::rowDiffWideness));
        enableDependentBoxes();
    }
    // A save that does not come from OK stores nothing.
    if (i_save && isApplyingOk) {
        CfgVars::birthdayShowTextIdx = birthdayLabelStyleFromText(getCtrlText(birthdayStyleId));
        fillBirthdayLabelStyleTexts();
    }
    return true;
}

// An id without a colour of its own yields nullopt. Both greys consist of three equal bytes, so
// they look the same in RGB and BGR order.
std::optional<std::uint32_t> OptAllViewsPresentPage::textColourOf(int i_id) const
{
    switch (i_id) {
    case titleId:
    case birthdayTitleId: return titleColour;
    case ageNoteId: return 0x686868;
    case moveToTodayNoteId: return 0x606060;
    default: return std::nullopt;
    }
}

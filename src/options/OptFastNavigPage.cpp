/*
 * Builds the options page for fast navigation: what the page keys do, the reference date for month
 * jumps, and five delays. The check boxes write their settings on the click, while the page key
 * choice waits in monthScrollChoice and the delays wait in their fields until OK. On OK,
 * doDataExchange reads all five delays, storeDelays limits four of them with a message, and the
 * stored numbers are shown again. The year change delay is not limited but refused, by
 * checkBeforeApplying, which therefore has to pass before the delays are stored.
 */
#include "options/OptFastNavigPage.h"

#include "dialogs/CtrlFactory.h"
#include "dialogs/InfoButton.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "qtplatform/UiText.h"
#include "settings/CfgVars.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <span>

namespace {

using Page = OptFastNavigPage;

// The index is monthScrollChoice: 0 means the keys jump to the start of a month without Shift, 1
// means that this jump needs Shift and a screenful is scrolled without it. The constructor and
// doDataExchange translate between index and setting.
const std::vector<std::string> pageKeyTexts{
    std::string(" Nächster Monatsanfang (Zandrel-Standard)"_w1252),
    std::string(" Nächster Bildschirmausschnitt (Standard anderer Programme)"_w1252),
};

// The index is the value of monthScrollRefDateType, 0 to 2. The info text explains the same three
// entries in this order as 1 to 3, so a new entry belongs at the end of both.
const std::vector<std::string> refDateTexts{
    std::string(" Automatisch mit Prio ausgewähltes, schwarz markiertes Datum"_w1252),
    std::string(" Immer ausgewähltes, schwarz markiertes Datum"_w1252),
    std::string(" Immer Datum am oberen Bildschirmrand"),
};

constexpr std::string_view invalidRefDateText =
    "Ungültiger Wert der Konfigurations-Variable \"monthScrollRefDateType\""_w1252;

// The rows of the delays; the year change's field stands in the row of the border boxes.
struct DelayRow {
    int labelId;
    std::string_view label;
    int fieldId;
    int unitId;
    std::string_view unit;
};

// The order decides the grid rows, and buildDelayRows relies on it: the border boxes go beside the
// first and second row, the year change field beside the third, and its label reaches down to the
// fourth.
const std::array<DelayRow, 4> delayRows{{
    {Page::dayDelayLabelId, "Tage-/Wochen-Scrollen:", Page::dayDelayId, Page::dayDelayUnitId, "ms Mindestdelay"},
    {Page::monthDelayLabelId, "Monate-Scrollen:", Page::monthDelayId, Page::monthDelayUnitId, "ms Mindestdelay"},
    {Page::yearDelayLabelId, "Jahre-Scrollen:", Page::yearDelayId, Page::yearDelayUnitId, "ms Mindestdelay"},
    {Page::paneDelayLabelId, "Navigigationsbereich:", Page::paneDelayId, Page::paneDelayUnitId,
     "ms Updatedelay (0 = sofort)"},
}};

// The settings of the five fields, in the order of delayFieldIds.
const std::array<int*, 5> delaySettings{&CfgVars::scrollDelayDayMs, &CfgVars::scrollDelayMonthMs,
                                        &CfgVars::scrollDelayYearMs, &CfgVars::updateDelayCtrlView,
                                        &CfgVars::resistDelayYearChangeMs};
// Runs parallel to delaySettings: showDelays and storeDelays pair the two by index, and
// readWholeNumberFields delivers the typed numbers in this order. An entry changed in one array
// must change in the other and in the positions below.
const std::array<int, 5> delayFieldIds{Page::dayDelayId, Page::monthDelayId, Page::yearDelayId, Page::paneDelayId,
                                       Page::yearChangeDelayId};
// Positions in the two arrays above: 0 to 2 are the scroll delays for day, month and year, which
// share one limit; 3 is the pane and 4 the year change, each with a rule of its own.
constexpr std::size_t firstScrollDelay = 0;
constexpr std::size_t numScrollDelays = 3;
constexpr std::size_t paneDelay = 3;
constexpr std::size_t yearChangeDelay = 4;

constexpr std::string_view infoTitle = "Info zur Konfiguration der schnellen Navigation durch den Kalender";

constexpr std::string_view infoText =
    "Mit den beiden Dropdown-Auswahlboxen links oben in den Optionen zur schnellen Navigation können Sie die "
    "Funktion des Scrollens durch den Kalender um jeweils einen Monat bzw. um einen Bildschirminhalt nach Ihren "
    "persönlichen Vorlieben konfigurieren:\n\n"
    "Die obere Auswahlbox legt fest, welche Funktion die Tasten Bild auf und Bild ab OHNE gedrückte Umschalttaste "
    "haben. Die jeweils andere Funktion erreichen Sie MIT gedrückter Umschalttaste. Wählen Sie daher oben die "
    "Funktion, die Sie häufiger benutzen.\n\n"
    "Die untere Auswahlbox legt fest, von welchem Datum aus der nächste bzw. vorherige Monatsanfang berechnet wird:\n\n"
    "1. Automatisch mit Prio ausgewähltes, schwarz markiertes Datum: Ausgangspunkt ist das ausgewählte, schwarz "
    "markierte Datum, solange es noch im sichtbaren Bereich liegt. Ist es nicht mehr sichtbar (z.B. nach dem "
    "Scrollen mit dem Mausrad), wird stattdessen vom Datum am oberen Bildschirmrand aus gerechnet.\n\n"
    "2. Immer ausgewähltes, schwarz markiertes Datum: Ausgangspunkt ist immer das ausgewählte, schwarz markierte "
    "Datum, auch wenn es gerade nicht sichtbar ist.\n\n"
    "3. Immer Datum am oberen Bildschirmrand: Ausgangspunkt ist immer das Datum der obersten sichtbaren Tageszeile."_w1252;

std::string delayLimitText(int i_limit)
{
    return "Die Werte werden daher begrenzt auf " + intToStr(i_limit) + " ms";
}

}  // namespace

// The page key choice is a copy of the setting as a list index, so it can change on the page
// without touching the setting before OK.
OptFastNavigPage::OptFastNavigPage()
    : OptionsPagesBase(templateNumber, pageIndex), monthScrollChoice(CfgVars::monthScrollNeedsShiftKey ? 1 : 0)
{
    optionsTouched = false;
}

// Rows are numbered by the running row, columns are 0 to 4: label, field and unit of the delays,
// then two columns for boxes and the year change. The last column takes the spare width.
void OptFastNavigPage::buildControls()
{
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(4, 1);
    int row = 0;
    const auto addWide = [&](QWidget* i_ctrl) { grid->addWidget(i_ctrl, row++, 0, 1, 5); };
    addWide(makeLabel(*this, this, titleId, "Optionen zur schnellen Navigation"));
    addWide(makeLabel(*this, this, pageKeyLabelId,
                      "Funktion der Bildaufwärts-/Bildabwärts-Tasten OHNE Umschaltttaste\n(Funktion MIT "
                      "Umschalttaste = nicht-ausgewählte Funktion)"_w1252));
    auto* pageKeys = makeDropDownList(*this, this, pageKeyId, pageKeyTexts);
    // Here the member receives the choice, while the reference date list below hands over the
    // setting itself and so does not wait for OK.
    connect(pageKeys, &QComboBox::activated, this, [this] { onComboSelEndOk(pageKeyId, monthScrollChoice); });
    grid->addWidget(pageKeys, row++, 0, 1, 4);
    addWide(makeLabel(*this, this, calendarOnlyNoteId,
                      "Die oben gewählte Option wirkt sich nur auf die Kalenderansicht aus. In der Listenansicht gilt "
                      "immer:\nOHNE Umschalttaste: 1 Bildschirmauschnitt, MIT Umschalttaste: 3 "
                      "Bildschirmausschnitte vorwärts / rückwärts"_w1252));
    addWide(makeLabel(*this, this, refDateLabelId,
                      "Ausgangsdatum für Berechnung des nächsten/vorherigen Monatsanfangs:"_w1252));
    auto* refDates = makeDropDownList(*this, this, refDateId, refDateTexts);
    connect(refDates, &QComboBox::activated, this,
            [this] { onComboSelEndOk(refDateId, CfgVars::monthScrollRefDateType); });
    // row is not moved on yet, because the info button goes into column 4 of the same row.
    grid->addWidget(refDates, row, 0, 1, 4);
    auto* info = makeInfoButton(*this, this, infoId, "Info");
    onCommand(infoId, [] { showMsgBoxDialog(infoTitle, infoText, 900, 685, true, true, NORMAL_MBKIND); });
    grid->addWidget(info, row++, 4, Qt::AlignLeft);
    addWide(makeLabel(*this, this, delaysTitleId,
                      "Mindest-Verzögerungszeiten bei der schnellen Navigation mit Tastatur-Shortcuts"_w1252));
    buildDelayRows(this, *grid, row);
    addWide(makeLabel(*this, this, listViewNoteId,
                      "Hinweis: Die Mindest-Delays für Tage-/Wochen-/Monate-Scrollen wirken auch in der "
                      "Listenansicht."_w1252));
    addWide(makeCtrl<QCheckBox>(*this, this, partEventWarningId,
                                "Hinweisdialog anzeigen, wenn Sprung zu Teiltermin einer Terminserie nicht möglich"_w1252));
    onCommand(partEventWarningId, [this] { CfgVars::doShowGoToPartEvtWarnDlgs = isCtrlChecked(partEventWarningId); });
    grid->setRowStretch(row, 1);
    // Whatever creating the controls did to the flag, the page starts as untouched.
    optionsTouched = false;
}

// Fills four rows on the left, then goes back to set the boxes and the year change field beside
// them. Called with io_row 7, it puts the delays in rows 7 to 10, the boxes in 7 and 8, the year
// change in 9 with its label over 9 and 10, and leaves io_row at 11 for the next control.
void OptFastNavigPage::buildDelayRows(QWidget* i_parent, QGridLayout& io_grid, int& io_row)
{
    // Kept because the loop moves io_row on, while the controls on the right are placed relative
    // to the first row.
    const int firstRow = io_row;
    for (const DelayRow& delay : delayRows) {
        QLabel* label = makeLabel(*this, i_parent, delay.labelId, delay.label);
        // Short names: the column takes their width rather than breaking "Tage-/Wochen-Scrollen:".
        label->setWordWrap(false);
        io_grid.addWidget(label, io_row, 0);
        QLineEdit* field = makeDigitsField(i_parent, delay.fieldId);
        field->setMaximumWidth(60);
        field->setAlignment(Qt::AlignCenter);
        io_grid.addWidget(field, io_row, 1);
        QLabel* unit = makeLabel(*this, i_parent, delay.unitId, delay.unit);
        // One short line: wrapped in the narrow column it would break "(0 = sofort)" apart.
        unit->setWordWrap(false);
        io_grid.addWidget(unit, io_row++, 2);
    }
    io_grid.addWidget(makeCtrl<QCheckBox>(*this, i_parent, stopDayWeekId, "Hotkey-Scrollen nur bis Jahresgrenze"),
                      firstRow, 3, 1, 2);
    io_grid.addWidget(makeCtrl<QCheckBox>(*this, i_parent, stopMonthId, "Hotkey-Scrollen nur bis Jahresgrenze"),
                      firstRow + 1, 3, 1, 2);
    onCommand(stopDayWeekId, [this] { onBorderBoxClicked(); });
    onCommand(stopMonthId, [this] { onBorderBoxClicked(); });
    QLineEdit* yearChange = makeDigitsField(i_parent, yearChangeDelayId);
    yearChange->setMaximumWidth(60);
    yearChange->setAlignment(Qt::AlignCenter);
    io_grid.addWidget(yearChange, firstRow + 2, 3, Qt::AlignLeft);
    // Two rows high, as the text has two lines and would otherwise stretch the row of the year
    // delay.
    io_grid.addWidget(makeLabel(*this, i_parent, yearChangeDelayUnitId,
                                "ms Delay Jahreswechsel (Rasteffekt)\nbei Tage-/Wochen-/Monate-Scrollen"),
                      firstRow + 2, 4, 2, 1);
}

void OptFastNavigPage::setPageFonts()
{
    setDlgItemPageFont({titleId, delaysTitleId, pageKeyLabelId, refDateLabelId, dayDelayId, monthDelayId, yearDelayId,
                        dayDelayLabelId, paneDelayLabelId, stopDayWeekId, stopMonthId, monthDelayLabelId,
                        yearDelayLabelId, yearChangeDelayUnitId, dayDelayUnitId, monthDelayUnitId, yearDelayUnitId,
                        paneDelayUnitId, partEventWarningId, paneDelayId, yearChangeDelayId});
}

// Both boxes share this handler. It stores both states, so it need not know which one was clicked,
// and then updates the year change field, which depends on the two together.
void OptFastNavigPage::onBorderBoxClicked()
{
    CfgVars::doStopDayWeekScrollOnViewBorder = isCtrlChecked(stopDayWeekId);
    CfgVars::doStopMonthScrollOnViewBorder = isCtrlChecked(stopMonthId);
    enableYearChangeDelay();
}

// Both settings must be on to disable the field. With only one ticked, the other kind of scrolling
// can still cross the year's end and needs the delay. The number in a disabled field is still read
// and stored on OK.
void OptFastNavigPage::enableYearChangeDelay()
{
    // Scrolling that stops at the year's end never crosses it: the delay there has nothing to do.
    enableCtrl(yearChangeDelayId,
               !(CfgVars::doStopDayWeekScrollOnViewBorder && CfgVars::doStopMonthScrollOnViewBorder));
}

// Overwrites the five fields with the stored numbers, so it must not run while typed delays are
// still waiting for OK.
void OptFastNavigPage::showDelays()
{
    for (std::size_t i = 0; i < numDelays; ++i)
        setCtrlText(delayFieldIds[i], intToStr(*delaySettings[i]));
}

// The list offers 0 to 2. A stored 3, for example, selects nothing (index -1), and Qt then shows
// the placeholder with the error text. The setting itself stays as it is until the user chooses an
// entry.
void OptFastNavigPage::selectRefDate()
{
    auto* list = static_cast<QComboBox*>(ctrl(refDateId));
    const int stored = CfgVars::monthScrollRefDateType;
    const bool valid = stored >= 0 && stored < list->count();
    // Cleared for a valid value, so that an earlier error text does not remain set on the list.
    list->setPlaceholderText(valid ? QString() : ui::toQString(invalidRefDateText));
    list->setCurrentIndex(valid ? stored : -1);
}

// Works on its own copy of the numbers and writes the settings last, after the limits. The year
// change delay passes through unchecked, since checkBeforeApplying has to refuse a number that is
// too large before this.
void OptFastNavigPage::storeDelays(NavDelays i_delays)
{
    // A view into i_delays, not a copy: cutting the numbers in the loop below changes the values
    // that are stored at the end. One message covers all three, however many are too large.
    const auto scrollDelays = std::span(i_delays).subspan(firstScrollDelay, numScrollDelays);
    if (std::ranges::any_of(scrollDelays, [](int i_delay) { return i_delay > maxScrollDelay; })) {
        showAppMsgBox(std::string("Das Delay für das Scrollen der Tage, Monate und Jahre muss im Bereich [0..."_w1252) +
                          intToStr(maxScrollDelay) + "] ms liegen.\n\n" + delayLimitText(maxScrollDelay),
                      640, 480);
        for (int& delay : scrollDelays)
            delay = std::min(delay, maxScrollDelay);
    }
    int& pane = i_delays[paneDelay];
    // 0 means an immediate update and is exempt from the lower limit. Otherwise a number below
    // minPaneDelay is raised to it and one above maxPaneDelay is cut to it; 1 would become
    // minPaneDelay if that is greater than 1.
    if (pane != 0 && (pane < minPaneDelay || pane > maxPaneDelay)) {
        const int limit = pane > maxPaneDelay ? maxPaneDelay : minPaneDelay;
        showAppMsgBox("Das Update-Delay muss entweder 0 sein (sofortiges Update)\noder im Bereich [" +
                          intToStr(minPaneDelay) + "..." + intToStr(maxPaneDelay) +
                          "] ms liegen!\n\nDer Wert wird daher begrenzt auf " + intToStr(limit) + " ms",
                      640, 480);
        pane = limit;
    }
    for (std::size_t i = 0; i < numDelays; ++i)
        *delaySettings[i] = i_delays[i];
}

// Refuses instead of limiting: if the year change delay is too large, the user gets a message, the
// focus goes to the field, and false is returned with no setting changed. An unreadable field also
// returns false.
bool OptFastNavigPage::checkBeforeApplying()
{
    // An array of one, because readWholeNumberFields takes matching arrays of ids and results.
    std::array<int, 1> delay{};
    if (!readWholeNumberFields(std::array{yearChangeDelayId}, delay))
        return false;
    if (delay[0] <= maxYearChangeDelay)
        return true;
    showAppMsgBox(std::string("Die Verzögerung beim Überschreiten der Jahresgrenze per Tastatur-Hotkey-Scrollen "
                              "muss im Bereich\n\n       [0..."_w1252) +
                      intToStr(maxYearChangeDelay) + "] ms\n\nliegen\n",
                  540, 360);
    focusCtrl(yearChangeDelayId);
    return false;
}

// Loading renews the lists and boxes each time but the delays only once. Saving does something
// only on OK; on a mere change of page the boxes are already stored and the rest keeps waiting in
// the member and the fields.
bool OptFastNavigPage::doDataExchange(bool i_save)
{
    if (!i_save) {
        // Typed delays stay in their fields when the user comes back from another page, so that OK
        // does not silently store the old delays over what was typed; OK checks them.
        if (!delaysShown) {
            showDelays();
            delaysShown = true;
        }
        static_cast<QComboBox*>(ctrl(pageKeyId))->setCurrentIndex(monthScrollChoice != 0 ? 1 : 0);
        selectRefDate();
        setCtrlChecked(stopDayWeekId, CfgVars::doStopDayWeekScrollOnViewBorder);
        setCtrlChecked(stopMonthId, CfgVars::doStopMonthScrollOnViewBorder);
        enableYearChangeDelay();
        setCtrlChecked(partEventWarningId, CfgVars::doShowGoToPartEvtWarnDlgs);
        return true;
    }
    if (!isApplyingOk)
        return true;
    NavDelays delays{};
    // Read before anything is stored: if one field cannot be read, neither the page key choice nor
    // a delay reaches the settings.
    if (!readWholeNumberFields(delayFieldIds, delays)) {
        isInputValid = false;
        return false;
    }
    CfgVars::monthScrollNeedsShiftKey = monthScrollChoice != 0;
    storeDelays(delays);
    // storeDelays may have limited some numbers in its own copy, so the fields are filled from the
    // settings to show what was really stored.
    showDelays();
    return true;
}

// Titles and notes have their own colours; for other ids the empty result names none.
std::optional<std::uint32_t> OptFastNavigPage::textColourOf(int i_id) const
{
    switch (i_id) {
    case titleId:
    case delaysTitleId: return titleColour;
    case calendarOnlyNoteId:
    case listViewNoteId: return noteColour;
    default: return std::nullopt;
    }
}

/*
 * Runs the options page for the QuickInfos: ten check boxes from a table and a delay in
 * milliseconds with a spin button. The constructor copies the settings, the click handlers keep
 * dependent boxes enabled or locked, and doDataExchange writes the settings only on OK and only
 * with a valid delay. The table is indexed by Page::Box, as boxCopies is, while boxesInPlace alone
 * decides the order on screen. The delay exists three times: as text in the field, as delayShadow
 * for stepping and as delayCopy, the last value that passed the check.
 */
#include "options/OptQuickInfoPage.h"

#include "dialogs/CtrlFactory.h"
#include "dialogs/InfoButton.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "messages/InfoHints.h"
#include "options/WholeNumber.h"
#include "settings/CfgVars.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

using Page = OptQuickInfoPage;

// The rows are found by casting a Page::Box to an index, so a row in the wrong place would give a
// box the caption and setting of another.
struct QuickInfoBox {
    int id;
    std::string_view caption;
    bool* setting;
    // Shown under the box it depends on.
    bool indented;
};

// In the order of Page::Box.
const std::array<QuickInfoBox, 10> quickInfoBoxes{{
    {Page::enableId, "QuickInfos aktivieren", &CfgVars::doShowQuickInfo, false},
    {Page::eventsId, "QuickInfos für Events anzeigen"_w1252, &CfgVars::doShowQinfoEvent, false},
    {Page::daysId, "QuickInfos zu Kalendertagen anzeigen", &CfgVars::doShowQinfoDay, false},
    {Page::holidaysId, "QuickInfos zu Feiertagen und Sommer-/Winterzeit-Umstellungen anzeigen"_w1252,
     &CfgVars::doShowQinfoHoliday, false},
    {Page::colouredId, "QuickInfo-Text farbig anzeigen (sonst nur schwarz)", &CfgVars::doShowQuickInfoTextColored,
     false},
    {Page::distanceId, "Zeitabstand von Events zum aktuellen Datum in QuickInfos anzeigen",
     &CfgVars::doShowDistToTodayInQuickInfo, false},
    {Page::seriesDataId, "Serientermin-Wiederholungsdaten in Event-QuickInfos anzeigen",
     &CfgVars::doShowSerAppDataInQuickInfo, true},
    {Page::coordinatesId, "Längen-/Breitengrad in Kalendertag-QuickInfos anzeigen"_w1252,
     &CfgVars::doShowLongiLatitudeInQuickInfo, true},
    {Page::ctrlKeyOnlyId, "QuickInfos nur anzeigen bei gedrückter Strg-Taste (ruhigere Darstellung)"_w1252,
     &CfgVars::doShowQuickInfoOnCtrlKeyOnly, false},
    {Page::unmarkedOnlyId, "QuickInfos nur anzeigen bei nicht selektierten Events", &CfgVars::doShowQuickInfoOnNoMarkedEvtsOnly,
     true},
}};

// The boxes from top to bottom; the delay row stands after the holidays' box.
constexpr std::array<Page::Box, 10> boxesInPlace{Page::enabling,  Page::events,      Page::unmarkedOnly,
                                                 Page::seriesData, Page::days,       Page::coordinates,
                                                 Page::holidays,  Page::ctrlKeyOnly, Page::coloured,
                                                 Page::distance};

// Every control the enable box switches, beside the boxes themselves.
constexpr std::array<int, 3> delayCtrls{Page::delayId, Page::delaySpinId, Page::delayLabelId};

constexpr std::uint32_t noteColour = 0x686868;

// Both ends belong to the range, and an empty optional, from text that is no whole number, counts
// as out of range. A plain int converts by itself, which onDelayStep makes use of.
bool isDelay(std::optional<int> i_number)
{
    return i_number && *i_number >= Page::minDelay && *i_number <= Page::maxDelay;
}

}  // namespace

OptQuickInfoPage::OptQuickInfoPage()
    : OptionsPagesBase(templateNumber, pageIndex),
      delayCopy(CfgVars::quickInfoResponseTimeMs),
      delayShadow(CfgVars::quickInfoResponseTimeMs)
{
    for (std::size_t i = 0; i < quickInfoBoxes.size(); ++i)
        boxCopies[i] = *quickInfoBoxes[i].setting ? 1 : 0;
}

// Places the title in row 0, then the boxes as boxesInPlace lists them. The holidays' box stands
// in row 7 and the delay in row 8, so ctrlKeyOnly continues in row 9 and the note ends up in row
// 12.
void OptQuickInfoPage::buildControls()
{
    optionsTouched = false;
    auto* grid = new QGridLayout(this);
    grid->setColumnMinimumWidth(0, 20);
    grid->setColumnStretch(1, 1);
    int row = 0;
    grid->addWidget(makeLabel(*this, this, titleId, "Optionen für QuickInfos"_w1252), row++, 0, 1, 3);
    for (const Box box : boxesInPlace) {
        const QuickInfoBox& quickInfo = quickInfoBoxes[static_cast<std::size_t>(box)];
        // An indented box starts in column 1 and spans one column, any other starts in column 0
        // and spans two. Both end before column 2, which is left to the info button; the 20 pixels
        // of column 0 make the indent.
        const int column = quickInfo.indented ? 1 : 0;
        grid->addWidget(makeCtrl<QCheckBox>(*this, this, quickInfo.id, quickInfo.caption), row, column, 1, 2 - column);
        if (box == enabling) {
            grid->addWidget(makeInfoButton(*this, this, infoId, "Info zu den QuickInfos"), row, 2);
            onCommand(infoId, [] { showQuickInfoInfo(); });
        } else if (box == holidays) {
            grid->addLayout(makeSpinFieldRow(delayId, anyNumberOfDigits, delaySpinId, [this](int i_step) { onDelayStep(i_step); },
                                             delayLabelId, "Wartezeit in Millisekunden bis zur Anzeige der QuickInfos"),
                            ++row, 0, 1, 3);
            // textEdited reports only the user's typing, not text set by the program, so the
            // field's filling and the spin steps do not come back through onDelayTyped. The
            // connection has to follow makeSpinFieldRow, which creates the field.
            connect(static_cast<QLineEdit*>(ctrl(delayId)), &QLineEdit::textEdited, this, [this] { onDelayTyped(); });
        }
        ++row;
    }
    onCommand(enableId, [this] { onEnableClicked(); });
    onCommand(eventsId, [this] { onEventsClicked(); });
    onCommand(daysId, [this] { onDaysClicked(); });
    for (const int id : {seriesDataId, distanceId, holidaysId, coordinatesId, colouredId})
        onCommand(id, [this] { markOptionsTouched(); });
    grid->addWidget(makeLabel(*this, this, noteId,
                              "Hinweis: QuickInfos sind Zusatz-Informationen, die für Events, Kalendertage oder "
                              "Feiertage angezeigt werden, sobald Sie den Mauszeiger über diese halten."_w1252),
                    row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
}

void OptQuickInfoPage::setPageFonts()
{
    setDlgItemPageFont({titleId, enableId, eventsId, daysId, holidaysId, delaySpinId, delayId, delayLabelId,
                        unmarkedOnlyId, seriesDataId, distanceId, coordinatesId, ctrlKeyOnlyId, colouredId, noteId});
}

// Switches everything below the enable box, then narrows the three dependent boxes. The order
// matters: with QuickInfos on and boxCopies[days] at 0, the loop first enables coordinatesId and
// the later line locks it again.
void OptQuickInfoPage::applyEnableRules(bool i_enabled)
{
    for (const QuickInfoBox& box : quickInfoBoxes) {
        // The enable box itself stays usable, otherwise QuickInfos could not be switched on again.
        if (box.id != enableId)
            enableCtrl(box.id, i_enabled);
    }
    for (const int id : delayCtrls)
        enableCtrl(id, i_enabled);
    enableCtrl(coordinatesId, i_enabled && boxCopies[days] != 0);
    enableCtrl(unmarkedOnlyId, i_enabled && boxCopies[events] != 0);
    enableCtrl(seriesDataId, i_enabled && boxCopies[events] != 0);
}

void OptQuickInfoPage::onEnableClicked()
{
    markOptionsTouched();
    applyEnableRules(isCtrlChecked(enableId));
}

// Takes the click into the copy at once, because applyEnableRules reads it there when the enable
// box is clicked later. The enable box need not be asked: while it is off, the events box is
// locked and cannot be clicked.
void OptQuickInfoPage::onEventsClicked()
{
    boxCopies[events] = isCtrlChecked(eventsId) ? 1 : 0;
    enableCtrl(unmarkedOnlyId, boxCopies[events] != 0);
    enableCtrl(seriesDataId, boxCopies[events] != 0);
}

// Works as onEventsClicked does, with the coordinates as the one dependent box.
void OptQuickInfoPage::onDaysClicked()
{
    boxCopies[days] = isCtrlChecked(daysId) ? 1 : 0;
    enableCtrl(coordinatesId, boxCopies[days] != 0);
}

void OptQuickInfoPage::onDelayTyped()
{
    // A half-typed or unreadable delay leaves the shadow at the last valid number, and the next
    // spin step starts from there.
    if (const std::optional<int> typed = parseWholeNumber(getCtrlText(delayId)); isDelay(typed))
        delayShadow = *typed;
    markOptionsTouched();
}

void OptQuickInfoPage::onDelayStep(int i_step)
{
    const int next = delayShadow + i_step * delayStep;
    // A step that would leave the range is dropped whole, not cut to the limit: less than one
    // delayStep below maxDelay, a step up changes neither shadow nor text.
    if (isDelay(next)) {
        delayShadow = next;
        setCtrlText(delayId, intToStr(next));
    }
    markOptionsTouched();
}

// Moves the typed delay into delayCopy if it lies in the range; otherwise it shows a message and
// leaves delayCopy as it was. Marking the page invalid is left to the caller.
bool OptQuickInfoPage::checkDelay()
{
    const std::optional<int> delay = parseWholeNumber(getCtrlText(delayId));
    if (!isDelay(delay)) {
        showAppMsgBox("Die Zeit bis zur Anzeige der QuickInfos\nmuss im Intervall " + intToStr(minDelay) + " ms  ... " +
                          intToStr(maxDelay) + std::string(" ms liegen!\n\nWert wird nicht übernommen!"_w1252),
                      640, 427);
        return false;
    }
    delayCopy = *delay;
    return true;
}

// Filling and saving share one path, and i_save only sets the direction for the boxes. The result
// is true even for a refused delay, so the failure is told through isInputValid alone.
bool OptQuickInfoPage::doDataExchange(bool i_save)
{
    // The field is filled once; each exchange after, a showing of the page too, checks what it
    // holds. A refused delay stops before the boxes, so that none of their clicks is lost.
    if (!i_save && !hasExchanged)
        setCtrlText(delayId, intToStr(delayCopy));
    if (!checkDelay()) {
        // Leaving the page is still allowed; OK asks again.
        isInputValid = false;
        return true;
    }
    isInputValid = true;
    for (std::size_t i = 0; i < quickInfoBoxes.size(); ++i)
        exchangeCheckBox(quickInfoBoxes[i].id, boxCopies[i], i_save);
    // Must follow the loop, which on saving has just brought the clicks into boxCopies.
    applyEnableRules(boxCopies[enabling] != 0);
    // Reached only with a valid delay, so boxes and delay are stored together or not at all.
    if (i_save && isApplyingOk) {
        for (std::size_t i = 0; i < quickInfoBoxes.size(); ++i)
            *quickInfoBoxes[i].setting = boxCopies[i] != 0;
        CfgVars::quickInfoResponseTimeMs = delayCopy;
    }
    return true;
}

std::optional<std::uint32_t> OptQuickInfoPage::textColourOf(int i_id) const
{
    if (i_id == titleId)
        return titleColour;
    if (i_id == noteId)
        return noteColour;
    // Controls other than title and note get no colour from this page.
    return std::nullopt;
}

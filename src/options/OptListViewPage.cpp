/*
 * Puts the options that concern only the list view on a page, driven by two tables. One ties check
 * boxes to flags and, by position, to copies; the other ties number fields to the day counts of
 * the red-marked interval. A click on a box applies its flag at once and, with a calendar shown,
 * requests a new layout, while the number fields have no copies and work on their settings through
 * leave rules. doDataExchange therefore handles the boxes alone.
 */
#include "options/OptListViewPage.h"

#include "dialogs/CtrlFactory.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

using Page = OptListViewPage;

struct ListBox {
    int id;
    std::string_view caption;
    bool* setting;
};

// In the order of the page's working copies.
const std::array<ListBox, 4> listBoxes{{
    {Page::distToTodayId, "Zeitabstände zu \"Heute\" anzeigen"_w1252, &CfgVars::doShowDistToToday},
    {Page::seriesDataId, "Bei Serienterminen: Wiederholungsdaten zeigen", &CfgVars::doShowSerAppRepType},
    {Page::allDayNoteId, "Ganztägig-Hinweis an Text ganztägiger Events von 1 Tag Dauer anhängen"_w1252,
     &CfgVars::doShowAllDayTextInListView},
    {Page::fourDigitYearsId, "Jahreszahlen 4-stellig anzeigen (sonst nur 2-stellig)",
     &CfgVars::doShowFourYearDigitsInListView},
}};

// The position in listBoxes and copies, not a control id. It has to follow the row for four-digit
// years if the table is reordered.
constexpr std::size_t fourDigitYearsBox = 3;

struct IntervalRow {
    int labelId;
    std::string_view label;
    int fieldId;
    int unitId;
    int* setting;
    std::string_view description;
};

const std::array<IntervalRow, 2> intervalRows{{
    {Page::beforeLabelId, "Rot markiertes Intervall\nvor akt. Datum:", Page::beforeId, Page::beforeUnitId,
     &CfgVars::colorVorIvall, "für das rot markierte Intervall vor dem aktuellen Datum"_w1252},
    {Page::afterLabelId, "Rot markiertes Intervall\nnach akt. Datum:", Page::afterId, Page::afterUnitId,
     &CfgVars::colorNachIvall, "für das rot markierte Intervall nach dem aktuellen Datum"_w1252},
}};

}  // namespace

OptListViewPage::OptListViewPage() : OptionsPagesBase(templateNumber, pageIndex)
{
    for (std::size_t i = 0; i < listBoxes.size(); ++i)
        copies[i] = *listBoxes[i].setting ? 1 : 0;
}

void OptListViewPage::buildControls()
{
    auto* grid = new QGridLayout(this);
    // Column 3 takes the spare width, so that label, field and unit stay close together on the
    // left.
    grid->setColumnStretch(3, 1);
    int row = 0;
    grid->addWidget(makeLabel(*this, this, titleId, "Optionen Hauptansicht: Nur Listenansicht"), row++, 0, 1, 4);
    for (const IntervalRow& interval : intervalRows) {
        grid->addWidget(makeLabel(*this, this, interval.labelId, interval.label), row, 0);
        // The field does not limit the number of digits; the leave rule below does the checking,
        // so an entry such as 45 is caught only when the field is left.
        QLineEdit* field = makeDigitsField(this, interval.fieldId, anyNumberOfDigits);
        field->setMaximumWidth(50);
        grid->addWidget(field, row, 1);
        grid->addWidget(makeLabel(*this, this, interval.unitId, "Tage"), row++, 2);
        // The number is filled in here because doDataExchange does not touch the interval fields.
        setCtrlText(interval.fieldId, intToStr(*interval.setting));
        // The rule outlives the loop but may keep a reference to the row, because intervalRows
        // exists for the whole run of the program. With a local table the reference would dangle.
        addLeaveRule(interval.fieldId, [this, &interval] {
            return checkEditRangeOnKillFocus(interval.fieldId, *interval.setting, 0, 31, "Tag(e)", interval.description);
        });
    }
    for (std::size_t i = 0; i < listBoxes.size(); ++i) {
        grid->addWidget(makeCtrl<QCheckBox>(*this, this, listBoxes[i].id, listBoxes[i].caption), row++, 0, 1, 4);
        onCommand(listBoxes[i].id, [this, i] {
            // The digit count is taken from the box itself, since the setting is brought up to
            // date only at the end of this handler.
            if (i == fourDigitYearsBox)
                listViewYearDigits = isCtrlChecked(fourDigitYearsId) ? 4 : 2;
            // The list lays its lines out again for the new texts before it repaints.
            if (isCalendarShown())
                activeViewController->requestRelayout();
            applyCheckBoxAtOnce(*listBoxes[i].setting, copies[i], listBoxes[i].id);
        });
    }
    grid->setRowStretch(row, 1);
}

void OptListViewPage::setPageFonts()
{
    setDlgItemPageFont({titleId, beforeUnitId, afterUnitId, beforeLabelId, afterLabelId, beforeId, afterId,
                        distToTodayId, seriesDataId, allDayNoteId, fourDigitYearsId});
}

bool OptListViewPage::doDataExchange(bool i_save)
{
    for (std::size_t i = 0; i < listBoxes.size(); ++i)
        exchangeCheckBox(listBoxes[i].id, copies[i], i_save);
    // The flags are written first because the digit count is derived from one of them: with
    // copies[3] at 1 the flag becomes true and the count 4, with 0 it becomes 2.
    if (i_save && isApplyingOk) {
        for (std::size_t i = 0; i < listBoxes.size(); ++i)
            *listBoxes[i].setting = copies[i] != 0;
        listViewYearDigits = CfgVars::doShowFourYearDigitsInListView ? 4 : 2;
    }
    return true;
}

std::optional<std::uint32_t> OptListViewPage::textColourOf(int i_id) const
{
    // The first branch names the optional type because a plain number and std::nullopt have no
    // common type for the conditional operator.
    return i_id == titleId ? std::optional<std::uint32_t>(titleColour) : std::nullopt;
}

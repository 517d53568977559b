/*
 * Builds an options page of filter check boxes from one table that ties each box's control id and
 * caption to the setting it switches. The table position is also the index into the page's working
 * copies, so the constructor, the click handlers, the two buttons and the data exchange all
 * address a filter by the same number. The constructor fills the copies from the settings. After
 * that a click or a button changes setting and copy together, while the data exchange moves values
 * between boxes and copies and writes the settings only on OK.
 */
#include "options/OptAllViewsFilterPage.h"

#include "dialogs/CColorButton.h"
#include "dialogs/CtrlFactory.h"
#include "foundation/Cp1252.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr std::uint32_t greyNoteColour = 0x686868;

// One row per filter. The pointer leads to the live setting, so reading or writing through it
// takes effect in CfgVars itself, not in a page copy.
struct FilterBox {
    int id;
    std::string_view caption;
    bool* setting;
    // "Alles aktivieren" and "Alles deaktivieren" set it.
    bool setByButtons;
};

// In the order of the page's working copies.
const std::array<FilterBox, 11> filterBoxes{{
    {OptAllViewsFilterPage::birthdaysId, "Geburtstage anzeigen", &CfgVars::doShowBirth,
     true},
    {OptAllViewsFilterPage::normalEventsId, "Normale Termine anzeigen", &CfgVars::doShowNormalApp, true},
    {OptAllViewsFilterPage::seriesEventsId, "Serientermine anzeigen", &CfgVars::doShowSerApp, true},
    {OptAllViewsFilterPage::greyedEventsId, "Ausgegraute Events anzeigen", &CfgVars::doShowGreyedOutEvts, true},
    {OptAllViewsFilterPage::hiddenAlsoId, "Auch verborgene Termine anzeigen", &CfgVars::doShowHiddenAlso, true},
    {OptAllViewsFilterPage::hiddenOnlyId, "Nur verborgene Termine anzeigen  1)", &CfgVars::doShowHiddenOnly, false},
    {OptAllViewsFilterPage::sunTimesId, "Sonnenaufgangs-/Sonnenuntergangs-Zeiten anzeigen  2)",
     &CfgVars::doShowSunTimes, false},
    {OptAllViewsFilterPage::holidaysId, "Feiertage anzeigen", &CfgVars::doShowHolidays,
     true},
    {OptAllViewsFilterPage::summerTimesId, "Sommerzeit-/Winterzeit-Umstellung anzeigen", &CfgVars::doShowSummerTimes,
     true},
    {OptAllViewsFilterPage::spanBarsId, "Balken für mehrtägige und ganztägige Events anzeigen"_w1252,
     &CfgVars::doShowSpanDurations, true},
    {OptAllViewsFilterPage::buttonsAffectSunTimesId, "Buttons beeinflussen Sonnenaufgangs-Anzeige",
     &CfgVars::doShowAllFiltersHasEffectOnSuWiTimes, false},
}};

// These indices are positions in filterBoxes and must follow when a row is inserted or moved; the
// compiler does not notice a shift.
constexpr std::size_t sunTimesBox = 6;
constexpr std::size_t buttonsAffectSunTimesBox = 10;

constexpr std::size_t spanBarsBox = 9;
// The boxes above the sunrise note, in the template's order.
constexpr std::array<std::size_t, 9> upperBoxOrder{0, 1, 2, 4, 5, 6, 7, 8, 3};

}  // namespace

OptAllViewsFilterPage::OptAllViewsFilterPage() : OptionsPagesBase(templateNumber, pageIndex)
{
    for (std::size_t i = 0; i < filterBoxes.size(); ++i)
        copies[i] = *filterBoxes[i].setting ? 1 : 0;
}

void OptAllViewsFilterPage::buildControls()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(makeLabel(*this, this, titleId,
                              "Optionen, die sich auf alle Ansichten auswirken:\nFilter für Events und sonstige "
                              "Informationen"_w1252),
                    row++, 0, 1, 2);
    // The click handler runs long after this function has returned, so it captures the index by
    // value. The row counter, captured by reference here, is used only while the page is being
    // built.
    const auto addFilterBox = [&](std::size_t i_index) {
        const FilterBox& box = filterBoxes[i_index];
        grid->addWidget(makeCtrl<QCheckBox>(*this, this, box.id, box.caption), row++, 0, 1, 2);
        onCommand(box.id, [this, i_index] {
            const FilterBox& clicked = filterBoxes[i_index];
            applyCheckBoxAtOnce(*clicked.setting, copies[i_index], clicked.id);
        });
    };
    // Indices 9 and 10 are missing from this order because their boxes are placed separately
    // further down.
    for (const std::size_t index : upperBoxOrder)
        addFilterBox(index);
    grid->addWidget(makeLabel(*this, this, sunTimesNoteId,
                              "2) Diese Option wirkt sich, anders als alle anderen hier gezeigten Optionen, nur auf "
                              "die Kalenderansicht aus.\nSie passt aber als Filter dennoch thematisch am besten zu "
                              "den Filteroptionen dieser Seite."),
                    row++, 0, 1, 2);
    addFilterBox(spanBarsBox);
    auto* allOn = makeCtrl<CColorButton>(*this, this, allOnId, "Alles aktivieren");
    allOn->setColors(0x008000, 0xC0C0C0, 0x008000, 0x303030);
    auto* allOff = makeCtrl<CColorButton>(*this, this, allOffId, "Alles deaktivieren");
    allOff->setColors(0x000090, 0xC0C0C0, 0x000090, 0x303030);
    // The row advances only with the second button, which puts both side by side in columns 0 and
    // 1.
    grid->addWidget(allOn, row, 0);
    grid->addWidget(allOff, row++, 1);
    onCommand(allOnId, [this] { setAllFilters(true); });
    onCommand(allOffId, [this] { setAllFilters(false); });
    grid->addWidget(makeLabel(*this, this, hiddenOnlyNoteId,
                              "1) Die Checkbox \"Nur verborgene Termine anzeigen\" wird durch die Button-Aktionen "
                              "nicht beeinflusst."),
                    row++, 0, 1, 2);
    const FilterBox& sunSwitch = filterBoxes[buttonsAffectSunTimesBox];
    grid->addWidget(makeCtrl<QCheckBox>(*this, this, sunSwitch.id, sunSwitch.caption), row++, 0, 1, 2);
    // This switch only decides what the two buttons do, so a click refreshes no view. The box is
    // read into the copy first, as the setting is then taken from the copy.
    onCommand(sunSwitch.id, [this] {
        exchangeCheckBox(buttonsAffectSunTimesId, copies[buttonsAffectSunTimesBox], true);
        CfgVars::doShowAllFiltersHasEffectOnSuWiTimes = copies[buttonsAffectSunTimesBox] != 0;
        markOptionsTouched();
    });
    // The empty row after the last control takes the spare height and keeps the controls together
    // at the top.
    grid->setRowStretch(row, 1);
}

void OptAllViewsFilterPage::setPageFonts()
{
    setDlgItemPageFont({titleId, birthdaysId, normalEventsId, seriesEventsId, greyedEventsId, hiddenAlsoId,
                        hiddenOnlyId, sunTimesId, holidaysId, summerTimesId, spanBarsId});
}

void OptAllViewsFilterPage::setAllFilters(bool i_value)
{
    const bool withSunTimes = CfgVars::doShowAllFiltersHasEffectOnSuWiTimes;
    for (std::size_t i = 0; i < filterBoxes.size(); ++i) {
        const FilterBox& box = filterBoxes[i];
        // Rows 5 and 10 are always skipped, row 6 only while the switch is off: a button then sets
        // eight filters, with the switch on nine.
        if (!box.setByButtons && !(i == sunTimesBox && withSunTimes))
            continue;
        *box.setting = i_value;
        // Copy and box follow the setting, because OK reads the boxes again and would otherwise
        // write the old value back.
        copies[i] = i_value ? 1 : 0;
        setCheckBox(i_value, box.id);
    }
    // One refresh after the loop covers all the changed filters.
    refreshDocumentAndView(false, false);
    markOptionsTouched();
}

bool OptAllViewsFilterPage::doDataExchange(bool i_save)
{
    for (std::size_t i = 0; i < filterBoxes.size(); ++i)
        exchangeCheckBox(filterBoxes[i].id, copies[i], i_save);
    // A save without OK stops at the working copies and leaves the settings alone.
    if (i_save && isApplyingOk) {
        for (std::size_t i = 0; i < filterBoxes.size(); ++i)
            *filterBoxes[i].setting = copies[i] != 0;
        updateAnyEventKindShown();
    }
    return true;
}

std::optional<std::uint32_t> OptAllViewsFilterPage::textColourOf(int i_id) const
{
    if (i_id == titleId)
        return titleColour;
    if (i_id == hiddenOnlyNoteId || i_id == sunTimesNoteId)
        return greyNoteColour;
    // No value means that this page has no colour of its own for the control.
    return std::nullopt;
}

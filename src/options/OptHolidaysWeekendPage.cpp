/*
 * Puts the holiday and weekend options on a page and carries the user's choices into CfgVars. One
 * table ties each check box to its setting and, by position, to an entry of copies, so the
 * constructor, the layout, the click handler and the data exchange loop over the same index.
 * Clicks and region choices take effect at once; a new region also rebuilds the holiday table and
 * the event arrays if a calendar is shown. doDataExchange fills the controls on loading and, while
 * isApplyingOk is set, stores the region once more on saving.
 */
#include "options/OptHolidaysWeekendPage.h"

#include "datetime/DisplayPeriod.h"
#include "datetime/HolidayRegions.h"
#include "dialogs/CColorButton.h"
#include "dialogs/CtrlFactory.h"
#include "dialogs/FirstInitTexts.h"
#include "foundation/Cp1252.h"
#include "messages/InfoHints.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <vector>

namespace {

using Page = OptHolidaysWeekendPage;

// The setting points at the live CfgVars member, so code that walks the table reads and changes
// the option itself, not a copy of it.
struct HolidayBox {
    int id;
    std::string_view caption;
    bool* setting;
};

// In the order of the page's working copies.
const std::array<HolidayBox, 5> holidayBoxes{{
    {Page::boldId, "Feiertags-Namen + Zeitumstellung in fetter Schrift darstellen", &CfgVars::boldHolidays},
    {Page::invertId, "Datum gesetzlicher Feiertage im aktiven Bundesland farblich hervorheben", &CfgVars::invertHolidays},
    {Page::invertNonLegalId, "Auch NICHT-gesetzliche Feiertage farblich hervorheben",
     &CfgVars::invertNonLegalHolidaysAlso},
    {Page::saSuWeekendId, "Samstag und Sonntag als Wochenende darstellen (alternativ: nur Sonntag)",
     &CfgVars::areSaSuBothWeekend},
    {Page::brightenId,
     "Hintergrund an Wochenenden und gesetzlichen Feiertagen leicht aufhellen\n(Texte besser lesbar, aber etwas "
     "schwächerer Kontrast Werktag-Wochenende)"_w1252,
     &CfgVars::doBrightenWeekendHoliDayLine},
}};

// These are positions in holidayBoxes and copies, not control ids. If the table is reordered they
// must move along, or the wrong box would drive the follow-up work in onBoxClicked.
constexpr std::size_t invertBox = 1;
constexpr std::size_t brightenBox = 4;

std::vector<std::string> regionEntries()
{
    return {firstInitRegionEntryStrs.begin(), firstInitRegionEntryStrs.end()};
}

// The list holds the states in the order of their numbers, "all states" first.
void storeRegion(int i_region)
{
    // Both ends of the range are valid: 0 is the entry for all states and numRegions the last
    // state, while -1 would become 0. The assignment comes before the two refresh calls so that
    // they run with the new region in place.
    CfgVars::region = std::clamp(i_region, 0, numRegions);
    refreshSelRegionMask();
    refreshSelRegionGroupFlags();
}

}  // namespace

OptHolidaysWeekendPage::OptHolidaysWeekendPage() : OptionsPagesBase(templateNumber, pageIndex)
{
    for (std::size_t i = 0; i < holidayBoxes.size(); ++i)
        copies[i] = *holidayBoxes[i].setting ? 1 : 0;
}

void OptHolidaysWeekendPage::buildControls()
{
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    int row = 0;
    grid->addWidget(makeLabel(*this, this, holidaysTitleId, "Optionen für Feiertage"_w1252), row++, 0, 1, 2);
    grid->addWidget(makeLabel(*this, this, regionLabelId,
                              "Deutsches Bundesland, dessen gesetzliche Feiertage dunkelgrün hervorgehoben werden:"_w1252),
                    row++, 0, 1, 2);
    auto* regions = makeDropDownList(*this, this, regionId, regionEntries());
    regions->setMaxVisibleItems(static_cast<int>(firstInitRegionEntryStrs.size()));
    // Qt emits activated only for a choice by the user, so the setCurrentIndex call in
    // doDataExchange does not start a rebuild.
    connect(regions, &QComboBox::activated, this, [this] { onRegionChosen(); });
    // The row is not advanced here because the info button goes beside the list in column 1.
    grid->addWidget(regions, row, 0);
    auto* info = makeCtrl<CColorButton>(*this, this, infoId, "Info zu Feiertagen");
    info->setColors(0x007000, 0xE8E8E8, 0xFFFFFF, 0x000000);
    onCommand(infoId, [] { showHolidaysFarPastInfo(); });
    grid->addWidget(info, row++, 1, Qt::AlignLeft);
    grid->addWidget(makeLabel(*this, this, legalLabelId, "Gesetzliche Feiertage: dunkelgrün"_w1252), row++, 0, 1, 2);
    grid->addWidget(makeLabel(*this, this, otherLabelId, "Sonstige Feiertage: hellgrün"_w1252), row++, 0, 1, 2);
    for (std::size_t i = 0; i < holidayBoxes.size(); ++i) {
        // The section titles are hung in front of a certain box by its id, so the order of the
        // table also decides what stands under which title.
        if (holidayBoxes[i].id == saSuWeekendId)
            grid->addWidget(makeLabel(*this, this, weekendTitleId, "Optionen für Wochenenden"_w1252), row++, 0, 1, 2);
        if (holidayBoxes[i].id == brightenId)
            grid->addWidget(makeLabel(*this, this, bothTitleId, "Optionen für Wochenenden & Feiertage"_w1252), row++, 0,
                            1, 2);
        grid->addWidget(makeCtrl<QCheckBox>(*this, this, holidayBoxes[i].id, holidayBoxes[i].caption), row++, 0, 1, 2);
        // The index is captured by value, since the loop variable is gone by the time the box is
        // clicked.
        onCommand(holidayBoxes[i].id, [this, i] { onBoxClicked(i); });
    }
    grid->setRowStretch(row, 1);
}

void OptHolidaysWeekendPage::setPageFonts()
{
    setDlgItemPageFont({holidaysTitleId, weekendTitleId, bothTitleId, regionId, boldId, invertId, invertNonLegalId,
                        saSuWeekendId, regionLabelId, brightenId});
}

void OptHolidaysWeekendPage::onRegionChosen()
{
    // The index is -1 while no entry is selected; the region then stays as it is.
    const int chosen = static_cast<QComboBox*>(ctrl(regionId))->currentIndex();
    if (chosen < 0)
        return;
    // The region is stored even without an open calendar. With one, it has to be set before the
    // holiday table, the event arrays and the view are brought up to date, in that order.
    storeRegion(chosen);
    if (!isCalendarShown())
        return;
    // Forced: the table keeps its year when only the state changed.
    curDocBase->getHolidayTable().buildForYear(displayPeriodStart.getYear());
    curDocBase->rebuildEventArrays(true, false);
    activeViewController->getFwViewIfc()->invalidateAllAndUpdate(false);
    markOptionsTouched();
}

void OptHolidaysWeekendPage::onBoxClicked(std::size_t i_box)
{
    const HolidayBox& box = holidayBoxes[i_box];
    // This has to come first, because the follow-up steps below read the new values from CfgVars.
    applyCheckBoxAtOnce(*box.setting, copies[i_box], box.id);
    if (i_box == invertBox)
        enableCtrl(invertNonLegalId, CfgVars::invertHolidays);
    // The palette is computed anew before the refresh, so that the view is redrawn with the
    // colours that fit the changed box.
    if (i_box == brightenBox) {
        computeViewLookPalette(CfgVars::viewLook);
        refreshDocumentAndView(true, false);
    }
}

bool OptHolidaysWeekendPage::doDataExchange(bool i_save)
{
    for (std::size_t i = 0; i < holidayBoxes.size(); ++i)
        exchangeCheckBox(holidayBoxes[i].id, copies[i], i_save);
    auto* regions = static_cast<QComboBox*>(ctrl(regionId));
    // The boxes have already changed their settings when clicked, so only the region is written
    // here. Without isApplyingOk a save just takes the boxes into copies.
    if (i_save) {
        // An empty box (a stored state the list does not hold) names no state: 0.
        if (isApplyingOk)
            storeRegion(std::max(regions->currentIndex(), 0));
        return true;
    }
    // The box for non-legal holidays can be used only while highlighting of legal ones is on;
    // onBoxClicked keeps this up after loading.
    enableCtrl(invertNonLegalId, CfgVars::invertHolidays);
    // A state outside the list, such as another country, selects no entry.
    regions->setCurrentIndex(CfgVars::region >= 0 && CfgVars::region <= numRegions ? CfgVars::region : -1);
    return true;
}

std::optional<std::uint32_t> OptHolidaysWeekendPage::textColourOf(int i_id) const
{
    switch (i_id) {
    case legalLabelId: return legalLabelColour;
    case otherLabelId: return otherLabelColour;
    case holidaysTitleId:
    case weekendTitleId:
    case bothTitleId: return titleColour;
    default: return std::nullopt;
    }
}

/*
 * Decides which options of the export dialog are usable and ticked for a pair of export kind and
 * file type. exportPanelPreset picks a table by the kind and a row by the type, with some values
 * taken from the settings. exportPanelControls then narrows such a preset by the rules of the file
 * type and adds the texts of the panel. The settings are only read here, so the caller has to ask
 * again after a change of type or setting.
 */
#include "fileformats/ExportPanelPresets.h"

#include "fileformats/ExportState.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"

#include <algorithm>

namespace {

constexpr int singleEventsTextNum = 895;
constexpr int notRecommendedTextNum = 896;

// The values are positional, in the field order of ExportPanelPreset: series, weekday and view
// data enabled, then series choice, view data and weekday. The text row thus fixes series to
// single events, leaves the weekday box usable and shows the view-data box ticked but locked.
ExportPanelPreset shownEventsPreset(int i_type)
{
    const bool trView = CfgVars::doAllowSpecFeatureExpTrView;
    const bool weekdayCsv = CfgVars::doExportWeekdayTextCsv;
    switch (i_type) {
    case QZV_EXPTYPE: return {true, false, false, 2, trView, false};
    case CSV_EXPTYPE: return {false, true, false, 1, false, false};
    case TXT_EXPTYPE: return {false, true, false, 1, true, weekdayCsv};
    case ICAL_EXPTYPE: return {true, false, true, 2, trView, false};
    case HTML_EXPTYPE: return {false, true, true, 1, trView, weekdayCsv};
    default: return {};
    }
}

// View data starts unticked for every type here, and the series choice is locked: to series,
// except for HTML, which gets single events.
ExportPanelPreset allEventsPreset(int i_type)
{
    const bool weekdayCsv = CfgVars::doExportWeekdayTextCsv;
    switch (i_type) {
    case QZV_EXPTYPE:
    case ICAL_EXPTYPE: return {false, false, false, 2, false, false};
    case CSV_EXPTYPE:
    case TXT_EXPTYPE: return {false, true, false, 2, false, weekdayCsv};
    case HTML_EXPTYPE: return {false, true, true, 1, false, weekdayCsv};
    default: return {};
    }
}

// Only the iCal row takes its series choice from a setting; the other rows fix it, and the
// calendar data file still lets the user change it.
ExportPanelPreset selectedEventsPreset(int i_type)
{
    const bool trSel = CfgVars::doAllowSpecFeatureExpTrSel;
    const bool weekdayCsv = CfgVars::doExportWeekdayTextCsv;
    switch (i_type) {
    case QZV_EXPTYPE: return {true, false, false, 2, false, false};
    case CSV_EXPTYPE:
    case TXT_EXPTYPE: return {false, true, false, 1, false, weekdayCsv};
    case ICAL_EXPTYPE: return {true, false, true, CfgVars::exportSerTypeTrSel, trSel, false};
    case HTML_EXPTYPE: return {false, true, true, 1, trSel, weekdayCsv};
    default: return {};
    }
}

}  // namespace

ExportPanelPreset exportPanelPreset(int i_kind, int i_type)
{
    switch (i_kind) {
    case ALL_SHOWN_EXPTRG:
    case SHOWN_IN_PERIOD_EXPTRG: return shownEventsPreset(i_type);
    case ALL_EVTS_EXPTRG: return allEventsPreset(i_type);
    case SELECTED_EXPTRG: return selectedEventsPreset(i_type);
    default: return {};
    }
}

// Precondition: i_id has an entry in ctrls, as the search result is used without a check. The
// group box (1119) and the UID information button (1402) have none.
const PanelCtrlState& ExportPanelControls::of(int i_id) const
{
    return *std::find_if(ctrls.begin(), ctrls.end(), [i_id](const PanelCtrlState& i_ctrl) { return i_ctrl.id == i_id; });
}

std::string endTimeNoteText(bool i_isChecked)
{
    return i_isChecked ? "wenn Checkbox deaktiviert ist, wird\nEnduhrzeit auf Startuhrzeit gesetzt"
                       : "Enduhrzeit wird auf\nStartuhrzeit gesetzt";
}

ExportPanelControls exportPanelControls(int i_type, const ExportPanelPreset& i_preset)
{
    const bool isIcal = i_type == ICAL_EXPTYPE;
    // The two types with a reminders box are also the ones without a weekday box, so this flag
    // switches one on and the other off, even against the preset.
    const bool withReminders = i_type == QZV_EXPTYPE || isIcal;
    const bool endTimeChecked = CfgVars::doAddEndTimeToEvtsWithoutItAtIcalExport;
    ExportPanelControls panel;
    // A type rule overrides the preset in both flags: a calendar data file gets the view-data box
    // disabled and unticked even when the preset ticks it. The end-time and EXTUID boxes differ,
    // as they keep the tick of their setting for other types and are only disabled. For iCal, a
    // ticked end-time box enables number and unit and disables the note; an unticked one does the
    // reverse.
    panel.ctrls = {{
        {EXP_SINGLE_CTRLID, i_preset.seriesEnabled, i_preset.seriesChoice == 1},
        {EXP_SERIES_CTRLID, i_preset.seriesEnabled, i_preset.seriesChoice == 2},
        {EXP_VIEWDATA_CTRLID, i_preset.viewDataEnabled && i_type != QZV_EXPTYPE,
         i_preset.viewData && i_type != QZV_EXPTYPE},
        {EXP_WEEKDAY_CTRLID, i_preset.weekdayEnabled && !withReminders, i_preset.weekday && !withReminders},
        {EXP_REMINDERS_CTRLID, withReminders, withReminders && !doNotExportReminders},
        {EXP_ALLJSON_CTRLID, i_type == QZV_EXPTYPE, i_type == QZV_EXPTYPE && CfgVars::doExportAllJsonFlds},
        {EXP_WHOLEDAY_CTRLID, isIcal, isIcal && CfgVars::doExportEvtsWithoutTimeAsWholeDay},
        {EXP_ENDTIME_CTRLID, isIcal, endTimeChecked},
        {EXP_ENDNUM_CTRLID, isIcal && endTimeChecked, false},
        {EXP_UNIT_CTRLID, isIcal && endTimeChecked, false},
        {EXP_ENDNOTE_CTRLID, isIcal && !endTimeChecked, false},
        {EXP_EXTUID_CTRLID, isIcal, CfgVars::doIcalExportExtUidAsUid},
    }};
    const StringMgr& texts = theStringMgr();
    panel.singleEventsCaption = texts.getStr(singleEventsTextNum);
    if (i_type == QZV_EXPTYPE)
        panel.singleEventsCaption += texts.getStr(notRecommendedTextNum);
    // For the other types the note stays empty.
    if (isIcal)
        panel.endTimeNote = endTimeNoteText(endTimeChecked);
    return panel;
}

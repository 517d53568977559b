#pragma once

#include <array>
#include <string>

// The option panel of the export file dialog as its presets and type rules set it; the dialog
// window applies it (ExportToFileDialog).

// Control numbers of the panel.
enum ExportPanelCtrlId {
    EXP_UNIT_CTRLID = 1094,         // unit list of the end-time duration
    EXP_SINGLE_CTRLID = 1117,       // radio: series as single events
    EXP_SERIES_CTRLID = 1118,       // radio: series as series
    EXP_GROUP_CTRLID = 1119,        // group box
    EXP_WEEKDAY_CTRLID = 1122,      // weekday box
    EXP_VIEWDATA_CTRLID = 1123,     // view-data box
    EXP_REMINDERS_CTRLID = 1124,    // reminders box
    EXP_ALLJSON_CTRLID = 1125,      // all JSON fields box
    EXP_WHOLEDAY_CTRLID = 1313,     // events without time as whole-day events
    EXP_UIDINFO_CTRLID = 1402,      // button: the UID/EXTUID information
    EXP_ENDTIME_CTRLID = 1455,      // box: compute a missing end time
    EXP_ENDNUM_CTRLID = 1457,       // edit: the end-time duration
    EXP_ENDNOTE_CTRLID = 1459,      // note on the end time
    EXP_EXTUID_CTRLID = 1461,       // box: EXTUID as UID
};

// What updateForType presets for an export kind and a file type.
struct ExportPanelPreset {
    bool seriesEnabled = false;
    bool weekdayEnabled = false;
    bool viewDataEnabled = false;
    // 1 single events, 2 series.
    int seriesChoice = 2;
    bool viewData = false;
    bool weekday = false;

    friend bool operator==(const ExportPanelPreset&, const ExportPanelPreset&) = default;
};

// The preset of export kind i_kind (ExportTriggerType) and file type i_type from the settings;
// everything off (series) for a pair the table does not have.
ExportPanelPreset exportPanelPreset(int i_kind, int i_type);

// The state of one control.
struct PanelCtrlState {
    int id = 0;
    bool enabled = false;
    bool checked = false;

    friend bool operator==(const PanelCtrlState&, const PanelCtrlState&) = default;
};

// The controls of the panel for file type i_type, the preset and the settings.
struct ExportPanelControls {
    // The radios, the boxes, the end-time controls (their checked flag unused but for 1455).
    std::array<PanelCtrlState, 12> ctrls;
    std::string singleEventsCaption;
    std::string endTimeNote;

    const PanelCtrlState& of(int i_id) const;
};
ExportPanelControls exportPanelControls(int i_type, const ExportPanelPreset& i_preset);
// The note beside the end-time box of an iCal export for the box's state.
std::string endTimeNoteText(bool i_isChecked);

// What the main page's switches show of the working copy.
#include "entry/EventInputPage.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"
#include "entry/PageCtrls.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"

#include <QAbstractButton>

#include <array>

namespace {

// Pickers and their placeholders are listed together so that one loop hides both. The start date
// has no placeholder, since its picker is shown whenever picker mode is on.
constexpr std::array pickerIds{EIP_START_DATE_PICKER_CTRLID, EIP_END_DATE_PICKER_CTRLID, EIP_START_TIME_PICKER_CTRLID,
                               EIP_END_TIME_PICKER_CTRLID,   EIP_START_TIME_HOLDER_CTRLID, EIP_END_DATE_HOLDER_CTRLID,
                               EIP_END_TIME_HOLDER_CTRLID};
constexpr std::array numberFieldIds{EIP_START_DAY_CTRLID,   EIP_START_MONTH_CTRLID,  EIP_START_YEAR_CTRLID,
                                    EIP_START_HOUR_CTRLID,  EIP_START_MINUTE_CTRLID, EIP_END_DAY_CTRLID,
                                    EIP_END_MONTH_CTRLID,   EIP_END_YEAR_CTRLID,     EIP_END_HOUR_CTRLID,
                                    EIP_END_MINUTE_CTRLID};
// The position in this array is the style number passed to showStyle, so the order must not
// change.
constexpr std::array styleButtonIds{EIP_STYLE_G_CTRLID, EIP_STYLE_N_CTRLID, EIP_STYLE_F_CTRLID, EIP_STYLE_Y_CTRLID};

}  // namespace

// Takes the mode from the stored setting, hides or shows the controls accordingly and leaves the
// time and end controls to showTimeControls. That call comes last because it depends on
// dateEntryMode and, in picker mode, shows some of what was hidden here.
void EventInputPage::showEntryModeControls()
{
    const bool isTextMode = CfgVars::doEvtInputAsText;
    dateEntryMode = isTextMode ? 0 : 1;
    for (const int id : pickerIds)
        showCtrl(id, false);
    for (const int id : numberFieldIds)
        showCtrl(id, isTextMode);
    if (isTextMode) {
        setTabOrderText();
    } else {
        setCtrlText(EIP_HINT_LINE_CTRLID, dialogEvent.isSerialAppointment() ? seriesStartHintStr : "");
        showCtrl(EIP_START_DATE_PICKER_CTRLID, true);
        setTabOrderPickers();
    }
    showTimeControls();
}

// Reads the two boxes rather than the event to decide what is available, but takes the time values
// from the event.
void EventInputPage::showTimeControls()
{
    const bool hasStartTime = isCtrlChecked(EIP_START_TIME_CHECK_CTRLID);
    const bool hasEnd = isCtrlChecked(EIP_END_CHECK_CTRLID);
    const Event& event = dialogEvent;
    if (dateEntryMode == 1) {
        showPickersOrPlaceholders(hasStartTime, hasEnd);
        setStartTimePicker(event.startTime);
        setEndTimePicker(event.endTime);
        return;
    }
    enableCtrl(EIP_START_HOUR_CTRLID, hasStartTime);
    enableCtrl(EIP_START_MINUTE_CTRLID, hasStartTime);
    // A switched-off time shows two blanks instead of digits, so that no time appears to be set.
    setCtrlText(EIP_START_HOUR_CTRLID, hasStartTime ? twoDigits(event.startTime.getHour()) : "  ");
    setCtrlText(EIP_START_MINUTE_CTRLID, hasStartTime ? twoDigits(event.startTime.getMin()) : "  ");
    // An end time needs both boxes: with an end but no start time, only the end date can be
    // entered.
    enableCtrl(EIP_END_HOUR_CTRLID, hasStartTime && hasEnd);
    enableCtrl(EIP_END_MINUTE_CTRLID, hasStartTime && hasEnd);
}

// Shows exactly one of picker and placeholder in each of the three pairs. With an end but no start
// time, for example, the end date gets its picker while both times get placeholders.
void EventInputPage::showPickersOrPlaceholders(bool i_hasStartTime, bool i_hasEnd)
{
    showCtrl(EIP_END_DATE_PICKER_CTRLID, i_hasEnd);
    showCtrl(EIP_END_DATE_HOLDER_CTRLID, !i_hasEnd);
    showCtrl(EIP_START_TIME_PICKER_CTRLID, i_hasStartTime);
    showCtrl(EIP_START_TIME_HOLDER_CTRLID, !i_hasStartTime);
    showCtrl(EIP_END_TIME_PICKER_CTRLID, i_hasStartTime && i_hasEnd);
    showCtrl(EIP_END_TIME_HOLDER_CTRLID, !(i_hasStartTime && i_hasEnd));
}

// Switches a page in use to number fields. Unlike showEntryModeControls it does not consult the
// setting, and it fills in only the start; onDirectInputBox then runs the start time and end
// handlers for the rest.
void EventInputPage::showNumberFields()
{
    dateEntryMode = 0;
    editsEnabled = true;
    pickersEnabled = false;
    for (const int id : pickerIds)
        showCtrl(id, false);
    for (const int id : numberFieldIds)
        showCtrl(id, true);
    writeDirectStartDate(dialogEvent.startDate);
    writeDirectStartTime(dialogEvent.startTime);
    setTabOrderText();
}

// The counterpart of showNumberFields. It hides the number fields before choosing between pickers
// and placeholders, then fills the start pickers from the event.
void EventInputPage::showPickers()
{
    dateEntryMode = 1;
    editsEnabled = false;
    pickersEnabled = true;
    setCtrlText(EIP_HINT_LINE_CTRLID, dialogEvent.isSerialAppointment() ? seriesStartHintStr : "");
    for (const int id : numberFieldIds)
        showCtrl(id, false);
    showCtrl(EIP_START_DATE_PICKER_CTRLID, true);
    showPickersOrPlaceholders(isStartTimeOn(), isEndOn());
    setStartDatePicker(dialogEvent.startDate);
    setStartTimePicker(dialogEvent.startTime);
    setTabOrderPickers();
}

void EventInputPage::showStyle(int i_style)
{
    for (std::size_t style = 0; style < styleButtonIds.size(); ++style) {
        // The cast gives null for a control that is not a button, and that entry is skipped. A
        // style outside 0 to 3 matches no entry, so no button is drawn as selected.
        if (auto* button = qobject_cast<QAbstractButton*>(ctrl(styleButtonIds[style])))
            button->setIcon(makeStyleButtonIcon(static_cast<int>(style), static_cast<int>(style) == i_style));
    }
}

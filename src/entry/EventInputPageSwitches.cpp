// What the main page's switches show of the working copy.
#include "entry/EventInputPage.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"
#include "entry/EventInputSheet.h"
#include "entry/PageCtrls.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/ReadOnlyDataMode.h"

#include <QAbstractButton>

#include <array>

namespace {

constexpr int readOnlyTextNum = 833;

constexpr std::array pickerIds{EIP_START_DATE_PICKER_CTRLID, EIP_END_DATE_PICKER_CTRLID, EIP_START_TIME_PICKER_CTRLID,
                               EIP_END_TIME_PICKER_CTRLID,   EIP_START_TIME_HOLDER_CTRLID, EIP_END_DATE_HOLDER_CTRLID,
                               EIP_END_TIME_HOLDER_CTRLID};
constexpr std::array numberFieldIds{EIP_START_DAY_CTRLID,   EIP_START_MONTH_CTRLID,  EIP_START_YEAR_CTRLID,
                                    EIP_START_HOUR_CTRLID,  EIP_START_MINUTE_CTRLID, EIP_END_DAY_CTRLID,
                                    EIP_END_MONTH_CTRLID,   EIP_END_YEAR_CTRLID,     EIP_END_HOUR_CTRLID,
                                    EIP_END_MINUTE_CTRLID};
constexpr std::array styleButtonIds{EIP_STYLE_G_CTRLID, EIP_STYLE_N_CTRLID, EIP_STYLE_F_CTRLID, EIP_STYLE_Y_CTRLID};

std::string twoDigits(int i_value)
{
    return intToStrPadded(i_value, 2, true);
}

}  // namespace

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
        setCtrlText(EIP_HINT_LINE_CTRLID, dialogEvent.isSerialAppointment() ? partEventHintText : "");
        showCtrl(EIP_START_DATE_PICKER_CTRLID, true);
        setTabOrderPickers();
    }
    showTimeControls();
}

void EventInputPage::showTimeControls()
{
    const bool hasStartTime = isCtrlChecked(EIP_START_TIME_CHECK_CTRLID);
    const bool hasEnd = isCtrlChecked(EIP_END_CHECK_CTRLID);
    const Event& event = dialogEvent;
    if (dateEntryMode == 1) {
        showCtrl(EIP_END_DATE_PICKER_CTRLID, hasEnd);
        showCtrl(EIP_END_DATE_HOLDER_CTRLID, !hasEnd);
        showCtrl(EIP_START_TIME_PICKER_CTRLID, hasStartTime);
        showCtrl(EIP_START_TIME_HOLDER_CTRLID, !hasStartTime);
        showCtrl(EIP_END_TIME_PICKER_CTRLID, hasStartTime && hasEnd);
        showCtrl(EIP_END_TIME_HOLDER_CTRLID, !(hasStartTime && hasEnd));
        setStartTimePicker(event.startTime);
        setEndTimePicker(event.endTime);
        return;
    }
    enableCtrl(EIP_START_HOUR_CTRLID, hasStartTime);
    enableCtrl(EIP_START_MINUTE_CTRLID, hasStartTime);
    setCtrlText(EIP_START_HOUR_CTRLID, hasStartTime ? twoDigits(event.startTime.getHour()) : "  ");
    setCtrlText(EIP_START_MINUTE_CTRLID, hasStartTime ? twoDigits(event.startTime.getMin()) : "  ");
    enableCtrl(EIP_END_HOUR_CTRLID, hasStartTime && hasEnd);
    enableCtrl(EIP_END_MINUTE_CTRLID, hasStartTime && hasEnd);
}

void EventInputPage::showStyle(int i_style)
{
    for (std::size_t style = 0; style < styleButtonIds.size(); ++style) {
        if (auto* button = qobject_cast<QAbstractButton*>(ctrl(styleButtonIds[style])))
            button->setIcon(makeStyleButtonIcon(static_cast<int>(style), static_cast<int>(style) == i_style));
    }
}

void EventInputPage::updateHeaderTexts(int i_kind)
{
    Event& event = dialogEvent;
    std::string caption;
    if (i_kind == 0) {
        event.evType = NORMAL_ETYPE;
        event.mainType = APP_MTYPE;
        event.serAppType = NO_SER_APP;
        event.ivalUnit = DATE_UNIT_WEEK;
        setCtrlText(EIP_START_LABEL_CTRLID, "Start:");
        focusCtrl(EIP_SUBJECT_CTRLID);
        for (const int id : {EIP_START_TIME_CHECK_CTRLID, EIP_START_HOUR_CTRLID, EIP_START_MINUTE_CTRLID,
                             EIP_END_CHECK_CTRLID})
            enableCtrl(id, true);
        setCtrlText(EIP_SUBJECT_LABEL_CTRLID, "Betreff: ");
        caption = "Termin-Eingabe";
    } else {
        event.makeBirthdaySeries();
        setCtrlText(EIP_START_LABEL_CTRLID, "Geburtsdatum:");
        focusCtrl(EIP_START_YEAR_CTRLID);
        for (const int id : {EIP_START_TIME_CHECK_CTRLID, EIP_START_HOUR_CTRLID, EIP_START_MINUTE_CTRLID,
                             EIP_END_CHECK_CTRLID})
            enableCtrl(id, false);
        setCtrlText(EIP_START_HOUR_CTRLID, "  ");
        setCtrlText(EIP_START_MINUTE_CTRLID, "  ");
        setCtrlChecked(EIP_START_TIME_CHECK_CTRLID, false);
        setCtrlText(EIP_SUBJECT_LABEL_CTRLID, "Name: ");
        event.endDate = event.startDate;
        event.hasEnd = false;
        event.endTime = event.startTime;
        caption = "Geburtstags-Eingabe";
    }
    if (isReadOnlyDataMode)
        caption += std::string("  (") + theStringMgr().getStr(readOnlyTextNum) + ")";
    if (sheet != nullptr)
        sheet->setCaption(caption);
}

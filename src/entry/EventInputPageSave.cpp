// Writing the main page's controls into the working copy.
#include "entry/EventInputPage.h"

#include "datetime/QorDateTime.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "event/EventUnitWords.h"
#include "foundation/NumConv.h"
#include "foundation/TextEscape.h"
#include "settings/CfgVars.h"

#include <QDateEdit>
#include <QTimeEdit>

namespace {

// A typed text as it is stored: quotes escaped, line breaks as their mark.
std::string toStoredText(const std::string& i_text)
{
    std::string text;
    text.reserve(i_text.size());
    for (std::size_t i = 0; i < i_text.size(); ++i) {
        if (i_text[i] == '\r')
            continue;
        if (i_text[i] == '\n')
            text += lineBreakMarkStr;
        else
            text += i_text[i];
    }
    return escapeDoubleQuotes(text);
}

}  // namespace

CDate EventInputPage::readDate(const QDateEdit* i_picker, int i_dayId, int i_monthId, int i_yearId) const
{
    if (dateEntryMode == 1) {
        const QDate date = i_picker->date();
        return CDate(date.day(), date.month(), date.year());
    }
    return CDate(getItemInt(i_dayId), getItemInt(i_monthId), getItemInt(i_yearId));
}

int EventInputPage::readMinutes(const QTimeEdit* i_picker, int i_hourId, int i_minuteId) const
{
    if (dateEntryMode == 1) {
        const QTime time = i_picker->time();
        return time.hour() * 60 + time.minute();
    }
    return getItemInt(i_hourId) * 60 + getItemInt(i_minuteId);
}

void EventInputPage::saveData(bool i_final)
{
    Event& event = dialogEvent;
    dialogEventBackup.assignFrom(event);
    CfgVars::doEvtInputAsText = isCtrlChecked(EIP_DIRECT_INPUT_CHECK_CTRLID);
    applyKindChecks();

    const CDate start =
        readDate(startDatePicker, EIP_START_DAY_CTRLID, EIP_START_MONTH_CTRLID, EIP_START_YEAR_CTRLID);
    if (!event.selSubEventDate.isNullDate())
        event.selSubEventDate.addDays(event.startDate.getDayDiffToDate(start));
    event.startDate = start;
    event.serStartDate = start;
    event.hasTime = isCtrlChecked(EIP_START_TIME_CHECK_CTRLID);
    event.hasEnd = isCtrlChecked(EIP_END_CHECK_CTRLID);
    event.isAllDay = isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID);
    event.isHidden = isCtrlChecked(EIP_PRIVATE_CHECK_CTRLID);
    if (event.hasTime)
        event.startTime.setMinutes(readMinutes(startTimePicker, EIP_START_HOUR_CTRLID, EIP_START_MINUTE_CTRLID));

    event.doShowAlarm = isCtrlChecked(EIP_REMINDER_CHECK_CTRLID);
    event.alarmPrespan = event.doShowAlarm ? getItemInt(EIP_LEAD_TIME_CTRLID) : 0;
    event.prespanUnit = event.doShowAlarm ? parsePrespanUnitWord(getItemText(EIP_LEAD_TIME_UNIT_CTRLID))
                                          : PRESPAN_UNIT_MIN;
    event.style = parseStyleWord(getItemText(EIP_STYLE_LIST_CTRLID));

    if (event.hasEnd) {
        event.endDate = readDate(endDatePicker, EIP_END_DAY_CTRLID, EIP_END_MONTH_CTRLID, EIP_END_YEAR_CTRLID);
        event.endTime = event.hasTime ? QorTime(readMinutes(endTimePicker, EIP_END_HOUR_CTRLID, EIP_END_MINUTE_CTRLID))
                                      : event.startTime;
    } else {
        event.endDate = event.startDate;
        event.endTime = event.startTime;
    }
    if (!entryIsNewEvent) {
        entryDateChanged = entryDateChanged || event.startDate != loadedEvent.startDate ||
                           (event.hasEnd && event.endDate != loadedEvent.endDate);
        entryTimeChanged = entryTimeChanged || event.startTime.getMinutes() != loadedEvent.startTime.getMinutes() ||
                           (event.hasEnd && event.endTime.getMinutes() != loadedEvent.endTime.getMinutes());
    }
    if (event.endDate > event.startDate && !event.hasTime)
        event.isAllDay = true;

    event.text = toStoredText(getSubjectText());
    event.location = toStoredText(getLocationText());
    event.note = toStoredText(getNoteText());

    if (i_final) {
        if (entryIsNewEvent) {
            event.createdDT.setToNow();
            event.createdDT.toUtcByRegionRule();
        }
        if (!event.doShowAlarm)
            event.lastAlarmDT = QorDateTime(nullDate);
    }
    // The next load of the page takes the dates and times back from the backup: it keeps the
    // ones just saved.
    dialogEventBackup.startDate = event.startDate;
    dialogEventBackup.endDate = event.endDate;
    dialogEventBackup.startTime = event.startTime;
    dialogEventBackup.endTime = event.endTime;
    isDataValid = true;
}

// The main page's reminder controls and its highlight style.
#include "entry/EventInputPage.h"

#include "entry/EntryCtrlIds.h"
#include "event/EventTimes.h"
#include "event/EventTypes.h"
#include "event/EventUnitWords.h"
#include "event/LeadTimeLimit.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"

namespace {

// The longest lead time the field reads: more digits than any unit's largest value.
constexpr std::size_t maxLeadTimeDigits = 9;

}  // namespace

void EventInputPage::onReminderBox()
{
    Event& event = dialogEvent;
    const bool isOn = isCtrlChecked(EIP_REMINDER_CHECK_CTRLID);
    event.doShowAlarm = isOn;
    if (isOn)
        reminderTouched = true;
    enableCtrl(EIP_LEAD_TIME_CTRLID, isOn);
    enableCtrl(EIP_LEAD_TIME_UNIT_CTRLID, isOn);
    if (isOn && !reminderEditable) {
        event.alarmPrespan = typedPrespan != unsetMark ? typedPrespan : CfgVars::alarmPreSpanDefault;
        if (prespanUnitChosen) {
            rememberedPrespanUnit = event.prespanUnit;
        } else {
            event.prespanUnit = static_cast<PRESPAN_UNIT>(CfgVars::preSpanUnitDefault);
            rememberedPrespanUnit = event.prespanUnit;
        }
    }
    writeField(EIP_LEAD_TIME_CTRLID, intToStr(event.alarmPrespan));
    prespanUnitText = getPrespanUnitText(event.prespanUnit, -1, false);
    setCtrlText(EIP_LEAD_TIME_UNIT_CTRLID, prespanUnitText);
    refreshNextAlarmText();
    applyCtlColours();
}

void EventInputPage::onLeadTimeChange()
{
    const std::string text = getItemText(EIP_LEAD_TIME_CTRLID);
    if (text.empty() || text.size() > maxLeadTimeDigits || !isAllDigits(text))
        return;
    Event& event = dialogEvent;
    const int value = atoiStr(text);
    if (value > getMaxPrespanValue(event.prespanUnit)) {
        // Not taken: the field shows the last lead time it took.
        writeField(EIP_LEAD_TIME_CTRLID, intToStr(event.alarmPrespan));
        return;
    }
    event.alarmPrespan = value;
    typedPrespan = value;
    rememberedPrespan = value;
    reminderTouched = true;
    onLeadTimeEdited(false);
}

void EventInputPage::onLeadTimeSpin(int i_step)
{
    Event& event = dialogEvent;
    const int value = rememberedPrespan + i_step;
    // The up/down stops only at the minutes of a year, in every unit, as the save's check does.
    if (value < 0 || value > maxPrespanMinutes)
        return;
    rememberedPrespan = value;
    event.alarmPrespan = value;
    reminderTouched = true;
    writeField(EIP_LEAD_TIME_CTRLID, intToStr(value));
    refreshNextAlarmText();
}

void EventInputPage::onLeadTimeUnitChange()
{
    // The unit's word is kept only once the unit is confirmed, so that a refused unit is taken back.
    dialogEvent.prespanUnit = parsePrespanUnitWord(getItemText(EIP_LEAD_TIME_UNIT_CTRLID));
    refreshNextAlarmText();
}

void EventInputPage::onLeadTimeUnitConfirm()
{
    Event& event = dialogEvent;
    const std::string word = getItemText(EIP_LEAD_TIME_UNIT_CTRLID);
    const PRESPAN_UNIT unit = parsePrespanUnitWord(word);
    if (!isLeadTimeWithinMax(atoiStr(getItemText(EIP_LEAD_TIME_CTRLID)), unit)) {
        // The unit before the choice comes back.
        setCtrlText(EIP_LEAD_TIME_UNIT_CTRLID, prespanUnitText);
        event.prespanUnit = parsePrespanUnitWord(prespanUnitText);
        refreshNextAlarmText();
        return;
    }
    event.prespanUnit = unit;
    rememberedPrespanUnit = unit;
    prespanUnitText = word;
    prespanUnitChosen = true;
    reminderTouched = true;
}

void EventInputPage::onStyleListChange()
{
    const int style = parseStyleWord(getItemText(EIP_STYLE_LIST_CTRLID));
    showStyle(style);
    if (style != dialogEvent.style)
        styleSetByButtons = true;
}

void EventInputPage::onStyleButton(int i_style)
{
    setCtrlText(EIP_STYLE_LIST_CTRLID, getStyleName(i_style));
    showStyle(i_style);
    styleSetByButtons = true;
}

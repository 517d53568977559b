// The main page's time pickers. A picker spins its hour and its minute apart and never carries
// (minute 59 up gives 00 of the same hour, hour 23 up gives 0 of the same day); a held spin
// button repeats quickly and may skip values. The handlers turn these raw changes into what the
// user means.
#include "entry/EventInputPage.h"

#include "datetime/DayMinutes.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"
#include "entry/StartDateShift.h"
#include "qtplatform/TimeSpinPicker.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"

#include <cstdint>
#include <cstdlib>

namespace {

// A change this soon after the previous one belongs to a held spin button.
constexpr std::int64_t quickSpinMs = 160;

// What one picker remembers of its last handled change, for the whole run of the program.
struct SpinMemory {
    // The monotonic clock at the end of the last handled change; 0 before the first.
    std::int64_t tick = 0;
    // Its direction, +1 or -1; 0 when the last change was not part of a quick series.
    int dir = 0;
};
SpinMemory startSpin;
SpinMemory endSpin;

// Whether this change follows the last one quickly; if not, the direction is forgotten.
bool isQuickSpin(SpinMemory& io_memory)
{
    const std::int64_t now = platform::clock().monotonicMs();
    const bool quick = io_memory.tick != 0 && now >= io_memory.tick && now - io_memory.tick < quickSpinMs;
    if (!quick)
        io_memory.dir = 0;
    return quick;
}

void rememberSpin(SpinMemory& io_memory, int i_dir)
{
    io_memory.tick = platform::clock().monotonicMs();
    io_memory.dir = i_dir;
}

// The minute step the picker made (at most 30 either way) and the direction the user meant,
// from the time before (t0) and the picker's time (t1).
struct SpinStep {
    int step;
    int dir;
};
SpinStep readSpinStep(int i_t0, int i_t1)
{
    const int m0 = i_t0 % 60;
    const int m1 = i_t1 % 60;
    int step = std::abs(m1 - m0);
    if (step > 30)
        step = 60 - step;
    return {step, i_t1 > i_t0 || m1 > m0 ? 1 : -1};
}

// The time t0 moved by step minutes in direction i_dir, wrapping within the day.
int movedByMinutes(int i_t0, int i_step, int i_dir)
{
    QorTime time(i_t0);
    if (i_dir > 0)
        time.addMins(i_step);
    else
        time.subMins(i_step);
    return time.getMinutes();
}

// The minute step ran across midnight: forward, the new time lies before the old one in hour
// and minute; back, after it.
bool ranPastMidnight(int i_t0, int i_t, int i_dir)
{
    if (i_dir > 0)
        return i_t % 60 < i_t0 % 60 && i_t / 60 < i_t0 / 60;
    return i_t % 60 > i_t0 % 60 && i_t / 60 > i_t0 / 60;
}

// One change of a picker as the user meant it: the new time t, the hour h the later steps
// compare with the old one, the direction, and the day step (-1, 0, +1) when the time ran
// across midnight.
struct SpinInput {
    int t0;
    int t1;
    SpinStep step;
    int dir;
    bool stepped;
    bool quick;
    int rememberedDir;
    // A minute step across midnight moves the date.
    bool minuteCarriesDay;
};
struct SpinResult {
    int t;
    int h;
    int dir;
    int dayStep;
};
SpinResult resolveSpin(const SpinInput& i_in)
{
    const int h0 = i_in.t0 / 60;
    const int m0 = i_in.t0 % 60;
    const int h1 = i_in.t1 / 60;
    const int m1 = i_in.t1 % 60;
    SpinResult result{i_in.t1, h1, i_in.dir, 0};
    if (!i_in.stepped)
        return result;
    if (m1 != m0) {
        if (!CfgVars::doCoupleMinuteWithHour) {
            // The hour is never changed by a minute step.
            result.t = h0 * 60 + m1;
        } else {
            result.t = movedByMinutes(i_in.t0, i_in.step.step, i_in.dir);
            if (i_in.minuteCarriesDay && ranPastMidnight(i_in.t0, result.t, i_in.dir))
                result.dayStep = i_in.dir > 0 ? 1 : -1;
        }
        return result;
    }
    const int hourStep = std::abs(h1 - h0);
    if (i_in.quick && (i_in.dir != i_in.rememberedDir || (hourStep >= 2 && hourStep <= 22))) {
        // A held hour button: one hour per notification in the remembered direction.
        result.dir = i_in.rememberedDir;
        result.h = result.dir <= 0 ? h0 - 1 : h0 + 1;
        if (result.h < 0 || result.h > 23) {
            result.h = result.h < 0 ? 23 : 0;
            result.dayStep = result.dir > 0 ? 1 : -1;
        }
        result.t = m1 + result.h * 60;
    }
    return result;
}

// The picker reports a step of its hour or minute, not a time typed in.
bool isStepChange(const QTimeEdit* i_picker)
{
    const auto* picker = dynamic_cast<const TimeSpinPicker*>(i_picker);
    return picker != nullptr && picker->isStepping();
}

void moveOneDay(CDate& io_date, int i_dir)
{
    io_date.addDays(i_dir > 0 ? 1 : -1);
}

}  // namespace

void EventInputPage::onStartTimePicked()
{
    if (reminderEditable)
        reminderTouched = true;
    const bool quick = isQuickSpin(startSpin);
    Event& event = dialogEvent;
    const int t0 = event.startTime.getMinutes();
    const int h0 = t0 / 60;
    const int m0 = t0 % 60;
    int duration = event.endTime.getMinutes() - t0;
    if (duration < 0)
        duration += minutesPerDay;
    const int t1 = getPickerTime(EIP_START_TIME_PICKER_CTRLID).getMinutes();
    const int h1 = t1 / 60;
    const int m1 = t1 % 60;
    const int e0Hour = getPickerTime(EIP_END_TIME_PICKER_CTRLID).getHour();

    if (!CfgVars::doCoupleStartWithEndDt && isEndOn() && isStartTimeOn()) {
        if (event.endTime.getMinutes() < t1 && event.endDate == event.startDate)
            showNotice(noticeRowTexts[1], orderNoticeColour, false);
        else if (isTimeOrderNoticeShown())
            showNotice("", orderNoticeColour, false);
    }

    // A typed time is taken as it is; a step is carried.
    const bool stepped = isStepChange(startTimePicker);
    const SpinStep spin = readSpinStep(t0, t1);
    int dir = spin.dir;
    if (!stepped)
        dir = t1 > t0 ? 1 : -1;
    else if ((h0 == 23 && h1 == 0) || (m0 == 59 && m1 == 0))
        dir = 1;
    else if ((h0 == 0 && h1 == 23) || (m0 == 0 && m1 == 59))
        dir = -1;
    else if (startSpin.dir != 0)
        dir = startSpin.dir;

    const SpinResult moved = resolveSpin({t0, t1, spin, dir, stepped, quick, startSpin.dir, true});
    dir = moved.dir;
    const int t = moved.t;
    const int h = moved.h;
    bool shifted = moved.dayStep != 0;
    if (shifted)
        shiftStartDatesByOneDay(moved.dayStep);
    event.startTime = QorTime(t);
    setStartTimePicker(event.startTime);

    if (CfgVars::doCoupleTimeWithDatePicker && !shifted && ((dir < 0 && h > h0) || (dir > 0 && h < h0))) {
        shiftStartDatesByOneDay(dir);
        shifted = true;
    }
    // A moved start date is shown at once: saving reads the dates from the controls.
    if (shifted)
        showStartDate();

    if (isEndOn() && CfgVars::doCoupleStartWithEndDt) {
        event.endTime = QorTime(movedByMinutes(t, duration, 1));
        const int endHour = event.endTime.getHour();
        if (CfgVars::doCoupleTimeWithDatePicker && ((dir < 0 && e0Hour < endHour) || (dir > 0 && endHour < e0Hour))) {
            moveOneDay(event.endDate, dir);
            showEndDate();
        }
        setEndTimePicker(event.endTime);
    }

    const bool forward = dir == 1 && shifted && event.endDate < event.startDate;
    if (CfgVars::doCoupleStartWithEndDt ||
        (!forward && (t <= event.endTime.getMinutes() || event.startDate != event.endDate))) {
        if (isTimeOrderNoticeShown())
            showNotice("", orderNoticeColour, false);
    } else if (isEndOn() && (dir == 1 || (dir == -1 && h0 < t / 60 && !CfgVars::doCoupleTimeWithDatePicker)) &&
               CfgVars::endDtFollowsStartDtOnExceed) {
        // The start lies after the end on the same day, or ran past midnight: the end follows.
        // Without an end there is no order to keep and nothing to report.
        event.endTime = event.startTime;
        setEndTimePicker(event.endTime);
        if (forward) {
            event.endDate = event.startDate;
            showEndDate();
        }
        showNotice(noticeRowTexts[3], orderNoticeColour, false);
    }

    pickedStartTime = getPickerTime(EIP_START_TIME_PICKER_CTRLID);
    startTimeChanged = true;
    if (CfgVars::doCoupleStartWithEndDt)
        endTimeChanged = false;
    if (shifted)
        updateDateChangeLine(0);
    if (isCtrlChecked(EIP_REMINDER_CHECK_CTRLID))
        refreshNextAlarmText(false);
    if (hasImportedTzNote())
        updateTzNote();
    rememberSpin(startSpin, dir);
}

void EventInputPage::onEndTimePicked()
{
    const bool quick = isQuickSpin(endSpin);
    Event& event = dialogEvent;
    const int t0 = event.endTime.getMinutes();
    const int h0 = t0 / 60;
    const int m0 = t0 % 60;
    int t1 = getPickerTime(EIP_END_TIME_PICKER_CTRLID).getMinutes();
    const bool stepped = isStepChange(endTimePicker);
    // The minute field wrapped within its hour: carry into the hour.
    if (stepped && t1 % 60 == 0 && m0 == 59 && t1 / 60 == h0) {
        t1 += 60;
        if (t1 >= minutesPerDay)
            t1 -= 1380;
    }
    if (stepped && t1 % 60 == 59 && m0 == 0 && t1 / 60 == h0) {
        t1 -= 60;
        if (t1 < 0)
            t1 += 1380;
    }
    const int h1 = t1 / 60;
    const int m1 = t1 % 60;

    const SpinStep spin = readSpinStep(t0, t1);
    int dir = spin.dir;
    bool wrapFwd = false;
    bool wrapBack = false;
    if (!stepped) {
        dir = t1 > t0 ? 1 : -1;
    } else if (h0 == 23 && h1 == 0) {
        wrapFwd = true;
        dir = 1;
    } else if (m0 == 59 && m1 == 0) {
        dir = 1;
    } else if (h0 == 0 && h1 == 23) {
        wrapBack = true;
        dir = -1;
    } else if (m0 == 0 && m1 == 59) {
        dir = -1;
    } else if (endSpin.dir != 0) {
        dir = endSpin.dir;
    }
    const bool dayBefore = wrapFwd && event.endDate.getAbsDayNum() + 1 == event.startDate.getAbsDayNum();

    const bool otherDay = event.endDate != event.startDate || wrapFwd || wrapBack;
    if (t1 >= event.startTime.getMinutes() || (otherDay && !dayBefore)) {
        if (event.endDate < event.startDate || (wrapBack && event.endDate == event.startDate)) {
            showNotice("", orderNoticeColour, false);
            setDateChangeLine(endDateBeforeStartDateMsgStr, true);
        } else if (isTimeOrderNoticeShown()) {
            showNotice("", orderNoticeColour, false);
        }
    } else if (CfgVars::endDtFollowsStartDtOnExceed && (dir == -1 || (wrapFwd && !CfgVars::doCoupleTimeWithDatePicker))) {
        // Refused, typed or stepped: the end stays as it was.
        showNotice(noticeRowTexts[event.endTime.getMinutes() == event.startTime.getMinutes() ? 5 : 6], orderNoticeColour, false);
        setEndTimePicker(event.endTime);
        endSpin.tick = platform::clock().monotonicMs();
        return;
    } else {
        showNotice(noticeRowTexts[4], orderNoticeColour, false);
        if (dayBefore) {
            // The line announces the end date that the steps below give.
            moveOneDay(event.endDate, 1);
            updateDateChangeLine(1);
            moveOneDay(event.endDate, -1);
        } else {
            updateDateChangeLine(1);
        }
    }

    const SpinResult moved =
        resolveSpin({t0, t1, spin, dir, stepped, quick, endSpin.dir, CfgVars::doCoupleTimeWithDatePicker});
    dir = moved.dir;
    const int t = moved.t;
    const int h = moved.h;
    bool shifted = moved.dayStep != 0;
    if (shifted)
        moveOneDay(event.endDate, moved.dayStep);
    event.endTime = QorTime(t);
    setEndTimePicker(event.endTime);

    if (CfgVars::doCoupleTimeWithDatePicker && !shifted && ((dir < 0 && h > h0) || (dir > 0 && h < h0))) {
        moveOneDay(event.endDate, dir);
        shifted = true;
    }
    if (shifted)
        showEndDate();

    pickedEndTime = event.endTime;
    endTimeChanged = true;
    rememberSpin(endSpin, dir);
}

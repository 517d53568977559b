#pragma once

class Event;

// Switching the reminder of a record on or off, for one record of an operation that may cover many
// selected records. A reminder switched on for a moment that has already passed is asked about;
// after five questions in one operation the answers given so far decide the rest without a box.

// The modes of checkPastAlarmActivation; any other value switches the reminder off as well.
inline constexpr int ALARM_MODE_ON = 0;
inline constexpr int ALARM_MODE_OFF = 1;
inline constexpr int ALARM_MODE_TOGGLE = 2;

// Results of checkPastAlarmActivation and answers of askActivatePastAlarm.
inline constexpr int ALARM_SWITCHED_OFF = 0;
inline constexpr int ALARM_DECLINED = 2;
inline constexpr int ALARM_ON_AHEAD = 5;
inline constexpr int ALARM_ON_PAST = 6;
inline constexpr int ALARM_TOO_FAR_BACK = 7;

// The questions, "too far back" notices, yes and no answers of the operation in progress; its
// caller resets them before it starts (resetPastAlarmCounters).
extern int pastAlarmQuestionCount;
extern int pastAlarmTooFarCount;
extern int pastAlarmNoCount;
extern int pastAlarmYesCount;

void resetPastAlarmCounters();

// Switches the reminder of io_event and of its series definition: i_mode ALARM_MODE_ON,
// ALARM_MODE_TOGGLE or off. i_interactive lets it show its notices and questions (otherwise a
// passed moment is taken as confirmed); i_numEvents is the number of records of the operation.
// o_asked tells whether a box was shown. i_fromInputDialog words the question for the event input
// dialog. Unless i_keepLastModDT, the change is stamped into lastModDT (UTC).
// Returns ALARM_SWITCHED_OFF, ALARM_ON_AHEAD, ALARM_ON_PAST, ALARM_TOO_FAR_BACK (the moment lies
// too far back: the reminder stays off) or ALARM_DECLINED (the user said no).
int checkPastAlarmActivation(Event& io_event, int i_mode, bool i_interactive, int i_numEvents, bool& o_asked,
                             bool i_fromInputDialog, bool i_keepLastModDT = false);

// Asks whether the reminder of a record whose reminder moment has passed (or is due this very
// minute: i_dueNow) is to be switched on. Returns ALARM_ON_PAST (yes) or ALARM_DECLINED (no or
// cancelled). A record without a reminder that is not being switched on (i_mode other than
// ALARM_MODE_ON) gets yes at once.
int askActivatePastAlarm(const Event& i_event, bool i_dueNow, int i_mode, int i_numEvents, bool i_fromInputDialog);

#pragma once

class Event;
class QorDateTime;

// How the alarm dialog ended: 6 the first button, 7 the second, 2 closed without an answer;
// whether the event was changed through "Bearbeiten", and whether that change deleted it.
struct AlarmDialogOutcome {
    int result = 2;
    bool edited = false;
    bool deleted = false;
};

// Writes the answer to one reminder back into io_event and its stored record: the reminder state,
// the remind-again moment, the moment of the answer, the reminder switched off or kept, and an
// edit made through the dialog. i_alarm is the reminder moment that was shown, i_now the moment
// of the check, i_dueKind 1 (reminder moment) or 2 (remind-again moment).
void writeBackReminderAnswer(const AlarmDialogOutcome& i_outcome, const QorDateTime& i_alarm,
                             const QorDateTime& i_now, Event& io_event, int i_dueKind);

// The answer that asks to be reminded again at the next start, by the order of the buttons.
bool isRemindAgainAnswer(int i_result);

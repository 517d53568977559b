#pragma once

#include "foundation/Cp1252.h"

#include <string>
#include <string_view>

class Event;
class QorDateTime;

// The texts of the alarm dialog, built from the reminded record and the moment of the check
// (i_now, read from the clock by the caller). Windows-1252.

// When the event takes place, relative to now and as a date, its subject, a birthday's age, its
// location and its note; empty without an event or for one of no kind.
std::string buildReminderText(const Event* i_event, const QorDateTime& i_now);

// The notice that the event is not visible in the view and how to show it; empty when it is.
std::string buildHiddenEventNotice(const Event& i_event);

// When the distance to the event was computed: today and, for a timed event, the time; "zurück"
// when the event has begun. Empty for an untimed event of today.
std::string buildLeadTimeInfo(const Event& i_event, const QorDateTime& i_eventStart, const QorDateTime& i_now);

// " Erinnerung", followed by the number of further due reminders when there are any.
std::string buildAlarmTitle(int i_numFurther);

// How the reminder came about: due kind 1 the reminder moment, 2 the remind-again moment.
std::string buildReminderTypeText(int i_dueKind);

// The answer buttons: remind again or not, one blank wider on each side above 108 dpi.
struct AlarmAnswerTexts {
    std::string again;
    std::string no;
};
AlarmAnswerTexts getAlarmAnswerTexts(int i_screenDpiX);

// The question the answer buttons answer.
inline constexpr std::string_view alarmQuestionText =
    "Möchten Sie beim nächsten Start nochmal an dieses Event erinnert werden?"_w1252;
// The check box that puts the remaining reminders off until the next start.
inline constexpr std::string_view alarmStopCheckBoxText =
    "Anzeige der anstehenden Erinnerungen abbrechen\nbis zum nächsten Start"_w1252;

#include "CalendarGenerator.h"

#include "app/ReminderAnswer.h"
#include "app/ReminderScan.h"
#include "app/StartupProcedure.h"
#include "event/Event.h"
#include "event/ReminderAlarm.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

#include <benchmark/benchmark.h>

namespace {

// Answers every reminder with "nicht mehr" at once, as a user would the first time.
int answerNoMoreAtOnce(const QorDateTime&, const QorDateTime& i_alarm, const QorDateTime& i_now, Event& io_event, int,
                       int i_dueKind, bool, bool* o_edited)
{
    constexpr int noMoreAnswer = 7;
    writeBackReminderAnswer({noMoreAnswer, false, false}, i_alarm, i_now, io_event, i_dueKind);
    *o_edited = false;
    return noMoreAnswer;
}

// The generated calendar (100,000 appointments, 1,000 series, 500 birthdays) as the store's, with
// the reminders that are due now answered, so that the checks below find nothing to show.
DocBase& answeredCalendar()
{
    static DocBase doc;
    static bool isReady = false;
    if (!isReady) {
        installInStore(generateCalendar(CalendarSpec{}));
        areEventArraysLoaded = true;
        eventArraysReady = true;
        setReminderAlarmHandler(&answerNoMoreAtOnce);
        checkDueReminders(3);
        setReminderAlarmHandler(nullptr);
        isReady = true;
    }
    return doc;
}

void setCounters(benchmark::State& io_state)
{
    io_state.counters["remindRecords"] = lastRemindEvtIdx + 1;
}

}  // namespace

// A check after the events changed: the reminder arrays of three years are built anew and scanned.
static void BM_ReminderCheckAfterChange(benchmark::State& state)
{
    answeredCalendar();
    for (auto _ : state) {
        markEventDataModified();
        checkDueReminders(3);
    }
    setCounters(state);
}
BENCHMARK(BM_ReminderCheckAfterChange)->Unit(benchmark::kMillisecond);

// The check of every full minute without changes: the arrays stay, only the scan runs.
static void BM_ReminderCheckUnchanged(benchmark::State& state)
{
    answeredCalendar();
    checkDueReminders(3);
    for (auto _ : state)
        checkDueReminders(3);
    setCounters(state);
}
BENCHMARK(BM_ReminderCheckUnchanged)->Unit(benchmark::kMillisecond);

#include "app/CheckTimerEvents.h"

#include <cstddef>
#include <utility>

CheckTimerEvents* checkTimerEventsDlg = nullptr;

namespace {

constexpr std::array<int, CheckTimerEvents::timerCount> intervalsMs{500, 94, 77, 207, 6500};
constexpr int printRestoreTimer = 4;

bool isTimerId(int i_timerId)
{
    return i_timerId >= 1 && i_timerId <= CheckTimerEvents::timerCount;
}

std::size_t slotOf(int i_timerId)
{
    return static_cast<std::size_t>(i_timerId - 1);
}

}  // namespace

CheckTimerEvents::CheckTimerEvents()
{
    for (int id = 1; id <= timerCount; ++id) {
        QTimer& timer = timers[slotOf(id)];
        timer.setInterval(intervalsMs[slotOf(id)]);
        timer.setSingleShot(id == printRestoreTimer);
        connect(&timer, &QTimer::timeout, this, [this, id] { onTimer(id); });
    }
    checkTimerEventsDlg = this;
}

CheckTimerEvents::~CheckTimerEvents()
{
    stopAll();
    if (checkTimerEventsDlg == this)
        checkTimerEventsDlg = nullptr;
}

void CheckTimerEvents::startTimers()
{
    for (const int id : {1, 2, 3, 5})
        timers[slotOf(id)].start();
}

void CheckTimerEvents::startTimer4()
{
    timers[slotOf(printRestoreTimer)].start();
}

void CheckTimerEvents::stopTimer4()
{
    timers[slotOf(printRestoreTimer)].stop();
}

void CheckTimerEvents::stopAll()
{
    for (QTimer& timer : timers)
        timer.stop();
}

void CheckTimerEvents::setTickHandler(int i_timerId, TickHandler i_handler)
{
    if (isTimerId(i_timerId))
        handlers[slotOf(i_timerId)].install(std::move(i_handler));
}

void CheckTimerEvents::onTimer(int i_timerId)
{
    if (isTimerId(i_timerId))
        handlers[slotOf(i_timerId)]();
}

bool CheckTimerEvents::isTimerActive(int i_timerId) const
{
    return isTimerId(i_timerId) && timers[slotOf(i_timerId)].isActive();
}

int CheckTimerEvents::getTimerIntervalMs(int i_timerId) const
{
    return isTimerId(i_timerId) ? timers[slotOf(i_timerId)].interval() : 0;
}

#include "app/GuiCallQueue.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

void GuiCallQueue::post(GuiCall i_call)
{
    bool isWakeUpPending = false;
    {
        const std::lock_guard lock(mutex);
        isWakeUpPending = !calls.empty();
        calls.push_back(std::move(i_call));
    }
    // A queue that was not empty has its wake-up on the way, which takes this call too.
    if (!isWakeUpPending)
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void GuiCallQueue::customEvent(QEvent* /*i_event*/)
{
    std::deque<GuiCall> taken;
    {
        const std::lock_guard lock(mutex);
        taken.swap(calls);
    }
    for (GuiCall& call : taken)
        call();
}

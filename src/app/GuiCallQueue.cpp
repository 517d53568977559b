#include "app/GuiCallQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>

#include <exception>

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

namespace {

// An exception must not reach Qt's event loop: it is told on the error output, and the calls
// queued behind it still run.
void runGuarded(const GuiCall& i_call)
{
    try {
        i_call();
    } catch (const std::exception& error) {
        qWarning("Zandrel: a call of the background save failed: %s", error.what());
    }
}

}  // namespace

void GuiCallQueue::customEvent(QEvent* /*i_event*/)
{
    std::deque<GuiCall> taken;
    {
        const std::lock_guard lock(mutex);
        taken.swap(calls);
    }
    for (GuiCall& call : taken)
        runGuarded(call);
}

#pragma once

#include "app/BackgroundSave.h"

#include <QObject>

#include <deque>
#include <mutex>

// The calls the background thread hands to the GUI thread. They wait here under a mutex, and an
// event wakes the GUI thread to run them in order; the calls themselves never travel through
// Qt's event queue, whose locks ThreadSanitizer cannot see, so the hand-over stays checked. Lives
// on the GUI thread; what is still queued when it goes is dropped with it.
class GuiCallQueue final : public QObject {
public:
    // Any thread.
    void post(GuiCall i_call);

protected:
    // GUI thread: the wake-up; runs every queued call.
    void customEvent(QEvent* i_event) override;

private:
    std::mutex mutex;
    std::deque<GuiCall> calls;
};

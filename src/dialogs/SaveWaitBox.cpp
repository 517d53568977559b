#include "dialogs/SaveWaitBox.h"

#include "platform/Clock.h"

#include <mutex>

namespace {

// The GUI thread registers and unregisters while the timer thread looks; the lock keeps the box
// from being ended while it is being destroyed.
std::mutex registrationMutex;
SaveWaitBoxCloser* registeredBox = nullptr;
std::int64_t registeredAtMs = 0;
int registeredTimeoutMs = 0;

}  // namespace

ScopedSaveWaitBox::ScopedSaveWaitBox(SaveWaitBoxCloser& i_box, int i_timeoutMs) : box(i_box)
{
    const std::lock_guard lock(registrationMutex);
    registeredBox = &box;
    registeredAtMs = platform::clock().monotonicMs();
    registeredTimeoutMs = i_timeoutMs;
}

ScopedSaveWaitBox::~ScopedSaveWaitBox()
{
    const std::lock_guard lock(registrationMutex);
    if (registeredBox == &box)
        registeredBox = nullptr;
}

bool endSaveWaitBoxWhenDue(bool i_nothingLeftToSave)
{
    const std::lock_guard lock(registrationMutex);
    if (registeredBox == nullptr)
        return false;
    const std::int64_t shownMs = platform::clock().monotonicMs() - registeredAtMs;
    if (shownMs <= registeredTimeoutMs && !(i_nothingLeftToSave && shownMs > saveWaitBoxMinShownMs))
        return false;
    registeredBox->endFromAnyThread();
    registeredBox = nullptr;
    return true;
}

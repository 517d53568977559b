#include "store/EventChangeFlag.h"

void EventChangeFlag::mark()
{
    changeCount.fetch_add(1);
}

void EventChangeFlag::clear()
{
    markSavedUpTo(changeCount.load());
    savesPutOffAt = noneYet;
}

bool EventChangeFlag::isSet() const
{
    // The saved count first: both only grow and it never passes the change count, so an answer
    // "not set" is true of the moment it was read.
    const std::uint64_t saved = savedCount.load();
    return changeCount.load() != saved;
}

std::uint64_t EventChangeFlag::getChangeCount() const
{
    return changeCount.load();
}

void EventChangeFlag::markSavedUpTo(std::uint64_t i_changeCount)
{
    // A save that finishes late must not undo what a later save or a clear declared.
    std::uint64_t saved = savedCount.load();
    while (saved < i_changeCount && !savedCount.compare_exchange_weak(saved, i_changeCount)) {
    }
}

void EventChangeFlag::putOffSavesUntilNextChange()
{
    savesPutOffAt = changeCount.load();
}

bool EventChangeFlag::areSavesPutOff() const
{
    const std::uint64_t putOffAt = savesPutOffAt.load();
    return putOffAt != noneYet && changeCount.load() <= putOffAt;
}

#pragma once

#include <atomic>
#include <cstdint>

// "Changed since the last successful save", with a count of changes behind it. The GUI thread
// marks changes while the background save may be writing; a save that ends declares saved only
// the changes its snapshot held, so a change made meanwhile keeps the flag set.
class EventChangeFlag {
public:
    // Counts one change.
    void mark();
    // Forgets every change and the saves put off (a fresh start).
    void clear();
    bool isSet() const;
    explicit operator bool() const { return isSet(); }

    // A save takes the count before its snapshot and, once that snapshot is written, declares
    // the changes up to it saved.
    std::uint64_t getChangeCount() const;
    void markSavedUpTo(std::uint64_t i_changeCount);

    // The changes so far are not to be saved again until the next change (the user gave up on a
    // full drive); they stay marked all the same.
    void putOffSavesUntilNextChange();
    // No change came since the saves were put off.
    bool areSavesPutOff() const;

private:
    std::atomic<std::uint64_t> changeCount{0};
    // Never above changeCount.
    std::atomic<std::uint64_t> savedCount{0};
    // The change count when the saves were put off; noneYet while they never were.
    static constexpr std::uint64_t noneYet = ~std::uint64_t{0};
    std::atomic<std::uint64_t> savesPutOffAt{noneYet};
};

#pragma once

#include <cstdint>

// The box that the tray and exit paths show while a save runs. The background timer ends it once
// nothing is left to save, or at the latest after its time-out.

// A box that may be ended from the timer thread. Ending must not touch a widget on that thread:
// the box posts the end to its own thread.
class SaveWaitBoxCloser {
public:
    virtual void endFromAnyThread() = 0;

protected:
    ~SaveWaitBoxCloser() = default;
};

inline constexpr int saveWaitBoxTimeoutMs = 13500;
// Once nothing is left to save the box still stays this long, so that it can be read.
inline constexpr int saveWaitBoxMinShownMs = 1250;

// Registers i_box, shown from now on (before it is shown modally), and unregisters it when this
// object ends. The box must outlive this object.
class ScopedSaveWaitBox {
public:
    ScopedSaveWaitBox(SaveWaitBoxCloser& i_box, int i_timeoutMs);
    ~ScopedSaveWaitBox();
    ScopedSaveWaitBox(const ScopedSaveWaitBox&) = delete;
    ScopedSaveWaitBox& operator=(const ScopedSaveWaitBox&) = delete;

private:
    SaveWaitBoxCloser& box;
};

// Called by the background timer at every tick: ends the registered box when its time-out has
// passed, or when i_nothingLeftToSave and it has been shown long enough, and then forgets it.
// Returns whether it ended the box.
bool endSaveWaitBoxWhenDue(bool i_nothingLeftToSave);

#include "settings/ReadOnlyDataMode.h"

#include "foundation/MainFrameWnd.h"

std::atomic<bool> isReadOnlyDataMode{false};
std::atomic<ReadOnlyReason> readOnlyDataReason{ReadOnlyReason::newerDataFormat};

void enterReadOnlyDataMode(ReadOnlyReason i_reason)
{
    readOnlyDataReason = i_reason;
    isReadOnlyDataMode = true;
    // The title shows the mode at once, also where it comes while the program runs (a lock taken
    // over at a save).
    if (mainFrameWnd != nullptr)
        mainFrameWnd->setWindowTitle("");
}

bool areSettingsReadOnly()
{
    const ReadOnlyReason reason = readOnlyDataReason;
    return isReadOnlyDataMode && reason != ReadOnlyReason::loadedInPart && reason != ReadOnlyReason::notWritable;
}

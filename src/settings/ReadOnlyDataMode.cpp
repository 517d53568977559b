#include "settings/ReadOnlyDataMode.h"

std::atomic<bool> isReadOnlyDataMode{false};
std::atomic<ReadOnlyReason> readOnlyDataReason{ReadOnlyReason::newerDataFormat};

void enterReadOnlyDataMode(ReadOnlyReason i_reason)
{
    readOnlyDataReason = i_reason;
    isReadOnlyDataMode = true;
}

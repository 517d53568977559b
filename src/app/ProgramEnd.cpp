/*
 * Keeps the first requested exit code and hands it on once; later requests return early.
 */
#include "app/ProgramEnd.h"

std::optional<int> requestedProgramEnd;
InstalledHook<int> programEndHandler;

void requestProgramEnd(int i_exitCode)
{
    if (requestedProgramEnd)
        return;
    requestedProgramEnd = i_exitCode;
    programEndHandler(i_exitCode);
}

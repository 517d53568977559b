#include "app/ProgramEnd.h"

std::optional<int> requestedProgramEnd;

void requestProgramEnd(int i_exitCode)
{
    if (!requestedProgramEnd)
        requestedProgramEnd = i_exitCode;
}

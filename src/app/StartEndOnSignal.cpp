#include "app/StartEndOnSignal.h"

#include "app/ProgramEnd.h"

void StartEndOnSignal::end()
{
    requestProgramEnd(0);
    // The boxes' callers go on with their cancel answers until the start checks the request.
    boxCloser.start();
}

/*
 * Keeps the one write-step hook, created at the first call.
 */
#include "foundation/WriteSteps.h"

InstalledHook<WriteStep>& writeStepHook()
{
    static InstalledHook<WriteStep> hook;
    return hook;
}

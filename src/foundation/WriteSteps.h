#pragma once

#include "foundation/InstalledHook.h"

// The steps of writing a file that leave the disk in a state of its own. Each is announced once
// it is done; a test installs a hook that stops the write there (by throwing), as if the process
// had been killed at that moment. The program installs none.
enum class WriteStep {
    // A temporary file is complete, not yet renamed over its target.
    tempFileWritten,
    // The checksum file of the calendar's new content is in place; the calendar file is not yet.
    checksumFileWritten,
    // The calendar file is in place; its last-state copy is not yet written.
    calendarFileWritten,
    // One rename of the numbered backups' rotation is done.
    backupRenamed,
};

InstalledHook<WriteStep>& writeStepHook();

inline void announceWriteStep(WriteStep i_step)
{
    writeStepHook()(i_step);
}

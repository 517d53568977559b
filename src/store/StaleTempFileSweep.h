#pragma once

// Start-up: removes the temporary files that copies of the program killed in the middle of a
// write left in the folders of the calendar file, the settings file and the backups (see
// removeStaleTempFiles). Each save sweeps the folders it writes in as well. Run it once the
// calendar file's and the settings file's paths are known.
void removeStaleTempFilesAtStart();

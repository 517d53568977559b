#pragma once

// Installs what the import needs of the program's windows (setImportUi), the import behind the
// views' import command and the status line's progress of the merge; at start-up.
void installImportUi();

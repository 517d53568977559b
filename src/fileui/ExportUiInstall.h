#pragma once

// Installs the program's export file dialog, period dialog and view repaint for the export
// driver, and the driver as the command the view's export commands run. At start-up.
void installExportUi();

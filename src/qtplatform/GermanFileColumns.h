#pragma once

class QFileDialog;

namespace platform {

// Qt's file dialog writes the files' dates and sizes with the system's locale ("16 Dec 2026",
// "2.44 KiB" under C.UTF-8); from now on i_dialog writes them the German way, as the rest of the
// program does.
void showFileColumnsInGerman(QFileDialog& io_dialog);

}  // namespace platform

#pragma once

#include "platform/FileChooser.h"

#include <QString>

#include <string_view>

namespace platform {

// The file and folder dialogs of the running Qt application (the desktop's own where it has them).
class QtFileChooser final : public FileChooser {
public:
    std::optional<std::filesystem::path> chooseFile(const FileRequest& i_request) override;
    std::optional<std::filesystem::path> chooseFolder(const std::string& i_title,
                                                      const std::filesystem::path& i_startFolder) override;
};

// The filter as Qt's file dialogs read it: the label with the patterns in parentheses at its end,
// separated by blanks ("Daten (*.htm;*.html)" gives "Daten (*.htm *.html)"), where the program
// writes them with ";" between them.
QString qtNameFilter(const FileFilter& i_filter);

// Where a file dialog given no folder of its own opens: in the folder last used for files of its
// ending ("ics", "*.ics" or ".ics" alike), else in the user's home folder, never in the folder
// the program happened to be started from. Remembered while the program runs.
std::filesystem::path fileDialogStartFolder(std::string_view i_ending);
// Remembers the folder of the chosen file i_chosen for files of its ending.
void rememberFileDialogFolder(const std::filesystem::path& i_chosen);

}  // namespace platform

#pragma once

#include <string>
#include <string_view>

// What chooseDataFileDialog answers when the user cancelled: callers test for it.
inline constexpr std::string_view dataFileDialogCancelled = "CANCEL";

// The program's file dialog for calendar files (Windows-1252 program texts): i_mode 0 opens an
// existing file, 1 names a file to save (asking before an existing one is named); i_initialPath
// gives the folder shown and the proposed name, i_pattern ("*.qzv") the files listed. Returns the
// chosen path, dataFileDialogCancelled when the user cancelled, and empty for an open dialog
// whose file does not exist or for any other mode (then no dialog is shown). Without
// i_asksBeforeOverwrite a save dialog names an existing file without asking, for a caller that
// asks its own question about it.
std::string chooseDataFileDialog(int i_mode, const std::string& i_initialPath, const std::string& i_pattern,
                                 bool i_asksBeforeOverwrite = true);

#pragma once

#include <functional>
#include <string>

class DocBase;
class DocViewIfc;

// The import as the view's commands start it: one import with a default job (started by the
// import command or by opening a file) into i_doc, for the controller i_view. i_path names the
// file to import; empty: the import asks for it with its own file dialog. The import reports,
// stores and refreshes the view by itself. The answer: 2 cancelled or refused before reading,
// 1 done, 0 done and the user chose to go to the first imported event.
//
// The program installs the import driver at start-up; without one a command imports nothing and
// answers 2.
using EventImportCommand = std::function<int(DocViewIfc* i_view, DocBase* i_doc, const std::string& i_path)>;

// Installs i_command and returns the one it replaces.
EventImportCommand setEventImportCommand(EventImportCommand i_command);
// Runs the installed import; 2 when none is installed.
int runEventImportCommand(DocViewIfc* i_view, DocBase* i_doc, const std::string& i_path);

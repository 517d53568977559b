#pragma once

#include <functional>

class DocBase;
class SelEvtList;

// The export as the view's export commands start it: i_trigger is the ExportTriggerType, the
// document and the active controller's selection list the events to take. The program installs
// the export driver at start-up; without one a command does nothing.
using EventExportCommand = std::function<int(DocBase* i_doc, SelEvtList* i_selList, int i_trigger)>;

// Installs i_command and returns the one it replaces.
EventExportCommand setEventExportCommand(EventExportCommand i_command);
// Runs the installed export; 0 when none is installed.
int runEventExportCommand(DocBase* i_doc, SelEvtList* i_selList, int i_trigger);

#pragma once

#include <string>

class DocBase;
class DocViewIfc;
class ImportJob;

// One import of a calendar data file (".qzv") or an iCal file (".ics") into the open calendar,
// for the controller i_view: the file from the file dialog (empty i_path, no cloud job), from
// i_path (the opening of a file: no dialog, no mode question, no end report), from the start-up's
// pending path, or the download the cloud job names. Asks for the mode, merges, reports and
// offers to go to the first imported event. 2: cancelled or refused before reading; 1 done; 0
// done and the user chose to go to the first imported event.
int runEventImport(DocViewIfc* i_view, DocBase* i_doc, const std::string& i_path, const ImportJob& i_job);

// Command 33265: the list of the events of the last import, or the box that there was none yet.
void showLastImportedEvents(DocViewIfc* i_view);

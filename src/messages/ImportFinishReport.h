#pragma once

#include <string>

// The report at the end of an import, with the offer to go to the imported events.

struct ImportCounts {
    int total = 0;     // events of the file
    int imported = 0;  // events taken over
};

// How the import ran.
struct ImportRun {
    bool syncMode = false;       // in the Sync mode, which leaves older events out
    bool fromCloudList = false;  // from the cloud catalogue
};

// Shows the report when CfgVars::doConfirmImportFinish is on (its check box switches it off), after
// every import from the cloud catalogue and after a Sync import that left events out; otherwise
// returns CfgVars::lastImportGoToAnswer at once. A shown report stores its answer there: 6 goes to
// the first imported event, anything else back (to today or to the last position). With no event
// imported it answers 2 whatever was pressed. i_filePath names the file as the import got it.
int askImportFinishGoTo(const ImportCounts& i_counts, const std::string& i_filePath, const ImportRun& i_run);

// The first imported event lies outside the years 1601 to 9999, which cannot be shown.
void showGoToFirstImportedImpossibleMsg(const std::string& i_fileName);

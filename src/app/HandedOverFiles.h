#pragma once

#include "app/CommandLine.h"

#include <filesystem>

// Files that a later start of the program hands to the running copy, as a file manager does when
// the user opens a calendar or an iCal file while the program runs in the tray.

// Keeps the files of a later start's command line: an iCal file to import, a calendar file to
// open. They wait until the running copy's start-up is done and no dialog is open.
void queueHandedOverFiles(const CommandLineArgs& i_args);

// Timer 3's step: opens or imports the first waiting file once the start-up navigation is done,
// no dialog is open and no import runs; later files wait for later steps.
void takeNextHandedOverFile();

// Imports i_path into the open calendar as a file from outside: the question when
// CfgVars::doConfirmImportsInitiatedByExtern is set, else in the current import mode.
void importExternalFile(std::filesystem::path i_path);

#pragma once

#include <string>

// The first start's choice of the folder for settings and calendar (Windows-1252 program texts):
// automatic (the user's own data folder, recommended) or one of the expert dialog's four kinds
// (per user, all users, a folder the user picks, portable beside the program). A folder of the
// expert dialog is made when missing and must be writable (testDirWritableWithDialog), so the user
// may pick another one or give up; the folder for all users, which only an administrator can make
// writable, leads back to the expert dialog instead (testSharedDirWritableWithDialog), as does a
// cancelled chooser of a folder of the user's. The choice
// is registered for later starts ("configDataPath", or the portable marker beside the program) and
// recorded in detectedPathTypes.
//
// Returns the folder; empty when the user gave up on a folder (the caller asks again). For an
// expert-dialog choice o_dataFilePath and o_iniFilePath get the calendar and settings files in it.
// The expert dialog's "back" asks the first question again; its cancel ends the program
// (ProgramExit with code 1). The automatic folder is left for the caller to make.
std::string showAndEvalUserChoiceDialog(std::string& o_dataFilePath, std::string& o_iniFilePath);

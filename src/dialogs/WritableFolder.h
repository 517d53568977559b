#pragma once

#include <string>

// Makes sure the program can write in folder i_dir (a program text): writes the test file
// "tmpWriteTestFile.txt" there (or, when a file of that name exists, a test file of a name of its
// own, so that no file of the user's is touched), syncs it and removes it again; only all steps
// succeeding count. A folder that fails is named to the user, who may pick another folder
// ("Neu auswählen"), which is tested the same way, or give up ("Abbrechen"). Returns the writable
// folder, or empty when the user gave up.
std::string testDirWritableWithDialog(const std::string& i_dir);

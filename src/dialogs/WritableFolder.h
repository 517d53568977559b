#pragma once

#include <string>

// Makes sure the program can write in folder i_dir (a program text): writes the test file
// "tmpWriteTestFile.txt" there (or, when a file of that name exists, a test file of a name of its
// own, so that no file of the user's is touched), syncs it and removes it again; only all steps
// succeeding count. A folder that fails is named to the user, who may pick another folder
// ("Neu auswählen"), which is tested the same way, or give up ("Abbrechen", or cancelling the
// chooser). Returns the writable folder, or empty when the user gave up.
std::string testDirWritableWithDialog(const std::string& i_dir);

// The same test for the folder all users share, which only an administrator can make writable for
// the user: a folder that fails is named with that advice, and "Neu auswählen" leads back to the
// choice of the kind of location (chooseAgain), not to a folder of the user's, as does closing the
// box; "Abbrechen" gives up.
enum class SharedFolderAnswer { writable, chooseAgain, giveUp };
SharedFolderAnswer testSharedDirWritableWithDialog(const std::string& i_dir);

#pragma once

#include <string>

// Tests that files can be written in folder i_dir (a program text) by writing and removing a
// small file of its own there. Returns the folder when it is writable; otherwise the user is told
// why the folder cannot hold the program's data, and the result is empty.
std::string testDirWritableWithDialog(const std::string& i_dir);

#pragma once

#include <string>

// The folder for settings and calendar that a user or an installer wrote into the text file at
// i_path ("userSelDataCfgPath.txt"): its first line that is not blank, without the blanks and tabs
// around it and without one trailing "/" (the root folder "/" stays). Blanks inside the folder's
// name stay as they are, so that a folder with two blanks in a row is found, not another one.
// A file in UTF-8 names the folder by its bytes, any other holds a Windows-1252 text. Empty when
// the file cannot be read or holds only white space.
std::string readUserSelDataCfgPathFile(const std::string& i_path);

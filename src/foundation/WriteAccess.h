#pragma once

#include <string>

// Why this user cannot write the file at i_filePath where a save would put it: the file itself,
// or the folder that takes the save's temporary file and the files beside it (a link is followed
// to the file it leads to). A German sentence for the user; empty when both can be written, and
// when the file or its folder does not exist yet (the save itself then tells what fails).
std::string findWriteRefusal(const std::string& i_filePath);

#pragma once

#include <string>

class ViewBase;

// The open command's work once a file is chosen: io_view opens i_path (openDataFileByPath), then
// over-long texts are shortened after a backup, the data format is checked and a reminder check
// is asked for.
void openChosenDataFile(ViewBase& io_view, const std::string& i_path);

#pragma once

#include "datetime/QorDateTime.h"

#include <string>

// The kinds of catalogue lines.
enum CloudEntryKind {
    CLOUD_FOLDER_KIND = 0,
    CLOUD_CALENDAR_KIND = 1,
    CLOUD_FILE_KIND = 2,
    CLOUD_TEXT_KIND = 3,        // a line drawn in its own colours, not clickable
    CLOUD_UNRECOGNISED_KIND = 5,
};

// One line of a cloud catalogue.
struct CloudCatalogEntry {
    int kind = CLOUD_UNRECOGNISED_KIND;
    QorDateTime dateTime{CDate(0, 0, 0), QorTime(), false};  // the null date when the line gives none
    std::string name;       // a file's name without its extension, or the folder name
    std::string extension;  // the text after a file name's last "."
    std::string checkValue; // lower-case hex digits, files only
    std::string note;
    int noteTextColour = 0;          // a COLORREF; -1 when the line ends before it
    int noteBackColour = 0xFFFFFF;   // -1: the list's own background

    // The file name with its extension, or the folder's name.
    std::string getRemoteFileName() const;
    bool isOfferedFile() const { return kind == CLOUD_CALENDAR_KIND || kind == CLOUD_FILE_KIND; }
};

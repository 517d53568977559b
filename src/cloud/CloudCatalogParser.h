#pragma once

#include "cloud/CloudCatalogEntry.h"

#include <string>
#include <vector>

// The catalogue text of one list: a version line, a count line and the entry lines. Server data:
// nothing in it is trusted. A faulty line sets code 120 and becomes an unrecognised entry.

inline constexpr int cloudCatalogFaultCode = 120;

struct CloudCatalogSplit {
    unsigned version = 0;
    unsigned count = 0;
    std::vector<std::string> lines;
    // The version or the count line is not a number: the catalogue yields no entries.
    bool faulty = false;
};

CloudCatalogSplit splitCloudCatalogText(const std::string& i_text);

// One entry per line, appended; io_code becomes 120 when a line is faulty.
void buildCloudCatalogEntries(const std::vector<std::string>& i_lines, std::vector<CloudCatalogEntry>& io_entries,
                              int& io_code);
CloudCatalogEntry parseCloudCatalogLine(const std::string& i_line, int& io_code);

// The last line parsed had a note.
extern bool cloudCatalogNoteFlag;

// A name an offered file may have: one path component other than "." and "..", with any extension.
bool isSafeCloudFileName(const std::string& i_name);
// A folder name: one path component other than ".".
bool isSafeCloudFolderName(const std::string& i_name);

#pragma once

#include <string>

// The options and the term of one search.
struct FindSettings {
    FindSettings() = default;
    FindSettings(bool i_matchCase, bool i_searchHiddenEvts, bool i_searchInText, bool i_searchInLocation,
                 bool i_searchInNote, bool i_searchInNonStdUids, std::string i_term);

    bool matchCase = false;
    bool searchHiddenEvts = true;
    bool searchInText = true;
    bool searchInLocation = true;
    bool searchInNote = true;
    // The external id of imported events.
    bool searchInNonStdUids = false;
    std::string term;  // Windows-1252
};

// The settings of the search in progress.
extern FindSettings curFindSettings;

// Set while the search through the external ids of the events runs.
extern bool isExtUidSearchRunning;

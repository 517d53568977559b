#pragma once

#include <string>

// The options and the term of one search.
class FindSettings {
public:
    // Every field but the hidden events, the subject, the location and the note is off.
    FindSettings() = default;
    FindSettings(std::string i_term, bool i_matchCase, bool i_searchHiddenEvts, bool i_searchInText,
                 bool i_searchInLocation, bool i_searchInNote, bool i_searchInNonStdUids);

    friend bool operator==(const FindSettings&, const FindSettings&) = default;

    // Makes these the settings of the search in progress (curFindSettings).
    void makeCurrent() const;

    std::string term;
    bool matchCase = false;
    bool searchHiddenEvts = true;
    bool searchInText = true;
    bool searchInLocation = true;
    bool searchInNote = true;
    bool searchInNonStdUids = false;  // the external UIDs of imported events
};

// The search of the last run, rebuilt from its settings when they are loaded.
extern FindSettings lastFindSettings;
// The search in progress.
extern FindSettings curFindSettings;
// The options the search dialogs start with while the searches are not kept across runs.
extern FindSettings defaultFindNextSettings;
extern FindSettings defaultFindAllSettings;

// Set while the search through the external ids of the events runs.
extern bool isExtUidSearchRunning;

// The search in progress and the two dialog presets back to their first options, without a term.
void resetFindSettingsRecords();

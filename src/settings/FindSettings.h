#pragma once

#include <string>

class Event;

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
    // Writes the six options and the term to their settings (doMatchCaseFind .. findTerm).
    void storeToCfg() const;
    // The event's findable text contains the term: with the same case under matchCase, else
    // ignoring case by the program's case maps.
    bool matches(const Event& i_event) const;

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

// The chosen fields of the event joined without a separator, in the order subject, location,
// note, external id.
std::string getFindableText(const FindSettings& i_settings, const Event& i_event);
// Sets the term of the search in progress.
void setCurFindTerm(const std::string& i_term);
// curFindSettings were changed in a dialog and are not yet written to the settings.
extern bool findSettingsChanged;

// Set while the search through the external ids of the events runs.
extern bool isExtUidSearchRunning;

// The search in progress and the two dialog presets back to their first options, without a term.
void resetFindSettingsRecords();

/*
 * Defines the settings that the search functions share and the constructor that fills all fields
 * at once.
 */
#include "navigation/FindSettings.h"

#include <utility>

FindSettings curFindSettings;
bool isExtUidSearchRunning = false;

// The term comes by value and is moved into the field, which spares a second copy.
FindSettings::FindSettings(bool i_matchCase, bool i_searchHiddenEvts, bool i_searchInText, bool i_searchInLocation,
                           bool i_searchInNote, bool i_searchInNonStdUids, std::string i_term)
    : matchCase(i_matchCase),
      searchHiddenEvts(i_searchHiddenEvts),
      searchInText(i_searchInText),
      searchInLocation(i_searchInLocation),
      searchInNote(i_searchInNote),
      searchInNonStdUids(i_searchInNonStdUids),
      term(std::move(i_term))
{
}

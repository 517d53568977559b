/*
 * Keeps the records of the searches and copies them between the search in progress, the dialog
 * presets and the stored settings. A FindSettings object is a plain value: makeCurrent and
 * storeToCfg copy it out, and later changes to it reach neither target.
 */
#include "settings/FindSettings.h"

#include "settings/CfgVars.h"

#include <utility>

namespace {

// Find next looks at the subject of the shown events only.
FindSettings findNextStart()
{
    // In constructor order, the single true is searchInText. A default FindSettings would also
    // search hidden events, locations and notes.
    return {"", false, false, true, false, false, false};
}

}  // namespace

FindSettings::FindSettings(std::string i_term, bool i_matchCase, bool i_searchHiddenEvts, bool i_searchInText,
                           bool i_searchInLocation, bool i_searchInNote, bool i_searchInNonStdUids)
    : term(std::move(i_term)),
      matchCase(i_matchCase),
      searchHiddenEvts(i_searchHiddenEvts),
      searchInText(i_searchInText),
      searchInLocation(i_searchInLocation),
      searchInNote(i_searchInNote),
      searchInNonStdUids(i_searchInNonStdUids)
{
}

void FindSettings::makeCurrent() const
{
    curFindSettings = *this;
}

void FindSettings::storeToCfg() const
{
    // findSettingsChanged is not cleared here; that is left to the caller.
    CfgVars::doMatchCaseFind = matchCase;
    CfgVars::doSearchHiddenEvts = searchHiddenEvts;
    CfgVars::doSearchInText = searchInText;
    CfgVars::doSearchInLocationAlso = searchInLocation;
    CfgVars::doSearchInNoteAlso = searchInNote;
    CfgVars::doSearchInNonStdUids = searchInNonStdUids;
    CfgVars::findTerm = term;
}

void setCurFindTerm(const std::string& i_term)
{
    // The options stay as they are, and findSettingsChanged is not set.
    curFindSettings.term = i_term;
}

FindSettings lastFindSettings;
FindSettings curFindSettings;
FindSettings defaultFindNextSettings = findNextStart();
FindSettings defaultFindAllSettings;
bool findSettingsChanged = false;
bool isExtUidSearchRunning = false;

void resetFindSettingsRecords()
{
    // lastFindSettings is left out on purpose of this reset and keeps the last run's search.
    curFindSettings = FindSettings();
    defaultFindNextSettings = findNextStart();
    defaultFindAllSettings = FindSettings();
    findSettingsChanged = false;
}

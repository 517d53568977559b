/*
 * Orders records by their start, compares their contents and decides whether the current view
 * shows them. The answers depend on global state: the CfgVars switches, the current find settings
 * and the list-mode flags. isShownByFilters rejects by the record's own flags first and only then
 * has getFilterText build the string that both the filter term and the search term are tested
 * against.
 */
#include "event/Event.h"

#include "foundation/TextSearch.h"
#include "settings/CfgVars.h"
#include "settings/FindSettings.h"
#include "settings/ProgNameTexts.h"
#include "store/EventStoreState.h"

namespace {

bool containsTerm(const std::string& i_text, const std::string& i_term, bool i_matchCase)
{
    return i_matchCase ? findWholeChars(i_text, i_term, 0) != std::string::npos : containsIgnoreCase(i_text, i_term);
}

}  // namespace

// On the same day a record with a time comes before one without, and two without tie. With
// sortInByTime off, all records of a day tie.
bool Event::isEarlierByDateTime(const Event& i_other) const
{
    if (startDate != i_other.startDate)
        return startDate < i_other.startDate;
    if (!CfgVars::sortInByTime)
        return false;
    if (hasTime && !i_other.hasTime)
        return true;
    return hasTime && i_other.hasTime && startTime < i_other.startTime;
}

// Gives the same result as !i_other.isEarlierByDateTime(*this); a change to one order has to be
// made in the other too.
bool Event::isEarlierEqByDateTime(const Event& i_other) const
{
    if (startDate != i_other.startDate)
        return startDate < i_other.startDate;
    if (!CfgVars::sortInByTime)
        return true;
    if (!hasTime)
        return !i_other.hasTime;
    return !i_other.hasTime || !(i_other.startTime < startTime);
}

bool Event::differsFrom(const Event& i_other) const
{
    // Not a full comparison: the end, the style and flags such as isHidden do not count.
    return serDef != i_other.serDef || startDate != i_other.startDate ||
           startTime.getMinutes() != i_other.startTime.getMinutes() || text != i_other.text ||
           note != i_other.note || location != i_other.location;
}

bool Event::isShownByFilters() const
{
    if (mainType == BIRTH_MTYPE && !CfgVars::doShowBirth)
        return false;
    if (evType == NORMAL_ETYPE && !CfgVars::doShowNormalApp)
        return false;
    // A birthday stored as a series is left to doShowBirth alone.
    if (evType == SERIAL_ETYPE && mainType != BIRTH_MTYPE && !CfgVars::doShowSerApp)
        return false;
    if (CfgVars::doShowHiddenOnly && !isHidden)
        return false;
    if (isHidden && !CfgVars::doShowHiddenAlso && !CfgVars::doShowHiddenOnly &&
        !(isSearchResultListMode && curFindSettings.searchHiddenEvts))
        return false;
    if (style == 0 && !CfgVars::doShowGreyedOutEvts)
        return false;
    if (!CfgVars::isFilterActive && !isSearchResultListMode && !isLastImportListMode)
        return true;

    std::string filterText;
    getFilterText(filterText);
    // Equality covers both directions: a normal filter drops a record without the term (false ==
    // false), an inverted one drops a record with it (true == true).
    if (CfgVars::isFilterActive &&
        containsTerm(filterText, CfgVars::filterTerm, CfgVars::doMatchCaseFilter) == CfgVars::isFilterInverted)
        return false;
    // Outside the list view the search term does not restrict what is shown, unless the extUid
    // search is running, which also demands the import mark.
    if ((isSearchResultListMode && CfgVars::actView == CfgVars::listViewNum) || isExtUidSearchRunning) {
        if (!containsTerm(filterText, curFindSettings.term, curFindSettings.matchCase))
            return false;
        return !isExtUidSearchRunning || (markFlags & importedMarkBit) != 0;
    }
    if (isLastImportListMode)
        return (markFlags & importedMarkBit) != 0;
    return true;
}

// Expects an empty string, because the subject replaces the content while the other parts are
// appended. Subject "Zahn" and note "arzt" give "Zahnarzt" normally, but "Zahn arzt" in a search
// result.
void Event::getFilterText(std::string& io_text) const
{
    const bool inSearchResult = isSearchResultListMode;
    const FindSettings& find = curFindSettings;
    // In the search result each part is searched only when the search asks for it; there the
    // parts are kept apart by a blank, so that a term cannot span two of them.
    const auto append = [&](const std::string& i_part, bool i_wanted) {
        if (i_part.empty() || (inSearchResult && !i_wanted))
            return;
        if (inSearchResult)
            io_text += ' ';
        io_text += i_part;
    };
    if (!text.empty() && (!inSearchResult || find.searchInText))
        io_text = text;
    append(note, find.searchInNote);
    append(location, find.searchInLocation);
    append(extUid, find.searchInNonStdUids);
    // Lets a filter term pick out birthdays by a word their own texts need not contain.
    if (CfgVars::isFilterActive && mainType == BIRTH_MTYPE)
        io_text += birthdayFilterWord;
}

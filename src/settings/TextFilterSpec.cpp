/*
 * Copies the filter settings into the object and tests texts against that copy, so later setting
 * changes need another loadFromCfg; matches does not look at active.
 */
#include "settings/TextFilterSpec.h"

#include "foundation/TextSearch.h"
#include "settings/CfgVars.h"

void TextFilterSpec::loadFromCfg()
{
    active = CfgVars::isFilterActive;
    inverted = CfgVars::isFilterInverted;
    matchCase = CfgVars::doMatchCaseFilter;
    term = CfgVars::filterTerm;
}

bool TextFilterSpec::matches(const std::string& i_text) const
{
    const bool found = matchCase ? findWholeChars(i_text, term, 0) != std::string::npos : containsIgnoreCase(i_text, term);
    return found != inverted;
}

// The matching of a search against an event: the search settings are the settings', the fields
// are the event's.
#include "settings/FindSettings.h"

#include "event/FindMatcher.h"

std::string getFindableText(const FindSettings& i_settings, const Event& i_event)
{
    std::string text;
    appendFindableText(i_settings, i_event, text);
    return text;
}

bool FindSettings::matches(const Event& i_event) const
{
    return FindMatcher(*this).matches(i_event);
}

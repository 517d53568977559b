// The matching of a search against an event: the search settings are the settings', the fields
// are the event's.
#include "settings/FindSettings.h"

#include "event/Event.h"
#include "foundation/TextSearch.h"

std::string getFindableText(const FindSettings& i_settings, const Event& i_event)
{
    std::string text;
    if (i_settings.searchInText)
        text = i_event.text;
    if (i_settings.searchInLocation)
        text += i_event.location;
    if (i_settings.searchInNote)
        text += i_event.note;
    if (i_settings.searchInNonStdUids)
        text += i_event.extUid;
    return text;
}

bool FindSettings::matches(const Event& i_event) const
{
    const std::string text = getFindableText(*this, i_event);
    return matchCase ? text.find(term) != std::string::npos : containsIgnoreCase(text, term);
}

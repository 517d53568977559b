#include "event/FindMatcher.h"

#include "event/Event.h"
#include "foundation/TextCase.h"
#include "foundation/TextSearch.h"
#include "settings/FindSettings.h"

// Folded rather than lowered by the language's case map, which keeps "É" and "Ş": a search that
// ignores case would miss them.
FindMatcher::FindMatcher(const FindSettings& i_settings)
    : settings(i_settings), term(i_settings.matchCase ? i_settings.term : caseFoldedStr(i_settings.term))
{
}

bool FindMatcher::matches(const Event& i_event)
{
    text.clear();
    appendFindableText(settings, i_event, text);
    if (!settings.matchCase)
        foldCaseInPlace(text);
    return findWholeChars(text, term, 0) != std::string::npos;
}

void appendFindableText(const FindSettings& i_settings, const Event& i_event, std::string& io_text)
{
    if (i_settings.searchInText)
        io_text += i_event.text;
    if (i_settings.searchInLocation)
        io_text += i_event.location;
    if (i_settings.searchInNote)
        io_text += i_event.note;
    if (i_settings.searchInNonStdUids)
        io_text += i_event.extUid;
}

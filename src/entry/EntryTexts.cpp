/*
 * Builds the subject line for display, undoing the escaping of double quotes in the stored text.
 */
#include "entry/EntryTexts.h"

#include "event/Event.h"
#include "foundation/TextEscape.h"

std::string getSubjectLine(const Event& i_event)
{
    if (i_event.text.empty())
        return "Es wurde noch kein Betreff eingegeben";
    return " " + unescapeDoubleQuotes(i_event.text);
}

#include "messages/KeptEventsTakenInNotice.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"

namespace {

// Events a box names one a line; the rest are counted.
constexpr std::size_t namedEventsLimit = 10;

std::string namedEventList(const std::vector<std::string>& i_names)
{
    std::string list;
    for (std::size_t i = 0; i < i_names.size() && i < namedEventsLimit; ++i)
        list += "      " + i_names[i] + "\n";
    if (i_names.size() > namedEventsLimit)
        list += "      ... und " + std::to_string(i_names.size() - namedEventsLimit) + " weitere\n";
    return list;
}

// Highlighting, hiding and the answers to reminders leave an event's change time as it was, so that
// such a change in the copy loses against the calendar's version: it is named, never dropped without
// a word.
std::string notTakenParagraph(const std::vector<std::string>& i_notTaken, bool i_isAnyTaken)
{
    if (i_notTaken.empty())
        return std::string(i_isAnyTaken ? "\n\nIhre übrigen Events"_w1252 : "\n\nIhre Events"_w1252) +
               " enthielt die Kalenderdatei schon in derselben Fassung.";
    const std::string_view holdsOther = " hält die Kopie eine andere Fassung als die Kalenderdatei"_w1252;
    std::string text = i_notTaken.size() == 1 ? std::string("\n\nVon 1 Event")
                                              : "\n\nVon " + std::to_string(i_notTaken.size()) + " Events";
    text += holdsOther;
    text += i_notTaken.size() == 1 ? "; sie wurde" : "; sie wurden";
    text += " nicht übernommen, weil die Fassung der Kalenderdatei nicht früher geändert wurde:\n\n"_w1252;
    text += namedEventList(i_notTaken);
    text += "\nHervorheben, Ausblenden und Antworten auf Erinnerungen zählen dabei nicht als Änderung. Prüfen Sie "
            "diese Events bitte und ändern Sie sie bei Bedarf erneut."_w1252;
    return text;
}

}  // namespace

void showKeptEventsTakenIn(const std::string& i_keptPath, const std::string& i_calFilePath,
                           const KeptEventsTakenIn& i_takenIn)
{
    std::string text = "Aus der aufbewahrten Kopie\n\n" + i_keptPath + "\n\n";
    const std::size_t numAdded = i_takenIn.added.size();
    text += numAdded == 0   ? std::string("ist kein Event")
            : numAdded == 1 ? std::string("ist 1 Event")
                            : "sind " + std::to_string(numAdded) + " Events";
    text += " neu in die Kalenderdatei\n\n" + i_calFilePath + "\n\ngekommen";
    // What the calendar lacked may be what the other program deleted: it is named, never brought back
    // without a word.
    if (numAdded > 0) {
        text += numAdded == 1 ? ", das ihr fehlte:\n\n" : ", die ihr fehlten:\n\n";
        text += namedEventList(i_takenIn.added);
        text += numAdded == 1 ? "\nHat das andere Zandrel-Programm es gelöscht, löschen Sie es bitte erneut."_w1252
                              : "\nHat das andere Zandrel-Programm eines davon gelöscht, löschen Sie es bitte "
                                "erneut."_w1252;
    } else {
        text += ".";
    }
    if (i_takenIn.numReplaced == 1)
        text += "\n\n1 Event der Kalenderdatei wurde durch seine später geänderte Fassung aus der Kopie "
                "ersetzt."_w1252;
    else if (i_takenIn.numReplaced > 1)
        text += "\n\n" + std::to_string(i_takenIn.numReplaced) +
                std::string(" Events der Kalenderdatei wurden durch ihre später geänderte Fassung aus der Kopie "
                            "ersetzt."_w1252);
    text += notTakenParagraph(i_takenIn.notTaken, numAdded > 0 || i_takenIn.numReplaced > 0);
    showMsgBoxDialog("Aufbewahrte Eingaben übernommen"_w1252, text, 760, 640, false, false, NORMAL_MBKIND);
}

/*
 * Describes a calendar file from the cloud in one box. The text is put together from the catalogue
 * entry, the number of events counted in the downloaded text, an optional note and a fixed notice
 * on accuracy, and the result of the box goes back to the caller. The count is a plain text
 * search, so the file need not be parsed first.
 */
#include "messages/CloudFileDescription.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"

#include <string_view>

namespace {

constexpr std::string_view accuracyNotice =
    "Achtung: Der Stand der letzten Änderung gibt an, wann die Datei das letzte Mal von uns erstellt und auf den "
    "Server hochgeladen wurde.\n\n"
    "Der Bearbeitungsstand einzelner Events kann dagegen älter sein. Er ist, soweit verfügbar, im Notizfeld des "
    "jeweiligen Events vermerkt.\n\n"
    "Für die Richtigkeit und Vollständigkeit der Daten können wir keine Gewähr übernehmen: Übertragungsfehler "
    "und veraltete Stände sind möglich. Bitte lesen Sie daher auch die Notizen der einzelnen Events, denn sie "
    "enthalten oft wichtige Hinweise zu den Terminen.\n\n"
    "Bei wichtigen Terminen prüfen Sie bitte selbst die Angaben der jeweiligen Quelle, zum Beispiel auf den "
    "Internetseiten des Veranstalters."_w1252;

std::string entryText(const CloudEntryDescription& i_entry)
{
    std::string text = "Name und Inhalt:   " + i_entry.nameAndContent + "\n\n";
    text += "Stand der letzten Änderung:   "_w1252;
    text += i_entry.lastChange.getDateStr(4) + "\n\n";
    return text;
}

}  // namespace

int countCloudFileEvents(const std::string& i_fileText)
{
    constexpr std::string_view marker = "VEVENT";
    int count = 0;
    // The search goes on behind the marker just found, so an occurrence is not counted twice.
    for (std::size_t pos = i_fileText.find(marker); pos != std::string::npos;
         pos = i_fileText.find(marker, pos + marker.size()))
        ++count;
    // Three events give six occurrences and thus 3. The division rounds down, so a text cut off
    // after two whole events and the begin line of a third gives 5 / 2 = 2.
    return count / 2;
}

int showCloudCalFileDescription(std::span<const CloudEntryDescription> i_catalogue, int i_entryIndex,
                                const std::string& i_fileText, bool i_showNote, const std::string& i_note)
{
    std::string text("Kurzbeschreibung der von Ihnen in der Zandrel-Cloud ausgewählten Kalenderdatei:\n\n\n"_w1252);
    // The sign is tested before the cast, because the comparison with size() is unsigned.
    if (i_entryIndex >= 0 && static_cast<std::size_t>(i_entryIndex) < i_catalogue.size())
        text += entryText(i_catalogue[static_cast<std::size_t>(i_entryIndex)]);
    const int numEvents = countCloudFileEvents(i_fileText);
    text += "Anzahl der enthaltenen Events:   " + intToStr(numEvents) + (numEvents == 1 ? " Event" : " Events");
    text += "\n\n";
    // Either branch leaves three line feeds before the accuracy notice: the note brings its own
    // three, while the single one without a note adds to the two appended above.
    text += i_showNote && !i_note.empty() ? "Hinweis zu dieser Datei:   " + i_note + "\n\n\n" : std::string("\n");
    text += accuracyNotice;
    return showHintNotice("Kurzbeschreibung für importierbare Kalenderdatei aus der Zandrel-Cloud"_w1252, text, 980,
                          680);
}

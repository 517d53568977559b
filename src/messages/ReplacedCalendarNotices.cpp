/*
 * Tells the user what became of a calendar file that another one replaces: either its former
 * content was kept as a copy, or no copy could be made and the file stays. The two boxes that
 * report success end with the text of keptCopyText.
 */
#include "messages/ReplacedCalendarNotices.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"

// Starts in the middle of a sentence, so the caller's text has to end with "ist " or the like.
std::string keptCopyText(const std::string& i_copyPath)
{
    std::string text = "aufbewahrt als\n\n" + i_copyPath;
    text += "\n\nÜber \"Datei \\ Öffnen\" können Sie die aufbewahrte Kopie wiederherstellen oder selbst "
            "öffnen."_w1252;
    return text;
}

// The title comes from the caller, as several operations share this box.
void showReplacedCopyFailed(const std::string& i_targetPath, const std::string& i_title)
{
    std::string text = "Von der Kalenderdatei\n\n" + i_targetPath;
    text += "\n\nkonnte keine Kopie angelegt werden. Damit ihr jetziger Stand nicht verloren geht, wird sie nicht "
            "ersetzt.\n\nBitte prüfen Sie den Ordner der Sicherungen (freier Speicherplatz, Schreibrechte)."_w1252;
    showMsgBoxDialog(i_title, text, 720, 480, false, false, NORMAL_MBKIND);
}

void showNewCalendarReplacedKept(const std::string& i_targetPath, const std::string& i_keptCopy)
{
    std::string text = "Die Kalenderdatei\n\n" + i_targetPath;
    text += "\n\nist jetzt eine neue, leere Kalenderdatei. Ihr vorheriger Stand ist "_w1252;
    text += keptCopyText(i_keptCopy);
    showMsgBoxDialog("Neue Kalenderdatei angelegt", text, 720, 480, false, false, NORMAL_MBKIND);
}

void showChosenPlaceReplacedKept(const std::string& i_targetPath, const std::string& i_keptCopy)
{
    std::string text = "Die Datei\n\n" + i_targetPath;
    text += "\n\nwird jetzt mit Ihren Kalenderdaten überschrieben. Ihr vorheriger Stand ist "_w1252;
    text += keptCopyText(i_keptCopy);
    showMsgBoxDialog("Datei im ausgewählten Ordner ersetzt"_w1252, text, 720, 480, false, false, NORMAL_MBKIND);
}

/*
 * Composes the German messages about the copy of a calendar's last state and shows most of them
 * itself. Two functions only return a reason for the caller to build into a longer text; the
 * others end in a message box and return nothing. Three boxes report a copy that was kept and let
 * keptCopyText finish their last sentence, while the fourth reports a failed save and reuses one
 * of the two reasons. No file is written here, so the copying has to be settled before a box is
 * shown.
 */
#include "messages/LastStateCopyNotices.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "messages/ReplacedCalendarNotices.h"
#include "settings/ProgNameTexts.h"

// The first word is a pronoun for the calendar file, so the text placed before it has to name that
// file, as showLastStateNotKeptAtChosenPlace does.
std::string lastStateNotKeptReason(const std::string& i_lastStatePath)
{
    std::string reason = "Sie fehlt, und die Kopie ihres letzten Stands \"" + i_lastStatePath;
    reason += "\", die Zandrel nicht wiederherstellen konnte, hält die letzten Daten Ihrer Events. Sie "
              "konnte nicht als Sicherung aufbewahrt werden, und das erste Speichern würde sie ersetzen."_w1252;
    return reason;
}

// Opens with the same pronoun for the calendar file and needs the same kind of introduction.
// Unlike the other reason it speaks of a file that exists but was changed, so the two cannot be
// exchanged.
std::string lastSavedStateNotKeptReason(const std::string& i_lastStatePath)
{
    std::string reason("Sie wurde seit dem letzten Speichern ersetzt oder geändert, und Ihre Wahl zwischen ihr "
                       "und der Kopie des zuletzt hier gespeicherten Stands \""_w1252);
    reason += i_lastStatePath;
    reason += "\" konnte nicht ausgeführt werden, weil keine Sicherung angelegt werden konnte. Das erste Speichern "
              "würde diese Kopie ersetzen."_w1252;
    return reason;
}

void showLastStateCopyKept(const std::string& i_calFilePath, const std::string& i_lastStatePath,
                           const std::string& i_copyPath)
{
    std::string text = "Die Kalenderdatei\n\n" + i_calFilePath;
    text += "\n\nfehlt. Die Kopie ihres letzten Stands \"" + i_lastStatePath;
    text += "\" hält die letzten Daten ihrer Events. Bevor Zandrel unter diesem Namen eine Kalenderdatei "
            "schreibt, ist sie "_w1252;
    // The sentence is still open after its verb and the trailing space; keptCopyText supplies the
    // rest, so the wording on both sides has to fit together.
    text += keptCopyText(i_copyPath);
    showMsgBoxDialog("Letzten Stand einer fehlenden Kalenderdatei aufbewahrt", text, 720, 460, false, false,
                     NORMAL_MBKIND);
}

void showLastSavedStateKept(const std::string& i_calFilePath, const std::string& i_copyPath)
{
    std::string text = "Die Kalenderdatei\n\n" + i_calFilePath;
    text += "\n\nbleibt, wie sie ist. Der Stand, den Zandrel hier zuletzt gespeichert hat, ist "_w1252;
    text += keptCopyText(i_copyPath);
    showMsgBoxDialog("Zuletzt gespeicherten Stand aufbewahrt", text, 720, 440, false, false, NORMAL_MBKIND);
}

void showLastStateOfReplacedFileKept(const std::string& i_calFilePath, const std::string& i_lastStatePath,
                                     const std::string& i_copyPath)
{
    std::string text = "Die Kalenderdatei\n\n" + i_calFilePath;
    text += "\n\nist nicht mehr die, die Zandrel dort zuletzt gespeichert hat. Die Kopie des letzten Stands \"" +
            i_lastStatePath;
    text += "\" hält die Daten der Events von damals. Bevor Zandrel sie für die jetzige Kalenderdatei erneuert, "
            "ist sie "_w1252;
    text += keptCopyText(i_copyPath);
    showMsgBoxDialog("Letzten Stand einer ersetzten Kalenderdatei aufbewahrt", text, 720, 460, false, false,
                     NORMAL_MBKIND);
}

void showLastStateNotKeptAtChosenPlace(const std::string& i_calFilePath, const std::string& i_lastStatePath)
{
    std::string text = "Die Kalenderdatei\n\n" + i_calFilePath + "\n\nkann nicht geschrieben werden: ";
    // Follows directly on the colon, and the file named just above is what its opening pronoun
    // refers to.
    text += lastStateNotKeptReason(i_lastStatePath);
    text += "\n\nIhre Kalenderdaten wurden daher dort NICHT gespeichert. Sie bleiben in diesem Fenster, und "
            "Zandrel versucht nach Ihrer nächsten Änderung erneut zu speichern; wählen Sie dann einen anderen "
            "Ordner."_w1252;
    showMsgBoxDialog(applicationNameStr, text, 720, 460, false, false, NORMAL_MBKIND);
}

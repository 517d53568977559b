/*
 * Words the message boxes around restoring a backup: the refusal, the question and the
 * confirmation. The functions assemble a text and show it but touch no file themselves, so the
 * replacement has to happen between askReplaceByRestore and showRestoreDone. Literals with umlauts
 * carry _w1252, while plain ASCII ones need no conversion.
 */
#include "messages/BackupRestoreNotices.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/ProgNameTexts.h"

void showRestoreRefused(const std::string& i_backupPath, const std::string& i_reason)
{
    std::string text = "Die Sicherung\n\n" + i_backupPath + "\n\nkann nicht wiederhergestellt werden:\n\n" + i_reason;
    text += "\n\nIhre Kalenderdatei bleibt unverändert."_w1252;
    showMsgBoxDialog("Wiederherstellen nicht möglich"_w1252, text, 720, 480, false, false, NORMAL_MBKIND);
}

std::string oldFormatRestoreReason()
{
    // Whole sentences without blank lines around them, fit to be passed as the i_reason of
    // showRestoreRefused, which sets the reason apart itself.
    return std::string("Sie hat eine alte Datenformatversion (1.3 oder älter), die Zandrel nur beim Öffnen in das aktuelle "
           "Datenformat umwandelt. Kopieren Sie die Sicherung dazu an einen Ort außerhalb der Sicherungsordner und "
           "öffnen Sie die Kopie über \"Datei \\ Öffnen\"."_w1252);
}

bool askReplaceByRestore(const std::string& i_targetPath, const std::string& i_backupPath)
{
    std::string text = "Die Kalenderdatei\n\n" + i_targetPath + "\n\nwird durch die Sicherung\n\n" + i_backupPath;
    text += "\n\nersetzt. Ihr jetziger Stand bleibt vorher als Kopie im Ordner der dauerhaften Sicherungen "
            "erhalten; Zandrel nennt Ihnen danach ihren Namen.";
    // Consent is IDYES_MBRESULT alone. Any other result counts as a no, so a box left in some
    // other way does not lead to a replacement.
    return askWithoutCheckBox("Kalenderdatei durch die Sicherung ersetzen?", text, 720, 480, "   Ersetzen   ",
                              "Abbrechen", true, true, 2) == IDYES_MBRESULT;
}

void showRestoreDone(const std::string& i_targetPath, const std::string& i_backupPath, int i_numEvents,
                     const std::string& i_keptCopy)
{
    std::string text = "Die Kalenderdatei\n\n" + i_targetPath;
    text += "\n\nenthält jetzt die "_w1252;
    text += std::to_string(i_numEvents);
    text += " Events der Sicherung\n\n" + i_backupPath;
    // Without a kept copy the whole paragraph is dropped, so its heading does not stand above an
    // empty name.
    if (!i_keptCopy.empty())
        text += "\n\nIhr vorheriger Stand ist aufbewahrt als\n\n" + i_keptCopy;
    showMsgBoxDialog("Kalenderdatei wiederhergestellt", text, 720, 480, false, false, NORMAL_MBKIND);
}

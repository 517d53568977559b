/*
 * Decides, by whether the backup copy succeeded, between two ends: the texts in memory are cut,
 * reported and marked for saving, or nothing is touched and a notice says why.
 */
#include "system/TextFieldLimitBackup.h"

#include "fileformats/EventFile.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "store/OverlongEventTexts.h"

#include <string>

namespace {

// Without a backup nothing is cut: the user learns why the over-long texts stay as they are.
void showTextsKeptWholeNotice(int i_count, const std::string& i_backupPath)
{
    const std::string events = i_count == 1 ? "1 Event" : intToStr(i_count) + " Events";
    const std::string text =
        "Die Textfelder von " + events +
        std::string(" sind länger, als Zandrel sie bearbeiten kann.\n\n"
                    "Bevor sie gekürzt werden, muss eine Sicherungskopie der Kalenderdatei angelegt werden. "
                    "Diese Sicherungskopie konnte nicht geschrieben werden:\n\n"_w1252) +
        i_backupPath +
        std::string("\n\nDie Texte wurden deshalb NICHT gekürzt, die Kalenderdatei bleibt, wie sie ist. Bitte sorgen "
                    "Sie dafür, dass der Sicherungsordner beschreibbar ist; beim nächsten Öffnen der Kalenderdatei "
                    "wird die Sicherung erneut versucht."_w1252);
    showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), text, 760, 480, true, true, NORMAL_MBKIND);
}

}  // namespace

void limitEventTextFieldLengthsWithBackup(int i_count)
{
    // Handed to the copy to be filled, then shown in either message box, so that the user can see
    // which backup place is meant.
    std::string backupPath;
    const bool isBackedUp = copyDataFileToBackupFolder(backupPath, "-beforeLimitingTextFldLen") == BackupResult::done;
    if (!isBackedUp) {
        // No text is limited when the backup fails, so both counts of limited texts go back to 0
        // before the notice.
        numJsonEventsTextLimited = 0;
        numIcalEventsTextLimited = 0;
        showTextsKeptWholeNotice(i_count, backupPath);
        return;
    }
    if (curDocBase != nullptr)
        limitOverlongEventTexts(*curDocBase);
    showTextLengthLimitReport(i_count, backupPath);
    // Only the events in memory have been cut up to here; this mark makes the next save carry the
    // cut into the file.
    markEventDataModified();
}

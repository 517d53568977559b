/*
 * Builds and shows the German messages for two findings about a calendar file: one that is refused
 * as damaged, and one that is loaded but announces another number of events. For a damaged file
 * the text is put together from the path, the reason, the counts, the fate of the copy and fixed
 * texts of the text store. The copy is attempted before any text is built, because its error code
 * decides which paragraph appears.
 */
#include "store/DamagedCalendarFile.h"

#include "fileformats/CalendarFileDamage.h"
#include "foundation/AsidePath.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/SystemErrorText.h"
#include "foundation/textstore/StringMgr.h"
#include "store/CheckedFileCopy.h"

#include <filesystem>
#include <system_error>

namespace {

// "Die Kalenderdatei ist möglicherweise beschädigt. Sie wird deshalb NICHT geladen und
// Änderungen werden NICHT gespeichert.", the advice to open a backup, and the promise not to
// overwrite the file.
constexpr int notLoadedTextNum = 251;
constexpr int adviceTextNum = 256;
constexpr int notOverwrittenTextNum = 257;

// Gives up to three lines: 12 announced, 10 event lines and 9 whole events fill all three, while
// -1 announced leaves out the first.
std::string countsText(const CalendarFileDamage& i_damage, int i_numAnnounced, int i_numEventLines)
{
    // A negative count of whole entries drops the entire block, the announced number and the line
    // count included.
    if (i_damage.getNumWholeEntries() < 0)
        return {};
    std::string text;
    if (i_numAnnounced >= 0)
        text += std::string("Im Dateikopf angekündigte Events: "_w1252) + intToStr(i_numAnnounced) + "\n";
    text += "Event-Zeilen in der Datei: " + intToStr(i_numEventLines) + "\n";
    text += std::string("Vollständig lesbare Events: "_w1252) + intToStr(i_damage.getNumWholeEntries()) + "\n\n";
    return text;
}

// Where the copy is, or why there is none.
std::string copyText(const std::filesystem::path& i_copy, const std::error_code& i_error)
{
    if (!i_error)
        return std::string("Die Datei wurde unverändert kopiert nach:\n\""_w1252) + fromFsPath(i_copy) + "\"\n\n";
    return std::string("Eine Kopie der Datei konnte NICHT angelegt werden. Als Ursache wurde vom System "
                       "zurückgegeben:\n\n\""_w1252) +
           systemErrorText(i_error) + "\"\n\n";
}

}  // namespace

void reportDamagedCalendarFile(const std::string& i_path, const CalendarFileDamage& i_damage, int i_numAnnounced,
                               int i_numEventLines)
{
    const std::filesystem::path file = toFsPath(i_path);
    const std::filesystem::path copy = makeAsidePath(file, "damaged");
    std::error_code copyError;
    // The result is not tested here: copyError carries it into copyText, and a failed copy must
    // not keep the user from being told.
    copyFileChecked(file, copy, copyError);

    const StringMgr& texts = theStringMgr();
    std::string text = "Die Kalenderdatei\n\"" + i_path + "\"\n";
    text += "kann nicht vollständig gelesen werden.\n\n"_w1252;
    text += i_damage.getReason() + "\n\n";
    text += countsText(i_damage, i_numAnnounced, i_numEventLines);
    text += std::string(texts.getStr(notLoadedTextNum)) + "\n\n";
    text += copyText(copy, copyError);
    // The promise not to overwrite comes before the advice, against the order of their numbers.
    text += std::string(texts.getStr(notOverwrittenTextNum)) + "\n" + texts.getStr(adviceTextNum);
    showMsgBoxDialog("Kalenderdatei beschädigt"_w1252, text, 750, 520, false, false, NORMAL_MBKIND);
}

void reportDifferingEventCount(const std::string& i_path, int i_numAnnounced, int i_numRead)
{
    std::string text = "Die Kalenderdatei\n\"" + i_path + "\"\n";
    text += std::string("kündigt in ihrem Dateikopf "_w1252) + intToStr(i_numAnnounced) +
            std::string(" Events an, enthält aber "_w1252) + intToStr(i_numRead) +
            std::string(" vollständige Events.\n\n"_w1252);
    // Repeats i_numRead, not the announced number, since this is how many events were loaded.
    text += "Alle " + intToStr(i_numRead) +
            std::string(" Events wurden geladen. Beim nächsten Speichern wird die richtige Zahl in die Datei "
                        "geschrieben."_w1252);
    showMsgBoxDialog("Zahl der Events in der Kalenderdatei", text, 640, 400, false, false, NORMAL_MBKIND);
}

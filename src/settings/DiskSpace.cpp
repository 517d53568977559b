/*
 * Checks before a save whether the target's drive has room and, when it has not, leads the user
 * through the choices. Both kinds of save judge the room by hasFreeBytes, as present file size
 * plus a margin, and share diskFullQuestionOpen, so that a settings save arriving while a box is
 * up backs off. The handlers write no calendar or settings file themselves: they return a number,
 * and the caller saves, retries or gives up by it.
 */
#include "settings/DiskSpace.h"

#include "foundation/FileSystemNames.h"
#include "foundation/Cp1252.h"
#include "foundation/FileBehindLink.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScopedFlag.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/DiskSpaceProbe.h"
#include "settings/DataFileDialog.h"
#include "settings/SettingsAtStart.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// A full-drive question (of the settings or of the calendar save) is open: a second save must not
// put its own box over it meanwhile. GUI thread only.
bool diskFullQuestionOpen = false;

std::filesystem::path settingsFilePath()
{
    return toFsPath(settingsFilePathStr);
}

// The drive of a file, named by the folder the user knows it under.
std::string driveNameOf(const std::filesystem::path& i_file)
{
    return fromFsPath(platform::diskSpaceProbe().mountPoint(i_file));
}

// The file's size, 0 for a missing file.
std::uint64_t presentSizeOf(const std::filesystem::path& i_file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(i_file, error);
    // Any error counts as size 0, not just a missing file; the need then shrinks to the bare
    // margin.
    return error ? 0 : size;
}

// Whether the filesystem of i_file has room for the file's present size plus i_margin.
bool hasRoomFor(const std::filesystem::path& i_file, std::uint64_t i_margin)
{
    // A settings file of 10000 bytes with the margin of 65536 needs more than 75536 free bytes.
    return hasFreeBytes(i_file, presentSizeOf(i_file) + i_margin);
}

constexpr std::string_view calendarDataName = "Zandrel-Kalenderdaten";

// The pieces with umlauts carry _w1252 because the whole is a Windows-1252 program text; i_drive
// already comes in that form from fromFsPath. A new piece with an umlaut needs the suffix too.
std::string dataDiskFullText(const std::string& i_drive)
{
    const std::string_view data = calendarDataName;
    const std::string drive = "\"" + i_drive + "\"";
    std::string text = "Auf Ihrem Laufwerk " + drive + " scheint nicht mehr genug Speicherplatz frei zu sein, um die ";
    text += data;
    text += " dort zu speichern!\n\nBitte wählen Sie entweder\n\n"_w1252;
    text += "1. (NICHT EMPFOHLEN) im nachfolgenden Auswahldialog einen anderen Pfad zum Speichern der ";
    text += data;
    text += " aus oder\n\n2. (EMPFOHLEN) schaffen Sie Platz auf Laufwerk " + drive;
    text += " und wählen Sie dann im Auswahldialog erneut die bisherige Datei auf Laufwerk "_w1252;
    text += drive;
    text += " für die "_w1252;
    text += data;
    text += " aus.\n\nWir raten Ihnen klar zur Option 2 d.h. ERST PLATZ ZU SCHAFFEN und DANN DEN BISHERIGEN PFAD ZU "
            "BESTÄTIGEN, weil dadurch der Pfad für Ihre "_w1252;
    text += data;
    text += " nicht verändert wird und Ihnen somit beim nächsten Start alle Zandrel-Daten wieder sofort zur "
            "Verfügung stehen.\n\n"_w1252;
    text += "Bei Option 1 dagegen müssen Sie nach Beenden von Zandrel entweder die anderswo gespeicherten Daten "
            "wieder an den ursprünglichen Platz zurückkopieren oder Sie müssen in Zandrel beim nächsten Start ggf. "
            "per \"Datei \\ Öffnen\" den Pfad, unter dem Sie die Daten jetzt speichern, explizit auswählen, um "
            "darauf zugreifen zu können."_w1252;
    return text;
}

// Shown for result 4 of handleDiskFullOnDataSave alone. It announces that the save is broken off,
// so the caller must not write after it.
std::string otherDriveFullText()
{
    return std::string("Auch auf Ihrem alternativ ausgewählten Laufwerk ist nicht mehr genug Speicherplatz frei, um "
                       "die Zandrel-Kalenderdaten dort zu speichern! Das Speichern wird daher nun zunächst "
                       "abgebrochen.\n\n"
                       "Sofern Sie weitere Kalenderdaten eingeben oder verändern, wird Zandrel erneut versuchen, die "
                       "Daten zu speichern. Sorgen Sie zuvor bitte für freien Speicherplatz durch Löschen oder "
                       "Verschieben nicht mehr benötigter Daten."_w1252);
}

// The numbers 1 and 2 in this text match the button captions in handleDiskFullOnSettingsSave;
// change them together.
std::string diskFullText()
{
    std::string text = "Auf Ihrem Laufwerk \"";
    text += driveNameOf(settingsFilePath());
    text += "\" scheint nicht mehr genug Speicherplatz frei zu sein, um die Konfigurationsdaten dort zu speichern!\n\n"
           "Bitte wählen Sie entweder\n\n"
           "1. \"Habe Platz geschaffen => Erneut speichern\", um das Speichern erneut zu versuchen, NACHDEM SIE "
           "WIEDER PLATZ AUF DEM LAUFWERK GESCHAFFEN HABEN.\n\n"
           "ACHTUNG: KLICKEN SIE ERST AUF BUTTON 1. NACHDEM SIE PLATZ GESCHAFFEN HABEN, denn wieder für freien "
           "Speicherplatz zu sorgen, DAS MÜSSEN SIE SELBST VORHER DURCHFÜHREN!\n\n"
           "2. \"Weiter ohne Speichern\", um fortzufahren, ohne die veränderten Konfigurationsdaten zu speichern."_w1252;
    return text;
}

}  // namespace

bool hasFreeBytes(const std::filesystem::path& i_file, std::uint64_t i_needed)
{
    const std::optional<std::uint64_t> freeBytes = platform::diskSpaceProbe().freeBytes(i_file);
    // An empty optional means the system could not tell, and passes. The comparison is strict:
    // with i_needed 75536, exactly 75536 free bytes fail and 75537 pass.
    return !freeBytes || *freeBytes > i_needed;
}

bool hasEnoughDiskSpace()
{
    if (settingsFilePathStr.empty())
        return true;
    return hasRoomFor(settingsFilePath(), settingsSaveMarginBytes);
}

// Unlike handleDiskFullOnSettingsSave, this does not test diskFullQuestionOpen on entry; a caller
// that can run while a box is up has to ask isDiskFullQuestionOpen first.
int handleDiskFullOnDataSave(const std::string& i_path, std::string& o_chosenPath)
{
    // Cleared before the first return, so that o_chosenPath holds a path with result 1 and is
    // empty with every other result.
    o_chosenPath.clear();
    if (i_path.size() < 2)
        return 0;
    const std::filesystem::path file = toFsPath(i_path);
    // A linked calendar is written into the file the link leads to: that file's drive needs the room.
    std::error_code ignored;
    // Falls back to the path itself when no file behind a link is found, so an unlinked calendar
    // is measured directly.
    const std::filesystem::path written = fileBehindLink(file, ignored).value_or(file);
    // Taken once from the present calendar file and used again for the chosen place, where the
    // same data would go. A file of 1000000 bytes needs more than 1262144 free bytes.
    const std::uint64_t needed = presentSizeOf(written) + dataSaveMarginBytes;
    if (hasFreeBytes(written, needed))
        return 0;
    const std::string drive = driveNameOf(written);
    const std::string programName = theStringMgr().getStr(programNameTextNum);
    // Declared before the first box and alive until the return, so it covers the message, the file
    // dialog and the second message. A settings save coming in meanwhile gets 1 from
    // handleDiskFullOnSettingsSave.
    const ScopedFlag question(diskFullQuestionOpen);
    showMsgBoxDialog(programName, dataDiskFullText(drive), 800, 600, false, false, NORMAL_MBKIND);

    // The dialog asks before it names an existing file: another calendar chosen here would be
    // written over.
    const std::string choice = chooseDataFileDialog(1, i_path, "*.qzv");
    // The length test also catches an empty answer, which thus counts as a cancelled choice.
    if (choice.size() < 2 || choice == dataFileDialogCancelled)
        return 2;
    // A user who made room and confirmed the old path also ends here: the result is then 1, not 0,
    // and o_chosenPath equals i_path.
    if (hasFreeBytes(toFsPath(choice), needed)) {
        o_chosenPath = choice;
        return 1;
    }
    // Both sides are mount points, so another folder on the same filesystem counts as the same
    // drive. No second message is shown for it.
    if (getDriveLetterCaseFolded(choice) == drive)
        return 3;
    showMsgBoxDialog(programName, otherDriveFullText(), 640, 427, false, false, NORMAL_MBKIND);
    return 4;
}

bool askWriteOverAtChosenPlace(const std::string& i_path)
{
    std::string text("Zandrel speichert Ihre Kalenderdaten im ausgewählten Ordner unter dem bisherigen Namen "
                     "Ihrer Kalenderdatei:\n\n"_w1252);
    text += i_path;
    text += "\n\nDort gibt es bereits eine Datei dieses Namens. Soll sie überschrieben werden?\n\n"
            "Mit \"Nicht speichern\" bleibt sie, wie sie ist; Zandrel versucht nach Ihrer nächsten Änderung "
            "erneut zu speichern."_w1252;
    bool unusedSetting = false;  // the question has no check box
    // Any answer but yes leaves the existing file alone.
    const int answer = showYesNoDlgBoundToSetting(theStringMgr().getStr(programNameTextNum), text, 640, 427,
                                                  "   Überschreiben   "_w1252, "Nicht speichern", false, true, "",
                                                  unusedSetting, false, 1);
    return answer == IDYES_MBRESULT;
}

// Goes by the mount point, whatever the name suggests: no letter is cut out and no case is
// changed. handleDiskFullOnDataSave compares the result with a name from driveNameOf, so both must
// keep the same form.
std::string getDriveLetterCaseFolded(const std::string& i_path)
{
    if (i_path.size() < 2)
        return {};
    return driveNameOf(toFsPath(i_path));
}

bool isDiskFullQuestionOpen()
{
    return diskFullQuestionOpen;
}

int handleDiskFullOnSettingsSave()
{
    // Tested before the room, so that a save during an open question returns 1 without asking the
    // system.
    if (diskFullQuestionOpen)
        return 1;
    if (hasEnoughDiskSpace())
        return 0;
    const ScopedFlag question(diskFullQuestionOpen);
    bool unusedSetting = false;  // the question has no check box
    const int answer = showYesNoDlgBoundToSetting(theStringMgr().getStr(programNameTextNum), diskFullText(), 800, 560,
                                                  "1. Habe Platz geschaffen => Erneut speichern",
                                                  "2. Weiter ohne Speichern", false, true, "", unusedSetting, false, 1);
    // Anything but no means try again. The room is not measured anew here: after 2 the caller has
    // to call again, which repeats the check and, if need be, the question.
    return answer == IDNO_MBRESULT ? 3 : 2;
}

#include "settings/DiskSpace.h"

#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Utf8Conv.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/DiskSpaceProbe.h"
#include "settings/SettingsAtStart.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace {


// The question below is open; a second save must not ask again meanwhile. GUI thread only.
bool diskFullDialogOpen = false;

std::filesystem::path settingsFilePath()
{
    return cp1252ToUtf8Plain(settingsFilePathStr);
}

// The drive of a file, named by the folder the user knows it under.
std::string driveNameOf(const std::filesystem::path& i_file)
{
    return utf8ToCp1252Plain(platform::diskSpaceProbe().mountPoint(i_file).string());
}

// Whether the filesystem of i_file has room for the file's present size plus i_margin; true when
// the system cannot tell.
bool hasRoomFor(const std::filesystem::path& i_file, std::uint64_t i_margin)
{
    const std::optional<std::uint64_t> freeBytes = platform::diskSpaceProbe().freeBytes(i_file);
    if (!freeBytes)
        return true;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(i_file, error);
    return *freeBytes >= (error ? 0 : size) + i_margin;
}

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

bool hasEnoughDiskSpace()
{
    if (settingsFilePathStr.empty())
        return true;
    return hasRoomFor(settingsFilePath(), settingsSaveMarginBytes);
}

int handleDiskFullOnDataSave(const std::string& i_path)
{
    const std::filesystem::path file = cp1252ToUtf8Plain(i_path);
    if (i_path.size() < 2 || hasRoomFor(file, dataSaveMarginBytes))
        return 0;
    std::string text = "Auf Ihrem Laufwerk \"";
    text += driveNameOf(file);
    text += "\" ist nicht mehr genug Speicherplatz frei, um die Zandrel-Kalenderdaten dort zu speichern! Das "
            "Speichern wird daher nun zunächst abgebrochen.\n\n"
            "Sofern Sie weitere Kalenderdaten eingeben oder verändern, wird Zandrel erneut versuchen, die Daten zu "
            "speichern. Sorgen Sie zuvor bitte für freien Speicherplatz durch Löschen oder Verschieben nicht mehr "
            "benötigter Daten."_w1252;
    showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), text, 640, 427, false, false, NORMAL_MBKIND);
    return 2;
}

int handleDiskFullOnSettingsSave()
{
    if (diskFullDialogOpen)
        return 1;
    if (hasEnoughDiskSpace())
        return 0;
    diskFullDialogOpen = true;
    bool unusedSetting = false;  // the question has no check box
    const int answer = showYesNoDlgBoundToSetting(theStringMgr().getStr(programNameTextNum), diskFullText(), 800, 560,
                                                  "1. Habe Platz geschaffen => Erneut speichern",
                                                  "2. Weiter ohne Speichern", false, true, "", unusedSetting, false, 1);
    diskFullDialogOpen = false;
    return answer == IDNO_MBRESULT ? 3 : 2;
}

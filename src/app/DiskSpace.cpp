/*
 * Compares the free bytes on the settings file's drive with what a save needs and, when they fall
 * short, asks the user whether to try again or go on without saving. The handler only returns a
 * code; the saving itself is left to its caller. The path is held in Windows-1252 and converted to
 * UTF-8 for the filesystem calls.
 */
#include "app/DiskSpace.h"

#include "app/SettingsAtStart.h"
#include "dialogs/MessageBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/Utf8Conv.h"
#include "platform/DiskSpaceProbe.h"
#include "foundation/textstore/StringMgr.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace {

constexpr int programNameTextNum = 326;

// The question below is open; a second save must not ask again meanwhile. GUI thread only.
bool diskFullDialogOpen = false;

std::filesystem::path settingsFilePath()
{
    return cp1252ToUtf8Plain(settingsFilePathStr);
}

std::string diskFullText()
{
    // The drive is named by the folder the user knows it under.
    const std::filesystem::path mount = platform::diskSpaceProbe().mountPoint(settingsFilePath());
    // The message is Windows-1252 text, so the UTF-8 mount path is converted back before it is
    // inserted.
    const std::string drive = utf8ToCp1252Plain(mount.string());
    std::string text = "Auf Ihrem Laufwerk \"";
    text += drive;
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
    const std::filesystem::path file = settingsFilePath();
    const std::optional<std::uint64_t> freeBytes = platform::diskSpaceProbe().freeBytes(file);
    // An unknown amount of free space counts as enough, so a failed probe does not hold up a save.
    if (!freeBytes)
        return true;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A size that cannot be read, as before the first save, counts as 0. A file of 10000 bytes
    // needs 10000 + 65536 = 75536 free bytes, and exactly that many is enough.
    return *freeBytes >= (error ? 0 : size) + settingsSaveMarginBytes;
}

int handleDiskFullOnSettingsSave()
{
    // Tested before the space, so a call during the open question gets 1 even if room has been
    // made meanwhile.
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

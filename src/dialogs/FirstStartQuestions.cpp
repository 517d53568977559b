/*
 * Asks which settings to use when the program runs apart from its installation, and reports at a
 * first start which files were found. The report looks for the settings file in two places,
 * repairs the calendar file's path from that result and only then checks for the calendar file.
 * The paths are shared globals, and the repair may change evDataFileFullPathStr for the rest of
 * the program. A failure to create a folder is shown to the user but does not stop the report.
 */
#include "dialogs/FirstStartQuestions.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFilePaths.h"
#include "system/ShellFolders.h"

#include <filesystem>
#include <system_error>

namespace {

// Number of the text that holds the registry key's name, not the key itself.
constexpr int programRegKeyTextNum = 386;

std::string usbStickQuestionText(const std::string& i_foundConfigPath, const std::string& i_programFolder)
{
    // The file system of the home folder stands where Windows speaks of drive C:.
    std::string text("Zandrel wurde nicht vom Datenträger Ihres persönlichen Ordners aus gestartet aber "
                     "gleichzeitig wurde eine vorhandene Konfigurationsdatei im Pfad "_w1252);
    text += inQuotes(i_foundConfigPath) + " gefunden!\n\n";
    text += "Haben Sie Zandrel nur auf einen anderen Datenträger verschoben oder an anderer Stelle neu "
            "installiert und sollen die bestehenden Konfigurationsdaten und - sofern vorhanden - Eventdaten aus dem "
            "obigen Pfad geladen werden, so wählen Sie bitte \"VORHANDENE NUTZEN\".\n\n"_w1252;
    text += "Haben Sie Zandrel dagegen von einem Wechselmedium wie z.B. einem USB-Stick aus gestartet und "
            "möchten Sie eine neue Konfigurations-"_w1252;
    // The sentence is put together around this word: without a calendar file in the program's
    // folder it reads "Konfigurations- und Kalender-Datei", otherwise "Konfigurations-Datei". That
    // is why the part before ends in a hyphen and the next begins with "Datei" without a space.
    if (!fileExists(joinPath(i_programFolder, evDataFileNameStr)))
        text += " und Kalender-";
    text += "Datei im Verzeichnis " + inQuotes(i_programFolder) + " anlegen, von dem aus dieses Programm gestartet wurde,";
    text += " so wählen Sie \"NEUE AUF USB-STICK ANLEGEN\".\n\n"_w1252;
    text += "Um das Programm zu beenden, drücken Sie die ESC-Taste."_w1252;
    return text;
}

// Where the settings file may already be.
struct SettingsFileFound {
    bool here = false;          // at the settings path chosen for this start
    bool inRegistry = false;    // in the folder the registry names
    std::string registryPath;   // that file's path; empty when the registry names no folder
};

// Looks in both places independently, so here and inRegistry can both be true; callers decide
// which one goes first.
SettingsFileFound findSettingsFile()
{
    SettingsFileFound found;
    found.here = fileExists(settingsFilePathStr);
    const std::string regFolder = getRegStrValue(platform::HKEY_CURRENT_USER,
                                                 theStringMgr().getStr(programRegKeyTextNum), "configDataPath");
    // Without a folder from the registry there is no second place to look.
    if (!regFolder.empty()) {
        // Keeps the file name of the current settings path and changes only the folder: with
        // /a/x.ini and the registry folder /b this gives /b/x.ini.
        found.registryPath = joinPath(regFolder, getFileNamePart(settingsFilePathStr));
        found.inRegistry = fileExists(found.registryPath);
    }
    return found;
}

void reportFolderNotMade(const std::string& i_folder)
{
    std::string text = "Das Verzeichnis " + inQuotes(i_folder);
    text += " für die Kalenderdatei konnte nicht angelegt werden.\n\n"
            "Bitte prüfen Sie, ob der Pfad gültig ist und ob Sie dort Schreibrechte haben."_w1252;
    showAppMsgBox(text, 640, 400);
}

// Makes the calendar file's folder when it is missing, or gives a path without a folder one.
void repairCalendarFilePath(const SettingsFileFound& i_settings)
{
    const std::string dir = getDirPart(evDataFileFullPathStr);
    if (dirExists(dir))
        return;
    // The path names a folder that is missing: create it with all its parents. The path itself
    // stays as it is, even when that fails.
    if (!dir.empty()) {
        std::error_code error;
        // With the error code the call does not throw. Its bool result is no use here, as it is
        // also false when the folder already existed, so dirExists confirms the outcome.
        std::filesystem::create_directories(toFsPath(dir), error);
        if (error || !dirExists(dir))
            reportFolderNotMade(dir);
        return;
    }
    // Here the path is a bare file name. The folder of the settings file in use comes first, so
    // that both files end up side by side.
    std::string folder;
    if (i_settings.here)
        folder = getDirPart(settingsFilePathStr);
    else if (i_settings.inRegistry)
        folder = getDirPart(i_settings.registryPath);
    else
        folder = getRegAppDataPathStr();
    // If no folder is known, the bare file name stays.
    if (!folder.empty())
        evDataFileFullPathStr = joinPath(folder, evDataFileNameStr);
}

}  // namespace

// Hands on the message box's result unchanged, so the values 6, 7 and 2 named in the header come
// straight from it.
int askUsbStickParallelToInstallation(const std::string& i_foundConfigPath, const std::string& i_programFolder)
{
    return showYesNoDlgWithCheckBox("   Zandrel USB-Stick-Betrieb parallel zu Festinstallation?",
                                    usbStickQuestionText(i_foundConfigPath, i_programFolder), 780, 600, false,
                                    " Vorhandene nutzen ", " Neue auf USB-Stick anlegen ", true);
}

void checkAndReportRegCfgDataPath(const std::string& i_chosenFolder)
{
    const StringMgr& texts = theStringMgr();
    // Text 604 stands for a file that exists, 605 for one that does not.
    const auto foundOrNew = [&texts](bool i_exists) { return texts.getStr(i_exists ? 604 : 605); };

    std::string report = texts.getStr(602) + i_chosenFolder + texts.getStr(603) + texts.getStr(606);
    // One search serves both the report and the repair, so the two cannot disagree.
    const SettingsFileFound settings = findSettingsFile();
    report += getFileNamePart(settingsFilePathStr) + foundOrNew(settings.here || settings.inRegistry) +
              texts.getStr(607);

    // Has to run before the calendar file is looked up in the next statement, as it may give the
    // path another folder.
    repairCalendarFilePath(settings);
    report += evDataFileNameStr + foundOrNew(fileExists(evDataFileFullPathStr)) + "\n" + texts.getStr(608) +
              "\n\n" + texts.getStr(609) + "\n" + texts.getStr(610) + "\n\n" + texts.getStr(611) + "\n\n" +
              texts.getStr(612);
    showMsgBoxDialog(applicationNameStr, report, 850, 605, false, false, NORMAL_MBKIND);
}

#include "app/DataFileSearch.h"

#include "app/DataFileChoice.h"
#include "foundation/Cp1252.h"
#include "foundation/FileChecks.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFileProbe.h"
#include "store/CalendarFilePaths.h"
#include "store/ChecksumFile.h"
#include "system/DetectedPathTypes.h"

namespace {

std::string askAtEveryStart()
{
    std::string candidate;
    while (candidate.size() < 4 || !fileExists(candidate) || candidate.find(".qzv") == std::string::npos)
        candidate = chooseNewOrExistingDataFile(
            "Bitte wählen Sie manuell eine vorhandene *.qzv-Kalenderdatei aus oder legen Sie eine neue an!"_w1252);
    setDetectedDataFilePathType("by config file (manual user dialog choice)");
    return candidate;
}

// Whether the stored file exists or could be put back; records how it was found.
bool isStoredFileUsable(const std::string& i_path, const std::string& i_decisionText)
{
    if (i_path.empty())
        return false;
    if (fileExists(i_path)) {
        setDetectedDataFilePathType(i_decisionText);
        return true;
    }
    return acceptDataFileIfUsable(i_path, i_decisionText, setDetectedDataFilePathType);
}

std::string_view lastUsedGoneQuestion()
{
    return "Die zuletzt geöffnete Datei mit Ihren Eventdaten konnte nicht mehr gefunden werden!\n\nBitte geben Sie "
           "an, ob Sie manuell den Pfad für eine vorhandene Kalenderdatei auswählen möchten oder ob Sie eine neue, "
           "leere Kalenderdatei anlegen möchten:\n\n"_w1252;
}

// Missing, and without a last-state pair from which the start's check would put it back. A copy
// that fails its own checksum (a save cut between the copy and its checksum leaves one) is no way
// back: the check does not use it.
bool isCalendarGone(const std::string& i_path)
{
    if (fileExists(i_path))
        return false;
    const std::string lastState = lastStateFilePath(i_path);
    const std::string digest = computeFileDigestHex(lastState);
    return digest.empty() || digest != readChecksumOfFile(lastState);
}

// The calendar beside the settings. Settings of a run that wrote a calendar (every write notes
// it, and a start writes a calendar it finds missing at once) tell that it was there: gone since,
// the file used last is taken when it is there (a file chosen at the question below, whose path
// the settings keep as the last used, so that the question is not asked again), else the question
// of a gone last-used file is asked, never an empty calendar put in its place without a word. A
// first start, or settings of a run that never wrote a calendar, ask nothing.
std::string findBesideSettings()
{
    const std::string path = evDataFileFullPathStr;
    if (!settingsFileWasRead || !CfgVars::firstDataSaveDone || !isCalendarGone(path))
        return path;
    const std::string lastUsed = CfgVars::lastOpenNewEvDataFilePath;
    if (lastUsed != path && isStoredFileUsable(lastUsed, "by config file (last used)"))
        return lastUsed;
    return chooseNewOrExistingDataFile(lastUsedGoneQuestion(), path);
}

std::string findLastUsed()
{
    const std::string lastUsed = CfgVars::lastOpenNewEvDataFilePath;
    if (isStoredFileUsable(lastUsed, "by config file (last used)"))
        return lastUsed;
    const std::string chosen = chooseNewOrExistingDataFile(lastUsedGoneQuestion(), lastUsed);
    setDetectedDataFilePathType("by config file (manual choice as last used no more exists)");
    return chosen;
}

std::string fixedFileQuestion(const std::string& i_fixedPath)
{
    return std::string("Die in den den Optionen hinterlegte Kalenderdatei \"") + i_fixedPath +
           std::string("\" konnte nicht gefunden oder nicht geöffnet werden werden!\n\nBitte geben Sie an, ob Sie "
                       "manuell den Pfad für eine andere, vorhandene Kalenderdatei auswählen möchten oder ob Sie eine "
                       "neue, leere Kalenderdatei anlegen möchten.\n\nAlternativ können Sie mit < ESC > das Programm "
                       "beenden.\n\n"_w1252);
}

std::string fixedFileStoredNotice(const std::string& i_chosen)
{
    return std::string("Die von Ihnen ausgewählte Datei\n\n"_w1252) + i_chosen +
           std::string("\n\nwurde in den Optionen im Tab \"Starten, Beenden und Pfade\" unter \"immer folgende "
                       "verwenden\" gespeichert, um diese Datei auch künftig bei jedem Programmstart automatisch zu "
                       "öffnen."_w1252);
}

std::string findFixed()
{
    const std::string fixed = CfgVars::evDataFileFixFullPath;
    if (isStoredFileUsable(fixed, "by config file (fix path)"))
        return fixed;
    const std::string chosen = chooseNewOrExistingDataFile(fixedFileQuestion(fixed), fixed);
    CfgVars::evDataFileFixFullPath = chosen;
    // The notice tells that the choice is stored: the settings must be saved.
    markSettingsChanged();
    setDetectedDataFilePathType("by config file (manual choice as fix path no more exists)");
    showMsgBoxDialog(applicationNameStr, fixedFileStoredNotice(chosen), 600, 450, true, true, NORMAL_MBKIND);
    return chosen;
}

}  // namespace

std::string determineDataFilePath()
{
    switch (CfgVars::evDataFileSearchMode) {
    case 0: return findBesideSettings();
    case 1: return askAtEveryStart();
    case 2: return findLastUsed();
    case 3: return findFixed();
    default: return {};
    }
}

bool acceptDataFileIfUsable(const std::string& i_path, const std::string& i_decisionText,
                            void (*i_recordDecision)(const std::string&))
{
    std::string backupName;
    const int result = probeQzvFileHeader(i_path, backupName);
    const bool isUsable = result == MATCHES_PROBE || result == SCAN_PASSED_PROBE || result == RESTORED_PROBE;
    if (!isUsable || !fileExists(i_path))
        return false;
    i_recordDecision(i_decisionText);
    return true;
}

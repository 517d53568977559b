/*
 * Runs the later part of the start-up, in which the settings and the calendar left by the previous
 * run are compared with the running program. Depending on the result it asks the user, adapts
 * settings, makes backups or closes the loaded file again. The order in runStartupProcedure
 * matters: the steps that judge the last run read its recorded times and must come before
 * noteStartTime overwrites the start time. The steps share their results mostly through CfgVars
 * and globals, and markSettingsChanged notes that settings have to be saved.
 * checkDataFormatVersionAndTitle is an entry point of its own for calendars of a newer format.
 */
#include "app/StartupProcedure.h"

#include "app/CMainFrame.h"
#include "app/LockAtStart.h"
#include "app/LastRunTimes.h"
#include "app/SysInfoSnapshot.h"
#include "datetime/QorDateTime.h"
#include "datetime/SummerTimeRule.h"
#include "dialogs/FirstInitDialog.h"
#include "messages/CalFileStartNotices.h"
#include "messages/HintBoxes.h"
#include "messages/ReadOnlyModeQuestions.h"
#include "messages/StartupHints.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "fileformats/EventFile.h"
#include "fileformats/JsonFile.h"
#include "foundation/Cp1252.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "settings/SettingsDates.h"
#include "settings/SettingsStoreState.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "store/EventStoreState.h"
#include "store/FileCountWarning.h"
#include "system/AutoStartEntry.h"
#include "system/ProgramRegistryValues.h"
#include "system/RemovableMedia.h"
#include "system/TextFieldLimitBackup.h"
#include "views/PaintPassState.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <filesystem>
#include <string>

// Stays false unless decideLastStateBackup finds proof that the last run ended in order and the
// calendar is complete.
bool lastStateBackupOnExit = false;

namespace {

constexpr int autoStartChangedTextNum = 239;
constexpr int lastStateBackupTextNum = 315;
constexpr int updateBackupTextNum = 319;
constexpr int downgradeBackupTextNum = 320;
constexpr int newerFormatBackupTextNum = 814;
// In pixels; decides in the step for version 1765 whether the list view shows years with four
// digits.
constexpr int fourYearDigitsScreenHeight = 1600;

std::string storeText(int i_number)
{
    return theStringMgr().getStr(i_number);
}

// The autostart entry names a program that is not there (any more): ask whether the program
// shall start with the desktop, and keep asking only if the user does not insist otherwise.
void askAboutChangedAutoStartEntry()
{
    const int answer = askSwitchableHint(
        "Autostart-Eintrag wurde verändert"_w1252, storeText(autoStartChangedTextNum), 720, 540,
        "    JA    ", "   NEIN   ", "Nicht erneut fragen\nEMPFEHLUNG: Checkbox NICHT betätigen!"_w1252,
        CfgVars::canShowAutoStartContradiction, 2);
    // The caller comes here with the flag set, so false means that the box above has just switched
    // the warning off. The second question lets the user take that back: Yes sets the flag again,
    // any other result leaves it off.
    if (!CfgVars::canShowAutoStartContradiction) {
        CfgVars::canShowAutoStartContradiction =
            showYesNoDlgWithCheckBox(applicationNameStr,
                                     "Sind Sie sicher?\n\nWir empfehlen, den Warndialog weiterhin anzuzeigen!", 700, 460,
                                     false, "Warndialog weiter anzeigen (EMPFOHLEN)", "Nicht mehr anzeigen") ==
            IDYES_MBRESULT;
    }
    // Any other result, such as a box closed without an answer, leaves doAutoStart as it was.
    if (answer == IDYES_MBRESULT || answer == IDNO_MBRESULT)
        CfgVars::doAutoStart = answer == IDYES_MBRESULT;
    updateAutoStartRegistryEntry();
}

// The question comes up when autostart and its warning are both on, the program was not just
// installed, the run is not portable, and the entry's path is empty or names no regular file.
void checkAutoStartEntry(bool i_isPortable)
{
    const std::string programPath = getAutoStartProgramPath();
    // Called ahead of the condition and not inside it, so that the short-circuit of || cannot skip
    // it: a fresh installation updates the entry even while autostart or the warning is off.
    const bool wasJustInstalled = takeWasJustInstalledFlag();
    if (!CfgVars::canShowAutoStartContradiction || !CfgVars::doAutoStart || wasJustInstalled) {
        if (wasJustInstalled)
            updateAutoStartRegistryEntry();
        return;
    }
    if (!programPath.empty() && isRegularFile(programPath))
        return;
    // A portable run is not asked; runStartupProcedure switches doAutoStart off for it right
    // afterwards.
    if (!i_isPortable)
        askAboutChangedAutoStartEntry();
}

void runFirstInitDialog(bool i_isPortable)
{
    FirstInitDialog dialog;
    // A cancelled dialog changes nothing here: the autostart entry is not updated and the settings
    // are not marked for saving.
    if (dialog.doModal() != IDOK_MBRESULT)
        return;
    if (!i_isPortable)
        updateAutoStartRegistryEntry();
    isLayoutDirty = true;
    markSettingsChanged();
}

void showScrollKeysChangedNotice()
{
    showMsgBoxDialog(
        "Die Default-Shortcuts für das monatsweise/bildschirmweise Scrollen wurden vertauscht"_w1252,
        "Hier eine kurze Info zu einer Änderung ab Zandrel Version 1.7.2.0:\n\nSie können von nun an die Funktion des "
        "Scrollens durch den Kalender um jeweils einen Monat bzw. um einen Bildschirminhalt nach Ihren persönlichen "
        "Vorlieben konfigurieren:\n\nDie Funktion, die defaultmäßig allein durch Betätigen der "
        "Bild-Aufwärts/Abwärts-Tasten ausgelöst wird, wurde ab dieser Version verändert. Von nun an wird damit das "
        "monatsweise Scrollen zum nächsten bzw. vorherigen Monatsanfang ausgelöst. Das Weiter- bzw. Zurückscrollen um "
        "einen Bildschirminhalt dagegen wird von nun an nur ausgelöst, wenn Sie zusätzlich noch die Umschalttaste "
        "betätigen.\n\nSie können dieses Verhalten aber in den Optionen vertauschen, so dass sich Zandrel wieder "
        "verhält wie in den bisherigen Versionen:\nWählen Sie dazu den Menüeintrag \"Extras \\ Optionen \\ Schnelle "
        "Navigation \" und dort die oberste Auswahlbox mit der Beschriftung \"Funktion der "
        "Bildaufwärts-/Bildabwärts-Tasten OHNE Umschaltttaste\". In einer weiteren Auswahlbox können Sie zusätzlich "
        "das monatsweise Scrollen noch genauer als bisher nach Ihren Wünschen konfigurieren.\n\nWählen Sie am besten "
        "diejenige Funktion für die direkte Betätigung OHNE Umschalttaste aus, die Sie häufiger verwenden!\n\nUm dies "
        "herauszufinden empfehlen wir, die neue Defaulteinstellung vor einer Umstellung erst einmal für einige Tage "
        "oder Wochen zu testen und sich so daran zu gewöhnen, da wir vermuten, dass die neue Einstellung für die "
        "meisten Anwender die bessere Option ist. Natürlich wissen wir das nicht sicher, und sind daher für Feedback "
        "hierzu wie immer dankbar.\n\n"_w1252,
        850, 650, false, false, NORMAL_MBKIND);
}

// Adapts the settings of an older (or newer) program version; true when they must be saved.
bool migrateSettingsByVersion(int i_settingsVersion, int i_runningVersion)
{
    // True when the update passes i_version: from 1699 to 1700 crosses 1700, from 1700 to 1720
    // does not. A downgrade crosses nothing, as both conditions together need a settings version
    // below the running one. The blocks are tested independently, so an update from 1699 to 1765
    // runs all of those guarded by crosses.
    const auto crosses = [&](int i_version) { return i_settingsVersion < i_version && i_runningVersion >= i_version; };
    bool changed = false;
    if (crosses(1700)) {
        CfgVars::doConfirmCopy = true;
        CfgVars::doConfirmMove = true;
        changed = true;
    }
    if (crosses(1763)) {
        // Indexes above 2 move up by one, so 3 becomes 4 while 2 stays. The step must not run
        // twice for the same settings, or 3 would end as 5; changed is therefore reported even
        // when the index stays the same.
        if (CfgVars::birthdayShowTextIdx > 2)
            ++CfgVars::birthdayShowTextIdx;
        changed = true;
    }
    if (crosses(1720)) {
        showScrollKeysChangedNotice();
        CfgVars::doReduceSpacesBetEvtsStd = false;
        changed = true;
    }
    if (isUpgradeNotice1721Due(i_settingsVersion, i_runningVersion))
        showUpgradeNotice1721();
    // Any difference of versions leads to a backup, a downgrade too, with its own text. The name
    // ends with both numbers, for example 1720-to-1765.
    if (i_settingsVersion != i_runningVersion) {
        const int textNum = i_settingsVersion < i_runningVersion ? updateBackupTextNum : downgradeBackupTextNum;
        std::string path;
        makeDatedFullBackup(path, storeText(textNum) + intToStr(i_settingsVersion) + "-to-" +
                                      intToStr(i_runningVersion));
    }
    if (crosses(1764)) {
        // The two names differ by one letter, Even and Event: the first setting takes over the
        // value of the second.
        CfgVars::doPrintEvenWorkdaysColored = CfgVars::doPrintEventWorkdaysColored;
        changed = true;
    }
    if (crosses(1765)) {
        // A height of 1600 pixels gives four digits, 1599 gives two. The stored setting and the
        // working value listViewYearDigits are set together so that they agree in this run as
        // well.
        const bool isTall = screenHeightPx >= fourYearDigitsScreenHeight;
        CfgVars::doShowFourYearDigitsInListView = isTall;
        listViewYearDigits = isTall ? 4 : 2;
        changed = true;
    }
    return changed;
}

// Search mode 1 of older versions opened the file used last, which they kept in
// lastOpenNewEvDataFilePath: that file becomes the fixed one.
void switchLastUsedSearchModeToFixedFile()
{
    const std::string lastUsed = CfgVars::lastOpenNewEvDataFilePath;
    // Mode 1 stays in place when no last file is recorded or the file is gone, so the fixed path
    // is not pointed at a missing file.
    if (CfgVars::evDataFileSearchMode != 1 || lastUsed.empty() || !fileExists(lastUsed))
        return;
    CfgVars::evDataFileFixFullPath = lastUsed;
    CfgVars::evDataFileSearchMode = 3;
    markSettingsChanged();
    showEvDataFileSearchModeChangedNotice();
}

// Backups opened as the calendar and changed there are kept, and named, before this run's
// last-state copies and rotations may take their place. Not while such a copy is the calendar:
// it is being changed still.
void keepChangedBackups()
{
    if (isInBackupFolder(evDataFileFullPathStr))
        return;
    for (const KeptBackupCopy& kept : keepChangedBackupCopies())
        showChangedBackupKept(kept.copyPath, kept.keptPath);
}

// Judges the previous run by its recorded start and end times, so it has to run before
// noteStartTime. Without a verdict lastStateBackupOnExit keeps its value and no copy is written.
void decideLastStateBackup()
{
    const std::optional<bool> endedInOrder =
        didLastRunEndInOrder(CfgVars::lastProgStartDateTime, CfgVars::lastProgEndDateTime);
    if (!endedInOrder)
        return;
    // An orderly end is not enough: the loaded single and series events must add up to
    // fileNumEvents. With 120 and 30 events loaded, 150 allows the copy and 151 prevents it, so
    // that an incompletely loaded calendar does not become the last good state.
    lastStateBackupOnExit = *endedInOrder && numNormEvts + numSerEvts == fileNumEvents;
    if (lastStateBackupOnExit)
        writeLastStateBackup(storeText(lastStateBackupTextNum));
}

// Replaces the start time of the previous run by the present one, after which that run can no
// longer be judged.
void noteStartTime()
{
    initProgStartDateTimes();
    readToday();
    QorDateTime now;
    now.setToNow();
    CfgVars::lastProgStartDateTime = now.getDateTimeSecStr();
}

// The program's name up to its first dot, as the file name text gives it.
std::string programNameForBackup()
{
    const std::string name = storeText(defaultCalendarNameTextNum);
    return name.substr(0, name.find('.'));
}

// Both parts may stand anywhere in the file name and in either order. If the folder cannot be
// opened, the iterator is at its end at once and the result is false, so the caller goes on to
// make a backup.
bool hasBackupOfThisMonth(const std::string& i_namePart)
{
    const std::string stamp = makeYearMonthStamp();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(toFsPath(getBackupFolderPath()), error)) {
        const std::string name = entry.path().filename().string();
        if (name.find(stamp) != std::string::npos && name.find(i_namePart) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

void checkDataFormatVersionAndTitle()
{
    // Remembered because the question below may change the mode, and the title is set anew only
    // after such a change.
    const bool wasReadOnly = isReadOnlyDataMode;
    if (jsonDataFmtVersDataFile > progDataFmtNumber) {
        askReadOnlyStartForNewerDataFormat();
        if (!isReadOnlyDataMode) {
            // The format number is part of the name, so a calendar of yet another newer format
            // gets a backup of its own within the same month.
            const std::string namePart =
                programNameForBackup() + storeText(newerFormatBackupTextNum) + intToStr(jsonDataFmtVersDataFile);
            std::string path;
            if (!hasBackupOfThisMonth(namePart))
                makeDatedFullBackup(path, namePart);
        }
    }
    if (isReadOnlyDataMode != wasReadOnly && theMainFrame != nullptr)
        theMainFrame->setWindowTitle(std::string());
}

void runStartupProcedure()
{
    const bool isPortable = isExecDirOnRemovableMedia(true);
    if (settingsFileWasRead)
        checkAutoStartEntry(isPortable);
    else
        runFirstInitDialog(isPortable);
    // Comes after the check and the dialog, so it also overrules an autostart choice made in the
    // first-start dialog.
    if (isPortable)
        CfgVars::doAutoStart = false;
    const bool changed = migrateSettingsByVersion(previousVersionNumber, runningVersionNumber);
    switchLastUsedSearchModeToFixedFile();
    cleanUpFormerLockFile();
    if (changed)
        markSettingsChanged();
    ++CfgVars::progStartCntr;
    // Must precede decideLastStateBackup, which may write the new last-state copy.
    keepChangedBackups();
    decideLastStateBackup();
    noteStartTime();
    if (numJsonEventsTextLimited > 0)
        limitEventTextFieldLengthsWithBackup(numJsonEventsTextLimited);
    layoutNavigationPaneForUserFont(navPaneView);
    // Taken before the scaling hint, so the time that box stays open does not count. Boxes shown
    // by earlier steps do count, since the time runs from the start of the process.
    noteProgramStartupDone();
    // The load has told the user; the inconsistent file is not kept open, nor one that could not
    // be read at all, whose lock would only keep its owner from it.
    if ((loadCountMismatch || !areEventArraysLoaded) && activeViewController != nullptr)
        activeViewController->fileClose();
    if (CfgVars::doShowMonScaleTooBigHintAgain && isWindowsScalingOutOfRange(desktopScalingDpi, devicePixelPpi))
        showWindowsScalingOutOfRangeHint();
    // A step added below this line would run while the timers and the background thread are
    // already at work.
    viewsReady = true;
}

void layoutNavigationPaneForUserFont(NavPaneCalendar* io_pane)
{
    if (CfgVars::calCtrlFontSizeUserSpec == 11 || io_pane == nullptr)
        return;
    io_pane->layoutNavigationPane(1);
    io_pane->updateLayout(1);
}

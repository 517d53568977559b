#include "app/FirstStartLocation.h"

#include "system/ProgramExit.h"
#include "app/RemovableMediaMarker.h"
#include "dialogs/WritableFolder.h"
#include "messages/HintBoxes.h"
#include "dialogs/SingleMultiUserChoiceDialog.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PrivateFiles.h"
#include "platform/PrivateFolder.h"
#include "platform/XdgFolders.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "store/CalendarFilePaths.h"
#include "system/DataCfgFolderChooser.h"
#include "system/DetectedPathTypes.h"
#include "system/ProgramRegistryValues.h"
#include "system/ShellFolders.h"
#include "system/SystemQueries.h"

#include <filesystem>
#include <optional>

namespace {

// The expert dialog's choices.
enum ExpertChoice { PER_USER_CHOICE = 0, ALL_USERS_CHOICE = 1, USER_FOLDER_CHOICE = 2, PORTABLE_CHOICE = 3, BACK_CHOICE = 4 };

struct ExpertAnswer {
    int endCode = 0;
    int choice = 0;
    std::string portableFolder;
};

ExpertAnswer runExpertDialog()
{
    SingleMultiUserChoiceDialog dialog;
    dialog.isUserAdmin = isCurrentUserAdmin();
    const int endCode = dialog.doModal();
    return {endCode, dialog.choiceResult, dialog.portableFolder};
}

std::string firstQuestionText()
{
    return std::string("Wie möchten Sie die Pfade für die Eventdaten und die Konfiguration auswählen?\n\n"
                       "a) automatisch Ihren persönlichen Datenordner als Speicherort festlegen lassen. Jeder "
                       "Benutzer hat seine eigene Konfiguration.\nEMPFOHLEN FÜR DIE MEISTEN ANWENDER.\n\n"
                       "b) manuell in einem umfangreichen Experten-Dialog aus vielen Optionen auswählen, z.B. der "
                       "Option Zandrel portabel auf einem USB-Stick zu installieren.\nNUR FÜR FORTGESCHRITTENE "
                       "ANWENDER."_w1252);
}

void recordDataFileDecision(const std::string& i_text)
{
    setDetectedDataFilePathType(i_text);
    setDetectedPathTypeByUserChoice(i_text);
}

std::string chooseAutomatically()
{
    CfgVars::evDataFileSearchMode = 0;
    recordDataFileDecision("by standard dialog choice separate appDataPath for each user");
    const std::string folder = programFolderIn(getRegAppDataPathStr());
    setCurrUserRegCfgDataPath(folder);
    return folder;
}

// The user's own folder of a choice, made when missing, once it can be written; empty when the
// user gave up.
std::string writablePrivateFolder(const std::string& i_folder)
{
    if (!i_folder.empty())
        platform::makePrivateFolder(toFsPath(i_folder));
    return testDirWritableWithDialog(i_folder);
}

// Registers a folder the next start finds by the registry.
std::string registered(const std::string& i_folder)
{
    if (!i_folder.empty())
        setCurrUserRegCfgDataPath(i_folder);
    return i_folder;
}

// i_folder is the one the expert dialog's write test gave.
std::string choosePortable(const std::string& i_folder)
{
    detectedPathTypes[INI_FILE] = "USB_STICK_DIR, detected by getExecutablePurePathStr()";
    recordDataFileDecision("by MultiChoiceDlg choice usb-stick's program execPath");
    // A portable installation is found by its marker beside the program; a folder the user picked
    // instead, because the program's could not be written, only by the registry.
    if (i_folder == getExeFolderStr())
        writeRemovableMediaMarkerFile(i_folder);
    else
        registered(i_folder);
    return i_folder;
}

// The folder all users share, made for its group; nothing when the user asks to choose the kind of
// location again, because only an administrator can make the folder writable.
std::optional<std::string> chooseAllUsersFolder()
{
    detectedPathTypes[INI_FILE] = "COMMON_FILES_ALL_USERS, detected by getPublicDocumentsPathStr()";
    recordDataFileDecision("by MultiChoiceDlg choice all users dir for all users");
    // The user's own folder is made too: the dialog for a new calendar file starts there.
    platform::makePrivateFolder(toFsPath(programFolderIn(getRegAppDataPathStr())));
    const std::filesystem::path folder = platform::sharedProgramFolder();
    makeFolderForPrivateFiles(folder);
    switch (testSharedDirWritableWithDialog(fromFsPath(folder))) {
    case SharedFolderAnswer::writable:
        return registered(fromFsPath(folder));
    case SharedFolderAnswer::giveUp:
        return std::string();
    case SharedFolderAnswer::chooseAgain:
        break;
    }
    return std::nullopt;
}

// A folder of the user's; nothing when the chooser was cancelled, which leads back to the choice of
// the kind of location rather than to a test of no folder.
std::optional<std::string> chooseUserFolder()
{
    recordDataFileDecision("by MultiChoiceDlg choice user selected file");
    const std::string chosen = askUserForDataCfgFolder();
    if (chosen.empty())
        return std::nullopt;
    const std::string folder = testDirWritableWithDialog(chosen);
    setCurrUserRegCfgDataPath(folder);
    return folder;
}

std::string applyExpertChoice(const ExpertAnswer& i_expert)
{
    switch (i_expert.choice) {
    case PER_USER_CHOICE:
        detectedPathTypes[INI_FILE] = "SEP_FILES_USERDIR, detected by getRegAppDataPathStr";
        recordDataFileDecision("by MultiChoiceDlg choice seperate appDataPath for each user");
        return registered(writablePrivateFolder(programFolderIn(getRegAppDataPathStr())));
    case PORTABLE_CHOICE:
        return choosePortable(i_expert.portableFolder);
    default:
        detectedPathTypes[INI_FILE] = "OTHER DIR, detected by getExecutablePurePathStr()";
        recordDataFileDecision("by MultiChoiceDlg unexpected choice => program's execPath");
        return getExeFolderStr();
    }
}

// The expert dialog's folder, possibly empty; nothing when the user goes back to the first
// question. Its cancel ends the program.
std::optional<std::string> chooseInExpertDialog()
{
    for (;;) {
        const ExpertAnswer expert = runExpertDialog();
        if (expert.endCode == ui::IDCANCEL_DLGRESULT) {
            if (expert.choice == BACK_CHOICE)
                return std::nullopt;
            throw ProgramExit(1);
        }
        if (expert.endCode != ui::IDOK_DLGRESULT)
            return std::string();
        std::optional<std::string> folder;
        if (expert.choice == ALL_USERS_CHOICE)
            folder = chooseAllUsersFolder();
        else if (expert.choice == USER_FOLDER_CHOICE)
            folder = chooseUserFolder();
        else
            return applyExpertChoice(expert);
        if (folder)
            return folder;
    }
}

}  // namespace

std::string showAndEvalUserChoiceDialog(std::string& o_dataFilePath, std::string& o_iniFilePath)
{
    for (;;) {
        const int answer = askWithoutCheckBox("Zandrel -  Wahl zwischen automatischer und manueller Installation",
                                              firstQuestionText(), 725, 480, "  AUTOMATISCH (EMPFOHLEN)  ",
                                              "Experten-Dialog", false, true, 2);
        if (answer == IDYES_MBRESULT)
            return chooseAutomatically();

        const std::optional<std::string> chosen = chooseInExpertDialog();
        if (!chosen)
            continue;
        const std::string& folder = *chosen;
        o_dataFilePath = joinPath(folder, evDataFileNameStr);
        o_iniFilePath = joinPath(folder, iniFileNameStr);
        detectedPathTypes[INI_FILE] += " in showAndEvalUserChoiceDialog()";
        return folder;
    }
}

/*
 * Lets the user choose autostart, what the close button does and how the calendar file is found at
 * start, and stores this on OK. The constructor takes the settings into copies, doDataExchange
 * moves them to and from the controls, and storeSettings writes them back once isApplyingOk is
 * set. The path takes its own way: typed or browsed text lives in shownPath and becomes a setting
 * only if the fixed-file mode is chosen and the text names a file. A refused path brings a message
 * but does not mark the page invalid.
 */
#include "options/OptStartEndPathes.h"

#include "dialogs/CtrlFactory.h"
#include "settings/DataFileDialog.h"
#include "foundation/Cp1252.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "settings/CfgVars.h"
#include "store/CalendarFilePaths.h"
#include "system/RemovableMedia.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <system_error>

namespace {

constexpr std::uint32_t infoTextColour = 0x808080;
// The modes are numbered 0 to 3 and their buttons have consecutive ids from firstSearchModeId, so
// mode 3 is id 1329, the same as fixedPathModeId.
constexpr int numSearchModes = 4;

constexpr std::string_view removableSuffix = "\n(nicht verfügbar bei Start von Wechsel-Medium aus)"_w1252;
// This part ends in the middle of a sentence: the reason given to showPathRefusal has to continue
// it and bring its own closing mark.
constexpr std::string_view pathRefusalStart =
    "Sie haben ausgewählt, beim Start immer eine bestimmte Kalenderdatei zu öffen, aber "_w1252;
constexpr std::string_view pathAdvice =
    "Bitte öffnen Sie den Optionen-Dialog erneut und wählten Sie im Tab \"Starten, Beenden und Pfade\" unter "
    "\"immer folgende verwenden\" entweder eine existierende Kalenderdatei aus oder legen Sie eine andere "
    "Start-Option fest."_w1252;

// Portable use: the autostart box is neither loaded nor written.
bool isAutoStartOffered()
{
    return !isExecDirOnRemovableMedia(false);
}

// The path as stored: absolute, so that the next start finds it from any working folder.
std::string makeAbsolutePath(const std::string& i_path)
{
    // The error_code overload reports failure without throwing; the path is then kept as given.
    // Dot parts are resolved by text alone, without following links: from the working folder
    // /home/u/cal, ../x/a.qzv becomes /home/u/x/a.qzv.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(toFsPath(i_path), error);
    return error ? i_path : fromFsPath(absolute.lexically_normal());
}

}  // namespace

// shownPath is initialised from fixedPath, which works only because fixedPath is declared before
// it in the class; swapping the two members would read an unconstructed string.
OptStartEndPathes::OptStartEndPathes()
    : OptionsPagesBase(templateNumber, pageIndex),
      autoStartCopy(CfgVars::doAutoStart ? 1 : 0),
      closeToTrayCopy(CfgVars::doRedirectCloseButtonToSysTray ? 1 : 0),
      searchModeCopy(CfgVars::evDataFileSearchMode),
      fixedPath(CfgVars::evDataFileFixFullPath),
      shownPath(fixedPath)
{
    // Cleared as soon as the page object exists, before it has controls. The sheet restores the
    // flag after making pages just for measuring.
    optionsTouched = false;
}

void OptStartEndPathes::buildControls()
{
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    int row = 0;
    grid->addWidget(makeLabel(*this, this, titleId, " Starten, Beenden und Dateipfade"), row++, 0, 1, 3);
    std::string autoStartCaption = "Automatisch beim Anmelden starten ";
    const bool portable = isExecDirOnRemovableMediaNotDriveC();
    if (portable)
        autoStartCaption += removableSuffix;
    grid->addWidget(makeCtrl<QCheckBox>(*this, this, autoStartId, autoStartCaption), row++, 0, 1, 3);
    // On a removable medium the box stays visible but greyed, with the reason as a second line of
    // its caption.
    enableCtrl(autoStartId, !portable);
    onCommand(autoStartId, [this] { markOptionsTouched(); });
    grid->addWidget(makeCtrl<QCheckBox>(*this, this, closeToTrayId,
                                        "Nur sichtbares Fenster schließen statt Beenden\nbei Betätigung des "
                                        "Beenden-Buttons"_w1252),
                    row++, 0, 1, 3);
    grid->addWidget(makeLabel(*this, this, searchModeLabelId,
                              "Die Kalenderdatei mit den Eventdaten beim Programmstart ..."),
                    row++, 0, 1, 3);
    const std::string_view modeCaptions[numSearchModes] = {" automatisch suchen", " per Auswahldialog erfragen",
                                                           " zuletzt benutzte öffnen"_w1252,
                                                           " immer folgende verwenden"};
    for (int mode = 0; mode < numSearchModes; ++mode) {
        const int id = firstSearchModeId + mode;
        grid->addWidget(makeCtrl<QRadioButton>(*this, this, id, modeCaptions[mode]), row++, 0, 1, 3);
        // mode is captured by value because the handler outlives the loop. Each button sets the
        // path field's state for itself, so choosing mode 3 enables it and choosing 0, 1 or 2
        // disables it.
        onCommand(id, [this, mode] { enableCtrl(fixedPathId, mode == fixedPathMode); });
    }
    grid->addWidget(makeCtrl<QLineEdit>(*this, this, fixedPathId), row, 0, 1, 2);
    grid->addWidget(makeCtrl<QPushButton>(*this, this, browseId, "..."), row++, 2);
    // The button stays usable in all four modes; in modes 0 to 2 a chosen file shows in the greyed
    // field but is not stored on OK.
    onCommand(browseId, [this] { browseForDataFile(); });
    // Needed for the first display: doDataExchange selects the radio button but does not touch the
    // field's enabled state.
    enableCtrl(fixedPathId, searchModeCopy == fixedPathMode);
    const std::string_view infos[] = {
        "Info 1: Die Auswahl zum Öffnen der Kalenderdatei wird erst beim\nnächsten Programmstart wirksam."_w1252,
        "Info 2: Ein als Programm-Argument übergebener Dateipfad - sei es beim Aufruf von Zandrel aus einer "
        "Skriptdatei heraus - sei es beim Doppelklick auf eine *.qzv-Datei - hat immer Vorrang vor der oben "
        "eingestellten Auswahloption."_w1252,
        "Info 3: Wenn Sie Ihre Standard-Kalenderdatei im Dateisystem verschieben wollen, so müssen Sie die "
        "Verschiebung selbst vornehmen. Den neuen Pfad können Sie nach der Verschiebung über \"Auswahldialog\" "
        "oder \"immer folgende\" vorgeben."_w1252};
    // Counts up from info1Id, so the three info ids must stay consecutive and in the order of the
    // texts.
    int infoId = info1Id;
    for (const std::string_view info : infos)
        grid->addWidget(makeLabel(*this, this, infoId++, info), row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
}

void OptStartEndPathes::setPageFonts()
{
    setDlgItemPageFont({titleId, autoStartId, closeToTrayId, searchModeLabelId, firstSearchModeId,
                        firstSearchModeId + 1, firstSearchModeId + 2, fixedPathModeId, fixedPathId, browseId, info1Id,
                        info2Id, info3Id});
}

void OptStartEndPathes::browseForDataFile()
{
    // The dialog starts in the folder of the last file opened through it, or in that of
    // evDataFileFullPathStr while no such path is recorded.
    const std::string& known =
        !CfgVars::lastOpenNewEvDataFilePath.empty() ? CfgVars::lastOpenNewEvDataFilePath : evDataFileFullPathStr;
    const std::string chosen = chooseDataFileDialog(0, getDirPart(known) + "/", "*.qzv");
    // Cancelling, or choosing something that is not a regular file, leaves the field and both
    // paths unchanged and shows no message.
    if (chosen == dataFileDialogCancelled || !isRegularFile(chosen))
        return;
    fixedPath = chosen;
    shownPath = chosen;
    setCtrlText(fixedPathId, chosen);
}

bool OptStartEndPathes::doDataExchange(bool i_save)
{
    // When autostart is not offered, the copy keeps the value the constructor read and the box is
    // ignored in both directions.
    if (isAutoStartOffered())
        exchangeCheckBox(autoStartId, autoStartCopy, i_save);
    exchangeCheckBox(closeToTrayId, closeToTrayCopy, i_save);
    exchangeRadioGroup(firstSearchModeId, numSearchModes, searchModeCopy, i_save);
    if (!i_save) {
        setCtrlText(fixedPathId, shownPath);
        return true;
    }
    // Read on every save, whichever mode is chosen, so that unfinished or wrong text comes back
    // after a page switch; it is checked only on OK.
    shownPath = getCtrlPathText(fixedPathId);
    if (!isApplyingOk)
        return true;
    storeSettings(shownPath);
    return true;
}

// The parameter refers to shownPath itself, as doDataExchange passes that member. Assigning
// shownPath near the end changes the parameter too, so it must not be read after that.
void OptStartEndPathes::storeSettings(const std::string& i_typedPath)
{
    if (isAutoStartOffered())
        CfgVars::doAutoStart = autoStartCopy != 0;
    CfgVars::doRedirectCloseButtonToSysTray = closeToTrayCopy != 0;
    // Stored before the path is checked: with mode 3 and an empty field, the mode becomes 3 while
    // the earlier fixed path stays in the settings.
    CfgVars::evDataFileSearchMode = searchModeCopy;
    // In modes 0 to 2 the stored fixed path is left alone, even if the field holds other text.
    if (searchModeCopy != fixedPathMode)
        return;
    // The path alone is refused; the sheet closes, and the start-up asks when the fixed file is missing.
    if (i_typedPath.empty()) {
        showPathRefusal("keine Datei dafür ausgewählt!"_w1252);
        return;
    }
    if (!isRegularFile(i_typedPath)) {
        showPathRefusal("die angegebene Datei existiert nicht!");
        return;
    }
    // Made absolute only after the file check. shownPath follows, so the field would next show the
    // path as stored, not as typed.
    fixedPath = makeAbsolutePath(i_typedPath);
    shownPath = fixedPath;
    CfgVars::evDataFileFixFullPath = fixedPath;
}

void OptStartEndPathes::showPathRefusal(std::string_view i_reason) const
{
    const std::string text = std::string(pathRefusalStart) + std::string(i_reason) + "\n\n" + std::string(pathAdvice);
    showMsgBoxDialog("Eingabefehler", text, 640, 480, true, true, NORMAL_MBKIND);
}

std::optional<std::uint32_t> OptStartEndPathes::textColourOf(int i_id) const
{
    if (i_id == titleId)
        return titleColour;
    if (i_id == info1Id || i_id == info2Id || i_id == info3Id)
        return infoTextColour;
    return std::nullopt;
}

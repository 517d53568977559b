#include "system/FileTypeLinkCheck.h"

#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/MessageBoxes.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/TextCase.h"
#include "settings/CfgVars.h"
#include "system/FileTypeRegistration.h"
#include "system/ProgramRegistryValues.h"
#include "system/RemovableMedia.h"

std::string qzvFileCheckDiagStr;
std::string icsFileCheckDiagStr;

namespace {

constexpr int conflictDlgWidth = 900;
constexpr int conflictDlgHeight = 700;
constexpr int defaultDlgWidth = 700;
constexpr int defaultDlgHeight = 420;

std::string flagText(bool i_flag)
{
    return i_flag ? "true" : "false";
}

// Whether the user chose this program in a question.
std::string answerNote(bool i_chosen)
{
    return i_chosen ? "  answer=NewReg" : "  answer=NoReg";
}

// The desktop keeps no registry: the texts speak of the default program and the file manager.
std::string whatTheDefaultDecidesText()
{
    return std::string("Die Dateityp-Registrierung bestimmt mit welchem Programm eine Datei dieses Dateityps bei "
                       "einem Maus-Doppelclick oder bei einer Eingabetasten-Betätigung im Dateimanager oder im "
                       "Browser geöffnet wird.\n\n"_w1252);
}

std::string conflictQuestionText(const std::string& i_ext, const std::string& i_openProg, bool i_otherProgram)
{
    std::string text = "Der Dateityp \"*." + i_ext + "\" ist schon mit \"" + i_openProg + "\" als ";
    text += "Standardprogramm verknüpft, "_w1252;
    text += "während diese Zandrel-Installation von "_w1252;
    text += getExecutableFullPathStr();
    text += " aus läuft!"_w1252;
    if (i_otherProgram)
        text += "\n\nEs scheint sich dabei um die Registrierung von einem anderen Programm zu handeln.";
    text += "\n\n";
    text += whatTheDefaultDecidesText();
    text += "FRAGE: Für welches Programm möchten Sie die Dateiendung \""_w1252;
    text += i_ext;
    text += "\" künftig als Standardprogramm registrieren?\n\n"_w1252;
    text += "Wählen Sie \"Zandrel\", um diesen Dateityp künftig "_w1252;
    text += i_otherProgram ? "mit Zandrel " : "mit dieser Zandrel-Installation ";
    text += "zu öffnen.\n\n"_w1252;
    text += "Wählen Sie \"Anderes Programm\", um diesen Dateityp \""_w1252;
    text += i_ext;
    text += i_otherProgram ? "\" weiterhin mit dem oben genannten anderen Programm "
                           : "\" weiterhin mit der oben genannten anderen Zandrel-Installation ";
    text += "zu öffnen.\n\n"_w1252;
    text += "ACHTUNG: Wenn Sie die künftige Anzeige dieses Dialogs mit der Checkbox unten links abwählen, so trägt "
            "diese Zandrel-Installation beim nächsten Registrierungs-Konflikt sich selbst OHNE RÜCKFRAGE ein. Wir "
            "empfehlen daher den meisten Anwendern, die Checkbox NICHT zu betätigen, es sei denn Sie arbeiten "
            "ständig mit mehreren Programmen für diesen Dateityp parallel und wissen zudem genau, was Sie tun."_w1252;
    return text;
}

// True when the user chose this program.
bool askWhichProgramOwnsType(const std::string& i_ext, const std::string& i_openProg, bool i_otherProgram,
                             bool& io_askSetting)
{
    // Ticking the box switches the question off (the setting to false); no way out but a button.
    return showYesNoDlgBoundToSetting("Konflikt in der Registrierung von " + i_ext + "-Dateien",
                                      conflictQuestionText(i_ext, i_openProg, i_otherProgram), conflictDlgWidth,
                                      conflictDlgHeight, "   Zandrel   ", "Anderes Program", false, true,
                                      "Künftig nicht mehr fragen  (Abwahl NICHT empfohlen)"_w1252, io_askSetting,
                                      false, 2) == IDYES_MBRESULT;
}

// The program key's value that remembers a "Künftig nicht mehr fragen" given to the question below.
std::string defaultQuestionOffValueName(const std::string& i_ext)
{
    std::string extName = i_ext;
    upperFirstChar(extName);
    return "noDefaultProgQuestion" + extName;
}

bool isDefaultQuestionOff(const std::string& i_ext)
{
    return getRegStrValue(platform::HKEY_CURRENT_USER, programRegKeyPath(), defaultQuestionOffValueName(i_ext)) == "1";
}

void switchDefaultQuestionOff(const std::string& i_ext)
{
    createRegKeyHkcu(programRegKeyPath());
    setRegStrValueHkcu(programRegKeyPath(), defaultQuestionOffValueName(i_ext), "1");
}

// True when the user wants this program as the default of a type that has none; io_askAgain
// becomes false when the user ticks the box not to be asked any more.
bool askToBecomeDefault(const std::string& i_ext, bool& io_askAgain)
{
    std::string text = std::string("Für den Dateityp \"*."_w1252) + i_ext;
    text += "\" ist noch kein Standardprogramm eingetragen.\n\n";
    text += whatTheDefaultDecidesText();
    text += "FRAGE: Möchten Sie Zandrel künftig als Standardprogramm für die Dateiendung \""_w1252;
    text += i_ext + "\" eintragen?";
    if (i_ext == "ics")
        text += " Zandrel importiert eine solche Datei dann in den Kalender.";
    return showYesNoDlgBoundToSetting(std::string("Standardprogramm für "_w1252) + i_ext + "-Dateien", text,
                                      defaultDlgWidth, defaultDlgHeight, "", "", false, true,
                                      "Künftig nicht mehr fragen"_w1252, io_askAgain, false, 2) == IDYES_MBRESULT;
}

// Installs the type's entries and, with the user's consent, makes them the default; what went
// wrong is added to the diagnostic text. Nothing unwritten counts as registered.
void registerFileType(const std::string& i_ext, bool i_withConsentToDefault, std::string& io_diagText)
{
    const FileTypeRegistration registration = registerFileTypeInRegistry(i_ext);
    io_diagText += registration.toolNotes;
    const bool defaultSet = !i_withConsentToDefault || (registration.isInPlace && setFileTypeDefaultInRegistry(i_ext));
    if (!registration.isInPlace || !defaultSet)
        io_diagText += "  writeFailed";
}

// A type that no program opens yet becomes this program's only when the user says so, since the
// desktop's default programs are the user's own choice; a user who declined for good is not asked
// again, and the type is installed without taking the default.
void registerTypeWithoutDefault(const std::string& i_ext, std::string& io_diagText)
{
    if (isDefaultQuestionOff(i_ext)) {
        io_diagText += "  !isQzvFileLinked  !showQzvMsgBox  setLinkInReg  defaultQuestionOff";
        registerFileType(i_ext, false, io_diagText);
        return;
    }
    io_diagText += "  !isQzvFileLinked  showQzvMsgBox  setLinkInReg";
    bool askAgain = true;
    const bool chosen = askToBecomeDefault(i_ext, askAgain);
    if (!askAgain)
        switchDefaultQuestionOff(i_ext);
    registerFileType(i_ext, chosen, io_diagText);
    io_diagText += answerNote(chosen);
}

}  // namespace

void checkAndRegisterFileTypeLink(const std::string& i_ext, std::string& o_diagText, bool& io_askSetting)
{
    const FileTypeLinkFacts facts = readFileTypeLinkFacts(i_ext);
    const std::string openProgLower = toLowerStr(facts.openProg);
    std::string extName = i_ext;
    upperFirstChar(extName);

    o_diagText = "is" + extName + "FileLinked=" + flagText(facts.hasDefaultEntry && facts.hasOpenCommand) +
                 "  isLinkedByVesk=" + flagText(facts.isLinkedWithThisProgram);
    // A question switched off by the user is the consent to take the type over.
    if (!io_askSetting) {
        o_diagText += "  !isQzvFileLinked  !showQzvMsgBox  setLinkInReg";
        registerFileType(i_ext, true, o_diagText);
        return;
    }
    if (!facts.hasDefaultEntry || !facts.hasOpenCommand) {
        registerTypeWithoutDefault(i_ext, o_diagText);
        return;
    }
    const bool differ = toLowerStr(getExecutableFullPathStr()) != openProgLower || !facts.isLinkedWithThisProgram;
    if (!differ) {
        o_diagText += "  execPath==openPath  !showQzvMsgBox  !setLinkInReg";
        return;
    }
    if (facts.isLinkedWithThisProgram) {
        o_diagText += "  !showQzvMsgBox";
        if (isExecDirOnRemovableMedia(false)) {
            o_diagText += "  removableMed  !setLinkInReg";
            return;
        }
        o_diagText += "  !removableMed  setLinkInReg";
        registerFileType(i_ext, false, o_diagText);
        return;
    }
    o_diagText += "  execPath!=openPath  showQzvMsgBox";
    const bool otherProgram = openProgLower.find("zandrel") == std::string::npos;
    const bool chosen = askWhichProgramOwnsType(i_ext, facts.openProg, otherProgram, io_askSetting);
    if (chosen)
        registerFileType(i_ext, true, o_diagText);
    o_diagText += answerNote(chosen);
}

void checkAndRegisterFileTypeLinks()
{
    checkAndRegisterFileTypeLink("qzv", qzvFileCheckDiagStr, CfgVars::doShowDifferentQzvFileProgLink);
    checkAndRegisterFileTypeLink("ics", icsFileCheckDiagStr, CfgVars::doShowDifferentIcsFileProgLink);
}

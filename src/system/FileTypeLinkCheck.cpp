/*
 * Decides for each file type whether to register this program, leave the present default alone or
 * ask the user. The check reads the facts about the current default, goes through the cases from
 * "nothing to ask" to "real conflict", and returns at the first that fits. Each case appends its
 * words to the diagnostic text, so that line records the path taken. The order of the cases
 * matters, since later ones rely on what earlier ones have ruled out.
 */
#include "system/FileTypeLinkCheck.h"

#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/MessageBoxes.h"
#include "foundation/TextCase.h"
#include "settings/CfgVars.h"
#include "system/FileTypeRegistration.h"
#include "system/RemovableMedia.h"

std::string qzvFileCheckDiagStr;
std::string icsFileCheckDiagStr;

namespace {

constexpr int conflictDlgWidth = 900;
constexpr int conflictDlgHeight = 700;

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
    // i_otherProgram changes only the wording: this extra sentence, and below whether the choice
    // is between two programs or two installations of this one.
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

// Installs the type's entries and makes them the default; what went wrong is added to the
// diagnostic text. Nothing unwritten counts as registered.
void registerFileType(const std::string& i_ext, std::string& io_diagText)
{
    // Notes of the index tools are added even when the registration succeeded; only isInPlace
    // decides about "writeFailed".
    const FileTypeRegistration registration = registerFileTypeInRegistry(i_ext);
    io_diagText += registration.toolNotes;
    if (!registration.isInPlace)
        io_diagText += "  writeFailed";
}

}  // namespace

void checkAndRegisterFileTypeLink(const std::string& i_ext, std::string& o_diagText, bool& io_askSetting)
{
    const FileTypeLinkFacts facts = readFileTypeLinkFacts(i_ext);
    // For "qzv" this can be the text remembered from an earlier look-up or registration, while the
    // facts above are read anew at each call.
    const std::string openProg = getFileTypeOpenProgStr(i_ext);
    const std::string openProgLower = toLowerStr(openProg);
    // A copy is capitalised for the diagnostic text, because i_ext itself must stay lower-case for
    // the look-ups.
    std::string extName = i_ext;
    upperFirstChar(extName);

    o_diagText = "is" + extName + "FileLinked=" + flagText(facts.hasDefaultEntry && facts.hasOpenCommand) +
                 "  isLinkedByVesk=" + flagText(facts.isLinkedWithThisProgram);
    // Without a default or a command there is nobody to ask about, and with the question switched
    // off this program takes the type over. With the question off, neither the comparison nor the
    // removable-media test below is reached. Files that already hold the right bytes are not
    // rewritten.
    if (!facts.hasDefaultEntry || !facts.hasOpenCommand || !io_askSetting) {
        o_diagText += "  !isQzvFileLinked  !showQzvMsgBox  setLinkInReg";
        registerFileType(i_ext, o_diagText);
        return;
    }
    // Comparing in lower case alone would accept a path that differs only in case, so the exact
    // comparison behind isLinkedWithThisProgram must hold as well. For "qzv" the entry's
    // /opt/zandrel/zandrel %f gives /opt/zandrel/zandrel as the open program.
    const bool differ = toLowerStr(getExecutableFullPathStr()) != openProgLower || !facts.isLinkedWithThisProgram;
    // The same program can still stand in a command with other arguments or quoting;
    // hasCurrentCommand catches that, and the entry is then written anew below.
    if (!differ && facts.hasCurrentCommand) {
        o_diagText += "  execPath==openPath  !showQzvMsgBox  !setLinkInReg";
        return;
    }
    if (facts.isLinkedWithThisProgram) {
        o_diagText += "  !showQzvMsgBox";
        // An entry written from a removable medium would name a path that disappears with the
        // medium, so the existing one is kept.
        if (isExecDirOnRemovableMedia(false)) {
            o_diagText += "  removableMed  !setLinkInReg";
            return;
        }
        o_diagText += "  !removableMed  setLinkInReg";
        registerFileType(i_ext, o_diagText);
        return;
    }
    // Only a default that does not start this program gets here, with the question still switched
    // on.
    o_diagText += "  execPath!=openPath  showQzvMsgBox";
    // The joined command text is searched, folders included: /opt/zandrel-alt/zandrel counts as
    // another installation, /usr/bin/kalender as another program. This affects the question's
    // wording, not its result.
    const bool otherProgram = openProgLower.find("zandrel") == std::string::npos;
    // The dialog may set io_askSetting to false. The next check then registers this program
    // without asking, whichever button was pressed this time.
    const bool chosen = askWhichProgramOwnsType(i_ext, openProg, otherProgram, io_askSetting);
    if (chosen)
        registerFileType(i_ext, o_diagText);
    // Added last, so a "writeFailed" from the registration stands before the answer.
    o_diagText += answerNote(chosen);
}

void checkAndRegisterFileTypeLinks()
{
    // Each type has its own setting, so switching the question off for one leaves it on for the
    // other, and one start may ask twice.
    checkAndRegisterFileTypeLink("qzv", qzvFileCheckDiagStr, CfgVars::doShowDifferentQzvFileProgLink);
    checkAndRegisterFileTypeLink("ics", icsFileCheckDiagStr, CfgVars::doShowDifferentIcsFileProgLink);
}

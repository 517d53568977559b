/*
 * Asks before a PDF reader, a browser or the cloud list is started, and explains a help document
 * that could not be opened. The three questions go through askSwitchableHint, each bound to a
 * CfgVars flag that its check box changes. Opening is left to the caller, except that
 * askStartCloudAccess opens the privacy page itself. The failure message sorts the address by its
 * wording into web address, help file or other file, and chooses text and box size from that.
 */
#include "messages/HelpQuestions.h"

#include "messages/HintBoxes.h"
#include "messages/WebPages.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"

#include <string_view>

namespace {

constexpr int privacyPageNum = 140;
// From this logical density on, the browser question gets the larger box.
constexpr int minDpiOfLargerBrowserBox = 156;

// The text quotes the label of the first button and gives the position of the second, so it must
// be kept in step with the labels in askStartCloudAccess.
constexpr std::string_view cloudAccessText =
    "Möchten Sie sich jetzt die auf dem Zandrel Cloud-Server verfügbaren Kalenderdateien anzeigen lassen?\n\n"
    "Die Liste zeigt zunächst in blauer Farbe die Verzeichnisse der verfügbaren Kategorien. Nach einem Klick "
    "auf ein Verzeichnis erscheinen dessen Kalenderdateien in oranger Farbe, und ein Klick auf eine "
    "Kalenderdatei öffnet ein Menü mit den möglichen Aktionen.\n\n"
    "Beim Zugriff werden vom Cloud-Server nur die vom Hersteller erstellten Kalenderdateien gelesen, damit Sie "
    "diese importieren können. Es werden dabei keine persönlichen Daten übermittelt.\n\n"
    "Die Einzelheiten finden Sie in der Datenschutzerklärung auf der Webseite des Herstellers (Schaltfläche "
    "unten rechts); in diesem Fall wird keine Verbindung zum Cloud-Server hergestellt.\n\n"
    "Mit \"Cloud-Server-Inhalte anzeigen\" starten Sie die Anzeige der Liste, mit der ESC-Taste kehren Sie zum "
    "Programm zurück.\n\n"
    "Die Inhalte des Cloud-Servers werden von Zeit zu Zeit aktualisiert und erweitert."_w1252;

// The comparison is case-sensitive, so "Help" is not found when "help" is looked for.
bool contains(std::string_view i_text, std::string_view i_part)
{
    return i_text.find(i_part) != std::string_view::npos;
}

// The address as a path: without the prefix of a file address ("file:\\\" as Windows writes it,
// "file://" before an absolute path here).
std::string shownPathOf(const std::string& i_address)
{
    for (const std::string_view prefix : {"file:\\\\\\", "file://"}) {
        if (i_address.starts_with(prefix))
            return i_address.substr(prefix.size());
    }
    return i_address;
}

// The program's own file name, beside which the help folder lies.
std::string programFileName()
{
    getExeFolderStr();  // splits the program's path on first use
    return exeFileNameStr;
}

std::string missingHelpFileText(const std::string& i_shownPath)
{
    std::string text = "Installieren Sie ggf. Zandrel erneut, um die Hilfe-Datei wiederherzustellen.\n\n";
    text += "Falls Sie Zandrel nicht vom Standard-Installationspfad sondern von einem benutzerspezifischen "
            "Verzeichnis aus ausführen, stellen Sie sicher, dass sich im Pfad von "_w1252;
    // Only the file's name is quoted here, since the sentence already says which folder it belongs
    // in; the message before it has shown the full path.
    text += programFileName() + " ein Unterverzeichnis \"help\" befindet, das die Hilfe-Datei " +
            inQuotes(getFileNamePart(i_shownPath));
    text += " enthält.\n\n"_w1252;
    // A Linux installation has no setup program to name.
    text += "Falls Sie die Datei nicht manuell dorthin kopieren können, so nehmen Sie ggf. eine erneute, "
            "benutzerspezfische Installation vor, bei der Sie ihren benutzerspezifischen Pfad angeben."_w1252;
    return text;
}

}  // namespace

int askStartPdfReaderForHelp(const std::string& i_pdfFile)
{
    return askSwitchableHint("   PDF-Reader mit Software-Dokumentation (Hilfe) starten?",
                             std::string("Möchten Sie jetzt Ihren PDF-Reader starten, um die PDF-Datei\n"_w1252) +
                                 inQuotes(i_pdfFile) + " anzuzeigen?",
                             700, 450, "", "", "Nicht erneut fragen", CfgVars::doShowPdfReaderStartHint, 0);
}

int askStartBrowserForHelp(const std::string& i_address, const std::string& i_kindWord, bool i_isOnline)
{
    // A dense screen needs more pixels for the same text, so both sides of the box grow.
    const bool larger = screenDpiX >= minDpiOfLargerBrowserBox;
    return askSwitchableHint(
        "   Browser mit Software-Dokumentation (Hilfe) starten?",
        std::string("Möchten Sie jetzt Ihren Internet-Browser starten, um die "_w1252) + i_kindWord + "\n" +
            inQuotes(i_address) + " anzuzeigen?",
        larger ? 750 : 700, larger ? 480 : 450, "", "",
        i_isOnline ? "Vor Aufruf von Zandrel-Webseiten\nim Internet nicht mehr fragen"
                   : "Vor Aufruf von lokalen Zandrel-\nWebseiten nicht mehr fragen",
        i_isOnline ? CfgVars::doShowBrowsersStartHint : CfgVars::doShowLocalWebPageHint, 0);
}

int showCannotOpenFileOrUrlMsg(const std::string& i_kind, const std::string& i_address)
{
    // The address counts as a web address when "www" occurs anywhere in it; otherwise it is worded
    // as a file, with i_kind in front of "-Datei".
    const bool isWebAddress = contains(i_address, "www");
    const std::string shown = shownPathOf(i_address);
    std::string text = isWebAddress ? "Die URL " + inQuotes(i_address) : "Die " + i_kind + "-Datei " + inQuotes(shown);
    text += " konnte nicht geöffnet werden.\n\n"_w1252;
    // Advice about the connection and firewall is given only for web pages; a PDF at a web address
    // gets just the first sentence.
    if (i_kind == "HTML" && isWebAddress)
        text += "Stellen Sie sicher, dass Ihre Internetverbindung aktiv ist, und dass nicht eine Firewall den Zugriff "
                "auf das Internet verhindert.";
    // A file counts as part of the help when its address contains "help", which the installed help
    // folder brings with it. The restore instructions are long, hence the larger box below.
    const bool isHelpFile = !isWebAddress && contains(i_address, "help");
    if (isHelpFile)
        text += missingHelpFileText(shown);
    return showHintNotice(applicationNameStr, text, isHelpFile ? 800 : 540, isHelpFile ? 600 : 360);
}

int askStartCloudAccess()
{
    const int answer = askSwitchableHint(
        "   Zugriff auf Kalenderdateien im Zandrel Cloud-Server starten?", cloudAccessText, 1024, 720,
        " Cloud-Server-Inhalte anzeigen ", " Datenschutzerklärung anzeigen "_w1252,
        "Vor Aufruf des Cloud-Servers nicht mehr fragen", CfgVars::doShowCloudAccessStartHint, 2);
    // The second button stands for the privacy statement, not for a plain refusal. The answer is
    // still returned as 7, so the caller must open the list only on 6.
    if (answer == IDNO_MBRESULT)
        showHtmlPageInBrowser(getWebPageUrlStr(privacyPageNum));
    return answer;
}

/*
 * Words and shows the boxes about the state of the calendar file and its backups. Some texts come
 * from the text store by number, others are literals here, and the helpers in the unnamed
 * namespace build the parts that several boxes share. The functions that ask return the user's
 * choice and the others only report, so copying and restoring files is left to the caller. The
 * wording of the reports is in the past tense: they belong after the step they describe has
 * succeeded.
 */
#include "messages/CalFileStartNotices.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsAtStart.h"

namespace {

// Numbers of texts in the store. A number outside the store's range would raise no error: getStr
// answers it with an empty text, and the box would show a gap.
constexpr int checkHintTitleText = 280;
constexpr int checkHintCheckBoxText = 301;
constexpr int restoredFileText = 302;
constexpr int missingOrDamagedText = 303;
constexpr int backupFolderText = 310;
constexpr int backupNameText = 311;
// This pair lies within the 281 to 300 that showCalFileCheckHintOnInit joins, so a change to these
// stored texts shows both there and in the boxes about an opened backup.
constexpr int restoreRoadFirstText = 297;
constexpr int restoreRoadLastText = 298;

std::string settingsFolder()
{
    // parent_path leaves no separator at the end, except for a root folder, so the text that
    // follows the folder has to bring its own.
    return fromFsPath(toFsPath(settingsFilePathStr).parent_path());
}

std::string probeNoticeText(const std::string& i_calFilePath, const std::string& i_backupName)
{
    const StringMgr& texts = theStringMgr();
    std::string text = std::string(texts.getStr(restoredFileText)) + " " + inQuotes(i_calFilePath);
    // A missing file and a damaged one part here. Without a backup name the text runs 302, path,
    // 303, 307 to 309; with one it runs 302, path, 304 to 306, 307 to 309, and then the place and
    // name of the copy.
    text += i_backupName.empty() ? texts.getStr(missingOrDamagedText) : "\n" + joinStoreTexts(304, 306);
    text += joinStoreTexts(307, 309);
    if (!i_backupName.empty()) {
        text += texts.getStr(backupFolderText);
        text += "\"" + settingsFolder() + texts.getStr(backupNameText) + inQuotes(i_backupName);
    }
    return text;
}

// The calendar file i_path is a copy in the program's backup folders; what follows from that and the
// road back to the calendar file, as the start-up hint words it.
std::string backupAsCalendarText(const std::string& i_path)
{
    std::string text = "Die Datei\n\n" + i_path;
    text += "\n\nist eine Sicherungskopie aus einem Sicherungsordner von Zandrel. Als Kalenderdatei geöffnet, wird "
            "die Sicherung selbst bearbeitet: Ihre eigentliche Kalenderdatei bleibt auf ihrem älteren Stand, und Ihre "
            "Eingaben landen im Sicherungsordner.\n\n"
            "So stellen Sie Ihre Kalenderdatei aus dieser Sicherung wieder her:\n"_w1252;
    // Ends with the steps of the road back, so a caller can show the text as it is or, like
    // askHowToOpenBackupFile, append what its own buttons do.
    return text + joinStoreTexts(restoreRoadFirstText, restoreRoadLastText);
}

// A version named by the save its file records, which a copy keeps, rather than by the file's
// modification time, which a copy made later moves on; and by its number of events.
std::string calendarVersionText(const CalendarVersionFacts& i_version)
{
    std::string text;
    // The recorded save time wins over the modification time. Where the latter has to serve, the
    // text says in brackets that the file names no save time, so that the user does not take one
    // for the other.
    if (!i_version.savedAt.empty())
        text = "gespeichert am " + i_version.savedAt;
    else if (!i_version.modifiedAt.empty())
        text = std::string("Datei zuletzt geändert am "_w1252) + i_version.modifiedAt +
               " (sie nennt keine Speicherzeit)";
    else
        text = "ohne Speicherzeit";
    // Zero is a real count and reads ", 0 Events"; a negative number means that the events could
    // not be counted and leaves the part out.
    if (i_version.numEvents >= 0)
        text += ", " + std::to_string(i_version.numEvents) + (i_version.numEvents == 1 ? " Event" : " Events");
    return text;
}

}  // namespace

int askHowToOpenBackupFile(const std::string& i_path)
{
    std::string text = backupAsCalendarText(i_path);
    text += "Mit \"Wiederherstellen\" übernimmt Zandrel die Events der Sicherung jetzt in die Kalenderdatei, deren "
            "Namen Sie wählen (vorgeschlagen wird der ursprüngliche). Eine Datei dieses Namens bleibt vorher als "
            "Kopie im Ordner der dauerhaften Sicherungen erhalten."_w1252;
    // The result is passed on unreduced because there are three outcomes. A caller that tested
    // only for yes or no would overlook the user who wants neither.
    return askWithoutCheckBox("Sicherungskopie als Kalenderdatei öffnen?"_w1252, text, 820, 560,
                              "   Wiederherstellen (EMPFOHLEN)   ", "Sicherung selbst öffnen"_w1252, true, true, 1);
}

bool askKeepChangedCalendarFile(const std::string& i_calFilePath, const CalendarVersionFacts& i_file,
                                const CalendarVersionFacts& i_lastState)
{
    std::string text = "Die Kalenderdatei\n\n" + i_calFilePath;
    text += "\n\nist vollständig lesbar, aber nicht mehr die Datei, die Zandrel hier zuletzt gespeichert hat: Sie "
            "wurde seither ersetzt oder geändert, etwa durch ein Synchronisationsprogramm, durch Zandrel auf einem "
            "anderen Computer oder von Hand.\n\nDie Kalenderdatei, wie sie jetzt ist: "_w1252;
    // Both versions go through calendarVersionText, so they are described in the same terms and
    // can be compared. It ends without a full stop, which is added here.
    text += calendarVersionText(i_file) + ".\nDer zuletzt von Zandrel hier gespeicherte Stand: ";
    text += calendarVersionText(i_lastState);
    text += ".\n\nWelche Fassung soll Zandrel verwenden? Die andere bleibt als Kopie im Ordner der dauerhaften "
            "Sicherungen erhalten; Zandrel nennt Ihnen danach ihren Namen.";
    // Tested against IDNO_MBRESULT, not for IDYES_MBRESULT, so that a closed box keeps the file as
    // it is. Turning the test round would make closing the box put the last saved state back.
    return askWithoutCheckBox("Kalenderdatei seit dem letzten Speichern verändert"_w1252, text, 760, 520,
                              "   Datei behalten, wie sie ist (EMPFOHLEN)   ",
                              "Zuletzt gespeicherten Stand zurückholen"_w1252, true, true, 1) != IDNO_MBRESULT;
}

void showLastStatePutBack(const std::string& i_calFilePath, const std::string& i_backupPath)
{
    std::string text = "Die Kalenderdatei\n\n" + i_calFilePath;
    text += "\n\nenthält wieder den Stand, den Zandrel hier zuletzt gespeichert hat. Die Fassung, die sie vorher "
            "hatte, ist aufbewahrt als\n\n"_w1252;
    text += i_backupPath;
    showMsgBoxDialog("Zuletzt gespeicherten Stand zurückgeholt"_w1252, text, 720, 440, false, false, NORMAL_MBKIND);
}

void showCalendarIsBackupNotice(const std::string& i_path)
{
    // The same explanation as in askHowToOpenBackupFile but without its closing paragraph, since
    // this box offers no button for restoring.
    showHintNotice(applicationNameStr, backupAsCalendarText(i_path), 820, 520);
}

void showCalFileCheckHintOnInit()
{
    const StringMgr& texts = theStringMgr();
    // The setting is not tested here but handed over together with the label of its check box. The
    // pointers from getStr stay valid while the box is open, because the store keeps its texts for
    // the rest of the run.
    showYesNoDlgBoundToSetting(texts.getStr(checkHintTitleText), joinStoreTexts(281, 300), 1050, 800,
                               "      OK      ", "", false, false, texts.getStr(checkHintCheckBoxText),
                               CfgVars::doShowCalFileCheckHintOnInit, false, 2);
}

void showCalFileProbeNotice(const std::string& i_calFilePath, const std::string& i_backupName)
{
    // With a backup name probeNoticeText adds the folder and the name of the copy, hence 600
    // instead of 520 to give the longer text room.
    showHintNotice(applicationNameStr, probeNoticeText(i_calFilePath, i_backupName), 900,
                   i_backupName.empty() ? 520 : 600);
}

void showChangedBackupKept(const std::string& i_copyPath, const std::string& i_keptPath)
{
    std::string text = "Die Sicherungskopie\n\n" + i_copyPath;
    text += "\n\nwurde als Kalenderdatei geöffnet und geändert. Damit die automatischen Sicherungen Ihre Eingaben "
            "darin nicht überschreiben, ist sie aufbewahrt als\n\n"_w1252;
    text += i_keptPath;
    text += "\n\nIhre Kalenderdatei enthält diese Eingaben nicht. Über \"Datei \\ Öffnen\" können Sie die "
            "aufbewahrte Kopie wiederherstellen oder selbst öffnen."_w1252;
    showMsgBoxDialog("Geänderte Sicherungskopie aufbewahrt"_w1252, text, 720, 480, false, false, NORMAL_MBKIND);
}

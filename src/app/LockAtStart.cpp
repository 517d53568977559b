#include "app/LockAtStart.h"

#include "app/ProgramEnd.h"
#include "system/ProgramExit.h"
#include "event/ComputerIdentity.h"
#include "event/UidStr.h"
#include "fileformats/JsonFile.h"
#include "foundation/Cp1252.h"
#include "foundation/FileBehindLink.h"
#include "foundation/FileChecks.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/SystemErrorText.h"
#include "foundation/TextCase.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/FileNameParts.h"
#include "store/CalendarBackups.h"
#include "store/CalendarFilePaths.h"
#include "system/ShellFolders.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

std::string lastSaverIdentity;

namespace {

constexpr int beforeConversionNameText = 813;
constexpr int firstLockFileDataFmt = 14;
constexpr int firstDataFmtOfThisStore = 15;

// The lock is this computer's; whichever of its accounts wrote it, a run that no longer goes on
// holds nothing.
bool isOwnHolder(const platform::ProcessMark& i_holder)
{
    return i_holder == platform::thisProcessMark() || hasEndedOnThisComputer(i_holder);
}

// The data-format number of "DATA_FMT_VERS" ("1.7" gives 17); i_stored when the text has no dot.
// A major number too large for the result gives the largest number: a format newer than any.
int dataFmtNumberOf(const std::string& i_version, int i_stored)
{
    const std::size_t dot = i_version.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 >= i_version.size())
        return i_stored;
    const char minor = i_version[dot + 1];
    if (minor < '0' || minor > '9')
        return i_stored;
    const std::string_view majorText(i_version.data(), dot);
    if (!std::all_of(majorText.begin(), majorText.end(), [](char i_ch) { return i_ch >= '0' && i_ch <= '9'; }))
        return i_stored;
    constexpr int largest = std::numeric_limits<int>::max();
    int major = 0;
    const std::from_chars_result read = std::from_chars(majorText.data(), majorText.data() + majorText.size(), major);
    if (read.ec == std::errc::result_out_of_range || major > (largest - 9) / 10)
        return largest;
    return major * 10 + (minor - '0');
}

// When the lock question is asked: at the start, where its first answer ends the program, or while
// the program runs, where it stops the road that met the lock.
enum class AskedWhen { atStart, whileRunning };

// The warning's end while the program runs: the road is stopped rather than the program ended, and
// the lock is taken over rather than the program started.
// Ending the program there would drop the calendar open meanwhile, so its default stops the road only.
std::string lockWarningTailWhileRunning(const std::string& i_lastSaver, const std::string& i_programNameUpper)
{
    std::string text;
    if (!i_lastSaver.empty()) {
        text += "HIER IST VON FALL c) AUSZUGEHEN, DA DIE DATEI MIT DER ARBEITSKOPIE DER EVENTDATEN VON EINEM "
                "ANDEREN COMPUTER AUS GESPEICHERT WURDE.\n\n";
        text += i_programNameUpper;
        text += " IST ABER NICHT FÜR NETZWERKBETRIEB MIT GLEICHZEITIGEM ZUGRIFF MEHRERER BENUTZER AUF DIE "
                "GLEICHEN DATEN AUSGELEGT! DIESER FALL KANN DAHER ZU DATENVERLUST FÜHREN!\n\n"
                "ES WIRD DESHALB DRINGEND EMPFOHLEN, DEN VORGANG ABZUBRECHEN und diese Kalenderdatei erst dann zu "
                "verwenden, wenn kein anderer Zandrel-Benutzer mehr auf sie zugreift.\n"
                "Nur wenn Sie sich ganz sicher sind, dass momentan KEIN anderer Nutzer diese Kalenderdatei "
                "geöffnet hat, können Sie die Lock-Datei übernehmen und fortfahren."_w1252;
    } else {
        text += "In aller Regel erkennt Ihre Zandrel-Software aber, wenn eine Lock-Datei von ihr selbst erzeugt "
                "wurde, so wie es in den Fällen a) und b) der Fall ist. Diese Meldung wird dann nicht angezeigt, "
                "sondern Zandrel übernimmt die Lock-Datei ohne Rückfrage.\n\n"
                "DAHER IST ES WAHRSCHEINLICH, DASS HIER FALL c) VORLIEGT UND FALL c) IST GEFÄHRLICH, DENN "_w1252;
        text += i_programNameUpper;
        text += " IST NICHT FÜR NETZWERKBETRIEB MIT GLEICHZEITIGEM ZUGRIFF MEHRERER BENUTZER AUF DIE GLEICHEN "
                "DATEN AUSGELEGT! DIESER FALL KANN DAHER ZU DATENVERLUST FÜHREN!\n\n"
                "IM FALL c) SOLLTEN SIE DEN VORGANG UNBEDINGT ABBRECHEN und diese Kalenderdatei erst dann "
                "verwenden, wenn kein anderer Zandrel-Benutzer mehr auf sie zugreift.\n\n"
                "In den Fällen a-b) dagegen können Sie die Lock-Datei übernehmen und fortfahren."_w1252;
    }
    text += "\n\nBeim Abbrechen wird nichts verändert, und Zandrel läuft weiter."_w1252;
    return text;
}

// The warning's text; i_lastSaver is the calendar file's "LATEST_UIDAPPDIX", which tells that it was
// saved on another computer.
std::string lockWarningText(const std::string& i_lastSaver, AskedWhen i_when)
{
    const std::string programName = theStringMgr().getStr(programNameTextNum);
    const std::string programNameUpper = toUpperStr(programName);
    std::string text = "Es wurde unter dem Pfad\n\n" + getLockFilePath();
    text += "\n\neine vorhandene Lock-Datei (Sperr-Datei) gefunden. Diese Datei schützt Ihre Kalenderdatei "_w1252;
    // The calendar whose lock it is, whichever the road opens, rather than the program's default
    // name: the user must know which calendar another program may be using.
    text += getFileNamePart(pathTextBehindLinks(evDataFileFullPathStr));
    text += " vor Datenverlust durch den gleichzeitigen Zugriff mehrerer Benutzer, indem sie während Ihrer "
            "Zandrel-Nutzung anderen Zandrel-Nutzern anzeigt, dass Ihre Kalenderdatei schon verwendet wird.\n\n"
            "Die vorgefundene Lock-Datei kann aus den folgenden Gründen hier vorhanden sein:\n"
            "a) Bei der letzten Benutzung ist Zandrel abgestürzt und konnte daher seine selbst angelegte "
            "Lock-Datei beim Beenden nicht wieder löschen.\n"
            "b) Sie haben Zandrel aktiv von extern aus beendet, z.B. über die Prozessverwaltung des Systems. Auch "
            "in einem solchen Fall kann Zandrel beim Beenden seine Lock-Datei nicht wieder löschen.\n"
            "c) Außer Ihnen greift aktuell noch ein anderer Nutzer von "_w1252;
    text += programName;
    text += " auf Ihre Kalenderdatei zu, z.B. weil Sie diese auf einem zentralen Rechner (Server, NAS, Cloud, "
            "...) gespeichert haben.\n\n";
    if (i_when == AskedWhen::whileRunning)
        return text + lockWarningTailWhileRunning(i_lastSaver, programNameUpper);
    if (!i_lastSaver.empty()) {
        text += "HIER IST VON FALL c) AUSZUGEHEN, DA DIE DATEI MIT DER ARBEITSKOPIE DER EVENTDATEN VON EINEM "
                "ANDEREN COMPUTER AUS GESPEICHERT WURDE.\n\n";
        text += programNameUpper;
        text += " IST ABER NICHT FÜR NETZWERKBETRIEB MIT GLEICHZEITIGEM ZUGRIFF MEHRERER BENUTZER AUF DIE "
                "GLEICHEN DATEN AUSGELEGT! DIESER FALL KANN DAHER ZU DATENVERLUST FÜHREN!\n\n"
                "ES WIRD DESHALB DRINGEND EMPFOHLEN, DAS PROGRAMM ZU BEENDEN und erst wieder zu starten, wenn "
                "kein anderer Zandrel-Benutzer mehr auf ihre Eventdaten zugreift.\n"
                "Nur wenn Sie sich ganz sicher sind, dass momentan KEIN anderer Nutzer Ihre Kalenderdatei "
                "geöffnet hat, können Sie das Programm starten."_w1252;
        return text;
    }
    text += "In aller Regel erkennt Ihre Zandrel-Software aber, wenn eine Lock-Datei von ihr selbst erzeugt "
            "wurde, so wie es in den Fällen a) und b) der Fall ist. Diese Meldung wird dann nicht angezeigt, "
            "sondern Zandrel startet dann ganz normal durch.\n\n"
            "DAHER IST ES WAHRSCHEINLICH, DASS HIER FALL c) VORLIEGT UND FALL c) IST GEFÄHRLICH, DENN "_w1252;
    text += programNameUpper;
    text += " IST NICHT FÜR NETZWERKBETRIEB MIT GLEICHZEITIGEM ZUGRIFF MEHRERER BENUTZER AUF DIE GLEICHEN "
            "DATEN AUSGELEGT! DIESER FALL KANN DAHER ZU DATENVERLUST FÜHREN!\n\n"
            "IM FALL c) SOLLTEN SIE DAS PROGRAMM UNBEDINGT BEENDEN und erst wieder starten, wenn kein anderer "
            "Zandrel-Benutzer mehr auf ihre Eventdaten zugreift.\n\n"
            "In den Fällen a-b) dagegen können Sie das Programm starten.\n"_w1252;
    return text;
}

struct LockQuestionButtons {
    std::string_view stop;
    std::string_view goOn;
};

LockQuestionButtons lockQuestionButtons(bool i_isOtherComputer, AskedWhen i_when)
{
    if (i_when == AskedWhen::atStart)
        return i_isOtherComputer ? LockQuestionButtons{"BEENDEN (EMPFOHLEN) ", "Dennoch Starten (Gefahr von Datenverlust)"}
                                 : LockQuestionButtons{"falls c): BEENDEN ", "falls a-b): Starten"};
    return i_isOtherComputer
               ? LockQuestionButtons{"ABBRECHEN (EMPFOHLEN) ", "Dennoch fortfahren (Gefahr von Datenverlust)"}
               : LockQuestionButtons{"falls c): ABBRECHEN ", "falls a-b): Übernehmen und fortfahren"_w1252};
}

// The warning on a foreign lock; its answer: IDYES_MBRESULT (the default) to end the program or,
// while it runs, to stop the road, IDNO_MBRESULT to take the lock over, IDCANCEL_MBRESULT when the
// box was closed.
int askAtForeignLock(const std::string& i_lastSaver, AskedWhen i_when)
{
    const bool isOtherComputer = !i_lastSaver.empty();
    const LockQuestionButtons buttons = lockQuestionButtons(isOtherComputer, i_when);
    bool noSetting = false;
    return showYesNoDlgBoundToSetting(theStringMgr().getStr(programNameTextNum), lockWarningText(i_lastSaver, i_when),
                                      900, isOtherComputer ? 720 : 710, buttons.stop, buttons.goOn, true, true, "",
                                      noSetting, true, 2);
}

}  // namespace

LockOwner judgeLockFile(const LockFileLines& i_lines, int i_dataFmtNumber, const std::string& i_lastSaverIdentity)
{
    const std::string ownIdentity = formatAsUuidStr(computerIdentityStr);
    if (!i_lines.holder.empty()) {
        platform::ProcessMark holder;
        const bool isOwn = platform::parseProcessMark(i_lines.holder, holder) && i_lines.identity == ownIdentity &&
                           isOwnHolder(holder);
        return isOwn ? LockOwner::own : LockOwner::foreign;
    }
    const bool isOwn = (i_dataFmtNumber >= 14 && i_lines.identity == ownIdentity) ||
                       (i_dataFmtNumber == lastOldDataFmtNumber && !i_lastSaverIdentity.empty() &&
                        i_lastSaverIdentity == adaptersFingerprint16Str);
    return isOwn ? LockOwner::own : LockOwner::foreign;
}

namespace {

void tellLockNotTakenOver(const std::string& i_lockPath, const std::error_code& i_error)
{
    std::string text = "Die Lock-Datei (Sperr-Datei)\n\n" + i_lockPath;
    text += "\n\nkonnte nicht übernommen werden. Als Ursache wurde vom System zurückgegeben:\n\n\""_w1252;
    text += systemErrorText(i_error);
    text += "\"\n\nDie Lock-Datei des anderen Zandrel-Programms bleibt, wie sie war, und der Vorgang wird "
            "abgebrochen.\n\nBitte prüfen Sie den Ordner der Kalenderdatei (freier Speicherplatz, "
            "Schreibrechte)."_w1252;
    showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), text, 720, 420, false, false, NORMAL_MBKIND);
}

// Takes the lock of the calendar file unless another copy holds it; false then, nothing changed.
bool takeLockUnlessForeign()
{
    if (!lockFileExists()) {
        // Without a lock the program still runs: the file is not held from other copies then.
        writeLockFile();
        return true;
    }
    jsonDataFmtVersDataFile = dataFmtNumberOf(readQzvHeaderValue("DATA_FMT_VERS"), jsonDataFmtVersDataFile);
    lastSaverIdentity = jsonDataFmtVersDataFile > 0 ? readQzvHeaderValue(std::string(latestUidAppendixKeyStr)) : std::string{};
    if (judgeLockFile(readLockFileLines(), jsonDataFmtVersDataFile, lastSaverIdentity) == LockOwner::own) {
        writeLockFile();
        return true;
    }
    return false;
}

}  // namespace

void verifyLockFileAtStart()
{
    if (takeLockUnlessForeign())
        return;
    if (askAtForeignLock(lastSaverIdentity, AskedWhen::atStart) == IDYES_MBRESULT)
        throw ProgramExit(1);
    // The user chose to start after reading the causes: the lock is taken over.
    writeLockFile();
}

bool verifyLockFileOnOpen()
{
    if (takeLockUnlessForeign())
        return true;
    if (askAtForeignLock(lastSaverIdentity, AskedWhen::whileRunning) != IDNO_MBRESULT)
        return false;
    // The other program's lock stays where this one cannot be made: the road stops.
    std::error_code error;
    if (writeLockFile(error))
        return true;
    tellLockNotTakenOver(getLockFilePath(), error);
    return false;
}

namespace {

// The lock functions name the open calendar file; for the time of one look they name another.
class CalendarPathForLockLook {
public:
    explicit CalendarPathForLockLook(const std::string& i_path)
        : openPath(std::exchange(evDataFileFullPathStr, i_path))
    {
    }
    ~CalendarPathForLockLook() { evDataFileFullPathStr = std::move(openPath); }
    CalendarPathForLockLook(const CalendarPathForLockLook&) = delete;
    CalendarPathForLockLook& operator=(const CalendarPathForLockLook&) = delete;

private:
    std::string openPath;
};

struct OtherCopysLock {
    std::string lockPath;
    LockFileLines lines;
    // The calendar file's "LATEST_UIDAPPDIX"; empty for a gone calendar.
    std::string lastSaver;
    // The open calendar's own lock, which its close gives back to the copy it was taken from.
    bool isGivenBackAtClose = false;
};

// The lock of the calendar file at i_path when another copy holds it, or holds it once the open
// calendar is closed; read only, nothing changed.
std::optional<OtherCopysLock> otherCopysLockOf(const std::string& i_path)
{
    const CalendarPathForLockLook look(i_path);
    if (!lockFileExists())
        return std::nullopt;
    const int fmtNumber = dataFmtNumberOf(readQzvHeaderValue("DATA_FMT_VERS"), progDataFmtNumber);
    const std::string lastSaver = fmtNumber > 0 ? readQzvHeaderValue(std::string(latestUidAppendixKeyStr)) : std::string{};
    const std::optional<LockFileLines> givenBack = lockGivenBackAtClose();
    OtherCopysLock lock{getLockFilePath(), givenBack.value_or(readLockFileLines()), lastSaver, givenBack.has_value()};
    if (judgeLockFile(lock.lines, fmtNumber, lastSaver) == LockOwner::own)
        return std::nullopt;
    return lock;
}

// "Benutzer u auf dem Computer h": the holder a lock names, empty for a lock without a holder line.
std::string holderText(const LockFileLines& i_lines)
{
    platform::ProcessMark holder;
    if (!platform::parseProcessMark(i_lines.holder, holder))
        return {};
    return "Benutzer " + holder.user + " auf dem Computer " + holder.host;
}

// Whether the lock names a program of this computer that still runs; the program of any other
// lock cannot be seen from here, and may be long gone.
bool isHeldByRunningProgramHere(const LockFileLines& i_lines)
{
    platform::ProcessMark holder;
    return platform::parseProcessMark(i_lines.holder, holder) && isRunningOnThisComputer(holder);
}

// The lock question on i_lock of the calendar file at i_path. True when the user took the lock
// over: at the start it is this program's then, while the program runs it is taken ahead of the
// road's opening. The answer to end the program asks for its end at the start only.
bool takeOverAfterLockQuestion(const std::string& i_path, const OtherCopysLock& i_lock, AskedWhen i_when)
{
    const CalendarPathForLockLook look(i_path);
    const int answer = askAtForeignLock(i_lock.lastSaver, i_when);
    if (answer == IDYES_MBRESULT && i_when == AskedWhen::atStart)
        requestProgramEnd(1);
    // Closed without an answer, the road ends before anything is written.
    if (answer != IDNO_MBRESULT)
        return false;
    if (i_when == AskedWhen::atStart) {
        writeLockFile();
        return true;
    }
    // The other program's lock stays where this one cannot be made: the road stops.
    std::error_code error;
    if (takeLockAhead(error))
        return true;
    tellLockNotTakenOver(i_lock.lockPath, error);
    return false;
}

void tellHeldByOtherCopy(const std::string& i_path, const OtherCopysLock& i_lock)
{
    std::string text = "Die Kalenderdatei\n\n" + pathTextBehindLinks(i_path);
    text += "\n\nist gerade in einem anderen Zandrel-Programm geöffnet"_w1252;
    const std::string holder = holderText(i_lock.lines);
    if (!holder.empty())
        text += " (" + holder + ")";
    text += ". Das zeigt die Lock-Datei (Sperr-Datei)\n\n" + i_lock.lockPath;
    text += "\n\nDamit der Kalender des anderen Programms nicht verloren geht, wurde diese Datei NICHT "
            "verändert. Beenden Sie zuerst das andere Programm oder wählen Sie einen anderen Dateinamen."_w1252;
    showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), text, 720, 420, false, false, NORMAL_MBKIND);
}

}  // namespace

namespace {

bool tellWhenHeldByOtherCopy(const std::string& i_path, AskedWhen i_when)
{
    const std::optional<OtherCopysLock> lock = otherCopysLockOf(i_path);
    if (!lock)
        return false;
    // A gone calendar cannot be opened to meet the lock question, and a program of another computer
    // cannot be ended from here: a lock it left would stop every road to the calendar for good. The
    // open calendar's lock, taken over at its opening, is asked about again before it is written.
    if (lock->isGivenBackAtClose || (!fileExists(i_path) && !isHeldByRunningProgramHere(lock->lines)))
        return !takeOverAfterLockQuestion(i_path, *lock, i_when);
    tellHeldByOtherCopy(i_path, *lock);
    return true;
}

}  // namespace

bool tellWhenHeldByOtherCopy(const std::string& i_path)
{
    return tellWhenHeldByOtherCopy(i_path, AskedWhen::whileRunning);
}

bool tellWhenHeldByOtherCopyAtStart(const std::string& i_path)
{
    return tellWhenHeldByOtherCopy(i_path, AskedWhen::atStart);
}

bool takeLockBeforeOpening(const std::string& i_path)
{
    const std::optional<OtherCopysLock> lock = otherCopysLockOf(i_path);
    return !lock || takeOverAfterLockQuestion(i_path, *lock, AskedWhen::whileRunning);
}

void cleanUpFormerLockFile()
{
    const int fileFmt = jsonDataFmtVersDataFile;
    if (fileFmt < firstLockFileDataFmt && progDataFmtNumber >= firstLockFileDataFmt &&
        !adaptersFingerprint16Str.empty()) {
        std::error_code error;
        std::filesystem::remove(toFsPath(joinPath(getEnvVarDirStr(), adaptersFingerprint16Str)), error);
    }
    if (fileFmt < firstDataFmtOfThisStore && progDataFmtNumber >= firstDataFmtOfThisStore) {
        std::string backupPath;
        copyDataFileToBackupFolder(backupPath, theStringMgr().getStr(beforeConversionNameText));
    }
}

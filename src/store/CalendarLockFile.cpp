#include "store/CalendarLockFile.h"

#include "datetime/NowStamps.h"
#include "event/ComputerIdentity.h"
#include "event/UidStr.h"
#include "fileformats/JsonFile.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/Cp1252.h"
#include "foundation/FileBehindLink.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/PathParts.h"
#include "foundation/PrivateFiles.h"
#include "foundation/SystemErrorText.h"
#include "foundation/UsrError.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/ReadOnlyDataMode.h"
#include "store/CalendarFilePaths.h"
#include "store/CalendarFileSeen.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The lock this run holds: where it lies (the calendar file may change while it is held) and
// what this run wrote into it last; empty while it holds none.
std::string ownLockPath;
std::string ownLockContent;
// The lock of another copy on this computer that this run took over while that copy ran: it goes
// back to that copy, if it still runs, when this run gives the calendar up.
std::string takenOverLockContent;
// A lock taken for a calendar file that a road is about to open, while the open calendar keeps its
// own: where it lies, what this run wrote into it, and the lock it replaced.
struct LockTakenAhead {
    std::string path;
    std::string content;
    std::string replaced;
};
LockTakenAhead lockTakenAhead;

constexpr std::string_view lineEnd = "\r\n";
constexpr std::size_t maxLockFileBytes = 4096;

std::optional<std::string> readFileContent(const std::string& i_path)
{
    std::error_code error;
    const std::optional<FileBytes> bytes = readWholeFile(toFsPath(i_path), error);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->view());
}

// Creates the lock file at i_lockPath with i_content; fails when a file of its name exists.
bool createLockFile(const std::string& i_lockPath, const std::string& i_content, std::error_code& o_error)
{
    const std::filesystem::path path = toFsPath(i_lockPath);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newPrivateFileMode);
    if (fd < 0) {
        o_error = lastSystemError();
        return false;
    }
    std::string_view rest = i_content;
    // Readable like the calendar file beside it, whichever road takes the lock.
    bool isWritten = setPrivateFileAccess(fd, path);
    while (!rest.empty() && isWritten) {
        const ssize_t count = ::write(fd, rest.data(), rest.size());
        isWritten = count > 0;
        if (isWritten)
            rest.remove_prefix(static_cast<std::size_t>(count));
    }
    isWritten = ::fsync(fd) == 0 && isWritten;
    if (!isWritten)
        o_error = lastSystemError();
    isWritten = ::close(fd) == 0 && isWritten;
    if (!isWritten)
        ::unlink(path.c_str());
    return isWritten;
}

// Puts i_content as the lock at i_lockPath. A lock found there is replaced in one step, once the new
// one is whole on disk beside it: a full or read-only folder leaves it as it was. Where none lies,
// one is made only if no other copy made one in between.
bool putLockInPlace(const std::string& i_lockPath, const std::string& i_content, std::error_code& o_error)
{
    const std::filesystem::path path = toFsPath(i_lockPath);
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored)))
        return createLockFile(i_lockPath, i_content, o_error);
    return replaceFileChecked(path, i_content, o_error) != CheckedWrite::failed;
}

// From now on this run holds the lock at i_lockPath with i_content; a lock taken ahead there is the
// one held.
void holdLock(const std::string& i_lockPath, const std::string& i_content)
{
    ownLockPath = i_lockPath;
    ownLockContent = i_content;
    if (i_lockPath == lockTakenAhead.path)
        lockTakenAhead = {};
}

// Creates this run's lock of the calendar file with i_content; fails when a file of its name
// exists.
bool createLockFileExclusively(const std::string& i_content)
{
    const std::string lockPath = getLockFilePath();
    std::error_code ignored;
    if (!createLockFile(lockPath, i_content, ignored))
        return false;
    holdLock(lockPath, i_content);
    return true;
}

LockFileLines parseLockFileLines(std::string_view i_content)
{
    LockFileLines lines;
    std::string_view rest = i_content;
    for (std::string* each : {&lines.identity, &lines.stamp, &lines.holder}) {
        if (rest.empty())
            break;
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        *each = line;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return lines;
}

// The lock i_content names another copy of the program that runs on this computer now.
bool isHeldByOtherRunningCopy(std::string_view i_content)
{
    platform::ProcessMark holder;
    if (!platform::parseProcessMark(parseLockFileLines(i_content).holder, holder))
        return false;
    return holder != platform::thisProcessMark() && isRunningOnThisComputer(holder);
}

// The lock i_content names a run of this computer that has ended without giving it up.
bool isLeftByEndedRun(std::string_view i_content)
{
    const LockFileLines lines = parseLockFileLines(i_content);
    platform::ProcessMark holder;
    return lines.identity == formatAsUuidStr(computerIdentityStr) &&
           platform::parseProcessMark(lines.holder, holder) && hasEndedOnThisComputer(holder);
}

constexpr std::string_view readOnlyFromNowText =
    "Damit dessen Änderungen nicht überschrieben werden, wurde die Kalenderdatei NICHT gespeichert. "
    "Zandrel arbeitet ab jetzt im Nur-Lesen-Modus: Ihre letzten Änderungen sind nur noch in diesem "
    "Fenster zu sehen. Zandrel bewahrt sie laufend als Sicherungskopie auf und nennt sie beim Beenden (endet es "
    "ohne sein Beenden, etwa mit der Sitzung, beim nächsten Start)."_w1252;

void showLockTakenOverMsg()
{
    std::string text = "Die Lock-Datei (Sperr-Datei)\n\n" + getLockFilePath();
    text += "\n\nIhrer Kalenderdatei wurde inzwischen von einem anderen Zandrel-Programm übernommen, "
        "das die Kalenderdatei nun ebenfalls verwendet.\n\n"_w1252;
    text += readOnlyFromNowText;
    showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), text, 720, 420, false, false, NORMAL_MBKIND);
}

// This run's lock as it wrote it last stays known: given back later, it goes at this run's end.
bool leaveToCopyThatTookLockOver()
{
    enterReadOnlyDataMode(ReadOnlyReason::lockTakenOver);
    showLockTakenOverMsg();
    return false;
}

void showCalendarSavedByOtherMsg()
{
    std::string text = "Ihre Kalenderdatei\n\n" + evDataFileFullPathStr;
    text += "\n\nwurde inzwischen von einem anderen Zandrel-Programm gespeichert.\n\n";
    text += readOnlyFromNowText;
    showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), text, 720, 420, false, false, NORMAL_MBKIND);
}

}  // namespace

std::string getLockFilePath()
{
    // Beside the file a link leads to, not beside the link: every copy that reaches the calendar,
    // through whichever link, must meet the one lock, or their saves overwrite each other.
    const std::string calendarFile = pathTextBehindLinks(evDataFileFullPathStr);
    const std::string name =
        CfgVars::lockFilePraefixStr + getFileNamePart(calendarFile) + CfgVars::lockFileSuffixStr;
    return joinPath(getDirPart(calendarFile), name);
}

bool lockFileExists()
{
    std::error_code error;
    return std::filesystem::exists(toFsPath(getLockFilePath()), error);
}

LockFileLines readLockFileLines()
{
    // A lock file is a few hundred bytes; only its start is read, so that a damaged one of any
    // size is judged like one of unknown origin.
    std::string start(maxLockFileBytes, '\0');
    std::ifstream file(toFsPath(getLockFilePath()), std::ios::binary);
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(file.gcount()));

    return parseLockFileLines(start);
}

std::optional<LockFileLines> lockGivenBackAtClose()
{
    if (getLockFilePath() != ownLockPath || !isLockStillOurs() || !isHeldByOtherRunningCopy(takenOverLockContent))
        return std::nullopt;
    return parseLockFileLines(takenOverLockContent);
}

std::string makeLockFileContent(const platform::ProcessMark& i_holder)
{
    std::string content = formatAsUuidStr(computerIdentityStr);
    content += lineEnd;
    content += getNowUtcIcalStampStr();
    content += lineEnd;
    content += platform::formatProcessMark(i_holder);
    content += lineEnd;
    return content;
}

bool writeLockFile()
{
    std::error_code ignored;
    return writeLockFile(ignored);
}

bool writeLockFile(std::error_code& o_error)
{
    // The lock of the calendar file used before goes; a lock found at the new one (another copy's,
    // or one a crashed former run left) stays until this run's is whole beside it.
    deleteLockFile();
    const std::string lockPath = getLockFilePath();
    std::string found = readFileContent(lockPath).value_or(std::string());
    // A lock taken ahead for this calendar stands in for the lock it replaced.
    if (lockPath == lockTakenAhead.path && found == lockTakenAhead.content)
        found = lockTakenAhead.replaced;
    const std::string content = makeLockFileContent(platform::thisProcessMark());
    if (!putLockInPlace(lockPath, content, o_error))
        return false;
    holdLock(lockPath, content);
    if (isHeldByOtherRunningCopy(found))
        takenOverLockContent = found;
    return true;
}

bool takeLockAhead(std::error_code& o_error)
{
    releaseLockTakenAhead();
    const std::string lockPath = getLockFilePath();
    if (lockPath == ownLockPath && isLockStillOurs()) {
        // The open calendar's own lock, which its close would give back to the copy it was taken
        // from: it stays this run's for the road that opens that calendar anew.
        lockTakenAhead = {lockPath, ownLockContent, std::exchange(takenOverLockContent, {})};
        return true;
    }
    std::string replaced = readFileContent(lockPath).value_or(std::string());
    const std::string content = makeLockFileContent(platform::thisProcessMark());
    if (!putLockInPlace(lockPath, content, o_error))
        return false;
    lockTakenAhead = {lockPath, content, std::move(replaced)};
    return true;
}

void releaseLockTakenAhead()
{
    const LockTakenAhead taken = std::exchange(lockTakenAhead, {});
    if (taken.path.empty())
        return;
    // Still the lock of the calendar open: at its close it goes back to the copy it was taken from.
    if (taken.path == ownLockPath && taken.content == ownLockContent) {
        takenOverLockContent = taken.replaced;
        return;
    }
    if (readFileContent(taken.path) != taken.content)
        return;
    std::error_code error;
    if (taken.replaced.empty() || !writeFileChecked(toFsPath(taken.path), taken.replaced, error))
        std::filesystem::remove(toFsPath(taken.path), error);
}

LockTakenAheadScope::~LockTakenAheadScope()
{
    releaseLockTakenAhead();
}

bool refreshLockFile()
{
    if (!isLockStillOurs())
        return false;
    const std::string content = makeLockFileContent(platform::thisProcessMark());
    std::error_code error;
    if (!writeFileChecked(toFsPath(ownLockPath), content, error))
        return false;
    ownLockContent = content;
    return true;
}

void deleteLockFile()
{
    // Taken ahead by a road that opens this calendar anew, the lock stays for that road.
    if (isLockStillOurs() && ownLockPath != lockTakenAhead.path) {
        std::error_code error;
        // Not deleted but given back while the copy it was taken from still runs: a start meanwhile
        // meets the lock question, and that copy's saves find the calendar as it is now.
        if (takenOverLockContent.empty() || !isHeldByOtherRunningCopy(takenOverLockContent) ||
            !writeFileChecked(toFsPath(ownLockPath), takenOverLockContent, error))
            std::filesystem::remove(toFsPath(ownLockPath), error);
    }
    ownLockPath.clear();
    ownLockContent.clear();
    takenOverLockContent.clear();
}

bool isLockStillOurs()
{
    return isLockHeld() && readFileContent(ownLockPath) == ownLockContent;
}

bool isRunningOnThisComputer(const platform::ProcessMark& i_holder)
{
    return i_holder.host == platform::thisProcessMark().host && platform::isProcessRunning(i_holder);
}

bool hasEndedOnThisComputer(const platform::ProcessMark& i_holder)
{
    return i_holder.host == platform::thisProcessMark().host && !platform::isProcessRunning(i_holder);
}

bool isLockHeld()
{
    return !ownLockContent.empty();
}

bool confirmLockBeforeSave()
{
    const std::optional<std::string> otherLock =
        isLockHeld() && !isLockStillOurs() ? readFileContent(getLockFilePath()) : std::nullopt;
    // A run of this computer that took the lock over and ended without a save (killed, crashed)
    // holds nothing: its lock is taken back below once the file shows no save of it.
    const bool isOtherLockLeftByEndedRun = otherLock && isLeftByEndedRun(*otherLock);
    if (otherLock && !isOtherLockLeftByEndedRun)
        return leaveToCopyThatTookLockOver();
    // A copy that took the lock over, saved and let the lock go (or gave it back) has its save
    // kept: the file is written only while it holds what this run read or wrote last.
    if (!isCalendarFileAsLastSeen(evDataFileFullPathStr)) {
        enterReadOnlyDataMode(ReadOnlyReason::savedByOtherCopy);
        showCalendarSavedByOtherMsg();
        return false;
    }
    if (!isLockHeld() || isLockStillOurs())
        return true;
    if (isOtherLockLeftByEndedRun) {
        std::error_code error;
        std::filesystem::remove(toFsPath(getLockFilePath()), error);
    }
    if (createLockFileExclusively(makeLockFileContent(platform::thisProcessMark())))
        return true;
    return leaveToCopyThatTookLockOver();
}

std::string readQzvHeaderValue(const std::string& i_key)
{
    std::ifstream file(toFsPath(evDataFileFullPathStr), std::ios::binary);
    const std::string keyText = i_key + "\":";
    std::string line;
    while (std::getline(file, line)) {
        if (line.find(keyText) == std::string::npos)
            continue;
        std::string value;
        try {
            parseJsonFieldValue(line, keyText, value);
        } catch (const UsrError&) {
            // A cut or damaged header line decides nothing about the lock.
            return {};
        }
        return value;
    }
    return {};
}

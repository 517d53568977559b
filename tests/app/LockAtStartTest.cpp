/*
 * Checks how a calendar's lock file is judged, written, refreshed, handed over and removed,
 * working on real files in a temporary folder. The fixture points the program's global path,
 * identity and format variables at that folder. A test then writes a calendar header and a lock by
 * hand, or lets a forked child write the lock, and calls the start, open or save check. Scripted
 * message boxes supply the user's answers and record what was shown. The outcome is read back from
 * the lock's bytes, the read-only flag and the recorded boxes, so each test depends on the globals
 * being reset around it.
 */
#include "app/LockAtStart.h"
#include "app/ProgramEnd.h"
#include "system/ProgramExit.h"

#include "common/ChildProcess.h"
#include "common/FileBytes.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTempDir.h"
#include "common/ScopedUserFolders.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "common/WindowsWording.h"
#include "event/ComputerIdentity.h"
#include "fileformats/JsonFile.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFilePaths.h"

#include <gtest/gtest.h>

#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The same 32 hex digits appear in two shapes: bare in the computer's identity variable, and
// grouped 8-4-4-4-12 in the first line of a lock.
const std::string ownIdentity = "0123456789ABCDEF0123456789ABCDEF";
const std::string ownIdentityLine = "01234567-89AB-CDEF-0123-456789ABCDEF";
const std::string otherIdentityLine = "FEDCBA98-7654-3210-FEDC-BA9876543210";

// A calendar file Kalender.qzv in a temporary folder, this computer's identities fixed, and the
// lock state of the run put back afterwards.
class LockAtStart : public ::testing::Test {
protected:
    // The restore member takes the globals in the initializer list, before the body overwrites
    // them. The read-only flag is not in that list, so constructor and destructor reset it by
    // hand. A further global changed here has to join one of the two.
    LockAtStart()
        : restore(evDataFileFullPathStr, computerIdentityStr, adaptersFingerprint16Str, jsonDataFmtVersDataFile,
                  CfgVars::lockFilePraefixStr, CfgVars::lockFileSuffixStr, lastSaverIdentity)
    {
        evDataFileFullPathStr = fromFsPath(dir.get() / "Kalender.qzv");
        computerIdentityStr = ownIdentity;
        adaptersFingerprint16Str = "A1B2C3D4E5F60718";
        jsonDataFmtVersDataFile = 17;
        CfgVars::lockFilePraefixStr = "lock-";
        CfgVars::lockFileSuffixStr = "";
        isReadOnlyDataMode = false;
    }
    // The body runs before the members are destroyed, so the lock is deleted while the test's
    // path, prefix and folder still apply. After the restore, the call would work on the former
    // path.
    ~LockAtStart() override
    {
        deleteLockFile();
        isReadOnlyDataMode = false;
    }

    // Spelled out by hand instead of asking getLockFilePath, so the tests compare against an
    // independent name: prefix "lock-", the calendar's file name and an empty suffix.
    fs::path lockFile() const { return dir.get() / "lock-Kalender.qzv"; }
    // Writes a minimal calendar without events. The version is given as it stands in the file:
    // "1.3" is read back as format 13, "1.7" as 17. An empty last saver leaves out its whole line
    // instead of writing an empty value.
    void writeCalendar(const std::string& i_formatVersion, const std::string& i_lastSaver)
    {
        std::string header = "{\"DATA_FMT_VERS\":\"" + i_formatVersion + "\",\"NUM_FILE_EVENTS\":0,\r\n";
        if (!i_lastSaver.empty())
            header += "\"LATEST_UIDAPPDIX\":\"" + i_lastSaver + "\",\r\n";
        writeFileBytes(dir.get() / "Kalender.qzv", header + "\"EVENT_DATA\":[\r\n]}\r\n");
    }
    static std::string holderLine(const platform::ProcessMark& i_mark) { return platform::formatProcessMark(i_mark); }
    // An empty holder yields the two-line form, which names a computer but no process. With a
    // holder the third line tells which process wrote the lock.
    void writeLock(const std::string& i_identity, const std::string& i_holder)
    {
        std::string content = i_identity + "\r\n20240320T093000Z\r\n";
        if (!i_holder.empty())
            content += i_holder + "\r\n";
        writeFileBytes(lockFile(), content);
    }

    // Members are destroyed in reverse order, so the folder, declared first, is removed last,
    // after the message boxes and the restored globals.
    ScopedTempDir dir;
    RestoreOnExit<std::string, std::string, std::string, int, std::string, std::string, std::string> restore;
    ScriptedMsgBoxPresenter boxes;
};

// Whether a copy kept before a conversion lies below the test's folder; removes it.
bool takeBackupBeforeConversion(const fs::path& i_dir)
{
    // Matches are collected first and removed after the walk, because the standard leaves open
    // what a directory iterator reports about entries removed while it runs.
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(i_dir)) {
        if (entry.path().filename().string().find("-vor-Konvertierung-auf-Datenformat-15") != std::string::npos)
            found.push_back(entry.path());
    }
    for (const fs::path& each : found)
        fs::remove(each);
    return !found.empty();
}

// Host, user and start ticks come from the running test; only the pid is replaced by that of a
// child that has already ended. The mark therefore differs from a live one in nothing but the
// process it points to.
platform::ProcessMark deadProcessOfThisUser()
{
    platform::ProcessMark mark;
    const pid_t pid = runInChildThatDies([] {});
    mark = platform::thisProcessMark();
    mark.pid = pid;
    return mark;
}

}  // namespace

TEST_F(LockAtStart, TellsOwnLocksFromForeignOnes)
{
    const platform::ProcessMark self = platform::thisProcessMark();
    const platform::ProcessMark dead = deadProcessOfThisUser();
    // The variants each change one field of a dead or a live mark, so a wrong verdict points to
    // that field.
    platform::ProcessMark otherUser = dead;
    otherUser.user = "jemand";
    platform::ProcessMark otherUserRunning = self;
    otherUserRunning.user = "jemand";
    platform::ProcessMark otherHost = dead;
    otherHost.host = "anderer-rechner";
    // The pid belongs to the running test, but the start ticks are one off. A live pid alone must
    // therefore not count as the holder still running.
    platform::ProcessMark reusedPid = self;
    reusedPid.startTicks += 1;
    // From format 14 on, identity and holder decide: a matching identity is still foreign if the
    // holder runs under another user, names another host or cannot be parsed. In format 13 the
    // last saver is compared with the adapter fingerprint instead, so a lock with another identity
    // can be own. Format 12 is foreign even when the saver matches.
    const struct {
        const char* name;
        LockFileLines lines;
        int format;
        std::string lastSaver;
        LockOwner expected;
    } cases[] = {
        {"own after a crash", {ownIdentityLine, "s", holderLine(dead)}, 17, "", LockOwner::own},
        {"this very run", {ownIdentityLine, "s", holderLine(self)}, 17, "", LockOwner::own},
        {"another user's crashed run", {ownIdentityLine, "s", holderLine(otherUser)}, 17, "", LockOwner::own},
        {"another user's running copy", {ownIdentityLine, "s", holderLine(otherUserRunning)}, 17, "",
         LockOwner::foreign},
        {"another computer", {otherIdentityLine, "s", holderLine(dead)}, 17, "", LockOwner::foreign},
        {"a new process under the old pid", {ownIdentityLine, "s", holderLine(reusedPid)}, 17, "", LockOwner::own},
        {"another host name", {ownIdentityLine, "s", holderLine(otherHost)}, 17, "", LockOwner::foreign},
        {"a holder line of no known form", {ownIdentityLine, "s", "kaputt"}, 17, "", LockOwner::foreign},
        {"two lines, own identity", {ownIdentityLine, "s", ""}, 17, "", LockOwner::own},
        {"two lines, own identity, format 14", {ownIdentityLine, "s", ""}, 14, "", LockOwner::own},
        {"two lines, other identity", {otherIdentityLine, "s", ""}, 17, "", LockOwner::foreign},
        {"format 13, saved here", {otherIdentityLine, "s", ""}, 13, "A1B2C3D4E5F60718", LockOwner::own},
        {"format 13, saved elsewhere", {ownIdentityLine, "s", ""}, 13, "0000000000000000", LockOwner::foreign},
        {"format 13, no saver", {ownIdentityLine, "s", ""}, 13, "", LockOwner::foreign},
        {"format 12", {ownIdentityLine, "s", ""}, 12, "A1B2C3D4E5F60718", LockOwner::foreign},
    };
    for (const auto& each : cases)
        EXPECT_EQ(judgeLockFile(each.lines, each.format, each.lastSaver), each.expected) << each.name;
}

TEST_F(LockAtStart, WritesALockWhereThereIsNone)
{
    // No calendar has been written either, so the check also has to cope with a missing calendar
    // file.
    verifyLockFileAtStart();
    EXPECT_TRUE(boxes.shown().empty());
    const std::string content = readFileBytes(lockFile());
    // The identity line has 32 digits and 4 hyphens, 36 characters; with the line end that makes
    // 38.
    EXPECT_EQ(content.substr(0, 38), ownIdentityLine + "\r\n");
    EXPECT_EQ(readLockFileLines().holder, platform::formatProcessMark(platform::thisProcessMark()));
    EXPECT_TRUE(isLockStillOurs());
    EXPECT_FALSE(isReadOnlyDataMode);
}

TEST_F(LockAtStart, TakesOverTheLockOfACrashedRunSilently)
{
    writeCalendar("1.7", "");
    // The child inherits the fixture's globals through the fork, so it writes its lock to the same
    // path but under its own pid, and it is gone when the check runs.
    const pid_t crashed = runInChildThatDies([] { writeLockFile(); });
    // Guards the premise that the lock names the child and not the test. The spaces on both sides
    // keep a pid such as 42 from matching inside 1420.
    ASSERT_NE(readLockFileLines().holder.find(" " + std::to_string(crashed) + " "), std::string::npos);
    verifyLockFileAtStart();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(readLockFileLines().holder, platform::formatProcessMark(platform::thisProcessMark()));
    EXPECT_FALSE(isReadOnlyDataMode);
}

// Outside the folder all users share the lock is readable by the user alone, like the calendar
// file, whichever road writes it.
TEST_F(LockAtStart, EveryLockIsReadableByTheUserAlone)
{
    writeCalendar("1.7", "");
    // Under this mask a file created in the ordinary way would be readable by group and others
    // (0644), so the expected permissions can only come from the code that writes the lock.
    const mode_t oldUmask = ::umask(022);
    const fs::perms userOnly = fs::perms::owner_read | fs::perms::owner_write;
    verifyLockFileAtStart();
    EXPECT_EQ(fs::status(lockFile()).permissions(), userOnly) << "at the start";
    EXPECT_TRUE(refreshLockFile());
    EXPECT_EQ(fs::status(lockFile()).permissions(), userOnly) << "after a save";
    // With the lock gone, the check on opening has to create the file itself instead of finding
    // the one whose permissions were already checked.
    deleteLockFile();
    verifyLockFileOnOpen();
    EXPECT_EQ(fs::status(lockFile()).permissions(), userOnly) << "when the file is opened";
    ::umask(oldUmask);
}

// Another account's run on this computer crashed: its lock holds nothing and brings no warning.
TEST_F(LockAtStart, TakesOverTheLockOfAnotherAccountsCrashedRunSilently)
{
    writeCalendar("1.7", "");
    platform::ProcessMark crashed = deadProcessOfThisUser();
    crashed.user = "jemand";
    // The first line carries this computer's identity and the host is unchanged, so the pid can be
    // looked up here and found dead, although the user differs.
    writeFileBytes(lockFile(), ownIdentityLine + "\r\n20240320T093000Z\r\n" + holderLine(crashed) + "\r\n");
    verifyLockFileAtStart();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(readLockFileLines().holder, platform::formatProcessMark(platform::thisProcessMark()));
    EXPECT_FALSE(isReadOnlyDataMode);
}

TEST_F(LockAtStart, ALockOfACopyThatStillRunsOnThisComputerIsWarnedOfAndTakenOverOnClosing)
{
    writeCalendar("1.7", "");
    // Two pipes keep the processes in step: the child reports on the first that its lock is
    // written, then waits on the second until the parent has finished its check.
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    // The child leaves through _exit, so it runs neither the fixture's destructor, which would
    // delete the lock, nor the remaining tests.
    if (child == 0) {
        writeLockFile();
        char byte = 0;
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(release[0], &byte, 1);
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child's lock exists; without this the check could run first and find no
    // lock to warn of.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    const std::string before = readFileBytes(lockFile());
    boxes.queueClose();
    // The child is still blocked in its read here, so its pid is alive while the lock is judged.
    // It is released only afterwards.
    verifyLockFileAtStart();
    (void)!::write(release[1], &byte, 1);
    ::waitpid(child, nullptr, 0);
    for (const int fd : {ready[0], ready[1], release[0], release[1]})
        ::close(fd);

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_FALSE(isReadOnlyDataMode);
    // Both copies share computer and user, so what surely tells the new lock from the old one is
    // the process in its holder line.
    EXPECT_NE(readFileBytes(lockFile()), before);
    EXPECT_TRUE(isLockStillOurs());
}

TEST_F(LockAtStart, WarnsOfAnotherComputersLockInTheWordingThatFitsTheLastSaverAndTakesItOverOnStart)
{
    // The last saver selects the wording: a fingerprint other than this computer's gives the firm
    // advice to end, a missing one the text that leaves the cases to the user. Button texts and
    // box height change with it.
    const struct {
        std::string lastSaver;
        const char* wording;
        const char* endButton;
        const char* startButton;
        int height;
    } cases[] = {
        {"0000000000000000", "HIER IST VON FALL c) AUSZUGEHEN", "BEENDEN (EMPFOHLEN) ",
         "Dennoch Starten (Gefahr von Datenverlust)", 720},
        {"", "In aller Regel erkennt Ihre Zandrel-Software aber, wenn eine Lock-Datei von ihr selbst erzeugt wurde, ",
         "falls c): BEENDEN ", "falls a-b): Starten", 710},
    };
    for (const auto& each : cases) {
        writeCalendar("1.7", each.lastSaver);
        writeLock(otherIdentityLine, "");
        // A fresh presenter for each round starts with an empty record, so the count of one box
        // holds for this round alone.
        ScriptedMsgBoxPresenter answers;
        // This answer goes on past the warning and takes the lock over, as the checks below show;
        // the test of ending at the warning queues 6 instead.
        answers.queueAnswer(7);
        verifyLockFileAtStart();
        ASSERT_EQ(answers.shown().size(), 1u);
        const platform::MsgBoxDesc& box = answers.shown().front();
        EXPECT_EQ(box.title, "Zandrel");
        EXPECT_NE(box.text.find("Es wurde unter dem Pfad\n\n" + fromFsPath(lockFile()) + "\n\neine vorhandene"),
                  std::string::npos);
        // Umlauts are single bytes in these texts, \xFC for ü, not UTF-8 pairs; a search string in
        // UTF-8 would not be found.
        EXPECT_NE(box.text.find("Diese Datei sch\xFCtzt Ihre Kalenderdatei Kalender.qzv vor"), std::string::npos);
        EXPECT_NE(box.text.find(each.wording), std::string::npos) << each.wording;
        EXPECT_NE(box.text.find("ZANDREL IST"), std::string::npos);
        // Comparing with an empty list instead of testing a flag makes a failure print the words
        // that were found.
        EXPECT_EQ(windows_wording::windowsWordsIn(box.text), std::vector<std::string>{});
        EXPECT_EQ(box.height, each.height);
        ASSERT_EQ(box.buttons.size(), 2u);
        EXPECT_EQ(box.buttons[0].text, each.endButton);
        EXPECT_EQ(box.buttons[1].text, each.startButton);
        EXPECT_FALSE(isReadOnlyDataMode);
        EXPECT_TRUE(isLockStillOurs());
        EXPECT_EQ(readLockFileLines().identity, ownIdentityLine);
        deleteLockFile();
    }
}

// Another calendar opened while the program runs: the lock question speaks of the opening, in the
// wording that fits the last saver. Its first button, the default, stops the opening with the lock
// as it was and the program running; the second takes the lock over.
TEST_F(LockAtStart, WhileTheProgramRunsTheQuestionStopsTheOpeningInsteadOfTheProgram)
{
    // Some literals are split right after an escape, as in \xF6""ffnet, because a hex escape
    // swallows all hex digits that follow: unsplit, the two letters f would become part of the
    // number.
    const struct {
        std::string lastSaver;
        const char* ending;
        const char* stopButton;
        const char* goOnButton;
        int height;
    } cases[] = {
        {"0000000000000000",
         "ES WIRD DESHALB DRINGEND EMPFOHLEN, DEN VORGANG ABZUBRECHEN und diese Kalenderdatei erst dann zu "
         "verwenden, wenn kein anderer Zandrel-Benutzer mehr auf sie zugreift.\nNur wenn Sie sich ganz sicher sind, "
         "dass momentan KEIN anderer Nutzer diese Kalenderdatei ge\xF6""ffnet hat, k\xF6nnen Sie die Lock-Datei "
         "\xFC""bernehmen und fortfahren.",
         "ABBRECHEN (EMPFOHLEN) ", "Dennoch fortfahren (Gefahr von Datenverlust)", 720},
        {"",
         "IM FALL c) SOLLTEN SIE DEN VORGANG UNBEDINGT ABBRECHEN und diese Kalenderdatei erst dann verwenden, wenn "
         "kein anderer Zandrel-Benutzer mehr auf sie zugreift.\n\nIn den F\xE4llen a-b) dagegen k\xF6nnen Sie die "
         "Lock-Datei \xFC""bernehmen und fortfahren.",
         "falls c): ABBRECHEN ", "falls a-b): \xDC""bernehmen und fortfahren", 710},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stopButton);
        writeCalendar("1.7", each.lastSaver);
        writeLock(otherIdentityLine, "");
        const std::string before = readFileBytes(lockFile());
        ScriptedMsgBoxPresenter answers;
        // The two answers serve the two calls below in this order: the first refuses the opening,
        // the second accepts it on the same untouched lock.
        answers.queueAnswer(IDYES_MBRESULT);
        answers.queueAnswer(IDNO_MBRESULT);

        EXPECT_FALSE(verifyLockFileOnOpen());
        // Refusing must end neither the program nor its current work; only the return value tells
        // the caller not to open the file.
        EXPECT_FALSE(requestedProgramEnd);
        EXPECT_EQ(readFileBytes(lockFile()), before);
        EXPECT_FALSE(isLockHeld());
        ASSERT_EQ(answers.shown().size(), 1u);
        const platform::MsgBoxDesc& box = answers.shown().front();
        EXPECT_TRUE(box.text.starts_with("Es wurde unter dem Pfad\n\n" + fromFsPath(lockFile()) + "\n\neine vorhandene"))
            << box.text;
        EXPECT_NE(box.text.find("Diese Datei sch\xFCtzt Ihre Kalenderdatei Kalender.qzv vor"), std::string::npos);
        EXPECT_TRUE(box.text.ends_with(std::string(each.ending) +
                                       "\n\nBeim Abbrechen wird nichts ver\xE4ndert, und Zandrel l\xE4uft weiter."))
            << box.text;
        // The first letter is left out so that both "Start" and "start" are caught: nothing in
        // this question may speak of starting.
        EXPECT_EQ(box.text.find("tart"), std::string::npos);
        EXPECT_EQ(box.text.find("BEENDEN"), std::string::npos);
        EXPECT_EQ(windows_wording::windowsWordsIn(box.text), std::vector<std::string>{});
        EXPECT_EQ(box.height, each.height);
        ASSERT_EQ(box.buttons.size(), 2u);
        EXPECT_EQ(box.buttons[0].text, each.stopButton);
        EXPECT_EQ(box.buttons[1].text, each.goOnButton);
        EXPECT_EQ(box.defaultButtonCode, box.buttons[0].code);

        EXPECT_TRUE(verifyLockFileOnOpen());
        EXPECT_TRUE(isLockStillOurs());
        EXPECT_EQ(readLockFileLines().identity, ownIdentityLine);
        // Gives up the lock just taken, so that the next round again begins with a run that holds
        // none, as its isLockHeld check requires.
        deleteLockFile();
    }
}

TEST_F(LockAtStart, EndingAtTheWarningLeavesEverythingAsItWas)
{
    writeCalendar("1.7", "");
    writeLock(otherIdentityLine, "");
    const std::string before = readFileBytes(lockFile());
    boxes.queueAnswer(6);
    // Ending is signalled by an exception that carries the exit code, so returning normally is
    // itself the failure.
    try {
        verifyLockFileAtStart();
        ADD_FAILURE() << "the program goes on";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.getExitCode(), 1);
    }
    EXPECT_EQ(readFileBytes(lockFile()), before);
    EXPECT_FALSE(isReadOnlyDataMode);
}

TEST_F(LockAtStart, JudgesAnOlderLockByTheCalendarsFormat)
{
    // Format 13: the last saver decides, whatever the lock's first line says.
    writeCalendar("1.3", "A1B2C3D4E5F60718");
    writeLock(otherIdentityLine, "");
    verifyLockFileAtStart();
    EXPECT_TRUE(boxes.shown().empty());
    // The fixture had set 17; the check read "1.3" from the calendar's header and replaced it
    // before judging the lock.
    EXPECT_EQ(jsonDataFmtVersDataFile, 13);
    EXPECT_EQ(lastSaverIdentity, "A1B2C3D4E5F60718");
    EXPECT_TRUE(isLockStillOurs());
}

TEST_F(LockAtStart, NamesTheLockFileByPrefixAndSuffix)
{
    CfgVars::lockFilePraefixStr = "";
    CfgVars::lockFileSuffixStr = ".lck";
    // The suffix follows the complete file name, extension included, and does not replace ".qzv".
    EXPECT_EQ(getLockFilePath(), fromFsPath(dir.get() / "Kalender.qzv.lck"));
}

TEST_F(LockAtStart, TouchesALockOnlyWhileItIsStillOurs)
{
    writeLockFile();
    EXPECT_TRUE(refreshLockFile());
    EXPECT_TRUE(confirmLockBeforeSave());

    // Another copy took the lock over in the meantime.
    writeLock(otherIdentityLine, "anderer-rechner jemand 42 42");
    const std::string taken = readFileBytes(lockFile());
    // A refresh that finds a foreign lock fails without a message; only the check before a save
    // switches to read-only mode and tells the user, hence a single box for the two calls.
    EXPECT_FALSE(refreshLockFile());
    EXPECT_FALSE(confirmLockBeforeSave());
    EXPECT_TRUE(isReadOnlyDataMode);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown().front().text.find("NICHT gespeichert"), std::string::npos);
    // Deleting must respect the new owner as well: the bytes compared next are those of the other
    // copy's lock.
    deleteLockFile();
    EXPECT_EQ(readFileBytes(lockFile()), taken);
}

TEST_F(LockAtStart, TakesAVanishedLockAnewBeforeASave)
{
    writeLockFile();
    // Removed behind the program's back, so this run still counts itself as the holder and may
    // write the lock again.
    fs::remove(lockFile());
    EXPECT_TRUE(confirmLockBeforeSave());
    EXPECT_TRUE(isLockStillOurs());
    deleteLockFile();
    EXPECT_FALSE(fs::exists(lockFile()));
    // After giving up its lock on purpose the run holds none, so the save is allowed but no lock
    // is created.
    EXPECT_TRUE(confirmLockBeforeSave());
    EXPECT_FALSE(fs::exists(lockFile()));
}

TEST_F(LockAtStart, CleansUpAfterTheFormerSchemeByTheFilesFormat)
{
    const ScopedUserFolders user;
    // The settings path is not among the globals the fixture restores, so this test puts it back
    // itself.
    const RestoreOnExit<std::string> settingsPath(settingsFilePathStr);
    settingsFilePathStr = fromFsPath(dir.get() / "zandrel.ini");
    writeCalendar("1.3", "");
    const fs::path formerLock = user.cacheHome() / "zandrel" / adaptersFingerprint16Str;
    // Expected by format: 17 leaves the former lock and makes no copy, 14 leaves the lock but
    // makes a copy, 13 removes the lock and makes a copy.
    for (const int format : {17, 14, 13}) {
        fs::create_directories(formerLock.parent_path());
        writeFileBytes(formerLock, "");
        // The calendar says "1.3" in all rounds, so the differing results show that the clean-up
        // goes by this variable and not by the file's header.
        jsonDataFmtVersDataFile = format;
        cleanUpFormerLockFile();
        EXPECT_EQ(fs::exists(formerLock), format > 13) << format;
        // The helper also removes the copies it finds; one left over from format 14 would
        // otherwise satisfy the check for 13.
        EXPECT_EQ(takeBackupBeforeConversion(dir.get()), format <= 14) << format;
    }
}

TEST_F(LockAtStart, MovesTheLockWithTheCalendarFile)
{
    writeLockFile();
    const fs::path firstLock = lockFile();
    evDataFileFullPathStr = fromFsPath(dir.get() / "Neu.qzv");
    // Writing a lock for the new path also drops the one held for the old path, so a run that
    // changes calendars leaves none behind.
    writeLockFile();
    EXPECT_FALSE(fs::exists(firstLock));
    EXPECT_TRUE(fs::exists(dir.get() / "lock-Neu.qzv"));
    deleteLockFile();
    EXPECT_FALSE(fs::exists(dir.get() / "lock-Neu.qzv"));
}

TEST_F(LockAtStart, ADamagedLockOrCalendarHeaderNeverEndsTheStart)
{
    const std::string ownDeadLock =
        ownIdentityLine + "\r\n20240320T093000Z\r\n" + holderLine(deadProcessOfThisUser()) + "\r\n";
    const std::string header17 = "{\"DATA_FMT_VERS\":\"1.7\",\"NUM_FILE_EVENTS\":0,\r\n\"EVENT_DATA\":[\r\n]}\r\n";
    // Damage to the lock's identity or holder leads to a warning: 13 characters keep only
    // "01234567-89AB", and cutting 9 bytes takes the line end and 7 characters of the holder.
    // Damage after the holder line, or in the calendar's version, does not disturb an own lock. A
    // cut last saver in format 13 matches nobody and is warned of.
    const struct {
        const char* name;
        std::string calendar;
        std::string lock;
        std::uintmax_t zerosAfterLock;  // a sparse tail of NUL bytes
        bool isWarned;                  // else the lock is taken over silently
    } cases[] = {
        {"empty lock", header17, "", 0, true},
        {"lock cut in its first line", header17, ownIdentityLine.substr(0, 13), 0, true},
        {"lock cut in its holder line", header17, ownDeadLock.substr(0, ownDeadLock.size() - 9), 0, true},
        {"binary lock", header17, std::string("\0\xff\xfe\x01\r\n\x80\x9d", 8), 0, true},
        {"oversized lock without a line end", header17, "", std::uintmax_t{256} << 20, true},
        {"own lock with an oversized tail", header17, ownDeadLock, std::uintmax_t{256} << 20, false},
        {"version line cut in its value", "{\"DATA_FMT_VERS\":\"1.", ownDeadLock, 0, false},
        {"version line cut, two-line lock", "{\"DATA_FMT_VERS\":\"1.7", ownIdentityLine + "\r\n2024", 0, false},
        {"version beyond every int", "{\"DATA_FMT_VERS\":\"99999999999.7\",\r\n", ownIdentityLine + "\r\n2024\r\n",
         0, false},
        {"version of 4000 digits", "{\"DATA_FMT_VERS\":\"" + std::string(4000, '9') + ".7\",\r\n",
         ownIdentityLine + "\r\n2024\r\n", 0, false},
        {"last saver cut in its value", "{\"DATA_FMT_VERS\":\"1.3\",\r\n\"LATEST_UIDAPPDIX\":\"A1B2",
         otherIdentityLine + "\r\n2024\r\n", 0, true},
    };
    for (const auto& each : cases) {
        writeFileBytes(dir.get() / "Kalender.qzv", each.calendar);
        writeFileBytes(lockFile(), each.lock);
        // Growing a file this way fills it with zero bytes; 256 << 20 adds 268,435,456 of them
        // without the test having to hold them in memory.
        if (each.zerosAfterLock > 0)
            fs::resize_file(lockFile(), each.lock.size() + each.zerosAfterLock);
        // Reading a header can change the format, and some of these headers yield no usable
        // version, so each round starts from the same value instead of the previous round's.
        jsonDataFmtVersDataFile = 17;
        isReadOnlyDataMode = false;
        ScriptedMsgBoxPresenter answers;
        // Queued in silent rounds too, where it stays unused; the number of boxes shown tells the
        // two outcomes apart.
        answers.queueAnswer(7);
        verifyLockFileAtStart();
        EXPECT_EQ(answers.shown().size(), each.isWarned ? 1u : 0u) << each.name;
        EXPECT_FALSE(isReadOnlyDataMode) << each.name;
        EXPECT_TRUE(isLockStillOurs()) << each.name;
        deleteLockFile();
        // Clears the path even if the lock was not recognised as ours and left in place; removing
        // a file that is already gone is no error.
        fs::remove(lockFile());
    }
}

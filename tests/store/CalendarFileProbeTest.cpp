#include "store/CalendarFileProbe.h"

#include "QzvTestText.h"
#include "common/FileBytes.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTempDir.h"
#include "fileformats/JsonFile.h"
#include "foundation/FileSystemNames.h"
#include "settings/CfgVars.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsAtStart.h"
#include "settings/SettingsDates.h"
#include "store/ChecksumFile.h"
#include "store/EventStoreState.h"
#include "store/QzvHeaderScan.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// Every file of a folder (names below it) with its bytes.
Files filesIn(const fs::path& i_folder)
{
    Files files;
    if (!fs::exists(i_folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(i_folder)) {
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(i_folder).string()] = readFileBytes(entry.path());
    }
    return files;
}

const std::string older = qzvText("1.7.6.5", "2", 2);
const std::string newer = qzvText("1.7.6.5", "3", 3);
const std::string newerBy1751 = qzvText("1.7.5.1", "3", 3);
const std::string damaged = qzvText("1.7.6.5", "2", 2, false);
const std::string emptyCalendar = qzvText("1.7.6.5", "0", 0);
const std::string olderDigest = digestTextToHex(older);

class CalendarFileProbe : public ::testing::Test {
protected:
    CalendarFileProbe()
    {
        fs::create_directories(dir / "kalender");
        fs::create_directories(dir / "einstellungen");
        settingsFilePathStr = fromFsPath(dir / "einstellungen" / "zandrel.ini");
    }

    void place(const char* i_name, const std::optional<std::string>& i_bytes) const
    {
        const fs::path path = dir / "kalender" / i_name;
        fs::remove(path);
        if (i_bytes)
            writeFileBytes(path, *i_bytes);
    }

    // The calendar file and its companions, each with its bytes or missing.
    struct Situation {
        const char* name;
        std::optional<std::string> file;
        std::optional<std::string> checksum;
        std::optional<std::string> lastState;
        std::optional<std::string> lastStateChecksum;
    };
    void place(const Situation& i_files) const
    {
        place("Termine.qzv", i_files.file);
        place("Termine.qzv.checksum", i_files.checksum);
        place("Termine.qzv.lastState", i_files.lastState);
        place("Termine.qzv.lastState.checksum", i_files.lastStateChecksum);
    }

    const fs::path backupFolder() const { return dir / "einstellungen" / "Sicherungen-dauerhaft"; }

    ScopedTempDir dir;
    const std::string path = fromFsPath(dir / "kalender" / "Termine.qzv");
    RestoreOnExit<std::string, int, CDate, int> restore{settingsFilePathStr, fileProgVersionNum, lastPermFullBackupDate,
                                                        CfgVars::evChangesSinceLastPermFullBackup};
};

}  // namespace

TEST_F(CalendarFileProbe, EverySituation)
{
    // A calendar the load takes whole, as a save writes it: its checksum not matching is no damage.
    const Event records[] = {makeDatedEvent(CDate(15, 3, 2024), 570, "Zahnarzt"),
                             makeDatedEvent(CDate(16, 3, 2024), -1, "Urlaub")};
    ASSERT_TRUE(writeCalendarDataFile(fromFsPath(dir / "ganz.qzv"), records));
    const std::string whole = readFileBytes(dir / "ganz.qzv");
    std::string cut = whole;
    cut.resize(cut.find("Urlaub"));
    struct Row {
        Situation files;
        int result;
        bool restored = false;       // file and checksum became the last-state pair
        bool checksumTaken = false;  // the checksum file became the copy's
    };
    const std::nullopt_t none = std::nullopt;
    const Row rows[] = {
        {{"matches its checksum", older, olderDigest, older, olderDigest}, MATCHES_PROBE},
        {{"checksum ends with a line break", older, olderDigest + "\r\n", none, none}, MATCHES_PROBE},
        // The changed file gives way to the copy the program wrote, and stays as a dated backup.
        {{"edited after the last save", newer, olderDigest, older, olderDigest}, RESTORED_PROBE, true},
        {{"edited after the last save, no copy", newer, olderDigest, none, none}, NOT_RESTORED_PROBE},
        // A file that reads whole is left for the caller to ask about; one cut short is put back.
        {{"reads whole, checksum stale, intact copy", whole, olderDigest, older, olderDigest}, READ_WHOLE_PROBE},
        {{"reads whole, no checksum, intact copy", whole, none, older, olderDigest}, SCAN_PASSED_PROBE},
        {{"reads whole, checksum stale, copy's checksum wrong", whole, olderDigest, older, digestTextToHex(newer)},
         NOT_RESTORED_PROBE},
        {{"cut short, checksum stale, intact copy", cut, digestTextToHex(whole), older, olderDigest}, RESTORED_PROBE,
         true},
        {{"written by 1.7.5.1, checksum stale", newerBy1751, olderDigest, older, olderDigest}, KEPT_PROBE},
        {{"damaged, checksum stale, intact copy", damaged, olderDigest, older, olderDigest}, RESTORED_PROBE, true},
        {{"damaged, checksum stale, no copy", damaged, olderDigest, none, none}, SCAN_FAILED_PROBE},
        {{"damaged, copy without its checksum", damaged, olderDigest, older, none}, SCAN_FAILED_PROBE},
        {{"damaged, copy's checksum wrong", damaged, olderDigest, older, digestTextToHex(newer)}, NOT_RESTORED_PROBE},
        // A save stopped after its checksum file, before its calendar file: the file saved last
        // stays, with its checksum back.
        {{"the last save's, next save's checksum", older, digestTextToHex(newer), older, olderDigest}, MATCHES_PROBE,
         false, true},
        {{"the last save's, next save's checksum, copy gone", older, digestTextToHex(newer), none, olderDigest},
         MATCHES_PROBE, false, true},
        {{"no checksum, is the copy", older, none, older, olderDigest}, CHECKSUM_TAKEN_PROBE, false, true},
        {{"no checksum, newer than the copy", newer, none, older, olderDigest}, SCAN_PASSED_PROBE},
        {{"no checksum, damaged, intact copy", damaged, none, older, olderDigest}, RESTORED_PROBE, true},
        {{"no checksum, no copy", older, none, none, none}, SCAN_PASSED_PROBE},
        {{"no checksum, damaged, no copy", damaged, none, none, none}, SCAN_FAILED_PROBE},
        {{"empty calendar with checksum", emptyCalendar, digestTextToHex(emptyCalendar), none, none}, MATCHES_PROBE},
        // Without an event line the scan fails.
        {{"empty calendar without checksum", emptyCalendar, none, none, none}, SCAN_FAILED_PROBE},
        // Without an event line the scan fails, but the file reads whole.
        {{"emptied without checksum, intact copy", emptyCalendar, none, older, olderDigest}, READ_WHOLE_PROBE},
        {{"no frame, intact copy", std::string("\r\n"), none, older, olderDigest}, RESTORED_PROBE, true},
        {{"deleted, intact copy", none, none, older, olderDigest}, RESTORED_PROBE, true},
        {{"deleted, copy's checksum wrong", none, none, older, digestTextToHex(newer)}, NOT_RESTORED_PROBE},
        {{"deleted, copy without its checksum", none, none, older, none}, MISSING_PROBE},
        {{"deleted, no copy", none, none, none, none}, MISSING_PROBE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.files.name);
        fs::remove_all(backupFolder());
        lastPermFullBackupDate = CDate(1, 1, 2020);
        CfgVars::evChangesSinceLastPermFullBackup = 7;
        place(row.files);
        Files expected = filesIn(dir / "kalender");
        if (row.restored) {
            expected["Termine.qzv"] = *row.files.lastState;
            expected["Termine.qzv.checksum"] = *row.files.lastStateChecksum;
        }
        if (row.checksumTaken)
            expected["Termine.qzv.checksum"] = *row.files.lastStateChecksum;

        std::string backupName = "vorher";
        EXPECT_EQ(probeQzvFileHeader(path, backupName), row.result);
        EXPECT_EQ(filesIn(dir / "kalender"), expected);

        // An existing file is backed up before it is replaced.
        const Files backups = filesIn(backupFolder());
        if (row.restored && row.files.file) {
            ASSERT_EQ(backups.size(), 1u);
            EXPECT_EQ(backups.begin()->first, backupName);
            EXPECT_TRUE(backupName.ends_with("-Termine-beforeAutoRestoreFromLastStateBackup.qzv")) << backupName;
            EXPECT_EQ(backups.begin()->second, *row.files.file);
            // It is a dated full backup: the next one is due from today on.
            EXPECT_EQ(lastPermFullBackupDate, readToday());
            EXPECT_EQ(CfgVars::evChangesSinceLastPermFullBackup, 0);
        } else {
            EXPECT_TRUE(backups.empty());
            EXPECT_EQ(backupName, "");
            EXPECT_EQ(CfgVars::evChangesSinceLastPermFullBackup, 7);
        }
    }
}

// A file read whole beside a checksum file of other content, or without a checksum file beside a
// last-state copy of other content, keeps its place: its companions are renewed for it, so that
// the next start keeps it too (also an empty calendar, whose scan fails), and a last-state copy of
// other content is kept as a dated backup first. Without that backup, and in a calendar that may
// not be written, nothing changes.
TEST_F(CalendarFileProbe, CompanionsOfOtherContentAreRenewedForAFileReadWhole)
{
    const std::string newerDigest = digestTextToHex(newer);
    struct Row {
        Situation files;
        bool isRenewed;
        bool isCopyKept;  // the last-state copy went to a dated backup
    };
    const std::nullopt_t none = std::nullopt;
    const Row rows[] = {
        {{"matches its checksum", older, olderDigest, older, olderDigest}, false, false},
        {{"replaced, copy of the file before", newer, olderDigest, older, olderDigest}, true, true},
        {{"replaced, copy's checksum wrong", newer, olderDigest, older, newerDigest}, true, true},
        {{"replaced, no copy", newer, olderDigest, none, none}, true, false},
        {{"the copy is the file", newer, olderDigest, newer, newerDigest}, true, false},
        {{"no checksum, copy of other content", newer, none, older, olderDigest}, true, true},
        {{"empty calendar, no checksum, copy of other content", emptyCalendar, none, older, olderDigest}, true, true},
        {{"no checksum, only a copy's checksum of other content", newer, none, none, olderDigest}, true, false},
        // Companions of the file's own content, or none: the probe's rules hold at the next start.
        {{"no checksum, the copy is the file", newer, none, newer, newerDigest}, false, false},
        {{"no companions", newer, none, none, none}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.files.name);
        fs::remove_all(backupFolder());
        place(row.files);
        Files expected = filesIn(dir / "kalender");
        if (row.isRenewed) {
            expected["Termine.qzv.checksum"] = digestTextToHex(*row.files.file);
            expected["Termine.qzv.lastState"] = *row.files.file;
            expected["Termine.qzv.lastState.checksum"] = digestTextToHex(*row.files.file);
        }

        renewStaleCompanionFiles(path);
        EXPECT_EQ(filesIn(dir / "kalender"), expected);
        const Files backups = filesIn(backupFolder());
        if (row.isCopyKept) {
            ASSERT_EQ(backups.size(), 1u);
            EXPECT_TRUE(backups.begin()->first.ends_with("-Termine-lastStateBeforeFileWasReplaced.qzv"))
                << backups.begin()->first;
            EXPECT_EQ(backups.begin()->second, *row.files.lastState);
        } else {
            EXPECT_TRUE(backups.empty());
        }
        std::string backupName;
        if (row.files.checksum || row.isRenewed) {
            EXPECT_EQ(probeQzvFileHeader(path, backupName), MATCHES_PROBE);
        }
        EXPECT_EQ(readFileBytes(toFsPath(path)), *row.files.file);
    }
}

TEST_F(CalendarFileProbe, CompanionsStayWhereTheCalendarMayNotBeWrittenOrTheCopyCannotBeKept)
{
    const Situation replaced{"replaced", newer, olderDigest, older, olderDigest};
    const auto expectUnchanged = [&] {
        place(replaced);
        const Files before = filesIn(dir / "kalender");
        renewStaleCompanionFiles(path);
        EXPECT_EQ(filesIn(dir / "kalender"), before);
    };
    for (std::atomic<bool>* flag : {&isReadOnlyDataMode, &isEventFileLoadIncomplete}) {
        *flag = true;
        expectUnchanged();
        *flag = false;
    }
    // The backup folder's parent is missing: the copy cannot be kept.
    settingsFilePathStr = fromFsPath(dir / "fehlt" / "tief" / "zandrel.ini");
    expectUnchanged();
}

TEST_F(CalendarFileProbe, NothingIsReplacedWithoutABackup)
{
    // The backup folder's parent is missing: the backup cannot be made.
    settingsFilePathStr = fromFsPath(dir / "fehlt" / "tief" / "zandrel.ini");
    place("Termine.qzv", damaged);
    place("Termine.qzv.lastState", older);
    place("Termine.qzv.lastState.checksum", olderDigest);
    const Files before = filesIn(dir / "kalender");

    std::string backupName;
    EXPECT_EQ(probeQzvFileHeader(path, backupName), NOT_RESTORED_PROBE);
    EXPECT_EQ(filesIn(dir / "kalender"), before);
    EXPECT_EQ(backupName, "");
}

TEST_F(CalendarFileProbe, TheSavedLastStateRestoresADeletedFile)
{
    place("Termine.qzv", older);
    writeChecksumFile(path);
    saveLastStateCopy(path);
    const Files saved = filesIn(dir / "kalender");
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved.at("Termine.qzv.lastState"), older);
    EXPECT_EQ(saved.at("Termine.qzv.lastState.checksum"), olderDigest);

    fs::remove(dir / "kalender" / "Termine.qzv");
    std::string backupName;
    EXPECT_EQ(probeQzvFileHeader(path, backupName), RESTORED_PROBE);
    EXPECT_EQ(filesIn(dir / "kalender"), saved);
}

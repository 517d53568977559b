#include "settings/Persistent.h"

#include "SettingsStoreGuard.h"
#include "app/StartupConstruction.h"
#include "common/ForeignPathNames.h"
#include "common/FakeClock.h"
#include "common/FakeDiskSpaceProbe.h"
#include "common/FileBytes.h"
#include "common/ScopedFileSizeLimit.h"
#include "common/ScopedTempDir.h"
#include "common/ScriptedFileChooser.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "datetime/SunTimes.h"
#include "foundation/FileSystemNames.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"
#include "settings/DiskSpace.h"
#include "settings/SettingsDates.h"
#include "settings/SettingsStoreState.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

const std::filesystem::path freshDefaults = std::filesystem::path(ZANDREL_TEST_DATA_DIR) / "settings/fresh-defaults.ini";

// i_text with the value of the line of i_key replaced.
std::string withValue(std::string i_text, std::string_view i_key, std::string_view i_value)
{
    const std::string lineStart = "\r\n" + std::string(i_key) + "=";
    const std::size_t pos = i_text.find(lineStart);
    if (pos == std::string::npos) {
        ADD_FAILURE() << "no line " << i_key;
        return i_text;
    }
    const std::size_t valueStart = pos + lineStart.size();
    i_text.replace(valueStart, i_text.find("\r\n", valueStart) - valueStart, i_value);
    return i_text;
}

bool holds(const std::string& i_text, std::string_view i_part)
{
    return i_text.find(i_part) != std::string::npos;
}

// The calendar of a fake clock, with a monotonic counter that moves on by stepMs at every reading,
// as if each piece of work between two readings took that long.
class SteppingClock final : public platform::Clock {
public:
    static constexpr std::int64_t stepMs = 7;

    explicit SteppingClock(const FakeClock& i_calendar) : calendar(i_calendar) {}
    platform::BrokenDownTime localNow() const override { return calendar.localNow(); }
    platform::BrokenDownTime utcNow() const override { return calendar.utcNow(); }
    std::int64_t monotonicMs() const override { return counter += stepMs; }

private:
    const FakeClock& calendar;
    mutable std::int64_t counter = 0;
};

class PersistentTest : public ::testing::Test {
protected:
    PersistentTest()
    {
        constructGlobalObjects();
        // The defaults that depend on the screen, as the fixture has them.
        CfgVars::rowDiffWideness = 3;
        CfgVars::fontPointSize = -15;
        CfgVars::calCtrlDistToBorder = 10;
    }

    // The first start: the store of the test's settings file, which the first save writes.
    void startWithFreshFile()
    {
        ASSERT_FALSE(loadSettingsAtStart(settingsPathStr));
        ASSERT_FALSE(std::filesystem::exists(settingsPath));
        ASSERT_TRUE(settingsChanged);
        thePersistent->saveSettings();
        ASSERT_TRUE(std::filesystem::exists(settingsPath));
        ASSERT_FALSE(settingsChanged);
    }

    std::string fileBytes() const { return readFileBytes(settingsPath); }

    const SettingsStoreGuard guard;
    FakeClock fakeClock{2024, 3, 15, 10, 20, 30};
    const platform::ScopedClock scopedClock{fakeClock};
    ScriptedMsgBoxPresenter presenter;
    const ScopedTempDir dir;
    const std::filesystem::path settingsPath = dir / "zandrel.ini";
    const std::string settingsPathStr = settingsPath.string();
};

}  // namespace

// The first start reads and writes nothing and reports that no file was read; its first save
// writes every default, as the settings file holds them, and the next start reads that file.
TEST_F(PersistentTest, FirstStartWritesTheDefaultsAndSecondStartReadsThem)
{
    latitudeRad = 0.0;
    startWithFreshFile();
    EXPECT_FALSE(thePersistent->isLoadDone());
    EXPECT_FALSE(thePersistent->isFileMissing());
    // The sun times are those of the default place.
    EXPECT_NEAR(latitudeRad, 50.1 * std::numbers::pi / 180.0, 1e-6);

    std::string expected = readFileBytes(freshDefaults);
    ASSERT_FALSE(expected.empty());
    expected = withValue(expected, "softwareVersion", "1.7.6.5");
    expected = withValue(expected, "lastGuiDateStr", "15.03.2024");
    // Dates not set yet are written as such.
    for (const char* key : {"lastGoToDate", "lastPermanentFullBackupDate", "exportStartDateStr", "exportEndDateStr",
                            "lastMarkedDateStr"})
        expected = withValue(expected, key, "00.00.0000");
    EXPECT_EQ(fileBytes(), expected);
    EXPECT_TRUE(presenter.shown().empty());

    CfgVars::actView = 4;
    fakeClock.setLocal(2024, 3, 16);
    ASSERT_TRUE(loadSettingsAtStart(settingsPathStr));
    EXPECT_EQ(CfgVars::actView, 2);
    // The go-to date, not set in the file, becomes today.
    EXPECT_EQ(CfgVars::lastGoToDate, "00.00.0000");
    EXPECT_EQ(goToDate, CDate(16, 3, 2024));
    EXPECT_EQ(guiDate, CDate(15, 3, 2024));
}

// A file that holds no setting is replaced by the defaults and read again at the next start.
TEST_F(PersistentTest, FileWithoutSettingsCountsAsMissing)
{
    writeFileBytes(settingsPath, "[Common]\r\n");
    EXPECT_FALSE(loadSettingsAtStart(settingsPathStr));
    EXPECT_TRUE(holds(fileBytes(), "\r\nactView=2\r\n"));
    EXPECT_TRUE(loadSettingsAtStart(settingsPathStr));
}

// Files that earlier starts handled wrongly, each over three program starts with a change and
// the save of the settings in each: every start finds the same settings, nothing is moved aside.
TEST_F(PersistentTest, SettingsStayAlikeOverThreeStarts)
{
    const struct {
        const char* name;
        std::string fileBytes;
        std::function<void()> checkStart;
    } cases[] = {
        // An older version's settings are migrated once: the view look moves on by one theme.
        {"older version", "[Common]\r\nsoftwareVersion=1.6.0.0\r\nviewLook=7\r\n",
         [] { EXPECT_EQ(CfgVars::viewLook, 8); }},
        {"CR line ends", "[Common]\rsoftwareVersion=1.7.6.5\rviewLook=9\rfindTerm=Urlaub\r",
         [] {
             EXPECT_EQ(CfgVars::viewLook, 9);
             EXPECT_EQ(CfgVars::findTerm, "Urlaub");
         }},
        // The kept line never becomes the setting "actNoteHint".
        {"CR in a key", "[Common]\r\nsoftwareVersion=1.7.6.5\r\nactNote\rHint=5\r\n",
         [] { EXPECT_EQ(CfgVars::actNoteHint, 0); }},
        // A face the desktop lacks stays the user's choice; only the drawing falls back.
        {"a stored face", "[Common]\r\nsoftwareVersion=1.7.6.5\r\nfontName=Tahoma\r\n",
         [this] {
             EXPECT_EQ(CfgVars::fontName, "Tahoma");
             EXPECT_TRUE(holds(fileBytes(), "\r\nfontName=Tahoma\r\n"));
         }},
        // A path of Windows-1252 characters stays as older versions wrote it; one with other
        // characters carries them as stand-ins and names the very file again.
        {"a Windows-1252 path", "[Common]\r\nsoftwareVersion=1.7.6.5\r\nevDataFileFixFullPath=/home/j\xfcrgen/K\xe4se.qzv\r\n",
         [this] {
             EXPECT_EQ(toFsPath(CfgVars::evDataFileFixFullPath), "/home/j\xc3\xbcrgen/K\xc3\xa4se.qzv");
             EXPECT_TRUE(holds(fileBytes(), "\r\nevDataFileFixFullPath=/home/j\xfcrgen/K\xe4se.qzv\r\n"));
         }},
        {"a path with other characters",
         "[Common]\r\nsoftwareVersion=1.7.6.5\r\nevDataFileFixFullPath=/home/z\x81" "C582\x81-home/\x81" "F09F9880\x81.qzv\r\n",
         [this] {
             EXPECT_EQ(toFsPath(CfgVars::evDataFileFixFullPath), "/home/z\xc5\x82-home/\xf0\x9f\x98\x80.qzv");
             EXPECT_TRUE(holds(fileBytes(), "\r\nevDataFileFixFullPath=/home/z\x81" "C582\x81-home/\x81" "F09F9880\x81.qzv\r\n"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFileBytes(settingsPath, c.fileBytes);
        for (int start = 1; start <= 3; ++start) {
            SCOPED_TRACE(start);
            // A new process: the settings' own start values, then the start-up's.
            const SettingsStoreGuard newProcess;
            constructGlobalObjects();
            ASSERT_TRUE(loadSettingsAtStart(settingsPathStr));
            c.checkStart();
            CfgVars::lastProgStartDateTime = "Start " + std::to_string(start);
            markSettingsChanged();
            thePersistent->saveSettings();
            EXPECT_TRUE(holds(fileBytes(), "\r\nsoftwareVersion=1.7.6.5\r\n"));
            EXPECT_TRUE(holds(fileBytes(), "\r\nlastProgStartDateTime=Start " + std::to_string(start) + "\r\n"));
        }
        EXPECT_EQ(countFolderEntries(dir.get()), 1);
    }
    EXPECT_TRUE(presenter.shown().empty());
}

// A settings file in a folder whose name has characters Windows-1252 lacks is written there and
// read again, and a calendar path of such a folder that it holds names the very file.
TEST_F(PersistentTest, AFolderWithCharactersWindows1252LacksHoldsTheSettingsAndIsNamedInThem)
{
    for (const std::string_view name : foreignPathNames) {
        SCOPED_TRACE(std::string(name));
        const std::filesystem::path folder = dir.get() / name;
        std::filesystem::create_directories(folder);
        const std::string settingsText = fromFsPath(folder / "zandrel.ini");
        {
            const SettingsStoreGuard firstProcess;
            constructGlobalObjects();
            ASSERT_FALSE(loadSettingsAtStart(settingsText));
            CfgVars::lastOpenNewEvDataFilePath = fromFsPath(folder / "Kalender.qzv");
            thePersistent->saveSettings();
        }
        ASSERT_TRUE(std::filesystem::is_regular_file(folder / "zandrel.ini"));
        const SettingsStoreGuard nextProcess;
        constructGlobalObjects();
        ASSERT_TRUE(loadSettingsAtStart(settingsText));
        EXPECT_EQ(toFsPath(CfgVars::lastOpenNewEvDataFilePath), folder / "Kalender.qzv");
    }
    EXPECT_TRUE(presenter.shown().empty());
}

TEST_F(PersistentTest, SaveWritesChangesAndClearsTheFlag)
{
    startWithFreshFile();
    fakeClock.setLocal(2024, 3, 15, 11, 0, 5);
    CfgVars::actView = 3;
    guiDate = CDate(24, 12, 2024);
    markSettingsChanged();
    thePersistent->saveSettings();
    EXPECT_FALSE(settingsChanged);
    EXPECT_FALSE(settingsSaveRunning);
    const std::string bytes = fileBytes();
    EXPECT_TRUE(holds(bytes, "\r\nactView=3\r\n"));
    EXPECT_TRUE(holds(bytes, "\r\nlastCfgSaveDateTime=15.03.2024 11:00:05\r\n"));
    EXPECT_TRUE(holds(bytes, "\r\nlastGuiDateStr=24.12.2024\r\n"));
}

// The save's time in the system report covers taking the settings' texts and writing them, in the
// save of the GUI thread and in the background save alike.
TEST_F(PersistentTest, SaveTimeCoversCollectingAndWriting)
{
    startWithFreshFile();
    const SteppingClock steppingClock(fakeClock);
    const platform::ScopedClock scopedSteppingClock(steppingClock);

    markSettingsChanged();
    thePersistent->saveSettings();
    EXPECT_EQ(saveCfgTimeMs, 2 * SteppingClock::stepMs);

    saveCfgTimeMs = 0;
    markSettingsChanged();
    ASSERT_TRUE(thePersistent->takeSettingsSnapshot());
    thePersistent->writeSettingsSnapshot();
    EXPECT_EQ(saveCfgTimeMs, 2 * SteppingClock::stepMs);
}

// A change that comes while a save runs reaches that save or not, but the settings stay marked,
// so that the next save writes it. A second save meanwhile returns at once.
TEST_F(PersistentTest, ChangeDuringSaveStaysMarked)
{
    startWithFreshFile();
    CfgVars::actView = 3;
    markSettingsChanged();
    ASSERT_TRUE(thePersistent->takeSettingsSnapshot());
    EXPECT_FALSE(thePersistent->takeSettingsSnapshot());

    CfgVars::actView = 4;
    markSettingsChanged();
    EXPECT_TRUE(settingsChangedDuringSave);
    const std::string before = fileBytes();
    thePersistent->saveSettings();  // returns at once: the save above runs
    EXPECT_EQ(fileBytes(), before);

    thePersistent->writeSettingsSnapshot();
    EXPECT_TRUE(holds(fileBytes(), "\r\nactView=3\r\n"));
    EXPECT_TRUE(settingsChanged);
    EXPECT_FALSE(settingsSaveRunning);
    EXPECT_TRUE(thePersistent->isBackgroundSaveDue());

    thePersistent->saveSettings();
    EXPECT_TRUE(holds(fileBytes(), "\r\nactView=4\r\n"));
    EXPECT_FALSE(settingsChanged);
    EXPECT_FALSE(thePersistent->isBackgroundSaveDue());
    EXPECT_TRUE(presenter.shown().empty());
}

// The background thread writes while the GUI thread goes on changing settings; no change is lost.
TEST_F(PersistentTest, BackgroundSaveWhileTheGuiThreadChangesSettings)
{
    startWithFreshFile();
    for (int round = 1; round <= 50; ++round) {
        CfgVars::maxTextLen = round;
        markSettingsChanged();
        ASSERT_TRUE(thePersistent->isBackgroundSaveDue());
        ASSERT_TRUE(thePersistent->takeSettingsSnapshot());
        std::thread writer([] { thePersistent->writeSettingsSnapshot(); });
        CfgVars::numConfirmLimitDel = round;
        markSettingsChanged();
        writer.join();
        ASSERT_TRUE(settingsChanged);
        ASSERT_TRUE(holds(fileBytes(), "\r\nmaxTextLen=" + std::to_string(round) + "\r\n"));
    }
    thePersistent->saveSettings();
    EXPECT_FALSE(settingsChanged);
    EXPECT_TRUE(holds(fileBytes(), "\r\nnumConfirmLimitDel=50\r\n"));
}

TEST_F(PersistentTest, NeedsSavingOnlyWithChangesAndNotInReadOnlyMode)
{
    startWithFreshFile();
    EXPECT_FALSE(settingsNeedSaving());
    markSettingsChanged();
    EXPECT_TRUE(settingsNeedSaving());
    isReadOnlyDataMode = true;
    EXPECT_FALSE(settingsNeedSaving());
    EXPECT_FALSE(thePersistent->isBackgroundSaveDue());
}

// A write that fails (the file system refuses to let the file grow) keeps the old file and tells
// the user once; the settings stay in memory, unwritten, and only the next change tries again.
TEST_F(PersistentTest, FailedWriteKeepsTheOldFileAndWaitsForTheNextChange)
{
    startWithFreshFile();
    const std::string before = fileBytes();
    CfgVars::actView = 3;
    markSettingsChanged();
    {
        const ScopedFileSizeLimit limit(1000);
        thePersistent->saveSettings();
    }
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(settingsChanged);
    EXPECT_TRUE(areSettingsUnwritten());
    EXPECT_TRUE(thePersistent->isFileMissing());
    EXPECT_FALSE(thePersistent->isBackgroundSaveDue());
    ASSERT_EQ(presenter.shown().size(), 1u);
    const platform::MsgBoxDesc& box = presenter.shown()[0];
    EXPECT_EQ(box.title, "Zandrel");
    EXPECT_EQ(box.width, 750);
    EXPECT_EQ(box.height, 560);
    const std::string textStart =
        "Konnte die Datei  \"" + settingsPathStr + "\" mit den Programm-Einstellungen nicht speichern!\n\n";
    EXPECT_TRUE(box.text.starts_with(textStart));
    EXPECT_TRUE(holds(box.text, "Mögliche Ursachen:"_w1252));

    // The background save fails alike, but only the GUI thread tells it.
    markSettingsChanged();
    ASSERT_TRUE(thePersistent->takeSettingsSnapshot());
    {
        const ScopedFileSizeLimit limit(1000);
        thePersistent->writeSettingsSnapshot();
    }
    EXPECT_EQ(presenter.shown().size(), 1u);
    EXPECT_FALSE(settingsChanged);
    EXPECT_TRUE(areSettingsUnwritten());
    EXPECT_FALSE(thePersistent->isBackgroundSaveDue());
    thePersistent->reportBackgroundSaveFailure();
    EXPECT_EQ(presenter.shown().size(), 2u);
    thePersistent->reportBackgroundSaveFailure();
    EXPECT_EQ(presenter.shown().size(), 2u);

    markSettingsChanged();
    EXPECT_TRUE(thePersistent->isBackgroundSaveDue());
    thePersistent->saveSettings();
    EXPECT_TRUE(holds(fileBytes(), "\r\nactView=3\r\n"));
    EXPECT_FALSE(areSettingsUnwritten());
    EXPECT_FALSE(thePersistent->isFileMissing());
}

// The box of a failed write is shown while its save still runs, on the GUI thread's save and on
// the background save's report alike: a save started meanwhile returns at once, with no box.
TEST_F(PersistentTest, NoSecondSaveStartsWhileAFailedWriteIsTold)
{
    startWithFreshFile();
    for (const bool isBackground : {false, true}) {
        SCOPED_TRACE(isBackground);
        CfgVars::actView = 3;
        markSettingsChanged();
        bool wasRunning = false;
        presenter.whileShown = [&wasRunning] {
            wasRunning = settingsSaveRunning;
            thePersistent->saveSettings();
        };
        const std::size_t boxesBefore = presenter.shown().size();
        {
            const ScopedFileSizeLimit limit(1000);
            if (isBackground) {
                ASSERT_TRUE(thePersistent->takeSettingsSnapshot());
                thePersistent->writeSettingsSnapshot();
                thePersistent->reportBackgroundSaveFailure();
            } else {
                thePersistent->saveSettings();
            }
        }
        presenter.whileShown = {};
        EXPECT_EQ(presenter.shown().size(), boxesBefore + 1);
        EXPECT_TRUE(wasRunning);
        EXPECT_FALSE(settingsSaveRunning);
        EXPECT_TRUE(areSettingsUnwritten());
    }
}

// On a full drive the user is asked; going on without saving keeps the old file and waits for the
// next change, having made room writes the settings.
TEST_F(PersistentTest, FullDriveAsksAndGoingOnWaitsForTheNextChange)
{
    startWithFreshFile();
    const std::string before = fileBytes();
    FakeDiskSpaceProbe probe(1000);
    CfgVars::actView = 3;
    markSettingsChanged();

    presenter.queueAnswer(IDNO_MBRESULT);
    thePersistent->saveSettings();
    ASSERT_EQ(presenter.shown().size(), 1u);
    const platform::MsgBoxDesc& box = presenter.shown()[0];
    EXPECT_EQ(box.title, "Zandrel");
    EXPECT_EQ(box.width, 800);
    EXPECT_EQ(box.height, 560);
    ASSERT_EQ(box.buttons.size(), 2u);
    EXPECT_EQ(box.buttons[0].text, "1. Habe Platz geschaffen => Erneut speichern");
    EXPECT_EQ(box.buttons[1].text, "2. Weiter ohne Speichern");
    EXPECT_TRUE(box.checkBoxText.empty());
    EXPECT_TRUE(box.text.starts_with("Auf Ihrem Laufwerk \"/daten\" scheint nicht mehr genug Speicherplatz frei zu "
                                     "sein, um die Konfigurationsdaten dort zu speichern!\n\n"));
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(settingsChanged);
    EXPECT_TRUE(areSettingsUnwritten());
    EXPECT_FALSE(thePersistent->isBackgroundSaveDue());

    // The user says room was made: the save is tried without testing again.
    presenter.queueAnswer(IDYES_MBRESULT);
    thePersistent->saveSettings();
    EXPECT_EQ(presenter.shown().size(), 2u);
    EXPECT_TRUE(holds(fileBytes(), "\r\nactView=3\r\n"));
    EXPECT_FALSE(areSettingsUnwritten());
}

// The background save asks nothing on a full drive: the GUI thread asks.
TEST_F(PersistentTest, FullDriveInTheBackgroundIsAskedOnTheGuiThread)
{
    startWithFreshFile();
    const std::string before = fileBytes();
    FakeDiskSpaceProbe probe(1000);
    CfgVars::actView = 3;
    markSettingsChanged();
    ASSERT_TRUE(thePersistent->takeSettingsSnapshot());
    std::thread([] { thePersistent->writeSettingsSnapshot(); }).join();
    EXPECT_TRUE(presenter.shown().empty());
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(areSettingsUnwritten());
    EXPECT_FALSE(thePersistent->isBackgroundSaveDue());

    probe.setFreeBytes(1 << 30);
    thePersistent->reportBackgroundSaveFailure();
    EXPECT_TRUE(presenter.shown().empty());  // room again: nothing to ask
    EXPECT_TRUE(holds(fileBytes(), "\r\nactView=3\r\n"));
    EXPECT_FALSE(areSettingsUnwritten());
}

// Without the question (the exit clears it), a full drive is passed over once, quietly.
TEST_F(PersistentTest, FullDriveWithoutTheQuestionSkipsQuietlyOnce)
{
    startWithFreshFile();
    const std::string before = fileBytes();
    FakeDiskSpaceProbe probe(0);
    markSettingsChanged();
    askOnFullDrive = false;
    thePersistent->saveSettings();
    EXPECT_TRUE(presenter.shown().empty());
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(settingsChanged);
    EXPECT_TRUE(areSettingsUnwritten());
    EXPECT_TRUE(askOnFullDrive);
}

// A save that does not write (the write fails, the user goes on without saving, or a full drive is
// passed over quietly) clears the mark unless a change came while it ran: the settings wait in
// memory for the next change, or the end of the run, instead of being tried at every save.
TEST_F(PersistentTest, ASaveThatDoesNotWriteWaitsForTheNextChangeUnlessOneCameMeanwhile)
{
    enum class Road { writeFails, goOnWithoutSaving, fullDriveQuietly };
    struct Case {
        Road road;
        bool changeMeanwhile;
    };
    const Case cases[] = {{Road::writeFails, false},        {Road::writeFails, true},
                          {Road::goOnWithoutSaving, false}, {Road::goOnWithoutSaving, true},
                          {Road::fullDriveQuietly, false}};
    startWithFreshFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.road) * 10 + (c.changeMeanwhile ? 1 : 0));
        const std::string before = fileBytes();
        CfgVars::actView = 3;
        markSettingsChanged();
        presenter.whileShown = [&c] {
            if (c.changeMeanwhile)
                markSettingsChanged();
        };
        {
            const ScopedFileSizeLimit limit(c.road == Road::writeFails ? 1000 : 1 << 20);
            const FakeDiskSpaceProbe probe(c.road == Road::writeFails ? 1 << 30 : 0);
            askOnFullDrive = c.road != Road::fullDriveQuietly;
            if (c.road == Road::goOnWithoutSaving)
                presenter.queueAnswer(IDNO_MBRESULT);  // "2. Weiter ohne Speichern"
            thePersistent->saveSettings();
        }
        presenter.whileShown = {};
        EXPECT_EQ(fileBytes(), before);
        EXPECT_EQ(settingsChanged, c.changeMeanwhile);
        EXPECT_EQ(thePersistent->isBackgroundSaveDue(), c.changeMeanwhile);
        EXPECT_TRUE(areSettingsUnwritten());

        markSettingsChanged();
        EXPECT_TRUE(thePersistent->isBackgroundSaveDue());
        thePersistent->saveSettings();
        EXPECT_TRUE(holds(fileBytes(), "\r\nactView=3\r\n"));
        EXPECT_FALSE(areSettingsUnwritten());
        CfgVars::actView = 1;
        markSettingsChanged();
        thePersistent->saveSettings();
    }
}

// A settings save while the calendar's full-drive question is open asks nothing and leaves the
// flags as they were: the settings stay marked, and nothing counts as a failed write.
TEST_F(PersistentTest, ASaveWhileAnotherFullDriveQuestionIsOpenLeavesTheFlags)
{
    startWithFreshFile();
    const std::string before = fileBytes();
    const FakeDiskSpaceProbe probe(0);
    ScriptedFileChooser chooser;
    CfgVars::actView = 3;
    markSettingsChanged();
    presenter.whileShown = [] { thePersistent->saveSettings(); };
    std::string chosen;
    handleDiskFullOnDataSave((dir / "Termine.qzv").string(), chosen);
    presenter.whileShown = {};
    EXPECT_EQ(presenter.shown().size(), 1u);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(settingsChanged);
    EXPECT_FALSE(settingsSaveFailed);
    EXPECT_FALSE(settingsSaveRunning);
}

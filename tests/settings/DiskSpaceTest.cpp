#include "settings/DiskSpace.h"

#include "common/FakeDiskSpaceProbe.h"
#include "common/FileBytes.h"
#include "common/ScopedTempDir.h"
#include "common/ScriptedFileChooser.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "common/TwoDrivesProbe.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "settings/SettingsAtStart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class DiskSpace : public ::testing::Test {
protected:
    DiskSpace()
    {
        writeFileBytes(settingsPath, std::string(1000, 'x'));
        settingsFilePathStr = settingsPath.string();
    }
    ~DiskSpace() override { settingsFilePathStr.clear(); }

    const ScopedTempDir dir;
    const std::filesystem::path settingsPath = dir / "zandrel.ini";
    FakeDiskSpaceProbe probe{0};
    ScriptedMsgBoxPresenter presenter;
};

}  // namespace

// More than the settings file's size and 64 KiB must be free: exactly that much is not enough.
TEST_F(DiskSpace, RoomForTheSettingsFileAndTheMargin)
{
    probe.setFreeBytes(1000 + 65537);
    EXPECT_TRUE(hasEnoughDiskSpace());
    probe.setFreeBytes(1000 + 65536);
    EXPECT_FALSE(hasEnoughDiskSpace());

    // A file not written yet needs the margin only.
    settingsFilePathStr = (dir / "neu.ini").string();
    probe.setFreeBytes(65537);
    EXPECT_TRUE(hasEnoughDiskSpace());
    probe.setFreeBytes(65536);
    EXPECT_FALSE(hasEnoughDiskSpace());

    settingsFilePathStr.clear();
    probe.setFreeBytes(0);
    EXPECT_TRUE(hasEnoughDiskSpace());
}

TEST_F(DiskSpace, QuestionOnAFullDrive)
{
    probe.setFreeBytes(1 << 20);
    EXPECT_EQ(handleDiskFullOnSettingsSave(), 0);
    EXPECT_TRUE(presenter.shown().empty());

    probe.setFreeBytes(0);
    presenter.queueAnswer(IDYES_MBRESULT);
    EXPECT_EQ(handleDiskFullOnSettingsSave(), 2);
    presenter.queueAnswer(IDNO_MBRESULT);
    EXPECT_EQ(handleDiskFullOnSettingsSave(), 3);
    presenter.queueClose();
    EXPECT_EQ(handleDiskFullOnSettingsSave(), 2);
    ASSERT_EQ(presenter.shown().size(), 3u);
    EXPECT_FALSE(presenter.shown()[0].canClose);
    EXPECT_TRUE(presenter.shown()[0].text.ends_with(
        "2. \"Weiter ohne Speichern\", um fortzufahren, ohne die ver\xE4nderten Konfigurationsdaten zu speichern."));
}

// A calendar save on a full drive: the user is told, chooses another path or confirms the same one
// after making room, and the answer says what the save does.
TEST(DiskSpaceOnDataSave, AnswersByTheChosenPathAndItsDrive)
{
    const ScopedTempDir dir;
    const std::filesystem::path second = dir / "zweit";
    const std::string calendar = (dir / "Termine.qzv").string();
    writeFileBytes(calendar, std::string(1000, 'x'));
    const std::uint64_t needed = 1000 + 262144;
    struct Case {
        std::uint64_t firstFree;
        std::uint64_t secondFree;
        std::optional<std::filesystem::path> choice;  // nothing: cancelled
        int answer;
        std::size_t boxes;
    };
    // Exactly the needed bytes are not enough: one more is.
    const std::uint64_t room = needed + 1;
    const Case cases[] = {
        {room, 0, std::nullopt, 0, 0},                // room: nothing asked
        {needed, room, second / "T.qzv", 1, 1},       // another drive with room
        {needed, 0, std::nullopt, 2, 1},              // cancelled
        {needed, 0, dir / "Anders.qzv", 3, 1},        // the same full drive: no further message
        {needed, 0, dir / "Termine.qzv", 3, 1},       // the same file again, still full: the same
        {needed, needed, second / "T.qzv", 4, 2},     // another full drive: a message
        // A name with a character Windows-1252 lacks is taken as it is.
        {needed, room, second / "T\u2713.qzv", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        TwoDrivesProbe probe(second);
        probe.firstFree = c.firstFree;
        probe.secondFree = c.secondFree;
        ScriptedMsgBoxPresenter boxes;
        ScriptedFileChooser chooser;
        chooser.queueAnswer(c.choice);
        std::string chosen = "alt";
        EXPECT_EQ(handleDiskFullOnDataSave(calendar, chosen), c.answer);
        EXPECT_EQ(toFsPath(chosen), c.answer == 1 ? *c.choice : std::filesystem::path());
        ASSERT_EQ(boxes.shown().size(), c.boxes);
        if (c.boxes > 0) {
            EXPECT_NE(boxes.shown()[0].text.find("Auf Ihrem Laufwerk \"/daten\" scheint"), std::string::npos);
            ASSERT_EQ(chooser.fileRequests.size(), 1u);
            // The name is the user's as typed: no extension is added to it. The dialog asks before
            // it names an existing file, which the save would write over.
            EXPECT_EQ(chooser.fileRequests[0].defaultSuffix, "");
            EXPECT_TRUE(chooser.fileRequests[0].asksBeforeOverwrite);
        }
        if (c.boxes > 1) {
            EXPECT_TRUE(boxes.shown()[1].text.starts_with(c.answer == 4 ? "Auch auf Ihrem alternativ"
                                                                         : "Der Pfad der im Dateiauswahldialog"));
        }
    }
    EXPECT_EQ(getDriveLetterCaseFolded("x"), "");
}

// While the calendar save asks about its full drive, the settings save does not put its own
// question over it; once the first is answered it asks again.
TEST_F(DiskSpace, OneFullDriveQuestionAtATime)
{
    probe.setFreeBytes(0);
    const std::string calendar = (dir / "Termine.qzv").string();
    ScriptedFileChooser chooser;
    int settingsAnswer = -1;
    presenter.whileShown = [&settingsAnswer] { settingsAnswer = handleDiskFullOnSettingsSave(); };
    std::string chosen;
    EXPECT_EQ(handleDiskFullOnDataSave(calendar, chosen), 2);
    presenter.whileShown = {};
    EXPECT_EQ(settingsAnswer, 1);
    ASSERT_EQ(presenter.shown().size(), 1u);
    EXPECT_FALSE(isDiskFullQuestionOpen());
    presenter.queueAnswer(IDNO_MBRESULT);
    EXPECT_EQ(handleDiskFullOnSettingsSave(), 3);
    EXPECT_EQ(presenter.shown().size(), 2u);
}

// A linked calendar file is written where the link leads: that drive is the one checked and named.
TEST(DiskSpaceOnDataSave, ChecksTheDriveOfTheFileBehindALink)
{
    const ScopedTempDir dir;
    std::filesystem::create_directories(dir / "zweit");
    const std::filesystem::path second = std::filesystem::canonical(dir / "zweit");
    writeFileBytes(second / "Termine.qzv", std::string(1000, 'x'));
    const std::filesystem::path link = dir / "Termine.qzv";
    std::filesystem::create_symlink(second / "Termine.qzv", link);
    const std::uint64_t needed = 1000 + 262144;

    TwoDrivesProbe probe(second);
    probe.firstFree = 0;
    probe.secondFree = needed + 1;
    ScriptedMsgBoxPresenter boxes;
    std::string chosen;
    EXPECT_EQ(handleDiskFullOnDataSave(link.string(), chosen), 0);
    EXPECT_TRUE(boxes.shown().empty());

    probe.firstFree = needed + 1;
    probe.secondFree = needed;
    ScriptedFileChooser chooser;
    chooser.queueAnswer(std::nullopt);
    EXPECT_EQ(handleDiskFullOnDataSave(link.string(), chosen), 2);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("Auf Ihrem Laufwerk \"/zweit\" scheint"), std::string::npos);
}

// The system's answers for a folder that exists.
TEST(SystemDiskSpaceProbe, FreeBytesAndMountPoint)
{
    const ScopedTempDir dir;
    const platform::DiskSpaceProbe& probe = platform::diskSpaceProbe();
    EXPECT_TRUE(probe.freeBytes(dir.get()).has_value());
    EXPECT_TRUE(probe.freeBytes(dir / "noch/nicht/da.ini").has_value());
    const std::filesystem::path mount = probe.mountPoint(dir / "zandrel.ini");
    ASSERT_FALSE(mount.empty());
    EXPECT_EQ(dir.get().string().rfind(mount.string(), 0), 0u);
    EXPECT_EQ(probe.mountPoint("/"), "/");
}

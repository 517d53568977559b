#include "settings/DiskSpace.h"

#include "common/FakeDiskSpaceProbe.h"
#include "common/FileBytes.h"
#include "common/ScopedTempDir.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/MessageBoxes.h"
#include "settings/SettingsAtStart.h"

#include <gtest/gtest.h>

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

// The settings file's size and 64 KiB must fit.
TEST_F(DiskSpace, RoomForTheSettingsFileAndTheMargin)
{
    probe.setFreeBytes(1000 + 65536);
    EXPECT_TRUE(hasEnoughDiskSpace());
    probe.setFreeBytes(1000 + 65535);
    EXPECT_FALSE(hasEnoughDiskSpace());

    // A file not written yet needs the margin only.
    settingsFilePathStr = (dir / "neu.ini").string();
    probe.setFreeBytes(65536);
    EXPECT_TRUE(hasEnoughDiskSpace());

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

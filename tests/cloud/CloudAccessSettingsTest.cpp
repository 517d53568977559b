/*
 * Checks where the cloud login gets host, port, user and password from, and when a password is
 * stored, asked for or dropped. Most tests write a settings file through the setup, then load it
 * or log in; the login reads the file, asks through the setup's scripted prompt if no password is
 * stored, and talks to the fake transport. What was asked, what was sent and what the file holds
 * afterwards are compared.
 */
#include "CloudTestSetup.h"

#include "cloud/CloudAccessSettings.h"
#include "cloud/CloudConfigFiles.h"
#include "cloud/CloudPasswordPrompt.h"
#include "cloud/CloudResultCodes.h"
#include "cloud/CloudSftp.h"
#include "common/FakeCloudTransport.h"
#include "common/FileBytes.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. If
// stat fails, the zeroed struct gives 0, which matches no expected mode.
mode_t modeOf(const std::filesystem::path& i_path)
{
    struct stat info {};
    ::stat(i_path.c_str(), &info);
    return info.st_mode & 07777;
}

// A file that cannot be read gives an empty text, so a comparison with expected contents fails
// instead of throwing.
std::string settingsFileText()
{
    return readCloudConfigFile(cloudAccessSettingsPath()).value_or(CloudConfigFileText{}).text;
}

class CloudAccessSettingsTest : public ::testing::Test {
protected:
    CloudTestSetup setup;
    FakeCloudTransport fake;
};

TEST_F(CloudAccessSettingsTest, WithoutAFileTheTextStoreDefaultsAndPort22Hold)
{
    const CloudAccessSettings settings = loadCloudAccessSettings();
    EXPECT_EQ(settings.host, "cloud.zandrel.example");
    EXPECT_EQ(settings.port, 22);
    EXPECT_EQ(settings.user, "zandrel-cloud-user");
    EXPECT_FALSE(settings.password);
}

TEST_F(CloudAccessSettingsTest, TheFileSetsHostPortUserAndPassword)
{
    // The line is split at its first equals sign, so the password keeps its own: "ge=heim". The
    // comment line and the CRLF ends must not leak into the values.
    setup.writeAccessSettings("# the test server\r\nHost=127.0.0.1\r\nPort=2222\r\nUser=anna\r\nPassword=ge=heim\r\n");
    const CloudAccessSettings settings = loadCloudAccessSettings();
    EXPECT_EQ(settings.host, "127.0.0.1");
    EXPECT_EQ(settings.port, 2222);
    EXPECT_EQ(settings.user, "anna");
    EXPECT_EQ(settings.password, "ge=heim");
}

TEST_F(CloudAccessSettingsTest, ABadPortKeepsPort22)
{
    // 0 and 65536 lie just outside the valid ports 1 to 65535; the others are not whole positive
    // numbers.
    for (const char* port : {"0", "65536", "22x", "", "-1"}) {
        SCOPED_TRACE(port);
        setup.writeAccessSettings(std::string("Port=") + port + "\n");
        EXPECT_EQ(loadCloudAccessSettings().port, 22);
    }
}

TEST_F(CloudAccessSettingsTest, APasswordIsTakenOnlyFromAFileOthersCannotRead)
{
    // Read permission for the group, for others, and for both. Only the password is dropped; the
    // host from the same file still counts. The trace prints the mode in decimal, 0640 as 416.
    for (const mode_t mode : {0640, 0604, 0644}) {
        SCOPED_TRACE(mode);
        setup.writeAccessSettings("Host=h\nPassword=geheim\n", mode);
        const CloudAccessSettings settings = loadCloudAccessSettings();
        EXPECT_EQ(settings.host, "h");
        EXPECT_FALSE(settings.password);
    }
    // Owner read alone is enough, so a file the user has made read-only still supplies the
    // password.
    setup.writeAccessSettings("Password=geheim\n", 0400);
    EXPECT_EQ(loadCloudAccessSettings().password, "geheim");
}

TEST_F(CloudAccessSettingsTest, APasswordInAFileOfAnotherUserIsIgnored)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "handing a file to another user needs root";
    setup.writeAccessSettings("Host=h\nPassword=geheim\n");
    // Root can still read the file after the handover, so it is the foreign owner that rules out
    // the password, while the host is still taken.
    ASSERT_EQ(::chown(cloudAccessSettingsPath().c_str(), 65534, 65534), 0);
    EXPECT_EQ(loadCloudAccessSettings().host, "h");
    EXPECT_FALSE(loadCloudAccessSettings().password);
}

TEST_F(CloudAccessSettingsTest, ALinkIsNotFollowed)
{
    const std::filesystem::path target = setup.user.home() / "elsewhere.conf";
    writeFileBytes(target, "Host=elsewhere\n");
    // The folder has to exist first, since create_symlink makes no parents.
    std::filesystem::create_directories(cloudAccessSettingsPath().parent_path());
    std::filesystem::create_symlink(target, cloudAccessSettingsPath());
    EXPECT_EQ(loadCloudAccessSettings().host, "cloud.zandrel.example");
}

TEST_F(CloudAccessSettingsTest, ATypedPasswordIsStoredPrivatelyAfterTheLoginWhenTheUserAsks)
{
    setup.writeAccessSettings("Host=127.0.0.1\nUser=anna\n");
    setup.passwordAnswers.push_back("geheim");
    setup.tickStorePassword = true;
    EXPECT_EQ(sftpConnectAndLogin(), 0);
    EXPECT_EQ(setup.promptCount, 1);
    EXPECT_EQ(fake.passwordsSent, std::vector<std::string>{"geheim"});
    // Storing rewrites the file from the loaded settings: Port=22 now appears although the file
    // did not name a port, and the password comes last.
    EXPECT_EQ(settingsFileText(), "Host=127.0.0.1\nPort=22\nUser=anna\nPassword=geheim\n");
    EXPECT_EQ(modeOf(cloudAccessSettingsPath()), 0600U);

    // Ends the connection, so the second login has to find a password again; with the only
    // scripted answer used up, it must come from the file.
    sftpShutdown();
    EXPECT_EQ(sftpConnectAndLogin(), 0);
    EXPECT_EQ(setup.promptCount, 1) << "the stored password is used";
}

TEST_F(CloudAccessSettingsTest, WithoutTheTickATypedPasswordIsStoredNowhereAndAskedForAgain)
{
    setup.writeAccessSettings("Host=127.0.0.1\nUser=anna\n");
    setup.passwordAnswers = {"geheim", "geheim"};
    EXPECT_EQ(sftpConnectAndLogin(), 0);
    EXPECT_EQ(fake.passwordsSent, std::vector<std::string>{"geheim"});
    // Nothing was stored, so the file was not rewritten either: no Port line has been added.
    EXPECT_EQ(settingsFileText(), "Host=127.0.0.1\nUser=anna\n");

    sftpShutdown();
    EXPECT_EQ(sftpConnectAndLogin(), 0);
    EXPECT_EQ(setup.promptCount, 2) << "the password went with the connection";
}

TEST_F(CloudAccessSettingsTest, ACancelledQuestionSendsNothingAndStoresNothing)
{
    // An empty optional stands for the cancelled question, as distinct from an empty password.
    setup.passwordAnswers.push_back(std::nullopt);
    EXPECT_EQ(sftpConnectAndLogin(), cloudcode::loginCancelled);
    EXPECT_TRUE(fake.passwordsSent.empty());
    EXPECT_FALSE(std::filesystem::exists(cloudAccessSettingsPath()));
}

TEST_F(CloudAccessSettingsTest, ARefusedPasswordIsForgottenAndTheOtherSettingsStay)
{
    fake.serverPassword = "richtig";
    setup.writeAccessSettings("Host=127.0.0.1\nPort=2200\nUser=anna\nPassword=falsch\n");
    EXPECT_EQ(sftpConnectAndLogin(), cloudcode::loginRefused);
    EXPECT_EQ(setup.promptCount, 0);
    // Only the Password line goes. Had it stayed, the next login would send the same refused
    // password again instead of asking, as the second half does.
    EXPECT_EQ(settingsFileText(), "Host=127.0.0.1\nPort=2200\nUser=anna\n");

    setup.passwordAnswers.push_back("falsch");
    EXPECT_EQ(sftpConnectAndLogin(), cloudcode::loginRefused);
    EXPECT_FALSE(loadCloudAccessSettings().password) << "a refused typed password is not stored";
}

TEST_F(CloudAccessSettingsTest, AHostKeyRefusalAsksForNoPassword)
{
    // The connection fails before the login step, so the refusal is returned as it is and the user
    // is not asked for a password.
    fake.connectCode = cloudcode::hostKeyNotTrusted;
    EXPECT_EQ(sftpConnectAndLogin(), cloudcode::hostKeyNotTrusted);
    EXPECT_EQ(setup.promptCount, 0);
}

TEST_F(CloudAccessSettingsTest, APasswordWithALineBreakIsNotStored)
{
    // Written as it is, the part after the break would become a line of its own, and the next load
    // would read another host from it.
    EXPECT_FALSE(storeCloudPassword("ge\nHost=evil"));
    EXPECT_FALSE(std::filesystem::exists(cloudAccessSettingsPath()));
}

TEST_F(CloudAccessSettingsTest, ThePasswordQuestionIsMaskedOffersStoringUntickedAndRenders)
{
    const std::unique_ptr<CloudPasswordDialog> dialog = makeCloudPasswordDialog("127.0.0.1", "anna");
    EXPECT_EQ(dialog->passwordField()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialog->findChild<QLabel*>()->text().contains("anna"));
    EXPECT_EQ(dialog->storeCheckBox()->text(), "Passwort speichern");
    EXPECT_FALSE(dialog->storeCheckBox()->isChecked());
    dialog->passwordField()->setText("geheim");
    // The dialog is not shown, so it needs its size set here before the image is made to measure.
    dialog->adjustSize();
    QImage image(dialog->size(), QImage::Format_ARGB32);
    dialog->render(&image);
    std::filesystem::create_directories(ZANDREL_TEST_OUTPUT_DIR);
    EXPECT_TRUE(image.save(QString(ZANDREL_TEST_OUTPUT_DIR) + "/cloud-password-dialog.png"));

    for (const bool tick : {false, true}) {
        // Filled anew in each round because takeAnswer empties the field.
        dialog->passwordField()->setText("geheim");
        dialog->storeCheckBox()->setChecked(tick);
        const CloudPasswordAnswer answer = dialog->takeAnswer();
        EXPECT_EQ(answer.password.view(), "geheim");
        EXPECT_EQ(answer.store, tick);
        EXPECT_TRUE(dialog->passwordField()->text().isEmpty()) << "the dialog keeps no copy";
    }
}

}  // namespace

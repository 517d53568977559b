/*
 * Runs the cloud connection, file transfers and counters against an SSH server on the loopback
 * address, and judges them by result code, boxes shown, files on both sides and the server's log.
 * A suite shares one server, while each test gets its own CloudTestSetup with settings and a
 * known-hosts file that let a plain connect() succeed; a test then spoils the one thing it is
 * about. TearDown shuts the session down and compares the open descriptors with those noted in
 * SetUp, so a leaked socket or file fails the test that caused it. Where the server cannot run,
 * the tests are skipped.
 */
#include "CloudTestSetup.h"

#include "cloud/CloudAccessSettings.h"
#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudCheckValue.h"
#include "cloud/CloudCounters.h"
#include "cloud/CloudConfigFiles.h"
#include "cloud/CloudLimits.h"
#include "cloud/CloudLocalCopy.h"
#include "cloud/CloudResultCodes.h"
#include "cloud/CloudSftp.h"
#include "cloud/CloudStatus.h"
#include "cloud/CloudTransport.h"
#include "cloud/SftpTransport.h"
#include "common/FileBytes.h"
#include "common/LoopbackSshd.h"
#include "common/ScopedNoPermissionOverride.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string statusText = "min:1500,newest:1500,max:3,offered:3,lines:3,a:1,b:1,c:1,";

// The descriptors open in this process, each with what it points at.
std::map<int, std::string> openDescriptors()
{
    // The iterator's own descriptor is listed too. It takes the lowest free number in both
    // snapshots, so it makes no difference between them unless something leaked.
    std::map<int, std::string> open;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // The overload with an error code leaves the target empty instead of throwing when a link
        // cannot be read.
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
        // The target counts as well as the number: a socket closed and another opened under the
        // same number still shows as a difference.
        open[std::stoi(entry.path().filename().string())] = target.string();
    }
    return open;
}

// The files below i_folder that hold i_secret.
std::vector<std::string> filesHolding(const std::filesystem::path& i_folder, const std::string& i_secret)
{
    // An empty secret would be found in every regular file, so callers need a real one.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(i_folder))
        if (entry.is_regular_file() && readFileBytes(entry.path()).find(i_secret) != std::string::npos)
            found.push_back(entry.path().string());
    return found;
}

// A socket on 127.0.0.1 that accepts connections (in its backlog) but never says a word.
class SilentListener {
public:
    // Close-on-exec keeps the socket out of programs started meanwhile; a copy held there would
    // keep the port open after the destructor.
    SilentListener() : fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // The port stays 0, so the system picks a free one at bind; getsockname then fetches the
        // number into the same address.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd, 4);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        listenPort = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd); }
    // The destructor closes fd, so a copy would close the same number a second time, perhaps after
    // it has been given to another file.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return listenPort; }

private:
    int fd;
    int listenPort = 0;
};

class SftpTransportTest : public ::testing::Test {
protected:
    // Returns without a server when none can run; SetUp asks the same question and skips before it
    // touches the null pointer.
    static void SetUpTestSuite()
    {
        if (LoopbackSshd::whyUnavailable())
            return;
        server = std::make_unique<LoopbackSshd>();
        // Files made with putFile can be read by the account but not overwritten, which
        // AWriteTheServerRefusesGives80 relies on; those the account must change come from
        // putAccountFile.
        server->putFile("status.txt", statusText);
        // Connecting may itself write the daily access counter into this folder, so it has to be
        // there before the first test connects.
        server->makeAccountFolder("zaehler");
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        if (const auto reason = LoopbackSshd::whyUnavailable())
            GTEST_SKIP() << *reason;
        // Comes after the skip, so a null setup tells TearDown that nothing was prepared. It must
        // also precede the two writes below, as writeSettings goes through it.
        setup = std::make_unique<CloudTestSetup>();
        writeSettings(server->port(), server->password());
        writeCloudConfigFile(cloudKnownHostsPath(), server->knownHostsLine());
        // Taken last, so that whatever the server and the setup hold open belongs to the state to
        // return to.
        descriptorsBefore = openDescriptors();
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown for a skipped test too.
        if (!setup)
            return;
        // The session has to go before the comparison, or its socket would count as a leak. The
        // setup stays until after it, because it was alive at the first snapshot.
        sftpShutdown();
        EXPECT_EQ(openDescriptors(), descriptorsBefore) << "every socket and file is closed again";
        setup.reset();
    }

    void writeSettings(int i_port, const std::string& i_password) const
    {
        // An empty password leaves its line out altogether, so that connecting has to ask for one.
        std::string text = "Host=127.0.0.1\nPort=" + std::to_string(i_port) + "\nUser=" + server->user() + "\n";
        if (!i_password.empty())
            text += "Password=" + i_password + "\n";
        setup->writeAccessSettings(text);
    }

    int connect()
    {
        // The shown flag is dropped here; tests look at setup->boxes to learn what the user saw.
        int code = 0;
        bool shown = false;
        cloudConnectAndCheckStatus(code, shown);
        return code;
    }

    // The server's log since i_from, once it has noted the end of the connection.
    static std::string logOfEndedConnection(std::size_t i_from)
    {
        // The server writes its log on its own schedule, so a check that something is absent would
        // pass too early without this wait. It lasts at most 500 rounds of 10 ms, about 5 seconds,
        // and then returns what there is for the caller's failure message.
        std::string log;
        for (int round = 0; round < 500; ++round) {
            log = server->log().substr(i_from);
            // The first letters are left off so that both spellings match, with a capital or
            // without.
            if (log.find("isconnected from") != std::string::npos || log.find("onnection closed") != std::string::npos)
                break;
            usleep(10000);
        }
        return log;
    }

    // Static because SetUpTestSuite fills it before any fixture object exists. Files a test leaves
    // on it are seen by later tests of the suite.
    static std::unique_ptr<LoopbackSshd> server;
    std::unique_ptr<CloudTestSetup> setup;
    std::map<int, std::string> descriptorsBefore;
};

std::unique_ptr<LoopbackSshd> SftpTransportTest::server;

TEST_F(SftpTransportTest, AKnownKeyAndTheRightPasswordConnect)
{
    EXPECT_EQ(connect(), 0);
    EXPECT_TRUE(cloudConnected);
    EXPECT_EQ(cloudServerAddressHex, "7F000001");
    EXPECT_TRUE(setup->boxes.shown().empty()) << setup->everythingShown();
    // The value comes from statusText, which shows that the status file was fetched and parsed as
    // part of connecting.
    EXPECT_EQ(cloudStatusSlots[offeredDataVersion], 3);
}

TEST_F(SftpTransportTest, AWrongPasswordGives7AndIsForgotten)
{
    writeSettings(server->port(), "falsch");
    EXPECT_EQ(connect(), cloudcode::loginRefused);
    EXPECT_FALSE(cloudConnected);
    // The wrong password stood in the settings file, so finding none there now means that the
    // refusal removed it.
    EXPECT_FALSE(loadCloudAccessSettings().password);
    EXPECT_EQ(setup->everythingShown().find("falsch"), std::string::npos);
}

TEST_F(SftpTransportTest, ATypedPasswordLogsInAndIsStoredOnlyWhenTheUserTicksStoring)
{
    writeSettings(server->port(), "");
    setup->passwordAnswers.push_back(server->password());
    EXPECT_EQ(connect(), 0);
    EXPECT_FALSE(loadCloudAccessSettings().password);
    sftpShutdown();
    // Searches the whole home folder rather than the settings file alone, so a copy in a log or
    // cache would be found as well.
    EXPECT_EQ(filesHolding(setup->user.home(), server->password()), std::vector<std::string>{});

    // A second answer is needed because the unticked password must not outlive its connection; the
    // prompt count of 2 below proves that it was asked for again.
    setup->passwordAnswers.push_back(server->password());
    setup->tickStorePassword = true;
    EXPECT_EQ(connect(), 0);
    EXPECT_EQ(setup->promptCount, 2) << "the first password went with its connection";
    const auto stored = readCloudConfigFile(cloudAccessSettingsPath());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isPrivate);
    EXPECT_EQ(loadCloudAccessSettings().password, server->password());
    // Exactly one file may hold the password now, the settings file just found to be private.
    EXPECT_EQ(filesHolding(setup->user.home(), server->password()),
              std::vector<std::string>{cloudAccessSettingsPath().string()});
    EXPECT_EQ(setup->everythingShown().find(server->password()), std::string::npos);
}

TEST_F(SftpTransportTest, AChangedKeyIsRefusedBeforeAnyPasswordIsSent)
{
    writeCloudConfigFile(cloudKnownHostsPath(), server->otherKnownHostsLine());
    // The log is shared by all tests of the suite, so only the part after this position speaks
    // about this connection.
    const std::size_t logBefore = server->log().size();
    EXPECT_EQ(connect(), cloudcode::hostKeyNotTrusted);
    ASSERT_EQ(setup->boxes.shown().size(), 1U);
    EXPECT_NE(setup->boxes.shown()[0].text.find("cloud_known_hosts"), std::string::npos);
    EXPECT_EQ(readCloudConfigFile(cloudKnownHostsPath())->text, server->otherKnownHostsLine()) << "nothing added";
    const std::string log = logOfEndedConnection(logBefore);
    // sshd marks lines written before authentication with [preauth]. Finding the mark shows that
    // the log did record this connection, which gives the missing "password" below its meaning.
    EXPECT_NE(log.find("[preauth]"), std::string::npos) << log;
    EXPECT_EQ(log.find("password"), std::string::npos) << log;
}

// The server has keys of two types; it shows the one of the type the user accepted.
TEST_F(SftpTransportTest, TheServerIsCheckedAgainstTheStoredKeyWhateverItsType)
{
    // Each round stores a single key type. A client that let the server pick the type would be
    // shown the other key in one of the rounds and refuse it or ask.
    for (const char* type : {"ed25519", "ecdsa"}) {
        SCOPED_TRACE(type);
        writeCloudConfigFile(cloudKnownHostsPath(), server->knownHostsLine(type));
        EXPECT_EQ(connect(), 0);
        EXPECT_TRUE(setup->boxes.shown().empty()) << setup->everythingShown();
        EXPECT_EQ(readCloudConfigFile(cloudKnownHostsPath())->text, server->knownHostsLine(type));
        // Ends the session so that the next round negotiates its key anew instead of finding a
        // connection in place.
        sftpShutdown();
    }
}

// A stored key of a type the server does not show (here ECDSA-384) makes the server a changed one,
// not a new one: refused before any password, nothing asked, nothing stored.
TEST_F(SftpTransportTest, AKeyOfAnotherTypeThanTheStoredOneIsRefusedAsAChange)
{
    // Neither line matches the server: one has a type it does not show, the other a type it has
    // but with a different key.
    const std::string stored = server->otherKnownHostsLine("ecdsa", 384) + server->otherKnownHostsLine("ed25519");
    writeCloudConfigFile(cloudKnownHostsPath(), stored);
    const std::size_t logBefore = server->log().size();
    EXPECT_EQ(connect(), cloudcode::hostKeyNotTrusted);
    ASSERT_EQ(setup->boxes.shown().size(), 1U);
    const platform::MsgBoxDesc& warning = setup->boxes.shown()[0];
    EXPECT_NE(warning.text.find("geändert"_w1252), std::string::npos) << warning.text;
    EXPECT_NE(warning.text.find("cloud_known_hosts"), std::string::npos);
    // The question about an unknown key has two buttons; a single one means that the user is told
    // and cannot accept.
    EXPECT_EQ(warning.buttons.size(), 1U) << "nothing to choose";
    EXPECT_EQ(readCloudConfigFile(cloudKnownHostsPath())->text, stored) << "nothing added";
    const std::string log = logOfEndedConnection(logBefore);
    EXPECT_NE(log.find("[preauth]"), std::string::npos) << log;
    EXPECT_EQ(log.find("password"), std::string::npos) << log;
}

// A key file that is there but cannot be read is no empty one: accepting a key would write it
// over every key it holds.
TEST_F(SftpTransportTest, AKeyFileThatCannotBeReadRefusesWithoutAskingOrWriting)
{
    const std::filesystem::path keyFile = cloudKnownHostsPath();
    const std::filesystem::path elsewhere = setup->user.home() / "schluessel";
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::string_view reason;
    };
    // Each case starts from a valid key line, so the way the file is spoilt is the sole reason to
    // refuse.
    const std::vector<Case> cases{
        {"link",
         [&] {
             writeCloudConfigFile(elsewhere, server->knownHostsLine());
             std::filesystem::remove(keyFile);
             std::filesystem::create_symlink(elsewhere, keyFile);
         },
         "symbolische Verknüpfung"_w1252},
        {"too large",
         [&] {
             // The key line comes on top of 1024 * 1024 filler bytes, which puts the file over 1
             // MB by more than that line's length.
             writeCloudConfigFile(keyFile, server->knownHostsLine() + std::string(1024 * 1024, '#') + "\n");
         },
         "größer als 1 MB"_w1252},
        {"no permission",
         [&] {
             writeCloudConfigFile(keyFile, server->knownHostsLine());
             std::filesystem::permissions(keyFile, std::filesystem::perms::owner_write);
         },
         "keine Berechtigung"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the round before left. On a link this takes away the link and not the file
        // it points to.
        std::filesystem::remove(keyFile);
        c.spoil();
        const std::string bytesBefore = readFileBytes(keyFile);
        const std::size_t boxesBefore = setup->boxes.shown().size();
        const std::size_t logBefore = server->log().size();
        // A yes lies ready, so that a question asked by mistake would be accepted and show up as a
        // changed key file.
        setup->boxes.queueAnswer(IDYES_MBRESULT);
        int code = 0;
        {
            // The scope covers the connect alone. The bytes before and after are both read outside
            // it, under the same rights, and so can be compared.
            const ScopedNoPermissionOverride asTheUser;
            code = connect();
        }
        EXPECT_EQ(code, cloudcode::hostKeyNotTrusted);
        ASSERT_EQ(setup->boxes.shown().size(), boxesBefore + 1);
        const platform::MsgBoxDesc& box = setup->boxes.shown().back();
        EXPECT_NE(box.text.find("cloud_known_hosts"), std::string::npos) << box.text;
        EXPECT_NE(box.text.find(c.reason), std::string::npos) << box.text;
        EXPECT_EQ(box.buttons.size(), 1U) << "nothing is asked";
        EXPECT_EQ(readFileBytes(keyFile), bytesBefore) << "nothing is written";
        // Reading follows a link, so equal bytes would not reveal that the link had been replaced
        // by a regular file; this does.
        EXPECT_EQ(std::filesystem::is_symlink(keyFile), std::string_view(c.name) == "link");
        EXPECT_EQ(server->log().substr(logBefore).find("password"), std::string::npos);
        EXPECT_FALSE(cloudConnected);
        // Gives the owner reading back after the case that took it away, so nothing unreadable is
        // left for the cleanup.
        std::filesystem::permissions(keyFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
}

TEST_F(SftpTransportTest, AnUnknownKeyIsAskedAboutAndStoredOnlyWhenAccepted)
{
    // With no file at all the server counts as unknown rather than changed, which leads to a
    // question instead of a refusal.
    std::filesystem::remove(cloudKnownHostsPath());
    setup->boxes.queueAnswer(IDNO_MBRESULT);
    EXPECT_EQ(connect(), cloudcode::hostKeyNotTrusted);
    ASSERT_EQ(setup->boxes.shown().size(), 1U);
    const platform::MsgBoxDesc& question = setup->boxes.shown()[0];
    EXPECT_NE(question.text.find(server->hostKeyFingerprint()), std::string::npos) << question.text;
    EXPECT_NE(question.text.find("ssh-ed25519"), std::string::npos);
    // The port belongs to the server's identity here, since the test server does not sit on a
    // fixed one.
    EXPECT_NE(question.text.find(std::to_string(server->port())), std::string::npos);
    ASSERT_EQ(question.buttons.size(), 2U);
    EXPECT_EQ(question.buttons[0].text, "Verbinden");
    EXPECT_EQ(question.buttons[1].text, "Abbrechen");
    EXPECT_EQ(question.defaultButtonCode, IDNO_MBRESULT) << "Enter alone trusts no stranger";
    EXPECT_FALSE(std::filesystem::exists(cloudKnownHostsPath()));

    setup->boxes.queueAnswer(IDYES_MBRESULT);
    EXPECT_EQ(connect(), 0);
    const auto stored = readCloudConfigFile(cloudKnownHostsPath());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isPrivate);
    EXPECT_EQ(stored->text, server->knownHostsLine());

    sftpShutdown();
    EXPECT_EQ(connect(), 0);
    // One box for the no and one for the yes; the third connect adds none.
    EXPECT_EQ(setup->boxes.shown().size(), 2U) << "a stored key is not asked about again";
}

TEST_F(SftpTransportTest, AClosedPortGives4)
{
    int closedPort = 0;
    {
        // Borrows a port number from the system and gives it back at the end of the scope, so that
        // nothing listens there when the connect comes.
        const SilentListener gone;
        closedPort = gone.port();
    }
    writeSettings(closedPort, server->password());
    EXPECT_EQ(connect(), cloudcode::connectFailed);
}

TEST_F(SftpTransportTest, AListenerThatNeverSpeaksGives6AtTheDeadline)
{
    const SilentListener silent;
    writeSettings(silent.port(), server->password());
    // The system completes the TCP connection from the backlog, so connecting succeeds and the
    // handshake alone waits. The short limit keeps the test from sitting out the usual one.
    cloudTimeLimits().handshakeMs = 300;
    EXPECT_EQ(connect(), cloudcode::handshakeFailed);
    EXPECT_EQ(setup->promptCount, 0);
}

TEST_F(SftpTransportTest, AMissingStatusFileGives160AndClosesTheConnection)
{
    std::filesystem::rename(server->servedFolder() / "status.txt", server->servedFolder() / "status.old");
    const int code = connect();
    // Put back before the checks, because the following tests connect to the same server and need
    // its status file.
    std::filesystem::rename(server->servedFolder() / "status.old", server->servedFolder() / "status.txt");
    EXPECT_EQ(code, cloudcode::statusUnreadable);
    EXPECT_FALSE(cloudConnected);
}

TEST_F(SftpTransportTest, FilesAreReadUpToTheLimitWithEveryByte)
{
    // Exactly at the limit, with a zero byte that would end a C string early and a last byte that
    // differs from the filling. One byte more, as in too-large.ics, has to fail.
    std::string largest(cloudReadLimitBytes, 'x');
    largest[1000] = '\0';
    largest[cloudReadLimitBytes - 1] = 'E';
    server->putFile("largest.ics", largest);
    server->putFile("too-large.ics", largest + "y");
    ASSERT_EQ(connect(), 0);

    int code = 0;
    // Compared inside EXPECT_TRUE so that a failure does not print both texts in full.
    EXPECT_TRUE(sftpReadFile("largest.ics", true, false, code) == largest) << "every byte, the zero byte too";
    EXPECT_EQ(code, 0);
    const std::filesystem::path copy = cloudLocalCopyPath("largest.ics");
    EXPECT_TRUE(readFileBytes(copy) == largest);
    std::filesystem::remove(copy);

    // A file over the limit is not cut down to it: the text is empty, no local copy appears, and
    // the session ends with a box.
    EXPECT_EQ(sftpReadFile("too-large.ics", true, false, code), "");
    EXPECT_EQ(code, cloudcode::readTooLarge);
    EXPECT_FALSE(std::filesystem::exists(cloudLocalCopyPath("too-large.ics")));
    EXPECT_FALSE(cloudConnected);
    ASSERT_EQ(setup->boxes.shown().size(), 1U);
    EXPECT_NE(setup->boxes.shown()[0].text.find("Fehlercode = 44"), std::string::npos);
}

TEST_F(SftpTransportTest, AMissingFileReadQuietlyKeepsTheConnection)
{
    ASSERT_EQ(connect(), 0);
    int code = 0;
    // The third argument makes the failure quiet. The same read with false, further down, shows a
    // box and closes the connection.
    EXPECT_EQ(sftpReadFile("fehlt.ics", false, true, code), "");
    EXPECT_EQ(code, cloudcode::readOpenFailed);
    EXPECT_TRUE(sftpLastReadFoundNoFile());
    EXPECT_TRUE(cloudConnected);
    EXPECT_TRUE(setup->boxes.shown().empty());
    EXPECT_EQ(sftpReadFile("status.txt", false, true, code), statusText) << "the session still works";

    code = 0;
    EXPECT_EQ(sftpReadFile("fehlt.ics", false, false, code), "");
    EXPECT_EQ(code, cloudcode::readOpenFailed);
    EXPECT_FALSE(cloudConnected);
    ASSERT_EQ(setup->boxes.shown().size(), 1U);
    EXPECT_NE(setup->boxes.shown()[0].text.find("Fehlercode = 40"), std::string::npos);

    // A read does not connect by itself; after the closing above it reports the missing session,
    // even for a file that exists.
    code = 0;
    EXPECT_EQ(sftpReadFile("status.txt", false, true, code), "");
    EXPECT_EQ(code, cloudcode::readWithoutSession);
}

TEST_F(SftpTransportTest, WritingReplacesTheFileAndAnEmptyTextTruncatesIt)
{
    server->makeAccountFolder("zaehler");
    // Starts with content, so that an empty text that was skipped instead of written would leave
    // "41" behind.
    server->putAccountFile("zaehler/leer.cnt", "41", 0644);
    ASSERT_EQ(connect(), 0);
    int code = 0;
    sftpWriteFile("zaehler/neu.cnt", "42", code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(server->readServedFile("zaehler/neu.cnt"), "42");
    sftpWriteFile("zaehler/leer.cnt", "", code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(server->readServedFile("zaehler/leer.cnt"), "");
    EXPECT_TRUE(cloudConnected);
    for (const auto& entry : std::filesystem::directory_iterator(server->servedFolder() / "zaehler"))
        EXPECT_NE(entry.path().extension(), ".tmp") << "no written file is left beside the counters";
}

TEST_F(SftpTransportTest, ATextOverTheWriteLimitLeavesTheRemoteFileAlone)
{
    server->makeAccountFolder("zaehler");
    server->putAccountFile("zaehler/gross.cnt", "7", 0644);
    ASSERT_EQ(connect(), 0);
    int code = 0;
    // One byte over the limit. The old "7" has to survive, which it would not if the file were
    // truncated before the size is checked.
    sftpWriteFile("zaehler/gross.cnt", std::string(cloudWriteLimitBytes + 1, '1'), code);
    EXPECT_EQ(code, cloudcode::writeFailed);
    EXPECT_EQ(server->readServedFile("zaehler/gross.cnt"), "7");
    EXPECT_FALSE(cloudConnected);
}

TEST_F(SftpTransportTest, AWriteTheServerRefusesGives80)
{
    ASSERT_EQ(connect(), 0);
    int code = 0;
    sftpWriteFile("status.txt", "a:0,", code);
    EXPECT_EQ(code, cloudcode::writeOpenFailed);
    EXPECT_EQ(server->readServedFile("status.txt"), statusText);
    EXPECT_TRUE(setup->boxes.shown().empty());
}

}  // namespace

namespace {

// Adds nothing to the fixture, but as a suite of its own it runs SetUpTestSuite again and gets a
// fresh server.
class CloudServerFilesTest : public SftpTransportTest {};

TEST_F(CloudServerFilesTest, AFolderFileLandsPrivatelyInTheCacheAndVerifies)
{
    const std::string calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n";
    server->putFile("Sport/Bundesliga.ics", calendar);
    ASSERT_EQ(connect(), 0);
    // With these two values the bare name is looked up in the folder, here as
    // Sport/Bundesliga.ics.
    cloudListLevel = 2;
    cloudCurrentFolder = "Sport";
    int code = 0;
    bool shown = false;
    EXPECT_EQ(downloadCloudFileStr("Bundesliga.ics", code, shown), calendar);
    EXPECT_EQ(code, 0);
    // The local name is hashed from the file name without its folder, yet cloudLocalCopyPath
    // arrives at the same path from the name with it.
    const std::filesystem::path copy = setup->user.cacheHome() / "zandrel" / getHashedLocalFileNameStr("Bundesliga.ics");
    EXPECT_EQ(cloudLocalCopyPath("Sport/Bundesliga.ics"), copy);
    EXPECT_EQ(readFileBytes(copy), calendar);
    struct stat info {};
    ASSERT_EQ(::stat(copy.c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits along with setuid, setgid and
    // sticky, so none of those may be set either.
    EXPECT_EQ(info.st_mode & 07777, 0600U);
    ASSERT_EQ(::stat(copy.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700U);
    CloudCatalogEntry entry;
    // The check value is computed over LF line ends while the copy has CRLF, so verification must
    // not depend on that difference.
    entry.checkValue = computeCloudCheckValue("BEGIN:VCALENDAR\nVERSION:2.0\nEND:VCALENDAR\n", 32);
    EXPECT_TRUE(verifyCloudFileCheckValue(readFileBytes(copy), entry));
    std::filesystem::remove(copy);
}

TEST_F(CloudServerFilesTest, TheCountersOnTheServerChange)
{
    // Earlier tests of the suite may have counted on the same server; without the files, counting
    // starts from nothing and the expected numbers hold in any test order.
    std::filesystem::remove(server->servedFolder() / "zaehler" / "globDailyCloudAccess.cnt");
    std::filesystem::remove(server->servedFolder() / "zaehler" / "globIcalDownloadCntr.cnt");
    server->makeAccountFolder("Sport/zaehler");
    ASSERT_EQ(connect(), 0);
    // The second connect falls on the same day as the first and must leave the daily counter at 1.
    sftpShutdown();
    ASSERT_EQ(connect(), 0);
    EXPECT_EQ(server->readServedFile("zaehler/globDailyCloudAccess.cnt"), "1") << "once a day";

    EXPECT_EQ(incrementCloudCounterFile("globIcalDownloadCntr.cnt"), 0);
    EXPECT_EQ(incrementCloudCounterFile("globIcalDownloadCntr.cnt"), 0);
    EXPECT_EQ(server->readServedFile("zaehler/globIcalDownloadCntr.cnt"), "2");

    cloudListLevel = 2;
    cloudCurrentFolder = "Sport";
    // A file's counter lies in the zaehler folder beside it, with .cnt in place of .ics.
    EXPECT_EQ(incrementCloudFileDownloadCounter("Bundesliga.ics"), 0);
    EXPECT_EQ(server->readServedFile("Sport/zaehler/Bundesliga.cnt"), "1");
}

// The new value goes to a file of its own and takes the counter's place only when complete.
TEST_F(CloudServerFilesTest, ACutBeforeTheNewValueIsInPlaceLeavesTheOldValue)
{
    server->putAccountFile("zaehler/geschnitten.cnt", "41", 0644);
    SftpTransport transport;
    // Declared after the transport, so it is destroyed first and the installed transport outlives
    // its use.
    const ScopedCloudTransport installed(transport);
    ASSERT_EQ(connect(), 0);
    int cuts = 0;
    // Set after connecting, since connecting may write the daily counter, and the cut would then
    // hit that one instead.
    transport.beforeReplacing = [&] {
        ++cuts;
        server->cutConnections();
    };
    EXPECT_NE(incrementCloudCounterFile("geschnitten.cnt"), 0);
    // Proves that the hook ran, so the old value below is the result of a cut and not of a write
    // that never began.
    EXPECT_EQ(cuts, 1);
    EXPECT_EQ(server->readServedFile("zaehler/geschnitten.cnt"), "41");
    EXPECT_FALSE(cloudConnected);

    transport.beforeReplacing = nullptr;
    // No connect() comes before this: the increment opens a new session itself, reads 41 and
    // writes 42.
    EXPECT_EQ(incrementCloudCounterFile("geschnitten.cnt"), 0);
    EXPECT_EQ(server->readServedFile("zaehler/geschnitten.cnt"), "42") << "counted on from the old value";
}

// The first access of a day counts on the server. When that counter's transfer is cut, the session
// is gone: the download or the file's counter that connected stops with the counter's code and
// reads nothing on the closed session (no box about a read without session). The next access
// connects anew.
TEST_F(CloudServerFilesTest, ACutDailyCountStopsTheAccessThatConnected)
{
    const std::string calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n";
    server->putFile("Sport/Bundesliga.ics", calendar);
    server->makeAccountFolder("Sport/zaehler");
    SftpTransport transport;
    const ScopedCloudTransport installed(transport);
    cloudListLevel = 2;
    cloudCurrentFolder = "Sport";
    // Both ways in are wrapped to return their code, so one set of checks serves for both.
    const std::vector<std::pair<const char*, std::function<int()>>> accesses{
        {"download",
         [] {
             int code = 0;
             bool shown = false;
             EXPECT_EQ(downloadCloudFileStr("Bundesliga.ics", code, shown), "");
             EXPECT_FALSE(shown);
             return code;
         }},
        {"file counter", [] { return incrementCloudFileDownloadCounter("Bundesliga.ics"); }},
    };
    for (const auto& [name, access] : accesses) {
        SCOPED_TRACE(name);
        // Without a session the access has to connect itself, which is what brings the daily count
        // into its path.
        sftpShutdown();
        // A date that matches no day makes the next connect count as the first of the day again.
        CfgVars::lastCldGlobAccCntrDate = "00.00.0000";
        server->putAccountFile("zaehler/globDailyCloudAccess.cnt", "41", 0644);
        server->putAccountFile("Sport/zaehler/Bundesliga.cnt", "7", 0644);
        // The first value to be replaced is the daily counter's, so the cut comes before the
        // download or the file's own counter has its turn.
        transport.beforeReplacing = [&] { server->cutConnections(); };
        EXPECT_EQ(access(), cloudcode::writeFailed);
        transport.beforeReplacing = nullptr;
        EXPECT_FALSE(cloudConnected);
        EXPECT_TRUE(setup->boxes.shown().empty());
        EXPECT_EQ(server->readServedFile("zaehler/globDailyCloudAccess.cnt"), "41");
        EXPECT_EQ(server->readServedFile("Sport/zaehler/Bundesliga.cnt"), "7");
    }

    int code = 0;
    bool shown = false;
    EXPECT_EQ(downloadCloudFileStr("Bundesliga.ics", code, shown), calendar);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(incrementCloudFileDownloadCounter("Bundesliga.ics"), 0);
    // The loop last set this counter to 7, and the one access that gets through makes it 8.
    EXPECT_EQ(server->readServedFile("Sport/zaehler/Bundesliga.cnt"), "8");
    EXPECT_TRUE(setup->boxes.shown().empty());
}

TEST_F(CloudServerFilesTest, ACounterTheAccountCannotReadStaysUntouched)
{
    server->putFile("zaehler/gesperrt.cnt", "41");
    // Reading and writing for the owner alone shuts the account out. Such a counter must not pass
    // for a missing one, or counting would start over and lose the 41.
    std::filesystem::permissions(server->servedFolder() / "zaehler" / "gesperrt.cnt", std::filesystem::perms::owner_read |
                                                                                          std::filesystem::perms::owner_write);
    ASSERT_EQ(connect(), 0);
    EXPECT_NE(incrementCloudCounterFile("gesperrt.cnt"), 0);
    EXPECT_EQ(server->readServedFile("zaehler/gesperrt.cnt"), "41");
    // Unlike a cut transfer, this failure leaves the session usable.
    EXPECT_TRUE(cloudConnected);
    EXPECT_TRUE(setup->boxes.shown().empty());
}

}  // namespace

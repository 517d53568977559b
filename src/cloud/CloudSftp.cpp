/*
 * Wraps the installed transport in calls that keep the connection flag, the failure messages and
 * the stored password in step with it. A login hands the transport a callback that supplies the
 * password on demand, and the result decides whether a password is stored or forgotten. Except for
 * a quiet read that cannot open its file, a failed transfer over an open session ends in
 * sftpShutdown, so the next access has to connect again.
 */
#include "cloud/CloudSftp.h"

#include "cloud/CloudAccessSettings.h"
#include "cloud/CloudErrorMessage.h"
#include "cloud/CloudLocalCopy.h"
#include "cloud/CloudPasswordPrompt.h"
#include "cloud/CloudResultCodes.h"
#include "cloud/CloudTransport.h"
#include "foundation/SecretText.h"
#include "foundation/textstore/StringMgr.h"

#include <optional>

bool cloudConnected = false;
std::string cloudServerAddressHex;

namespace {

constexpr int readErrorTitleTextNum = 866;

bool lastReadFoundNoFile = false;
bool lastReadShowedMessage = false;

// Closes the connection before the message appears, so cloudConnected is already false while the
// message is on screen.
std::string failedRead(int i_code, int& o_code)
{
    sftpShutdown();
    o_code = i_code;
    lastReadShowedMessage = true;
    showCloudErrorMessage(theStringMgr().getStr(readErrorTitleTextNum), i_code);
    return {};
}

}  // namespace

std::string resolveCloudServerAddress(const std::string& i_host, bool& o_noMoreAddresses, bool& o_failed,
                                      int i_attempt)
{
    const CloudAddressLookup lookup = cloudTransport().resolve(i_host, i_attempt);
    o_noMoreAddresses = lookup.noMoreAddresses;
    o_failed = lookup.failed;
    return lookup.addressHex;
}

int sftpConnectAndLogin()
{
    const CloudAccessSettings settings = loadCloudAccessSettings();
    // Both are wiped when this login is over: a password the user did not ask to keep is asked
    // for again at the next connection.
    SecretText storedPassword;
    std::optional<CloudPasswordAnswer> typed;
    // Asked only once the host key passed, so a password never goes to a server the user did not accept.
    const CloudPasswordSource password = [&]() -> const SecretText* {
        // The pointers returned refer to locals of the enclosing function, which outlive the
        // connectAndLogin call. Null says that the user gave no password.
        if (settings.password) {
            storedPassword = SecretText(*settings.password);
            return &storedPassword;
        }
        typed = askCloudPassword(settings.host, settings.user);
        return typed ? &typed->password : nullptr;
    };
    const int code = cloudTransport().connectAndLogin(cloudServerAddressHex, settings, password);
    // A typed password is stored only after it has logged in. A stored one is forgotten only on a
    // refusal, since a timeout or a failed connection says nothing about it.
    if (code == 0 && typed && typed->store)
        storeCloudPassword(typed->password.view());
    else if (code == cloudcode::loginRefused && settings.password)
        forgetCloudPassword();
    return code;
}

// io_code is not written on success, so callers set it to 0 first; otherwise an empty file cannot
// be told from a failure.
std::string sftpReadFile(const std::string& i_remotePath, bool i_keepLocalCopy, bool i_quiet, int& io_code)
{
    lastReadFoundNoFile = false;
    lastReadShowedMessage = false;
    CloudTransport& transport = cloudTransport();
    if (!transport.hasSession()) {
        io_code = cloudcode::readWithoutSession;
        lastReadShowedMessage = true;
        showCloudErrorMessage(theStringMgr().getStr(readErrorTitleTextNum), io_code);
        return {};
    }
    CloudFileRead read = transport.readFile(i_remotePath, cloudReadLimitBytes);
    if (read.code != 0) {
        // Noted before the quiet return, so that a quiet caller can still ask whether the file was
        // missing.
        lastReadFoundNoFile = read.noSuchFile;
        const bool cannotOpen = read.code == cloudcode::readOpenFailed || read.code == cloudcode::readOpenTimedOut;
        if (cannotOpen && i_quiet) {
            io_code = read.code;
            return {};
        }
        return failedRead(read.code, io_code);
    }
    if (i_keepLocalCopy && !keepCloudLocalCopy(i_remotePath, read.bytes))
        return failedRead(cloudcode::localCopyFailed, io_code);
    // read.bytes is a member, which a plain return would copy; the move spares that for up to
    // 524288 bytes.
    return std::move(read.bytes);
}

bool sftpLastReadFoundNoFile()
{
    return lastReadFoundNoFile;
}

bool sftpLastReadShowedMessage()
{
    return lastReadShowedMessage;
}

void sftpWriteFile(const std::string& i_remotePath, std::string_view i_data, int& io_code)
{
    CloudTransport& transport = cloudTransport();
    // The limit is checked before the file is opened: opening truncates it.
    int code = cloudcode::writeFailed;
    // A text of 131072 bytes is still sent; with 131073 the code stays writeFailed and the
    // transport is not asked to write, but the connection is closed all the same.
    if (!transport.hasSession())
        code = cloudcode::writeOpenFailed;
    else if (i_data.size() <= cloudWriteLimitBytes)
        code = transport.writeFile(i_remotePath, i_data);
    if (code == 0)
        return;
    sftpShutdown();
    io_code = code;
}

// cloudServerAddressHex is kept, so a later connection may reuse the address.
void sftpShutdown()
{
    cloudTransport().shutdown();
    cloudConnected = false;
}

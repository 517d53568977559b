#include "cloud/SftpTransport.h"

#include "cloud/CloudAddressResolver.h"
#include "cloud/CloudResultCodes.h"
#include "cloud/SshConnection.h"
#include "foundation/NumConv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <random>

namespace {

// An open remote file, closed when it goes.
class RemoteFile {
public:
    RemoteFile(const SshConnection& i_connection, LIBSSH2_SFTP_HANDLE* i_handle)
        : connection(i_connection), handle(i_handle)
    {
    }
    ~RemoteFile() { close(); }
    RemoteFile(const RemoteFile&) = delete;
    RemoteFile& operator=(const RemoteFile&) = delete;

    LIBSSH2_SFTP_HANDLE* get() const { return handle; }

    // The server's answer to the close; a write is complete only when it is 0.
    int close()
    {
        if (handle == nullptr)
            return 0;
        const CloudDeadline deadline(cloudTimeLimits().teardownMs);
        const int result = runUntilDone(connection.session(), connection.socket(), deadline,
                                        [this] { return libssh2_sftp_close_handle(handle); });
        handle = nullptr;
        return result;
    }

private:
    const SshConnection& connection;
    LIBSSH2_SFTP_HANDLE* handle;
};

struct OpenedFile {
    LIBSSH2_SFTP_HANDLE* handle = nullptr;
    bool timedOut = false;
    bool noSuchFile = false;
};

OpenedFile openRemoteFile(const SshConnection& i_connection, const std::string& i_path, unsigned long i_flags,
                          long i_mode)
{
    OpenedFile opened;
    const CloudDeadline deadline(cloudTimeLimits().openFileMs);
    for (;;) {
        opened.handle = libssh2_sftp_open_ex(i_connection.sftp(), i_path.data(), static_cast<unsigned>(i_path.size()),
                                             i_flags, i_mode, LIBSSH2_SFTP_OPENFILE);
        if (opened.handle != nullptr)
            return opened;
        const int error = libssh2_session_last_errno(i_connection.session());
        if (error != LIBSSH2_ERROR_EAGAIN) {
            opened.noSuchFile = error == LIBSSH2_ERROR_SFTP_PROTOCOL &&
                                libssh2_sftp_last_error(i_connection.sftp()) == LIBSSH2_FX_NO_SUCH_FILE;
            return opened;
        }
        if (deadline.passed()) {
            opened.timedOut = true;
            return opened;
        }
        waitSocketReady(i_connection.session(), i_connection.socket(), deadline);
    }
}

// A name beside i_path that no other writer picks: two programs raising the same counter at
// once must not write into one temporary file.
std::string temporaryPathBeside(const std::string& i_path)
{
    std::random_device source;
    std::array<char, 8> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), source(), 16);
    return i_path + "." + std::string(digits.data(), end) + ".tmp";
}

int renameRemote(const SshConnection& i_connection, const std::string& i_from, const std::string& i_to)
{
    const CloudDeadline deadline(cloudTimeLimits().replaceMs);
    return runUntilDone(i_connection.session(), i_connection.socket(), deadline, [&] {
        return libssh2_sftp_rename_ex(i_connection.sftp(), i_from.data(), static_cast<unsigned>(i_from.size()),
                                      i_to.data(), static_cast<unsigned>(i_to.size()),
                                      LIBSSH2_SFTP_RENAME_OVERWRITE | LIBSSH2_SFTP_RENAME_ATOMIC |
                                          LIBSSH2_SFTP_RENAME_NATIVE);
    });
}

int removeRemote(const SshConnection& i_connection, const std::string& i_path)
{
    const CloudDeadline deadline(cloudTimeLimits().replaceMs);
    return runUntilDone(i_connection.session(), i_connection.socket(), deadline, [&] {
        return libssh2_sftp_unlink_ex(i_connection.sftp(), i_path.data(), static_cast<unsigned>(i_path.size()));
    });
}

// Puts the written file in the place of the old one. OpenSSH's server speaks SFTP version 3,
// whose rename never replaces a file (the overwrite flag counts from version 5 on), and this
// libssh2 offers no "posix-rename" extension: when the server refuses, the old file is removed
// first. Only a cut between the removal and the rename can then lose the old file; a cut at any
// other point leaves it as it was.
bool replaceRemote(const SshConnection& i_connection, const std::string& i_from, const std::string& i_to)
{
    const int renamed = renameRemote(i_connection, i_from, i_to);
    if (renamed == 0)
        return true;
    if (renamed != LIBSSH2_ERROR_SFTP_PROTOCOL)
        return false;
    removeRemote(i_connection, i_to);
    return renameRemote(i_connection, i_from, i_to) == 0;
}

}  // namespace

int writeSftpChunks(std::string_view i_data, const SftpWriteCall& i_write, const SftpSocketWait& i_wait)
{
    const CloudDeadline whole(cloudTimeLimits().writeTotalMs);
    CloudDeadline pass(cloudTimeLimits().writePassMs);
    while (!i_data.empty()) {
        const ssize_t count = i_write(i_data.substr(0, sftpChunkBytes));
        if (count < 0 && count != LIBSSH2_ERROR_EAGAIN)
            return cloudcode::writeFailed;
        const bool progressed = count > 0;
        if (progressed) {
            i_data.remove_prefix(std::min(static_cast<std::size_t>(count), i_data.size()));
            pass = CloudDeadline(cloudTimeLimits().writePassMs);
        }
        if (i_data.empty())
            break;
        if (pass.passed())
            return cloudcode::writePassTimedOut;
        if (whole.passed())
            return cloudcode::writeTimedOut;
        if (!progressed)
            i_wait(pass.remainingMs() < whole.remainingMs() ? pass : whole);
    }
    return 0;
}

SftpTransport::SftpTransport() = default;
SftpTransport::~SftpTransport() = default;

CloudAddressLookup SftpTransport::resolve(const std::string& i_host, int i_attempt)
{
    return lookUpCloudAddress(i_host, i_attempt, cloudTimeLimits().resolveMs);
}

int SftpTransport::connectAndLogin(const std::string& i_addressHex, const CloudAccessSettings& i_settings,
                                   const CloudPasswordSource& i_password)
{
    shutdown();
    auto opening = std::make_unique<SshConnection>();
    const int code = opening->open(static_cast<std::uint32_t>(hexStrToInt(i_addressHex)), i_settings, i_password);
    if (code == 0)
        connection = std::move(opening);
    return code;
}

// A reading pass ends when the server has nothing more at the moment; each may last readPassMs,
// all of them together readTotalMs.
CloudFileRead SftpTransport::readFile(const std::string& i_remotePath, std::size_t i_maxBytes)
{
    CloudFileRead read;
    const OpenedFile opened = openRemoteFile(*connection, i_remotePath, LIBSSH2_FXF_READ, 0);
    if (opened.handle == nullptr) {
        read.code = opened.timedOut ? cloudcode::readOpenTimedOut : cloudcode::readOpenFailed;
        read.noSuchFile = opened.noSuchFile;
        return read;
    }
    RemoteFile file(*connection, opened.handle);
    readBuffer.resize(sftpChunkBytes);
    const CloudDeadline whole(cloudTimeLimits().readTotalMs);
    CloudDeadline pass(cloudTimeLimits().readPassMs);
    for (;;) {
        const ssize_t count = libssh2_sftp_read(file.get(), readBuffer.data(), readBuffer.size());
        if (count > 0) {
            // Zero bytes are kept, not taken as the text's end: the text and the local copy hold the same bytes.
            read.bytes.append(readBuffer.data(), static_cast<std::size_t>(count));
            if (read.bytes.size() > i_maxBytes) {
                read.code = cloudcode::readTooLarge;
                break;
            }
            if (pass.passed()) {
                read.code = cloudcode::readPassTimedOut;
                break;
            }
        } else if (count == LIBSSH2_ERROR_EAGAIN) {
            if (whole.passed()) {
                read.code = cloudcode::readTimedOut;
                break;
            }
            waitSocketReady(connection->session(), connection->socket(), whole);
            pass = CloudDeadline(cloudTimeLimits().readPassMs);
        } else {
            // The end of the file, or a failed read, which must not pass for the whole file.
            if (count < 0)
                read.code = cloudcode::readPassTimedOut;
            break;
        }
    }
    if (read.code != 0)
        read.bytes.clear();
    return read;
}

// The text goes to a new file beside the old one, which takes the old one's place only once it is
// complete: a cut connection leaves the old file as it was, never an empty or half one.
int SftpTransport::writeFile(const std::string& i_remotePath, std::string_view i_data)
{
    const std::string written = temporaryPathBeside(i_remotePath);
    int code = writeWholeFile(written, i_data);
    if (code == 0) {
        if (beforeReplacing)
            beforeReplacing();
        if (!replaceRemote(*connection, written, i_remotePath))
            code = cloudcode::writeFailed;
    }
    if (code != 0 && code != cloudcode::writeOpenFailed && code != cloudcode::writeOpenTimedOut)
        removeRemote(*connection, written);
    return code;
}

int SftpTransport::writeWholeFile(const std::string& i_remotePath, std::string_view i_data)
{
    const OpenedFile opened = openRemoteFile(*connection, i_remotePath,
                                             LIBSSH2_FXF_WRITE | LIBSSH2_FXF_CREAT | LIBSSH2_FXF_EXCL, 0644);
    if (opened.handle == nullptr)
        return opened.timedOut ? cloudcode::writeOpenTimedOut : cloudcode::writeOpenFailed;
    RemoteFile file(*connection, opened.handle);
    const int code = writeSftpChunks(
        i_data, [&](std::string_view i_piece) { return libssh2_sftp_write(file.get(), i_piece.data(), i_piece.size()); },
        [this](const CloudDeadline& i_deadline) {
            waitSocketReady(connection->session(), connection->socket(), i_deadline);
        });
    if (code != 0)
        return code;
    return file.close() == 0 ? 0 : cloudcode::writeFailed;
}

void SftpTransport::shutdown()
{
    connection.reset();
}

#include "cloud/SftpTransport.h"

#include "cloud/CloudAddressResolver.h"
#include "cloud/CloudResultCodes.h"
#include "cloud/SshConnection.h"
#include "foundation/NumConv.h"

#include <algorithm>

namespace {

constexpr std::size_t chunkBytes = 32768;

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

}  // namespace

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
    readBuffer.resize(chunkBytes);
    const CloudDeadline whole(cloudTimeLimits().readTotalMs);
    CloudDeadline pass(cloudTimeLimits().readPassMs);
    for (;;) {
        const ssize_t count = libssh2_sftp_read(file.get(), readBuffer.data(), readBuffer.size());
        if (count > 0) {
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

int SftpTransport::writeFile(const std::string& i_remotePath, std::string_view i_data)
{
    const OpenedFile opened = openRemoteFile(*connection, i_remotePath,
                                             LIBSSH2_FXF_WRITE | LIBSSH2_FXF_CREAT | LIBSSH2_FXF_TRUNC, 0644);
    if (opened.handle == nullptr)
        return opened.timedOut ? cloudcode::writeOpenTimedOut : cloudcode::writeOpenFailed;
    RemoteFile file(*connection, opened.handle);
    const CloudDeadline whole(cloudTimeLimits().writeTotalMs);
    CloudDeadline pass(cloudTimeLimits().writePassMs);
    while (!i_data.empty()) {
        const std::string_view chunk = i_data.substr(0, chunkBytes);
        const ssize_t count = libssh2_sftp_write(file.get(), chunk.data(), chunk.size());
        if (count >= 0) {
            i_data.remove_prefix(static_cast<std::size_t>(count));
            pass = CloudDeadline(cloudTimeLimits().writePassMs);
            continue;
        }
        if (count != LIBSSH2_ERROR_EAGAIN)
            return cloudcode::writeFailed;
        if (pass.passed())
            return cloudcode::writePassTimedOut;
        if (whole.passed())
            return cloudcode::writeTimedOut;
        waitSocketReady(connection->session(), connection->socket(), whole);
    }
    return file.close() == 0 ? 0 : cloudcode::writeFailed;
}

void SftpTransport::shutdown()
{
    connection.reset();
}

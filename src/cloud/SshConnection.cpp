/*
 * Brings one SSH connection from an IPv4 address up to a running SFTP channel, in the order
 * socket, handshake, host key, password, SFTP. The session never blocks: a libssh2 step that
 * answers "would block" is repeated after a poll on the socket, until the deadline of its stage.
 * The first stage to fail ends open with its code and leaves what is already open in the members.
 * The destructor then releases it in reverse order through closeAll.
 */
#include "cloud/SshConnection.h"

#include "cloud/CloudHostKey.h"
#include "cloud/CloudResultCodes.h"

#include <algorithm>
#include <cerrno>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal restarts the poll with the same timeout. A timeout and an error both give false, while
// true can also mean a hang-up or socket error, not just the requested event.
bool pollOnce(int i_socket, short i_events, int i_timeoutMs)
{
    pollfd entry{i_socket, i_events, 0};
    int result = 0;
    do
        result = ::poll(&entry, 1, i_timeoutMs);
    while (result < 0 && errno == EINTR);
    return result > 0;
}

// A non-blocking connect that failed also makes the socket writable, so only the pending error
// read here tells success from failure.
bool socketConnected(int i_socket)
{
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(i_socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

}  // namespace

void waitSocketReady(LIBSSH2_SESSION* i_session, int i_socket, const CloudDeadline& i_deadline)
{
    const int directions = libssh2_session_block_directions(i_session);
    short events = 0;
    if ((directions & LIBSSH2_SESSION_BLOCK_INBOUND) != 0)
        events |= POLLIN;
    if ((directions & LIBSSH2_SESSION_BLOCK_OUTBOUND) != 0)
        events |= POLLOUT;
    // With no direction named, poll would be asked for no readiness at all and report only errors,
    // so it waits for input instead.
    if (events == 0)
        events = POLLIN;
    // The result can be ignored, because callers repeat their step and check the deadline
    // themselves.
    pollOnce(i_socket, events, std::min(i_deadline.remainingMs(), cloudTimeLimits().socketWaitMs));
}

SshConnection::~SshConnection()
{
    closeAll();
}

int SshConnection::open(std::uint32_t i_address, const CloudAccessSettings& i_settings,
                        const CloudPasswordSource& i_password)
{
    // Without the keys the user accepted, no server can be checked: nothing goes out. The user has
    // been told which file could not be read.
    const std::optional<std::string> knownHosts = readCloudKnownHosts();
    if (!knownHosts)
        return cloudcode::hostKeyNotTrusted;
    if (libssh2_init(0) != 0)
        return cloudcode::libraryInitFailed;
    // Set only after a successful start, so that closeAll matches each libssh2_init with one
    // libssh2_exit.
    libraryStarted = true;
    if (const int code = connectSocket(i_address, i_settings.port); code != 0)
        return code;
    sshSession = libssh2_session_init_ex(nullptr, nullptr, nullptr, nullptr);
    if (sshSession == nullptr)
        return cloudcode::noSession;
    // Has to come before the handshake, which is where both sides agree on the type of host key.
    preferStoredCloudHostKeyTypes(sshSession, *knownHosts, i_settings.host, i_settings.port);
    libssh2_session_set_blocking(sshSession, 0);
    if (const int code = handshake(); code != 0)
        return code;
    // No password leaves the program before the server has shown the key the user trusts.
    switch (acceptCloudHostKey(sshSession, *knownHosts, i_settings.host, i_settings.port)) {
    case HostKeyVerdict::accepted: break;
    case HostKeyVerdict::notTrusted: return cloudcode::hostKeyNotTrusted;
    case HostKeyVerdict::failed: return cloudcode::handshakeFailed;
    }
    // The password is requested before logIn starts its deadline, so time spent in this call does
    // not shorten the login.
    const SecretText* password = i_password();
    if (password == nullptr)
        return cloudcode::loginCancelled;
    if (const int code = logIn(i_settings.user, password->view()); code != 0)
        return code;
    return startSftp();
}

int SshConnection::connectSocket(std::uint32_t i_address, int i_port)
{
    socketFd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return cloudcode::connectFailed;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(i_port));
    address.sin_addr.s_addr = htonl(i_address);
    if (::connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return 0;
    // EINPROGRESS is the normal answer of a non-blocking connect: the attempt goes on and the poll
    // below waits for its end.
    if (errno != EINPROGRESS)
        return cloudcode::connectFailed;
    if (!pollOnce(socketFd, POLLOUT, cloudTimeLimits().connectMs) || !socketConnected(socketFd))
        return cloudcode::connectFailed;
    return 0;
}

int SshConnection::handshake()
{
    const CloudDeadline deadline(cloudTimeLimits().handshakeMs);
    const int result =
        runUntilDone(sshSession, socketFd, deadline, [this] { return libssh2_session_handshake(sshSession, socketFd); });
    return result == 0 ? 0 : cloudcode::handshakeFailed;
}

int SshConnection::logIn(const std::string& i_user, std::string_view i_password)
{
    const CloudDeadline deadline(cloudTimeLimits().loginMs);
    const int result = runUntilDone(sshSession, socketFd, deadline, [&] {
        return libssh2_userauth_password_ex(sshSession, i_user.data(), static_cast<unsigned>(i_user.size()),
                                            i_password.data(), static_cast<unsigned>(i_password.size()), nullptr);
    });
    // runUntilDone hands back EAGAIN only once the deadline has passed, so here it means a timeout
    // and not a refusal.
    if (result == LIBSSH2_ERROR_EAGAIN)
        return cloudcode::loginTimedOut;
    return result == 0 ? 0 : cloudcode::loginRefused;
}

int SshConnection::startSftp()
{
    const CloudDeadline deadline(cloudTimeLimits().sftpStartMs);
    // libssh2_sftp_init returns a pointer instead of a code, so runUntilDone does not fit and the
    // reason for a null has to be read from the session.
    for (;;) {
        sftpChannel = libssh2_sftp_init(sshSession);
        if (sftpChannel != nullptr)
            return 0;
        if (libssh2_session_last_errno(sshSession) != LIBSSH2_ERROR_EAGAIN)
            return cloudcode::sftpStartFailed;
        if (deadline.passed())
            return cloudcode::sftpStartTimedOut;
        waitSocketReady(sshSession, socketFd, deadline);
    }
}

// Says goodbye politely while the peer answers in time; then the socket is shut, so that every
// step left finishes at once and frees what it holds.
void SshConnection::closeAll()
{
    // One deadline covers all the teardown steps together, so a silent peer cannot use up the full
    // time once per step.
    const CloudDeadline deadline(cloudTimeLimits().teardownMs);
    const auto finish = [&](auto i_step) {
        if (runUntilDone(sshSession, socketFd, deadline, i_step) != LIBSSH2_ERROR_EAGAIN)
            return;
        ::shutdown(socketFd, SHUT_RDWR);
        // On a shut socket the step should end quickly; the cap of 100 keeps a step that still
        // answers EAGAIN from looping forever.
        for (int attempt = 0; attempt < 100 && i_step() == LIBSSH2_ERROR_EAGAIN; ++attempt) {
        }
    };
    if (sftpChannel != nullptr)
        finish([this] { return libssh2_sftp_shutdown(sftpChannel); });
    sftpChannel = nullptr;
    if (sshSession != nullptr) {
        finish([this] { return libssh2_session_disconnect_ex(sshSession, SSH_DISCONNECT_BY_APPLICATION, "", ""); });
        // The goodbye has been tried by now, so freeing the session need not wait for the peer.
        if (socketFd >= 0)
            ::shutdown(socketFd, SHUT_RDWR);
        finish([this] { return libssh2_session_free(sshSession); });
    }
    sshSession = nullptr;
    if (socketFd >= 0)
        ::close(socketFd);
    socketFd = -1;
    if (libraryStarted)
        libssh2_exit();
    libraryStarted = false;
}

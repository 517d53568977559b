#pragma once

#include "cloud/CloudLimits.h"
#include "cloud/CloudTransport.h"

#include <cstdint>
#include <string_view>

#include <libssh2.h>
#include <libssh2_sftp.h>

// Waits until the socket is ready in the direction libssh2 is blocked on, at most until the
// deadline and at most one socket wait. A poll, so any descriptor number works.
void waitSocketReady(LIBSSH2_SESSION* i_session, int i_socket, const CloudDeadline& i_deadline);

// Runs a non-blocking libssh2 step until it no longer answers "would block" or the deadline passes
// (then LIBSSH2_ERROR_EAGAIN is returned).
template <typename Step>
int runUntilDone(LIBSSH2_SESSION* i_session, int i_socket, const CloudDeadline& i_deadline, Step i_step)
{
    for (;;) {
        const int result = i_step();
        if (result != LIBSSH2_ERROR_EAGAIN || i_deadline.passed())
            return result;
        waitSocketReady(i_session, i_socket, i_deadline);
    }
}

// One SSH connection with its SFTP channel: the only owner of the socket, the libssh2 session and
// the SFTP handle. Whatever has been opened is closed when it goes, on every road.
class SshConnection {
public:
    SshConnection() = default;
    ~SshConnection();
    SshConnection(const SshConnection&) = delete;
    SshConnection& operator=(const SshConnection&) = delete;

    // Connects, checks the host key, logs in and opens SFTP; 0 or a connect code.
    int open(std::uint32_t i_address, const CloudAccessSettings& i_settings, const CloudPasswordSource& i_password);

    LIBSSH2_SESSION* session() const { return sshSession; }
    LIBSSH2_SFTP* sftp() const { return sftpChannel; }
    int socket() const { return socketFd; }

private:
    int connectSocket(std::uint32_t i_address, int i_port);
    int handshake();
    int logIn(const std::string& i_user, std::string_view i_password);
    int startSftp();
    void closeAll();

    bool libraryStarted = false;
    int socketFd = -1;
    LIBSSH2_SESSION* sshSession = nullptr;
    LIBSSH2_SFTP* sftpChannel = nullptr;
};

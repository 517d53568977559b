#pragma once

#include "cloud/CloudLimits.h"
#include "cloud/CloudTransport.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <sys/types.h>

class SshConnection;

// The largest piece handed to the library in one call.
inline constexpr std::size_t sftpChunkBytes = 32768;

// One call of the library's write with a piece of the text: the bytes it took (0 when it took
// none yet) or a negative libssh2 code (LIBSSH2_ERROR_EAGAIN: it would block).
using SftpWriteCall = std::function<ssize_t(std::string_view i_piece)>;
// Waits until the socket is ready, at most until the deadline.
using SftpSocketWait = std::function<void(const CloudDeadline& i_deadline)>;

// Hands i_data to i_write piece by piece. A pass (the time since the last progress) may last
// writePassMs (else 82), the whole writing writeTotalMs (else 83); every round checks both, and a
// round without progress waits on the socket instead of calling again at once. A failure of the
// library gives 85. 0 when every byte was taken.
int writeSftpChunks(std::string_view i_data, const SftpWriteCall& i_write, const SftpSocketWait& i_wait);

// The cloud transport over a TCP socket and libssh2, non-blocking from the start: every step waits
// for the socket with poll() and ends at its deadline (cloudTimeLimits).
class SftpTransport final : public CloudTransport {
public:
    SftpTransport();
    ~SftpTransport() override;

    CloudAddressLookup resolve(const std::string& i_host, int i_attempt) override;
    int connectAndLogin(const std::string& i_addressHex, const CloudAccessSettings& i_settings,
                        const CloudPasswordSource& i_password) override;
    bool hasSession() const override { return connection != nullptr; }
    CloudFileRead readFile(const std::string& i_remotePath, std::size_t i_maxBytes) override;
    int writeFile(const std::string& i_remotePath, std::string_view i_data) override;
    void shutdown() override;

    // Runs between writing a file's new text and putting it in place of the old one; tests cut
    // the connection here.
    std::function<void()> beforeReplacing;

private:
    int writeWholeFile(const std::string& i_remotePath, std::string_view i_data);

    std::unique_ptr<SshConnection> connection;
    std::vector<char> readBuffer;
};

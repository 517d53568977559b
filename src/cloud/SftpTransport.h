#pragma once

#include "cloud/CloudTransport.h"

#include <memory>
#include <vector>

class SshConnection;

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

private:
    std::unique_ptr<SshConnection> connection;
    std::vector<char> readBuffer;
};

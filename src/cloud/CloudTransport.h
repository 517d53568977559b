#pragma once

#include "cloud/CloudAccessSettings.h"
#include "foundation/SecretText.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The n-th IPv4 address of a host name.
struct CloudAddressLookup {
    std::string addressHex;  // eight hex digits, empty when there is none
    bool noMoreAddresses = false;
    bool failed = false;
};

// A whole remote file, or why it could not be read.
struct CloudFileRead {
    int code = 0;  // 0 or 40..44
    std::string bytes;
    // The server answered that the file does not exist (as opposed to any other refusal).
    bool noSuchFile = false;
};

// Hands out the password once the server's host key is accepted; none when the user gave none.
// The password stays with the caller, who wipes it.
using CloudPasswordSource = std::function<const SecretText*()>;

// The connection to the cloud server: one at a time, kept between operations. The program uses
// SftpTransport; tests install a fake one with scripted files and codes. Every failing call leaves
// nothing open behind it except where it says so.
class CloudTransport {
public:
    virtual ~CloudTransport() = default;

    virtual CloudAddressLookup resolve(const std::string& i_host, int i_attempt) = 0;
    // Connects to the address at the settings' port, checks the host key, asks i_password and
    // logs in as the settings' user, then opens SFTP. A connect code or 0; on failure nothing
    // stays open.
    virtual int connectAndLogin(const std::string& i_addressHex, const CloudAccessSettings& i_settings,
                                const CloudPasswordSource& i_password) = 0;
    virtual bool hasSession() const = 0;
    // Reads at most i_maxBytes; one byte more gives code 44. The connection stays open.
    virtual CloudFileRead readFile(const std::string& i_remotePath, std::size_t i_maxBytes) = 0;
    // Replaces the remote file by i_data; 0 or 80..85. A failure leaves the old file as it was.
    // The connection stays open.
    virtual int writeFile(const std::string& i_remotePath, std::string_view i_data) = 0;
    // Closes everything; harmless when nothing is open.
    virtual void shutdown() = 0;
};

// The transport in use: the SFTP one unless a test has installed another.
CloudTransport& cloudTransport();

// Installs i_transport for the lifetime of this object and restores the previous one after it.
class ScopedCloudTransport {
public:
    explicit ScopedCloudTransport(CloudTransport& i_transport);
    ~ScopedCloudTransport();
    ScopedCloudTransport(const ScopedCloudTransport&) = delete;
    ScopedCloudTransport& operator=(const ScopedCloudTransport&) = delete;

private:
    CloudTransport* previous;
};

#pragma once

#include "cloud/CloudResultCodes.h"
#include "cloud/CloudTransport.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A cloud server in memory: scripted files and failure codes, and a record of what the cloud
// module asked of it. Installed while it lives.
class FakeCloudTransport final : public CloudTransport {
public:
    // Remote files by path.
    std::map<std::string, std::string> files;
    // A read or write of the path fails with this code.
    std::map<std::string, int> readCodes;
    std::map<std::string, int> writeCodes;
    // The connect's answer once a password was given; 6 refuses before any password is asked.
    int connectCode = 0;
    // The password the server takes; any other gives 7. None: every password is taken.
    std::optional<std::string> serverPassword;
    std::vector<std::string> addresses{"7F000001"};
    bool resolveFails = false;

    int resolveCount = 0;
    int connectCount = 0;
    int shutdownCount = 0;
    std::vector<std::string> passwordsSent;
    std::vector<std::string> reads;
    std::vector<std::pair<std::string, std::string>> writes;

    CloudAddressLookup resolve(const std::string& /*i_host*/, int i_attempt) override
    {
        ++resolveCount;
        CloudAddressLookup lookup;
        lookup.failed = resolveFails;
        const auto index = static_cast<std::size_t>(i_attempt - 1);
        if (!resolveFails && index < addresses.size())
            lookup.addressHex = addresses[index];
        lookup.noMoreAddresses = index + 1 >= addresses.size();
        return lookup;
    }

    int connectAndLogin(const std::string& /*i_addressHex*/, const CloudAccessSettings& /*i_settings*/,
                        const CloudPasswordSource& i_password) override
    {
        ++connectCount;
        session = false;
        // Failures before the login ask for no password.
        if (connectCode == cloudcode::handshakeFailed || connectCode == cloudcode::hostKeyNotTrusted)
            return connectCode;
        const SecretText* password = i_password();
        if (password == nullptr)
            return cloudcode::loginCancelled;
        passwordsSent.emplace_back(password->view());
        if (serverPassword && password->view() != *serverPassword)
            return cloudcode::loginRefused;
        session = connectCode == 0;
        return connectCode;
    }

    bool hasSession() const override { return session; }

    CloudFileRead readFile(const std::string& i_remotePath, std::size_t i_maxBytes) override
    {
        reads.push_back(i_remotePath);
        CloudFileRead read;
        const auto file = files.find(i_remotePath);
        if (const auto scripted = readCodes.find(i_remotePath); scripted != readCodes.end())
            read.code = scripted->second;
        else if (file == files.end()) {
            read.code = cloudcode::readOpenFailed;
            read.noSuchFile = true;
        } else if (file->second.size() > i_maxBytes)
            read.code = cloudcode::readTooLarge;
        else
            read.bytes = file->second;
        return read;
    }

    int writeFile(const std::string& i_remotePath, std::string_view i_data) override
    {
        if (const auto scripted = writeCodes.find(i_remotePath); scripted != writeCodes.end())
            return scripted->second;
        writes.emplace_back(i_remotePath, std::string(i_data));
        files[i_remotePath] = std::string(i_data);
        return 0;
    }

    void shutdown() override
    {
        if (session)
            ++shutdownCount;
        session = false;
    }

private:
    bool session = false;
    ScopedCloudTransport installed{*this};
};

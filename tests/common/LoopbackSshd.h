#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// A real OpenSSH server on 127.0.0.1 for the cloud tests and benchmarks: host keys of its own
// (ed25519, ECDSA and RSA; which one it shows is the client's choice), password login of a throw-away account only, chrooted into a folder of served files with
// nothing but SFTP. It needs root (the account, the chroot); everything it made is removed when
// it goes, and what a killed run left behind is removed before it starts.
class LoopbackSshd {
public:
    // Why no server can be started here; none when one can.
    static std::optional<std::string> whyUnavailable();

    // Starts the server and waits until it listens; throws std::runtime_error when it cannot.
    LoopbackSshd();
    ~LoopbackSshd();
    LoopbackSshd(const LoopbackSshd&) = delete;
    LoopbackSshd& operator=(const LoopbackSshd&) = delete;

    int port() const { return listenPort; }
    const std::string& user() const { return account; }
    const std::string& password() const { return accountPassword; }

    // The served folder (the account's "/"): files put there belong to root, readable by all.
    std::filesystem::path servedFolder() const { return folder / "jail"; }
    void putFile(const std::string& i_relativePath, std::string_view i_bytes) const;
    // A folder below the served one that the account may write in.
    void makeAccountFolder(const std::string& i_relativePath) const;
    // A file in such a folder, owned by the account (i_mode) or by root.
    void putAccountFile(const std::string& i_relativePath, std::string_view i_bytes, mode_t i_mode) const;
    std::string readServedFile(const std::string& i_relativePath) const;

    // The server's log (LogLevel VERBOSE).
    std::string log() const;
    // Ends every connection at once, as a cut line would; the server goes on listening.
    void cutConnections() const;

    // The ed25519 host key's fingerprint as "ssh-keygen -lf" prints it ("SHA256:...").
    std::string hostKeyFingerprint() const;
    // "[127.0.0.1]:port <type> <base64>" lines of the server's host key of an ssh-keygen type
    // ("ed25519", "ecdsa", "rsa"), and of a key the server does not have (made when first asked
    // for; i_bits as ssh-keygen's -b, 0 for its default).
    std::string knownHostsLine(const std::string& i_type = "ed25519") const;
    std::string otherKnownHostsLine(const std::string& i_type = "ed25519", int i_bits = 0) const;

private:
    void makeAccount();
    void startServer();
    void stopServer();
    std::string knownHostsLineOf(const std::filesystem::path& i_publicKey) const;
    std::filesystem::path hostKeyPath(const std::string& i_type) const;

    std::filesystem::path folder;
    std::string account;
    std::string accountPassword;
    uid_t accountUid = 0;
    gid_t accountGid = 0;
    int listenPort = 0;
    pid_t serverPid = -1;
    bool madePrivilegeFolder = false;
};

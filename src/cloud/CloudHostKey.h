#pragma once

#include <optional>
#include <string>

#include <libssh2.h>

// The host keys of the servers the user accepted: $XDG_CONFIG_HOME/zandrel/cloud_known_hosts,
// "[host]:port" lines as OpenSSH writes them. Every key stored for a host and port counts,
// whatever its type: a server that shows any other key has changed.

// The file's text, read before the connection starts; empty when there is none. None when the
// file exists but cannot be read: the user has been told which file and why, and the connection
// must not go on, since nothing may be asked about or written over the keys it holds.
std::optional<std::string> readCloudKnownHosts();

// Asks the server, before the handshake, to show a key of a type stored for it, so that an
// honest server is checked against the key the user accepted.
void preferStoredCloudHostKeyTypes(LIBSSH2_SESSION* i_session, const std::string& i_knownHosts,
                                   const std::string& i_host, int i_port);

enum class HostKeyVerdict {
    accepted,
    // Declined by the user, or refused with a warning the user has seen.
    notTrusted,
    // A key that cannot be checked (an unknown or too weak kind, a failure of the library).
    failed,
};

// Checks the host key that i_session received in its handshake. A stored key passes; a host
// without any stored key is shown with its key's type and fingerprint and passes when the user
// chooses "Verbinden" (the default is "Abbrechen"), which stores it; a host with stored keys
// that do not include this one is refused with a warning that names the file. Runs before any
// password is sent: only an accepted key lets one be.
HostKeyVerdict acceptCloudHostKey(LIBSSH2_SESSION* i_session, const std::string& i_knownHosts,
                                  const std::string& i_host, int i_port);

// The key's SHA-256 fingerprint as ssh-keygen shows it ("SHA256:" and unpadded Base64); empty
// when the session has no host key.
std::string cloudHostKeyFingerprint(LIBSSH2_SESSION* i_session);

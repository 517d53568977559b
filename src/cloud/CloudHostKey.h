#pragma once

#include <string>

#include <libssh2.h>

// Checks the host key that i_session received in its handshake against the keys the user accepted
// ($XDG_CONFIG_HOME/zandrel/cloud_known_hosts, "[host]:port" lines). A known key passes; an
// unknown one is shown with its type and fingerprint and passes when the user chooses
// "Verbinden", which stores it; a changed key is refused with a warning that names the file.
// Runs before any password is sent: false means none may be.
bool acceptCloudHostKey(LIBSSH2_SESSION* i_session, const std::string& i_host, int i_port);

// The key's SHA-256 fingerprint as ssh-keygen shows it ("SHA256:" and unpadded Base64); empty
// when the session has no host key.
std::string cloudHostKeyFingerprint(LIBSSH2_SESSION* i_session);

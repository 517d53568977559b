#pragma once

#include <string>
#include <string_view>

// The cloud connection as the rest of the cloud module uses it: one connection at a time through
// the installed CloudTransport, with the module's connection state. GUI thread only.

// The session is established and the server's status check passed; every teardown clears it.
extern bool cloudConnected;
// The server's IPv4 address as eight hex digits; empty when none is known.
extern std::string cloudServerAddressHex;

// The i_attempt-th (from 1) IPv4 address of i_host, or the empty text; o_noMoreAddresses when it
// was the last one or there is none, o_failed when the name could not be resolved in time.
std::string resolveCloudServerAddress(const std::string& i_host, bool& o_noMoreAddresses, bool& o_failed,
                                      int i_attempt);

// Connects to cloudServerAddressHex with the user's access settings, checks the host key, logs in
// (asking for the password when none is stored, storing it after the login only when the user
// ticked "Passwort speichern", forgetting a refused stored one) and opens SFTP. 0 or a connect
// code; nothing stays open after a failure, and a typed password is wiped from memory.
int sftpConnectAndLogin();

// The whole remote file with all its bytes, or the empty text with io_code set (40..46). With
// i_keepLocalCopy the file is also kept in the download folder. A quiet call that cannot open the
// file (40, 41) only sets the code and keeps the connection; every other failure closes it and
// shows the cloud error message.
std::string sftpReadFile(const std::string& i_remotePath, bool i_keepLocalCopy, bool i_quiet, int& io_code);
// True when the last read failed because the file does not exist on the server.
bool sftpLastReadFoundNoFile();
// True when the last read failed and showed the cloud error message.
bool sftpLastReadShowedMessage();

// Replaces the remote file by i_data; a failure closes the connection, shows nothing and sets
// io_code (80..85), which stays untouched on success.
void sftpWriteFile(const std::string& i_remotePath, std::string_view i_data, int& io_code);

// Closes the connection, whatever its state, and clears cloudConnected.
void sftpShutdown();

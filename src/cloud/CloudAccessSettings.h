#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where and as whom the program logs in to the cloud server, from
// $XDG_CONFIG_HOME/zandrel/cloud-access.conf ("Host=", "Port=", "User=", "Password=" lines).
// Missing values take the defaults: the host and user of the text store and port 22.
struct CloudAccessSettings {
    std::string host;
    int port = 22;
    std::string user;
    // Only from a file owned by the user and unreadable to others; never shown or logged.
    std::optional<std::string> password;
};

CloudAccessSettings loadCloudAccessSettings();

// Keeps the password that just logged in, with the other settings, in the file (0600). False
// when the file cannot be written.
bool storeCloudPassword(std::string_view i_password);
// Forgets a password that the server refused; the other settings stay.
void forgetCloudPassword();

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QInputDialog;

// Asks the user for the cloud password (masked) when none is stored. Given the host and the user
// name (Windows-1252); the answer is the password's bytes (UTF-8 as typed), none when the user
// cancels. The program asks with a dialog; tests install a scripted prompt.
using CloudPasswordPrompt = std::function<std::optional<std::string>(const std::string& i_host,
                                                                     const std::string& i_user)>;

// Installs i_prompt and returns the one it replaces.
CloudPasswordPrompt setCloudPasswordPrompt(CloudPasswordPrompt i_prompt);

std::optional<std::string> askCloudPassword(const std::string& i_host, const std::string& i_user);

// The masked question the program asks with; i_host and i_user are Windows-1252.
std::unique_ptr<QInputDialog> makeCloudPasswordDialog(const std::string& i_host, const std::string& i_user);

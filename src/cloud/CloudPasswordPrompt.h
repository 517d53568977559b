#pragma once

#include "foundation/SecretText.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QLineEdit;

// What the user typed when asked for the cloud password.
struct CloudPasswordAnswer {
    SecretText password;  // UTF-8 as typed
    // "Passwort speichern" was ticked: the password may go into the access settings once it
    // logged in. Otherwise it lives in memory for this login only.
    bool store = false;
};

// The question for the cloud password: a masked field and the check box "Passwort speichern",
// which starts unticked.
class CloudPasswordDialog : public QDialog {
public:
    // i_host and i_user are Windows-1252.
    CloudPasswordDialog(const std::string& i_host, const std::string& i_user, QWidget* i_parent);

    QLineEdit* passwordField() const { return field; }
    QCheckBox* storeCheckBox() const { return storeBox; }

    // The typed password and the tick; the field is emptied, so that the dialog keeps no copy.
    CloudPasswordAnswer takeAnswer();

private:
    QLineEdit* field;
    QCheckBox* storeBox;
};

// Asks the user for the cloud password (masked) when none is stored. Given the host and the user
// name (Windows-1252); none when the user cancels. The program asks with a dialog; tests install
// a scripted prompt.
using CloudPasswordPrompt = std::function<std::optional<CloudPasswordAnswer>(const std::string& i_host,
                                                                             const std::string& i_user)>;

// Installs i_prompt and returns the one it replaces.
CloudPasswordPrompt setCloudPasswordPrompt(CloudPasswordPrompt i_prompt);

std::optional<CloudPasswordAnswer> askCloudPassword(const std::string& i_host, const std::string& i_user);

// The masked question the program asks with; i_host and i_user are Windows-1252.
std::unique_ptr<CloudPasswordDialog> makeCloudPasswordDialog(const std::string& i_host, const std::string& i_user);

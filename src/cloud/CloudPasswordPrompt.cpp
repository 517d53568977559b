#include "cloud/CloudPasswordPrompt.h"

#include "foundation/Cp1252.h"
#include "qtplatform/UiText.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

#include <utility>

namespace {

std::optional<std::string> askWithDialog(const std::string& i_host, const std::string& i_user)
{
    const std::unique_ptr<QInputDialog> dialog = makeCloudPasswordDialog(i_host, i_user);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->textValue().toStdString();
}

CloudPasswordPrompt& installedPrompt()
{
    static CloudPasswordPrompt prompt = askWithDialog;
    return prompt;
}

}  // namespace

std::unique_ptr<QInputDialog> makeCloudPasswordDialog(const std::string& i_host, const std::string& i_user)
{
    auto dialog = std::make_unique<QInputDialog>(QApplication::activeWindow());
    dialog->setWindowTitle(ui::toQString("Zandrel-Cloud"));
    dialog->setLabelText(ui::toQString(std::string("Passwort für den Benutzer \""_w1252) + i_user +
                                       "\" auf dem Server \"" + i_host + "\":"));
    dialog->setTextEchoMode(QLineEdit::Password);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setOkButtonText(ui::toQString("OK"));
    dialog->setCancelButtonText(ui::toQString("Abbrechen"));
    return dialog;
}

CloudPasswordPrompt setCloudPasswordPrompt(CloudPasswordPrompt i_prompt)
{
    return std::exchange(installedPrompt(), std::move(i_prompt));
}

std::optional<std::string> askCloudPassword(const std::string& i_host, const std::string& i_user)
{
    const CloudPasswordPrompt prompt = installedPrompt();
    return prompt ? prompt(i_host, i_user) : std::nullopt;
}

/*
 * Asks for the cloud password through a replaceable function, which starts out as a modal dialog.
 * askCloudPassword runs whatever prompt is installed; the built-in one creates the dialog, waits
 * for it to close and takes the typed text out of the field, whichever button ended it. A
 * cancelled question comes back as no answer, which differs from an accepted empty password.
 */
#include "cloud/CloudPasswordPrompt.h"

#include "foundation/Cp1252.h"
#include "qtplatform/UiText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

std::optional<CloudPasswordAnswer> askWithDialog(const std::string& i_host, const std::string& i_user)
{
    const std::unique_ptr<CloudPasswordDialog> dialog = makeCloudPasswordDialog(i_host, i_user);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // Taken before the result is looked at, so that cancelling empties the field too; the answer
    // is then dropped.
    CloudPasswordAnswer answer = dialog->takeAnswer();
    if (!accepted)
        return std::nullopt;
    return answer;
}

CloudPasswordPrompt& installedPrompt()
{
    static CloudPasswordPrompt prompt = askWithDialog;
    return prompt;
}

}  // namespace

CloudPasswordDialog::CloudPasswordDialog(const std::string& i_host, const std::string& i_user, QWidget* i_parent)
    : QDialog(i_parent), field(new QLineEdit(this)), storeBox(new QCheckBox(ui::toQString("Passwort speichern"), this))
{
    setWindowTitle(ui::toQString("Zandrel-Cloud"));
    // Host and user are Windows-1252, so the part with the umlaut is brought to that encoding
    // before they are joined; the other parts are plain ASCII.
    auto* label = new QLabel(ui::toQString(std::string("Passwort für den Benutzer \""_w1252) + i_user +
                                           "\" auf dem Server \"" + i_host + "\":"),
                             this);
    label->setWordWrap(true);
    field->setEchoMode(QLineEdit::Password);
    storeBox->setChecked(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(ui::toQString("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(ui::toQString("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(storeBox);
    layout->addWidget(buttons);
}

CloudPasswordAnswer CloudPasswordDialog::takeAnswer()
{
    QByteArray typed = field->text().toUtf8();
    field->clear();
    CloudPasswordAnswer answer{SecretText(std::string_view(typed.constData(), static_cast<std::size_t>(typed.size()))),
                               storeBox->isChecked()};
    // Wiped only after the answer has been built from these bytes. typed shares its buffer with no
    // other QByteArray, so data() reaches the original bytes instead of a detached copy.
    wipeBytes(typed.data(), static_cast<std::size_t>(typed.size()));
    return answer;
}

std::unique_ptr<CloudPasswordDialog> makeCloudPasswordDialog(const std::string& i_host, const std::string& i_user)
{
    return std::make_unique<CloudPasswordDialog>(i_host, i_user, QApplication::activeWindow());
}

CloudPasswordPrompt setCloudPasswordPrompt(CloudPasswordPrompt i_prompt)
{
    return std::exchange(installedPrompt(), std::move(i_prompt));
}

std::optional<CloudPasswordAnswer> askCloudPassword(const std::string& i_host, const std::string& i_user)
{
    // A copy, so that a prompt which installs another one while it runs does not destroy the
    // function being executed. An empty prompt counts as a cancelled question.
    const CloudPasswordPrompt prompt = installedPrompt();
    return prompt ? prompt(i_host, i_user) : std::nullopt;
}

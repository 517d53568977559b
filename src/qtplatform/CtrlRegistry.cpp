#include "qtplatform/CtrlRegistry.h"

#include "foundation/FileSystemNames.h"
#include "foundation/TextEscape.h"
#include "qtplatform/UiColour.h"
#include "qtplatform/UiText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

namespace ui {

void CtrlRegistry::addCtrl(int i_id, QWidget* i_ctrl)
{
    ctrls[i_id] = i_ctrl;
    if (auto* button = qobject_cast<QAbstractButton*>(i_ctrl))
        QObject::connect(button, &QAbstractButton::clicked, button, [this, i_id] { command(i_id); });
}

QWidget* CtrlRegistry::ctrl(int i_id) const
{
    const auto found = ctrls.find(i_id);
    return found == ctrls.end() ? nullptr : found->second;
}

void CtrlRegistry::showCtrl(int i_id, bool i_show)
{
    if (QWidget* widget = ctrl(i_id))
        widget->setVisible(i_show);
}

void CtrlRegistry::enableCtrl(int i_id, bool i_enable)
{
    if (QWidget* widget = ctrl(i_id))
        widget->setEnabled(i_enable);
}

void CtrlRegistry::setCtrlText(int i_id, std::string_view i_text)
{
    QWidget* widget = ctrl(i_id);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setTextFormat(Qt::PlainText);
        label->setText(toQString(i_text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A button would take a single "&" as the mark of its shortcut letter.
        button->setText(toQString(doubleAmpersands(i_text)));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(toQString(i_text));
    } else if (auto* plainEdit = qobject_cast<QPlainTextEdit*>(widget)) {
        plainEdit->setPlainText(toQString(i_text));
    } else if (auto* textEdit = qobject_cast<QTextEdit*>(widget)) {
        textEdit->setPlainText(toQString(i_text));
    } else if (auto* comboBox = qobject_cast<QComboBox*>(widget)) {
        comboBox->setCurrentIndex(comboBox->findText(toQString(i_text), Qt::MatchExactly));
    }
}

std::string CtrlRegistry::getCtrlPathText(int i_id) const
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(ctrl(i_id)))
        return fromFsPath(edit->text().toStdString());
    return getCtrlText(i_id);
}

std::string CtrlRegistry::getCtrlText(int i_id) const
{
    const QWidget* widget = ctrl(i_id);
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return fromQString(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return fromQString(button->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return fromQString(edit->text());
    if (const auto* plainEdit = qobject_cast<const QPlainTextEdit*>(widget))
        return fromQString(plainEdit->toPlainText());
    if (const auto* textEdit = qobject_cast<const QTextEdit*>(widget))
        return fromQString(textEdit->toPlainText());
    if (const auto* comboBox = qobject_cast<const QComboBox*>(widget))
        return fromQString(comboBox->currentText());
    return {};
}

void CtrlRegistry::setCtrlChecked(int i_id, bool i_checked)
{
    if (auto* button = qobject_cast<QAbstractButton*>(ctrl(i_id)))
        button->setChecked(i_checked);
}

bool CtrlRegistry::isCtrlChecked(int i_id) const
{
    const auto* button = qobject_cast<const QAbstractButton*>(ctrl(i_id));
    return button != nullptr && button->isChecked();
}

void CtrlRegistry::setCtrlFont(int i_id, const QFont& i_font)
{
    if (QWidget* widget = ctrl(i_id))
        widget->setFont(i_font);
}

void CtrlRegistry::focusCtrl(int i_id)
{
    if (QWidget* widget = ctrl(i_id))
        widget->setFocus(Qt::OtherFocusReason);
}

void CtrlRegistry::onCommand(int i_id, std::function<void()> i_handler)
{
    commandHandlers[i_id] = std::move(i_handler);
}

void CtrlRegistry::command(int i_id)
{
    const auto found = commandHandlers.find(i_id);
    if (found != commandHandlers.end())
        found->second();
    else
        defaultCommand(i_id);
}

void CtrlRegistry::colourCtrls(const std::function<CtlColours(int, CtlKind)>& i_colours)
{
    for (const auto& [id, widget] : ctrls) {
        const CtlKind kind = kindOf(widget);
        applyColours(widget, kind, i_colours(id, kind));
    }
}

CtlKind CtrlRegistry::kindOf(const QWidget* i_ctrl)
{
    if (qobject_cast<const QLineEdit*>(i_ctrl) || qobject_cast<const QPlainTextEdit*>(i_ctrl) ||
        qobject_cast<const QTextEdit*>(i_ctrl))
        return EDIT_CTLKIND;
    if (qobject_cast<const QAbstractItemView*>(i_ctrl) || qobject_cast<const QComboBox*>(i_ctrl))
        return LISTBOX_CTLKIND;
    if (qobject_cast<const QCheckBox*>(i_ctrl) || qobject_cast<const QRadioButton*>(i_ctrl) ||
        qobject_cast<const QLabel*>(i_ctrl))
        return STATIC_CTLKIND;
    if (qobject_cast<const QAbstractButton*>(i_ctrl))
        return BUTTON_CTLKIND;
    if (qobject_cast<const QScrollBar*>(i_ctrl))
        return SCROLLBAR_CTLKIND;
    // A frame is a static; anything else keeps the look's colours.
    if (i_ctrl != nullptr && QByteArray(i_ctrl->metaObject()->className()) == "QFrame")
        return STATIC_CTLKIND;
    return MSGBOX_CTLKIND;
}

void CtrlRegistry::applyColours(QWidget* i_widget, CtlKind i_kind, const CtlColours& i_colours)
{
    // Each widget names the roles it paints its text and its background with.
    QPalette palette = i_widget->palette();
    if (i_colours.text)
        palette.setColor(i_widget->foregroundRole(), toQColor(*i_colours.text));
    if (i_colours.background) {
        palette.setColor(i_widget->backgroundRole(), toQColor(*i_colours.background));
        // Fields paint their own background; statics and the dialog are filled.
        if (i_kind != EDIT_CTLKIND && i_kind != LISTBOX_CTLKIND)
            i_widget->setAutoFillBackground(true);
    }
    i_widget->setPalette(palette);
}

}  // namespace ui

/*
 * Runs numbered-control dialogs modally and turns Esc, Enter, reject() and the window's close
 * button into commands or onClose. Unhandled commands reach defaultCommand, which leads to onOk or
 * onCancel and through endDialog to done(), whose code exec() hands back to doModal's caller. The
 * free functions choose the parent of a new dialog and narrow its modality to the main window.
 */
#include "qtplatform/IdDialog.h"

#include "foundation/MainFrameWnd.h"
#include "qtplatform/UiText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace ui {

namespace {

// A character typed with Alt (and without Strg: Strg+Alt is AltGr on some keyboards).
bool isAltText(const QKeyEvent& i_event)
{
    const Qt::KeyboardModifiers modifiers = i_event.modifiers();
    const QString text = i_event.text();
    // Alt+D carries the text "d" and matches; Alt+Left carries no text and does not.
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) && text.size() == 1 &&
           text.at(0).isPrint();
}

// While a dialog runs, an Alt combination that no shortcut took types nothing into its controls,
// where Qt would type the letter of Alt+D into the focused field.
class UnclaimedAltKeys : public QObject {
public:
    explicit UnclaimedAltKeys(const QWidget* i_dialog) : dialog(i_dialog)
    {
        // A filter on the application sees the events of all its objects before they do, hence the
        // narrowing in eventFilter.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~UnclaimedAltKeys() override { QCoreApplication::instance()->removeEventFilter(this); }
    UnclaimedAltKeys(const UnclaimedAltKeys&) = delete;
    UnclaimedAltKeys& operator=(const UnclaimedAltKeys&) = delete;

protected:
    bool eventFilter(QObject* i_watched, QEvent* i_event) override
    {
        if (i_event->type() != QEvent::KeyPress)
            return false;
        const auto* widget = qobject_cast<QWidget*>(i_watched);
        // True swallows the key. The native window gets the key first but is no QWidget, so it
        // passes, and widgets of a nested dialog have another window().
        return widget != nullptr && widget->window() == dialog && isAltText(*static_cast<QKeyEvent*>(i_event));
    }

private:
    const QWidget* dialog;
};

}  // namespace

IdDialog::IdDialog() : QDialog(ownerOfNewDialog()) {}

int IdDialog::doModal()
{
    // Runs here and not in the constructor, where a subclass's overrides would not be reached yet;
    // colouring follows so that it meets the prepared controls.
    onInitDialog();
    applyCtlColours();
    const UnclaimedAltKeys altKeys(this);
    blockOnlyTheMainWindow(*this);
    return exec();
}

void IdDialog::onOk()
{
    exchangeData(true);
    endDialog(IDOK_DLGRESULT);
}

void IdDialog::endDialog(int i_code)
{
    // Must not go through reject(): that gives the Cancel command, whose onCancel comes back here.
    done(i_code);
}

void IdDialog::endDialogFromAnyThread(int i_code)
{
    // Queued even on the dialog's own thread, so the dialog ends only once control is back in the
    // event loop.
    QMetaObject::invokeMethod(this, [this, i_code] { endDialog(i_code); }, Qt::QueuedConnection);
}

void IdDialog::setCaption(std::string_view i_text)
{
    setWindowTitle(toQString(i_text));
}

void IdDialog::defaultCommand(int i_id)
{
    if (i_id == IDOK_DLGRESULT)
        onOk();
    else if (i_id == IDCANCEL_DLGRESULT)
        onCancel();
}

void IdDialog::applyCtlColours()
{
    applyColours(this, DIALOG_CTLKIND, ctlColours(0, DIALOG_CTLKIND));
    colourCtrls([this](int i_id, CtlKind i_kind) { return ctlColours(i_id, i_kind); });
}

CtlColours IdDialog::ctlColours(int, CtlKind)
{
    return {};
}

void IdDialog::keyPressEvent(QKeyEvent* i_event)
{
    // Enter on the number pad arrives with KeypadModifier; with Shift or Strg held the key is left
    // to QDialog.
    if (i_event->modifiers() == Qt::NoModifier || i_event->modifiers() == Qt::KeypadModifier) {
        switch (i_event->key()) {
        case Qt::Key_Escape:
            command(IDCANCEL_DLGRESULT);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            for (QPushButton* button : findChildren<QPushButton*>()) {
                // A hidden or disabled default button is passed over, so Enter can still give the
                // OK command.
                if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                    button->click();
                    return;
                }
            }
            command(IDOK_DLGRESULT);
            return;
        }
        default:
            break;
        }
    }
    QDialog::keyPressEvent(i_event);
}

void IdDialog::closeEvent(QCloseEvent* i_event)
{
    // A dialog already hidden has ended and must not run onClose again.
    if (!isVisible()) {
        i_event->accept();
        return;
    }
    // onClose may destroy the dialog, so the pointer is tested before isVisible() touches it. A
    // dialog still visible has declined to end, and ignoring the event keeps it open.
    const QPointer<IdDialog> alive(this);
    onClose();
    if (alive && isVisible())
        i_event->ignore();
}

void IdDialog::reject()
{
    command(IDCANCEL_DLGRESULT);
}

void blockOnlyTheMainWindow(QDialog& io_dialog)
{
    QWidget* const mainWindow = mainFrameWnd != nullptr ? mainFrameWnd->windowBlockedByDialogs() : nullptr;
    // A dialog that chose its modality itself keeps it.
    if (mainWindow == nullptr || mainWindow->windowHandle() == nullptr ||
        io_dialog.windowModality() != Qt::NonModal)
        return;
    // A dialog opened while the window is in the tray stands on its own; it still holds the
    // window, which "Zandrel anzeigen" then brings back beneath it.
    if (io_dialog.parentWidget() == nullptr) {
        // winId() forces the native window into being; before that windowHandle() is null.
        io_dialog.winId();
        io_dialog.windowHandle()->setTransientParent(mainWindow->windowHandle());
    }
    // Window modality blocks only the chain of parents, which is why a dialog without one was
    // given a transient parent first.
    io_dialog.setWindowModality(Qt::WindowModal);
}

QWidget* ownerOfNewDialog()
{
    if (QWidget* running = QApplication::activeModalWidget())
        return running;
    return mainFrameWnd != nullptr ? mainFrameWnd->dialogOwner() : nullptr;
}

bool isCancelButton(const QWidget* i_widget)
{
    if (i_widget == nullptr)
        return false;
    const auto* dialog = dynamic_cast<const IdDialog*>(i_widget->window());
    return dialog != nullptr && dialog->ctrl(IDCANCEL_DLGRESULT) == i_widget;
}

}  // namespace ui

#pragma once

#include "qtplatform/CtrlRegistry.h"

#include <QDialog>

#include <string_view>

namespace ui {

// The end codes of a dialog for its OK and Cancel commands.
inline constexpr int IDOK_DLGRESULT = 1;
inline constexpr int IDCANCEL_DLGRESULT = 2;

// A modal dialog whose controls are known by number (CtrlRegistry). Subclasses create their
// controls (with Qt layouts) and register them with addCtrl.
//
// Keys and buttons become commands: a button's click is the command of its number, Enter clicks
// the visible default button or else gives the OK command (1), Esc gives the Cancel command (2),
// and the window's close button calls onClose. A command without a handler of its own runs onOk
// (1) or onCancel (2).
class IdDialog : public QDialog, public CtrlRegistry {
    Q_OBJECT

public:
    // The dialog belongs to ownerOfNewDialog().
    IdDialog();

    // Runs onInitDialog, colours the controls by ctlColours and shows the dialog until it ends;
    // returns the end code.
    int doModal();
    void endDialog(int i_code);
    // Posts endDialog to the dialog's own thread: the one way to end it from another thread. The
    // dialog must exist when this is called; the posted end is dropped if it is gone by then.
    void endDialogFromAnyThread(int i_code);

    void setCaption(std::string_view i_text);

    // Colours the dialog and every control again by ctlColours.
    void applyCtlColours();

protected:
    // Puts the dialog's values into its controls (i_save false) or reads them back (true).
    virtual void exchangeData(bool i_save) { (void)i_save; }
    // Subclasses prepare their controls and end with the base's, which fills them.
    virtual void onInitDialog() { exchangeData(false); }
    // Reads the values back and ends the dialog with the OK code.
    virtual void onOk();
    virtual void onCancel() { endDialog(IDCANCEL_DLGRESULT); }
    virtual void onClose() { command(IDCANCEL_DLGRESULT); }
    // The colours of control i_id, or of the dialog itself (id 0, DIALOG_CTLKIND).
    virtual CtlColours ctlColours(int i_id, CtlKind i_kind);

    void keyPressEvent(QKeyEvent* i_event) override;
    void closeEvent(QCloseEvent* i_event) override;
    void reject() override;
    void defaultCommand(int i_id) override;
};

// The window a dialog or box opened now belongs to and opens over: the innermost dialog that runs,
// which then stays in sight beneath it; else the main window while it is on screen; else none.
QWidget* ownerOfNewDialog();

// Makes io_dialog, before it runs, modal to the main window only (and to the dialogs it opens
// over): the tray icon, a window of its own, still answers, as a Windows program's tray does,
// while the user can do nothing in the window behind the dialog. Without a main window (or
// while it is minimized) the dialog stays modal to the whole program.
void blockOnlyTheMainWindow(QDialog& io_dialog);

// Whether i_widget is the Cancel button (command 2) of the dialog it stands in.
bool isCancelButton(const QWidget* i_widget);

}  // namespace ui

#pragma once

#include "platform/ui/CtlColours.h"

#include <QDialog>
#include <QFont>

#include <functional>
#include <map>
#include <string>
#include <string_view>


namespace ui {

// The end codes of a dialog for its OK and Cancel commands.
inline constexpr int IDOK_DLGRESULT = 1;
inline constexpr int IDCANCEL_DLGRESULT = 2;

// A modal dialog whose controls are known by number, as the program's dialogs address them.
// Subclasses create their controls (with Qt layouts) and register them with addCtrl; every
// access by number skips a number the dialog does not have.
//
// Keys and buttons become commands: a button's click is the command of its number, Enter clicks
// the visible default button or else gives the OK command (1), Esc gives the Cancel command (2),
// and the window's close button calls onClose. A command without a handler of its own runs onOk
// (1) or onCancel (2). Texts are Windows-1252 and always shown as they are; the text of a
// drop-down list is its selected entry, and setting it selects the entry of that text (none when
// the list has no such entry).
class IdDialog : public QDialog {
    Q_OBJECT

public:
    explicit IdDialog(QWidget* i_parent = nullptr);

    // Runs onInitDialog, colours the controls by ctlColours and shows the dialog until it ends;
    // returns the end code.
    int doModal();
    void endDialog(int i_code);
    // Posts endDialog to the dialog's own thread: the one way to end it from another thread. The
    // dialog must exist when this is called; the posted end is dropped if it is gone by then.
    void endDialogFromAnyThread(int i_code);

    void addCtrl(int i_id, QWidget* i_ctrl);
    // Registers a control without a number of its own (a plain label), so that it is coloured as
    // its kind says; returns the negative number it got.
    int addUnnamedCtrl(QWidget* i_ctrl)
    {
        addCtrl(--lastUnnamedId, i_ctrl);
        return lastUnnamedId;
    }
    QWidget* ctrl(int i_id) const;
    bool hasCtrl(int i_id) const { return ctrl(i_id) != nullptr; }

    void showCtrl(int i_id, bool i_show);
    void enableCtrl(int i_id, bool i_enable);
    void setCtrlText(int i_id, std::string_view i_text);
    std::string getCtrlText(int i_id) const;
    void setCtrlChecked(int i_id, bool i_checked);
    bool isCtrlChecked(int i_id) const;
    void setCtrlFont(int i_id, const QFont& i_font);
    void focusCtrl(int i_id);
    void setCaption(std::string_view i_text);

    // The handler of a command; it replaces an earlier one of the same number.
    void onCommand(int i_id, std::function<void()> i_handler);
    void command(int i_id);

    // Colours the dialog and every control again by ctlColours.
    void applyCtlColours();
    static CtlKind kindOf(const QWidget* i_ctrl);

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

private:
    void applyColours(QWidget* i_widget, CtlKind i_kind, const CtlColours& i_colours);

    std::map<int, QWidget*> ctrls;
    std::map<int, std::function<void()>> commandHandlers;
    int lastUnnamedId = 0;
};

}  // namespace ui

#pragma once

#include "qtplatform/CtlColours.h"

#include <QFont>

#include <functional>
#include <map>
#include <string>
#include <string_view>

class QWidget;

namespace ui {

// The controls of a dialog or of one page of it, known by number as the program's dialogs
// address them. Every access by number skips a number that is not registered. A button's click
// is the command of its number. Texts are Windows-1252 and always shown as they are; the text of
// a drop-down list is its selected entry, and setting it selects the entry of that text (none
// when the list has no such entry).
class CtrlRegistry {
public:
    CtrlRegistry() = default;
    virtual ~CtrlRegistry() = default;
    CtrlRegistry(const CtrlRegistry&) = delete;
    CtrlRegistry& operator=(const CtrlRegistry&) = delete;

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
    // The text of a line edit that holds a path, as fromFsPath writes it: a character that
    // Windows-1252 lacks stays the character it is.
    std::string getCtrlPathText(int i_id) const;
    void setCtrlChecked(int i_id, bool i_checked);
    bool isCtrlChecked(int i_id) const;
    void setCtrlFont(int i_id, const QFont& i_font);
    void focusCtrl(int i_id);

    // The handler of a command; it replaces an earlier one of the same number.
    void onCommand(int i_id, std::function<void()> i_handler);
    // Runs the handler of the command, else defaultCommand.
    void command(int i_id);

    // Colours every registered control by i_colours (number, kind).
    void colourCtrls(const std::function<CtlColours(int, CtlKind)>& i_colours);
    static CtlKind kindOf(const QWidget* i_ctrl);
    static void applyColours(QWidget* i_widget, CtlKind i_kind, const CtlColours& i_colours);

protected:
    // A command without a handler of its own.
    virtual void defaultCommand(int i_id) { (void)i_id; }

private:
    std::map<int, QWidget*> ctrls;
    std::map<int, std::function<void()>> commandHandlers;
    int lastUnnamedId = 0;
};

}  // namespace ui

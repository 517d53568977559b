#pragma once

#include "views/CommandStates.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <optional>
#include <string_view>

class QAction;
class QMenu;
class QWidget;
struct CommandSpec;

// One shared action per command id, made from the command table and used by every menu and the
// toolbar. Triggering any of them runs the dispatcher; their states come from the command rules.
class CommandActions final : public QObject {
public:
    // The actions become children of this object, which becomes a child of i_parent; a window as
    // i_parent takes the accelerator keys.
    explicit CommandActions(QObject& i_parent);
    ~CommandActions() override;
    CommandActions(const CommandActions&) = delete;
    CommandActions& operator=(const CommandActions&) = delete;

    QAction* action(int i_id) const;
    // An action with a text of its own for a second place of command i_id: it runs the command
    // and follows the shared action's state.
    QAction* makeAlias(int i_id, std::string_view i_text, QObject& io_parent) const;
    // Applies the rules to every action.
    void applyStates() const;
    // The rules are applied again when i_menu opens.
    void applyStatesOnShow(QMenu& io_menu) const;

private:
    std::map<int, QAction*> actions;
    // The toolbar has no moment of opening: its buttons are brought up to date on a short timer.
    QTimer toolBarTimer;
};

// The actions of the program, made on first use as a child of i_ownerIfNew.
CommandActions& commandActions(QObject& i_ownerIfNew);
// A text of the command table (UTF-8) for a widget.
QString commandUiText(std::string_view i_text);

// While the pointer rests on an item of io_menu, the status line of io_target's window shows the
// item's status text; the window's own status line comes back when the menu closes.
void showStatusTextsIn(QWidget& io_target, QMenu& io_menu);

// The action of a command; null before the actions exist or for an unknown id.
QAction* commandAction(int i_id);

// Applies the rules to the actions, when they exist.
void applyCommandStates();

// What the command rules read, taken from the program's state and the active controller.
CommandStateRecord gatherCommandState();
// The enabled state the rule of i_spec gives its command; nothing when it leaves it as it is.
std::optional<bool> ruleEnabledState(const CommandSpec& i_spec, const CommandStateRecord& i_state);
// Whether the rule of i_spec lets the command run; a rule that leaves the state untouched does.
bool isCommandEnabled(const CommandSpec& i_spec, const CommandStateRecord& i_state);
// Runs the command i_id on the active controller, unless its rule disables it; then applies the
// states again.
void dispatchCommand(int i_id);

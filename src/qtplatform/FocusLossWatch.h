#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a handler whenever a field loses the keyboard focus; owned by the field. A watch made
// withinWindowOnly leaves out the focus going to another window (a message box, another program):
// the user has not left the field then.
class FocusLossWatch : public QObject {
public:
    enum class Scope { anyLoss, withinWindowOnly };

    FocusLossWatch(QWidget* i_field, std::function<void()> i_onLoss, Scope i_scope = Scope::anyLoss);

protected:
    bool eventFilter(QObject* i_watched, QEvent* i_event) override;

private:
    std::function<void()> onLoss;
    Scope scope;
};

#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a handler whenever a field loses the keyboard focus; owned by the field.
class FocusLossWatch : public QObject {
public:
    FocusLossWatch(QWidget* i_field, std::function<void()> i_onLoss);

protected:
    bool eventFilter(QObject* i_watched, QEvent* i_event) override;

private:
    std::function<void()> onLoss;
};

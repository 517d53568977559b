#pragma once

#include <QWidget>

#include <functional>

namespace ui {

// The up/down buttons beside a number field: each click reports its step (+1 up, -1 down).
class UpDownButtons : public QWidget {
public:
    explicit UpDownButtons(QWidget* i_parent);

    // From now on the buttons are enabled and disabled with i_field, their buddy, so that they
    // never change a number the user cannot edit.
    void followEnabledOf(QWidget* i_field);

    std::function<void(int)> onStep;

protected:
    bool eventFilter(QObject* i_watched, QEvent* i_event) override;

private:
    void takeBuddysEnabledState();

    QWidget* buddy = nullptr;
};

}  // namespace ui

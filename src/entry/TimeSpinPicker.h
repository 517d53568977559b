#pragma once

#include <QTimeEdit>

// A time picker that tells a change by its spin buttons, arrow keys or wheel (a step of the
// hour or the minute section) from a time typed in: only a step needs to be carried.
class TimeSpinPicker : public QTimeEdit {
public:
    using QTimeEdit::QTimeEdit;

    // True while the picker reports the change of a step.
    bool isStepping() const { return stepping; }
    void stepBy(int i_steps) override;

private:
    bool stepping = false;
};

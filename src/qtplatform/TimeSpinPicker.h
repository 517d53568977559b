#pragma once

#include "qtplatform/PickerTyping.h"

#include <QTimeEdit>

// The time picker of the dialogs (the entry dialog, the options). It is typed into part by part as
// PickerTyping says ("14:30" is 14:30, whatever part was clicked before).
// It also tells a change by its spin buttons, arrow keys or wheel (a step of the hour or the
// minute section) from a time typed in: only a step needs to be carried.
class TimeSpinPicker : public QTimeEdit {
public:
    explicit TimeSpinPicker(QWidget* i_parent = nullptr);

    // True while the picker reports the change of a step.
    bool isStepping() const { return stepping; }
    void stepBy(int i_steps) override;

private:
    PickerTyping typing{this, lineEdit()};
    bool stepping = false;
};

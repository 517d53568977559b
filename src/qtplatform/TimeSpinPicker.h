#pragma once

#include <QTimeEdit>

// The time picker of the dialogs (the entry dialog, the options). Its hour and minute are parts,
// not free text: a click selects the part under it, Pos1 and Ende the first and the last part,
// Strg+A the first, so that typed digits replace the selected part and move on to the next one
// ("14:30" is 14:30, whatever the cursor did before).
// It also tells a change by its spin buttons, arrow keys or wheel (a step of the hour or the
// minute section) from a time typed in: only a step needs to be carried.
class TimeSpinPicker : public QTimeEdit {
public:
    explicit TimeSpinPicker(QWidget* i_parent = nullptr);

    // True while the picker reports the change of a step.
    bool isStepping() const { return stepping; }
    void stepBy(int i_steps) override;

protected:
    bool eventFilter(QObject* i_watched, QEvent* i_event) override;
    void keyPressEvent(QKeyEvent* i_event) override;

private:
    bool stepping = false;
};

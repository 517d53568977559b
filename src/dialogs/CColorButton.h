#pragma once

#include "dialogs/CColorControl.h"

#include <QPushButton>

// A push button that paints its own face in the colours of its CColorControl: the look's frame,
// the face in the colour of the state, the text centred (one pixel right and down while pressed,
// embossed while disabled). The mouse over the button switches to the hover colours; leaving it
// switches back at once.
class CColorButton : public QPushButton, public CColorControl {
    Q_OBJECT

public:
    explicit CColorButton(QWidget* i_parent = nullptr);

protected:
    void paintEvent(QPaintEvent* i_event) override;
    void enterEvent(QEnterEvent* i_event) override;
    void leaveEvent(QEvent* i_event) override;

private:
    void paintText(QPainter& io_painter) const;
};

#pragma once

#include <QCheckBox>

namespace ui {

// A check box whose caption wraps at word ends to its width, as a check box of several lines
// shows a long text; line breaks in the caption stay. A click anywhere on it toggles it.
class WrappingCheckBox : public QCheckBox {
public:
    explicit WrappingCheckBox(QWidget* i_parent);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int i_width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* i_event) override;
    bool hitButton(const QPoint& i_pos) const override;

private:
    // The room of the caption beside the box, in a box i_width wide.
    QRect captionRect(int i_width, int i_height) const;
    int indicatorRoom() const;
};

}  // namespace ui

/*
 * Stacks two small tool buttons whose clicks call onStep, which is looked up at each click and may
 * stay empty.
 */
#include "qtplatform/UpDownButtons.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace ui {

UpDownButtons::UpDownButtons(QWidget* i_parent) : QWidget(i_parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const auto& [arrow, step] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        button->setFixedSize(16, 11);
        // A button held down keeps emitting clicked, so onStep runs repeatedly.
        button->setAutoRepeat(true);
        // Clicking leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, step] {
            if (onStep)
                onStep(step);
        });
        column->addWidget(button);
    }
}

}  // namespace ui

#include "qtplatform/UpDownButtons.h"

#include <QEvent>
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
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, step] {
            if (onStep)
                onStep(step);
        });
        column->addWidget(button);
    }
}

void UpDownButtons::followEnabledOf(QWidget* i_field)
{
    if (buddy != nullptr)
        buddy->removeEventFilter(this);
    buddy = i_field;
    buddy->installEventFilter(this);
    takeBuddysEnabledState();
}

bool UpDownButtons::eventFilter(QObject* i_watched, QEvent* i_event)
{
    if (i_watched == buddy && i_event->type() == QEvent::EnabledChange)
        takeBuddysEnabledState();
    return QWidget::eventFilter(i_watched, i_event);
}

void UpDownButtons::takeBuddysEnabledState()
{
    // The field's own state: a disabled window around both disables the buttons by itself.
    setEnabled(buddy->isEnabledTo(parentWidget()));
}

}  // namespace ui

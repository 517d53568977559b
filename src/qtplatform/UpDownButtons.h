#pragma once

#include <QWidget>

#include <functional>

namespace ui {

// The up/down buttons beside a number field: each click reports its step (+1 up, -1 down).
// They keep their own enabled state, whatever their field's.
class UpDownButtons : public QWidget {
public:
    explicit UpDownButtons(QWidget* i_parent);

    std::function<void(int)> onStep;
};

}  // namespace ui

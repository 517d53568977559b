#pragma once

#include "views/ToolBarButtons.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QMouseEvent;
class QPoint;
class QToolBar;
class QToolButton;

// Quick customisation of the toolbar: a button dragged with Alt held moves to where it is
// dropped on the bar, or leaves the bar when it is dropped off it. The buttons that result go to
// the owner, which shows and keeps them as it does the "Anpassen..." dialog's choice.
class ToolBarQuickCustomizer final : public QObject {
public:
    using ButtonsChanged = std::function<void(ToolBarButtons)>;

    // Watches the buttons of io_toolBar, also those it gets later; owned by the toolbar.
    ToolBarQuickCustomizer(QToolBar& io_toolBar, ButtonsChanged i_changed);

protected:
    bool eventFilter(QObject* i_watched, QEvent* i_event) override;

private:
    // The buttons after the drop of i_dragged at i_drop (in the bar's coordinates): put between
    // the buttons left and right of it (above and below on an upright bar), gone off the bar.
    ToolBarButtons buttonsAfterDrop(const QWidget& i_dragged, const QPoint& i_drop) const;
    void endDrag(QToolButton& io_button, const QMouseEvent& i_release);
    void watch(QObject& io_child);

    QToolBar& toolBar;
    ButtonsChanged changed;
    QPointer<QToolButton> dragged;
};

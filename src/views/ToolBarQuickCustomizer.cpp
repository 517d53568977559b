#include "views/ToolBarQuickCustomizer.h"

#include <QAction>
#include <QChildEvent>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

#include <cstddef>
#include <utility>
#include <vector>

namespace {

// A place on the bar: the command of a button (0 for a separator) and the widget showing it.
struct BarEntry {
    int id = 0;
    const QWidget* widget = nullptr;
};

// The bar's buttons and separators, without what is no command, such as the "Anpassen..." button.
std::vector<BarEntry> entriesOf(const QToolBar& i_toolBar)
{
    std::vector<BarEntry> entries;
    for (QAction* action : i_toolBar.actions()) {
        const int id = action->isSeparator() ? 0 : action->data().toInt();
        if (id == 0 || isToolBarChoice(id))
            entries.push_back({id, i_toolBar.widgetForAction(action)});
    }
    return entries;
}

bool isAltDragStart(const QMouseEvent& i_press)
{
    return i_press.button() == Qt::LeftButton && (i_press.modifiers() & Qt::AltModifier) != 0;
}

}  // namespace

ToolBarQuickCustomizer::ToolBarQuickCustomizer(QToolBar& io_toolBar, ButtonsChanged i_changed)
    : QObject(&io_toolBar), toolBar(io_toolBar), changed(std::move(i_changed))
{
    toolBar.installEventFilter(this);
    for (QObject* child : toolBar.children())
        watch(*child);
}

void ToolBarQuickCustomizer::watch(QObject& io_child)
{
    if (io_child.isWidgetType())
        io_child.installEventFilter(this);
}

bool ToolBarQuickCustomizer::eventFilter(QObject* i_watched, QEvent* i_event)
{
    if (i_watched == &toolBar) {
        // A new button is not yet a QToolButton when it is added: which one it is shows at the press.
        if (i_event->type() == QEvent::ChildAdded)
            watch(*static_cast<QChildEvent*>(i_event)->child());
        return false;
    }
    auto* button = qobject_cast<QToolButton*>(i_watched);
    if (button == nullptr)
        return false;
    switch (i_event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!isAltDragStart(*static_cast<QMouseEvent*>(i_event)))
            return false;
        if (button->defaultAction() == nullptr || !isToolBarChoice(button->defaultAction()->data().toInt()))
            return false;
        dragged = button;
        return true;
    case QEvent::MouseMove:
        return dragged == button;
    case QEvent::MouseButtonRelease:
        if (dragged != button)
            return false;
        endDrag(*button, *static_cast<QMouseEvent*>(i_event));
        return true;
    default:
        return false;
    }
}

void ToolBarQuickCustomizer::endDrag(QToolButton& io_button, const QMouseEvent& i_release)
{
    dragged = nullptr;
    ToolBarButtons before;
    for (const BarEntry& entry : entriesOf(toolBar))
        before.push_back(entry.id);
    ToolBarButtons after = buttonsAfterDrop(io_button, io_button.mapTo(&toolBar, i_release.position().toPoint()));
    // The owner fills the bar anew; the bar deletes this button only once its release is handled.
    if (after != before)
        changed(std::move(after));
}

ToolBarButtons ToolBarQuickCustomizer::buttonsAfterDrop(const QWidget& i_dragged, const QPoint& i_drop) const
{
    ToolBarButtons buttons;
    int draggedId = 0;
    std::size_t insertAt = 0;
    const bool across = toolBar.orientation() == Qt::Horizontal;
    for (const BarEntry& entry : entriesOf(toolBar)) {
        if (entry.widget == &i_dragged) {
            draggedId = entry.id;
            continue;
        }
        buttons.push_back(entry.id);
        const QPoint centre = entry.widget != nullptr ? entry.widget->geometry().center() : QPoint();
        if (across ? centre.x() < i_drop.x() : centre.y() < i_drop.y())
            insertAt = buttons.size();
    }
    if (toolBar.rect().contains(i_drop))
        buttons.insert(buttons.begin() + static_cast<std::ptrdiff_t>(insertAt), draggedId);
    return buttons;
}

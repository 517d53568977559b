#pragma once

#include <QWidget>

// The navigation pane in the left column of the main frame's splitter. Its month calendars and
// their commands are still to come; until then it is an empty column that keeps its place and
// width, and navPaneView stays null so that nothing asks it for a calendar.
class VeskCtrlView final : public QWidget {
public:
    using QWidget::QWidget;
};

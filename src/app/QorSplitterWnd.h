#pragma once

#include <QSplitter>

// The main frame's two columns: the navigation pane left, the main view right.
class QorSplitterWnd final : public QSplitter {
public:
    explicit QorSplitterWnd(QWidget* i_parent = nullptr);

    // Sets column 0 to i_width and gives column 1 the rest of i_totalWidth (neither below 0).
    void setColumnWidths(int i_width, int i_totalWidth);
    int getColumn0Width() const;

    // The splitter was drawn since the navigation pane's timer step last cleared it.
    bool splitterDrawn = false;
    // The width of column 0 when the splitter was last drawn.
    int lastColumn0Width = 0;

protected:
    void paintEvent(QPaintEvent* i_event) override;
};

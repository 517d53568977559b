#include "app/MainStatusBar.h"

#include "qtplatform/UiText.h"

#include <QLabel>
#include <QStatusBar>

#include <algorithm>

MainStatusBar::MainStatusBar(QStatusBar& io_bar)
{
    for (std::size_t i = 0; i < panes.size(); ++i) {
        panes[i] = new QLabel(&io_bar);  // owned by the status bar
        panes[i]->setTextFormat(Qt::PlainText);
    }
    // A long summary is cut at the pane's edge rather than pushing the other panes out.
    panes[0]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    io_bar.addWidget(panes[0], 1);
    io_bar.addPermanentWidget(panes[1]);
    io_bar.addPermanentWidget(panes[2]);
}

void MainStatusBar::setPane(int i_index, int i_width, const std::string& i_text)
{
    if (i_index < 0 || i_index >= static_cast<int>(panes.size()))
        return;
    QLabel* pane = panes[static_cast<std::size_t>(i_index)];
    // The message pane takes the room the window leaves; a fixed width would keep the window from
    // being made narrower.
    if (i_index > 0)
        pane->setFixedWidth(std::max(i_width, 0));
    pane->setText(ui::toQString(i_text));
}

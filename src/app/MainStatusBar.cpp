#include "app/MainStatusBar.h"

#include "qtplatform/UiText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

#include <algorithm>

std::string scrollLockIndicatorText(const std::optional<KeyLockState>& i_state)
{
    // The name German keyboards give the key.
    return i_state && i_state->scrollLock ? "RF" : "";
}

MainStatusBar::MainStatusBar(QStatusBar& io_bar, std::unique_ptr<KeyLockReader> i_keyLocks)
    : keyLocks(std::move(i_keyLocks))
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
    scrollLockPane = new QLabel(&io_bar);  // owned by the status bar
    scrollLockPane->setAlignment(Qt::AlignCenter);
    // Wide enough for the name, so that the bar does not move when the lock goes on.
    scrollLockPane->setFixedWidth(scrollLockPane->fontMetrics().horizontalAdvance(QStringLiteral("RF")) + 8);
    io_bar.addPermanentWidget(scrollLockPane);
    updateKeyLockIndicators();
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

void MainStatusBar::updateKeyLockIndicators()
{
    const std::string text = scrollLockIndicatorText(keyLocks != nullptr ? keyLocks->read() : std::nullopt);
    scrollLockPane->setText(QString::fromLatin1(text.c_str()));
}

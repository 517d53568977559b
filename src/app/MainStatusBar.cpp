#include "app/MainStatusBar.h"

#include "qtplatform/UiText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

#include <algorithm>

namespace {

// The names the indicators show, as German keyboards label the keys.
constexpr std::array<const char*, 3> keyLockNames{"UF", "NUM", "RF"};

}  // namespace

std::array<std::string, 3> keyLockIndicatorTexts(const std::optional<KeyLockState>& i_state)
{
    if (!i_state)
        return {};
    const std::array<bool, 3> isOn{i_state->capsLock, i_state->numLock, i_state->scrollLock};
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = isOn[i] ? keyLockNames[i] : "";
    return texts;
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
    for (std::size_t i = 0; i < keyLockPanes.size(); ++i) {
        keyLockPanes[i] = new QLabel(&io_bar);  // owned by the status bar
        keyLockPanes[i]->setAlignment(Qt::AlignCenter);
        // Wide enough for the name, so that the bar does not move when a lock goes on.
        keyLockPanes[i]->setFixedWidth(keyLockPanes[i]->fontMetrics().horizontalAdvance(QStringLiteral("NUM")) + 8);
        io_bar.addPermanentWidget(keyLockPanes[i]);
    }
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
    const std::array<std::string, 3> texts =
        keyLockIndicatorTexts(keyLocks != nullptr ? keyLocks->read() : std::nullopt);
    for (std::size_t i = 0; i < keyLockPanes.size(); ++i)
        keyLockPanes[i]->setText(QString::fromLatin1(texts[i].c_str()));
}

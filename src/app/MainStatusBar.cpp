#include "app/MainStatusBar.h"

#include "qtplatform/UiText.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QResizeEvent>
#include <QStatusBar>

#include <algorithm>

std::string scrollLockIndicatorText(const std::optional<KeyLockState>& i_state)
{
    // The name German keyboards give the key.
    return i_state && i_state->scrollLock ? "RF" : "";
}

namespace {

// The smallest font a pane shrinks to, as a share of the bar's font.
constexpr qreal smallestFontShare = 0.6;
constexpr qreal fontStepPoints = 0.5;

// A pane whose text stays whole: a text wider than the pane is drawn in a smaller font, rather
// than cut at the pane's edge or drawn under the pane beside it.
class WholeTextPane final : public QLabel {
public:
    explicit WholeTextPane(QStatusBar& io_bar) : QLabel(&io_bar), bar(io_bar) { setTextFormat(Qt::PlainText); }

    void showText(const QString& i_text)
    {
        setText(i_text);
        fitFont();
    }

    // The width that shows i_text whole in the bar's font.
    int wholeTextWidth(const QString& i_text) const
    {
        return QFontMetrics(bar.font()).horizontalAdvance(i_text) + width() - contentsRect().width();
    }

protected:
    void resizeEvent(QResizeEvent* i_event) override
    {
        QLabel::resizeEvent(i_event);
        fitFont();
    }

private:
    void fitFont()
    {
        QFont font = bar.font();
        const qreal full = font.pointSizeF();
        const int room = contentsRect().width();
        if (full > 0) {
            for (qreal size = full; QFontMetrics(font).horizontalAdvance(text()) > room &&
                                    size - fontStepPoints >= full * smallestFontShare;) {
                size -= fontStepPoints;
                font.setPointSizeF(size);
            }
        }
        if (font != this->font())
            setFont(font);
    }

    QStatusBar& bar;
};

}  // namespace

MainStatusBar::MainStatusBar(QStatusBar& io_bar, std::unique_ptr<KeyLockReader> i_keyLocks)
    : keyLocks(std::move(i_keyLocks))
{
    for (std::size_t i = 0; i < panes.size(); ++i)
        panes[i] = new WholeTextPane(io_bar);  // owned by the status bar
    // A long summary does not push the other panes out: it takes the room left, in a smaller font.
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
    auto* pane = static_cast<WholeTextPane*>(panes[static_cast<std::size_t>(i_index)]);
    const QString text = ui::toQString(i_text);
    // The message pane takes the room the window leaves; a fixed width would keep the window from
    // being made narrower. The widths of the others are reckoned for another system's fonts: one
    // that the desktop's font makes too narrow for its text grows to it.
    if (i_index > 0)
        pane->setFixedWidth(std::max(i_width, pane->wholeTextWidth(text)));
    pane->showText(text);
}

bool MainStatusBar::fitsWhole(int i_index, int i_width, const std::string& i_text) const
{
    if (i_index < 0 || i_index >= static_cast<int>(panes.size()))
        return true;
    const auto* pane = static_cast<const WholeTextPane*>(panes[static_cast<std::size_t>(i_index)]);
    const int room = i_index == 0 && pane->isVisible() ? pane->width() : i_width;
    return pane->wholeTextWidth(ui::toQString(i_text)) <= room;
}

void MainStatusBar::updateKeyLockIndicators()
{
    const std::string text = scrollLockIndicatorText(keyLocks != nullptr ? keyLocks->read() : std::nullopt);
    scrollLockPane->setText(QString::fromLatin1(text.c_str()));
}

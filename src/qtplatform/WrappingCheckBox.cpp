#include "qtplatform/WrappingCheckBox.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace ui {

namespace {

constexpr int captionFlags = Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop;
// Unbroken, a caption would ask for the whole page's width; a wrapped one starts from this.
constexpr int preferredCaptionWidth = 420;
constexpr int tallestCaption = 10000;

}  // namespace

WrappingCheckBox::WrappingCheckBox(QWidget* i_parent) : QCheckBox(i_parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingCheckBox::indicatorRoom() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

QRect WrappingCheckBox::captionRect(int i_width, int i_height) const
{
    return {indicatorRoom(), 0, std::max(1, i_width - indicatorRoom()), i_height};
}

int WrappingCheckBox::heightForWidth(int i_width) const
{
    const QRect caption = fontMetrics().boundingRect(captionRect(i_width, tallestCaption), captionFlags, text());
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    return std::max(caption.height(), indicator) + 2;
}

QSize WrappingCheckBox::sizeHint() const
{
    const int unbroken = fontMetrics().boundingRect(QRect(0, 0, tallestCaption, tallestCaption),
                                                     captionFlags & ~Qt::TextWordWrap, text()).width();
    const int width = indicatorRoom() + std::min(unbroken, preferredCaptionWidth) + 2;
    return {width, heightForWidth(width)};
}

// Narrower than its preferred width, the caption would ask for a line per word and the page
// layouts, which take the minimum height as it is, would grow the sheet beyond the screen.
QSize WrappingCheckBox::minimumSizeHint() const
{
    return sizeHint();
}

void WrappingCheckBox::paintEvent(QPaintEvent* i_event)
{
    (void)i_event;
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    // The box alone, at the height of the first line.
    const int indicatorHeight = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    option.rect.setHeight(std::max(indicatorHeight, fontMetrics().height()));
    painter.drawControl(QStyle::CE_CheckBox, option);
    painter.drawItemText(captionRect(width(), height()), captionFlags, palette(), isEnabled(), caption,
                         foregroundRole());
}

bool WrappingCheckBox::hitButton(const QPoint& i_pos) const
{
    return rect().contains(i_pos);
}

}  // namespace ui

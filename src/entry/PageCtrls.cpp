/*
 * Builds controls the entry pages share and draws the icons of the style buttons. Each maker
 * creates its control under an id on the given page and then sets what is special to it, such as
 * the read-only state, the allowed characters or the width. The field for a known widest text
 * works out its width whenever it is asked for a size hint, while a number field gets a fixed
 * width once.
 */
#include "entry/PageCtrls.h"

#include "dialogs/CtrlFactory.h"
#include "entry/EntryCtrlIds.h"
#include "foundation/ScreenMetrics.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <array>

QLabel* makePagePicture(ui::CtrlRegistry& io_page, QWidget* i_parent)
{
    // The picture is 32 pixels at 96 dpi and grows with the screen: 32 * 144 / 96 gives 48 at 144
    // dpi.
    const int size = 32 * screenDpiX / 96;
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    auto* label = makeCtrl<QLabel>(io_page, i_parent, PAGE_PICTURE_CTRLID);
    label->setPixmap(icon.pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

QLineEdit* makeReadOnlyField(ui::CtrlRegistry& io_page, QWidget* i_parent, int i_id)
{
    auto* field = makeCtrl<QLineEdit>(io_page, i_parent, i_id);
    field->setReadOnly(true);
    return field;
}

namespace {

// A line field whose size hints hold a text it must show whole, as the field lays it out: within
// its frame, its text margins and the margin of 2 pixels a line field keeps on each side.
class TextWideLineEdit final : public QLineEdit {
public:
    explicit TextWideLineEdit(QWidget* i_parent) : QLineEdit(i_parent) {}

    void setWidestText(const QString& i_text) { widestText = i_text; }
    QSize sizeHint() const override { return widened(QLineEdit::sizeHint()); }
    QSize minimumSizeHint() const override { return widened(QLineEdit::minimumSizeHint()); }

private:
    // Takes the inherited hint and only ever widens it. The font metrics are read at each call, so
    // a font set after construction counts too. A text 120 pixels wide needs 124 with the side
    // margins, before the text margins, contents margins and the style's frame are added.
    QSize widened(QSize i_hint) const
    {
        constexpr int sideMargin = 2;
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QMargins text = textMargins();
        const QMargins contents = contentsMargins();
        const int width = fontMetrics().horizontalAdvance(widestText) + 2 * sideMargin + text.left() + text.right() +
                          contents.left() + contents.right();
        const QSize framed =
            style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, i_hint.height()), this);
        i_hint.setWidth(std::max(i_hint.width(), framed.width()));
        return i_hint;
    }

    QString widestText;
};

}  // namespace

QLineEdit* makeReadOnlyFieldFor(ui::CtrlRegistry& io_page, QWidget* i_parent, int i_id, const QString& i_widestText)
{
    auto* field = makeCtrl<TextWideLineEdit>(io_page, i_parent, i_id);
    field->setReadOnly(true);
    field->setWidestText(i_widestText);
    return field;
}

QLineEdit* makeNumberField(ui::CtrlRegistry& io_page, QWidget* i_parent, int i_id, int i_digits)
{
    auto* field = makeCtrl<QLineEdit>(io_page, i_parent, i_id);
    field->setMaxLength(i_digits);
    // The pattern also matches an empty text, so the field can be cleared; blanks count towards
    // the length limit.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), field));
    // Two zeros more than the digits leave some room: 3 digits give the width of 5 zeros. A font
    // set later does not change it.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(i_digits + 2, QLatin1Char('0'))));
    return field;
}

QIcon makeStyleButtonIcon(int i_style, bool i_selected)
{
    struct Look {
        char letter;
        QColor text;
        QColor background;
        bool bold;
    };
    static const std::array<Look, 4> looks{{{'G', QColor(150, 150, 150), QColor(235, 235, 235), false},
                                            {'N', QColor(0, 0, 0), QColor(255, 255, 255), false},
                                            {'F', QColor(0, 0, 0), QColor(255, 255, 255), true},
                                            {'Y', QColor(0, 0, 0), QColor(255, 255, 0), true}}};
    // The style number is the index, so the order of the table is fixed; the remainder keeps other
    // numbers inside it, 5 for example taking look 1.
    const Look& look = looks[static_cast<std::size_t>(i_style) % looks.size()];
    constexpr int size = 20;
    QPixmap pixmap(size, size);
    pixmap.fill(look.background);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(look.bold);
    painter.setFont(font);
    painter.setPen(look.text);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(QLatin1Char(look.letter)));
    if (i_selected) {
        painter.setPen(QPen(QColor(0, 0, 160), 3));
        // The 3 pixel pen runs along 1 and 18, so the frame covers 0 to 2 and 17 to 19 and stays
        // inside the 20 pixels.
        painter.drawRect(1, 1, size - 3, size - 3);
    }
    painter.end();
    return QIcon(pixmap);
}

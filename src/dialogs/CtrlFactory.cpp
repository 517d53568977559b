/*
 * Helpers that create controls already registered under their number in the dialog, with the look
 * and behaviour the dialogs share, and that wrap text to a pixel width.
 */
#include "dialogs/CtrlFactory.h"

#include "dialogs/FillComboBox.h"
#include "qtplatform/CalendarTyping.h"
#include "qtplatform/UiText.h"
#include "settings/CfgVars.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace {

// Each line of i_text broken before the word that would make it wider than i_width.
QString wrapLines(const QString& i_text, const QFontMetrics& i_metrics, int i_width)
{
    QStringList lines;
    for (const QString& line : i_text.split(QLatin1Char('\n'))) {
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            // A word that is too wide by itself gets its own line and is not split. With words of
            // 20 pixels, blanks of 5 and a width of 50, two words (45) share a line and the third
            // (70) starts a new one.
            if (!current.isEmpty() && i_metrics.horizontalAdvance(longer) > i_width) {
                lines << current;
                current = word;
            } else {
                current = longer;
            }
        }
        // Also adds the empty rest of a blank line, so blank lines in the text survive.
        lines << current;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

QLabel* makeLabel(ui::CtrlRegistry& io_dialog, QWidget* i_parent, int i_id, std::string_view i_text)
{
    auto* label = makeCtrl<QLabel>(io_dialog, i_parent, i_id, i_text);
    label->setWordWrap(true);
    // Qt centres label text vertically by default, so the top has to be asked for.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

std::string wrapTextLines(std::string_view i_text, const QFontMetrics& i_metrics, int i_width)
{
    return ui::fromQString(wrapLines(ui::toQString(i_text), i_metrics, i_width));
}

QHBoxLayout* makeOkCancelRow(ui::CtrlRegistry& io_dialog, QWidget* i_parent)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = makeCtrl<QPushButton>(io_dialog, i_parent, OK_CTRLID, "OK");
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(makeCtrl<QPushButton>(io_dialog, i_parent, CANCEL_CTRLID, "Abbrechen"));
    return row;
}

// Call this once the fonts are set, because sizeHint depends on them.
void enlargeOkCancelButtons(const ui::CtrlRegistry& i_sheet)
{
    const int scale = CfgVars::mainDlgsFontSizeMode != 0 ? 2 : 1;
    // Adds 20 by 6 pixels, or 40 by 12 in the larger font modes.
    const QSize extra(2 * 10 * scale, 2 * 3 * scale);
    for (const int id : {OK_CTRLID, CANCEL_CTRLID}) {
        // A sheet without one of the buttons is skipped.
        if (QWidget* button = i_sheet.ctrl(id))
            button->setMinimumSize(button->sizeHint() + extra);
    }
}

QComboBox* makeDropDownList(ui::CtrlRegistry& io_dialog, QWidget* i_parent, int i_id,
                            std::vector<std::string> i_entries)
{
    auto* comboBox = makeCtrl<QComboBox>(io_dialog, i_parent, i_id);
    // Counted before the move, because a vector that was moved from may be empty.
    const int count = static_cast<int>(i_entries.size());
    fillComboBoxWithStrings(std::move(i_entries), count, comboBox);
    return comboBox;
}

QCalendarWidget* makeMonthCalendar(ui::CtrlRegistry& io_dialog, QWidget* i_parent, int i_id)
{
    auto* calendar = makeCtrl<QCalendarWidget>(io_dialog, i_parent, i_id);
    calendar->setGridVisible(true);
    new CalendarTyping(calendar);
    return calendar;
}

QFrame* makePanel(ui::CtrlRegistry& io_dialog, QWidget* i_parent, int i_id)
{
    auto* panel = makeCtrl<QFrame>(io_dialog, i_parent, i_id);
    panel->setFrameShape(QFrame::StyledPanel);
    return panel;
}

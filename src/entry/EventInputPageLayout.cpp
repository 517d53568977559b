// The controls of the main page and their places.
#include "entry/EventInputPage.h"

#include "dialogs/CtrlFactory.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryTexts.h"
#include "entry/PageCtrls.h"
#include "event/EventUnitWords.h"
#include "foundation/Cp1252.h"
#include "qtplatform/DatePicker.h"
#include "qtplatform/TimeSpinPicker.h"
#include "qtplatform/UpDownButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimeEdit>

namespace {

// Creates the controls of the main page and lays them out in one grid. buildControls works from
// top to bottom with a running row number: the text fields, a table-driven start and end row, then
// reminder, style, check boxes, hint and notice lines and the buttons. Controls are registered
// with the page under their ids, by which the page's other methods reach them. For a date or time,
// the picker and the number fields are created side by side in the same layout, and those methods
// show or hide them there.
QTimeEdit* makeTimePicker(ui::CtrlRegistry& io_page, QWidget* i_parent, int i_id)
{
    auto* picker = makeCtrl<TimeSpinPicker>(io_page, i_parent, i_id);
    picker->setDisplayFormat(QStringLiteral("HH:mm"));
    return picker;
}

// The placeholder shown in a picker's place while the picker is off. It is as large as the
// picker, so that switching the end or the time on and off moves nothing in the rows.
class PickerHolder : public QLineEdit {
public:
    PickerHolder(QWidget* i_parent, const QWidget* i_picker) : QLineEdit(i_parent), picker(i_picker) {}

    QSize sizeHint() const override { return picker->sizeHint(); }
    QSize minimumSizeHint() const override { return picker->minimumSizeHint(); }

private:
    // The picker is not owned and has to stay alive as long as the holder can be laid out.
    const QWidget* picker;
};

QLineEdit* makeHolder(ui::CtrlRegistry& io_page, QWidget* i_parent, int i_id, const QWidget* i_picker)
{
    auto* holder = new PickerHolder(i_parent, i_picker);
    io_page.addCtrl(i_id, holder);
    holder->setReadOnly(true);
    holder->setEnabled(false);
    return holder;
}

}  // namespace

void EventInputPage::buildControls()
{
    auto* grid = new QGridLayout(this);
    // Spare width goes to column 9, which lies inside the span of the text fields, so these grow
    // with the page, while the date rows end at column 8 and keep their width.
    grid->setColumnStretch(9, 1);
    int row = 0;
    // The picture spans three rows beside the three text rows; row is not advanced, so the first
    // of them starts level with it.
    grid->addWidget(makePagePicture(*this, this), row, 0, 3, 1, Qt::AlignTop);
    // The label is placed before row++ in the second call, so both land in the same row. The field
    // covers columns 2 to 10.
    auto addTextRow = [&](int i_labelId, std::string_view i_label, QWidget* i_field) {
        grid->addWidget(makeCtrl<QLabel>(*this, this, i_labelId, i_label), row, 1);
        grid->addWidget(i_field, row++, 2, 1, 9);
    };
    addTextRow(EIP_SUBJECT_LABEL_CTRLID, "Betreff: ", makeCtrl<QLineEdit>(*this, this, EIP_SUBJECT_CTRLID));
    addTextRow(EIP_LOCATION_LABEL_CTRLID, locationLabelStrs[0],
               makeCtrl<QLineEdit>(*this, this, EIP_LOCATION_CTRLID));
    auto* notes = makeCtrl<QTextEdit>(*this, this, EIP_NOTE_CTRLID);
    // Pasted formatting is dropped, so the notes remain plain text.
    notes->setAcceptRichText(false);
    // Tab moves on to the next control and is not typed into the notes.
    notes->setTabChangesFocus(true);
    notes->setFixedHeight(notes->fontMetrics().lineSpacing() * 4 + 10);
    addTextRow(EIP_NOTE_LABEL_CTRLID, "Notizen: ", notes);

    // The start and the end row: label, weekday, date (picker or day, month, year), time switch
    // or end switch, time (picker or hour, minute) and the placeholders over the pickers.
    struct DateRow {
        int labelId;
        const char* label;
        int weekdayId, pickerId, holderId, dayId, monthId, yearId, checkId, timePickerId, timeHolderId, hourId,
            minuteId;
        const char* checkText;
    };
    const DateRow dateRows[] = {
        {EIP_START_LABEL_CTRLID, "Start:", EIP_START_WEEKDAY_CTRLID, EIP_START_DATE_PICKER_CTRLID, 0,
         EIP_START_DAY_CTRLID, EIP_START_MONTH_CTRLID, EIP_START_YEAR_CTRLID, EIP_START_TIME_CHECK_CTRLID,
         EIP_START_TIME_PICKER_CTRLID, EIP_START_TIME_HOLDER_CTRLID, EIP_START_HOUR_CTRLID, EIP_START_MINUTE_CTRLID,
         "um"},
        {EIP_END_LABEL_CTRLID, "Ende:", EIP_END_WEEKDAY_CTRLID, EIP_END_DATE_PICKER_CTRLID, EIP_END_DATE_HOLDER_CTRLID,
         EIP_END_DAY_CTRLID, EIP_END_MONTH_CTRLID, EIP_END_YEAR_CTRLID, EIP_END_CHECK_CTRLID,
         EIP_END_TIME_PICKER_CTRLID, EIP_END_TIME_HOLDER_CTRLID, EIP_END_HOUR_CTRLID, EIP_END_MINUTE_CTRLID, ""},
    };
    for (const DateRow& dateRow : dateRows) {
        int column = 1;
        // The end row has its check box in front of the label, both in column 1; the start row has
        // its box behind the date, in a column of its own.
        if (dateRow.checkId == EIP_END_CHECK_CTRLID) {
            auto* endRow = new QHBoxLayout;
            endRow->addWidget(makeCtrl<QCheckBox>(*this, this, dateRow.checkId));
            endRow->addWidget(makeCtrl<QLabel>(*this, this, dateRow.labelId, dateRow.label));
            grid->addLayout(endRow, row, column++);
        } else {
            grid->addWidget(makeCtrl<QLabel>(*this, this, dateRow.labelId, dateRow.label), row, column++);
        }
        auto* weekday = makeReadOnlyField(*this, this, dateRow.weekdayId);
        // The width is fixed at three wide letters, so a changing weekday text does not move the
        // dates.
        weekday->setFixedWidth(weekday->fontMetrics().horizontalAdvance(QStringLiteral("MMM")));
        grid->addWidget(weekday, row, column++);
        auto* dates = new QHBoxLayout;
        QDateEdit* datePicker = makeCtrl<DatePicker>(*this, this, dateRow.pickerId);
        dates->addWidget(datePicker);
        // Id 0 stands for no placeholder, as in the start row, whose date has no switch.
        if (dateRow.holderId != 0)
            dates->addWidget(makeHolder(*this, this, dateRow.holderId, datePicker));
        dates->addWidget(makeNumberField(*this, this, dateRow.dayId, 2));
        dates->addWidget(makeNumberField(*this, this, dateRow.monthId, 2));
        dates->addWidget(makeNumberField(*this, this, dateRow.yearId, 4));
        // The columns are label 1, weekday 2 and dates 3 to 5. After this call column is 4, the
        // next step makes it 6 for the start's check box, and the times take 7 and 8.
        grid->addLayout(dates, row, column++, 1, 3);
        column += 2;
        if (dateRow.checkId == EIP_START_TIME_CHECK_CTRLID)
            grid->addWidget(makeCtrl<QCheckBox>(*this, this, dateRow.checkId, dateRow.checkText), row, column);
        // Advanced in the end row too, although column 6 is empty there, so that both time groups
        // stand below each other.
        ++column;
        auto* times = new QHBoxLayout;
        QTimeEdit* timePicker = makeTimePicker(*this, this, dateRow.timePickerId);
        times->addWidget(timePicker);
        times->addWidget(makeHolder(*this, this, dateRow.timeHolderId, timePicker));
        times->addWidget(makeNumberField(*this, this, dateRow.hourId, 2));
        times->addWidget(makeNumberField(*this, this, dateRow.minuteId, 2));
        grid->addLayout(times, row++, column, 1, 2);
    }
    grid->addWidget(makeCtrl<QCheckBox>(*this, this, EIP_ALL_DAY_CHECK_CTRLID, "Ganztägiger Termin"_w1252), row++, 1,
                    1, 5);
    grid->addWidget(makeLabel(*this, this, EIP_DATE_CHANGE_LINE_CTRLID,
                              "Teilterminhinweis bei Ser.Evts: dynamisch gesetzt"),
                    row++, 1, 1, 10);

    auto* reminder = new QHBoxLayout;
    reminder->addWidget(makeCtrl<QCheckBox>(*this, this, EIP_REMINDER_CHECK_CTRLID, "Erinnerung (*) mit Vorlaufzeit:"));
    reminder->addWidget(makeNumberField(*this, this, EIP_LEAD_TIME_CTRLID, 6));
    // Built directly, so it has to be registered by hand; without addCtrl it could not be reached
    // by its id.
    auto* spin = new ui::UpDownButtons(this);
    addCtrl(EIP_LEAD_TIME_SPIN_CTRLID, spin);
    reminder->addWidget(spin);
    reminder->addWidget(makeDropDownList(*this, this, EIP_LEAD_TIME_UNIT_CTRLID,
                                         {"Minute(n)", "Stunde(n)", "Tag(e)", "Woche(n)", "Monat(e)"}));
    reminder->addWidget(makeCtrl<QLabel>(*this, this, EIP_NEXT_REMINDER_CTRLID), 1);
    grid->addLayout(reminder, row++, 1, 1, 10);

    auto* style = new QHBoxLayout;
    style->addWidget(makeCtrl<QLabel>(*this, this, EIP_STYLE_LABEL_CTRLID, "Hervorhebung"));
    style->addWidget(makeDropDownList(*this, this, EIP_STYLE_LIST_CTRLID,
                                      {getStyleName(0), getStyleName(1), getStyleName(2), getStyleName(3)}));
    for (const int id : {EIP_STYLE_G_CTRLID, EIP_STYLE_N_CTRLID, EIP_STYLE_F_CTRLID, EIP_STYLE_Y_CTRLID})
        style->addWidget(makeCtrl<QPushButton>(*this, this, id));
    style->addStretch(1);
    grid->addLayout(style, row++, 1, 1, 10);

    // std::pair turns each literal into a const char*, so texts of different length form one
    // element type, which the braced list needs.
    for (const auto& [id, text] :
         {std::pair{EIP_PRIVATE_CHECK_CTRLID, "Event ist privat: verbergen"},
          std::pair{EIP_SERIES_CHECK_CTRLID, "Event ist ein Standard-Serientermin"},
          std::pair{EIP_BIRTHDAY_CHECK_CTRLID, "Event ist ein Geburtstag oder Jahrestag"},
          std::pair{EIP_DIRECT_INPUT_CHECK_CTRLID, "Direkte Datum- und Uhrzeit-Eingabe statt Date Picker"}})
        grid->addWidget(makeCtrl<QCheckBox>(*this, this, id, text), row++, 1, 1, 10);

    auto* hint = new QHBoxLayout;
    // The line takes the spare width, which keeps the X at the right edge even while the text is
    // empty.
    hint->addWidget(makeLabel(*this, this, EIP_HINT_LINE_CTRLID, ""), 1);
    hint->addWidget(makeCtrl<QPushButton>(*this, this, EIP_CLOSE_HINT_CTRLID, "X"));
    grid->addLayout(hint, row++, 1, 1, 10);
    auto* notice = new QHBoxLayout;
    notice->addWidget(makeLabel(*this, this, EIP_NOTICE_LINE_CTRLID, ""), 1);
    notice->addWidget(makeCtrl<QPushButton>(*this, this, EIP_NOTICE_INFO_CTRLID, "Info"));
    notice->addWidget(makeCtrl<QPushButton>(*this, this, EIP_CLOSE_NOTICE_CTRLID, "X"));
    grid->addLayout(notice, row++, 1, 1, 10);

    auto* buttons = new QHBoxLayout;
    const std::pair<int, std::string_view> buttonTexts[] = {
        {EIP_RESET_TEXTS_CTRLID, " Texte zurücksetzen "_w1252},
        {EIP_CLEAR_TEXTS_CTRLID, " Texte löschen "_w1252},
        {EIP_DELETE_CTRLID, " Event löschen "_w1252},
        {EIP_INPUT_SETTINGS_CTRLID, "Termin-Eingabe-Einstellungen"},
        {EIP_QUICK_ENTRY_INFO_CTRLID, "Info zur Schnelleingabe"}};
    for (const auto& [id, text] : buttonTexts)
        buttons->addWidget(makeCtrl<QPushButton>(*this, this, id, text));
    // Takes the spare width, so the buttons keep their size and stay on the left.
    buttons->addStretch(1);
    grid->addLayout(buttons, row++, 1, 1, 10);
    // By now row is one past the last used row; this empty row takes the spare height and keeps
    // the others together at the top.
    grid->setRowStretch(row, 1);
}

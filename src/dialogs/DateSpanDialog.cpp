/*
 * Runs a dialog that collects two dates, each from a calendar or a text field. The constructor
 * builds the controls and ties both inputs of a column to the same member, so firstDate and
 * secondDate follow whichever changed last. The owner may call setDates before opening;
 * onInitDialog then fills empty dates with today, and onOk closes only after the checks pass.
 */
#include "dialogs/DateSpanDialog.h"

#include "dialogs/CtrlFactory.h"
#include "dialogs/DateEntry.h"
#include "messages/DialogFontSizes.h"
#include "settings/CfgVars.h"
#include "settings/SettingsDates.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

CDate dateOrToday(const CDate& i_date)
{
    return i_date.isNullDate() ? readToday() : i_date;
}

}  // namespace

DateSpanDialog::DateSpanDialog() : QorDialogBase(180, FRAME_CTRLID)
{
    inputKind = DATE_INKIND;
    dateEntryMode = CfgVars::dateInputMode;
    buildTemplate();
}

void DateSpanDialog::setDates(const CDate& i_a, const CDate& i_b)
{
    // Written as a negated "less than" so that equal dates keep the order in which they were
    // passed.
    const bool inOrder = !(i_b < i_a);
    firstDate = inOrder ? i_a : i_b;
    secondDate = inOrder ? i_b : i_a;
}

void DateSpanDialog::buildTemplate()
{
    setWindowTitle(QStringLiteral("Zeitspanne zwischen 2 Events berechnen"));
    auto* page = new QGridLayout(this);
    page->addWidget(makeIconLabel(), 0, 0, Qt::AlignTop);

    QFrame* panel = makePanel(*this, this, FRAME_CTRLID);
    auto* grid = new QGridLayout(panel);
    grid->addWidget(
        makeCtrl<QCheckBox>(*this, panel, DATE_MODE_SWITCH_CTRLID, "Schnelleingabe als Text statt Date Picker"), 0, 0,
        1, 2);
    int column = 0;
    // Each tuple describes one column. The last element is the address of the member that the
    // column's handlers write to, which stays valid because the handlers belong to this same
    // dialog object.
    for (const auto& [labelId, label, calendarId, editId, date] :
         {std::tuple{DSD_FIRST_LABEL_CTRLID, "Datum des 1. Events:", CALENDAR1_CTRLID, INPUT_CTRLID, &firstDate},
          std::tuple{DSD_SECOND_LABEL_CTRLID, "Datum des 2. Events:", CALENDAR2_CTRLID, DATE2_CTRLID, &secondDate}}) {
        grid->addWidget(makeLabel(*this, panel, labelId, label), 1, column);
        QCalendarWidget* calendar = makeMonthCalendar(*this, panel, calendarId);
        connect(calendar, &QCalendarWidget::selectionChanged, this, [this, calendar, date] {
            const QDate picked = calendar->selectedDate();
            *date = CDate(picked.day(), picked.month(), picked.year());
        });
        grid->addWidget(calendar, 2, column);
        auto* edit = makeCtrl<QLineEdit>(*this, panel, editId);
        connect(edit, &QLineEdit::textChanged, this, [this, editId, date] { *date = getDateFromEdit(*this, editId); });
        grid->addWidget(edit, 3, column);
        ++column;
    }
    grid->setRowStretch(4, 1);
    page->addWidget(panel, 0, 1);

    page->addLayout(makeOkCancelRow(*this, this), 1, 1);
}

void DateSpanDialog::onInitDialog()
{
    setupFontsAndStdCtrls(0, getInputDlgPointSize(), 0);
    // The casts give the list a single element type; the ids come from two different enums, from
    // which the loop could not deduce one.
    for (const int id : {static_cast<int>(OK_CTRLID), static_cast<int>(CANCEL_CTRLID),
                         static_cast<int>(DSD_FIRST_LABEL_CTRLID), static_cast<int>(DSD_SECOND_LABEL_CTRLID)})
        applyCtrlFont(id);
    // The base's date1 and date2 get the same values as the dialog's own dates, before
    // applyDateEntryMode sets up the entry.
    firstDate = date1 = dateOrToday(firstDate);
    secondDate = date2 = dateOrToday(secondDate);
    applyDateEntryMode();
    setCtrlText(OK_CTRLID, "Berechnen");
    QorDialogBase::onInitDialog();
    sizeToTemplate(358, 188);
}

void DateSpanDialog::onOk()
{
    // A failed check returns with okPressed untouched and the dialog still open. In calendar mode
    // (1) the second text field is not checked.
    if (!validateInputField())
        return;
    // The owner computes with both dates: a second typed date passes the checks of the first, which
    // refuse a year too large to count days with.
    if (dateEntryMode != 1 && !validateDateInput(getTypedDate(getCtrlText(DATE2_CTRLID)), false))
        return;
    okPressed = true;
    IdDialog::onOk();
}

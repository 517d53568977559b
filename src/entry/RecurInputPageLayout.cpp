// The controls of the recurrence page and their places.
#include "entry/RecurInputPage.h"

#include "dialogs/CtrlFactory.h"
#include "entry/EntryCtrlIds.h"
#include "entry/PageCtrls.h"
#include "event/EventUnitWords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The longest text of a last part-event: one over the end of a year, under the widest weekday name.
const QString widestLastDateText = QStringLiteral("Mo, 28.12.2026 - Mo, 04.01.2027");

}  // namespace

// Lays out two nested grids: an outer one with the picture in column 0 and everything else in
// column 1, and one inside the group box for the rule. Each control is created under its id, and
// the checks of this page read and write the fields by these ids, not by pointers.
void RecurInputPage::buildControls()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(makePagePicture(*this, this), 0, 0, 4, 1, Qt::AlignTop);
    int row = 0;
    // Fills rows 0 to 3, which matches the picture's span of four rows; a further field would need
    // a larger span there.
    for (const int id : {RIP_SUBJECT_CTRLID, RIP_HEADER_A_CTRLID, RIP_HEADER_B_CTRLID, RIP_PART_EVENT_CTRLID})
        grid->addWidget(makeReadOnlyField(*this, this, id), row++, 1);

    auto* group = makeCtrl<QGroupBox>(*this, this, RIP_GROUP_CTRLID);
    auto* rule = new QGridLayout(group);
    rule->addWidget(makeCtrl<QCheckBox>(*this, group, RIP_SERIES_CHECK_CTRLID, "Der Termin ist ein Serientermin"), 0, 0,
                    1, 6);
    rule->addWidget(makeCtrl<QLabel>(*this, group, RIP_INTERVAL_LABEL_CTRLID, "Alle"), 1, 0);
    // The limit set below is 32767 characters, which is also QLineEdit's own default.
    QLineEdit* interval = makeNumberField(*this, group, RIP_INTERVAL_CTRLID, 4);
    // Any number of digits: OK tells a too large interval by its range message.
    interval->setMaxLength(std::numeric_limits<std::int16_t>::max());
    rule->addWidget(interval, 1, 1);
    rule->addWidget(makeDropDownList(*this, group, RIP_UNIT_CTRLID, getDateUnitListTexts()), 1, 2);
    // This radio button and the two below share the group box as their parent, and Qt makes
    // sibling radio buttons exclusive, so no button group is needed.
    rule->addWidget(makeCtrl<QRadioButton>(*this, group, RIP_NO_END_RADIO_CTRLID, "Ohne Ende"), 2, 0, 1, 2);

    rule->addWidget(makeCtrl<QRadioButton>(*this, group, RIP_COUNT_RADIO_CTRLID, "Begrenzte Anzahl: "), 3, 0);
    rule->addWidget(makeNumberField(*this, group, RIP_COUNT_CTRLID, maxCountDigits), 3, 1);
    rule->addWidget(makeCtrl<QLabel>(*this, group, RIP_COUNT_LABEL_CTRLID, "Mal"), 3, 2);
    rule->addWidget(makeCtrl<QLabel>(*this, group, RIP_LAST_DATE_LABEL1_CTRLID, "Datum des letzten Teiltermins:"), 3,
                    3);
    // Both fields for a last occurrence are sized by the same widest text, so a span over the end
    // of a year fits in either.
    rule->addWidget(makeReadOnlyFieldFor(*this, group, RIP_COUNT_LAST_DATE_CTRLID, widestLastDateText), 3, 4, 1, 2);

    rule->addWidget(makeCtrl<QLabel>(*this, group, RIP_DATE_FORMAT_LABEL_CTRLID, "Format TT.MM.JJJJ:"), 4, 1);
    rule->addWidget(makeCtrl<QRadioButton>(*this, group, RIP_UNTIL_RADIO_CTRLID, "Bis Datum: *)"), 5, 0);
    auto* untilDate = makeCtrl<QLineEdit>(*this, group, RIP_UNTIL_DATE_CTRLID);
    // Ten characters are exactly TT.MM.JJJJ: eight digits and two dots.
    untilDate->setMaxLength(10);
    rule->addWidget(untilDate, 5, 1, 1, 2);
    rule->addWidget(makeCtrl<QLabel>(*this, group, RIP_LAST_DATE_LABEL2_CTRLID, "Datum des letzten Teiltermins:"), 5,
                    3);
    rule->addWidget(makeReadOnlyFieldFor(*this, group, RIP_UNTIL_LAST_DATE_CTRLID, widestLastDateText), 5, 4, 1, 2);
    rule->addWidget(makeLabel(*this, group, RIP_UNTIL_NOTE_CTRLID,
                              "*) Alle Teiltermine, die vor oder an diesem Datum beginnen, werden noch dargestellt."),
                    6, 0, 1, 6);
    auto* birthdayNote =
        makeLabel(*this, group, RIP_BIRTHDAY_NOTE_CTRLID, "bei Geburtstagen\nautomatisch gesetzt");
    // A disabled label is drawn greyed, which sets this remark apart from the labels of the
    // fields.
    birthdayNote->setEnabled(false);
    rule->addWidget(birthdayNote, 1, 4);
    // Column 5 takes the spare width, so columns 0 to 4 are not stretched. The two fields for the
    // last occurrence span columns 4 and 5 and therefore grow with the page.
    rule->setColumnStretch(5, 1);
    grid->addWidget(group, row++, 1);

    grid->addWidget(makeLabel(*this, this, RIP_NOTE_CTRLID,
                              "HINWEIS: Die obersten 4 Felder dieser Seite sind reine Anzeige-Felder"),
                    row, 1);
    // The empty row below the note takes the spare height and keeps the contents at the top.
    grid->setRowStretch(row + 1, 1);
}

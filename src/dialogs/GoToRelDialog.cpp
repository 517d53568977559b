/*
 * Lets the user pick or type a start date and add a count, a unit and a direction. onInitDialog
 * prepares the date entry and labels, exchangeData shows the stored distance, and onOk reads the
 * fields back and has GoToRelChecks test them. The owner should use the public fields only when
 * okPressed is set, since a refused target leaves the refused values in them.
 */
#include "dialogs/GoToRelDialog.h"

#include "dialogs/CtrlFactory.h"
#include "messages/DialogFontSizes.h"
#include "dialogs/GoToRelChecks.h"
#include "event/EventUnitWords.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"
#include "settings/SettingsDates.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The position is the value of dirIdx: 0 forwards, 1 backwards.
constexpr std::array<std::string_view, 2> dirNames{"vorwärts"_w1252, "rückwärts"_w1252};

}  // namespace

GoToRelDialog::GoToRelDialog() : QorDialogBase(181, FRAME_CTRLID)
{
    setTitleStr("Gehe zu relativem Datum");
    inputKind = DATE_INKIND;
    // Starts with the kind of date entry kept in the settings; 1 means the calendar.
    dateEntryMode = CfgVars::dateInputMode;
    buildTemplate();
}

void GoToRelDialog::buildTemplate()
{
    setWindowTitle(QStringLiteral("Dialog"));
    auto* page = new QGridLayout(this);

    QFrame* panel = makePanel(*this, this, FRAME_CTRLID);
    auto* column = new QVBoxLayout(panel);
    column->addWidget(
        makeCtrl<QCheckBox>(*this, panel, DATE_MODE_SWITCH_CTRLID, "Schnelleingabe als Text statt Date Picker"));
    // Both labels are made empty, because the owner sets their texts after construction;
    // onInitDialog fills them in.
    column->addWidget(makeLabel(*this, panel, GRD_LABEL1_CTRLID, ""));
    // Calendar and text field are both built, so the entry mode can change without rebuilding the
    // page.
    column->addWidget(makeMonthCalendar(*this, panel, CALENDAR1_CTRLID));
    column->addWidget(makeCtrl<QLineEdit>(*this, panel, INPUT_CTRLID));
    column->addWidget(makeLabel(*this, panel, GRD_LABEL2_CTRLID, ""));
    auto* distance = new QHBoxLayout;
    auto* count = makeCtrl<QLineEdit>(*this, panel, GRD_COUNT_CTRLID);
    // Allows digits only, so no sign can be typed, but an empty field passes as well. The
    // validator belongs to the field and is deleted with it.
    count->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), count));
    distance->addWidget(count);
    distance->addWidget(makeDropDownList(*this, panel, GRD_UNIT_CTRLID, getDateUnitListTexts()));
    directionCombo = makeDropDownList(*this, panel, GRD_DIRECTION_CTRLID, {dirNames.begin(), dirNames.end()});
    distance->addWidget(directionCombo);
    column->addLayout(distance);
    column->addStretch(1);
    page->addWidget(panel, 0, 0);
    page->addWidget(makeIconLabel(), 0, 1, Qt::AlignTop);

    page->addLayout(makeOkCancelRow(*this, this), 1, 0, 1, 2);
}

void GoToRelDialog::onInitDialog()
{
    setupFontsAndStdCtrls(0, getInputDlgPointSize(), 0);
    // The casts give the braced list one element type, which the range-based loop needs; the next
    // list gets by without them because its numbers share one enum.
    for (const int id : {static_cast<int>(OK_CTRLID), static_cast<int>(CANCEL_CTRLID),
                         static_cast<int>(GRD_LABEL1_CTRLID), static_cast<int>(GRD_LABEL2_CTRLID)})
        applyCtrlFont(id);
    for (const int id : {GRD_COUNT_CTRLID, GRD_UNIT_CTRLID, GRD_DIRECTION_CTRLID})
        applyEditFont(id);
    // Without a given start the step counts from today, which is shown.
    date1 = startDate.isNullDate() ? readToday() : startDate;
    // Follows the setting of date1, so the entry starts from the date chosen above.
    applyDateEntryMode();
    setCtrlText(GRD_LABEL1_CTRLID, label1Str);
    setCtrlText(GRD_LABEL2_CTRLID, label2Str);
    if (!titleText.empty())
        setCaption(titleText);
    // The focus goes to the control that matches the entry mode.
    focusCtrl(dateEntryMode == 1 ? CALENDAR1_CTRLID : INPUT_CTRLID);
    QorDialogBase::onInitDialog();
    sizeToTemplate(357, 220);
}

void GoToRelDialog::exchangeData(bool i_save)
{
    if (i_save) {
        // Only the direction is taken here; onOk reads start, unit and count itself because they
        // need checking.
        dirIdx = directionCombo->currentIndex();
        return;
    }
    setCtrlText(GRD_COUNT_CTRLID, intToStr(numUnits));
    setCtrlText(GRD_UNIT_CTRLID, getDateUnitText(2, dateUnit, 0));
    // Any value other than 1 shows as forwards, so the index stays within the two names.
    setCtrlText(GRD_DIRECTION_CTRLID, dirNames[dirIdx == 1 ? 1 : 0]);
}

bool GoToRelDialog::takeStartDate()
{
    if (dateEntryMode == 1) {
        startDate = getInputDate();
        return true;
    }
    // When the typed text is refused, startDate keeps its earlier value.
    return readGoToRelStart(getCtrlText(INPUT_CTRLID), startDate);
}

void GoToRelDialog::onOk()
{
    if (!takeStartDate())
        return;
    // The unit is recognised by its word in the list, not by its position.
    dateUnit = parseDateUnitWord(getCtrlText(GRD_UNIT_CTRLID));
    numUnits = readGoToRelCount(getCtrlText(GRD_COUNT_CTRLID));
    // The direction is read from the list itself, because dirIdx still holds the old value until
    // exchangeData saves.
    if (!checkGoToRelTarget(startDate, numUnits, dateUnit, directionCombo->currentIndex()))
        return;
    okPressed = true;
    IdDialog::onOk();
}

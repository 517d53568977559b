/*
 * Holds the state and control handling that the dialogs share. Owners set texts and flags;
 * setupFontsAndStdCtrls makes the fonts and shows or enables controls by those flags, and
 * exchangeStdCtrls copies texts and ticks to the controls and back. Dates live either in text
 * fields or in calendars: applyDateEntryMode picks the view at the start and onDateInputModeToggle
 * carries the dates across. On OK, the check for inputKind decides whether the dialog may end.
 */
#include "dialogs/QorDialogBase.h"

#include "dialogs/DateEntry.h"
#include "dialogs/MsgBoxSizing.h"
#include "messages/OpenDialogCount.h"
#include "foundation/ScreenMetrics.h"
#include "qtplatform/UiColour.h"
#include "qtplatform/UiFont.h"
#include "settings/CfgVars.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>

#include <algorithm>

// The scheme is computed once, from the palette's Base colour at construction, so a later palette
// change does not alter it. The open-dialog count raised here is lowered in the destructor.
QorDialogBase::QorDialogBase(int i_templateId, int i_highlightId1, int i_highlightId2, int i_highlightId3,
                             int i_highlightId4)
    : templateId(i_templateId),
      scheme(computeDialogSchemeColours(ui::toColourRef(QApplication::palette().color(QPalette::Base)))),
      highlightCtrlIds{i_highlightId1, i_highlightId2, i_highlightId3, i_highlightId4}
{
    raiseOpenDialogCount();
    onCommand(CHECKBOX1_CTRLID, [this] { onCheckBox1Clicked(); });
    // Both numbers stand for check box 0: firstCheckBoxId picks the one the dialog really has.
    onCommand(MSG_CHECKBOX_CTRLID, [this] { onCheckBox1Clicked(); });
    onCommand(CHECKBOX2_CTRLID, [this] { onCheckBox2Clicked(); });
    onCommand(DATE_MODE_SWITCH_CTRLID, [this] { onDateInputModeToggle(); });
}

QorDialogBase::~QorDialogBase()
{
    lowerOpenDialogCount();
}

void QorDialogBase::setLabel1Text(std::string i_text)
{
    label1Text = std::move(i_text);
    label1Shown = true;
}

void QorDialogBase::setLabel2Text(std::string i_text)
{
    label2Text = std::move(i_text);
    label2Shown = true;
}

// An empty text does not take back checkBoxPresent, so a box that once had a text still counts as
// present. i_index must be 0 to 5; it is not checked.
void QorDialogBase::setCheckBoxText(int i_index, std::string i_text)
{
    checkBoxText[i_index] = std::move(i_text);
    if (!checkBoxText[i_index].empty())
        checkBoxPresent[i_index] = true;
}

// Looks at the controls that exist at the moment of the call, so the dialog's controls must be
// built first.
int QorDialogBase::firstCheckBoxId() const
{
    return hasCtrl(CHECKBOX1_CTRLID) ? CHECKBOX1_CTRLID : MSG_CHECKBOX_CTRLID;
}

QLabel* QorDialogBase::makeIconLabel()
{
    // Scales 32 pixels from 96 dots per inch: 120 gives 40 and 144 gives 48. Multiplying before
    // the integer division keeps the fraction from being lost early.
    const int size = 32 * screenDpiX / 96;
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    auto* label = new QLabel(this);
    label->setPixmap(icon.pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

int QorDialogBase::calcFontHeight(int i_mode, int i_points, int i_shrink, std::string& o_face) const
{
    return fonts.calcFontHeight(templateId, i_mode, i_points, i_shrink, o_face);
}

bool QorDialogBase::setupFontsAndStdCtrls(int i_mode, int i_points, int i_shrink)
{
    std::string face;
    // Also fills face, so it has to run before the font is made.
    const int height = calcFontHeight(i_mode, i_points, i_shrink, face);
    editFont = ui::makeFont(height, 400, face);
    ctrlFont = editFont;

    if (label1Shown)
        enableCtrl(LABEL1_CTRLID, true);
    if (label2Shown)
        enableCtrl(LABEL2_CTRLID, true);
    if (hasInputField)
        enableCtrl(INPUT_CTRLID, !inputDisabled);

    for (std::size_t i = 0; i < checkBoxIds.size(); ++i) {
        const int id = i == 0 ? firstCheckBoxId() : checkBoxIds[i];
        showCtrl(id, checkBoxPresent[i]);
        enableCtrl(id, checkBoxEnabled[i]);
    }
    if (hasInputField)
        focusCtrl(INPUT_CTRLID);
    return true;
}

CDate QorDialogBase::getCalendarDate(int i_id) const
{
    const auto* calendar = qobject_cast<const QCalendarWidget*>(ctrl(i_id));
    // The cast also yields null when the control is of another kind, so a dialog without this
    // calendar gets nullDate.
    if (calendar == nullptr)
        return nullDate;
    const QDate picked = calendar->selectedDate();
    if (!picked.isValid())
        return nullDate;
    return {picked.day(), picked.month(), picked.year()};
}

void QorDialogBase::setCalendarDate(int i_id, const CDate& i_date)
{
    auto* calendar = qobject_cast<QCalendarWidget*>(ctrl(i_id));
    // A null date leaves the calendar's selection as it was.
    if (calendar != nullptr && !i_date.isNullDate())
        calendar->setSelectedDate(QDate(i_date.getYear(), i_date.getMonth(), i_date.getDay()));
}

void QorDialogBase::showDateFields(bool i_calendars)
{
    calendarShown = i_calendars;
    showCtrl(CALENDAR1_CTRLID, i_calendars);
    showCtrl(CALENDAR2_CTRLID, i_calendars);
    showCtrl(INPUT_CTRLID, !i_calendars);
    showCtrl(DATE2_CTRLID, !i_calendars);
    // While the calendars show, exchangeStdCtrls thereby leaves inputText and the hidden field
    // alone.
    hasInputField = !i_calendars;
}

// Uses ctrlFont, so setupFontsAndStdCtrls must have run before.
void QorDialogBase::applyDateEntryMode()
{
    applyCtrlFont(INPUT_CTRLID);
    applyCtrlFont(DATE2_CTRLID);

    if (inputKind == TEXT_INKIND) {
        calendarShown = false;
        hasInputField = true;
        showCtrl(CALENDAR1_CTRLID, false);
    } else if (dateEntryMode == 1) {
        showDateFields(true);
        setCalendarDate(CALENDAR1_CTRLID, date1);
        setCalendarDate(CALENDAR2_CTRLID, date2);
    } else {
        showDateFields(false);
        // The input text is put into the field again when the dialog fills its controls.
        if (inputText.empty())
            inputText = getDateFieldText(date1);
        // A text already in inputText wins over date1; the second field is filled from date2.
        setCtrlText(INPUT_CTRLID, inputText);
        setCtrlText(DATE2_CTRLID, getDateFieldText(date2));
    }

    const bool offerSwitch = inputKind == DATE_INKIND;
    showCtrl(DATE_MODE_SWITCH_CTRLID, offerSwitch);
    if (offerSwitch)
        setCtrlChecked(DATE_MODE_SWITCH_CTRLID, CfgVars::dateInputMode == 0);
}

// Needs a layout to be set. The width is settled first because the height of wrapped text depends
// on it: with a template of 400 by 300 pixels, a layout minimum of 450 and a height of 320 needed
// at that width, the dialog becomes 450 by 320.
void QorDialogBase::sizeToTemplate(int i_dluWidth, int i_dluHeight)
{
    const WindowSize templateSize = templateSizeToPixels(i_dluWidth, i_dluHeight);
    QLayout* const dialogLayout = layout();
    // Brings the layout up to date, so that the sizes asked for below reflect the present texts
    // and fonts.
    dialogLayout->activate();
    const int width = std::max(templateSize.width, dialogLayout->totalMinimumSize().width());
    const int needed = dialogLayout->hasHeightForWidth() ? dialogLayout->totalHeightForWidth(width)
                                                         : dialogLayout->totalSizeHint().height();
    resize(width, std::max(templateSize.height, needed));
}

void QorDialogBase::onDateInputModeToggle()
{
    // Both fields and both calendars are read before anything is shown or hidden; toggleDateEntry
    // works on this copy, and only the pair for the new mode is written back.
    DateEntryFields fields;
    fields.text1 = getCtrlText(INPUT_CTRLID);
    fields.text2 = getCtrlText(DATE2_CTRLID);
    fields.calendar1 = getCalendarDate(CALENDAR1_CTRLID);
    fields.calendar2 = getCalendarDate(CALENDAR2_CTRLID);
    toggleDateEntry(fields);

    dateEntryMode = fields.dateEntryMode;
    showDateFields(dateEntryMode == 1);
    if (dateEntryMode == 1) {
        setCalendarDate(CALENDAR1_CTRLID, fields.calendar1);
        setCalendarDate(CALENDAR2_CTRLID, fields.calendar2);
    } else {
        setCtrlText(INPUT_CTRLID, fields.text1);
        setCtrlText(DATE2_CTRLID, fields.text2);
    }
    // What the user types next belongs into the date entry just switched on, not to the switch; a
    // typed date replaces the one shown.
    focusCtrl(dateEntryMode == 1 ? CALENDAR1_CTRLID : INPUT_CTRLID);
    if (auto* field = qobject_cast<QLineEdit*>(ctrl(INPUT_CTRLID)); field != nullptr && dateEntryMode != 1)
        field->selectAll();
}

bool QorDialogBase::onCheckBoxClicked(int i_index)
{
    // Flips the stored state instead of reading the control, which relies on exchangeStdCtrls
    // having set the control from the same array.
    checkBoxChecked[i_index] = !checkBoxChecked[i_index];
    checkBoxClicked[i_index] = true;
    anyCheckBoxClicked = true;
    return checkBoxChecked[i_index];
}

bool QorDialogBase::onCheckBox1Clicked()
{
    return onCheckBoxClicked(0);
}

bool QorDialogBase::onCheckBox2Clicked()
{
    return onCheckBoxClicked(1);
}

void QorDialogBase::exchangeStdCtrls(bool i_save)
{
    if (i_save) {
        for (std::size_t i = 0; i < checkBoxIds.size(); ++i) {
            // Boxes that are not present keep the state their owner gave them.
            if (checkBoxPresent[i])
                checkBoxChecked[i] = isCtrlChecked(i == 0 ? firstCheckBoxId() : checkBoxIds[i]);
        }
        if (hasInputField)
            inputText = getCtrlText(INPUT_CTRLID);
        return;
    }

    setCaption(titleText);
    if (label1Shown)
        setCtrlText(LABEL1_CTRLID, label1Text);
    if (label2Shown)
        setCtrlText(LABEL2_CTRLID, label2Text);
    if (label3Shown)
        setCtrlText(LABEL3_CTRLID, label3Text);
    for (std::size_t i = 0; i < checkBoxIds.size(); ++i) {
        if (!checkBoxPresent[i])
            continue;
        const int id = i == 0 ? firstCheckBoxId() : checkBoxIds[i];
        setCtrlText(id, checkBoxText[i]);
        setCtrlChecked(id, checkBoxChecked[i]);
    }
    if (hasInputField)
        setCtrlText(INPUT_CTRLID, inputText);
}

CDate QorDialogBase::getInputDate() const
{
    if (inputKind == DATE_INKIND && dateEntryMode == 1)
        return getCalendarDate(CALENDAR1_CTRLID);
    return getTypedDate(getCtrlText(INPUT_CTRLID));
}

// Text and date are stored before they are checked, so inputText or inputDate can hold an entry
// that was refused. The result is what onOk goes by.
bool QorDialogBase::validateInputField()
{
    switch (inputKind) {
    case TEXT_INKIND:
        inputText = getCtrlText(INPUT_CTRLID);
        return validateTextInput(inputText, allowEmptyText);
    case DATE_INKIND:
        inputDate = getInputDate();
        return validateDateInput(inputDate, dateEntryMode == 1);
    case UINT32_INKIND:
        return validateUint32Input(getCtrlText(INPUT_CTRLID), uint32Value);
    default:
        return false;
    }
}

void QorDialogBase::onOk()
{
    // A refused entry keeps the dialog open and okPressed unset; dialogs without an input kind
    // skip the check, which would return false for them.
    if (inputKind != NO_INKIND && !validateInputField())
        return;
    // Set before the base call, so that code run while the dialog ends can already see it.
    okPressed = true;
    IdDialog::onOk();
}

void QorDialogBase::setCtrlFont(int i_id, int i_kind, int i_max)
{
    QFont& font = i_kind == 0 ? msgFont : msgFont2;
    bool& made = i_kind == 0 ? msgFontMade : msgFont2Made;
    // i_max counts only for the first call of a kind: after a call with 20, one with 30 still gets
    // the font made for 20.
    if (!made) {
        font = ui::makeFont(computeMsgFontHeight(i_max), fonts.fontDesc.weight, globalDlgFontDesc.face);
        made = true;
    }
    IdDialog::setCtrlFont(i_id, font);
}

ui::CtlColours QorDialogBase::handleCtlColor(int i_id, ui::CtlKind i_kind)
{
    return chooseDialogCtlColours(i_id, i_kind, highlightCtrlIds, ctlColorMode, scheme);
}

CDate getDateFromEdit(const ui::IdDialog& i_dialog, int i_id)
{
    return getDateFromFieldText(i_dialog.getCtrlText(i_id));
}

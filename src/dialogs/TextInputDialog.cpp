/*
 * Builds one form for both text and date entry: the constructor creates the input field as well as
 * the month calendar, and onInitDialog applies the entry mode, then the field's width, then the
 * focus, which goes to the calendar when dateEntryMode is 1 and otherwise to the field. Widgets
 * are registered by control number, and the later font and focus calls use these numbers.
 */
#include "dialogs/TextInputDialog.h"

#include "messages/DialogFontSizes.h"
#include "dialogs/CtrlFactory.h"
#include "dialogs/MsgBoxSizing.h"
#include "foundation/ScreenMetrics.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TextInputDialog::TextInputDialog() : QorDialogBase(165, FRAME_CTRLID)
{
    inputKind = TEXT_INKIND;
    hasInputField = true;
    ctlColorMode = 1;
    for (std::size_t i = 0; i < checkBoxIds.size(); ++i) {
        onCommand(checkBoxIds[i], [this, i] {
            // Flips the stored state instead of reading the widget, so checkBoxChecked[i] must
            // match what the box shows when the dialog opens. Two clicks bring the state back to
            // where it was, but anyBoxChanged stays true.
            checkBoxChecked[i] = !checkBoxChecked[i];
            anyBoxChanged = true;
        });
    }
    buildTemplate();
}

void TextInputDialog::buildTemplate()
{
    setWindowTitle(QStringLiteral("Eingabe"));
    auto* grid = new QGridLayout(this);

    // Ten pixels at 96 dpi, scaled and rounded down: 144 dpi gives 15, 120 dpi gives 12.
    const int spacing = 10 * screenDpiX / 96;
    grid->setContentsMargins(spacing, spacing, spacing, spacing);
    grid->setSpacing(spacing);
    grid->addWidget(makeIconLabel(), 0, 0, Qt::AlignTop | Qt::AlignLeft);

    auto* frame = new QFrame(this);
    addCtrl(FRAME_CTRLID, frame);
    auto* column = new QVBoxLayout(frame);
    for (int id : {LABEL1_CTRLID, LABEL2_CTRLID}) {
        auto* label = new QLabel(frame);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        addCtrl(id, label);
        column->addWidget(label);
    }
    auto* edit = new QLineEdit(frame);
    addCtrl(INPUT_CTRLID, edit);
    inputRow = new QHBoxLayout;
    inputRow->addWidget(edit, 1);
    // An empty item at index 1 of the row; applyInputWidth gives it the share that the field
    // leaves free.
    inputRow->addStretch(0);
    column->addLayout(inputRow);
    column->addWidget(makeMonthCalendar(*this, frame, CALENDAR1_CTRLID));
    auto* label3 = new QLabel(frame);
    label3->setTextFormat(Qt::PlainText);
    addCtrl(LABEL3_CTRLID, label3);
    column->addWidget(label3);
    for (int id : checkBoxIds) {
        auto* box = new QCheckBox(frame);
        box->hide();
        addCtrl(id, box);
        column->addWidget(box);
    }
    auto* dateSwitch = new QCheckBox(QStringLiteral("Schnelleingabe als Text statt Date Picker"), frame);
    addCtrl(DATE_MODE_SWITCH_CTRLID, dateSwitch);
    column->addWidget(dateSwitch);
    column->addStretch(1);
    grid->addWidget(frame, 0, 1);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    for (QPushButton* button : {ok, cancel})
        button->setMinimumWidth(getTemplateButtonWidth() + 24);
    addCtrl(ui::IDOK_DLGRESULT, ok);
    addCtrl(ui::IDCANCEL_DLGRESULT, cancel);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 1);
}

void TextInputDialog::onInitDialog()
{
    setupFontsAndStdCtrls(0, getInputDlgPointSize(), 0);
    for (int id : {static_cast<int>(ui::IDOK_DLGRESULT), static_cast<int>(ui::IDCANCEL_DLGRESULT),
                   static_cast<int>(LABEL1_CTRLID), static_cast<int>(LABEL2_CTRLID)})
        applyCtrlFont(id);
    for (int id : checkBoxIds)
        applyCtrlFont(id);
    applyEditFont(INPUT_CTRLID);
    enableCtrl(LABEL1_CTRLID, true);
    applyDateEntryMode();
    applyInputWidth();
    focusCtrl(dateEntryMode == 1 ? CALENDAR1_CTRLID : INPUT_CTRLID);
    QorDialogBase::onInitDialog();
    sizeToTemplate(400, 228);
}

void TextInputDialog::applyInputWidth()
{
    if (inputWidthPercent <= 0)
        return;
    // A field wider than its row would run out of the frame.
    const int share = std::min(inputWidthPercent, 100);
    // The two stretches add up to 100: a share of 30 gives 30 to 70, and 150 is cut to 100 to 0.
    // With the default of 0 this is not reached, and the field keeps the whole row.
    inputRow->setStretch(0, share);
    inputRow->setStretch(1, 100 - share);
}

void TextInputDialog::exchangeData(bool i_save)
{
    exchangeStdCtrls(i_save);
}

void TextInputDialog::onCancel()
{
    // Cleared as well, so that a true value left from earlier cannot pass for a confirmation.
    okPressed = false;
    cancelPressed = true;
    endDialog(ui::IDCANCEL_DLGRESULT);
}

/*
 * Lets the user enter one period, either relative to today as counts and units or absolute as two
 * dates, for a caller whose case in the constructor picks the texts and the settings group. The
 * member span is the shared state: exchangeData(false) writes it to the controls, and
 * validateSpanInput checks the typed counts or dates and takes them back into it. The units come
 * in separately through readUnitBoxes, when saving and before applying. Toggling the mode and
 * loading a group change span first and then refill the controls from it.
 */
#include "dialogs/AbsRelTimeSpanDialog.h"

#include "dialogs/CColorButton.h"
#include "dialogs/CtrlFactory.h"
#include "dialogs/DateEntry.h"
#include "dialogs/InfoButton.h"
#include "dialogs/TimeSpanChecks.h"
#include "dialogs/TimeSpanTexts.h"
#include "event/EventUnitWords.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/SettingsDates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int exportPeriodCaptionTextNum = 117;
// A mid grey whose three colour bytes are equal, so the order of red and blue does not matter.
constexpr std::uint32_t formatHintColour = 0x808080;

}  // namespace

AbsRelTimeSpanDialog::AbsRelTimeSpanDialog(TimeSpanCaller i_caller)
    : QorDialogBase(167, TSD_REL_PANEL_CTRLID, TSD_ABS_PANEL_CTRLID),
      dlgMode(i_caller == TimeSpanCaller::PrintRange ? 1 : 0)
{
    // The print case points loadApplySettings at the list group, while the list case keeps the
    // default PRINT_SPAN_GROUP, so each of the two loads from and writes to the settings of the
    // other. Texts that a case does not set stay empty, and their hint labels then show nothing.
    switch (i_caller) {
    case TimeSpanCaller::PrintRange:
        setTitleStr(std::string(printSpanCaptionStr));
        load1HintStr = printSpanLoad1HintStr;
        load2HintStr = printSpanLoad2HintStr;
        applyHintStr = printSpanApplyHintStr;
        loadApplySettings = LIST_SPAN_GROUP;
        break;
    case TimeSpanCaller::ListInterval:
        setTitleStr(std::string(listSpanCaptionStr));
        load2HintStr = listSpanLoad2HintStr;
        applyHintStr = listSpanApplyHintStr;
        break;
    case TimeSpanCaller::ExportPeriod:
        setTitleStr(theStringMgr().getStr(exportPeriodCaptionTextNum));
        doHideLoadApplyBtns = true;
        break;
    }
    // Start value for a caller that does not call setSpan: a period of one day, today.
    span.startDate = readToday();
    span.endDate = span.startDate;

    onCommand(TSD_REL_CHECK_CTRLID, [this] { onRelAbsToggle(); });
    onCommand(TSD_ABS_CHECK_CTRLID, [this] { onRelAbsToggle(); });
    onCommand(TSD_LOAD_FOR_PRINT_CTRLID, [this] { onLoadForCurrentPrint(); });
    onCommand(TSD_LOAD_CTRLID, [this] { onLoadSettings(); });
    onCommand(TSD_APPLY_CTRLID, [this] { onApplySettings(); });
    onCommand(TSD_PRINT_INFO_CTRLID,
              [] { showMsgBoxDialog(printSpanInfoTitleStr, printSpanInfoStr, 780, 615, true, true, NORMAL_MBKIND); });
    onCommand(TSD_REL_INFO_CTRLID,
              [] { showMsgBoxDialog(relSpanInfoTitleStr, relSpanInfoStr, 800, 600, true, true, NORMAL_MBKIND); });
    buildTemplate();
}

void AbsRelTimeSpanDialog::buildTemplate()
{
    // Placeholder only; onInitDialog sets the real caption when titleText is not empty.
    setWindowTitle(QStringLiteral("Wird dynamisch gesetzt"));
    auto* page = new QGridLayout(this);
    page->addWidget(makeIconLabel(), 0, 0, Qt::AlignTop);
    page->addWidget(buildRelativePanel(), 0, 1);
    page->addWidget(buildAbsolutePanel(), 0, 2);
    // The rows lie below the two panels, in columns 1 and 2, and leave the icon column free.
    page->addLayout(buildLoadApplyRows(), 1, 1, 1, 2);
    page->setColumnStretch(1, 1);
    page->setColumnStretch(2, 1);
}

QWidget* AbsRelTimeSpanDialog::buildRelativePanel()
{
    QFrame* panel = makePanel(*this, this, TSD_REL_PANEL_CTRLID);
    auto* grid = new QGridLayout(panel);
    grid->addWidget(
        makeCtrl<QCheckBox>(*this, panel, TSD_REL_CHECK_CTRLID, "Anzeigeintervall RELATIV\num akt. Datum herum"), 0, 0,
        1, 3);
    int row = 1;
    // The two passes fill grid rows 1 (before) and 2 (after) and leave row at 3, so the Info
    // button lands in row 3 and the stretch in row 4.
    for (const auto& [labelId, label, countId, unitId] :
         {std::tuple{TSD_BEFORE_LABEL_CTRLID, "Anzeige-Intervall\nvor akt. Datum:", TSD_NUM_BEFORE_CTRLID,
                     TSD_UNIT_BEFORE_CTRLID},
          std::tuple{TSD_AFTER_LABEL_CTRLID, "Anzeige-Intervall\nnach akt. Datum:", TSD_NUM_AFTER_CTRLID,
                     TSD_UNIT_AFTER_CTRLID}}) {
        grid->addWidget(makeCtrl<QLabel>(*this, panel, labelId, label), row, 0);
        auto* count = makeCtrl<QLineEdit>(*this, panel, countId);
        // Wide enough for a sign and five digits in the font the box has at this point.
        count->setMinimumWidth(count->fontMetrics().horizontalAdvance(QStringLiteral("-99999")));
        grid->addWidget(count, row, 1);
        grid->addWidget(makeDropDownList(*this, panel, unitId, getDateUnitListTexts()), row, 2);
        ++row;
    }
    relInfoButton = makeCtrl<CColorButton>(*this, panel, TSD_REL_INFO_CTRLID, "Info");
    grid->addWidget(relInfoButton, row, 2);
    grid->setRowStretch(row + 1, 1);
    return panel;
}

QWidget* AbsRelTimeSpanDialog::buildAbsolutePanel()
{
    QFrame* panel = makePanel(*this, this, TSD_ABS_PANEL_CTRLID);
    auto* grid = new QGridLayout(panel);
    grid->addWidget(
        makeCtrl<QCheckBox>(*this, panel, TSD_ABS_CHECK_CTRLID, "Anzeigeintervall ABSOLUT\ndurch Datum vorgegeben"), 0,
        0, 1, 2);
    grid->addWidget(makeLabel(*this, panel, TSD_START_LABEL_CTRLID, "Startdatum:"), 1, 0);
    grid->addWidget(makeCtrl<QLineEdit>(*this, panel, TSD_START_CTRLID), 1, 1);
    grid->addWidget(makeLabel(*this, panel, TSD_END_LABEL_CTRLID, "Enddatum:"), 2, 0);
    grid->addWidget(makeCtrl<QLineEdit>(*this, panel, TSD_END_CTRLID), 2, 1);
    grid->addWidget(makeLabel(*this, panel, TSD_FORMAT_CTRLID, "Format:\n\"tt.mm.jj\" oder \"tt.mm.jjjj\""), 3, 0, 1,
                    2);
    printInfoButton = makeCtrl<CColorButton>(*this, panel, TSD_PRINT_INFO_CTRLID, "Info");
    grid->addWidget(printInfoButton, 4, 1);
    grid->setRowStretch(5, 1);
    return panel;
}

QLayout* AbsRelTimeSpanDialog::buildLoadApplyRows()
{
    auto* rows = new QGridLayout;
    int row = 0;
    // The list in braces needs tuples of one type, so the plain "Laden" texts are wrapped as
    // string_view to match the _w1252 literal.
    for (const auto& [buttonId, text, hintId] :
         {std::tuple{TSD_LOAD_FOR_PRINT_CTRLID, std::string_view("Laden"), TSD_LOAD1_HINT_CTRLID},
          std::tuple{TSD_LOAD_CTRLID, std::string_view("Laden"), TSD_LOAD2_HINT_CTRLID},
          std::tuple{TSD_APPLY_CTRLID, "Übernehmen"_w1252, TSD_APPLY_HINT_CTRLID}}) {
        rows->addWidget(makeCtrl<QPushButton>(*this, this, buttonId, text), row, 0);
        rows->addWidget(makeLabel(*this, this, hintId, ""), row, 1);
        ++row;
    }
    auto* ok = makeCtrl<QPushButton>(*this, this, OK_CTRLID, "OK");
    ok->setDefault(true);
    // OK and "Abbrechen" share rows 0 and 1 with the first two button rows; column 1 takes the
    // spare width, which keeps them at the right edge.
    rows->addWidget(ok, 0, 2);
    rows->addWidget(makeCtrl<QPushButton>(*this, this, CANCEL_CTRLID, "Abbrechen"), 1, 2);
    rows->setColumnStretch(1, 1);
    return rows;
}

void AbsRelTimeSpanDialog::onInitDialog()
{
    setupFontsAndStdCtrls(0, 12, 0);
    for (const int id :
         {TSD_REL_CHECK_CTRLID, TSD_NUM_BEFORE_CTRLID, TSD_UNIT_BEFORE_CTRLID, TSD_NUM_AFTER_CTRLID,
          TSD_UNIT_AFTER_CTRLID, TSD_ABS_CHECK_CTRLID, TSD_START_CTRLID, TSD_END_CTRLID, TSD_BEFORE_LABEL_CTRLID,
          TSD_AFTER_LABEL_CTRLID, TSD_START_LABEL_CTRLID, TSD_END_LABEL_CTRLID, TSD_LOAD2_HINT_CTRLID,
          TSD_APPLY_HINT_CTRLID, TSD_LOAD1_HINT_CTRLID, TSD_LOAD_FOR_PRINT_CTRLID, TSD_LOAD_CTRLID, TSD_APPLY_CTRLID})
        applyCtrlFont(id);
    applyCtrlFont(OK_CTRLID);
    applyCtrlFont(CANCEL_CTRLID);
    setupInfoButtons();

    setCtrlText(TSD_LOAD2_HINT_CTRLID, load2HintStr);
    setCtrlText(TSD_APPLY_HINT_CTRLID, applyHintStr);
    setCtrlText(TSD_LOAD1_HINT_CTRLID, load1HintStr);
    // Uses span.isRelative, so the owner has to call setSpan before the dialog is shown.
    enableSpanCtrls();
    // loadApplySettings is LIST_SPAN_GROUP for the print caller alone, so this test amounts to
    // asking for print mode.
    enableCtrl(TSD_LOAD_FOR_PRINT_CTRLID, loadApplySettings == LIST_SPAN_GROUP);
    // The hint labels need no hiding here, because the export case leaves their texts empty.
    if (doHideLoadApplyBtns) {
        for (const int id : {TSD_LOAD_FOR_PRINT_CTRLID, TSD_LOAD_CTRLID, TSD_APPLY_CTRLID})
            showCtrl(id, false);
    }
    if (!titleText.empty())
        setCaption(titleText);
    QorDialogBase::onInitDialog();
    sizeToTemplate(380, 208);
}

void AbsRelTimeSpanDialog::setupInfoButtons()
{
    // The Info button of the mode is the bright one; the other is hidden.
    const bool printMode = dlgMode == 1;
    CColorButton* shown = printMode ? printInfoButton : relInfoButton;
    CColorButton* hidden = printMode ? relInfoButton : printInfoButton;
    setInfoButtonColours(*shown);
    // The hover colours repeat the normal ones, so this button would not change under the mouse.
    hidden->setColors(0x404040, 0x909090, 0x404040, 0x909090);
    shown->show();
    hidden->hide();
    showCtrl(TSD_LOAD1_HINT_CTRLID, printMode);
    if (!printMode)
        showCtrl(TSD_LOAD_FOR_PRINT_CTRLID, false);
}

// Makes one side of the dialog editable, following span.isRelative and not the check boxes. Code
// that changes span.isRelative has to call this as well, as onRelAbsToggle and showLoadedValues
// do.
void AbsRelTimeSpanDialog::enableSpanCtrls()
{
    for (const int id : {TSD_NUM_BEFORE_CTRLID, TSD_NUM_AFTER_CTRLID, TSD_UNIT_BEFORE_CTRLID, TSD_UNIT_AFTER_CTRLID})
        enableCtrl(id, span.isRelative);
    enableCtrl(TSD_START_CTRLID, !span.isRelative);
    enableCtrl(TSD_END_CTRLID, !span.isRelative);
}

// Saving does not read the count and date boxes, because validateSpanInput has already put their
// checked values into span when onOk goes on. In absolute mode the count boxes are not read at
// all, so the export settings get the counts span held before: with numBefore at 7, preIvalExport
// becomes 7.
void AbsRelTimeSpanDialog::exchangeData(bool i_save)
{
    if (i_save) {
        span.isRelative = isCtrlChecked(TSD_REL_CHECK_CTRLID);
        readUnitBoxes();
        // Every OK keeps the counts for the export period.
        CfgVars::preIvalExport = span.numBefore;
        CfgVars::postIvalExport = span.numAfter;
        markSettingsChanged();
        return;
    }
    setCtrlText(TSD_NUM_BEFORE_CTRLID, intToStr(span.numBefore));
    setCtrlText(TSD_NUM_AFTER_CTRLID, intToStr(span.numAfter));
    setCtrlText(TSD_START_CTRLID, getDateFieldText(span.startDate));
    setCtrlText(TSD_END_CTRLID, getDateFieldText(span.endDate));
    // The two boxes are set as opposites, so exactly one is ticked after a refill, whichever of
    // them was clicked.
    setCtrlChecked(TSD_REL_CHECK_CTRLID, span.isRelative);
    setCtrlChecked(TSD_ABS_CHECK_CTRLID, !span.isRelative);
    setCtrlText(TSD_UNIT_BEFORE_CTRLID, getDateUnitText(2, span.unitBefore, 0));
    setCtrlText(TSD_UNIT_AFTER_CTRLID, getDateUnitText(2, span.unitAfter, 0));
}

// Units travel as words: the lists show unit texts, and parseDateUnitWord turns the shown word
// back into the unit.
void AbsRelTimeSpanDialog::readUnitBoxes()
{
    span.unitBefore = parseDateUnitWord(getCtrlText(TSD_UNIT_BEFORE_CTRLID));
    span.unitAfter = parseDateUnitWord(getCtrlText(TSD_UNIT_AFTER_CTRLID));
}

// Takes a count from its box into io_count. If the text is refused, io_count stays as it was and
// the box shows it again: with 7 stored, a refused entry turns back into "7" after the message.
bool AbsRelTimeSpanDialog::takeCount(int i_id, int& io_count)
{
    const std::optional<int> count = parseSpanCount(getCtrlText(i_id));
    if (!count) {
        showSpanCountRangeMsg();
        setCtrlText(i_id, intToStr(io_count));
        return false;
    }
    io_count = *count;
    return true;
}

bool AbsRelTimeSpanDialog::readRelativeSpan(CDate& o_start, CDate& o_end)
{
    // The second count is read only when the first was accepted, so one failed check shows one
    // message. A first count that was accepted stays in span even if the second is refused.
    if (!takeCount(TSD_NUM_BEFORE_CTRLID, span.numBefore) || !takeCount(TSD_NUM_AFTER_CTRLID, span.numAfter))
        return false;
    o_start = readToday();
    // The count before today is negated to go back in time: 3 before and 5 after move the two
    // dates by -3 and +5 units. The units are read from the lists, since span gets them only in
    // readUnitBoxes and may still hold older ones.
    o_start.moveByDateUnits(-span.numBefore, parseDateUnitWord(getCtrlText(TSD_UNIT_BEFORE_CTRLID)));
    o_end = readToday();
    o_end.moveByDateUnits(span.numAfter, parseDateUnitWord(getCtrlText(TSD_UNIT_AFTER_CTRLID)));
    return true;
}

bool AbsRelTimeSpanDialog::readAbsoluteSpan(CDate& o_start, CDate& o_end)
{
    o_start = readSpanDateText(getCtrlText(TSD_START_CTRLID));
    // A null start date passes here without a message, so that the format message below covers a
    // null date in either box. A start date that is not null but invalid gets its message from
    // isValidWithMsg, and the cursor goes back to its box.
    if (!o_start.isNullDate() && !o_start.isValidWithMsg(true)) {
        focusCtrl(TSD_START_CTRLID);
        return false;
    }
    o_end = readSpanDateText(getCtrlText(TSD_END_CTRLID));
    if (o_start.isNullDate() || o_end.isNullDate()) {
        showSpanDateFormatMsg();
        return false;
    }
    if (!o_end.isValidWithMsg(true)) {
        focusCtrl(TSD_END_CTRLID);
        return false;
    }
    return true;
}

// Reads the side that span.isRelative selects and has checkSpanDates judge the resulting dates.
// For a relative period the dates serve this check only; what is kept are the counts, which
// takeCount has already stored.
bool AbsRelTimeSpanDialog::validateSpanInput()
{
    CDate start;
    CDate end;
    const bool read = span.isRelative ? readRelativeSpan(start, end) : readAbsoluteSpan(start, end);
    if (!read || !checkSpanDates(start, end, dlgMode))
        return false;
    // Stored only after the check has passed, so refused dates leave the previous ones in span.
    if (!span.isRelative) {
        span.startDate = start;
        span.endDate = end;
    }
    return true;
}

// Handles a click on either check box, and each click flips the mode, even one on the box already
// ticked. The refill then brings the two boxes back in step with span.
void AbsRelTimeSpanDialog::onRelAbsToggle()
{
    span.isRelative = !span.isRelative;
    enableSpanCtrls();
    exchangeData(false);
}

void AbsRelTimeSpanDialog::onLoadForCurrentPrint()
{
    isLoadedForCurrentPrint = true;
    // The copy has to be made before the next step replaces span, or the printed period would be
    // lost.
    savedPrintSpan = span;
    span = *loadTimeSpanGroup(LIST_SPAN_GROUP);
    showLoadedValues();
}

void AbsRelTimeSpanDialog::onLoadSettings()
{
    // Without a loaded group span keeps its period, and the controls are refilled from that.
    if (const std::optional<TimeSpanSettings> loaded = loadTimeSpanGroup(loadApplySettings))
        span = *loaded;
    showLoadedValues();
}

// The loaded period may be of the other kind, so the enabled side is set anew before the values
// are shown.
void AbsRelTimeSpanDialog::showLoadedValues()
{
    enableSpanCtrls();
    enableCtrl(TSD_LOAD_CTRLID, false);
    exchangeData(false);
}

void AbsRelTimeSpanDialog::onApplySettings()
{
    // What is written is what the unit lists show.
    readUnitBoxes();
    // The order matters: validation puts the typed counts or dates into span, and only then is
    // span written to the group. If either step fails, no confirmation appears and the button
    // stays enabled for another try.
    if (!validateSpanInput() || !storeTimeSpanGroup(loadApplySettings, span))
        return;
    // The confirmation names the group written to, which is not the caller's own: the print dialog
    // reports the list period.
    showInfoMsgBox(theStringMgr().getStr(programNameTextNum),
                   loadApplySettings == LIST_SPAN_GROUP ? listSpanAppliedStr : printSpanAppliedStr);
    enableCtrl(TSD_APPLY_CTRLID, false);
}

// The base class step runs only after a successful check, which exchangeData relies on when it
// saves the counts.
void AbsRelTimeSpanDialog::onOk()
{
    if (validateSpanInput())
        QorDialogBase::onOk();
}

// The three hint labels take text and background from the scheme. The format label keeps the base
// class colours except for its grey text, and other controls are left to the base class.
ui::CtlColours AbsRelTimeSpanDialog::handleCtlColor(int i_id, ui::CtlKind i_kind)
{
    switch (i_id) {
    case TSD_LOAD1_HINT_CTRLID:
    case TSD_LOAD2_HINT_CTRLID:
    case TSD_APPLY_HINT_CTRLID: return {chooseStaticTextColour(0, scheme), scheme.dlgBgColour};
    case TSD_FORMAT_CTRLID: {
        ui::CtlColours colours = QorDialogBase::handleCtlColor(i_id, i_kind);
        colours.text = formatHintColour;
        return colours;
    }
    default: return QorDialogBase::handleCtlColor(i_id, i_kind);
    }
}

/*
 * Runs an options page from its first showing to the storing of its settings, and supplies the
 * handlers its controls share. Fonts and controls are made in onInitDialog; from then on
 * doDataExchange, written by the derived page, moves values between controls and working copies
 * each time the page is shown or left. onOk uses the same exchange, but with isApplyingOk set,
 * which makes it write the settings. Number fields are guarded by a validator during typing and by
 * a leave rule when they lose the focus. Some check box handlers write their setting at once and
 * repaint an open calendar.
 */
#include "options/OptionsPagesBase.h"

#include "dialogs/CtrlFactory.h"
#include "foundation/Cp1252.h"
#include "foundation/FlagHold.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/SettingsChangeFlags.h"
#include "messages/DialogFontSizes.h"
#include "options/WholeNumber.h"
#include "qtplatform/FocusLossWatch.h"
#include "qtplatform/UiColour.h"
#include "qtplatform/UiFont.h"
#include "qtplatform/UpDownButtons.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/DefaultFontFace.h"
#include "store/DocBase.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpressionValidator>
#include <QTimeEdit>

#include <algorithm>

bool optionsTouched = false;

namespace {

constexpr int pickerCtrlId = 33254;
constexpr int directFontCheckId = 1502;
constexpr int minimumPageWidth = 600;

// Evaluated once, in the constructor: the page keeps the colour in a const member, so a later
// change of the setting does not reach a page already made.
std::uint32_t computePageBgColour()
{
    return CfgVars::doShowColoredDialogs ? dialogColour : OptionsPagesBase::plainPageColour;
}

std::uint32_t computeEditBgColour()
{
    return CfgVars::doShowOsBgColorForEditFlds ? ui::toColourRef(QApplication::palette().color(QPalette::Base))
                                               : OptionsPagesBase::plainEditColour;
}

// i_input is the refused entry, i_value the value that stays in force; both are quoted so that the
// user sees what was dropped and what remains.
std::string makeRangeMessage(const std::string& i_input, int i_value, int i_min, int i_max, std::string_view i_unit,
                             std::string_view i_description)
{
    return "Die Eingabe \"" + i_input + "\" " + std::string(i_unit) + " " + std::string(i_description) +
           std::string(" liegt außerhalb des zulässigen Bereichs von ["_w1252) + intToStr(i_min) + "..." +
           intToStr(i_max) + "] !\n\nDer bisherige Wert \"" + intToStr(i_value) + "\" wird daher beibehalten.";
}

// Refuses a digit too many or another character as it is typed; a text pasted or dropped in that
// holds other characters passes, for the page's own rule on the field to judge.
class TypedDigitsValidator final : public QRegularExpressionValidator {
public:
    TypedDigitsValidator(const QRegularExpression& i_digits, QLineEdit* io_field)
        : QRegularExpressionValidator(i_digits, io_field)
    {
        // The filter sees a key press before the field handles it, so typing is already set when
        // the resulting text comes to validate.
        io_field->installEventFilter(this);
    }

    State validate(QString& io_input, int& io_pos) const override
    {
        const State state = QRegularExpressionValidator::validate(io_input, io_pos);
        if (state != Invalid || typing)
            return state;
        // Intermediate lets the text into the field, Invalid keeps it out. With three digits
        // allowed, a pasted "12a" gets in for the page to judge, while a pasted "1234" is refused
        // like a typed fourth digit.
        const bool onlyDigits = std::all_of(io_input.cbegin(), io_input.cend(),
                                            [](QChar i_char) { return i_char >= u'0' && i_char <= u'9'; });
        return onlyDigits ? Invalid : Intermediate;
    }

protected:
    bool eventFilter(QObject* i_watched, QEvent* i_event) override
    {
        // What a key press puts in is typed, but for a paste by key (Strg+V, Umschalt+Einfg).
        typing = i_event->type() == QEvent::KeyPress &&
                 !static_cast<const QKeyEvent*>(i_event)->matches(QKeySequence::Paste);
        return QRegularExpressionValidator::eventFilter(i_watched, i_event);
    }

private:
    bool typing = false;
};

}  // namespace

OptionsPagesBase::OptionsPagesBase(int i_templateId, int i_startIndex, int i_templatePoints)
    : templateId(i_templateId),
      startIndex(i_startIndex),
      pageBgColour(computePageBgColour()),
      editBgColour(computeEditBgColour())
{
    // About the width of the pages' templates, so that their texts wrap as there.
    setMinimumWidth(minimumPageWidth);
    // The template's font until the font settings ask for another one.
    setFont(ui::makeFont(-pointSizeToPixelHeight(i_templatePoints), 400, defaultFontFace));
}

void OptionsPagesBase::onInitDialog()
{
    initialised = true;
    // The first showing in a sheet's run: the next opening returns to the page opened last.
    CfgVars::lastUsedOptionsDlgTab = startIndex;
    // The order counts: setPageFonts reads fonts, and both it and applyCtlColours work on
    // registered controls, so fonts and controls must exist first. hasExchanged turns true only
    // after the controls hold the working copies.
    fonts = ui::makePageFonts(13);
    buildControls();
    if (CfgVars::mainDlgsFontSizeMode != 0)
        setPageFonts();
    applyCtlColours();
    doDataExchange(false);
    hasExchanged = true;
}

void OptionsPagesBase::onSetActive()
{
    doDataExchange(false);
}

// Before an OK has set isApplyingOk this only updates the working copies; the page's own exchange
// decides whether it may be left.
bool OptionsPagesBase::onKillActive()
{
    return doDataExchange(true);
}

void OptionsPagesBase::onOk()
{
    // A check refused before isApplyingOk: later page switches still store nothing.
    isInputValid = checkBeforeApplying();
    if (!isInputValid)
        return;
    isApplyingOk = true;
    // The result is not passed on: a page whose exchange refuses the input has to clear
    // isInputValid itself, as that flag is what getIsInputValid reports. isApplyingOk stays set
    // afterwards.
    doDataExchange(true);
}

void OptionsPagesBase::runFocusedLeaveRule()
{
    for (const auto& [id, rule] : leaveRules) {
        if (QWidget* field = ctrl(id); field != nullptr && field->hasFocus()) {
            runLeaveRule(id);
            return;
        }
    }
}

// A suppressed call returns true, so it does not count as a refusal. The id must have a rule,
// since at() throws for an unknown one.
bool OptionsPagesBase::runLeaveRule(int i_id)
{
    // The rule's own message box takes the focus from the field: that is no second leave.
    if (leaveRuleRunning || leaveRulesStopped)
        return true;
    const FlagHold running(leaveRuleRunning);
    return leaveRules.at(i_id)();
}

// The control must be registered before this call, otherwise the rule is silently dropped. Call it
// once per field: a second call replaces the rule but adds another watch, which would run it
// twice.
void OptionsPagesBase::addLeaveRule(int i_id, std::function<bool()> i_rule)
{
    QWidget* field = ctrl(i_id);
    if (field == nullptr)
        return;
    leaveRules[i_id] = std::move(i_rule);
    new FocusLossWatch(field, [this, i_id] { runLeaveRule(i_id); }, FocusLossWatch::Scope::withinWindowOnly);
}

QLineEdit* OptionsPagesBase::makeDigitsField(QWidget* i_parent, int i_id, int i_maxDigits, PastedText i_pasted)
{
    auto* field = new QLineEdit(i_parent);
    // Zero needs its own pattern, because "{0,0}" would admit no digit at all. The default of 9
    // digits ends at 999999999, which still fits an int.
    const QRegularExpression digits(i_maxDigits == anyNumberOfDigits
                                        ? QStringLiteral("[0-9]*")
                                        : QStringLiteral("[0-9]{0,%1}").arg(i_maxDigits));
    // The plain validator refuses other characters as they are typed and a paste that holds any.
    if (i_pasted == PastedText::passedToPage)
        field->setValidator(new TypedDigitsValidator(digits, field));
    else
        field->setValidator(new QRegularExpressionValidator(digits, field));
    addCtrl(i_id, field);
    return field;
}

OptionsPagesBase::SpinField OptionsPagesBase::makeSpinField(int i_fieldId, int i_maxDigits, int i_spinId,
                                                           std::function<void(int)> i_onStep, PastedText i_pasted)
{
    QLineEdit* field = makeDigitsField(this, i_fieldId, i_maxDigits, i_pasted);
    field->setMaximumWidth(40);
    field->setAlignment(Qt::AlignCenter);
    auto* spin = new ui::UpDownButtons(this);
    addCtrl(i_spinId, spin);
    spin->onStep = std::move(i_onStep);
    return {field, spin};
}

// The row has no parent yet, so the caller must put it into a layout; the widgets themselves
// already belong to the page. The closing stretch takes the spare width and keeps field, buttons
// and unit together.
QHBoxLayout* OptionsPagesBase::makeSpinFieldRow(int i_fieldId, int i_maxDigits, int i_spinId,
                                               std::function<void(int)> i_onStep, int i_unitId,
                                               std::string_view i_unit)
{
    const auto [field, spin] = makeSpinField(i_fieldId, i_maxDigits, i_spinId, std::move(i_onStep));
    QLabel* unit = makeLabel(*this, this, i_unitId, i_unit);
    unit->setWordWrap(false);
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addWidget(spin);
    row->addWidget(unit);
    row->addStretch(1);
    return row;
}

bool OptionsPagesBase::checkEditRangeOnKillFocus(int i_id, int& io_value, int i_min, int i_max,
                                                 std::string_view i_unit, std::string_view i_description)
{
    // The number stays a long long until the range test has passed, so the cast to int cannot cut
    // it. With a range of 1 to 60 and io_value 10, an entry of 75 is named in the message, the
    // field returns to 10 and io_value is untouched.
    const long long number = leadingNumber(getCtrlText(i_id));
    if (number >= i_min && number <= i_max) {
        io_value = static_cast<int>(number);
        return true;
    }
    showAppMsgBox(makeRangeMessage(std::to_string(number), io_value, i_min, i_max, i_unit, i_description), 670, 450);
    setCtrlText(i_id, intToStr(io_value));
    return false;
}

// o_values needs at least as many places as i_ids. On false the values before the failing field
// have already been written, so use the results only after true.
bool OptionsPagesBase::readWholeNumberFields(std::span<const int> i_ids, std::span<int> o_values)
{
    for (std::size_t i = 0; i < i_ids.size(); ++i) {
        const std::optional<int> number = parseWholeNumber(getCtrlText(i_ids[i]));
        if (!number) {
            showAppMsgBox("Bitte geben Sie eine ganze Zahl ein!", 540, 360);
            focusCtrl(i_ids[i]);
            return false;
        }
        o_values[i] = *number;
    }
    return true;
}

bool OptionsPagesBase::onSpinDeltaPos(int i_id, int& io_value, int i_min, int i_max, int i_delta)
{
    // A step starts from the number the user typed, not from the value last taken; a number too
    // long for the range stays outside it.
    const int typed = atoiStr(getCtrlText(i_id));
    // A 0 counts as no number while io_value is something else: an emptied field with io_value 5
    // steps up to 6.
    const int start = typed == 0 && io_value != 0 ? io_value : typed;
    // The subtraction turns -1 into a step up, and long long keeps it from overflowing at the ends
    // of int. In a range of 1 to 60, 59 becomes 60; the next step up gives 61, is refused, and the
    // field shows io_value again.
    const long long next = static_cast<long long>(start) - i_delta;
    if (next < i_min || next > i_max) {
        setCtrlText(i_id, intToStr(io_value));
        return false;
    }
    io_value = static_cast<int>(next);
    setCtrlText(i_id, intToStr(io_value));
    return true;
}

void OptionsPagesBase::onComboSelEndOk(int i_id, int& io_value)
{
    auto* list = qobject_cast<QComboBox*>(ctrl(i_id));
    if (list == nullptr)
        return;
    // An index of -1 means that nothing is chosen, and io_value then stays. Choosing the same
    // entry again does not mark the settings as changed.
    const int index = list->currentIndex();
    if (index < 0 || index >= list->count())
        return;
    if (index != io_value) {
        io_value = index;
        markSettingsChanged();
    }
}

// Callers use activeViewController and its getFwViewIfc() without further null tests once this is
// true, so all three conditions must stay.
bool OptionsPagesBase::isCalendarShown()
{
    return curDocBase != nullptr && activeViewController != nullptr &&
           activeViewController->getFwViewIfc() != nullptr;
}

void OptionsPagesBase::applySettingByToggle(bool& io_setting, bool i_value, void (ViewBase::*i_toggle)())
{
    // The toggle flips the setting and gives the view the refresh it needs for the new value
    // (arrays, layout, bars); a toggle that does not apply in the current view leaves it as it was.
    if (i_toggle != nullptr && io_setting != i_value && isCalendarShown())
        (activeViewController->*i_toggle)();
    // Without an open calendar or a toggle this is the only write; after a toggle that did flip
    // the setting it changes nothing.
    io_setting = i_value;
}

// Copy and setting are written together, so a later refill of the page shows the state already in
// force, and both precede the repaint, which is to draw the new value.
void OptionsPagesBase::applyCheckBoxAtOnce(bool& io_setting, int& io_copy, int i_id)
{
    io_copy = isCtrlChecked(i_id) ? 1 : 0;
    io_setting = io_copy != 0;
    refreshDocumentAndView(true, false);
    optionsTouched = true;
}

// Only mode 1 repaints; other modes just store. No working copy is involved, so the setting is
// changed without waiting for OK.
void OptionsPagesBase::applyCheckBoxIf(bool& io_setting, int i_id, int i_mode)
{
    io_setting = isCtrlChecked(i_id);
    if (i_mode == 1)
        refreshDocumentAndView(true, false);
    optionsTouched = true;
}

void OptionsPagesBase::refreshDocumentAndView(bool i_erase, bool i_rebuild)
{
    if (!isCalendarShown())
        return;
    // The arrays are rebuilt before the view is invalidated, as the repaint would otherwise still
    // draw from the old ones.
    if (i_rebuild)
        curDocBase->rebuildEventArrays(true, false);
    activeViewController->getFwViewIfc()->invalidateAllAndUpdate(i_erase);
}

void OptionsPagesBase::enableByDirectFontCheck(int i_id)
{
    enableCtrl(i_id, isCtrlChecked(directFontCheckId));
}

// Gives minutes since midnight, so 8:30 is 510 and the largest result is 1439. A page without the
// picker gets 0, the same as midnight.
int OptionsPagesBase::getTimeFromPicker() const
{
    const auto* picker = qobject_cast<const QTimeEdit*>(ctrl(pickerCtrlId));
    if (picker == nullptr)
        return 0;
    return picker->time().hour() * 60 + picker->time().minute();
}

// Any copy other than 0 checks the box, but reading back stores exactly 0 or 1.
void OptionsPagesBase::exchangeCheckBox(int i_id, int& io_copy, bool i_save)
{
    if (i_save)
        io_copy = isCtrlChecked(i_id) ? 1 : 0;
    else
        setCtrlChecked(i_id, io_copy != 0);
}

// The buttons need consecutive ids: with i_firstId 100 and io_choice 1, button 101 is checked.
// When reading back finds none checked, io_choice keeps its value.
void OptionsPagesBase::exchangeRadioGroup(int i_firstId, int i_count, int& io_choice, bool i_save)
{
    for (int i = 0; i < i_count; ++i) {
        if (!i_save)
            setCtrlChecked(i_firstId + i, i == io_choice);
        else if (isCtrlChecked(i_firstId + i))
            io_choice = i;
    }
}

// Register the buttons first, since ids without a button are skipped. Qt would otherwise treat all
// radio buttons of the same parent as one exclusive set.
void OptionsPagesBase::groupRadios(std::initializer_list<int> i_ids)
{
    auto* group = new QButtonGroup(this);
    for (const int id : i_ids) {
        if (auto* radio = qobject_cast<QAbstractButton*>(ctrl(id)))
            group->addButton(radio);
    }
}

void OptionsPagesBase::setDlgItemPageFont(std::initializer_list<int> i_ids)
{
    for (const int id : i_ids)
        setCtrlFont(id, fonts.page);
}

// At 12 points this gives the heading font while setDlgItemHeadingFont20 still gives the page
// font; from 13 on both give their heading fonts.
void OptionsPagesBase::setDlgItemHeadingFont18(int i_id)
{
    setCtrlFont(i_id, fonts.points > 11 ? fonts.heading18 : fonts.page);
}

void OptionsPagesBase::setDlgItemHeadingFont20(int i_id)
{
    setCtrlFont(i_id, fonts.points > 12 ? fonts.heading20 : fonts.page);
}

ui::CtlColours OptionsPagesBase::ctlColours(int i_id, ui::CtlKind i_kind) const
{
    if (i_kind == ui::EDIT_CTLKIND || (i_kind == ui::LISTBOX_CTLKIND && listsOnEditColour()))
        return {textColourOf(i_id), editBgColour};
    // Empty colours are returned for buttons, so neither the page's background nor a colour from
    // textColourOf is given to them.
    if (i_kind == ui::BUTTON_CTLKIND)
        return {};
    return {textColourOf(i_id), pageBgColour};
}

void OptionsPagesBase::applyCtlColours()
{
    // Qt does not paint a child widget's palette background unless this is on. Id 0 in the next
    // call stands for the page itself, and colourCtrls then needs the controls to be registered
    // already.
    setAutoFillBackground(true);
    applyColours(this, ui::DIALOG_CTLKIND, ctlColours(0, ui::DIALOG_CTLKIND));
    colourCtrls([this](int i_id, ui::CtlKind i_kind) { return ctlColours(i_id, i_kind); });
}

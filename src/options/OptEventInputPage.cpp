/*
 * Builds the options page for the defaults of a new event and moves values between its controls
 * and CfgVars. A box writes its setting on the click; duration and lead time are written while
 * typing, on a step and when the field is left. durationValue and leadTimeValue keep the number
 * accepted last, so a refused entry can be undone although typing has already changed the setting.
 * The start time is read from its picker in doDataExchange, which also takes the lead time once
 * more and then refills the fields unless OK is being applied.
 */
#include "options/OptEventInputPage.h"

#include "dialogs/CtrlFactory.h"
#include "qtplatform/TimeSpinPicker.h"
#include "event/EventTimes.h"
#include "event/EventUnitWords.h"
#include "event/LeadTimeLimit.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "options/WholeNumber.h"
#include "qtplatform/WrappingCheckBox.h"
#include "settings/CfgVars.h"
#include "settings/SharedLabels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <functional>

namespace {

using Page = OptEventInputPage;

// Both greys have three equal bytes, so they read the same whichever end of the number red stands
// at.
constexpr std::uint32_t darkNoteColour = 0x686868;
constexpr std::uint32_t greyNoteColour = 0x808080;
// A lead time taken as unsigned beyond this is no lead time (366 days in minutes).
constexpr int maxLeadTimeMinutes = 527040;

// The position is the stored unit: fillFields indexes this list with defaultUnitEvtDuration, and
// durationLimit counts the same way. The shown word goes back through parseShortTimeUnitWord, so
// order and wording must fit both.
const std::vector<std::string> durationUnitTexts{"Minute(n)", "Stunde(n)", "Tag(e)"};

// Ties a box to the setting it shows and changes; the pointer lets one click handler and one loop
// in fillFields serve the whole table.
struct AtOnceBox {
    int id;
    std::string_view caption;
    bool* setting;
};

// buildControls places these boxes by index: 0 above the start time, 1 to 3 below the duration, 4
// and 5 around the birthday label. Inserting or reordering an entry moves boxes on the page unless
// those indices are changed too.
const std::array<AtOnceBox, 6> atOnceBoxes{{
    {Page::hasTimeId,
     " \"um\"-Checkbox d.h. \"Uhrzeit vorhanden\"-Checkbox defaultmäßig angekreuzt?"_w1252,
     &CfgVars::defaultHasTime},
    {Page::coupleEndId,
     "Nachführung Terminende bei Verstellung Terminbeginn, so dass Termindauer konstant (empfohlen). Andernfalls "
     "unabhängige Einstellung des Beginns.\nDas Ende ist immer unabhängig einstellbar."_w1252,
     &CfgVars::doCoupleStartWithEndDt},
    {Page::coupleDateId,
     "Weiterzählen des Datums bei Verstellung der Uhrzeit über Tagesgrenze hinweg\n(Einstellung nur bei Eingabe "
     "über Date Picker relevant)"_w1252,
     &CfgVars::doCoupleTimeWithDatePicker},
    {Page::coupleHourId,
     "Weiterzählen der Stunde bei Verstellung der Minuten über Stundengrenze hinweg\n(Einstellung nur bei Eingabe "
     "über Date Picker relevant)"_w1252,
     &CfgVars::doCoupleMinuteWithHour},
    {Page::allDayId, " Termine ohne Uhrzeit und ohne Ende-Angabe defaultmäßig auf ganztägig setzen"_w1252,
     &CfgVars::doSetEvtsWithoutTimeToAllday},
    {Page::endFollowsStartId,
     "Nachführung oder Begrenzung Terminende, wenn Beginn > Ende (empfohlen)\n(Einstellung nur bei Eingabe über "
     "Date Picker relevant)"_w1252,
     &CfgVars::endDtFollowsStartDtOnExceed},
}};

// The texts are made with the same arguments (0, false) as leadTimeUnitText, so that a stored
// unit's text matches an entry of the list when it is selected by text.
std::vector<std::string> leadTimeUnitTexts()
{
    std::vector<std::string> texts;
    for (int unit = PRESPAN_UNIT_MIN; unit < PRESPAN_UNIT_NUM_ELEM; ++unit)
        texts.push_back(getPrespanUnitText(static_cast<PRESPAN_UNIT>(unit), 0, false));
    return texts;
}


void showDurationTooSmall()
{
    showMsgBoxDialog("Zahlenwert zu klein",
                     "Der Voreinstellwert für die Dauer eines Termins\nmuss einen positiven Wert größer Null "
                     "haben!"_w1252,
                     640, 427, true, true, NORMAL_MBKIND);
}

// Only tells the user; onDurationLeft puts the old value back. The 31 days, 744 hours and 44640
// minutes in the text are the limits of durationLimit written out, so both have to change
// together.
void showDurationTooLarge()
{
    showMsgBoxDialog("Zahlenwert zu groß"_w1252,
                     "Der Voreinstellwert für die Dauer eines Termins darf maximal 31 Tage betragen!\n\nDies "
                     "entspricht einer maximalen Dauer von 744 Stunden bzw. 44640 Minuten.\n\nDer eingegebene Wert "
                     "überschreitet diese Grenze und wird daher NICHT übernommen.\n\nDirekt im "
                     "Termin-Eingabe-Dialog können Sie für einzelne Termine selbstverständlich auch längere "
                     "Zeitspannen eingeben. Nur für den Voreinstellwert eben nicht."_w1252,
                     720, 480, true, true, NORMAL_MBKIND);
}

// The number fields take up to nine digits, as wide as they need.
constexpr int maxNumberDigits = 9;
constexpr int numberFieldWidth = 70;

}  // namespace

// The two fallback values start as copies of the stored settings, so a refusal has something to
// return to before anything was accepted.
OptEventInputPage::OptEventInputPage()
    : OptionsPagesBase(templateNumber, pageIndex, templatePoints),
      durationValue(CfgVars::defaultEvtDuration),
      leadTimeValue(CfgVars::alarmPreSpanDefault)
{
}

// The same span in each unit: 31 days * 24 = 744 hours, * 60 = 44640 minutes. A unit other than 0
// or 1 gets the smallest number, 31.
int OptEventInputPage::durationLimit(int i_unit)
{
    switch (i_unit) {
    case 0: return 44640;
    case 1: return 744;
    default: return 31;
    }
}

// The order of the statements is the order on the screen, because each row takes the running
// number in row and moves it on. Columns 0 to 2 hold field, up-down buttons and unit list, column
// 3 the label and the spare width.
void OptEventInputPage::buildControls()
{
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(3, 1);
    int row = 0;
    const auto addWide = [&](QWidget* i_ctrl) { grid->addWidget(i_ctrl, row++, 0, 1, 4); };
    const auto addBox = [&](std::size_t i_index) {
        const AtOnceBox& box = atOnceBoxes[i_index];
        addWide(makeCtrl<ui::WrappingCheckBox>(*this, this, box.id, box.caption));
        // The handler runs long after this method has returned, so it captures the index by value
        // and looks the box up again in the table; a captured row or box reference to a local
        // would dangle.
        onCommand(box.id, [this, i_index] {
            *atOnceBoxes[i_index].setting = isCtrlChecked(atOnceBoxes[i_index].id);
            markOptionsTouched();
        });
    };
    addWide(makeLabel(*this, this, titleId, "Voreinstellwerte für die Termin-Eingabe im Event-Eingabedialog"_w1252));
    addBox(0);

    auto* picker = makeCtrl<TimeSpinPicker>(*this, this, startTimeId);
    picker->setDisplayFormat(QStringLiteral("HH:mm"));
    picker->setAlignment(Qt::AlignRight);
    // The setting counts minutes from midnight: 510 gives 510 / 60 = 8 and 510 % 60 = 30, so
    // 08:30. fillFields does not touch the picker, so this is where it gets its value.
    picker->setTime(QTime(CfgVars::defaultSetTime / 60, CfgVars::defaultSetTime % 60));
    grid->addWidget(picker, row, 0, 1, 3);
    grid->addWidget(makeLabel(*this, this, startTimeLabelId, "Voreingestellte Uhrzeit für den Beginn eines Termins "_w1252),
                    row++, 3);

    // Shared by duration and lead time. The controls are registered under their ids here, which is
    // why the connections below, which fetch them with ctrl, have to come after the call.
    const auto addNumberRow = [&](int i_fieldId, int i_spinId, std::function<void(int)> i_onStep, int i_unitId,
                                  std::vector<std::string> i_units, int i_labelId, std::string_view i_label) {
        const auto [field, spin] = makeSpinField(i_fieldId, maxNumberDigits, i_spinId, std::move(i_onStep));
        field->setMaximumWidth(numberFieldWidth);
        grid->addWidget(field, row, 0);
        grid->addWidget(spin, row, 1);
        grid->addWidget(makeDropDownList(*this, this, i_unitId, std::move(i_units)), row, 2);
        grid->addWidget(makeLabel(*this, this, i_labelId, i_label), row++, 3);
    };
    addNumberRow(durationId, durationSpinId, [this](int i_step) { onDurationStep(i_step); }, durationUnitId,
                 durationUnitTexts, durationLabelId,
                 "Voreingestellte Dauer eines neuen Termins,\nsofern ein Terminende angegeben wird.");
    // textEdited is emitted for the user's typing only, so the setCtrlText calls of the handlers
    // do not come back into onDurationTyped.
    connect(static_cast<QLineEdit*>(ctrl(durationId)), &QLineEdit::textEdited, this, [this] { onDurationTyped(); });
    addLeaveRule(durationId, [this] { return onDurationLeft(); });
    connect(static_cast<QComboBox*>(ctrl(durationUnitId)), &QComboBox::activated, this,
            [this] { onDurationUnitChosen(); });
    for (std::size_t i = 1; i < 4; ++i)
        addBox(i);

    addNumberRow(leadTimeId, leadTimeSpinId, [this](int i_step) { onLeadTimeStep(i_step); }, leadTimeUnitId,
                 leadTimeUnitTexts(), leadTimeLabelId,
                 "Voreingestellte Vorlaufzeit der Erinnerung vor Terminfälligkeit"_w1252);
    connect(static_cast<QLineEdit*>(ctrl(leadTimeId)), &QLineEdit::textEdited, this, [this] { onLeadTimeTyped(); });
    addLeaveRule(leadTimeId, [this] { return onLeadTimeLeft(); });
    connect(static_cast<QComboBox*>(ctrl(leadTimeUnitId)), &QComboBox::activated, this,
            [this] { onLeadTimeUnitChosen(); });

    addBox(4);
    addWide(makeLabel(*this, this, allDayNoteId,
                      " Mehrtägige Termine ohne Uhrzeit dagegen (d.h. solche mit Ende-Angabe) werden immer auf "
                      "ganztägig gesetzt"_w1252));
    auto* birthdayLabels = makeDropDownList(*this, this, birthdayLabelId, locationLabelsForLists());
    connect(birthdayLabels, &QComboBox::activated, this,
            [this] { onComboSelEndOk(birthdayLabelId, CfgVars::locationLabelTextBirthdays); });
    grid->addWidget(birthdayLabels, row, 0, 1, 3);
    grid->addWidget(makeLabel(*this, this, birthdayLabelCaptionId,
                              "Anzeigetext für das Eingabefeld \"Ort\" bei Geburtstagen"_w1252),
                    row++, 3);
    addWide(makeLabel(*this, this, birthdayLabelNoteId,
                      "Legen Sie hier Ihre persönliche Interpretation des Feldes \"Ort\" bei Geburtstagen fest"_w1252));
    addBox(5);
    // The empty row after the last one takes the spare height and keeps the controls together at
    // the top.
    grid->setRowStretch(row, 1);
}

void OptEventInputPage::setPageFonts()
{
    setDlgItemPageFont({titleId, hasTimeId, startTimeLabelId, leadTimeLabelId, leadTimeUnitId, durationLabelId,
                        durationId, durationUnitId, coupleEndId, coupleDateId, coupleHourId, allDayId, birthdayLabelId,
                        birthdayLabelCaptionId, endFollowsStartId, startTimeId, leadTimeId});
}

// Applies a valid number at once but leaves durationValue alone, so onDurationLeft can still go
// back. With hours as unit and 5 accepted, typing 800 stores 8, then 80, and skips 800 because it
// is above 744.
void OptEventInputPage::onDurationTyped()
{
    const std::optional<int> typed = parseWholeNumber(getCtrlText(durationId));
    if (typed && *typed > 0 && *typed <= durationLimit(CfgVars::defaultUnitEvtDuration))
        CfgVars::defaultEvtDuration = *typed;
}

// Accepts the number by bringing setting and fallback to the same value, or refuses it with a
// message and returns false. In the example of 800 hours, the setting goes from 80 back to 5, and
// so does the field.
bool OptEventInputPage::onDurationLeft()
{
    const std::optional<int> typed = parseWholeNumber(getCtrlText(durationId));
    if (typed && *typed > 0 && *typed <= durationLimit(CfgVars::defaultUnitEvtDuration)) {
        durationValue = CfgVars::defaultEvtDuration = *typed;
        return true;
    }
    // An empty field or text that is no number also ends in the message for too small, since only
    // a positive number can be too large.
    if (typed && *typed > 0)
        showDurationTooLarge();
    else
        showDurationTooSmall();
    // What typing applied on the way goes too: the value accepted last returns.
    CfgVars::defaultEvtDuration = durationValue;
    setCtrlText(durationId, intToStr(durationValue));
    return false;
}

// A step that would leave the range is dropped, not cut to the limit: at 31 days, one up gives 32
// and nothing changes. An accepted step counts as accepted input, so durationValue moves along.
void OptEventInputPage::onDurationStep(int i_step)
{
    const int next = CfgVars::defaultEvtDuration + i_step;
    if (next < 1 || next > durationLimit(CfgVars::defaultUnitEvtDuration))
        return;
    durationValue = CfgVars::defaultEvtDuration = next;
    setCtrlText(durationId, intToStr(next));
    markOptionsTouched();
}

void OptEventInputPage::onDurationUnitChosen()
{
    // The number is kept as it stands, in the new unit.
    CfgVars::defaultUnitEvtDuration = parseShortTimeUnitWord(getCtrlText(durationUnitId));
}

// Reads the unit from the list, not from the setting; in onLeadTimeUnitChosen the two differ until
// the new unit is accepted.
int OptEventInputPage::shownLeadTimeUnit() const
{
    return parsePrespanUnitWord(getCtrlText(leadTimeUnitId));
}

// Zero is passed over while typing, although onLeadTimeLeft takes it: a 0 may just be the first
// digit. leadTimeValue stays as it is, for the way back.
void OptEventInputPage::onLeadTimeTyped()
{
    const std::optional<int> typed = parseWholeNumber(getCtrlText(leadTimeId));
    if (!typed || *typed <= 0)
        return;
    // Checked quietly here: the message comes when the field is left.
    if (*typed <= getMaxPrespanValue(shownLeadTimeUnit()))
        CfgVars::alarmPreSpanDefault = *typed;
}

std::optional<int> OptEventInputPage::typedLeadTime() const
{
    // An emptied field stands for 0 minutes, hours, ...
    const std::string text = getCtrlText(leadTimeId);
    if (text.find_first_not_of(' ') == std::string::npos)
        return 0;
    return parseWholeNumber(text);
}

// Unlike the duration, the lead time may be 0, and an emptied field counts as 0. Text that is no
// number is replaced quietly and the field may be left; a negative or too large number returns
// false.
bool OptEventInputPage::onLeadTimeLeft()
{
    const std::optional<int> typed = typedLeadTime();
    // A refusal also takes back what typing applied on the way.
    if (!typed) {
        // No whole number takes nothing.
        CfgVars::alarmPreSpanDefault = leadTimeValue;
        setCtrlText(leadTimeId, intToStr(leadTimeValue));
        return true;
    }
    if (*typed < 0) {
        showMsgBoxDialog("Zahlenwert zu klein",
                         "Der Voreinstellwert für die Erinnerungsvorlaufzeit eines Termins\nmuss einen positiven "
                         "Wert größer oder gleich Null haben!"_w1252,
                         640, 427, true, true, NORMAL_MBKIND);
        CfgVars::alarmPreSpanDefault = leadTimeValue;
        setCtrlText(leadTimeId, intToStr(leadTimeValue));
        return false;
    }
    // The setting goes back to the last accepted number, but the typed text stays in the field,
    // unlike in the negative case above.
    if (!isLeadTimeWithinMax(*typed, shownLeadTimeUnit())) {
        CfgVars::alarmPreSpanDefault = leadTimeValue;
        return false;
    }
    leadTimeValue = CfgVars::alarmPreSpanDefault = *typed;
    return true;
}

// Stepping stops at 1, so 0 can be reached by typing but not with the buttons; from 0, one up
// gives 1.
void OptEventInputPage::onLeadTimeStep(int i_step)
{
    const int next = CfgVars::alarmPreSpanDefault + i_step;
    if (next < 1 || next > getMaxPrespanValue(shownLeadTimeUnit()))
        return;
    leadTimeValue = CfgVars::alarmPreSpanDefault = next;
    setCtrlText(leadTimeId, intToStr(next));
    markOptionsTouched();
}

// Takes the new unit only if the number in the field fits it; otherwise the list returns to the
// unit accepted before. That text comes from fillFields, which must have run first.
void OptEventInputPage::onLeadTimeUnitChosen()
{
    const int unit = shownLeadTimeUnit();
    // If the field holds no whole number, the last accepted one is tested instead.
    const int typed = typedLeadTime().value_or(leadTimeValue);
    if (!isLeadTimeWithinMax(typed, unit)) {
        // activated is emitted for the user's choice only, so putting the old text back does not
        // call this method again.
        setCtrlText(leadTimeUnitId, leadTimeUnitText);
        return;
    }
    CfgVars::preSpanUnitDefault = unit;
    leadTimeUnitText = getPrespanUnitText(static_cast<PRESPAN_UNIT>(unit), 0, false);
}

// Takes number and unit together during an exchange, for a number whose field was never left. Text
// that is no number, or one too large for the shown unit, leaves both settings as they were.
void OptEventInputPage::takeLeadTime()
{
    const std::optional<int> typed = typedLeadTime();
    const int unit = shownLeadTimeUnit();
    if (!typed || !isLeadTimeWithinMax(*typed, unit))
        return;
    CfgVars::preSpanUnitDefault = unit;
    if (*typed < 0 || *typed > maxLeadTimeMinutes) {
        showMsgBoxDialog("Ungültige Zahl für Erinnerungs-Vorlaufzeit"_w1252,
                         "Gültige Werte für die Default-Erinnerungs-Vorlaufzeit müssen im Bereich [0 ... 527040] "
                         "Minuten liegen.Das entspricht einer Zeitdauer von maximal 366 Tagen"_w1252,
                         640, 427, true, true, NORMAL_MBKIND);
        return;
    }
    leadTimeValue = CfgVars::alarmPreSpanDefault = *typed;
}

// Shows the stored settings and thereby overwrites whatever the fields held. It also renews
// leadTimeUnitText, the text a refused unit falls back to.
void OptEventInputPage::fillFields()
{
    for (const AtOnceBox& box : atOnceBoxes)
        setCtrlChecked(box.id, *box.setting);
    setCtrlText(durationId, intToStr(CfgVars::defaultEvtDuration));
    const int durationUnit = CfgVars::defaultUnitEvtDuration;
    // A stored unit outside 0 to 2 would index past the list of words; the unit list is then left
    // as it is.
    if (durationUnit >= 0 && durationUnit < static_cast<int>(durationUnitTexts.size()))
        setCtrlText(durationUnitId, durationUnitTexts[static_cast<std::size_t>(durationUnit)]);
    setCtrlText(leadTimeId, intToStr(CfgVars::alarmPreSpanDefault));
    leadTimeUnitText = getPrespanUnitText(static_cast<PRESPAN_UNIT>(CfgVars::preSpanUnitDefault), 0, false);
    setCtrlText(leadTimeUnitId, leadTimeUnitText);
    auto* birthdayLabels = static_cast<QComboBox*>(ctrl(birthdayLabelId));
    birthdayLabels->setCurrentIndex(CfgVars::locationLabelTextBirthdays);
}

bool OptEventInputPage::doDataExchange(bool i_save)
{
    if (i_save) {
        CfgVars::defaultSetTime = getTimeFromPicker();
        takeLeadTime();
    }
    // After a save without OK the fields are filled again, so an entry takeLeadTime did not accept
    // is replaced by the stored value.
    if (!isApplyingOk)
        fillFields();
    return true;
}

std::optional<std::uint32_t> OptEventInputPage::textColourOf(int i_id) const
{
    if (i_id == titleId)
        return titleColour;
    if (i_id == allDayNoteId)
        return darkNoteColour;
    if (i_id == birthdayLabelNoteId)
        return greyNoteColour;
    return std::nullopt;
}

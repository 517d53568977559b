/*
 * Sets up the main page of the entry dialog, connects its controls to their handlers and steers
 * loading, saving and cancelling. The constructor resets the shared globals of the run, builds the
 * controls and then connects them. Later a data exchange either loads the working copy into the
 * controls or saves them into it, depending on saveRequested, which onOk sets. Cancelling also
 * saves, but silently, so that the result can be compared with the event as it was loaded.
 */
#include "entry/EventInputPage.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"
#include "entry/EventInputSheet.h"
#include "entry/PageCtrls.h"
#include "event/EventCompareKey.h"
#include "foundation/MessageBoxes.h"
#include "qtplatform/UpDownButtons.h"
#include "settings/CfgVars.h"
#include "settings/SharedLabels.h"
#include "views/OptionsDialogLauncher.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTimeEdit>
#include <QWidget>

#include <array>

namespace {

// Focus order with the date and time pickers. It differs from textTabOrder in the date and time
// controls alone, so a control added elsewhere on the page belongs in both lists.
constexpr std::array pickerTabOrder{
    EIP_SUBJECT_CTRLID,        EIP_LOCATION_CTRLID,           EIP_NOTE_CTRLID,          EIP_START_DATE_PICKER_CTRLID,
    EIP_START_TIME_CHECK_CTRLID, EIP_START_TIME_PICKER_CTRLID, EIP_END_CHECK_CTRLID,     EIP_END_DATE_PICKER_CTRLID,
    EIP_END_TIME_PICKER_CTRLID, EIP_ALL_DAY_CHECK_CTRLID,      EIP_REMINDER_CHECK_CTRLID, EIP_LEAD_TIME_CTRLID,
    EIP_LEAD_TIME_UNIT_CTRLID, EIP_PRIVATE_CHECK_CTRLID,       EIP_SERIES_CHECK_CTRLID,  EIP_BIRTHDAY_CHECK_CTRLID,
    EIP_STYLE_LIST_CTRLID,     EIP_DIRECT_INPUT_CHECK_CTRLID,  EIP_RESET_TEXTS_CTRLID,   EIP_CLEAR_TEXTS_CTRLID,
    EIP_DELETE_CTRLID,         EIP_INPUT_SETTINGS_CTRLID,      EIP_QUICK_ENTRY_INFO_CTRLID};

// Focus order with the number fields: day, month and year, or hour and minute, take the place of
// each picker.
constexpr std::array textTabOrder{
    EIP_SUBJECT_CTRLID,       EIP_LOCATION_CTRLID,         EIP_NOTE_CTRLID,           EIP_START_DAY_CTRLID,
    EIP_START_MONTH_CTRLID,   EIP_START_YEAR_CTRLID,       EIP_START_TIME_CHECK_CTRLID, EIP_START_HOUR_CTRLID,
    EIP_START_MINUTE_CTRLID,  EIP_END_CHECK_CTRLID,        EIP_END_DAY_CTRLID,        EIP_END_MONTH_CTRLID,
    EIP_END_YEAR_CTRLID,      EIP_END_HOUR_CTRLID,         EIP_END_MINUTE_CTRLID,     EIP_ALL_DAY_CHECK_CTRLID,
    EIP_REMINDER_CHECK_CTRLID, EIP_LEAD_TIME_CTRLID,       EIP_LEAD_TIME_UNIT_CTRLID, EIP_PRIVATE_CHECK_CTRLID,
    EIP_SERIES_CHECK_CTRLID,  EIP_BIRTHDAY_CHECK_CTRLID,   EIP_STYLE_LIST_CTRLID,     EIP_DIRECT_INPUT_CHECK_CTRLID,
    EIP_RESET_TEXTS_CTRLID,   EIP_CLEAR_TEXTS_CTRLID,      EIP_DELETE_CTRLID,         EIP_INPUT_SETTINGS_CTRLID,
    EIP_QUICK_ENTRY_INFO_CTRLID};

// The controls that take the page fonts when the font settings ask for them.
constexpr std::array fontCtrlIds{
    EIP_START_LABEL_CTRLID,   EIP_END_LABEL_CTRLID,        EIP_END_CHECK_CTRLID,        EIP_START_TIME_CHECK_CTRLID,
    EIP_PRIVATE_CHECK_CTRLID, EIP_SERIES_CHECK_CTRLID,     EIP_BIRTHDAY_CHECK_CTRLID,   EIP_DATE_CHANGE_LINE_CTRLID,
    EIP_STYLE_LABEL_CTRLID,   EIP_REMINDER_CHECK_CTRLID,   EIP_ALL_DAY_CHECK_CTRLID,    EIP_STYLE_LIST_CTRLID,
    EIP_START_WEEKDAY_CTRLID, EIP_END_WEEKDAY_CTRLID,      EIP_START_DAY_CTRLID,        EIP_START_MONTH_CTRLID,
    EIP_START_YEAR_CTRLID,    EIP_START_DATE_PICKER_CTRLID, EIP_END_DAY_CTRLID,          EIP_END_MONTH_CTRLID,
    EIP_END_YEAR_CTRLID,      EIP_END_DATE_PICKER_CTRLID,  EIP_START_HOUR_CTRLID,       EIP_START_MINUTE_CTRLID,
    EIP_START_TIME_PICKER_CTRLID, EIP_END_HOUR_CTRLID,     EIP_END_MINUTE_CTRLID,       EIP_END_TIME_PICKER_CTRLID,
    EIP_START_TIME_HOLDER_CTRLID, EIP_END_DATE_HOLDER_CTRLID, EIP_END_TIME_HOLDER_CTRLID, EIP_LEAD_TIME_CTRLID,
    EIP_LEAD_TIME_UNIT_CTRLID, EIP_SUBJECT_CTRLID,         EIP_LOCATION_CTRLID,         EIP_NOTE_CTRLID,
    EIP_SUBJECT_LABEL_CTRLID, EIP_LOCATION_LABEL_CTRLID,   EIP_NOTE_LABEL_CTRLID,       EIP_NEXT_REMINDER_CTRLID};

}  // namespace

EventInputPage::EventInputPage() : EventInputPagesBase(pageTemplateId)
{
    // The view marks a run for a new working copy by the invalid event type.
    if (dialogEvent.evType == INVALID_ETYPE || entryEvType == INVALID_ETYPE) {
        setPlainAppointmentValues(dialogEvent);
        dialogEvent.isElemCopy = 1;
    }
    entryCancelled = false;
    entryStoredEvent = nullptr;
    dialogTitleText.clear();
    // The globals outlive the dialog. A 3 left from an earlier run would make the details page
    // take its new, empty fields for filled.
    currentInputPage = 0;
    entryDateChanged = false;
    entryTimeChanged = false;
    entryRecurChanged = false;
    entryDeleteRequested = false;
    loadedEvent.assignFrom(emptyEvent);
    // Has to precede the lookups and connections below, which find the controls by their ids.
    buildControls();
    // qobject_cast gives null for a control of another class, so each id must belong to the
    // matching kind of picker.
    startDatePicker = qobject_cast<QDateEdit*>(ctrl(EIP_START_DATE_PICKER_CTRLID));
    endDatePicker = qobject_cast<QDateEdit*>(ctrl(EIP_END_DATE_PICKER_CTRLID));
    startTimePicker = qobject_cast<QTimeEdit*>(ctrl(EIP_START_TIME_PICKER_CTRLID));
    endTimePicker = qobject_cast<QTimeEdit*>(ctrl(EIP_END_TIME_PICKER_CTRLID));
    connectDateTimeCtrls();
    connectHandlers();
}

void EventInputPage::connectHandlers()
{
    onCommand(EIP_START_TIME_CHECK_CTRLID, [this] { onStartTimeBox(); });
    onCommand(EIP_END_CHECK_CTRLID, [this] { onEndBox(); });
    onCommand(EIP_ALL_DAY_CHECK_CTRLID, [this] { onAllDayBox(); });
    onCommand(EIP_PRIVATE_CHECK_CTRLID, [this] { onPrivateBox(); });
    onCommand(EIP_DIRECT_INPUT_CHECK_CTRLID, [this] { onDirectInputBox(); });
    onCommand(EIP_REMINDER_CHECK_CTRLID, [this] { onReminderBox(); });
    // The four style buttons need consecutive ids from EIP_STYLE_G_CTRLID on: style 2 is the
    // button with that id plus 2. The lambda takes style by value because the loop variable is
    // gone when a button is pressed.
    for (int style = 0; style < 4; ++style)
        onCommand(EIP_STYLE_G_CTRLID + style, [this, style] { onStyleButton(style); });
    onCommand(EIP_QUICK_ENTRY_INFO_CTRLID, [this] { onQuickEntryInfo(); });
    onCommand(EIP_NOTICE_INFO_CTRLID, [this] { onSeriesEndDateInfo(); });
    onCommand(EIP_CLOSE_HINT_CTRLID, [this] { onDeleteTzNote(); });
    onCommand(EIP_CLOSE_NOTICE_CTRLID, [this] { onDeleteTzNote(); });
    onCommand(EIP_INPUT_SETTINGS_CTRLID, [this] { onInputSettings(); });
    enableCtrl(EIP_INPUT_SETTINGS_CTRLID, isOptionsDialogInstalled());

    auto* leadTime = qobject_cast<QLineEdit*>(ctrl(EIP_LEAD_TIME_CTRLID));
    // textEdited reports the user's typing but not setText, so a lead time written by the page
    // does not look like a user's change.
    QObject::connect(leadTime, &QLineEdit::textEdited, leadTime, [this] { onLeadTimeChange(); });
    if (auto* spin = dynamic_cast<ui::UpDownButtons*>(ctrl(EIP_LEAD_TIME_SPIN_CTRLID)))
        spin->onStep = [this](int i_step) { onLeadTimeSpin(i_step); };
    auto* unitList = qobject_cast<QComboBox*>(ctrl(EIP_LEAD_TIME_UNIT_CTRLID));
    // activated reports a choice by the user, even of the entry already selected, and stays silent
    // when the program sets the index.
    QObject::connect(unitList, &QComboBox::activated, unitList, [this] {
        onLeadTimeUnitChange();
        onLeadTimeUnitConfirm();
    });
    auto* styleList = qobject_cast<QComboBox*>(ctrl(EIP_STYLE_LIST_CTRLID));
    QObject::connect(styleList, &QComboBox::activated, styleList, [this] { onStyleListChange(); });

    onCommand(EIP_BIRTHDAY_CHECK_CTRLID, [this] { onBirthdayCheck(); });
    onCommand(EIP_SERIES_CHECK_CTRLID, [this] { onSeriesCheck(); });
    onCommand(EIP_RESET_TEXTS_CTRLID, [this] { resetTexts(); });
    onCommand(EIP_CLEAR_TEXTS_CTRLID, [this] { clearTexts(); });
    onCommand(EIP_DELETE_CTRLID, [this] { deleteEvent(); });
}

void EventInputPage::onInitDialog()
{
    pageReady = false;
    EventInputPagesBase::onInitDialog();
    locationLabels = locationLabelsForLists();
    showEntryModeControls();
    // Any mode but 0 applies the page fonts here, whereas the details page reacts to modes 1 to 3.
    if (CfgVars::mainDlgsFontSizeMode != 0) {
        for (const int id : fontCtrlIds)
            setFontOfControl(id);
    }
}

bool EventInputPage::doDataExchange()
{
    // The same exchange serves both directions: once onOk has set saveRequested it saves with the
    // final checks, before that it loads.
    if (saveRequested) {
        saveData(true);
        return true;
    }
    loadData();
    // Chosen anew after each load, so the focus order follows the current setting for text input.
    if (CfgVars::doEvtInputAsText)
        setTabOrderText();
    else
        setTabOrderPickers();
    return true;
}

void EventInputPage::setTabOrderPickers()
{
    // Each call places the second control behind the first, so the pairs must run from front to
    // back. The 23 entries give 22 links, starting with subject to location.
    for (std::size_t i = 1; i < pickerTabOrder.size(); ++i)
        QWidget::setTabOrder(ctrl(pickerTabOrder[i - 1]), ctrl(pickerTabOrder[i]));
}

void EventInputPage::setTabOrderText()
{
    for (std::size_t i = 1; i < textTabOrder.size(); ++i)
        QWidget::setTabOrder(ctrl(textTabOrder[i - 1]), ctrl(textTabOrder[i]));
}

std::string EventInputPage::getSubjectText() const
{
    return getItemText(EIP_SUBJECT_CTRLID);
}

std::string EventInputPage::getLocationText() const
{
    return getItemText(EIP_LOCATION_CTRLID);
}

std::string EventInputPage::getNoteText() const
{
    return getItemText(EIP_NOTE_CTRLID);
}

void EventInputPage::onOk()
{
    // Assumes valid input at the start of each OK, so a failed earlier attempt does not count
    // against this one.
    inputValid = true;
    // A sheet that has already ended must not save a second time.
    if (sheet != nullptr && sheet->isEnded())
        return;
    // Must be set before the exchange below, which would otherwise load and overwrite the user's
    // input.
    saveRequested = true;
    // An event about to be deleted needs no check of its fields, so its input is not saved.
    if (!entryDeleteRequested)
        doDataExchange();
}

// Finds out whether anything changed by saving the controls silently and comparing the keys of the
// loaded and the current event. Equal keys close the dialog without a question.
void EventInputPage::onCancel()
{
    // The kind has to be in the working copy before the comparison, because the loaded copy it is
    // compared with carries the kind values of a save as well.
    applyKindChecks();
    saveData(false);
    std::string loadedKey;
    buildEventCompareKey(loadedKey, loadedEventForCompare, true);
    const Event current(dialogEvent);
    std::string currentKey;
    buildEventCompareKey(currentKey, current, true);
    // With changes the dialog closes only after a Yes. Without a sheet nobody can be asked, and
    // the cancel is dropped.
    if (loadedKey != currentKey && (sheet == nullptr || sheet->askDiscardChanges() != IDYES_MBRESULT))
        return;
    entryCancelled = true;
    if (sheet != nullptr)
        sheet->endWithCancel();
}

// Chooses one of three kinds, the first match winning: birthday, series, single appointment. With
// both boxes checked the event becomes a birthday.
void EventInputPage::applyKindChecks()
{
    Event& event = dialogEvent;
    // An event that is already a birthday stays one here, whatever the box shows.
    if (isCtrlChecked(EIP_BIRTHDAY_CHECK_CTRLID) || event.mainType == BIRTH_MTYPE) {
        event.makeBirthdaySeries();
    } else if ((currentInputPage == 1 && isCtrlChecked(EIP_SERIES_CHECK_CTRLID)) || event.isSerialAppointment()) {
        event.mainType = APP_MTYPE;
        event.evType = SERIAL_ETYPE;
        event.serAppType = SER_APP_DEF;
        // A series definition is its own definition, so code that reads through serDef, as the
        // details page does, reaches the working copy itself.
        event.serDef = &event;
    } else {
        setSingleAppointmentValues(event);
    }
}

// Sets the recurrence fields as well, although the event does not recur: interval 1 in weeks,
// without an end, gives them defined values.
void EventInputPage::setPlainAppointmentValues(Event& io_event)
{
    io_event.evType = NORMAL_ETYPE;
    io_event.mainType = APP_MTYPE;
    io_event.serAppType = NO_SER_APP;
    io_event.interval = 1;
    io_event.ivalUnit = DATE_UNIT_WEEK;
    io_event.times = 0;
    io_event.repType = WITHOUT_END;
}

void EventInputPage::setSingleAppointmentValues(Event& io_event)
{
    io_event.makeSingleAppointment();
}

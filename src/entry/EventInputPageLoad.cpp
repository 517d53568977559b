// Loading the main page from the working copy, and its notice and hint lines.
#include "entry/EventInputPage.h"

#include "messages/DialogFontSizes.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"
#include "entry/EventInputSheet.h"
#include "event/EventUnitWords.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/TextEscape.h"
#include "foundation/textstore/StringMgr.h"
#include "render/ColourArithmetic.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "settings/ReadOnlyDataMode.h"

#include <array>

namespace {

// Loads the page's controls from the working copy dialogEvent and chooses what the notice and hint
// lines say. The first loadData call prepares the working copy from defaults or from
// entryStoredEvent, fills switches, dates, times and texts in a fixed order, and then keeps copies
// of the result as the state to compare with and restore. Later calls reload from the working
// copy, or save if the page is already the current one. The notice line takes one message by
// priority, and the choice also decides whether an imported time zone is named on the notice line
// or the hint line.
constexpr std::uint32_t noticeRed = 0x0000B8;
constexpr std::uint32_t tzNoteGrey = 0x707070;
constexpr std::uint32_t seriesNoticeDarkening = 0x505050;
constexpr int fromReminderTextNum = 778;
constexpr int seriesChangeTextNum = 798;
constexpr int readOnlyNoticeTextNum = 837;

const char* storeText(int i_number)
{
    return theStringMgr().getStr(i_number);
}

// The end lies on another day than the start, or the event has an end of its own.
bool hasEndDateOrTime(const Event& i_event)
{
    return i_event.endDate != i_event.startDate || i_event.hasEnd;
}

}  // namespace

void EventInputPage::loadData()
{
    loadStarted = true;
    // The value 1 marks this page as the current one. A repeated call then stores the boxes
    // through saveData and loads nothing, so typed input is not overwritten.
    if (currentInputPage == 1) {
        saveData(false);
        return;
    }
    currentInputPage = 1;
    setCtrlChecked(EIP_DIRECT_INPUT_CHECK_CTRLID, CfgVars::doEvtInputAsText);
    // A new event has no stored record; the view keeps it so, and the store takes it as new.
    const bool isNew = entryStoredEvent == nullptr;
    if (firstLoad) {
        if (isNew) {
            initialiseNewEvent();
        } else {
            initialiseStoredEvent();
            // Measured after initialiseStoredEvent, because only then does the working copy hold
            // the stored dates and times.
            loadedDurationMinutes = dialogEvent.getTotalDurationMinutes();
        }
    } else if (otherInputPageShown) {
        // After the other input page was shown, only the four date and time values return to the
        // backup; the other fields of the working copy stay as they are.
        dialogEvent.startDate = dialogEventBackup.startDate;
        dialogEvent.endDate = dialogEventBackup.endDate;
        dialogEvent.startTime = dialogEventBackup.startTime;
        dialogEvent.endTime = dialogEventBackup.endTime;
    }
    // The record the boxes are loaded from: at the first load the stored one, else the working copy.
    const Event& record = firstLoad && !isNew ? *entryStoredEvent : dialogEvent;
    if (firstLoad && isNew) {
        setCtrlChecked(EIP_START_TIME_CHECK_CTRLID, CfgVars::defaultHasTime);
        loadedHasTime = CfgVars::defaultHasTime;
        // The start time box proposes its time, as it does when clicked; without an end the end
        // lies on the start, as saving keeps it, so that an end switched on never starts before it.
        takeStartTimeSwitch(CfgVars::defaultHasTime);
        dialogEvent.endTime = dialogEvent.startTime;
        loadedMultiDay = false;
    } else {
        loadFlagsFrom(record);
    }
    // A stored event too takes typed text into its subject at once: without a focused field the
    // keys would reach none.
    if (firstLoad)
        focusCtrl(EIP_SUBJECT_CTRLID);
    // Shows the reminder switch and lead time of the working copy, so it has to follow
    // initialiseNewEvent or loadFlagsFrom, which settle them.
    loadLeadTime();
    setCtrlText(EIP_STYLE_LIST_CTRLID, getStyleName(dialogEvent.style));
    showStyle(dialogEvent.style);
    if (dialogEvent.isSerialAppointment())
        setCtrlText(EIP_HINT_LINE_CTRLID, seriesStartHintStr);
    // Has to run before loadEndFields, which leaves the end date written here in place or blanks
    // it.
    loadDates();
    // Compares the minute parts alone: 10:00 to 11:00 gives false, 10:00 to 10:30 gives true.
    if (firstLoad)
        minutesDifferAtLoad = dialogEvent.startTime.getMin() != dialogEvent.endTime.getMin();
    // The times are shown as loaded: the end box's proposal (start plus the default duration for
    // equal times) is for the user switching the end on, not for opening a stored event.
    showTimeControls();
    if (!isStartTimeOn())
        tickAllDayForUntimedSpan();
    // The switches' own rules for the all-day box: once the page has been filled, an untimed
    // event with an end comes back ticked. The times themselves are shown as loaded, above.
    applyStartTimeBoxToAllDay();
    applyEndBoxToAllDay();
    // Takes the flag of the record, not of the working copy: at the first load of a stored event
    // the two can differ, since initialiseStoredEvent recomputes the stored one last.
    loadEndFields(record.hasEnd);
    loadTexts();
    // Stands after loadTexts because that call can still turn a new event into an all-day one. For
    // a birthday the ticked box is also locked.
    if (dialogEvent.isAllDay) {
        setCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID, true);
        if (dialogEvent.isBirthday())
            enableCtrl(EIP_ALL_DAY_CHECK_CTRLID, false);
    }
    // Taken after loadTexts, which empties the texts of a new event; the copies would otherwise
    // hold what was there before.
    loadedSubject = dialogEvent.text;
    loadedNote = dialogEvent.note;
    loadKind();
    if (firstLoad)
        selPartEventIsSeriesStart = dialogEvent.selSubEventDate == dialogEvent.serStartDate;
    refreshNextAlarmText();
    for (const int id : {EIP_CLOSE_HINT_CTRLID, EIP_CLOSE_NOTICE_CTRLID, EIP_NOTICE_INFO_CTRLID})
        showCtrl(id, false);
    updateNoticeLine();
    showLocationLabel();
    if (firstLoad)
        keepLoadedCopies();
    // Compares the present dates with loadedEvent, so at the first load keepLoadedCopies must have
    // filled that first.
    updateDateChangeLine(0);
    // The suffix does not pile up over repeated loads, because loadTexts assigns the title afresh
    // each time.
    if (isReadOnlyDataMode)
        dialogTitleText += std::string("  (") + storeText(readOnlyTextNum) + ")";
    // A page inside the tab sheet shows no window text of its own: only the sheet's caption is set.
    if (sheet != nullptr)
        sheet->setCaption(dialogTitleText);
    firstLoad = false;
    pageReady = true;
    // While pageReady was still unset, the earlier call returned without a text for an event with
    // a reminder; this one fills the line.
    refreshNextAlarmText();
}

void EventInputPage::initialiseNewEvent()
{
    Event& event = dialogEvent;
    event.isElemCopy = 0;
    // The new event is its own series definition, so serDef does not depend on another event's
    // lifetime.
    event.serDef = &event;
    for (Event* copy : {&event, &dialogEventBackup}) {
        copy->evType = NORMAL_ETYPE;
        copy->mainType = APP_MTYPE;
        copy->serAppType = NO_SER_APP;
    }
    dialogEventBackup.isElemCopy = 0;
    event.isAllDay = false;
    // A day of 0 marks a date that is not set. A preset date fills start, end and selected day
    // together, while a series start that is already set is kept.
    if (entryPresetDate.getDay() != 0) {
        event.startDate = event.endDate = event.selSubEventDate = entryPresetDate;
        if (event.serStartDate.getDay() == 0)
            event.serStartDate = entryPresetDate;
    }
    event.ivalUnit = DATE_UNIT_WEEK;
    event.doShowAlarm = false;
    event.alarmPrespan = 0;
    event.prespanUnit = PRESPAN_UNIT_MIN;
    event.style = 1;
    event.clearTexts();
    if (!CfgVars::defaultHasTime && CfgVars::doSetEvtsWithoutTimeToAllday)
        event.isAllDay = true;
}

// Copies the stored record into the working copy and brings the copy into the form its kind needs.
// The stored record is changed as well: its hasEnd flag is rewritten, and loadData reads the end
// switch from there.
void EventInputPage::initialiseStoredEvent()
{
    Event& event = dialogEvent;
    Event& stored = *entryStoredEvent;
    event.copyDataFrom(stored);
    event.copyTextsFrom(stored);
    // A one-day event without a time has no end of its own.
    if (event.hasEnd && event.startDate == event.endDate && !event.hasTime) {
        event.hasEnd = false;
        stored.hasEnd = false;
    }
    // Runs before the branches on the kind of event, so they already find a weekly interval in
    // place of a single occurrence.
    if (event.ivalUnit == DATE_UNIT_ONCE)
        event.ivalUnit = DATE_UNIT_WEEK;
    if (stored.mainType == BIRTH_MTYPE) {
        event.makeBirthdaySeries();
        entryLoadedEvType = SERIAL_ETYPE;
    } else if (stored.mainType == APP_MTYPE && stored.evType == NORMAL_ETYPE) {
        entryLoadedEvType = NORMAL_ETYPE;
        setPlainAppointmentValues(event);
    } else if (stored.mainType == APP_MTYPE && stored.evType == SERIAL_ETYPE) {
        event.serDef = &event;
        event.evType = SERIAL_ETYPE;
        event.mainType = APP_MTYPE;
        event.serAppType = SER_APP_DEF;
        entryLoadedEvType = SERIAL_ETYPE;
    } else {
        // The message does not stop the loading: the copied data stay in the working copy and
        // entryLoadedEvType keeps its former value.
        showPlainMsgBox(applicationNameStr,
                        "RecurInputPage::loadData(): unsupported event type -> no data will be stored");
    }
    stored.hasEnd = stored.endDiffersFromStart();
}

void EventInputPage::loadFlagsFrom(const Event& i_source)
{
    setCtrlChecked(EIP_PRIVATE_CHECK_CTRLID, i_source.isHidden);
    setCtrlChecked(EIP_START_TIME_CHECK_CTRLID, i_source.hasTime);
    setCtrlChecked(EIP_END_CHECK_CTRLID, i_source.hasEnd);
    setCtrlChecked(EIP_REMINDER_CHECK_CTRLID, i_source.doShowAlarm);
    dialogEvent.doShowAlarm = i_source.doShowAlarm;
    // A remembered lead time goes before the one in the record, and unsetMark means that none is
    // remembered. With 30 remembered and 10 in the record, the working copy gets 30, so a reload
    // does not undo the number.
    dialogEvent.alarmPrespan = rememberedPrespan != unsetMark ? rememberedPrespan : i_source.alarmPrespan;
    dialogEvent.prespanUnit =
        rememberedPrespanUnit != unsetMark ? static_cast<PRESPAN_UNIT>(rememberedPrespanUnit) : i_source.prespanUnit;
    dialogEvent.isAllDay = i_source.isAllDay;
    // Set at the first load only, so both values go on describing the event as it was opened,
    // whatever later loads bring.
    if (firstLoad) {
        loadedHasTime = i_source.hasTime;
        loadedMultiDay = hasEndDateOrTime(i_source);
    }
}

void EventInputPage::loadLeadTime()
{
    // From here on loadFlagsFrom prefers this number to the record's. The unit is not remembered
    // here, because refreshNextAlarmText takes an unset unit as a sign that no lead time has been
    // chosen.
    rememberedPrespan = dialogEvent.alarmPrespan;
    // Only a new event may become a birthday or stop being one through this box.
    enableCtrl(EIP_BIRTHDAY_CHECK_CTRLID, entryIsNewEvent);
    enableCtrl(EIP_LEAD_TIME_CTRLID, dialogEvent.doShowAlarm);
    enableCtrl(EIP_LEAD_TIME_UNIT_CTRLID, dialogEvent.doShowAlarm);
    setCtrlText(EIP_LEAD_TIME_CTRLID, intToStr(dialogEvent.alarmPrespan));
    prespanUnitText = getPrespanUnitText(dialogEvent.prespanUnit, -1, false);
    setCtrlText(EIP_LEAD_TIME_UNIT_CTRLID, prespanUnitText);
}

void EventInputPage::writeDateFields(const CDate& i_date, int i_dayId, int i_monthId, int i_yearId)
{
    writeField(i_dayId, twoDigits(i_date.getDay()));
    writeField(i_monthId, twoDigits(i_date.getMonth()));
    // A year of 0 leaves the field empty, while day and month are still written.
    writeField(i_yearId, i_date.getYear() == 0 ? std::string() : intToStrPadded(i_date.getYear(), 4, true));
}

void EventInputPage::loadDates()
{
    const Event& event = dialogEvent;
    writeDateFields(event.startDate, EIP_START_DAY_CTRLID, EIP_START_MONTH_CTRLID, EIP_START_YEAR_CTRLID);
    writeDateFields(event.endDate, EIP_END_DAY_CTRLID, EIP_END_MONTH_CTRLID, EIP_END_YEAR_CTRLID);
    // The picker setters block the pickers' signals, so loading is not mistaken for a date picked
    // by the user. Pickers and typed fields are both filled, whichever of them the entry mode
    // uses.
    setStartDatePicker(event.startDate);
    setEndDatePicker(event.endDate);
    setCtrlText(EIP_START_WEEKDAY_CTRLID, event.startDate.getWeekdayShortStr());
    if (event.hasEnd)
        setCtrlText(EIP_END_WEEKDAY_CTRLID, event.endDate.getWeekdayShortStr());
}

void EventInputPage::loadEndFields(bool i_hasEnd)
{
    for (const int id : {EIP_START_TIME_HOLDER_CTRLID, EIP_END_DATE_HOLDER_CTRLID, EIP_END_TIME_HOLDER_CTRLID})
        enableCtrl(id, false);
    Event& event = dialogEvent;
    const std::array endDateIds{EIP_END_DAY_CTRLID, EIP_END_MONTH_CTRLID, EIP_END_YEAR_CTRLID};
    const std::array endTimeIds{EIP_END_HOUR_CTRLID, EIP_END_MINUTE_CTRLID};
    if (i_hasEnd) {
        // Mode 0 opens the three typed fields and mode 1 the picker, so the two ways of entering
        // the end date are not open together.
        for (const int id : endDateIds)
            enableCtrl(id, dateEntryMode == 0);
        enableCtrl(EIP_END_DATE_PICKER_CTRLID, dateEntryMode == 1);
        // An untimed event keeps its hour and minute boxes locked even when it has an end, and
        // their contents are left alone.
        for (const int id : endTimeIds)
            enableCtrl(id, event.hasTime);
        if (event.hasTime) {
            int hour = 0;
            int minute = 0;
            event.endTime.getHourAndMinute(hour, minute);
            setCtrlText(EIP_END_HOUR_CTRLID, twoDigits(hour));
            setCtrlText(EIP_END_MINUTE_CTRLID, twoDigits(minute));
        }
        return;
    }
    // The working copy follows the record here: an end flag that came along with the copied data
    // is dropped, so the blanked and locked fields below agree with it.
    event.hasEnd = false;
    for (const int id : {EIP_END_DAY_CTRLID, EIP_END_MONTH_CTRLID, EIP_END_YEAR_CTRLID, EIP_END_DATE_PICKER_CTRLID,
                         EIP_END_HOUR_CTRLID, EIP_END_MINUTE_CTRLID})
        enableCtrl(id, false);
    for (const int id : {EIP_END_DAY_CTRLID, EIP_END_MONTH_CTRLID, EIP_END_YEAR_CTRLID, EIP_END_HOUR_CTRLID,
                         EIP_END_MINUTE_CTRLID})
        setCtrlText(id, "  ");
    setCtrlText(EIP_END_WEEKDAY_CTRLID, "");
}

void EventInputPage::loadTexts()
{
    Event& event = dialogEvent;
    if (entryIsNewEvent) {
        event.clearTexts();
        dialogTitleText = "Termin/Geburtstag eingeben";
        // Applies the same default as initialiseNewEvent, but only while no state of the all-day
        // box has been recorded, so a later load does not override that state.
        if (!CfgVars::defaultHasTime && CfgVars::doSetEvtsWithoutTimeToAllday && allDayCheckState == unsetMark)
            event.isAllDay = true;
        return;
    }
    showDisplayTexts(getDisplayTexts(event));
    switch (event.mainType) {
    case APP_MTYPE: dialogTitleText = "Termin bearbeiten"; break;
    case BIRTH_MTYPE: dialogTitleText = "Geburtstag bearbeiten"; break;
    default: dialogTitleText = "Event bearbeiten"; break;
    }
}

// Works on copies, so the event keeps its escaped quotes and line break marks. The marks become
// spaces in the location and real line breaks in the note; the subject's marks are not replaced.
EventInputPage::DisplayTexts EventInputPage::getDisplayTexts(const Event& i_event) const
{
    DisplayTexts texts{unescapeDoubleQuotes(i_event.text), unescapeDoubleQuotes(i_event.location),
                       unescapeDoubleQuotes(i_event.note)};
    replaceLineBreakMarks(texts.location, " ");
    replaceLineBreakMarks(texts.note, lineBreakText);
    return texts;
}

void EventInputPage::showDisplayTexts(const DisplayTexts& i_texts)
{
    setCtrlText(EIP_SUBJECT_CTRLID, i_texts.subject);
    setCtrlText(EIP_LOCATION_CTRLID, i_texts.location);
    setCtrlText(EIP_NOTE_CTRLID, i_texts.note);
}

void EventInputPage::loadKind()
{
    const Event& event = dialogEvent;
    if (event.mainType == APP_MTYPE) {
        enableCtrl(EIP_SERIES_CHECK_CTRLID, true);
        setCtrlChecked(EIP_SERIES_CHECK_CTRLID, event.evType == SERIAL_ETYPE);
        setCtrlChecked(EIP_BIRTHDAY_CHECK_CTRLID, false);
    } else if (event.mainType == BIRTH_MTYPE) {
        // Birthday and series exclude each other: the series box is unticked and locked, whereas
        // an appointment gets it unlocked and ticked according to its type.
        setCtrlChecked(EIP_BIRTHDAY_CHECK_CTRLID, true);
        setCtrlChecked(EIP_SERIES_CHECK_CTRLID, false);
        enableCtrl(EIP_SERIES_CHECK_CTRLID, false);
        updateHeaderTexts(1);
        // Replaces the year loadDates wrote at a width of four with the plain number; a year of 0
        // still leaves the field empty.
        setCtrlText(EIP_START_YEAR_CTRLID,
                    event.startDate.getYear() == 0 ? std::string() : intToStr(event.startDate.getYear()));
    }
}

void EventInputPage::keepLoadedCopies()
{
    loadedEvent.assignFrom(dialogEvent);
    loadedEventForCompare.assignFrom(dialogEvent);
    // Only this copy is brought into the standard form of its kind, so that a comparison does not
    // stumble over values irrelevant to that kind. loadedEvent stays exactly as loaded and also
    // feeds the backup.
    Event& compare = loadedEventForCompare;
    if (compare.mainType == BIRTH_MTYPE) {
        compare.makeBirthdaySeries();
    } else if (compare.isSerialAppointment()) {
        // The copy becomes its own series definition instead of referring to another event.
        compare.serDef = &compare;
        compare.serAppType = SER_APP_DEF;
    } else {
        setSingleAppointmentValues(compare);
    }
    dialogEventBackup.assignFrom(loadedEvent);
    datesDifferFromLoaded = false;
    lastValidStartDate = dialogEvent.startDate;
    // The valid end is computed from the start, not copied: a start on the 10th and a day count of
    // 2 give the 12th. The restore dates below take the event's actual start and end instead.
    lastValidEndDate = dialogEvent.startDate;
    lastValidEndDate.addDays(dialogEvent.getDefDayCountStartToEnd());
    restoreStartDate = dialogEvent.startDate;
    restoreEndDate = dialogEvent.endDate;
}

void EventInputPage::refreshNextAlarmText(bool i_useDefaults)
{
    // Tested before pageReady, so a reminder that is off empties the line even during loading.
    if (!dialogEvent.doShowAlarm) {
        setCtrlText(EIP_NEXT_REMINDER_CTRLID, "");
        return;
    }
    if (!pageReady)
        return;
    // The default lead time is put into a copy, so previewing it does not change the event that
    // will be saved.
    Event copy(dialogEvent);
    // No lead time chosen yet: the reminder the default lead time would give.
    if (i_useDefaults && !reminderEditable && isCtrlChecked(EIP_REMINDER_CHECK_CTRLID) &&
        rememberedPrespanUnit == unsetMark) {
        copy.alarmPrespan = CfgVars::alarmPreSpanDefault;
        copy.prespanUnit = static_cast<PRESPAN_UNIT>(CfgVars::preSpanUnitDefault);
    }
    // The line is a label that shows an ampersand as it is, not one that hides the first of two.
    setCtrlText(EIP_NEXT_REMINDER_CTRLID, copy.getNextAlarmText(isCtrlChecked(EIP_START_TIME_CHECK_CTRLID), true, true,
                                                                dialogFontPoints < 13, false));
}

std::string EventInputPage::getMonthEndNoteText()
{
    return std::string("Manche Monate sind kürzer als der gewählte Tag. "_w1252) +
           (CfgVars::doPlaceMonthlySerEvtOnLastOfMon ? "Der Termin wird dann auf den Letzten des Monats gelegt!"
                                                     : "Der Termin wird in solchen Monaten nicht sichtbar sein!");
}

void EventInputPage::updateNoticeLine()
{
    const Event& event = dialogEvent;
    // Reset on each run and set again only by the first two branches below. In text mode it
    // decides whether the zone is merely mentioned on the hint line or updateTzNote takes over.
    tzNoteAppendAllowed = false;
    const bool isTextMode = isCtrlChecked(EIP_DIRECT_INPUT_CHECK_CTRLID);
    const bool hasTzNote = hasImportedTzNote();
    const bool noTzInTextMode = !(hasTzNote && isTextMode);
    // The same limit as in updateMonthEndNote: the 29th, 30th and 31st are missing from at least
    // one month in some years.
    const bool isMonthEnd = event.startDate.getDay() >= 29 && event.ivalUnit == DATE_UNIT_MONTH;
    // The order is the priority. An entry from a reminder comes first; a notice already standing
    // is kept unless the month-end note applies or a zone is to be shown in text mode. The series
    // and read-only notices appear only when none of these does.
    if (entryFromReminder) {
        showNotice(storeText(fromReminderTextNum), noticeRed, false);
        tzNoteAppendAllowed = true;
    } else if (!noticeText.empty() && noTzInTextMode && !isMonthEnd) {
        // The copy is needed: showNotice assigns noticeText before it uses its view again, and a
        // view of noticeText itself would then refer to replaced storage.
        showNotice(std::string(noticeText), keepNoticeColour, false);
        tzNoteAppendAllowed = true;
    } else if (isMonthEnd) {
        showNotice(getMonthEndNoteText(), noticeRed, false);
        monthEndNoteShown = true;
    } else if (event.isSerialAppointment() && event.hasEnd && event.selSubEventDate != event.serStartDate &&
               noTzInTextMode) {
        showNotice(storeText(seriesChangeTextNum), subtractColourSaturated(dialogColour, seriesNoticeDarkening), true);
    } else if (isReadOnlyDataMode) {
        showNotice(storeText(readOnlyNoticeTextNum), noticeRed, false);
    } else {
        showNotice("", keepNoticeColour, false);
    }

    if (hasTzNote) {
        if (!isTextMode || !tzNoteAppendAllowed) {
            updateTzNote();
            return;
        }
        // Reached only for an entry from a reminder, since a zone in text mode rules out the
        // second branch above. The reminder's notice keeps its line, and the hint line points to
        // the zone.
        setCtrlText(EIP_HINT_LINE_CTRLID, buildInputModeHint(""));
        showCtrl(EIP_CLOSE_HINT_CTRLID, false);
    } else if (isTextMode) {
        setCtrlText(EIP_HINT_LINE_CTRLID, dateTimeFormatHintStr);
    }
}

void EventInputPage::showNotice(std::string_view i_text, std::uint32_t i_colour, bool i_withInfo)
{
    // With keepNoticeColour the line keeps the colour of the notice before it, so callers that
    // only empty the line need not know a colour.
    if (i_colour != keepNoticeColour)
        noticeColour = i_colour;
    // The text is kept because the order checks and updateTzNote recognise a notice by comparing
    // it.
    noticeText = std::string(i_text);
    setCtrlText(EIP_NOTICE_LINE_CTRLID, i_text);
    enableCtrl(EIP_NOTICE_INFO_CTRLID, i_withInfo);
    showCtrl(EIP_NOTICE_INFO_CTRLID, i_withInfo);
    if (QWidget* line = ctrl(EIP_NOTICE_LINE_CTRLID))
        applyColours(line, ui::STATIC_CTLKIND, ctlColours(EIP_NOTICE_LINE_CTRLID, ui::STATIC_CTLKIND));
}

bool EventInputPage::hasImportedTzNote() const
{
    // Both the working copy's flag and the start time box must be on, so unticking the box is
    // enough to end the zone note.
    return !dialogEvent.tzid.empty() && dialogEvent.hasTime && isCtrlChecked(EIP_START_TIME_CHECK_CTRLID);
}

std::string EventInputPage::buildInputModeHint(const std::string& i_zoneText) const
{
    // An empty argument means that the caller has no zone text at hand; it is then fetched from
    // the working copy.
    const std::string zone = i_zoneText.empty() ? dialogEvent.getImportedTimeZoneText() : i_zoneText;
    std::string hint(dateTimeFormatHintStr);
    if (!zone.empty() && tzNoteAppendAllowed)
        hint += zoneInfoOnDetailsTabStr;
    return hint;
}

void EventInputPage::updateTzNote()
{
    const std::string zone = dialogEvent.getImportedTimeZoneText();
    const bool isVisible = !dialogEvent.tzid.empty() && (!dialogEvent.tzData.empty() || !zone.empty());
    if (dateEntryMode == 0) {
        setCtrlText(EIP_HINT_LINE_CTRLID, buildInputModeHint(zone));
        showNotice(zone, tzNoteGrey, false);
        showCtrl(EIP_CLOSE_NOTICE_CTRLID, isVisible);
        showCtrl(EIP_CLOSE_HINT_CTRLID, false);
        return;
    }
    setCtrlText(EIP_HINT_LINE_CTRLID, zone);
    // Removes the zone text that mode 0 puts on the notice line, which would otherwise appear on
    // both lines. Any other notice stays.
    if (noticeText == zone)
        showNotice("", keepNoticeColour, false);
    showCtrl(EIP_CLOSE_HINT_CTRLID, isVisible);
    showCtrl(EIP_CLOSE_NOTICE_CTRLID, false);
}

#pragma once

#include "datetime/CDate.h"
#include "datetime/QorDateTime.h"
#include "datetime/QorTime.h"
#include "entry/DateTimeFieldsInput.h"
#include "entry/EventInputPagesBase.h"
#include "entry/TextCheckResult.h"
#include "event/Event.h"
#include "event/TimeRangeParser.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QDateEdit;
class QTimeEdit;

// The main page of the entry dialog: subject, location, notes, start and end (date and time, by
// date pickers or by number fields), all-day, reminder with lead time, highlight style, the
// private flag and the kind of event. It fills its controls from the working copy when it is
// shown (loadData) and saves them into it when it is left (saveData, silently) or confirmed.
class EventInputPage : public EventInputPagesBase {
public:
    static constexpr int pageTemplateId = 143;
    // A colour that keeps the notice line's colour.
    static constexpr std::uint32_t keepNoticeColour = 0x7FFFFFFF;
    // The colour of the notices on the order of start and end, RGB(184, 0, 0).
    static constexpr std::uint32_t orderNoticeColour = 184;

    EventInputPage();
    // Stops the fields' focus reports first: a field destroyed with the focus reports its loss.
    ~EventInputPage() override;

    std::string getCaption() const override { return " Termin-Einstellungen "; }
    void onInitDialog() override;
    bool doDataExchange() override;

    // The sheet's OK and Cancel.
    virtual void onOk();
    virtual void onCancel();

    // Fills the controls from the working copy; when this page holds the truth (it is being
    // left) it saves instead.
    void loadData();
    // Checks the controls and writes them into the working copy. i_final is the save of an OK:
    // it shows the gathered errors and asks the last questions; the silent save (leaving the
    // page, cancel) never keeps the page from being left.
    virtual void saveData(bool i_final);
    // Reads the start row (i_which 0) or the end row (1); i_suffixKind 0 ends the messages with
    // the request to correct the input, 1 with the note that the date is set back.
    DateTimeFieldsInput readDateTimeFields(int i_which, int i_suffixKind);
    // The end read lies before the start read: sets back the field the user changed.
    void correctDateOrder(CDate i_start, CDate i_end, bool i_alwaysShow);
    void showDateOrderMsg(int i_kind, CDate i_start, CDate i_end, CDate i_corrected, const std::string& i_note);
    // Whether the span from i_start to i_end is acceptable; if not, its message is appended to
    // io_errorText.
    bool checkEventSpan(std::string& io_errorText, const CDate& i_start, const CDate& i_end) const;
    // A time at the start of the subject: applied to the working copy and the controls.
    ParsedTimeRange checkTimeInSubject(const std::string& i_subject);
    // Length limit, line breaks and emptiness of a text field; may cut io_text or remove its
    // line breaks.
    TextCheckResult checkTextField(std::string& io_text, const std::string& i_fieldName, bool i_oneLine,
                                   bool i_mustNotBeEmpty);
    // The date-change line's texts; i_nowOneDay: the event now lies on one day although it
    // spanned more when loaded.
    std::string buildNormalDateText(bool i_nowOneDay) const;
    std::string buildSeriesDateText(bool i_nowOneDay) const;
    std::string buildBirthdayDateText();
    void updateDatesChangedFlag();
    // Writes the state of the birthday and series boxes into the working copy.
    void applyKindChecks();
    // The notice line 1181 and the hint line 1177 for the working copy.
    void updateNoticeLine();
    // Shows i_text in the notice line in i_colour (keepNoticeColour keeps it), with the Info
    // button when i_withInfo.
    void showNotice(std::string_view i_text, std::uint32_t i_colour, bool i_withInfo);

    // The next reminder of the working copy in line 1488; empty without a reminder. i_useDefaults:
    // while the user has chosen no lead time, the text uses the default lead time.
    void refreshNextAlarmText(bool i_useDefaults = false);

    // --- start and end rows ---------------------------------------------------------------------
    // Every handler writes the new value into the working copy first and then shows it in the
    // other controls; the page's own writes never reach the handlers.

    // The date and time pickers changed (pickers mode).
    void onStartDatePicked();
    void onEndDatePicked();
    // The time pickers spin hour and minute separately without carrying; these carry a minute
    // step into the hour and an hour step across midnight into the date, keep the direction of
    // a quick series of steps, let the end follow the start and refuse or report an end before
    // the start.
    void onStartTimePicked();
    void onEndTimePicked();
    // The work of the start time box (1159) and the end box (1154) after they changed: with the
    // pickers, and with the number fields.
    void applyStartTimeSwitch();
    void applyEndSwitch();
    void applyStartTimeSwitchText();
    void applyEndSwitchText();
    // The end proposed when the end is switched on, from the start date and start time read by
    // the two sources; the working copy takes it.
    QorDateTime proposeEnd(const std::function<CDate()>& i_startDate, const std::function<QorTime()>& i_startTime);
    // The end after the start time was switched on: start plus the default duration, or the
    // end time the user chose. i_source 1 reads the end date picker, else the end date fields.
    void setEndToStartPlusDuration(int i_source);
    // The lead time field changed.
    void onLeadTimeEdited(bool i_useDefaults);

    // The notice line: empty it; whether it shows one of the time-order texts (rows 1..6) or
    // one of the date-order texts (rows 7..9); row 4 while the end lies before the start on
    // the same day.
    void clearNotice();
    bool isTimeOrderNoticeShown() const;
    bool isDateOrderNoticeShown() const;
    void checkEndTimeNotice();
    bool isEndTimeBeforeStartSameDay() const;

    // The date-change line 1175: a text (a warning is highlighted), or where the event now lies
    // after its start (i_kind 0) or its end (1, 2) changed.
    void setDateChangeLine(std::string_view i_text, bool i_isWarning);
    void updateDateChangeLine(int i_kind);
    // The note on monthly series on a day some months lack, in the notice line.
    void updateMonthEndNote();

    // The pickers: read (the null date or 00:00 without the control) and written with their
    // change notification blocked.
    CDate getPickerDate(int i_id) const;
    QorTime getPickerTime(int i_id) const;
    void setStartDatePicker(const CDate& i_date);
    void setEndDatePicker(const CDate& i_date);
    void setStartTimePicker(const QorTime& i_time);
    void setEndTimePicker(const QorTime& i_time);

    // The number fields. readDirectDate reads the start row (or the end row) while the user
    // types: o_complete is false while a part is still missing. readDirectStartTime sets back
    // an hour or minute out of range at once.
    CDate readDirectDate(bool i_isEnd, bool& o_complete);
    QorTime readDirectStartTime(bool& o_complete);
    void writeDirectStartDate(const CDate& i_date);
    void writeDirectEndDate(const CDate& i_date);
    void writeDirectStartTime(const QorTime& i_time);
    void writeDirectEndTime(const QorTime& i_time);
    CDate readStartDateFields() const;
    QorTime readStartTimeFields() const;
    // The start date from the number fields or the picker, as box 1438 chooses.
    CDate getStartDateFromControls() const;
    // The range warning of the date-change line for the wrong part (0 day, 1 month, 2 year).
    void showDateRangeWarning(int i_part, const CDate& i_date);

    // The number fields changed or lost the focus.
    void onStartDateFieldChange();
    void onStartDayKillFocus();
    void onStartMonthKillFocus();
    void onStartYearKillFocus();
    void onStartTimeFieldChange();
    void onStartHourKillFocus();
    void onStartMinuteKillFocus();
    void onEndHourChange();
    void onEndMinuteChange();
    void onEndHourKillFocus();
    void onEndMinuteKillFocus();
    void onEndDayChange();
    void onEndMonthChange();
    void onEndYearChange();
    void onEndDayKillFocus();
    void onEndMonthKillFocus();
    void onEndYearKillFocus();

    bool isStartTimeOn() const;
    bool isEndOn() const;
    bool isAllDayOn() const;
    bool isBirthdayOn() const;
    // The labels and the kind for an appointment (i_kind 0) or a birthday (1).
    void updateHeaderTexts(int i_kind);
    // The imported-zone note: the zone an imported event came from.
    bool hasImportedTzNote() const;
    std::string buildInputModeHint(const std::string& i_zoneText) const;
    void updateTzNote();
    // The kind values of a plain appointment: the ones a load gives it, and the ones a save
    // writes (a single occurrence).
    static void setPlainAppointmentValues(Event& io_event);
    static void setSingleAppointmentValues(Event& io_event);
    // A monthly series on a day that some months lack: where its occurrences go then.
    static std::string getMonthEndNoteText();

    void setTabOrderPickers();
    void setTabOrderText();

    // The switches: start time 1159, end 1154, all-day 1313, private 1105, direct input 1438.
    void onStartTimeBox();
    void onEndBox();
    // What the two time switches make of the all-day box; a load applies them as the switches would.
    void applyStartTimeBoxToAllDay();
    void applyEndBoxToAllDay();
    void onAllDayBox();
    void onPrivateBox();
    void onDirectInputBox();
    // The reminder: its box 1155, the lead time 1172 with its up/down (i_step +1 up, -1 down) and
    // its unit list 1173 (a chosen unit is tested against the lead time).
    void onReminderBox();
    void onLeadTimeChange();
    void onLeadTimeSpin(int i_step);
    void onLeadTimeUnitChange();
    void onLeadTimeUnitConfirm();
    // The highlight: the list 1174 and the buttons G, N, F, Y (i_style 0..3).
    void onStyleListChange();
    void onStyleButton(int i_style);
    // The buttons: quick entry 1402, the info on series of several days 10, the two "X" that
    // delete the imported-zone note, and the input settings 1385 (the options dialog at its page of
    // the event-input defaults; the button is disabled while the program has no options dialog).
    void onInputSettings();
    void onQuickEntryInfo();
    void onSeriesEndDateInfo();
    void onDeleteTzNote();

    // The page's own operations of the kind boxes and the text buttons.
    virtual void onBirthdayCheck();
    virtual void onSeriesCheck();
    virtual void resetTexts();
    virtual void clearTexts();
    virtual void deleteEvent();

    // The three texts of an event as the fields show them: double quotes unescaped, line breaks a
    // blank in the location and a line end in the notes.
    struct DisplayTexts {
        std::string subject;
        std::string location;
        std::string note;
    };
    DisplayTexts getDisplayTexts(const Event& i_event) const;
    void showDisplayTexts(const DisplayTexts& i_texts);

    std::string getSubjectText() const;
    std::string getLocationText() const;
    std::string getNoteText() const;

    bool pageReady = false;
    // 0 number fields, 1 date pickers.
    int dateEntryMode = 1;
    bool saveRequested = false;
    bool tzNoteAppendAllowed = false;
    bool inputValid = true;
    bool firstLoad = true;
    bool styleSetByButtons = false;
    const std::string lineBreakText = "\r\n";
    std::string loadedSubject;
    std::string loadedNote;
    int allDayCheckState = unsetMark;
    bool minutesDifferAtLoad = false;
    bool loadedHasTime = false;
    bool loadedMultiDay = false;
    int loadedDurationMinutes = 0;
    // The working copy as first loaded, and the same with the kind values a save would write:
    // a cancel compares with it.
    Event loadedEvent;
    Event loadedEventForCompare;
    int rememberedPrespan = unsetMark;
    int rememberedPrespanUnit = unsetMark;
    std::string prespanUnitText = "NOT_INITIALIZED";
    std::uint32_t noticeColour = 184;
    std::string noticeText;
    // The reminder was switched or its lead time changed in this dialog.
    bool reminderTouched = false;
    // The subject gave a usable start or end time at the last save.
    bool startTimeFromSubject = false;
    bool endTimeFromSubject = false;
    // The date-order message was shown since the last correction.
    bool dateOrderMsgShown = false;
    // The start and the end date as first loaded; the date fields set them back to these.
    CDate lastValidStartDate{nullDate};
    CDate lastValidEndDate{nullDate};
    std::vector<std::string> locationLabels;
    // The all-day box before the birthday box checked it.
    bool allDayBeforeBirthday = false;
    // The lead time last typed (unsetMark: none), and the user confirmed a lead-time unit.
    int typedPrespan = unsetMark;
    bool prespanUnitChosen = false;
    // The start time box was on when the all-day box was switched on, and the start and end hour
    // and minute as they were then (texts of the number fields, values of the pickers).
    bool timeBeforeAllDay = false;
    std::array<std::string, 4> timeTextsBeforeAllDay;
    std::array<int, 4> timesBeforeAllDay{};

    // State of the start and end rows.
    bool loadStarted = false;
    // The page writes one of its number fields.
    bool writingFields = false;
    // The handler of box 1438 is switching the entry mode.
    bool modeSwitching = false;
    bool editsEnabled = false;
    bool pickersEnabled = true;
    bool reminderEditable = false;
    // The user picked or typed a start or end date or time in this dialog, and what it was.
    bool startDateChanged = false;
    bool endDateChanged = false;
    bool startTimeChanged = false;
    bool endTimeChanged = false;
    CDate pickedStartDate{nullDate};
    CDate pickedEndDate{nullDate};
    QorTime pickedStartTime;
    QorTime pickedEndTime;
    // The end was proposed as the start plus a duration.
    bool endProposed = false;
    bool allDaySwitchedOff = false;
    // The user switched the start time on (not the page for itself).
    bool startTimeSwitchedByUser = false;
    // The check state the page passes when it runs the time box's handler itself; 0 otherwise.
    int simulatedCheckState = 0;
    // What a wrong day, month or year in the number fields is set back to.
    CDate restoreStartDate{nullDate};
    CDate restoreEndDate{nullDate};
    // The end was moved forward together with the start.
    bool endShiftedWithStart = false;
    std::string dateChangeLineText;
    bool dateChangeLineIsWarning = false;
    bool monthEndNoteShown = false;

protected:
    ui::CtlColours ctlColours(int i_id, ui::CtlKind i_kind) override;
    // The text colour of the date-change line: a warning, or the kind of the working copy.
    std::optional<std::uint32_t> getDateChangeLineColour(std::uint32_t i_textGrey) const;

    // What the switches show of the working copy: the pickers or the number fields, the time
    // fields by the start time and end boxes, the style buttons by the style.
    void showEntryModeControls();
    void showTimeControls();
    // The end date picker, the time pickers or their placeholders, by the two switches.
    void showPickersOrPlaceholders(bool i_hasStartTime, bool i_hasEnd);
    void showStyle(int i_style);

    QDateEdit* startDatePicker = nullptr;
    QDateEdit* endDatePicker = nullptr;
    QTimeEdit* startTimePicker = nullptr;
    QTimeEdit* endTimePicker = nullptr;

private:
    // The steps of saveData; false ends the save.
    bool saveStart(int i_suffixKind, std::string& io_errors);
    bool saveReminder(bool& io_ok, std::string& io_errors);
    bool saveEnd(bool i_final, int i_suffixKind, bool& io_ok, std::string& io_errors);
    bool saveTexts(bool i_final, bool& io_ok, std::string& io_errors, ParsedTimeRange& o_parsed);
    bool askFinalQuestions(const ParsedTimeRange& i_parsed);
    bool askPastReminder();
    void updateChangeFlags();
    void askTimeOrAllDay(const ParsedTimeRange& i_parsed);
    void readTimeFields(DateTimeFieldsInput& io_result, int i_which);

    // "Name" or "Betreff", and the location's label word, by the birthday box; the list of the three
    // fields in the questions of the text buttons.
    std::string getSubjectWord() const;
    std::string getLocationWord() const;
    std::string getTextFieldList() const;
    bool areTextFieldsEmpty() const;
    // The location label: the birthday row of the setting while the birthday box is checked.
    void showLocationLabel();

    void buildControls();
    void connectHandlers();
    // The all-day box keeps the times it hides and gives them back.
    void keepTimesBeforeAllDay();
    void restoreTimesAfterAllDay();
    // The date and time controls of the direct input (number fields) or of the pickers.
    void showNumberFields();
    void showPickers();
    void initialiseNewEvent();
    void initialiseStoredEvent();
    void loadFlagsFrom(const Event& i_source);
    void loadLeadTime();
    void loadDates();
    // The end fields as the loaded record's end says: filled and enabled, or blank without an end.
    void loadEndFields(bool i_hasEnd);
    void loadTexts();
    void loadKind();
    void keepLoadedCopies();
    void writeDateFields(const CDate& i_date, int i_dayId, int i_monthId, int i_yearId);
    CDate readDate(const QDateEdit* i_picker, int i_dayId, int i_monthId, int i_yearId) const;

    // The start and end rows (see the public part).
    void connectDateTimeCtrls();
    // The working copy's start or end date in the picker, the weekday and, with the number
    // fields, in the date fields.
    void showStartDate();
    void showEndDate();
    // Writes a number field as the page (writingFields set meanwhile).
    void writeField(int i_id, std::string_view i_text);
    // The working copy's part of the start time box: on, the start time the user chose, the
    // event had or the default; off, an event over several days becomes all-day.
    void takeStartTimeSwitch(bool i_on);
    // An event without a start time that ends on a later day is all-day.
    void tickAllDayForUntimedSpan();
    bool endTimeFollowsStart() const;
    void addDefaultDurationToEnd();
    // Moves the start date; a coupled end moves by the same number of days.
    void moveStartWithEnd(const CDate& i_newStart);
    // The user's new start date: remembered, and the lines that show it refreshed.
    void takeStartDateChange(const CDate& i_date);
    void endDateFieldChanged(int i_part);
    void dateFieldLeft(bool i_isEnd, int i_part);
    void acceptStartDate(const CDate& i_date);
    void acceptEndDate(const CDate& i_date);
    void endTimeFieldChanged(int i_part);
    void timeFieldLeft(bool i_isEnd, int i_part);
};

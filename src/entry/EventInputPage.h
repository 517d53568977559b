#pragma once

#include "datetime/CDate.h"
#include "entry/DateTimeFieldsInput.h"
#include "entry/EventInputPagesBase.h"
#include "entry/TextCheckResult.h"
#include "event/Event.h"
#include "event/TimeRangeParser.h"

#include <cstdint>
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

    EventInputPage();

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
    // The date-change line 1175: i_text as it stands, or the date text of the working copy's kind
    // (i_kind 0 the start changed, 1 or 2 the end) unless the end lies before the start.
    void setDateChangeLine(const std::string& i_text, bool i_isWarning);
    void updateDateChangeLine(int i_kind);
    // The note of a monthly series on a day some months lack, in the notice line.
    void updateMonthEndNote();
    // The notice line 1181 and the hint line 1177 for the working copy.
    void updateNoticeLine();
    // Shows i_text in the notice line in i_colour (keepNoticeColour keeps it), with the Info
    // button when i_withInfo.
    void showNotice(std::string_view i_text, std::uint32_t i_colour, bool i_withInfo);

    // The next reminder of the working copy in line 1488; empty without a reminder.
    void refreshNextAlarmText();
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
    // The warning the date-change line shows (empty while it shows a date text), and whether it
    // shows a warning.
    std::string dateChangeLineText;
    bool dateChangeLineIsWarning = false;
    // The month-end note stands in the notice line.
    bool monthEndNoteShown = false;
    // The all-day box before the birthday box checked it.
    bool allDayBeforeBirthday = false;

protected:
    ui::CtlColours ctlColours(int i_id, ui::CtlKind i_kind) override;

    // What the switches show of the working copy: the pickers or the number fields, the time
    // fields by the start time and end boxes, the style buttons by the style.
    void showEntryModeControls();
    void showTimeControls();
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
    bool textsRefused(bool i_final);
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
    void initialiseNewEvent();
    void initialiseStoredEvent();
    void loadFlagsFrom(const Event& i_source);
    void loadLeadTime();
    void loadDates();
    void loadEndFields();
    void loadTexts();
    void loadKind();
    void keepLoadedCopies();
    void writeDateFields(const CDate& i_date, int i_dayId, int i_monthId, int i_yearId);
    CDate readDate(const QDateEdit* i_picker, int i_dayId, int i_monthId, int i_yearId) const;
    int readMinutes(const QTimeEdit* i_picker, int i_hourId, int i_minuteId) const;
};

#pragma once

#include "datetime/CDate.h"
#include "entry/EventInputPagesBase.h"
#include "event/Event.h"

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
    // Writes the controls into the working copy; i_final is the save of an OK.
    virtual void saveData(bool i_final);
    // Writes the state of the birthday and series boxes into the working copy.
    void applyKindChecks();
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
    // The start and the end date as first loaded; the date fields set them back to these.
    CDate lastValidStartDate{nullDate};
    CDate lastValidEndDate{nullDate};
    std::vector<std::string> locationLabels;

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
    void buildControls();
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

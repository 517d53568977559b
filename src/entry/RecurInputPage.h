#pragma once

#include "datetime/CDate.h"
#include "entry/EventInputPagesBase.h"
#include "entry/RecurCheckResult.h"
#include "event/StoredEventLimits.h"

#include <string>

class Event;

// The recurrence page of the entry dialog: turns an appointment into a series and edits its rule,
// the interval ("Alle" n Tage/Wochen/Monate/Jahre) and how it ends (never, after a number of
// occurrences, on an until date); for a birthday the end of its yearly rule (up to a numbered
// birthday, up to a date of death). It writes the series fields of the working copy directly;
// the interval, count and until date already while the user types, so that the fields of the last
// occurrence follow.
class RecurInputPage : public EventInputPagesBase {
public:
    static constexpr int pageTemplateId = 156;
    // The largest interval: years, and every other unit.
    static constexpr int maxYearInterval = 1000;
    static constexpr int maxInterval = storedLimits::maxInterval;
    // The most digits of the count field: no more than the calendar file holds.
    static constexpr int maxCountDigits = storedLimits::maxTimesDigits;

    RecurInputPage();

    std::string getCaption() const override { return " Serientermin-Einstellungen "; }
    void onInitDialog() override;
    bool doDataExchange() override;
    // The page's check on the sheet's OK; its outcome is isDataValid and isOkAccepted.
    virtual void onOk();

    // The count and the until date typed into the page.
    RecurCheckResult checkNumTimes();
    RecurCheckResult checkUntilDate(const std::string& i_text);
    std::string buildUntilDateInputMsg(bool i_isEmpty) const;
    static std::string buildUntilNotAfterStartMsg(const CDate& i_typed, const CDate& i_fallback);
    static void showTooFewOccurrencesMsg(const std::string& i_title, const std::string& i_fieldName);
    // The until date that replaces a rejected one; the null date when there is none.
    CDate getFallbackUntilDate() const;
    // The fields of the last occurrence, 1183 for the count and 1019 for the until date.
    void updateLastSubEventFields();
    // "Mo, 05.02.2024", or "Mo, 05.02. - Mi, 07.02.2024" for an event of several days; empty while
    // the interval is below 1.
    static std::string getLastSubEventText();
    // The largest interval of the unit.
    static int getMaxInterval(int i_unit);
    // The working copy's unit and interval can be stepped by: an interval of 1 or more, however
    // large (OK tells one above the unit's largest), of days, weeks, months or years.
    static bool isIntervalSteppable(const Event& i_event);
    // The working copy's series, ending on i_until, has an occurrence after its first one.
    static bool leavesSecondOccurrence(const CDate& i_until);

    // The index of the end radio group: WITHOUT_END, WITH_END_NUM_TIMES, WITH_END_UNTIL_DATE.
    int endKindIdx = 0;
    bool isSeries = false;
    int seriesCheckState = 0;
    bool isValidating = false;
    // The last OK of this page passed.
    bool isOkAccepted = true;
    // The controls are in the birthday mode.
    bool isBirthday = false;
    bool monthEndHintShown = false;
    // The until date as the page last found it in its field; the null date when it was empty.
    CDate prevUntilDate;
    // The unit the unit list shows.
    int unitSel = 1;

protected:
    ui::CtlColours ctlColours(int i_id, ui::CtlKind i_kind) override;

    // Fills the controls from the working copy, the first time after another page held the truth;
    // later it stores instead.
    virtual void fillControlsFromEvent();
    // Writes the controls into the working copy with their checks; false when a check failed.
    virtual bool storeControlsToEvent();

private:
    void buildControls();
    void connectHandlers();
    void enableControls(bool i_active, bool i_birthday);
    void showEndKind(int i_kind);
    int readEndKind() const;
    void showUnit(int i_unit);
    bool isMainPageBirthday() const;
    void setMainSeriesBox(bool i_checked);
    void fillDisplayLines();
    void fillEndFields();
    // Stores the count or the until date; false when its check failed.
    bool storeNumTimes(RecurCheckResult& o_result);
    void storeUntilDate(RecurCheckResult& o_result);
    // Makes the page the active one with the focus in i_ctrlId.
    void keepPageOpen(int i_ctrlId);
    bool checkInterval();

    void onSeriesCheckBox();
    void onNoEndRadio();
    void onNumTimesRadio();
    void onUntilDateRadio();
    void onIntervalChange();
    void onUnitCloseUp();
    void onNumTimesChange();
    void onUntilDateChange();
};

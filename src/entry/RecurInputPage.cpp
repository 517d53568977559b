/*
 * Edits how an event repeats: interval and unit, and an end by count, by date or not at all.
 * doDataExchange moves the data both ways between the controls and dialogEvent, with
 * currentInputPage and isValidating choosing the direction, while the handlers write accepted
 * typing and clicks into dialogEvent at once. OK stores the controls again under isValidating and
 * then checks the interval; isDataValid and isOkAccepted carry the result to the sheet. A birthday
 * is shown as a yearly series, and its count in the event is one higher than the number in the
 * field.
 */
#include "entry/RecurInputPage.h"

#include "datetime/DateTexts.h"
#include "messages/MonthEndHint.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"
#include "entry/EventInputPage.h"
#include "entry/EventInputSheet.h"
#include "event/Event.h"
#include "event/EventUnitWords.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace {

// The position of a radio button is the repType value it stands for; showEndKind and readEndKind
// convert by index, so the order must follow WITHOUT_END, WITH_END_NUM_TIMES and
// WITH_END_UNTIL_DATE.
constexpr std::array endKindRadioIds{RIP_NO_END_RADIO_CTRLID, RIP_COUNT_RADIO_CTRLID, RIP_UNTIL_RADIO_CTRLID};

// The controls that take the page's second font when the font settings ask for it.
constexpr std::array boldFontCtrlIds{
    RIP_SUBJECT_CTRLID,      RIP_HEADER_A_CTRLID,    RIP_HEADER_B_CTRLID,       RIP_PART_EVENT_CTRLID,
    RIP_SERIES_CHECK_CTRLID, RIP_INTERVAL_LABEL_CTRLID, RIP_INTERVAL_CTRLID,    RIP_UNIT_CTRLID,
    RIP_NO_END_RADIO_CTRLID, RIP_COUNT_RADIO_CTRLID, RIP_UNTIL_RADIO_CTRLID,    RIP_COUNT_CTRLID,
    RIP_COUNT_LABEL_CTRLID,  RIP_COUNT_LAST_DATE_CTRLID, RIP_UNTIL_LAST_DATE_CTRLID, RIP_UNTIL_DATE_CTRLID,
    RIP_NOTE_CTRLID,         RIP_BIRTHDAY_NOTE_CTRLID};

constexpr std::string_view intervalTitle = "Unzulässiger Wert für das \"Intervall\""_w1252;

int showIntervalMsg(std::string_view i_text)
{
    return showMsgBoxDialog(intervalTitle, i_text, 560, 360, true, true, NORMAL_MBKIND);
}

}  // namespace

RecurInputPage::RecurInputPage() : EventInputPagesBase(pageTemplateId)
{
    prevUntilDate.setToday();
    buildControls();
    connectHandlers();
}

void RecurInputPage::onInitDialog()
{
    EventInputPagesBase::onInitDialog();
    if (CfgVars::mainDlgsFontSizeMode != 0) {
        for (const int id : boldFontCtrlIds)
            setBoldFontOfControl(id);
    }
}

void RecurInputPage::connectHandlers()
{
    onCommand(RIP_SERIES_CHECK_CTRLID, [this] { onSeriesCheckBox(); });
    onCommand(RIP_NO_END_RADIO_CTRLID, [this] { onNoEndRadio(); });
    onCommand(RIP_COUNT_RADIO_CTRLID, [this] { onNumTimesRadio(); });
    onCommand(RIP_UNTIL_RADIO_CTRLID, [this] { onUntilDateRadio(); });
    // Only what the user types: the page's own writes run no handler.
    for (const auto& [id, handler] : {std::pair{RIP_INTERVAL_CTRLID, &RecurInputPage::onIntervalChange},
                                      std::pair{RIP_COUNT_CTRLID, &RecurInputPage::onNumTimesChange},
                                      std::pair{RIP_UNTIL_DATE_CTRLID, &RecurInputPage::onUntilDateChange}}) {
        auto* field = qobject_cast<QLineEdit*>(ctrl(id));
        QObject::connect(field, &QLineEdit::textEdited, field, [this, handler = handler] { (this->*handler)(); });
    }
    auto* unitList = qobject_cast<QComboBox*>(ctrl(RIP_UNIT_CTRLID));
    QObject::connect(unitList, &QComboBox::activated, unitList, [this] { onUnitCloseUp(); });
}

// The first block reads the box and the radio buttons only when the controls are to be stored.
// Under isValidating, set by onOk, the call stores whichever page is current; with
// currentInputPage at 2 the page is being left, so it stores as well; otherwise the page is being
// shown and fills itself. The result is false only when a store fails its check.
bool RecurInputPage::doDataExchange()
{
    if (currentInputPage == 2 || isValidating) {
        seriesCheckState = isCtrlChecked(RIP_SERIES_CHECK_CTRLID) ? 1 : 0;
        endKindIdx = readEndKind();
    }
    if (isValidating)
        return !isSeries || storeControlsToEvent();
    otherInputPageShown = true;
    if (currentInputPage == 2)
        return storeControlsToEvent();
    // Has to come before the filling: fillSeriesHeader writes nothing while currentInputPage is 1.
    currentInputPage = 2;
    fillControlsFromEvent();
    return true;
}

// --- filling ------------------------------------------------------------------------------------

void RecurInputPage::fillControlsFromEvent()
{
    const Event& event = dialogEvent;
    // isSeries comes first, because the display lines, the unit and the enabling below all read
    // it.
    isSeries = event.evType == SERIAL_ETYPE;
    seriesCheckState = isSeries ? 1 : 0;
    fillDisplayLines();
    setCtrlText(RIP_INTERVAL_CTRLID, intToStr(event.interval));
    isBirthday = isMainPageBirthday();
    // A birthday shows years whatever unit the event holds, and an event that is no series shows
    // weeks.
    unitSel = isBirthday ? DATE_UNIT_YEAR : isSeries ? event.ivalUnit : DATE_UNIT_WEEK;
    setCtrlChecked(RIP_SERIES_CHECK_CTRLID, isSeries || isBirthday);
    enableCtrl(RIP_SERIES_CHECK_CTRLID, !isBirthday);
    showUnit(unitSel);
    enableControls(isSeries && !isBirthday, isBirthday);
    setCtrlChecked(RIP_SERIES_CHECK_CTRLID, isSeries);
    // The main page's series box follows the series state, as the series box here makes it.
    if (!isBirthday)
        setMainSeriesBox(isSeries);
    endKindIdx = isSeries ? event.repType : WITHOUT_END;
    showEndKind(endKindIdx);
    setCtrlText(RIP_COUNT_CTRLID, "");
    setCtrlText(RIP_COUNT_RADIO_CTRLID, isBirthday ? "Bis einschließlich:"_w1252 : "Begrenzte Anzahl:");
    setCtrlText(RIP_COUNT_LABEL_CTRLID, isBirthday ? ". Geb." : "Mal");
    setCtrlText(RIP_UNTIL_RADIO_CTRLID, isBirthday ? "Bis Todestag: *)" : "Bis Datum: *)");
    // Runs after enableControls, which leaves the count and until fields of a birthday series off;
    // fillEndFields switches on the one its end kind needs.
    fillEndFields();
    updateLastSubEventFields();
}

void RecurInputPage::fillDisplayLines()
{
    setCtrlText(RIP_SUBJECT_CTRLID, getSubjectLine(dialogEvent));
    fillSeriesHeader(RIP_HEADER_A_CTRLID, RIP_HEADER_B_CTRLID);
    // Every event tells its distance from today; a series names it as that of its selected part-event.
    const std::string label = isSeries ? " Ausgew. Teiltermin: " : "";
    setCtrlText(RIP_PART_EVENT_CTRLID, label + " " + getAgeOrYearsText(dialogEvent));
}

// Fills and enables only the field of the end kind in use. A birthday series with times at 81
// shows 80.
void RecurInputPage::fillEndFields()
{
    const Event& event = dialogEvent;
    if (!isSeries)
        return;
    if (event.repType == WITH_END_NUM_TIMES) {
        enableCtrl(RIP_COUNT_CTRLID, true);
        // A birthday series counts the day of birth: the field shows the number of the last birthday.
        setCtrlText(RIP_COUNT_CTRLID, intToStr(isBirthday ? std::max(0, event.times - 1) : event.times));
    } else if (event.repType == WITH_END_UNTIL_DATE) {
        enableCtrl(RIP_UNTIL_DATE_CTRLID, true);
        if (!event.untilDate.isNullDate())
            setCtrlText(RIP_UNTIL_DATE_CTRLID, event.untilDate.getDateStr(4));
        const std::string text = getItemText(RIP_UNTIL_DATE_CTRLID);
        prevUntilDate = text.empty() ? nullDate : CDate().setFromDateStr(text, false);
    }
}

// For a birthday the interval and unit stay locked while the end can still be chosen: the caller
// then passes i_active false and i_birthday true.
void RecurInputPage::enableControls(bool i_active, bool i_birthday)
{
    const Event& event = dialogEvent;
    enableCtrl(RIP_INTERVAL_CTRLID, i_active);
    enableCtrl(RIP_UNIT_CTRLID, i_active);
    for (const int id : endKindRadioIds)
        enableCtrl(id, i_active || i_birthday);
    enableCtrl(RIP_COUNT_CTRLID, isSeries && event.repType == WITH_END_NUM_TIMES && i_active);
    enableCtrl(RIP_UNTIL_DATE_CTRLID, isSeries && event.repType == WITH_END_UNTIL_DATE
                                          ? i_active
                                          : event.mainType == BIRTH_MTYPE);
}

// A kind outside the table leaves the radio buttons all off, which readEndKind then reads as
// WITHOUT_END.
void RecurInputPage::showEndKind(int i_kind)
{
    for (std::size_t kind = 0; kind < endKindRadioIds.size(); ++kind)
        setCtrlChecked(endKindRadioIds[kind], static_cast<int>(kind) == i_kind);
}

int RecurInputPage::readEndKind() const
{
    for (std::size_t kind = 0; kind < endKindRadioIds.size(); ++kind) {
        if (isCtrlChecked(endKindRadioIds[kind]))
            return static_cast<int>(kind);
    }
    return WITHOUT_END;
}

// A weekday-in-month unit is shown as an empty text, and onUnitCloseUp passes over an empty text,
// so it does not overwrite that unit.
void RecurInputPage::showUnit(int i_unit)
{
    const std::string word = getDateUnitText(2, static_cast<DATE_UNIT>(i_unit), 0);
    setCtrlText(RIP_UNIT_CTRLID, i_unit == DATE_UNIT_WEEKDAY_IN_MONTH ? std::string() : word);
}

// Asks the box of the main page rather than dialogEvent; without a sheet, as during construction,
// the answer is no.
bool RecurInputPage::isMainPageBirthday() const
{
    return sheet != nullptr && sheet->getMainPage().isCtrlChecked(EIP_BIRTHDAY_CHECK_CTRLID);
}

void RecurInputPage::setMainSeriesBox(bool i_checked)
{
    if (sheet != nullptr)
        sheet->getMainPage().setCtrlChecked(EIP_SERIES_CHECK_CTRLID, i_checked);
}

// --- storing ------------------------------------------------------------------------------------

bool RecurInputPage::storeControlsToEvent()
{
    // Interval, unit and count go into the event before the end is checked, so a failed check
    // keeps the page open but does not undo them. An empty, zero or negative interval is not taken
    // over here; checkInterval reports it on OK.
    Event& event = dialogEvent;
    const int interval = getItemInt(RIP_INTERVAL_CTRLID);
    if (!getItemText(RIP_INTERVAL_CTRLID).empty() && interval > 0 && interval != event.interval) {
        event.interval = interval;
        entryRecurChanged = true;
    }
    const DATE_UNIT unit = parseDateUnitWord(getItemText(RIP_UNIT_CTRLID));
    // A unit the list cannot show stays as it is.
    if (unit != DATE_UNIT_ONCE) {
        unitSel = unit;
        if (unit != event.ivalUnit) {
            event.ivalUnit = unit;
            entryRecurChanged = true;
        }
    }
    // Compared before the switch, whose branches overwrite repType.
    if (endKindIdx != event.repType)
        entryRecurChanged = true;
    RecurCheckResult result;
    switch (endKindIdx) {
    case WITH_END_NUM_TIMES: storeNumTimes(result); break;
    case WITH_END_UNTIL_DATE: storeUntilDate(result); break;
    default:
        event.times = 0;
        event.untilDate = nullDate;
        event.repType = WITHOUT_END;
        break;
    }
    isDataValid = !result.hasError;
    if (result.hasError)
        focusCtrl(result.focusCtrlId != 0 ? result.focusCtrlId : RIP_COUNT_CTRLID);
    return isDataValid;
}

// For a birthday a typed 80 is stored as 81, since the day of birth counts, and a typed 0 as 1.
// For other series 10 stays 10, while 0 turns into -1 and the event keeps its earlier count, as it
// does with an empty field. The check runs after the store in each case.
bool RecurInputPage::storeNumTimes(RecurCheckResult& o_result)
{
    Event& event = dialogEvent;
    event.untilDate = nullDate;
    event.repType = WITH_END_NUM_TIMES;
    if (!getItemText(RIP_COUNT_CTRLID).empty()) {
        const int typed = getItemInt(RIP_COUNT_CTRLID);
        const int taken = isBirthday ? (typed >= 0 ? typed + 1 : -1) : (typed >= 1 ? typed : -1);
        if (taken >= 0) {
            if (taken != event.times)
                entryRecurChanged = true;
            event.times = taken;
        }
    }
    o_result = checkNumTimes();
    return !o_result.hasError;
}

void RecurInputPage::storeUntilDate(RecurCheckResult& o_result)
{
    Event& event = dialogEvent;
    event.times = 0;
    event.repType = WITH_END_UNTIL_DATE;
    o_result = checkUntilDate(getItemText(RIP_UNTIL_DATE_CTRLID));
    if (!o_result.isRejected) {
        event.untilDate = o_result.date;
        updateLastSubEventFields();
        return;
    }
    // Only a date that is not after the start is replaced by the fallback; with another rejection
    // the event keeps its earlier until date.
    if (!o_result.isNotAfterStart)
        return;
    const CDate fallback = getFallbackUntilDate();
    if (fallback.isNullDate())
        return;
    // Field and event are both set, because a text written by the page runs no handler.
    setCtrlText(RIP_UNTIL_DATE_CTRLID, fallback.getDateStr(4));
    event.untilDate = fallback;
    updateLastSubEventFields();
}

// --- OK -----------------------------------------------------------------------------------------

void RecurInputPage::onOk()
{
    // Set again at each OK, as an earlier refusal would otherwise still block the sheet, which
    // tests it after both pages.
    isOkAccepted = true;
    if (sheet != nullptr && sheet->isEnded())
        return;
    if (!isSeries) {
        // The sheet stops at a false isDataValid, so one left from an earlier check has to be
        // cleared for an event that is no series.
        isDataValid = true;
        return;
    }
    // The exchange of an OK stores the controls with their checks, whichever page holds the truth.
    isValidating = true;
    doDataExchange();
    // Must be off before keepPageOpen: its tab change can run this page's exchange again, which
    // would then store instead of fill.
    isValidating = false;
    if (!isDataValid) {
        isOkAccepted = false;
        keepPageOpen(endKindIdx == WITH_END_UNTIL_DATE ? RIP_UNTIL_DATE_CTRLID : RIP_COUNT_CTRLID);
        return;
    }
    // The exchange has just read seriesCheckState from the box; for a stored birthday it is forced
    // back on, since that stays a series.
    if (entryStoredEvent != nullptr && entryStoredEvent->mainType == BIRTH_MTYPE) {
        isSeries = true;
        seriesCheckState = 1;
        setCtrlChecked(RIP_SERIES_CHECK_CTRLID, true);
    }
    isOkAccepted = checkInterval();
    // A refused interval keeps this page open like every other wrong input of it.
    isDataValid = isOkAccepted;
    if (!isOkAccepted)
        keepPageOpen(RIP_INTERVAL_CTRLID);
}

// An empty field and one out of range get different messages. Blanks alone are not empty: they
// read as 0 and fail the range.
bool RecurInputPage::checkInterval()
{
    const DATE_UNIT unit = parseDateUnitWord(getItemText(RIP_UNIT_CTRLID));
    const int maxValue = getMaxInterval(unit);
    if (getItemText(RIP_INTERVAL_CTRLID).empty()) {
        showIntervalMsg("Bitte füllen sie alle aktiven Felder aus"_w1252);
        return false;
    }
    const int interval = getItemInt(RIP_INTERVAL_CTRLID);
    if (interval >= 1 && interval <= maxValue)
        return true;
    showIntervalMsg("Der Wert im Feld \"Alle\" muss im Bereich 1..." + intToStr(maxValue) + " " +
                    getDateUnitText(2, unit, 0) + " liegen!");
    return false;
}

void RecurInputPage::keepPageOpen(int i_ctrlId)
{
    if (sheet != nullptr && sheet->getActivePage() != EventInputSheet::recurPageIndex)
        sheet->setActivePage(EventInputSheet::recurPageIndex);
    focusCtrl(i_ctrlId);
}

int RecurInputPage::getMaxInterval(int i_unit)
{
    return i_unit == DATE_UNIT_YEAR ? maxYearInterval : maxInterval;
}

// --- handlers -----------------------------------------------------------------------------------

void RecurInputPage::onSeriesCheckBox()
{
    // The state is flipped here and then written to the box, not read from it. Switching on makes
    // the event its own series definition, repeating every week without an end; switching off
    // leaves interval, unit and end as they are.
    Event& event = dialogEvent;
    isSeries = !isSeries;
    seriesCheckState = isSeries ? 1 : 0;
    if (isSeries) {
        event.serDef = &event;
        event.evType = SERIAL_ETYPE;
        event.serAppType = SER_APP_DEF;
        event.interval = 1;
        event.ivalUnit = DATE_UNIT_WEEK;
        event.times = 0;
        event.repType = WITHOUT_END;
    } else {
        event.evType = NORMAL_ETYPE;
        event.serAppType = NO_SER_APP;
    }
    // Set before enableControls, which can keep the until field on for BIRTH_MTYPE.
    event.mainType = APP_MTYPE;
    enableControls(isSeries, false);
    setCtrlChecked(RIP_SERIES_CHECK_CTRLID, isSeries);
    setMainSeriesBox(isSeries);
    fillSeriesHeader(RIP_HEADER_A_CTRLID, RIP_HEADER_B_CTRLID);
}

void RecurInputPage::onNoEndRadio()
{
    enableCtrl(RIP_COUNT_CTRLID, false);
    enableCtrl(RIP_UNTIL_DATE_CTRLID, false);
    // times and untilDate stay in the event until the page is stored, so a count of 10 reappears
    // when the user goes back to the count button.
    dialogEvent.repType = WITHOUT_END;
    for (const int id : {RIP_COUNT_CTRLID, RIP_COUNT_LAST_DATE_CTRLID, RIP_UNTIL_LAST_DATE_CTRLID, RIP_UNTIL_DATE_CTRLID})
        setCtrlText(id, "");
}

void RecurInputPage::onNumTimesRadio()
{
    const Event& event = dialogEvent;
    enableCtrl(RIP_COUNT_CTRLID, true);
    enableCtrl(RIP_UNTIL_DATE_CTRLID, false);
    dialogEvent.repType = WITH_END_NUM_TIMES;
    focusCtrl(RIP_COUNT_CTRLID);
    if (event.times > 0)
        setCtrlText(RIP_COUNT_CTRLID, intToStr(isBirthday ? event.times - 1 : event.times));
    setCtrlText(RIP_UNTIL_DATE_CTRLID, "");
    setCtrlText(RIP_UNTIL_LAST_DATE_CTRLID, "");
}

void RecurInputPage::onUntilDateRadio()
{
    const Event& event = dialogEvent;
    enableCtrl(RIP_UNTIL_DATE_CTRLID, true);
    enableCtrl(RIP_COUNT_CTRLID, false);
    dialogEvent.repType = WITH_END_UNTIL_DATE;
    focusCtrl(RIP_UNTIL_DATE_CTRLID);
    // A new event starts with an empty field even when a date is set; a null date leaves the field
    // as it is.
    if (!event.untilDate.isNullDate())
        setCtrlText(RIP_UNTIL_DATE_CTRLID, entryIsNewEvent ? std::string() : event.untilDate.getDateStr(4));
    setCtrlText(RIP_COUNT_CTRLID, "");
    setCtrlText(RIP_COUNT_LAST_DATE_CTRLID, "");
}

void RecurInputPage::onIntervalChange()
{
    // OK tells about an interval out of range; the last part-event is not stepped to with it.
    if (!getItemText(RIP_INTERVAL_CTRLID).empty())
        dialogEvent.interval = getItemInt(RIP_INTERVAL_CTRLID);
    updateLastSubEventFields();
}

void RecurInputPage::onUnitCloseUp()
{
    const std::string word = getItemText(RIP_UNIT_CTRLID);
    if (!word.empty())
        dialogEvent.ivalUnit = parseDateUnitWord(word);
    // Refreshes the last part-event for the new unit, so the unit has to be stored first.
    onIntervalChange();
    offerMonthlySeriesMonthEndHint(dialogEvent.ivalUnit == DATE_UNIT_MONTH, dialogEvent.startDate.getDay(),
                                   monthEndHintShown);
}

void RecurInputPage::onNumTimesChange()
{
    if (!getItemText(RIP_COUNT_CTRLID).empty())
        dialogEvent.times = getItemInt(RIP_COUNT_CTRLID) + (isMainPageBirthday() ? 1 : 0);
    updateLastSubEventFields();
}

void RecurInputPage::onUntilDateChange()
{
    // Only a whole date: a text being typed ("05.02.") would read as a date of this year.
    const std::string text = getItemText(RIP_UNTIL_DATE_CTRLID);
    if (!isWholeDateStr(text))
        return;
    const CDate date = CDate().setFromDateStr(text, false);
    CDate today;
    today.setToday();
    // A date the series cannot end on is passed over without a message: the start day itself is
    // ignored, the day after it is taken. For a birthday a date after today is ignored too, and
    // today is still taken.
    if (!isValidCalendarDate(date) || date <= dialogEvent.startDate || (isMainPageBirthday() && date > today))
        return;
    dialogEvent.untilDate = date;
    updateLastSubEventFields();
}

// --- colours ------------------------------------------------------------------------------------

ui::CtlColours RecurInputPage::ctlColours(int i_id, ui::CtlKind i_kind)
{
    constexpr std::uint32_t labelGrey = 0x606060;
    constexpr std::uint32_t lastDateGrey = 0x686868;
    constexpr std::uint32_t noteGrey = 0x808080;
    // The ids listed win over the control kind, so an edit field among them gets its grey and not
    // editFieldColour.
    switch (i_id) {
    case RIP_LAST_DATE_LABEL1_CTRLID:
    case RIP_LAST_DATE_LABEL2_CTRLID:
    case RIP_UNTIL_NOTE_CTRLID:
    case RIP_DATE_FORMAT_LABEL_CTRLID: return {labelGrey, pageColour};
    case RIP_UNTIL_LAST_DATE_CTRLID:
    case RIP_COUNT_LAST_DATE_CTRLID: return {lastDateGrey, greyColour};
    case RIP_SUBJECT_CTRLID:
    case RIP_HEADER_A_CTRLID:
    case RIP_HEADER_B_CTRLID:
    case RIP_PART_EVENT_CTRLID: return {std::nullopt, greyColour};
    case RIP_NOTE_CTRLID: return {noteGrey, pageColour};
    default: return EventInputPagesBase::ctlColours(i_id, i_kind);
    }
}

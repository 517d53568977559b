// The main page's date-change line and its month-end note.
#include "entry/EventInputPage.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"

#include <QWidget>

namespace {

// The end switch is not looked at here, only the dates; equal dates with a year-span mark do not
// count as one day.
bool startsAndEndsOnOneDay(const Event& i_event)
{
    return i_event.startDate == i_event.endDate && i_event.yearSpanMark == 0;
}

}  // namespace

void EventInputPage::setDateChangeLine(std::string_view i_text, bool i_isWarning)
{
    dateChangeLineText = std::string(i_text);
    // Must be set before ctlColours runs below, which picks the warning red by this flag.
    dateChangeLineIsWarning = i_isWarning;
    setCtrlText(EIP_DATE_CHANGE_LINE_CTRLID, i_text);
    if (QWidget* line = ctrl(EIP_DATE_CHANGE_LINE_CTRLID))
        applyColours(line, ui::STATIC_CTLKIND, ctlColours(EIP_DATE_CHANGE_LINE_CTRLID, ui::STATIC_CTLKIND));
}

void EventInputPage::updateDateChangeLine(int i_kind)
{
    // Comes first because the text builders read the flag it sets to choose between their
    // wordings.
    updateDatesChangedFlag();
    const Event& event = dialogEvent;
    if (event.hasEnd && event.endDate < event.startDate) {
        // A warning stays until an ordinary date text replaces it.
        const std::string warning = !dateChangeLineText.empty() ? dateChangeLineText
                                    : i_kind == 0                ? std::string(startDateAfterEndDateMsgStr)
                                                                 : std::string(endDateBeforeStartDateMsgStr);
        setDateChangeLine(warning, true);
        return;
    }
    // True only if the loaded event ran over several days: loaded from the 3rd to the 5th, with
    // the end now moved to the 3rd.
    const bool nowOneDay = startsAndEndsOnOneDay(event) && !startsAndEndsOnOneDay(loadedEvent);
    std::string text;
    if (event.evType == NORMAL_ETYPE)
        text = buildNormalDateText(nowOneDay);
    else if (isBirthdayOn())
        text = buildBirthdayDateText();
    else
        text = buildSeriesDateText(nowOneDay);
    setDateChangeLine(text, false);
    // setDateChangeLine has just stored the ordinary text. Emptied here, it cannot be taken for a
    // standing warning at the next wrong order.
    dateChangeLineText.clear();
}

void EventInputPage::updateMonthEndNote()
{
    // Days 29 to 31 are missing in some months, day 28 in none.
    if (dialogEvent.startDate.getDay() > 28 && dialogEvent.ivalUnit == DATE_UNIT_MONTH) {
        showNotice(getMonthEndNoteText(), orderNoticeColour, false);
        monthEndNoteShown = true;
    } else if (monthEndNoteShown) {
        // Only after the month-end note was shown, since otherwise each call for another date
        // would clear an unrelated notice.
        clearNotice();
        monthEndNoteShown = false;
    }
}

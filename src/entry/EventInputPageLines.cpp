// The main page's date-change line and the month-end note.
#include "entry/EventInputPage.h"

#include "entry/EntryCtrlIds.h"

namespace {

// Fills two lines of the page from the working copy dialogEvent: the description of a date change,
// or a warning when the end date precedes the start, and the note for a start day after the 28th
// with a monthly interval. Both updates read the working copy as it stands, so call them after
// changing its dates.
constexpr std::uint32_t monthEndNoteRed = 0x0000B8;

}  // namespace

void EventInputPage::setDateChangeLine(const std::string& i_text, bool i_isWarning)
{
    dateChangeLineText = i_text;
    dateChangeLineIsWarning = i_isWarning;
    setCtrlText(EIP_DATE_CHANGE_LINE_CTRLID, i_text);
    if (QWidget* line = ctrl(EIP_DATE_CHANGE_LINE_CTRLID))
        applyColours(line, ui::STATIC_CTLKIND, ctlColours(EIP_DATE_CHANGE_LINE_CTRLID, ui::STATIC_CTLKIND));
}

void EventInputPage::updateDateChangeLine(int i_kind)
{
    updateDatesChangedFlag();
    const Event& event = dialogEvent;
    if (event.hasEnd && event.endDate < event.startDate) {
        // A held warning goes before the two defaults. The orderly path below clears it, so it
        // lasts only while the dates stay reversed.
        std::string warning = dateChangeLineText;
        if (warning.empty())
            warning = i_kind == 0 ? "Das Startdatum darf nicht nach dem Enddatum liegen!"
                                  : "Das Enddatum darf nicht vor dem Startdatum liegen!";
        setDateChangeLine(warning, true);
        return;
    }
    const bool loadedOnOneDay = loadedEvent.startDate == loadedEvent.endDate && loadedEvent.yearSpanMark == 0;
    // Loaded 3rd to 5th and now 3rd to 3rd gives true; loaded 3rd to 3rd gives false.
    const bool nowOneDay = event.startDate == event.endDate && event.yearSpanMark == 0 && !loadedOnOneDay;
    std::string text;
    if (event.evType == NORMAL_ETYPE)
        text = buildNormalDateText(nowOneDay);
    else if (event.evType == SERIAL_ETYPE && isCtrlChecked(EIP_BIRTHDAY_CHECK_CTRLID))
        text = buildBirthdayDateText();
    else
        text = buildSeriesDateText(nowOneDay);
    setDateChangeLine(text, false);
    dateChangeLineText.clear();
}

void EventInputPage::updateMonthEndNote()
{
    const Event& event = dialogEvent;
    if (event.startDate.getDay() > 28 && event.ivalUnit == DATE_UNIT_MONTH) {
        showNotice(getMonthEndNoteText(), monthEndNoteRed, false);
        monthEndNoteShown = true;
    } else if (monthEndNoteShown) {
        // Without the flag, each ordinary date change would wipe unrelated notices.
        showNotice("", keepNoticeColour, false);
        monthEndNoteShown = false;
    }
}

// The main page's kind of event: the birthday and series boxes and the labels that follow them.
#include "entry/EventInputPage.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"
#include "entry/EventInputSheet.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/ReadOnlyDataMode.h"

// Switches the page between appointment and birthday and marks events as series. onBirthdayCheck
// passes the choice to updateHeaderTexts, which changes the type of dialogEvent together with
// labels, focus, enabled controls and the sheet's caption. onSeriesCheck changes the type and, on
// ticking, turns to the recurrence page if there is a sheet. The location label follows the
// birthday box.
void EventInputPage::showLocationLabel()
{
    const std::size_t row =
        isCtrlChecked(EIP_BIRTHDAY_CHECK_CTRLID) ? static_cast<std::size_t>(CfgVars::locationLabelTextBirthdays) : 0;
    // The modulo keeps a setting beyond the table's end inside it; in a table of three labels, 4
    // would choose label 1.
    setCtrlText(EIP_LOCATION_LABEL_CTRLID, locationLabelStrs[row % locationLabelStrs.size()]);
}

void EventInputPage::onBirthdayCheck()
{
    if (isCtrlChecked(EIP_BIRTHDAY_CHECK_CTRLID)) {
        updateHeaderTexts(1);
        // Remembered before the box is forced on, as unticking the birthday restores this state.
        allDayBeforeBirthday = isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID);
        setCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID, true);
        enableCtrl(EIP_ALL_DAY_CHECK_CTRLID, false);
        setCtrlChecked(EIP_SERIES_CHECK_CTRLID, false);
        showLocationLabel();
        updateDateChangeLine(0);
        return;
    }
    updateHeaderTexts(0);
    setCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID, allDayBeforeBirthday);
    enableCtrl(EIP_ALL_DAY_CHECK_CTRLID, true);
    showLocationLabel();
}

void EventInputPage::onSeriesCheck()
{
    // Ticking counts only on input page 1; on any other page the event becomes NORMAL_ETYPE.
    const bool toSeries = currentInputPage == 1 && isCtrlChecked(EIP_SERIES_CHECK_CTRLID);
    dialogEvent.evType = toSeries ? SERIAL_ETYPE : NORMAL_ETYPE;
    if (toSeries && sheet != nullptr)
        sheet->setActivePage(EventInputSheet::recurPageIndex);
    updateDateChangeLine(0);
}

// Kind 0 makes an appointment, any other value a birthday. The read-only suffix is added for both,
// and without a sheet the caption is dropped.
void EventInputPage::updateHeaderTexts(int i_kind)
{
    Event& event = dialogEvent;
    std::string caption;
    if (i_kind == 0) {
        event.evType = NORMAL_ETYPE;
        event.mainType = APP_MTYPE;
        event.serAppType = NO_SER_APP;
        event.ivalUnit = DATE_UNIT_WEEK;
        setCtrlText(EIP_START_LABEL_CTRLID, "Start:");
        focusCtrl(EIP_SUBJECT_CTRLID);
        for (const int id : {EIP_START_TIME_CHECK_CTRLID, EIP_START_HOUR_CTRLID, EIP_START_MINUTE_CTRLID,
                             EIP_END_CHECK_CTRLID})
            enableCtrl(id, true);
        setCtrlText(EIP_SUBJECT_LABEL_CTRLID, "Betreff: ");
        caption = "Termin-Eingabe";
    } else {
        event.makeBirthdaySeries();
        setCtrlText(EIP_START_LABEL_CTRLID, "Geburtsdatum:");
        focusCtrl(EIP_START_YEAR_CTRLID);
        for (const int id : {EIP_START_TIME_CHECK_CTRLID, EIP_START_HOUR_CTRLID, EIP_START_MINUTE_CTRLID,
                             EIP_END_CHECK_CTRLID})
            enableCtrl(id, false);
        setCtrlText(EIP_START_HOUR_CTRLID, "  ");
        setCtrlText(EIP_START_MINUTE_CTRLID, "  ");
        setCtrlChecked(EIP_START_TIME_CHECK_CTRLID, false);
        setCtrlText(EIP_SUBJECT_LABEL_CTRLID, "Name: ");
        // A birthday has no end of its own: date and time are set equal to the start, so no old
        // span remains behind hasEnd.
        event.endDate = event.startDate;
        event.hasEnd = false;
        event.endTime = event.startTime;
        caption = "Geburtstags-Eingabe";
    }
    if (isReadOnlyDataMode)
        caption += std::string("  (") + theStringMgr().getStr(readOnlyTextNum) + ")";
    if (sheet != nullptr)
        sheet->setCaption(caption);
}

/*
 * Writes the plain-text export record by record and puts the holiday and clock-change lines in
 * between by date. beginDayBlock limits the record's day to the export period and hands it to
 * writeTxtDayExtras, which writes the day lines due up to then. How far those lines have come is
 * kept in lastTxtHolidayDate and in the shared txtExportLastSwitchDate, which the constructor
 * clears before it opens the file. The reading overrides just show an error box.
 */
#include "fileformats/TextFile.h"

#include "datetime/ExportScanDates.h"
#include "event/Event.h"
#include "fileformats/ExportState.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/ImportExportTexts.h"
#include "store/HolidayScans.h"

namespace {

// Both ends of the period count as inside; a null date, meaning nothing was found, is outside.
bool isInExportPeriod(const CDate& i_date)
{
    return !i_date.isNullDate() && i_date >= exportPeriodStart && i_date <= exportPeriodEnd;
}

void writeDayLine(std::ostream& o_stream, bool i_withWeekday, const CDate& i_date, int i_yearDigits,
                  const std::string& i_text)
{
    if (i_withWeekday)
        o_stream << i_date.getWeekdayShortStr() << ", ";
    o_stream << i_date.getDateStr(i_yearDigits) << txtExportFieldSepStr << i_text << txtLineEnd;
}

}  // namespace

TextFile::TextFile(const std::string& i_path)
{
    fileName = i_path;
    initFormat();
    clearTxtExportLastSwitchDate();
    initialOpen(i_path, OUT_FDIR, true);
}

void TextFile::initFormat()
{
    initExportFormat(':');
    formatId = 0;
}

std::optional<EventRecords> TextFile::readAndCountAllEventLines(int&, int&, int)
{
    showPlainMsgBox(theStringMgr().getStr(programNameTextNum),
                    "Invalid call of not yet implemented method TextFile::readAndCountAllEventLines");
    return std::nullopt;
}

void TextFile::readAndCountRawLines(std::vector<std::string_view>&, bool)
{
    showPlainMsgBox(theStringMgr().getStr(programNameTextNum), "Invalid call of TextFile::readAndCountRawLines");
}

bool TextFile::writeEvent(const Event& i_event)
{
    if (exportTrigger == ALL_EVTS_EXPTRG && seriesWriteMode == 2)
        return i_event.getTxtExportSeriesLine(getStream(), exportFlag1);
    return i_event.writeTxtExportLine(getStream(), exportFlag1);
}

bool TextFile::beginDayBlock(const Event& i_event)
{
    // A record that starts after the period still brings out the day lines up to its end: with an
    // end of 31 December and a start on 5 January, the day passed on is 31 December.
    const CDate day = exportPeriodEnd < i_event.startDate ? exportPeriodEnd : i_event.startDate;
    writeTxtDayExtras(getStream(), exportFlag1, day);
    return true;
}

void TextFile::writeTxtDayExtras(std::ostream& o_stream, bool i_withWeekday, const CDate& i_day)
{
    if (i_day < exportPeriodStart)
        return;
    refreshCachedToday();
    NextHolidayInfo holiday = getNextHoliday(i_day, true);
    const NextSummerTimeSwitchInfo switchDay = getNextSummerTimeSwitch(i_day, true);
    // Each pass asks getNextHoliday with the same arguments, so the walk depends on that lookup
    // giving a later date each time. The loop stops when both dates lie outside the period, when
    // the holiday has reached i_day, or when no later holiday comes.
    while (!holiday.date.isNullDate() || !switchDay.date.isNullDate()) {
        if (!isInExportPeriod(holiday.date) && !isInExportPeriod(switchDay.date))
            return;
        lastTxtHolidayDate = holiday.date;
        if (isInExportPeriod(holiday.date) && CfgVars::doShowHolidays)
            writeDayLine(o_stream, i_withWeekday, holiday.date, txtExportYearDigits(), holiday.name);
        // switchDay is fetched once and stays the same in every pass; the comparison with
        // txtExportLastSwitchDate keeps it to one line, in later calls too. The date moves on even
        // when the setting suppresses the line.
        if (isInExportPeriod(switchDay.date) && !(switchDay.date < holiday.date) &&
            txtExportLastSwitchDate < switchDay.date) {
            txtExportLastSwitchDate = switchDay.date;
            if (CfgVars::doShowSummerTimes)
                writeDayLine(o_stream, i_withWeekday, switchDay.date, 4, switchDay.text);
        }
        if (!(holiday.date < i_day))
            return;
        holiday = getNextHoliday(i_day, true);
        if (holiday.date.isNullDate() || !(lastTxtHolidayDate < holiday.date))
            return;
    }
}

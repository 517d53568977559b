/*
 * Writes the events as one HTML page. The constructor opens the output and picks a body writer by
 * the active view, and the table rows for events and days come from that writer. writeHeader puts
 * out the head, the style sheet, the heading and the column set-up, and writeTrailer closes the
 * table and the page. The period must be set before writeHeader, because the title and the heading
 * are both built from it. The active view is read again for the columns and the style sheet, so it
 * has to stay the same from construction to the end of the header.
 */
#include "fileformats/HtmlFile.h"

#include "datetime/CityTable.h"
#include "datetime/DisplayPeriod.h"
#include "datetime/HolidayRegions.h"
#include "event/Event.h"
#include "fileformats/EventHtmlCal.h"
#include "fileformats/EventHtmlList.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/TextEscape.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "store/HolidayScans.h"

namespace {

constexpr std::string_view htmlLineEnd = "\r\n";
constexpr int webAddressTextNum = 126;
constexpr int versionTextNum = 331;

// Stored texts go into markup, so they are escaped here once; callers insert the result as it is
// and must not escape it again.
std::string storeText(int i_number)
{
    return escapeHtml(theStringMgr().getStr(i_number));
}

std::string programNameAndVersion()
{
    return storeText(programNameTextNum) + " " + storeText(versionTextNum);
}

// Writes the rules of the style sheet: "selector {", the property lines, "}".
class StyleSheetWriter {
public:
    StyleSheetWriter(std::ostream& o_stream, const std::string& i_margin) : out(o_stream), margin(i_margin) {}

    // Opening a rule first closes the one before, so calls can be chained without a closing call
    // in between. Only the last rule needs an explicit close().
    StyleSheetWriter& rule(std::string_view i_selector)
    {
        close();
        out << i_selector << " {" << htmlLineEnd;
        isOpen = true;
        return *this;
    }
    StyleSheetWriter& line(std::string_view i_property)
    {
        out << i_property << htmlLineEnd;
        return *this;
    }
    // The property text must bring everything up to and including the "#", since only the colour
    // digits and the ";" are added.
    StyleSheetWriter& color(std::string_view i_property, std::uint32_t i_colorRef)
    {
        return line(std::string(i_property) + colorToHexStr(i_colorRef) + ";");
    }
    // The digits go out as given, in the order red, green, blue that CSS reads, whereas color()
    // takes a number whose lowest byte is red.
    StyleSheetWriter& fixedColor(std::string_view i_property, std::string_view i_hex)
    {
        return line(std::string(i_property) + std::string(i_hex) + ";");
    }
    StyleSheetWriter& marginRight() { return line("  margin-right:" + margin + "pt;"); }
    // The font-family line ends its rule on the same line.
    void fontFamilyRule(std::string_view i_selector, const std::string& i_family)
    {
        // The rule writes its own brace and leaves isOpen false, so a line() directly after it
        // would stand outside any rule.
        close();
        out << i_selector << " {" << htmlLineEnd << "  font-family:" << i_family << ";}" << htmlLineEnd;
    }
    void close()
    {
        // Without this check the first rule() would write a "}" before anything was opened, and a
        // second close() would write one too many.
        if (isOpen)
            out << "}" << htmlLineEnd;
        isOpen = false;
    }

private:
    std::ostream& out;
    std::string margin;
    bool isOpen = false;
};

}  // namespace

HtmlFile::HtmlFile(const std::string& i_path, HtmlPageLook i_look) : look(std::move(i_look))
{
    fileName = i_path;
    initFormat();
    initialOpen(i_path, OUT_FDIR, true);
    // For another view body stays null: writeEvent and beginDayBlock then return false and
    // writeDayBlock writes nothing, so each use of body checks for it.
    if (CfgVars::actView == 2)
        body = std::make_unique<EventHtmlCal>();
    else if (CfgVars::actView == 3)
        body = std::make_unique<EventHtmlList>();
}

void HtmlFile::initFormat()
{
    initExportFormat(':');
    formatId = 0;
}

// This format is only written, so the reading calls show a message and deliver nothing.
std::optional<EventRecords> HtmlFile::readAndCountAllEventLines(int&, int&, int)
{
    showPlainMsgBox(theStringMgr().getStr(programNameTextNum), "Invalid call of HtmlFile::readAndCountAllEventLines");
    return std::nullopt;
}

void HtmlFile::readAndCountRawLines(std::vector<std::string_view>&, bool)
{
    showPlainMsgBox(theStringMgr().getStr(programNameTextNum), "Invalid call of HtmlFile::readAndCountRawLines");
}

// Either date may be null; buildPeriodText then puts the displayed period's date in its place. The
// body writer gets the same two dates, so that rows and heading speak of one period.
void HtmlFile::setPeriod(const CDate& i_first, const CDate& i_last)
{
    rangeStartDate = i_first;
    rangeEndDate = i_last;
    setHolidayScanStart(i_first);
    if (body != nullptr) {
        body->periodStart = i_first;
        body->periodEnd = i_last;
    }
}

std::string HtmlFile::buildPeriodText(const std::string& i_dash) const
{
    std::string startText;
    if (rangeStartDate.isNullDate()) {
        startText = displayPeriodStart.getDateStr(4);
    } else {
        // The start is shortened to format 0 only when the end is a different day of the same
        // year, as for 1 March to 5 March 2024. Equal dates must both keep format 4, or the
        // comparison below would not see them as equal and a single day would be written as a
        // range.
        const bool withinOneYear = !rangeEndDate.isNullDate() && rangeEndDate.getYear() == rangeStartDate.getYear() &&
                                   rangeEndDate != rangeStartDate;
        startText = rangeStartDate.getDateStr(withinOneYear ? 0 : 4);
    }
    // A null end is replaced by the end of the displayed period. In that case the start keeps
    // format 4 even if both lie in one year.
    const std::string endText = (rangeEndDate.isNullDate() ? displayPeriodEnd : rangeEndDate).getDateStr(4);
    return endText == startText ? startText : startText + i_dash + endText;
}

void HtmlFile::writeHeader(int, bool i_withWeekday)
{
    std::ostream& out = getStream();
    const std::string title = storeText(programNameTextNum) + "-Events vom " + buildPeriodText("-");
    out << "<!DOCTYPE html>" << htmlLineEnd << "<html lang=\"de\">" << htmlLineEnd << "<head>" << htmlLineEnd
        << "<meta http-equiv=\"content-type\" content=\"text/html; charset=windows-1252\" />" << htmlLineEnd
        << "<meta name= \"generator\" content=\" " << programNameAndVersion() << " " << escapeHtml(look.versionLabel)
        << ", " << storeText(webAddressTextNum) << "\" />" << htmlLineEnd << "<title>" << title << "</title>"
        << htmlLineEnd << "<style type=\"text/css\">" << htmlLineEnd;
    writeStyleSheet(out);
    out << "</style>" << htmlLineEnd << "</head>" << htmlLineEnd << htmlLineEnd;
    writeHeadingLines(out);
    out << htmlLineEnd << htmlLineEnd << "<table>" << htmlLineEnd;

    // The column widths add up to 100% when the weekday is shown: 1 + 1 + 98 in the calendar, 1 +
    // 1 + 1 + 97 in the list. The number of col elements has to match the cells of the heading row
    // below.
    const std::string_view narrowColumn = "<col width = \"1%\"/>";
    if (i_withWeekday)
        out << narrowColumn << htmlLineEnd;
    out << narrowColumn << htmlLineEnd;
    if (CfgVars::actView == 2)
        out << "<col width = \"98%\"/>" << htmlLineEnd;
    // Only the list has a row of column titles; its weekday title depends on the same flag as the
    // weekday column above, so that titles and columns stay aligned.
    if (CfgVars::actView == 3) {
        out << narrowColumn << htmlLineEnd << "<col width = \"97%\"/>" << htmlLineEnd << "<tr>";
        if (i_withWeekday)
            out << "<td><b>WT</b></td>";
        out << "<td><b>Datum</b></td><td><b>Uhrzeit</b></td>"
            << "<td><b>Betreff ( + ggf. Ort und/oder Notiz)</b></td></tr>" << htmlLineEnd;
    }
}

void HtmlFile::writeHeadingLines(std::ostream& o_stream) const
{
    CDate today;
    today.setToday();
    o_stream << "<p><b><u>" << storeText(programNameTextNum) << "-Events vom " << buildPeriodText(" - ")
             << "</u></b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;" << storeText(785) << ": " << today.getWeekdayShortStr()
             << ", " << today.getDateStr(4) << ", " << storeText(786) << " " << programNameAndVersion() << " "
             << escapeHtml(look.versionLabel) << ", " << storeText(789) << "</p>" << htmlLineEnd;
    if (exportFlag2) {
        // A negative region turns into a huge unsigned number, so the one comparison below catches
        // both ends of the range and an unknown region gives an empty name.
        const std::size_t region = static_cast<std::size_t>(CfgVars::region);
        o_stream << storeText(787) << (region < regionNameStrs.size() ? escapeHtml(regionNameStrs[region]) : "")
                 << storeText(788) << htmlLineEnd;
    }
    if (CfgVars::doShowSunTimes && CfgVars::actView != 3) {
        o_stream << storeText(790) << ": ";
        const std::string city = getCityNameOfLocation(false);
        if (!city.empty())
            o_stream << "<b>" << escapeHtml(city) << "</b> (";
        // The literal is split before "E" because E is a hex digit and would be read as part of
        // the escape; "N" is none and can follow directly. The byte 0xB0 is the degree sign in
        // Windows-1252, the charset declared in the head. The brackets appear only after a city
        // name.
        o_stream << floatToStrDec(CfgVars::latitude, 2) << "\xb0N / " << floatToStrDec(CfgVars::longitude, 2)
                 << "\xb0" << "E" << (city.empty() ? "" : ")");
    }
}

void HtmlFile::writeStyleSheet(std::ostream& o_stream) const
{
    // The gap between events in points: 12 in the list, else 6 per configured space, so 3 spaces
    // give 18pt.
    const std::string margin = intToStr(CfgVars::actView == 3 ? 12 : 6 * CfgVars::spacesBetweenEvts);
    const bool sunRules = exportFlag2 && CfgVars::doShowSunTimes;
    StyleSheetWriter css(o_stream, margin);
    css.rule("body").color("  background-color:#", look.dayBgColor);
    css.rule("table").line("  width:100%;");
    css.rule("tr").line("  vertical-align:top;");
    css.fontFamilyRule("td, p", cssFontFamily(look.fontFaceName));
    css.rule("td").line("  padding: 4px 6px 4px 6px;").line("  border: 1px solid;");
    // This has to follow the border line, because the "border" shorthand resets the border colour.
    css.color("  border-color: #", darkenedBorderColor(look.dayBgColor));
    css.rule(".monthRow").line("  color:white;").color("  background-color:#", look.monthHeadBgColor);
    css.line("  font-weight:bold;");
    css.rule(".bgWe").color("  background-color:#", look.weekendBgColor);
    // Holiday dates are shown inverted: the text takes the background colour of its cell, which is
    // why the weekend has classes of its own with the weekend background.
    css.rule(".holiDate").color("  color:#", look.dayBgColor).fixedColor("  background-color:#", "008000");
    css.rule(".holiRegDate").color("  color:#", look.dayBgColor).fixedColor("  background-color:#", "20C000");
    css.rule(".holiDateWe").color("  color:#", look.weekendBgColor).fixedColor("  background-color:#", "008000");
    css.rule(".holiRegDateWe").color("  color:#", look.weekendBgColor).fixedColor("  background-color:#", "20C000");
    css.rule(".holiAlwCol").fixedColor("  color:#", "008000");
    css.rule(".holiAlw").fixedColor("  color:#", "008000").marginRight();
    css.rule(".holiAlwBld").fixedColor("  color:#", "008000").line("  font-weight:bold;").marginRight();
    css.rule(".holiRegCol").fixedColor("  color:#", "20C000");
    css.rule(".holiReg").fixedColor("  color:#", "20C000").marginRight();
    css.rule(".holiRegBld").fixedColor("  color:#", "20C000").line("  font-weight:bold;").marginRight();
    if (sunRules) {
        css.rule(".sunRiseWoDay").color("  color:#", look.sunRiseWorkdayColor).line("  margin-right:6pt;");
        css.rule(".sunRiseWeEnd").color("  color:#", look.sunRiseWeekendColor).line("  margin-right:6pt;");
        css.rule(".sunSet").fixedColor("  color:#", "D85400").line("  margin-right:12pt;");
    }
    if (exportFlag2) {
        css.rule(".sumWin").color("  color:#", look.dstTextColor);
        css.rule(".sumWinCal").color("  color:#", look.dstTextColor).marginRight();
        css.rule(".sumWinBld").color("  color:#", look.dstTextColor).line("  font-weight:bold;");
        css.rule(".sumWinBldCal").color("  color:#", look.dstTextColor).marginRight().line("  font-weight:bold;");
        css.rule(".sumWinBgInv").color("  color:#", look.weekendBgColor).fixedColor("  background-color:#", "C80000");
    }
    css.rule(".birth").fixedColor("  color:#", "0000FF").marginRight();
    css.rule(".birthGrey").fixedColor("  color:#", "B8B8E8").marginRight();
    css.rule(".app").fixedColor("  color:#", "000000").marginRight();
    css.rule(".appGrey").fixedColor("  color:#", "888888").marginRight();
    css.rule(".serApp").fixedColor("  color:#", "A00000").marginRight();
    css.rule(".serAppGrey").fixedColor("  color:#", "C8A8A8").marginRight();
    css.rule(".bold").line("  font-weight:bold;");
    css.rule(".boldYell").line("  font-weight:bold;").line("  background-color:yellow;");
    css.rule(".fldInfo").line("  font-size:80%;").line("  margin-left:" + margin + "pt;");
    css.rule(".spanInfo").line("  font-size:90%;").line("  font-weight:normal;");
    // No further rule() follows that would write the last closing brace.
    css.close();
}

bool HtmlFile::writeEvent(const Event& i_event)
{
    if (body == nullptr)
        return false;
    // The body keeps only a pointer, so the event must live at least as long as the body may read
    // it. It is set anew before each call.
    body->event = &i_event;
    return body->writeEvent(getStream(), exportFlag1, exportFlag2);
}

bool HtmlFile::beginDayBlock(const Event& i_event)
{
    if (body == nullptr)
        return false;
    body->event = &i_event;
    return body->beginDayBlock(getStream(), exportFlag1, exportFlag2);
}

void HtmlFile::writeDayBlock(const CDate& i_lastWritten)
{
    // No event is handed over here; body->event still points to the one set by the last writeEvent
    // or beginDayBlock.
    if (body != nullptr)
        body->writeDayBlock(getStream(), exportFlag1, exportFlag2, i_lastWritten);
}

// Ends the open cell and row without checking that there is one, so it belongs after a day row was
// begun.
void HtmlFile::endDayBlock()
{
    getStream() << "</td></tr>" << htmlLineEnd;
    htmlDayRowOpen = false;
}

// An open day row is not closed here; endDayBlock has to come first.
void HtmlFile::writeTrailer(int)
{
    getStream() << "</table>" << htmlLineEnd << "</body>" << htmlLineEnd << "</html>" << htmlLineEnd;
}

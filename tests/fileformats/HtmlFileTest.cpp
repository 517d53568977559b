/*
 * Checks the HTML export on finished pages. Two routes lead to a page: writePage drives HtmlFile
 * directly, in the order of calls the export's walk uses, and suits small sets of records;
 * exportPeriod sends the stored events through EventExporter with scripted dialogs. The golden
 * test compares whole pages and parses them with an HTML parser, while others look at single table
 * rows, which rowLines takes out of the page. The fixture fixes settings and the page look,
 * because the expected bytes depend on them.
 */
#include "fileformats/HtmlFile.h"

#include "ExportTestSupport.h"
#include "GoldenFile.h"
#include "common/PythonScript.h"
#include "common/ScopedTempDir.h"
#include "datetime/DisplayPeriod.h"
#include "fileformats/EventHtmlCal.h"
#include "foundation/Cp1252.h"
#include "settings/OptionValueTexts.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

HtmlPageLook testLook()
{
    HtmlPageLook look;
    look.dayBgColor = 0xF0FFFF;
    look.monthHeadBgColor = 0x406080;
    look.weekendBgColor = 0xD0E8E8;
    look.fontFaceName = "DejaVu Sans";
    look.versionLabel = "Privat-Edition";
    return look;
}

QString fromCp1252(const std::string& i_bytes)
{
    QString text;
    // The cast is needed because char may be signed: the byte 0xE4 would otherwise arrive as a
    // negative number.
    for (const char ch : i_bytes)
        text += QChar(static_cast<char32_t>(cp1252::toUnicode(static_cast<unsigned char>(ch))));
    return text;
}

// Draws the page as Qt's rich text sees it into a PNG beside the test output, for review.
void renderPage(const std::string& i_bytes, const std::string& i_name)
{
    QTextDocument document;
    document.setHtml(fromCp1252(i_bytes));
    // The width comes first, because the height read below follows from how the lines wrap.
    document.setTextWidth(900);
    QImage image(900, static_cast<int>(document.size().height()) + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    painter.end();
    std::filesystem::create_directories(ZANDREL_TEST_OUTPUT_DIR "/html");
    EXPECT_TRUE(image.save(QString::fromStdString(ZANDREL_TEST_OUTPUT_DIR "/html/" + i_name + ".png")));
}

// The lines of a page that are rows of days or events.
std::vector<std::string> rowLines(const std::string& i_page)
{
    // Lines are split at the line feed, so a row keeps its carriage return; the expected rows
    // below end with it for that reason.
    std::vector<std::string> rows;
    std::istringstream stream(i_page);
    for (std::string line; std::getline(stream, line);)
        if (line.starts_with("<tr"))
            rows.push_back(line);
    return rows;
}

class HtmlExport : public DisplayArrayTest {
protected:
    HtmlExport()
    {
        CfgVars::doShowHolidays = true;
        CfgVars::doShowSummerTimes = true;
        CfgVars::doShowSunTimes = false;
        CfgVars::doShowInfoDlgAfterExport = false;
        CfgVars::summerTimeRegionType = 1;
        CfgVars::spacesBetweenEvts = 3;
        doWriteHiddenEventsInFull = 0;
        // The flag is process-wide; an open row left by another test would otherwise reach the
        // first page written here.
        htmlDayRowOpen = false;
        buildNumberStringTable();
    }

    // The page of the records, written in the order of the export's walk over i_start..i_end.
    std::string writePage(const std::vector<Event>& i_records, const CDate& i_start, const CDate& i_end,
                          bool i_withWeekday, bool i_withViewData)
    {
        exportPeriodStart = i_start;
        exportPeriodEnd = i_end;
        HtmlFile file(path, testLook());
        file.setFileOptions(SHOWN_IN_PERIOD_EXPTRG, HTML_EXPTYPE, 1, i_withWeekday, i_withViewData);
        file.setPeriod(i_start, i_end);
        file.writeHeader(static_cast<int>(i_records.size()), i_withWeekday);
        // The walk's start when nothing is written: the shown period's start.
        CDate lastWritten = displayPeriodStart;
        for (const Event& record : i_records) {
            // beginDayBlock comes before its event, because it writes the rows of the days leading
            // up to it.
            file.beginDayBlock(record);
            file.writeEvent(record);
            lastWritten = record.startDate;
        }
        // An otherwise empty event carries the period's end, so that the days after the last event
        // get their rows too; it is never passed to writeEvent.
        Event periodEnd;
        periodEnd.startDate = i_end;
        file.beginDayBlock(periodEnd);
        file.writeDayBlock(lastWritten);
        // A day's row stays open for further events of the same day, so the last one may still
        // need closing before the trailer.
        if (htmlDayRowOpen)
            file.endDayBlock();
        file.writeTrailer(0);
        EXPECT_TRUE(file.closeFile());
        return readFileBytes(path);
    }

    // The calendar export of the stored records through the export command.
    std::string exportPeriod(int i_view, bool i_withViewData, const CDate& i_start, const CDate& i_end)
    {
        CfgVars::actView = i_view;
        ScriptedExportUi ui;
        ui.fileChoice = chosenFile(HTML_EXPTYPE, 1, path);
        ui.fileChoice.weekday = true;
        ui.fileChoice.viewData = i_withViewData;
        ui.periods.push_back(absolutePeriod(i_start, i_end));
        // Hidden records are written masked.
        boxes.queueAnswer(IDYES_MBRESULT);
        // The exporter gets the look not as an argument but through this replaceable source, which
        // is put back after the run.
        const HtmlPageLookSource previous = setHtmlPageLookSource(testLook);
        EventExporter exporter;
        exporter.run(&doc, &view.selection, SHOWN_IN_PERIOD_EXPTRG);
        setHtmlPageLookSource(previous);
        EXPECT_FALSE(htmlDayRowOpen);
        return readFileBytes(path);
    }

    // Began the day before 1 March 2026 and ends on that day at 6:00.
    Event night = [] {
        // Times are minutes from midnight: 22 * 60 is 22:00 and 6 * 60 is 6:00.
        Event ev = appointment(CDate(28, 2, 2026), CDate(1, 3, 2026), 22 * 60, 6 * 60);
        ev.text = "Nacht";
        return ev;
    }();
    // Built from night, which therefore has to be declared before it: members are initialized in
    // the order of declaration.
    const Event nightPiece = [this] {
        Event piece = cutPieceOf(night, CDate(1, 3, 2026));
        piece.yearSpanMark = 2;
        return piece;
    }();
    ScopedTempDir folder;
    std::string path = (folder / "termine.htm").string();
    ExportStateGuard exportState;
    RestoreOnExit<int, int, bool> htmlSettings{CfgVars::summerTimeRegionType, CfgVars::spacesBetweenEvts,
                                               CfgVars::doShowSunTimes};
    ScriptedMsgBoxPresenter boxes;
};

// Subjects with markup and quotes. The third holds a backslash before each double quote; the page
// has to show the quotes without them.
const std::vector<std::string> hostileSubjects = {"<script>alert(1)</script>", "<img src=x onerror=alert(2)>",
                                                  "Tom & \\\"Jerry\\\" 's"};

void storeSmallCalendar()
{
    store(makeDatedEvent(CDate(4, 3, 2026), 600, "Arzt"));
    // Starts before the exported 1 March and ends in it, so the page has to show a continuation.
    Event trip = appointment(CDate(27, 2, 2026), CDate(2, 3, 2026), 8 * 60, 18 * 60);
    trip.text = "Reise";
    trip.uid = "Reise";
    store(trip);
    for (std::size_t i = 0; i < hostileSubjects.size(); ++i) {
        Event ev = makeDatedEvent(CDate(static_cast<int>(10 + i), 3, 2026), -1, hostileSubjects[i]);
        ev.uid = "fremd" + std::to_string(i);
        ev.location = "Raum <1>";
        ev.note = "Zeile 1_~Zeile <2>";
        store(ev);
    }
    Event secret = makeDatedEvent(CDate(12, 3, 2026), -1, "Geheim");
    secret.isHidden = true;
    store(secret);
    Event oma = makeSeriesEvent(CDate(20, 3, 1950), DATE_UNIT_YEAR, 1, "Oma");
    oma.makeBirthdaySeries();
    store(oma);
}

}  // namespace

TEST_F(HtmlExport, GoldenPagesParseStrictlyAndShowEverySubjectAsText)
{
    storeSmallCalendar();
    // Set before showPeriod, which builds the display records: the hidden event has to be among
    // them for "Privater Termin" to appear.
    CfgVars::doShowHiddenAlso = true;
    showPeriod(CDate(1, 1, 2026), CDate(31, 12, 2026));
    struct Case {
        int view;
        bool viewData;
        const char* name;
    };
    // View 2 gives the calendar page with a row per day, view 3 the list of events; both are
    // written with and without view data.
    for (const Case& c : {Case{2, true, "calendar-viewdata.htm"}, Case{2, false, "calendar.htm"},
                          Case{3, true, "list-viewdata.htm"}, Case{3, false, "list.htm"}}) {
        SCOPED_TRACE(c.name);
        const std::string page = exportPeriod(c.view, c.viewData, CDate(1, 3, 2026), CDate(10, 4, 2026));
        expectGoldenFile(page, c.name);
        renderPage(page, c.name);

        // The script prints one line per table cell, its text as a JSON string, and last the
        // number of scripts; a subject that took effect as markup would raise that count or be
        // missing from the cells.
        const std::vector<std::string> lines = runPythonScript("fileformats/html_cells.py", {path}, "python3-html5lib");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "scripts: 0");
        std::vector<std::string> cells;
        // The last line is the script count and stays out. The brackets turn the JSON string into
        // an array, since QJsonDocument accepts only an array or an object at the top.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            cells.push_back(QJsonDocument::fromJson(QByteArray::fromStdString("[" + lines[i] + "]"))
                                .array()
                                .at(0)
                                .toString()
                                .toStdString());
        for (const std::string subject : {"<script>alert(1)</script>", "<img src=x onerror=alert(2)>",
                                          "Tom & \"Jerry\" 's", "Arzt", "Reise", "Privater Termin"}) {
            const bool found = std::any_of(cells.begin(), cells.end(), [&](const std::string& cell) {
                return cell.find(subject) != std::string::npos;
            });
            EXPECT_TRUE(found) << subject;
        }
    }
}

TEST(HtmlPageLook, BorderColourAndFontFamily)
{
    // In these pairs the high hex digit of a colour channel drops by 2, but not below 0, and the
    // low digit stays: 0x30 becomes 0x10, 0x1F becomes 0x0F and 0xFF becomes 0xDF.
    const std::pair<std::uint32_t, std::uint32_t> borders[] = {
        {0xFFFFFF, 0xDFDFDF}, {0x000000, 0x000000}, {0x101010, 0x000000}, {0x302010, 0x100000}, {0x0F2F1F, 0x0F0F0F}};
    for (const auto& [background, border] : borders)
        EXPECT_EQ(darkenedBorderColor(background), border) << std::hex << background;

    // A name made of letters, digits, spaces, _ and - is quoted. One with a quote, a semicolon,
    // braces or angle brackets could end the style text early, so like the empty name it gives way
    // to sans-serif.
    const std::pair<std::string, std::string> fonts[] = {
        {"DejaVu Sans", "'DejaVu Sans'"}, {"Segoe_UI-Light 2", "'Segoe_UI-Light 2'"}, {"Sch\xf6n", "'Sch\xf6n'"},
        {"x';}body{display:none", "sans-serif"}, {"A<b>", "sans-serif"}, {"", "sans-serif"}};
    for (const auto& [face, family] : fonts)
        EXPECT_EQ(cssFontFamily(face), family) << face;
}

TEST_F(HtmlExport, ACalendarOfMoreThanAYearHasOneRowPerDay)
{
    CfgVars::actView = 2;
    const CDate start(1, 12, 2024);
    const CDate end(31, 1, 2026);
    std::vector<Event> records;
    // Each day and month occurs in two years, so a comparison that ignores the year would put an
    // event into a wrong row as well.
    for (const CDate& day : {CDate(5, 12, 2024), CDate(1, 1, 2025), CDate(5, 12, 2025), CDate(1, 1, 2026)}) {
        Event ev = makeDatedEvent(day, -1, "E " + day.getDateStr(4));
        records.push_back(ev);
    }
    const std::string page = writePage(records, start, end, false, false);

    std::vector<std::string> dayRows;
    for (const std::string& row : rowLines(page))
        if (row.find("monthRow") == std::string::npos)
            dayRows.push_back(row);
    // 1 December 2024 to 31 January 2026 are 427 days: the difference is 426, and both ends count.
    // The loop below walks rows and days in step and needs the numbers to match.
    ASSERT_EQ(static_cast<int>(dayRows.size()), getAbsDayDiff(start, end) + 1);
    CDate day = start;
    for (const std::string& row : dayRows) {
        ASSERT_NE(row.find("&nbsp;" + day.getDateStr(0) + "&nbsp;"), std::string::npos) << row;
        for (const Event& ev : records)
            EXPECT_EQ(row.find(ev.text) != std::string::npos, ev.startDate == day) << row;
        day = day.getNextDay();
    }
    EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), std::count(page.begin(), page.end(), '\r'));
}

TEST_F(HtmlExport, CalendarBodies)
{
    CfgVars::actView = 2;
    CfgVars::doShowSummerTimes = false;
    const Event first = makeDatedEvent(CDate(15, 3, 2026), -1, "Erster");
    const Event second = makeDatedEvent(CDate(15, 3, 2026), 600, "Zweiter");
    const Event january = makeDatedEvent(CDate(30, 1, 2026), -1, "Januar");
    const Event february = makeDatedEvent(CDate(2, 2, 2026), -1, "Februar");

    struct Case {
        std::vector<Event> records;
        CDate start, end;
        std::vector<std::string> rows;  // the rows' starts in order, up to the first event's row
    };
    const Case cases[] = {
        {{first, second}, CDate(1, 3, 2026), CDate(16, 3, 2026), {}},
        {{january, february}, CDate(29, 1, 2026), CDate(3, 2, 2026), {}},
        {{}, CDate(1, 3, 2026), CDate(3, 3, 2026), {}},
        {{}, CDate(30, 3, 2026), CDate(2, 4, 2026), {}},
        {{nightPiece}, CDate(1, 3, 2026), CDate(2, 3, 2026), {}},
    };
    auto rowsOf = [&](const Case& c) { return rowLines(writePage(c.records, c.start, c.end, false, false)); };

    // The month row, 14 closed rows, then the 15th with both events in one cell.
    std::vector<std::string> rows = rowsOf(cases[0]);
    // One month row and 16 days: the index of a row is the day of March.
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[0], "<tr><td colspan=\"2\" class=\"monthRow\">M\xe4rz 2026</td></tr>\r");
    EXPECT_EQ(rows[13], "<tr><td>&nbsp;13.03.&nbsp;</td><td></td></tr>\r");
    EXPECT_EQ(rows[15], "<tr class=\"bgWe\"><td>&nbsp;15.03.&nbsp;</td><td><span class=\"app\">Erster</span>"
                        "<span class=\"app\">10:00 Zweiter</span></td></tr>\r");

    // A month change between two events.
    rows = rowsOf(cases[1]);
    // Six days and two month rows, January's before the 29th and February's before the 1st.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_NE(rows[2].find("30.01.&nbsp;</td><td><span class=\"app\">Januar</span></td></tr>"), std::string::npos);
    EXPECT_NE(rows[3].find("31.01."), std::string::npos);
    EXPECT_EQ(rows[4], "<tr><td colspan=\"2\" class=\"monthRow\">Februar 2026</td></tr>\r");
    EXPECT_NE(rows[5].find("01.02."), std::string::npos);
    EXPECT_NE(rows[6].find("02.02.&nbsp;</td><td><span class=\"app\">Februar</span>"), std::string::npos);

    // No event: every day; a month row where the period starts on the 1st or a month begins.
    rows = rowsOf(cases[2]);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NE(rows[0].find("monthRow\">M\xe4rz"), std::string::npos);
    rows = rowsOf(cases[3]);
    // Four days and one month row. March has none, since the period starts on the 30th and no
    // event is written.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_NE(rows[2].find("monthRow\">April"), std::string::npos);

    // A continuation that ends on the period's first day.
    rows = rowsOf(cases[4]);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[1].find("00:00-06:00 Nacht<span class=\"spanInfo\"> &nbsp;seit 28.02., 22:00</span>"),
              std::string::npos)
        << rows[1];
}

TEST_F(HtmlExport, ListBodies)
{
    CfgVars::actView = 3;
    CfgVars::boldHolidays = false;
    // Ends at minute 0 of 4 March; the page still names that day as the end.
    Event untilMidnight = appointment(CDate(2, 3, 2026), CDate(4, 3, 2026), 600, 0);
    // The bytes 0x81 enclose a letter given by its UTF-8 bytes in hex: C5 9F is U+015F, 351 in
    // decimal, the number expected in the page. The literal is split because a hex escape takes in
    // all hex digits that follow, which the C and the e are.
    untilMidnight.text = "Bis Mitternacht mit Ay\x81" "C59F\x81" "e";
    // Only the pair _~ is a line break; a single _ or ~ is text.
    untilMidnight.note = "a_b~c_~d";
    Event hiddenBirthday = makeSeriesEvent(CDate(3, 3, 1950), DATE_UNIT_YEAR, 1, "Oma");
    hiddenBirthday.makeBirthdaySeries();
    // A hidden birthday is masked with its own text, "Privater Geburtstag", and not with that of
    // other events.
    hiddenBirthday.isHidden = true;
    const Event spring = makeDatedEvent(CDate(1, 3, 2026), -1, "Vorher");
    const Event winter = makeDatedEvent(CDate(1, 11, 2026), -1, "Nachher");

    const std::string page =
        writePage({nightPiece, untilMidnight, hiddenBirthday}, CDate(1, 3, 2026), CDate(5, 3, 2026), false, false);
    const std::vector<std::string> rows = rowLines(page);
    ASSERT_EQ(rows.size(), 4u);  // the head row and three events
    EXPECT_EQ(rows[1], "<tr class=\"bgWe\"><td align=center>01.03.2026</td><td>00:00-06:00</td><td>"
                       "<span class=\"app edgeFld\">Nacht<span class=\"spanInfo\"> &nbsp;seit 28.02., 22:00</span>"
                       "</span></td></tr>\r");
    EXPECT_NE(rows[2].find("&rArr; bis 04.03.2026</span>"), std::string::npos) << rows[2];
    // The page is Windows-1252: a letter it lacks is a character reference.
    EXPECT_NE(rows[2].find("Bis Mitternacht mit Ay&#351;e"), std::string::npos) << rows[2];
    EXPECT_NE(rows[2].find("Notiz:</span> a_b~c<br>d"), std::string::npos) << rows[2];
    EXPECT_NE(rows[3].find(">Privater Geburtstag</span>"), std::string::npos) << rows[3];

    // Both switch days of the year get their rows before the event after them.
    CfgVars::doShowHolidays = false;
    const std::vector<std::string> dstRows =
        rowLines(writePage({spring, winter}, CDate(1, 3, 2026), CDate(30, 11, 2026), false, true));
    // The head row, two events and two clock changes: 29 March and 25 October are the last Sundays
    // of their months in 2026.
    ASSERT_EQ(dstRows.size(), 5u);
    EXPECT_NE(dstRows[2].find("29.03.2026&nbsp;</td><td><span class=\"sumWin\">2:00</span>"), std::string::npos)
        << dstRows[2];
    EXPECT_NE(dstRows[3].find("25.10.2026&nbsp;</td><td><span class=\"sumWin\">3:00</span>"), std::string::npos)
        << dstRows[3];
    EXPECT_NE(dstRows[4].find("Nachher"), std::string::npos);
}

TEST_F(HtmlExport, TitleAndHeadingNameThePeriod)
{
    CfgVars::actView = 2;
    struct Case {
        CDate start, end;
        const char* title;
        const char* heading;
    };
    // A single day is named once, a period within one year gives the year at its end only, and one
    // across the turn of the year gives it twice. The title has no spaces around the dash, the
    // heading has.
    const Case cases[] = {
        {CDate(5, 3, 2026), CDate(5, 3, 2026), "Zandrel-Events vom 05.03.2026", "Zandrel-Events vom 05.03.2026</u>"},
        {CDate(1, 3, 2026), CDate(10, 4, 2026), "Zandrel-Events vom 01.03.-10.04.2026",
         "Zandrel-Events vom 01.03. - 10.04.2026</u>"},
        {CDate(1, 12, 2025), CDate(31, 1, 2026), "Zandrel-Events vom 01.12.2025-31.01.2026",
         "Zandrel-Events vom 01.12.2025 - 31.01.2026</u>"},
    };
    for (const Case& c : cases) {
        const std::string page = writePage({}, c.start, c.end, false, false);
        EXPECT_NE(page.find("<title>" + std::string(c.title) + "</title>"), std::string::npos) << c.title;
        EXPECT_NE(page.find(c.heading), std::string::npos) << c.heading;
    }
}

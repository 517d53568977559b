// Prints the real main view over a calendar file of 2024 into PDF files, on the road the print
// command takes, and reads them back with poppler's tools.
#include "PrintJobTest.h"
#include "PrintedPdfPages.h"
#include "store/EventArrayEdit.h"
#include "store/StoredEventEdits.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class PrintToPdfTest : public PrintJobFixture {
protected:
    // Prints the active view and gives the PDF's path; the range is asked once.
    std::string printPdf(const std::string& i_name, QPageLayout::Orientation i_orientation = QPageLayout::Portrait)
    {
        QPrinter printer(QPrinter::HighResolution);
        setUpPdfPrinter(printer, outputPath(i_name));
        printer.setPageOrientation(i_orientation);
        EXPECT_EQ(answerRangeDialogs([&] { filePrint(*activeViewController, printer, false); }), 1);
        return outputPath(i_name);
    }

    // Prints the list or the calendar view and gives the first page as a picture.
    QImage printViewPage(bool i_list, const std::string& i_name, QPageLayout::Orientation i_orientation)
    {
        if (i_list)
            activeViewController->switchToListView();
        else
            activeViewController->switchToCalendarView(true, false);
        return renderPng(printPdf(i_name, i_orientation));
    }

    static void expectOnePage(const std::string& i_path)
    {
        const std::vector<std::string> info = runCommandLines("pdfinfo '" + i_path + "'", "pdfinfo");
        EXPECT_TRUE(containsLine(info, "Pages:           1")) << i_path;
    }
};

TEST_F(PrintToPdfTest, TheCalendarOfTwoWeeksWithNotesOnOnePage)
{
    FwView view;
    showView(view);
    Event* dentist = findStoredEvent("Zahnarzt Dr. Berger");
    ASSERT_NE(dentist, nullptr);
    dentist->note = "Erste_~Zeile\tmit Tab";
    currentDoc->rebuildEventArrays(false, false);
    ViewPrint& print = *calendarViewController->getViewPrint();

    const std::string path = printPdf("calendar-two-weeks");
    expectOnePage(path);
    renderPng(path);
    const std::vector<std::string> text = pdfText(path);
    EXPECT_TRUE(containsLine(text, "April")) << "the month heading";
    EXPECT_TRUE(containsLine(text, "Zandrel-Events vom Mo, 25.03.2024 - So, 07.04.2024")) << "the caption";
    EXPECT_TRUE(matchesLine(text, "Stand: Mi, 27\\.03\\.2024, 09:30 Uhr"));
    EXPECT_TRUE(containsLine(text, "Zahnarzt Dr. Berger N1)"));
    EXPECT_TRUE(containsLine(text, "Zandrel 1.7.6.5")) << "the footer's program name and version";
    EXPECT_TRUE(containsLine(text, "Notizen zu den mit Nx) gekennzeichneten Events:"));
    EXPECT_TRUE(matchesLine(text, "N1\\) Erste Zeile +mit Tab$")) << "the note on one line";
    EXPECT_FALSE(containsLine(text, "Teamrunde")) << "January lies outside the printed range";

    EXPECT_FALSE(isPrintingNow);
    EXPECT_FALSE(isPrintJobActive);
    EXPECT_EQ(printScaleFactor, 1.0f);
    EXPECT_EQ(CfgVars::fontPointSize, -12) << "the settings keep the screen's font";
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2024)) << "the display period is back";
    EXPECT_TRUE(print.hasJobEnded());
    EXPECT_FALSE(print.isRangeAnswered());
}

// The index of the first line from i_from on that matches i_pattern; the line count when none does.
std::size_t lineMatching(const std::vector<std::string>& i_lines, const std::string& i_pattern, std::size_t i_from = 0)
{
    const std::regex pattern(i_pattern);
    for (std::size_t i = i_from; i < i_lines.size(); ++i)
        if (std::regex_search(i_lines[i], pattern))
            return i;
    return i_lines.size();
}

// A birthday of 29 February stands in a common year on paper where the screen shows it: on the
// greyed row of 29 February between 28 February and the heading of March, also when a compressed
// printout leaves out the days without events.
TEST_F(PrintToPdfTest, A29FebruaryBirthdayOfACommonYearIsPrintedOnItsRow)
{
    FwView view;
    showView(view);
    // The rows as lines of date and events only.
    const RestoreOnExit<bool> sunTimes{CfgVars::doShowSunTimes};
    CfgVars::doShowSunTimes = false;
    CfgVars::doAlwaysShow29Feb = true;
    Event anna;
    anna.startDate = anna.endDate = CDate(29, 2, 1988);
    anna.text = "Anna";
    anna.makeBirthdaySeries();
    insertEventSorted(anna, noClickPos.x, noClickPos.y);
    printPeriodStart = CDate(1, 2, 2027);
    printPeriodEnd = CDate(31, 3, 2027);
    struct Case {
        bool compressed;
        // The row before the 29 February row: 28 February, or the last day with events when the
        // days without are left out.
        const char* rowBefore;
    };
    for (const Case& c : {Case{false, "So\\., +28\\.02\\.$"}, Case{true, "Mo\\., +01\\.02\\. +Miete"}}) {
        SCOPED_TRACE(c.compressed ? "compressed" : "every day");
        CfgVars::doPrintCompressedCalView = c.compressed;
        const std::string path = printPdf(c.compressed ? "calendar-29-february-compressed" : "calendar-29-february");
        expectOnePage(path);
        renderPng(path);
        const std::vector<std::string> text = pdfText(path);
        const std::size_t before = lineMatching(text, c.rowBefore);
        ASSERT_LT(before, text.size());
        EXPECT_EQ(lineMatching(text, "Mo\\., +29\\.02\\. +Anna: 39 Jahre$"), before + 1);
        EXPECT_EQ(lineMatching(text, "^ +M.{1,2}rz 2027$"), before + 2);
    }
}

// Columns 0 .. i_width - 1 of the page hold nothing but paper.
bool isLeftMarginBlank(const QImage& i_page, int i_width)
{
    for (int y = 0; y < i_page.height(); ++y)
        for (int x = 0; x < i_width; ++x)
            if (!isWhite(i_page.pixelColor(x, y)))
                return false;
    return true;
}

// The first row below i_fromY whose pixel at i_x is neither white nor dark: a filled row.
int firstFilledRowY(const QImage& i_page, int i_x, int i_fromY)
{
    // A fill is a patch of one colour, not the edge of a letter or a line.
    for (int y = i_fromY; y + 3 < i_page.height(); ++y) {
        const QColor c = i_page.pixelColor(i_x, y);
        if (!isWhite(c) && !isDark(c) && i_page.pixelColor(i_x, y + 3) == c && i_page.pixelColor(i_x + 20, y) == c)
            return y;
    }
    return -1;
}

// The rightmost pixel of row y in the colour the row has at i_fromX.
int lastPixelOfColour(const QImage& i_page, int i_fromX, int i_y)
{
    const QColor fill = i_page.pixelColor(i_fromX, i_y);
    int x = i_fromX;
    while (x + 1 < i_page.width() && i_page.pixelColor(x + 1, i_y) == fill)
        ++x;
    return x;
}

// The first filled row's colour runs to the right frame line, not a pixel short of it and not
// beyond it; gives a y inside that row.
int expectFirstRowFilledToFrame(const QImage& i_page)
{
    // Far right, where no text of a row reaches.
    const int probeX = i_page.width() * 4 / 5;
    const int firstRow = firstFilledRowY(i_page, probeX, 50);
    EXPECT_GT(firstRow, 0);
    const int y = std::max(0, firstRow) + 3;
    const int frame = rightFrameX(i_page);
    EXPECT_GT(frame, probeX);
    // The frame line is drawn over the row's last pixel, or lies just right of it.
    const int lastColoured = lastPixelOfColour(i_page, probeX, y);
    EXPECT_GE(lastColoured, frame - 2) << "the fill ends short of the frame line at " << frame;
    EXPECT_LE(lastColoured, frame) << "the fill reaches beyond the frame line at " << frame;
    return y;
}

// At 80 dots per inch, the pixels of i_cm centimetres.
constexpr int pngPx(float i_cm)
{
    return static_cast<int>(i_cm / 2.54f * 80.0f);
}

// The margin of 1 cm.
constexpr int marginPx = pngPx(1.0f);

// A print from the middle of a month: the first week keeps its column, no stroke reaches into the
// left margin and the row colours run to the content's end at the right frame line.
TEST_F(PrintToPdfTest, ThePageKeepsItsMarginsFrameAndWeekColumn)
{
    FwView view;
    showView(view);
    CfgVars::doPrintSepLines = true;
    CfgVars::doPrintDataAreaColoredOnly = true;
    const std::string path = printPdf("calendar-geometry");
    const QImage page = renderPng(path);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(isLeftMarginBlank(page, marginPx - 2));

    const std::vector<std::string> text = pdfText(path);
    EXPECT_TRUE(matchesLine(text, "KW")) << "the label";

    // The row of 25 March: its colour runs from the date column to the right frame line.
    const int y = expectFirstRowFilledToFrame(page);
    // Left of the date column, in the week column, the paper stays white.
    int weekColumnWhite = 0;
    for (int x = marginPx + 3; x < marginPx + 12; ++x)
        weekColumnWhite += isWhite(page.pixelColor(x, y)) ? 1 : 0;
    EXPECT_GE(weekColumnWhite, 7) << "the week column is not filled";
}

// With the background filled over the whole width, the rows of both views end at the right frame
// line on an upright and on a landscape page, whatever the side margins: the frame lies the right
// margin and 2 mm inside the paper's edge, and the rows start at the left margin.
TEST_F(PrintToPdfTest, TheRowColoursEndAtTheRightFrameLine)
{
    FwView view;
    showView(view);
    CfgVars::doPrintDataAreaColoredOnly = true;
    CfgVars::doPrintSepLines = true;
    struct Case {
        const char* name;
        bool list;
        QPageLayout::Orientation orientation;
        float left;
        float right;
    };
    const Case cases[] = {
        {"list-geometry", true, QPageLayout::Portrait, 1.0f, 1.0f},
        {"list-geometry-landscape", true, QPageLayout::Landscape, 0.5f, 0.5f},
        {"list-margins-left-wide", true, QPageLayout::Portrait, 2.5f, 1.0f},
        {"list-margins-left-wide-landscape", true, QPageLayout::Landscape, 2.5f, 1.0f},
        {"list-margins-right-wide-landscape", true, QPageLayout::Landscape, 0.5f, 3.0f},
        {"calendar-margins-landscape", false, QPageLayout::Landscape, 0.5f, 0.5f},
        {"calendar-margins-left-wide", false, QPageLayout::Portrait, 2.5f, 1.0f},
        {"calendar-margins-left-wide-landscape", false, QPageLayout::Landscape, 2.5f, 1.0f},
        {"calendar-margins-right-wide", false, QPageLayout::Portrait, 0.5f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CfgVars::printMarginLeft = c.left;
        CfgVars::printMarginRight = c.right;
        const QImage page = printViewPage(c.list, c.name, c.orientation);
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(page.width() > page.height(), c.orientation == QPageLayout::Landscape);
        EXPECT_TRUE(isLeftMarginBlank(page, pngPx(c.left) - 2));
        EXPECT_NEAR(rightFrameX(page), page.width() - pngPx(c.right + 0.2f), 3);
        expectFirstRowFilledToFrame(page);
    }
}

// The first pixel row from i_fromY down that holds ink; -1 when the paper stays blank.
int firstInkedRowFrom(const QImage& i_page, int i_fromY)
{
    for (int y = std::max(0, i_fromY); y < i_page.height(); ++y)
        for (int x = 0; x < i_page.width(); ++x)
            if (!isWhite(i_page.pixelColor(x, y)))
                return y;
    return -1;
}

// A bottom margin stays blank on a printer with a border of its own, as the PDF printer's
// 3.53 mm: the rows of a range longer than the page end above the margin, measured from the
// paper's edge, in both views on an upright and on a landscape page.
TEST_F(PrintToPdfTest, TheBottomMarginStaysBlankOnPaper)
{
    FwView view;
    showView(view);
    for (CDate day(1, 1, 2024); day <= CDate(31, 3, 2024); day.addDays(1)) {
        Event appointment;
        appointment.evType = NORMAL_ETYPE;
        appointment.mainType = APP_MTYPE;
        appointment.startDate = appointment.endDate = day;
        appointment.text = "Termin am " + day.getDateStr(4);
        insertEventSorted(appointment, noClickPos.x, noClickPos.y);
    }
    currentDoc->rebuildEventArrays(false, false);
    printPeriodStart = CDate(1, 1, 2024);
    printPeriodEnd = CDate(31, 3, 2024);
    CfgVars::printMarginLower = 0.5f;
    struct Case {
        const char* name;
        bool list;
        QPageLayout::Orientation orientation;
    };
    const Case cases[] = {
        {"bottom-margin-calendar", false, QPageLayout::Portrait},
        {"bottom-margin-calendar-landscape", false, QPageLayout::Landscape},
        {"bottom-margin-list", true, QPageLayout::Portrait},
        {"bottom-margin-list-landscape", true, QPageLayout::Landscape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage page = printViewPage(c.list, c.name, c.orientation);
        ASSERT_FALSE(page.isNull());
        // A pixel of the band's edge may be smoothed into the margin's first row.
        const int marginTop = page.height() - pngPx(0.5f) + 1;
        EXPECT_EQ(firstInkedRowFrom(page, marginTop), -1) << "ink below " << marginTop << " of " << page.height();
        EXPECT_NE(firstInkedRowFrom(page, marginTop - pngPx(0.5f)), -1) << "the rows run down to the margin";
    }
}

TEST_F(PrintToPdfTest, TheListOfTheRangeOnOnePage)
{
    FwView view;
    showView(view);
    activeViewController->switchToListView();
    ASSERT_EQ(activeViewController, listViewController);

    const std::string path = printPdf("list-two-weeks");
    expectOnePage(path);
    renderPng(path);
    const std::vector<std::string> text = pdfText(path);
    EXPECT_TRUE(containsLine(text, "Zahnarzt Dr. Berger"));
    EXPECT_TRUE(containsLine(text, "Osterreise"));
    EXPECT_TRUE(containsLine(text, "Stand:"));
    EXPECT_TRUE(containsLine(text, "Zandrel 1.7.6.5"));
    EXPECT_FALSE(containsLine(text, "Teamrunde")) << "January lies outside the printed range";
}

// The job has its one page only: a range without it prints nothing.
TEST_F(PrintToPdfTest, ARangeWithoutTheFirstPagePrintsNothing)
{
    FwView view;
    showView(view);
    for (const int first : {2, 1}) {
        SCOPED_TRACE(first);
        const std::string path = outputPath("range-from-" + std::to_string(first));
        QFile::remove(QString::fromStdString(path));
        QPrinter printer(QPrinter::HighResolution);
        setUpPdfPrinter(printer, path);
        printer.setFromTo(first, 2);
        EXPECT_EQ(answerRangeDialogs([&] { filePrint(*activeViewController, printer, false); }, OK_CTRLID, {}), 1);
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(path)), first == 1);
    }
}

TEST_F(PrintToPdfTest, ABlackAndWhitePrintHasNoColour)
{
    FwView view;
    showView(view);
    CfgVars::doPrintBlackWhite = true;
    const std::string path = printPdf("calendar-black-white");
    expectOnePage(path);
    const QImage page = renderPng(path);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(countColouredPixels(page), 0);
    EXPECT_TRUE(containsLine(pdfText(path), "https://www.zandrel.example/")) << "the web page, in black";
    EXPECT_TRUE(printInColor) << "colour is back after the job";

    CfgVars::doPrintBlackWhite = false;
    EXPECT_GT(countColouredPixels(renderPng(printPdf("calendar-colour"))), 1000);
}

}  // namespace

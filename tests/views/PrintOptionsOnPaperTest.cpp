// The printout follows its options and the screen: black and white without colour, dotted lines
// a reader sees, whole note marks, the week column, the right margin and the selected range, read
// back from the printed PDF.
#include "PrintJobTest.h"
#include "PrintedPdfPages.h"
#include "common/RestoreOnExit.h"
#include "foundation/Cp1252.h"
#include "foundation/Utf8Conv.h"
#include "settings/SettingsStoreState.h"

#include <QMarginsF>
#include <QPrinter>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double pointsPerCm = 72.0 / 2.54;

class PrintOptionsOnPaperTest : public PrintJobFixture {
protected:
    // Prints the active view on io_printer, set up for the PDF i_name; gives the PDF's path.
    static std::string printOn(QPrinter& io_printer, const std::string& i_name)
    {
        setUpPdfPrinter(io_printer, outputPath(i_name));
        EXPECT_EQ(answerRangeDialogs([&] { filePrint(*activeViewController, io_printer, false); }), 1);
        return outputPath(i_name);
    }

    std::string printPdf(const std::string& i_name)
    {
        QPrinter printer(QPrinter::HighResolution);
        return printOn(printer, i_name);
    }

    static void showCalendarOrList(bool i_list)
    {
        if (i_list)
            activeViewController->switchToListView();
        else
            activeViewController->switchToCalendarView(true, false);
    }
};

bool isImportOrange(const QColor& i_colour)
{
    return i_colour.red() > 230 && i_colour.green() > 140 && i_colour.green() < 180 && i_colour.blue() < 30;
}

int countImportOrangePixels(const QImage& i_page)
{
    int count = 0;
    for (int y = 0; y < i_page.height(); ++y)
        for (int x = 0; x < i_page.width(); ++x)
            count += isImportOrange(i_page.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// The events of the last import stand on orange in a colour print; a black-and-white print has
// no colour at all, in both views.
TEST_F(PrintOptionsOnPaperTest, TheImportMarkIsOrangeOnlyOnAColourPage)
{
    FwView view;
    showView(view);
    const RestoreOnExit<bool> marks{importMarksShown};
    importMarksShown = true;
    for (const char* text : {"Zahnarzt Dr. Berger", "Osterreise"}) {
        Event* event = findStoredEvent(text);
        ASSERT_NE(event, nullptr) << text;
        event->markFlags |= importedMarkBit;
    }
    currentDoc->rebuildEventArrays(false, false);
    struct Case {
        const char* name;
        bool list;
        bool blackWhite;
    };
    for (const Case& c : {Case{"import-mark-calendar-colour", false, false},
                          Case{"import-mark-calendar-bw", false, true}, Case{"import-mark-list-colour", true, false},
                          Case{"import-mark-list-bw", true, true}}) {
        SCOPED_TRACE(c.name);
        showCalendarOrList(c.list);
        CfgVars::doPrintBlackWhite = c.blackWhite;
        const QImage page = renderPng(printPdf(c.name));
        ASSERT_FALSE(page.isNull());
        if (!c.blackWhite)
            EXPECT_GT(countImportOrangePixels(page), 200) << "the two imported events on orange";
        else if (c.list)
            EXPECT_EQ(countImportOrangePixels(page), 0);
        else
            EXPECT_EQ(countColouredPixels(page), 0);
    }
}

// The dots and gaps of a dotted line: between its first and its last dark pixel, the runs of dark
// pixels and of paper.
struct Dots {
    std::vector<int> dots;
    std::vector<int> gaps;

    explicit Dots(const std::vector<bool>& i_dark)
    {
        const auto first = std::find(i_dark.begin(), i_dark.end(), true);
        const auto last = std::find(i_dark.rbegin(), i_dark.rend(), true).base();
        for (auto it = first; it < last;) {
            const auto runEnd = std::find(it, last, !*it);
            (*it ? dots : gaps).push_back(static_cast<int>(runEnd - it));
            it = runEnd;
        }
    }

    static int median(std::vector<int> i_runs)
    {
        if (i_runs.empty())
            return 0;
        std::nth_element(i_runs.begin(), i_runs.begin() + static_cast<std::ptrdiff_t>(i_runs.size() / 2), i_runs.end());
        return i_runs[i_runs.size() / 2];
    }
};

std::vector<bool> darkColumn(const QImage& i_page, int i_x)
{
    std::vector<bool> dark;
    for (int y = 0; y < i_page.height(); ++y)
        dark.push_back(isDark(i_page.pixelColor(i_x, y)));
    return dark;
}

std::vector<bool> darkRow(const QImage& i_page, int i_y, int i_fromX, int i_toX)
{
    std::vector<bool> dark;
    for (int x = i_fromX; x < i_toX; ++x)
        dark.push_back(isDark(i_page.pixelColor(x, i_y)));
    return dark;
}

// The dots along the columns just left of the rightmost mark, where the frame line runs over the
// rows' colours: the column richest in dots.
Dots frameLineDots(const QImage& i_page)
{
    const int frame = rightFrameX(i_page);
    Dots best(darkColumn(i_page, frame));
    for (int x = frame - 3; x < frame; ++x) {
        Dots column(darkColumn(i_page, x));
        if (column.dots.size() > best.dots.size())
            best = column;
    }
    return best;
}

// The page's dotted lines show their dots at 300 dots per inch, the vertical frame line and the
// day's separator lines alike: a dot and a gap twice as long, of a size a reader sees.
TEST_F(PrintOptionsOnPaperTest, DottedLinesAreDottedOnPaper)
{
    FwView view;
    showView(view);
    CfgVars::doPrintSepLines = true;
    CfgVars::doPrintDottedLines = true;
    const QImage page = renderPng(printPdf("dotted-lines"), 300, false);
    ASSERT_FALSE(page.isNull());
    // A dot of the 144 dots per inch the page is scaled from is about 2 pixels at 300.
    const auto expectDotted = [](const Dots& i_dots, const std::string& i_which) {
        EXPECT_GT(i_dots.dots.size(), 40u) << i_which;
        EXPECT_GE(Dots::median(i_dots.dots), 2) << i_which;
        EXPECT_GE(Dots::median(i_dots.gaps), 3) << i_which;
        EXPECT_LE(Dots::median(i_dots.gaps), 6) << i_which;
    };
    expectDotted(frameLineDots(page), "the right frame line");
    const int frame = rightFrameX(page);

    // A day's separator: the row with the most dots in the empty right part of the rows.
    Dots best(std::vector<bool>{});
    for (int y = 0; y < page.height(); ++y) {
        Dots row(darkRow(page, y, frame - 400, frame - 20));
        if (row.dots.size() > best.dots.size())
            best = row;
    }
    expectDotted(best, "a day's separator line");
}

// Shortened texts keep their note mark whole: every note of the list has its mark in the rows.
TEST_F(PrintOptionsOnPaperTest, AShortenedTextKeepsItsNoteMark)
{
    FwView view;
    showView(view);
    // Twelve long texts on 20 March share one row and are shortened.
    printPeriodStart = CDate(18, 3, 2024);
    for (int i = 1; i <= 12; ++i) {
        Event* event = findStoredEvent(std::string("Kundengespräch "_w1252) + std::to_string(i) +
                                       std::string(" mit ausführlicher Vorbereitung"_w1252));
        ASSERT_NE(event, nullptr) << i;
        event->note = "Notiz " + std::to_string(i);
    }
    currentDoc->rebuildEventArrays(false, false);
    const std::vector<std::string> text = pdfText(printPdf("note-marks-shortened"));
    const auto listStart = std::find_if(text.begin(), text.end(), [](const std::string& i_line) {
        return i_line.find("Notizen zu den mit Nx) gekennzeichneten Events:") != std::string::npos;
    });
    ASSERT_NE(listStart, text.end());
    const std::regex mark(R"(N(\d+)\))");
    std::set<std::string> marksInRows;
    bool shortenedWithMark = false;
    for (auto line = text.begin(); line != listStart; ++line) {
        for (std::sregex_iterator it(line->begin(), line->end(), mark), end; it != end; ++it)
            marksInRows.insert((*it)[1].str());
        shortenedWithMark = shortenedWithMark || std::regex_search(*line, std::regex(R"(\.\. ?N\d+\))"));
    }
    EXPECT_TRUE(shortenedWithMark) << "a shortened text ends in its mark";
    const std::regex listed(R"(^\s*N(\d+)\) Notiz)");
    int listedCount = 0;
    for (auto line = listStart; line != text.end(); ++line) {
        std::smatch match;
        if (!std::regex_search(*line, match, listed))
            continue;
        ++listedCount;
        EXPECT_TRUE(marksInRows.contains(match[1].str())) << "the rows lack the mark of " << *line;
    }
    EXPECT_GE(listedCount, 12);
}

// The week column looks as on the screen: the day's separator lines start behind it and leave
// the week's label ("KW", number, year) whole.
TEST_F(PrintOptionsOnPaperTest, SeparatorLinesLeaveTheWeekLabelWhole)
{
    FwView view;
    showView(view);
    CfgVars::doPrintSepLines = true;
    const std::string path = printPdf("week-column-lines");
    constexpr int dpi = 144;
    const QImage page = renderPng(path, dpi, false);
    ASSERT_FALSE(page.isNull());
    const auto px = [](double i_points) { return static_cast<int>(i_points * dpi / 72.0); };
    const std::vector<PdfWord> words = pdfWords(path);
    int labels = 0;
    for (const PdfWord& kw : words) {
        if (kw.text != "KW")
            continue;
        ++labels;
        // The label's words: centred under "KW" in the three lines from it down.
        const double centre = (kw.xMin + kw.xMax) / 2.0;
        for (const PdfWord& word : words) {
            const double height = kw.yMax - kw.yMin;
            if (std::abs((word.xMin + word.xMax) / 2.0 - centre) > 2.0 || word.yMin < kw.yMin - 1.0 ||
                word.yMin > kw.yMin + 2.5 * height)
                continue;
            SCOPED_TRACE(word.text);
            // Just left of the word, beside its letters, the week column is paper.
            for (int y = px(word.yMin) + 1; y < px(word.yMax) - 1; ++y)
                for (int x = px(word.xMin) - 6; x < px(word.xMin) - 1; ++x)
                    ASSERT_TRUE(isWhite(page.pixelColor(x, y))) << "a line at y " << y;
        }
    }
    EXPECT_EQ(labels, 2) << "the weeks 13 and 14";
}

// The notes end at the right margin as the rows do: a note too long for its line is cut there.
TEST_F(PrintOptionsOnPaperTest, NotesEndAtTheRightMargin)
{
    FwView view;
    showView(view);
    CfgVars::printMarginRight = 2.5f;
    std::string note = "Anfang";
    for (int i = 0; i < 40; ++i)
        note += " Wort" + std::to_string(i);
    Event* dentist = findStoredEvent("Zahnarzt Dr. Berger");
    ASSERT_NE(dentist, nullptr);
    dentist->note = note;
    currentDoc->rebuildEventArrays(false, false);
    const std::string path = printPdf("notes-right-margin");
    const std::vector<PdfWord> words = pdfWords(path);
    const auto start =
        std::find_if(words.begin(), words.end(), [](const PdfWord& i_w) { return i_w.text == "Anfang"; });
    ASSERT_NE(start, words.end());
    // A4 is 21 cm wide; the frame lies the margin and 2 mm inside its edge.
    const double frame = (21.0 - 2.5 - 0.2) * pointsPerCm;
    double lineEnd = 0.0;
    for (auto word = start; word != words.end() && std::abs(word->yMin - start->yMin) < 1.0; ++word)
        lineEnd = word->xMax;
    EXPECT_LE(lineEnd, frame + 1.0);
    EXPECT_GT(lineEnd, frame - 40.0) << "the note fills its line up to the margin";
}

// A note with letters Windows-1252 lacks is cut at the right margin between whole letters, at
// every margin: what stands on paper is the beginning of the note, never half a letter's code.
TEST_F(PrintOptionsOnPaperTest, NotesWithForeignLettersAreCutBetweenWholeLetters)
{
    FwView view;
    showView(view);
    std::string noteUtf8 = "Anfang";
    for (int i = 0; i < 12; ++i)
        noteUtf8 += " Łódź Дмитрий";
    Event* dentist = findStoredEvent("Zahnarzt Dr. Berger");
    ASSERT_NE(dentist, nullptr);
    dentist->note = utf8ToCp1252Plain(noteUtf8);
    currentDoc->rebuildEventArrays(false, false);
    for (const float margin : {0.0f, 0.4f, 0.7f, 1.1f, 1.5f, 1.8f, 2.2f, 2.6f, 3.0f}) {
        SCOPED_TRACE(margin);
        CfgVars::printMarginRight = margin;
        const std::vector<std::string> text = pdfText(printPdf("notes-foreign-letters-" + std::to_string(margin)));
        const auto line = std::find_if(text.begin(), text.end(), [](const std::string& i_line) {
            return i_line.find("N1) Anfang") != std::string::npos;
        });
        ASSERT_NE(line, text.end());
        std::string printed = line->substr(line->find("Anfang"));
        printed.erase(printed.find_last_not_of(' ') + 1);
        // pdftotext lays out a run of blanks as it sees fit; the note has single ones.
        printed = std::regex_replace(printed, std::regex(" +"), " ");
        EXPECT_EQ(printed.find("\u0081"), std::string::npos) << printed;
        EXPECT_TRUE(noteUtf8.starts_with(printed)) << printed;
        EXPECT_LT(printed.size(), noteUtf8.size()) << "the note is cut";
        EXPECT_GT(printed.size(), 60U) << "the note fills its line";
    }
}

// With two or more selected events the range runs from the earliest to the latest of them,
// whatever order they were selected in.
TEST_F(PrintOptionsOnPaperTest, ASelectionPrintsFromItsEarliestToItsLatestEvent)
{
    FwView view;
    showView(view);
    const std::vector<std::vector<const char*>> orders = {{"Arzttermin", "Abgabe Projektbericht", "Steuerberater"},
                                                          {"Abgabe Projektbericht", "Steuerberater", "Arzttermin"}};
    for (const std::vector<const char*>& order : orders) {
        SCOPED_TRACE(order.front());
        SelEvtList& selection = *activeViewController->getSelectionList();
        for (const char* text : order)
            for (int i = 0; i <= lastDispEvtIdx; ++i)
                if (dispEvtArray[i].text == text)
                    selection.add(&dispEvtArray[i]);
        ASSERT_EQ(selection.getCount(), 3u);
        std::string rangeText;
        printToPdf("selection-of-three", OK_CTRLID, [&](PrintCustomDialog& io_dialog) {
            rangeText = io_dialog.getCtrlText(PCD_RANGE_TEXT_CTRLID);
        });
        EXPECT_EQ(rangeText, "10.01.-18.01.2024");
        const std::vector<std::string> text = pdfText(outputPath("selection-of-three"));
        for (const char* event : order)
            EXPECT_TRUE(containsLine(text, event)) << event;
        EXPECT_TRUE(containsLine(text, "vom Mi, 10.01.2024 - Do, 18.01.2024"));
    }
}

// On a printer whose printable area is smaller than the paper the rows and the frame stay inside
// the area, with a right margin of 0 as with one.
TEST_F(PrintOptionsOnPaperTest, TheRowsStayOnThePrintableAreaForEveryRightMargin)
{
    FwView view;
    showView(view);
    CfgVars::doPrintDataAreaColoredOnly = true;
    CfgVars::doPrintSepLines = true;
    CfgVars::printMarginLeft = 0.0f;
    constexpr double borderMm = 8.0;
    struct Case {
        const char* name;
        bool list;
        float right;
        double frameFromEdgeCm;  // the frame line's distance from the paper's right edge
    };
    for (const Case& c : {Case{"border-calendar-right-0", false, 0.0f, 0.8},
                          Case{"border-list-right-0", true, 0.0f, 0.8},
                          Case{"border-calendar-right-1", false, 1.0f, 1.2}}) {
        SCOPED_TRACE(c.name);
        showCalendarOrList(c.list);
        CfgVars::printMarginRight = c.right;
        QPrinter printer(QPrinter::HighResolution);
        printer.setFullPage(false);
        printer.setPageMargins(QMarginsF(borderMm, borderMm, borderMm, borderMm), QPageLayout::Millimeter);
        const QImage page = renderPng(printOn(printer, c.name));
        ASSERT_FALSE(page.isNull());
        const int expected = page.width() - static_cast<int>(c.frameFromEdgeCm / 2.54 * 80.0);
        EXPECT_NEAR(rightFrameX(page), expected, 3);
    }
}

}  // namespace

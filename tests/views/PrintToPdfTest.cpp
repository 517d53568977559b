// Prints the real main view over a calendar file of 2024 into PDF files, on the road the print
// command takes, and reads them back with poppler's tools.
#include "ReviewRenderFixture.h"
#include "common/CommandOutput.h"
#include "dialogs/ModalDriver.h"
#include "foundation/Cp1252.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsDates.h"
#include "settings/TimeSpanSettings.h"
#include "views/PrintCustomDialog.h"
#include "views/PrintRoad.h"
#include "views/ViewPrint.h"

#include <QImage>
#include <QPrinter>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

// A PDF printer at 600 dots per inch on A4, as the print dialog hands it over.
void setUpPdfPrinter(QPrinter& io_printer, const std::string& i_path)
{
    io_printer.setOutputFormat(QPrinter::PdfFormat);
    io_printer.setResolution(600);
    io_printer.setPageSize(QPageSize(QPageSize::A4));
    io_printer.setOutputFileName(QString::fromStdString(i_path));
}

bool containsLine(const std::vector<std::string>& i_lines, const std::string& i_text)
{
    return std::any_of(i_lines.begin(), i_lines.end(),
                       [&](const std::string& i_line) { return i_line.find(i_text) != std::string::npos; });
}

// pdftotext writes a run of blanks as one: a pattern of one line.
bool matchesLine(const std::vector<std::string>& i_lines, const std::string& i_pattern)
{
    const std::regex pattern(i_pattern);
    return std::any_of(i_lines.begin(), i_lines.end(),
                       [&](const std::string& i_line) { return std::regex_search(i_line, pattern); });
}

Event* findStoredEvent(const std::string& i_text)
{
    for (int i = 0; i <= lastNormEvtIdx; ++i)
        if (normEvtArray[i].text == i_text)
            return &normEvtArray[i];
    return nullptr;
}

class PrintToPdfTest : public ReviewRenderFixture {
protected:
    PrintToPdfTest()
    {
        CfgVars::isRelIvalPrint = false;
        printPeriodStart = CDate(25, 3, 2024);
        printPeriodEnd = CDate(7, 4, 2024);
        CfgVars::printMarginLeft = CfgVars::printMarginRight = 1.0f;
        CfgVars::printMarginUpper = CfgVars::printMarginLower = 1.0f;
        CfgVars::dpiFactor = 1.0f;
        CfgVars::doShowSpanDurations = true;
        CfgVars::doPrintCompressedCalView = false;
        CfgVars::doShowNoteHintPrint = true;
        CfgVars::fontPointSize = -12;
        applicationNameStr = "Zandrel";
    }

    // Prints the active view through the print command, the range confirmed in the dialog.
    std::string printToPdf(const std::string& i_name)
    {
        const std::string path = outputDir() + "/" + i_name + ".pdf";
        QPrinter printer(QPrinter::HighResolution);
        setUpPdfPrinter(printer, path);
        whenShown<PrintCustomDialog>([](PrintCustomDialog& io_dialog) { io_dialog.command(OK_CTRLID); });
        filePrint(*activeViewController, printer, false);
        return path;
    }

    // The view of 1600 x 1000 pixels over the loaded calendar.
    static void showView(FwView& io_view)
    {
        io_view.resize(1600, 1000);
        io_view.onInitialUpdate();
    }

    static std::string outputDir()
    {
        const QString dir = QStringLiteral(ZANDREL_TEST_OUTPUT_DIR "/print-renders");
        QDir().mkpath(dir);
        return dir.toStdString();
    }

    // The PDF's text as pdftotext lays it out, in UTF-8.
    static std::vector<std::string> pdfText(const std::string& i_path)
    {
        return runCommandLines("pdftotext -layout '" + i_path + "' -", "pdftotext");
    }

    static void expectOnePage(const std::string& i_path)
    {
        const std::vector<std::string> info = runCommandLines("pdfinfo '" + i_path + "'", "pdfinfo");
        EXPECT_TRUE(containsLine(info, "Pages:           1")) << i_path;
    }

    // A PNG of the PDF's page for review, beside it.
    static void renderPng(const std::string& i_path)
    {
        const std::string base = i_path.substr(0, i_path.size() - 4);
        runCommandLines("pdftoppm -png -r 80 -singlefile '" + i_path + "' '" + base + "'", "pdftoppm");
    }

    CfgVarsSnapshot settings;
    RestoreOnExit<std::string> programName{applicationNameStr};
    RestoreOnExit<CDate, CDate, TimeSpanSettings, bool> range{printPeriodStart, printPeriodEnd, savedPrintSpan,
                                                                restorePrintRangeOnNextDialog};
};

TEST_F(PrintToPdfTest, TheCalendarOfTwoWeeksWithNotesOnOnePage)
{
    FwView view;
    view.resize(1600, 1000);
    view.onInitialUpdate();
    Event* dentist = findStoredEvent("Zahnarzt Dr. Berger");
    ASSERT_NE(dentist, nullptr);
    dentist->note = "Erste_~Zeile\tmit Tab";
    currentDoc->rebuildEventArrays(false, false);
    ViewPrint& print = *calendarViewController->getViewPrint();

    const std::string path = printToPdf("calendar-two-weeks");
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
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2024)) << "the display period is back";
    EXPECT_TRUE(print.hasJobEnded());
    EXPECT_FALSE(print.isRangeAnswered());
}

TEST_F(PrintToPdfTest, TheListOfTheRangeOnOnePage)
{
    FwView view;
    showView(view);
    activeViewController->switchToListView();
    ASSERT_EQ(activeViewController, listViewController);

    const std::string path = printToPdf("list-two-weeks");
    expectOnePage(path);
    renderPng(path);
    const std::vector<std::string> text = pdfText(path);
    EXPECT_TRUE(containsLine(text, "Zahnarzt Dr. Berger"));
    EXPECT_TRUE(containsLine(text, "Osterreise"));
    EXPECT_TRUE(containsLine(text, "Stand:"));
    EXPECT_TRUE(containsLine(text, "Zandrel 1.7.6.5"));
    EXPECT_FALSE(containsLine(text, "Teamrunde")) << "January lies outside the printed range";
}

// Pixels whose channels differ by more than a grey's.
int countColouredPixels(const QImage& i_image)
{
    int count = 0;
    for (int y = 0; y < i_image.height(); ++y)
        for (int x = 0; x < i_image.width(); ++x) {
            const QColor c = i_image.pixelColor(x, y);
            const int spread = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            count += spread > 40 ? 1 : 0;
        }
    return count;
}

TEST_F(PrintToPdfTest, ABlackAndWhitePrintHasNoColour)
{
    FwView view;
    showView(view);
    CfgVars::doPrintBlackWhite = true;
    const std::string path = printToPdf("calendar-black-white");
    expectOnePage(path);
    renderPng(path);
    const QImage page(QString::fromStdString(path.substr(0, path.size() - 4) + ".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(countColouredPixels(page), 0);
    EXPECT_TRUE(containsLine(pdfText(path), "https://www.zandrel.example/")) << "the web page, in black";
    EXPECT_TRUE(printInColor) << "colour is back after the job";

    CfgVars::doPrintBlackWhite = false;
    const std::string colourPath = printToPdf("calendar-colour");
    renderPng(colourPath);
    EXPECT_GT(countColouredPixels(QImage(QString::fromStdString(colourPath.substr(0, colourPath.size() - 4) + ".png"))),
              1000);
}

}  // namespace

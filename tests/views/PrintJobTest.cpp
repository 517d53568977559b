// The print job around the page: when the range is asked, the option hints, the range from the
// selection and what comes back afterwards.
#include "PrintJobTest.h"
#include "app/CheckTimerEvents.h"
#include "common/CommandOutput.h"
#include "foundation/MessageBoxes.h"
#include "views/PrintHintTexts.h"

#include <QAction>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using PrintJobTest = PrintJobFixture;

TEST_F(PrintJobTest, EachPrintoutAsksForTheRangeUnlessThePreviewAskedForIt)
{
    FwView view;
    showView(view);
    std::string rangeText;
    EXPECT_EQ(printToPdf("job-first", OK_CTRLID,
                         [&](PrintCustomDialog& io_dialog) {
                             rangeText = io_dialog.getCtrlText(PCD_RANGE_TEXT_CTRLID);
                         }),
              1);
    EXPECT_EQ(rangeText, " vom Mo, 25.03.2024 - So, 07.04.2024") << "from the caption's \"vo\" on";
    EXPECT_EQ(printToPdf("job-second"), 1) << "the answer holds for one job only";

    ViewPrint& print = *activeViewController->getViewPrint();
    print.setPreviewRangeAsked(true);
    EXPECT_EQ(printToPdf("job-after-preview"), 0);
    EXPECT_FALSE(print.isPreviewRangeAsked());
    EXPECT_EQ(printToPdf("job-after-that"), 1);

    EXPECT_EQ(printToPdf("job-cancelled", CANCEL_CTRLID), 1);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(outputPath("job-cancelled")))) << "nothing printed";
    EXPECT_FALSE(isPrintingNow);
}

TEST_F(PrintJobTest, APreviewClosedWithoutPrintingLeavesItsRangeForThePrintout)
{
    FwView view;
    showView(view);
    int previews = 0;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            ++previews;
            QApplication::processEvents();
            preview->reject();
        }
    });
    closer.start();
    EXPECT_EQ(answerRangeDialogs([] { filePrintPreview(*activeViewController); }), 1);
    closer.stop();
    EXPECT_EQ(previews, 1);
    ViewPrint& print = *activeViewController->getViewPrint();
    EXPECT_TRUE(print.isPreviewRangeAsked());
    EXPECT_FALSE(isPrintingNow) << "the preview's end ended the job";
    EXPECT_EQ(printScaleFactor, 1.0f);

    EXPECT_EQ(printToPdf("job-after-closed-preview"), 0) << "the preview asked already";
    EXPECT_FALSE(print.isPreviewRangeAsked());
}

// The preview's own print button prints the one page as the print command does: its dialog
// offers page 1 only, and a range without page 1 prints nothing.
TEST_F(PrintJobTest, APreviewPrintsItsOnePageOnly)
{
    FwView view;
    showView(view);
    struct Case {
        const char* name;
        int from;
        bool printed;
    };
    const Case cases[] = {{"preview-page-1", 1, true}, {"preview-page-2", 2, false}};
    for (const Case& c : cases)
        QFile::remove(QString::fromStdString(outputPath(c.name)));
    int dialogMin = 0;
    int dialogMax = 0;
    bool printPressed = false;
    QTimer printer;
    printer.setInterval(5);
    QObject::connect(&printer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* offered = qobject_cast<QPrintDialog*>(modal)) {
            dialogMin = offered->minPage();
            dialogMax = offered->maxPage();
            offered->reject();
            return;
        }
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        if (preview == nullptr)
            return;
        if (!printPressed) {
            printPressed = true;
            const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
            for (QAction* button : preview->findChildren<QAction*>()) {
                if (button->text() == printText)
                    QTimer::singleShot(0, button, &QAction::trigger);
            }
            return;
        }
        for (const Case& c : cases) {
            QPrinter pdf(QPrinter::HighResolution);
            setUpPdfPrinter(pdf, outputPath(c.name));
            pdf.setPageRanges(QPageRanges::fromString(QStringLiteral("%1-%1").arg(c.from)));
            emit preview->paintRequested(&pdf);
        }
        preview->reject();
    });
    printer.start();
    EXPECT_EQ(answerRangeDialogs([] { filePrintPreview(*activeViewController); }), 1);
    printer.stop();
    EXPECT_EQ(dialogMin, 1);
    EXPECT_EQ(dialogMax, 1);
    for (const Case& c : cases)
        EXPECT_EQ(QFile::exists(QString::fromStdString(outputPath(c.name))), c.printed) << c.name;
}

TEST_F(PrintJobTest, TheOptionHintsAskForOnePrintoutAndPutBothOptionsBack)
{
    FwView view;
    showView(view);
    struct Case {
        bool bars;
        bool compressed;
        int answer;
        std::string_view text;
        int width;
    };
    // Bars with the compressed print: they are off for the printout. Neither bars nor end dates:
    // the user may append the end dates for the printout.
    for (const Case& c : {Case{true, true, IDYES_MBRESULT, compressedPrintHintText, 940},
                          Case{false, false, IDNO_MBRESULT, noDurationPrintHintText, 800}}) {
        CfgVars::doShowSpanDurations = c.bars;
        CfgVars::doPrintCompressedCalView = c.compressed;
        CfgVars::doAppendEndDateText = false;
        const std::size_t before = state.boxes.shown().size();
        state.boxes.queueAnswer(c.answer);
        EXPECT_EQ(printToPdf("job-hint"), 1);
        ASSERT_EQ(state.boxes.shown().size(), before + 1) << c.width;
        EXPECT_EQ(state.boxes.shown().back().text, c.text);
        EXPECT_EQ(state.boxes.shown().back().width, c.width);
        EXPECT_EQ(CfgVars::doShowSpanDurations, c.bars) << "the options are back after the printout";
        EXPECT_FALSE(CfgVars::doAppendEndDateText);
    }
}

TEST_F(PrintJobTest, TwoSelectedEventsPrintFromTheFirstToTheLast)
{
    FwView view;
    showView(view);
    SelEvtList& selection = *activeViewController->getSelectionList();
    for (const char* text : {"Arzttermin", "Steuerberater"})
        for (int i = 0; i <= lastDispEvtIdx; ++i)
            if (dispEvtArray[i].text == text)
                selection.add(&dispEvtArray[i]);
    ASSERT_EQ(selection.getCount(), 2u);

    std::string rangeText;
    bool rangeButtonEnabled = true;
    printToPdf("job-selection", OK_CTRLID, [&](PrintCustomDialog& io_dialog) {
        rangeText = io_dialog.getCtrlText(PCD_RANGE_TEXT_CTRLID);
        rangeButtonEnabled = io_dialog.ctrl(PCD_CHANGE_RANGE_CTRLID)->isEnabled();
    });
    EXPECT_EQ(rangeText, "10.01.-15.01.2024");
    EXPECT_FALSE(rangeButtonEnabled);
    const std::vector<std::string> text =
        runCommandLines("pdftotext -layout '" + outputPath("job-selection") + "' -", "pdftotext");
    const auto has = [&](const std::string& i_text) {
        return std::any_of(text.begin(), text.end(),
                           [&](const std::string& i_line) { return i_line.find(i_text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Arzttermin"));
    EXPECT_TRUE(has("Steuerberater"));
    EXPECT_TRUE(has("vom Mi, 10.01.2024 - Mo, 15.01.2024"));
    EXPECT_FALSE(has("Zahnarzt Dr. Berger")) << "the configured range is not printed";
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2024));
}

TEST_F(PrintJobTest, TheEndOfAJobStartsTheRestoreTimerWhoseTickRefreshesOnce)
{
    FwView view;
    showView(view);
    CheckTimerEvents& timers = *view.getCheckTimerEvents();
    timers.stopTimer4();
    printToPdf("job-timer");
    EXPECT_TRUE(timers.isTimerActive(4));
    EXPECT_EQ(timers.getTimerIntervalMs(4), 207);

    ViewPrint& print = *activeViewController->getViewPrint();
    paintPassCount = 2;
    print.setPreviewRangeAsked(true);
    print.onRestoreAfterPrintTimer();
    EXPECT_FALSE(timers.isTimerActive(4));
    EXPECT_EQ(paintPassCount, 2) << "a preview's range is pending: nothing refreshed";

    print.setPreviewRangeAsked(false);
    const int statusUpdates = hooks.statusUpdates;
    print.onRestoreAfterPrintTimer();
    EXPECT_EQ(paintPassCount, 0) << "the view is drawn anew";
    // One refresh: the expansion of the series and the refresh itself each update the status line.
    EXPECT_EQ(hooks.statusUpdates, statusUpdates + 2);
}

}  // namespace

// The print job around the page: when the range is asked, the option hints, the range from the
// selection and what comes back afterwards.
#include "PrintJobTest.h"
#include "app/CheckTimerEvents.h"
#include "common/CommandOutput.h"
#include "common/ScopedViewsReady.h"
#include "foundation/MessageBoxes.h"
#include "navigation/KeyHdlr.h"
#include "navigation/StatusBarPanes.h"
#include "navigation/StatusLine.h"
#include "views/PrintHintTexts.h"
#include "views/SharedPrinter.h"
#include "views/VirtualKeys.h"

#include <QAction>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using PrintJobTest = PrintJobFixture;

// The number compared with printToPdf() is how often the range was asked during that job.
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
    // Set by hand here, in place of a real preview. The next job uses the flag up: it asks 0 times
    // and clears it, so the job after that asks once again.
    print.setPreviewRangeAsked(true);
    EXPECT_EQ(printToPdf("job-after-preview"), 0);
    EXPECT_FALSE(print.isPreviewRangeAsked());
    EXPECT_EQ(printToPdf("job-after-that"), 1);

    // A cancelled range dialog still counts as asked, but the job ends there: no file is written
    // and the printing flag is off again.
    EXPECT_EQ(printToPdf("job-cancelled", CANCEL_CTRLID), 1);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(outputPath("job-cancelled")))) << "nothing printed";
    EXPECT_FALSE(isPrintingNow);
}

TEST_F(PrintJobTest, APreviewClosedWithoutPrintingLeavesItsRangeForThePrintout)
{
    FwView view;
    showView(view);
    int previews = 0;
    // The preview runs its own event loop and blocks the call that opened it. The timer still
    // fires in that loop and closes the preview from inside.
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            ++previews;
            // Lets the preview handle its waiting events, such as its first layout and painting,
            // before it is closed.
            QApplication::processEvents();
            preview->reject();
        }
    });
    closer.start();
    EXPECT_EQ(answerRangeDialogs([] { filePrintPreview(*activeViewController); }), 1);
    closer.stop();
    EXPECT_EQ(previews, 1);
    ViewPrint& print = *activeViewController->getViewPrint();
    // Closing the preview ends its job but not its answer: the flag stays set until a printout
    // uses it, as the next call shows with 0 questions.
    EXPECT_TRUE(print.isPreviewRangeAsked());
    EXPECT_FALSE(isPrintingNow) << "the preview's end ended the job";
    EXPECT_EQ(printScaleFactor, 1.0f);

    EXPECT_EQ(printToPdf("job-after-closed-preview"), 0) << "the preview asked already";
    EXPECT_FALSE(print.isPreviewRangeAsked());
}

// How a test answers the windows of a printout (the print settings dialog, the preview and the
// printer dialog), and what it saw of them.
struct PrintWindows {
    // With the defaults the range is confirmed, the preview closed and the printer dialog
    // cancelled, so nothing gets printed unless a test changes them.
    int rangeButton = OK_CTRLID;
    bool printFromPreview = false;  // else the preview is closed
    bool choosePrinter = false;     // else the printer dialog is cancelled
    // Looks at the open preview before it is answered.
    std::function<void(QPrintPreviewDialog&)> onPreview;
    // Looks around while the printer dialog is open, before it is answered.
    std::function<void()> onPrinterDialog;

    // The counters add up over the life of the object and are not reset by answer(), so a test
    // that expects exact counts uses a new object for each run.
    int ranges = 0;
    int previews = 0;
    int printerDialogs = 0;
    // The page limits of the printer dialog last seen; both stay 0 when none was opened.
    int printerMinPage = 0;
    int printerMaxPage = 0;

    // Runs i_action and answers every window it opens.
    void answer(const std::function<void()>& i_action)
    {
        // The window answered last. A QPointer turns null when its window is deleted, so a new
        // window that happens to get the same address is not taken for the old one.
        QPointer<QWidget> answered;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // The timer may fire again while a window that has its answer is still open. Each
            // window must be counted and answered once only.
            if (modal == nullptr || modal == answered)
                return;
            // Noted before the answer is given, because answering can run events or open the next
            // window while this handler is still at work.
            answered = modal;
            if (auto* range = dynamic_cast<PrintCustomDialog*>(modal)) {
                ++ranges;
                range->command(rangeButton);
            } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
                ++previews;
                // Gives the preview the chance to lay itself out and paint before onPreview looks
                // at it.
                QApplication::processEvents();
                if (onPreview)
                    onPreview(*preview);
                answerPreview(*preview);
            } else if (auto* printer = qobject_cast<QPrintDialog*>(modal)) {
                ++printerDialogs;
                // Read while the dialog is still open, since the answer below closes it.
                printerMinPage = printer->minPage();
                printerMaxPage = printer->maxPage();
                if (onPrinterDialog)
                    onPrinterDialog();
                if (choosePrinter)
                    printer->accept();
                else
                    printer->reject();
            }
        });
        timer.start();
        // Returns only when the windows it opened are closed. The timer is a local and stops on
        // leaving, so later windows get no answer from here.
        i_action();
    }

private:
    void answerPreview(QPrintPreviewDialog& io_preview) const
    {
        if (!printFromPreview) {
            io_preview.reject();
            return;
        }
        // The print button is one of the dialog's inner actions and is found by its text. Looking
        // the text up in Qt's own translation context finds it under an installed translation too.
        // Some action must match, for a preview that is not closed keeps i_action waiting.
        const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction* button : io_preview.findChildren<QAction*>())
            if (button->text() == printText)
                button->trigger();
    }
};

// The status bar's panes as the status line last set them.
struct RecordingStatusPanes final : StatusBarPanes {
    // The index goes into an array of three, so only 0 to 2 are valid. The second argument is
    // ignored.
    void setPane(int i_index, int, const std::string& i_text) override
    {
        texts[static_cast<std::size_t>(i_index)] = i_text;
    }
    std::array<std::string, 3> texts;
};

// The shared printer, which the preview prints on, writes the PDF file i_path for one test.
class SharedPdfPrinter {
public:
    // An older file is removed first, so that a file found later was written by this test. The
    // printer is shared by the whole program, so the object has to live until the printing is
    // over.
    explicit SharedPdfPrinter(const std::string& i_path)
    {
        QFile::remove(QString::fromStdString(i_path));
        QPrinter& printer = sharedPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(QString::fromStdString(i_path));
    }
    // Gives the other tests the native format back, on a failed ASSERT as well, since that returns
    // from the test and destroys its locals.
    ~SharedPdfPrinter() { sharedPrinter().setOutputFormat(QPrinter::NativeFormat); }
    // A copy would switch the shared printer back to native as soon as it was destroyed, while the
    // original is still in use.
    SharedPdfPrinter(const SharedPdfPrinter&) = delete;
    SharedPdfPrinter& operator=(const SharedPdfPrinter&) = delete;
};

// Searches the text of the PDF line by line, so i_text must stand on a single line of the layout.
// The path is put between single quotes for the shell and must not contain one itself.
bool pdfHasText(const std::string& i_path, const std::string& i_text)
{
    const std::vector<std::string> lines = runCommandLines("pdftotext -layout '" + i_path + "' -", "pdftotext");
    return std::ranges::any_of(lines,
                               [&](const std::string& i_line) { return i_line.find(i_text) != std::string::npos; });
}

// The preview's print button closes the preview and hands over to the print command: the range
// is not asked again, the option hints come before the job, the printer dialog offers page 1
// only, and the page is that of the preview. A preview of a page range without page 1 shows
// nothing.
TEST_F(PrintJobTest, ThePreviewsPrintButtonPrintsThroughThePrintCommand)
{
    FwView view;
    showView(view);
    // Neither bars nor end dates: the hint asks before every printout.
    CfgVars::doShowSpanDurations = false;
    CfgVars::doAppendEndDateText = false;
    const std::string printed = outputPath("preview-printed");
    const SharedPdfPrinter shared(printed);
    struct PageCase {
        const char* name;
        int from;
        bool printed;
    };
    // The same preview is painted once for page 1 and once for page 2. The second painting must
    // leave no file behind.
    const PageCase pageCases[] = {{"preview-page-1", 1, true}, {"preview-page-2", 2, false}};
    PrintWindows windows;
    windows.printFromPreview = true;
    windows.choosePrinter = true;
    windows.onPreview = [&](QPrintPreviewDialog& io_preview) {
        // Runs while the preview is open. Emitting paintRequested makes the preview's own painting
        // code draw on a PDF printer, so that its page can be checked as a file.
        for (const PageCase& c : pageCases) {
            QFile::remove(QString::fromStdString(outputPath(c.name)));
            QPrinter pdf(QPrinter::HighResolution);
            setUpPdfPrinter(pdf, outputPath(c.name));
            // Both placeholders take the same number, so 2 gives the range "2-2".
            pdf.setPageRanges(QPageRanges::fromString(QStringLiteral("%1-%1").arg(c.from)));
            emit io_preview.paintRequested(&pdf);
        }
    };
    // Boxes are counted from here: one more at the end means that preview and printout together
    // showed the hint once, not once each.
    const std::size_t boxesBefore = state.boxes.shown().size();
    windows.answer([] { filePrintPreview(*activeViewController); });

    EXPECT_EQ(windows.ranges, 1) << "asked by the preview only";
    EXPECT_EQ(windows.previews, 1);
    EXPECT_EQ(windows.printerDialogs, 1);
    EXPECT_EQ(windows.printerMinPage, 1);
    EXPECT_EQ(windows.printerMaxPage, 1);
    ASSERT_EQ(state.boxes.shown().size(), boxesBefore + 1) << "the preview's hint holds for its printout";
    EXPECT_EQ(state.boxes.shown().back().text, noDurationPrintHintText);
    for (const PageCase& c : pageCases)
        EXPECT_EQ(QFile::exists(QString::fromStdString(outputPath(c.name))), c.printed) << c.name;
    ASSERT_TRUE(QFile::exists(QString::fromStdString(printed)));
    // The file comes from the shared printer, and its caption carries the range confirmed in the
    // preview's dialog.
    EXPECT_TRUE(pdfHasText(printed, "vom Mo, 25.03.2024 - So, 07.04.2024"));
    const ViewPrint& print = *activeViewController->getViewPrint();
    EXPECT_FALSE(print.isPreviewRangeAsked()) << "the printout used the preview's range up";
    EXPECT_FALSE(isPrintingNow);
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2024)) << "the view's period is back";
    EXPECT_FALSE(CfgVars::doAppendEndDateText);
}

// The preview takes the main window's place and size; over a maximised window it is maximised.
TEST_F(PrintJobTest, ThePreviewOpensOverTheMainWindow)
{
    FwView view;
    showView(view);
    view.move(40, 30);
    // The normal window has to come first, since the loop only ever maximises the window and never
    // puts it back.
    for (const bool maximised : {false, true}) {
        if (maximised)
            view.setWindowState(Qt::WindowMaximized);
        QRect geometry;
        // Starts as the opposite of what is expected, so the check below fails if the preview
        // never reported its state.
        bool previewMaximised = !maximised;
        PrintWindows windows;
        // Geometry and state are taken while the preview is open; after answer() it is closed.
        windows.onPreview = [&](const QPrintPreviewDialog& i_preview) {
            geometry = i_preview.geometry();
            previewMaximised = i_preview.isMaximized();
        };
        windows.answer([] { filePrintPreview(*activeViewController); });
        ASSERT_EQ(windows.previews, 1);
        EXPECT_EQ(previewMaximised, maximised);
        // The exact rectangle is compared for the normal window only: the position 40, 30 set
        // above with the size 1600 x 1000.
        if (!maximised) {
            EXPECT_EQ(geometry, QRect(40, 30, 1600, 1000));
        }
    }
}

// Whichever way a preview or a printout ends (closed, cancelled or printed) the two options that
// the hints change for one printout are what they were before.
TEST_F(PrintJobTest, EveryRoadLeavesTheHintOptionsAsTheyWere)
{
    FwView view;
    showView(view);
    const std::string path = outputPath("job-road");
    // Printing directly and printing from the preview both end on the shared printer, so one path
    // tells for every road whether something was printed.
    const SharedPdfPrinter shared(path);
    const ScopedViewsReady keysReachTheView;
    ViewPrint& print = *activeViewController->getViewPrint();
    const auto preview = [] { filePrintPreview(*activeViewController); };
    const auto printOnShared = [] { filePrint(*activeViewController, sharedPrinter(), true); };
    struct Road {
        const char* name;
        std::function<void()> run;
        // From here on come the answers to the windows, then how often each kind of window must
        // open, and last whether a file must exist.
        int rangeButton;
        bool printFromPreview;
        bool choosePrinter;
        int ranges;
        int previews;
        int printerDialogs;
        bool printed;
    };
    // In the last road the preview and the printout together ask for the range once, because the
    // closed preview leaves its answer to the printout that follows.
    const Road roads[] = {
        {"preview closed", preview, OK_CTRLID, false, false, 1, 1, 0, false},
        {"preview by Strg+Umsch+P closed",
         [] { activeViewController->getKeyHdlr().onKeyDown('P', 1, MK_CONTROL | MK_SHIFT); }, OK_CTRLID, false, false,
         1, 1, 0, false},
        {"print cancelled at the range", printOnShared, CANCEL_CTRLID, false, false, 1, 0, 0, false},
        {"print cancelled at the printer", printOnShared, OK_CTRLID, false, false, 1, 0, 1, false},
        {"printed", printOnShared, OK_CTRLID, false, true, 1, 0, 1, true},
        {"printed from the preview", preview, OK_CTRLID, true, true, 1, 1, 1, true},
        {"preview closed, then printed",
         [&] {
             preview();
             printOnShared();
         },
         OK_CTRLID, false, true, 1, 1, 1, true},
    };
    // Seven roads with the eight combinations of the three options make 56 runs. The combinations
    // decide whether a hint comes up at all and which one, so the options are tested with and
    // without a change for the printout.
    for (const Road& road : roads) {
        for (const bool compressed : {false, true}) {
            for (const bool bars : {false, true}) {
                for (const bool endDates : {false, true}) {
                    SCOPED_TRACE(std::string(road.name) + (compressed ? ", compressed" : "") +
                                 (bars ? ", bars" : "") + (endDates ? ", end dates" : ""));
                    CfgVars::doPrintCompressedCalView = compressed;
                    CfgVars::doShowSpanDurations = bars;
                    CfgVars::doAppendEndDateText = endDates;
                    // A closed preview leaves this flag set. Without the reset the next run would
                    // not be asked for its range and would count 0 instead of 1.
                    print.setPreviewRangeAsked(false);
                    // Otherwise the file of an earlier run would pass for a printout of this one.
                    QFile::remove(QString::fromStdString(path));
                    PrintWindows windows;
                    windows.rangeButton = road.rangeButton;
                    windows.printFromPreview = road.printFromPreview;
                    windows.choosePrinter = road.choosePrinter;
                    windows.answer(road.run);
                    EXPECT_EQ(windows.ranges, road.ranges);
                    EXPECT_EQ(windows.previews, road.previews);
                    EXPECT_EQ(windows.printerDialogs, road.printerDialogs);
                    EXPECT_EQ(QFile::exists(QString::fromStdString(path)), road.printed);
                    // Compared with the values set for this run, since a hint may have changed
                    // either option in between.
                    EXPECT_EQ(CfgVars::doShowSpanDurations, bars);
                    EXPECT_EQ(CfgVars::doAppendEndDateText, endDates);
                }
            }
        }
    }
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
        // The box comes up inside printToPdf(), so its answer has to be queued before.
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
    // Both events must be selected, because the range of this printout is taken from the
    // selection.
    ASSERT_EQ(selectArztAndSteuerberater().getCount(), 2u);

    std::string rangeText;
    // Starts as true, so that a false at the end proves the dialog was opened and its button was
    // disabled.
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
    // This event must be missing: if it showed up, the job would have printed more than the six
    // days from 10 to 15 January.
    EXPECT_FALSE(has("Zahnarzt Dr. Berger")) << "the configured range is not printed";
    // The job works with a period of its own for the printout; afterwards the view must start at 1
    // January again.
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2024));
}

// With two events selected the preview shows the range from the first to the last; its print
// button prints that range, not the configured one, and only the printout clears the selection.
TEST_F(PrintJobTest, ThePreviewsPrintButtonPrintsTheRangeThePreviewShowed)
{
    FwView view;
    showView(view);
    // A reference to the view's own list, not a copy, so the count at the end shows what the
    // printout did to it.
    const SelEvtList& selection = selectArztAndSteuerberater();
    ASSERT_EQ(selection.getCount(), 2u);
    const std::string previewed = outputPath("preview-selection-shown");
    const std::string printed = outputPath("preview-selection-printed");
    const SharedPdfPrinter shared(printed);
    PrintWindows windows;
    windows.printFromPreview = true;
    windows.choosePrinter = true;
    // The preview's page goes to a file of its own, apart from the printout on the shared printer,
    // so that the same checks can be made on both.
    windows.onPreview = [&](QPrintPreviewDialog& io_preview) {
        QPrinter pdf(QPrinter::HighResolution);
        setUpPdfPrinter(pdf, previewed);
        emit io_preview.paintRequested(&pdf);
    };
    windows.answer([] { filePrintPreview(*activeViewController); });
    ASSERT_EQ(windows.previews, 1);
    ASSERT_EQ(windows.printerDialogs, 1);
    for (const std::string& page : {previewed, printed}) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(QFile::exists(QString::fromStdString(page)));
        EXPECT_TRUE(pdfHasText(page, "vom Mi, 10.01.2024 - Mo, 15.01.2024"));
        EXPECT_TRUE(pdfHasText(page, "Steuerberater"));
        EXPECT_FALSE(pdfHasText(page, "Zahnarzt Dr. Berger")) << "the configured range is not printed";
    }
    // The selection has to outlast the closed preview, because the printout still takes its range
    // from it. Only after that may it be empty.
    EXPECT_EQ(selection.getCount(), 0u) << "the printout's end cleared the selection";
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2024));
}

// While the printer dialog of a printout is open, the view behind it shows what it showed before
// the printout began, and the status clock shows the date without the time; after the road the
// view is drawn as before and the clock has its time again.
TEST_F(PrintJobTest, TheViewBehindThePrinterDialogShowsWhatItShowedBefore)
{
    FwView view;
    showView(view);
    // A fixed time, so that the clock pane has a known text: the date alone during the dialog, the
    // date with ", 09:30" after it.
    state.clock.setLocal(2024, 3, 27, 9, 30);
    RecordingStatusPanes panes;
    const ScopedStatusBarPanes installedPanes{panes};
    const RestoreOnExit<ViewBase*> status{statusViewController};
    statusViewController = activeViewController;
    // The result of this first grab is dropped. The picture to compare with is taken from the
    // second one, when the view has already been drawn once.
    view.viewport()->grab();
    const QImage before = view.viewport()->grab().toImage();
    // Looks at every fourth pixel in every fourth row, about a sixteenth of the picture, which is
    // enough to tell a drawn view from a blank one.
    const auto countNonWhite = [](const QImage& i_image) {
        int count = 0;
        for (int y = 0; y < i_image.height(); y += 4)
            for (int x = 0; x < i_image.width(); x += 4)
                count += i_image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
        return count;
    };
    // Makes sure that the reference shows something. Otherwise two blank pictures would be equal
    // and the comparison below would prove nothing.
    ASSERT_GT(countNonWhite(before), 1000);

    for (const bool fromPreview : {false, true}) {
        SCOPED_TRACE(fromPreview);
        QImage behindDialog;
        std::string clock;
        PrintWindows windows;
        windows.printFromPreview = fromPreview;
        // Runs while the printer dialog is open, which is the moment the test is about. The clock
        // is updated by hand, so the test does not wait for a timer.
        windows.onPrinterDialog = [&] {
            behindDialog = view.viewport()->grab().toImage();
            updateStatusClock();
            clock = panes.texts[2];
        };
        // The preview road prints on the shared printer, the direct one on a printer made here. In
        // both the printer dialog is cancelled, as choosePrinter stays false.
        if (fromPreview) {
            windows.answer([] { filePrintPreview(*activeViewController); });
        } else {
            QPrinter printer(QPrinter::HighResolution);
            setUpPdfPrinter(printer, outputPath("job-behind-dialog"));
            windows.answer([&] { filePrint(*activeViewController, printer, true); });
        }
        ASSERT_EQ(windows.printerDialogs, 1);
        EXPECT_EQ(behindDialog, before);
        EXPECT_EQ(clock, "    Mi, 27.03.2024");
        // The job is over now, so the same update must bring the time back.
        updateStatusClock();
        EXPECT_TRUE(panes.texts[2].ends_with(", 09:30")) << panes.texts[2];
        view.viewport()->grab();
        EXPECT_GT(countNonWhite(view.viewport()->grab().toImage()), 1000) << "drawn after the dialog";
    }
}

TEST_F(PrintJobTest, TheEndOfAJobStartsTheRestoreTimerWhoseTickRefreshesOnce)
{
    FwView view;
    showView(view);
    CheckTimerEvents& timers = *view.getCheckTimerEvents();
    // Stopped first, so that a running timer after the job can only have been started by the job.
    timers.stopTimer4();
    printToPdf("job-timer");
    EXPECT_TRUE(timers.isTimerActive(4));
    EXPECT_EQ(timers.getTimerIntervalMs(4), 207);

    ViewPrint& print = *activeViewController->getViewPrint();
    // Any value other than 0 will do: a refresh sets the count to 0, so an unchanged 2 shows that
    // none took place.
    paintPassCount = 2;
    // With a preview's range pending, the tick still stops the timer but leaves the view alone.
    print.setPreviewRangeAsked(true);
    print.onRestoreAfterPrintTimer();
    EXPECT_FALSE(timers.isTimerActive(4));
    EXPECT_EQ(paintPassCount, 2) << "a preview's range is pending: nothing refreshed";

    // The handler is called directly a second time, now with nothing pending, so it goes on to the
    // refresh. The status updates are counted from here, to leave out those of the job above.
    print.setPreviewRangeAsked(false);
    const int statusUpdates = hooks.statusUpdates;
    print.onRestoreAfterPrintTimer();
    EXPECT_EQ(paintPassCount, 0) << "the view is drawn anew";
    // One refresh: the expansion of the series and the refresh itself each update the status line.
    EXPECT_EQ(hooks.statusUpdates, statusUpdates + 2);
}

}  // namespace

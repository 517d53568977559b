#pragma once

// The real main view over the calendar file of 2024, printed into PDF files on the road the
// print command takes.
#include "ReviewRenderFixture.h"
#include "event/SelEvtList.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsDates.h"
#include "settings/TimeSpanSettings.h"
#include "store/EventStoreState.h"
#include "views/PrintCustomDialog.h"
#include "views/PrintRoad.h"
#include "views/ViewGlobals.h"
#include "views/ViewPrint.h"

#include <QApplication>
#include <QPointer>
#include <QPrinter>
#include <QTimer>

#include <functional>
#include <string>

class PrintJobFixture : public ReviewRenderFixture {
protected:
    PrintJobFixture()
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

    // The view of 1600 x 1000 pixels over the loaded calendar.
    static void showView(FwView& io_view)
    {
        io_view.resize(1600, 1000);
        io_view.onInitialUpdate();
    }

    // Selects the two events of the 10th and the 15th of January 2024.
    static SelEvtList& selectArztAndSteuerberater()
    {
        SelEvtList& selection = *activeViewController->getSelectionList();
        for (const char* text : {"Arzttermin", "Steuerberater"})
            for (int i = 0; i <= lastDispEvtIdx; ++i)
                if (dispEvtArray[i].text == text)
                    selection.add(&dispEvtArray[i]);
        return selection;
    }

    // The stored event of the calendar file with the text.
    static Event* findStoredEvent(const std::string& i_text)
    {
        for (int i = 0; i <= lastNormEvtIdx; ++i)
            if (normEvtArray[i].text == i_text)
                return &normEvtArray[i];
        return nullptr;
    }

    static std::string outputPath(const std::string& i_name)
    {
        const QString dir = QStringLiteral(ZANDREL_TEST_OUTPUT_DIR "/print-renders");
        QDir().mkpath(dir);
        return dir.toStdString() + "/" + i_name + ".pdf";
    }

    // A PDF printer at 600 dots per inch on A4, as the print dialog hands it over.
    static void setUpPdfPrinter(QPrinter& io_printer, const std::string& i_path)
    {
        io_printer.setOutputFormat(QPrinter::PdfFormat);
        io_printer.setResolution(600);
        io_printer.setPageSize(QPageSize(QPageSize::A4));
        io_printer.setOutputFileName(QString::fromStdString(i_path));
    }

    // Runs i_action and answers every print settings dialog it shows with i_button (after
    // i_inspect looked at it); returns how many were shown.
    static int answerRangeDialogs(const std::function<void()>& i_action, int i_button = OK_CTRLID,
                                  const std::function<void(PrintCustomDialog&)>& i_inspect = {})
    {
        int count = 0;
        QPointer<PrintCustomDialog> answered;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<PrintCustomDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog == answered)
                return;
            answered = dialog;
            ++count;
            if (i_inspect)
                i_inspect(*dialog);
            dialog->command(i_button);
        });
        timer.start();
        i_action();
        return count;
    }

    // The print command on a PDF printer, the dialogs answered with i_button; returns how many
    // asked.
    int printToPdf(const std::string& i_name, int i_button = OK_CTRLID,
                   const std::function<void(PrintCustomDialog&)>& i_inspect = {})
    {
        QPrinter printer(QPrinter::HighResolution);
        setUpPdfPrinter(printer, outputPath(i_name));
        return answerRangeDialogs([&] { filePrint(*activeViewController, printer, false); }, i_button, i_inspect);
    }

    CfgVarsSnapshot settings;
    RestoreOnExit<std::string> programName{applicationNameStr};
    RestoreOnExit<CDate, CDate, TimeSpanSettings, bool> range{printPeriodStart, printPeriodEnd, savedPrintSpan,
                                                                restorePrintRangeOnNextDialog};
};

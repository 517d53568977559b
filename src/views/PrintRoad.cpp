#include "views/PrintRoad.h"

#include "foundation/textstore/StringMgr.h"
#include "render/QtSurface.h"
#include "store/EventStoreState.h"
#include "views/PaintPassState.h"
#include "views/ViewGlobals.h"
#include "views/ViewBase.h"
#include "views/ViewPrint.h"

#include <QAction>
#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPageRanges>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

constexpr int printCaptionTextNum = 9;
// A print job has one page, the view as it is shown.
constexpr int onlyPage = 1;
// How the preview ends when its print button was pressed.
constexpr int printFromPreview = QDialog::Accepted + 1;

// The main view's window, the parent of the print dialogs.
QWidget* viewWindowOf(ViewBase& i_controller)
{
    return i_controller.getFwViewIfc() != nullptr ? i_controller.getFwViewIfc()->getViewWnd() : nullptr;
}

bool isOnlyPageChosen(const QPrinter& i_printer)
{
    const QPageRanges chosen = i_printer.pageRanges();
    return chosen.isEmpty() || chosen.contains(onlyPage);
}

// What the printer tells of its page.
PrinterCaps capsOf(const QPrinter& i_printer)
{
    const QRect paper = i_printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect printable = i_printer.pageRect(QPrinter::DevicePixel).toRect();
    const QRectF printableMm = i_printer.pageRect(QPrinter::Millimeter);
    return {i_printer.logicalDpiX(),
            i_printer.logicalDpiY(),
            paper.width(),
            paper.height(),
            printable.x() - paper.x(),
            printable.y() - paper.y(),
            static_cast<float>(printableMm.width()),
            static_cast<float>(printableMm.height())};
}

// The printer dialog of a job: the view is one page, so page 1 is all there is to choose.
bool choosePrinterForOnePage(QPrinter& io_printer, QWidget* i_parent)
{
    QPrintDialog dialog(&io_printer, i_parent);
    dialog.setMinMax(onlyPage, onlyPage);
    return dialog.exec() == QDialog::Accepted;
}

// Qt's preview prints itself through a print dialog of its own; its print button closes the
// preview instead, and the print command takes over with the range the preview asked for.
void closeForPrintCommand(QPrintPreviewDialog& io_preview)
{
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* button : io_preview.findChildren<QAction*>()) {
        if (button->text() != printText)
            continue;
        QObject::disconnect(button, &QAction::triggered, &io_preview, nullptr);
        QObject::connect(button, &QAction::triggered, &io_preview,
                         [&io_preview] { io_preview.done(printFromPreview); });
    }
}

// The preview takes the place and size of the main window, as a view of the window would.
void coverMainWindow(QPrintPreviewDialog& io_preview, const QWidget* i_view)
{
    if (i_view == nullptr)
        return;
    const QWidget* mainWindow = i_view->window();
    io_preview.setGeometry(mainWindow->geometry());
    if (mainWindow->isMaximized())
        io_preview.setWindowState(io_preview.windowState() | Qt::WindowMaximized);
}

}  // namespace

void printViewPage(QPrinter& io_printer, ViewBase& io_controller)
{
    ViewPrint& print = *io_controller.getViewPrint();
    QPainter painter;
    if (!painter.begin(&io_printer))
        return;
    print.beginPage(capsOf(io_printer));
    // Nothing is drawn right of the page's frame or below its bottom: Qt's PDF printer, unlike a
    // printer, draws past the printable area up to the paper's edge, and rows painted over with
    // white still show through the smoothed edge pixels of a PDF viewer.
    painter.setClipRect(QRect(0, 0, print.getRightFrameX(), print.getBottomFrameY()));
    gfx::QtSurface surface(painter);
    // The first pass after the refresh measures at the printer's scale, the second draws.
    paintPassCount = 0;
    io_controller.paint(surface);
    io_controller.paint(surface);
    painter.end();
    // Until the job ends the screen's paints wait.
    isPrintJobActive = false;
}

void runPrintJob(QPrinter& io_printer, ViewBase& io_controller)
{
    ViewPrint& print = *io_controller.getViewPrint();
    print.preparePrintJob();
    if (isOnlyPageChosen(io_printer))
        printViewPage(io_printer, io_controller);
    print.endPrinting(false);
}

void filePrint(ViewBase& io_controller, QPrinter& io_printer, bool i_askPrinter)
{
    ViewPrint& print = *io_controller.getViewPrint();
    if (!print.isPreviewRangeAsked() && !print.askPrintRange(theStringMgr().getStr(printCaptionTextNum)))
        return;
    print.showPrintOptionHint();
    print.preparePrintJob();
    const bool chosen = !i_askPrinter || choosePrinterForOnePage(io_printer, viewWindowOf(io_controller));
    if (chosen)
        runPrintJob(io_printer, io_controller);
    print.setPreviewRangeAsked(false);
    print.endPrinting(true);
}

void filePrintSetup(ViewBase& io_controller, QPrinter& io_printer)
{
    QPageSetupDialog setup(&io_printer, viewWindowOf(io_controller));
    setup.exec();
}

void filePrintPreview(ViewBase& io_controller)
{
    if (areEventArraysLoaded)
        io_controller.getViewPrint()->askRangeForPreview();
}

void showPrintPreview(ViewBase& io_controller, QPrinter& io_printer)
{
    ViewPrint& print = *io_controller.getViewPrint();
    QWidget* view = viewWindowOf(io_controller);
    QPrintPreviewDialog preview(&io_printer, view);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* io_pagePrinter) {
        print.preparePrintJob();
        if (isOnlyPageChosen(*io_pagePrinter))
            printViewPage(*io_pagePrinter, io_controller);
    });
    closeForPrintCommand(preview);
    coverMainWindow(preview, view);
    if (preview.exec() != printFromPreview) {
        print.endPrinting(false);
        return;
    }
    // What the preview showed is what is printed: the printout goes on from the preview's state,
    // whose range a refresh would lose with the selection that gave it.
    filePrint(io_controller, io_printer, true);
}

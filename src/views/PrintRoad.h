#pragma once

class QPrinter;
class ViewBase;

// The printer's side of the main view: the print and preview commands and the page of a job. A
// printout is always one page of the controller's view.

// One page on io_printer: the page set-up and the print scale, then the controller's paint pass
// twice, the first measuring, the second drawing.
void printViewPage(QPrinter& io_printer, ViewBase& io_controller);
// A job on a printer that is chosen already: prepared, the page printed, ended (the end of the
// job is that of a cancelled one when the page cannot be started).
void runPrintJob(QPrinter& io_printer, ViewBase& io_controller);
// The print command: the range (unless a preview asked for it), the option hints, the job on
// io_printer, chosen first in the print dialog with i_askPrinter, then everything back.
void filePrint(ViewBase& io_controller, QPrinter& io_printer, bool i_askPrinter);
// The printer set-up: paper, orientation and margins of the printer the printouts use.
void filePrintSetup(ViewBase& io_controller, QPrinter& io_printer);
// The preview command: only with a calendar loaded; the range first, then the preview.
void filePrintPreview(ViewBase& io_controller);
// The preview window on io_printer over the main window, until the user closes it; its print
// button closes it and runs the print command, which prints with the preview's range.
void showPrintPreview(ViewBase& io_controller, QPrinter& io_printer);

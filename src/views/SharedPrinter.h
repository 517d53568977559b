#pragma once

class QPrinter;

// The printer the print commands and the printer set-up share, so that a set-up holds for the
// next printout. Made on first use.
QPrinter& sharedPrinter();

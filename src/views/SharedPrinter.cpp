/*
 * Hands each caller the same high-resolution printer, a function-local static.
 */
#include "views/SharedPrinter.h"

#include <QPrinter>

QPrinter& sharedPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

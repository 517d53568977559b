#include "qtplatform/ProgramLanguage.h"

namespace platform {

QLocale germanLocale()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

ProgramLanguage::ProgramLanguage() : qtTexts(germanLocale())
{
    // Widgets take the default locale when they are made: set before the first window.
    QLocale::setDefault(germanLocale());
}

ProgramLanguage::~ProgramLanguage()
{
    QLocale::setDefault(previous);
}

}  // namespace platform

/*
 * Puts the path in quotation marks between two fixed German passages; the path is not checked, so
 * an empty one leaves empty quotation marks.
 */
#include "messages/KeptOpenNote.h"

#include "foundation/Cp1252.h"

std::string keptOpenNote(const std::string& i_openPath)
{
    return std::string("Die bisher geöffnete Kalenderdatei\n\""_w1252) + i_openPath +
           std::string("\"\nbleibt geöffnet, Sie können darin weiterarbeiten."_w1252);
}

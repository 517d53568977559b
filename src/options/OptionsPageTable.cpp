/*
 * Holds the fixed table of option pages and turns its order by start index into the order in which
 * the tree lists them.
 */
#include "options/OptionsPageTable.h"

#include "foundation/Cp1252.h"


const std::array<OptionsPageRow, numOptionsPages> optionsPageTable{{
    {0, 237, " Starten, Beenden und Pfade", 1},
    {1, 232, " Dialog-Darstellung", 11},
    {2, 246, " Termin-Eingabe", 2},
    {3, 247, " Erinnerungen", 3},
    {4, 1412, " Feiertage & Wochenende", 4},
    {5, 226, " Alle Ansichten - Filter", 5},
    {6, 236, " Alle Ansichten - Darstellung", 6},
    {7, 227, " Nur Kalenderansicht ", 7},
    {8, 228, " Nur Listenansicht ", 8},
    {9, 248, " Navigationsbereich", 9},
    {10, 239, " Schnelle Navigation", 10},
    {11, 1282, " QuickInfos ", 12},
    {12, 238, " Bestätigungen"_w1252, 13},
    {13, 279, " Import / Export", 14},
    {14, 1410, " Sonstige Optionen", 15},
}};

// Inverts treePlace: the row with start index 1 has place 11, so order[10] becomes 1. The places
// must stay a gapless 1 to 15 without duplicates, or an entry would keep its initial 0.
std::array<int, numOptionsPages> optionsPagesInTreeOrder()
{
    std::array<int, numOptionsPages> order{};
    for (const OptionsPageRow& row : optionsPageTable)
        order[static_cast<std::size_t>(row.treePlace - 1)] = row.startIndex;
    return order;
}

// Where the commands stand in the tray menu, the toolbar and the second places of the menu bar,
// and the keys bound to them.
#include "views/CommandSpec.h"

namespace {

const MenuAlias aliases[] = {
    {32902, MenuPopup::view, "Auch verborgene Events anzeigen\t(V), Strg+Umsch+V", 33157},
    {33280, MenuPopup::zandrel, "Stöbern in der Zandrel-Cloud\tStrg+Umsch+M", 33176},
};

// Line 2 closes the menu and runs nothing. The lines that open a dialog or end the program wait
// while a dialog is open (a second entry dialog would overwrite the working copy of the open one).
const TrayMenuLine trayLines[] = {
    {33071, "&Zandrel anzeigen\n (Default linke Maustaste)", true},
    {0, {}},
    {32860, "Neues Event eingeben"},
    {32774, "&Optionen"},
    {0, {}},
    {32808, "Hilfe anzeigen"},
    {57664, "Über Zandrel"},
    {0, {}},
    {2, "Dieses Menü schließen", true},
    {57665, "Programm &beenden  (KEINE Erinnerungen mehr)"},
};

const SubmenuNote notes[] = {
    {historySubmenu, "Der Verlauf ist einfach gehalten und speichert nur 2 Datum-Einträge"},
    {historySubmenu, "Ein neues Datum wird immer am Verlauf-Ende (VE) eingespeist"},
    {historySubmenu, "Das bisherige Verlauf-Ende wird dabei zum Verlauf-Anfang (VA) "},
    {historySubmenu, "Verlauf-Ende ist nicht das späteste Datum, sondern DAS ZULETZT EINGESPEISTE"},
};

const int toolBarIds[] = {
    57607, 57609, 0,
    32920, 0,
    33025, 33022, 33023, 33024, 0,
    33120, 32812, 32887, 32804, 32886, 0,
    32825, 32821, 32937, 32829, 32820, 32828, 32936, 32819, 32824, 0,
    32835, 32898, 32913, 32850, 32917, 32874, 32868, 32951, 32895, 32892, 32974, 33014, 0,
    32774, 57664, 33174, 0,
    33280,
};

// Only these keys are bound to commands; every other key named in a menu text reaches the key
// handler, which would otherwise run the command a second time.
const Accelerator accelerators[] = {
    {"Ctrl+C", 57634},        {"Ctrl+Shift+O", 32774}, {"Ctrl+V", 57637},      {"Alt+Backspace", 57643},
    {"Shift+Del", 57635},     {"F1", 33174},           {"Ctrl+F1", 32808},     {"F6", 57680},
    {"Shift+F6", 57681},      {"Ctrl+Ins", 57634},     {"Shift+Ins", 57637},   {"Ctrl+X", 57635},
    {"Ctrl+Z", 57643},
};

}  // namespace

std::span<const MenuAlias> menuAliases()
{
    return aliases;
}

std::span<const TrayMenuLine> trayMenuLines()
{
    return trayLines;
}

bool trayLineRunsBesideDialogs(int i_id)
{
    for (const TrayMenuLine& line : trayLines)
        if (line.id == i_id)
            return line.runsBesideDialogs;
    return false;
}

std::span<const SubmenuNote> submenuNotes()
{
    return notes;
}

std::span<const int> toolBarLayout()
{
    return toolBarIds;
}

std::span<const Accelerator> acceleratorTable()
{
    return accelerators;
}

std::string_view menuPopupTitle(MenuPopup i_popup)
{
    switch (i_popup) {
    case MenuPopup::file: return " &Datei ";
    case MenuPopup::edit: return " &Bearbeiten ";
    case MenuPopup::view: return " &Ansicht ";
    case MenuPopup::goTo: return " &Gehe zu ";
    case MenuPopup::extras: return " &Extras ";
    case MenuPopup::zandrel: return " &Zandrel ";
    case MenuPopup::help: return " &Hilfe ";
    case MenuPopup::none: break;
    }
    return {};
}

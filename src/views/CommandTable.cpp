// The commands of the main window. Texts are UTF-8 here; they go to the widgets only.
#include "app/ProgramEnd.h"
#include "app/ReminderScan.h"
#include "messages/InfoHints.h"
#include "fileformats/EventImport.h"
#include "fileformats/ExportState.h"
#include "foundation/MainFrameWnd.h"
#include "navigation/DateHistory.h"
#include "navigation/FindCommands.h"
#include "settings/CfgVars.h"
#include "settings/FindSettings.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "system/HelpFiles.h"
#include "app/SysInfo.h"
#include "views/CommandSpec.h"
#include "views/DemoEventCommands.h"
#include "views/PrintRoad.h"
#include "views/SharedPrinter.h"
#include "views/FwViewIfc.h"
#include "views/MainViewCommands.h"
#include "views/OptionsDialogLauncher.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <algorithm>

namespace {

// Placement bits, the third value of a table row, kept to one letter so that a row stays short.
// They are combined with |, so each has to be a bit of its own: B | K | S names the menu bar, the
// view's context menu and the toolbar at once. A row with 0, such as 57680, appears in none of
// these places and can only be reached by its id, for example from a key.
constexpr unsigned B = inMenuBar;
// The view's context menu is not built from this bit alone: viewLayout in ContextMenus.cpp lists
// its ids by hand, and fillMenu never looks at the placement bits. A command that gains or loses K
// here therefore needs the same change there, or table and menu disagree.
constexpr unsigned K = inViewMenu;
// The same holds for the navigation pane's menu, whose lines stand in navPaneLayout. Rows may
// carry N together with other bits: 32820, which goes to today, has B | K | N | S and so is listed
// in both layouts as well.
constexpr unsigned N = inNavPaneMenu;
// Tray commands can be chosen while the main window is hidden, so their handlers must cope with
// that. Entering a new event goes through newEventFromViewOrTray for this reason, where the
// context menu's own row 33040 calls the view directly.
constexpr unsigned T = inTrayMenu;
// Each row with this bit also names an icon, since a button needs a picture. The text may be
// empty, as for 32812, 32850 and 32917, which exist for the toolbar only.
constexpr unsigned S = inToolBar;

using P = MenuPopup;

constexpr UpdateRule action(int i_number)
{
    return {UpdateKind::action, i_number};
}
// For commands that work on an open calendar file and need no finer condition. The kind says
// everything, so the number is just a filler 0. Closing the file and importing into it use this
// rule; a command with a condition of its own takes action(n) instead.
constexpr UpdateRule loaded{UpdateKind::loaded, 0};
// For rows that are not tied to the program's state. Creating or opening a file, the normal exit
// and the help pages must stay within reach when no calendar file is open, so giving them the rule
// above would lock the user out. The information lines, which run nothing, use it too.
constexpr UpdateRule none{UpdateKind::none, 0};
// Bar numbers as the update rule carries them. The handlers name the same bars by
// MainFrameWnd::Bar, so each bar row states its bar twice: 59392 has frameBar(toolBar) next to
// Bar::toolBar. Both must name the same bar, or the check mark would follow one bar while the
// click switches the other.
constexpr int toolBar = 0;
constexpr int statusBar = 1;
// The counterpart of action() for the two bar rows: the number held in the rule is a bar, 0 or 1,
// and not an action number. The kind tells the two meanings apart, so frameBar(1) for the status
// bar has nothing to do with action(1), the rule of the calendar view.
constexpr UpdateRule frameBar(int i_bar)
{
    return {UpdateKind::frameBar, i_bar};
}

// Keys that the key handler takes as its own.
constexpr int returnKey = 13;
// Sent by the search command to leave a result list, as returnKey is sent by the command that
// edits the selected event. Feeding the key handler keeps menu and keyboard on one path, so a
// change to what the key does reaches the menu as well.
constexpr int escapeKey = 27;
// The options dialog's page of the navigation pane.
constexpr int navPaneOptionsPage = 9;

// The current and the second selected day of the controller's document.
CDate curDateOf(const ViewBase& i_view)
{
    // The view may have no document, for instance before a file is open. The history handlers then
    // get nullDate instead of following a null pointer. The date is read afresh at each command,
    // so it is the one selected at that moment.
    const DocBase* doc = i_view.getCurrentDoc();
    return doc != nullptr ? doc->curDate : nullDate;
}

// Differs from curDateOf only in the field it reads, markedDate. Its one user is row 33237, which
// hands both dates to storeSelDateInHistory; without a document both are nullDate.
CDate secondDateOf(const ViewBase& i_view)
{
    const DocBase* doc = i_view.getCurrentDoc();
    return doc != nullptr ? doc->markedDate : nullDate;
}

// The history commands do not tell whether they moved.
bool& unusedShown()
{
    // The history functions want a bool they can write to, and a temporary cannot bind to such a
    // reference. One static variable serves all four commands and lets each handler stay a single
    // expression. It keeps whatever the last call left in it, so its value must not be read as the
    // result of a command.
    static bool shown = false;
    return shown;
}

// The exit commands end through the main frame's close; without a frame the end is asked for at
// once.
void closeForExit()
{
    // This helper and the frame's method share a name. The call through mainFrameWnd reaches the
    // method, so there is no recursion. Both exit commands, 57665 and 33222, come through here,
    // which keeps the case without a frame in one place.
    if (mainFrameWnd != nullptr)
        mainFrameWnd->closeForExit();
    else
        requestProgramEnd(0);
}

// Asks the frame whether the bar is shown and passes on the opposite, so no second flag has to be
// kept in step when a bar is shown or hidden in some other way. With the status bar visible,
// isBarShown gives true and showBar gets false. Without a main frame the command does nothing.
void toggleFrameBar(MainFrameWnd::Bar i_bar)
{
    if (mainFrameWnd != nullptr)
        mainFrameWnd->showBar(i_bar, !mainFrameWnd->isBarShown(i_bar));
}

// Serves the two pane keys: 57680 passes true for the next pane, 57681 false for the previous one.
// As with the bars, a missing main frame makes the command do nothing. The call inside goes to the
// frame's method of the same name.
void focusNextPane(bool i_forward)
{
    if (mainFrameWnd != nullptr)
        mainFrameWnd->focusNextPane(i_forward);
}

// The theme number is a template argument, so each theme gets a function of its own that takes
// nothing but the view, which is the form of a row's handler. In the theme rows the rule number is
// 70 plus the theme: orange is viewTheme<4> with action(74), violet viewTheme<11> with action(81).
// A new theme row has to keep number, text and rule together, because nothing checks that they
// match.
template <int Theme>
void viewTheme(ViewBase& io_view)
{
    io_view.setViewColorTheme(Theme, true);
}

// Here the template argument is the command id itself: row 216 uses frameScheme<216>, so
// setFrameColorScheme receives ids, not a count from 0 as the themes do. The rule numbers follow
// no such pattern, 216 having 83, 215 having 84 and 218 having 82, so they have to be looked up
// and cannot be worked out from the id.
template <int Scheme>
void frameScheme(ViewBase& io_view)
{
    io_view.setFrameColorScheme(Scheme);
}

// Styles run from 0, greyed, through 1, normal, and 2, bold, to 3, yellow and bold. Their rule
// numbers run the other way, 52 minus the style: bold is highlightStyle<2> with action(50). The
// command ids follow neither order, since greyed is 33025 and normal 33022, so a style must not be
// derived from an id.
template <int Style>
void highlightStyle(ViewBase& io_view)
{
    io_view.setHighlightStyle(Style);
}

// Rows name their submenu by its title, so the title is what holds a submenu's rows together. A
// constant makes sure that they all carry the very same text; a single different character would
// make it another title. The ampersand marks the access key in Qt menu texts, here the u.
constexpr std::string_view themeMenu = "Ha&upt-Farbthema / Haupt-Stil";
// This submenu and the one above both end in entries for the next and the previous style with
// nearly the same wording. They are separate commands: 33139 and 33140 step through the view's
// look, 33087 and 33088 through the application's look, each pair with its own keys and its own
// kind of rule.
constexpr std::string_view schemeMenu = "N&eben-Farbthema / Neben-Stil";
// A title for the main menu only. In the pane's own context menu the same commands stand directly
// at the top level, because navPaneLayout gives them no submenu. The rows still need both B and N,
// as one row describes the command for both places.
constexpr std::string_view navPaneMenu = "Navigationsbe&reich";

// clang-format off
const CommandSpec commands[] = {
    // " &Datei "
    {57600, "&Neu - eine neue Kalenderdatei anlegen\tStrg+N", B, P::file, {}, "document-new", none,
     [](ViewBase& v) { v.fileNew(); }, true},
    {57601, "&Öffnen - einer vorhandenen Kalenderdatei\tStrg+O", B, P::file, {}, "document-open", none,
     [](ViewBase& v) { v.fileOpen(); }, true},
    {57602, "&Schließen - der aktuell geöffneten Kalenderdatei\tStrg+F4", B, P::file, {}, {}, loaded,
     [](ViewBase& v) { v.fileClose(); }, true},
    {33039, "I&mportieren aus Datei\tStrg+M", B, P::file, {}, {}, loaded, [](ViewBase& v) { v.runImportFromFile(); },
     true,
     "Events aus externer Kalenderdatei in die aktuell geöffnete Kalenderdatei hinein Importieren (d.h. hinzufügen)"},
    {33280, "Importieren vom Cloud-Server\tStrg+Umsch+M", B | K | S, P::file, {}, "cloud", action(11),
     [](ViewBase& v) { showCloudCatalog(v, false); }},
    {33265, "Zuletzt im&portierte Events als Liste anzeigen\tStrg+P", B | K, P::file, {}, {}, action(16),
     [](ViewBase& v) { showLastImportedEvents(&v); }},
    {22, "Zuletzt importierte Events in orange hervorheben", B | K, P::file, {}, {}, action(62),
     [](ViewBase& v) { toggleImportHighlight(v); }},
    {33243, "Durchsuchen des EXTUID-Feldes (z.B. nach Domainnamen)", B | K, P::file, {}, {}, loaded,
     [](ViewBase& v) {
         // The filters let through the events whose external id matches, whatever else they say.
         isExtUidSearchRunning = true;
         // The flag must be up before the search starts and goes down as soon as it returns, so
         // the search has to do its filtering within this call; later filtering follows the normal
         // rules again. The term is the one kept for this field, findTermUid, while the general
         // search of row 32951 passes curFindSettings.term and leaves the flag alone.
         v.runSearchAll(1, 2, CfgVars::findTermUid);
         isExtUidSearchRunning = false;
     }},
    {32988, "Exportieren se&lektierter Events \t(TXT, ICAL und HTML mit Ansichtsdaten)", B | K, P::file, {}, {},
     action(55), [](ViewBase& v) { v.runExport(SELECTED_EXPTRG); }},
    {33114, "Exportieren angezeigter Events aus &wählbarem Zeitraum \t(TXT, ICAL und HTML mit Ansichtsdaten)", B,
     P::file, {}, {}, loaded, [](ViewBase& v) { v.runExport(SHOWN_IN_PERIOD_EXPTRG); }},
    {33115, "E&xportieren aller angezeigten Events \t(TXT, ICAL und HTML mit Ansichtsdaten)", B, P::file, {}, {},
     loaded, [](ViewBase& v) { v.runExport(ALL_SHOWN_EXPTRG); }},
    {32992, "Exportieren &aller Events insgesamt - auch der nicht angezeigten \t(ohne Ansichtsdaten)", B, P::file,
     {}, {}, loaded, [](ViewBase& v) { v.runExport(ALL_EVTS_EXPTRG); }},
    {57606, "Drucker&einrichtung", B, P::file, {}, {}, loaded,
     [](ViewBase& v) { filePrintSetup(v, sharedPrinter()); }},
    {57609, "Druck&vorschau (Seitenansicht)\tStrg+Umsch+P", B | S, P::file, {}, "document-print-preview", action(64),
     [](ViewBase& v) { filePrintPreview(v); }},
    {57607, "&Drucken", B | S, P::file, {}, "document-print", action(63),
     [](ViewBase& v) { filePrint(v, sharedPrinter(), true); }},
    {33061, "Sichtbares &Fenster schließen  (Erinnerungen weiter möglich vom System Tray aus)\tStrg+W", B, P::file,
     {}, {}, loaded,
     [](ViewBase&) {
         // Hides the window and leaves the program running, so this must not go through
         // closeForExit as the two exit commands below do. The way back is row 33071 in the tray
         // menu. Without a main frame there is nothing to hide.
         if (mainFrameWnd != nullptr)
             mainFrameWnd->hideToTray();
     }},
    // Only Strg+Q: Alt+F4 is the window manager's close, which may hide to the tray.
    {57665, "&Beenden NORMAL:  Neustart an Position \"Heute\"  (KEINE Erinnerungen mehr)\tStrg+Q", B | T, P::file,
     {}, {}, none, [](ViewBase&) { closeForExit(); }},
    {33222, "Beenden LASTPOS:  Neustart an letzter &Position  (KEINE Erinnerungen mehr)\tStrg+Umsch+Q", B, P::file,
     {}, {}, loaded,
     [](ViewBase&) {
         // The position is stored before the close begins, while the view still stands where the
         // user left it. This call is all that sets the command apart from the normal exit in row
         // 57665; with the two lines swapped, the end of the program would already be under way
         // when the position is taken.
         storeLastPositionForRestart();
         closeForExit();
     }},

    // " &Bearbeiten "
    {32860, "&Neues Event eingeben\tEingabe/Doppelklick", B | T, P::edit, {}, "appointment-new", loaded,
     [](ViewBase& v) { newEventFromViewOrTray(v); }},
    {23, "Ausgewähltes Event bearbeiten    \tEingabe/Doppelklick", B, P::edit, {}, {}, action(44),
     [](ViewBase& v) { v.getKeyHdlr().onKeyDown(returnKey, 1, 0); }},
    {57635, "Aus&schneiden\tStrg+X", B | K, P::edit, {}, "edit-cut", action(45),
     [](ViewBase& v) { v.cutSelectedEvents(); }},
    {57634, "&Kopieren\tStrg+C", B | K, P::edit, {}, "edit-copy", action(46),
     [](ViewBase& v) { v.copySelectedEvents(); }},
    {57637, "Einfü&gen\tStrg+V", B | K, P::edit, {}, "edit-paste", action(47), [](ViewBase& v) { v.pasteEvents(); }},
    {32920, "Löschen\tEntf", B | K | S, P::edit, {}, "edit-delete", action(48),
     [](ViewBase& v) { v.deleteSelectedEvents(3); }},
    {32935, "Alle angezeigten Events auswählen\tStrg+A", B, P::edit, {}, "edit-select-all", loaded,
     [](ViewBase& v) { v.selectAllShown(); }},
    {33025, "Ausgegraut", B | K | S, P::edit, "&Hervorhebung", "style-greyed", action(52), &highlightStyle<0>},
    {33022, "Normal", B | K | S, P::edit, "&Hervorhebung", "style-normal", action(51), &highlightStyle<1>},
    {33023, "Fett", B | K | S, P::edit, "&Hervorhebung", "style-bold", action(50), &highlightStyle<2>},
    {33024, "Gelb markiert + fett", B | K | S, P::edit, "&Hervorhebung", "style-yellow", action(49),
     &highlightStyle<3>},
    {32928, "Verbergen EIN", B | K, P::edit, "Ver&bergen", "hide-on", action(53),
     [](ViewBase& v) { v.hideSelectedOn(); }},
    {32929, "Verbergen AUS", B | K, P::edit, "Ver&bergen", "hide-off", action(54),
     [](ViewBase& v) { v.hideSelectedOff(); }},
    {32902, "Verborgene ein-/ausblenden\t(V), Strg+Umsch+V", B | K, P::edit, "Ver&bergen", {}, action(13),
     [](ViewBase& v) { v.toggleHiddenEvents(); }},
    {33010, "Erinnerung EIN", B | K, P::edit, "&Erinnerung", "reminder-on", action(59),
     [](ViewBase& v) { v.reminderOn(); }},
    {33011, "Erinnerung AUS", B | K, P::edit, "&Erinnerung", "reminder-off", action(60),
     [](ViewBase& v) { v.reminderOff(); }},
    {33184, "&Erinnerung UMKEHREN\tStrg+E", B | K, P::edit, "&Erinnerung", {}, action(61),
     [](ViewBase& v) { v.toggleReminder(); }},
    {32892, "&Text-Filter bearbeiten + anwenden\tStrg+I", B | S, P::edit, {}, "edit-find-replace", action(42),
     [](ViewBase& v) { v.editTextFilter(); }},
    // While a search result is shown the command leaves it as Escape does.
    {32868, "&Suche - nur in Ansicht\tStrg+F", B | S, P::edit, {}, "edit-find", action(17),
     [](ViewBase& v) {
         // One command thus opens and leaves the search, depending on the mode at the moment it is
         // chosen. In the other branch the second argument of searchInView is the direction, 1
         // forwards, as the rows for the next and previous hit show with 1 and -1. The first
         // argument differs between callers: 2 here, 0 for the menu bar's next and previous, 1 for
         // those of the context menu.
         if (isSearchResultListMode)
             v.getKeyHdlr().onKeyDown(escapeKey, 0, 0);
         else
             v.searchInView(2, 1);
     }},
    {32951, "Suche - &alle\tStrg+Umsch+F", B | S, P::edit, {}, "system-search", loaded,
     [](ViewBase& v) { v.runSearchAll(0, 2, curFindSettings.term); }},
    {32948, "Weitersuchen &nächstes\tF3", B, P::edit, {}, {}, loaded, [](ViewBase& v) { v.searchInView(0, 1); }},
    {32949, "Weitersuchen &vorheriges\tStrg+F3", B, P::edit, {}, {}, loaded,
     [](ViewBase& v) { v.searchInView(0, -1); }},

    // the view's context menu only
    {33040, "&Neues Event eingeben\tEingabe", K, P::none, {}, {}, loaded, [](ViewBase& v) { v.newEventViaEnter(); }},
    {33046, "Suche alle\tStrg+Umsch+F", K, P::none, {}, {}, action(20),
     [](ViewBase& v) { v.runSearchAll(0, 0, std::string()); }},
    {33047, "Suche nächstes\tF3", K, P::none, {}, {}, action(18), [](ViewBase& v) { v.searchInView(1, 1); }},
    {33048, "Suche vorheriges\tStrg+F3", K, P::none, {}, {}, action(19), [](ViewBase& v) { v.searchInView(1, -1); }},
    {33195, "Suchoptionen anzeigen / einstellen", K, P::none, {}, {}, loaded, [](ViewBase&) { editFindOptionsCmd(); }},

    // " &Ansicht "
    {32869, "&Kalenderansicht\t(K), Strg+K", B, P::view, {}, {}, action(1),
     [](ViewBase& v) { v.switchToCalendarView(true, true); }},
    {32816, "&Listenansicht\t(L) Strg+L", B, P::view, {}, {}, action(2), [](ViewBase& v) { v.switchToListView(); }},
    {32812, {}, S, P::none, {}, "x-office-calendar", loaded, [](ViewBase& v) { v.toggleCalendarListView(); }},
    {32887, "&Normale Termine anzeigen\t(N), Strg+Umsch+N", B | S, P::view, {}, "kind-normal", action(4),
     [](ViewBase& v) { v.toggleNormalEvents(); }},
    {32804, "&Serientermine anzeigen\t(S), Strg+Umsch+S", B | S, P::view, {}, "kind-series", action(5),
     [](ViewBase& v) { v.toggleSeriesEvents(); }},
    {32886, "&Geburtstage anzeigen\t(G), Strg+Umsch+G", B | S, P::view, {}, "kind-birthdays", action(3),
     [](ViewBase& v) { v.toggleBirthdays(); }},
    {32895, "Text-F&ilter aktivieren / deaktivieren  (Toggle)\t(I), Strg+Umsch+I", B | S, P::view, {}, "filter",
     action(41), [](ViewBase& v) { v.toggleTextFilter(); }},
    {33014, "&Balken für mehrtägige Events anzeigen\t(B), Strg+Umsch+B", B | S, P::view, {}, "bars", action(10),
     [](ViewBase& v) { v.toggleMultiDayBars(); }},
    {32835, "S&onnenaufgangs-/untergangs-Zeiten anzeigen  (Kalenderansicht)\tF7", B | S, P::view, {},
     "weather-clear", action(7), [](ViewBase& v) { v.toggleSunTimes(); }},
    {32898, "&Feiertage anzeigen\tF8", B | S, P::view, {}, "holidays", action(8),
     [](ViewBase& v) { v.toggleHolidays(); }},
    {32913, "Sommer-/&Winterzeitumstellung anzeigen\tF9", B | S, P::view, {}, "dst", action(9),
     [](ViewBase& v) { v.toggleDstChanges(); }},
    {33157, "Auch ausgegraute Events anzeigen\t(Y), Strg+Umsch+Y", B, P::view, {}, {}, action(12),
     [](ViewBase& v) { v.toggleGreyedEvents(); }},
    {32903, "Nur verborgene Events anzeigen", B, P::view, {}, {}, action(14),
     [](ViewBase& v) { v.toggleOnlyHiddenEvents(); }},
    {32907, "Hervorgehobene Events auffällig darstellen\tStrg+Umsch+H", B, P::view, {}, {}, action(15),
     [](ViewBase& v) { v.toggleHighlightEmphasis(); }},
    {32874, "Benutzerdefiniertes abs./rel. Zeitintervall einstellen  (Listenansicht)", B | S, P::view, {},
     "list-interval", action(28), [](ViewBase& v) { v.setCustomListInterval(); }},
    {32879, "Benutzerdefiniertes &abs./rel. Zeitintervall anzeigen  (Listenansicht)\tUmsch+F8", B, P::view, {}, {},
     action(23), [](ViewBase& v) { v.showCustomListInterval(); }},
    {32881, "Ganzes aktuelles Jahr anzeigen  (Listenansicht)", B, P::view, {}, {}, action(22),
     [](ViewBase& v) { v.showWholeYearInList(); }},
    {32850, {}, S, P::none, {}, "list-year", action(21), [](ViewBase& v) { v.toggleListIntervalOrYear(); }},
    {32917, {}, S, P::none, {}, "list-absrel", action(43), [](ViewBase& v) { v.toggleListIntervalAbsRel(); }, false,
     "Umschalten zwischen Absolut- und Relativform des benutzerdefinierten Intervalls  (Listenansicht)"},
    {32974, "&Schriftart einstellen\tStrg+Umsch+A", B | S, P::view, {}, "preferences-desktop-font", action(56),
     [](ViewBase& v) { v.chooseDisplayFont(); }},
    {32826, "Schriftgröße vergrößern\tStrg + < + >, Strg + Mausrad", B, P::view, {}, {}, loaded,
     [](ViewBase& v) { v.changeFontSize(+1); }},
    {32978, "Schriftgröße verkleinern\tStrg + < - >, Strg + Mausrad", B, P::view, {}, {}, loaded,
     [](ViewBase& v) { v.changeFontSize(-1); }},
    {32980, "Zeilenabstand vergrößern\tStrg + Umsch + < + >", B, P::view, {}, {}, loaded,
     [](ViewBase& v) { v.changeLineSpacing(+1); }},
    {32827, "Zeilenabstand verkleinern\tStrg + Umsch + < - >", B, P::view, {}, {}, loaded,
     [](ViewBase& v) { v.changeLineSpacing(-1); }},
    {32983, "Horizontalen Abstand zw. Events vergrößern\tUmsch + < + >", B, P::view, {}, {}, action(29),
     [](ViewBase& v) { v.changeEventGap(+1); }},
    {32986, "Horizontalen Abstand zw. Events verkleinern\tUmsch + < - >", B, P::view, {}, {}, action(30),
     [](ViewBase& v) { v.changeEventGap(-1); }},
    {33034, "Normalgrößen wiederherstellen  (Schriftgröße, Zeilenabstand ... )\tStrg+0 (Null)", B, P::view, {}, {},
     loaded, [](ViewBase& v) { v.restoreNormalSizes(); }},

    // " &Ansicht ", colour themes
    {33128, "Weiß", B, P::view, themeMenu, {}, action(70), &viewTheme<0>},
    {33119, "Grau", B, P::view, themeMenu, {}, action(71), &viewTheme<1>},
    {33129, "Gelb-Grün", B, P::view, themeMenu, {}, action(72), &viewTheme<2>},
    {33130, "Olivgrün", B, P::view, themeMenu, {}, action(73), &viewTheme<3>},
    {33131, "Orange", B, P::view, themeMenu, {}, action(74), &viewTheme<4>},
    {33146, "Rot", B, P::view, themeMenu, {}, action(75), &viewTheme<5>},
    {33133, "Hellbraun", B, P::view, themeMenu, {}, action(76), &viewTheme<6>},
    {33185, "Braun", B, P::view, themeMenu, {}, action(77), &viewTheme<7>},
    {33134, "Grün", B, P::view, themeMenu, {}, action(78), &viewTheme<8>},
    {33145, "Türkis", B, P::view, themeMenu, {}, action(79), &viewTheme<9>},
    {33135, "Blau", B, P::view, themeMenu, {}, action(80), &viewTheme<10>},
    {33136, "Violett", B, P::view, themeMenu, {}, action(81), &viewTheme<11>},
    {33139, "Nächsten Stil wählen\tStrg+TAB", B, P::view, themeMenu, {}, none, [](ViewBase& v) { nextViewLook(v); }},
    {33140, "Vorigen Stil wählen\tStrg+Umsch+TAB", B, P::view, themeMenu, {}, none,
     [](ViewBase& v) { prevViewLook(v); }},
    {216, "schwarz-braun", B, P::view, schemeMenu, {}, action(83), &frameScheme<216>},
    {215, "blau", B, P::view, schemeMenu, {}, action(84), &frameScheme<215>},
    {217, "silber", B, P::view, schemeMenu, {}, action(85), &frameScheme<217>},
    {218, "grau-blau", B, P::view, schemeMenu, {}, action(82), &frameScheme<218>},
    {219, "hellgrau", B, P::view, schemeMenu, {}, action(89), &frameScheme<219>},
    {209, "grau 1", B, P::view, schemeMenu, {}, action(87), &frameScheme<209>},
    {210, "grau 2", B, P::view, schemeMenu, {}, action(88), &frameScheme<210>},
    {208, "türkis", B, P::view, schemeMenu, {}, action(86), &frameScheme<208>},
    {33087, "Nächsten Stil wählen\tStrg+T", B, P::view, schemeMenu, {}, action(90), [](ViewBase&) { nextAppLook(); }},
    {33088, "Vorherigen Stil wählen\tStrg+Umsch+T", B, P::view, schemeMenu, {}, action(91),
     [](ViewBase&) { prevAppLook(); }},

    // " &Ansicht ", navigation pane
    {33120, "Navigationsbereich anzeigen\tF5", B | S, P::view, navPaneMenu, "nav-pane", action(31),
     [](ViewBase& v) { v.toggleNavPane(); }},
    {33100, "Nur 1 Monat", B | N, P::view, navPaneMenu, {}, action(32), [](ViewBase&) { setNavPaneMonths(1); }},
    {33101, "Maximal  2 Monate (1 oder 2)", B | N, P::view, navPaneMenu, {}, action(33),
     [](ViewBase&) { setNavPaneMonths(2); }},
    {33102, "Maximal  3 Monate (1,2 oder 3)", B | N, P::view, navPaneMenu, {}, action(34),
     [](ViewBase&) { setNavPaneMonths(3); }},
    {33103, "Maximal  6 Monate (1,2,3 oder 6)", B | N, P::view, navPaneMenu, {}, action(35),
     [](ViewBase&) { setNavPaneMonths(6); }},
    // One blank where the others have two: the two-digit count keeps the column.
    {33104, "Maximal 12 Monate (1,2,3,6 oder 12)", B | N, P::view, navPaneMenu, {}, action(36),
     [](ViewBase&) { setNavPaneMonths(12); }},
    {33063, "... dabei auch andere Zahlen zulassen (4,5,7,8,9 oder 10)", B | N, P::view, navPaneMenu, {}, action(37),
     [](ViewBase&) { toggleUnusualNavMonths(); }},
    {33224, "Die nächste Farbvariante (A,B,C) dieses Farbthemas wählen", B | N, P::view, navPaneMenu, {}, none,
     [](ViewBase& v) { nextNavColorVariant(v); }},
    {33204, "Schriftgröße vergrößern\tStrg+F8", B | N, P::view, navPaneMenu, {}, action(39),
     [](ViewBase& v) { v.stepNavPaneFontSize(+1); }},
    {33203, "Schriftgröße verkleinern\tStrg+F7", B | N, P::view, navPaneMenu, {}, action(40),
     [](ViewBase& v) { v.stepNavPaneFontSize(-1); }},
    {1449, "Ausrichtung, Schriftgröße, Breitenanpassung und mehr einstellen", B | N, P::view, navPaneMenu, {},
     action(38), [](ViewBase&) { showOptionsDialog(navPaneOptionsPage); }},
    // The main frame's bars.
    {59392, "Toolbar anzeigen", B, P::view, "S&ymbolleisten", {}, frameBar(toolBar),
     [](ViewBase&) { toggleFrameBar(MainFrameWnd::Bar::toolBar); }},
    {59393, "Status&leiste anzeigen", B, P::view, "S&ymbolleisten", {}, frameBar(statusBar),
     [](ViewBase&) { toggleFrameBar(MainFrameWnd::Bar::statusBar); }},

    // " &Gehe zu "
    {32820, "&Heute\tH, Strg+H", B | K | N | S, P::goTo, {}, "go-home", action(66),
     [](ViewBase& v) { v.getNavigation().goToToday(false); }},
    {32839, "&Absolutem Datum  (Kalenderansicht)\tStrg+G", B | K | N, P::goTo, {}, {}, action(24),
     [](ViewBase& v) { v.getNavigation().goToAbsoluteDate(); }},
    {33001, "&Relativem Datum  (Kalenderansicht)\tStrg+R", B | K | N, P::goTo, {}, {}, action(24),
     [](ViewBase& v) { v.getNavigation().goToRelativeDate(0); }},
    // Both step as the keys they name do, so that menu and key never part: a step goes to the entry
    // it heads for whenever that one is set, not only when the other one is.
    {33234, "Rückwärts durch Verlauf: vom Ende zum Anfang\tBackspace", B | K | N, P::goTo, historySubmenu, {},
     loaded, [](ViewBase& v) { stepBackInDateHistory(&v, curDateOf(v), unusedShown()); }},
    {33235, "Vorwärts durch Verlauf: vom Anfang zum Ende\tUmsch+Backspace", B | K | N, P::goTo, historySubmenu,
     {}, loaded, [](ViewBase& v) { stepForwardInDateHistory(&v, curDateOf(v), unusedShown()); }},
    {33232, "Direkt zum Verlauf-Anfang (VA)\tStrg+1", B | K | N, P::goTo, historySubmenu, {}, action(92),
     [](ViewBase& v) { goToDateHistoryStart(&v, curDateOf(v), unusedShown()); }},
    {33233, "Direkt zum Verlauf-Ende (VE)\tStrg+2", B | K | N, P::goTo, historySubmenu, {}, action(93),
     [](ViewBase& v) { goToDateHistoryEnd(&v, curDateOf(v), unusedShown()); }},
    {33237, "Ausgewähltes Datum im Verlauf als VE speichern\tUmsch+linke Maustaste / Strg+S", B | K | N, P::goTo,
     historySubmenu, {}, action(96), [](ViewBase& v) { storeSelDateInHistory(&v, curDateOf(v), secondDateOf(v)); }},
    // The settings are not marked as changed.
    {33238, "Automatische Speicherung im Verlauf aktivieren   (überschreibt manuelle)", B | K | N, P::goTo,
     historySubmenu, {}, action(97),
     [](ViewBase&) { CfgVars::doAutoStoreToDateHistory = !CfgVars::doAutoStoreToDateHistory; }},
    {33236, "Infodialog zum Verlauf anzeigen", B | K | N, P::goTo, historySubmenu, {}, loaded,
     [](ViewBase&) { showDateHistoryInfo(); }},
    {33164, "1 Woche vorwärts / 7 Events vorwärts  (Kalend./Listenans.)\t Umsch+Pfeil Abwärts", B, P::goTo, {}, {},
     loaded, [](ViewBase& v) { v.getNavigation().stepWeeks(1); }},
    {33165, "1 Woche rückwärts / 7 Events zurück  (Kalend./Listenans.)\tUmsch+Pfeil Aufwärts", B, P::goTo, {}, {},
     loaded, [](ViewBase& v) { v.getNavigation().stepWeeks(-1); }},
    {33166, "14 Tage vorwärts / 14 Events vorwärts  (Kalend./Listenans.)\t Umsch+Strg+Pfeil Abwärts", B, P::goTo, {},
     {}, loaded, [](ViewBase& v) { v.getNavigation().stepWeeks(2); }},
    {33167, "14 Tage zurück / 14 Events rückwärts  (Kalend./Listenans.)\t Umsch+Strg+Pfeil Aufwärts", B, P::goTo, {},
     {}, loaded, [](ViewBase& v) { v.getNavigation().stepWeeks(-2); }},
    {32828, "&Nächstem Monatsanfang / 3 x Bild abwärts  (Kalend./Listenans.)\t(Umsch+) Bild Abwärts", B | N | S,
     P::goTo, {}, "go-down", loaded, [](ViewBase& v) { v.getNavigation().goToNextMonthStart(); }},
    {32829, "&Vorigem Monatsanfang / 3 x Bild aufwärts  (Kalend./Listenans.)\t(Umsch+) Bild Aufwärts", B | N | S,
     P::goTo, {}, "go-up", loaded, [](ViewBase& v) { v.getNavigation().goToPrevMonthStart(); }},
    {32819, "Nächstem Jahr - Anfang  (Kalenderansicht)\tStrg+Bild Abwärts", B | N | S, P::goTo, {}, "go-last",
     action(24), [](ViewBase& v) { v.getNavigation().goToNextYearStart(); }},
    {32821, "Vorigem Jahr - Ende  (Kalenderansicht)\tStrg+Bild Aufwärts", B | N | S, P::goTo, {}, "go-first",
     action(24), [](ViewBase& v) { v.getNavigation().goToPrevYearEnd(); }},
    {32824, "Nächstem Jahr - gleicher Tag und Monat  (Kalenderansicht)\tStrg+Pfeil Rechts", B | N | S, P::goTo, {},
     "go-next", action(24), [](ViewBase& v) { v.getNavigation().goToNextYearSameDay(); }},
    {32825, "Vorigem Jahr - gleicher Tag und Monat  (Kalenderansicht)\tStrg+Pfeil Links", B | N | S, P::goTo, {},
     "go-previous", action(24), [](ViewBase& v) { v.getNavigation().goToPrevYearSameDay(); }},
    {33098, "Erstem Teiltermin der Serie  (Kalenderansicht)\tStrg+Umsch+1", B | K, P::goTo, {}, {}, action(25),
     [](ViewBase& v) { v.getNavigation().goToSeriesPartEvent(0, false); }},
    {33269, "Vorigem Teiltermin der Serie  (Kalenderansicht)\t1", B | K, P::goTo, {}, {}, action(25),
     [](ViewBase& v) { v.getNavigation().goToSeriesPartEvent(1, false); }},
    {33270, "Nächstem Teiltermin der Serie  (Kalenderansicht)\t2", B | K, P::goTo, {}, {}, action(25),
     [](ViewBase& v) { v.getNavigation().goToSeriesPartEvent(2, false); }},
    {33105, "Letztem Teiltermin der Serie  (Kalenderansicht)\tStrg+Umsch+2", B | K, P::goTo, {}, {}, action(25),
     [](ViewBase& v) { v.getNavigation().goToSeriesPartEvent(3, false); }},
    {33271, "Teiltermin-Nr in Statusleiste anzeigen\t0", B | K, P::goTo, {}, {}, action(26),
     [](ViewBase& v) { v.getNavigation().goToSeriesPartEvent(4, false); }},
    {32995, "Event in &Kalenderansicht  (Listenansicht)\tStrg+LinkeMausTaste / Strg+Umsch+K/C", B | K, P::goTo, {},
     {}, action(67), [](ViewBase& v) { v.getNavigation().showEventInCalView(true); }},
    {32937, "Gehe zum Jahresanfang bzw. zum Anfang der Ansicht", S, P::none, {}, "go-top", action(68),
     [](ViewBase& v) { v.getNavigation().goToViewStart(); }},
    {32936, "Gehe zum Jahresende bzw. zum Ende der Ansicht", S, P::none, {}, "go-bottom", action(69),
     [](ViewBase& v) { v.getNavigation().goToViewEnd(); }},

    // " &Extras "
    {32774, "&Optionen\tO, Strg+Umsch+O", B | K | S | T, P::extras, {}, "preferences-system", none,
     [](ViewBase& v) { v.getFwViewIfc()->showOptionsOnLastPage(); }},
    {33006, "Berechne &rel. Datum zu 1 Tag / Event\tStrg+Umsch+R", B | K, P::extras, {}, {}, loaded,
     [](ViewBase& v) { v.getNavigation().goToRelativeDate(1); }},
    {32998, "Berechne &Diff.-Zeitspanne zw. 2 Tagen / Events\tStrg+Umsch+D", B | K, P::extras, {}, {}, loaded,
     [](ViewBase& v) { v.showDateSpan(); }},
    {33106, "Einfügen", B, P::extras, "De&mo-Events", {}, loaded, [](ViewBase&) { insertDemoEvents(); }},
    {33107, "Löschen", B, P::extras, "De&mo-Events", {}, loaded, [](ViewBase&) { deleteDemoEvents(); }},
    {33109, "Anzeigen", B, P::extras, "De&mo-Events", {}, loaded, [](ViewBase&) { showDemoEvents(); }},
    {33183, "Fällige &Erinnerungen anzeigen\tStrg+Umsch+E", B, P::extras, {}, {}, loaded,
     [](ViewBase&) { showDueRemindersNow(); }},

    // " &Zandrel "
    {33181, "Auf &Updates prüfen\tStrg+Umsch+U", B | K, P::zandrel, {}, {}, none, [](ViewBase&) { checkForUpdates(); }},
    {33182, "&Feedback geben", B, P::zandrel, {}, {}, none, [](ViewBase&) { openWebPage(136, true); }},
    {32909, "&Lizenzvereinbarung (AGB/EULA)", B, P::zandrel, {}, {}, none,
     [](ViewBase& v) { v.openTermsDocument(); }},
    {33205, "Daten&schutzerklärung", B, P::zandrel, {}, {}, none, [](ViewBase&) { openWebPage(139, false); }},
    {33170, "Zandrel &Home-Webseite", B, P::zandrel, {}, {}, none, [](ViewBase&) { openWebPage(126, false); }},
    {33217, "Zandrel &Download-Webseite", B, P::zandrel, {}, {}, none, [](ViewBase&) { openWebPage(129, false); }},
    {33176, "Zandrel &News-Webseite", B, P::zandrel, {}, {}, none, [](ViewBase&) { openWebPage(127, false); }},

    // " &Hilfe "
    {33174, "H&ilfe PDF  (Standard, empfohlen)\tF1", B | S, P::help, {}, "help-browser", none,
     [](ViewBase&) { openPdfHelp(); }},
    {32808, "&Hilfe HTML  (alternativ)\tStrg+F1", B | T, P::help, {}, {}, none, [](ViewBase&) { openHtmlHelp(); }},
    {33267, "&Tastenkombinationen (Shortcuts-Webseite)\tUmsch+F1", B, P::help, {}, {}, none,
     [](ViewBase&) { openWebPage(138, false); }},
    {33154, "&Diagnosedaten in Datei ausgeben", B, P::help, {}, {}, none,
     [](ViewBase&) { SysInfo::onCmdWriteSysInfoFile(); }, false, "Zandrel-Diagnosedaten in Datei ausgeben"},
    {57664, "Über &Zandrel\tF12", B | K | S | T, P::help, {}, "dialog-information", none,
     [](ViewBase& v) { v.showAboutBox(); }},

    // the tray menu only
    {33071, "&Zandrel anzeigen\n (Default linke Maustaste)", T, P::none, {}, {}, none,
     [](ViewBase&) {
         // The counterpart of row 33061, which hides the window. The frame is looked up when the
         // command runs, not when the table is set up, so the row works with whatever frame exists
         // by then and does nothing if there is none.
         if (mainFrameWnd != nullptr)
             mainFrameWnd->restoreFromTray();
     }},

    // Keys of the accelerator table that the main frame handles: undo, which takes its keys and
    // has nothing to undo in the view, next and previous pane.
    {57643, {}, 0, P::none, {}, {}, none, [](ViewBase&) {}},
    {57680, {}, 0, P::none, {}, {}, none, [](ViewBase&) { focusNextPane(true); }},
    {57681, {}, 0, P::none, {}, {}, none, [](ViewBase&) { focusNextPane(false); }},

    // Information lines of the menus: text only.
    {33213, "NAVIGATIONSBEREICH-EINSTELLUNGEN :", N, P::none, {}, {}, none, nullptr},
    {33191, "GEHE-ZU AKTIONEN :", N, P::none, {}, {}, none, nullptr},
    {32989, {}, 0, P::none, {}, {}, none, nullptr},
    {11, {}, 0, P::none, {}, {}, none, nullptr},
    {33148, {}, 0, P::none, {}, {}, none, nullptr},
    {33149, {}, 0, P::none, {}, {}, none, nullptr},
    {33147, {}, 0, P::none, {}, {}, none, nullptr},
    {33150, {}, 0, P::none, {}, {}, none, nullptr},
    {33249, {}, 0, P::none, {}, {}, none, nullptr},
    {33244, {}, 0, P::none, {}, {}, none, nullptr},
    {33245, {}, 0, P::none, {}, {}, none, nullptr},
    {33246, {}, 0, P::none, {}, {}, none, nullptr},
    {33247, {}, 0, P::none, {}, {}, none, nullptr},
    {33248, {}, 0, P::none, {}, {}, none, nullptr},
    {33239, {}, 0, P::none, {}, {}, none, nullptr},
    {33240, {}, 0, P::none, {}, {}, none, nullptr},
    {33241, {}, 0, P::none, {}, {}, none, nullptr},
    {33242, {}, 0, P::none, {}, {}, none, nullptr},
    {33225, {}, 0, P::none, {}, {}, none, nullptr},
};
// clang-format on

}  // namespace

// Gives a view of the static array, not a copy, so the span stays usable while the program runs
// and its rows cannot be changed through it. The order is that of the table. Callers that go
// through all rows also meet the information lines, whose handler is nullptr and must not be
// called, and rows with an empty text or without a placement bit.
std::span<const CommandSpec> commandTable()
{
    return commands;
}

// Finds the row of a command id, or gives nullptr when the table has none. Callers have to test
// for that: 57635 yields the row for cutting, while 0, the separator mark of the context menu
// layouts, yields nullptr. The pointer leads into the static array, so it stays valid and nobody
// has to free it.
const CommandSpec* findCommandSpec(int i_id)
{
    // Compares only the id of each row, from the top, and stops at the first match. Ids therefore
    // have to be unique: a second row with the same id would never be found here, though
    // commandTable() would still list it. The rows are grouped by menu and not sorted by id, which
    // rules out a binary search.
    const auto found = std::ranges::find(commands, i_id, &CommandSpec::id);
    // A failed search ends one past the last row, a place that must not be read, so it is turned
    // into nullptr before anything is dereferenced.
    return found != std::end(commands) ? &*found : nullptr;
}

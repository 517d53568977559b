/*
 * Checks the command table against a hand-written copy of what each menu command should be: its
 * places, its update rule and its exact German text. Small helpers turn a table entry's place bits
 * and update rule into the short letters and words of that copy, so the two sides compare as
 * strings and a mismatch is readable. One test walks from the copy to the table and the next walks
 * from the table back to the copy, so a command added, dropped or changed on one side alone makes
 * a test fail. The remaining tests look at the wording, the second menu places, the flag for
 * waiting on the views, and the actions and tool tips built from the table.
 */
#include "common/WindowsWording.h"
#include "views/CommandActions.h"
#include "views/CommandSpec.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The command map as its resources define it: id, menus (B menu bar, K view menu, N navigation
// pane menu, T tray menu, S toolbar), update rule (aN the rule of action N, loaded, none) and the
// text of the menu bar or of the first menu.
struct ExpectedCommand {
    // The key for findCommandSpec. An id listed here must not also stand in withoutHandler or
    // ofTheFrame further down, because those sets must equal exactly what is left of the table
    // once these ids are taken out.
    int id;
    // One letter for each place, compared after sorting, so "BKS" and "SKB" would mean the same. A
    // letter written twice would not match, since sorting keeps duplicates.
    std::string_view menus;
    // Compared literally with the result of updateOf. Several commands may share one rule: 32839
    // and 33001 both carry a24, so a change to that rule touches every row that names it.
    std::string_view update;
    // Compared character for character, including the & of the mnemonic, double spaces and blanks
    // around the tab. The part behind the tab is the key hint, so a changed shortcut text has to
    // be changed here as well.
    std::string_view text;
};

// clang-format off
const ExpectedCommand expectedCommands[] = {
    {57600, "B", "none", "&Neu - eine neue Kalenderdatei anlegen\tStrg+N"},
    {57601, "B", "none", "&Öffnen - einer vorhandenen Kalenderdatei\tStrg+O"},
    {57602, "B", "loaded", "&Schließen - der aktuell geöffneten Kalenderdatei\tStrg+F4"},
    {33039, "B", "loaded", "I&mportieren aus Datei\tStrg+M"},
    {33280, "BKS", "a11", "Importieren vom Cloud-Server\tStrg+Umsch+M"},
    {33265, "BK", "a16", "Zuletzt im&portierte Events als Liste anzeigen\tStrg+P"},
    {22, "BK", "a62", "Zuletzt importierte Events in orange hervorheben"},
    {33243, "BK", "loaded", "Durchsuchen des EXTUID-Feldes (z.B. nach Domainnamen)"},
    {32988, "BK", "a55", "Exportieren se&lektierter Events \t(TXT, ICAL und HTML mit Ansichtsdaten)"},
    {33114, "B", "loaded", "Exportieren angezeigter Events aus &wählbarem Zeitraum \t(TXT, ICAL und HTML mit Ansichtsdaten)"},
    {33115, "B", "loaded", "E&xportieren aller angezeigten Events \t(TXT, ICAL und HTML mit Ansichtsdaten)"},
    {32992, "B", "loaded", "Exportieren &aller Events insgesamt - auch der nicht angezeigten \t(ohne Ansichtsdaten)"},
    {57606, "B", "loaded", "Drucker&einrichtung"},
    {57609, "BS", "a64", "Druck&vorschau (Seitenansicht)\tStrg+Umsch+P"},
    {57607, "BS", "a63", "&Drucken"},
    {33061, "B", "loaded", "Sichtbares &Fenster schließen  (Erinnerungen weiter möglich vom System Tray aus)\tStrg+W"},
    {57665, "BT", "none", "&Beenden NORMAL:  Neustart an Position \"Heute\"  (KEINE Erinnerungen mehr)\tStrg+Q"},
    {33222, "B", "loaded", "Beenden LASTPOS:  Neustart an letzter &Position  (KEINE Erinnerungen mehr)\tStrg+Umsch+Q"},
    {32860, "BT", "loaded", "&Neues Event eingeben\tEingabe/Doppelklick"},
    {23, "B", "a44", "Ausgewähltes Event bearbeiten    \tEingabe/Doppelklick"},
    {57635, "BK", "a45", "Aus&schneiden\tStrg+X"},
    {57634, "BK", "a46", "&Kopieren\tStrg+C"},
    {57637, "BK", "a47", "Einfü&gen\tStrg+V"},
    {32920, "BKS", "a48", "Löschen\tEntf"},
    {32935, "B", "loaded", "Alle angezeigten Events auswählen\tStrg+A"},
    {33025, "BKS", "a52", "Ausgegraut"},
    {33022, "BKS", "a51", "Normal"},
    {33023, "BKS", "a50", "Fett"},
    {33024, "BKS", "a49", "Gelb markiert + fett"},
    {32928, "BK", "a53", "Verbergen EIN"},
    {32929, "BK", "a54", "Verbergen AUS"},
    {32902, "BK", "a13", "Verborgene ein-/ausblenden\t(V), Strg+Umsch+V"},
    {33010, "BK", "a59", "Erinnerung EIN"},
    {33011, "BK", "a60", "Erinnerung AUS"},
    {33184, "BK", "a61", "&Erinnerung UMKEHREN\tStrg+E"},
    {32892, "BS", "a42", "&Text-Filter bearbeiten + anwenden\tStrg+I"},
    {32868, "BS", "a17", "&Suche - nur in Ansicht\tStrg+F"},
    {32951, "BS", "loaded", "Suche - &alle\tStrg+Umsch+F"},
    {32948, "B", "loaded", "Weitersuchen &nächstes\tF3"},
    {32949, "B", "loaded", "Weitersuchen &vorheriges\tStrg+F3"},
    {33040, "K", "loaded", "&Neues Event eingeben\tEingabe"},
    {33046, "K", "a20", "Suche alle\tStrg+Umsch+F"},
    {33047, "K", "a18", "Suche nächstes\tF3"},
    {33048, "K", "a19", "Suche vorheriges\tStrg+F3"},
    {33195, "K", "loaded", "Suchoptionen anzeigen / einstellen"},
    {32869, "B", "a1", "&Kalenderansicht\t(K), Strg+K"},
    {32816, "B", "a2", "&Listenansicht\t(L) Strg+L"},
    {32812, "S", "loaded", ""},
    {32887, "BS", "a4", "&Normale Termine anzeigen\t(N), Strg+Umsch+N"},
    {32804, "BS", "a5", "&Serientermine anzeigen\t(S), Strg+Umsch+S"},
    {32886, "BS", "a3", "&Geburtstage anzeigen\t(G), Strg+Umsch+G"},
    {32895, "BS", "a41", "Text-F&ilter aktivieren / deaktivieren  (Toggle)\t(I), Strg+Umsch+I"},
    {33014, "BS", "a10", "&Balken für mehrtägige Events anzeigen\t(B), Strg+Umsch+B"},
    {32835, "BS", "a7", "S&onnenaufgangs-/untergangs-Zeiten anzeigen  (Kalenderansicht)\tF7"},
    {32898, "BS", "a8", "&Feiertage anzeigen\tF8"},
    {32913, "BS", "a9", "Sommer-/&Winterzeitumstellung anzeigen\tF9"},
    {33157, "B", "a12", "Auch ausgegraute Events anzeigen\t(Y), Strg+Umsch+Y"},
    {32903, "B", "a14", "Nur verborgene Events anzeigen"},
    {32907, "B", "a15", "Hervorgehobene Events auffällig darstellen\tStrg+Umsch+H"},
    {32874, "BS", "a28", "Benutzerdefiniertes abs./rel. Zeitintervall einstellen  (Listenansicht)"},
    {32879, "B", "a23", "Benutzerdefiniertes &abs./rel. Zeitintervall anzeigen  (Listenansicht)\tUmsch+F8"},
    {32881, "B", "a22", "Ganzes aktuelles Jahr anzeigen  (Listenansicht)"},
    {32850, "S", "a21", ""},
    {32917, "S", "a43", ""},
    {32974, "BS", "a56", "&Schriftart einstellen\tStrg+Umsch+A"},
    {32826, "B", "loaded", "Schriftgröße vergrößern\tStrg + < + >, Strg + Mausrad"},
    {32978, "B", "loaded", "Schriftgröße verkleinern\tStrg + < - >, Strg + Mausrad"},
    {32980, "B", "loaded", "Zeilenabstand vergrößern\tStrg + Umsch + < + >"},
    {32827, "B", "loaded", "Zeilenabstand verkleinern\tStrg + Umsch + < - >"},
    {32983, "B", "a29", "Horizontalen Abstand zw. Events vergrößern\tUmsch + < + >"},
    {32986, "B", "a30", "Horizontalen Abstand zw. Events verkleinern\tUmsch + < - >"},
    {33034, "B", "loaded", "Normalgrößen wiederherstellen  (Schriftgröße, Zeilenabstand ... )\tStrg+0 (Null)"},
    {33128, "B", "a70", "Weiß"},
    {33119, "B", "a71", "Grau"},
    {33129, "B", "a72", "Gelb-Grün"},
    {33130, "B", "a73", "Olivgrün"},
    {33131, "B", "a74", "Orange"},
    {33146, "B", "a75", "Rot"},
    {33133, "B", "a76", "Hellbraun"},
    {33185, "B", "a77", "Braun"},
    {33134, "B", "a78", "Grün"},
    {33145, "B", "a79", "Türkis"},
    {33135, "B", "a80", "Blau"},
    {33136, "B", "a81", "Violett"},
    {33139, "B", "none", "Nächsten Stil wählen\tStrg+TAB"},
    {33140, "B", "none", "Vorigen Stil wählen\tStrg+Umsch+TAB"},
    {216, "B", "a83", "schwarz-braun"},
    {215, "B", "a84", "blau"},
    {217, "B", "a85", "silber"},
    {218, "B", "a82", "grau-blau"},
    {219, "B", "a89", "hellgrau"},
    {209, "B", "a87", "grau 1"},
    {210, "B", "a88", "grau 2"},
    {208, "B", "a86", "türkis"},
    {33087, "B", "a90", "Nächsten Stil wählen\tStrg+T"},
    {33088, "B", "a91", "Vorherigen Stil wählen\tStrg+Umsch+T"},
    {33120, "BS", "a31", "Navigationsbereich anzeigen\tF5"},
    {33100, "BN", "a32", "Nur 1 Monat"},
    {33101, "BN", "a33", "Maximal  2 Monate (1 oder 2)"},
    {33102, "BN", "a34", "Maximal  3 Monate (1,2 oder 3)"},
    {33103, "BN", "a35", "Maximal  6 Monate (1,2,3 oder 6)"},
    {33104, "BN", "a36", "Maximal 12 Monate (1,2,3,6 oder 12)"},
    {33063, "BN", "a37", "... dabei auch andere Zahlen zulassen (4,5,7,8,9 oder 10)"},
    {33224, "BN", "none", "Die nächste Farbvariante (A,B,C) dieses Farbthemas wählen"},
    {33204, "BN", "a39", "Schriftgröße vergrößern\tStrg+F8"},
    {33203, "BN", "a40", "Schriftgröße verkleinern\tStrg+F7"},
    {1449, "BN", "a38", "Ausrichtung, Schriftgröße, Breitenanpassung und mehr einstellen"},
    {32820, "BKNS", "a66", "&Heute\tH, Strg+H"},
    {32839, "BKN", "a24", "&Absolutem Datum  (Kalenderansicht)\tStrg+G"},
    {33001, "BKN", "a24", "&Relativem Datum  (Kalenderansicht)\tStrg+R"},
    {33234, "BKN", "loaded", "Rückwärts durch Verlauf: vom Ende zum Anfang\tBackspace"},
    {33235, "BKN", "loaded", "Vorwärts durch Verlauf: vom Anfang zum Ende\tUmsch+Backspace"},
    {33232, "BKN", "a92", "Direkt zum Verlauf-Anfang (VA)\tStrg+1"},
    {33233, "BKN", "a93", "Direkt zum Verlauf-Ende (VE)\tStrg+2"},
    {33237, "BKN", "a96", "Ausgewähltes Datum im Verlauf als VE speichern\tUmsch+linke Maustaste / Strg+S"},
    {33238, "BKN", "a97", "Automatische Speicherung im Verlauf aktivieren   (überschreibt manuelle)"},
    {33236, "BKN", "loaded", "Infodialog zum Verlauf anzeigen"},
    {33164, "B", "loaded", "1 Woche vorwärts / 7 Events vorwärts  (Kalend./Listenans.)\t Umsch+Pfeil Abwärts"},
    {33165, "B", "loaded", "1 Woche rückwärts / 7 Events zurück  (Kalend./Listenans.)\tUmsch+Pfeil Aufwärts"},
    {33166, "B", "loaded", "14 Tage vorwärts / 14 Events vorwärts  (Kalend./Listenans.)\t Umsch+Strg+Pfeil Abwärts"},
    {33167, "B", "loaded", "14 Tage zurück / 14 Events rückwärts  (Kalend./Listenans.)\t Umsch+Strg+Pfeil Aufwärts"},
    {32828, "BNS", "loaded", "&Nächstem Monatsanfang / 3 x Bild abwärts  (Kalend./Listenans.)\t(Umsch+) Bild Abwärts"},
    {32829, "BNS", "loaded", "&Vorigem Monatsanfang / 3 x Bild aufwärts  (Kalend./Listenans.)\t(Umsch+) Bild Aufwärts"},
    {32819, "BNS", "a24", "Nächstem Jahr - Anfang  (Kalenderansicht)\tStrg+Bild Abwärts"},
    {32821, "BNS", "a24", "Vorigem Jahr - Ende  (Kalenderansicht)\tStrg+Bild Aufwärts"},
    {32824, "BNS", "a24", "Nächstem Jahr - gleicher Tag und Monat  (Kalenderansicht)\tStrg+Pfeil Rechts"},
    {32825, "BNS", "a24", "Vorigem Jahr - gleicher Tag und Monat  (Kalenderansicht)\tStrg+Pfeil Links"},
    {33098, "BK", "a25", "Erstem Teiltermin der Serie  (Kalenderansicht)\tStrg+Umsch+1"},
    {33269, "BK", "a25", "Vorigem Teiltermin der Serie  (Kalenderansicht)\t1"},
    {33270, "BK", "a25", "Nächstem Teiltermin der Serie  (Kalenderansicht)\t2"},
    {33105, "BK", "a25", "Letztem Teiltermin der Serie  (Kalenderansicht)\tStrg+Umsch+2"},
    {33271, "BK", "a26", "Teiltermin-Nr in Statusleiste anzeigen\t0"},
    {32995, "BK", "a67", "Event in &Kalenderansicht  (Listenansicht)\tStrg+LinkeMausTaste / Strg+Umsch+K/C"},
    {32937, "S", "a68", "Gehe zum Jahresanfang bzw. zum Anfang der Ansicht"},
    {32936, "S", "a69", "Gehe zum Jahresende bzw. zum Ende der Ansicht"},
    {32774, "BKST", "none", "&Optionen\tO, Strg+Umsch+O"},
    {33006, "BK", "loaded", "Berechne &rel. Datum zu 1 Tag / Event\tStrg+Umsch+R"},
    {32998, "BK", "loaded", "Berechne &Diff.-Zeitspanne zw. 2 Tagen / Events\tStrg+Umsch+D"},
    {33106, "B", "loaded", "Einfügen"},
    {33107, "B", "loaded", "Löschen"},
    {33109, "B", "loaded", "Anzeigen"},
    {33183, "B", "loaded", "Fällige &Erinnerungen anzeigen\tStrg+Umsch+E"},
    {33181, "BK", "none", "Auf &Updates prüfen\tStrg+Umsch+U"},
    {33182, "B", "none", "&Feedback geben"},
    {32909, "B", "none", "&Lizenzvereinbarung (AGB/EULA)"},
    {33205, "B", "none", "Daten&schutzerklärung"},
    {33170, "B", "none", "Zandrel &Home-Webseite"},
    {33217, "B", "none", "Zandrel &Download-Webseite"},
    {33176, "B", "none", "Zandrel &News-Webseite"},
    {33174, "BS", "none", "H&ilfe PDF  (Standard, empfohlen)\tF1"},
    {32808, "BT", "none", "&Hilfe HTML  (alternativ)\tStrg+F1"},
    {33267, "B", "none", "&Tastenkombinationen (Shortcuts-Webseite)\tUmsch+F1"},
    {33154, "B", "none", "&Diagnosedaten in Datei ausgeben"},
    {57664, "BKST", "none", "Über &Zandrel\tF12"},
    {33071, "T", "none", "&Zandrel anzeigen\n (Default linke Maustaste)"},
};
// clang-format on

std::string menusOf(unsigned i_menus)
{
    // Collects one letter for each place bit that is set, so inMenuBar together with inToolBar
    // gives "BS". A bit that is not in the list below adds no letter, so a new place needs an
    // entry here before the comparison can notice it.
    std::string letters;
    // The entries stand in alphabetical order of their letters, so the result comes out sorted
    // whatever the values of the bits are.
    const std::pair<unsigned, char> places[] = {
        {inMenuBar, 'B'}, {inViewMenu, 'K'}, {inNavPaneMenu, 'N'}, {inToolBar, 'S'}, {inTrayMenu, 'T'}};
    for (const auto& [bit, letter] : places) {
        if ((i_menus & bit) != 0)
            letters += letter;
    }
    return letters;
}

// Puts the letters of both sides into one order, so that a row may name its places in any order
// without failing the comparison.
std::string sortedLetters(std::string_view i_letters)
{
    // A string_view gives read-only access to its characters, so sorting needs a copy of its own.
    std::string letters(i_letters);
    std::ranges::sort(letters);
    return letters;
}

// Writes a rule in the notation of the expected rows: an action rule with number 11 becomes "a11",
// while loaded and none become plain words without a number.
std::string updateOf(const UpdateRule& i_rule)
{
    switch (i_rule.kind) {
    case UpdateKind::action: return "a" + std::to_string(i_rule.action);
    case UpdateKind::loaded: return "loaded";
    case UpdateKind::none: return "none";
    // No expected row uses the "bar" notation, so a command listed there whose rule turned into a
    // frameBar rule would fail with a readable value such as "bar" and its number.
    case UpdateKind::frameBar: return "bar" + std::to_string(i_rule.action);
    }
    // Reached only when kind holds a value outside the cases above. Leaving out a default case
    // lets a compiler that checks switches over enumerations warn when a new kind is added.
    return {};
}

// Goes from the expected rows to the table, so it finds missing and altered commands. It cannot
// see a command that exists only in the table; the next test covers that direction.
TEST(CommandTableTest, EveryCommandHasItsTextMenusAndUpdateRule)
{
    for (const ExpectedCommand& expected : expectedCommands) {
        // Adds the id to each failure message inside the loop body, since the comparisons
        // themselves print only the differing values.
        SCOPED_TRACE(expected.id);
        const CommandSpec* spec = findCommandSpec(expected.id);
        // Must be an ASSERT because the following lines dereference spec. The first missing
        // command therefore ends the test, and the rows after it are not compared in that run.
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->text, expected.text);
        EXPECT_EQ(sortedLetters(menusOf(spec->menus)), sortedLetters(expected.menus));
        EXPECT_EQ(updateOf(spec->update), expected.update);
    }
}

// Takes the ids of the expected rows out of the ids of the table and requires the rest to be
// exactly the two sets named below. A new command thus has to be entered either in
// expectedCommands or in one of these sets.
TEST(CommandTableTest, EachIdHasOneRowAndTheRestAreInformationLinesKeysOrFrameCommands)
{
    std::set<int> ids;
    // insert reports false in second when the id is already present, so a duplicate is named by
    // its id and the loop goes on to find further ones.
    for (const CommandSpec& spec : commandTable())
        EXPECT_TRUE(ids.insert(spec.id).second) << spec.id;
    std::set<int> others = ids;
    // Erasing an id that the table lacks does nothing, so a missing command goes unnoticed here
    // and is reported by the test above.
    for (const ExpectedCommand& expected : expectedCommands)
        others.erase(expected.id);
    // Information lines have no handler; undo and the panes' keys and the bars are the main
    // frame's.
    const std::set<int> withoutHandler{32989, 11,    33148, 33149, 33147, 33150, 33249, 33244, 33245, 33246,
                                       33247, 33248, 33239, 33240, 33241, 33242, 33225, 33191, 33213};
    const std::set<int> ofTheFrame{57643, 57680, 57681, 59392, 59393};
    std::set<int> notOfTheView = withoutHandler;
    notOfTheView.insert(ofTheFrame.begin(), ofTheFrame.end());
    // Comparing whole sets works in both directions: an unlisted table id fails, and so does a
    // listed id that has vanished from the table.
    EXPECT_EQ(others, notOfTheView);
    // Being in the right set is not enough: the handler pointer has to agree too, null for this
    // group and set for the frame's own commands. An id that gains a handler has to leave
    // withoutHandler.
    for (const int id : withoutHandler)
        EXPECT_EQ(findCommandSpec(id)->handler, nullptr) << id;
    for (const int id : ofTheFrame)
        EXPECT_NE(findCommandSpec(id)->handler, nullptr) << id;
}

// The menus promise nothing that only Windows keeps, such as Alt+F4 ending the program.
TEST(CommandTableTest, NoMenuTextSpeaksOfWindows)
{
    // Comparing with an empty list instead of testing for emptiness makes a failure print the
    // offending words next to the id of the command.
    for (const CommandSpec& spec : commandTable())
        EXPECT_EQ(windows_wording::windowsWordsIn(spec.text), std::vector<std::string>{}) << spec.id;
}

// An alias repeats the id of a command under another text. 33280 reads "Importieren vom
// Cloud-Server" in its main row and "Stöbern in der Zandrel-Cloud" here, with the same key hint
// behind the tab.
TEST(CommandTableTest, TheCloudCommandAndTheHiddenEventsHaveASecondPlaceWithTheirOwnText)
{
    std::vector<std::pair<int, std::string_view>> aliases;
    for (const MenuAlias& alias : menuAliases())
        aliases.emplace_back(alias.id, alias.text);
    const std::vector<std::pair<int, std::string_view>> expected{
        {32902, "Auch verborgene Events anzeigen\t(V), Strg+Umsch+V"},
        {33280, "Stöbern in der Zandrel-Cloud\tStrg+Umsch+M"}};
    // Vectors compare element by element, so the order of the aliases counts as well as their
    // content: 32902 has to come before 33280.
    EXPECT_EQ(aliases, expected);
}

// Gathers the ids that carry the needsViewsReady flag and compares them as a set, so the order of
// the table is irrelevant, while a flag set on one command too many fails just like a missing one.
TEST(CommandTableTest, TheFileCommandsWaitForTheViews)
{
    std::set<int> waiting;
    for (const CommandSpec& spec : commandTable()) {
        if (spec.needsViewsReady)
            waiting.insert(spec.id);
    }
    // The flag is independent of the update rule: 57600 and 57601 have the rule none, 57602 and
    // 33039 the rule loaded, and all four must wait.
    EXPECT_EQ(waiting, (std::set<int>{57600, 57601, 57602, 33039}));
}

TEST(CommandTableTest, EachCommandHasOneSharedAction)
{
    // Declared before actions, which takes it by reference, so the window is destroyed after it.
    QMainWindow window;
    CommandActions actions(window);
    std::set<const QAction*> distinct;
    for (const CommandSpec& spec : commandTable()) {
        const QAction* action = actions.action(spec.id);
        ASSERT_NE(action, nullptr) << spec.id;
        // The action must keep the raw table text with its & and tab. toStdString yields UTF-8, so
        // the umlauts of the table have to be in UTF-8 too.
        EXPECT_EQ(action->text().toStdString(), spec.text) << spec.id;
        distinct.insert(action);
    }
    // The set drops repeated pointers, so its size equals that of the table only if no two rows
    // were given the same action. Two rows with one id would make it too small as well.
    EXPECT_EQ(distinct.size(), commandTable().size());
}

// A tip is the menu text without keys and mnemonic, unless the command has a tip of its own.
TEST(CommandTableTest, ToolTipsAreTheMenuTextsOrTheCommandsOwn)
{
    QMainWindow window;
    const CommandActions actions(window);
    // One example of each kind. 33154 has its own tip, which differs from its menu text
    // "&Diagnosedaten in Datei ausgeben". 32774 has its tip derived: "&Optionen\tO, Strg+Umsch+O"
    // loses everything from the tab on and then the &, which leaves "Optionen".
    for (const auto& [id, tip] : {std::pair{33154, "Zandrel-Diagnosedaten in Datei ausgeben"},
                                  std::pair{32774, "Optionen"}}) {
        // Stops before the next line would call toolTip through a null pointer.
        ASSERT_NE(actions.action(id), nullptr) << id;
        EXPECT_EQ(actions.action(id)->toolTip().toStdString(), tip) << id;
    }
}

}  // namespace

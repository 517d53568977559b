/*
 * Plays a table of hint and question boxes against scripted answers and compares the last box of
 * each call, field by field, with the expected one. A row holds the call, its answers, the
 * expected box, the setting bound to its tick box and the result; one loop at the end of the test
 * handles all of them alike. A function that shows a second box after certain answers has a row
 * for each outcome. The rows run in order and share the globals, the fixture and the list of shown
 * boxes, so the loop works with differences and sets a row's setting before the call.
 */
#include "HintTestSupport.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTempDir.h"
#include "dialogs/CommandHints.h"
#include "dialogs/FirstStartQuestions.h"
#include "dialogs/HelpQuestions.h"
#include "dialogs/InfoHints.h"
#include "dialogs/QuickEntryInfo.h"
#include "dialogs/ReadOnlyModeQuestions.h"
#include "dialogs/StartupHints.h"
#include "dialogs/TrayAndExitQuestions.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/RegistryStore.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsAtStart.h"
#include "store/CalendarFilePaths.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using platform::MsgBoxButton;
using platform::MsgBoxForm;

namespace {

constexpr int yes = IDYES_MBRESULT;
constexpr int no = IDNO_MBRESULT;
// Expected from the calls whose only answer is a pair of empty braces, which presses neither
// button. A function that returns this code lets its caller tell a closed box from a no.
constexpr int closed = IDCANCEL_MBRESULT;

// One function or variant of the catalogue: how it is called and answered, and the last box it
// shows.
struct CatalogueRow {
    const char* name;
    // A function returning bool fits through the conversion to int, so true is expected as 1. One
    // that returns nothing does not fit this type and has to be wrapped with none().
    std::function<int()> call;  // the function's result as a number (false 0, true 1, none 0)
    // One entry for each box, in the order they appear, so the length is also the number of boxes
    // the call must show. {yes} presses a button, {yes, true} also ticks the box, and {{}} is a
    // list with one answer that presses nothing, not an empty list.
    std::vector<ScriptedAnswer> answers;
    std::string title;
    // Only the beginning of the text is compared, so a change further on in a long hint goes
    // unnoticed here.
    std::string textStart;
    int width;
    int height;
    MsgBoxForm form;
    // Compared by position, so the order counts as well as the label and the code.
    std::vector<MsgBoxButton> buttons;
    bool canClose;
    // Empty for a box without a tick box; the check that it starts unticked is then left out.
    std::string checkBox;
    // Null where the function has no such setting, and settingAfter is then not looked at.
    // Otherwise it points to a flag in CfgVars, to scratchHintFlag or to a member of the fixture,
    // which has to live until the loop is done.
    bool* boundSetting;  // true before the call
    // False means that the tick was taken over. Whether a tick counts together with "no" depends
    // on the function: showRemindersAbortedHint answered {no, true} clears its setting, while
    // askStartPdfReaderForHelp with the same answer keeps it true.
    bool settingAfter;
    int result;
};

// Both lists have the same content: empty labels and the codes yes and no. What tells the two
// kinds of box apart is the form in the row, Message with okAndCancel and YesNoCheckBox with
// yesAndNo.
const std::vector<MsgBoxButton> okAndCancel{{"", yes}, {"", no}};
const std::vector<MsgBoxButton> yesAndNo{{"", yes}, {"", no}};

// Returns a std::string so that the rows can join several texts with +. An expectation built this
// way checks which text numbers are shown and in which order, but not their wording.
std::string storeText(int i_n)
{
    return theStringMgr().getStr(i_n);
}

class HintCatalogue : public HintTest {
protected:
    // The report about the data folder reads these paths. They lie directly in the temporary
    // folder, which exists, so no box about a folder that cannot be made comes before the report.
    HintCatalogue()
    {
        evDataFileNameStr = "Kalender.qzv";
        evDataFileFullPathStr = fromFsPath(dir / "Kalender.qzv");
        settingsFilePathStr = fromFsPath(dir / "zandrel.ini");
    }

    // Wraps a function without a result so that it fits CatalogueRow::call, and gives 0 as its
    // number. Rows using it must therefore expect 0, whatever the answer was.
    template <typename Fn>
    static std::function<int()> none(Fn i_fn)
    {
        // The callable is copied into the returned function, so a lambda written directly in the
        // table may go out of scope. What that lambda itself captured by reference still has to
        // outlive the loop.
        return [i_fn] {
            i_fn();
            return 0;
        };
    }

    ScopedTempDir dir;
    platform::RegistryStore registry{dir.get(), false};
    platform::ScopedRegistryStore installedRegistry{registry};
    RestoreOnExit<std::string, std::string, std::string> paths{evDataFileNameStr, evDataFileFullPathStr,
                                                               settingsFilePathStr};
    // showDelOrigTimeZoneNoteInfo is handed its setting as an argument, so the row binds this
    // member instead of a flag in CfgVars. After a ticked yes it must be false.
    bool delTzHintCopy = true;
    // Raised by the callback given to askAddDemoEvents, so it shows whether the function really
    // started the insertion.
    int demoInsertions = 0;
};

}  // namespace

TEST_F(HintCatalogue, EveryFunctionShowsItsBoxAndKeepsItsSetting)
{
    // Some rows capture this by reference and use it only when the loop calls them, so it must
    // stay alive and unchanged until then.
    const std::string programFolder = fromFsPath(dir.get());
    // All expected texts are put together here, before the first call. Pairs of rows cover the two
    // ways through a function: askReadOnlyStartForNewerDataFormat stops after its first box on yes
    // and asks again on no, while showHolidaysFarPastInfo ends on no and goes on to part 2 on yes.
    // The row for the longer way gives two answers and describes only the second box.
    const std::vector<CatalogueRow> rows = {
        {"showUpgradeNotice1721", showUpgradeNotice1721, {{yes}}, storeText(633), storeText(634) + storeText(635),
         750, 560, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, yes},
        {"showEvDataFileSearchModeChangedNotice", showEvDataFileSearchModeChangedNotice, {{}}, storeText(640),
         storeText(641) + storeText(642), 840, 600, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false,
         closed},
        {"showWindowsScalingOutOfRangeHint", none(showWindowsScalingOutOfRangeHint), {{no, true}},
         w1252("Windows-Skalierung von 100% außerhalb des akzeptablen Bereichs"_w1252),
         w1252("Ihre Windows-Skalierung von 100%, die die Größe von Text, Apps und anderen grafischen Elementen "
               "bestimmt, ist sehr hoch und liegt oberhalb des für Zandrel noch akzeptablen Bereichs!\n\n"_w1252),
         980, 725, MsgBoxForm::YesNoCheckBox, {{"    OK    ", yes}, {" Abbrechen ", no}}, true,
         "Diesen Hinweis nicht mehr anzeigen", &CfgVars::doShowMonScaleTooBigHintAgain, false, 0},
        {"askReadOnlyStartForNewerDataFormat, first box", none(askReadOnlyStartForNewerDataFormat), {{yes}},
         w1252("Ihre Zandrel-Version ist zu alt für diese Kalenderdatei => Start im NUR-LESEN-Modus"_w1252),
         "ACHTUNG: Die Datenformatversion Ihrer Kalenderdatei ist neuer als die Ihrer Zandrel-Version!", 1024,
         720, MsgBoxForm::YesNoCheckBox,
         {{"   Start im NUR-LESEN-Modus (EMPFOHLEN)   ", yes}, {w1252("Normaler Start (DATENVERLUST möglich)"_w1252), no}},
         false, "", &scratchHintFlag, true, 0},
        {"askReadOnlyStartForNewerDataFormat, second box", none(askReadOnlyStartForNewerDataFormat),
         {{no}, {no}}, "Wir empfehlen, Zandre mit dieser Kalenderdatei im NUR-LESEN-Modus zu starten",
         w1252("Sind Sie sicher?\n\nWir empfehlen NACHDRÜCKLICH, diese Kalenderdatei nur im NUR-LESEN-Modus zu "
               "starten!"_w1252),
         900, 600, MsgBoxForm::YesNoCheckBox,
         {{"   Start im NUR-LESEN-Modus (EMPFOHLEN)   ", yes}, {w1252("Normaler Start (DATENVERLUST möglich)"_w1252), no}},
         false, "", &scratchHintFlag, true, 0},
        {"showReadOnlyModeNotice",
         [] {
             // Set inside the call, so the rows before this one run without it. The loop does not
             // set it back, so a new row that depends on this mode has to set it itself.
             isReadOnlyDataMode = true;
             return showReadOnlyModeNotice();
         },
         {{yes}}, storeText(835), storeText(834) + storeText(836), 680, 450, MsgBoxForm::Message, okAndCancel,
         true, "", nullptr, false, yes},
        {"askUsbStickParallelToInstallation",
         [&] { return askUsbStickParallelToInstallation("/media/anna/alt/zandrel.ini", programFolder); }, {{}},
         "   Zandrel USB-Stick-Betrieb parallel zu Festinstallation?",
         "Zandrel wurde nicht vom Laufwerk C: aus gestartet aber gleichzeitig wurde eine vorhandene "
         "Konfigurationsdatei im Pfad \"/media/anna/alt/zandrel.ini\" gefunden!\n\n",
         780, 600, MsgBoxForm::YesNoCheckBox,
         {{" Vorhandene nutzen ", yes}, {" Neue auf USB-Stick anlegen ", no}}, true, "", nullptr, false, closed},
        {"checkAndReportRegCfgDataPath", none([&] { checkAndReportRegCfgDataPath(programFolder); }), {{yes}},
         applicationNameStr, storeText(602) + programFolder + storeText(603) + storeText(606), 850, 605,
         MsgBoxForm::Message, {{"", yes}}, false, "", nullptr, false, 0},
        {"askAddDemoEvents", [&] { return askAddDemoEvents([&] { ++demoInsertions; }); }, {{no}},
         "Beispiel-Events eingeben?", applicationNameStr + w1252(" einfacher zu testen und die Möglichkeiten"_w1252),
         720, 500, MsgBoxForm::YesNoCheckBox, {{" JA  (empfohlen) ", yes}, {"  NEIN  ", no}}, false, "",
         &scratchHintFlag, true, no},
        {"askMoveToSysTray", askMoveToSysTray, {{yes}},
         w1252("   Sichtbares Fenster schließen und in den System Tray verschieben"_w1252),
         "Das Programm wird jetzt minimiert und in den Hintergrund verschoben und erscheint danach nur noch im "
         "System Tray, dem Infobereich der Windows-Taskleiste.",
         980, 720, MsgBoxForm::YesNoCheckBox, {{"In Hintergrund verschieben", yes}, {"  Abbrechen  ", no}}, true,
         "Diese Meldung nicht mehr zeigen", &CfgVars::doShowSysTrayHint, true, 1},
        {"askQuitProgram", askQuitProgram, {{yes, true}}, w1252("   Programm beenden  (KEINE Erinnerungen mehr möglich)"_w1252),
         "Das Programm wird jetzt beendet.", 950, 600, MsgBoxForm::YesNoCheckBox,
         {{"    Beenden    ", yes}, {"  Abbrechen  ", no}}, true, "Diese Meldung nicht mehr zeigen",
         &CfgVars::doShowExitHint, false, 1},
        {"showRemindersAbortedHint", none(showRemindersAbortedHint), {{no, true}},
         "   Anzeige weiterer Erinnerungen wird abgebrochen",
         w1252("Die Anzeige weiterer Erinnerungen wird zunächst abgebrochen!"_w1252), 800, 560,
         MsgBoxForm::YesNoCheckBox, {{"      OK      ", yes}, {"  Abbrechen  ", no}}, true,
         w1252("Diesen Hinweis künftig nicht mehr zeigen"_w1252), &CfgVars::doShowAlarmAbortHint, false, 0},
        {"askStartPdfReaderForHelp", [] { return askStartPdfReaderForHelp("/opt/zandrel/help/Zandrel.pdf"); },
         {{no, true}}, "   PDF-Reader mit Software-Dokumentation (Hilfe) starten?",
         w1252("Möchten Sie jetzt Ihren PDF-Reader starten, um die PDF-Datei\n\"/opt/zandrel/help/Zandrel.pdf\" "
               "anzuzeigen?"_w1252),
         700, 450, MsgBoxForm::YesNoCheckBox, yesAndNo, true, "Nicht erneut fragen",
         &CfgVars::doShowPdfReaderStartHint, true, no},
        {"askStartBrowserForHelp, online",
         [] { return askStartBrowserForHelp("https://www.zandrel.example/anleitung.html", "Webseite", true); },
         {{yes, true}}, "   Browser mit Software-Dokumentation (Hilfe) starten?",
         w1252("Möchten Sie jetzt Ihren Internet-Browser starten, um die Webseite\n"
               "\"https://www.zandrel.example/anleitung.html\" anzuzeigen?"_w1252),
         700, 450, MsgBoxForm::YesNoCheckBox, yesAndNo, true,
         "Vor Aufruf von Zandrel-Webseiten\nim Internet nicht mehr fragen", &CfgVars::doShowBrowsersStartHint,
         false, yes},
        {"askStartBrowserForHelp, local",
         [] { return askStartBrowserForHelp("/opt/zandrel/help/index.html", "HTML-Datei", false); },
         {{yes, true}}, "   Browser mit Software-Dokumentation (Hilfe) starten?",
         w1252("Möchten Sie jetzt Ihren Internet-Browser starten, um die HTML-Datei\n"_w1252), 700, 450,
         MsgBoxForm::YesNoCheckBox, yesAndNo, true, "Vor Aufruf von lokalen Zandrel-\nWebseiten nicht mehr fragen",
         &CfgVars::doShowLocalWebPageHint, false, yes},
        {"showCannotOpenFileOrUrlMsg", [] { return showCannotOpenFileOrUrlMsg("PDF", "/home/anna/Brief.pdf"); },
         {{yes}}, applicationNameStr,
         w1252("Die PDF-Datei \"/home/anna/Brief.pdf\" konnte nicht geöffnet werden.\n\n"_w1252), 540, 360,
         MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, yes},
        {"askStartCloudAccess", askStartCloudAccess, {{}},
         "   Zugriff auf Kalenderdateien im Zandrel Cloud-Server starten?",
         w1252("Möchten Sie sich jetzt die auf dem Zandrel Cloud-Server verfügbaren Kalenderdateien anzeigen "
               "lassen?"_w1252),
         1024, 720, MsgBoxForm::YesNoCheckBox,
         {{" Cloud-Server-Inhalte anzeigen ", yes}, {w1252(" Datenschutzerklärung anzeigen "_w1252), no}}, true,
         "Vor Aufruf des Cloud-Servers nicht mehr fragen", &CfgVars::doShowCloudAccessStartHint, true, closed},
        {"showDateHistoryInfo", showDateHistoryInfo, {{yes}}, "Info zum Datum-Verlauf",
         w1252("Ein einfach gehaltener, zweistufiger Datum-Verlauf in Zandre erlaubt es Ihnen, sehr schnell per "
               "Hotkey zu den zwei zuletzt ausgewählten Datums-Positionen im Kalender zurückzugehen oder zwischen "
               "ihnen hin und her zu springen."_w1252),
         1050, 860, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, yes},
        {"showQuickEntryInfo", showQuickEntryInfo, {{yes}}, "   Infos zur Schnelleingabe",
         w1252("Die Schnelleingabe ermöglicht Ihnen fast alle wichtigen Angaben zur Eingabe eines neuen Termins "
               "oder zur Änderung eines bestehenden Termins in nur einem einzigen Eingabe-Feld, dem Betreff-Feld, "
               "einzugeben."_w1252),
         1024, 835, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, yes},
        {"showFeb29DisplayHint", showFeb29DisplayHint, {{yes}}, "   Hinweis zur Anzeige des 29. Februar",
         w1252("Um ein ruhigeres jahrweises Scrollen auf immer gleicher Höhe zu erreichen, wird der 29.02. "
               "defaultmäßig auch dann dargestellt, wenn ein Jahr kein Schaltjahr ist, wenn auch in diesem Fall "
               "nur ausgegraut."_w1252),
         750, 500, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, yes},
        {"showHolidaysFarPastInfo, part 1 ended", showHolidaysFarPastInfo, {{no}},
         w1252("   Infos zur Anzeige von Feiertagen weit zurück in der Vergangenheit"_w1252),
         w1252("Die Farbe von Feiertagen in Zandrel wechselt zwischen dunkelgrün für bundesweite Feiertage"_w1252),
         980, 780, MsgBoxForm::YesNoCheckBox, {{"Weiter zu Teil 2", yes}}, false, "", &scratchHintFlag, true, no},
        {"showHolidaysFarPastInfo, part 2", showHolidaysFarPastInfo, {{yes}, {yes}},
         w1252("   Infos zur Anzeige von Feiertagen weit zurück in der Vergangenheit"_w1252),
         w1252("Wird der Feiertag in der Hauptansicht nur in grau angezeigt, so werden auch keine "
               "Bundeslandabhängigkeiten in den Feiertags-Quickinfos angezeigt, sondern nur Hinweistexte ähnlich "
               "den Hinweisen oben."_w1252),
         1050, 835, MsgBoxForm::Message, {{"", yes}}, true, "", nullptr, false, yes},
        {"showImportMarkHidesHighlightHint, one event", none([] { showImportMarkHidesHighlightHint(1); }), {{yes}},
         w1252("Gelbe Hervorhebung wird zunächst nicht sichtbar sein"_w1252),
         w1252("Das ausgewählte Event hat noch eine orange Importmarkierung. Die gelbe Markierung wird daher erst "
               "nach dem nächsten Programmstart sichtbar.\n\n"_w1252),
         800, 533, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, 0},
        {"showImportMarkHidesHighlightHint, several events", none([] { showImportMarkHidesHighlightHint(3); }),
         {{yes}}, w1252("Gelbe Hervorhebung wird zunächst nicht sichtbar sein"_w1252),
         w1252("Einzelne oder alle der ausgewählten Events haben noch eine orange Importmarkierung. "_w1252), 800,
         533, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, 0},
        {"showQuickInfoInfo", showQuickInfoInfo, {{yes}}, "   Information zu den Quickinfos",
         "Zur Frage: Soll ich Quickinfos aktivieren oder deaktivieren?", 950, 770, MsgBoxForm::Message, okAndCancel,
         true, "", nullptr, false, yes},
        {"showNewEventInputWaysHint", showNewEventInputWaysHint, {{yes, true}}, "Info zur Eingabe neuer Events",
         w1252("Wenn Sie einen neuen Termin eingeben möchten, gibt es in der KALENDERANSICHT folgende "
               "Möglichkeiten, dies zu erreichen:"_w1252),
         1024, 900, MsgBoxForm::YesNoCheckBox, {{"  WEITER  ", yes}, {"Abbrechen", no}}, true,
         "Diesen Hinweis nicht mehr anzeigen", &CfgVars::doShowNewEventInputHint, false, yes},
        {"showDelOrigTimeZoneNoteInfo", [&] { return showDelOrigTimeZoneNoteInfo(delTzHintCopy); }, {{yes, true}},
         w1252("Info zum Löschen des Hinweises zur Uhrzeit in der ursprüngl. Zeitzone"_w1252),
         w1252("Bei importierten Events, deren Uhrzeit ursprünglich in einer anderen Zeitzone angegeben war, "
               "wandelt Zandrel diese Uhrzeit beim Import in die korrespondierende Uhrzeit der lokalen Zeitzone "
               "Ihres Computers und zeigt Ihnen danach in den Uhrzeitfeldern immer diese lokale Uhrzeit an."_w1252),
         1024, 720, MsgBoxForm::YesNoCheckBox, {{w1252("Zeitzonen-Infos löschen"_w1252), yes}, {"Abbrechen", no}},
         true, "Diesen Dialog bei KEINEM Event mehr anzeigen", &delTzHintCopy, false, yes},
        {"showBlackWhitePrintInfo", showBlackWhitePrintInfo, {{yes}}, w1252("Info zum Schwarz-Weiß-Druck"_w1252),
         w1252("Mit der Option \"Nur schwarz-weiß drucken\" können Sie Ihre Termine in schwarz-weiß drucken."_w1252),
         870, 650, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, yes},
    };

    for (const CatalogueRow& row : rows) {
        // All rows fail at the same lines of code, so the name is what tells which of them went
        // wrong.
        SCOPED_TRACE(row.name);
        // Starting from true makes the later comparison meaningful: a false afterwards can only
        // come from this call, not from an earlier row.
        if (row.boundSetting != nullptr)
            *row.boundSetting = true;
        // Queued in full before the call, because a function with two boxes asks for its second
        // answer before it returns.
        for (const ScriptedAnswer& answer : row.answers)
            queue(answer);
        // The list of shown boxes grows over all the rows, so only the difference belongs to this
        // one: with 4 boxes before it, a row with two answers has to end at 6.
        const std::size_t shownBefore = boxes.shown().size();

        // A wrong result does not stop the row, so the checks of its box still run and report what
        // was shown.
        EXPECT_EQ(row.call(), row.result);

        // Stops the whole test if the number is wrong. With too few boxes, back() would give the
        // box of an earlier row, and an answer left in the queue could be taken by the next one.
        ASSERT_EQ(boxes.shown().size(), shownBefore + row.answers.size());
        // Only the last box is compared; in a row with two answers the first one is merely
        // counted.
        const platform::MsgBoxDesc& box = boxes.shown().back();
        EXPECT_EQ(box.title, row.title);
        // If the text is shorter than the expected start, substr returns all of it, so the check
        // fails and prints both texts instead of throwing.
        EXPECT_EQ(box.text.substr(0, row.textStart.size()), row.textStart);
        EXPECT_EQ(box.width, row.width);
        EXPECT_EQ(box.height, row.height);
        EXPECT_EQ(box.form, row.form);
        // Has to be an assertion, since the loop below indexes both lists with the same i and
        // would otherwise read past the end of the shorter one.
        ASSERT_EQ(box.buttons.size(), row.buttons.size());
        for (std::size_t i = 0; i < row.buttons.size(); ++i) {
            EXPECT_EQ(box.buttons[i].text, row.buttons[i].text) << "button " << i + 1;
            EXPECT_EQ(box.buttons[i].code, row.buttons[i].code) << "button " << i + 1;
        }
        // Rows that expect the result closed need true here, as a box that cannot be closed has to
        // be answered with one of its buttons.
        EXPECT_EQ(box.canClose, row.canClose);
        EXPECT_EQ(box.checkBoxText, row.checkBox);
        if (!row.checkBox.empty()) {
            EXPECT_FALSE(box.checkBoxTicked) << "a shown hint starts with its box unticked";
        }
        // Read after the call has returned. askQuitProgram, answered with a ticked yes, must leave
        // false; askMoveToSysTray, answered yes without a tick, must leave true.
        if (row.boundSetting != nullptr) {
            EXPECT_EQ(*row.boundSetting, row.settingAfter);
        }
    }
    // Checked once after the loop, as only the askAddDemoEvents row passes the callback that
    // counts. Its result alone would not show whether events had been inserted all the same.
    EXPECT_EQ(demoInsertions, 0) << "\"  NEIN  \" inserts no demo events";
}

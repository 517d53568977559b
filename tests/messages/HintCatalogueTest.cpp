/*
 * Calls hint, question and notice functions one after another from a single table and compares the
 * last box of each call with the expected title, text, size, buttons and tick box, and then the
 * setting behind it and the result. A row sets its setting, if it has one, to true, queues its
 * answers, calls the function and compares. The boxes stay recorded through the whole run, so a
 * final pass can search the texts of all of them for Windows wording. The fixture provides a
 * temporary folder with a registry store and points the global calendar and settings paths into
 * it.
 */
#include "HintTestSupport.h"
#include "common/RestoreOnExit.h"
#include "common/WindowsWording.h"
#include "common/ScopedTempDir.h"
#include "messages/CalFileStartNotices.h"
#include "messages/CloudFileDescription.h"
#include "messages/CommandHints.h"
#include "messages/ExportQuestions.h"
#include "dialogs/FirstStartQuestions.h"
#include "messages/HelpQuestions.h"
#include "messages/HighlightHints.h"
#include "messages/HintReset.h"
#include "messages/ImportFileRefusals.h"
#include "messages/ImportFinishReport.h"
#include "messages/ImportModeQuestion.h"
#include "messages/ImportQuestions.h"
#include "messages/InfoHints.h"
#include "messages/MonitorOptionInfo.h"
#include "messages/MonthEndHint.h"
#include "messages/QuickEntryInfo.h"
#include "messages/ReadOnlyModeQuestions.h"
#include "messages/ReminderDialogInfo.h"
#include "messages/StartupHints.h"
#include "messages/SummerTimeInputMsg.h"
#include "messages/TrayAndExitQuestions.h"
#include "event/LeadTimeLimit.h"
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
using windows_wording::windowsWordsIn;

namespace {

// Result of a box closed without a button. Several rows answered with {} expect it; askImportMode
// also returns it when part 1 is left with its second button, so there it means that no mode was
// chosen.
constexpr int closed = IDCANCEL_MBRESULT;
// Code of a third button, beside yes and no; the import mode and the export question have one.
constexpr int button3 = BUTTON3_MBRESULT;

// One function or variant of the catalogue: how it is called and answered, and the last box it
// shows.
struct CatalogueRow {
    // Goes into the failure trace. A function with several rows adds the variant here, because the
    // function name alone would not tell which row failed.
    const char* name;
    // Functions without arguments and with a usable result are entered as they are, others through
    // a lambda that fixes the arguments, and void ones through none(). The lambdas run when the
    // row's turn comes, not when the table is built, so what they set does not touch the rows
    // before.
    std::function<int()> call;  // the function's result as a number (false 0, true 1, none 0)
    // One entry per box, in the order shown, so the length is also the expected number of boxes.
    // The second box of askReadOnlyStartForNewerDataFormat needs {no} twice: the first answer
    // leads to it, the second closes it.
    std::vector<ScriptedAnswer> answers;
    // Compared in full, leading spaces included.
    std::string title;
    // Only this much of the box text is compared, so it has to reach far enough to tell variants
    // apart; the two openings of showImportMarkHidesHighlightHint, for one event and for several,
    // differ from the first words on.
    std::string textStart;
    // The browser question expects 700 by 450 here, its size at 155 dpi but not at 156, and the
    // title of the export question holds the warning line, which has the same limit. These rows
    // depend on screenDpiX being no higher than 155 when the table runs.
    int width;
    int height;
    // Independent of the number of buttons: showAlarmDialogInfo uses YesNoCheckBox with one
    // button, askImportMode part 2 uses Message with three.
    MsgBoxForm form;
    // In order, each with the code it returns. The codes carry no meaning of consent: in
    // askImportIcalWithoutVersion the first button, yes, is the one that aborts.
    std::vector<MsgBoxButton> buttons;
    // False where one of the buttons has to be chosen, as in the choice of start mode for a newer
    // data format.
    bool canClose;
    std::string checkBox;
    // Points to the flag the function may change, or is null where there is none to check. The row
    // does not own it: it is a setting, or a member of the fixture such as delTzHintCopy, and must
    // live as long as the table is in use. Rows that use scratchHintFlag are answered without a
    // tick and expect it to stay true.
    bool* boundSetting;  // true before the call
    // A tick does not always clear the setting. askQuitProgram, confirmed with a tick, leaves
    // false; askStartPdfReaderForHelp, declined with a tick, keeps true; showRemindersAbortedHint
    // clears it even on the second button. Without a boundSetting the value is not read.
    bool settingAfter;
    // Functions with a bool result give 1 or 0 here, so askMoveToSysTray expects 1 where other
    // rows name a button code. Where two boxes follow each other it is the outcome of the whole
    // call.
    int result;
};

// The codes for OK and cancel are the same yes and no as for a question, which is why notices that
// are confirmed return yes.
const std::vector<MsgBoxButton> okAndCancel{{"", yes}, {"", no}};
// Same entries as okAndCancel. The form of the box separates the two uses: okAndCancel stands in
// Message rows, yesAndNo in YesNoCheckBox rows.
const std::vector<MsgBoxButton> yesAndNo{{"", yes}, {"", no}};

// Holds what the rows need around them and keeps it for the whole table. The rows run within one
// test, so they share these members, and anything one row changes in them is seen by the next.
class HintCatalogue : public HintTest {
protected:
    // The members are built before this body runs: the folder object already exists, and paths has
    // already taken the old values of the three globals overwritten here.
    HintCatalogue()
    {
        evDataFileNameStr = "Kalender.qzv";
        evDataFileFullPathStr = fromFsPath(dir / "Kalender.qzv");
        settingsFilePathStr = fromFsPath(dir / "zandrel.ini");
    }

    // Lets a function without a result stand in the table by running it and returning 0, the value
    // such rows expect. The callable is copied into the returned function, so a lambda written in
    // the row may be a temporary; what that lambda captures by reference still has to outlive the
    // call.
    template <typename Fn>
    static std::function<int()> none(Fn i_fn)
    {
        return [i_fn] {
            i_fn();
            return 0;
        };
    }

    // Declared first because registry is built on its path. Members are destroyed in reverse
    // order, so the registry store is uninstalled, then destroyed, and the folder goes last.
    ScopedTempDir dir;
    platform::RegistryStore registry{dir.get(), false};
    // Makes registry the store in use while the fixture lives, so it has to be declared after it.
    platform::ScopedRegistryStore installedRegistry{registry};
    // Lists the same three globals the constructor sets; a further path set there has to be added
    // here as well to be put back.
    RestoreOnExit<std::string, std::string, std::string> paths{evDataFileNameStr, evDataFileFullPathStr,
                                                               settingsFilePathStr};
    // Handed to showDelOrigTimeZoneNoteInfo as the caller's flag. Its row also uses it as
    // boundSetting, so the check reads what the function wrote into it after {yes, true}.
    bool delTzHintCopy = true;
    // Counts calls of the insertion callback given to askAddDemoEvents; it has to be still 0 at
    // the end because that row declines.
    int demoInsertions = 0;
    // A single entry, chosen by index 0 in the row. Its date, 14 March 2025, has to come out as
    // 14.03.2025, and the one VEVENT in the calendar text passed along as "1 Event".
    const std::vector<CloudEntryDescription> cloudCatalogue{{"Schulferien Bayern", CDate(14, 3, 2025)}};
};

}  // namespace

// Rows run in table order on shared state. Some functions with two boxes are covered by two rows:
// showHolidaysFarPastInfo answered with {no} ends at part 1, and with {yes}, {yes} it reaches part
// 2, whose box is then the last one and the one compared. askImportMode shows part 1 with {no,
// true}, where the tick is kept although the user leaves, and part 2 with {yes}, {button3}.
TEST_F(HintCatalogue, EveryFunctionShowsItsBoxAndKeepsItsSetting)
{
    // Two rows capture this by reference, so it has to live until the last of them has been
    // called.
    const std::string programFolder = fromFsPath(dir.get());
    // Arguments decide some of the texts. askImportFinishGoTo takes {3, 2} as total and imported
    // and has to say "2 von 3"; showLeadTimeTooLongMsg takes the new value 13 before the limit 12.
    // showImportMarkHidesHighlightHint has rows for 1 and 3 events, as the count changes its
    // opening. askReshowAllHintDialogs has one row for declining, which ends after the question,
    // and one for accepting, which adds the thanks.
    const std::vector<CatalogueRow> rows = {
        {"showUpgradeNotice1721", showUpgradeNotice1721, {{yes}}, storeText(633), storeText(634) + storeText(635),
         750, 560, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, yes},
        {"showEvDataFileSearchModeChangedNotice", showEvDataFileSearchModeChangedNotice, {{}}, storeText(640),
         storeText(641) + storeText(642), 840, 600, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false,
         closed},
        {"showWindowsScalingOutOfRangeHint", none(showWindowsScalingOutOfRangeHint), {{no, true}},
         w1252("Bildschirmskalierung von 100% außerhalb des akzeptablen Bereichs"_w1252),
         w1252("Ihre Bildschirmskalierung von 100%, die die Größe von Text, Apps und anderen grafischen Elementen "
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
             // Set inside the call, so it takes effect at this row's turn and not while the rows
             // above run.
             isReadOnlyDataMode = true;
             return showReadOnlyModeNotice();
         },
         {{yes}}, storeText(835), storeText(834) + storeText(836), 680, 450, MsgBoxForm::Message, okAndCancel,
         true, "", nullptr, false, yes},
        {"askUsbStickParallelToInstallation",
         [&] { return askUsbStickParallelToInstallation("/media/anna/alt/zandrel.ini", programFolder); }, {{}},
         "   Zandrel USB-Stick-Betrieb parallel zu Festinstallation?",
         w1252("Zandrel wurde nicht vom Datenträger Ihres persönlichen Ordners aus gestartet aber gleichzeitig "
               "wurde eine vorhandene Konfigurationsdatei im Pfad \"/media/anna/alt/zandrel.ini\" gefunden!\n\n"_w1252),
         780, 600, MsgBoxForm::YesNoCheckBox,
         {{" Vorhandene nutzen ", yes}, {" Neue auf USB-Stick anlegen ", no}}, true, "", nullptr, false, closed},
        {"checkAndReportRegCfgDataPath", none([&] { checkAndReportRegCfgDataPath(programFolder); }), {{yes}},
         applicationNameStr, storeText(602) + programFolder + storeText(603) + storeText(606), 850, 605,
         MsgBoxForm::Message, {{"", yes}}, false, "", nullptr, false, 0},
        {"askAddDemoEvents", [&] { return askAddDemoEvents([&] { ++demoInsertions; }); }, {{no}},
         "Beispiel-Events eingeben?",
         applicationNameStr + w1252(" einfacher zu testen und die Möglichkeiten"_w1252),
         720, 500, MsgBoxForm::YesNoCheckBox, {{" JA  (empfohlen) ", yes}, {"  NEIN  ", no}}, false, "",
         &scratchHintFlag, true, no},
        {"askMoveToSysTray", askMoveToSysTray, {{yes}},
         w1252("   Sichtbares Fenster schließen und in den System Tray verschieben"_w1252),
         "Das Programm wird jetzt minimiert und in den Hintergrund verschoben und erscheint danach nur noch im "
         "System Tray, dem Infobereich der Kontrollleiste.",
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
        {"askImportMode, part 1 left with the box ticked", [] { return askImportMode(false); }, {{no, true}},
         w1252("   Hinweise zu den verfügbaren Import-Modi  (Teil 1: Basis-Info)"_w1252),
         w1252("Folgende Import-Modi sind für den Import von Events in Ihre Zandrel-Kalenderdatei hinein "
               "verfügbar:\n\n"_w1252),
         1050, 840, MsgBoxForm::YesNoCheckBox,
         {{"   Weiter zu Modus-Auswahl und Import-Start   ", yes}, {"   Abbrechen   ", no}}, true,
         w1252("Künftig nur noch Teil 2 anzeigen"_w1252), &CfgVars::doShowFirstImportModeDlgPage, false, closed},
        {"askImportMode, part 2", [] { return askImportMode(false); }, {{yes}, {button3}},
         w1252("   Hinweise zu den verfügbaren Import-Modi  (Teil 2: Weitere Infos, Modus-Auswahl und "
               "Import-Start)"_w1252),
         w1252("Bitte geben Sie ein, in welchem Modus Sie die zu importierenden Events in Ihre Kalenderdatei "
               "einfügen wollen:"_w1252),
         1150, 800, MsgBoxForm::Message,
         {{" Im Add-Modus importieren ", yes}, {" Im Sync-Modus importieren ", no},
          {" Im Overwrite-Modus importieren ", button3}},
         true, "", &CfgVars::doShowFirstImportModeDlgPage, true, button3},
        {"askContinueLongImport", [] { return askContinueLongImport(30'000'000); }, {{yes}},
         w1252("Der Importvorgang könnte etwas länger dauern, siehe Fortschrittsanzeige in Statusleiste."_w1252),
         w1252("Sie sind dabei eine große Importdatei in eine große Kalenderdatei zu importieren!\n\n"_w1252), 1024,
         720, MsgBoxForm::YesNoCheckBox, {{"Import starten", yes}, {"Import abbrechen", no}}, false, "",
         &scratchHintFlag, true, yes},
        {"showOldQzvImportFormatMsg", none(showOldQzvImportFormatMsg), {{yes}},
         w1252("Direkter Import ist wegen alter Datenformatversion nicht möglich!"_w1252),
         w1252("Die zu importierende QZV-Datei hat eine alte Datenformatversion, so dass sie zunächst nicht direkt "
               "importiert werden kann."_w1252),
         700, 480, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, 0},
        {"askImportIcalWithoutVersion, Escape", [] { return int(askImportIcalWithoutVersion()); }, {{}},
         "Fehlerhafte ICAL-Datei ohne Angabe der ICAL-Version",
         w1252("Die ICAL-Datei, die Sie importieren möchten, hat keine Angabe zur verwendeten ICAL-Version!"_w1252),
         800, 533, MsgBoxForm::YesNoCheckBox,
         {{"   ABBRUCH (EMPFOHLEN)   ", yes}, {"  Dennoch importieren  ", no}}, true, "", &scratchHintFlag, true, 0},
        {"showIcalBadVTimezoneMsg", none([] { showIcalBadVTimezoneMsg("Termine.ics"); }), {{yes}},
         "Fehlerhafte Zeitzonen-Angaben in Import-Datei",
         w1252("Die ICAL-Datei Termine.ics\nenthielt eine fehlerhafte VTIMEZONE - Spezifikation!\n\n"
               "Die Termine dieser Datei können deshalb nicht importiert werden!"_w1252),
         1024, 720, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, 0},
        {"showIcalTzidWithoutVTimezoneMsg", none([] { showIcalTzidWithoutVTimezoneMsg("Termine.ics"); }), {{yes}},
         "Inkonsistente Zeitzonen-Angaben in Import-Datei",
         w1252("Die ICAL-Datei Termine.ics\nhat ein fehlerhaftes ICAL-Format!\n\nSie enthält ein oder mehrere "
               "Events mit einer TZID-Zeitzonen-Angabe,\n"_w1252),
         1024, 720, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, 0},
        {"askConfirmExternImport", [] { return askConfirmExternImport("/tmp/Termine.ics"); }, {{yes, true}},
         w1252("Bestätigung für extern ausgelösten Import von Events"_w1252),
         applicationNameStr + " wurde aufgerufen mit dem Argument\n\"-i /tmp/Termine.ics\",\n", 900, 650,
         MsgBoxForm::YesNoCheckBox, {{"Importieren", yes}, {"Abbrechen", no}}, true,
         w1252("Bei extern ausgelöstem Import künftig ohne Rückfrage direkt importieren"_w1252),
         &CfgVars::doConfirmImportsInitiatedByExtern, false, yes},
        {"askImportFinishGoTo",
         [] { return askImportFinishGoTo({3, 2}, "/home/anna/Termine.ics", {false, false}); }, {{no, true}},
         "Events wurden importiert",
         w1252("2 von 3 Events wurden importiert aus der Datei\n\"/home/anna/Termine.ics\".\n\nDiese Events "
               "wurden mit der Farbe orange markiert. Dadurch können Sie importierte Events"_w1252),
         1005, 660, MsgBoxForm::YesNoCheckBox,
         {{"Gehe zu Import-Events", yes}, {w1252(" Zurück zur letzten Position "_w1252), no}}, true,
         w1252("Dialog künftig nicht mehr zeigen, sondern immer die jetzt gewählte Aktion ausführen"_w1252),
         &CfgVars::doConfirmImportFinish, false, no},
        {"showGoToFirstImportedImpossibleMsg",
         none([] { showGoToFirstImportedImpossibleMsg("/home/anna/Termine.ics"); }), {{yes}},
         w1252("Gehen zum ersten importierten Event nicht möglich!"_w1252),
         w1252("Das erste Event der ICAL-Datei /home/anna/Termine.ics\nhat ein Datum, das außerhalb des gültigen "
               "Zeitbereichs von Zandrel liegt!\n\nKalenderjahre VOR dem Jahr 1601 und Kalenderjahre NACH dem "
               "Jahr 9999"_w1252),
         800, 540, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, 0},
        {"showCloudCalFileDescription",
         [&] { return showCloudCalFileDescription(cloudCatalogue, 0, "BEGIN:VEVENT\nEND:VEVENT\n", true, ""); },
         {{yes}}, w1252("Kurzbeschreibung für importierbare Kalenderdatei aus der Zandrel-Cloud"_w1252),
         w1252("Kurzbeschreibung der von Ihnen in der Zandrel-Cloud ausgewählten Kalenderdatei:\n\n\n"
               "Name und Inhalt:   Schulferien Bayern\n\nStand der letzten Änderung:   14.03.2025\n\n"
               "Anzahl der enthaltenen Events:   1 Event\n\n\nAchtung: "_w1252),
         980, 680, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, yes},
        {"askExportPrivateDetails", [] { return askExportPrivateDetails(2, false); }, {{}},
         "  " + storeText(159) + "  " + storeText(160),
         w1252("Sie möchten selektierte Events exportieren, aber Sie haben die Anzeige verborgener Events "
               "aktiviert. Damit würden auch verborgene Events mit exportiert.\n\n"_w1252),
         900, 620, MsgBoxForm::Message,
         {{"KEINE Event-Details", yes}, {"AUCH Event-Details", no}, {"Export Abbrechen", button3}}, true, "",
         nullptr, false, closed},
        {"showUidInfo", showUidInfo, {{yes}}, w1252("Information über die Felder \"UID\" und \"EXTUID\""_w1252),
         "Die UID ist ein eindeutiger Bezeichner, der ein Event eindeutig von anderen unterscheidbar macht.", 970,
         725, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, yes},
        {"showHighlightOptionNoEffectHint", showHighlightOptionNoEffectHint, {{no, true}},
         w1252("Ihre Aktion wird zunächst keine sichtbaren Auswirkungen haben"_w1252),
         w1252("Ihre Aktion wird zunächst keine sichtbaren Auswirkungen haben!"_w1252), 980, 625,
         MsgBoxForm::YesNoCheckBox, {{"       OK       ", yes}, {" Hervorhebungen wieder anzeigen ", no}}, true,
         "Diese Meldung nicht mehr zeigen", &doShowHighlightOffHint, false, no},
        {"askShowGreyedEventsAfterInput", askShowGreyedEventsAfterInput, {{yes}},
         w1252("Event wird zunächst nicht sichtbar sein"_w1252),
         w1252("Das soeben eingegebene oder bearbeitete Event wird zunächst nicht sichtbar sein!"_w1252), 800, 560,
         MsgBoxForm::YesNoCheckBox,
         {{" JA, ausgegraute Events anzeigen", yes}, {w1252(" NEIN, Option unverändert lassen"_w1252), no}}, false,
         "", &scratchHintFlag, true, yes},
        {"showAlarmDialogInfo", showAlarmDialogInfo, {{yes}, {yes}, {yes}}, "Hinweise zum Erinnerungsdialog, Teil 2",
         w1252("Hinweis 6: Wenn Sie direkt vom Erinnerungsdialog aus über den Button \"Bearbeiten\" "_w1252), 980,
         735, MsgBoxForm::YesNoCheckBox, {{"      OK        ", yes}}, false, "", &scratchHintFlag, true, yes},
        {"showLeadTimeTooLongMsg", [] { return showLeadTimeTooLongMsg(13, 12, PRESPAN_UNIT_MONTH); }, {{yes}},
         applicationNameStr,
         w1252("Die Erinnerungs-Vorlaufzeit darf maximal 12 Monate betragen!\n\nDer neue Eingabewert von 13 "
               "Monaten überschreitet diese Grenze.\nDer bisherige Wert wird daher beibehalten."_w1252),
         640, 427, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, yes},
        {"showDstAmbiguousOrDeadTimeMsg",
         [] { return showDstAmbiguousOrDeadTimeMsg({"2:30", "30.03.2025", "2:00 - 3:00"}, 1); },
         {{yes}}, w1252("Das Event beginnt oder endet in \"toter Zeit\" während Zeitumschaltung"_w1252),
         "Dieser Computer wird in einer Zeitzone mit Sommer-Winterzeit-Umschaltung betrieben.\n", 960, 675,
         MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, yes},
        {"showMonthlySeriesMonthEndHint",
         [] {
             // Selects the wording that puts part events on the last day of the month; with the
             // option off the text speaks of part events that are not visible, and the expected
             // start would not match.
             CfgVars::doPlaceMonthlySerEvtOnLastOfMon = true;
             return showMonthlySeriesMonthEndHint();
         },
         {{yes, true}}, "Hinweis zu monatlichen Serienterminen am Ende eines Monats",
         "Zandrel ist aktuell so konfiguriert, dass Teiltermine dieses Serientermins in Monaten mit weniger Tagen "
         "als der Tag dieses Termins auf den Letzten des Monats gelegt werden.\n\n",
         900, 600, MsgBoxForm::YesNoCheckBox, {{" OK ", yes}, {"Abbrechen", no}}, true,
         "Diesen Hinweis nicht mehr zeigen", &CfgVars::doShowDlgToSerAppsOnEndOfMon, false, yes},
        {"askReshowAllHintDialogs, question", askReshowAllHintDialogs, {{no}},
         w1252("Anzeige-Optionen für Hinweis-Dialoge zurücksetzen"_w1252),
         w1252("Möchten Sie ab jetzt alle Hinweis-Dialoge wieder anzeigen,\n"_w1252), 700, 500,
         MsgBoxForm::YesNoCheckBox, {{"  Hinweis-Dialoge wieder anzeigen  ", yes}, {"Abbrechen", no}}, true, "",
         &scratchHintFlag, true, no},
        {"askReshowAllHintDialogs, thanks", askReshowAllHintDialogs, {{yes}, {yes}}, applicationNameStr,
         w1252("Danke für Ihre Eingabe!\n\nJeder Hinweis-Dialog wird jetzt solange wieder angezeigt,\nbis Sie ihn "
               "erneut abwählen."_w1252),
         600, 400, MsgBoxForm::Message, {{"", yes}}, false, "", nullptr, false, yes},
        {"showCalFileCheckHintOnInit", none(showCalFileCheckHintOnInit), {{yes, true}}, storeText(280),
         storeText(281) + storeText(282), 1050, 800, MsgBoxForm::YesNoCheckBox, {{"      OK      ", yes}}, false,
         storeText(301), &CfgVars::doShowCalFileCheckHintOnInit, false, 0},
        {"showCalFileProbeNotice", none([] { showCalFileProbeNotice("/home/anna/Kalender.qzv", ""); }), {{yes}},
         applicationNameStr, storeText(302) + " \"/home/anna/Kalender.qzv\"" + storeText(303), 900, 520,
         MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, 0},
        {"showHighResMonitorOptionInfo", showHighResMonitorOptionInfo, {{yes}},
         w1252("   Hinweise zur Option \"Monitor als hochauflösend mit hoher Pixeldichte behandeln\""_w1252),
         w1252("ACHTUNG: DIESE OPTION HAT AUSWIRKUNGEN AUF DIE SCHRIFTGRÖßE IN HINWEISDIALOGEN!\n\n"_w1252), 1150,
         1000, MsgBoxForm::Message, okAndCancel, true, "", nullptr, false, yes},
    };

    for (const CatalogueRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting from true lets a false afterwards prove that this call cleared it. It also
        // undoes earlier rows: the first askImportMode row leaves doShowFirstImportModeDlgPage
        // false, and the second needs part 1 to appear again to use up its {yes}.
        if (row.boundSetting != nullptr)
            *row.boundSetting = true;
        // All answers go in before the call, since a function with several boxes asks for them one
        // after the other without returning in between.
        for (const ScriptedAnswer& answer : row.answers)
            queue(answer);
        // The list is not cleared between rows, because the check of all texts at the end needs
        // every box.
        const std::size_t shownBefore = boxes.shown().size();

        EXPECT_EQ(row.call(), row.result);

        // Ends the whole test on a wrong count. A box too few would leave an answer in the queue
        // and shift the answers of the rows after it, and with none at all back() could return the
        // box of an earlier row. showAlarmDialogInfo with three answers has to add exactly three
        // boxes.
        ASSERT_EQ(boxes.shown().size(), shownBefore + row.answers.size());
        const platform::MsgBoxDesc& box = boxes.shown().back();
        EXPECT_EQ(box.title, row.title);
        // substr cuts at the end of a shorter text instead of failing, so such a box gives a plain
        // mismatch with both strings in the message.
        EXPECT_EQ(box.text.substr(0, row.textStart.size()), row.textStart);
        EXPECT_EQ(box.width, row.width);
        EXPECT_EQ(box.height, row.height);
        EXPECT_EQ(box.form, row.form);
        // Both lists have the same length past this point, which the indexed loop relies on.
        ASSERT_EQ(box.buttons.size(), row.buttons.size());
        for (std::size_t i = 0; i < row.buttons.size(); ++i) {
            EXPECT_EQ(box.buttons[i].text, row.buttons[i].text) << "button " << i + 1;
            // Text and code are compared apart, so that the right label on the wrong code is
            // noticed; the two start mode buttons, for instance, would then swap their effect.
            EXPECT_EQ(box.buttons[i].code, row.buttons[i].code) << "button " << i + 1;
        }
        EXPECT_EQ(box.canClose, row.canClose);
        EXPECT_EQ(box.checkBoxText, row.checkBox);
        // Also holds for rows answered with a tick, because checkBoxTicked is the state the box
        // was opened with and not the user's answer.
        if (!row.checkBox.empty()) {
            EXPECT_FALSE(box.checkBoxTicked) << "a shown hint starts with its box unticked";
        }
        if (row.boundSetting != nullptr) {
            EXPECT_EQ(*row.boundSetting, row.settingAfter);
        }
    }
    EXPECT_EQ(demoInsertions, 0) << "\"  NEIN  \" inserts no demo events";

    // Every box the catalogue showed speaks of the Linux desktop, in all its texts.
    for (const platform::MsgBoxDesc& box : boxes.shown()) {
        // Goes over the first boxes of functions with several boxes too, whose texts the row
        // checks do not look at. Title, text, tick box and button labels are gathered in one list,
        // so a single loop covers a box with any number of buttons.
        std::vector<std::string> texts{box.title, box.text, box.checkBoxText};
        for (const MsgBoxButton& button : box.buttons)
            texts.push_back(button.text);
        // An empty list is the expected result; comparing with it, rather than testing for
        // emptiness, makes a failure name the words found.
        for (const std::string& text : texts)
            EXPECT_EQ(windowsWordsIn(text), std::vector<std::string>{}) << text;
    }
}

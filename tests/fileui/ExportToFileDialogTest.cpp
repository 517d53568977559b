/*
 * Tests the export file dialog, from the pure rules that preset and enable its option boxes to the
 * running dialog with its type list, folders, file names and warnings. The rule tests compare
 * returned values with tables. The others register an action with whenShown, then open the dialog
 * modally, and the action operates the widgets as a user would and ends the dialog. The options
 * live in global settings that the dialog reads and writes, so the fixture gives them known values
 * before each test and keeps the earlier ones for restoring.
 */
#include "fileui/ExportToFileDialog.h"

#include "common/ForeignPathNames.h"
#include "common/FileDialogListing.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedEnv.h"
#include "common/ScopedTempDir.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "dialogs/ModalDriver.h"
#include "fileformats/ExportFileTypes.h"
#include "fileformats/ExportState.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "qtplatform/QtFileChooser.h"
#include "settings/CfgVars.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

// The settings member is initialised before the constructor's body runs, so it sees the values as
// they stood before the body overwrites them. A further global that a test changes through the
// dialog belongs in that list too, as addEndTimeNum does, which the body leaves alone.
class ExportPanel : public ::testing::Test {
protected:
    ExportPanel()
    {
        CfgVars::doAllowSpecFeatureExpTrView = true;
        CfgVars::doAllowSpecFeatureExpTrSel = false;
        CfgVars::doExportWeekdayTextCsv = true;
        CfgVars::exportSerTypeTrSel = 1;
        CfgVars::doExportAllJsonFlds = true;
        CfgVars::doAddEndTimeToEvtsWithoutItAtIcalExport = true;
        CfgVars::addEndTimeUnit = 1;
        CfgVars::doIcalExportExtUidAsUid = true;
        doNotExportReminders = false;
    }

    RestoreOnExit<bool, bool, bool, int, bool, bool, int, int, bool, bool> settings{
        CfgVars::doAllowSpecFeatureExpTrView, CfgVars::doAllowSpecFeatureExpTrSel, CfgVars::doExportWeekdayTextCsv,
        CfgVars::exportSerTypeTrSel,          CfgVars::doExportAllJsonFlds,
        CfgVars::doAddEndTimeToEvtsWithoutItAtIcalExport,
        CfgVars::addEndTimeUnit,              CfgVars::addEndTimeNum,    doNotExportReminders,
        CfgVars::doIcalExportExtUidAsUid};
    // Takes the place of real message boxes: it answers from a queue and records what was shown,
    // so a warning does not stop a test.
    ScriptedMsgBoxPresenter boxes;
};

// The expected values follow no single rule, so the table spells them out. For kind 1 the series
// choice is 2 except with type 4, where it is 1; for kind 2 it is 1 except with type 0, where it
// is 2. A change for one pair should therefore alter one row only.
TEST_F(ExportPanel, PresetsFollowTheKindAndTheType)
{
    struct Case {
        int kind;
        int type;
        ExportPanelPreset preset;
    };
    // Series radios, weekday box, view-data box enabled; series choice; view data; weekday.
    const Case cases[] = {
        {0, 0, {true, false, false, 2, true, false}},  {3, 0, {true, false, false, 2, true, false}},
        {0, 1, {false, true, false, 1, false, false}}, {0, 2, {false, true, false, 1, true, true}},
        {3, 3, {true, false, true, 2, true, false}},   {0, 4, {false, true, true, 1, true, true}},
        {1, 0, {false, false, false, 2, false, false}}, {1, 3, {false, false, false, 2, false, false}},
        {1, 1, {false, true, false, 2, false, true}},  {1, 2, {false, true, false, 2, false, true}},
        {1, 4, {false, true, true, 1, false, true}},   {2, 0, {true, false, false, 2, false, false}},
        {2, 1, {false, true, false, 1, false, true}},  {2, 2, {false, true, false, 1, false, true}},
        {2, 3, {true, false, true, 1, false, false}},  {2, 4, {false, true, true, 1, false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exportPanelPreset(c.kind, c.type), c.preset) << "kind " << c.kind << ", type " << c.type;
}

TEST_F(ExportPanel, TheTypeRulesSetTheBoxes)
{
    struct Case {
        int type;
        bool viewDataEnabled;
        bool weekdayEnabled;
        bool remindersEnabled;
        bool allJsonEnabled;
        bool icalOnly;
    };
    // The preset allows and checks everything, so a box found disabled or unchecked below is the
    // work of the type's rule alone.
    const ExportPanelPreset preset{true, true, true, 2, true, true};
    for (const Case c : {Case{QZV_EXPTYPE, false, false, true, true, false}, Case{CSV_EXPTYPE, true, true, false, false, false},
                         Case{ICAL_EXPTYPE, true, false, true, false, true}, Case{HTML_EXPTYPE, true, true, false, false, false}}) {
        SCOPED_TRACE(c.type);
        const ExportPanelControls panel = exportPanelControls(c.type, preset);
        EXPECT_EQ(panel.of(EXP_VIEWDATA_CTRLID).enabled, c.viewDataEnabled);
        // The column for enabled serves for the check mark as well: the preset asks for view data,
        // so the mark is lost only where the type disables the box, as for QZV_EXPTYPE.
        EXPECT_EQ(panel.of(EXP_VIEWDATA_CTRLID).checked, c.viewDataEnabled);
        EXPECT_EQ(panel.of(EXP_WEEKDAY_CTRLID).enabled, c.weekdayEnabled);
        // The fixture sets doNotExportReminders to false, so the box is checked for the types that
        // can carry reminders and unchecked for the others.
        EXPECT_EQ(panel.of(EXP_REMINDERS_CTRLID).checked, c.remindersEnabled);
        EXPECT_EQ(panel.of(EXP_ALLJSON_CTRLID).enabled, c.allJsonEnabled);
        for (const int id : {EXP_WHOLEDAY_CTRLID, EXP_ENDTIME_CTRLID, EXP_ENDNUM_CTRLID, EXP_EXTUID_CTRLID})
            EXPECT_EQ(panel.of(id).enabled, c.icalOnly) << id;
        EXPECT_EQ(panel.endTimeNote.empty(), !c.icalOnly);
        EXPECT_TRUE(panel.of(EXP_EXTUID_CTRLID).checked) << "shows its setting, also while disabled";
    }
}

// A dialog of the export kind i_kind preset for type i_type, shown until i_action ends it.
int runDialog(int i_kind, int i_type, std::function<void(ExportToFileDialog&)> i_action)
{
    // Declared before the dialog, the folder outlives it and is there for as long as the dialog
    // may list it.
    const ScopedTempDir folder;
    ExportToFileDialog dialog("*." + exportTypeExtension(i_type),
                              fromFsPath(folder / ("Termine." + exportTypeExtension(i_type))),
                              exportFileFilterText(i_kind));
    // Filter entries are numbered from 1 and export types from 0, hence the added 1.
    dialog.selectFilterEntry(i_type + 1);
    dialog.updateForType(i_kind, i_type);
    // The action has to be registered first, because doModal returns only after the dialog has
    // ended. Each action must therefore finish with a command that ends the dialog.
    whenShown<ExportToFileDialog>(std::move(i_action));
    return dialog.doModal();
}

bool isEnabled(ExportToFileDialog& i_dialog, int i_id)
{
    return i_dialog.ctrl(i_id)->isEnabled();
}

// Starts from a type with the opposite box states, so the checks after the switch cannot pass on
// what was there before.
TEST_F(ExportPanel, SwitchingToTheCalendarDataFileFollowsItsRules)
{
    runDialog(ALL_SHOWN_EXPTRG, TXT_EXPTYPE, [](ExportToFileDialog& io_dialog) {
        EXPECT_TRUE(isEnabled(io_dialog, EXP_WEEKDAY_CTRLID));
        EXPECT_FALSE(isEnabled(io_dialog, EXP_REMINDERS_CTRLID));
        // The user picks the first entry of the type list.
        QFileDialog& files = io_dialog.getFileDialog();
        // The type list is a child of Qt's own file dialog and is reached by its object name,
        // which exists only while the dialog is not the platform's native one.
        auto* types = files.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        types->setCurrentIndex(0);
        // Qt sends activated and textActivated only for a choice made by the user, not for
        // setCurrentIndex, so the test emits them itself.
        emit types->activated(0);
        emit types->textActivated(types->itemText(0));
        EXPECT_EQ(io_dialog.getChosenType(), QZV_EXPTYPE);
        EXPECT_EQ(files.defaultSuffix(), QStringLiteral("qzv"));
        EXPECT_FALSE(isEnabled(io_dialog, EXP_VIEWDATA_CTRLID));
        EXPECT_FALSE(io_dialog.isCtrlChecked(EXP_VIEWDATA_CTRLID));
        EXPECT_FALSE(isEnabled(io_dialog, EXP_WEEKDAY_CTRLID));
        EXPECT_TRUE(isEnabled(io_dialog, EXP_REMINDERS_CTRLID));
        EXPECT_TRUE(io_dialog.isCtrlChecked(EXP_REMINDERS_CTRLID));
        EXPECT_TRUE(isEnabled(io_dialog, EXP_ALLJSON_CTRLID));
        EXPECT_TRUE(io_dialog.isCtrlChecked(EXP_ALLJSON_CTRLID));
        io_dialog.command(ui::IDCANCEL_DLGRESULT);
    });
}

// With iCal, choosing single events brings up a question. Yes takes the choice back to the series
// (2), No keeps single events (1), and the series button has to agree with the choice either way.
TEST_F(ExportPanel, SingleEventsForICalAskFirst)
{
    struct Case {
        int answer;
        int seriesChoice;
    };
    for (const Case c : {Case{IDYES_MBRESULT, 2}, Case{IDNO_MBRESULT, 1}}) {
        // Queued before the dialog opens, because the question appears inside click() and needs
        // its answer at once.
        boxes.queueAnswer(c.answer);
        int choice = 0;
        runDialog(ALL_SHOWN_EXPTRG, ICAL_EXPTYPE, [&choice](ExportToFileDialog& io_dialog) {
            static_cast<QAbstractButton*>(io_dialog.ctrl(EXP_SINGLE_CTRLID))->click();
            choice = io_dialog.getSeriesChoice();
            EXPECT_EQ(io_dialog.isCtrlChecked(EXP_SERIES_CTRLID), choice == 2);
            io_dialog.command(ui::IDCANCEL_DLGRESULT);
        });
        EXPECT_EQ(choice, c.seriesChoice);
        // The boxes add up over both rounds, so the last one is the one from this round.
        EXPECT_EQ(boxes.shown().back().title, "Export-Warnung");
    }
}

// The unit 5 has no entry in the list, which then shows no selection (index -1). Opening and
// cancelling must not write that -1 back over the setting.
TEST_F(ExportPanel, AnEndTimeUnitOfYearsSelectsNoUnit)
{
    CfgVars::addEndTimeUnit = 5;
    runDialog(ALL_SHOWN_EXPTRG, ICAL_EXPTYPE, [](ExportToFileDialog& io_dialog) {
        EXPECT_EQ(static_cast<QComboBox*>(io_dialog.ctrl(EXP_UNIT_CTRLID))->currentIndex(), -1);
        io_dialog.command(ui::IDCANCEL_DLGRESULT);
    });
    EXPECT_EQ(CfgVars::addEndTimeUnit, 5);
}

// The duration field takes a number of digits only and only while the setting can hold it.
TEST_F(ExportPanel, TheEndTimeFieldTakesOnlyNumbersTheSettingHolds)
{
    struct Case {
        const char* text;
        int taken;
    };
    // The limit is the largest 32-bit int: 2147483647 is taken, one more is refused. 4294967296
    // would become 0 if it were cut to 32 bits, so finding 7 there shows a refusal. An empty field
    // counts as 0.
    const Case cases[] = {
        {"42", 42},         {"", 0},           {"2147483647", 2147483647}, {"2147483648", 7},
        {"4294967296", 7}, {"123456789012", 7}, {"12a", 7},                {"-5", 7},
    };
    runDialog(ALL_SHOWN_EXPTRG, ICAL_EXPTYPE, [&cases](ExportToFileDialog& io_dialog) {
        auto* field = static_cast<QLineEdit*>(io_dialog.ctrl(EXP_ENDNUM_CTRLID));
        for (const Case& c : cases) {
            // Sets a known valid number first: a refused text leaves this 7 in the setting,
            // whatever the case before it did.
            field->setText(QStringLiteral("7"));
            field->setText(QString::fromLatin1(c.text));
            // Read while the dialog is still open, since the setting follows each change of the
            // text and does not wait for OK.
            EXPECT_EQ(CfgVars::addEndTimeNum, c.taken) << c.text;
        }
        io_dialog.command(ui::IDCANCEL_DLGRESULT);
    });
}

// Left edge at a quarter of the screen's width, half of it wide; the layout's least width wins
// on a screen too narrow for it.
TEST_F(ExportPanel, TheDialogSpansTheMiddleHalfOfTheScreen)
{
    const RestoreOnExit<int> screenWidth{screenWidthPx};
    // At 3000 the dialog starts at 750 and is 1500 wide, unless the layout needs more. At 1024 it
    // starts at 256, and the half, 512, gives way to the layout's minimum if that is larger; the
    // left edge stays at the quarter.
    for (const int width : {3000, 1024}) {
        screenWidthPx = width;
        runDialog(ALL_SHOWN_EXPTRG, ICAL_EXPTYPE, [width](ExportToFileDialog& io_dialog) {
            EXPECT_EQ(io_dialog.x(), width / 4);
            EXPECT_EQ(io_dialog.width(), std::max(width / 2, io_dialog.minimumSizeHint().width()));
            io_dialog.command(ui::IDCANCEL_DLGRESULT);
        });
    }
}

// The panel's boxes write their settings when clicked, so Cancel drops the export but not the
// options. The reminders box works the other way round from its setting: unchecking it makes
// doNotExportReminders true.
TEST_F(ExportPanel, OptionsChangedInThePanelStayAfterCancel)
{
    const int result = runDialog(SELECTED_EXPTRG, QZV_EXPTYPE, [](ExportToFileDialog& io_dialog) {
        static_cast<QAbstractButton*>(io_dialog.ctrl(EXP_ALLJSON_CTRLID))->click();
        static_cast<QAbstractButton*>(io_dialog.ctrl(EXP_REMINDERS_CTRLID))->click();
        io_dialog.command(ui::IDCANCEL_DLGRESULT);
    });
    EXPECT_EQ(result, ui::IDCANCEL_DLGRESULT);
    EXPECT_FALSE(CfgVars::doExportAllJsonFlds);
    EXPECT_TRUE(doNotExportReminders);
    // Turning the reminders off warns.
    ASSERT_EQ(boxes.shown().size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the beginning of the text.
    EXPECT_EQ(boxes.shown()[0].text.rfind("ACHTUNG WARNHINWEIS", 0), 0u);
}

// Without a file exported before, the dialog opens where files of the type went last, else in
// the home folder, not in the folder the program was started from; the chosen file's folder is
// the next one's.
TEST_F(ExportPanel, WithoutAnEarlierExportTheDialogOpensWhereTheTypeWentLastElseAtHome)
{
    const ScopedTempDir home;
    const ScopedTempDir exports;
    // HOME has to point to the test's folder before the first dialog is built, as the start folder
    // is already set after construction.
    const ScopedEnv homeVariable{"HOME", home.get().c_str()};
    // Only csv gets a remembered folder. The html dialog below must ignore it and fall back to
    // home, which shows that folders are kept by type.
    platform::rememberFileDialogFolder(exports / "Termine.csv");
    const auto folderShown = [](ExportToFileDialog& i_dialog) {
        return i_dialog.getFileDialog().directory().absolutePath().toStdString();
    };
    {
        ExportToFileDialog csv("*.csv", "", exportFileFilterText(ALL_SHOWN_EXPTRG));
        EXPECT_EQ(folderShown(csv), exports.get().string());
        ExportToFileDialog html("*.html", "", exportFileFilterText(ALL_SHOWN_EXPTRG));
        EXPECT_EQ(folderShown(html), home.get().string());
    }
    // The second half: an html export accepted in the exports folder must make that folder the
    // start for html, which had none until now.
    ExportToFileDialog dialog("*.html", "", exportFileFilterText(ALL_SHOWN_EXPTRG));
    dialog.selectFilterEntry(HTML_EXPTYPE + 1);
    dialog.updateForType(ALL_SHOWN_EXPTRG, HTML_EXPTYPE);
    whenShown<ExportToFileDialog>([&exports](ExportToFileDialog& io_dialog) {
        QFileDialog& files = io_dialog.getFileDialog();
        files.setDirectory(QString::fromStdString(exports.get().string()));
        files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("Kalender.html"));
        io_dialog.command(ui::IDOK_DLGRESULT);
    });
    ASSERT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
    EXPECT_EQ(platform::fileDialogStartFolder("html"), exports.get());
}

// The first export proposes no name: Enter without one, and without a folder chosen in the list,
// says what is missing and keeps the dialog open; with a folder chosen it goes into that folder;
// with a name typed, Enter saves under it.
TEST_F(ExportPanel, EnterWithoutAFileNameSaysWhatIsMissing)
{
    const ScopedTempDir folder;
    std::filesystem::create_directories(folder / "Archiv");
    // Remembering a csv file here makes the dialog open in the test's folder, with no file name
    // proposed.
    platform::rememberFileDialogFolder(folder / "Alt.csv");
    ExportToFileDialog dialog("*.csv", "", exportFileFilterText(ALL_SHOWN_EXPTRG));
    dialog.selectFilterEntry(CSV_EXPTYPE + 1);
    dialog.updateForType(ALL_SHOWN_EXPTRG, CSV_EXPTYPE);
    // Both values are taken in the middle of the action and checked after doModal, when the later
    // steps have already changed the dialog.
    bool stayedOpen = false;
    std::size_t boxesBeforeTheFolder = 0;
    whenShown<ExportToFileDialog>([this, &stayedOpen, &boxesBeforeTheFolder](ExportToFileDialog& io_dialog) {
        QFileDialog& files = io_dialog.getFileDialog();
        auto* name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(name->text().isEmpty());
        QTest::keyClick(name, Qt::Key_Return);
        stayedOpen = io_dialog.isVisible();
        boxesBeforeTheFolder = boxes.shown().size();

        // Qt's file model fills in the background, so the list has to show Archiv before its first
        // row can be selected.
        ASSERT_EQ(fileDialogListing(files, {"Archiv"}), std::vector<std::string>{"Archiv"});
        auto* list = files.findChild<QListView*>(QStringLiteral("listView"));
        // The model holds the whole file tree; row 0 means Archiv only below the list's root
        // index.
        list->setCurrentIndex(list->model()->index(0, 0, list->rootIndex()));
        // The name is still empty, but now a folder is selected: Enter opens it and must show no
        // further box.
        QTest::keyClick(name, Qt::Key_Return);

        QTest::keyClicks(name, QStringLiteral("Termine"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(boxesBeforeTheFolder, 1u);
    // Still the one box from the first Enter, so neither entering the folder nor saving brought up
    // another.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Bitte geben Sie einen gültigen Dateinamen ein!"_w1252);
    // The path shows both effects: Archiv was entered, and the typed name Termine received the
    // ending .csv.
    EXPECT_EQ(dialog.getPathName(), (folder / "Archiv" / "Termine.csv").string());
}

// The export goes to the file typed in a folder whose name has characters Windows-1252 lacks:
// the dialog names that very file.
TEST_F(ExportPanel, AFolderNamedWithCharactersWindows1252LacksIsTheExportsFolder)
{
    // Folder and file both carry the foreign name, so each part of the path has to survive the way
    // through the dialog.
    const ScopedTempDir exports;
    for (const std::string_view name : foreignPathNames) {
        SCOPED_TRACE(std::string(name));
        const std::filesystem::path folder = exports.get() / name;
        std::filesystem::create_directories(folder);
        ExportToFileDialog dialog("*.csv", "", exportFileFilterText(ALL_SHOWN_EXPTRG));
        dialog.selectFilterEntry(CSV_EXPTYPE + 1);
        dialog.updateForType(ALL_SHOWN_EXPTRG, CSV_EXPTYPE);
        whenShown<ExportToFileDialog>([&folder, name](ExportToFileDialog& io_dialog) {
            QFileDialog& files = io_dialog.getFileDialog();
            files.setDirectory(QString::fromStdString(folder.string()));
            files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QString::fromStdString(std::string(name) + ".csv"));
            io_dialog.command(ui::IDOK_DLGRESULT);
        });
        ASSERT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
        // getPathName returns the program's own text form of the path. toFsPath turns it back, and
        // the comparison is made between file system paths.
        EXPECT_EQ(toFsPath(dialog.getPathName()), folder / (std::string(name) + ".csv"));
    }
}

// The file list shows the files of the type chosen, for a type of two endings as well.
TEST_F(ExportPanel, TheFileListShowsTheFilesOfTheChosenType)
{
    const ScopedTempDir dir;
    for (const char* name : {"Kalender.htm", "Kalender.html", "Termine.ics", "Termine.csv"})
        std::ofstream(dir / name) << "x";
    // Each list names just the files of its type, so a file of another type showing up fails the
    // case. HTML has to show both .htm and .html.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {ICAL_EXPTYPE, {"Termine.ics"}},
        {CSV_EXPTYPE, {"Termine.csv"}},
        {HTML_EXPTYPE, {"Kalender.htm", "Kalender.html"}},
    };
    for (const auto& [type, listed] : cases) {
        // No file named Neu exists; the path only makes the dialog open in dir.
        ExportToFileDialog dialog("*." + exportTypeExtension(type), fromFsPath(dir / "Neu"),
                                  exportFileFilterText(ALL_SHOWN_EXPTRG));
        // updateForType is not called here: selecting the filter entry has to be enough to change
        // the list.
        dialog.selectFilterEntry(type + 1);
        EXPECT_EQ(fileDialogListing(dialog.getFileDialog(), listed), listed) << type;
    }
}

// Saves a picture of the panel for the two types whose boxes differ the most in what they enable:
// all JSON fields for one, the iCal options for the other.
TEST_F(ExportPanel, RendersForTheCalendarDataFileAndICal)
{
    for (const auto& [type, name] : {std::pair{QZV_EXPTYPE, "ExportToFileDialog-qzv"},
                                     std::pair{ICAL_EXPTYPE, "ExportToFileDialog-ical"}}) {
        runDialog(ALL_SHOWN_EXPTRG, type, [name](ExportToFileDialog& io_dialog) {
            // The picture is taken before the cancel command, while the dialog is still shown.
            saveRender(io_dialog, name);
            io_dialog.command(ui::IDCANCEL_DLGRESULT);
        });
    }
}

}  // namespace

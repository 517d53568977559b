/*
 * Runs the save dialog for exports: Qt's file dialog sits embedded above a panel of option
 * controls. The constructor builds the controls before it wires them, as the wiring looks them up
 * by id. updateForType stores the kind and type, loads the preset values and, once onInitDialog
 * has set isPanelReady, refreshes the panel. Clicks change either a shared setting or a member
 * that the getters hand out after doModal. OK goes through the embedded dialog, whose finished
 * signal closes the whole window in onFileDialogFinished.
 */
#include "fileui/ExportToFileDialog.h"

#include "foundation/FileSystemNames.h"
#include "messages/FileNameHint.h"
#include "qtplatform/GermanFileColumns.h"
#include "messages/InfoHints.h"
#include "messages/ScratchHintFlag.h"
#include "fileformats/ExportFileTypes.h"
#include "fileformats/ExportState.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/UsrError.h"
#include "foundation/textstore/StringMgr.h"
#include "qtplatform/QtFileChooser.h"
#include "qtplatform/UiText.h"
#include "settings/CfgVars.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>
#include <limits>

namespace {

// Indexed by the export kind, 0 to 3; the text numbers are not in ascending order, so the
// positions matter.
constexpr int titleTextNums[] = {898, 901, 900, 899};

// Keeps the order of the filter text, on which selectFilterEntry and onTypeChange rely: both work
// with an entry's position in the list.
QStringList qtNameFilters(const std::string& i_filter)
{
    QStringList filters;
    for (const platform::FileFilter& filter : parseFileFilterText(i_filter))
        filters << platform::qtNameFilter(filter);
    return filters;
}

constexpr std::string_view reminderWarning =
    "ACHTUNG WARNHINWEIS:\n\n"
    "In den exportierten Daten sind nun keine Erinnerungen mehr aktiv!\n"
    "Das ist manchmal sinnvoll vor der Veröffentlichung oder vor der Weitergabe von Termindaten an Dritte.\n\n"
    "Wenn Sie aber die so exportierten Termindaten in eine andere Terminplanungs-Applikation hinein importieren, "
    "so könnte dies auch dazu führen, dass Sie dort Termine verpassen, weil Sie nicht mehr daran erinnert werden!\n\n"
    "Daher bleibt die von Ihnen abgewählte Einstellung \"Erinnerungen mit exportieren\" - anders als viele "
    "sonstigen Einstellungen - nur temporär bis zum Verlassen des Programms erhalten. Ab dem nächsten "
    "Programmstart werden Erinnerungen zunächst wieder mit exportiert, es sei denn Sie wählen die Option erneut "
    "ab.\n\n"
    "Wenn Sie den Export der Erinnerungen dagegen nur versehentlich deaktiviert haben, so können Sie ihn durch "
    "erneutes Anklicken jederzeit wieder aktivieren."_w1252;

// The question ends in a choice between the two button labels that warnSeriesAsSingleEvents passes
// along, so text and labels have to be changed together.
constexpr std::string_view seriesWarning =
    "Wollen Sie wirklich IM ICAL-Format Terminserien als Einzeltermine exportieren? "
    "Die Einzeltermine einer Serie bekommen dann alle eine eigene UID und sind - außer am gleichen Betreff - "
    "im ICAL-File nicht mehr als Teiltermine eines Serientermins erkennbar.\n\n"
    "Üblicherweise werden Terminserie im ICAL-Format als ein einzelner Serientermin mit Wiederholungsregel "
    "gespeichert. Wir raten Ihnen daher, insbesondere wenn Sie die exportierten Events in einer anderen "
    "PC-Software, einer Smartphone-App oder einem Web-Kalender weiterverwenden wollen, den Export als Terminserie "
    "zu wählen.\n\n"
    "Aber auch andere Gründe, wie die deutlich geringere Dateigröße sprechen für den Export als Terminserie.\n\n"
    "Nach dieser Hintergrundinformation:\n"
    "Wie wollen Sie die auszugebenden Serientermine exportieren?"_w1252;

// The save dialog, which says what is missing where Qt's would stay silent: asked to save with
// no name typed and no entry of the list chosen, it would only stay in the folder shown.
class ExportFileChooser final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // With nothing typed or chosen, Qt's dialog can report the shown folder itself as the
        // selection, so a first entry equal to directory() counts as no name.
        const QStringList chosen = selectedFiles();
        if (chosen.isEmpty() || QDir(chosen.constFirst()) == directory()) {
            showEnterValidFileNameMsg();
            return;
        }
        QFileDialog::accept();
    }
};

}  // namespace

// The file dialog gets this window as its parent, so Qt deletes it along with the window. The
// type-dependent values are not set here; they come with updateForType.
ExportToFileDialog::ExportToFileDialog(const std::string& i_defaultExtText, const std::string& i_proposedName,
                                       const std::string& i_filter)
    : fileDialog(new ExportFileChooser(this))
{
    // A QFileDialog is a window of its own by default; the plain widget flag lets it sit in the
    // layout. The desktop's native dialog could not be embedded, hence the option after it.
    fileDialog->setWindowFlags(Qt::Widget);
    fileDialog->setOption(QFileDialog::DontUseNativeDialog);
    platform::showFileColumnsInGerman(*fileDialog);
    fileDialog->setAcceptMode(QFileDialog::AcceptSave);
    fileDialog->setFileMode(QFileDialog::AnyFile);
    fileDialog->setNameFilters(qtNameFilters(i_filter));
    // "*.txt" becomes "txt", while a text without the leading "*." is taken as it is. Qt appends
    // this suffix to a typed name that has none.
    const std::string extension = i_defaultExtText.starts_with("*.") ? i_defaultExtText.substr(2) : i_defaultExtText;
    fileDialog->setDefaultSuffix(ui::toQString(extension));
    // A proposed name with its folder opens there; without one, where files of the type went last.
    const QString proposedName = ui::toQString(i_proposedName);
    if (!proposedName.contains(QLatin1Char('/')))
        fileDialog->setDirectory(QString::fromStdString(platform::fileDialogStartFolder(extension).string()));
    if (!proposedName.isEmpty())
        fileDialog->selectFile(proposedName);
    auto* page = new QVBoxLayout(this);
    page->addWidget(fileDialog, 1);
    buildPanel();
    connectHandlers();
}

ExportToFileDialog::~ExportToFileDialog() = default;

// Creates the controls and registers each under its id. Their check marks, enabled states and the
// two variable texts are filled in later by applyPanel, the duration and its unit by onInitDialog.
void ExportToFileDialog::buildPanel()
{
    auto* panel = new QGroupBox(this);
    addCtrl(EXP_GROUP_CTRLID, panel);
    auto* grid = new QGridLayout(panel);
    // Registering the control under its id is what lets ctrl, onCommand and the setCtrl calls find
    // it; a control placed in the grid alone would stay out of their reach.
    const auto add = [this, panel, grid](int i_id, QWidget* i_ctrl, int i_row, int i_column, int i_span = 1) {
        i_ctrl->setParent(panel);
        addCtrl(i_id, i_ctrl);
        grid->addWidget(i_ctrl, i_row, i_column, 1, i_span);
    };
    const auto text = [](std::string_view i_text) { return ui::toQString(i_text); };
    add(EXP_SERIES_CTRLID,
        new QRadioButton(text("Alle Teil-Serientermine GEMEINSAM als TERMIN-SERIE mit Wiederholungs-Regel "
                              "exportieren (EMPFOHLEN)")),
        0, 0, 3);
    add(EXP_SINGLE_CTRLID, new QRadioButton(text(theStringMgr().getStr(895))), 1, 0, 3);
    add(EXP_WHOLEDAY_CTRLID,
        new QCheckBox(text("Termine ohne Uhrzeitangabe als ganztägig exportieren\n(sonst 00:00 Uhr, "
                           "ganz-/mehrtägige Termine immer)"_w1252)),
        2, 0, 3);
    add(EXP_ENDTIME_CTRLID,
        new QCheckBox(text("Enduhrzeit, wenn nicht vorhanden, bei ICAL-Export berechnen aus Startuhrzeit + "
                           "folgender Dauer (Vorgabe empfohlen): ")),
        3, 0);
    auto* endNum = new QLineEdit;
    // Room for about five digits plus 16 pixels for the frame and margins.
    endNum->setMaximumWidth(endNum->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    add(EXP_ENDNUM_CTRLID, endNum, 3, 1);
    unitList = new QComboBox;
    add(EXP_UNIT_CTRLID, unitList, 3, 2);
    add(EXP_ENDNOTE_CTRLID, new QLabel, 4, 0, 3);
    add(EXP_VIEWDATA_CTRLID,
        new QCheckBox(text("Ansichtsdaten wie Feiertage, Zeitumstellungen\nund Sonnenuntergänge mit exportieren,\n"
                           "sofern im Ansicht-Menü aktiviert"_w1252)),
        5, 0);
    add(EXP_WEEKDAY_CTRLID, new QCheckBox(text("Wochentag mit exportieren")), 5, 1, 2);
    add(EXP_REMINDERS_CTRLID, new QCheckBox(text("Erinnerungen mit exportieren")), 6, 0);
    add(EXP_ALLJSON_CTRLID, new QCheckBox(text("JSON-Felder auch schreiben, wenn Defaultwert (NICHT empfohlen)")), 6, 1,
        2);
    add(EXP_EXTUID_CTRLID,
        new QCheckBox(text("Wenn EXTUID vorhanden, bei ICAL-Export EXTUID als UID exportieren (empfohlen)")), 7, 0);
    add(EXP_UIDINFO_CTRLID, new QPushButton(text("Info zur UID/EXTUID")), 7, 1, 2);
    // Qt makes push buttons in a dialog auto-default, so without this the Enter key could open the
    // UID information instead of confirming.
    static_cast<QPushButton*>(ctrl(EXP_UIDINFO_CTRLID))->setAutoDefault(false);
    // The position in this list, 0 to 4, is the value stored in CfgVars::addEndTimeUnit, so a
    // changed order would give saved settings another meaning.
    for (const char* unit : {"Minuten", "Stunden", "Tage", "Wochen", "Monate"})
        unitList->addItem(QString::fromLatin1(unit));
    layout()->addWidget(panel);
}

// Has to run after buildPanel, since it looks up the controls by id and uses unitList.
void ExportToFileDialog::connectHandlers()
{
    // Flips the setting and then sets the box from it, so the box follows the setting. The handler
    // keeps a reference to the setting, so pass only variables that outlive the dialog, as the
    // CfgVars ones do.
    const auto toggle = [this](int i_id, bool& io_setting) {
        onCommand(i_id, [this, i_id, &io_setting] {
            io_setting = !io_setting;
            setCtrlChecked(i_id, io_setting);
            markSettingsChanged();
        });
    };
    onCommand(EXP_SINGLE_CTRLID, [this] { onSingleEventsClicked(); });
    onCommand(EXP_SERIES_CTRLID, [this] { seriesChoice = 2; });
    onCommand(EXP_UIDINFO_CTRLID, [] { showUidInfo(); });
    onCommand(EXP_WEEKDAY_CTRLID, [this] { onWeekdayClicked(); });
    onCommand(EXP_VIEWDATA_CTRLID, [this] { onViewDataClicked(); });
    onCommand(EXP_REMINDERS_CTRLID, [this] { onRemindersClicked(); });
    toggle(EXP_ALLJSON_CTRLID, CfgVars::doExportAllJsonFlds);
    toggle(EXP_WHOLEDAY_CTRLID, CfgVars::doExportEvtsWithoutTimeAsWholeDay);
    toggle(EXP_EXTUID_CTRLID, CfgVars::doIcalExportExtUidAsUid);
    onCommand(EXP_ENDTIME_CTRLID, [this] { onEndTimeClicked(); });
    connect(static_cast<QLineEdit*>(ctrl(EXP_ENDNUM_CTRLID)), &QLineEdit::textChanged, this,
            [this] { onEndNumChanged(); });
    // Qt sends activated for a choice by the user but not for setCurrentIndex, so filling the list
    // in onInitDialog does not mark the settings as changed.
    connect(unitList, &QComboBox::activated, this, [](int i_index) {
        CfgVars::addEndTimeUnit = i_index;
        markSettingsChanged();
    });
    connect(fileDialog, &QFileDialog::filterSelected, this, [this](const QString& i_filter) { onTypeChange(i_filter); });
    connect(fileDialog, &QFileDialog::finished, this, [this](int i_result) { onFileDialogFinished(i_result); });
}

// Entries count from 1: entry 3 selects filters[2]. An entry of 0 or beyond the list leaves the
// selection as it is.
void ExportToFileDialog::selectFilterEntry(int i_entry)
{
    const QStringList filters = fileDialog->nameFilters();
    if (i_entry >= 1 && i_entry <= filters.size())
        fileDialog->selectNameFilter(filters[i_entry - 1]);
}

// Loads the presets of a kind and type, which replaces the series, view data and weekday choices
// made in the dialog so far. A kind outside 0 to 3 keeps the earlier title.
void ExportToFileDialog::updateForType(int i_kind, int i_type)
{
    exportKind = i_kind;
    fileType = i_type;
    lastType = i_type;
    if (i_kind >= 0 && i_kind <= 3)
        titleText = theStringMgr().getStr(titleTextNums[i_kind]);
    setWindowTitle(ui::toQString(titleText));
    preset = exportPanelPreset(i_kind, i_type);
    seriesChoice = preset.seriesChoice;
    viewDataValue = preset.viewData;
    weekdayValue = preset.weekday;
    fileDialog->setDefaultSuffix(ui::toQString(exportTypeExtension(i_type)));
    // Before onInitDialog the values are just stored; onInitDialog then applies them itself.
    if (isPanelReady)
        applyPanel();
}

// Works from fileType and preset, so updateForType has to set both first. Calling it again
// discards check marks that differ from the preset's rules.
void ExportToFileDialog::applyPanel()
{
    const ExportPanelControls panel = exportPanelControls(fileType, preset);
    for (const PanelCtrlState& state : panel.ctrls) {
        enableCtrl(state.id, state.enabled);
        // The list can also name controls that have no check mark, such as the number field or the
        // unit list; those are merely enabled or disabled.
        if (qobject_cast<QAbstractButton*>(ctrl(state.id)) != nullptr)
            setCtrlChecked(state.id, state.checked);
    }
    setCtrlText(EXP_SINGLE_CTRLID, panel.singleEventsCaption);
    setCtrlText(EXP_ENDNOTE_CTRLID, panel.endTimeNote);
}

void ExportToFileDialog::onInitDialog()
{
    ui::IdDialog::onInitDialog();
    setCtrlText(EXP_ENDNUM_CTRLID, intToStr(CfgVars::addEndTimeNum));
    // "Jahre" (5) is no entry of the list: nothing is selected then.
    const int unit = CfgVars::addEndTimeUnit;
    // An index of -1 clears the selection, so a stored unit outside the list is not shown as
    // another one, and the setting keeps its value.
    unitList->setCurrentIndex(unit >= 0 && unit < unitList->count() ? unit : -1);
    applyPanel();
    // Set last on purpose: filling the number field above sends textChanged, and onEndNumChanged
    // ignores it while this is false. Otherwise opening the dialog could already mark the settings
    // as changed.
    isPanelReady = true;
}

void ExportToFileDialog::showEvent(QShowEvent* i_event)
{
    ui::IdDialog::showEvent(i_event);
    // Once placed and laid out: the middle half of the screen's width, top and height as they are.
    resize(screenWidthPx / 2, height());
    // On a screen 1920 pixels wide the window is 960 wide and starts at 480, which leaves a
    // quarter of the screen free on each side.
    move(screenWidthPx / 4, y());
}

int ExportToFileDialog::doModal()
{
    return ui::IdDialog::doModal();
}

// Does not close the window itself. If the file dialog turns the name down, or the user declines
// to overwrite a file, no finished signal comes and the window stays open for another try.
void ExportToFileDialog::onOk()
{
    // Through the base, whose accept is public: the file dialog checks the name and asks before
    // it names an existing file.
    static_cast<QDialog*>(fileDialog)->accept();
}

// The common end of the embedded dialog, for saving and cancelling alike. On a cancel, or without
// a selected file, chosenPath is left untouched and the window ends with the cancel result.
void ExportToFileDialog::onFileDialogFinished(int i_result)
{
    if (i_result != QDialog::Accepted || fileDialog->selectedFiles().isEmpty()) {
        endDialog(ui::IDCANCEL_DLGRESULT);
        return;
    }
    const QString chosen = fileDialog->selectedFiles().constFirst();
    // The folder is remembered from the path as Qt gives it, while the caller gets the form
    // converted by fromFsPath.
    platform::rememberFileDialogFolder(std::filesystem::path(chosen.toStdString()));
    chosenPath = fromFsPath(chosen.toStdString());
    endDialog(ui::IDOK_DLGRESULT);
}

// For the kinds 0 to 3 the position in the filter list is itself the type number, so the filter
// text has to list the types in that order. For other kinds the type is HTML.
void ExportToFileDialog::onTypeChange(const QString& i_filter)
{
    const int index = static_cast<int>(fileDialog->nameFilters().indexOf(i_filter));
    const int type = exportKind >= 0 && exportKind <= 3 ? index : HTML_EXPTYPE;
    // Picking the entry that is already active must not run updateForType, as that would reset the
    // user's choices to the presets.
    if (type != lastType)
        updateForType(exportKind, type);
}

// The two labels stand in for yes and no, so a yes means that the series stay series.
int ExportToFileDialog::warnSeriesAsSingleEvents()
{
    return showYesNoDlgBoundToSetting("Export-Warnung", seriesWarning, 750, 560,
                                      " EXPORT ALS TERMINSERIE (empfohlen) ", " EXPORT ALS EINZELTERMINE ", true, true,
                                      "", scratchHintFlag, true, 2);
}

// Asks first for iCal alone; for the other types the click counts at once. seriesChoice is 2 for
// series and 1 for single events.
void ExportToFileDialog::onSingleEventsClicked()
{
    if (fileType == ICAL_EXPTYPE && warnSeriesAsSingleEvents() == IDYES_MBRESULT) {
        // The click has already moved the radio mark to single events, so both buttons are set
        // back to match the series choice that is kept.
        setCtrlChecked(EXP_SERIES_CTRLID, true);
        setCtrlChecked(EXP_SINGLE_CTRLID, false);
        seriesChoice = 2;
        return;
    }
    seriesChoice = 1;
}

void ExportToFileDialog::onWeekdayClicked()
{
    weekdayValue = !weekdayValue;
    // For QZV and iCal the choice holds for this dialog alone; for the other types it also becomes
    // the stored setting.
    if (fileType != QZV_EXPTYPE && fileType != ICAL_EXPTYPE) {
        CfgVars::doExportWeekdayTextCsv = weekdayValue;
        markSettingsChanged();
    }
    setCtrlChecked(EXP_WEEKDAY_CTRLID, weekdayValue);
}

// The value is stored per group of export kinds: the two kinds for shown events share one setting,
// selected events have their own, and for any other kind it stays in the dialog.
void ExportToFileDialog::onViewDataClicked()
{
    viewDataValue = isCtrlChecked(EXP_VIEWDATA_CTRLID);
    if (exportKind == ALL_SHOWN_EXPTRG || exportKind == SHOWN_IN_PERIOD_EXPTRG)
        CfgVars::doAllowSpecFeatureExpTrView = viewDataValue;
    else if (exportKind == SELECTED_EXPTRG)
        CfgVars::doAllowSpecFeatureExpTrSel = viewDataValue;
    markSettingsChanged();
    // The type has the last word on the box: QZV switches it off and disables it, iCal leaves it
    // enabled, and elsewhere the preset decides.
    if (fileType == QZV_EXPTYPE) {
        enableCtrl(EXP_VIEWDATA_CTRLID, false);
        viewDataValue = false;
    } else {
        enableCtrl(EXP_VIEWDATA_CTRLID, fileType == ICAL_EXPTYPE || preset.viewDataEnabled);
    }
    setCtrlChecked(EXP_VIEWDATA_CTRLID, viewDataValue);
}

// The variable is the negative of the caption, so the box shows its opposite. markSettingsChanged
// is left out because, as the warning tells the user, the choice lasts until the program ends. The
// warning comes when reminders are switched off, not when they come back.
void ExportToFileDialog::onRemindersClicked()
{
    doNotExportReminders = !doNotExportReminders;
    setCtrlChecked(EXP_REMINDERS_CTRLID, !doNotExportReminders);
    if (doNotExportReminders)
        showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), reminderWarning, 720, 540, false, false,
                         NORMAL_MBKIND);
}

// The box has an effect for iCal alone. Duration and unit are enabled while it is checked, the
// note while it is not, and the note's text changes with it.
void ExportToFileDialog::onEndTimeClicked()
{
    if (fileType != ICAL_EXPTYPE)
        return;
    const bool isChecked = isCtrlChecked(EXP_ENDTIME_CTRLID);
    CfgVars::doAddEndTimeToEvtsWithoutItAtIcalExport = isChecked;
    markSettingsChanged();
    enableCtrl(EXP_ENDNUM_CTRLID, isChecked);
    enableCtrl(EXP_UNIT_CTRLID, isChecked);
    enableCtrl(EXP_ENDNOTE_CTRLID, !isChecked);
    setCtrlText(EXP_ENDNOTE_CTRLID, endTimeNoteText(isChecked));
}

// Runs on every keystroke. Text that is not a usable number is passed over without a message, and
// the setting keeps the last number taken, even if the field shows something else.
void ExportToFileDialog::onEndNumChanged()
{
    const std::string text = getCtrlText(EXP_ENDNUM_CTRLID);
    if (!isPanelReady || !isAllDigits(text))
        return;
    // A number the setting cannot hold (over ten digits, or above the largest int) is not taken:
    // the conversion would throw out of the handler or the duration turn negative.
    try {
        const unsigned value = decStringToUint(text);
        // 3000000000 still fits an unsigned value but is above 2147483647, so it is dropped here
        // before the cast.
        if (value > static_cast<unsigned>(std::numeric_limits<int>::max()))
            return;
        CfgVars::addEndTimeNum = static_cast<int>(value);
    } catch (const UsrError&) {
        return;
    }
    // Reached only after a number was taken; the early returns leave the settings unmarked.
    markSettingsChanged();
}

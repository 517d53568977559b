/*
 * Lets the user set the print range, options, relative size and margins before printing. The
 * constructor binds the commands and builds the panels, onInitDialog fetches the controller and
 * its document and fills the range texts, and exchangeData puts the settings into the fields.
 * Option boxes are written to the settings at the click, while percent and margins are checked and
 * stored by onOk. A range changed for this print alone is tracked by rangeChangedForThisPrint and
 * accepted: unless OK went through, the destructor has the owner restore the former range.
 */
#include "views/PrintCustomDialog.h"

#include "dialogs/AbsRelTimeSpanDialog.h"
#include "dialogs/CColorButton.h"
#include "dialogs/CtrlFactory.h"
#include "messages/InfoHints.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "settings/TimeSpanSettings.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/PrintHintTexts.h"
#include "views/SharedPrinter.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"
#include "views/ViewPrint.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include <array>
#include <cctype>
#include <string_view>

namespace {

constexpr int printCustomTemplateId = 168;
constexpr int calendarViewId = 2;
constexpr int printInterval = 1;
// A little more than the 3 cm the message names: 3 passes and 3.02 is refused.
constexpr float maxMargin = 3.01f;
constexpr std::uint32_t sepLinesHintColour = 0x606060;
constexpr int messageWidth = 600;
constexpr int messageHeight = 400;

// Paired by index with optionSettings, so a box added or moved here needs the same change there; a
// wrong order would store one box's state in another's setting.
constexpr std::array<int, 7> optionBoxIds{PCD_BLACK_WHITE_CTRLID, PCD_FULL_AREA_CTRLID,    PCD_WORKDAYS_CTRLID,
                                          PCD_SEP_LINES_CTRLID,   PCD_DOTTED_LINES_CTRLID, PCD_NOTE_FOOTNOTES_CTRLID,
                                          PCD_COMPRESSED_CTRLID};

// Every control with a text besides the option boxes; all of them show the dialog font.
constexpr std::array<int, 22> fontCtrlIds{
    PCD_HINTS_CTRLID,         PCD_RANGE_MODE_LABEL_CTRLID,    PCD_RANGE_MODE_CTRLID,
    PCD_RANGE_LABEL_CTRLID,   PCD_RANGE_TEXT_CTRLID,          PCD_CHANGE_RANGE_CTRLID,
    PCD_PERCENT_CTRLID,       PCD_PERCENT_LABEL_CTRLID,       PCD_INFO_CTRLID,
    PCD_SEP_LINES_HINT_CTRLID, PCD_MARGINS_LABEL_CTRLID,      PCD_MARGIN_TOP_LABEL_CTRLID,
    PCD_MARGIN_TOP_CTRLID,    PCD_MARGIN_LEFT_LABEL_CTRLID,   PCD_MARGIN_LEFT_CTRLID,
    PCD_MARGIN_RIGHT_LABEL_CTRLID, PCD_MARGIN_RIGHT_CTRLID,   PCD_MARGIN_BOTTOM_LABEL_CTRLID,
    PCD_MARGIN_BOTTOM_CTRLID, PCD_PRINTER_SETUP_CTRLID,       OK_CTRLID,
    CANCEL_CTRLID};

// The settings of the option boxes, in the order of optionBoxIds.
std::array<bool*, 7> optionSettings()
{
    // Pointers rather than values, as exchangeData reads the settings through this table and
    // storeOptionBoxes writes them.
    return {&CfgVars::doPrintBlackWhite,          &CfgVars::doPrintDataAreaColoredOnly,
            &CfgVars::doPrintEvenWorkdaysColored, &CfgVars::doPrintSepLines,
            &CfgVars::doPrintDottedLines,         &CfgVars::doShowNoteHintPrint,
            &CfgVars::doPrintCompressedCalView};
}

constexpr std::string_view pageHintStart =
    "1. Es werden nur so viele Events gedruckt, wie auf 1 Seite passen. Werden nicht alle Tage des gewählten "
    "Zeitraums gedruckt, so verändern Sie ggf. Zeitraum, Zeilenabstand, Seitenränder, Schriftgröße oder rel. "
    "Größe.\nCheck: Wenn die Abschlußzeile mit Datum und Uhrzeit des Ausdrucks unten in der Druckvorschau noch zu "
    "sehen ist, dann passen alle Events auf 1 Seite.\n"_w1252;
constexpr std::string_view widthHint =
    "2. Bei zu vielen Events an einem Tag passen in seltenen Fällen trotz autom. Textkürzung nicht alle Events "
    "einer Zeile auf die Seitenbreite. Verändern Sie dann ggf. Seitenränder, horiz. Abstand, Schriftgröße oder "
    "rel. Größe.\nCheck: Wenn rechts an den Zeilenenden a) keine Eventtexte abgeschnitten werden und b) alle an "
    "den Zeilenenden sichtbaren Events auch in der Druckansicht sichtbar sind, dann passen alle Events auf die "
    "Druckseiten-Breite.\nTipp: Mehr Platz pro Tageszeile erhalten Sie auch, wenn Sie in der Druckereinrichtung "
    "das \"Querformat\" wählen.\n"_w1252;
constexpr std::string_view percentMessage =
    "Unzulässiger Wert für die Prozent-Anzahl der Normalauflösung\nNur Werte von 10% ... 1000% sind zulässig"_w1252;

// The leading decimal digits of a text; none when it does not start with one.
std::optional<int> leadingNumber(std::string_view i_text)
{
    // Text such as "-5" or " 80" gives none, as its first character is no digit. The cast is
    // needed because isdigit is undefined for negative values, which characters such as umlauts
    // can have in a signed char.
    if (i_text.empty() || std::isdigit(static_cast<unsigned char>(i_text.front())) == 0)
        return std::nullopt;
    return atoiStr(i_text);
}

// "vom 1.3. - 5.3.: Alle Events" gives " vom 1.3. - 5.3.", without a filter mark.
std::optional<std::string> rangeFromCaption(const std::string& i_caption)
{
    const std::size_t from = i_caption.find("vo");
    if (from == std::string::npos)
        return std::nullopt;
    // Cut from the "vo" up to the colon. Without a colon the length is larger than the rest of the
    // text, and substr stops at its end.
    std::string range = " " + i_caption.substr(from, i_caption.find(':', from) - from);
    constexpr std::string_view filtered = ", gefiltert";
    if (const std::size_t mark = range.find(filtered); mark != std::string::npos)
        range.erase(mark, filtered.size());
    return range;
}

}  // namespace

// The dialog keeps a reference to io_owner and may still call it from the destructor, so the owner
// must outlive the dialog.
PrintCustomDialog::PrintCustomDialog(ViewPrint& io_owner)
    : QorDialogBase(printCustomTemplateId, PCD_FRAME1_CTRLID, PCD_FRAME2_CTRLID, PCD_FRAME4_CTRLID, PCD_FRAME3_CTRLID),
      owner(io_owner)
{
    for (const int id : optionBoxIds)
        onCommand(id, [this] { storeOptionBoxes(); });
    onCommand(PCD_CHANGE_RANGE_CTRLID, [this] { changePrintRange(); });
    onCommand(PCD_PRINTER_SETUP_CTRLID, [this] {
        // The page setup works on the shared printer itself, so its choices do not pass through
        // the fields or onOk of this dialog.
        QPageSetupDialog setup(&sharedPrinter(), this);
        setup.exec();
    });
    onCommand(PCD_INFO_CTRLID, [] { showBlackWhitePrintInfo(); });
    buildTemplate();
}

// Undoes a range that was loaded for this print alone, however the dialog was left without a valid
// OK. After OK the range stays for the job, and changePrintRange has already told the owner to
// restore it afterwards.
PrintCustomDialog::~PrintCustomDialog()
{
    if (rangeChangedForThisPrint && !accepted)
        owner.restorePrintRange();
}

void PrintCustomDialog::buildTemplate()
{
    setWindowTitle(QStringLiteral("Druckintervall und Druckgröße einstellen"));
    auto* page = new QGridLayout(this);
    page->addWidget(makeIconLabel(), 0, 0, Qt::AlignTop);
    page->addWidget(buildRangePanel(), 0, 1);
    page->addWidget(buildOptionsPanel(), 1, 1);
    page->addWidget(buildMarginsPanel(), 2, 1);
    // The hints stand beside all three panels, so they span three rows; with the column stretch
    // below they also take the width gained when the window grows.
    page->addWidget(buildHintsPanel(), 0, 2, 3, 1);
    page->addLayout(makeOkCancelRow(*this, this), 3, 1, 1, 2);
    page->setColumnStretch(2, 1);
}

QWidget* PrintCustomDialog::buildRangePanel()
{
    QFrame* panel = makePanel(*this, this, PCD_FRAME1_CTRLID);
    auto* grid = new QGridLayout(panel);
    grid->addWidget(makeCtrl<QLabel>(*this, panel, PCD_RANGE_MODE_LABEL_CTRLID, "Bestimmung des Druckzeitraums:"), 0,
                    0);
    grid->addWidget(
        makeCtrl<QLabel>(*this, panel, PCD_RANGE_MODE_CTRLID, "Hier wird dynamisch der Modus (abs/rel) angzeigt"), 0,
        1);
    grid->addWidget(makeCtrl<QLabel>(*this, panel, PCD_RANGE_LABEL_CTRLID, "Druckzeitraum:"), 1, 0);
    grid->addWidget(
        makeCtrl<QLabel>(*this, panel, PCD_RANGE_TEXT_CTRLID, "Hier wird dynamisch der Druckzeitraum angezeigt"), 1, 1);
    grid->addWidget(makeCtrl<QPushButton>(*this, panel, PCD_CHANGE_RANGE_CTRLID, "Druckzeitraum\nverändern"_w1252), 0,
                    2, 2, 1);
    auto* percentRow = new QHBoxLayout;
    percentRow->addWidget(makeCtrl<QLineEdit>(*this, panel, PCD_PERCENT_CTRLID));
    percentRow->addWidget(
        makeCtrl<QLabel>(*this, panel, PCD_PERCENT_LABEL_CTRLID, "% relative Größe beim Drucken"_w1252), 1);
    grid->addLayout(percentRow, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return panel;
}

QWidget* PrintCustomDialog::buildOptionsPanel()
{
    QFrame* panel = makePanel(*this, this, PCD_FRAME2_CTRLID);
    auto* column = new QVBoxLayout(panel);
    infoButton = makeCtrl<CColorButton>(*this, panel, PCD_INFO_CTRLID, "Info zum SW-Druck");
    auto* blackWhiteRow = new QHBoxLayout;
    blackWhiteRow->addWidget(makeCtrl<QCheckBox>(*this, panel, PCD_BLACK_WHITE_CTRLID,
                                                 "Nur schwarz-weiß drucken (für SW-Drucker empfohlen)"_w1252),
                             1);
    blackWhiteRow->addWidget(infoButton);
    column->addLayout(blackWhiteRow);
    column->addWidget(makeCtrl<QCheckBox>(
        *this, panel, PCD_FULL_AREA_CTRLID,
        "Hintergrund vollflächig statt nur Datumsbereich in Farbe drucken\n(in grau bei s/w). Mehr Tonerverbrauch."_w1252));
    column->addWidget(
        makeCtrl<QCheckBox>(*this, panel, PCD_WORKDAYS_CTRLID, "Auch an Werktagen (sonst nur an Wochenenden)"));
    column->addWidget(
        makeCtrl<QCheckBox>(*this, panel, PCD_SEP_LINES_CTRLID, "Trennlinien zwischen den Tagen drucken"));
    column->addWidget(
        makeCtrl<QCheckBox>(*this, panel, PCD_DOTTED_LINES_CTRLID, "Gestrichelte Trennlinien (sonst durchgehende)"));
    column->addWidget(makeLabel(*this, panel, PCD_SEP_LINES_HINT_CTRLID, "SepLinesHint"));
    column->addWidget(makeCtrl<QCheckBox>(*this, panel, PCD_NOTE_FOOTNOTES_CTRLID,
                                          "Nx) bei Events mit Notiz drucken plus Liste der Notizen-Texte am Ende"));
    column->addWidget(
        makeCtrl<QCheckBox>(*this, panel, PCD_COMPRESSED_CTRLID,
                            "Nur Tage drucken, die Events enthalten (Kalenderansicht, keine KW-Ausgabe)"));
    return panel;
}

QWidget* PrintCustomDialog::buildMarginsPanel()
{
    QFrame* panel = makePanel(*this, this, PCD_FRAME4_CTRLID);
    auto* grid = new QGridLayout(panel);
    grid->addWidget(makeCtrl<QLabel>(*this, panel, PCD_MARGINS_LABEL_CTRLID, "Seitenränder [cm]:"_w1252), 0, 0, 1,
                    4);
    // Label and field of a margin share a column, the label in row 1 and the field in row 2; the
    // four margins take columns 0 to 3, which leaves column 4 for the printer button.
    int column = 0;
    for (const auto& [labelId, label, editId] :
         {std::tuple{PCD_MARGIN_TOP_LABEL_CTRLID, "oben:", PCD_MARGIN_TOP_CTRLID},
          std::tuple{PCD_MARGIN_LEFT_LABEL_CTRLID, "links:", PCD_MARGIN_LEFT_CTRLID},
          std::tuple{PCD_MARGIN_RIGHT_LABEL_CTRLID, "rechts:", PCD_MARGIN_RIGHT_CTRLID},
          std::tuple{PCD_MARGIN_BOTTOM_LABEL_CTRLID, "unten:", PCD_MARGIN_BOTTOM_CTRLID}}) {
        grid->addWidget(makeCtrl<QLabel>(*this, panel, labelId, label), 1, column);
        grid->addWidget(makeCtrl<QLineEdit>(*this, panel, editId), 2, column);
        ++column;
    }
    grid->addWidget(makeCtrl<QPushButton>(*this, panel, PCD_PRINTER_SETUP_CTRLID, "Druckereinrichtung"), 2, 4);
    grid->setColumnStretch(5, 1);
    return panel;
}

QWidget* PrintCustomDialog::buildHintsPanel()
{
    QFrame* panel = makePanel(*this, this, PCD_FRAME3_CTRLID);
    auto* column = new QVBoxLayout(panel);
    auto* hints = makeLabel(*this, panel, PCD_HINTS_CTRLID, "Dynamisch gesetzt");
    hints->setMinimumWidth(hints->fontMetrics().averageCharWidth() * 48);
    hints->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    column->addWidget(hints, 1);
    return panel;
}

// The order matters: the controller and document are fetched before fillRangeTexts, which reads
// both, and a pending restore of the print range is done before it too, so that the texts are made
// from the restored range. The size is set last, after the base class has done its part.
void PrintCustomDialog::onInitDialog()
{
    setupFontsAndStdCtrls(0, 12, 0);
    for (const int id : fontCtrlIds)
        applyCtrlFont(id);
    for (const int id : optionBoxIds)
        applyCtrlFont(id);
    infoButton->setColors(0x00ffff, 0x909090, 0x00ffff, 0x303030);
    // Smaller text gets a blank line between the two hints; above 11 points in the other size
    // modes the second hint follows directly.
    const bool smallFont = CfgVars::mainDlgsFontSizeMode == 0 || QFontInfo(ctrlFont).pointSize() <= 11;
    setCtrlText(PCD_HINTS_CTRLID, std::string(pageHintStart) + (smallFont ? "\n" : "") + std::string(widthHint));
    setCtrlText(PCD_SEP_LINES_HINT_CTRLID,
                "Einzelne Trennlinien sind in der Druckvorschau evtl. nicht sichtbar, beim Ausdruck aber schon.");

    controller = &owner.getOwner();
    document = controller->getCurrentDoc();
    if (fromSelection)
        enableCtrl(PCD_CHANGE_RANGE_CTRLID, false);
    // Works once: the flag is cleared so that the next dialog keeps the range it finds.
    if (restorePrintRangeOnNextDialog) {
        owner.restorePrintRange();
        restorePrintRangeOnNextDialog = false;
    }
    // The range of a search result list cannot be set, so the button is hidden as well as
    // disabled.
    if (isSearchResultListMode) {
        enableCtrl(PCD_CHANGE_RANGE_CTRLID, false);
        showCtrl(PCD_CHANGE_RANGE_CTRLID, false);
    }
    fillRangeTexts();
    QorDialogBase::onInitDialog();
    sizeToTemplate(420, 330);
}

void PrintCustomDialog::exchangeData(bool i_save)
{
    // Saving only marks the settings as changed here; the values themselves are stored by onOk and
    // storeOptionBoxes.
    if (i_save) {
        markSettingsChanged();
        return;
    }
    if (!caption.empty())
        setCaption(caption);
    // Rounded, not cut: a stored 80 % is 79.99... and would shrink by one percent at every OK.
    setCtrlText(PCD_PERCENT_CTRLID, intToStr(static_cast<int>(std::lround(CfgVars::dpiFactor * 100.0f))));
    setCtrlText(PCD_MARGIN_TOP_CTRLID, floatToStr2Dec(CfgVars::printMarginUpper));
    setCtrlText(PCD_MARGIN_LEFT_CTRLID, floatToStr2Dec(CfgVars::printMarginLeft));
    setCtrlText(PCD_MARGIN_RIGHT_CTRLID, floatToStr2Dec(CfgVars::printMarginRight));
    setCtrlText(PCD_MARGIN_BOTTOM_CTRLID, floatToStr2Dec(CfgVars::printMarginLower));
    const std::array<bool*, 7> settings = optionSettings();
    for (std::size_t i = 0; i < optionBoxIds.size(); ++i)
        setCtrlChecked(optionBoxIds[i], *settings[i]);
    // Three boxes depend on something else: dotted lines need the separator lines, the workdays
    // box needs the full-area box, and the compressed print is offered in the calendar view only.
    enableCtrl(PCD_DOTTED_LINES_CTRLID, CfgVars::doPrintSepLines);
    enableCtrl(PCD_COMPRESSED_CTRLID, CfgVars::actView == calendarViewId);
    enableCtrl(PCD_WORKDAYS_CTRLID, CfgVars::doPrintDataAreaColoredOnly);
}

// Three cases: a selection shows the span of its marked events, a search result list shows a fixed
// text, and otherwise the range is read out of the caption for the print interval.
void PrintCustomDialog::fillRangeTexts()
{
    if (fromSelection) {
        // The range that is printed: from the earliest to the latest start, not in marking order.
        const SelEvtList::StartSpan span = controller->getSelectionList()->getStartSpan();
        const CDate first = span.earliest;
        const CDate last = span.latest;
        setCtrlText(PCD_RANGE_MODE_CTRLID, " Vom ersten bis zum letzten markierten Event");
        // The first date takes format 4 only when the years differ; within one year it takes
        // format 0, while the last date has format 4 in both cases.
        const std::string firstText = first.getYear() == last.getYear() ? first.getDateStr(0) : first.getDateStr(4);
        setCtrlText(PCD_RANGE_TEXT_CTRLID, firstText + "-" + last.getDateStr(4));
        return;
    }
    setCtrlText(PCD_RANGE_MODE_CTRLID, CfgVars::isRelIvalPrint ? " relativ" : " absolut");
    if (isSearchResultListMode) {
        setCtrlText(PCD_RANGE_MODE_CTRLID, " Automatisch");
        setCtrlText(PCD_RANGE_TEXT_CTRLID, " Für Suchergebnisliste nicht einstellbar"_w1252);
        return;
    }
    fillRangeTextsFromCaption();
}

// The controller words the print interval as a caption, and rangeFromCaption cuts the dates out of
// it, so the dialog and the caption name the range alike. Without a document the range text stays
// unchanged.
void PrintCustomDialog::fillRangeTextsFromCaption()
{
    if (document == nullptr)
        return;
    std::string text;
    controller->updateCaption(text, document->getIntervalStartDate(printInterval),
                              document->getIntervalEndDate(printInterval), 4, true, false);
    if (const std::optional<std::string> range = rangeFromCaption(text))
        setCtrlText(PCD_RANGE_TEXT_CTRLID, *range);
    else if (text.find("Ganzes ") == std::string::npos && text.find("Alle ") == std::string::npos)
        setCtrlText(PCD_RANGE_TEXT_CTRLID, " Druckzeitraum kann nicht angezeigt werden");
}

// Runs at every click on an option box, so the settings change before OK. Dependent boxes are only
// enabled or disabled here; their check marks and settings stay, so dotted lines are still chosen
// when the separator lines come back.
void PrintCustomDialog::storeOptionBoxes()
{
    const std::array<bool*, 7> settings = optionSettings();
    for (std::size_t i = 0; i < optionBoxIds.size(); ++i)
        *settings[i] = isCtrlChecked(optionBoxIds[i]);
    enableCtrl(PCD_DOTTED_LINES_CTRLID, isCtrlChecked(PCD_SEP_LINES_CTRLID));
    enableCtrl(PCD_WORKDAYS_CTRLID, isCtrlChecked(PCD_FULL_AREA_CTRLID));
    markSettingsChanged();
}

// Loads the stored print span into the range dialog and writes it back after OK; on cancel nothing
// is stored here.
void PrintCustomDialog::changePrintRange()
{
    AbsRelTimeSpanDialog dialog(TimeSpanCaller::PrintRange);
    dialog.setSpan(*loadTimeSpanGroup(PRINT_SPAN_GROUP));
    dialog.doModal();
    if (!dialog.isOkConfirmed())
        return;
    storeTimeSpanGroup(PRINT_SPAN_GROUP, dialog.getSpan());
    fillRangeTexts();
    // A span loaded for the current print alone must not last: the owner restores the former range
    // after the job, and the flag lets the destructor do so when this dialog ends without OK.
    if (dialog.wasLoadedForCurrentPrint()) {
        rangeChangedForThisPrint = true;
        owner.setRestoreRangeAfterJob(true);
    }
}

// "125" gives 1.25 and "80%" gives 0.8, as the digits at the start count; "9", "1001" and an empty
// field are refused with a message.
std::optional<float> PrintCustomDialog::readPercent(std::string& o_message) const
{
    // 10 % .. 1000 %, compared as whole percents so that both ends hold exactly.
    const std::optional<int> percent = leadingNumber(getCtrlText(PCD_PERCENT_CTRLID));
    if (!percent || *percent < 10 || *percent > 1000) {
        o_message = percentMessage;
        return std::nullopt;
    }
    return static_cast<float>(*percent) * 0.01f;
}

std::optional<float> PrintCustomDialog::readMargin(int i_id, const char* i_side, float i_current,
                                                   std::string& o_message) const
{
    const std::string text = getCtrlText(i_id);
    // An empty field is refused too; the current setting then only supplies the number in the
    // message.
    const float value = text.empty() ? i_current : commaToDot(text);
    if (text.empty() || value < 0.0f || value > maxMargin) {
        o_message = "Unzulässiger Wert für den Seitenrand "_w1252;
        o_message += std::string(i_side) + std::string("!\nNur Werte von 0 ... 3 cm sind zulässig."_w1252) +
                     "\n\nIhr eingestellter Wert: " + floatToStr3Dec(value) + " cm.";
        return std::nullopt;
    }
    return value;
}

// Each valid value is stored at once, the others keep their settings; the message of the last
// refused field is shown.
void PrintCustomDialog::onOk()
{
    std::string message;
    const std::optional<float> percent = readPercent(message);
    if (percent)
        CfgVars::dpiFactor = *percent;
    struct Margin {
        int id;
        const char* side;
        float* setting;
    };
    bool valid = percent.has_value();
    // All four margins are read even after a refusal. With 5 % and a left margin of 4, the other
    // three valid margins are stored, valid ends false, and the message is the one for the left
    // margin, as it overwrote the one for the percent.
    for (const Margin& margin : {Margin{PCD_MARGIN_LEFT_CTRLID, "links", &CfgVars::printMarginLeft},
                                 Margin{PCD_MARGIN_RIGHT_CTRLID, "rechts", &CfgVars::printMarginRight},
                                 Margin{PCD_MARGIN_TOP_CTRLID, "oben", &CfgVars::printMarginUpper},
                                 Margin{PCD_MARGIN_BOTTOM_CTRLID, "unten", &CfgVars::printMarginLower}}) {
        const std::optional<float> value = readMargin(margin.id, margin.side, *margin.setting, message);
        if (value)
            *margin.setting = *value;
        valid = value.has_value() && valid;
    }
    // The dialog stays open for a correction, as the base class's onOk is not reached.
    if (!valid) {
        showMsgBoxDialog(applicationNameStr, message, messageWidth, messageHeight, true, true, NORMAL_MBKIND);
        return;
    }
    CfgVars::doPrintBlackWhite = isCtrlChecked(PCD_BLACK_WHITE_CTRLID);
    CfgVars::doPrintDottedLines = isCtrlChecked(PCD_DOTTED_LINES_CTRLID);
    // Set before the base class ends the dialog, so the destructor sees an accepted print and
    // leaves the range in place.
    accepted = true;
    // With settingsOnly set, OK stores the settings but leaves the document's print range alone.
    if (!settingsOnly && document != nullptr)
        document->setPrintRangeFromSelection();
    QorDialogBase::onOk();
}

// Clearing accepted makes the destructor restore a range changed for this print.
void PrintCustomDialog::onCancel()
{
    accepted = false;
    QorDialogBase::onCancel();
}

// Colours the separator hint grey and the two range texts by the colour scheme, all on the
// highlight colour; the other controls get the colours of the base class.
ui::CtlColours PrintCustomDialog::handleCtlColor(int i_id, ui::CtlKind i_kind)
{
    switch (i_id) {
        case PCD_SEP_LINES_HINT_CTRLID:
            return {sepLinesHintColour, scheme.highlightColour};
        case PCD_RANGE_TEXT_CTRLID:
        case PCD_RANGE_MODE_CTRLID:
            return {chooseStaticTextColour(ctlColorMode, scheme), scheme.highlightColour};
        default:
            return QorDialogBase::handleCtlColor(i_id, i_kind);
    }
}

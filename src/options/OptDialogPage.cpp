/*
 * Builds the options page for the look of dialogs: colours, the fonts of the entry and options
 * dialogs, the size of hint dialogs and the treatment of high-resolution monitors. Clicks on a
 * font mode, size steps, the hint size and the monitor choice go into CfgVars at once. The two
 * checkboxes, the algorithm and a typed point size wait for doDataExchange(true) with OK being
 * applied. The test buttons act on activeViewController and do nothing without one. buildControls
 * has to run before loading or saving, because the other methods fetch the controls by id.
 */
#include "options/OptDialogPage.h"

#include "dialogs/CColorButton.h"
#include "dialogs/CtrlFactory.h"
#include "dialogs/FillComboBox.h"
#include "dialogs/InfoButton.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/SettingsChangeFlags.h"
#include "messages/DialogFontSizes.h"
#include "messages/MonitorOptionInfo.h"
#include "options/OptionsDialog.h"
#include "options/WholeNumber.h"
#include "settings/CfgVarValues.h"
#include "settings/CfgVars.h"
#include "settings/OptionListNames.h"
#include "settings/OptionValueTexts.h"
#include "settings/ProgNameTexts.h"
#include "settings/ScreenDetection.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

// Tested in onMonitorChosen before the question and handed to it together with the caption
// "Hinweis nicht mehr anzeigen". While it is false, a contradicting monitor choice is accepted
// without asking.
bool showHighResoWarning = true;

namespace {

using Page = OptDialogPage;

// The position in this list is the value of dlgFontSizeAlgoIdx, and doDataExchange finds it again
// by comparing texts. Reordering would change the meaning of stored values, and two equal texts
// could not be told apart.
const std::vector<std::string> algorithmNames{std::string("Eher kleinere Dialog-Schrift"),
                                              std::string("Mittelgroße Dialog-Schrift"_w1252),
                                              std::string("Eher größere Dialog-Schrift"_w1252)};

// Indexed by the font mode: entry 2 is the caption of mainDlgsFontSizeMode 2 and belongs to the
// radio button firstFontModeId + 2.
const std::array<std::string_view, Page::numFontModes> fontModeCaptions{
    "Schriftart und Schriftgröße fest, Defaultfont"_w1252,
    "Schriftart fest, Schriftgröße benutzerdefiniert"_w1252,
    "Schriftart fest, Schriftgröße mit Hauptansicht mitverändern"_w1252,
    "Schriftart und Schriftgröße mit Hauptansicht mitverändern\n(kann zu nicht mehr lesbaren Texten in Dialogen "
    "führen!)"_w1252,
};

// The test buttons and their colours: text, background, hover text, hover background.
struct TestButton {
    int id;
    std::string_view caption;
    std::array<std::uint32_t, 4> colours;
};

constexpr int testButtonTextWidth = 150;
constexpr std::array<std::uint32_t, 4> greyButtonColours{0xFFFFFF, 0x909090, 0xFFFFFF, 0x303030};

// The order fixes the layout, three buttons to a row: index 4, the normal size, lands in row 1,
// column 1. The colours are set later, in buildControls.
const std::array<TestButton, 6> testButtons{{
    {Page::testHintId, "Schriftgröße Hinweis-Dialoge testen"_w1252, greyButtonColours},
    {Page::testOptionsId, "Test Auswirkung auf Optionendialog", greyButtonColours},
    {Page::testEntryId, "Test Auswirkung auf Eingabedialog", greyButtonColours},
    {Page::smallerId, "Verkleinern", {0x8080FF, 0x808080, 0x8080FF, 0x303030}},
    {Page::normalSizeId, "Normalgröße"_w1252, {0xFF0000, 0x808080, 0xFFF0A0, 0x303030}},
    {Page::largerId, "Vergrößern"_w1252, {0x00E000, 0x808080, 0x00E000, 0x303030}},
}};

constexpr std::string_view scalingHint =
    "Hinweis: Je nach Ihrer aktuell gewählten Anzeige-Skalierung in den Bildschirmeinstellungen Ihres Desktops "
    "(z.B. 100%, 125%, 150% oder 200%) liegt der zulässige Bereich für die Zandrel Dialog-Schriftgröße im "
    "Bereich [10...12] oder [10...13] Punkte."_w1252;

constexpr std::string_view highResoWarningTitle = "Wichtiger Hinweis zur Einstellung als \"hochauflösender Monitor\""_w1252;

constexpr std::string_view highResoWarning =
    "ACHTUNG: Wenn Sie die automatische Erkennung eines Monitors als hochauflösend übergehen, können bei einer hohen "
    "Anzeige-Skalierung Ihres Desktops (z.B. 200%) die Texte von Buttons und Checkboxen in Hinweis-Dialogen "
    "abgeschnitten und damit unleserlich werden.\n\nBei hoher Skalierung empfehlen wir daher dringend, die "
    "automatische Erkennung beizubehalten: Sie wählt die Schriftgröße der Hinweis-Dialoge passend zur tatsächlichen "
    "Pixeldichte Ihres Monitors.\n\nSoll die Einstellung jetzt auf \"Automatisch ermitteln (empfohlen)\" "
    "zurückgesetzt werden?"_w1252;

constexpr std::string_view fontResetText =
    "Die Schriftarten für den Optionen-Dialog und den Event-Eingabedialog werden "
    "nach Drücken von OK auf die Defaultwerte zurückgesetzt.\n\n"
    "Bitte drücken Sie jetzt OK und beenden Sie anschließend den Optionendialog, um die Änderung durchzuführen. "
    "Beim nächsten Öffnen eines Dialogs werden wieder die Defaultschriftarten dargestellt.\n\n"
    "ANMERKUNG: Dieser Button ist nur nötig im Fall, "
    "dass Sie eine Schriftart ausgewählt haben, in der die Dialog-Texte nicht mehr lesbar sind, "
    "und Sie daher nicht mehr sehen, wo Sie die Dialogschriftart auf den Defaultwert zurücksetzen können.\n\n"
    "Damit die Beschriftung des Reset-Buttons immer lesbar ist, bleiben Schriftart und Schriftgröße des "
    "Reset-Buttons immer unverändert."_w1252;

// The number the field's digits make, in full however long: "09" is 9.
std::string typedNumberText(std::string_view i_typed)
{
    // When the text is digits throughout, find_first_not_of gives npos and substr takes all of it.
    // "012a" is cut to "012" and ends as "12"; "000", an empty text and "abc" all end as "0".
    // Working on the text avoids the overflow a conversion to a number could meet.
    const std::string_view digits = i_typed.substr(0, i_typed.find_first_not_of("0123456789"));
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    return firstNonZero == std::string_view::npos ? "0" : std::string(digits.substr(firstNonZero));
}

// Names the allowed range and the number as typed, before any limiting. The caller appends what
// happens to the value, and showPointSizeMessage adds the hint on scaling.
std::string pointSizeMessageStart(std::string_view i_typed)
{
    return std::string("Der einzugebende Wert für die Schriftgröße des Event-Eingabe- und Optionen-Dialogs muss im "
                       "Bereich ["_w1252) +
           intToStr(Page::minPointSize) + "..." + intToStr(Page::maxPointSize) + "] Punkte liegen, wurde aber auf " +
           typedNumberText(i_typed) + " Punkte eingestellt. \n\n";
}

void showPointSizeMessage(const std::string& i_text)
{
    showMsgBoxDialog(applicationNameStr, i_text + std::string(scalingHint), 600, 450, true, true, NORMAL_MBKIND);
}

// The points the dialogs' font takes in the modes that follow the main view; empty when none.
std::string computedPointsText()
{
    // height and face are needed for the call but not used. The result is taken from
    // dialogFontPoints, read after the call, and 0 or less gives an empty text.
    int height = 0;
    std::string face;
    getDlgFontHeightAndName(13, height, face, false);
    return dialogFontPoints > 0 ? intToStr(dialogFontPoints) : std::string();
}

// A view interface to act on for the test buttons; null without a view.
FwViewIfc* activeFwViewIfc()
{
    // Looks the view up at the time of use, so no pointer to it is kept between clicks.
    return activeViewController != nullptr ? activeViewController->getFwViewIfc() : nullptr;
}

}  // namespace

// The two checkboxes get int working copies, as exchangeCheckBox works on those. userPointSize
// remembers the size from which the next up-down step starts.
OptDialogPage::OptDialogPage()
    : OptionsPagesBase(templateNumber, pageIndex),
      coloredDialogs(CfgVars::doShowColoredDialogs ? 1 : 0),
      osEditFieldColour(CfgVars::doShowOsBgColorForEditFlds ? 1 : 0),
      userPointSize(CfgVars::dlgFontPointSizePtsUserSpec),
      offeredMsgFontNames(buildMsgDlgFontSizeChoices())
{
    // Lowers a stored index above 8 in the setting itself; loadLists later narrows it to the sizes
    // offered.
    CfgVars::msgDlgsFontSizeFixIdx = std::min(CfgVars::msgDlgsFontSizeFixIdx, 8);
    optionsTouched = false;
}

// Cuts the offered sizes out of fontSizeNameStrs. Bounds of 2 and 5 give the four names at 2, 3, 4
// and 5; the + 1 is there because the end iterator is exclusive. Clamping last to at least first
// yields one name when the maximum lies below the minimum. fontSizeNameStrs must not be empty, or
// the upper bound of the clamp would be -1. No member is used, so the constructor can call this
// while still initialising.
std::vector<std::string> OptDialogPage::buildMsgDlgFontSizeChoices()
{
    const int first = std::clamp(getMsgDlgFontSizeIdxMin(), 0, static_cast<int>(fontSizeNameStrs.size()) - 1);
    const int last = std::clamp(getMsgDlgFontSizeIdxMax(), first, static_cast<int>(fontSizeNameStrs.size()) - 1);
    return {fontSizeNameStrs.begin() + first, fontSizeNameStrs.begin() + last + 1};
}

// Works in two stages: first all controls are made, then lists, colours and enabled states are set
// on them. The second stage finds the controls by id and casts them, so it cannot move up.
void OptDialogPage::buildControls()
{
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(3, 1);
    int row = 0;
    // Puts a control across all four columns and moves on to the next row; row is captured by
    // reference, so the builders called below go on where this stops.
    const auto addWide = [&](QWidget* i_ctrl) { grid->addWidget(i_ctrl, row++, 0, 1, 4); };
    addWide(makeLabel(*this, this, titleId,
                      "Optionen zur Darstellung von Dialogen und insbesondere zur Schriftgröße in Dialogen"_w1252));
    addWide(makeCtrl<QCheckBox>(*this, this, colouredId, "Farbige Dialoge im Stil des visuellen Designs (sonst weiss-grau)"));
    addWide(makeCtrl<QCheckBox>(*this, this, osEditColourId,
                                "Eingabefelder in Dialogen in der Fenster-Hintergrundfarbe\ndes Betriebssystems "
                                "darstellen (sonst in weiss)"));
    buildMainFontRows(*grid, row);
    buildMonitorRows(*grid, row);
    buildHintFontRows(*grid, row);
    grid->setRowStretch(row, 1);

    // Comes before the next call, which copies highResoModeTexts into the list.
    fillHighResoModeTexts();
    fillComboBoxWithStrings({highResoModeTexts.begin(), highResoModeTexts.end()}, numHighResoModes,
                            static_cast<QComboBox*>(ctrl(monitorId)));
    for (const TestButton& button : testButtons)
        static_cast<CColorButton*>(ctrl(button.id))->setColors(button.colours[0], button.colours[1], button.colours[2],
                                                                button.colours[3]);
    enableCtrl(hintSizeId, CfgVars::msgDlgsFontSizeMode == 1);
    // Only displays the stored mode; calling onFontModeClicked instead would write the setting as
    // well.
    showFontMode(CfgVars::mainDlgsFontSizeMode);
    // Goes through the click handler on purpose of its side effects: any stored mode other than 1
    // is written back as 0, and the size buttons are shown or hidden to match.
    onHintModeClicked(CfgVars::msgDlgsFontSizeMode == 1 ? 1 : 0);
}

// Makes one row per font mode, with the extra controls of modes 1 to 3 in columns 2 and 3 beside
// the radio button. io_row comes in as the next free row and leaves as the one after the algorithm
// list.
void OptDialogPage::buildMainFontRows(QGridLayout& io_grid, int& io_row)
{
    io_grid.addWidget(makeLabel(*this, this, mainFontTitleId,
                                "Schriftart und Schriftgröße für Eingabe- und Optionen-Dialoge:"_w1252),
                      io_row, 0, 1, 3);
    io_grid.addWidget(makeCtrl<QPushButton>(*this, this, fontResetId, "Schriftart-Reset"), io_row++, 3, Qt::AlignRight);
    onCommand(fontResetId, [this] { onFontReset(); });
    for (int mode = 0; mode < numFontModes; ++mode) {
        // The ids must be consecutive: the data exchange treats the mode as an offset from
        // firstFontModeId.
        const int id = firstFontModeId + mode;
        io_grid.addWidget(makeCtrl<QRadioButton>(*this, this, id, fontModeCaptions[static_cast<std::size_t>(mode)]),
                          io_row, 0, 1, 2);
        onCommand(id, [this, mode] { onFontModeClicked(mode); });
        if (mode == 1) {
            // Any number of digits may be typed; takeTypedPointSize limits the value later.
            QHBoxLayout* sizeRow = makeSpinFieldRow(pointSizeId, anyNumberOfDigits, pointSizeSpinId,
                                                    [this](int i_step) { onPointSizeStep(i_step); }, pointSizeLabelId,
                                                    "Punkte Maximalwert\nd.h. nur wo möglich"_w1252);
            io_grid.addLayout(sizeRow, io_row, 2, 1, 2);
        } else if (mode == 2) {
            auto* computed = makeCtrl<QLineEdit>(*this, this, computedSizeId, "");
            computed->setReadOnly(true);
            computed->setMaximumWidth(40);
            computed->setAlignment(Qt::AlignCenter);
            auto* computedRow = new QHBoxLayout;
            computedRow->addWidget(computed);
            computedRow->addWidget(makeLabel(*this, this, computedSizeLabelId, "Pkt. (Algorithmus)"));
            computedRow->addStretch(1);
            io_grid.addLayout(computedRow, io_row, 2, 1, 2);
        } else if (mode == 3) {
            io_grid.addWidget(makeLabel(*this, this, seeAboveLabelId, "Pkt. (siehe oben)"), io_row, 2, 1, 2);
        }
        ++io_row;
    }
    groupRadios({firstFontModeId, firstFontModeId + 1, firstFontModeId + 2, firstFontModeId + 3});
    auto* algorithm = makeDropDownList(*this, this, algorithmId, algorithmNames);
    // Qt emits activated only when the user picks an entry, so filling or setting the list from
    // code does not mark the options as touched.
    connect(algorithm, &QComboBox::activated, this, [this] { markOptionsTouched(); });
    io_grid.addWidget(algorithm, io_row, 0, 1, 2);
    io_grid.addWidget(makeLabel(*this, this, algorithmLabelId, "Algorithmus der Dialog - Schriftgrößenanpassung"_w1252),
                      io_row++, 2, 1, 2);
}

// The monitor list is created empty here and gets its entries at the end of buildControls.
void OptDialogPage::buildMonitorRows(QGridLayout& io_grid, int& io_row)
{
    io_grid.addWidget(makeLabel(*this, this, monitorNoteId,
                                "Die Erkennung als hochauflösender Monitor beeinflusst die Schriftgröße in "
                                "Hinweis-Dialogen:"_w1252),
                      io_row++, 0, 1, 4);
    auto* monitor = makeDropDownList(*this, this, monitorId);
    connect(monitor, &QComboBox::activated, this, [this] { onMonitorChosen(); });
    io_grid.addWidget(monitor, io_row, 0, 1, 2);
    io_grid.addWidget(makeLabel(*this, this, monitorLabelId, "Monitor als hochauflösend\nmit hoher Pixeldichte behandeln?"_w1252),
                      io_row, 2);
    io_grid.addWidget(makeInfoButton(*this, this, monitorInfoId, "Info"), io_row++, 3, Qt::AlignLeft);
    onCommand(monitorInfoId, [this] { onMonitorInfo(); });
}

void OptDialogPage::buildHintFontRows(QGridLayout& io_grid, int& io_row)
{
    io_grid.addWidget(makeLabel(*this, this, hintFontTitleId, "Schriftgröße für Hinweis-Dialoge "_w1252), io_row++, 0, 1,
                      4);
    io_grid.addWidget(makeCtrl<QRadioButton>(*this, this, hintFollowsViewId,
                                             "Schriftgröße an die der Hauptansicht anpassen"_w1252),
                      io_row++, 0, 1, 2);
    io_grid.addWidget(makeCtrl<QRadioButton>(*this, this, hintFixedId, "Schriftgröße immer konstant, und zwar ..."_w1252),
                      io_row, 0, 1, 2);
    // The order gives the mode numbers used by the click handlers and the data exchange: 0 follows
    // the main view, 1 is the constant size.
    groupRadios({hintFollowsViewId, hintFixedId});
    onCommand(hintFollowsViewId, [this] { onHintModeClicked(0); });
    onCommand(hintFixedId, [this] { onHintModeClicked(1); });
    auto* hintSizes = makeDropDownList(*this, this, hintSizeId);
    connect(hintSizes, &QComboBox::activated, this, [this] { onHintSizeChosen(); });
    io_grid.addWidget(hintSizes, io_row++, 2, 1, 2);

    io_grid.addWidget(makeLabel(*this, this, buttonsNoteId,
                                "Buttons für Schriftgrößen-Einstellung und Test der Auswirkungen"_w1252),
                      io_row++, 0, 1, 4);
    // A grid of its own, so that the widths of these buttons do not shift the columns of the page.
    auto* buttons = new QGridLayout;
    for (std::size_t i = 0; i < testButtons.size(); ++i) {
        // The three in a row take the page's width: their texts wrap as a button of several lines.
        auto* button = makeWrappedButton<CColorButton>(*this, this, testButtons[i].id, testButtons[i].caption,
                                                       testButtonTextWidth);
        // Index 5 gives row 1, column 2.
        buttons->addWidget(button, static_cast<int>(i / 3), static_cast<int>(i % 3));
        buttons->setColumnStretch(static_cast<int>(i % 3), 1);
    }
    io_grid.addLayout(buttons, io_row++, 0, 1, 4);
    onCommand(testHintId, [] {
        if (activeViewController != nullptr)
            activeViewController->showAboutBox();
    });
    onCommand(testEntryId, [this] { onTestEntryDialog(); });
    onCommand(testOptionsId, [this] { onTestOptionsDialog(); });
    // One handler serves both size buttons. Each lambda keeps its own step, -1 or +1, and checks
    // for a view at the click, not when the page is built.
    for (const auto& [id, step] : {std::pair{smallerId, -1}, std::pair{largerId, +1}}) {
        onCommand(id, [step] {
            if (activeViewController != nullptr)
                activeViewController->changeFontSize(step);
        });
    }
    onCommand(normalSizeId, [] {
        if (activeViewController != nullptr)
            activeViewController->restoreNormalSizes();
    });
}

void OptDialogPage::setPageFonts()
{
    // The reset button keeps the default font, so that it stays readable whatever was chosen.
    setDlgItemPageFont({titleId, colouredId, osEditColourId, hintFontTitleId, mainFontTitleId, hintFollowsViewId,
                        hintFixedId, firstFontModeId, firstFontModeId + 1, firstFontModeId + 2, firstFontModeId + 3,
                        pointSizeId, algorithmId, algorithmLabelId, pointSizeSpinId, computedSizeId, monitorId,
                        monitorLabelId, hintSizeId});
}

// The setting is written before the display is refreshed, so whatever showFontMode calls already
// sees the new mode.
void OptDialogPage::onFontModeClicked(int i_mode)
{
    CfgVars::mainDlgsFontSizeMode = i_mode;
    showFontMode(i_mode);
}

// Mode 1 enables the point size, modes 2 and 3 the computed size and the algorithm, mode 3 also
// the "see above" label, and mode 0 none of them. The point size field is emptied outside mode 1;
// takeTypedPointSize reads an empty field as nothing typed, so the stored size survives.
void OptDialogPage::showFontMode(int i_mode)
{
    const bool userSize = i_mode == 1;
    const bool followsView = i_mode == 2 || i_mode == 3;
    setCtrlText(pointSizeId, userSize ? intToStr(CfgVars::dlgFontPointSizePtsUserSpec) : std::string());
    enableCtrl(pointSizeId, userSize);
    enableCtrl(pointSizeLabelId, userSize);
    setCtrlText(computedSizeId, followsView ? computedPointsText() : std::string());
    enableCtrl(computedSizeId, followsView);
    enableCtrl(computedSizeLabelId, followsView);
    enableCtrl(seeAboveLabelId, i_mode == 3);
    enableCtrl(algorithmId, followsView);
    enableCtrl(algorithmLabelId, followsView);
}

void OptDialogPage::onPointSizeStep(int i_step)
{
    // The step starts from the size taken last, not from the field, which may be empty or typed.
    const int next = userPointSize + i_step;
    // Member and setting are kept equal here. A step beyond either bound changes neither, yet the
    // options are still marked as touched.
    if (next >= minPointSize && next <= maxPointSize) {
        userPointSize = CfgVars::dlgFontPointSizePtsUserSpec = next;
        setCtrlText(pointSizeId, intToStr(next));
    }
    markOptionsTouched();
}

// Called when OK is applied. A size out of range does not keep the user on the page: it is
// reported, moved to the nearer bound and written back to the field.
void OptDialogPage::takeTypedPointSize()
{
    const std::string typed = getCtrlText(pointSizeId);
    if (typed.empty())
        return;
    // Any number of digits is read, so that a long number is named and limited like any other.
    const long long size = leadingNumber(typed);
    if (size < minPointSize || size > maxPointSize) {
        const int limit = size < minPointSize ? minPointSize : maxPointSize;
        showPointSizeMessage(pointSizeMessageStart(typed) + "Der Wert wird daher auf " + intToStr(limit) +
                             " Punkte begrenzt!\n\n");
    }
    // The clamp runs in long long, before the cast, so a number too large for int ends at the
    // maximum and is not cut to some other value.
    userPointSize = static_cast<int>(std::clamp<long long>(size, minPointSize, maxPointSize));
    CfgVars::dlgFontPointSizePtsUserSpec = userPointSize;
    setCtrlText(pointSizeId, intToStr(userPointSize));
}

// Serves both the two radio buttons and buildControls, which uses it to set the starting state.
void OptDialogPage::onHintModeClicked(int i_mode)
{
    CfgVars::msgDlgsFontSizeMode = i_mode;
    enableCtrl(hintSizeId, i_mode == 1);
    // A constant size does not follow the main view: its size buttons would show nothing.
    for (const int id : {smallerId, normalSizeId, largerId})
        showCtrl(id, i_mode == 0);
}

void OptDialogPage::onHintSizeChosen()
{
    const int position = static_cast<QComboBox*>(ctrl(hintSizeId))->currentIndex();
    if (position < 0)
        return;
    // The list begins at the smallest offered size, not at index 0: with a minimum of 2, the entry
    // at position 3 is stored as 5.
    CfgVars::msgDlgsFontSizeFixIdx = getMsgDlgFontSizeIdxMin() + position;
    markSettingsChanged();
}

// Asks for confirmation when the choice goes against isHighResScreen, meaning mode 1 while it is
// false or mode 2 while it is true. Mode 0, the automatic detection, contradicts nothing.
void OptDialogPage::onMonitorChosen()
{
    int mode = highResoModeFromText(getCtrlText(monitorId));
    const bool contradicts = (mode == 1 && !isHighResScreen) || (mode == 2 && isHighResScreen);
    // The desktop's scaling in device pixels, as the start-up's scaling hint judges it.
    if (contradicts && desktopScalingDpi >= 192 && showHighResoWarning) {
        const int answer = showYesNoDlgBoundToSetting(highResoWarningTitle, highResoWarning, 800, 533,
                                                      "JA, zurücksetzen (empfohlen)"_w1252, "NEIN, nicht zurücksetzen"_w1252,
                                                      true, true, "Hinweis nicht mehr anzeigen", showHighResoWarning,
                                                      false, 2);
        // Only an explicit "yes" goes back to automatic; any other answer keeps the choice.
        // Setting the list from code emits no activated signal, so this handler is not entered
        // again.
        if (answer == IDYES_MBRESULT) {
            mode = 0;
            setCtrlText(monitorId, getHighResoModeText(0));
        }
    }
    CfgVars::highResoMonDetType = mode;
    markSettingsChanged();
}

// Stores the choice and repeats the detection before the info opens; the order matters, as the
// detection should run with the choice now in the list.
void OptDialogPage::onMonitorInfo()
{
    CfgVars::highResoMonDetType = highResoModeFromText(getCtrlText(monitorId));
    detectScreenResolution();
    showHighResMonitorOptionInfo();
}

void OptDialogPage::onFontReset()
{
    if (showMsgBoxDialog(applicationNameStr, fontResetText, 640, 480, true, true, NORMAL_MBKIND) == IDCANCEL_MBRESULT)
        return;
    // The buttons have to change along with the setting, because the next save reads the mode from
    // them and would otherwise bring the old one back.
    for (int mode = 0; mode < numFontModes; ++mode)
        setCtrlChecked(firstFontModeId + mode, mode == 0);
    enableCtrl(pointSizeId, false);
    CfgVars::mainDlgsFontSizeMode = 0;
    markOptionsTouched();
    // The open page keeps the fonts it shows; the default font is used from the next dialog on.
    fonts = ui::makePageFonts(13);
}

// Opens the entry dialog through the view without its input hint. The flag is put back to its
// earlier value afterwards, so a hint the user had switched off stays off.
void OptDialogPage::onTestEntryDialog()
{
    if (activeViewController == nullptr)
        return;
    const bool showHint = CfgVars::doShowNewEventInputHint;
    CfgVars::doShowNewEventInputHint = false;
    activeViewController->newEvent();
    CfgVars::doShowNewEventInputHint = showHint;
}

void OptDialogPage::onTestOptionsDialog()
{
    FwViewIfc* view = activeFwViewIfc();
    if (view == nullptr)
        return;
    // Taken before the second options dialog opens, since that dialog can store settings of its
    // own; the surrounding sheet receives the earlier values once it has returned.
    const std::vector<CfgVarValue> before = readCfgVarValues();
    view->showOptionsOnLastPage();
    if (parentSheet != nullptr)
        parentSheet->keepSettingsStoredSince(before);
}

void OptDialogPage::loadLists()
{
    setCtrlText(algorithmId, algorithmNames[static_cast<std::size_t>(std::clamp(CfgVars::dlgFontSizeAlgoIdx, 0, 2))]);
    auto* hintSizes = static_cast<QComboBox*>(ctrl(hintSizeId));
    // The offered names are fixed by the constructor, so one filling is enough however often the
    // page is loaded.
    if (!msgFontListFilled) {
        fillComboBoxWithStrings(offeredMsgFontNames, static_cast<int>(offeredMsgFontNames.size()), hintSizes);
        msgFontListFilled = true;
    }
    setCtrlText(monitorId, getHighResoModeText(CfgVars::highResoMonDetType));
    const int first = getMsgDlgFontSizeIdxMin();
    // std::clamp requires that the upper bound is not below the lower one, hence the inner max.
    // With bounds of 2 and 6, a stored 8 becomes 6 and is shown at position 4.
    CfgVars::msgDlgsFontSizeFixIdx = std::clamp(CfgVars::msgDlgsFontSizeFixIdx, first,
                                                std::max(first, getMsgDlgFontSizeIdxMax()));
    const int position = CfgVars::msgDlgsFontSizeFixIdx - first;
    // A position past the end of the list selects nothing. The text is then empty, and
    // doDataExchange leaves the stored size alone.
    hintSizes->setCurrentIndex(position < hintSizes->count() ? position : -1);
}

// The four exchanges at the top run in both directions. On saving, the radio groups therefore
// reach CfgVars even when OK is not being applied, while the checkboxes only reach their working
// copies. The method returns true on every path, so this page does not hold the user back.
bool OptDialogPage::doDataExchange(bool i_save)
{
    exchangeCheckBox(colouredId, coloredDialogs, i_save);
    exchangeCheckBox(osEditColourId, osEditFieldColour, i_save);
    exchangeRadioGroup(hintFollowsViewId, 2, CfgVars::msgDlgsFontSizeMode, i_save);
    exchangeRadioGroup(firstFontModeId, numFontModes, CfgVars::mainDlgsFontSizeMode, i_save);
    if (!i_save) {
        loadLists();
        return true;
    }
    if (!isApplyingOk)
        return true;
    CfgVars::highResoMonDetType = highResoModeFromText(getCtrlText(monitorId));
    // A text that is not in the list falls back to 1, the middle algorithm.
    const auto algorithm = std::ranges::find(algorithmNames, getCtrlText(algorithmId));
    CfgVars::dlgFontSizeAlgoIdx =
        algorithm == algorithmNames.end() ? 1 : static_cast<int>(algorithm - algorithmNames.begin());
    CfgVars::doShowColoredDialogs = coloredDialogs != 0;
    CfgVars::doShowOsBgColorForEditFlds = osEditFieldColour != 0;
    takeTypedPointSize();
    if (const std::string hintSize = getCtrlText(hintSizeId); !hintSize.empty()) {
        const auto offered = std::ranges::find(offeredMsgFontNames, hintSize);
        const int position = offered == offeredMsgFontNames.end() ? -1 : static_cast<int>(offered - offeredMsgFontNames.begin());
        CfgVars::msgDlgsFontSizeFixIdx = std::clamp(position + getMsgDlgFontSizeIdxMin(), 0, 8);
    }
    // Comes last, when highResoMonDetType and the other settings above are already stored.
    if (optionsTouched)
        detectScreenResolution();
    return true;
}

// Notes and titles get a colour each; nullopt means this page asks for no special colour.
std::optional<std::uint32_t> OptDialogPage::textColourOf(int i_id) const
{
    switch (i_id) {
    case monitorNoteId:
    case buttonsNoteId: return noteColour;
    case mainFontTitleId:
    case hintFontTitleId:
    case titleId: return titleColour;
    default: return std::nullopt;
    }
}

/*
 * Puts the options of the navigation pane on a page: alignment, font size, margin and colour
 * variant. The handlers write to CfgVars first and then have the pane laid out again through
 * relayoutNavPane, while a new colour variant goes to the frame colours of the active view
 * instead. vAlignCopy and fontSizeModeCopy mirror the two radio groups; they decide which buttons
 * are checked on loading and whether the font size can be edited. On OK only the colour variant is
 * written again, as the other settings are changed while the controls are used.
 */
#include "options/OptNavigViewPage.h"

#include "dialogs/CtrlFactory.h"
#include "dialogs/InfoButton.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/ScreenMetrics.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "navigation/NavigationSteps.h"
#include "settings/CfgVars.h"
#include "settings/OptionListNames.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include <array>
#include <vector>

namespace {

using Page = OptNavigViewPage;

// The mode value is not a member but the row's position in its table; the click handlers and the
// loading loops rely on that index.
struct RadioRow {
    int id;
    std::string_view caption;
};

// By the value of calCtrlVAlignMode.
const std::array<RadioRow, 3> alignRadios{{
    {Page::alignTopId, "Navigationsbereich oben ausrichten (0:100)"},
    {Page::alignQuarterId, "Navigationsbereich am oberen Viertel ausrichten (25:75), sofern vertikal Platz frei ist."},
    {Page::alignCentreId, "Navigationsbereich in der Mitte zentrieren (50:50), sofern vertikal Platz frei ist."},
}};

// By the value of calCtrlFontSizeMode.
const std::array<RadioRow, 3> fontSizeRadios{{
    {Page::fontByScreenId, "Schriftgröße des Navigationsbereichs automatisch an Bildschirm-Größe anpassen.\nAnpassung "
                           "nur beim Start oder bei Wahl dieser Menü-Option."_w1252},
    {Page::fontByViewId, "Schriftgröße des Navigationsbereichs automatisch an Schriftgröße der Hauptansicht "
                         "anpassen. Ständige Anpassung."_w1252},
    {Page::fontByUserId, "Benutzerdefinierter Wert der Schriftgröße,\nauch mit Hotkeys verstellbar."_w1252},
}};

constexpr std::string_view infoTitle = "Info zur Schriftgrößenverstellung des Navigationsbereichs links"_w1252;

// The info text around the number of font size steps.
constexpr std::string_view infoTextStart =
    "Im Modus \"Benutzerdefinierter Wert der Schriftgröße\" können Sie die Schriftgröße "
    "des Navigationsbereichs auf der linken Bildschirmseite auch mit der Tastatur sehr schnell ändern:\n\n"
    "Drücken Sie die Tasten < Strg + F8 >, um die Schriftgröße des Navigationsbereichs zu vergrößern.\n\n"
    "Drücken Sie die Tasten < Strg + F7 >, um die Schriftgröße des Navigationsbereichs zu verkleinern.\n\n"
    "Die Schriftgröße der Kalendermonate des Navigationsbereichs ist so in "_w1252;
// Begins with a space because the number word is put directly in front, giving for example \"in
// vier Stufen einstellbar\".
constexpr std::string_view infoTextEnd =
    " Stufen einstellbar.\n"
    "In den beiden automatischen Modi zur Anpassung der Schriftgröße ist die manuelle Verstellung der "
    "Schriftgröße mit Hotkeys dagegen nicht möglich. "
    "Auch wenn keine Kalenderdatei geöffnet ist, ist eine manuelle Anpassung nicht möglich. "
    "Das Eingabefeld für die Schriftgröße wird in diesen Fällen deaktiviert."_w1252;

// Lays the pane out again for the settings as they are now.
void relayoutNavPane()
{
    // Without a pane there is nothing to lay out. The settings written by the caller stay in place
    // all the same.
    if (navPaneView == nullptr)
        return;
    navPaneView->layoutNavigationPane(1);
    navPaneView->updateLayout(0);
}

std::vector<std::string> colourVariantTexts()
{
    return {calCtrlTextColorModeStrs.begin(), calCtrlTextColorModeStrs.end()};
}

// Maps the text shown in the list back to its position in calCtrlTextColorModeStrs, which is the
// value stored. A text that is not found, an empty one included, gives 0, the same as the first
// entry.
int colourVariantFromText(std::string_view i_text)
{
    for (std::size_t i = 0; i < calCtrlTextColorModeStrs.size(); ++i) {
        if (i_text == calCtrlTextColorModeStrs[i])
            return static_cast<int>(i);
    }
    return 0;
}

// The number of font sizes this screen offers, as a word.
std::string_view fontSizeStepsWord()
{
    // Both limits are exclusive and the higher one has to be tested first: a height of 1440 gives
    // \"drei\", 1441 and 1600 give \"vier\", and 1601 gives \"sechs\".
    if (screenHeightPx > 1600)
        return "sechs";
    if (screenHeightPx > 1440)
        return "vier";
    return "drei";
}

}  // namespace

OptNavigViewPage::OptNavigViewPage()
    : OptionsPagesBase(templateNumber, pageIndex),
      vAlignCopy(CfgVars::calCtrlVAlignMode),
      fontSizeModeCopy(CfgVars::calCtrlFontSizeMode)
{
}

// Put together on each call, so the number word follows screenHeightPx as it is when the info is
// opened.
std::string OptNavigViewPage::makeFontSizeInfoText()
{
    return std::string(infoTextStart) + std::string(fontSizeStepsWord()) + std::string(infoTextEnd);
}

void OptNavigViewPage::buildControls()
{
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(2, 1);
    int row = 0;
    const auto addWide = [&](QWidget* i_ctrl) { grid->addWidget(i_ctrl, row++, 0, 1, 4); };
    addWide(makeLabel(*this, this, titleId, "Optionen für den Navigationsbereich auf der linken Bildschirmseite"_w1252));
    auto* variants = makeDropDownList(*this, this, colourVariantId, colourVariantTexts());
    // Qt emits activated only for a choice by the user, so filling the list in doDataExchange does
    // not recolour the frame.
    connect(variants, &QComboBox::activated, this, [this] { onColourVariantChosen(); });
    // The row is advanced only with the label that follows, which shares it with the list.
    grid->addWidget(variants, row, 0, 1, 2);
    grid->addWidget(makeLabel(*this, this, colourVariantLabelId,
                              "Farbvariante des jeweiligen Farbthemas\nim Navigationsbereich"),
                    row++, 2, 1, 2);
    addWide(makeLabel(*this, this, colourVariantNoteId,
                      "Tendenzieller Gesamteindruck der Farbvarianten (bei einzelnen Haupt-/Neben-Farbthemen-"
                      "Kombinationen auch anders): A: Hoher Kontrast / dunkel,   B: Hoher Kontrast / hell,   C: "
                      "Geringer bis mittlerer Kontrast / mittel-hell."));
    addWide(makeLabel(*this, this, alignLabelId, "Vertikale Ausrichtung des Navigationsbereichs"));
    for (std::size_t i = 0; i < alignRadios.size(); ++i) {
        addWide(makeCtrl<QRadioButton>(*this, this, alignRadios[i].id, alignRadios[i].caption));
        onCommand(alignRadios[i].id, [this, i] { onAlignClicked(static_cast<int>(i)); });
    }
    // The page has two sets of radio buttons under the same parent. Qt would treat them as a
    // single exclusive set, so that choosing a font size mode would clear the alignment; hence
    // each set is grouped explicitly.
    groupRadios({alignTopId, alignQuarterId, alignCentreId});
    // Both helpers continue at row and advance it, so the order of the calls is the order on the
    // page, and row ends at the free line that gets the stretch.
    buildFontSizeRows(*grid, row);
    buildWidthRows(*grid, row);
    grid->setRowStretch(row, 1);
}

void OptNavigViewPage::buildFontSizeRows(QGridLayout& io_grid, int& io_row)
{
    io_grid.addWidget(makeLabel(*this, this, fontSizeLabelId,
                                "Schriftgröße des Navigationsbereichs  (große Schriftgröße = weniger Monate)"_w1252),
                      io_row++, 0, 1, 4);
    for (std::size_t i = 0; i < fontSizeRadios.size(); ++i) {
        io_grid.addWidget(makeCtrl<QRadioButton>(*this, this, fontSizeRadios[i].id, fontSizeRadios[i].caption), io_row++,
                          0, 1, 4);
        onCommand(fontSizeRadios[i].id, [this, i] { onFontSizeModeClicked(static_cast<int>(i)); });
    }
    groupRadios({fontByScreenId, fontByViewId, fontByUserId});
    QHBoxLayout* sizeRow = makeSpinFieldRow(fontSizeId, anyNumberOfDigits, fontSizeSpinId, [this](int i_step) { onFontSizeStep(i_step); },
                                            fontSizeUnitId, "Punkte");
    // The row is kept for the info button, which goes beside the size field in column 2 and
    // advances it.
    io_grid.addLayout(sizeRow, io_row, 0, 1, 2);
    auto* info = makeInfoButton(*this, this, infoId, "Info");
    onCommand(infoId, [] { showMsgBoxDialog(infoTitle, makeFontSizeInfoText(), 750, 565, true, true, NORMAL_MBKIND); });
    io_grid.addWidget(info, io_row++, 2, Qt::AlignLeft);
    // The upper bound is asked for at each check rather than fixed when the page is built, so the
    // check uses the limit of that moment.
    addLeaveRule(fontSizeId, [this] {
        return checkEditRangeOnKillFocus(fontSizeId, CfgVars::calCtrlFontSizeUserSpec, minFontSize,
                                         getCalCtrlFontPoints(), "Punkte",
                                         "für die Schriftgröße des Navigationsbereichs"_w1252);
    });
    // The size is filled in here because doDataExchange does not load it. The field's state
    // depends on fontSizeModeCopy, which the constructor has already set.
    setCtrlText(fontSizeId, intToStr(CfgVars::calCtrlFontSizeUserSpec));
    enableFontSize();
}

void OptNavigViewPage::buildWidthRows(QGridLayout& io_grid, int& io_row)
{
    io_grid.addWidget(makeCtrl<QCheckBox>(*this, this, autoWidthId,
                                          "Breite immer automatisch mit anpassen\n(für Erhalt manueller Anpassungen "
                                          "deaktivieren)"_w1252),
                      io_row++, 0, 1, 4);
    onCommand(autoWidthId, [this] { onAutoWidthClicked(); });
    QHBoxLayout* marginRow = makeSpinFieldRow(marginId, anyNumberOfDigits, marginSpinId, [this](int i_step) { onMarginStep(i_step); },
                                              marginUnitId, "Pixel Abstand zum Rand");
    io_grid.addLayout(marginRow, io_row++, 0, 1, 4);
    addLeaveRule(marginId, [this] { return onMarginLeft(); });
    // Box and margin are loaded here, not in doDataExchange. The margin can be edited only while
    // the width is adapted automatically.
    setCtrlChecked(autoWidthId, CfgVars::doAutoChangeCalCtrlSizeX);
    enableCtrl(marginId, CfgVars::doAutoChangeCalCtrlSizeX);
    setCtrlText(marginId, intToStr(CfgVars::calCtrlDistToBorder));
}

void OptNavigViewPage::setPageFonts()
{
    setDlgItemPageFont({titleId, fontSizeLabelId, alignLabelId, alignTopId, alignQuarterId, alignCentreId,
                        fontByUserId, fontByScreenId, fontByViewId, colourVariantId, colourVariantLabelId, autoWidthId,
                        fontSizeId, marginId});
}

void OptNavigViewPage::enableFontSize()
{
    // The user's size counts only in its own mode, and the pane shows months only with a calendar.
    enableCtrl(fontSizeId, navsteps::isCalendarLoaded() && fontSizeModeCopy == userFontSizeMode);
}

void OptNavigViewPage::onAlignClicked(int i_mode)
{
    vAlignCopy = i_mode;
    // relayoutNavPane takes no argument, so the new mode has to be in CfgVars before it is called.
    CfgVars::calCtrlVAlignMode = i_mode;
    relayoutNavPane();
}

void OptNavigViewPage::onFontSizeModeClicked(int i_mode)
{
    // The copy has to be set before enableFontSize runs, since that compares it, not the setting,
    // with userFontSizeMode.
    fontSizeModeCopy = i_mode;
    CfgVars::calCtrlFontSizeMode = i_mode;
    relayoutNavPane();
    enableFontSize();
}

void OptNavigViewPage::onFontSizeStep(int i_step)
{
    // enableFontSize switches only the field by its id, so a step may still arrive here without a
    // calendar; it is then ignored.
    if (!navsteps::isCalendarLoaded())
        return;
    // The step is negated before it is passed on: an i_step of 1 goes in as -1. The pane is laid
    // out again only if the call returns true.
    if (onSpinDeltaPos(fontSizeId, CfgVars::calCtrlFontSizeUserSpec, minFontSize, getCalCtrlFontPoints(), -i_step))
        relayoutAfterStep();
}

void OptNavigViewPage::onMarginStep(int i_step)
{
    if (onSpinDeltaPos(marginId, CfgVars::calCtrlDistToBorder, 0, maxMargin, -i_step))
        relayoutAfterStep();
}

// The common end of both step handlers. The alignment and mode handlers call relayoutNavPane
// directly and do not mark the options as touched themselves.
void OptNavigViewPage::relayoutAfterStep()
{
    relayoutNavPane();
    markOptionsTouched();
}

bool OptNavigViewPage::onMarginLeft()
{
    // If the check fails, the pane keeps its layout and the failure is handed back to the leave
    // rule. After a passed check the pane is laid out again, even if the number is the same as
    // before.
    if (!checkEditRangeOnKillFocus(marginId, CfgVars::calCtrlDistToBorder, 0, maxMargin, "Pixel",
                                   "für den Abstand der Kalendermonate zum Rand des Navigationsbereichs"_w1252))
        return false;
    relayoutNavPane();
    return true;
}

void OptNavigViewPage::onAutoWidthClicked()
{
    const bool automatic = isCtrlChecked(autoWidthId);
    CfgVars::doAutoChangeCalCtrlSizeX = automatic;
    // Only the margin field follows the box; its up-down buttons keep their own state.
    enableCtrl(marginId, automatic);
    // Switching the box off deliberately leaves the pane alone, so a width set by hand is kept.
    // Only switching it on adapts the width right away.
    if (automatic)
        relayoutNavPane();
}

void OptNavigViewPage::onColourVariantChosen()
{
    // The variant is not passed to setFrameColorScheme, which gets only appLook, so it has to be
    // stored beforehand. Without an active view the choice is just stored.
    CfgVars::calCtrlTextColorMode = colourVariantFromText(getCtrlText(colourVariantId));
    if (activeViewController != nullptr)
        activeViewController->setFrameColorScheme(CfgVars::appLook);
}

bool OptNavigViewPage::doDataExchange(bool i_save)
{
    // Saving outside OK changes nothing here, and on OK the list's text is mapped to its number
    // once more.
    if (i_save) {
        if (isApplyingOk)
            CfgVars::calCtrlTextColorMode = colourVariantFromText(getCtrlText(colourVariantId));
        return true;
    }
    // The index is compared with the copy, so modes 0 to 2 each check one button; a stored value
    // outside that range matches none of them.
    for (std::size_t i = 0; i < alignRadios.size(); ++i)
        setCtrlChecked(alignRadios[i].id, static_cast<int>(i) == vAlignCopy);
    for (std::size_t i = 0; i < fontSizeRadios.size(); ++i)
        setCtrlChecked(fontSizeRadios[i].id, static_cast<int>(i) == fontSizeModeCopy);
    // Values other than 0 and 2 are shown as variant 1, which keeps the index inside the table:
    // both 7 and -1 give 1. Loading does not correct the setting itself; the next OK stores the
    // variant shown.
    const int variant = CfgVars::calCtrlTextColorMode == 0 || CfgVars::calCtrlTextColorMode == 2
                            ? CfgVars::calCtrlTextColorMode
                            : 1;
    setCtrlText(colourVariantId, calCtrlTextColorModeStrs[static_cast<std::size_t>(variant)]);
    return true;
}

std::optional<std::uint32_t> OptNavigViewPage::textColourOf(int i_id) const
{
    switch (i_id) {
    case titleId:
    case fontSizeLabelId:
    case alignLabelId: return titleColour;
    // The note has its own colour except when viewLook is 1; in that case no colour is named for
    // it.
    case colourVariantNoteId:
        if (CfgVars::viewLook != 1)
            return noteColour;
        return std::nullopt;
    default: return std::nullopt;
    }
}

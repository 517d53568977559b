/*
 * Builds the first-start page in code, shows the stored settings in it and writes the answers back
 * to CfgVars. The constructor registers the click handlers and then builds the four panels;
 * onInitDialog sets the autostart and printer controls itself, while exchangeData fills the
 * remaining ones or takes over all values, depending on its flag. locationMode ties the radio
 * buttons, the enabled fields and the stored location together, so each change of it is followed
 * by enableLocationCtrls. OK is passed on to the base only when both coordinate fields pass their
 * check.
 */
#include "dialogs/FirstInitDialog.h"

#include "dialogs/CityComboBox.h"
#include "datetime/HolidayRegions.h"
#include "datetime/LocationSettings.h"
#include "dialogs/CColorButton.h"
#include "dialogs/CtrlFactory.h"
#include "dialogs/InfoButton.h"
#include "dialogs/FirstInitTexts.h"
#include "dialogs/LocationInput.h"
#include "dialogs/MsgBoxSizing.h"
#include "foundation/NumConv.h"
#include "foundation/SettingsChangeFlags.h"
#include "render/ColourThemes.h"
#include "settings/CfgVars.h"
#include "system/RemovableMedia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// All three channels are equal, so this grey is the same whether read in RGB or BGR order.
constexpr std::uint32_t autoStartNoteColour = 0x747474;

}  // namespace

FirstInitDialog::FirstInitDialog()
    : QorDialogBase(224, FID_AUTOSTART_PANEL_CTRLID, FID_PRINTER_PANEL_CTRLID, FID_REGION_PANEL_CTRLID,
                    FID_LOCATION_PANEL_CTRLID)
{
    onCommand(FID_COORD_INFO_CTRLID, [] { showLocationHelpMsg(); });
    // The argument is the new locationMode: 0 for the city list, 1 for typed coordinates.
    onCommand(FID_CITY_LIST_CTRLID, [this] { onLocationModeClicked(0); });
    onCommand(FID_DIRECT_INPUT_CTRLID, [this] { onLocationModeClicked(1); });
    buildTemplate();
}

void FirstInitDialog::buildTemplate()
{
    setCaption(firstInitCaptionStr);
    // A layout created with the dialog as parent becomes the dialog's own layout, so Qt deletes it
    // with the dialog.
    auto* page = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(makeIconLabel(), 0, Qt::AlignTop);
    top->addWidget(makeLabel(*this, this, FID_INTRO_CTRLID, firstInitIntroStr), 1);
    page->addLayout(top);

    // Two by two: autostart above printer on the left, region above location on the right.
    auto* panels = new QGridLayout;
    panels->addWidget(buildAutoStartPanel(), 0, 0);
    panels->addWidget(buildPrinterPanel(), 1, 0);
    panels->addWidget(buildRegionPanel(), 0, 1);
    panels->addWidget(buildLocationPanel(), 1, 1);
    // The stretch of 1 gives the panels the spare height; the intro and the bottom row keep
    // theirs.
    page->addLayout(panels, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(makeLabel(*this, this, FID_ONCE_NOTE_CTRLID, firstInitOnceNoteStr), 1);
    auto* ok = makeCtrl<QPushButton>(*this, this, OK_CTRLID, "OK");
    // Enter triggers OK. There is no Cancel button beside it, since onCancel does nothing here.
    ok->setDefault(true);
    ok->setMinimumWidth(getTemplateButtonWidth());
    bottom->addWidget(ok, 0, Qt::AlignBottom);
    page->addLayout(bottom);
}

QWidget* FirstInitDialog::buildAutoStartPanel()
{
    QFrame* panel = makePanel(*this, this, FID_AUTOSTART_PANEL_CTRLID);
    auto* column = new QVBoxLayout(panel);
    column->addWidget(makeCtrl<QCheckBox>(*this, panel, FID_AUTOSTART_CTRLID, firstInitAutoStartStr));
    column->addWidget(makeLabel(*this, panel, FID_AUTOSTART_NOTE_CTRLID, firstInitAutoStartNoteStr));
    column->addStretch(1);
    return panel;
}

QWidget* FirstInitDialog::buildPrinterPanel()
{
    QFrame* panel = makePanel(*this, this, FID_PRINTER_PANEL_CTRLID);
    auto* column = new QVBoxLayout(panel);
    // Radio buttons with the same parent exclude each other in Qt. Keeping this pair in its own
    // panel stops it from switching off the city list and direct input buttons.
    column->addWidget(makeCtrl<QRadioButton>(*this, panel, FID_COLOUR_PRINTER_CTRLID, firstInitColourPrinterStr));
    column->addWidget(
        makeCtrl<QRadioButton>(*this, panel, FID_BLACK_WHITE_PRINTER_CTRLID, firstInitBlackWhitePrinterStr));
    column->addWidget(makeLabel(*this, panel, NO_CTRLID, firstInitPrinterNoteStr));
    column->addStretch(1);
    return panel;
}

QWidget* FirstInitDialog::buildRegionPanel()
{
    QFrame* panel = makePanel(*this, this, FID_REGION_PANEL_CTRLID);
    auto* column = new QVBoxLayout(panel);
    column->addWidget(makeLabel(*this, panel, NO_CTRLID, firstInitRegionStr));
    // The index of an entry is the number stored in CfgVars::region, so the texts must not be
    // sorted or regrouped.
    regionCombo = makeDropDownList(*this, panel, FID_REGION_CTRLID,
                                   {firstInitRegionEntryStrs.begin(), firstInitRegionEntryStrs.end()});
    column->addWidget(regionCombo);
    column->addWidget(makeLabel(*this, panel, NO_CTRLID, firstInitRegionNoteStr));
    column->addStretch(1);
    return panel;
}

QWidget* FirstInitDialog::buildLocationPanel()
{
    QFrame* panel = makePanel(*this, this, FID_LOCATION_PANEL_CTRLID);
    auto* grid = new QGridLayout(panel);
    grid->addWidget(makeLabel(*this, panel, NO_CTRLID, firstInitLocationStr), 0, 0, 1, 5);
    grid->addWidget(makeCtrl<QRadioButton>(*this, panel, FID_CITY_LIST_CTRLID, firstInitCityListStr), 1, 0);
    cityCombo = makeDropDownList(*this, panel, FID_CITY_CTRLID);
    // Qt emits activated only when the user picks an entry, so setting the combo box from code
    // does not overwrite the coordinate fields.
    connect(cityCombo, &QComboBox::activated, this, [this] { onCitySelected(); });
    grid->addWidget(cityCombo, 1, 1, 1, 4);
    grid->addWidget(makeCtrl<QRadioButton>(*this, panel, FID_DIRECT_INPUT_CTRLID, firstInitDirectInputStr), 2, 0);
    grid->addWidget(makeCtrl<QLabel>(*this, panel, FID_LATITUDE_LABEL_CTRLID, firstInitLatitudeStr), 2, 1);
    // Both fields are made first and fetched by number through ctrl() when they are placed in the
    // grid. The sample text is the longest longitude with three decimals, which sets the minimum
    // width.
    for (const int id : {FID_LATITUDE_CTRLID, FID_LONGITUDE_CTRLID}) {
        auto* edit = makeCtrl<QLineEdit>(*this, panel, id);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-180.000")));
    }
    grid->addWidget(ctrl(FID_LATITUDE_CTRLID), 2, 2);
    grid->addWidget(makeCtrl<QLabel>(*this, panel, FID_LONGITUDE_LABEL_CTRLID, firstInitLongitudeStr), 2, 3);
    grid->addWidget(ctrl(FID_LONGITUDE_CTRLID), 2, 4);
    coordInfoButton = makeCtrl<CColorButton>(*this, panel, FID_COORD_INFO_CTRLID, firstInitCoordInfoStr);
    grid->addWidget(coordInfoButton, 3, 4);
    // The empty row 4 takes the spare height, so the rows above stay together.
    grid->setRowStretch(4, 1);
    return panel;
}

void FirstInitDialog::onInitDialog()
{
    setInfoButtonColours(*coordInfoButton);
    focusCtrl(FID_AUTOSTART_CTRLID);
    // On a removable medium the box is disabled and also cleared: takeValues reads it even while
    // it is disabled, so doAutoStart is then stored as false.
    if (isExecDirOnRemovableMedia(false)) {
        setCtrlText(FID_AUTOSTART_CTRLID, std::string(firstInitAutoStartStr) + std::string(firstInitNoAutoStartStr));
        enableCtrl(FID_AUTOSTART_CTRLID, false);
        setCtrlChecked(FID_AUTOSTART_CTRLID, false);
    } else {
        setCtrlChecked(FID_AUTOSTART_CTRLID, CfgVars::doAutoStart);
    }
    // Both buttons are set from the one flag, so exactly one of them starts checked.
    setCtrlChecked(FID_BLACK_WHITE_PRINTER_CTRLID, CfgVars::doPrintBlackWhite);
    setCtrlChecked(FID_COLOUR_PRINTER_CTRLID, !CfgVars::doPrintBlackWhite);
    // The dialog opens with the city list whatever the owner put into the public field before;
    // this has to stand before the base's start-up step.
    locationMode = 0;
    QorDialogBase::onInitDialog();
    sizeToTemplate(422, 254);
}

void FirstInitDialog::exchangeData(bool i_save)
{
    if (i_save)
        takeValues();
    else
        fillControls();
}

void FirstInitDialog::fillControls()
{
    // A stored number outside the list is pulled to its nearest end: -3 shows entry 0, all states.
    regionCombo->setCurrentIndex(std::clamp(CfgVars::region, 0, numRegions));
    setCtrlChecked(FID_CITY_LIST_CTRLID, locationMode == 0);
    setCtrlChecked(FID_DIRECT_INPUT_CTRLID, locationMode == 1);
    enableLocationCtrls();
    // The city shown is the text returned by the filling call, so the list is filled before the
    // text is set.
    setCtrlText(FID_CITY_CTRLID, fillCityComboBox(cityCombo, isCityComboFilled));
    setLatLonTexts(getLatLonStrs(locationMode == 1));
}

void FirstInitDialog::takeValues()
{
    CfgVars::doAutoStart = isCtrlChecked(FID_AUTOSTART_CTRLID);
    // Only the black-and-white button is read; the colour button is its opposite and needs no
    // setting of its own.
    CfgVars::doPrintBlackWhite = isCtrlChecked(FID_BLACK_WHITE_PRINTER_CTRLID);
    // The list holds the states in the order of their numbers.
    CfgVars::region = std::max(regionCombo->currentIndex(), 0);
    // Both calls take no argument, so the new region number has to be stored before them.
    refreshSelRegionMask();
    refreshSelRegionGroupFlags();

    // The mode is read from the radio button again rather than taken from the last click, and the
    // enabled fields are brought into line with it.
    locationMode = isCtrlChecked(FID_DIRECT_INPUT_CTRLID) ? 1 : 0;
    enableLocationCtrls();
    // Coordinates and city text are both handed over; the last argument tells which of them the
    // user chose.
    storeLocation(getCtrlText(FID_LATITUDE_CTRLID), getCtrlText(FID_LONGITUDE_CTRLID), getCtrlText(FID_CITY_CTRLID),
                  locationMode == 1);
    markSettingsChanged();
}

void FirstInitDialog::enableLocationCtrls()
{
    // Exactly one kind of entry is enabled: both coordinate fields in mode 1, the city list in
    // mode 0.
    enableCtrl(FID_LATITUDE_CTRLID, locationMode == 1);
    enableCtrl(FID_LONGITUDE_CTRLID, locationMode == 1);
    enableCtrl(FID_CITY_CTRLID, locationMode == 0);
}

void FirstInitDialog::setLatLonTexts(const LatLonStrs& i_texts)
{
    setCtrlText(FID_LONGITUDE_CTRLID, i_texts.longitudeStr);
    setCtrlText(FID_LATITUDE_CTRLID, i_texts.latitudeStr);
}

void FirstInitDialog::onCitySelected()
{
    // Replaces both coordinates by those of the selected city, including any the user has typed.
    setLatLonTexts(getLatLonStrsOfComboSel(cityCombo));
}

void FirstInitDialog::onLocationModeClicked(int i_mode)
{
    locationMode = i_mode;
    enableLocationCtrls();
    // Going back to the city list restores the city's coordinates. Changing to direct input leaves
    // the texts alone, so the user starts from the last city's values.
    if (i_mode == 0)
        onCitySelected();
}

void FirstInitDialog::onOk()
{
    // Both checks run before their results are combined. Joined directly by &&, a bad latitude
    // would keep the longitude from being checked in the same pass.
    const bool latitudeOk = checkCoordinateField(*this, FID_LATITUDE_CTRLID, true);
    const bool longitudeOk = checkCoordinateField(*this, FID_LONGITUDE_CTRLID, false);
    if (latitudeOk && longitudeOk)
        QorDialogBase::onOk();
}

ui::CtlColours FirstInitDialog::handleCtlColor(int i_id, ui::CtlKind i_kind)
{
    // Only the three notes get colours of their own; every other control keeps the base's choice.
    switch (i_id) {
    case FID_AUTOSTART_NOTE_CTRLID: return {autoStartNoteColour, scheme.highlightColour};
    case FID_INTRO_CTRLID:
    case FID_ONCE_NOTE_CTRLID: return {getAppLookSecondColour(CfgVars::appLook), scheme.dlgBgColour};
    default: return QorDialogBase::handleCtlColor(i_id, i_kind);
    }
}

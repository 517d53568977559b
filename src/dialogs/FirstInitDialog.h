#pragma once

#include "datetime/LatLonStrs.h"
#include "dialogs/QorDialogBase.h"

class CColorButton;
class QComboBox;

// Control numbers of FirstInitDialog.
enum FirstInitCtrlId {
    FID_AUTOSTART_NOTE_CTRLID = 18,
    FID_AUTOSTART_CTRLID = 1018,
    FID_REGION_CTRLID = 1094,
    FID_CITY_CTRLID = 1095,
    FID_COORD_INFO_CTRLID = 1207,
    FID_COLOUR_PRINTER_CTRLID = 1208,
    FID_BLACK_WHITE_PRINTER_CTRLID = 1209,
    FID_ONCE_NOTE_CTRLID = 1257,
    FID_INTRO_CTRLID = 1258,
    FID_LATITUDE_LABEL_CTRLID = 1359,
    FID_LONGITUDE_LABEL_CTRLID = 1360,
    FID_LATITUDE_CTRLID = 1429,
    FID_LONGITUDE_CTRLID = 1430,
    FID_CITY_LIST_CTRLID = 1431,
    FID_DIRECT_INPUT_CTRLID = 1432,
    FID_AUTOSTART_PANEL_CTRLID = 33135,
    FID_PRINTER_PANEL_CTRLID = 33136,
    FID_REGION_PANEL_CTRLID = 33137,
    FID_LOCATION_PANEL_CTRLID = 33138,
};

// Asks at the first start (or after the settings file was lost) for the settings that make the
// program fit its user's place: start with the desktop, the state whose holidays are shown, a
// colour or black-and-white printer, and the location of the sunrise and sunset times (a city of
// the list or typed coordinates). It cannot be cancelled; OK checks the coordinates and writes
// the settings.
class FirstInitDialog : public QorDialogBase {
public:
    FirstInitDialog();

    // 0: the location is a city of the list, 1: typed coordinates.
    int locationMode = 0;

protected:
    void onInitDialog() override;
    void exchangeData(bool i_save) override;
    void onOk() override;
    void onCancel() override { }
    ui::CtlColours handleCtlColor(int i_id, ui::CtlKind i_kind) override;

private:
    void buildTemplate();
    QWidget* buildAutoStartPanel();
    QWidget* buildPrinterPanel();
    QWidget* buildRegionPanel();
    QWidget* buildLocationPanel();
    void fillControls();
    void takeValues();
    void enableLocationCtrls();
    void onCitySelected();
    void onLocationModeClicked(int i_mode);
    void setLatLonTexts(const LatLonStrs& i_texts);
    // Checks a coordinate field; a refused value is replaced by the text the check gives back.

    bool isCityComboFilled = false;
    CColorButton* coordInfoButton = nullptr;
    QComboBox* cityCombo = nullptr;
    QComboBox* regionCombo = nullptr;
};

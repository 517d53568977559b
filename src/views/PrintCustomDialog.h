#pragma once

#include "dialogs/QorDialogBase.h"

#include <optional>
#include <string>

class CColorButton;
class DocBase;
class ViewBase;
class ViewPrint;

// Control numbers of PrintCustomDialog.
enum PrintCustomCtrlId {
    PCD_PERCENT_CTRLID = 1073,
    PCD_RANGE_TEXT_CTRLID = 1082,
    PCD_RANGE_MODE_CTRLID = 1083,
    PCD_CHANGE_RANGE_CTRLID = 1081,
    PCD_BLACK_WHITE_CTRLID = 1100,
    PCD_PRINTER_SETUP_CTRLID = 1151,
    PCD_MARGIN_TOP_CTRLID = 1024,
    PCD_MARGIN_LEFT_CTRLID = 1320,
    PCD_MARGIN_RIGHT_CTRLID = 1321,
    PCD_MARGIN_BOTTOM_CTRLID = 1322,
    PCD_FRAME1_CTRLID = 1243,
    PCD_FRAME2_CTRLID = 1244,
    PCD_FRAME3_CTRLID = 1250,
    PCD_FRAME4_CTRLID = 1324,
    PCD_HINTS_CTRLID = 1245,
    PCD_INFO_CTRLID = 1403,
    PCD_SEP_LINES_HINT_CTRLID = 1479,
    PCD_NOTE_FOOTNOTES_CTRLID = 1509,
    PCD_SEP_LINES_CTRLID = 33205,
    PCD_DOTTED_LINES_CTRLID = 33206,
    PCD_FULL_AREA_CTRLID = 33219,
    PCD_WORKDAYS_CTRLID = 33220,
    PCD_COMPRESSED_CTRLID = 33221,
    PCD_RANGE_MODE_LABEL_CTRLID = 1247,
    PCD_RANGE_LABEL_CTRLID = 1248,
    PCD_PERCENT_LABEL_CTRLID = 1049,
    PCD_MARGINS_LABEL_CTRLID = 1323,
    PCD_MARGIN_TOP_LABEL_CTRLID = 33190,
    PCD_MARGIN_LEFT_LABEL_CTRLID = 33191,
    PCD_MARGIN_RIGHT_LABEL_CTRLID = 33192,
    PCD_MARGIN_BOTTOM_LABEL_CTRLID = 33193,
};

// Before a printout or a preview: the printed period (changed through the time-span dialog), the
// print size in percent, the four margins in cm and the print options. The option boxes change
// their settings at once; the percent and the margins are checked and stored on OK.
class PrintCustomDialog : public QorDialogBase {
public:
    explicit PrintCustomDialog(ViewPrint& io_owner);
    // A range changed for this printout only goes back when the dialog was not confirmed.
    ~PrintCustomDialog() override;
    PrintCustomDialog(const PrintCustomDialog&) = delete;
    PrintCustomDialog& operator=(const PrintCustomDialog&) = delete;

    // The window title; the print or preview command gives it.
    void setCaptionText(std::string i_caption) { caption = std::move(i_caption); }
    // Two or more events are selected: the range runs from the first to the last of them.
    void setFromSelection(bool i_fromSelection) { fromSelection = i_fromSelection; }
    // Without a print job: OK does not set the printed period.
    void setSettingsOnly(bool i_settingsOnly) { settingsOnly = i_settingsOnly; }
    bool isAccepted() const { return accepted; }

protected:
    void onInitDialog() override;
    void exchangeData(bool i_save) override;
    void onOk() override;
    void onCancel() override;
    ui::CtlColours handleCtlColor(int i_id, ui::CtlKind i_kind) override;

private:
    void buildTemplate();
    QWidget* buildRangePanel();
    QWidget* buildOptionsPanel();
    QWidget* buildMarginsPanel();
    QWidget* buildHintsPanel();
    void fillRangeTexts();
    void fillRangeTextsFromCaption();
    void storeOptionBoxes();
    void changePrintRange();
    // The percent field's value as a factor; nothing with the message set.
    std::optional<float> readPercent(std::string& o_message) const;
    // One margin field's value in cm (the current one for an empty field); nothing with the message set.
    std::optional<float> readMargin(int i_id, const char* i_side, float i_current, std::string& o_message) const;

    ViewPrint& owner;
    DocBase* document = nullptr;
    ViewBase* controller = nullptr;
    std::string caption;
    bool accepted = false;
    bool rangeChangedForThisPrint = false;
    bool fromSelection = false;
    bool settingsOnly = false;
    CColorButton* infoButton = nullptr;
};

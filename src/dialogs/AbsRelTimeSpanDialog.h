#pragma once

#include "dialogs/QorDialogBase.h"
#include "settings/TimeSpanSettings.h"

#include <string>

class CColorButton;

// Control numbers of AbsRelTimeSpanDialog.
enum TimeSpanCtrlId {
    TSD_START_CTRLID = 1004,
    TSD_END_CTRLID = 1005,
    TSD_LOAD_CTRLID = 1085,
    TSD_APPLY_CTRLID = 1086,
    TSD_LOAD2_HINT_CTRLID = 1087,
    TSD_APPLY_HINT_CTRLID = 1088,
    TSD_LOAD_FOR_PRINT_CTRLID = 1091,
    TSD_LOAD1_HINT_CTRLID = 1093,
    TSD_UNIT_BEFORE_CTRLID = 1094,
    TSD_UNIT_AFTER_CTRLID = 1095,
    TSD_FORMAT_CTRLID = 1253,
    TSD_REL_PANEL_CTRLID = 1254,
    TSD_ABS_PANEL_CTRLID = 1255,
    TSD_REL_CHECK_CTRLID = 1300,
    TSD_ABS_CHECK_CTRLID = 1301,
    TSD_NUM_BEFORE_CTRLID = 1302,
    TSD_NUM_AFTER_CTRLID = 1303,
    TSD_BEFORE_LABEL_CTRLID = 1388,
    TSD_AFTER_LABEL_CTRLID = 1389,
    TSD_START_LABEL_CTRLID = 1390,
    TSD_END_LABEL_CTRLID = 1391,
    TSD_PRINT_INFO_CTRLID = 33231,
    TSD_REL_INFO_CTRLID = 33232,
};

// The three owners of the dialog; each gets its caption, hints and settings group.
enum class TimeSpanCaller {
    PrintRange,  // the printed period: its "Laden" and "Übernehmen" use the list view's group
    ListInterval,  // the list view's own period: they use the printed period's group
    ExportPeriod,  // the period of an export: without them
};

// A period relative to today (counts and units before and after it) or absolute (a start and an
// end date typed as text). "Laden" takes the other settings group's period into the dialog,
// "Übernehmen" writes the dialog's period into it at once; in print mode a first "Laden" takes the
// list view's period for the current printout only and keeps the printed period in savedPrintSpan.
// The owner sets the period, shows the dialog and, when isOkConfirmed, reads it back; every OK
// also keeps both counts for the export period.
class AbsRelTimeSpanDialog : public QorDialogBase {
public:
    // Caption, hints and groups as the caller needs them; the period starts and ends today.
    explicit AbsRelTimeSpanDialog(TimeSpanCaller i_caller);

    void setSpan(const TimeSpanSettings& i_span) { span = i_span; }

    bool isOkConfirmed() const { return okPressed; }
    const TimeSpanSettings& getSpan() const { return span; }
    bool wasLoadedForCurrentPrint() const { return isLoadedForCurrentPrint; }

    // Checks the period the controls hold; true when it is taken.
    bool validateSpanInput();

protected:
    void onInitDialog() override;
    void exchangeData(bool i_save) override;
    void onOk() override;
    ui::CtlColours handleCtlColor(int i_id, ui::CtlKind i_kind) override;

private:
    void buildTemplate();
    QWidget* buildRelativePanel();
    QWidget* buildAbsolutePanel();
    QLayout* buildLoadApplyRows();
    void setupInfoButtons();
    void enableSpanCtrls();
    bool takeCount(int i_id, int& io_count);
    bool readRelativeSpan(CDate& o_start, CDate& o_end);
    bool readAbsoluteSpan(CDate& o_start, CDate& o_end);
    void readUnitBoxes();
    void onRelAbsToggle();
    void onLoadForCurrentPrint();
    void onLoadSettings();
    void showLoadedValues();
    void onApplySettings();

    // 1 the printed period, 0 any other.
    const int dlgMode;
    std::string load1HintStr;
    std::string load2HintStr;
    std::string applyHintStr;
    // The group "Laden" and "Übernehmen" use (a TimeSpanGroup).
    int loadApplySettings = PRINT_SPAN_GROUP;
    bool doHideLoadApplyBtns = false;
    bool isLoadedForCurrentPrint = false;
    TimeSpanSettings span;
    CColorButton* printInfoButton = nullptr;
    CColorButton* relInfoButton = nullptr;
};

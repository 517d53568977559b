#pragma once

#include "fileformats/ExportPanelPresets.h"
#include "fileformats/ExportUi.h"
#include "qtplatform/IdDialog.h"

#include <string>

class QComboBox;
class QFileDialog;

// The file dialog of every export: the desktop's save dialog (Qt's own, embedded) with the
// program's filter list and, below it, the panel of export options that follows the chosen file
// type and the export kind. The options the panel's handlers change are settings and stay when
// the dialog is cancelled; the driver reads the type, the series choice and the two boxes.
class ExportToFileDialog final : public ui::IdDialog, public ExportFileDialogIfc {
public:
    // i_defaultExtText "*.txt", the proposed file name, the filter text "label|pattern|...|".
    ExportToFileDialog(const std::string& i_defaultExtText, const std::string& i_proposedName,
                       const std::string& i_filter);
    ~ExportToFileDialog() override;

    void selectFilterEntry(int i_entry) override;
    void updateForType(int i_kind, int i_type) override;
    int doModal() override;
    int getChosenType() const override { return fileType; }
    int getSeriesChoice() const override { return seriesChoice; }
    bool getWeekdayValue() const override { return weekdayValue; }
    bool getViewDataValue() const override { return viewDataValue; }
    std::string getPathName() const override { return chosenPath; }

    QFileDialog& getFileDialog() const { return *fileDialog; }
    // The question before an iCal export writes series as single events: 6 keeps the series.
    static int warnSeriesAsSingleEvents();

protected:
    void onInitDialog() override;
    void onOk() override;
    void showEvent(QShowEvent* i_event) override;

private:
    void buildPanel();
    void connectHandlers();
    // The panel shows the presets and the type rules.
    void applyPanel();
    void onTypeChange(const QString& i_filter);
    void onSingleEventsClicked();
    void onWeekdayClicked();
    void onViewDataClicked();
    void onRemindersClicked();
    void onEndTimeClicked();
    void onEndNumChanged();
    void onFileDialogFinished(int i_result);

    QFileDialog* fileDialog = nullptr;
    QComboBox* unitList = nullptr;
    std::string titleText;
    int exportKind = 0;
    int fileType = 0;
    int lastType = -1;
    int seriesChoice = 2;
    bool isPanelReady = false;
    bool weekdayValue = false;
    bool viewDataValue = false;
    ExportPanelPreset preset;
    std::string chosenPath;
};

#pragma once

#include "settings/TimeSpanSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The export file dialog as the export driver runs it; ExportToFileDialog is the program's. While
// one exists, exportFileDialogOpen is set.
class ExportFileDialogIfc {
public:
    ExportFileDialogIfc();
    virtual ~ExportFileDialogIfc();
    ExportFileDialogIfc(const ExportFileDialogIfc&) = delete;
    ExportFileDialogIfc& operator=(const ExportFileDialogIfc&) = delete;

    // Preselects entry i_entry of the filter list (1: the first).
    virtual void selectFilterEntry(int i_entry) = 0;
    // Presets the options for the export kind (ExportTriggerType) and the file type.
    virtual void updateForType(int i_kind, int i_type) = 0;
    // Runs the dialog: IDOK_MBRESULT when a file was chosen.
    virtual int doModal() = 0;

    // Read after OK.
    virtual int getChosenType() const = 0;
    // 1 series as single events, 2 as series.
    virtual int getSeriesChoice() const = 0;
    virtual bool getWeekdayValue() const = 0;
    virtual bool getViewDataValue() const = 0;
    // The chosen file's full path, Windows-1252.
    virtual std::string getPathName() const = 0;
};

// What an export needs of the program's windows; the program installs it at start-up.
struct ExportUi {
    // The export file dialog with the default-extension text ("*.txt"), the proposed file name and
    // the filter text ("label|pattern|...|").
    std::function<std::unique_ptr<ExportFileDialogIfc>(const std::string& i_defaultExtText,
                                                       const std::string& i_proposedName,
                                                       const std::string& i_filter)>
        makeFileDialog;
    // The period dialog preset with i_span: the chosen period, none when cancelled.
    std::function<std::optional<TimeSpanSettings>(const TimeSpanSettings& i_span)> askPeriod;
    // The main view is invalidated and paints itself at once.
    std::function<void()> invalidateViewAndUpdate;
};

// Installs i_ui and returns the one it replaces.
ExportUi setExportUi(ExportUi i_ui);
const ExportUi& exportUi();

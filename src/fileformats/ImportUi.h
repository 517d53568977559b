#pragma once

#include "datetime/CDate.h"

#include <functional>
#include <string>

class DocViewIfc;

// What an import needs of the program's windows and timers; the program installs it at start-up.
// An empty function is skipped.
struct ImportUi {
    // The main view is invalidated and paints itself at once.
    std::function<void()> invalidateViewAndUpdate;
    // After events were taken in: the reminder check soon, the background save at its next tick.
    std::function<void()> afterEventsImported;
    // The view switches to the calendar.
    std::function<void(DocViewIfc* i_view)> switchToCalendarView;
    // The calendar view jumps to the date, its row at the fraction of the view's height.
    std::function<void(DocViewIfc* i_view, float i_fraction, const CDate& i_date)> goToDate;
    // The list view of the events of the last import (command 33265).
    std::function<void(DocViewIfc* i_view)> showLastImportedList;
    // The main view shows the cloud catalogue.
    std::function<bool()> isCloudListShown;
    // The folder of the cloud downloads.
    std::function<std::string()> downloadFolder;
    // The status line's message goes i_ms milliseconds from now.
    std::function<void(int i_ms)> expireStatusLineMsgIn;
};

// Installs i_ui and returns the one it replaces.
ImportUi setImportUi(ImportUi i_ui);
const ImportUi& importUi();

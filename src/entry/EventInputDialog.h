#pragma once

#include <functional>
#include <memory>

// The modal event entry dialog as the view runs it. It works on the entry globals
// (EntryGlobals.h); while it exists it counts among the open dialogs, which keeps the timer work,
// and with it every change of the stored arrays, away from the record it edits.
class EventInputDialog {
public:
    EventInputDialog();
    virtual ~EventInputDialog();
    EventInputDialog(const EventInputDialog&) = delete;
    EventInputDialog& operator=(const EventInputDialog&) = delete;

    // Runs the dialog: IDOK_MBRESULT or IDCANCEL_MBRESULT. The delete button ends it with OK.
    virtual int doModal() = 0;
    // What the reminder page ended with after OK: 0, 1 or 2.
    virtual int getReminderOutcome() const = 0;
};

// Builds the dialog; installed by the entry dialog at start-up. Without one no dialog opens.
using EventInputDialogFactory = std::function<std::unique_ptr<EventInputDialog>()>;
// Installs i_factory and returns the one it replaces.
EventInputDialogFactory setEventInputDialogFactory(EventInputDialogFactory i_factory);
// A new dialog from the installed factory; null when none is installed.
std::unique_ptr<EventInputDialog> createEventInputDialog();

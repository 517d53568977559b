#pragma once

#include "entry/EventInputDialog.h"
#include "entry/EventInputSheet.h"

#include <utility>

// The program's entry dialog while it exists; the one installed before comes back after.
class RealEntryDialog {
public:
    RealEntryDialog() : previous(setEventInputDialogFactory({})) { installEventInputSheet(); }
    ~RealEntryDialog() { setEventInputDialogFactory(std::move(previous)); }
    RealEntryDialog(const RealEntryDialog&) = delete;
    RealEntryDialog& operator=(const RealEntryDialog&) = delete;

private:
    EventInputDialogFactory previous;
};

#pragma once

#include "entry/EventInputPagesBase.h"

// The recurrence page of the entry dialog: the series rule of the working copy. Here it shows
// what the series is (subject, the two header lines, the selected occurrence); the controls of
// the rule build on it.
class RecurInputPage : public EventInputPagesBase {
public:
    static constexpr int pageTemplateId = 156;

    RecurInputPage();

    std::string getCaption() const override { return " Serientermin-Einstellungen "; }
    bool doDataExchange() override;
    // The page's check on the sheet's OK; its outcome is isDataValid and isOkAccepted.
    virtual void onOk();

    // The last OK of this page passed.
    bool isOkAccepted = true;

protected:
    // Fills the controls from the working copy, the first time after another page held the truth.
    virtual void fillControlsFromEvent();
    // Writes the controls into the working copy; false when a check failed.
    virtual bool storeControlsToEvent();
};

#pragma once

#include "entry/EventInputPagesBase.h"

// The details page of the entry dialog: read-only facts of the working copy (subject, series
// header, week and day of year, the selected occurrence and its distance from today, the next
// reminder, the zone of an imported event, the stamps of first entry and last change, UID and
// EXTUID). It fills itself each time it becomes the page that holds the truth and writes nothing.
class DetailsPage : public EventInputPagesBase {
public:
    static constexpr int pageTemplateId = 188;

    DetailsPage();

    std::string getCaption() const override { return "  Details  "; }
    void onInitDialog() override;
    bool doDataExchange() override;
    ui::CtlColours ctlColours(int i_id, ui::CtlKind i_kind) override;

    void fillFields();

private:
    void fillPartEventLine();
    void fillReminderLine();
    void fillStamps();
    void fillIds();
};

// The label of the selected occurrence before its distance from today; a series with a time
// that runs over several days takes the short form with a dialog font of 13 points or more.
std::string getPartEventLabel(const Event& i_event, int i_fontPoints);
// " UID:  " with the UID in groups, or the note that a new one gets it when it is saved.
std::string getUidLine(const Event& i_def, bool i_isNew);
// " EXTUID:  " with an EXTUID of 32 hex digits in groups and any other as it stands.
std::string getExtUidLine(const Event& i_def);
// " Erst-Eingabe:  " or " Letzte Änderung:  " (i_which 0 or 1) with the stamp in local time;
// empty without a first entry.
std::string getStampLine(const Event& i_event, int i_which);

/*
 * Lays out a grid of read-only fields and fills them from dialogEvent, the working copy that the
 * entry pages share. Data runs one way: a data exchange calls fillFields, which hands the lines
 * for the occurrence, reminder, stamps and ids to small helpers. The shared currentInputPage
 * decides whether there is anything to do, since a page that filled its controls last still shows
 * the current state. The free functions at the end build their texts from an event alone and touch
 * no control.
 */
#include "entry/DetailsPage.h"

#include "dialogs/CtrlFactory.h"
#include "messages/DialogFontSizes.h"
#include "messages/InfoHints.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"
#include "entry/EventInputSheet.h"
#include "entry/PageCtrls.h"
#include "event/Event.h"
#include "event/UidStr.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Text colour of the two note lines, a medium grey that sets them apart from the facts above.
constexpr std::uint32_t noteTextColour = 0x808080;

// The controls that fill on grey.
bool isShownOnGrey(int i_id)
{
    // The two ranges rely on the numeric order of the control ids, so a new id placed inside one
    // of them turns grey as well.
    return (i_id >= DTP_CREATED_CTRLID && i_id <= DTP_EXTUID_CTRLID) ||
           (i_id >= DTP_HEADER_A_CTRLID && i_id <= DTP_REMINDER_CTRLID) || i_id == DTP_PART_EVENT_CTRLID;
}

}  // namespace

DetailsPage::DetailsPage() : EventInputPagesBase(pageTemplateId)
{
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    grid->addWidget(makePagePicture(*this, this), 0, 0, Qt::AlignTop);
    grid->addWidget(makeReadOnlyField(*this, this, DTP_SUBJECT_CTRLID), 0, 1, 1, 5);
    // Each row: its line, then week and day of year with their labels (the first row only).
    auto addRow = [this, grid](int i_row, int i_lineId, int i_weekId, int i_dayId, bool i_labels) {
        grid->addWidget(makeReadOnlyField(*this, this, i_lineId), i_row, 0, 1, 2);
        // A week id of 0 marks a row that consists of its line alone; the day id is then ignored.
        if (i_weekId == 0)
            return;
        // The labels go into the row above the fields. For row 2 that is row 1, columns 2 and 4,
        // which has to stay free for them.
        if (i_labels)
            grid->addWidget(makeCtrl<QLabel>(*this, this, DTP_WEEK_LABEL_CTRLID, "KW:"), i_row - 1, 2);
        grid->addWidget(makeReadOnlyField(*this, this, i_weekId), i_row, 2, 1, 2);
        if (i_labels)
            grid->addWidget(makeCtrl<QLabel>(*this, this, DTP_DAY_OF_YEAR_LABEL_CTRLID, "Tag im Jahr:"), i_row - 1, 4);
        grid->addWidget(makeReadOnlyField(*this, this, i_dayId), i_row, 4, 1, 2);
    };
    addRow(2, DTP_HEADER_A_CTRLID, DTP_WEEK_CTRLID, DTP_DAY_OF_YEAR_CTRLID, true);
    auto* zone = makeReadOnlyField(*this, this, DTP_TIME_ZONE_CTRLID);
    zone->setEnabled(false);
    grid->addWidget(zone, 3, 0, 1, 6);
    addRow(4, DTP_HEADER_B_CTRLID, DTP_PART_WEEK_CTRLID, DTP_PART_DAY_OF_YEAR_CTRLID, false);
    addRow(5, DTP_PART_EVENT_CTRLID, 0, 0, false);
    addRow(6, DTP_REMINDER_CTRLID, 0, 0, false);
    addRow(7, DTP_CREATED_CTRLID, 0, 0, false);
    addRow(8, DTP_LAST_CHANGE_CTRLID, 0, 0, false);
    // Shares row 8 with the last-change line: that line covers columns 0 and 1, the button columns
    // 3 to 5.
    grid->addWidget(makeCtrl<QPushButton>(*this, this, DTP_UID_INFO_CTRLID, "Info zu UID/EXTUID"), 8, 3, 1, 3);
    addRow(9, DTP_UID_CTRLID, 0, 0, false);
    addRow(10, DTP_EXTUID_CTRLID, 0, 0, false);
    grid->addWidget(makeLabel(*this, this, DTP_NOTE1_CTRLID,
                              "HINWEIS1: Alle Felder auf dieser Seite sind reine Anzeige-Felder"),
                    11, 0, 1, 6);
    grid->addWidget(makeLabel(*this, this, DTP_NOTE2_CTRLID,
                              "HINWEIS2: EXTUID ist nur vorhanden, wenn das Event von extern importiert wurde und in "
                              "der Import-Datei für das Event eine UID angegeben war"_w1252),
                    12, 0, 1, 6);
    // The empty row below the notes takes the spare height, so the rows above keep together when
    // the page grows.
    grid->setRowStretch(13, 1);
    onCommand(DTP_UID_INFO_CTRLID, [] { showUidInfo(); });
}

void DetailsPage::onInitDialog()
{
    EventInputPagesBase::onInitDialog();
    const int mode = CfgVars::mainDlgsFontSizeMode;
    // Modes 1 to 3 make the fields bold; with another value the fonts stay as the base class set
    // them.
    if (mode < 1 || mode > 3)
        return;
    for (const int id :
         {DTP_SUBJECT_CTRLID, DTP_HEADER_A_CTRLID, DTP_WEEK_CTRLID, DTP_DAY_OF_YEAR_CTRLID, DTP_HEADER_B_CTRLID,
          DTP_PART_EVENT_CTRLID, DTP_PART_WEEK_CTRLID, DTP_PART_DAY_OF_YEAR_CTRLID, DTP_CREATED_CTRLID,
          DTP_LAST_CHANGE_CTRLID, DTP_UID_CTRLID, DTP_EXTUID_CTRLID, DTP_NOTE1_CTRLID, DTP_NOTE2_CTRLID,
          DTP_REMINDER_CTRLID, DTP_DAY_OF_YEAR_LABEL_CTRLID, DTP_WEEK_LABEL_CTRLID})
        setBoldFontOfControl(id);
}

// The page has no input that could be refused, so the result is true in either case, refilled or
// not.
bool DetailsPage::doDataExchange()
{
    fillFields();
    return true;
}

ui::CtlColours DetailsPage::ctlColours(int i_id, ui::CtlKind i_kind)
{
    if (isShownOnGrey(i_id))
        return {std::nullopt, greyColour};
    if (i_id == DTP_NOTE1_CTRLID || i_id == DTP_NOTE2_CTRLID)
        return {noteTextColour, pageColour};
    // The zone field is disabled, and a disabled field shows on the page's colour.
    if (i_id == DTP_TIME_ZONE_CTRLID)
        return {std::nullopt, pageColour};
    return EventInputPagesBase::ctlColours(i_id, i_kind);
}

void DetailsPage::fillFields()
{
    // Set before the early return, so the flag holds even when the fields need no refill.
    otherInputPageShown = true;
    // This page filled its controls last, so no other page has taken over the working copy since
    // and the texts still fit.
    if (currentInputPage == 3)
        return;
    currentInputPage = 3;
    const Event& event = dialogEvent;
    setCtrlText(DTP_SUBJECT_CTRLID, getSubjectLine(event));
    fillSeriesHeader(DTP_HEADER_A_CTRLID, DTP_HEADER_B_CTRLID);
    fillWeekAndDayOfYear(*event.serDef, DTP_WEEK_CTRLID, DTP_DAY_OF_YEAR_CTRLID, 1);
    // The second pair of week and day of year belongs to the selected occurrence, so an event
    // outside a series gets none.
    if (event.serAppType != NO_SER_APP)
        fillWeekAndDayOfYear(*event.serDef, DTP_PART_WEEK_CTRLID, DTP_PART_DAY_OF_YEAR_CTRLID, 2);
    // Without a sheet the main page counts as not shown, and the zone field stays empty.
    const bool mainPageShown = sheet != nullptr && sheet->wasPageShown(EventInputSheet::mainPageIndex);
    // The zone appears when three things hold together: the event has a zone id, it has a start
    // time and the main page has been shown. Otherwise the field is emptied.
    setCtrlText(DTP_TIME_ZONE_CTRLID,
                !event.tzid.empty() && event.hasTime && mainPageShown ? event.getImportedTimeZoneText() : "");
    fillPartEventLine();
    fillReminderLine();
    fillStamps();
    fillIds();
}

void DetailsPage::fillPartEventLine()
{
    const bool isSeries = dialogEvent.evType == SERIAL_ETYPE;
    // An event outside a series has no label, so its line is one blank followed by the age or
    // distance text.
    const std::string label = isSeries ? getPartEventLabel(dialogEvent, dialogFontPoints) : "";
    setCtrlText(DTP_PART_EVENT_CTRLID, label + " " + getAgeOrYearsText(dialogEvent));
}

void DetailsPage::fillReminderLine()
{
    if (!dialogEvent.doShowAlarm) {
        setCtrlText(DTP_REMINDER_CTRLID, " Keine Erinnerung");
        return;
    }
    // The text without its "* ".
    const std::string next = dialogEvent.getNextAlarmText(dialogEvent.hasTime, true, true, true, false);
    // substr throws when its start lies beyond the end of the text, so the start is capped at the
    // length: "* abc" gives "abc", and a text of one character gives an empty one.
    setCtrlText(DTP_REMINDER_CTRLID, " Erinnerung: " + next.substr(std::min<std::size_t>(2, next.size())));
}

void DetailsPage::fillStamps()
{
    setCtrlText(DTP_CREATED_CTRLID, getStampLine(dialogEvent, 0));
    setCtrlText(DTP_LAST_CHANGE_CTRLID, getStampLine(dialogEvent, 1));
}

void DetailsPage::fillIds()
{
    // Both ids are read from the series definition, not from the working copy itself; without a
    // definition the two fields are left alone.
    if (dialogEvent.serDef == nullptr)
        return;
    setCtrlText(DTP_UID_CTRLID, getUidLine(*dialogEvent.serDef, entryIsNewEvent));
    setCtrlText(DTP_EXTUID_CTRLID, getExtUidLine(*dialogEvent.serDef));
}

std::string getPartEventLabel(const Event& i_event, int i_fontPoints)
{
    // A set yearSpanMark counts as several days even when start and end date are equal.
    const bool spans = i_event.endDate != i_event.startDate || i_event.yearSpanMark != 0;
    // The short form needs all three conditions: a timed event over two days gets it at 13 points,
    // but the long label at 12.
    return i_event.hasTime && spans && i_fontPoints >= 13 ? " Ausgew. Teilterm:" : " Ausgew. Teiltermin: ";
}

std::string getUidLine(const Event& i_def, bool i_isNew)
{
    // A new event shows the note even if its uid is already filled.
    if (i_isNew || i_def.uid.empty())
        return " UID:  Wird erst beim Abspeichern vergeben";
    return " UID:  " + formatAsUuidStr(i_def.uid);
}

std::string getExtUidLine(const Event& i_def)
{
    if (i_def.extUid.empty())
        return " EXTUID:  Feld ist leer";
    // Both tests are needed: an id of 36 characters that already contains hyphens fails the length
    // test and is shown unchanged.
    const bool isHexId = i_def.extUid.size() == 32 && isHexDigitsStr(i_def.extUid);
    return " EXTUID:  " + (isHexId ? formatAsUuidStr(i_def.extUid) : i_def.extUid);
}

std::string getStampLine(const Event& i_event, int i_which)
{
    // Day 0 marks a missing first entry. The test covers both stamps, so without a first entry the
    // last change stays empty too.
    if (i_event.createdDT.getDate().getDay() == 0)
        return {};
    // Back by the rule that stored them: the computer's whole standard hours and the region's
    // summer time, so that a stamp shows the time it was taken on this computer.
    QorDateTime stamp = i_which == 0 ? i_event.createdDT : i_event.lastModDT;
    // Converts the local copy in place; the event keeps its stamp as stored.
    stamp.toLocalByRegionRule();
    return std::string(i_which == 0 ? " Erst-Eingabe:  " : " Letzte Änderung:  "_w1252) + stamp.getDateTimeStr();
}

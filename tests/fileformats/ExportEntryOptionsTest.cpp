/*
 * Checks how the entry options change the JSON text that one cut display piece writes. A single
 * hidden event with a place and a reminder serves all cases, so that masking, leaving out
 * reminders and the original start each have something to act on.
 */
#include "common/RestoreOnExit.h"
#include "datetime/ExportScanDates.h"
#include "event/Event.h"
#include "fileformats/EventJsonEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What a calendar data file written by an export writes differently, as options of the file.
TEST(ExportEntryOptions, EachOptionChangesItsPartOfTheEntry)
{
    // The period start is process-wide, so it goes back to its old value when the test ends.
    const RestoreOnExit<CDate> periodStart{exportPeriodStart};
    exportPeriodStart = CDate(1, 1, 2026);
    Event stored;
    stored.evType = NORMAL_ETYPE;
    stored.startDate = CDate(30, 12, 2025);
    stored.endDate = CDate(2, 1, 2026);
    stored.text = "Urlaub";
    stored.location = "Berge";
    stored.isHidden = true;
    stored.doShowAlarm = true;
    stored.alarmPrespan = 2;
    // The piece the period export shows: it starts with the period.
    Event piece = stored;
    piece.isElemCopy = 1;
    // The piece itself starts on 1 January 2026, so the 30 December that the last case expects can
    // come only from the stored event behind this pointer.
    piece.serDef = &stored;
    piece.startDate = exportPeriodStart;

    struct Case {
        const char* what;
        JsonEntryOptions options;
        std::string present;
        std::string absent;
    };
    JsonEntryOptions masked;
    masked.writeHiddenInFull = false;
    JsonEntryOptions noReminders;
    noReminders.leaveOutReminders = true;
    JsonEntryOptions origStart;
    origStart.writeOrigStartOfCutPieces = true;
    // The absent text is what the opposite setting would leave: "Privater" means a masked subject,
    // "Berge" an unmasked place.
    const Case cases[] = {
        {"as the calendar file", {}, "\"DTSTART\":\"20260101T0000\"", "Privater"},
        {"hidden texts masked", masked, "\"TEXT\":\"Privater Termin\"", "Berge"},
        {"reminders left out", noReminders, "\"HIDDEN\":1", "ALARM"},
        {"the piece's original start", origStart, "\"DTSTART\":\"20251230T0000\"", "20260101"},
    };
    for (const Case& c : cases) {
        std::string entry;
        piece.appendJsonEntry(entry, 2, c.options);
        EXPECT_NE(entry.find(c.present), std::string::npos) << c.what << ": " << entry;
        EXPECT_EQ(entry.find(c.absent), std::string::npos) << c.what << ": " << entry;
    }
}

}  // namespace

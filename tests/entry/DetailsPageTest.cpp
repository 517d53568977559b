/*
 * Checks the details page of the event entry sheet in two ways. The line builders for UID, EXTUID,
 * part-event label and stamps are called directly on events made by hand, while the page itself is
 * read inside a sheet that the fixture's runSheet() opens and hands to a lambda. The stamp tests
 * also swap the process's time zone and the zone provider, and both feed the active zone rule,
 * which is shared state: it has to be updated after each swap and once more when the test's zones
 * are gone.
 */
#include "EntryFixture.h"

#include "common/FakeTzProvider.h"
#include "common/ScopedTimeZone.h"
#include "datetime/LocalTimeZone.h"
#include "entry/DetailsPage.h"
#include "entry/EntryCtrlIds.h"
#include "foundation/Cp1252.h"

namespace {

class DetailsPageTest : public EntryFixture {};

// Puts the setting back and the active zone rule on the system's zone again, once the test's
// zones are gone.
struct ActiveZoneRestorer {
    // The setting goes back first, then the rule is worked out again with it.
    ~ActiveZoneRestorer()
    {
        CfgVars::doAlwaysUseHomeTimeZone = alwaysHome;
        updateActiveZoneRule();
    }
    // Taken when the object is made, so it must exist before a test touches the setting.
    bool alwaysHome = CfgVars::doAlwaysUseHomeTimeZone;
};

}  // namespace

TEST_F(DetailsPageTest, IdLines)
{
    Event def;
    def.uid = "0123456789abcdef0123456789abcdef";
    // The first-save text wins over a UID that is already there when the flag is true; further
    // down an empty UID gives the same text with the flag false.
    EXPECT_EQ(getUidLine(def, true), " UID:  Wird erst beim Abspeichern vergeben");
    EXPECT_EQ(getUidLine(def, false), " UID:  01234567-89ab-cdef-0123-456789abcdef");
    def.uid.clear();
    EXPECT_EQ(getUidLine(def, false), " UID:  Wird erst beim Abspeichern vergeben");

    struct Case {
        const char* extUid;
        const char* line;
    };
    // Only 32 hex digits are grouped, as 8-4-4-4-12 and with their case kept. An ID that has its
    // dashes stays as it is, and so does the fourth one, which has 32 characters but ends in "g".
    const Case cases[] = {
        {"", " EXTUID:  Feld ist leer"},
        {"00112233445566778899AABBCCDDEEFF", " EXTUID:  00112233-4455-6677-8899-AABBCCDDEEFF"},
        {"00112233-4455-6677-8899-aabbccddeeff", " EXTUID:  00112233-4455-6677-8899-aabbccddeeff"},
        {"0011223344556677889900112233445g", " EXTUID:  0011223344556677889900112233445g"},
        {"kalender@example.org", " EXTUID:  kalender@example.org"},
    };
    for (const Case& c : cases) {
        def.extUid = c.extUid;
        EXPECT_EQ(getExtUidLine(def), c.line);
    }
}

// The short label needs three things together: font size 13 rather than 12, a time, and an end
// date other than the start date. Each step below takes one of them away and expects the long
// label.
TEST_F(DetailsPageTest, PartEventLabelIsShortOnlyForATimedSpanInALargeFont)
{
    Event event = makeAppointment(CDate(10, 3, 2025), "Messe");
    event.endDate = CDate(11, 3, 2025);
    EXPECT_EQ(getPartEventLabel(event, 13), " Ausgew. Teilterm:");
    EXPECT_EQ(getPartEventLabel(event, 12), " Ausgew. Teiltermin: ");
    event.hasTime = false;
    EXPECT_EQ(getPartEventLabel(event, 13), " Ausgew. Teiltermin: ");
    event.hasTime = true;
    event.endDate = event.startDate;
    EXPECT_EQ(getPartEventLabel(event, 13), " Ausgew. Teiltermin: ");
}

// The stamps are stored in UTC by the computer's whole standard hours and the region's summer
// time, and shown back by the same rule, whatever the home zone is.
TEST_F(DetailsPageTest, StampsShowInTheComputersLocalTime)
{
    // Declared first and so destroyed last: its update must run after the provider and the process
    // zone are back to their own.
    const ActiveZoneRestorer restorer;
    FakeTzProvider provider;
    const platform::ScopedTzProvider installed(provider);
    provider.zones["W. Europe Standard Time"] = fakezones::westEurope();
    struct Case {
        const char* tz;
        const char* zoneKey;
        platform::ZoneRuleInfo zone;
        QorDateTime utc;
        const char* created;
    };
    // The bias is UTC minus local time in minutes, so -330 is 5:30 ahead. The stamp counts 5 whole
    // hours of it, which is why 10:00 UTC is expected as 15:00 and not 15:30.
    const platform::ZoneRuleInfo india{-330, 0, 0, {}, {}, "IST", ""};
    const char* const europeTz = "CET-1CEST,M3.5.0,M10.5.0/3";
    const char* const europeKey = "W. Europe Standard Time";
    const platform::ZoneRuleInfo europe = fakezones::westEurope();
    const char* const newYorkTz = "EST5EDT,M3.2.0,M11.1.0";
    const char* const newYorkKey = "Eastern Standard Time";
    const platform::ZoneRuleInfo newYork = fakezones::usEastern();
    const Case cases[] = {
        {europeTz, europeKey, europe, QorDateTime(2025, 7, 1, 10, 0), " Erst-Eingabe:  01.07.2025 12:00"},
        {europeTz, europeKey, europe, QorDateTime(2025, 1, 15, 10, 0), " Erst-Eingabe:  15.01.2025 11:00"},
        // Just before the autumn switch: 00:30 UTC is still 02:30 summer time.
        {europeTz, europeKey, europe, QorDateTime(2025, 10, 26, 0, 30), " Erst-Eingabe:  26.10.2025 02:30"},
        {newYorkTz, newYorkKey, newYork, QorDateTime(2025, 1, 15, 15, 0), " Erst-Eingabe:  15.01.2025 10:00"},
        {newYorkTz, newYorkKey, newYork, QorDateTime(2025, 7, 1, 14, 0), " Erst-Eingabe:  01.07.2025 10:00"},
        // Whole hours, as the stamp was stored.
        {"IST-5:30", "India Standard Time", india, QorDateTime(2025, 1, 15, 10, 0), " Erst-Eingabe:  15.01.2025 15:00"},
    };
    Event event;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        // The process zone and the provider's computer zone must name the same region, and the
        // rule is updated only when both are set. The process zone ends with each pass, before the
        // next case sets its own.
        const ScopedTimeZone processZone(c.tz);
        provider.setComputerZone(c.zoneKey, c.zone);
        updateActiveZoneRule();
        event.createdDT = c.utc;
        event.lastModDT = c.utc;
        EXPECT_EQ(getStampLine(event, 0), c.created);
        // Skips the 16 characters of " Erst-Eingabe:  ", which leaves the bare date and time, the
        // same for both stamps.
        EXPECT_EQ(getStampLine(event, 1), std::string(" Letzte Änderung:  "_w1252) + (c.created + 16));
    }
    // A null date stands for no stamp: the whole line is empty, label included.
    event.createdDT = QorDateTime(nullDate);
    EXPECT_EQ(getStampLine(event, 0), "");
    EXPECT_EQ(getStampLine(event, 1), "");
}

// A computer in New York with the home zone in Europe: the stamp a new event gets at 12:00 shows
// 12:00.
TEST_F(DetailsPageTest, ANewEventsStampShowsTheTimeItWasSaved)
{
    const ActiveZoneRestorer restorer;
    FakeTzProvider provider;
    const platform::ScopedTzProvider installed(provider);
    provider.zones["W. Europe Standard Time"] = fakezones::westEurope();
    provider.setComputerZone("Eastern Standard Time", fakezones::usEastern());
    const ScopedTimeZone processZone("EST5EDT,M3.2.0,M11.1.0");
    updateActiveZoneRule();
    runSheet(nullptr, CDate(20, 6, 2025), [](EventInputSheet& io_sheet) {
        io_sheet.getMainPage().setCtrlText(EIP_SUBJECT_CTRLID, "Zahnarzt");
        // OK must really close the sheet here, since the checks below read the event it saved.
        EXPECT_FALSE(clickOkStaysOpen(io_sheet));
    });
    // 16:00 UTC is 12:00 in New York, four hours behind in summer. The day is that of saving, 15
    // June, not the event's own 20 June.
    EXPECT_EQ(dialogEvent.createdDT, QorDateTime(2025, 6, 15, 16, 0));
    EXPECT_EQ(getStampLine(dialogEvent, 0), " Erst-Eingabe:  15.06.2025 12:00");
}

TEST_F(DetailsPageTest, FillsFromTheWorkingCopyWhenShown)
{
    // The stored text holds a backslash before each quote; the page is expected to show the quotes
    // without them.
    Event stored = makeAppointment(CDate(10, 3, 2025), "Arzt \\\"Dr. X\\\"");
    runSheet(&stored, nullDate, [](EventInputSheet& io_sheet) {
        // The page is read only after it was made the active one, as that is when it takes over
        // the event's values.
        io_sheet.setActivePage(EventInputSheet::detailsPageIndex);
        const DetailsPage& page = io_sheet.getDetailsPage();
        EXPECT_EQ(page.getCtrlText(DTP_SUBJECT_CTRLID), " Arzt \"Dr. X\"");
        EXPECT_EQ(page.getCtrlText(DTP_HEADER_B_CTRLID), " Keine Wiederholung");
        EXPECT_EQ(page.getCtrlText(DTP_WEEK_CTRLID), "11 / 53");
        // 31 days of January, 28 of February and 10 of March make 69.
        EXPECT_EQ(page.getCtrlText(DTP_DAY_OF_YEAR_CTRLID), "69 / 365");
        EXPECT_EQ(page.getCtrlText(DTP_PART_WEEK_CTRLID), "");
        EXPECT_EQ(page.getCtrlText(DTP_REMINDER_CTRLID), " Keine Erinnerung");
        EXPECT_EQ(page.getCtrlText(DTP_UID_CTRLID), " UID:  01234567-89ab-cdef-0123-456789abcdef");
        EXPECT_EQ(page.getCtrlText(DTP_EXTUID_CTRLID), " EXTUID:  Feld ist leer");
        EXPECT_EQ(page.getCtrlText(DTP_CREATED_CTRLID), "");
        EXPECT_EQ(currentInputPage, 3);
        const QWidget* zone = page.ctrl(DTP_TIME_ZONE_CTRLID);
        EXPECT_FALSE(zone->isEnabled());
        // Compares the colours by each widget's own background role, as the field and the page
        // need not use the same one.
        EXPECT_EQ(zone->palette().color(zone->backgroundRole()), page.palette().color(page.backgroundRole()))
            << "the disabled zone field on the page's colour";
        io_sheet.endWithCancel();
    });
}

TEST_F(DetailsPageTest, ANewEventHasNoUidYet)
{
    runSheet(nullptr, CDate(20, 6, 2025), [](EventInputSheet& io_sheet) {
        io_sheet.setActivePage(EventInputSheet::detailsPageIndex);
        const DetailsPage& page = io_sheet.getDetailsPage();
        EXPECT_EQ(page.getCtrlText(DTP_UID_CTRLID), " UID:  Wird erst beim Abspeichern vergeben");
        // The placeholder for a missing subject comes without the leading space that a real
        // subject gets.
        EXPECT_EQ(page.getCtrlText(DTP_SUBJECT_CTRLID), "Es wurde noch kein Betreff eingegeben");
        // Still empty, as the creation stamp comes with saving and this sheet is cancelled.
        EXPECT_EQ(page.getCtrlText(DTP_CREATED_CTRLID), "");
        io_sheet.endWithCancel();
    });
}

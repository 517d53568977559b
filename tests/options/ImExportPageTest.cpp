/*
 * Checks when the settings of the import and export page take effect. The import marking applies
 * on the click and outlives Cancel, while the time format and three boxes wait for OK and stay
 * with the sheet while another page is shown. A second fixture goes one step further: it writes an
 * iCal file, reads it back and looks at the start time, so the format chosen on the page is
 * followed into the exported bytes.
 */
#include "OptionsFixture.h"

#include "common/FakeClock.h"
#include "common/FileBytes.h"
#include "common/ScopedTimeZone.h"
#include "fileformats/ExportState.h"
#include "fileformats/IcalFile.h"
#include "fileformats/IcalTestSupport.h"
#include "options/OptImExportPage.h"
#include "store/StoreTestSupport.h"

namespace {

using Page = OptImExportPage;

class ImExportPageTest : public OptionsFixture {
protected:
    ImExportPageTest()
    {
        // The tests rely on these values: the report and the birthday suffix start ticked, the
        // home zone block and the import marking unticked, and the third time format is chosen.
        CfgVars::doShowImportEvtsColored = false;
        CfgVars::doShowInfoDlgAfterExport = true;
        CfgVars::doAppendBirthdayStrOnExportAll = true;
        CfgVars::icalExpTimeFmt = 2;
        CfgVars::icalDoAlwaysExpStdTz = false;
    }
};

TEST_F(ImExportPageTest, TheImportMarkingAppliesAtOnceAndStaysAfterCancel)
{
    const OpenCalendar calendar;
    onPage<Page>([&](OptionsDialog&, Page& io_page) {
        EXPECT_FALSE(io_page.isCtrlChecked(Page::importColouredId));
        click(io_page, Page::importColouredId);
        EXPECT_TRUE(CfgVars::doShowImportEvtsColored) << "at once, while the sheet is open";
        EXPECT_EQ(calendar.view.windowUpdates, 1);
        EXPECT_TRUE(optionsTouched);
    });
    EXPECT_TRUE(CfgVars::doShowImportEvtsColored) << "kept after Cancel";
}

// The radio buttons 21 to 24 store the time formats 0 to 3 on OK; the three boxes go with them.
// Cancel leaves all of them as they were.
TEST_F(ImExportPageTest, TimeFormatAndBoxesAreStoredOnOkOnly)
{
    for (int format = 0; format < Page::numTimeFormats; ++format) {
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(std::to_string(format) + (ok ? " OK" : " Cancel"));
            // The start format must differ from the one clicked, or the click would change
            // nothing. Format 2 therefore starts from 1, the others from 2.
            CfgVars::icalExpTimeFmt = format == 2 ? 1 : 2;
            CfgVars::doShowInfoDlgAfterExport = CfgVars::doAppendBirthdayStrOnExportAll = true;
            CfgVars::icalDoAlwaysExpStdTz = false;
            onPage<Page>([&](OptionsDialog& io_sheet, Page& io_page) {
                // The radio ids follow the formats in order, so a stored 2 is shown by the third
                // button, 21 + 2 = 23.
                EXPECT_TRUE(io_page.isCtrlChecked(Page::firstTimeFormatId + CfgVars::icalExpTimeFmt));
                click(io_page, Page::firstTimeFormatId + format);
                for (const int id : {Page::exportReportId, Page::birthdaySuffixId, Page::homeZoneBlockId})
                    click(io_page, id);
                // Without this click the sheet ends in Cancel.
                if (ok) {
                    EXPECT_FALSE(clickOkStaysOpen(io_sheet));
                }
            });
            EXPECT_EQ(CfgVars::icalExpTimeFmt, ok ? format : format == 2 ? 1 : 2);
            // One click flips each box. After OK the two that started on are off and the home zone
            // block is on; after Cancel all three are back at their start.
            EXPECT_EQ(CfgVars::doShowInfoDlgAfterExport, !ok);
            EXPECT_EQ(CfgVars::doAppendBirthdayStrOnExportAll, !ok);
            EXPECT_EQ(CfgVars::icalDoAlwaysExpStdTz, ok);
        }
    }
    // Neither way of closing the sheet may bring up a message box in any of the runs.
    EXPECT_EQ(boxes.shown().size(), 0u);
}

// Leaving the page and coming back keeps what was chosen there until OK.
TEST_F(ImExportPageTest, ChoicesSurviveAVisitOfAnotherPage)
{
    onPage<Page>([&](OptionsDialog& io_sheet, Page& io_page) {
        click(io_page, Page::firstTimeFormatId + 3);
        click(io_page, Page::homeZoneBlockId);
        ASSERT_TRUE(io_sheet.showPageOfIndex(0));
        ASSERT_TRUE(io_sheet.showPageOfIndex(Page::pageIndex));
        // Reads through the same reference as before the visit, so the sheet has to keep this page
        // object while another page is shown.
        EXPECT_TRUE(io_page.isCtrlChecked(Page::firstTimeFormatId + 3));
        EXPECT_TRUE(io_page.isCtrlChecked(Page::homeZoneBlockId));
        EXPECT_EQ(CfgVars::icalExpTimeFmt, 2) << "not before OK";
        EXPECT_FALSE(clickOkStaysOpen(io_sheet));
    });
    EXPECT_EQ(CfgVars::icalExpTimeFmt, 3);
    EXPECT_TRUE(CfgVars::icalDoAlwaysExpStdTz);
}

TEST_F(ImExportPageTest, TheInfoButtonExplainsTheMarking)
{
    onPage<Page>([&](OptionsDialog&, Page& io_page) { click(io_page, Page::importInfoId); });
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "   Infos zum schnelleren Auffinden der zuletzt importierten Events");
    // A result of 0 means the text begins with these words; what follows them is not checked.
    EXPECT_EQ(boxes.shown()[0].text.rfind("Die im letzten Importvorgang in Zandrel eingelesenen Events werden", 0), 0u);
}

// The time format chosen on the page is what the next iCal export writes: UTC after OK with 22.
class IcalExportAfterOkTest : public ImExportPageTest {
protected:
    // The DTSTART line of a timed event (15 March 2025, 10:30 in Berlin) exported as iCal.
    std::string exportedStart()
    {
        const std::filesystem::path path = dir / "export.ics";
        IcalFile file(path.string(), OUT_FDIR, false);
        file.setFileOptions(1, ICAL_EXPTYPE, 2, false, false);
        file.writeHeader(1, false);
        file.writeEvent(makeDatedEvent(CDate(15, 3, 2025), 10 * 60 + 30, "Arzt"));
        file.writeTrailer(1);
        // The file must be closed before it is read back, so that everything written has reached
        // the disk.
        EXPECT_TRUE(file.closeFile());
        const std::string text = readFileBytes(path);
        // The line break in front ties the match to the start of a line, and start + 2 skips it
        // again. The first such line in the file is taken, which suits formats without a time zone
        // block: the entries of such a block carry a DTSTART of their own.
        const std::size_t start = text.find("\r\nDTSTART");
        return start == std::string::npos ? std::string() : text.substr(start + 2, text.find("\r\n", start + 2) - start - 2);
    }

    // On 15 March Berlin is still on winter time, UTC+1, so 10:30 there is 09:30 UTC.
    const ScopedTimeZone tz{"Europe/Berlin"};
    IcalTestState icalState;
    ScopedTempDir dir;
    // Declared before installedClock, which refers to it, and so destroyed after it.
    FakeClock clock{2025, 3, 1, 12, 0};
    platform::ScopedClock installedClock{clock};
    RestoreOnExit<bool> exportDialog{exportFileDialogOpen};
};

TEST_F(IcalExportAfterOkTest, UtcChosenOnThePageGivesAZuluStart)
{
    // Format 0 writes the local time as it is, with neither a Z nor a zone.
    CfgVars::icalExpTimeFmt = 0;
    exportFileDialogOpen = false;
    EXPECT_EQ(exportedStart(), "DTSTART:20250315T103000");
    // The second radio button, id 22, stores format 1. The false result means OK closed the sheet,
    // so the setting is stored before the next export.
    EXPECT_FALSE(okStaysOpenOn<Page>([](Page& io_page) { click(io_page, Page::firstTimeFormatId + 1); }));
    EXPECT_EQ(exportedStart(), "DTSTART:20250315T093000Z");
}

TEST_F(ImExportPageTest, Renders)
{
    runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
        saveRender(io_sheet, "OptionsDialog-13");
        click(io_sheet, ui::IDCANCEL_DLGRESULT);
    });
}

}  // namespace

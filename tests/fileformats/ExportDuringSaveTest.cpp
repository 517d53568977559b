/*
 * Exports events while a background thread saves the same calendar, and checks that neither file
 * takes on the other's content. The export masks hidden texts and leaves out reminders, whereas
 * the saved calendar must keep both. The save is prepared and started while the file dialog is
 * open, so it can overlap with the export that follows.
 */
#include "ExportTestSupport.h"

#include "common/FileBytes.h"
#include "foundation/TextFiles.h"
#include "store/CalendarFileTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

namespace {

// A calendar file with a hidden appointment that has a reminder, and an export of it that runs
// while the background save writes the calendar file.
class ExportDuringSave : public CalendarFileTest {
protected:
    ExportDuringSave()
    {
        docViewController = &view;
        CfgVars::doShowHiddenAlso = true;
        CfgVars::doShowInfoDlgAfterExport = false;
    }

    FakeView view;
    // Takes the old values before the constructor body changes them.
    RestoreOnExit<bool, bool> shown{CfgVars::doShowHiddenAlso, CfgVars::doShowInfoDlgAfterExport};
    ExportStateGuard exportState;
    ScriptedExportUi ui;
};

TEST_F(ExportDuringSave, TheCalendarFileKeepsItsTextsRemindersAndDates)
{
    Event hidden = makeDatedEvent(CDate(2, 5, 2024), 9 * 60, "Geheim");
    hidden.isHidden = true;
    hidden.location = "Versteck";
    hidden.doShowAlarm = true;
    hidden.alarmPrespan = 15;
    store({hidden, makeDatedEvent(CDate(3, 5, 2024), -1, "Offen")}, {});
    doc.setDisplayPeriod(CDate(1, 5, 2024), CDate(31, 5, 2024));
    doc.rebuildEventArrays(true, false);

    // The export leaves out hidden texts and reminders.
    doNotExportReminders = true;
    // Yes asks for masked hidden events, the case in which the export differs most from the
    // calendar.
    boxes.queueAnswer(IDYES_MBRESULT);
    const std::string exportPath = fromFsPath(dir / "Export.qzv");
    std::optional<EventSaveJob> job;
    EventSaveResult result = EventSaveResult::notRun;
    std::thread writer;
    ui.fileChoice = chosenFile(QZV_EXPTYPE, 2, exportPath);
    // The job is prepared on the calling thread, and only the writing moves to the other one.
    ui.fileChoice.whileOpen = [&] {
        job = doc.prepareEventSave();
        ASSERT_TRUE(job.has_value());
        writer = std::thread([&] { result = doc.writeEventSave(*job); });
    };
    {
        EventExporter exporter;
        exporter.run(&doc, &view.selection, ALL_SHOWN_EXPTRG);
    }
    // The thread uses job and result by reference, so it must finish before either is read here.
    writer.join();
    doc.reportEventSaveResult(*job, result);
    EXPECT_EQ(result, EventSaveResult::saved);

    const std::string exported = readFileToStr(exportPath);
    EXPECT_NE(exported.find("\"TEXT\":\"Privater Termin\""), std::string::npos);
    EXPECT_EQ(exported.find("Versteck"), std::string::npos);
    EXPECT_EQ(exported.find("ALARM"), std::string::npos);
    EXPECT_NE(exported.find("Offen"), std::string::npos);

    const std::string calendar = readFileBytes(calendarFile());
    EXPECT_NE(calendar.find("\"TEXT\":\"Geheim\",\"LOC\":\"Versteck\""), std::string::npos);
    EXPECT_NE(calendar.find("\"ALARM\":1,\"ALPRESPAN\":15"), std::string::npos);
    // The start of 9 * 60 minutes is 540 minutes after midnight, written as 0900.
    EXPECT_NE(calendar.find("\"DTSTART\":\"20240502T0900\""), std::string::npos);
    EXPECT_EQ(calendar.find("Privater Termin"), std::string::npos);
    EXPECT_EQ(doWriteHiddenEventsInFull, 1);
}

}  // namespace

/*
 * Pins down which events an export hands to its writer and in which order. The fixture stores the
 * events, shows a period and makes the exporter use a RecordingEventFile; a test then selects
 * records or sets the export period and calls walk, which returns the recorded calls. Comparing
 * the whole list also covers the counts, the separators and the day blocks, so an extra or missing
 * call fails a test.
 */
#include "ExportTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// A weekly series "Sport" from Monday 2 March 2026, "Arzt" on 4 March and "Bank" on 9 March, shown
// from 1 to 15 March; the writer records what the walks call.
class ExportWalks : public DisplayArrayTest {
protected:
    ExportWalks()
    {
        CfgVars::doShowHolidays = false;
        CfgVars::doShowSummerTimes = false;
        store(makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Sport"));
        store(makeDatedEvent(CDate(4, 3, 2026), -1, "Arzt"));
        store(makeDatedEvent(CDate(9, 3, 2026), -1, "Bank"));
        showPeriod(CDate(1, 3, 2026), CDate(15, 3, 2026));
        exporter.writerFactory = [this](const std::string&, int) {
            return std::make_unique<RecordingEventFile>(calls);
        };
    }

    // Selects the display records with these subjects and start days of March.
    void select(const std::vector<std::pair<std::string, int>>& i_records)
    {
        // The records are added in display order, whatever the order of the pairs. The month is
        // not compared, which is enough while only March is shown, and a pair without a match is
        // skipped silently.
        for (int i = 0; i <= lastDispEvtIdx; ++i)
            for (const auto& [text, day] : i_records)
                if (dispEvtArray[i].text == text && dispEvtArray[i].startDate.getDay() == day)
                    view.selection.add(&dispEvtArray[i]);
    }

    bool anySeriesWrittenMark() const
    {
        for (int i = 0; i <= lastSerEvtIdx; ++i)
            if (serEvtArray[i].isWrittenToFile)
                return true;
        return false;
    }

    Calls walk(int i_mode, int i_seriesChoice)
    {
        exporter.takeSources(&doc, &view.selection);
        calls.clear();
        if (i_mode == ALL_EVTS_EXPTRG)
            EXPECT_TRUE(exporter.writeFile("x", i_mode, QZV_EXPTYPE, i_seriesChoice, false, false));
        else
            EXPECT_TRUE(exporter.writeEvents("x", i_mode, QZV_EXPTYPE, i_seriesChoice, false, false));
        // The export has to clear the written marks of the series itself: one left behind would
        // keep the series out of the next walk with choice 2.
        EXPECT_FALSE(anySeriesWrittenMark());
        return calls;
    }

    // Members are built before the constructor body runs, so the guards catch the settings before
    // it changes them.
    ExportStateGuard exportState;
    RestoreOnExit<bool, bool> dayRows{CfgVars::doShowHolidays, CfgVars::doShowSummerTimes};
    EventExporter exporter;
    Calls calls;
};

TEST_F(ExportWalks, AllStoredEventsMergeByDateWithTheNormalEventFirst)
{
    // "Post" falls on the first day of "Sport" and is stored last, so its place at the front comes
    // from the merge and not from the order of storing.
    store(makeDatedEvent(CDate(2, 3, 2026), -1, "Post"));
    EXPECT_EQ(walk(ALL_EVTS_EXPTRG, 2), (Calls{"header 4", "Post 02.03.", ",", "Sport 02.03.", ",", "Arzt 04.03.", ",",
                                               "Bank 09.03.", "empty", "trailer 4"}));
    EXPECT_EQ(exporter.getNumWritten(), 4);
}

TEST_F(ExportWalks, MarkedEventsByModeAndSeriesChoice)
{
    struct Case {
        int mode;
        int seriesChoice;
        CDate periodStart;
        CDate periodEnd;
        Calls expected;
    };
    // With series choice 1 both shown days of "Sport" count, which makes four events in the first
    // case. With 2 the series counts once, comes after the normal events and carries its first
    // day, 2 March, even where the record of 9 March was selected. Without an export period the
    // shown one, 1 to 15 March, is reported.
    const Case cases[] = {
        {ALL_SHOWN_EXPTRG, 1, nullDate, nullDate,
         {"period 01.03.-15.03.", "header 4", "Sport 02.03.", ",", "Arzt 04.03.", ",", "Bank 09.03.", ",",
          "Sport 09.03.", "empty", "days after 09.03.", "trailer 4"}},
        {ALL_SHOWN_EXPTRG, 2, nullDate, nullDate,
         {"period 01.03.-15.03.", "header 3", "Arzt 04.03.", ",", "Bank 09.03.", ",", "Sport 02.03.", "empty",
          "days after 02.03.", "trailer 3"}},
        {SELECTED_EXPTRG, 1, CDate(4, 3, 2026), CDate(9, 3, 2026),
         {"period 04.03.-09.03.", "header 2", "Arzt 04.03.", ",", "Sport 09.03.", "empty", "days after 09.03.",
          "trailer 2"}},
        {SELECTED_EXPTRG, 2, CDate(4, 3, 2026), CDate(9, 3, 2026),
         {"period 04.03.-09.03.", "header 2", "Arzt 04.03.", ",", "Sport 02.03.", "empty", "days after 02.03.",
          "trailer 2"}},
        // The period's walk skips what ends before it and stops at what starts after it.
        {SHOWN_IN_PERIOD_EXPTRG, 1, CDate(3, 3, 2026), CDate(9, 3, 2026),
         {"period 03.03.-09.03.", "header 2", "Arzt 04.03.", ",", "Sport 09.03.", "empty", "days after 09.03.",
          "trailer 2"}},
        {SHOWN_IN_PERIOD_EXPTRG, 2, CDate(3, 3, 2026), CDate(9, 3, 2026),
         {"period 03.03.-09.03.", "header 2", "Arzt 04.03.", ",", "Sport 02.03.", "empty", "days after 02.03.",
          "trailer 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", series choice " + std::to_string(c.seriesChoice));
        if (c.mode == ALL_SHOWN_EXPTRG)
            doc.selectAllDisplayedEvents();
        else
            select({{"Arzt", 4}, {"Sport", 9}});
        exportPeriodStart = c.periodStart;
        exportPeriodEnd = c.periodEnd;
        EXPECT_EQ(walk(c.mode, c.seriesChoice), c.expected);
        view.selection.deselectAllAndClear();
    }
}

TEST_F(ExportWalks, AnEmptySelectionWritesHeaderAndTrailerOnly)
{
    // Neither a selection nor an export period is set, so the period prints as null dates. With
    // nothing written, the last written day is the start of the shown period, 1 March.
    for (const int seriesChoice : {1, 2})
        EXPECT_EQ(walk(SELECTED_EXPTRG, seriesChoice),
                  (Calls{"period 00.00.-00.00.", "header 0", "empty", "days after 01.03.", "trailer 0"}));
}

TEST_F(ExportWalks, DayRowsLeadUpToEveryKeptRecordAndToThePeriodsEnd)
{
    CfgVars::doShowHolidays = true;
    // Only "Arzt" is marked. The walk still announces 9 March, the first record after the period,
    // before it stops there; the last call then goes up to the period's end, 6 March.
    select({{"Arzt", 4}});
    exportPeriodStart = CDate(3, 3, 2026);
    exportPeriodEnd = CDate(6, 3, 2026);
    EXPECT_EQ(walk(SHOWN_IN_PERIOD_EXPTRG, 1),
              (Calls{"period 03.03.-06.03.", "header 1", "days to 04.03.", "Arzt 04.03.", "days to 09.03.",
                     "days to 06.03.", "empty", "days after 04.03.", "trailer 1"}));
}

TEST_F(ExportWalks, AWalkCutAtItsStepLimitIsNoSuccess)
{
    ScriptedMsgBoxPresenter boxes;
    // Three events are stored, so a limit of two steps ends the walk before "Bank": the header
    // still announces 3, the trailer reports the 2 that were written.
    exporter.walkStepLimit = 2;
    exporter.takeSources(&doc, &view.selection);
    EXPECT_FALSE(exporter.writeFile("x", ALL_EVTS_EXPTRG, QZV_EXPTYPE, 2, false, false));
    EXPECT_TRUE(exporter.wasWalkCut());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, theStringMgr().getStr(270));
    EXPECT_EQ(calls, (Calls{"header 3", "Sport 02.03.", ",", "Arzt 04.03.", "empty", "trailer 2"}));
}

}  // namespace

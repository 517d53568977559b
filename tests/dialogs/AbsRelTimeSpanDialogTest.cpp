/*
 * Operates the dialog through its own controls and checks its end code, the span it hands back,
 * the message boxes raised and the settings written. A test builds a dialog for one caller and
 * passes a start span and an action to the fixture's run method, which plays the action while the
 * modal loop is running. The action has to end the dialog itself, by an accepted OK, by Cancel or
 * by Escape, because the modal call returns only then. Message boxes pile up over a whole test, so
 * loops note the count before each run and look only at what came later. Settings and global dates
 * are shared with the program, and the fixture puts them back.
 */
#include "dialogs/AbsRelTimeSpanDialog.h"

#include "ModalDriver.h"
#include "ScreenSnapshot.h"
#include "common/FakeClock.h"
#include "common/RestoreOnExit.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "datetime/DisplayPeriod.h"
#include "foundation/Cp1252.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/SettingsDates.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace {


// The cast is unchecked, so i_id must belong to a button. Qt ignores click() on a disabled button,
// so a test that relies on the click needs the control enabled first.
void click(AbsRelTimeSpanDialog& io_dialog, int i_id)
{
    static_cast<QAbstractButton*>(io_dialog.ctrl(i_id))->click();
}

// setText replaces the whole content instead of appending, so a second call for the same field
// overrides the first. It also takes text that a validator would stop at the keyboard.
void typeInto(AbsRelTimeSpanDialog& io_dialog, int i_id, const std::string& i_text)
{
    static_cast<QLineEdit*>(io_dialog.ctrl(i_id))->setText(QString::fromLatin1(i_text.c_str()));
}

// The dates are filled although the span is relative: a test that switches the dialog to absolute
// finds them in the date fields. The units keep their defaults, which the dialog shows as "Tage".
TimeSpanSettings relativeSpan(int i_before, int i_after)
{
    TimeSpanSettings span;
    span.isRelative = true;
    span.numBefore = i_before;
    span.numAfter = i_after;
    span.startDate = CDate(1, 1, 2025);
    span.endDate = CDate(31, 1, 2025);
    return span;
}

// Keeps the counts 4 and 9 beside the dates, because an OK on an absolute span is expected to
// store the counts as well.
TimeSpanSettings absoluteSpan()
{
    TimeSpanSettings span = relativeSpan(4, 9);
    span.isRelative = false;
    return span;
}

// The clock stands on 15.06.2025 while the views show 2026; the message boxes answer OK.
class TimeSpanDialogs : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so the saved dates still hold the values
    // from before displayPeriod is changed here.
    TimeSpanDialogs() : installedClock(clock)
    {
        ScreenSnapshot::describe(1920, 1080, 96, false);
        updateCurrCenturyGlobals();
        // A year other than the clock's 2025, so that a date typed without a year shows which of
        // the two it was completed from.
        displayPeriod = {CDate(1, 1, 2026), CDate(31, 12, 2026)};
    }

    // Shows a dialog of i_caller on i_span, runs i_action on it and returns the end code.
    int run(AbsRelTimeSpanDialog& io_dialog, const TimeSpanSettings& i_span, std::function<void(AbsRelTimeSpanDialog&)> i_action)
    {
        io_dialog.setSpan(i_span);
        // Has to be registered before doModal, which blocks until the dialog has ended.
        whenShown<AbsRelTimeSpanDialog>(std::move(i_action));
        return io_dialog.doModal();
    }

    // The boxes shown since i_before.
    std::vector<platform::MsgBoxDesc> boxesSince(std::size_t i_before) const
    {
        // i_before is an earlier boxes.shown().size(), so it serves as the index of the first
        // newer box and can't lie behind the end.
        return {boxes.shown().begin() + static_cast<std::ptrdiff_t>(i_before), boxes.shown().end()};
    }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    FakeClock clock{2025, 6, 15};
    // Declared after clock and therefore destroyed before it: the fake clock outlives its
    // installation.
    platform::ScopedClock installedClock;
    // The types stand in the order of the variables in the braces, so a new global needs an entry
    // in both lists. savedPrintSpan is among them because loading for the current print overwrites
    // it.
    RestoreOnExit<DatePeriod, CDate, CDate, CDate, CDate, TimeSpanSettings> dates{
        displayPeriod, listPeriodStart, listPeriodEnd, printPeriodStart, printPeriodEnd, savedPrintSpan};
    ScriptedMsgBoxPresenter boxes;
};

}  // namespace

TEST_F(TimeSpanDialogs, RelativeCounts)
{
    struct Case {
        const char* before;
        const char* after;
        bool passes;
    };
    // The start lies so many days before today, the end so many after; the end must not come first.
    const Case cases[] = {{"10", "-3", true}, {"0", "0", true}, {"+2", "0", true}, {"-5", "-10", false}};
    // Counted from 15.06.2025, "10" and "-3" give 05.06. to 12.06., and "0" with "0" is the single
    // day today, which passes. "-5" puts the start at 20.06. and "-10" the end at 05.06., so that
    // pair is refused with both dates in the message.
    for (const Case& c : cases) {
        AbsRelTimeSpanDialog dialog(TimeSpanCaller::ListInterval);
        const std::size_t before = boxes.shown().size();
        const int code = run(dialog, relativeSpan(1, 1), [&c](AbsRelTimeSpanDialog& io_dialog) {
            typeInto(io_dialog, TSD_NUM_BEFORE_CTRLID, c.before);
            typeInto(io_dialog, TSD_NUM_AFTER_CTRLID, c.after);
            click(io_dialog, OK_CTRLID);
            // An accepted OK has already closed the dialog. A refused one leaves it open, and
            // without this Cancel doModal would not return.
            if (io_dialog.isVisible())
                click(io_dialog, CANCEL_CTRLID);
        });
        EXPECT_EQ(code, c.passes ? ui::IDOK_DLGRESULT : ui::IDCANCEL_DLGRESULT) << c.before;
        EXPECT_EQ(dialog.isOkConfirmed(), c.passes);
        if (!c.passes) {
            ASSERT_EQ(boxesSince(before).size(), 1u);
            EXPECT_EQ(
                boxesSince(before)[0].text,
                "Das Startdatum (eingestellt: 20.06.2025) muss VOR dem Enddatum (eingestellt: 05.06.2025) liegen!");
            continue;
        }
        // stoi reads a leading plus sign too, so "+2" is expected as 2.
        EXPECT_EQ(dialog.getSpan().numBefore, std::stoi(c.before));
        EXPECT_EQ(dialog.getSpan().numAfter, std::stoi(c.after));
        // OK also copies the counts into the export settings, here from a dialog opened for the
        // list interval.
        EXPECT_EQ(CfgVars::preIvalExport, std::stoi(c.before));
        EXPECT_EQ(CfgVars::postIvalExport, std::stoi(c.after));
    }
}

TEST_F(TimeSpanDialogs, CountsOutsideTheRangeAreRefused)
{
    const std::string rangeMsg = "Bitte geben Sie eine Zahl im Bereich -9999 ... 9999 ein !";
    // 10000 and -10000 lie one past the limits. 4294967303 is 2^32 + 7, which would turn into a
    // valid 7 if it were cut to 32 bits. The others have no digits at all or a gap between them.
    for (const char* refused : {"", "abc", "10000", "-10000", "4294967303", "+", "1 2"}) {
        for (const int field : {TSD_NUM_BEFORE_CTRLID, TSD_NUM_AFTER_CTRLID}) {
            AbsRelTimeSpanDialog dialog(TimeSpanCaller::ListInterval);
            const std::size_t before = boxes.shown().size();
            run(dialog, relativeSpan(7, 8), [&](AbsRelTimeSpanDialog& io_dialog) {
                // 9999 is the largest count allowed and must pass. When the field under test is
                // the first one, the next line replaces it with the refused text.
                typeInto(io_dialog, TSD_NUM_BEFORE_CTRLID, "9999");
                typeInto(io_dialog, field, refused);
                click(io_dialog, OK_CTRLID);
                EXPECT_TRUE(io_dialog.isVisible()) << refused;
                // A refused field falls back to the count the dialog was opened with, 7 or 8, and
                // the dialog stays open for another try.
                EXPECT_EQ(io_dialog.getCtrlText(field), field == TSD_NUM_BEFORE_CTRLID ? "7" : "8") << refused;
                click(io_dialog, CANCEL_CTRLID);
            });
            ASSERT_EQ(boxesSince(before).size(), 1u) << refused;
            EXPECT_EQ(boxesSince(before)[0].text, rangeMsg);
            // A count that passed is taken although the next one failed.
            EXPECT_EQ(dialog.getSpan().numBefore, field == TSD_NUM_AFTER_CTRLID ? 9999 : 7) << refused;
        }
    }
}

TEST_F(TimeSpanDialogs, LimitsOfTheAbsolutePeriod)
{
    struct Case {
        TimeSpanCaller caller;
        const char* start;
        const char* end;
        int refusalText;  // of the text store; 0: passes
    };
    // Both ends count. A print range may cover one year: from 15.03.2025 up to 14.03.2026 passes,
    // one day more is refused. Lists and exports may cover 101 years: from 01.01.1900 up to
    // 31.12.2000 passes, 01.01.2001 is refused. A start equal to the end is a valid period of one
    // day.
    const Case cases[] = {
        {TimeSpanCaller::PrintRange, "15.03.2025", "14.03.2026", 0},
        {TimeSpanCaller::PrintRange, "15.03.2025", "15.03.2026", 10},
        {TimeSpanCaller::PrintRange, "01.01.2025", "31.12.2025", 0},
        {TimeSpanCaller::ListInterval, "01.01.1900", "01.01.2001", 100},
        {TimeSpanCaller::ListInterval, "01.01.1900", "31.12.2000", 0},
        {TimeSpanCaller::ExportPeriod, "01.01.1900", "01.01.2001", 100},
        {TimeSpanCaller::ExportPeriod, "24.12.2025", "24.12.2025", 0},
    };
    for (const Case& c : cases) {
        AbsRelTimeSpanDialog dialog(c.caller);
        const std::size_t before = boxes.shown().size();
        const int code = run(dialog, absoluteSpan(), [&c](AbsRelTimeSpanDialog& io_dialog) {
            typeInto(io_dialog, TSD_START_CTRLID, c.start);
            typeInto(io_dialog, TSD_END_CTRLID, c.end);
            click(io_dialog, OK_CTRLID);
            if (io_dialog.isVisible())
                click(io_dialog, CANCEL_CTRLID);
        });
        const std::string what = std::string(c.start) + " - " + c.end;
        if (c.refusalText == 0) {
            EXPECT_EQ(code, ui::IDOK_DLGRESULT) << what;
            EXPECT_TRUE(boxesSince(before).empty()) << what;
            // Format 4 gives the DD.MM.YYYY form in which the cases are typed, so the texts can be
            // compared directly.
            EXPECT_EQ(dialog.getSpan().startDate.getDateStr(4), c.start);
            EXPECT_EQ(dialog.getSpan().endDate.getDateStr(4), c.end);
            continue;
        }
        EXPECT_EQ(code, ui::IDCANCEL_DLGRESULT) << what;
        ASSERT_EQ(boxesSince(before).size(), 1u) << what;
        EXPECT_EQ(boxesSince(before)[0].text, theStringMgr().getStr(c.refusalText)) << what;
        EXPECT_EQ(boxesSince(before)[0].title, theStringMgr().getStr(programNameTextNum));
        // The box width depends on the refusal: 750 for text 10, 580 for text 100.
        EXPECT_EQ(boxesSince(before)[0].width, c.refusalText == 10 ? 750 : 580);
    }
}

TEST_F(TimeSpanDialogs, TypedDates)
{
    struct Case {
        const char* start;
        const char* end;
        CDate taken;  // the null date: refused
        std::string_view message;  // the beginning of the refusal
    };
    // The box texts are compared byte by byte in Windows-1252, so literals with umlauts need the
    // _w1252 suffix. Pure ASCII literals are the same in both encodings.
    const std::string_view formatMsg = "Bitte füllen Sie das Datums-Eingabefeld korrekt aus!\n\n"_w1252;
    // "1.5." becomes 2026 from displayPeriod, and "25" becomes 2025. In "45.13.2025" day and month
    // are both wrong, and the day is the one reported. 4294967296 is 2^32, which would be day 0 if
    // cut to 32 bits. An invalid end date refuses the OK just as an invalid start does.
    const Case cases[] = {
        {"1.5.", "31.12.2026", CDate(1, 5, 2026), ""},  // the year on screen
        {"1.5.25", "31.12.2025", CDate(1, 5, 2025), ""},
        {"12", "31.12.2026", nullDate, formatMsg},
        {"1.5.2026", "", nullDate, formatMsg},
        {"45.13.2025", "31.12.2025", nullDate, "Nur Tage von 1...31 sind zulässig!"_w1252},
        {"01.05.2025", "31.02.2026", nullDate, "Der Februar 2026 hat nur 28 Tage"},
        // Numbers too large for the conversion are too large for the date, not today.
        {"1.1.5000000000", "31.12.2026", nullDate, "\nNur Jahreszahlen von  1601 ... 9999  sind zulässig!"_w1252},
        {"01.05.2025", "4294967296.12.2026", nullDate, "Nur Tage von 1...31 sind zulässig!"_w1252},
    };
    for (const Case& c : cases) {
        AbsRelTimeSpanDialog dialog(TimeSpanCaller::ListInterval);
        const std::size_t before = boxes.shown().size();
        run(dialog, absoluteSpan(), [&c](AbsRelTimeSpanDialog& io_dialog) {
            typeInto(io_dialog, TSD_START_CTRLID, c.start);
            typeInto(io_dialog, TSD_END_CTRLID, c.end);
            click(io_dialog, OK_CTRLID);
            if (io_dialog.isVisible())
                click(io_dialog, CANCEL_CTRLID);
        });
        EXPECT_EQ(dialog.isOkConfirmed(), !c.taken.isNullDate()) << c.start;
        if (!c.taken.isNullDate()) {
            EXPECT_EQ(dialog.getSpan().startDate, c.taken) << c.start;
            continue;
        }
        ASSERT_EQ(boxesSince(before).size(), 1u) << c.start;
        // Only the beginning is compared, so the wording after it may change without breaking the
        // test.
        EXPECT_TRUE(boxesSince(before)[0].text.starts_with(c.message)) << c.start << ": " << boxesSince(before)[0].text;
    }
}

TEST_F(TimeSpanDialogs, EveryOkKeepsTheCountsForTheExport)
{
    for (const TimeSpanCaller caller :
         {TimeSpanCaller::PrintRange, TimeSpanCaller::ListInterval, TimeSpanCaller::ExportPeriod}) {
        for (const bool relative : {true, false}) {
            // Start values other than 4 and 9, set anew for each run, so that a match below proves
            // that this OK wrote them.
            CfgVars::preIvalExport = 1;
            CfgVars::postIvalExport = 6;
            AbsRelTimeSpanDialog dialog(caller);
            const TimeSpanSettings span = relative ? relativeSpan(4, 9) : absoluteSpan();
            run(dialog, span, [](AbsRelTimeSpanDialog& io_dialog) { click(io_dialog, OK_CTRLID); });
            EXPECT_TRUE(dialog.isOkConfirmed());
            EXPECT_EQ(CfgVars::preIvalExport, 4) << static_cast<int>(caller) << relative;
            EXPECT_EQ(CfgVars::postIvalExport, 9) << static_cast<int>(caller) << relative;
            // Passing through the controls must not alter a span that nobody edited, including the
            // half that is not in use.
            EXPECT_EQ(dialog.getSpan(), span);
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TimeSpanDialogs, CancelWritesNothing)
{
    // Kept as optionals, so the comparison at the end also holds for a group that was not stored
    // before: empty must then stay empty.
    const std::optional<TimeSpanSettings> printGroup = loadTimeSpanGroup(PRINT_SPAN_GROUP);
    const std::optional<TimeSpanSettings> listGroup = loadTimeSpanGroup(LIST_SPAN_GROUP);
    CfgVars::preIvalExport = 1;
    AbsRelTimeSpanDialog dialog(TimeSpanCaller::PrintRange);
    run(dialog, relativeSpan(4, 9), [](AbsRelTimeSpanDialog& io_dialog) {
        typeInto(io_dialog, TSD_NUM_BEFORE_CTRLID, "5");
        // Typing and loading both come before Escape, to show that neither reaches the settings
        // without an OK.
        click(io_dialog, TSD_LOAD_CTRLID);
        pressKey(io_dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.isOkConfirmed());
    EXPECT_EQ(CfgVars::preIvalExport, 1);
    EXPECT_EQ(loadTimeSpanGroup(PRINT_SPAN_GROUP), printGroup);
    EXPECT_EQ(loadTimeSpanGroup(LIST_SPAN_GROUP), listGroup);
}

TEST_F(TimeSpanDialogs, ApplyWritesTheUnitsTheListsShow)
{
    TimeSpanSettings printGroup = relativeSpan(3, 6);
    // A unit other than the one chosen below, so the stored group shows whether Apply replaced it.
    printGroup.unitAfter = DATE_UNIT_WEEK;
    storeTimeSpanGroup(PRINT_SPAN_GROUP, printGroup);
    AbsRelTimeSpanDialog dialog(TimeSpanCaller::ListInterval);
    run(dialog, relativeSpan(2, 5), [this](AbsRelTimeSpanDialog& io_dialog) {
        // Visibility has to be asked inside the action, because Qt reports children of a hidden
        // window as not visible.
        EXPECT_FALSE(io_dialog.ctrl(TSD_LOAD_FOR_PRINT_CTRLID)->isVisible());
        EXPECT_TRUE(io_dialog.ctrl(TSD_REL_INFO_CTRLID)->isVisible());
        EXPECT_FALSE(io_dialog.ctrl(TSD_PRINT_INFO_CTRLID)->isVisible());
        // The units are chosen by their displayed German names; the stored group must then hold
        // the matching DATE_UNIT values.
        io_dialog.setCtrlText(TSD_UNIT_BEFORE_CTRLID, "Monate");
        io_dialog.setCtrlText(TSD_UNIT_AFTER_CTRLID, "Jahre");
        click(io_dialog, TSD_APPLY_CTRLID);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].form, platform::MsgBoxForm::Plain);
        EXPECT_TRUE(boxes.shown()[0].hasInfoIcon);
        // Apply disables itself once it has written.
        EXPECT_FALSE(io_dialog.ctrl(TSD_APPLY_CTRLID)->isEnabled());
        saveRender(io_dialog, "AbsRelTimeSpanDialog-list");
        click(io_dialog, CANCEL_CTRLID);
    });
    // The expected group takes counts and units from the dialog, while its dates are those the
    // print group already had. Apply in a list dialog thus writes to the print group.
    TimeSpanSettings written = relativeSpan(2, 5);
    written.unitBefore = DATE_UNIT_MONTH;
    written.unitAfter = DATE_UNIT_YEAR;
    written.startDate = printGroup.startDate;
    written.endDate = printGroup.endDate;
    EXPECT_EQ(loadTimeSpanGroup(PRINT_SPAN_GROUP), written) << "written at once, although the dialog was cancelled";
    EXPECT_EQ(CfgVars::relTimeSpanEveryAfterPrint, DATE_UNIT_YEAR);
    EXPECT_EQ(CfgVars::limListEndDateAbsPrint, "31.01.2025") << "the dates as the settings file keeps them";
}

TEST_F(TimeSpanDialogs, LoadingForTheCurrentPrintKeepsThePrintedPeriod)
{
    TimeSpanSettings listGroup = absoluteSpan();
    // February differs from the January dates of the printed span, so the date field below shows
    // that the list group was really loaded.
    listGroup.startDate = CDate(1, 2, 2025);
    listGroup.endDate = CDate(28, 2, 2025);
    storeTimeSpanGroup(LIST_SPAN_GROUP, listGroup);
    const TimeSpanSettings printed = relativeSpan(3, 6);
    AbsRelTimeSpanDialog dialog(TimeSpanCaller::PrintRange);
    run(dialog, printed, [](AbsRelTimeSpanDialog& io_dialog) {
        EXPECT_EQ(io_dialog.windowTitle(), QStringLiteral("Druckzeitraum verändern"));
        EXPECT_TRUE(io_dialog.ctrl(TSD_PRINT_INFO_CTRLID)->isVisible());
        EXPECT_FALSE(io_dialog.ctrl(TSD_REL_INFO_CTRLID)->isVisible());
        EXPECT_TRUE(io_dialog.ctrl(TSD_LOAD_FOR_PRINT_CTRLID)->isEnabled());
        saveRender(io_dialog, "AbsRelTimeSpanDialog-print");
        click(io_dialog, TSD_LOAD_FOR_PRINT_CTRLID);
        EXPECT_EQ(io_dialog.getCtrlText(TSD_START_CTRLID), "01.02.2025");
        // The loaded group is absolute, so loading has to switch the mode along with the dates,
        // which enables the date fields.
        EXPECT_TRUE(io_dialog.isCtrlChecked(TSD_ABS_CHECK_CTRLID));
        EXPECT_FALSE(io_dialog.isCtrlChecked(TSD_REL_CHECK_CTRLID));
        EXPECT_TRUE(io_dialog.ctrl(TSD_START_CTRLID)->isEnabled());
        EXPECT_FALSE(io_dialog.ctrl(TSD_LOAD_CTRLID)->isEnabled());
        click(io_dialog, OK_CTRLID);
    });
    EXPECT_TRUE(dialog.wasLoadedForCurrentPrint());
    // The span the dialog was opened with is kept here, while getSpan returns the loaded one, so
    // the earlier print period is not lost.
    EXPECT_EQ(savedPrintSpan, printed);
    EXPECT_EQ(dialog.getSpan(), listGroup);
}

TEST_F(TimeSpanDialogs, TheExportPeriodHasNoLoadOrApply)
{
    AbsRelTimeSpanDialog dialog(TimeSpanCaller::ExportPeriod);
    run(dialog, relativeSpan(1, 6), [](AbsRelTimeSpanDialog& io_dialog) {
        EXPECT_EQ(io_dialog.getCtrlText(TSD_UNIT_BEFORE_CTRLID), "Tage");
        for (const int id : {TSD_LOAD_FOR_PRINT_CTRLID, TSD_LOAD_CTRLID, TSD_APPLY_CTRLID})
            EXPECT_FALSE(io_dialog.ctrl(id)->isVisible()) << id;
        // Switching the mode disables the counts and enables the dates, which already show the
        // values that came with the relative span.
        click(io_dialog, TSD_ABS_CHECK_CTRLID);
        EXPECT_FALSE(io_dialog.ctrl(TSD_NUM_BEFORE_CTRLID)->isEnabled());
        EXPECT_TRUE(io_dialog.ctrl(TSD_END_CTRLID)->isEnabled());
        EXPECT_EQ(io_dialog.getCtrlText(TSD_END_CTRLID), "31.01.2025");
        click(io_dialog, OK_CTRLID);
    });
    EXPECT_TRUE(dialog.isOkConfirmed());
    EXPECT_FALSE(dialog.getSpan().isRelative);
}

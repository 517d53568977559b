/*
 * Drives the print settings dialog through its controls and compares the stored settings, the
 * messages and the control texts with the expected ones. Each test hands run() an action; run()
 * builds a new dialog, lets the action work on it while it is modal and cancels it if it is still
 * open afterwards. The settings and the print and list periods are globals, so they carry values
 * from one dialog to the next, and the fixture's members are there to guard them. Several loops
 * over cases set these globals again, so that a leftover of the previous case cannot decide the
 * result.
 */
#include "ViewTestSupport.h"
#include "common/MeasuredCalendarView.h"
#include "dialogs/AbsRelTimeSpanDialog.h"
#include "dialogs/ModalDriver.h"
#include "foundation/Cp1252.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/SettingsDates.h"
#include "settings/TimeSpanSettings.h"
#include "views/PrintCustomDialog.h"
#include "views/ViewPrint.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// Gives a span in which the two dates count, since isRelative is false. The relative counts get
// fixed values as well, so none of these five fields is left at its default.
TimeSpanSettings absoluteSpan(const CDate& i_start, const CDate& i_end)
{
    TimeSpanSettings span;
    span.isRelative = false;
    span.startDate = i_start;
    span.endDate = i_end;
    span.numBefore = 3;
    span.numAfter = 6;
    return span;
}

// Replaces the whole text of a field. The cast is unchecked, so i_id must name an existing
// QLineEdit of the dialog. The bytes are read as Latin-1, one character each.
void type(PrintCustomDialog& io_dialog, int i_id, const std::string& i_text)
{
    static_cast<QLineEdit*>(io_dialog.ctrl(i_id))->setText(QString::fromLatin1(i_text.c_str()));
}

// The print settings dialog of a measured calendar controller.
class PrintCustomDialogTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so the settings snapshot exists before
    // these values are written. All of them are valid (100 % and 0.5 cm), so an OK can only be
    // refused for what a test typed itself.
    PrintCustomDialogTest()
    {
        CfgVars::dpiFactor = 1.0f;
        CfgVars::printMarginLeft = CfgVars::printMarginRight = CfgVars::printMarginUpper = CfgVars::printMarginLower =
            0.5f;
    }

    // Runs the dialog; i_action works on it once shown, and a dialog still open after it is
    // cancelled. True when it was confirmed.
    bool run(const std::function<void(PrintCustomDialog&)>& i_action, bool i_fromSelection = false)
    {
        // Each run has a dialog of its own. What a later run shows must therefore come from the
        // stored settings, not from controls left over from the run before.
        PrintCustomDialog dialog(print);
        dialog.setFromSelection(i_fromSelection);
        dialog.setSettingsOnly(true);
        // The action has to be registered before doModal(), which returns only once the dialog is
        // closed.
        whenShown<PrintCustomDialog>([&](PrintCustomDialog& io_dialog) {
            i_action(io_dialog);
            // An accepted OK has already closed the dialog. A refused one leaves it open and would
            // keep doModal() waiting, so it is cancelled here and run() returns false. This also
            // holds when an ASSERT ends the action early, because that leaves only the action's
            // own lambda.
            if (io_dialog.isVisible())
                io_dialog.command(CANCEL_CTRLID);
        });
        dialog.doModal();
        return dialog.isAccepted();
    }

    // The messages shown since i_before.
    std::vector<std::string> messagesSince(std::size_t i_before) const
    {
        // The list of shown boxes keeps growing during a test, so the caller notes its size first
        // and gets only the newer texts; the result is empty when no box came up.
        std::vector<std::string> texts;
        for (std::size_t i = i_before; i < state.boxes.shown().size(); ++i)
            texts.push_back(state.boxes.shown()[i].text);
        return texts;
    }

    // The order of the members matters: print refers into calendar and must follow it, and
    // calendar is destroyed before the guards above it.
    ViewStateGuard state;
    CfgVarsSnapshot settings;
    RestoreOnExit<CDate, CDate, CDate, CDate, TimeSpanSettings, bool> ranges{
        printPeriodStart, printPeriodEnd, listPeriodStart, listPeriodEnd, savedPrintSpan, restorePrintRangeOnNextDialog};
    MeasuredCalendar calendar;
    ViewPrint& print = *calendar.view.getViewPrint();
};

TEST_F(PrintCustomDialogTest, ThePercentMustLieBetween10And1000)
{
    const std::string message(
        "Unzulässiger Wert für die Prozent-Anzahl der Normalauflösung\nNur Werte von 10% ... 1000% sind zulässig"_w1252);
    struct Case {
        const char* input;
        bool accepted;
        float dpiFactor;
    };
    // The stored factor is the percent divided by 100: 10 gives 0.1 and 1000 gives 10.0. Both
    // limits are still accepted, while 9 and 1001 are refused. Text that is no number and an empty
    // field are refused with the same message.
    for (const Case c : {Case{"100", true, 1.0f}, Case{"10", true, 0.1f}, Case{"1000", true, 10.0f},
                         Case{"9", false, 1.0f}, Case{"1001", false, 1.0f}, Case{"abc", false, 1.0f},
                         Case{"", false, 1.0f}}) {
        // Without this reset the case "9" would start with the 10.0 stored by "1000", and the
        // expected 1.0 could not show that a refused value leaves the factor alone.
        CfgVars::dpiFactor = 1.0f;
        const std::size_t before = state.boxes.shown().size();
        const bool accepted = run([&](PrintCustomDialog& io_dialog) {
            type(io_dialog, PCD_PERCENT_CTRLID, c.input);
            io_dialog.command(OK_CTRLID);
        });
        EXPECT_EQ(accepted, c.accepted) << c.input;
        EXPECT_FLOAT_EQ(CfgVars::dpiFactor, c.dpiFactor) << c.input;
        const std::vector<std::string> shown = messagesSince(before);
        EXPECT_EQ(shown, c.accepted ? std::vector<std::string>{} : std::vector<std::string>{message}) << c.input;
    }
}

// The dialog shows the percent that was typed last, so that OK keeps it.
TEST_F(PrintCustomDialogTest, AStoredPercentIsShownAsTyped)
{
    // The text takes a round trip through a float factor: 993 is stored as 9.93, which has no
    // exact binary form, and must still come back as "993".
    for (const char* percent : {"10", "80", "100", "993"}) {
        ASSERT_TRUE(run([&](PrintCustomDialog& io_dialog) {
            type(io_dialog, PCD_PERCENT_CTRLID, percent);
            io_dialog.command(OK_CTRLID);
        })) << percent;
        std::string shown;
        // This second run only reads the field and is then cancelled by run().
        run([&](PrintCustomDialog& io_dialog) { shown = io_dialog.getCtrlText(PCD_PERCENT_CTRLID); });
        EXPECT_EQ(shown, percent);
    }
}

TEST_F(PrintCustomDialogTest, MarginsMustLieBetween0And3Centimetres)
{
    struct Case {
        const char* left;
        const char* bottom;
        bool accepted;
        std::string message;  // the last one shown
    };
    // The message quotes the value as it was parsed, with a decimal point and three decimals,
    // whatever way it was typed: "3,02" is quoted as "3.020".
    const auto marginMessage = [](const std::string& i_side, const std::string& i_value) {
        return std::string("Unzulässiger Wert für den Seitenrand "_w1252) + i_side +
               std::string("!\nNur Werte von 0 ... 3 cm sind zulässig.\n\nIhr eingestellter Wert: "_w1252) + i_value + " cm.";
    };
    // Point and comma both work as decimal separator. 0 and 3.01 are accepted, 3.02 and negative
    // values are not. In the last case both margins are bad, and the one message names the bottom
    // margin with its 5.000, not the left one.
    for (const Case& c : {Case{"3.01", "0", true, ""}, Case{"3,02", "1", false, marginMessage("links", "3.020")},
                          Case{"-0.5", "1", false, marginMessage("links", "-0.500")},
                          Case{"4", "5", false, marginMessage("unten", "5.000")}}) {
        const std::size_t before = state.boxes.shown().size();
        const bool accepted = run([&](PrintCustomDialog& io_dialog) {
            type(io_dialog, PCD_MARGIN_LEFT_CTRLID, c.left);
            type(io_dialog, PCD_MARGIN_BOTTOM_CTRLID, c.bottom);
            io_dialog.command(OK_CTRLID);
        });
        EXPECT_EQ(accepted, c.accepted) << c.left;
        const std::vector<std::string> shown = messagesSince(before);
        if (c.accepted) {
            EXPECT_TRUE(shown.empty());
            EXPECT_FLOAT_EQ(CfgVars::printMarginLeft, 3.01f);
            EXPECT_FLOAT_EQ(CfgVars::printMarginLower, 0.0f);
        } else {
            ASSERT_EQ(shown.size(), 1u) << "one message for all bad fields";
            EXPECT_EQ(shown[0], c.message);
        }
    }
}

// A refused OK stores nothing: the valid fields beside a bad one are gone after Cancel.
// A refused OK has stored the valid fields already; they stay after Cancel.
TEST_F(PrintCustomDialogTest, ARefusedOkStoresTheValidFieldsOnly)
{
    struct Case {
        const char* percent;
        const char* left;
        const char* bottom;
        // The values expected in the settings after the Cancel: the typed one for a valid field,
        // the preset 1.0 or 0.5 for a bad one.
        float dpiFactor;
        float leftMargin;
        float bottomMargin;
    };
    // One field is bad in each case. In the first, 5 % is too low, so the factor stays 1.0 while
    // the margins become 2.0 and 1.5. In the second the bottom margin of 7 stays at 0.5, in the
    // third the left margin of 9.
    for (const Case& c : {Case{"5", "2", "1,5", 1.0f, 2.0f, 1.5f}, Case{"150", "2", "7", 1.5f, 2.0f, 0.5f},
                          Case{"150", "9", "1", 1.5f, 0.5f, 1.0f}}) {
        // The valid fields of one case remain stored, so each case needs the presets again: the
        // left margin of 2.0 from the second case would spoil the 0.5 expected in the third.
        CfgVars::dpiFactor = 1.0f;
        CfgVars::printMarginLeft = CfgVars::printMarginLower = 0.5f;
        const bool accepted = run([&](PrintCustomDialog& io_dialog) {
            type(io_dialog, PCD_PERCENT_CTRLID, c.percent);
            type(io_dialog, PCD_MARGIN_LEFT_CTRLID, c.left);
            type(io_dialog, PCD_MARGIN_BOTTOM_CTRLID, c.bottom);
            io_dialog.command(OK_CTRLID);
        });
        EXPECT_FALSE(accepted) << c.percent << " " << c.left << " " << c.bottom;
        EXPECT_FLOAT_EQ(CfgVars::dpiFactor, c.dpiFactor) << c.percent;
        EXPECT_FLOAT_EQ(CfgVars::printMarginLeft, c.leftMargin) << c.left;
        EXPECT_FLOAT_EQ(CfgVars::printMarginLower, c.bottomMargin) << c.bottom;
    }
}

// Every label, field and button shows the dialog font, not the toolkit's.
TEST_F(PrintCustomDialogTest, EveryControlShowsTheDialogFont)
{
    run([](PrintCustomDialog& io_dialog) {
        // The black-and-white box serves as the reference, and the other controls are compared
        // with its font.
        const QFont dialogFont = io_dialog.ctrl(PCD_BLACK_WHITE_CTRLID)->font();
        const std::initializer_list<int> ids{
            PCD_RANGE_MODE_LABEL_CTRLID,  PCD_RANGE_LABEL_CTRLID,       PCD_PERCENT_LABEL_CTRLID,
            PCD_MARGINS_LABEL_CTRLID,     PCD_MARGIN_TOP_LABEL_CTRLID,  PCD_MARGIN_LEFT_LABEL_CTRLID,
            PCD_MARGIN_RIGHT_LABEL_CTRLID, PCD_MARGIN_BOTTOM_LABEL_CTRLID, PCD_RANGE_TEXT_CTRLID,
            PCD_HINTS_CTRLID,             PCD_PERCENT_CTRLID,           PCD_PRINTER_SETUP_CTRLID,
            OK_CTRLID};
        for (const int id : ids) {
            ASSERT_NE(io_dialog.ctrl(id), nullptr) << id;
            EXPECT_EQ(io_dialog.ctrl(id)->font(), dialogFont) << id;
        }
    });
}

// The range, the options, the margins and the hints each lie on a panel of the highlight colour.
TEST_F(PrintCustomDialogTest, FourPanelsCarryTheControlsOnTheHighlightColour)
{
    run([](PrintCustomDialog& io_dialog) {
        const std::pair<int, int> panelOf[] = {{PCD_FRAME1_CTRLID, PCD_RANGE_TEXT_CTRLID},
                                               {PCD_FRAME2_CTRLID, PCD_BLACK_WHITE_CTRLID},
                                               {PCD_FRAME3_CTRLID, PCD_HINTS_CTRLID},
                                               {PCD_FRAME4_CTRLID, PCD_MARGIN_TOP_CTRLID}};
        // A panel must differ from this colour, and the loop also compares it with the first
        // panel, so all four share one colour.
        const QColor dialogColour = io_dialog.palette().color(io_dialog.backgroundRole());
        for (const auto& [panelId, insideId] : panelOf) {
            auto* panel = qobject_cast<QFrame*>(io_dialog.ctrl(panelId));
            ASSERT_NE(panel, nullptr) << panelId;
            // True for a child at any depth, so the control may sit in a nested widget of the
            // panel.
            EXPECT_TRUE(panel->isAncestorOf(io_dialog.ctrl(insideId))) << panelId;
            const QColor colour = panel->palette().color(panel->backgroundRole());
            // Without this flag Qt does not fill a child widget with its own background colour,
            // and the palette colour checked here would not be seen.
            EXPECT_TRUE(panel->autoFillBackground()) << panelId;
            EXPECT_NE(colour, dialogColour) << panelId;
            EXPECT_EQ(colour, io_dialog.ctrl(PCD_FRAME1_CTRLID)->palette().color(panel->backgroundRole())) << panelId;
        }
    });
}

TEST_F(PrintCustomDialogTest, OptionBoxesAreStoredAtOnceAndStayAfterCancel)
{
    // Both options start switched off, so the one click below turns the separator lines on, and
    // that in turn enables the box for dotted lines.
    CfgVars::doPrintSepLines = false;
    CfgVars::doPrintDottedLines = false;
    run([](PrintCustomDialog& io_dialog) {
        EXPECT_FALSE(io_dialog.ctrl(PCD_DOTTED_LINES_CTRLID)->isEnabled());
        static_cast<QAbstractButton*>(io_dialog.ctrl(PCD_SEP_LINES_CTRLID))->click();
        EXPECT_TRUE(CfgVars::doPrintSepLines);
        EXPECT_TRUE(io_dialog.ctrl(PCD_DOTTED_LINES_CTRLID)->isEnabled());
        saveRender(io_dialog, "PrintCustomDialog");
    });
    EXPECT_TRUE(CfgVars::doPrintSepLines);
}

TEST_F(PrintCustomDialogTest, CancelAfterARangeForThisPrintPutsTheRangeAndItsTextsBack)
{
    // May is the print range and February the list range, so the dates tell which of the two is in
    // force.
    storeTimeSpanGroup(PRINT_SPAN_GROUP, absoluteSpan(CDate(1, 5, 2025), CDate(31, 5, 2025)));
    storeTimeSpanGroup(LIST_SPAN_GROUP, absoluteSpan(CDate(1, 2, 2025), CDate(28, 2, 2025)));
    const bool accepted = run([](PrintCustomDialog& io_dialog) {
        // The range dialog opens inside the command below and blocks it, so its answer must be
        // registered first. The click loads the other range, and OK takes it over.
        whenShown<AbsRelTimeSpanDialog>([](AbsRelTimeSpanDialog& io_span) {
            static_cast<QAbstractButton*>(io_span.ctrl(TSD_LOAD_FOR_PRINT_CTRLID))->click();
            io_span.command(OK_CTRLID);
        });
        io_dialog.command(PCD_CHANGE_RANGE_CTRLID);
        EXPECT_EQ(printPeriodStart, CDate(1, 2, 2025)) << "taken for this printout";
        EXPECT_EQ(CfgVars::limListStartDateAbsPrint, "01.02.2025");
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(printPeriodStart, CDate(1, 5, 2025));
    EXPECT_EQ(printPeriodEnd, CDate(31, 5, 2025));
    EXPECT_EQ(CfgVars::limListStartDateAbsPrint, "01.05.2025") << "the settings file keeps no range of one printout";
    EXPECT_EQ(CfgVars::limListEndDateAbsPrint, "31.05.2025");
}

TEST_F(PrintCustomDialogTest, ARangeOfOnePrintoutGoesBackWhenTheDialogNextOpens)
{
    storeTimeSpanGroup(PRINT_SPAN_GROUP, absoluteSpan(CDate(1, 5, 2025), CDate(31, 5, 2025)));
    // The May range has to be saved before the next line overwrites it with February, the range of
    // the one printout.
    savedPrintSpan = *loadTimeSpanGroup(PRINT_SPAN_GROUP);
    storeTimeSpanGroup(PRINT_SPAN_GROUP, absoluteSpan(CDate(1, 2, 2025), CDate(28, 2, 2025)));
    print.setRestoreRangeAfterJob(true);
    print.endPrinting(false);
    EXPECT_TRUE(restorePrintRangeOnNextDialog);
    // The empty action leaves the dialog to be cancelled. The range is back all the same, so
    // opening the dialog restores it, and this Cancel does not undo that.
    run([](PrintCustomDialog&) {});
    EXPECT_FALSE(restorePrintRangeOnNextDialog);
    EXPECT_EQ(printPeriodStart, CDate(1, 5, 2025));
    EXPECT_EQ(CfgVars::limListEndDateAbsPrint, "31.05.2025");
}

TEST_F(PrintCustomDialogTest, TwoSelectedEventsFixTheRange)
{
    struct Case {
        CDate first;
        CDate last;
        std::string text;
    };
    // The first date drops its year when both dates lie in the same one, as in
    // "03.02.-09.03.2025"; across the turn of the year both are written in full.
    for (const Case& c : {Case{CDate(3, 2, 2025), CDate(9, 3, 2025), "03.02.-09.03.2025"},
                          Case{CDate(20, 12, 2024), CDate(9, 1, 2025), "20.12.2024-09.01.2025"}}) {
        Event first;
        first.startDate = c.first;
        Event last;
        last.startDate = c.last;
        SelEvtList& selection = *calendar.view.getSelectionList();
        selection.addCopy(first);
        selection.addCopy(last);
        run(
            [&](PrintCustomDialog& io_dialog) {
                EXPECT_FALSE(io_dialog.ctrl(PCD_CHANGE_RANGE_CTRLID)->isEnabled());
                EXPECT_EQ(io_dialog.getCtrlText(PCD_RANGE_MODE_CTRLID), " Vom ersten bis zum letzten markierten Event");
                EXPECT_EQ(io_dialog.getCtrlText(PCD_RANGE_TEXT_CTRLID), c.text);
            },
            true);
        // The list belongs to the view, which lives for the whole test. Without this the second
        // case would have four events selected.
        selection.removeAll();
    }
}

}  // namespace

#include "app/AlarmDialog.h"

#include "common/FakeClock.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/ScreenSnapshot.h"
#include "event/Event.h"
#include "foundation/Cp1252.h"
#include "messages/DialogFontSizes.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"
#include "store/StoreTestSupport.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace {

// The dialog for an appointment at 13:30 today, seen at 12:00 on a 1920 x 1080 screen at 96 dpi.
class AlarmDialogTest : public ::testing::Test {
protected:
    AlarmDialogTest()
    {
        ScreenSnapshot::describe(1920, 1080, 96, false);
        event.uid = "arzt";
        event.location = "Praxis";
    }

    // Fills a dialog as the reminder display does and runs it; i_action acts on it once shown.
    int run(bool i_closingAllowed, const std::function<void(AlarmDialog&)>& i_action)
    {
        AlarmDialog dialog;
        fillAlarmDialogTexts(dialog, QorDateTime(2026, 6, 10, 13, 30), QorDateTime(2026, 6, 10, 12, 0), event, 2, 1,
                             i_closingAllowed);
        whenShown<AlarmDialog>(i_action);
        dialog.doModal();
        return dialog.getResult();
    }

    static QPushButton& button(AlarmDialog& io_dialog, int i_id)
    {
        return *static_cast<QPushButton*>(io_dialog.ctrl(i_id));
    }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    FakeClock clock{2026, 6, 10, 12, 0};
    platform::ScopedClock useClock{clock};
    ScriptedMsgBoxPresenter boxes;
    Event event = makeDatedEvent(CDate(10, 6, 2026), 13 * 60 + 30, "Arzt");
};

TEST_F(AlarmDialogTest, TheAnswerButtonsFollowTheDefaultRemindButtonAndEnterGivesTheFirst)
{
    for (const int againFirst : {1, 0}) {
        CfgVars::defaultRemindButtonIdx = againFirst;
        const int result = run(true, [againFirst](AlarmDialog& io_dialog) {
            const std::string first = button(io_dialog, AlarmDialog::FIRST_BUTTON_CTRLID).text().toStdString();
            const std::string second = button(io_dialog, AlarmDialog::SECOND_BUTTON_CTRLID).text().toStdString();
            EXPECT_EQ(first, againFirst == 1 ? " JA, nochmal " : "NEIN, nicht mehr");
            EXPECT_EQ(second, againFirst == 1 ? "NEIN, nicht mehr" : " JA, nochmal ");
            pressKey(io_dialog, Qt::Key_Return);
        });
        EXPECT_EQ(result, 6) << againFirst;
    }
}

TEST_F(AlarmDialogTest, ShowsTheReminderWithItsTitleTextsAndRendersForReview)
{
    const int result = run(true, [](AlarmDialog& io_dialog) {
        EXPECT_EQ(io_dialog.windowTitle().toStdString(), " Erinnerung  (noch 2 weitere anstehend) ");
        EXPECT_EQ(io_dialog.getCtrlText(MESSAGE_CTRLID).rfind("HEUTE, in 1 Stunde und 30 Minuten,\n\nam Mi", 0), 0u);
        EXPECT_EQ(io_dialog.getCtrlText(AlarmDialog::TYPE_TEXT_CTRLID), "Diese Erinnerung war vom Typ: \"zeitbasiert\"");
        EXPECT_TRUE(io_dialog.ctrl(AlarmDialog::QUESTION_CTRLID)->isVisible());
        EXPECT_TRUE(io_dialog.ctrl(AlarmDialog::LEAD_TIME_CTRLID)->isVisible());
        EXPECT_FALSE(io_dialog.ctrl(AlarmDialog::HIDDEN_NOTICE_CTRLID)->isVisible());
        EXPECT_TRUE(io_dialog.ctrl(MSG_CHECKBOX_CTRLID)->isVisible());
        // The dialog is at least as large as its template and shows every control inside.
        EXPECT_GE(io_dialog.width(), 382 * 3 / 2);
        for (const int id : {AlarmDialog::FIRST_BUTTON_CTRLID, AlarmDialog::SECOND_BUTTON_CTRLID,
                             AlarmDialog::EDIT_BUTTON_CTRLID, AlarmDialog::INFO_BUTTON_CTRLID})
            EXPECT_TRUE(io_dialog.rect().contains(io_dialog.ctrl(id)->geometry().center())) << id;
        saveRender(io_dialog, "AlarmDialog");
        button(io_dialog, AlarmDialog::SECOND_BUTTON_CTRLID).click();
    });
    EXPECT_EQ(result, 7);
    // The shown occurrence is the selected one, in the event and its stored record.
    EXPECT_EQ(event.selSubEventDate, CDate(10, 6, 2026));
}

// The reminder's own font rules hold whatever the message boxes' font mode says: the lines beside
// the text at most 17 pixels at 120 DPI, the text itself at most the standard height of the screen.
TEST_F(AlarmDialogTest, TheReminderSizesItsTextsItself)
{
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        CfgVars::msgDlgsFontSizeMode = mode;
        run(true, [](AlarmDialog& io_dialog) {
            const int linePx = io_dialog.ctrl(AlarmDialog::QUESTION_CTRLID)->font().pixelSize();
            EXPECT_GT(linePx, 0);
            EXPECT_LE(linePx, 14);
            for (const int id : {AlarmDialog::LEAD_TIME_CTRLID, AlarmDialog::HIDDEN_NOTICE_CTRLID})
                EXPECT_EQ(io_dialog.ctrl(id)->font().pixelSize(), linePx) << id;
            EXPECT_LE(io_dialog.ctrl(MESSAGE_CTRLID)->font().pixelSize(), getStdFontHeightByScreen());
            button(io_dialog, AlarmDialog::SECOND_BUTTON_CTRLID).click();
        });
    }
}

// The box that stops the reminders until the next start never takes the answer buttons' font: on
// a high-resolution screen as on a plain one it speaks in the small font of the lines beside the
// text, unless the message boxes follow the dialog font.
TEST_F(AlarmDialogTest, TheStopBoxKeepsTheSmallFontOnEveryScreen)
{
    struct Case {
        int mode;
        bool highRes;
        int dpi;
    };
    for (const Case& c : {Case{0, false, 96}, Case{0, true, 144}, Case{1, false, 96}, Case{1, true, 144}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", high-res " << c.highRes);
        ScreenSnapshot::describe(2560, 1440, c.dpi, c.highRes);
        CfgVars::msgDlgsFontSizeMode = c.mode;
        run(true, [&c](AlarmDialog& io_dialog) {
            const QWidget& box = *io_dialog.ctrl(MSG_CHECKBOX_CTRLID);
            EXPECT_EQ(io_dialog.getCtrlText(MSG_CHECKBOX_CTRLID),
                      "Anzeige der anstehenden Erinnerungen abbrechen\nbis zum nächsten Start"_w1252);
            EXPECT_NE(box.font(), button(io_dialog, AlarmDialog::FIRST_BUTTON_CTRLID).font());
            if (c.mode == 0) {
                EXPECT_EQ(box.font().pixelSize(), io_dialog.ctrl(AlarmDialog::QUESTION_CTRLID)->font().pixelSize());
                EXPECT_LE(box.font().pixelSize(), (c.dpi * 17 + 60) / 120);
            }
            button(io_dialog, AlarmDialog::SECOND_BUTTON_CTRLID).click();
        });
    }
}

TEST_F(AlarmDialogTest, EscTheCloseBoxAndTheCheckBoxCloseOnlyWhenClosingIsAllowed)
{
    const auto tryToClose = [](AlarmDialog& io_dialog) {
        pressKey(io_dialog, Qt::Key_Escape);
        io_dialog.close();
        io_dialog.command(MSG_CHECKBOX_CTRLID);
        EXPECT_TRUE(io_dialog.isVisible());
        EXPECT_FALSE(io_dialog.ctrl(MSG_CHECKBOX_CTRLID)->isVisible());
        button(io_dialog, AlarmDialog::FIRST_BUTTON_CTRLID).click();
    };
    EXPECT_EQ(run(false, tryToClose), 6);

    EXPECT_EQ(run(true, [](AlarmDialog& io_dialog) { pressKey(io_dialog, Qt::Key_Escape); }), 2);
    EXPECT_EQ(run(true, [](AlarmDialog& io_dialog) { io_dialog.close(); }), 2);
    EXPECT_EQ(run(true,
                  [](AlarmDialog& io_dialog) {
                      static_cast<QCheckBox*>(io_dialog.ctrl(MSG_CHECKBOX_CTRLID))->click();
                  }),
              2);
}

TEST_F(AlarmDialogTest, AHiddenEventGetsItsNotice)
{
    CfgVars::doShowHiddenAlso = false;
    CfgVars::doShowHiddenOnly = false;
    event.isHidden = true;
    run(true, [](AlarmDialog& io_dialog) {
        EXPECT_TRUE(io_dialog.ctrl(AlarmDialog::HIDDEN_NOTICE_CTRLID)->isVisible());
        EXPECT_NE(io_dialog.getCtrlText(AlarmDialog::HIDDEN_NOTICE_CTRLID).find("Auch verborgene Events anzeigen"),
                  std::string::npos);
        saveRender(io_dialog, "AlarmDialog-hidden-event");
        button(io_dialog, AlarmDialog::FIRST_BUTTON_CTRLID).click();
    });
}

}  // namespace

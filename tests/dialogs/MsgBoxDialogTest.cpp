/*
 * Shows the real message box dialogs and answers them as a user would, by mouse click, key or
 * close box. The fixture installs a MsgBoxDialogPresenter, so the free functions that ask a
 * question open Qt dialogs. Showing a box blocks in its own event loop, so each test first queues
 * an action with whenShown and then makes the blocking call. The action checks the controls and
 * ends the box, and the test compares the returned result. An action that leaves the box open is
 * caught by the time limit in whenShown.
 */
#include "dialogs/MsgBoxDialog.h"
#include "dialogs/MsgBoxDialogPresenter.h"
#include "dialogs/MsgWithYesNoAndCheckBoxDialog.h"
#include "messages/OpenDialogCount.h"
#include "dialogs/SaveWaitMsgDialog.h"
#include "dialogs/SysModalMsgBoxDialog.h"
#include "foundation/MessageBoxes.h"

#include "ModalDriver.h"
#include "ScreenSnapshot.h"
#include "common/FakeClock.h"
#include "common/FakeMainFrame.h"
#include "foundation/Cp1252.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "qtplatform/UiText.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// What a test does to the shown box.
enum Action { CLICK1, CLICK2, CLICK3, TICK, ESCAPE, ENTER, CLOSE };

// Works for each dialog class that offers ctrl() with the MSG_ ids. Escape and Enter are sent to
// the box itself, whichever control has the focus, so Enter tests the default button; pressKeys
// further down goes through the focus instead. click() works on a hidden button too, so the tests
// check visibility separately.
template <typename Dialog>
void act(Dialog& io_dialog, Action i_action)
{
    switch (i_action) {
    case CLICK1: static_cast<QPushButton*>(io_dialog.ctrl(MSG_BUTTON1_CTRLID))->click(); break;
    case CLICK2: static_cast<QPushButton*>(io_dialog.ctrl(MSG_BUTTON2_CTRLID))->click(); break;
    case CLICK3: static_cast<QPushButton*>(io_dialog.ctrl(MSG_BUTTON3_CTRLID))->click(); break;
    case TICK: static_cast<QCheckBox*>(io_dialog.ctrl(MSG_CHECKBOX_CTRLID))->click(); break;
    case ESCAPE: pressKey(io_dialog, Qt::Key_Escape); break;
    case ENTER: pressKey(io_dialog, Qt::Key_Return); break;
    case CLOSE: io_dialog.close(); break;
    }
}

// Runs the actions one after the other; every one but the last must leave the box open.
template <typename Dialog>
void whenShownDo(std::vector<Action> i_actions)
{
    // The actions are captured by copy, because this lambda runs from the event loop of the box,
    // after whenShownDo has returned.
    whenShown<Dialog>([i_actions](Dialog& io_dialog) {
        for (std::size_t i = 0; i < i_actions.size(); ++i) {
            act(io_dialog, i_actions[i]);
            // The last action is expected to end the box, so visibility is checked only after the
            // ones before it.
            if (i + 1 < i_actions.size()) {
                EXPECT_TRUE(io_dialog.isVisible()) << "action " << i << " ended the box";
            }
        }
    });
}

// QWidget::geometry() is relative to the parent widget, so the result can be compared with the
// width and height of the dialog for controls that are its direct children.
QRect geometryOf(const ui::IdDialog& i_dialog, int i_id)
{
    return i_dialog.ctrl(i_id)->geometry();
}

// The boxes as the program shows them, on a 1920 x 1080 screen at 96 dpi in the default look.
class MsgBoxDialogs : public ::testing::Test {
protected:
    MsgBoxDialogs() : installed(presenter)
    {
        // The members are built before this body runs, so the screen and settings snapshots
        // already exist when the screen description is changed.
        ScreenSnapshot::describe(1920, 1080, 96, false);
        settingsChanged = false;
    }
    // The flag is global and outlives the fixture, so it is cleared here as well as at the start.
    ~MsgBoxDialogs() override { settingsChanged = false; }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    // Must be declared before installed, which is constructed from it: members are built in this
    // order and destroyed in the reverse one.
    MsgBoxDialogPresenter presenter;
    platform::ScopedMsgBoxPresenter installed;
};

}  // namespace

TEST_F(MsgBoxDialogs, MessageAnswersByButtonKeyAndCloseBox)
{
    struct Case {
        bool allowCancel;
        // True in all cases, yet without allowCancel the second button stays hidden, as the check
        // after the loop shows.
        bool showButton2;
        std::vector<Action> actions;
        int result;
    };
    // In this two-button box the second button means cancel, so a click on it gives the same
    // result as Escape and the close box. The three-button box answers IDNO_MBRESULT for it
    // instead.
    const Case cases[] = {
        {true, true, {CLICK1}, IDYES_MBRESULT},
        {true, true, {CLICK2}, IDCANCEL_MBRESULT},
        {true, true, {ESCAPE}, IDCANCEL_MBRESULT},
        {true, true, {ENTER}, IDYES_MBRESULT},
        {true, true, {CLOSE}, IDCANCEL_MBRESULT},
        {false, true, {ESCAPE, CLOSE, ENTER}, IDYES_MBRESULT},  // without cancelling only the button ends it
    };
    for (const Case& c : cases) {
        whenShownDo<MsgBoxDialog>(c.actions);
        EXPECT_EQ(showMsgBoxDialog("Titel", "Text", 540, 360, c.allowCancel, c.showButton2, NORMAL_MBKIND), c.result)
            << c.allowCancel << " " << c.actions.front();
    }

    // Without cancelling there is one button, at the right.
    whenShown<MsgBoxDialog>([](MsgBoxDialog& io_dialog) {
        EXPECT_FALSE(io_dialog.ctrl(MSG_BUTTON2_CTRLID)->isVisible());
        EXPECT_FALSE(io_dialog.ctrl(MSG_BUTTON3_CTRLID)->isVisible());
        const QRect button1 = geometryOf(io_dialog, MSG_BUTTON1_CTRLID);
        // QRect::right() is the last pixel inside, so 1 is added to get the edge: a button at x
        // 100 with a width of 80 has right() 179 and ends at 180. The same holds for bottom().
        EXPECT_EQ(button1.right() + 1, io_dialog.width() - io_dialog.margin);
        EXPECT_EQ(button1.bottom() + 1, io_dialog.height() - io_dialog.margin);
        saveRender(io_dialog, "MsgBoxDialog-one-button");
        // The long text scrolls rather than being cut off.
        EXPECT_TRUE(io_dialog.findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
        act(io_dialog, CLICK1);
    });
    // The text may be built after the action is queued, as the action runs only once
    // showMsgBoxDialog has entered its event loop. Its 31 lines, some of them wrapped, are more
    // than a box 360 high can show.
    std::string longText = "Nur ein Knopf.";
    for (int i = 1; i <= 30; ++i)
        longText += "\nZeile " + std::to_string(i) + ": ein langer Text, der umbrochen werden muss, weil er nicht in eine Zeile passt.";
    EXPECT_EQ(showMsgBoxDialog("Hinweis", longText, 540, 360, false, true, NORMAL_MBKIND), IDYES_MBRESULT);
}

// A box belongs to the main window once there is one: it opens over it, as a window of its own.
TEST_F(MsgBoxDialogs, BoxesOpenOverTheMainWindow)
{
    // Off the middle of Qt's screen, where a box without an owner opens.
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 560, 400);
    mainWindow.show();
    for (const bool withMainWindow : {true, false}) {
        // Lives for one round only, so the second round has no main frame although mainWindow is
        // still on the screen. The box must then open without a parent.
        std::optional<FakeMainFrame> frame;
        if (withMainWindow)
            frame.emplace().ownerWindow = &mainWindow;
        // Capturing by reference is fine here, since the box is shown and ended before this round
        // of the loop is over.
        whenShown<MsgBoxDialog>([&](MsgBoxDialog& io_dialog) {
            EXPECT_TRUE(io_dialog.isWindow());
            EXPECT_EQ(io_dialog.parentWidget(), withMainWindow ? &mainWindow : nullptr);
            const QPoint middle = withMainWindow ? mainWindow.frameGeometry().center()
                                                 : io_dialog.screen()->availableGeometry().center();
            // The sum of the horizontal and vertical distances may be up to 4 pixels, which leaves
            // room for rounding when sizes are halved: 2 off in both directions still passes, 3
            // and 2 does not.
            EXPECT_LE((io_dialog.frameGeometry().center() - middle).manhattanLength(), 4)
                << io_dialog.frameGeometry().center().x() << "," << io_dialog.frameGeometry().center().y();
            act(io_dialog, CLICK1);
        });
        EXPECT_EQ(showMsgBoxDialog("Titel", "Text", 540, 360, true, true, NORMAL_MBKIND), IDYES_MBRESULT);
    }
}

// The desktop lacks the face the boxes once asked for ("Tahoma"), and Qt would draw in whatever
// face it finds instead: the boxes ask for the default face, and Qt draws in that face.
TEST_F(MsgBoxDialogs, TextsAreDrawnInTheDefaultFace)
{
    whenShown<MsgBoxDialog>([](MsgBoxDialog& io_dialog) {
        for (const int id : {static_cast<int>(MESSAGE_CTRLID), static_cast<int>(MSG_BUTTON1_CTRLID)}) {
            const QFont font = io_dialog.ctrl(id)->font();
            EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans")) << id;
            // QFont gives the face that was asked for, QFontInfo the one Qt really uses. They
            // differ when the face is not installed, so this test needs DejaVu Sans on the machine
            // it runs on.
            EXPECT_EQ(QFontInfo(font).family(), font.family()) << id;
        }
        saveRender(io_dialog, "MsgBoxDialog-default-face");
        act(io_dialog, CLICK1);
    });
    EXPECT_EQ(showMsgBoxDialog("Hinweis", "Die Schrift der Hinweisdialoge", 540, 360, true, true, NORMAL_MBKIND),
              IDYES_MBRESULT);
}

TEST_F(MsgBoxDialogs, ThreeButtons)
{
    struct Case {
        std::vector<Action> actions;
        int result;
    };
    // Escape and the close box give IDCANCEL_MBRESULT, which differs from the third button's
    // BUTTON3_MBRESULT even though that button is labelled "Abbrechen" here.
    const Case cases[] = {
        {{CLICK1}, IDYES_MBRESULT}, {{CLICK2}, IDNO_MBRESULT}, {{CLICK3}, BUTTON3_MBRESULT},
        {{ESCAPE}, IDCANCEL_MBRESULT}, {{CLOSE}, IDCANCEL_MBRESULT}, {{ENTER}, IDYES_MBRESULT},
    };
    for (const Case& c : cases) {
        whenShownDo<MsgBoxDialog>(c.actions);
        EXPECT_EQ(showMsgBoxWithDontShowAgain("Titel", "Welcher?", 680, 480, "a) Erster", "b) Zweiter", "c) Abbrechen", false),
                  c.result);
    }

    // The buttons stand side by side from the right, a margin apart, on one bottom line.
    whenShown<MsgBoxDialog>([](MsgBoxDialog& io_dialog) {
        const int m = io_dialog.margin;
        EXPECT_EQ(m, 14);
        const QRect b1 = geometryOf(io_dialog, MSG_BUTTON1_CTRLID);
        const QRect b2 = geometryOf(io_dialog, MSG_BUTTON2_CTRLID);
        const QRect b3 = geometryOf(io_dialog, MSG_BUTTON3_CTRLID);
        const int cw = io_dialog.width();
        // Counted from the right edge, each button adds its own width and one more margin. With
        // the margin of 14, the third button ends 14 pixels from the edge, and the first has 3 *
        // 14 = 42 pixels of margins to its right, plus the widths of the other two.
        EXPECT_EQ(b3.x(), cw - m - b3.width());
        EXPECT_EQ(b2.x(), cw - 2 * m - b3.width() - b2.width());
        EXPECT_EQ(b1.x(), cw - 3 * m - b3.width() - b2.width() - b1.width());
        EXPECT_EQ(b1.bottom(), b3.bottom());
        EXPECT_EQ(b3.height(), 23) << "the third button keeps its standard height";
        // The second button is 29 pixels high against 23 for the third. Because the buttons are
        // aligned at the bottom, a button of 29 starts 6 pixels above the third one.
        EXPECT_EQ(b2.height(), 23 + 6);
        EXPECT_EQ(static_cast<QPushButton*>(io_dialog.ctrl(MSG_BUTTON3_CTRLID))->text(), "Ergebnis in Zwischenablage");
        saveRender(io_dialog, "MsgBoxDialog-three-buttons");
        act(io_dialog, CLICK3);
    });
    EXPECT_EQ(showMsgBoxWithDontShowAgain("Zeitspanne", "Vom 1.1.2024 bis 1.2.2024:\n31 Tage", 725, 387,
                                          "Schließe Dialog"_w1252, "Gehe zu Enddatum", "Ergebnis in Zwischenablage", true),
              BUTTON3_MBRESULT);
}

// A question whose careless answer must be the safe one: Enter gives the second button.
TEST_F(MsgBoxDialogs, AQuestionWithTheSecondButtonAsDefaultAnswersItOnEnter)
{
    struct Case {
        std::vector<Action> actions;
        int result;
    };
    // Only Enter differs from the box with the first button as default. Escape still gives
    // IDCANCEL_MBRESULT and not the IDNO_MBRESULT of the second button, so a caller has to treat
    // both as a refusal.
    const Case cases[] = {
        {{ENTER}, IDNO_MBRESULT}, {{CLICK1}, IDYES_MBRESULT}, {{CLICK2}, IDNO_MBRESULT}, {{ESCAPE}, IDCANCEL_MBRESULT},
    };
    for (const Case& c : cases) {
        whenShownDo<MsgBoxDialog>(c.actions);
        EXPECT_EQ(showQuestionWithButton2Default("Zandrel-Cloud", "Unbekannter Server", 700, 380, "Verbinden", "Abbrechen"),
                  c.result)
            << c.actions.front();
    }
    whenShown<MsgBoxDialog>([](MsgBoxDialog& io_dialog) {
        // The default mark must move, not just be added: Enter would be ambiguous if the first
        // button kept it.
        EXPECT_TRUE(static_cast<QPushButton*>(io_dialog.ctrl(MSG_BUTTON2_CTRLID))->isDefault());
        EXPECT_FALSE(static_cast<QPushButton*>(io_dialog.ctrl(MSG_BUTTON1_CTRLID))->isDefault());
        saveRender(io_dialog, "MsgBoxDialog-second-button-default");
        act(io_dialog, CLICK2);
    });
    EXPECT_EQ(showQuestionWithButton2Default("Zandrel-Cloud", "Unbekannter Server", 700, 380, "Verbinden", "Abbrechen"),
              IDNO_MBRESULT);
}

TEST_F(MsgBoxDialogs, SystemModalBoxHasNoThirdButton)
{
    // The class named here is part of the test: whenShown reports a failure if SYSMODAL_MBKIND
    // opens a dialog of another class.
    whenShown<SysModalMsgBoxDialog>([](SysModalMsgBoxDialog& io_dialog) {
        EXPECT_TRUE(io_dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_FALSE(io_dialog.ctrl(MSG_BUTTON3_CTRLID)->isVisible());
        EXPECT_TRUE(io_dialog.ctrl(MSG_BUTTON2_CTRLID)->isVisible());
        saveRender(io_dialog, "SysModalMsgBoxDialog");
        act(io_dialog, ESCAPE);
    });
    EXPECT_EQ(showMsgBoxDialog("Achtung", "Über allen Fenstern."_w1252, 480, 320, true, true, SYSMODAL_MBKIND),
              IDCANCEL_MBRESULT);
}

TEST_F(MsgBoxDialogs, CheckBoxWritesTheSettingBackByMode)
{
    struct Case {
        // As the cases show, 0 writes back when the answer is yes but not when it is no, and 2
        // writes back for either button. With 1 the setting stays as it was even after a yes.
        int writeBackMode;
        bool allowCancel;
        std::vector<Action> actions;
        int result;
        // The setting holds the opposite of the tick in these cases. In the first one it starts
        // true, the box is ticked, yes is answered in mode 0, and false is stored. In {2, false,
        // {CLICK1}} the box stays unticked, so true is the value before and after.
        bool settingAfter;
    };
    // The setting starts true, so the "don't show again" box starts unticked.
    const Case cases[] = {
        {0, false, {TICK, CLICK1}, IDYES_MBRESULT, false},
        {0, false, {TICK, CLICK2}, IDNO_MBRESULT, true},
        {2, false, {TICK, CLICK2}, IDNO_MBRESULT, false},
        {2, false, {CLICK1}, IDYES_MBRESULT, true},
        {1, false, {TICK, CLICK1}, IDYES_MBRESULT, true},
        {2, false, {TICK, ESCAPE, CLOSE, CLICK1}, IDYES_MBRESULT, false},  // no cancelling: Esc and close do nothing
        {2, true, {TICK, ESCAPE}, IDCANCEL_MBRESULT, true},                 // a cancel never writes back
        {2, true, {TICK, CLOSE}, IDCANCEL_MBRESULT, true},
        {0, true, {TICK, ENTER}, IDYES_MBRESULT, false},
    };
    for (const Case& c : cases) {
        bool setting = true;
        // Cleared for each case, since a change made by the case before would otherwise still be
        // visible.
        settingsChanged = false;
        whenShown<MsgWithYesNoAndCheckBoxDialog>([&c](MsgWithYesNoAndCheckBoxDialog& io_dialog) {
            EXPECT_FALSE(static_cast<QCheckBox*>(io_dialog.ctrl(MSG_CHECKBOX_CTRLID))->isChecked());
            for (Action action : c.actions)
                act(io_dialog, action);
        });
        EXPECT_EQ(showYesNoDlgBoundToSetting("Hinweis", "Weiter?", 805, 605, "", "", c.allowCancel, true,
                                             "Diesen Hinweis nicht mehr anzeigen", setting, false, c.writeBackMode),
                  c.result)
            << c.writeBackMode << " " << c.actions.back();
        EXPECT_EQ(setting, c.settingAfter) << c.writeBackMode << " " << c.actions.back();
        // The setting starts true, so it has changed exactly when it ends up false. The flag must
        // not be set when the value stays the same.
        EXPECT_EQ(settingsChanged.load(), !c.settingAfter);
    }

    // Storing the checked state: a false setting shows an unticked box.
    bool setting = false;
    whenShown<MsgWithYesNoAndCheckBoxDialog>([](MsgWithYesNoAndCheckBoxDialog& io_dialog) {
        auto* box = static_cast<QCheckBox*>(io_dialog.ctrl(MSG_CHECKBOX_CTRLID));
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(box->text(), "Merken");
        EXPECT_EQ(static_cast<QPushButton*>(io_dialog.ctrl(MSG_BUTTON1_CTRLID))->text(), "Weiter");
        saveRender(io_dialog, "MsgWithYesNoAndCheckBoxDialog");
        act(io_dialog, TICK);
        act(io_dialog, CLICK1);
    });
    // The true after setting stores the tick itself and not its opposite, so ticking and answering
    // with the first button in mode 0 turns false into true. In the cases above, the same steps
    // with false in that place turned true into false.
    showYesNoDlgBoundToSetting("Frage", "Mit Häkchen merken?"_w1252, 700, 450, "Weiter", "Stopp", true, true, "Merken",
                               setting, true, 0);
    EXPECT_TRUE(setting);
}

TEST_F(MsgBoxDialogs, YesNoQuestionOnlyAButtonAnswers)
{
    whenShown<MsgWithYesNoAndCheckBoxDialog>([](MsgWithYesNoAndCheckBoxDialog& io_dialog) {
        EXPECT_FALSE(io_dialog.ctrl(MSG_CHECKBOX_CTRLID)->isVisible()) << "the question shows no check box";
        // No button texts were passed, so the dialog uses its own, padded with spaces.
        EXPECT_EQ(static_cast<QPushButton*>(io_dialog.ctrl(MSG_BUTTON2_CTRLID))->text(), "    NEIN    ");
        saveRender(io_dialog, "MsgWithYesNoAndCheckBoxDialog-plain");
        act(io_dialog, ESCAPE);
        act(io_dialog, CLOSE);
        // Escape and the close box were both ignored. Enter may still answer, because it presses
        // the default button.
        EXPECT_TRUE(io_dialog.isVisible());
        act(io_dialog, ENTER);
    });
    EXPECT_EQ(showYesNoDlgWithCheckBox("Eingabefehler", "Verwerfen?", 560, 380, true, "", ""), IDYES_MBRESULT);

    whenShownDo<MsgWithYesNoAndCheckBoxDialog>({CLICK2});
    EXPECT_EQ(showYesNoDlgWithCheckBox("Eingabefehler", "Verwerfen?", 560, 380, false, "Ja", "Nein"), IDNO_MBRESULT);
}

TEST_F(MsgBoxDialogs, TextsAreShownAsTheyAre)
{
    whenShown<MsgBoxDialog>([](MsgBoxDialog& io_dialog) {
        // The dialog puts a line break in front of the message, so the label text differs from the
        // argument by that "\n". Byte 0x80 is the euro sign in code page 1252, and toQString must
        // have converted it for the label.
        EXPECT_EQ(static_cast<QLabel*>(io_dialog.ctrl(MESSAGE_CTRLID))->text(), ui::toQString("\nFeiertage & Wochenende: 5 \x80"));
        // Plain text keeps Qt from taking a message that looks like markup for rich text.
        EXPECT_EQ(static_cast<QLabel*>(io_dialog.ctrl(MESSAGE_CTRLID))->textFormat(), Qt::PlainText);
        EXPECT_EQ(io_dialog.windowTitle(), "Seite & Tab");
        // A button takes a doubled "&" for a single one.
        EXPECT_EQ(static_cast<QPushButton*>(io_dialog.ctrl(MSG_BUTTON1_CTRLID))->text(), "Drucken && Beenden");
        // getCtrlText undoes the doubling, so callers get back the text they passed in.
        EXPECT_EQ(io_dialog.getCtrlText(MSG_BUTTON1_CTRLID), "Drucken & Beenden");
        act(io_dialog, CLICK1);
    });
    showMsgBoxWithDontShowAgain("Seite & Tab", "Feiertage & Wochenende: 5 \x80", 600, 400, "Drucken & Beenden", "", "", false);
}

TEST_F(MsgBoxDialogs, ColoursOfTheDarkDefaultLook)
{
    bool setting = true;
    whenShown<MsgWithYesNoAndCheckBoxDialog>([](MsgWithYesNoAndCheckBoxDialog& io_dialog) {
        // An ASSERT that fails leaves only this lambda. The box then stays open until the time
        // limit in whenShown ends it, and the checks below are skipped.
        ASSERT_EQ(io_dialog.scheme.dlgBgColour, 0x535353u);
        EXPECT_EQ(io_dialog.palette().color(QPalette::Window), QColor(0x53, 0x53, 0x53));
        EXPECT_EQ(io_dialog.ctrl(FRAME_CTRLID)->palette().color(QPalette::Window), QColor(0xF0, 0xD4, 0xA4));
        // "schwarz-braun": black message text on the bright panel, a light check-box text on the dark background.
        EXPECT_EQ(io_dialog.ctrl(MESSAGE_CTRLID)->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(io_dialog.ctrl(MSG_CHECKBOX_CTRLID)->palette().color(QPalette::WindowText), QColor(0xF0, 0xF0, 0xF0));
        const QWidget* checkBox = io_dialog.ctrl(MSG_CHECKBOX_CTRLID);
        // The palette colour alone is not enough: a child widget paints its own background only
        // with autoFillBackground, which is why both are checked.
        EXPECT_EQ(checkBox->palette().color(checkBox->backgroundRole()), QColor(0x53, 0x53, 0x53));
        EXPECT_TRUE(checkBox->autoFillBackground());
        act(io_dialog, CLICK1);
    });
    // Write-back mode 1 leaves the setting untouched, so this box serves for its colours alone.
    showYesNoDlgBoundToSetting("Farben", "Text", 600, 400, "", "", false, true, "Nicht mehr zeigen", setting, false, 1);
}

TEST_F(MsgBoxDialogs, EveryBoxCountsAsOpenDialog)
{
    // Compared with the count at the start rather than with 0, so a dialog counted elsewhere does
    // not disturb the test. The count must also fall back once the box has closed.
    const int before = openDialogCount;
    whenShown<MsgBoxDialog>([before](MsgBoxDialog& io_dialog) {
        EXPECT_EQ(openDialogCount, before + 1);
        act(io_dialog, CLICK1);
    });
    showMsgBoxDialog("Titel", "Text", 480, 320, true, true, NORMAL_MBKIND);
    EXPECT_EQ(openDialogCount, before);
}

// The box the tray and exit paths show while a save runs: no button, key or close box ends it, only
// the background timer does, from its own thread.
TEST_F(MsgBoxDialogs, SaveWaitBoxEndedFromTheTimerThread)
{
    // The time moves only by advanceMs, so whether the box has been shown long enough does not
    // depend on how fast the test runs.
    FakeClock clock(2024, 6, 15);
    const platform::ScopedClock installedClock(clock);

    MsgWithYesNoAndCheckBoxDialog dialog;
    setupSaveWaitMsgDialog(dialog, false);
    EXPECT_EQ(dialog.titleStr, theStringMgr().getStr(362)) << "only the settings are saved";
    // The same dialog is set up a second time, and its title must be replaced. This second state
    // is the one shown below.
    setupSaveWaitMsgDialog(dialog, true);
    EXPECT_EQ(dialog.titleStr, theStringMgr().getStr(363));
    EXPECT_EQ(dialog.textStr, "\n" + std::string(theStringMgr().getStr(364)));
    EXPECT_EQ(dialog.wantedWidth, 800);
    EXPECT_EQ(dialog.wantedHeight, 533);
    // endSaveWaitBoxWhenDue takes no dialog, so it finds the box through this registration. Being
    // declared after dialog, the registration is gone before the dialog is destroyed.
    const ScopedSaveWaitBox registration(dialog, saveWaitBoxTimeoutMs);

    bool endedByTimer = false;
    whenShown<MsgWithYesNoAndCheckBoxDialog>([&clock, &endedByTimer](MsgWithYesNoAndCheckBoxDialog& io_dialog) {
        EXPECT_FALSE(io_dialog.ctrl(MSG_BUTTON1_CTRLID)->isVisible());
        EXPECT_FALSE(io_dialog.ctrl(MSG_BUTTON2_CTRLID)->isVisible());
        saveRender(io_dialog, "MsgWithYesNoAndCheckBoxDialog-save-wait");
        act(io_dialog, ESCAPE);
        act(io_dialog, ENTER);
        act(io_dialog, CLOSE);
        EXPECT_TRUE(io_dialog.isVisible());
        // The clock has not moved since the box opened, so the request is turned down and the box
        // stays.
        EXPECT_FALSE(endSaveWaitBoxWhenDue(true)) << "shown too briefly";
        clock.advanceMs(1300);
        // join() makes sure that endedByTimer is written before anyone reads it, so a plain bool
        // is enough. It also shows that the call returns without waiting for the box, whose thread
        // is blocked here.
        std::thread timer([&endedByTimer] { endedByTimer = endSaveWaitBoxWhenDue(true); });
        timer.join();
        // The thread of the box is still busy with this lambda. Only when it returns to the event
        // loop can the end take effect and doModal return.
        EXPECT_TRUE(io_dialog.isVisible()) << "the end waits for the box's own thread";
    });
    EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
    EXPECT_TRUE(endedByTimer);
    // The dialog ends with IDOK_DLGRESULT while its result stays at 5, so the two values have to
    // be read separately.
    EXPECT_EQ(dialog.getResult(), 5) << "no button answered";
}

namespace {

// The keys a user presses go to the focused control, or to the box when nothing has the focus.
void pressKeys(QWidget& io_dialog, const std::vector<int>& i_keys)
{
    for (const int key : i_keys) {
        // Looked up again for each key, because Tab moves the focus in between.
        QWidget* focused = QApplication::focusWidget();
        // keyClick sends press and release. A Qt button is triggered by Space only on the release,
        // so pressKey, which sends just the press, would not do here.
        QTest::keyClick(focused != nullptr ? focused : &io_dialog, static_cast<Qt::Key>(key));
    }
}

}  // namespace

// By keyboard alone: the focus starts, visibly, on the default button, Tab walks the buttons and
// nothing else, Space presses the focused button and Enter too, once it has the focus.
TEST_F(MsgBoxDialogs, KeysWalkThroughTheButtonsAndPressTheFocusedOne)
{
    struct Case {
        const char* name;
        std::vector<int> keys;
        int result;
    };
    // With two buttons the focus wraps round: two Tabs lead back to the first, and one Shift+Tab
    // from the first reaches the second. Another control in the tab order would break these
    // counts.
    const Case questionCases[] = {
        {"Space", {Qt::Key_Space}, IDYES_MBRESULT},
        {"Enter", {Qt::Key_Return}, IDYES_MBRESULT},
        {"Tab, Space", {Qt::Key_Tab, Qt::Key_Space}, IDNO_MBRESULT},
        {"Tab, Enter", {Qt::Key_Tab, Qt::Key_Return}, IDNO_MBRESULT},
        {"Tab, Tab, Space", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, IDYES_MBRESULT},
        {"Shift+Tab, Space", {Qt::Key_Backtab, Qt::Key_Space}, IDNO_MBRESULT},
    };
    for (const Case& c : questionCases) {
        // The action runs on this thread while the scope is open, so failures inside it carry the
        // case name too.
        SCOPED_TRACE(c.name);
        whenShown<MsgWithYesNoAndCheckBoxDialog>([&c](MsgWithYesNoAndCheckBoxDialog& io_dialog) {
            EXPECT_EQ(QApplication::focusWidget(), io_dialog.ctrl(MSG_BUTTON1_CTRLID));
            // What makes the style draw the focus frame.
            EXPECT_TRUE(io_dialog.testAttribute(Qt::WA_KeyboardFocusChange));
            // Two cases have a single key, and both save under the same name before a key is
            // pressed, so the pictures show the same state.
            if (c.keys.size() == 1)
                saveRender(io_dialog, "MsgWithYesNoAndCheckBoxDialog-keyboard-focus");
            pressKeys(io_dialog, c.keys);
        });
        EXPECT_EQ(showYesNoDlgWithCheckBox("Sicherheitsabfrage", "Wirklich löschen?"_w1252, 680, 450, true, "", ""),
                  c.result);
    }

    // Three buttons need three Tabs to get back to the first, so the third button takes part in
    // the tab order like the others.
    const Case threeButtonCases[] = {
        {"Space", {Qt::Key_Space}, IDYES_MBRESULT},
        {"Tab, Space", {Qt::Key_Tab, Qt::Key_Space}, IDNO_MBRESULT},
        {"Tab, Tab, Space", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, BUTTON3_MBRESULT},
        {"Tab three times, Space", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, IDYES_MBRESULT},
    };
    for (const Case& c : threeButtonCases) {
        SCOPED_TRACE(c.name);
        whenShown<MsgBoxDialog>([&c](MsgBoxDialog& io_dialog) {
            EXPECT_EQ(QApplication::focusWidget(), io_dialog.ctrl(MSG_BUTTON1_CTRLID));
            pressKeys(io_dialog, c.keys);
        });
        EXPECT_EQ(showMsgBoxWithDontShowAgain("Zeitspanne", "Vom 1.1.2024 bis 1.2.2024:\n31 Tage", 725, 387,
                                              "Schließe Dialog"_w1252, "Gehe zu Enddatum", "Ergebnis in Zwischenablage",
                                              true),
                  c.result);
    }

    // A long text scrolls by Bild ab and Bild auf while the focus stays on the button.
    whenShown<MsgBoxDialog>([](MsgBoxDialog& io_dialog) {
        QScrollBar* bar = io_dialog.findChild<QScrollArea*>()->verticalScrollBar();
        ASSERT_EQ(bar->value(), 0);
        pressKeys(io_dialog, {Qt::Key_PageDown});
        // One key press must move by exactly one page. That needs a text at least two pages high,
        // as the bar would otherwise stop at its maximum; the 41 lines built below provide it.
        EXPECT_EQ(bar->value(), bar->pageStep());
        pressKeys(io_dialog, {Qt::Key_PageUp});
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(QApplication::focusWidget(), io_dialog.ctrl(MSG_BUTTON1_CTRLID));
        pressKeys(io_dialog, {Qt::Key_Space});
    });
    std::string longText = "Lang.";
    for (int i = 1; i <= 40; ++i)
        longText += "\nZeile " + std::to_string(i);
    EXPECT_EQ(showMsgBoxDialog("Hinweis", longText, 540, 360, false, true, NORMAL_MBKIND), IDYES_MBRESULT);

    // The second button as the default starts with the focus.
    whenShown<MsgBoxDialog>([](MsgBoxDialog& io_dialog) {
        // Space presses the focused button whichever is the default, so the IDNO_MBRESULT below
        // proves where the focus starts. The Enter case in the earlier test covers the default
        // button.
        EXPECT_EQ(QApplication::focusWidget(), io_dialog.ctrl(MSG_BUTTON2_CTRLID));
        pressKeys(io_dialog, {Qt::Key_Space});
    });
    EXPECT_EQ(showQuestionWithButton2Default("Zandrel-Cloud", "Unbekannter Server", 700, 380, "Verbinden", "Abbrechen"),
              IDNO_MBRESULT);
}

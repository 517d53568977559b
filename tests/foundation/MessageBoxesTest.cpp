/*
 * Checks what the message box functions ask a presenter to show and how they turn its answer into
 * a result. Each test queues an answer or a closing in the ScriptedMsgBoxPresenter, calls a
 * function and then reads the recorded description from shown(). The answer must be queued before
 * the call, since the call returns the result directly. Boxes bound to a setting also write the
 * tick back and raise the global change flags.
 */
#include "foundation/MessageBoxes.h"

#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/SettingsChangeFlags.h"

#include <gtest/gtest.h>

using platform::MSGBOX_CANCEL;
using platform::MsgBoxModality;

class MessageBoxes : public ::testing::Test {
protected:
    // The flags are globals that outlive a test, so a change marked by one test would otherwise
    // show up in the next.
    void SetUp() override
    {
        settingsChanged = false;
        settingsSaveRunning = false;
        settingsChangedDuringSave = false;
    }

    ScriptedMsgBoxPresenter presenter;
};

TEST_F(MessageBoxes, MsgBoxDialogButtonsAndResults)
{
    presenter.queueAnswer(IDYES_MBRESULT);
    EXPECT_EQ(showMsgBoxDialog("Titel", "Text", 480, 320, true, true, NORMAL_MBKIND), IDYES_MBRESULT);
    // This function reports the second button as a cancel: the queued IDNO comes back as IDCANCEL,
    // just like closing the box.
    presenter.queueAnswer(IDNO_MBRESULT);
    EXPECT_EQ(showMsgBoxDialog("Titel", "Text", 480, 320, true, true, NORMAL_MBKIND), IDCANCEL_MBRESULT);
    presenter.queueClose();
    EXPECT_EQ(showMsgBoxDialog("Titel", "Text", 480, 320, true, true, SYSMODAL_MBKIND), IDCANCEL_MBRESULT);
    // Without cancelling there is one button even when a second is asked for.
    presenter.queueAnswer(IDYES_MBRESULT);
    // 7 is none of the kinds used above and ends up as Normal. Without cancelling, the box can't
    // be closed either, so the one button is the only way out.
    showMsgBoxDialog("Titel", "Text", 540, 360, false, true, 7);

    const auto& shown = presenter.shown();
    // The boxes are recorded in the order of the calls. The test stops here on a wrong count,
    // because the indexes below rely on it.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].title, "Titel");
    EXPECT_EQ(shown[0].text, "Text");
    EXPECT_EQ(shown[0].width, 480);
    EXPECT_EQ(shown[0].height, 320);
    EXPECT_EQ(shown[0].buttons.size(), 2u);
    EXPECT_TRUE(shown[0].canClose);
    EXPECT_EQ(shown[2].modality, MsgBoxModality::SystemModal);
    EXPECT_EQ(shown[3].modality, MsgBoxModality::Normal);
    EXPECT_EQ(shown[3].buttons.size(), 1u);
    EXPECT_FALSE(shown[3].canClose);
}

TEST_F(MessageBoxes, BoundCheckBoxWritesBackByMode)
{
    struct Case {
        // In the cases below, 0 stores the tick after Yes but not after No, 2 stores it after
        // either, and 1 does not store it even after Yes. Closing the box stores nothing, even
        // with 2.
        int writeBackMode;
        int answer;  // 0: closed without an answer
        // The state in which the user leaves the check box, not the one it is shown with.
        bool ticked;
        bool settingAfter;
        int result;
    };
    // The setting starts true, so the "don't show again" box starts unticked (storeChecked false).
    const Case cases[] = {
        {0, IDYES_MBRESULT, true, false, IDYES_MBRESULT},
        {0, IDNO_MBRESULT, true, true, IDNO_MBRESULT},
        {2, IDNO_MBRESULT, true, false, IDNO_MBRESULT},
        {2, IDYES_MBRESULT, false, true, IDYES_MBRESULT},
        {1, IDYES_MBRESULT, true, true, IDYES_MBRESULT},
        {2, 0, true, true, IDCANCEL_MBRESULT},
    };
    // In the first case the setting is true, so the box starts unticked. The user ticks it and
    // answers Yes; as storeChecked is false, the tick is stored reversed and the setting becomes
    // false, which also raises settingsChanged.
    for (const Case& c : cases) {
        bool setting = true;
        settingsChanged = false;
        if (c.answer == 0)
            presenter.queueClose();
        else
            presenter.queueAnswer(c.answer, c.ticked);
        const int result = showYesNoDlgBoundToSetting("T", "Frage?", 805, 605, "", "", true, true,
                                                      "Diesen Hinweis nicht mehr anzeigen", setting, false,
                                                      c.writeBackMode);
        EXPECT_EQ(result, c.result) << c.writeBackMode << "/" << c.answer;
        EXPECT_EQ(setting, c.settingAfter) << c.writeBackMode << "/" << c.answer;
        // The flag must follow a real change of the value, not merely an answer that allows
        // writing back.
        EXPECT_EQ(settingsChanged.load(), setting != true) << c.writeBackMode << "/" << c.answer;
        EXPECT_FALSE(presenter.shown().back().checkBoxTicked);
    }
}

TEST_F(MessageBoxes, BoundCheckBoxShowsTheSettingItselfWhenStoringChecked)
{
    bool setting = false;
    presenter.queueAnswer(IDYES_MBRESULT, true);
    // Pretends that a save is under way, so the change has to be noted in the second flag too;
    // clearing the first one at the end of that save would otherwise lose it.
    settingsSaveRunning = true;
    showYesNoDlgBoundToSetting("T", "Frage?", 500, 300, "Weiter", "Stopp", false, true, "Merken", setting, true, 0);
    const platform::MsgBoxDesc& desc = presenter.shown().back();
    EXPECT_FALSE(desc.checkBoxTicked);
    EXPECT_FALSE(desc.canClose);
    ASSERT_EQ(desc.buttons.size(), 2u);
    EXPECT_EQ(desc.buttons[0].text, "Weiter");
    EXPECT_EQ(desc.buttons[1].text, "Stopp");
    EXPECT_TRUE(setting);
    EXPECT_TRUE(settingsChanged);
    EXPECT_TRUE(settingsChangedDuringSave) << "a change during a running save must survive that save";
}

TEST_F(MessageBoxes, UnchangedAnswerLeavesTheSettingsUnmarked)
{
    bool setting = true;
    // An unticked box stands for true here, which is what the setting already holds, so Yes writes
    // nothing new and no save is called for.
    presenter.queueAnswer(IDYES_MBRESULT, false);
    EXPECT_EQ(showYesNoDlgBoundToSetting("T", "Frage?", 500, 300, "", "", true, true, "Nicht mehr", setting, false, 0),
              IDYES_MBRESULT);
    EXPECT_TRUE(setting);
    EXPECT_FALSE(settingsChanged);

    // Without a check box nothing is written back.
    bool scratch = true;
    // The queued tick would turn scratch to false if there were a check box, so its staying true
    // shows that the tick was ignored.
    presenter.queueAnswer(IDYES_MBRESULT, true);
    showYesNoDlgBoundToSetting("T", "Frage?", 500, 300, "", "", true, true, "", scratch, false, 0);
    EXPECT_TRUE(scratch);
    EXPECT_FALSE(settingsChanged);
}

TEST_F(MessageBoxes, MessageDescribesItsTextForTheSize)
{
    presenter.queueAnswer(IDYES_MBRESULT);
    // Two lines of 7 characters with a line break after each make 16 characters. The break at the
    // end counts in the length but opens no third line.
    showMsgBoxDialog("Titel", "Zeile 1\nZeile 2\n", 480, 320, true, true, NORMAL_MBKIND);
    const platform::MsgBoxDesc& desc = presenter.shown().back();
    EXPECT_EQ(desc.form, platform::MsgBoxForm::Message);
    EXPECT_EQ(desc.lineCount, 2);
    EXPECT_EQ(desc.textLength, 16);
    EXPECT_EQ(desc.unshownCheckBoxText, "Checkbox-Text wird jetzt angezeigt!");
    EXPECT_TRUE(desc.checkBoxText.empty());
    ASSERT_EQ(desc.buttons.size(), 2u);
    EXPECT_EQ(desc.buttons[0].text, "") << "the box's own OK";
    EXPECT_EQ(desc.buttons[1].code, IDNO_MBRESULT);
}

TEST_F(MessageBoxes, ThreeButtonBoxReturnsEachCode)
{
    // Unlike in showMsgBoxDialog, the second button's code comes back as it is, so a caller can
    // tell No from closing the box.
    for (int answer : {IDYES_MBRESULT, IDNO_MBRESULT, BUTTON3_MBRESULT}) {
        presenter.queueAnswer(answer);
        EXPECT_EQ(showMsgBoxWithDontShowAgain("T", "Welcher?", 680, 480, "a", "b", "c", true), answer);
    }
    presenter.queueClose();
    EXPECT_EQ(showMsgBoxWithDontShowAgain("T", "Welcher?", 680, 480, "a", "b", "c", true), IDCANCEL_MBRESULT);

    const platform::MsgBoxDesc& desc = presenter.shown().back();
    ASSERT_EQ(desc.buttons.size(), 3u);
    EXPECT_EQ(desc.buttons[2].text, "c");
    EXPECT_EQ(desc.buttons[2].code, BUTTON3_MBRESULT);
    EXPECT_TRUE(desc.keepButton3Height);
    EXPECT_TRUE(desc.canClose);
    EXPECT_EQ(desc.unshownCheckBoxText, "Dialog nicht mehr zeigen");

    // An empty third text leaves the third button out.
    presenter.queueAnswer(IDNO_MBRESULT);
    showMsgBoxWithDontShowAgain("T", "Text", 600, 400, "", "", "", false);
    EXPECT_EQ(presenter.shown().back().buttons.size(), 2u);
}

TEST_F(MessageBoxes, AQuestionWithTheSecondButtonAsDefault)
{
    // The default button has no influence on the result: either answer comes back unchanged, and
    // closing is a cancel, not the default button's code.
    for (int answer : {IDYES_MBRESULT, IDNO_MBRESULT}) {
        presenter.queueAnswer(answer);
        EXPECT_EQ(showQuestionWithButton2Default("T", "Vertrauen?", 700, 380, "Verbinden", "Abbrechen"), answer);
    }
    presenter.queueClose();
    EXPECT_EQ(showQuestionWithButton2Default("T", "Vertrauen?", 700, 380, "Verbinden", "Abbrechen"), IDCANCEL_MBRESULT);

    const platform::MsgBoxDesc& desc = presenter.shown().back();
    ASSERT_EQ(desc.buttons.size(), 2u);
    EXPECT_EQ(desc.buttons[0].text, "Verbinden");
    EXPECT_EQ(desc.buttons[1].text, "Abbrechen");
    // The default is named by the button's code, not by its position.
    EXPECT_EQ(desc.defaultButtonCode, IDNO_MBRESULT);
}

TEST_F(MessageBoxes, YesNoQuestionWithoutCancel)
{
    presenter.queueAnswer(IDNO_MBRESULT);
    EXPECT_EQ(showYesNoDlgWithCheckBox("Eingabefehler", "Verwerfen?\nWirklich?", 560, 380, true, "", ""), IDNO_MBRESULT);
    const platform::MsgBoxDesc& desc = presenter.shown().back();
    EXPECT_EQ(desc.form, platform::MsgBoxForm::YesNoCheckBox);
    EXPECT_FALSE(desc.canClose);
    EXPECT_TRUE(desc.checkBoxText.empty()) << "the check box is not shown";
    // The wanted tick is passed on even though the empty text keeps the check box from being
    // shown.
    EXPECT_TRUE(desc.checkBoxTicked);
    EXPECT_EQ(desc.lineCount, 0) << "the box keeps its wanted size";
    EXPECT_EQ(desc.textLength, 0);
    ASSERT_EQ(desc.buttons.size(), 2u);
}

TEST_F(MessageBoxes, YesNoQuestionThatEscapeMayEnd)
{
    presenter.queueClose();
    // The last argument allows closing; the test above leaves it out and gets a box that can't be
    // closed.
    EXPECT_EQ(showYesNoDlgWithCheckBox("T", "Weiter?", 560, 380, false, "Ja", "Nein", true), IDCANCEL_MBRESULT);
    EXPECT_TRUE(presenter.shown().back().canClose);
}

TEST_F(MessageBoxes, GivenYesNoTextsGetRoomOnHighResolutionScreens)
{
    const bool savedHighRes = isHighResScreen;
    // A global that other tests see as well, so it is put back right after the call, before the
    // results are checked.
    isHighResScreen = true;
    bool setting = true;
    presenter.queueAnswer(IDYES_MBRESULT);
    showYesNoDlgBoundToSetting("T", "Frage?", 500, 300, "Weiter", "", true, true, "", setting, false, 0);
    isHighResScreen = savedHighRes;
    const platform::MsgBoxDesc& desc = presenter.shown().back();
    // A given text gets one space on each side. An empty one must stay empty, since that is what
    // makes the box use its own label; padding it would show a blank button.
    EXPECT_EQ(desc.buttons[0].text, " Weiter ");
    EXPECT_EQ(desc.buttons[1].text, "") << "the box's own NEIN";
}

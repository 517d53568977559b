#pragma once

#include "dialogs/MsgBoxDialog.h"

#include <string>

class CColorButton;
class Event;
class QorDateTime;

// The modal dialog that shows one due reminder (template 241): when the event takes place, its
// texts, how the reminder came about, a notice when the event is not visible in the view, and the
// question whether to be reminded again at the next start. "Bearbeiten" edits the event, "Info"
// explains the dialog, and the check box below puts the remaining reminders off.
class AlarmDialog : public MsgBoxDialog {
public:
    AlarmDialog();

    // The reminded record; the dialog edits it through the view.
    Event* event = nullptr;
    bool showQuestion = false;
    std::string leadTimeInfo;
    std::string question;
    std::string hiddenNotice;
    CColorButton* infoButton = nullptr;
    CColorButton* editButton = nullptr;
    // The event entry dialog stored a change of the event, and whether the change deleted it.
    bool edited = false;
    bool deletedByEdit = false;
    std::string reminderTypeText;

    // The controls of the template by number.
    static constexpr int FIRST_BUTTON_CTRLID = 6;  // the default answer
    static constexpr int SECOND_BUTTON_CTRLID = 7;
    static constexpr int SYMBOL_CTRLID = 180;
    static constexpr int PICTURE_CTRLID = 181;
    static constexpr int INFO_BUTTON_CTRLID = 1402;
    static constexpr int TYPE_TEXT_CTRLID = 1489;
    static constexpr int EDIT_BUTTON_CTRLID = 33258;

protected:
    void onInitDialog() override;
    ui::CtlColours handleCtlColor(int i_id, ui::CtlKind i_kind) override;

    // A click on the check box: ends the dialog without an answer when closing is allowed.
    void onCloseRequest();
    void onInfoButton();
    void onEditButton();

private:
    void buildTemplate();
    // After an edit: only the answers that still make sense stay enabled.
    void enableAnswersByOutcome(int i_reminderOutcome);
};

// Fills the dialog before it runs: the reminder text, title, type line, answer texts, question,
// lead-time line, hidden-event notice, check box and fonts. Also records the occurrence's date as
// the selected one, in the event and in its stored record.
void fillAlarmDialogTexts(AlarmDialog& io_dialog, const QorDateTime& i_eventStart, const QorDateTime& i_now,
                          Event& io_event, int i_numFurther, int i_dueKind, bool i_closingAllowed);

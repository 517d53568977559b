#pragma once

#include "app/AlarmDialog.h"
#include "dialogs/ModalDriver.h"

#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

// What the user does in one alarm dialog.
using AlarmAction = std::function<void(AlarmDialog&)>;

inline void clickAnswer(AlarmDialog& io_dialog, int i_id)
{
    static_cast<QPushButton*>(io_dialog.ctrl(i_id))->click();
}

// With the first button for "again" (defaultRemindButtonIdx 1).
inline const AlarmAction answerAgain = [](AlarmDialog& io_dialog) {
    clickAnswer(io_dialog, AlarmDialog::FIRST_BUTTON_CTRLID);
};
inline const AlarmAction answerNoMore = [](AlarmDialog& io_dialog) {
    clickAnswer(io_dialog, AlarmDialog::SECOND_BUTTON_CTRLID);
};
inline const AlarmAction closeWithEsc = [](AlarmDialog& io_dialog) { pressKey(io_dialog, Qt::Key_Escape); };

// What one shown alarm dialog said.
struct ShownAlarm {
    std::string title;
    std::string text;
    std::string type;
};

// Answers the alarm dialogs the program shows, one action per dialog in order, and records what
// each showed. Every action must find its dialog: played() says whether all did.
class AlarmPlayer {
public:
    explicit AlarmPlayer(std::vector<AlarmAction> i_actions) : actions(std::move(i_actions)) { armNext(); }

    bool played() const { return next == actions.size(); }
    const std::vector<ShownAlarm>& shown() const { return alarms; }

private:
    void armNext()
    {
        if (next >= actions.size())
            return;
        whenShown<AlarmDialog>([this](AlarmDialog& io_dialog) {
            alarms.push_back({io_dialog.windowTitle().toStdString(), io_dialog.getCtrlText(MESSAGE_CTRLID),
                              io_dialog.getCtrlText(AlarmDialog::TYPE_TEXT_CTRLID)});
            const AlarmAction action = actions[next++];
            // The next dialog is looked for once this one has ended.
            QObject::connect(&io_dialog, &QDialog::finished, &io_dialog, [this] { armNext(); });
            action(io_dialog);
        });
    }

    std::vector<AlarmAction> actions;
    std::size_t next = 0;
    std::vector<ShownAlarm> alarms;
};

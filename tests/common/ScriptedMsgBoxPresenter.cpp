/*
 * Answers message boxes without a user: present logs the box, runs whileShown, then takes the
 * oldest queued answer.
 */
#include "ScriptedMsgBoxPresenter.h"

#include <utility>

ScriptedMsgBoxPresenter::ScriptedMsgBoxPresenter() : installed(*this) {}

void ScriptedMsgBoxPresenter::queueAnswer(int i_buttonCode, bool i_checkBoxTicked)
{
    script.push_back({i_buttonCode, i_checkBoxTicked, false});
}

void ScriptedMsgBoxPresenter::queueClose()
{
    script.push_back({platform::MSGBOX_CANCEL, false, true});
}

platform::MsgBoxAnswer ScriptedMsgBoxPresenter::present(const platform::MsgBoxDesc& i_desc)
{
    shownBoxes.push_back(i_desc);
    if (whileShown) {
        // Emptied during the call, so a box shown by work does not run it again; that inner box
        // takes its scripted answer first.
        const std::function<void()> work = std::exchange(whileShown, {});
        work();
        whileShown = work;
    }
    if (script.empty())
        return {platform::MSGBOX_CANCEL, i_desc.checkBoxTicked, true};
    platform::MsgBoxAnswer answer = script.front();
    script.pop_front();
    // A queued close keeps the tick the box came with.
    if (answer.closedWithoutAnswer)
        answer.checkBoxTicked = i_desc.checkBoxTicked;
    return answer;
}

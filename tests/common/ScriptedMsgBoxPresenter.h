#pragma once

#include "platform/MsgBoxPresenter.h"

#include <deque>
#include <functional>
#include <vector>

// Records every message box and answers from a script. With the script used up it answers
// as if the box had been closed without an answer.
class ScriptedMsgBoxPresenter final : public platform::MsgBoxPresenter {
public:
    ScriptedMsgBoxPresenter();

    void queueAnswer(int i_buttonCode, bool i_checkBoxTicked = false);
    void queueClose();

    const std::vector<platform::MsgBoxDesc>& shown() const { return shownBoxes; }

    platform::MsgBoxAnswer present(const platform::MsgBoxDesc& i_desc) override;

    // Runs while a box is shown, as a real box's event loop runs other work meanwhile; not again
    // for a box that it shows itself.
    std::function<void()> whileShown;

private:
    std::deque<platform::MsgBoxAnswer> script;
    std::vector<platform::MsgBoxDesc> shownBoxes;
    platform::ScopedMsgBoxPresenter installed;
};

/*
 * Hands out the message box presenter in use through one atomic pointer, which starts at a
 * fallback that shows nothing; a scoped object swaps it.
 */
#include "platform/MsgBoxPresenter.h"

#include <atomic>

namespace platform {
namespace {

// Used before the program has installed its presenter: nobody can answer.
class SilentPresenter final : public MsgBoxPresenter {
public:
    MsgBoxAnswer present(const MsgBoxDesc& i_desc) override
    {
        // The check box is reported in its initial state, and the last field marks the box as
        // closed without an answer.
        return {MSGBOX_CANCEL, i_desc.checkBoxTicked, true};
    }
};

SilentPresenter silentPresenter;
std::atomic<MsgBoxPresenter*> currentPresenter{&silentPresenter};

}  // namespace

MsgBoxPresenter& msgBoxPresenter()
{
    return *currentPresenter.load(std::memory_order_acquire);
}

ScopedMsgBoxPresenter::ScopedMsgBoxPresenter(MsgBoxPresenter& i_presenter)
    : previous(currentPresenter.exchange(&i_presenter, std::memory_order_acq_rel))
{
}

ScopedMsgBoxPresenter::~ScopedMsgBoxPresenter()
{
    currentPresenter.store(previous, std::memory_order_release);
}

}  // namespace platform

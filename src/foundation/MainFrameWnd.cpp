/*
 * Holds the global frame pointer; nested scoped objects must end in reverse order.
 */
#include "foundation/MainFrameWnd.h"

#include <utility>

MainFrameWnd* mainFrameWnd = nullptr;

ScopedMainFrameWnd::ScopedMainFrameWnd(MainFrameWnd& i_frame) : previous(std::exchange(mainFrameWnd, &i_frame)) {}

ScopedMainFrameWnd::~ScopedMainFrameWnd()
{
    mainFrameWnd = previous;
}

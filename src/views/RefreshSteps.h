#pragma once

// The navigation steps and the invalidation modes of ViewBase::refreshAfterChange.
enum class NavStep : int {
    none = 0,
    goToViewStart = 1,
    goToViewEnd = 2,
    scrollToToday = 3,
    scrollToYPos = 4,
    restoreYPos = 5,
    restoreViewPosition = 6,
};

enum class RefreshInvalidation : int {
    invalidateAll = 0,
    repaint = 1,  // invalidate and update at once
};

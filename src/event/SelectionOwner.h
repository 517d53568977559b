#pragma once

class Event;

// The view that owns a selection list: emptying the list also puts the view's working copy of
// the current event back to the empty event.
class SelectionOwner {
public:
    virtual ~SelectionOwner() = default;

    // Puts the working copy back to the empty event and returns it.
    virtual Event& getClearedScratchEvent() = 0;
};

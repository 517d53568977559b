#pragma once

#include <string>

namespace gfx {
class Surface;
}

// The quick-info box as the timers, the view's mouse handlers and the documents' draw reach it.
class QorQuickInfoIfc {
public:
    virtual ~QorQuickInfoIfc() = default;

    // The timer step: builds and shows a box once the mouse has rested long enough.
    virtual void checkAndShow() = 0;
    // Draws the box last built over the document's drawing.
    virtual void paint(gfx::Surface& io_dc) = 0;
    // A mouse move at a window position.
    virtual void onMouseMove(int i_x, int i_y) = 0;
    // Takes a box off the screen.
    virtual void hide() = 0;
    virtual void setActive(bool i_active) = 0;
    virtual bool isActive() const = 0;
    virtual bool isShown() const = 0;
    virtual std::string getText() const = 0;
};

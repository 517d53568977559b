#pragma once

#include <cstdint>

class ViewIfc;
namespace gfx {
class Surface;
}

// The quick-info box of a view controller: what lies under the resting mouse. It follows the
// mouse moves that the main view hands it.
class QorQuickInfo {
public:
    explicit QorQuickInfo(ViewIfc& i_view);
    virtual ~QorQuickInfo() = default;
    QorQuickInfo(const QorQuickInfo&) = delete;
    QorQuickInfo& operator=(const QorQuickInfo&) = delete;

    // Notes the mouse position (client coordinates) and the time of the move.
    void onMouseMove(int i_x, int i_y);

    // An active box is drawn once more over the next full draw of the view, then rests.
    bool isActive() const { return active; }
    void setActive(bool i_active) { active = i_active; }
    // Draws the box over the view; a box without content draws nothing.
    void paint(gfx::Surface& io_dc);

    int getLastMouseX() const { return lastMouseX; }
    int getLastMouseY() const { return lastMouseY; }
    // The monotonic clock of the last move taken; 0 before the first.
    std::int64_t getLastMoveTick() const { return lastMoveTick; }
    ViewIfc& getView() const { return view; }

private:
    ViewIfc& view;
    std::int64_t lastMoveTick = 0;
    int lastMouseX = 0;
    int lastMouseY = 0;
    bool active = false;
};

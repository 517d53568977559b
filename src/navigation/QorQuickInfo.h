#pragma once

#include <cstdint>

class ViewIfc;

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
};

#pragma once

#include "store/DocBase.h"

class ViewIfc;

// The document behind the event list: one line per event of the display period.
class DocList : public DocBase {
public:
    // Works for i_controller, which becomes the documents' controller.
    explicit DocList(ViewIfc& i_controller);

    // Without a calendar file only the notice that none is open.
    void draw(gfx::Surface& io_surface) override;
    // The widest line of the last pass: the width the list scrolls over.
    int getMaxWidth() const override { return maxWidth; }
    void setMaxWidth(int i_width) { maxWidth = i_width; }

private:
    int maxWidth = 0;
};

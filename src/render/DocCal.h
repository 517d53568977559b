#pragma once

#include "store/DocBase.h"

class ViewIfc;

// The document behind the vertical calendar: the events of the shown year in day rows.
class DocCal : public DocBase {
public:
    // Works for i_controller, which becomes the documents' controller.
    explicit DocCal(ViewIfc& i_controller);

    // Without a calendar file only the notice that none is open.
    void draw(gfx::Surface& io_surface) override;
    // The work area's width less the window's frame.
    int getMaxWidth() const override;
};

#include "render/DocCal.h"

#include "foundation/LayoutSizes.h"
#include "render/DocDrawing.h"
#include "views/ViewIfc.h"

namespace {

constexpr int windowFrameWidth = 19;

}  // namespace

DocCal::DocCal(ViewIfc& i_controller)
{
    docViewController = &i_controller;
    // Again, now with the controller's line height.
    reset();
}

void DocCal::draw(gfx::Surface& io_surface)
{
    maxDrawnX = 0;
    beginDocumentDraw(*this, io_surface);
}

int DocCal::getMaxWidth() const
{
    return getWorkAreaWidth() - windowFrameWidth;
}

#include "render/DocList.h"

#include "render/DocDrawing.h"
#include "views/ViewIfc.h"

DocList::DocList(ViewIfc& i_controller)
{
    docViewController = &i_controller;
    // Again, now with the controller's line height.
    reset();
}

void DocList::draw(gfx::Surface& io_surface)
{
    beginDocumentDraw(*this, io_surface);
}

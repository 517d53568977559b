#include "render/DocCal.h"

#include "views/ViewIfc.h"

DocCal::DocCal(ViewIfc& i_controller)
{
    docViewController = &i_controller;
    // Again, now with the controller's line height.
    reset();
}

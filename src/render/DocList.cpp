#include "render/DocList.h"

#include "views/ViewIfc.h"

DocList::DocList(ViewIfc& i_controller)
{
    docViewController = &i_controller;
    // Again, now with the controller's line height.
    reset();
}

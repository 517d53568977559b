/*
 * Publishes the shared objects through global pointers while the instance owns them; the
 * constructor, createDocuments and the destructor keep both in step.
 */
#include "views/SharedViewObjects.h"

#include "render/DocCal.h"
#include "render/DocList.h"
#include "views/FontHandler.h"
#include "views/ViewGlobals.h"

SharedViewObjects* sharedViewObjects = nullptr;

SharedViewObjects::SharedViewObjects() : fontHandler(std::make_unique<FontHandler>())
{
    sharedViewObjects = this;
    sharedFontHandler = fontHandler.get();
}

SharedViewObjects::~SharedViewObjects()
{
    // Must come before the two document pointers are cleared, since the comparison needs them. The
    // objects themselves are freed after this body.
    if (currentDoc == calendarDoc || currentDoc == listDoc)
        currentDoc = nullptr;
    calendarDoc = nullptr;
    listDoc = nullptr;
    sharedFontHandler = nullptr;
    sharedViewObjects = nullptr;
}

void SharedViewObjects::createDocuments(ViewIfc& i_controller)
{
    calendar = std::make_unique<DocCal>(i_controller);
    calendarDoc = calendar.get();
    list = std::make_unique<DocList>(i_controller);
    listDoc = list.get();
}

#pragma once

#include "store/DocBase.h"

class ViewIfc;

// The document behind the event list: one line per event of the display period.
class DocList : public DocBase {
public:
    // Works for i_controller, which becomes the documents' controller.
    explicit DocList(ViewIfc& i_controller);
};

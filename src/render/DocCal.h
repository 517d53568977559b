#pragma once

#include "store/DocBase.h"

class ViewIfc;

// The document behind the vertical calendar: the events of the shown year in day rows.
class DocCal : public DocBase {
public:
    // Works for i_controller, which becomes the documents' controller.
    explicit DocCal(ViewIfc& i_controller);
};

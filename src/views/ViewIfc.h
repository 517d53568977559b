#pragma once

class Event;
class SelEvtList;

// What the documents ask of the view controller they work for.
class ViewIfc {
public:
    virtual ~ViewIfc() = default;

    // Pixel height of one text line of the view.
    virtual int getLineHeight() const = 0;

    // The controller's selection list.
    virtual SelEvtList& getSelectionList() = 0;
    // True while a page is printed.
    virtual bool isPrinting() const = 0;
    // Puts the controller's working copy of the current event back to the empty event.
    virtual Event& getClearedScratchEvent() = 0;
};

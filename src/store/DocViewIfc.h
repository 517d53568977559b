#pragma once

#include "event/SelectionOwner.h"

class SelEvtList;

// What the event store asks of the view controller its documents work for. The views implement
// it and name the controller in use in docViewController (DocBase.h).
class DocViewIfc : public SelectionOwner {
public:
    // Pixel height of one text line of the view.
    virtual int getLineHeight() const = 0;
    // Width of the drawn content in pixels.
    virtual int getContentWidth() const = 0;
    // The controller's selection list.
    virtual SelEvtList* getSelectionList() = 0;
    // x of the time column and of the event-text column, in pixels.
    virtual int getTimeColumnX() const = 0;
    virtual int getTextColumnX() const = 0;
    // x where the event texts start.
    virtual int getEventTextX() const = 0;
    // A page is being printed.
    virtual bool isPrinting() const = 0;
    // The average character width of the display font in pixels.
    virtual float getAvgCharWidth() const = 0;

    // The common refresh after the events or a display option changed. i_navStep: 0 none,
    // 1 view start, 2 view end, 3 today, 4 the y position i_yPos, 5 the stored position, 6 the
    // position that fits the view. i_invalidation: 0 the whole view, 1 the whole view at once,
    // another value none. Unless both i_keepSelection and i_skipRebuild are set, the display
    // arrays are rebuilt (the selection is emptied first unless kept).
    virtual void refreshAfterChange(int i_navStep, int i_invalidation, bool i_keepSelection, bool i_skipRebuild,
                                    int i_yPos, bool i_forceStatusLine) = 0;
};

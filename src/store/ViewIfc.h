#pragma once

class Event;
class SelEvtList;

// What the documents ask of the view controller they work for.
class ViewIfc {
public:
    virtual ~ViewIfc() = default;

    // Pixel height of one text line of the view.
    virtual int getLineHeight() const = 0;
    // A page is being printed.
    virtual bool isPrinting() const = 0;
    // x of the time column and of the text column, and the width of the content, in pixels.
    virtual int getTimeColumnX() const = 0;
    virtual int getTextColumnX() const = 0;
    virtual int getContentWidth() const = 0;
    // The average character width of the display font, measured on 64 sample characters and
    // rounded.
    virtual int getAvgCharWidth() const = 0;

    // The controller's selection list.
    virtual SelEvtList& getSelectionList() = 0;
    // Puts the controller's working copy of the current event back to the empty event.
    virtual Event& getClearedScratchEvent() = 0;
    // Rebuilds the display arrays after the store changed and repaints the view.
    virtual void refreshAfterChange() = 0;
};

// The horizontal scale of the drawing: 1.0 on the screen, the page's scale while printing.
inline float horzScaleFactor = 1.0f;

#pragma once

#include "event/SelectionOwner.h"

class Event;
class SelEvtList;
struct EventLayoutPos;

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

    // --- repaints and moves after a change of the store -----------------------------------------
    // Marks the area of an event laid out at i_pos for repainting: i_part 0 its text, 1 its text
    // and a third more, 2-5 bands to the right edge, 6 the date cell; i_widen adds 2 pixels on
    // each side. i_event may be null.
    virtual void invalidateEventArea(const EventLayoutPos& i_pos, int i_part, bool i_widen, const Event* i_event) = 0;
    // Paints what is marked at once.
    virtual void updateWindow() = 0;
    // The next paint starts again with a measuring pass.
    virtual void restartPaintPasses() = 0;
    // Ends a search in the view and clears its hit marks.
    virtual void resetFindState() = 0;
    virtual void refreshStatusLine(bool i_forced) = 0;
    // The vertical scroll position, and the moves to a y, to the view's start and to its end.
    virtual int getVScrollPos() const = 0;
    virtual void scrollToYPos(int i_y) = 0;
    virtual void goToViewStart() = 0;
    virtual void goToViewEnd() = 0;
    // The date of the calendar's top row follows the scroll position.
    virtual void updateTopDateFromScrollPos() = 0;
};

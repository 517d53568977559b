#pragma once

class CheckTimerEvents;
class QWidget;

// Scroll-bar codes of the scroll operations. The horizontal codes share the numbers of the
// vertical ones.
enum ScrollBarCode {
    SB_LINEUP = 0,
    SB_LINEDOWN = 1,
    SB_PAGEUP = 2,
    SB_PAGEDOWN = 3,
    SB_THUMBTRACK = 4,
    SB_THUMBPOSITION = 5,  // to the position in pixels
    SB_TOP = 6,
    SB_BOTTOM = 7,
    SB_LINELEFT = SB_LINEUP,
    SB_LINERIGHT = SB_LINEDOWN,
    SB_PAGELEFT = SB_PAGEUP,
    SB_PAGERIGHT = SB_PAGEDOWN,
    SB_LEFT = SB_TOP,
    SB_RIGHT = SB_BOTTOM,
};

// A size in pixels.
struct ViewExtent {
    int width = 0;
    int height = 0;
};

// A rectangle in client pixels; right and bottom lie just outside it.
struct ViewRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const ViewRect&, const ViewRect&) = default;
};

// The main view window as the view controllers call it. Client coordinates are those of the
// visible part; a document position is the client position plus the scroll positions.
class FwViewIfc {
public:
    virtual ~FwViewIfc() = default;

    virtual int getClientHeight() const = 0;
    virtual int getClientWidth() const = 0;
    // Height of the horizontal scroll bar; 0 while it is hidden.
    virtual int getHScrollBarHeight() const = 0;
    // The size of the whole document, the step of a page and the step of a line.
    virtual void setScrollSizes(ViewExtent i_total, ViewExtent i_page, ViewExtent i_line) = 0;
    // Marks a part or all of the client area for the next paint. The erase flag asks for the
    // background to be cleared first, which every paint does here anyway.
    virtual void invalidateRect(const ViewRect& i_rect, bool i_erase) = 0;
    virtual void invalidateAll(bool i_erase) = 0;
    // Paints what is marked at once; during a paint it only asks for another one.
    virtual void updateWindow() = 0;
    virtual void invalidateAllAndUpdate(bool i_erase) = 0;
    virtual void invalidateRectAndUpdate(const ViewRect& i_rect, bool i_erase) = 0;
    virtual void startPrintPreview() = 0;
    // Keeps what the screen shows now: while a print road holds the view in its print state
    // (range, font and scale of the printout) or an export runs, the screen's paints show that
    // picture.
    virtual void keepScreenPicture() = 0;
    virtual int getVScrollPos() const = 0;
    virtual int getHScrollPos() const = 0;
    // Keeps the vertical positions of both controllers in the settings for the next start.
    virtual void storeScrollRows() = 0;
    // The owner of the GUI timers.
    virtual CheckTimerEvents* getCheckTimerEvents() = 0;
    // The navigation pane's context menu at a point in screen coordinates.
    virtual void showNavPaneContextMenu(int i_screenX, int i_screenY) = 0;
    virtual void showOptionsOnLastPage() = 0;
    // Scrolls by a scroll-bar code; i_pos is the position of SB_THUMBPOSITION and SB_THUMBTRACK.
    virtual void onVScroll(int i_code, int i_pos) = 0;
    virtual void onHScroll(int i_code, int i_pos) = 0;
    virtual QWidget* getViewWnd() = 0;
};

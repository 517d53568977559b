#pragma once

#include "views/FwViewIfc.h"

#include <QAbstractScrollArea>
#include <QPixmap>

#include <cstdint>
#include <functional>
#include <memory>

class CheckTimerEvents;
class GuiCallQueue;
class RealThreadTimers;
class SharedViewObjects;
class ViewList;
class ViewVert;

// The main view: the scroll view in the right pane of the main frame in which the calendar or
// the event list is shown. It draws and decides nothing itself: every paint, key, mouse and wheel
// message goes to the active view controller, which calls back through FwViewIfc. The view owns
// what must live exactly as long as it: the GUI timers, the background thread, the two
// controllers and the objects they share.
//
// What the host must do: the main frame creates the view, puts it into its splitter and runs its
// initial update (onInitialUpdate). Nothing else is needed: the view itself loads the calendar
// and shows the current year.
class FwView final : public QAbstractScrollArea, public FwViewIfc {
public:
    // Where the context menu is asked for, in screen coordinates.
    using ContextMenuHandler = std::function<void(int i_screenX, int i_screenY)>;

    // Starts the timers and the background thread, creates both controllers, activates the stored
    // view and runs the start-up checks, which load the calendar. When the background thread
    // cannot start, the user is told, the end of the program is requested and no calendar is
    // opened.
    explicit FwView(QWidget* i_parent = nullptr);
    // Stops the background thread and the timers before the controllers and the shared objects
    // go.
    ~FwView() override;
    FwView(const FwView&) = delete;
    FwView& operator=(const FwView&) = delete;

    // Makes the calendar (2) or the list controller (3) the active one, with its document,
    // and keeps the choice in the settings.
    static void setActiveViewController(int i_kind);

    // Once the window exists: the stored view becomes active again and sets its scroll sizes.
    void onInitialUpdate();
    // Stops the GUI timers and the background thread; the exit procedure calls it first.
    void stopTimers();
    // Installs what opens the context menu in place of the view's own menu.
    void setContextMenuHandler(ContextMenuHandler i_handler);

    // --- FwViewIfc ------------------------------------------------------------------------------
    int getClientHeight() const override;
    int getClientWidth() const override;
    int getHScrollBarHeight() const override;
    void setScrollSizes(ViewExtent i_total, ViewExtent i_page, ViewExtent i_line) override;
    void invalidateRect(const ViewRect& i_rect, bool i_erase) override;
    void invalidateAll(bool i_erase) override;
    void updateWindow() override;
    void invalidateAllAndUpdate(bool i_erase) override;
    void invalidateRectAndUpdate(const ViewRect& i_rect, bool i_erase) override;
    // The preview window of the active controller's printout (FwViewPrint.cpp).
    void startPrintPreview() override;
    void keepScreenPicture() override;
    int getVScrollPos() const override;
    int getHScrollPos() const override;
    void storeScrollRows() override;
    CheckTimerEvents* getCheckTimerEvents() override;
    void showNavPaneContextMenu(int i_screenX, int i_screenY) override;
    void showOptionsOnLastPage() override;
    void onVScroll(int i_code, int i_pos) override;
    void onHScroll(int i_code, int i_pos) override;
    QWidget* getViewWnd() override;

protected:
    void paintEvent(QPaintEvent* i_event) override;
    void resizeEvent(QResizeEvent* i_event) override;
    void focusInEvent(QFocusEvent* i_event) override;
    void keyPressEvent(QKeyEvent* i_event) override;
    void keyReleaseEvent(QKeyEvent* i_event) override;
    void mouseMoveEvent(QMouseEvent* i_event) override;
    void mousePressEvent(QMouseEvent* i_event) override;
    void mouseReleaseEvent(QMouseEvent* i_event) override;
    void mouseDoubleClickEvent(QMouseEvent* i_event) override;
    void wheelEvent(QWheelEvent* i_event) override;
    // Tab and Shift+Tab are keys of the view, not focus moves.
    bool focusNextPrevChild(bool i_next) override;
    // Pinch and pan gestures of a touch screen, and a touchpad's zoom.
    bool viewportEvent(QEvent* i_event) override;

private:
    void startGuiTimers();
    // False when the thread cannot start; the user has been told then.
    bool startBackgroundThread();
    void createControllers();
    // Sets the scroll bars' ranges from the sizes and the viewport.
    void applyScrollRanges();
    // The view's context menu at a point in screen coordinates, after the click is recorded as
    // the last right click; an installed handler takes the place of the menu.
    void requestContextMenu(int i_screenX, int i_screenY);
    // The last right click: the document position under the screen point.
    void recordRightClick(int i_screenX, int i_screenY) const;
    void showViewContextMenu(int i_screenX, int i_screenY);
    // A change of the pinch scale by i_scaleDelta (0.1 is a tenth larger) at the client point.
    void zoomBy(double i_scaleDelta, QPointF i_at);

    // Declared first, destroyed last: the controllers use them to the end.
    std::unique_ptr<SharedViewObjects> sharedObjects;
    std::unique_ptr<ViewVert> calendarController;
    std::unique_ptr<ViewList> listController;
    std::unique_ptr<CheckTimerEvents> checkTimerEvents;
    // What the background thread hands to this thread; it outlives the thread.
    std::unique_ptr<GuiCallQueue> guiCalls;
    std::unique_ptr<RealThreadTimers> realThreadTimers;
    ViewExtent totalSize;
    ViewExtent pageSize;
    ViewExtent lineSize;
    ContextMenuHandler contextMenuHandler;
    bool isInMouseMove = false;
    // The window system's time at which the last key's action ended: the held key's repeats
    // stamped before it piled up meanwhile.
    std::uint64_t keyActionEndStamp = 0;
    // The scale change of a pinch not yet handed on as a zoom step.
    double pendingZoomScale = 0.0;
    // What the screen showed when the last print road began.
    QPixmap screenPicture;
};

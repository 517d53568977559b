#pragma once

#include "datetime/CDate.h"
#include "event/Event.h"
#include "event/EventLayoutPos.h"
#include "event/SelEvtList.h"
#include "navigation/KeyHdlr.h"
#include "navigation/Navigation.h"
#include "navigation/StatusMsg.h"
#include "views/FwViewIfc.h"
#include "views/RefreshSteps.h"
#include "views/TextMetrics.h"
#include "views/ViewIfc.h"
#include "views/ViewPrint.h"
#include "views/ViewTexts.h"

#include <array>
#include <memory>
#include <string>

class DocBase;
class MainFrameWnd;
class PrintDC;
namespace gfx {
class Surface;
}

// What the two view controllers have in common. The main view hands every paint, key, mouse and
// command to the active controller; the controller reaches back through FwViewIfc. Operations
// whose work belongs to the commands, the layout or the printing are declared here in their
// place and do nothing until those are built.
class ViewBase : public ViewIfc {
public:
    ~ViewBase() override;
    ViewBase(const ViewBase&) = delete;
    ViewBase& operator=(const ViewBase&) = delete;

    // --- ViewIfc --------------------------------------------------------------------------------
    FwViewIfc* getFwViewIfc() const override;
    QorQuickInfo* getQuickInfo() const override { return quickInfo; }
    void fileNew() override {}
    void fileOpen() override {}
    void fileClose() override {}
    int getLineHeight() const override;
    SelEvtList* getSelectionList() override { return &selEvtList; }
    int getTimeColumnX() const override { return metrics.timeColumnX; }
    int getTextColumnX() const override { return metrics.textColumnX; }
    ViewPrint* getViewPrint() override { return &viewPrint; }
    ViewPrint* accessViewPrint() override { return &viewPrint; }
    bool isPrinting() const override;
    int getSpaceWidth() const override { return metrics.spaceWidth; }
    int getNoteMarkWidth() const override { return metrics.noteMarkWidth; }
    int getStarMarkWidth() const override { return metrics.starMarkWidth; }
    float getAvgCharWidth() const override { return metrics.avgCharWidth; }
    int getDigitWidth() const override { return metrics.digitWidth; }
    int getTwoDigitWidth() const override { return metrics.twoDigitWidth; }
    int getShortDateWidth() const override { return metrics.shortDateWidth; }
    int getDayNumberWidth() const override { return metrics.dayNumberWidth; }
    int getYearWidth() const override { return metrics.yearWidth; }
    int getHourWidth() const override { return metrics.hourWidth; }
    int getRelDaysTextWidth() const override { return metrics.relDaysTextWidth; }
    int getTextAreaWidth() const override { return metrics.textAreaWidth; }
    int getScrollWidth() const override { return scrollWidth; }
    int getScrollHeight() const override { return scrollHeight; }
    void chooseDisplayFont() override {}
    Event& getClearedScratchEvent() override;
    int getScaledLineHeight() const override;
    void requestRelayout() override;
    void updateCaption() override {}

    // --- the controller's own operations, in their order ----------------------------------------
    virtual DocBase* getCurrentDoc() const;
    virtual DocBase* getDocCal() const;
    // No third document exists.
    virtual DocBase* getSpareDoc() const { return nullptr; }
    virtual DocBase* getDocList() const;
    virtual void resetDisplayMode() { displayMode = 0; }
    virtual void setCurrentDoc(DocBase* i_doc);
    virtual void toggleListIntervalAbsRel() {}
    virtual void showWholeYearInList() {}
    virtual void showCustomListInterval() {}
    // Key messages, passed on to the key handler unchanged.
    virtual void onKeyDown(int i_keyCode, int i_repeatCount, unsigned i_flags);
    virtual void onKeyUp(int i_keyCode, int i_repeatCount, unsigned i_flags);
    virtual void setCustomListInterval() {}
    // i_actionKind: 1 copy, 2 cut, 3 delete, 4 move, 5 paste.
    virtual void deleteSelectedEvents(int /*i_actionKind*/) {}
    virtual void setHighlightStyle(int /*i_style*/) {}
    virtual void hideSelectedOn() {}
    virtual void hideSelectedOff() {}
    virtual void reminderOn() {}
    virtual void reminderOff() {}
    virtual void toggleReminder() {}
    virtual void cutSelectedEvents() {}
    virtual void copySelectedEvents() {}
    virtual void pasteEvents() {}
    virtual void selectAllShown() {}
    virtual void showAboutBox() {}
    // i_step +1 or -1.
    virtual void changeEventGap(int /*i_step*/) {}
    virtual void changeLineSpacing(int /*i_step*/) {}
    virtual void changeFontSize(int /*i_step*/) {}
    virtual void restoreNormalSizes() {}
    // Mouse messages with the button and modifier flags (MK_...) and the client position.
    virtual void onLButtonDblClk(unsigned /*i_flags*/, int /*i_x*/, int /*i_y*/) {}
    virtual void onLButtonDown(unsigned /*i_flags*/, int /*i_x*/, int /*i_y*/) {}
    virtual void onLButtonUp(unsigned /*i_flags*/, int /*i_x*/, int /*i_y*/) {}
    virtual void onRButtonDown(unsigned /*i_flags*/, int /*i_x*/, int /*i_y*/) {}
    // The larger of the horizontal and the vertical distance to the right press; the main view
    // opens the context menu only after a short one.
    virtual int onRButtonUp(unsigned /*i_flags*/, int /*i_x*/, int /*i_y*/) { return 0; }
    virtual void onMouseWheel(int /*i_delta*/, int /*i_x*/, int /*i_y*/) {}
    virtual bool onZoomGesture(int /*i_x*/, int /*i_y*/, int /*i_distance*/) { return true; }
    virtual bool onPanGesture(int /*i_x1*/, int /*i_y1*/, int /*i_x2*/, int /*i_y2*/) { return true; }
    virtual bool onScrollGesture(int /*i_x1*/, int /*i_y1*/, int /*i_x2*/, int /*i_y2*/) { return true; }
    virtual void toggleNavPane();
    virtual void toggleBirthdays();
    virtual void showDateSpan() {}
    virtual void toggleNormalEvents();
    virtual void toggleSeriesEvents();
    virtual void switchToListView();
    virtual void toggleCalendarListView();
    virtual void toggleSunTimes();
    virtual void toggleHolidays();
    virtual void toggleDstChanges();
    virtual void toggleMultiDayBars();
    virtual void toggleGreyedEvents();
    virtual void toggleHiddenEvents();
    virtual void toggleOnlyHiddenEvents();
    virtual void toggleHighlightEmphasis();
    virtual void newEvent();
    virtual void newEventViaEnter();
    // Steps the display mode 0 -> 3 -> 1 -> 2 -> 0; no command of the program leaves mode 0.
    virtual void cycleDisplayMode();
    // i_theme 0..11; i_manual: the user chose the theme directly.
    virtual void setViewColorTheme(int i_theme, bool i_manual);
    // i_schemeId 208..219.
    virtual void setFrameColorScheme(int i_schemeId);
    // The theme the keys stepped to; viewLookChosenManually is the caller's.
    virtual void stepColorStyle(int i_theme);
    virtual void toggleTextFilter() {}
    virtual void editTextFilter() {}
    virtual void openTermsDocument() {}
    // Creates the calendar and the list document, once, at the start; the calendar document
    // becomes current and is returned. An error is reported: after a fatal one the end of the
    // program is requested; currentDoc stays as it was (null at the start).
    virtual DocBase* createDocuments();
    virtual void toggleListIntervalOrYear() = 0;
    // The content height that the paint pass uses, as the controller of the layout queries
    // gives it: in the list category the height of a shown search result or of the last
    // imported events, else the calculated one.
    virtual int getContentHeight();
    // The printable or usable width of the content.
    virtual int calcContentWidth() = 0;
    // The first row of the list; in the list category it is kept as the setting too.
    virtual void setRowOffset(int i_firstRowIndex);
    virtual void syncMonthCalToday() = 0;
    // Draws (i_mode 0) or measures (1) the decoration of the view's top rows.
    virtual void drawRowDecoration(PrintDC& io_cursor, gfx::Surface& io_surface, int i_mode) = 0;
    // Sets the main view's scroll sizes to the base size, pages of an eighth and lines of a
    // thirty-second of it.
    virtual void applyScrollSizes();
    virtual int getIndentedTextX() const = 0;
    virtual int getDateColumnWidth(const gfx::Surface& i_surface) const = 0;
    virtual int getTimeColumnWidth(const gfx::Surface& i_surface) const = 0;
    virtual CDate getTopRowDate() const = 0;
    virtual int getRowYOfDate(const CDate& i_date) const = 0;
    // The date under a document y; the calendar also tells whether y lies on its extra
    // 29 February row or on a month heading row.
    virtual CDate hitTestY(int i_y, bool& o_isExtraRow, bool& o_isHeadingRow) const = 0;
    // Width of the content with its margins or slack.
    virtual int getTotalWidth() const = 0;
    // The work-area width less the scroll bar and the navigation pane.
    virtual int getUsableWidth() const;
    // Heights of the search result, of the last imported events and of the cloud file list.
    virtual int getListHeightA() const = 0;
    virtual int getListHeightB() const = 0;
    virtual int getListHeightC() const = 0;
    // Scrolls so that the date's row lies at i_screenFraction of the height.
    virtual void scrollDateIntoView(const CDate& i_date, bool i_refresh, bool i_select, float i_screenFraction) = 0;
    virtual void centerDateRow(const CDate& i_date) = 0;
    // Steps by i_steps pages (months in the calendar); negative steps go back.
    virtual void scrollByPage(int i_steps) = 0;

    // --- DocViewIfc -----------------------------------------------------------------------------
    void refreshAfterChange(int /*i_navStep*/, int /*i_invalidation*/, bool /*i_keepSelection*/,
                            bool /*i_skipRebuild*/, int /*i_yPos*/, bool /*i_forceStatusLine*/) override
    {
    }

    // --- further operations -----------------------------------------------------------------------
    // One paint pass onto i_surface, the view on the screen or a printed page, whose origin is the
    // document's: today from the clock, the document of the shown view, the display font, the
    // text metrics, a layout when one is due, the scroll sizes, the background and the document.
    // Nothing happens while the main window is in the tray. What goes wrong is told after the
    // paint, never inside it.
    void paint(gfx::Surface& io_surface);
    // The size the view scrolls over, kept as the scroll width and height.
    ViewExtent calcScrollSize();
    // Measures the sample texts of the display font on i_surface, which the paint pass has
    // selected it into, and the columns that follow from them.
    void measureTextMetrics(const gfx::Surface& i_surface);
    // The navigation learns the rows that fit: the client height less a line, in whole lines.
    void updateVisibleRows();
    // The messages for a year below 1601 and above 9999.
    static void showYearBelowMinMsg();
    static void showYearAboveMaxMsg();
    // Shows the calendar view. With i_refresh the calendar is refreshed; with i_leaveCloudList a
    // shown cloud file list is left for the view before it.
    virtual void switchToCalendarView(bool i_refresh, bool i_leaveCloudList);
    // The day a new event gets when it is entered through the menu or with Enter.
    CDate getNewEventDate() const;
    CDate getNewEventDateViaEnter() const;
    // Keeps i_pos as the vertical position the controller returns to; -1 for none.
    void setVScrollPosAndTopDate(int i_pos);
    int getRememberedVScrollPos() const { return vScrollPos; }

    int getViewId() const { return viewId; }
    int getDisplayMode() const { return displayMode; }
    MainFrameWnd* getMainFrame() const { return mainFrame; }
    KeyHdlr& getKeyHdlr() { return keyHdlr; }
    Navigation& getNavigation() { return navigation; }
    const ViewTexts& getTexts() const { return textCache; }
    const TextMetrics& getTextMetrics() const { return metrics; }
    int getFirstRowIndex() const { return firstRowIndex; }
    const CDate& getCurrentDate() const { return currentDate; }
    const CDate& getMarkedDate() const { return markedDate; }
    bool isViewSearchActive() const { return viewSearchActive; }
    EVT_TYPE getScratchEventType() const { return scratchEvent.evType; }

protected:
    // Bound to the main view i_viewIfc; the subclass sets its own constants afterwards.
    explicit ViewBase(FwViewIfc& i_viewIfc);

    ViewPrint viewPrint;
    KeyHdlr keyHdlr;
    Navigation navigation;
    int viewId = 0;  // 2 calendar, 3 list, as CfgVars::actView
    int baseScrollWidth = 0;
    int baseScrollHeight = 0;
    MainFrameWnd* mainFrame = nullptr;
    int horizontalSlack = 0;  // document width less content width, at least 0
    int vScrollPos = -1;
    int hScrollPos = -1;
    CDate rememberedCalDate{nullDate};  // the day the calendar returns to
    // 0 normal; 3 the diagnostic report instead of the document; 1 and 2 an empty view.
    int displayMode = 0;
    float lineHeightScale = 0.0f;
    int listHeaderHeight = 0;
    TextMetrics metrics;
    std::string listTitleText;
    QorQuickInfo* quickInfo = nullptr;  // the one in use
    CDate currentDate;                  // the selected day
    CDate markedDate;
    SelEvtList selEvtList;
    int scrollWidth = 0;  // of the last paint pass
    int scrollHeight = 0;
    CDate lastShownDate;  // last day the calendar was asked to show
    CDate paintToday;     // today as the last paint pass took it
    // A range selection by mouse: its anchor, its end and its rectangle.
    EventLayoutPos rangeAnchorPos;
    EventLayoutPos rangeEndPos;
    EventLayoutPos rangeRect;
    bool viewSearchActive = false;  // a search hit is marked
    Event scratchEvent;  // working copy of the current event
    int firstRowIndex = 0;
    gfx::Surface* paintDC = nullptr;  // of the paint pass in progress
    std::unique_ptr<QorQuickInfo> ownedQuickInfo;
    // Marking and unmarking operations since the selection was last emptied.
    int markOpCount = 0;
    int unmarkOpCount = 0;
    bool isReportStartPending = true;  // the report's first pass starts at the top
    StatusMsg statusMsg;
    std::string statusModeText;
    std::string selectionStatusText;
    ViewTexts textCache;

    // Refreshes i_controller after a display option changed: rebuilt, repainted, the selection
    // emptied, the status line forced, then the navigation step.
    static void refreshController(ViewBase& io_controller, NavStep i_step);

private:
    // Steps of the display switches: keep the scroll position to return to (not in a special
    // list), repaint with the status line, flip a switch with both and mark the settings.
    void rememberScrollPosition();
    void repaintWithStatusLine();
    void flipAndRepaint(bool& io_setting);
    // Shows or hides a kind of events: flips its switch, takes the hidden ones out of the picture
    // and refreshes.
    void toggleEventKind(bool& io_setting, void (DocBase::*i_hideInDisplay)());
    void refreshAfterKindToggle();
    void refreshCalViewController();

    // The steps of the paint pass, in their order.
    DocBase* pickPaintDocument();
    void selectDisplayFont(gfx::Surface& io_surface);
    bool isLayoutDue() const;
    void layOut(DocBase* io_doc, gfx::Surface& io_surface);
    void fillBackground(gfx::Surface& io_surface) const;
    void drawByDisplayMode(DocBase* io_doc, gfx::Surface& io_surface);
    void drawDocument(DocBase& io_doc, gfx::Surface& io_surface);
    void followFirstPasses(const DocBase* i_doc);
};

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
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

class DateSpanDialog;
class DocBase;
enum class EventLoadResult;
class FindSettings;
class MainFrameWnd;
enum class ReplacedCalendar;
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
    void fileNew() override;
    void fileOpen() override;
    bool fileClose() override;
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
    void chooseDisplayFont() override;
    Event& getClearedScratchEvent() override;
    int getScaledLineHeight() const override;
    void requestRelayout() override;
    void updateCaption(std::string& o_text, const CDate& i_start, const CDate& i_end, int i_yearDigits,
                       bool i_forPrint, bool i_upperKinds) override;

    // --- the controller's own operations, in their order ----------------------------------------
    virtual DocBase* getCurrentDoc() const;
    virtual DocBase* getDocCal() const;
    // No third document exists.
    virtual DocBase* getSpareDoc() const { return nullptr; }
    virtual DocBase* getDocList() const;
    virtual void resetDisplayMode() { displayMode = 0; }
    virtual void setCurrentDoc(DocBase* i_doc);
    // The list's period: relative and absolute form switched (for the printed period too), the
    // whole current year, or the user's own interval.
    virtual void toggleListIntervalAbsRel();
    virtual void showWholeYearInList();
    virtual void showCustomListInterval();
    // One export of the kind i_trigger (ExportTriggerType) of the current document's events and
    // this controller's selection, through the export the program installed; what the export
    // answers.
    int runExport(int i_trigger);
    // One import of events from a file the import asks for into the open calendar.
    void runImportFromFile();
    // The dialog road of fileNew: the name of the new file, the questions before an existing
    // file is overwritten, then the empty calendar under that name, written at once. True when it
    // is open and written.
    bool createNewDataFile();
    // A calendar of i_events (none: an empty one) written whole at i_path (into the file a link
    // there leads to: the link stays) and opened in place of the open calendar file, which is
    // closed only then (its changes saved first); a calendar there kept first as i_replaced says.
    // True when it is open and written; a missing calendar whose last-state copy could not be kept
    // is opened read-only instead. Where the calendar cannot be written, the calendar open before
    // stays open.
    bool replaceByEmptyCalendar(const std::string& i_path, ReplacedCalendar i_replaced,
                                std::span<const Event> i_events = {});
    // The road from a copy in the backup folders back to a calendar file: the copy, read whole
    // first, becomes the calendar file the user names (the original's name proposed), events and
    // UIDs; a file of that name is asked about once and kept as a dated copy.
    void restoreCalendarFromBackup(const std::string& i_backupPath);
    // A copy kept after another copy took the calendar over, opened (Datei > Öffnen, or given to the
    // start): the question whether its events go into the calendar file found for it on this
    // computer (calendarOfKeptCopy), or the copy opens as it is.
    void openKeptAfterTakeOver(const std::string& i_keptPath);
    // Every such copy that a run left without naming it (it ended without its close), of the
    // calendar i_calendar (empty: of any calendar, and those whose calendar is not here): the
    // question whether its events go into the calendar found for it; taken in and written, or
    // declined, it is not asked about again.
    void offerKeptCopiesLeftUnnamed(const std::string& i_calendar);
    // The road from such a copy: its events go into i_calendar, an existing calendar file (opened
    // first when another is open), beside the events there, and are saved at once; a box names what
    // was added and what was not taken. True when they were taken in and written.
    bool takeKeptEventsIntoCalendar(const std::string& i_keptPath, const std::string& i_calendar);
    // Makes the file at i_path the open calendar file; an iCal file becomes a calendar file
    // beside it that holds its events. False when the user cancelled, the file open before
    // could not be closed, the file or the iCal file could not be read, the target could not be
    // written (the calendar open before then stays open), or the load ended the program.
    bool openDataFileByPath(const std::string& i_path);
    // Key messages, passed on to the key handler unchanged.
    virtual void onKeyDown(int i_keyCode, int i_repeatCount, unsigned i_flags);
    virtual void onKeyUp(int i_keyCode, int i_repeatCount, unsigned i_flags);
    // The list's own interval in a dialog; the list shows it when it is the active view.
    virtual void setCustomListInterval();
    // Removes the selected events from the store and repaints what they covered. i_actionKind
    // (SelectionAction): 3 the delete command, which asks first and marks the data changed; 2 a
    // cut, which marks them changed without a question of its own; 4 a move, whose paste marks them.
    virtual void deleteSelectedEvents(int i_actionKind);
    // The style (0 greyed, 1 normal, 2 bold, 3 bold and marked yellow) of every selected event.
    virtual void setHighlightStyle(int i_style);
    virtual void hideSelectedOn();
    virtual void hideSelectedOff();
    virtual void reminderOn();
    virtual void reminderOff();
    virtual void toggleReminder();
    // The selected events go to the program's clipboard, and as a text to the system's; the cut
    // removes them from the store, the copy unselects them.
    virtual void cutSelectedEvents();
    virtual void copySelectedEvents();
    // The clipboard's events are inserted at the one selected day of the calendar view, each as
    // far from it as it lay from the first one.
    virtual void pasteEvents();
    // Selects every shown event; given again, unselects them all.
    virtual void selectAllShown();
    // The program, its version and where its files lie, in a message box (ViewBaseAbout.cpp).
    virtual void showAboutBox();
    // i_step +1 or -1. The gap between the events of a calendar day (1-32 blanks), the line
    // spacing (1-16), the font size; each keeps the view's place.
    virtual void changeEventGap(int i_step);
    virtual void changeLineSpacing(int i_step);
    virtual void changeFontSize(int i_step);
    // Default font height, line spacing and gap; the day at the top stays there.
    virtual void restoreNormalSizes();
    // Mouse messages with the button and modifier flags (MK_...) and the client position. A press
    // selects, a Shift press selects a range, a Ctrl press adds to the selection and its release
    // on a selected event takes it out; a release far from the press moves the selection to the
    // day under it (Ctrl: copies it), in the calendar only. A double click opens the entry dialog.
    virtual void onLButtonDblClk(unsigned i_flags, int i_x, int i_y);
    virtual void onLButtonDown(unsigned i_flags, int i_x, int i_y);
    virtual void onLButtonUp(unsigned i_flags, int i_x, int i_y);
    virtual void onRButtonDown(unsigned i_flags, int i_x, int i_y);
    // The larger of the horizontal and the vertical distance to the right press; the main view
    // opens the context menu only after a short one. A longer one drags the view, unless events
    // are selected (then 0).
    virtual int onRButtonUp(unsigned i_flags, int i_x, int i_y);
    // With Ctrl held: a font size step per wheel notch after the first.
    virtual void onMouseWheel(int i_delta, int i_x, int i_y);
    // A pinch by i_distance steps: the font size; with Shift the line spacing, with Ctrl the gap
    // between events.
    virtual bool onZoomGesture(int i_x, int i_y, int i_distance);
    // A pan from (x1, y1) to (x2, y2) scrolls the view with it; false while one is handled.
    virtual bool onPanGesture(int i_x1, int i_y1, int i_x2, int i_y2);
    virtual void toggleNavPane();
    virtual void toggleBirthdays();
    // The span between two proposed days, adjusted in a dialog, as a sentence; the user may go
    // to the end date or copy the sentence (ViewBaseDateSpan.cpp).
    virtual void showDateSpan();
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
    // Makes i_theme the view theme again, as the options' colour coupling asks: while the coupling
    // is on the frame's look is derived from it, whoever chose the theme; the view is redrawn.
    void applyViewColorTheme(int i_theme);
    // i_schemeId 208..219.
    virtual void setFrameColorScheme(int i_schemeId);
    // The theme the keys stepped to; viewLookChosenManually is the caller's.
    virtual void stepColorStyle(int i_theme);
    // The text filter on or off, its term and options in a dialog, and the page of the licence terms.
    virtual void toggleTextFilter();
    virtual void editTextFilter();
    virtual void openTermsDocument();
    // Creates the calendar and the list document, once, at the start; the calendar document
    // becomes current and is returned. An error is reported: after a fatal one the end of the
    // program is requested; currentDoc stays as it was (null at the start).
    virtual DocBase* createDocuments();
    virtual void toggleListIntervalOrYear() = 0;
    // The content height that the paint pass uses, as the controller of the layout queries
    // gives it: in the list category the height of a shown search result or of the last
    // imported events, else the calculated one.
    virtual int getContentHeight();
    // The width the screen, or while a print job runs the page between its side margins, leaves
    // the content. The list takes the page's width too, not its height, so that its rows fill the
    // page up to the frame in landscape as well.
    virtual int calcContentWidth();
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
    void refreshAfterChange(int i_navStep, int i_invalidation, bool i_keepSelection, bool i_skipRebuild, int i_yPos,
                            bool i_forceStatusLine) override;
    void invalidateEventArea(const EventLayoutPos& i_pos, int i_part, bool i_widen, const Event* i_event) override;
    void updateWindow() override;
    void restartPaintPasses() override;
    // Also ends the controller's display of the search position.
    void resetFindState() override;
    void refreshStatusLine(bool i_forced) override;
    // The search mark and the selection go, the arrays are rebuilt and the whole view repainted;
    // nothing without a loaded calendar.
    void rebuildShownEvents();
    // The list's scroll position, kept for the way back from a special list and in the settings.
    void rememberListPosition();
    int getVScrollPos() const override;
    void scrollToYPos(int i_y) override { navigation.scrollToYPos(i_y); }
    void goToViewStart() override { navigation.goToViewStart(); }
    void goToViewEnd() override { navigation.goToViewEnd(); }
    // Unless a special list is shown, the view's scroll position becomes the one to return to.
    void updateTopDateFromScrollPos() override;

    // --- the event input dialog (ViewBaseEntry.cpp) -----------------------------------------------
    // Enters a new event at i_date (i_event null) or edits i_event, an occurrence through its
    // series definition, in the modal entry dialog, then stores what the user changed and tells
    // when the stored kind of event is hidden. True when the dialog ended with OK.
    bool runEventInputDialog(Event* i_event, bool i_fromReminder, const CDate& i_date);
    int getEntryReminderOutcome() const { return entryReminderOutcome; }

    // --- repainting parts of the view (ViewBaseInvalidate.cpp) ------------------------------------
    // Marks a rectangle of document coordinates, widened by the row's margin and the font's
    // height, for the next paint.
    void invalidateDocRect(int i_left, int i_right, int i_top, int i_bottom);
    // The union of the selected events' areas; false when the whole view was marked instead.
    // i_seriesForceFull marks the whole view for a selected series appointment; i_toRightEdge
    // reaches from the text column to the screen's right edge.
    bool invalidateSelectedEvents(bool i_seriesForceFull, bool i_toRightEdge, bool i_widen);
    // The rows a paste of the clipboard's events from i_pos on may have changed.
    void invalidatePasteRange(const EventLayoutPos& i_pos);
    // Repaints the date cells of the current and the marked day; i_reset clears both days.
    void clearDateMarks(bool i_reset, bool i_widen);
    // Repaints the date cell of one day row.
    void invalidateDateRow(const CDate& i_date);
    // Whether a change of the listed events must repaint the whole view rather than their rows;
    // i_check counts the whole display period against the series' intervals.
    bool needsFullRepaint(const SelEvtList& i_list, bool i_check) const;
    bool isFullRepaintExpected() const { return fullRepaintExpected; }

    // --- the selected and the marked day (ViewBaseSelection.cpp) ----------------------------------
    // Moves the selected day and repaints the old and the new day's cell; with i_follow (or
    // without a delay setting) the navigation pane follows. In the list only the document's day
    // moves.
    void setSelectedDate(const CDate& i_date, bool i_follow);
    // The document's selected day; the null date without a document.
    CDate getSelectedDay();
    // i_day, when it lies in the display period, selected again after a return to a scroll
    // position, which selects the day on the top row.
    void reselectDay(const CDate& i_day);
    // Empties the selection without asking.
    void clearSelectionState();
    // Empties the selection after the user agreed to give it up; false when declined.
    bool deselectAllAfterConfirm();
    // The document's current day becomes i_date, and its cell is repainted.
    void setCurrentDateAndRedraw(const CDate& i_date);
    // The document's current day moves to the start of the event Tab selected.
    void moveCurrentDateToEvent(const Event& i_event);
    // Reconciles the document's two days with the day selected in the navigation pane.
    void syncCurrentDateWithNavPane();
    // The controller's selected day becomes i_date, the previous one the marked day.
    void setMarkedDate(const CDate& i_date);
    // Adds the event under the mouse to the selection.
    void selectEvent(Event& io_event);
    // After Home, End and the page keys: unselects all, repainting the first one's area.
    void clearSelectionAfterJump();
    bool isTodayJumpPending() const { return todayJumpPending; }
    // The pending today jump, which ends with this question.
    bool takeTodayJumpPending() { return std::exchange(todayJumpPending, false); }

    // --- the navigation pane (ViewBaseNavPane.cpp) ------------------------------------------------
    // Selects i_date in the pane's month calendar; nothing while the pane does not exist.
    void syncNavPaneToDate(const CDate& i_date);
    // Once a pan has rested a moment, the pane of the calendar shows the day at the view's top.
    void followPanInNavPane();
    // i_step +1 or -1 on the pane's user-defined font size; in another size mode a hint.
    void stepNavPaneFontSize(int i_step);
    // Makes the main view the frame's active view again.
    void reactivateViewAfterTray();
    bool isNavPaneUpdatePending() const { return navPaneUpdatePending; }
    std::int64_t getNavPaneUpdateClock() const { return navPaneUpdateClock; }
    void clearNavPaneUpdate() { navPaneUpdatePending = false; }

    // --- status mode text and scroll position (ViewBaseState.cpp) ---------------------------------
    void clearStatusModeText();
    // Updates the status line, forced while a mode text is shown, which it clears.
    void updateStatusLineClearingModeText(bool i_forced);
    // Puts i_text into the status line's mode text until it is cleared.
    void showStatusModeText(const std::string& i_text);
    bool isStatusModeTextOn() const { return isStatusModeTextShown; }
    const std::string& getStatusModeText() const { return statusModeText; }

    // --- the search position in the status line ---------------------------------------------------
    // The status line shows where the search stands until the view changes; i_noFurtherMatch: the
    // last step in i_direction (1 forward, -1 back) found nothing more.
    void showFindPosition(bool i_noFurtherMatch, int i_direction);
    bool isFindPosShown() const { return viewSearchActive; }
    bool hasNoFurtherFindMatch() const { return noFurtherFindMatch; }
    int getLastFindDirection() const { return lastFindDirection; }

    // --- the heading of the list and of a printed page (ViewBaseCaption.cpp) ----------------------
    // i_mode 2 composes the heading for the shown kinds and the display period (while the calendar
    // prints several selected events, from the first one's start to the last one's) and keeps it;
    // any other mode gives the kept one. With no kind shown it says that none is.
    const std::string& getHeadingText(int i_yearDigits, int i_mode);

    // --- the search commands (ViewBaseSearch.cpp) -------------------------------------------------
    // Steps to the next (i_dir +1) or previous (-1) match among the shown events and marks it.
    // i_kind 0 or 1 the text search, 2 the search of "Suche - nur in Ansicht", which a second
    // time ends the search instead.
    virtual void searchInView(int i_kind, int i_dir);
    // Lists the matches of all events: i_kind 0 the text search, 1 the external ids, 2 the demo
    // events; i_mode and i_term go to the find-all.
    virtual void runSearchAll(int i_kind, int i_mode, const std::string& i_term);
    bool hasFindWrapped() const { return findWrapped; }

    // --- further operations -----------------------------------------------------------------------
    // One paint pass onto i_surface, the view on the screen or a printed page, whose origin is the
    // document's: today from the clock, the document of the shown view, the display font, the
    // text metrics, a layout when one is due, the scroll sizes, the background and the document.
    // Nothing happens while the main window is in the tray. What goes wrong is told after the
    // paint, never inside it.
    void paint(gfx::Surface& io_surface);
    // The size the view scrolls over, kept as the scroll width and height.
    ViewExtent calcScrollSize();
    // The scroll size computed again and given to the main view, so that a scroll before the next
    // paint reaches every row.
    void applyScrollSize();
    // Measures the sample texts of the display font on i_surface, which the paint pass has
    // selected it into, and the columns that follow from them.
    void measureTextMetrics(const gfx::Surface& i_surface);
    // The navigation learns the rows that fit: the client height less a line, in whole lines.
    void updateVisibleRows();
    // Shows the calendar view. With i_refresh the calendar is refreshed; with i_leaveCloudList a
    // shown cloud file list is left for the view before it.
    virtual void switchToCalendarView(bool i_refresh, bool i_leaveCloudList);
    // Leaves a shown search result, the last imported events or the cloud list for the view
    // shown before it, as the Escape key does.
    void leaveSpecialListMode();
    // The day a new event gets when it is entered through the menu or with Enter.
    CDate getNewEventDate() const;
    CDate getNewEventDateViaEnter() const;
    // Keeps i_pos as the vertical position the controller returns to, -1 for none; in the
    // calendar the date of the row at that position becomes calTopRowDate.
    void setVScrollPosAndTopDate(int i_pos);
    int getRememberedVScrollPos() const { return vScrollPos; }

    // --- commands on the selected events --------------------------------------------------------
    // Whether a command (SelectionAction) on i_numEvents events may go on: at once while its
    // confirmation is off and the events stay below its limit, else when the user says yes.
    bool confirmSelectionCommand(int i_actionKind, int i_numEvents);
    // After a change that a partial repaint cannot show: the selection is emptied, the arrays
    // rebuilt and the whole view repainted at once.
    void refreshAfterStyleChange();
    // Repaints the selected events after their style changed: their areas, or the whole view
    // where series or bars may have moved.
    void repaintAfterStyleChange();
    // Switches the reminders of the selected events: i_mode 0 on, 1 off, 2 the other way round.
    void setReminderOnSelected(int i_mode);
    // The text of the selected events for other programs, put on the system clipboard.
    void buildClipboardText();
    // io_list becomes a list of owned copies of the selected events.
    void fillClipboardEvtList(SelEvtList& io_list);
    // The shared step of copy (i_kind 1) and cut (2) of i_count events.
    void putSelectionOnClipboard(int i_count, int i_kind);
    // What the last copy, cut (1, 2) or paste (3) was, and how many events the copy or cut took.
    int getLastClipOpKind() const { return lastClipOpKind; }
    int getLastClipOpCount() const { return lastClipOpCount; }
    // The message the status line shows for a while.
    const StatusMsg& getStatusMsg() const { return statusMsg; }
    // Shows i_text in the status line for i_durationMs, as the controller's timed message.
    void showTimedStatusMsg(const std::string& i_text, int i_durationMs);
    // Once the timed message has been shown for its duration, it goes and the status line is
    // rebuilt (not forced).
    void expireStatusMsg();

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
    // The navigation's bookkeeping: the day the calendar returns to, today as the last paint
    // took it, the press that has not selected yet, and the pane's refresh after a scroll.
    void rememberCalendarDate(const CDate& i_date) { rememberedCalDate = i_date; }
    const CDate& getRememberedCalDate() const { return rememberedCalDate; }
    const CDate& getPaintToday() const { return paintToday; }
    void clearPendingClickSelection() { selectedByThisPress = false; }
    void requestNavPaneRefresh(std::int64_t i_clock)
    {
        navPaneUpdatePending = true;
        navPaneUpdateClock = i_clock;
    }
    int getMarkOpCount() const { return markOpCount; }
    int getUnmarkOpCount() const { return unmarkOpCount; }
    void countMarkOp() { ++markOpCount; }
    EVT_TYPE getScratchEventType() const { return scratchEvent.evType; }
    // What the context menu's searches look for: the subject of the event the mouse marked last,
    // empty once the selection was emptied.
    const std::string& getSearchText() const { return scratchEvent.text; }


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
    // The top row a spacing change scrolled to, in rows, and the position it left: the spacing
    // field applies every typed digit, and a step clamped at the foot of the year must not move
    // the next one.
    struct SpacingAnchor {
        int leftScrollPos = -1;
        double topRow = 0.0;
    } spacingAnchor;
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
    bool viewSearchActive = false;  // a search hit is marked and its position shown
    bool findWrapped = false;       // the search came back past its start
    bool noFurtherFindMatch = false;
    int lastFindDirection = 1;
    Event scratchEvent;  // working copy of the current event
    int firstRowIndex = 0;
    gfx::Surface* paintDC = nullptr;  // of the paint pass in progress
    std::unique_ptr<QorQuickInfo> ownedQuickInfo;
    // Marking and unmarking operations since the selection was last emptied.
    int markOpCount = 0;
    int unmarkOpCount = 0;
    bool isReportStartPending = true;  // the report's first pass starts at the top
    StatusMsg statusMsg;
    bool isStatusModeTextShown = false;
    std::string statusModeText;
    std::string selectionStatusText;
    ViewTexts textCache;
    // A partial repaint was asked for; every invalidation clears it.
    bool fullRepaintExpected = false;
    // The selected day has just moved onto today: the navigation pane's timer shows today.
    bool todayJumpPending = false;
    // The navigation pane is to follow the shown day once the delay setting has passed.
    bool navPaneUpdatePending = false;
    std::int64_t navPaneUpdateClock = 0;
    // The event was selected by the press in progress.
    bool selectedByThisPress = false;
    // What the entry dialog's reminder page ended with: 0, 1 or 2.
    int entryReminderOutcome = 0;
    int lastClipOpKind = 0;
    int lastClipOpCount = 0;

    // The list shows its period anew: the search mark and the selection go, the arrays are
    // rebuilt and the whole view repainted at its position.
    void refreshList();

    // After the text filter changed: rebuilt, repainted, the selection emptied, the status line
    // forced; the list keeps its position.
    void refreshAfterFilterChange();

    // Refreshes i_controller after a display option changed: rebuilt, repainted, the selection
    // emptied, the status line forced, then the navigation step.
    static void refreshController(ViewBase& io_controller, NavStep i_step);

private:
    // The row on top of the view, in rows of the current height with the part scrolled past;
    // nothing without a view.
    std::optional<double> getTopRow() const;
    // After the rows changed height: i_topRow on top again and i_day selected again.
    void showTopRowAndDay(double i_topRow, const CDate& i_day);
    // The steps of openDataFileByPath: the road of an iCal file, whose events go into an empty
    // calendar made at the path chooseIcalTargetPath asks for (nothing when the user cancelled);
    // the load of the file with its lock and its write check (nothing loaded when the user chose
    // to end the program at the lock's question); the import of the iCal file; the view of the
    // opened file at today.
    bool openIcalFileAsCalendar(const std::string& i_icalPath);
    std::optional<std::string> chooseIcalTargetPath(const std::string& i_icalPath);
    std::optional<EventLoadResult> loadDataFile(const std::string& i_path);
    void importIntoNewCalendar(const std::string& i_icalPath);
    // A search's result list, the last import's list or the cloud's file list belonged to the
    // calendar closed: the opened calendar shows in the view the user came from.
    void leaveSpecialListOfClosedCalendar();
    void showOpenedFile();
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
    // The multi-day rectangles of an event laid out over several rows.
    void invalidateSpanRows(const EventLayoutPos& i_pos, const Event& i_event, int i_x1, int i_x2, int i_x3);
    // The steps of the entry dialog's run.
    void prepareEntryForEdit(Event& io_event);
    void prepareEntryForNew(const CDate& i_date);
    void stampEditedEvent(Event& io_result, const std::string& i_keyBefore) const;
    void showHiddenKindNotice(const Event& i_result) const;

    // The steps of the paint pass, in their order.
    DocBase* pickPaintDocument();
    void selectDisplayFont(gfx::Surface& io_surface);
    bool isLayoutDue() const;
    void layOut(DocBase* io_doc, gfx::Surface& io_surface);
    void fillBackground(gfx::Surface& io_surface) const;
    void drawByDisplayMode(DocBase* io_doc, gfx::Surface& io_surface);
    void drawDocument(DocBase& io_doc, gfx::Surface& io_surface);
    void followFirstPasses(const DocBase* i_doc);
    // The repaint before a delete: the rows of the events where that is enough, else the whole
    // view. False when the selection cannot be read, and nothing may be deleted.
    bool invalidateBeforeDelete();
    // The move after a refresh, as refreshAfterChange's i_navStep.
    void moveAfterRefresh(int i_navStep, int i_yPos);
    // hideSelectedOn and hideSelectedOff: i_hide, and whether the events stay visible.
    void setHiddenOnSelected(bool i_hide, bool i_staysVisible);
    // The parts of a left press: on an empty day of the calendar, on a bar, on an event or on
    // empty space; then the end of the press.
    void pressOnEmptyDay(DocBase& io_doc, const CDate& i_day);
    void pressOnBar(DocBase& io_doc, Event& io_bar, int i_numSelected);
    void pressOnEvent(DocBase& io_doc, Event& io_hit, const CDate& i_day, int i_numSelected);
    void pressOnEmptySpace(DocBase& io_doc, const CDate& i_day, int i_numSelected);
    // A click that leaves one series event or birthday selected names its part-event in the
    // status line, when the settings ask for it.
    void showPartEventNumberOfSelection();
    // A click ends the jump mark; an inverted line is drawn anew.
    void endJumpMark();
    void finishPress();
    // Adds the events from the range anchor to i_end to the selection.
    void selectLayoutRangeTo(const Event& i_end);
    // The parts of a left release: a Ctrl release on a selected event takes it out of the
    // selection; a drag moves or copies the selection to the day under the release.
    void unselectOnCtrlRelease(DocBase& io_doc, int i_x, int i_y);
    void dropSelection(DocBase& io_doc, bool i_copy, int i_x, int i_y);
    // The steps of searchInView: the day the step starts from; the end of the search when it came
    // back past its start onto the marked match; the step to the next match; the scroll to it.
    CDate getFindStartDate();
    bool endSearchAfterFullPass(const CDate& i_start, int i_dir);
    bool stepToMatch(const FindSettings& i_settings, const CDate& i_start, int i_dir, bool i_restarted);
    void scrollToMatch(const Event& i_hit, int i_dir, bool i_restarted);
    // The number of days of the display period.
    static int getDisplayPeriodDays();
    // The two days the date-span dialog starts with, from the selection or the marked days.
    void proposeDateSpan(DateSpanDialog& io_dialog);
    void goToSpanEndDate(const CDate& i_end);
    // Whether the style change of the selection needs the whole view repainted.
    bool styleChangeNeedsWholeView();
};

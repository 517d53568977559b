#pragma once

#include "datetime/CDate.h"

#include <atomic>

class DocBase;
class DocCal;
class DocList;
class FontHandler;
class FwView;
class FwViewIfc;
class ViewBase;
class ViewList;
class ViewVert;

// The process-wide state of the main view and its controllers; GUI thread only.

// The main view window, and the same object as its controllers call it.
extern FwView* fwViewWnd;
extern FwViewIfc* fwViewIfcOfView;

// The controller that receives the main view's messages; only FwView::setActiveViewController
// sets it.
extern ViewBase* activeViewController;
// Copies of it for the status line and the quick info, for the timers, dialogs and reports, and
// for the reminder scan.
extern ViewBase* statusViewController;
extern ViewBase* shellViewController;
extern ViewBase* reminderViewController;
// The one calendar controller and the one list controller.
extern ViewVert* calendarViewController;
extern ViewList* listViewController;
// The controller that the layout queries go to: set by each controller's construction, then by
// every paint pass and by the view switches.
extern ViewBase* currentCalViewController;
// The main view as every controller calls it.
extern FwViewIfc* viewIfcForControllers;

// The shared display font and the two documents; SharedViewObjects owns them. currentDoc is the
// document the view draws, one of the two or null.
extern FontHandler* sharedFontHandler;
extern DocCal* calendarDoc;
extern DocList* listDoc;
extern DocBase* currentDoc;

// Today as the last controller construction or paint pass read it from the clock.
extern CDate todayDate;
// Reads today from the clock into todayDate and returns it.
CDate refreshTodayDate();

// 1 after the user chose a view colour theme directly, 0 after an application look.
extern int viewLookChosenManually;
// The date of the calendar's top row; the settings keep it for a restart at the last position.
extern CDate calTopRowDate;
// Set by the last step of the start-up: both controllers exist and may handle input. Until then
// the background thread saves nothing, the status-line clock is not refreshed and no reminders
// are looked for.
extern std::atomic<bool> viewsReady;
// A document has been drawn once.
extern bool isViewDrawnOnce;
// Every shown event was selected by "select all".
extern bool allShownSelected;
// The next start returns to the last position rather than to today, when there is one.
void storeLastPositionForRestart();

// A page is being printed; a print job runs.
extern bool isPrintingNow;
extern bool isPrintJobActive;
// The average character width of the display font, truncated.
extern int avgCharWidthPx;

// Sets every controller pointer above, and the documents' controller, that names i_controller
// to null.
void forgetViewController(const ViewBase* i_controller);

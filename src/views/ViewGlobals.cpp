/*
 * Holds the state that the main view, its controllers and the documents share, and the two
 * operations that keep it current. One reads the clock into todayDate; the other clears pointers
 * to a controller that is to be forgotten. The pointers are plain and own nothing here, so a
 * controller must be forgotten before its address becomes invalid.
 */
#include "views/ViewGlobals.h"

#include "store/DocBase.h"
#include "views/ViewBase.h"
#include "views/ViewList.h"
#include "views/ViewVert.h"

FwView* fwViewWnd = nullptr;
FwViewIfc* fwViewIfcOfView = nullptr;
ViewBase* activeViewController = nullptr;
ViewBase* statusViewController = nullptr;
ViewBase* shellViewController = nullptr;
ViewBase* reminderViewController = nullptr;
ViewVert* calendarViewController = nullptr;
ViewList* listViewController = nullptr;
ViewBase* currentCalViewController = nullptr;
FwViewIfc* viewIfcForControllers = nullptr;
FontHandler* sharedFontHandler = nullptr;
DocCal* calendarDoc = nullptr;
DocList* listDoc = nullptr;
DocBase* currentDoc = nullptr;
CDate todayDate;
int viewLookChosenManually = 0;
CDate calTopRowDate{nullDate};
std::atomic<bool> viewsReady{false};
bool isViewDrawnOnce = false;
bool allShownSelected = false;
bool isPrintingNow = false;
bool isPrintJobActive = false;
int avgCharWidthPx = 0;

CDate refreshTodayDate()
{
    // The cached day is renewed before it is read; otherwise todayDate would keep the old day
    // after midnight.
    refreshCachedToday();
    todayDate = getCachedToday();
    return todayDate;
}

namespace {

template <typename T>
void forget(T*& io_pointer, const ViewBase* i_controller)
{
    // The slots have different pointer types, so each is compared as a ViewBase pointer.
    if (io_pointer != nullptr && static_cast<const ViewBase*>(io_pointer) == i_controller)
        io_pointer = nullptr;
}

}  // namespace

void forgetViewController(const ViewBase* i_controller)
{
    forget(activeViewController, i_controller);
    forget(statusViewController, i_controller);
    forget(shellViewController, i_controller);
    forget(reminderViewController, i_controller);
    forget(calendarViewController, i_controller);
    forget(listViewController, i_controller);
    forget(currentCalViewController, i_controller);
    // This slot holds the store's interface type, so i_controller is converted to that base before
    // the comparison.
    if (docViewController == static_cast<const DocViewIfc*>(i_controller))
        docViewController = nullptr;
}

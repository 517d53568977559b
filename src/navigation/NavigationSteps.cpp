/*
 * Answers which view is shown and whether the event arrays are loaded, and carries out the Tab
 * step from one event to the next. The step needs one clear start, a single event or a single day,
 * and otherwise only shows a hint. It then finds the neighbouring event, moves the selection to
 * it, takes the current date and the navigation pane along, and scrolls if the event lies too near
 * the edge in the direction of travel.
 */
#include "navigation/NavigationSteps.h"

#include "event/Event.h"
#include "event/SelEvtList.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "navigation/Navigation.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"

namespace navsteps {

namespace {


void showTabHint()
{
    if (!CfgVars::doShowTabHint)
        return;
    showYesNoDlgBoundToSetting(
        "Hinweis",
        "Mehr als 1 Event oder mehr als 1 Tag ausgewählt!\n\n"
        "Für Navigation mit der TAB-Taste\nbitte genau 1 Event oder 1 Tag als Startpunkt auswählen!\n\n"
        "Ist ein Tag anstatt einem Event als Startpunkt gewählt, so wird bei Betätigung der Tabtaste "
        "folgendes Event selektiert:\n\n"
        "Bei <TAB> : das erste sichtbare Event am gewählten Tag oder am nächstliegenden, folgenden Tag, der "
        "sichtbare Events enthält.\n\n"
        "Bei <Umschalt + TAB> : das letzte Event am nächstliegenden, vorherigen Tag, der sichtbare Events "
        "enthält.\n"_w1252,
        640, 480, "    OK    ", {}, true, false, "Diesen Hinweis nicht mehr zeigen", CfgVars::doShowTabHint, false, 0);
}

// Scrolls the new event into the lower or upper eighth's complement of the view.
void keepTabbedEventVisible(ViewBase& io_owner, FwViewIfc& io_view, Navigation& io_navigation, const Event& i_event,
                            int i_direction)
{
    const int height = io_view.getClientHeight();
    const int line = io_owner.getLineHeight();
    // Keeps the division by the line height below from failing.
    if (line <= 0)
        return;
    // The event's position counts from the top of the whole content, so the scroll position is
    // taken off to get its place in the window.
    const double rowMid = i_event.pos.y + line / 2 - io_view.getVScrollPos();
    // Three quarters of the window in whole lines. With a height of 800 and lines of 20 that is 30
    // lines; scrolling starts once the row's middle is at 700 or lower going forwards, or above
    // 100 going backwards.
    const int lines = static_cast<int>(0.75 * height) / line;
    const bool isBelow = i_direction > 0 && rowMid >= 0.875 * height;
    const bool isAbove = i_direction < 0 && rowMid < 0.125 * height;
    if (!isBelow && !isAbove)
        return;
    for (int i = 0; i < lines; ++i)
        io_navigation.scrollView(isBelow ? SB_LINEDOWN : SB_LINEUP, 1, false, false, nullDate);
}

}  // namespace

bool isCalendarLoaded()
{
    return areEventArraysLoaded.load();
}

bool isCalendarView()
{
    return CfgVars::actView == CfgVars::calViewNum;
}

bool isListView()
{
    return CfgVars::actView == CfgVars::listViewNum;
}

void tabToNextEvent(ViewBase& io_owner, FwViewIfc& io_view, Navigation& io_navigation, int i_direction)
{
    DocBase* doc = io_owner.getCurrentDoc();
    SelEvtList& selection = *io_owner.getSelectionList();
    if (doc == nullptr)
        return;
    const unsigned selected = selection.getCount();
    // A set markedDate means a second day is selected, which gives no clear start.
    const bool isDayStart = selected == 0 && !doc->curDate.isNullDate() && doc->markedDate.isNullDate();
    if (selected != 1 && !isDayStart) {
        showTabHint();
        return;
    }
    // A copy, since the old position and date are still needed after the selection has been
    // cleared.
    const Event old = selected == 1 ? selection.getFirst() : emptyEvent;
    Event& next = selected == 1 ? doc->findNextShownEvent(old.guiIdx, i_direction)
                                : doc->findShownEventNearDate(doc->curDate, i_direction);
    // The search returns a reference, so finding nothing shows in the event's type or null date.
    // The old selection then stays as it was.
    if (next.evType == INVALID_ETYPE || next.startDate.isNullDate())
        return;
    if (selected == 1)
        io_owner.invalidateEventArea(old.pos, 0, false, nullptr);
    io_owner.clearSelectionState();
    selection.add(&next);
    io_owner.countMarkOp();
    io_owner.invalidateEventArea(next.pos, 0, false, &next);
    io_owner.moveCurrentDateToEvent(next);
    if (navPaneView != nullptr)
        navPaneView->setCalCtrlSel(next.startDate);
    keepTabbedEventVisible(io_owner, io_view, io_navigation, next, i_direction);
    // Only a step to another day needs the pane refreshed; the null test leaves out an old event
    // without a date.
    if (!old.startDate.isNullDate() && old.startDate != next.startDate)
        io_owner.requestNavPaneRefresh(platform::clock().monotonicMs());
    io_owner.clearStatusModeText();
}

}  // namespace navsteps

/*
 * Takes a key press through a fixed sequence: drop it if the views are not ready or a held key
 * repeats too soon, record the key and its modifiers, filter it for the cloud list, then run the
 * first table row that fits. The row's action gets this handler and may ask it for a full redraw,
 * no status update or a wait before the next repeat. Escape ends in returnToLastView, which may
 * ask first and then leaves a special list or discards the selection.
 */
#include "navigation/KeyHdlr.h"

#include "cloud/CloudCatalogClicks.h"
#include "cloud/CloudDisconnect.h"
#include "event/SelEvtList.h"
#include "foundation/MainFrameWnd.h"
#include "foundation/SettingsChangeFlags.h"
#include "navigation/FindCommands.h"
#include "navigation/FindState.h"
#include "navigation/KeyTable.h"
#include "navigation/Navigation.h"
#include "navigation/NavigationState.h"
#include "navigation/StatusLine.h"
#include "platform/Clock.h"
#include "render/DocList.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/CommandActions.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"
#include "views/VirtualKeys.h"

#include <algorithm>

namespace {


KeyHdlr::CommandRunner& commandRunner()
{
    static KeyHdlr::CommandRunner runner = [](int i_id) { dispatchCommand(i_id); };
    return runner;
}

// Releasing one of these ends what the recorded modifiers were held for.
bool releaseClearsModifiers(int i_keyCode)
{
    switch (i_keyCode) {
    case VK_RETURN:
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_ESCAPE:
    case VK_F1:
    case VK_F2:
        return true;
    default:
        // F3 is the one key from F1 to F12 whose release leaves the recorded modifiers as they
        // are.
        return i_keyCode >= VK_F4 && i_keyCode <= VK_F12;
    }
}

bool isPagingKey(int i_keyCode)
{
    return i_keyCode == VK_PRIOR || i_keyCode == VK_NEXT || i_keyCode == VK_UP || i_keyCode == VK_DOWN;
}

// The table's order decides: the first row whose key, modifiers and condition all fit wins, so a
// row whose condition fails lets a later one for the same key take the press. Null when none fits.
const keytable::KeyRow* findRow(int i_key, bool i_ctrl, bool i_shift)
{
    for (const keytable::KeyRow& row : keytable::rows()) {
        if (row.key == i_key && keytable::takesModifiers(row, i_ctrl, i_shift) &&
            (row.condition == nullptr || row.condition()))
            return &row;
    }
    return nullptr;
}

// The page keys move the remembered calendar date along by a page of rows.
void movePagedCalendarDate(int i_keyCode)
{
    if (activeViewController == nullptr || (i_keyCode != VK_PRIOR && i_keyCode != VK_NEXT))
        return;
    CDate date = activeViewController->getRememberedCalDate();
    if (date.isNullDate())
        return;
    // Read after the row's action has run, so the step follows the rows visible now: with 30 of
    // them, Page Down adds 30 days and Page Up takes off 30.
    const int rows = activeViewController->getNavigation().getVisibleRowCount();
    date.addDays(i_keyCode == VK_NEXT ? rows : -rows);
    activeViewController->rememberCalendarDate(date);
}

}  // namespace

KeyHdlr::KeyHdlr(ViewBase& i_owner, FwViewIfc& i_viewIfc) : owner(i_owner), viewIfc(i_viewIfc) {}

KeyHdlr::CommandRunner KeyHdlr::setCommandRunner(CommandRunner i_runner)
{
    return std::exchange(commandRunner(), std::move(i_runner));
}

void KeyHdlr::runCommand(int i_commandId)
{
    commandRunner()(i_commandId);
}

void KeyHdlr::paceNextRepeat(int i_delayMs)
{
    // A step at 5000 ms with a delay of 40 lets repeats through from 5040 on; a negative delay
    // counts as 0.
    repeatDueMs = platform::clock().monotonicMs() + std::max(0, i_delayMs);
}

bool KeyHdlr::isRepeatDue(unsigned i_flags) const
{
    return (i_flags & KF_REPEAT) == 0 || platform::clock().monotonicMs() >= repeatDueMs;
}

void KeyHdlr::onKeyDown(int i_keyCode, int, unsigned i_flags)
{
    if (!viewsReady.load() || !isRepeatDue(i_flags))
        return;
    lastVirtualKey = i_keyCode;
    repeatedPress = (i_flags & KF_REPEAT) != 0;
    // The modifiers as they are held at this press, not only added to the record: a release the
    // view missed while a dialog had the keyboard must not make Ctrl+G the birthdays' Ctrl+Shift+G.
    takeHeldModifiers(i_flags);
    if (isPagingKey(i_keyCode))
        pagingKeyReleased = false;
    // A key stopped here has still been recorded, modifiers included, but gets no action, redraw
    // or status update.
    if (isCloudFileListMode && !isKeyAllowedInCloudList(i_keyCode))
        return;
    const keytable::KeyRow* row = findRow(keytable::tableKeyOf(i_keyCode), isCtrlDown, isShiftDown);
    // Requests hold for one press: cleared before the action, which may set them, and read after
    // it.
    fullRedrawRequested = false;
    statusUpdateSkipped = false;
    if (row != nullptr) {
        if (row->clear == keytable::FlagClear::before)
            clearModifiers();
        row->action(*this);
        // Tested after the action, which could still read the modifiers; they stay recorded when
        // the row asks for a main frame and there is none.
        const bool clears = row->clear == keytable::FlagClear::yes ||
                            (row->clear == keytable::FlagClear::yesWithMainFrame && mainFrameWnd != nullptr);
        if (clears)
            clearModifiers();
    }
    movePagedCalendarDate(i_keyCode);
    if (fullRedrawRequested)
        viewIfc.invalidateAllAndUpdate(false);
    if (!statusUpdateSkipped)
        updateStatusLine(false);
}

void KeyHdlr::onKeyUp(int i_keyCode, int, unsigned)
{
    // Letting go of either Ctrl or Shift clears both; the next key-down records afresh what is
    // still held.
    if (releaseClearsModifiers(i_keyCode))
        clearModifiers();
    if (isPagingKey(i_keyCode))
        pagingKeyReleased = true;
}

void KeyHdlr::takeHeldModifiers(unsigned i_flags)
{
    isShiftDown = (i_flags & MK_SHIFT) != 0;
    isCtrlDown = (i_flags & MK_CONTROL) != 0;
}

void KeyHdlr::clearModifiers()
{
    isCtrlDown = false;
    isShiftDown = false;
}

bool KeyHdlr::isKeyAllowedInCloudList(int i_keyCode) const
{
    switch (i_keyCode) {
    case VK_BACK:
    case VK_TAB:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_ADD:
    case VK_SUBTRACT:
    case VK_OEM_PLUS:
    case VK_OEM_MINUS:
    case VK_ESCAPE:
    case '0':
        return true;
    case 'I':
    case 'M':
        // With Ctrl or Shift alone these letters are stopped: Ctrl+Shift+M passes, Ctrl+M does
        // not.
        return (isCtrlDown && isShiftDown) || (!isCtrlDown && !isShiftDown && CfgVars::enablePureLetterShortcuts);
    default:
        return false;
    }
}

// The list's own rows give its height only once it has drawn them again.
void KeyHdlr::returnToListPosition()
{
    if (listDoc != nullptr)
        listDoc->scrollToYPosAfterNextDraw(CfgVars::lastYPosListView);
    owner.refreshAfterChange(static_cast<int>(NavStep::none), 0, false, false, -1, false);
}

void KeyHdlr::returnToLastView()
{
    SelEvtList& selection = *owner.getSelectionList();
    const int numSelected = static_cast<int>(selection.getCount());
    bool accepted = false;
    if (CfgVars::doConfirmUnselect) {
        // From the limit on, the threshold 0 is met by any count, so the question comes even
        // without marks. With a limit of 10, 12 selected events ask at once, while 3 ask only
        // after at least one mark or unmark step.
        const int threshold = numSelected >= CfgVars::numConfirmLimitUnselect ? 0 : 1;
        if (owner.getMarkOpCount() >= threshold || owner.getUnmarkOpCount() >= threshold) {
            if (!confirmDiscardSelection(numSelected, owner.getMarkOpCount(), owner.getUnmarkOpCount()))
                return;
            accepted = true;
        }
    }
    owner.resetFindState();
    if (owner.isStatusModeTextOn())
        owner.updateStatusLineClearingModeText(true);
    findLastHitDate = nullDate;
    DocBase* doc = owner.getCurrentDoc();
    // Kept, because the flag is cleared below before the last steps need it.
    const bool wasCloudList = isCloudFileListMode;
    if (isSpecialListShown() && CfgVars::actView == CfgVars::listViewNum) {
        // Leaving the cloud list ends its connection, even when the list stays for the selection.
        if (wasCloudList)
            cloudDisconnect();
        // A confirmed discard empties the selection but stays in the list; leaving it takes
        // another Escape.
        if (accepted) {
            owner.clearSelectionState();
            if (doc != nullptr) {
                doc->clearSelection();
                doc->clearAllSelectionFlags();
            }
            owner.refreshAfterChange(static_cast<int>(NavStep::none), 0, false, false, -1, false);
            return;
        }
        if (wasCloudList)
            leaveCloudListMode();
        isSearchResultListMode = false;
        isLastImportListMode = false;
        isCloudFileListMode = false;
        owner.resetFindState();
        if (savedActView == CfgVars::calViewNum)
            owner.switchToCalendarView(true, false);
        else if (CfgVars::doMoveToToday)
            owner.refreshAfterChange(static_cast<int>(NavStep::scrollToToday), 0, false, false, -1, false);
        else
            returnToListPosition();
    } else {
        owner.clearSelectionState();
        if (doc != nullptr) {
            doc->clearSelection();
            doc->clearAllSelectionFlags();
        }
        viewIfc.invalidateAllAndUpdate(false);
    }
    if (wasCloudList)
        markSettingsChanged();
    // Needs its own redraw, as those above ran with the mark still on.
    if (isJumpMarkOn) {
        isJumpMarkOn = false;
        viewIfc.invalidateAllAndUpdate(false);
    }
    // Events still selected need no redraw of their own here: every road above refreshed the view.
    owner.syncCurrentDateWithNavPane();
}

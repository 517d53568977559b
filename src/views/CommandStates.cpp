/*
 * Decides from a CommandStateRecord, a snapshot of the program's state, whether a numbered action
 * is enabled and how its check mark stands. The functions keep no state of their own and change
 * nothing in the record. getActionCheckState passes the number on to one of two functions by its
 * range, while isActionPossible answers a plain yes or no from rules of its own. A changed
 * condition may therefore have to be entered in both places.
 */
#include "views/CommandStates.h"
#include "settings/CfgVars.h"

#include <array>

namespace {


ActionCheckState enabledWith(bool i_enable, int i_check)
{
    return {i_enable, i_check};
}

int checkOf(bool i_on)
{
    return i_on ? 1 : 0;
}

// The part-event jumps of a series: one selected occurrence outside the special lists.
bool isSeriesPartSelected(const CommandStateRecord& i_state)
{
    // firstSelectedType is read only once the count is known to be 1, so its value plays no part
    // for an empty or larger selection.
    return i_state.selectedCount == 1 && !i_state.isSearchResultListShown && !i_state.isLastImportListShown &&
           i_state.firstSelectedType == SERIAL_ETYPE;
}

bool isNavPaneShownInCalendar(const CommandStateRecord& i_state)
{
    return i_state.actView == CfgVars::calViewNum && i_state.doShowCalCtrlBar;
}

// The months 1, 2, 3, 6 and 12 of actions 32-36.
ActionCheckState navPaneMonthsState(const CommandStateRecord& i_state, int i_action)
{
    constexpr std::array<int, 5> months{1, 2, 3, 6, 12};
    // With navPaneMonths 3 the match is at index 2: action 34 (34 - 32 = 2) gets check 1 and the
    // other four get 0. A month count outside the list, such as 4, or a missing pane leaves 2 for
    // all five actions. The order of months must follow the action numbers.
    int check = 2;
    if (i_state.hasNavPane) {
        for (std::size_t i = 0; i < months.size(); ++i) {
            if (months[i] == i_state.navPaneMonths)
                check = checkOf(static_cast<int>(i) == i_action - 32);
        }
    }
    return enabledWith(isNavPaneShownInCalendar(i_state), check);
}

// The frame colour schemes of actions 82-89 by their command ids.
constexpr std::array<int, 8> frameSchemeIds{218, 216, 215, 217, 208, 209, 210, 219};

bool isFrameSchemeChoosable(const CommandStateRecord& i_state)
{
    return !i_state.doAdaptAppLookToViewLook || i_state.doAllowManualAppLookAdjustInAutoMode;
}

// Actions 1-43: the view, the display switches, the list intervals and the navigation pane.
ActionCheckState displayState(const CommandStateRecord& i_state, int i_action)
{
    const CommandStateRecord& s = i_state;
    const bool loaded = s.isDataFileLoaded;
    const bool listLoaded = loaded && s.actView == CfgVars::listViewNum;
    switch (i_action) {
    case 1: return enabledWith(loaded, checkOf(s.actViewCateg == 1));
    case 2: return enabledWith(loaded, checkOf(s.actViewCateg == 2));
    case 3: return enabledWith(loaded, checkOf(s.doShowBirth));
    case 4: return enabledWith(loaded, checkOf(s.doShowNormalApp));
    case 5: return enabledWith(loaded, checkOf(s.doShowSerApp));
    case 7: {
        const bool enable = loaded && s.actView != CfgVars::listViewNum;
        return enabledWith(enable, enable ? checkOf(s.doShowSunTimes) : 2);
    }
    case 8: return enabledWith(loaded, checkOf(s.doShowHolidays));
    case 9: return enabledWith(loaded, checkOf(s.doShowSummerTimes));
    case 10: return enabledWith(loaded, checkOf(s.doShowSpanDurations));
    case 11: return enabledWith(true, checkOf(s.isCloudFileListShown));
    case 12: return enabledWith(loaded, checkOf(s.doShowGreyedOutEvts));
    case 13: return enabledWith(loaded, checkOf(s.doShowHiddenAlso));
    case 14: return enabledWith(loaded, checkOf(s.doShowHiddenOnly));
    case 15: return enabledWith(loaded, checkOf(s.doMarkMarkedEvts));
    case 16: return enabledWith(s.hasImportedSinceStart, 2);
    case 17: return enabledWith(loaded, checkOf(s.isSearchResultListShown || s.viewSearchActive));
    case 21: return enabledWith(listLoaded, listLoaded ? checkOf(!s.doShowWholeYear) : 2);
    case 22: return enabledWith(listLoaded, checkOf(s.doShowWholeYear));
    case 23: return enabledWith(listLoaded, checkOf(!s.doShowWholeYear));
    case 24: return enabledWith(loaded && s.actView == CfgVars::calViewNum, 2);
    case 25: return enabledWith(isSeriesPartSelected(s) && s.actView != CfgVars::listViewNum, 2);
    case 26: return enabledWith(isSeriesPartSelected(s), 2);
    case 28: return enabledWith(listLoaded && !s.doShowWholeYear, 0);
    case 29:
    case 30: return enabledWith(loaded && s.actView == CfgVars::calViewNum, 2);
    case 31: return enabledWith(true, checkOf(s.doShowCalCtrlBar));
    case 32:
    case 33:
    case 34:
    case 35:
    case 36: return navPaneMonthsState(s, i_action);
    case 37: {
        // The enabled state starts out unset and is filled in only when there is a pane, whose
        // month count it depends on. Given a shown pane in the calendar view, 3 months disable the
        // action and 6 to 12 enable it.
        ActionCheckState state{std::nullopt, checkOf(s.doAllowUnusualNumCals)};
        if (s.hasNavPane)
            state.enable = isNavPaneShownInCalendar(s) && s.navPaneMonths >= 6 && s.navPaneMonths <= 12;
        return state;
    }
    case 38: return enabledWith(isNavPaneShownInCalendar(s) && loaded, 2);
    // Actions 39 and 40 stop at the two ends of the font size: 39 needs a size below
    // navPaneAutoFontSize, 40 one above 11. With an automatic size of 16, a size of 11 allows only
    // 39, 16 only 40, and 12 both.
    case 39:
        return enabledWith(loaded && isNavPaneShownInCalendar(s) && s.calCtrlFontSizeUserSpec < s.navPaneAutoFontSize,
                           2);
    case 40: return enabledWith(loaded && isNavPaneShownInCalendar(s) && s.calCtrlFontSizeUserSpec > 11, 2);
    case 41: return enabledWith(loaded, checkOf(s.isFilterActive));
    case 42: return enabledWith(loaded, 0);
    case 43: return enabledWith(s.actViewCateg == 2, checkOf(!s.isRelIvalListScreen));
    default: return {};
    }
}

// Actions 44-97: the selected events, printing, jumps, colour themes and the date history.
ActionCheckState eventAndLookState(const CommandStateRecord& i_state, int i_action)
{
    const CommandStateRecord& s = i_state;
    const bool loaded = s.isDataFileLoaded;
    // These actions work on one or more selected events. The ranges leave out 44, which needs
    // exactly one event, and 47, which looks at the clipboard. isActionPossible repeats this list,
    // so a change here belongs there too.
    if (i_action == 45 || i_action == 46 || (i_action >= 48 && i_action <= 55) || (i_action >= 59 && i_action <= 61))
        return enabledWith(loaded && s.selectedCount >= 1, 0);
    if (i_action >= 70 && i_action <= 81)
        return enabledWith(true, checkOf(s.viewLook == i_action - 70));
    // The range test keeps the index within the eight entries. Action 84 has index 84 - 82 = 2 and
    // is checked while appLook is 215.
    if (i_action >= 82 && i_action <= 89)
        return enabledWith(isFrameSchemeChoosable(s),
                           checkOf(s.appLook == frameSchemeIds[static_cast<std::size_t>(i_action - 82)]));
    switch (i_action) {
    case 44: return enabledWith(s.selectedCount == 1, 2);
    case 47: return enabledWith(s.clipboardCount >= 1, 2);
    case 56: return enabledWith(loaded, 0);
    case 62: return enabledWith(s.hasImportedSinceStart, s.hasImportedSinceStart ? checkOf(s.highlightLastImported) : 0);
    case 63:
    case 64: return enabledWith(loaded, checkOf(s.isPrinting));
    case 66:
    case 68:
    case 69: return enabledWith(loaded, 2);
    case 67: return enabledWith(s.actView == CfgVars::listViewNum && s.selectedCount == 1, 2);
    case 90:
    case 91: return enabledWith(isFrameSchemeChoosable(s), 2);
    case 92:
    case 93:
    case 94:
    case 95:
    case 96: return enabledWith(s.actViewCateg == 1 && loaded, 2);
    case 97: return enabledWith(loaded, checkOf(s.doAutoStoreToDateHistory));
    default: return {};
    }
}

}  // namespace

ActionCheckState getActionCheckState(const CommandStateRecord& i_state, int i_action)
{
    // A new action needs its case on the right side of this border, 43 or below in displayState
    // and above it in eventAndLookState; otherwise it ends in a default branch.
    return i_action <= 43 ? displayState(i_state, i_action) : eventAndLookState(i_state, i_action);
}

// Nothing is possible without a loaded file, although getActionCheckState enables some actions,
// such as 11 and 31, without one. A number with no rule here is refused.
bool isActionPossible(const CommandStateRecord& i_state, int i_action)
{
    const CommandStateRecord& s = i_state;
    if (!s.isDataFileLoaded)
        return false;
    constexpr int lastImportListCommand = 33265;
    if (i_action == lastImportListCommand)
        return s.hasImportedSinceStart;
    if (i_action == 45 || i_action == 46 || (i_action >= 48 && i_action <= 55) || (i_action >= 59 && i_action <= 61))
        return s.selectedCount >= 1;
    switch (i_action) {
    case 0:
    case 13:
    case 66: return true;
    // Actions 18 to 20 have a rule only here, as has 57 below; getActionCheckState returns its
    // default state for them.
    case 18:
    case 19:
    case 20: return s.scratchEventType != INVALID_ETYPE || s.selectedCount >= 1;
    case 24: return s.actView != CfgVars::listViewNum;
    case 25: return isSeriesPartSelected(s) && s.actView != CfgVars::listViewNum;
    case 26: return isSeriesPartSelected(s);
    case 44: return s.selectedCount == 1;
    case 47: return s.clipboardCount >= 1;
    case 57: return s.actView != CfgVars::calViewNum && s.selectedCount == 1;
    case 62: return s.hasImportedSinceStart;
    default: return false;
    }
}

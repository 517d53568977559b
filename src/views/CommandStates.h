#pragma once

#include "event/EventTypes.h"

#include <optional>

// What the enabled state and the check mark of a command depend on, gathered in one record so
// that the rules below read nothing else.
struct CommandStateRecord {
    bool isDataFileLoaded = false;
    int actView = 2;       // 2 calendar, 3 list
    int actViewCateg = 1;  // 1 calendar, 2 event list

    bool doShowBirth = false;
    bool doShowNormalApp = false;
    bool doShowSerApp = false;
    bool doShowSunTimes = false;
    bool doShowHolidays = false;
    bool doShowSummerTimes = false;
    bool doShowSpanDurations = false;
    bool doShowGreyedOutEvts = false;
    bool doShowHiddenAlso = false;
    bool doShowHiddenOnly = false;
    bool doMarkMarkedEvts = false;
    bool doShowWholeYear = false;
    bool isRelIvalListScreen = false;
    bool doShowCalCtrlBar = false;
    bool doAllowUnusualNumCals = false;
    bool isFilterActive = false;
    bool doAutoStoreToDateHistory = false;
    bool doAdaptAppLookToViewLook = false;
    bool doAllowManualAppLookAdjustInAutoMode = false;
    int viewLook = 0;
    int appLook = 0;
    int calCtrlFontSizeUserSpec = 0;

    // The navigation pane: whether it exists, its month count and its automatic font size.
    bool hasNavPane = false;
    int navPaneMonths = 0;
    int navPaneAutoFontSize = 0;

    // The active controller.
    int selectedCount = 0;
    EVT_TYPE firstSelectedType = INVALID_ETYPE;
    EVT_TYPE scratchEventType = INVALID_ETYPE;
    bool viewSearchActive = false;
    bool isPrinting = false;

    // The special lists of the list view.
    bool isSearchResultListShown = false;
    bool isLastImportListShown = false;
    bool isCloudFileListShown = false;

    // The main frame and its bars.
    bool hasMainFrame = false;
    bool isToolBarShown = false;
    bool isStatusBarShown = false;

    bool hasImportedSinceStart = false;
    bool highlightLastImported = false;
    int clipboardCount = 0;
};

// The state a rule gives a command: whether to enable it (nothing: leave it as it is) and its
// check mark, 0 unchecked, 1 checked, 2 leave it as it is.
struct ActionCheckState {
    std::optional<bool> enable;
    int check = 2;

    friend bool operator==(const ActionCheckState&, const ActionCheckState&) = default;
};

// The rule of action number i_action.
ActionCheckState getActionCheckState(const CommandStateRecord& i_state, int i_action);
// The same numbers as a yes/no question, which the view's context menu asks.
bool isActionPossible(const CommandStateRecord& i_state, int i_action);

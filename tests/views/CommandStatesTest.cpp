/*
 * Checks the rules that say for an action number whether its command is enabled and checked, and
 * whether the action is possible. Both questions are put to functions that get a
 * CommandStateRecord, so the tests set up no window or controller. The cases start from one loaded
 * calendar, and copies of it change the few fields a rule depends on; a table then pairs state and
 * action with the expected answers. A second test goes through the numbers of the view themes and
 * frame looks.
 */
#include "views/CommandStates.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// A calendar loaded in the calendar view with the navigation pane of 3 months shown, nothing
// selected.
CommandStateRecord loadedCalendar()
{
    // Fields not set below keep the record's initial values; the cases rely on these to mean no
    // selection, no import and the adaptation switched off.
    CommandStateRecord s;
    s.isDataFileLoaded = true;
    s.actView = 2;
    s.actViewCateg = 1;
    s.doShowCalCtrlBar = true;
    s.hasNavPane = true;
    s.navPaneMonths = 3;
    // The two sizes leave room on both sides: 12 is below the automatic 14, so the font can grow,
    // and above 11, at which it no longer shrinks.
    s.navPaneAutoFontSize = 14;
    s.calCtrlFontSizeUserSpec = 12;
    // Theme 9 belongs to action 79 and look 208 to action 86, the numbers that the cases below
    // expect to be checked.
    s.viewLook = 9;
    s.appLook = 208;
    return s;
}

// Takes the record by value, so the caller's state stays as it was. The view number and its
// category are changed together to keep the record consistent.
CommandStateRecord inListView(CommandStateRecord s)
{
    s.actView = 3;
    s.actViewCateg = 2;
    return s;
}

CommandStateRecord withSelection(CommandStateRecord s, int i_count, EVT_TYPE i_firstType)
{
    s.selectedCount = i_count;
    s.firstSelectedType = i_firstType;
    return s;
}

struct StateCase {
    std::string name;
    CommandStateRecord state;
    // The numbering is that of the rules, not of the menu commands; one row passes a command id,
    // 33265, instead.
    int action;
    // The first part may also be empty, as in "no pane: other counts untouched", where the rule
    // neither enables nor disables the command.
    ActionCheckState expected;
    std::optional<bool> possible;  // isActionPossible, where the case asks it
};

// Check values are 1 for checked and 0 for unchecked; 2 leaves the mark as it is. The sun times
// show this: switched on and then seen in the list view, the command is disabled but its mark is
// not cleared.
constexpr int leave = 2;

ActionCheckState enabled(int i_check)
{
    return {true, i_check};
}

ActionCheckState disabled(int i_check)
{
    return {false, i_check};
}

std::vector<StateCase> stateCases()
{
    // The variants below are copies with a few fields changed, so a row that expects something
    // else than its calendar counterpart points to those fields.
    const CommandStateRecord calendar = loadedCalendar();
    CommandStateRecord none = calendar;
    // The other fields stay as loaded, so the view, pane and theme rows without a file still find
    // view 2, three months and theme 9.
    none.isDataFileLoaded = false;
    const CommandStateRecord list = inListView(calendar);
    CommandStateRecord sunTimesOn = calendar;
    sunTimesOn.doShowSunTimes = true;
    // Carries the switched-on sun times into the list view, to tell a mark left alone from a mark
    // set to 0.
    const CommandStateRecord sunTimesOnInList = inListView(sunTimesOn);
    const CommandStateRecord oneNormal = withSelection(calendar, 1, NORMAL_ETYPE);
    const CommandStateRecord oneSeries = withSelection(calendar, 1, SERIAL_ETYPE);
    const CommandStateRecord oneSeriesInList = withSelection(list, 1, SERIAL_ETYPE);
    // Built on the list view, where 26 is allowed for an occurrence; the import variant is built
    // on the calendar view, where 25 is. The special list is thus the reason for the refusal.
    CommandStateRecord oneSeriesInSearch = oneSeriesInList;
    oneSeriesInSearch.isSearchResultListShown = true;
    CommandStateRecord oneSeriesInImport = oneSeries;
    oneSeriesInImport.isLastImportListShown = true;
    const CommandStateRecord two = withSelection(calendar, 2, NORMAL_ETYPE);
    CommandStateRecord sixMonths = calendar;
    sixMonths.navPaneMonths = 6;
    sixMonths.doAllowUnusualNumCals = true;
    CommandStateRecord threeMonthsUnusual = calendar;
    // The same flag as in sixMonths but with three months, so the different result for 37,
    // disabled instead of enabled, comes from the month count.
    threeMonthsUnusual.doAllowUnusualNumCals = true;
    CommandStateRecord noPane = calendar;
    noPane.hasNavPane = false;
    CommandStateRecord fontAtAuto = calendar;
    // Equal to navPaneAutoFontSize, the bound itself: at 14 the font no longer grows.
    fontAtAuto.calCtrlFontSizeUserSpec = 14;
    CommandStateRecord fontAt11 = calendar;
    fontAt11.calCtrlFontSizeUserSpec = 11;
    CommandStateRecord adaptOn = calendar;
    adaptOn.doAdaptAppLookToViewLook = true;
    CommandStateRecord adaptOnManual = adaptOn;
    adaptOnManual.doAllowManualAppLookAdjustInAutoMode = true;
    CommandStateRecord printing = calendar;
    printing.isPrinting = true;
    // Built on the state without a file: a filled clipboard is enough to enable paste there,
    // though isActionPossible still says no.
    CommandStateRecord clipboard = none;
    clipboard.clipboardCount = 1;
    CommandStateRecord imported = calendar;
    imported.hasImportedSinceStart = true;
    imported.highlightLastImported = true;
    CommandStateRecord cloudList = none;
    cloudList.isCloudFileListShown = true;
    CommandStateRecord wholeYearList = list;
    wholeYearList.doShowWholeYear = true;
    CommandStateRecord relativeList = list;
    relativeList.isRelIvalListScreen = true;
    CommandStateRecord searching = calendar;
    searching.viewSearchActive = true;
    CommandStateRecord scratchValid = calendar;
    scratchValid.scratchEventType = NORMAL_ETYPE;

    // The two functions are asked separately because their answers can differ: for one event in
    // the list view, action 67 is enabled but not possible, while 57 is possible and has an empty
    // check state.
    return {
        // No calendar loaded: the file's commands are off, the pane, themes and cloud stay on.
        {"no file: calendar view", none, 1, disabled(1), false},
        {"no file: birthdays", none, 3, disabled(0), std::nullopt},
        {"no file: cut", withSelection(none, 1, NORMAL_ETYPE), 45, disabled(0), false},
        {"no file: about is not possible", none, 0, {}, false},
        {"no file: cloud import", cloudList, 11, enabled(1), std::nullopt},
        {"no file: pane shown", none, 31, enabled(1), std::nullopt},
        {"no file: pane months", none, 34, enabled(1), std::nullopt},
        {"no file: a theme", none, 79, enabled(1), std::nullopt},
        {"no file: paste with a clipboard", clipboard, 47, enabled(leave), false},
        // The two views.
        {"calendar checks the calendar", calendar, 1, enabled(1), std::nullopt},
        {"calendar unchecks the list", calendar, 2, enabled(0), std::nullopt},
        {"list checks the list", list, 2, enabled(1), std::nullopt},
        {"sun times in the calendar", sunTimesOn, 7, enabled(1), std::nullopt},
        {"sun times in the list keep their mark", sunTimesOnInList, 7, disabled(leave), std::nullopt},
        {"year jumps in the calendar", calendar, 24, enabled(leave), true},
        {"year jumps in the list", list, 24, disabled(leave), false},
        {"event gap in the list", list, 29, disabled(leave), std::nullopt},
        {"list interval toggle in the calendar", calendar, 21, disabled(leave), std::nullopt},
        {"list interval toggle in the list", list, 21, enabled(1), std::nullopt},
        {"whole year in the list", wholeYearList, 22, enabled(1), std::nullopt},
        {"custom interval beside the whole year", wholeYearList, 23, enabled(0), std::nullopt},
        {"setting the interval needs no whole year", wholeYearList, 28, disabled(0), std::nullopt},
        {"absolute interval checked", list, 43, enabled(1), std::nullopt},
        {"relative interval unchecked", relativeList, 43, enabled(0), std::nullopt},
        {"absolute interval outside the list", calendar, 43, disabled(1), std::nullopt},
        {"search in the view while a hit is marked", searching, 17, enabled(1), std::nullopt},
        // One and two selected events.
        {"one event: edit", oneNormal, 44, enabled(leave), true},
        {"two events: no edit", two, 44, disabled(leave), false},
        {"two events: copy shows unchecked", two, 46, enabled(0), true},
        {"two events: delete", two, 48, enabled(0), true},
        {"two events: yellow and bold", two, 49, enabled(0), true},
        {"two events: export selected", two, 55, enabled(0), true},
        {"two events: reminder toggle", two, 61, enabled(0), true},
        {"two events: no part-event jump", two, 25, disabled(leave), false},
        {"nothing selected: no delete", calendar, 48, disabled(0), false},
        // A series occurrence in both views and in the special lists.
        {"normal event: no part-event jump", oneNormal, 25, disabled(leave), false},
        {"occurrence in the calendar: part-event jump", oneSeries, 25, enabled(leave), true},
        {"occurrence in the calendar: part number", oneSeries, 26, enabled(leave), true},
        {"occurrence in the list: no part-event jump", oneSeriesInList, 25, disabled(leave), false},
        {"occurrence in the list: part number", oneSeriesInList, 26, enabled(leave), true},
        {"occurrence in a search result", oneSeriesInSearch, 26, disabled(leave), false},
        {"occurrence in the last import", oneSeriesInImport, 25, disabled(leave), false},
        {"one event in the list: to the calendar", withSelection(list, 1, NORMAL_ETYPE), 67, enabled(leave), false},
        {"one event in the list: possible 57", withSelection(list, 1, NORMAL_ETYPE), 57, {}, true},
        {"one event in the calendar: to the calendar", oneNormal, 67, disabled(leave), std::nullopt},
        {"one event in the calendar: possible 57", oneNormal, 57, {}, false},
        // The navigation pane's months 6 and 3 and its font bounds.
        {"six months checks six", sixMonths, 35, enabled(1), std::nullopt},
        {"six months unchecks three", sixMonths, 34, enabled(0), std::nullopt},
        {"six months allows other counts", sixMonths, 37, enabled(1), std::nullopt},
        {"three months: other counts off but shown", threeMonthsUnusual, 37, disabled(1), std::nullopt},
        {"no pane: months untouched", noPane, 34, enabled(leave), std::nullopt},
        {"no pane: other counts untouched", noPane, 37, {std::nullopt, 0}, std::nullopt},
        {"pane in the list view", list, 32, disabled(0), std::nullopt},
        {"pane font below the automatic size grows", calendar, 39, enabled(leave), std::nullopt},
        {"pane font at the automatic size", fontAtAuto, 39, disabled(leave), std::nullopt},
        {"pane font 12 shrinks", calendar, 40, enabled(leave), std::nullopt},
        {"pane font 11 does not", fontAt11, 40, disabled(leave), std::nullopt},
        // The frame's looks with and without the adaptation to the theme.
        {"adaptation off: a look", calendar, 86, enabled(1), std::nullopt},
        {"adaptation on: look disabled, still checked", adaptOn, 86, disabled(1), std::nullopt},
        {"adaptation on: another look", adaptOn, 82, disabled(0), std::nullopt},
        {"adaptation on: next look", adaptOn, 90, disabled(leave), std::nullopt},
        {"adaptation on with manual looks", adaptOnManual, 91, enabled(leave), std::nullopt},
        // Printing.
        {"printing checks print", printing, 63, enabled(1), std::nullopt},
        {"printing checks the preview", printing, 64, enabled(1), std::nullopt},
        {"not printing", calendar, 63, enabled(0), std::nullopt},
        // The last import.
        {"imported: orange mark", imported, 62, enabled(1), true},
        {"not imported: orange mark", calendar, 62, disabled(0), false},
        {"imported: list of the last import", imported, 16, enabled(leave), std::nullopt},
        {"imported: possible by command id", imported, 33265, {}, true},
        // The search of a marked event and the numbers without a rule.
        {"search next without a working event", calendar, 18, {}, false},
        {"search next with a working event", scratchValid, 18, {}, true},
        {"no rule of its own", calendar, 6, {}, false},
        {"date history in the calendar", calendar, 92, enabled(leave), false},
        {"date history in the list", list, 96, disabled(leave), std::nullopt},
        {"hidden events possible", calendar, 13, enabled(0), true},
        {"today possible", calendar, 66, enabled(leave), true},
    };
}

TEST(CommandStatesTest, TheRulesOfEachActionNumber)
{
    for (const StateCase& c : stateCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getActionCheckState(c.state, c.action), c.expected);
        // An empty value means that the row does not ask isActionPossible; it is not the same as
        // false.
        if (c.possible) {
            EXPECT_EQ(isActionPossible(c.state, c.action), *c.possible);
        }
    }
}

TEST(CommandStatesTest, ExactlyOneViewThemeIsCheckedAndTheLookOfTheFrameFollowsItsId)
{
    CommandStateRecord s = loadedCalendar();
    for (int look = 0; look < 12; ++look) {
        s.viewLook = look;
        int checked = 0;
        // The sum is 1 when one of the twelve actions is checked and the rest give 0; a mark left
        // alone would add 2 and fail as well.
        for (int action = 70; action <= 81; ++action)
            checked += getActionCheckState(s, action).check;
        EXPECT_EQ(checked, 1) << look;
        EXPECT_EQ(getActionCheckState(s, 70 + look).check, 1);
    }
    // Listed in the order of the actions, not by number: position 0 is look 218 at action 82,
    // position 4 is 208 at 86, position 7 is 219 at 89.
    const int schemeIds[] = {218, 216, 215, 217, 208, 209, 210, 219};
    for (int i = 0; i < 8; ++i) {
        s.appLook = schemeIds[i];
        for (int action = 82; action <= 89; ++action)
            EXPECT_EQ(getActionCheckState(s, action).check, action == 82 + i ? 1 : 0) << schemeIds[i];
    }
}

}  // namespace

#pragma once

class CDate;
class FwViewIfc;
class Navigation;
class ViewBase;

// Small steps shared by the navigation's commands, scrolling and keys.
namespace navsteps {

// Where a jump puts its day: this fraction of the window's height from the top.
inline constexpr float jumpFraction = 0.3f;

// A calendar file is loaded and its arrays are built.
bool isCalendarLoaded();
// The calendar view (CfgVars::actView 2) and the list view (3) are shown.
bool isCalendarView();
bool isListView();
// i_start moved by i_amount units (DATE_UNIT): days, weeks, months (a day the month lacks becomes
// its last day) or years; any other unit gives the start itself.
CDate relativeTargetDate(const CDate& i_start, int i_amount, int i_unit);
// The Tab step of Navigation::tabToEvent, after its pacing.
void tabToNextEvent(ViewBase& io_owner, FwViewIfc& io_view, Navigation& io_navigation, int i_direction);

}  // namespace navsteps

#pragma once

#include <functional>

// What the user is told after giving events a highlight style that the view does not show.

// The hint below is wanted. True at every start, false for the rest of the run once its check
// box is ticked; never stored in the settings file. The reset of all hints sets it again.
extern bool doShowHighlightOffHint;

// The highlight is stored but not drawn, since CfgVars::doMarkMarkedEvts is off. 7: the caller
// switches the option on.
int showHighlightOptionNoEffectHint();
// The event just entered is greyed while greyed events are hidden. 6: the caller shows them.
int askShowGreyedEventsAfterInput();

// After a highlight style was applied to selected events: the hint above while
// CfgVars::doMarkMarkedEvts is off and the hint is wanted, switching the option on as answered.
// True when an option was switched on and the view must redraw.
bool hintHighlightStyleWithoutEffect();
// After the entry dialog changed an event's highlight style: first, when the event is now greyed
// (i_nowGreyed) and greyed events are hidden, the question whether to show them, then the hint
// above. Each option switched on redraws the view at once through i_redrawView.
void hintHighlightStyleInput(bool i_nowGreyed, const std::function<void()>& i_redrawView);

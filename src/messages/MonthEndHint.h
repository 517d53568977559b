#pragma once

// The hint on monthly series whose day some months lack (the 29th to the 31st).

// Shows the hint (switchable: CfgVars::doShowDlgToSerAppsOnEndOfMon). Returns the answer.
int showMonthlySeriesMonthEndHint();
// The recurrence page after its repeat unit was chosen: shows the hint for a monthly series
// (i_monthlyUnit) on a day above 28, while the hint is wanted and not yet shown on this page, which
// io_shownOnPage records.
void offerMonthlySeriesMonthEndHint(bool i_monthlyUnit, int i_day, bool& io_shownOnPage);

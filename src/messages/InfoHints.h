#pragma once

// Explanations behind the info buttons of the option pages, the print dialog, the views, the entry
// dialog and the export.

// How the two-step date history stores and recalls dates.
int showDateHistoryInfo();
// Why the 29th of February is shown in every year by default.
int showFeb29DisplayHint();
// How holidays are coloured by state, and why old years show them in grey: two boxes, the second
// unless the first one ends with 7 or 2. Returns the answer of the last box shown.
int showHolidaysFarPastInfo();
// Whether to switch the quick infos on, and two ways to keep the view calm.
int showQuickInfoInfo();
// The program's black-and-white printing against the printer's grey scale.
int showBlackWhitePrintInfo();
// The event fields UID and EXTUID, and which of them an iCal export writes.
int showUidInfo();

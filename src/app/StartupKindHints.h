#pragma once

// The hints of the start-up about settings that hide events: a text filter, hidden span bars,
// hidden kinds of events, no kind at all. Each may switch the setting back on.
void hintFilterActiveAtStart();
void hintSpanBarsHiddenAtStart();
void hintHiddenEventKindsAtStart();
void hintNoEventKindShownAtStart();

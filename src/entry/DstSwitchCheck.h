#pragma once

class Event;

// Whether the start or the end of i_event falls into the hour that the active zone rule skips when
// summer time begins or passes twice when it ends. Then it explains so in a message box and returns
// true: the caller refuses the input. The caller refreshes the active rule first and skips the
// check in a zone without summer time.
bool checkDstAmbiguousOrDeadTime(const Event& i_event);

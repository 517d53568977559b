#pragma once

class Event;

// Copies every member of the record that is a plain value, as copyDataFrom does: all but the
// texts (uid, extUid, text, location, note, tzid, tzData, tzWallTime), readOrder, isElemCopy, isWrittenToFile,
// isSelected, layoutSlot and serDef. A record moved elsewhere takes these without its texts being
// copied.
void copyEventValues(const Event& i_source, Event& o_target);

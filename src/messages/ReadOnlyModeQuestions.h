#pragma once

#include "messages/KeptCopyCalendar.h"

#include <string>

// The read-only mode: its question for a calendar file whose data format is newer than the program's,
// and its notice, which names why the mode is on.

// Asks how to open such a file and may switch the read-only mode on for it: the read-only button of
// the first box does at once; otherwise a second box insists, and its read-only button does.
void askReadOnlyStartForNewerDataFormat();
// When this user cannot write the calendar file i_calFilePath or its folder: switches the read-only
// mode on for it and tells why and what to do.
void enterReadOnlyModeIfNotWritable(const std::string& i_calFilePath);
// When the calendar file i_calFilePath is missing and its last-state copy i_lastStatePath, which could not be put
// back, could not be kept as a backup either: switches the read-only mode on, so that no save
// replaces the copy, and tells why and what to do.
void enterReadOnlyModeLastStateNotKept(const std::string& i_calFilePath, const std::string& i_lastStatePath);
// When the start's choice between the calendar file i_calFilePath, changed since the last save
// there, and its last-state copy i_lastStatePath failed for want of a backup: the same.
void enterReadOnlyModeLastSavedStateNotKept(const std::string& i_calFilePath, const std::string& i_lastStatePath);
// Before an import or the cloud list: tells that it is not possible in read-only mode, and why.
// Returns 0 without a box when the mode is off, else the answer; the caller then stops either way.
int showReadOnlyModeNotice();
// The same notice whatever the mode, with the reason the mode was last switched on for.
int showReadOnlyModeNoticeBox();
// The events this run could not save into the calendar file i_calFilePath, since another copy took it
// over, are kept as i_keptPath.
void showUnsavedEventsKept(const std::string& i_calFilePath, const std::string& i_keptPath);
// They could not be kept: i_olderCopyPath names the copy an earlier write kept, which lacks what
// was typed since; empty when there is none, and they are lost.
void showUnsavedEventsNotKept(const std::string& i_calFilePath, const std::string& i_olderCopyPath);
// Such a kept copy i_keptPath opened (Datei > Öffnen, or given to the start): whether its events are
// to go into i_calendar.calendar, the calendar file found for it, beside the events there
// (IDYES_MBRESULT), or the copy is to be opened as it is (IDNO_MBRESULT); IDCANCEL_MBRESULT when the
// box was closed. i_otherOpenCalFilePath names the calendar open now (or being opened) when it is
// another.
int askHowToOpenKeptAfterTakeOver(const std::string& i_keptPath, const KeptCopyCalendar& i_calendar,
                                  const std::string& i_otherOpenCalFilePath);
// Such a copy that a run left when it ended without its close, named at a start or an open of its
// calendar: whether its events are to go into i_calendar.calendar (IDYES_MBRESULT) or not
// (IDNO_MBRESULT, not asked again); IDCANCEL_MBRESULT when the box was closed.
int askTakeInKeptCopyLeftUnnamed(const std::string& i_keptPath, const KeptCopyCalendar& i_calendar,
                                 const std::string& i_otherOpenCalFilePath);
// Such a copy for whose events no calendar file is here (i_calendar.calendar empty): whether the copy
// is to be opened as it is (IDNO_MBRESULT, as in the question above) or not (IDYES_MBRESULT, not
// asked again at a start); IDCANCEL_MBRESULT when the box was closed.
int askOpenKeptCopyWithoutItsCalendar(const std::string& i_keptPath, const KeptCopyCalendar& i_calendar);

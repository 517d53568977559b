#pragma once

#include "event/Event.h"
#include "fileformats/ImportNotices.h"

#include <string>
#include <string_view>

// The pieces the iCal import's notices share.

// "Am DD.MM.YYYY: subject:\n", the head of every notice on an imported event.
std::string icalNoticeHead(const Event& i_event);
// The head shortened to 97 characters and "..." when it has 100 or more.
std::string shortIcalNoticeHead(const Event& i_event);
// "Zeile 12: \"subject\": ", the head of a notice on the VEVENT at that line of the file, the
// subject cut to 60 characters.
std::string icalLineNoticeHead(int i_lineNumber, std::string_view i_subject);
// The notice on a VEVENT that the import leaves out, with its line, subject and the reason.
void noteIcalEventLeftOut(int i_lineNumber, std::string_view i_subject, const std::string& i_reason);
// Raises the kind's count by i_countIncrease and adds the notice.
void addIcalImportNotice(ImportNoticeKind i_kind, const std::string& i_notice, int i_countIncrease = 1);

// Gives the event the default lead time of the settings; returns "Default-Vorlaufzeit von 15
// Minuten", the text that tells it.
std::string setDefaultLeadTime(Event& io_event);

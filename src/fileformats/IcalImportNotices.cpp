/*
 * Builds the German notice texts of the iCal import and records them under a notice kind.
 * Recording goes through applyOrHoldIcalReadEffect, so on a thread that holds the effects of its
 * event neither the count nor the text changes until the held effects are applied.
 */
#include "fileformats/IcalImportNotices.h"

#include "event/EventUnitWords.h"
#include "fileformats/IcalReadEffects.h"
#include "foundation/NumConv.h"
#include "foundation/StandIns.h"
#include "foundation/TextEdit.h"
#include "settings/CfgVars.h"

std::string icalNoticeHead(const Event& i_event)
{
    return "Am " + i_event.startDate.getDateStr(4) + ": " + i_event.text + ":\n";
}

std::string shortIcalNoticeHead(const Event& i_event)
{
    std::string head = icalNoticeHead(i_event);
    shortenTo97WithEllipsis(head);
    return head;
}

std::string icalLineNoticeHead(int i_lineNumber, std::string_view i_subject)
{
    constexpr std::size_t maxSubjectLength = 60;
    std::string subject(i_subject);
    // A subject of 60 bytes stays whole; one of 61 keeps at most 57, ending on a whole character,
    // plus "...".
    if (i_subject.size() > maxSubjectLength)
        subject = std::string(headOfWholeChars(i_subject, maxSubjectLength - 3)) + "...";
    return "Zeile " + std::to_string(i_lineNumber) + ": \"" + subject + "\": ";
}

void noteIcalEventLeftOut(int i_lineNumber, std::string_view i_subject, const std::string& i_reason)
{
    addIcalImportNotice(ImportNoticeKind::eventLeftOut, icalLineNoticeHead(i_lineNumber, i_subject) + i_reason);
}

void addIcalImportNotice(ImportNoticeKind i_kind, const std::string& i_notice, int i_countIncrease)
{
    // Captures by value, since a held change runs after the arguments are gone. Count and text
    // share one change and so stay together.
    applyOrHoldIcalReadEffect([i_kind, i_notice, i_countIncrease] {
        getImportNotices(i_kind).count += i_countIncrease;
        appendImportNotice(i_kind, i_notice);
    });
}

std::string setDefaultLeadTime(Event& io_event)
{
    // A setting outside the enum's range falls back to unit 0 before the cast below.
    const int unit = CfgVars::preSpanUnitDefault >= 0 && CfgVars::preSpanUnitDefault < PRESPAN_UNIT_NUM_ELEM ? CfgVars::preSpanUnitDefault : 0;
    io_event.alarmPrespan = CfgVars::alarmPreSpanDefault;
    io_event.prespanUnit = static_cast<PRESPAN_UNIT>(unit);
    return "Default-Vorlaufzeit von " + intToStr(CfgVars::alarmPreSpanDefault) + " " +
           getPrespanUnitText(io_event.prespanUnit, -1, false);
}

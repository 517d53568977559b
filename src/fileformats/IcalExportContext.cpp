/*
 * Fills the export context from a single clock reading, so that minute and seconds belong
 * together, and from the settings and the active zone rule.
 */
#include "fileformats/IcalExportContext.h"

#include "datetime/QorDateTime.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"

IcalExportContext takeIcalExportContext()
{
    const platform::BrokenDownTime utc = platform::clock().utcNow();
    const QorDateTime now(utc.year, utc.month, utc.day, utc.hour, utc.minute);
    IcalExportContext context;
    context.nowUtcNoSec = now.getIcalDateTimeNoSecStr();
    // Always two digits: 7 gives '0' and '7'.
    context.nowUtcSeconds = {static_cast<char>('0' + utc.second / 10 % 10), static_cast<char>('0' + utc.second % 10)};
    context.timeFormat = CfgVars::icalExpTimeFmt;
    context.localZone.setFromActiveRule();
    return context;
}

#include "fileformats/CalendarVersionRead.h"

#include "datetime/DateTimeTexts.h"
#include "datetime/FileTimeStamp.h"
#include "datetime/QorDateTime.h"
#include "fileformats/JsonFile.h"
#include "fileformats/KeptReadCounts.h"
#include "foundation/UsrError.h"

namespace {

// The save stamp of a file's head (UTC, YYYYMMDDTHHMMSSZ) in local time as DD.MM.YYYY HH:MM:SS;
// empty for a stamp of another form or an impossible date.
std::string localTimeOfSaveStamp(const std::string& i_stamp)
{
    int isLocal = 1;
    if (!isIcalDateTimeStr(i_stamp, isLocal) || isLocal != 0)
        return {};
    QorDateTime moment;
    moment.setFromIcalStr(i_stamp);
    if (moment.getDate().getNumValidParts() != 3 || moment.getHour() > 23 || moment.getMin() > 59)
        return {};
    moment.toLocalByRegionRule();
    return moment.getDateTimeSecStr();
}

}  // namespace

CalendarVersionFacts readCalendarVersionFacts(const std::string& i_path)
{
    CalendarVersionFacts facts;
    // The read's header values belong to the loaded calendar; a file without a head sets none.
    const KeptReadCounts keptCounts;
    jsonSaveTimeStamp.clear();
    JsonFile file(i_path, IN_FDIR, false);
    if (!file.hasOpenFailed) {
        try {
            facts.numEvents = static_cast<int>(file.countListedEntries());
            facts.savedAt = localTimeOfSaveStamp(jsonSaveTimeStamp);
        } catch (const UsrError&) {
            facts.numEvents = -1;
        }
    }
    if (facts.savedAt.empty())
        facts.modifiedAt = getFileModifiedStr(i_path);
    return facts;
}

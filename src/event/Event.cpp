#include "event/Event.h"

#include "event/UidStr.h"
#include "foundation/TextCase.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

Event emptyEvent;
Event dialogEvent;

namespace {

bool hasUidOf(const Event* i_array, int i_lastIdx, const std::string& i_lowerUid)
{
    for (int i = 0; i <= i_lastIdx; ++i) {
        if (toLowerStr(i_array[i].uid) == i_lowerUid)
            return true;
    }
    return false;
}

}  // namespace

bool isUidStored(const std::string& i_uid)
{
    const std::string lowerUid = toLowerStr(i_uid);
    return (normEvtArray.exists() && hasUidOf(normEvtArray.data(), lastNormEvtIdx, lowerUid)) ||
           (serEvtArray.exists() && hasUidOf(serEvtArray.data(), lastSerEvtIdx, lowerUid));
}

Event::Event() = default;

Event::Event(const Event& i_source) : isElemCopy(i_source.isElemCopy)
{
    copyDataFrom(i_source);
    copyTextsFrom(i_source);
}

Event::Event(StepperOf, const Event& i_serDef)
    : startDate(i_serDef.startDate),
      endDate(i_serDef.endDate),
      interval(i_serDef.interval),
      ivalUnit(i_serDef.ivalUnit),
      times(i_serDef.times),
      repType(i_serDef.repType),
      untilDate(i_serDef.untilDate),
      hasEnd(i_serDef.hasEnd),
      serStartDate(i_serDef.serStartDate)
{
}

Event& Event::operator=(const Event& i_source)
{
    assignFrom(i_source);
    return *this;
}

void Event::copyDataFrom(const Event& i_source)
{
    startDate = i_source.startDate;
    startTime = i_source.startTime;
    hasTime = i_source.hasTime;
    endDate = i_source.endDate;
    endTime = i_source.endTime;
    isAllDay = i_source.isAllDay;
    createdDT = i_source.createdDT;
    lastModDT = i_source.lastModDT;
    mainType = i_source.mainType;
    alarmPrespan = i_source.alarmPrespan;
    lastAlarmDT = i_source.lastAlarmDT;
    nextAlarmDT = i_source.nextAlarmDT;
    prespanUnit = i_source.prespanUnit;
    style = i_source.style;
    styleNeedsRelayout = i_source.styleNeedsRelayout;
    searchRef = i_source.searchRef;
    isHidden = i_source.isHidden;
    yearSpanMark = i_source.yearSpanMark;
    interval = i_source.interval;
    ivalUnit = i_source.ivalUnit;
    times = i_source.times;
    repType = i_source.repType;
    untilDate = i_source.untilDate;
    uid = i_source.uid;
    extUid = i_source.extUid;
    hasEnd = i_source.hasEnd;
    doShowAlarm = i_source.doShowAlarm;
    alarmPending = i_source.alarmPending;
    alarmShowState = i_source.alarmShowState;
    alarmAgain = i_source.alarmAgain;
    markFlags = i_source.markFlags;
    serStartDate = i_source.serStartDate;
    guiIdx = i_source.guiIdx;
    index = i_source.index;
    evType = i_source.evType;
    serAppType = i_source.serAppType;
    shownTextLen = i_source.shownTextLen;
    fullTextLen = i_source.fullTextLen;
    reservedDT = i_source.reservedDT;
    pos = i_source.pos;
    selSubEventDate = i_source.selSubEventDate;
    layoutSlot = -1;
    tzid = i_source.tzid;
    tzData = i_source.tzData;
    lastSubEventStart = i_source.lastSubEventStart;
    lastSubEventEnd = i_source.lastSubEventEnd;

    // A working copy of an occurrence keeps the way to its definition; any other copy is a
    // record of its own.
    if (isElemCopy == 0)
        serDef = this;
    else if (isElemCopy == 1)
        serDef = i_source.serDef;
}

void Event::copyTextsFrom(const Event& i_source)
{
    if (&i_source == this)
        return;
    text = i_source.text;
    note = i_source.note;
    location = i_source.location;
    tzid = i_source.tzid;
    tzData = i_source.tzData;
}

void Event::assignFrom(const Event& i_source)
{
    copyDataFrom(i_source);
    copyTextsFrom(i_source);
}

void Event::makeUniqueUid()
{
    createNewUidStr(uid);
    if (curDocBase == nullptr)
        return;
    while (isUidStored(uid))
        createNewUidStr(uid);
}

void Event::makeBirthdaySeries()
{
    serDef = this;
    evType = SERIAL_ETYPE;
    mainType = BIRTH_MTYPE;
    serAppType = SER_APP_DEF;
    interval = 1;
    ivalUnit = DATE_UNIT_YEAR;
    isAllDay = true;
}

void Event::makeSingleAppointment()
{
    evType = NORMAL_ETYPE;
    mainType = APP_MTYPE;
    serAppType = NO_SER_APP;
    interval = 1;
    ivalUnit = DATE_UNIT_ONCE;
    times = 1;
    repType = WITH_END_NUM_TIMES;
}

bool Event::isNormalAppointment() const
{
    return evType == NORMAL_ETYPE && mainType == APP_MTYPE;
}

bool Event::recSpansSeveralDays() const
{
    return endDate != startDate || yearSpanMark != 0;
}

bool Event::endDiffersFromStart() const
{
    return endDate != startDate || endTime != startTime;
}

const Event& Event::getDef() const
{
    return serDef != nullptr ? *serDef : *this;
}

bool Event::defSpansSeveralDays() const
{
    return getDef().recSpansSeveralDays();
}

int Event::getSpanDays() const
{
    const Event& def = getDef();
    return def.startDate.getDayDiffToDate(def.endDate);
}

int Event::moveStartDate(const CDate& i_newStart)
{
    const int days = startDate.getDayDiffToDate(i_newStart);
    startDate = i_newStart;
    // A missing date stays missing.
    if (!serStartDate.isNullDate())
        serStartDate.addDays(days);
    if (!selSubEventDate.isNullDate())
        selSubEventDate.addDays(days);
    return days;
}

void Event::setText(const std::string& i_text)
{
    if (&i_text != &text)
        text = i_text;
}

void Event::setNote(const std::string& i_note)
{
    if (&i_note != &note)
        note = i_note;
}

void Event::setLocation(const std::string& i_location)
{
    if (&i_location != &location)
        location = i_location;
}

void Event::clearTexts()
{
    text.clear();
    note.clear();
    location.clear();
    tzid.clear();
    tzData.clear();
}

void resetDialogEvent()
{
    const Event fresh;
    dialogEvent.isElemCopy = fresh.isElemCopy;
    dialogEvent.assignFrom(fresh);
    dialogEvent.readOrder = fresh.readOrder;
    dialogEvent.isWrittenToFile = fresh.isWrittenToFile;
    dialogEvent.isSelected = fresh.isSelected;
}

/*
 * Copies, identifies and edits calendar records held by value. Copying runs in two halves,
 * copyDataFrom for the values and copyTextsFrom for the texts; assignFrom joins them for the
 * assignment operator, and the copy constructor calls both itself. The series pointer follows the
 * target's own isElemCopy, so that mark has to be right before a copy starts. defSpansSeveralDays
 * and getSpanDays answer through getDef from the series definition, while moveStartDate and the
 * text setters change the record itself.
 */
#include "event/Event.h"

#include "event/EventValueCopy.h"
#include "event/UidStr.h"
#include "foundation/TextCase.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

#include <charconv>

Event emptyEvent;
Event dialogEvent;

namespace {

// i_lastIdx is the last used index, not a count: -1 means an empty array and the loop doesn't run.
// The uid to look for must already be in lower case, as only the stored side is converted here.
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

// isElemCopy is set before the body runs because copyDataFrom reads it to choose serDef. With the
// default 0, a copy of an occurrence would lose its definition and point to itself.
Event::Event(const Event& i_source) : isElemCopy(i_source.isElemCopy)
{
    copyDataFrom(i_source);
    copyTextsFrom(i_source);
}

// serDef is not taken over, so the stepping record counts as its own definition. Kind, uid and
// texts stay at their defaults too.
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

// Copies member by member, so a member added to Event is lost in copies until it gets a line here
// or in copyDataFrom. Strings, serDef and layoutSlot are left to copyDataFrom and copyTextsFrom.
void copyEventValues(const Event& i_source, Event& o_target)
{
    o_target.startDate = i_source.startDate;
    o_target.startTime = i_source.startTime;
    o_target.hasTime = i_source.hasTime;
    o_target.endDate = i_source.endDate;
    o_target.endTime = i_source.endTime;
    o_target.isAllDay = i_source.isAllDay;
    o_target.createdDT = i_source.createdDT;
    o_target.lastModDT = i_source.lastModDT;
    o_target.mainType = i_source.mainType;
    o_target.alarmPrespan = i_source.alarmPrespan;
    o_target.lastAlarmDT = i_source.lastAlarmDT;
    o_target.nextAlarmDT = i_source.nextAlarmDT;
    o_target.prespanUnit = i_source.prespanUnit;
    o_target.style = i_source.style;
    o_target.styleNeedsRelayout = i_source.styleNeedsRelayout;
    o_target.searchRef = i_source.searchRef;
    o_target.isHidden = i_source.isHidden;
    o_target.yearSpanMark = i_source.yearSpanMark;
    o_target.interval = i_source.interval;
    o_target.ivalUnit = i_source.ivalUnit;
    o_target.times = i_source.times;
    o_target.repType = i_source.repType;
    o_target.untilDate = i_source.untilDate;
    o_target.hasEnd = i_source.hasEnd;
    o_target.doShowAlarm = i_source.doShowAlarm;
    o_target.alarmPending = i_source.alarmPending;
    o_target.alarmShowState = i_source.alarmShowState;
    o_target.alarmAgain = i_source.alarmAgain;
    o_target.markFlags = i_source.markFlags;
    o_target.serStartDate = i_source.serStartDate;
    o_target.guiIdx = i_source.guiIdx;
    o_target.index = i_source.index;
    o_target.evType = i_source.evType;
    o_target.serAppType = i_source.serAppType;
    o_target.shownTextLen = i_source.shownTextLen;
    o_target.fullTextLen = i_source.fullTextLen;
    o_target.reservedDT = i_source.reservedDT;
    o_target.pos = i_source.pos;
    o_target.selSubEventDate = i_source.selSubEventDate;
    o_target.lastSubEventStart = i_source.lastSubEventStart;
    o_target.lastSubEventEnd = i_source.lastSubEventEnd;
}

void Event::copyDataFrom(const Event& i_source)
{
    copyEventValues(i_source, *this);
    uid = i_source.uid;
    extUid = i_source.extUid;
    tzid = i_source.tzid;
    tzData = i_source.tzData;
    tzWallTime = i_source.tzWallTime;
    // The source's slot is not carried over; the copy starts at the default of a new record. Even
    // assigning a record to itself resets it.
    layoutSlot = -1;

    // A working copy of an occurrence keeps the way to its definition; any other copy is a
    // record of its own.
    if (isElemCopy == 0)
        serDef = this;
    else if (isElemCopy == 1)
        serDef = i_source.serDef;
}

// The three zone strings are set in both halves of a copy, so either call on its own brings the
// zone along.
void Event::copyTextsFrom(const Event& i_source)
{
    if (&i_source == this)
        return;
    text = i_source.text;
    note = i_source.note;
    location = i_source.location;
    tzid = i_source.tzid;
    tzData = i_source.tzData;
    tzWallTime = i_source.tzWallTime;
}

void Event::assignFrom(const Event& i_source)
{
    copyDataFrom(i_source);
    copyTextsFrom(i_source);
}

void Event::makeUniqueUid()
{
    createNewUidStr(uid);
    // Without a current document the first uid is kept unchecked.
    if (curDocBase == nullptr)
        return;
    // Expects a record outside the stored ranges: isUidStored compares with every stored uid,
    // which would include this record's own.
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

// Unlike makeBirthdaySeries, this leaves serDef alone. One time with a counted end describes a
// single occurrence in the repeat members.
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
    // The dates alone don't suffice for a clipped display record: one from 30.12. to 1.1., its
    // start moved to 1.1., has equal dates, and just yearSpanMark still tells that it is longer.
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
    // The result keeps its sign, unlike getDayCountStartToEnd: an end before the start gives a
    // negative number.
    return def.startDate.getDayDiffToDate(def.endDate);
}

int Event::moveStartDate(const CDate& i_newStart)
{
    // The distance has to be taken before startDate is overwritten. Moving a start from 10.3. to
    // 12.3. gives 2, and a series start of 3.3. becomes 5.3.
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

std::optional<QorTime> Event::getTzWallTime() const
{
    int hour = 0;
    int minute = 0;
    const char* text = tzWallTime.data();
    // The length is tested first so that the pointers stay inside the text. Each pair must be read
    // up to its end: "0230" gives 02:30, "0a30" fails because reading stops after one digit, and
    // "2460" fails the range test.
    if (tzWallTime.size() != 4 || std::from_chars(text, text + 2, hour).ptr != text + 2 ||
        std::from_chars(text + 2, text + 4, minute).ptr != text + 4 || hour > 23 || minute > 59)
        return std::nullopt;
    return QorTime(hour, minute);
}

void Event::clearTexts()
{
    text.clear();
    note.clear();
    location.clear();
    tzid.clear();
    tzData.clear();
    tzWallTime.clear();
}

void resetDialogEvent()
{
    const Event fresh;
    // The mark is reset before the assignment, which chooses serDef by the target's mark. With 0
    // dialogEvent points to itself; with a leftover 1 it would take the pointer to fresh, which
    // ends with this function.
    dialogEvent.isElemCopy = fresh.isElemCopy;
    dialogEvent.assignFrom(fresh);
    // Assignment leaves these three members untouched, so they are reset one by one.
    dialogEvent.readOrder = fresh.readOrder;
    dialogEvent.isWrittenToFile = fresh.isWrittenToFile;
    dialogEvent.isSelected = fresh.isSelected;
}

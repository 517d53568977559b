#include "store/DocBase.h"

#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "event/PastAlarmActivation.h"
#include "event/ReminderStateOnMove.h"
#include "event/SelEvtList.h"
#include "event/ZoneOccurrenceMoves.h"
#include "foundation/Cp1252.h"
#include "foundation/LayoutSizes.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/TextCase.h"
#include "foundation/TextEscape.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/EventStoreTexts.h"
#include "store/BackupChangeCount.h"
#include "store/DocViewIfc.h"
#include "store/EventEditState.h"
#include "store/EventStoreState.h"
#include "store/StoredEventEdits.h"

#include <vector>

int pasteAsCopy = 1;
ClickPos lastClickPos = noClickPos;
std::array<std::string, maxNoteFootnotes> noteFootnoteTexts;
int numNoteFootnotes = 0;

namespace {

constexpr int normalNotFoundTextNum = 188;
constexpr int seriesNotFoundTextNum = 189;
constexpr int invalidKindTextNum = 260;
// actViewCateg of the list views.
constexpr int listViewCateg = 2;
// actView of the list view.
// refreshAfterChange's invalidation that marks nothing for repainting.
constexpr int noInvalidation = 2;

enum EditKind {
    EDIT_NOTHING = 0,
    EDIT_NEW = 1,
    EDIT_NEW_DELETED = 2,
    EDIT_DATE_TIME = 3,
    EDIT_DATE = 4,
    EDIT_TIME = 5,
    EDIT_KIND = 6,
    EDIT_RECURRENCE = 7,
    EDIT_OTHER = 8,
    EDIT_DELETED = 9,
    EDIT_DELETED_2 = 10,
};

bool isDeletion(int i_kind)
{
    return i_kind == EDIT_DELETED || i_kind == EDIT_DELETED_2;
}

bool isReplacement(int i_kind)
{
    return i_kind >= EDIT_DATE_TIME && i_kind <= EDIT_RECURRENCE;
}

bool isSameUid(const std::string& i_a, const std::string& i_b)
{
    return toLowerStr(i_a) == toLowerStr(i_b);
}

// The plain box with one OK button under the program's name.
void showProgramMsg(std::string_view i_text)
{
    showPlainMsgBox(theStringMgr().getStr(programNameTextNum), i_text);
}

// The program's own box on a removal that failed.
void showEditFailedMsg(int i_kind)
{
    showMsgBoxDialog(theStringMgr().getStr(programNameTextNum),
                     isDeletion(i_kind)
                         ? "Das Event konnte nicht gelöscht werden!"_w1252
                         : "Die Änderungen des Events konnten nicht übernommen und gespeichert werden!"_w1252,
                     540, 360, false, false, NORMAL_MBKIND);
}

// A series opened at a later occurrence becomes a single appointment: on the date of the first
// occurrence (6), of the open one (7), or not at all.
int askSeriesToSingleDate()
{
    std::string question(seriesToSingleQuestionStr);
    question += "\n\n";
    for (const std::string_view answer : seriesToSingleAnswerStrs) {
        question += answer;
        question += "\n\n";
    }
    return showMsgBoxWithDontShowAgain(seriesToSingleTitleStr, question, 680, 480, seriesToSingleButtonStrs[0],
                                       seriesToSingleButtonStrs[1], seriesToSingleButtonStrs[2], false);
}

// i_reading moved by the days and clock minutes from i_from to i_to.
QorDateTime movedAlike(QorDateTime i_reading, const QorDateTime& i_from, const QorDateTime& i_to)
{
    i_reading.date.addDays(i_to.getDate().getAbsDayNum() - i_from.getDate().getAbsDayNum());
    if (i_reading.getHasTime())
        i_reading.addMins(i_to.getMinutes() - i_from.getMinutes());
    return i_reading;
}

// The single appointment stands where the calendar showed the open occurrence, on the computer's
// clock and with that occurrence's length (a zone's clock may move both), not merely on its date
// with the first occurrence's end; a start or end changed in the dialog moves it from there alike.
void placeOnOpenOccurrence(Event& io_single, const Event& i_series)
{
    QorDateTime shownStart;
    QorDateTime shownEnd;
    i_series.getSelOccurrenceOnClock(shownStart, shownEnd);
    const bool withTime = io_single.hasTime && i_series.hasTime;
    const QorDateTime start =
        movedAlike(QorDateTime(shownStart.getDate(), shownStart.getTime(), withTime),
                   QorDateTime(i_series.startDate, i_series.startTime, withTime),
                   QorDateTime(io_single.startDate, io_single.startTime, withTime));
    const QorDateTime end = movedAlike(QorDateTime(shownEnd.getDate(), shownEnd.getTime(), withTime),
                                       QorDateTime(i_series.endDate, i_series.endTime, withTime),
                                       QorDateTime(io_single.endDate, io_single.endTime, withTime));
    io_single.startDate = start.getDate();
    io_single.serStartDate = io_single.startDate;
    io_single.selSubEventDate = io_single.startDate;
    io_single.endDate = end.getDate();
    if (withTime) {
        io_single.startTime = start.getTime();
        io_single.endTime = end.getTime();
    }
}

// The present moment in UTC; refreshes today on the way.
QorDateTime nowUtc()
{
    CDate today;
    today.setToday();
    QorDateTime now;
    now.setToNowUtc();
    return now;
}

// Moves a pasted copy by the days from the reference date to the target; false for a kind that
// cannot be pasted.
bool movePastedCopy(Event& io_copy, const CDate& i_refDate, const CDate& i_target)
{
    CDate newDate = i_target;
    newDate.addDays(i_refDate.getDayDiffToDate(io_copy.startDate));
    const int span = io_copy.getSpanDays();
    if (io_copy.evType == NORMAL_ETYPE ||
        (io_copy.evType == SERIAL_ETYPE && io_copy.startDate == io_copy.serStartDate)) {
        io_copy.startDate = newDate;
        io_copy.selSubEventDate = newDate;
        if (io_copy.evType == SERIAL_ETYPE)
            io_copy.serStartDate = newDate;
        io_copy.endDate = newDate;
        io_copy.endDate.addDays(span);
    } else if (io_copy.evType == SERIAL_ETYPE) {
        // A later occurrence: the series starts as far before the target as the occurrence lay
        // after its series' start.
        CDate seriesStart = newDate;
        io_copy.subtractSerOffset(seriesStart);
        io_copy.startDate = seriesStart;
        if (!io_copy.selSubEventDate.isNullDate())
            io_copy.selSubEventDate = newDate;
        io_copy.serStartDate = seriesStart;
        io_copy.endDate = seriesStart;
        if (span != 0)
            io_copy.endDate.addDays(span);
    } else {
        return false;
    }
    if (io_copy.evType == SERIAL_ETYPE)
        io_copy.serAppType = SER_APP_DEF;
    return true;
}

}  // namespace

bool isUidInList(const std::string* i_uids, int i_count, const std::string& i_uid)
{
    for (int i = 0; i < i_count; ++i) {
        if (i_uids[i] == i_uid)
            return true;
    }
    return false;
}

bool DocBase::removeEditedEventRecord(const Event& i_stored, int i_arrayKind, const Event& i_copy, SelEvtList* io_list,
                                      bool i_markModified)
{
    const Event* def = i_stored.serDef;
    if (def == nullptr)
        return false;
    // The selected record goes only when it is the one that was edited. Its removal is marked
    // whatever the caller asks: a changed copy that is then refused would otherwise leave the
    // record gone from the view and back at the next start.
    if (io_list != nullptr && io_list->getCount() == 1) {
        const Event& selected = io_list->getOnlyOne();
        const Event* selectedDef = selected.serDef != nullptr ? selected.serDef : &selected;
        if (isSameUid(selected.uid, i_copy.uid) || isSameUid(selectedDef->uid, i_copy.uid)) {
            deleteMarkedEvents(true);
            return true;
        }
    }
    const EventArray& array = i_arrayKind == 0 ? normEvtArray : serEvtArray;
    const int lastIdx = i_arrayKind == 0 ? lastNormEvtIdx : lastSerEvtIdx;
    const int idx = def->index;
    if (idx < 0 || idx > lastIdx || !isSameUid(array[idx].uid, i_copy.uid))
        return false;
    return removeStoredEventByIndex(i_arrayKind, idx, i_markModified ? 1 : 0);
}

bool DocBase::replaceStoredEventByUid(const Event* i_stored, const Event& i_copy)
{
    const bool isNormal = i_copy.evType == NORMAL_ETYPE;
    EventArray& array = isNormal ? normEvtArray : serEvtArray;
    const int lastIdx = isNormal ? lastNormEvtIdx : lastSerEvtIdx;
    // The copy's definition is read only while it is still stored.
    const std::string& defUid = isRecordInUse(i_copy.serDef) ? i_copy.serDef->uid : i_copy.uid;
    Event* target = nullptr;
    if (i_stored != nullptr && i_stored->index >= 0 && i_stored->index <= lastIdx) {
        Event& candidate = array[i_stored->index];
        if (isSameUid(candidate.uid, i_copy.uid) || isSameUid(candidate.uid, defUid))
            target = &candidate;
    }
    for (int i = 0; target == nullptr && i <= lastIdx; ++i) {
        if (isSameUid(array[i].uid, i_copy.uid) && array[i].startDate == i_copy.startDate)
            target = &array[i];
    }
    if (target == nullptr) {
        showProgramMsg(theStringMgr().getStr(isNormal ? normalNotFoundTextNum : seriesNotFoundTextNum));
        return false;
    }
    // The record keeps its place in the array.
    const int index = target->index;
    target->copyDataFrom(i_copy);
    target->copyTextsFrom(i_copy);
    target->index = index;
    return true;
}

bool DocBase::storeEditedEvent(Event* i_stored, int i_editKind, Event i_copy)
{
    if (i_editKind == EDIT_NEW_DELETED)
        return false;
    // The record the dialog was opened for may have gone while it was open: it is not read then.
    // Its removal is refused; an edit of its other fields finds it by its start date and UID.
    if (i_stored != nullptr && !isRecordInUse(i_stored)) {
        if (isReplacement(i_editKind) || isDeletion(i_editKind)) {
            showEditFailedMsg(i_editKind);
            return false;
        }
        i_stored = nullptr;
    }
    // Where the edited record was drawn, for the repaint of its row alone.
    const EventLayoutPos oldPos = i_stored != nullptr ? i_stored->pos : EventLayoutPos{};
    SelEvtList* list = docViewController != nullptr ? docViewController->getSelectionList() : nullptr;
    if (i_editKind == EDIT_DATE_TIME || i_editKind == EDIT_DATE || i_editKind == EDIT_TIME) {
        if (i_stored != nullptr) {
            i_stored->selSubEventDate = i_copy.selSubEventDate;
            if (i_stored->serDef != nullptr)
                i_stored->serDef->selSubEventDate = i_copy.selSubEventDate;
        }
    }

    bool isRemoved = false;
    const bool isRemoval = (isReplacement(i_editKind) || isDeletion(i_editKind)) && i_stored != nullptr;
    if (isRemoval && i_stored->evType == INVALID_ETYPE) {
        // Nothing is removed, and the selection stays.
        showProgramMsg("Ungültiges Event kann nicht gespeichert werden!"_w1252);
    } else if (isRemoval) {
        bool isTried = true;
        if (i_stored->serAppType == NO_SER_APP) {
            isRemoved = removeEditedEventRecord(*i_stored, 0, i_copy, list, isDeletion(i_editKind));
        } else if (i_stored->serAppType == SER_APP_ELEM || i_stored->serAppType == SER_APP_DEF) {
            if (i_stored->serAppType == SER_APP_DEF && i_editKind == EDIT_KIND &&
                i_copy.startDate != i_copy.selSubEventDate) {
                const int answer = askSeriesToSingleDate();
                if (answer == IDNO_MBRESULT) {
                    i_stored->selSubEventDate = i_copy.selSubEventDate;
                    placeOnOpenOccurrence(i_copy, *i_stored);
                } else if (answer != IDYES_MBRESULT) {
                    i_editKind = EDIT_NOTHING;
                }
            }
            if (i_editKind != EDIT_NOTHING)
                isRemoved = removeEditedEventRecord(*i_stored, 1, i_copy, list, isDeletion(i_editKind));
            else
                isTried = false;
        } else {
            showProgramMsg("Unbekannter Event-Datentyp! Event kann nicht gespeichert werden!");
            return false;
        }
        if (list != nullptr)
            list->deselectAllAndClear();
        if (isTried && !isRemoved) {
            showEditFailedMsg(i_editKind);
            // The old record is still stored: inserting the changed one as well would keep both.
            if (isReplacement(i_editKind))
                i_editKind = EDIT_NOTHING;
        }
    }

    bool isStored = isDeletion(i_editKind) && isRemoved;
    if (i_editKind == EDIT_NEW || isReplacement(i_editKind)) {
        if (i_copy.evType == NORMAL_ETYPE || i_copy.evType == SERIAL_ETYPE) {
            i_copy.isElemCopy = 0;
            isStored = insertEventSorted(i_copy, lastClickPos.x, lastClickPos.y) >= 0;
            markEventDataModified();
        } else {
            showProgramMsg(theStringMgr().getStr(invalidKindTextNum));
        }
    } else if (i_editKind == EDIT_OTHER) {
        isStored = replaceStoredEventByUid(i_stored, i_copy);
        if (isStored)
            markEventDataModified();
    }

    if (docViewController != nullptr) {
        docViewController->restartPaintPasses();
        if (i_editKind == EDIT_OTHER && isRowRepaintEnough(i_stored))
            repaintEditedRow(*i_stored, oldPos);
        else
            docViewController->refreshAfterChange(0, 0, false, false, 0, false);
    }
    return isStored;
}

bool DocBase::isRowRepaintEnough(const Event* i_stored) const
{
    if (i_stored == nullptr || !i_stored->differsFrom(emptyEvent) || dayRowNeedsRelayout(i_stored->startDate))
        return false;
    if (i_stored->mainType == BIRTH_MTYPE)
        return CfgVars::actView != CfgVars::listViewNum || getDisplayPeriodNumDays() <= 365;
    return i_stored->evType != SERIAL_ETYPE;
}

void DocBase::repaintEditedRow(const Event& i_stored, const EventLayoutPos& i_oldPos)
{
    // From the record's text to the right edge of the screen: the new text may be longer.
    const int rightEdge = getWorkAreaWidth();
    const EventLayoutPos band{i_oldPos.y, i_oldPos.xStart, rightEdge, rightEdge};
    DocViewIfc& view = *docViewController;
    view.invalidateEventArea(band, 0, false, &i_stored);
    view.refreshAfterChange(0, noInvalidation, false, false, 0, false);
    view.invalidateEventArea(band, 0, false, &i_stored);
    view.updateWindow();
}

void DocBase::pasteEventsFromClipboard(SelEvtList& io_list, const CDate& i_target, int i_clickX, int i_clickY)
{
    // Events placed on no valid day would be dropped by the next load.
    if (io_list.getCount() == 0 || !i_target.isValidWithMsg(false))
        return;
    const CDate refDate = io_list.getFirst().startDate;
    const int numListed = static_cast<int>(io_list.getCount());
    std::vector<std::string> pastedSeries;
    pastedSeries.reserve(static_cast<std::size_t>(io_list.countSeries()) + 1);
    resetPastAlarmCounters();

    // From the last listed event back to the first; the walk stays on the first one once there.
    for (int i = 0; i < numListed; ++i) {
        const Event& listed = i == 0 ? io_list.getLast() : io_list.getPrev();
        if (listed.evType == INVALID_ETYPE)
            break;
        Event copy(listed);
        if (isUidInList(pastedSeries.data(), static_cast<int>(pastedSeries.size()), copy.uid))
            continue;
        const Event before(copy);
        if (!movePastedCopy(copy, refDate, i_target)) {
            showPlainMsgBox(theStringMgr().getStr(programNameTextNum),
                            "Event with unknown eventType in clipboard cannot be pasted!");
            break;
        }
        if (copy.evType == SERIAL_ETYPE)
            pastedSeries.push_back(copy.uid);
        const QorDateTime now = nowUtc();
        copy.lastModDT = now;
        // A cut keeps its identities, but only while no stored record has them: pasting it again
        // makes copies.
        if (pasteAsCopy == 1 || isUidStored(copy.uid)) {
            copy.makeUniqueUid();
            // The id the event has in another calendar stays with the original: with it the copy
            // would be the same event to that calendar and to the next import from it.
            copy.extUid.clear();
            copy.createdDT = now;
        }
        if (copy.isNormalAppointment() && copy.doShowAlarm)
            updateReminderStateOnDateChange(copy, before, numListed);
        copy.isElemCopy = 0;
        insertEventSorted(copy, i_clickX, i_clickY);
    }
    measureEventChangeInterval();
}

namespace {

// The date the calendar shows the occurrence before the display record on; null before the first.
CDate previousShownOccurrence(const Event& i_record, const Event& i_def)
{
    if (!keepsZoneClock(i_def)) {
        CDate dayBefore = i_record.startDate;
        dayBefore.subDays(1);
        return i_def.getPrevSubEventDate(dayBefore, PREV_ON_SAME_DAY_TOO);
    }
    // A zone moves the occurrences off the definition's days: the record steps back as the
    // selected occurrence of its day and time does.
    Event selected = i_record;
    selected.selSubEventDate = i_record.startDate;
    return selected.getPrevSubEventOfSel();
}

}  // namespace

void DocBase::addNoteFootnote(std::string& io_text, int i_dispIdx, bool i_pass2)
{
    const bool isPrinting = docViewController != nullptr && docViewController->isPrinting();
    if (!isNoteFootnoteEnabled(isPrinting))
        return;
    std::string mark;
    if (!isPrinting) {
        mark = " N)";
    } else if (numNoteFootnotes < maxNoteFootnotes && i_dispIdx >= 0 && i_dispIdx <= lastDispEvtIdx) {
        Event& record = dispEvtArray[i_dispIdx];
        Event* def = record.serDef != nullptr ? record.serDef : &record;
        const CDate previous = previousShownOccurrence(record, *def);
        if (previous.isNullDate() || previous < displayPeriodStart) {
            // The first shown occurrence: a new footnote with the note. The measuring pass gets
            // the mark too, so the row is shared out on the text that is drawn, but only the
            // drawing pass counts the footnote.
            mark = " N" + intToStr(numNoteFootnotes + 1) + ")";
            if (i_pass2) {
                const bool hasQuote = record.note.find('"') != std::string::npos;
                noteFootnoteTexts[static_cast<std::size_t>(numNoteFootnotes)] =
                    hasQuote ? unescapeDoubleQuotes(record.note) : record.note;
                def->layoutSlot = numNoteFootnotes;
                ++numNoteFootnotes;
            }
        } else {
            mark = " N" + intToStr(def->layoutSlot + 1) + ")";
        }
    }
    if (CfgVars::actViewCateg == listViewCateg && !io_text.empty() && io_text.back() == '\n')
        io_text.insert(io_text.size() - 1, mark);
    else
        io_text += mark;
}

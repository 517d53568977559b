/*
 * Holds marked events as entries that pair a record pointer with a SelEvtRef for finding the
 * record again. add stores pointers into arrays owned elsewhere, addCopy gives the entry its own
 * heap copies, and the other methods work through the entry's pointer in both cases. Changes to a
 * record are mostly carried on to its series definition, reached through separateDefOf. The walk
 * functions share the one cursor iterPos, so getFirst or getLast has to come before a loop with
 * getNext or getPrev. A selection outlives a rebuild either through rebindAll or through the keys
 * passed from rememberSelection to restoreSelection.
 */
#include "event/SelEvtList.h"

#include "messages/CommandHints.h"
#include "event/Event.h"
#include "event/SelectionOwner.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"
#include "store/DocBase.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

SelEvtList clipboardEvtList;
SelEvtList dragEvtList;
// One set of keys for all lists: a later rememberSelection on any list replaces what an earlier
// one wrote.
std::vector<std::string> rememberedSelKeys;

namespace {

constexpr int yellowHighlightStyle = 3;  // bold and marked yellow

// The series definition of a record, when it is another record than itself.
Event* separateDefOf(const Event& i_event)
{
    // Null stands both for a record without a definition and for one that is its own, so callers
    // need one test and do not treat the same record twice.
    return i_event.serDef != &i_event ? i_event.serDef : nullptr;
}

bool carriesImportMark(const Event& i_event)
{
    const Event* def = separateDefOf(i_event);
    // The mark may sit on the definition alone, so an occurrence counts as imported through either
    // of the two.
    return (i_event.markFlags & importedMarkBit) != 0 || (def != nullptr && (def->markFlags & importedMarkBit) != 0);
}

bool isValidRecord(const Event* i_event)
{
    return i_event != nullptr && i_event->evType != INVALID_ETYPE;
}

std::string selectionKeyOf(const Event& i_event)
{
    // The date keeps records with the same uid but different starts apart.
    return i_event.startDate.getDateStr(4) + i_event.uid;
}

}  // namespace

// --- adding and removing -------------------------------------------------------------------------

void SelEvtList::markSelected(Event& io_event)
{
    // rebindAll calls this in list order, so of two listed occurrences of one series the later
    // entry again decides the definition's selSubEventDate.
    io_event.isSelected = true;
    io_event.selSubEventDate = io_event.startDate;
    if (Event* def = separateDefOf(io_event)) {
        def->isSelected = true;
        def->selSubEventDate = io_event.startDate;
    }
}

void SelEvtList::add(Event* io_event)
{
    // The mark serves as the duplicate test, which saves a search of the list. It also refuses a
    // definition that was marked through one of its occurrences. With an empty list nothing can be
    // a duplicate, so a leftover mark does not block the record.
    if (io_event == nullptr || io_event->mainType == INVALID_MTYPE || (io_event->isSelected && !items.empty()))
        return;
    markSelected(*io_event);
    Item item;
    item.event = io_event;
    // Taken now, because rebindAll must not read the record through the old pointer later.
    item.ref = {io_event->uid, io_event->startDate, io_event->evType, io_event->isElemCopy == 1};
    items.push_back(std::move(item));
}

void SelEvtList::addCopy(const Event& i_event)
{
    Item item;
    item.ownedEvent = std::make_unique<Event>(i_event);
    if (const Event* def = separateDefOf(i_event)) {
        item.ownedDef = std::make_unique<Event>(*def);
        // The copied occurrence must lead to the copied definition, not to the one in the source's
        // array.
        item.ownedEvent->serDef = item.ownedDef.get();
    }
    item.event = item.ownedEvent.get();
    item.ref = {i_event.uid, i_event.startDate, i_event.evType, i_event.isElemCopy == 1};
    // Moving the item hands over the unique_ptrs but leaves the copies at their addresses, so
    // event and serDef still point at them.
    items.push_back(std::move(item));
}

void SelEvtList::clearOwnerScratchEvent() const
{
    // The returned reference is not needed; the call is made for its clearing effect. A list
    // without an owner view skips it.
    if (ownerView != nullptr)
        ownerView->getClearedScratchEvent();
}

void SelEvtList::unmarkAndClear(bool i_withDefs)
{
    // The records are written through their pointers, so these must still be valid here: after the
    // arrays have moved, rebindAll has to run first. The record's own selSubEventDate keeps its
    // value; only the definition's is reset.
    for (Item& item : items) {
        if (!isValidRecord(item.event))
            continue;
        item.event->isSelected = false;
        Event* def = separateDefOf(*item.event);
        if (i_withDefs && def != nullptr) {
            def->isSelected = false;
            def->selSubEventDate = nullDate;
        }
    }
    removeAll();
}

void SelEvtList::deselectAllAndClear()
{
    unmarkAndClear(true);
    clearOwnerScratchEvent();
}

void SelEvtList::deselectElemsAndClear()
{
    unmarkAndClear(false);
    clearOwnerScratchEvent();
}

// Erasing from a std::list leaves iterators to other entries valid, so only a cursor on the
// removed entry has to move. getCurrent then gives the following record, or emptyEvent if the last
// one was removed.
SelEvtList::ItemList::iterator SelEvtList::eraseItem(ItemList::iterator i_pos)
{
    const auto next = items.erase(i_pos);
    if (iterPos == i_pos)
        iterPos = next;
    return next;
}

void SelEvtList::remove(Event* io_event)
{
    if (io_event == nullptr)
        return;
    // Compares addresses, not uids: a copy of a listed record is not found.
    const auto found = std::find_if(items.begin(), items.end(), [&](const Item& i_item) {
        return i_item.event == io_event;
    });
    if (found != items.end()) {
        // The marks are written before the erase, since an entry that owns its record frees it
        // there.
        io_event->isSelected = false;
        if (Event* def = separateDefOf(*io_event)) {
            def->isSelected = false;
            def->selSubEventDate = nullDate;
        }
        eraseItem(found);
    }
    clearOwnerScratchEvent();
}

void SelEvtList::removeAll()
{
    items.clear();
    // The entry under the cursor is gone; at the end position the walk functions answer
    // emptyEvent.
    iterPos = items.end();
}

void SelEvtList::rebindAll(const std::function<Event*(const SelEvtRef&)>& i_find)
{
    // The loop header does not advance, because eraseItem already returns the next position.
    for (auto pos = items.begin(); pos != items.end();) {
        if (pos->ownedEvent) {
            ++pos;
            continue;
        }
        // Only the ref is used for the search; the old pointer may refer to a moved or deleted
        // record and is not followed.
        Event* found = i_find(pos->ref);
        if (found == nullptr) {
            pos = eraseItem(pos);
            continue;
        }
        // The ref is not renewed: it keeps the uid and start date from the time of adding, also
        // for the next rebind.
        pos->event = found;
        markSelected(*found);
        ++pos;
    }
}

// --- changing the listed records -------------------------------------------------------------------

void SelEvtList::selectSerDefs()
{
    for (Item& item : items) {
        if (!isValidRecord(item.event))
            continue;
        // Unlike markSelected, this leaves the definition's selSubEventDate as it is.
        if (Event* def = separateDefOf(*item.event))
            def->isSelected = true;
    }
}

void SelEvtList::applyStyle(int i_style)
{
    bool importMarkMet = false;
    for (Item& item : items) {
        Event* event = item.event;
        if (event == nullptr)
            continue;
        // The first record's mark counts only while imported events are drawn in their colour.
        const bool countsMark = &item != &items.front() || CfgVars::doShowImportEvtsColored;
        // Stays true once set, so the hint after the loop appears at most once per call; its
        // number is that of all listed records, not just the imported ones.
        importMarkMet = importMarkMet || (countsMark && carriesImportMark(*event));
        // Runs before the assignment, while the record still has its old style and both values can
        // be seen.
        event->setStyleChangeFlag(i_style);
        event->style = i_style;
        if (Event* def = separateDefOf(*event)) {
            def->style = i_style;
            def->selSubEventDate = event->startDate;
        }
        // Other shown occurrences of the series are records of their own that this list may not
        // hold, so they are reached by uid.
        if (curDocBase != nullptr && event->evType == SERIAL_ETYPE)
            curDocBase->setStyleForUid(event->uid, i_style);
    }
    // The orange import mark is drawn over the yellow highlight.
    if (importMarkMet && i_style == yellowHighlightStyle && importMarksShown)
        showImportMarkHidesHighlightHint(static_cast<int>(getCount()));
}

void SelEvtList::setHidden(int i_mode)
{
    for (Item& item : items) {
        if (item.event == nullptr)
            continue;
        // Any mode other than 1 shows the record.
        item.event->isHidden = i_mode == 1;
        if (Event* def = separateDefOf(*item.event))
            def->isHidden = i_mode == 1;
    }
}

void SelEvtList::clearStyleChangeFlags()
{
    for (Item& item : items) {
        if (item.event == nullptr)
            continue;
        item.event->styleNeedsRelayout = false;
        if (Event* def = separateDefOf(*item.event))
            def->styleNeedsRelayout = false;
    }
}

void SelEvtList::clearMarkBits(int i_mask)
{
    for (Item& item : items) {
        if (item.event == nullptr)
            continue;
        // Bits outside the mask stay: flags 7 with mask 2 become 5.
        item.event->markFlags &= ~i_mask;
        if (Event* def = separateDefOf(*item.event))
            def->markFlags &= ~i_mask;
    }
}

// --- reading -------------------------------------------------------------------------------------------

Event& SelEvtList::recordAt(ItemList::const_iterator i_pos) const
{
    // Callers get the shared emptyEvent instead of a null pointer and recognise the end by its
    // INVALID_ETYPE. It is writable through this reference, so check before changing the result.
    if (i_pos == items.end() || i_pos->event == nullptr)
        return emptyEvent;
    return *i_pos->event;
}

Event& SelEvtList::getOnlyOne() const
{
    return items.size() == 1 ? recordAt(items.begin()) : emptyEvent;
}

Event& SelEvtList::getFirst()
{
    iterPos = items.begin();
    return recordAt(iterPos);
}

Event& SelEvtList::getNext()
{
    // At the end the cursor stays put, so further calls keep giving emptyEvent instead of wrapping
    // round.
    if (iterPos != items.end())
        ++iterPos;
    return recordAt(iterPos);
}

Event& SelEvtList::getPrev()
{
    // On the first entry the cursor stays and the same record comes back, so a backward loop gets
    // no emptyEvent as its stop sign. From the end position the step leads to the last entry.
    if (iterPos != items.begin())
        --iterPos;
    return recordAt(iterPos);
}

Event& SelEvtList::getCurrent() const
{
    return recordAt(iterPos);
}

Event& SelEvtList::getLast()
{
    // std::prev may not be applied to the end of an empty list.
    iterPos = items.empty() ? items.end() : std::prev(items.end());
    return recordAt(iterPos);
}

bool SelEvtList::anyListed(const std::function<bool(const Event&)>& i_test) const
{
    // Entries without a record are skipped, and an empty list gives false.
    return std::any_of(items.begin(), items.end(), [&](const Item& i_item) {
        return i_item.event != nullptr && i_test(*i_item.event);
    });
}

bool SelEvtList::hasSeries() const
{
    return anyListed([](const Event& i_event) { return i_event.evType == SERIAL_ETYPE; });
}

int SelEvtList::countSeries() const
{
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const Item& i_item) {
        return i_item.event != nullptr && i_item.event->evType == SERIAL_ETYPE;
    }));
}

bool SelEvtList::hasBirthday() const
{
    return anyListed([](const Event& i_event) { return i_event.mainType == BIRTH_MTYPE; });
}

bool SelEvtList::hasGreyedEvent() const
{
    return anyListed([](const Event& i_event) { return i_event.style == 0; });
}

bool SelEvtList::hasHiddenEvent() const
{
    return anyListed([](const Event& i_event) { return i_event.isHidden; });
}

bool SelEvtList::hasEventOnDate(const CDate& i_date) const
{
    return items.empty() || anyListed([&](const Event& i_event) {
               return i_event.evType != INVALID_ETYPE && i_event.startDate == i_date;
           });
}

bool SelEvtList::hasMultiDayEvent() const
{
    return anyListed([](const Event& i_event) { return i_event.isDrawnAsSpan(); });
}

bool SelEvtList::hasSeriesWithIntervalBelow(MAIN_TYPE i_kind, bool i_check, int i_days) const
{
    // Any other kind gets false, even if such a series is listed.
    if (i_kind != APP_MTYPE && i_kind != NUM_MTYPES)
        return false;
    const bool yearPeriod = CfgVars::actView != CfgVars::listViewNum && (i_days == 365 || i_days == 366);
    return anyListed([&](const Event& i_event) {
        if (i_event.evType != SERIAL_ETYPE || (i_kind == APP_MTYPE && i_event.mainType != APP_MTYPE))
            return false;
        // Without i_check the mere presence of a series of the kind is enough; i_days plays no
        // part.
        if (!i_check)
            return true;
        // With a period of 366 days, a yearly series whose smallest interval is 365 days would
        // otherwise count as repeating within it.
        if (yearPeriod && (i_event.ivalUnit == DATE_UNIT_YEAR ||
                           (i_event.ivalUnit == DATE_UNIT_MONTH && i_event.interval >= 12)))
            return false;
        // Strictly below: an interval of 7 days does not count against a period of 7.
        return i_event.getMinIntervalDays() < i_days;
    });
}

int SelEvtList::getDaySpan() const
{
    const StartSpan span = getStartSpan();
    if (span.earliest.isNullDate())
        return 0;
    // Starts on 5, 3 and 10 May give 7, whatever their order in the list; a single record gives 0.
    return std::abs(span.earliest.getDayDiffToDate(span.latest));
}

SelEvtList::StartSpan SelEvtList::getStartSpan() const
{
    StartSpan span;
    for (const Item& item : items) {
        if (item.event == nullptr)
            continue;
        const CDate& start = item.event->startDate;
        // The null date means "not set yet", so the first record sets both ends before any real
        // comparison: 5 May gives 5/5, then 3 May gives 3/5, then 10 May gives 3/10.
        if (span.earliest.isNullDate() || start < span.earliest)
            span.earliest = start;
        if (span.latest.isNullDate() || start > span.latest)
            span.latest = start;
    }
    return span;
}

// --- keeping a selection across a rebuild ----------------------------------------------------------

void SelEvtList::rememberSelection() const
{
    rememberedSelKeys.clear();
    for (const Item& item : items) {
        if (item.event != nullptr)
            rememberedSelKeys.push_back(selectionKeyOf(*item.event));
    }
}

void SelEvtList::restoreSelection(Event* io_array, int i_lastIdx)
{
    if (io_array == nullptr)
        return;
    for (const std::string& key : rememberedSelKeys) {
        // i_lastIdx is the last valid index, so -1 gives an empty range and the first key already
        // ends the search.
        Event* const end = io_array + i_lastIdx + 1;
        Event* found =
            std::find_if(io_array, end, [&](const Event& i_event) { return selectionKeyOf(i_event) == key; });
        if (found == end)
            return;
        // add appends to what the list already holds. It takes a still marked record only while
        // the list is empty, so leftover marks in the array would keep the later records out.
        add(found);
    }
}

// --- free functions ------------------------------------------------------------------------------------

bool allSelectedOnSameDay()
{
    if (clipboardEvtList.getCount() <= 1)
        return true;
    const Event* previous = nullptr;
    // Walks with the clipboard's own cursor and so moves it; a caller in the middle of a walk
    // loses its place. The emptyEvent after the last record ends the loop.
    for (Event* event = &clipboardEvtList.getFirst(); event->evType != INVALID_ETYPE;
         event = &clipboardEvtList.getNext()) {
        // Comparing neighbours is enough: if each start equals the one before, all are equal.
        if (previous != nullptr && event->startDate != previous->startDate)
            return false;
        previous = event;
    }
    return true;
}

bool confirmDiscardSelection(int i_numSelected, int i_numMarkSteps, int i_numUnmarkSteps)
{
    const int limit = CfgVars::numConfirmLimitUnselect;
    // The two step counts are checked separately, not added: with a limit of 5, 4 marking and 4
    // unmarking steps pass without a question, while 5 and 0 ask.
    if (i_numSelected < 2 || !CfgVars::doConfirmUnselect || (i_numMarkSteps < limit && i_numUnmarkSteps < limit))
        return true;

    const auto steps = [](int i_count, const char* i_one, std::string_view i_many) {
        std::string part = std::to_string(i_count);
        // Only a count of exactly 1 takes the singular; 0 takes the plural.
        part += i_count == 1 ? std::string_view(i_one) : i_many;
        return part;
    };
    std::string text = "Es wurden insgesamt " + std::to_string(i_numSelected) + " Events in\n\n    ";
    text += steps(i_numMarkSteps, " Markierungsvorgang", " Markierungsvorgängen"_w1252);
    if (i_numUnmarkSteps > 0) {
        text += " und\n    ";
        text += steps(i_numUnmarkSteps, " Demarkierungsvorgang", " Demarkierungsvorgängen"_w1252);
    }
    text += "\n\nausgewählt.\n\nDie Anzahl der "_w1252;
    // When both counts reach the limit, the text names the marking steps.
    text += i_numMarkSteps >= limit ? "Markierungsvorgänge"_w1252 : "Demarkierungsvorgänge"_w1252;
    text += " erreichte oder überstieg dabei den in den Optionen eingestellten Grenzwert von "_w1252;
    text += std::to_string(limit);
    text += " Vorgängen, ab dem ein Bestätigungsdialog angezeigt wird, um Ihre Auswahl vor versehentlichem "
            "Verwerfen zu schützten.\n\n"_w1252;
    text += "Möchten Sie nun wirklich die gesamte bisherige Auswahl verwerfen und alle Events demarkieren?\n\n"_w1252;

    // No check box: the tick is bound to a flag that nothing reads.
    bool unusedHintFlag = false;
    // Only an explicit Yes allows discarding; any other result keeps the selection.
    return showYesNoDlgBoundToSetting("Auswahl demarkieren?", text, 720, 515, "", "", true, true, "",
                                      unusedHintFlag, false, 2) == IDYES_MBRESULT;
}

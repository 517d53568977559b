#pragma once

#include "datetime/CDate.h"
#include "event/EventTypes.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class Event;
class SelectionOwner;

// What a listed record was when it was added: enough to find it again once the arrays it lay in
// were rebuilt or shifted.
struct SelEvtRef {
    std::string uid;
    CDate startDate{nullDate};
    EVT_TYPE evType = INVALID_ETYPE;
    // A working copy (a display or occurrence record) rather than a stored record.
    bool isElemCopy = false;
};

// The events the user has marked in a view, in the order they were marked; the same class holds
// the copies of the clipboard and of a mouse drag.
//
// A controller's list points into the store's arrays. Each record listed there has isSelected
// set, and so has its series definition, whose selSubEventDate names the occurrence marked last.
// The arrays move their records on every change and rebuild, so the store rebinds the list by
// the SelEvtRef kept with each entry (rebindAll) instead of trusting the old pointers.
//
// The clipboard and drag lists own their records (addCopy): an occurrence's copy comes with a
// copy of its definition, so that a cut, which deletes the definition from the store, cannot
// leave the copy pointing at another series.
class SelEvtList {
public:
    SelEvtList() = default;
    ~SelEvtList() = default;
    SelEvtList(const SelEvtList&) = delete;
    SelEvtList& operator=(const SelEvtList&) = delete;

    void setOwnerView(SelectionOwner* i_view) { ownerView = i_view; }
    unsigned getCount() const { return static_cast<unsigned>(items.size()); }

    // --- adding and removing ---------------------------------------------------------------------

    // Marks the record (and its definition, with the record's start as the selected occurrence)
    // and appends it; nothing for null, an invalid kind, or a marked record while the list holds
    // anything.
    void add(Event* io_event);
    // Appends an unmarked copy that the list owns; an occurrence's copy points to an owned copy of
    // its definition.
    void addCopy(const Event& i_event);
    // Unmarks every listed record and its definition (whose selected occurrence is forgotten),
    // empties the list and clears the owner's working event.
    void deselectAllAndClear();
    // The same, but only the listed records' own marks are cleared.
    void deselectElemsAndClear();
    // Takes the first entry of the record off, unmarking it as above; the owner's working event
    // is cleared whether or not it was listed.
    void remove(Event* io_event);
    // Empties the list without touching any mark; owned copies are freed.
    void removeAll();

    // Points every entry at the record that i_find gives for it and marks it again, in list order;
    // entries it finds no record for are dropped. Owned copies stay as they are.
    void rebindAll(const std::function<Event*(const SelEvtRef&)>& i_find);

    // --- changing the listed records -------------------------------------------------------------

    // Marks the definitions of the listed records, so that deleting them takes whole series.
    void selectSerDefs();
    // Gives the records and their definitions the style 0-3; every shown occurrence of a listed
    // series takes it too.
    void applyStyle(int i_style);
    // Hides (mode 1) or shows the records and their definitions.
    void setHidden(int i_mode);
    void clearStyleChangeFlags();
    // Removes the bits from markFlags of each record and its definition.
    void clearMarkBits(int i_mask);

    // --- reading ---------------------------------------------------------------------------------
    // The walk functions return emptyEvent when there is no record.

    Event& getOnlyOne() const;
    Event& getFirst();
    Event& getNext();
    Event& getPrev();
    Event& getCurrent() const;
    Event& getLast();
    void resetIterPos() { iterPos = items.begin(); }
    bool isIterAtEnd() const { return iterPos == items.end(); }

    bool hasSeries() const;
    int countSeries() const;
    bool hasBirthday() const;
    bool hasGreyedEvent() const;
    bool hasHiddenEvent() const;
    // True for an empty list, or when a valid record starts on the date.
    bool hasEventOnDate(const CDate& i_date) const;
    bool hasMultiDayEvent() const;
    // Whether a listed series of the kind (APP_MTYPE, or NUM_MTYPES for any) repeats within fewer
    // days than i_days; with i_check, yearly series and monthly ones of 12 months or more do not
    // count against a year's period outside the list view.
    bool hasSeriesWithIntervalBelow(MAIN_TYPE i_kind, bool i_check, int i_days) const;
    // Days from the earliest to the latest start; 0 for an empty list.
    int getDaySpan() const;
    // The earliest and the latest start of the listed records, whatever order they were marked
    // in; null dates for an empty list.
    struct StartSpan {
        CDate earliest{nullDate};
        CDate latest{nullDate};
    };
    StartSpan getStartSpan() const;

    // --- keeping a selection across a rebuild ----------------------------------------------------

    // rememberedSelKeys becomes the key (start date and uid) of every listed record.
    void rememberSelection() const;
    // Adds the first record of the array with each remembered key, in key order; ends at the first
    // key the array lacks.
    void restoreSelection(Event* io_array, int i_lastIdx);

private:
    struct Item {
        Event* event = nullptr;
        SelEvtRef ref;
        // The list's own copies (clipboard and drag lists).
        std::unique_ptr<Event> ownedEvent;
        std::unique_ptr<Event> ownedDef;
    };
    using ItemList = std::list<Item>;

    static void markSelected(Event& io_event);
    void clearOwnerScratchEvent() const;
    void unmarkAndClear(bool i_withDefs);
    ItemList::iterator eraseItem(ItemList::iterator i_pos);
    bool anyListed(const std::function<bool(const Event&)>& i_test) const;
    Event& recordAt(ItemList::const_iterator i_pos) const;

    ItemList items;
    ItemList::iterator iterPos = items.end();
    SelectionOwner* ownerView = nullptr;
};

// The copied or cut events, and the events moved or copied with the mouse.
extern SelEvtList clipboardEvtList;
extern SelEvtList dragEvtList;
// The keys rememberSelection wrote: start date "DD.MM.YYYY" followed by the uid.
extern std::vector<std::string> rememberedSelKeys;

// Whether the clipboard holds at most one event, or all its events start on one day.
bool allSelectedOnSameDay();
// Whether a selection of i_numSelected events, built in so many marking and unmarking steps, may
// be discarded; asks the user once the steps reach the limit of the settings.
bool confirmDiscardSelection(int i_numSelected, int i_numMarkSteps, int i_numUnmarkSteps);

/*
 * Gives store tests an empty store and a view that records what is asked of it. The store lives in
 * global arrays with matching last indexes and counts, so the guard moves them into its own
 * members on construction and back on destruction. Tests then fill the arrays with records such as
 * those built here and look them up again by subject. The fake view answers layout questions from
 * plain fields that a test can change, and logs requests as short strings, so that a test can
 * compare their order as well as their number.
 */
#pragma once

#include "common/DatePrinting.h"
#include "datetime/DisplayPeriod.h"
#include "event/SelEvtList.h"
#include "store/DocBase.h"
#include "store/DocViewIfc.h"
#include "store/EventStoreState.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Takes the store's arrays, indexes and flags out for a test and puts them back afterwards; the
// test starts with an empty store.
class StoreStateGuard {
public:
    // Arrays, last indexes and counts have to change together: a last index of -1 goes with an
    // empty array, and loops running up to and including it then make no pass. The display period,
    // current date, document and view are merely copied, so the test begins with the values that
    // were in force before.
    StoreStateGuard()
        : norm(std::move(normEvtArray)),
          ser(std::move(serEvtArray)),
          disp(std::move(dispEvtArray)),
          remind(std::move(remindEvtArray)),
          occurrences(std::move(serAppElemArray)),
          remindSeries(std::move(remindSerEvtArray)),
          remindOccurrences(std::move(remindSerAppElemArray)),
          occurrencesLast(std::exchange(lastSerAppElemIdx, -1)),
          remindSeriesLast(std::exchange(lastRemindSerEvtIdx, -1)),
          remindOccurrencesLast(std::exchange(lastRemindSerAppElemIdx, -1)),
          remindLast(std::exchange(lastRemindEvtIdx, -1)),
          normLast(std::exchange(lastNormEvtIdx, -1)),
          serLast(std::exchange(lastSerEvtIdx, -1)),
          dispLast(std::exchange(lastDispEvtIdx, -1)),
          normCount(std::exchange(numNormEvts, 0)),
          serCount(std::exchange(numSerEvts, 0)),
          period(displayPeriod),
          curDate(docCurDate),
          doc(curDocBase),
          view(docViewController)
    {
    }

    // Whatever the test stored is dropped when the saved arrays are moved over it. Pointers to
    // records of the test must not be used after this.
    ~StoreStateGuard()
    {
        normEvtArray = std::move(norm);
        serEvtArray = std::move(ser);
        dispEvtArray = std::move(disp);
        remindEvtArray = std::move(remind);
        serAppElemArray = std::move(occurrences);
        remindSerEvtArray = std::move(remindSeries);
        remindSerAppElemArray = std::move(remindOccurrences);
        lastSerAppElemIdx = occurrencesLast;
        lastRemindSerEvtIdx = remindSeriesLast;
        lastRemindSerAppElemIdx = remindOccurrencesLast;
        lastRemindEvtIdx = remindLast;
        lastNormEvtIdx = normLast;
        lastSerEvtIdx = serLast;
        lastDispEvtIdx = dispLast;
        numNormEvts = normCount;
        numSerEvts = serCount;
        displayPeriod = period;
        docCurDate = curDate;
        curDocBase = doc;
        docViewController = view;
        // These flags were not saved by the constructor. They end up false whatever they were
        // before the guard, so a later test finds no file open, no arrays loaded and no unsaved
        // change.
        isEventFileOpen = false;
        areEventArraysLoaded = false;
        isEventDataModified.clear();
        // A save that the test left running is ended here, so that it does not reach into the next
        // test.
        if (isEventSaveRunning)
            endEventSave();
    }

    // A second guard holding the same state would put it back twice, the later one overwriting the
    // arrays with its own.
    StoreStateGuard(const StoreStateGuard&) = delete;
    StoreStateGuard& operator=(const StoreStateGuard&) = delete;

private:
    EventArray norm;
    EventArray ser;
    EventArray disp;
    EventArray remind;
    EventArray occurrences;
    EventArray remindSeries;
    EventArray remindOccurrences;
    int occurrencesLast;
    int remindSeriesLast;
    int remindOccurrencesLast;
    int remindLast;
    int normLast;
    int serLast;
    int dispLast;
    int normCount;
    int serCount;
    DatePeriod period;
    CDate curDate;
    DocBase* doc;
    DocViewIfc* view;
};

// The first stored record with the subject, normal records before series; null for none.
inline Event* findStoredByText(const std::string& i_text)
{
    // The last index is inclusive and -1 for an empty array. The pointer returned leads into the
    // array itself, so changes through it change the stored record.
    for (int i = 0; i <= lastNormEvtIdx; ++i) {
        if (normEvtArray[i].text == i_text)
            return &normEvtArray[i];
    }
    for (int i = 0; i <= lastSerEvtIdx; ++i) {
        if (serEvtArray[i].text == i_text)
            return &serEvtArray[i];
    }
    return nullptr;
}

// A normal appointment on a date, with a start time when i_minutes is 0 or more, and a subject.
inline Event makeDatedEvent(const CDate& i_date, int i_minutes, const std::string& i_text)
{
    Event ev;
    ev.evType = NORMAL_ETYPE;
    ev.mainType = APP_MTYPE;
    ev.startDate = i_date;
    ev.endDate = i_date;
    // With -1 the event has no time and its start time is set to minute 0; with 0 it does have a
    // time, midnight. Callers have to look at hasTime to tell the two apart.
    ev.hasTime = i_minutes >= 0;
    ev.startTime = QorTime(i_minutes >= 0 ? i_minutes : 0);
    // Start and end are equal, so an appointment with a time has no length until the test sets
    // another end.
    ev.endTime = ev.startTime;
    ev.text = i_text;
    return ev;
}

// A view controller with its own selection list and fixed columns; it counts how often its
// working event is cleared.
class FakeView final : public DocViewIfc {
public:
    FakeView() { selection.setOwnerView(this); }

    int getLineHeight() const override { return lineHeight; }
    bool isPrinting() const override { return printing; }
    int getTimeColumnX() const override { return timeColumnX; }
    int getTextColumnX() const override { return textColumnX; }
    int getEventTextX() const override { return eventTextX; }
    int getContentWidth() const override { return contentWidth; }
    float getAvgCharWidth() const override { return avgCharWidth; }
    SelEvtList* getSelectionList() override { return &selection; }
    // Of the arguments just the invalidation number reaches the log, as in "refresh 2". The
    // separate counter lets a test check the number of refreshes without regard to other calls.
    void refreshAfterChange(int, int i_invalidation, bool, bool, int, bool) override
    {
        ++refreshes;
        calls.push_back("refresh " + std::to_string(i_invalidation));
    }
    void invalidateEventArea(const EventLayoutPos& i_pos, int i_part, bool, const Event*) override
    {
        calls.push_back("invalidate " + std::to_string(i_pos.y) + " " + std::to_string(i_pos.xStart) + "-" +
                        std::to_string(i_pos.xEnd) + " part " + std::to_string(i_part));
    }
    void updateWindow() override { calls.push_back("update"); }
    void restartPaintPasses() override { calls.push_back("restart passes"); }
    void resetFindState() override { calls.push_back("end find"); }
    void refreshStatusLine(bool) override { calls.push_back("status"); }
    int getVScrollPos() const override { return vScrollPos; }
    // The position is kept, so getVScrollPos answers with it afterwards as a real scroll would
    // make it do.
    void scrollToYPos(int i_y) override
    {
        vScrollPos = i_y;
        calls.push_back("scroll " + std::to_string(i_y));
    }
    void goToViewStart() override { calls.push_back("view start"); }
    void goToViewEnd() override { calls.push_back("view end"); }
    void updateTopDateFromScrollPos() override { calls.push_back("top date"); }
    // The same member is handed out each time: a further call wipes what a caller wrote through
    // the earlier reference.
    Event& getClearedScratchEvent() override
    {
        ++scratchClears;
        scratch = Event();
        return scratch;
    }

    int lineHeight = 17;
    bool printing = false;
    int timeColumnX = 50;
    int textColumnX = 120;
    int eventTextX = 140;
    int contentWidth = 600;
    float avgCharWidth = 7.0f;
    SelEvtList selection;
    int scratchClears = 0;
    int refreshes = 0;
    Event scratch;
    int vScrollPos = 0;
    // What the store asked of the view, in order.
    std::vector<std::string> calls;
};

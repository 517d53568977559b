#pragma once

#include "ViewTestSupport.h"
#include "common/FakeFwViewIfc.h"
#include "common/FakeViewHooks.h"
#include "common/RestoreOnExit.h"
#include "datetime/DisplayPeriod.h"
#include "event/SelEvtList.h"
#include "platform/Clipboard.h"
#include "settings/CfgVars.h"
#include "store/EventArrayEdit.h"
#include "store/EventEditState.h"
#include "store/StoredEventEdits.h"
#include "store/EventStoreState.h"
#include "store/StoreTestSupport.h"
#include "views/EventClipboard.h"
#include "views/FwView.h"
#include "views/ViewGlobals.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// A system clipboard that keeps the last text.
class RecordingClipboard final : public platform::Clipboard {
public:
    bool setText(std::string_view i_text) override
    {
        text = i_text;
        ++puts;
        return true;
    }

    std::string text;
    int puts = 0;
};

// Both controllers over a loaded calendar of 2025 with the calendar view active, a main view
// without a window that records what is repainted, scripted message boxes and a recording system
// clipboard. The commands' settings start where the tests expect them: no questions, no dialog
// before a copy, every kind and greyed and hidden events shown.
class EventCommandTest : public ::testing::Test {
protected:
    EventCommandTest()
    {
        CfgVars::doConfirmDelete = CfgVars::doConfirmCut = CfgVars::doConfirmCopy = false;
        CfgVars::doConfirmMove = CfgVars::doConfirmPaste = false;
        CfgVars::numConfirmLimitDel = CfgVars::numConfirmLimitCut = CfgVars::numConfirmLimitCopy = 100;
        CfgVars::numConfirmLimitMove = CfgVars::numConfirmLimitPaste = 100;
        CfgVars::doShowMultipleCopyDlg = false;
        CfgVars::doShowSpanDurations = false;
        CfgVars::doShowBirth = CfgVars::doShowNormalApp = CfgVars::doShowSerApp = true;
        CfgVars::doShowGreyedOutEvts = true;
        CfgVars::doShowHiddenAlso = false;
        CfgVars::doShowHiddenOnly = false;
        CfgVars::doMarkMarkedEvts = true;
        CfgVars::isFilterActive = false;
        CfgVars::sortInByTime = false;
        isSearchResultListMode = false;
        isLastImportListMode = false;
        allShownSelected = false;
        viewsReady = true;
        clipboardEvtList.removeAll();
        vert().createDocuments();
        FwView::setActiveViewController(2);
        areEventArraysLoaded = true;
        calendarDoc->setDisplayPeriod(CDate(1, 1, 2025), CDate(31, 12, 2025));
        calendarDoc->curDate = CDate(14, 3, 2025);
        calendarDoc->markedDate = nullDate;
    }
    ~EventCommandTest() override { clipboardEvtList.removeAll(); }

    TestVert& vert() { return controllers.vert; }
    SelEvtList& selection() { return *vert().getSelectionList(); }

    // Stores the events and shows them.
    void storeAll(std::initializer_list<Event> i_events)
    {
        for (Event event : i_events) {
            if (event.uid.empty())
                event.uid = event.text;
            insertEventSorted(event, noClickPos.x, noClickPos.y);
        }
        currentDoc->rebuildEventArrays(false, false);
    }
    // The shown record with the subject; the empty event when there is none.
    static Event& shown(const std::string& i_text)
    {
        for (int i = 0; i <= lastDispEvtIdx; ++i) {
            if (dispEvtArray[i].text == i_text)
                return dispEvtArray[i];
        }
        return emptyEvent;
    }
    void select(std::initializer_list<const char*> i_texts)
    {
        for (const char* text : i_texts)
            selection().add(&shown(text));
    }
    // The subjects of the stored normal events and series, in array order.
    static std::string storedTexts()
    {
        std::string texts;
        for (int i = 0; i <= lastNormEvtIdx; ++i)
            texts += normEvtArray[i].text + ";";
        for (int i = 0; i <= lastSerEvtIdx; ++i)
            texts += serEvtArray[i].text + ";";
        return texts;
    }

    ViewStateGuard state;
    StoreStateGuard store;
    FakeViewHooks hooks;
    RecordingClipboard systemClipboard;
    platform::ScopedClipboard installedClipboard{systemClipboard};
    RestoreOnExit<bool, bool, bool, bool, bool, int, int, int, int, int, bool> confirmations{
        CfgVars::doConfirmDelete,     CfgVars::doConfirmCut,        CfgVars::doConfirmCopy,
        CfgVars::doConfirmMove,       CfgVars::doConfirmPaste,      CfgVars::numConfirmLimitDel,
        CfgVars::numConfirmLimitCut,  CfgVars::numConfirmLimitCopy, CfgVars::numConfirmLimitMove,
        CfgVars::numConfirmLimitPaste, CfgVars::doShowMultipleCopyDlg};
    RestoreOnExit<bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool> display{
        CfgVars::doShowSpanDurations, CfgVars::doShowBirth,       CfgVars::doShowNormalApp,
        CfgVars::doShowSerApp,        CfgVars::doShowGreyedOutEvts, CfgVars::doShowHiddenAlso,
        CfgVars::doShowHiddenOnly,    CfgVars::doMarkMarkedEvts,  CfgVars::isFilterActive,
        CfgVars::sortInByTime,        isSearchResultListMode,     isLastImportListMode,
        allShownSelected};
    RestoreOnExit<int, bool> pasteKind{pasteAsCopy, viewsReady};
    FakeFwViewIfc view;
    ControllerPair controllers{view};
};

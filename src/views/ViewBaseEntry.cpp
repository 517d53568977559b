// Entering and editing an event through the event input dialog.
#include "views/ViewBase.h"

#include "datetime/QorDateTime.h"
#include "entry/EntryGlobals.h"
#include "entry/EventInputDialog.h"
#include "event/Event.h"
#include "event/EventCompareKey.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/DateHistory.h"
#include "navigation/QorQuickInfo.h"
#include "navigation/StatusLine.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"
#include "store/BackupChangeCount.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/ViewGlobals.h"

#include <string>

namespace {

constexpr int noFileOpenTextNum = 28;

// The kinds the display shows at the moment.
bool isKindShown(const Event& i_event)
{
    if (i_event.mainType == BIRTH_MTYPE)
        return CfgVars::doShowBirth;
    if (i_event.mainType != APP_MTYPE)
        return false;
    if (i_event.evType == NORMAL_ETYPE)
        return CfgVars::doShowNormalApp;
    return i_event.evType == SERIAL_ETYPE && CfgVars::doShowSerApp;
}

const char* storeText(int i_number)
{
    return theStringMgr().getStr(i_number);
}

}  // namespace

bool ViewBase::runEventInputDialog(Event* i_event, bool i_fromReminder, const CDate& i_date)
{
    if (!viewsReady)
        return false;
    if (!areEventArraysLoaded) {
        showMsgBoxDialog(applicationNameStr, textCache.get(noFileOpenTextNum), 540, 400, true, true, NORMAL_MBKIND);
        return false;
    }
    Event result;
    result.isElemCopy = 1;  // copying into it keeps the source's series definition
    entryStoredEvent = nullptr;
    entryEvType = INVALID_ETYPE;
    // The status line names the chosen occurrence of a selected series while the dialog is open.
    navigation.goToSeriesPartEvent(4, true);

    std::unique_ptr<EventInputDialog> dialog = createEventInputDialog();
    std::string keyBefore;
    if (i_event != nullptr) {
        buildEventCompareKey(keyBefore, *i_event, true);
        prepareEntryForEdit(*i_event);
    } else {
        prepareEntryForNew(i_date);
    }
    updateStatusLine(false);
    entryFromReminder = i_fromReminder;

    bool isOk = false;
    entryReminderOutcome = 0;
    if (dialog != nullptr) {
        isOk = dialog->doModal() == IDOK_MBRESULT;
        if (isOk) {
            entryReminderOutcome = dialog->getReminderOutcome();
            measureEventChangeInterval();
        }
    }
    if (dialog != nullptr && !entryCancelled) {
        const EntryChangeKind kind = getEntryChangeKind();
        result.copyDataFrom(entryWorkEvent);
        result.copyTextsFrom(entryWorkEvent);
        lastEditedEvent.copyDataFrom(entryWorkEvent);
        lastEditedEvent.copyTextsFrom(entryWorkEvent);
        DocBase* doc = getCurrentDoc();
        // Stamps and a new UID only for what is stored: a dialog left another way changes no event.
        if (isOk && doc != nullptr) {
            if (i_event != nullptr)
                stampEditedEvent(result, keyBefore);
            else
                result.makeUniqueUid();
            // The notice follows only an event that was stored: a failed store has been reported.
            if (doc->storeEditedEvent(entryStoredEvent, kind, result) && !isKindShown(result))
                showHiddenKindNotice(result);
        }
    }
    reactivateViewAfterTray();
    updateStatusLineClearingModeText(true);
    return isOk;
}

void ViewBase::prepareEntryForEdit(Event& io_event)
{
    // The dialog learns which occurrence was chosen.
    io_event.selSubEventDate = io_event.startDate;
    Event* def = io_event.serDef;
    if (def != nullptr)
        def->selSubEventDate = io_event.startDate;
    entryStoredEvent = def;
    entryIsNewEvent = def == nullptr;
    if (def != nullptr) {
        def->pos = io_event.pos;
        if (def->evType != INVALID_ETYPE)
            entryPresetDate = nullDate;
    }
    if (CfgVars::doAutoStoreToDateHistory)
        storeDateAsHistoryEnd(io_event.startDate, this, true);
}

void ViewBase::prepareEntryForNew(const CDate& i_date)
{
    entryStoredEvent = nullptr;
    entryIsNewEvent = true;
    resetDialogEvent();
    navPaneUpdatePending = true;
    navPaneUpdateClock = platform::clock().monotonicMs();
    entryPresetDate = i_date;
    // In the list a new event started from the event texts rather than from a date is for today;
    // the mouse counts where it was in the list when it moved, however the list scrolled since.
    if (CfgVars::actViewCateg != CfgVars::calViewCateg && quickInfoMouseRest.x >= getEventTextX())
        entryPresetDate = refreshTodayDate();
    if (CfgVars::doAutoStoreToDateHistory)
        storeDateAsHistoryEnd(i_date, this, true);
}

void ViewBase::stampEditedEvent(Event& io_result, const std::string& i_keyBefore) const
{
    std::string keyAfter;
    buildEventCompareKey(keyAfter, io_result, true);
    if (keyAfter == i_keyBefore)
        return;
    QorDateTime now;
    now.setToNow();
    now.toUtcByRegionRule();
    // The stored record is written only while it is still one: the store reports one that went.
    if (isRecordInUse(entryStoredEvent)) {
        entryStoredEvent->lastModDT = now;
        if (entryStoredEvent->serDef != nullptr)
            entryStoredEvent->serDef->lastModDT = now;
    }
    io_result.lastModDT = now;
    if (io_result.serDef != nullptr && isRecordInUse(io_result.serDef))
        io_result.serDef->lastModDT = now;
}

void ViewBase::showHiddenKindNotice(const Event& i_result) const
{
    const std::string kind = i_result.getKindName();
    const std::string text = std::string(storeText(35)) + "\n\n  " + i_result.startDate.getWeekdayShortStr() + ", " +
                             i_result.startDate.getDateStr(4) + ": " + i_result.text + "\n\n" + storeText(36) +
                             storeText(37) + kind + storeText(38) + "\n\n" + storeText(39) + kind + storeText(40);
    showMsgBoxDialog(applicationNameStr, text, 640, 427, true, true, NORMAL_MBKIND);
}

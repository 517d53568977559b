/*
 * Defines the process-wide document state and the parts of DocBase that start, reset and empty it.
 * The constructor runs reset before it fetches the texts. A reset makes the document current and
 * forgets counts and indexes, while freeAllEventArrays also releases the stored arrays and
 * therefore waits for a running save. Both raise dispEvtArrayGeneration when they release the
 * display array.
 */
#include "store/DocBase.h"

#include "fileformats/JsonFile.h"
#include "foundation/Cp1252.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/ProgNameTexts.h"
#include "store/BackupSaveHook.h"
#include "store/CalendarBackups.h"
#include "store/DocViewIfc.h"
#include "store/EventStoreState.h"
#include "store/JumpMark.h"

DocBase* curDocBase = nullptr;
CDate curDateCopy{nullDate};
DocViewIfc* docViewController = nullptr;
InstalledHook<> docResetHook;

const char* summerTimeStartText = "";
const char* summerTimeEndTextEurope = "";
const char* summerTimeEndTextUsa = "";


DocBase::DocBase()
{
    // Cleared before reset, which then skips its controller branch and leaves lineHeight at its
    // initial 0.
    docViewController = nullptr;
    // The backups save unsaved changes first, through the current document.
    setBackupEventFileSave([] { return curDocBase != nullptr && curDocBase->saveEventFile(); });
    reset();
    loadLanguageTexts();
    loadMessageTexts();
}

DocBase::~DocBase()
{
    // A document created later may have become current already; its pointer must survive the end
    // of this one.
    if (curDocBase == this)
        curDocBase = nullptr;
}

void DocBase::reset()
{
    // A running save owns isEventSaveRunning and clears it itself when it ends.
    isEventDataModified.clear();
    curDocBase = this;

    // Without a controller the height from before stays.
    if (docViewController != nullptr)
        lineHeight = docViewController->getLineHeight();

    numNormEvts = 0;
    numSerEvts = 0;
    lastNormEvtIdx = -1;
    lastSerEvtIdx = -1;
    lastDispEvtIdx = -1;
    lastHitDispIdx = -1;
    // The display arrays are forgotten; nothing else refers to their records.
    dispEvtArray.release();
    ++dispEvtArrayGeneration;
    remindEvtArray.release();

    // Must come before the holiday table is built, since it sets docCurDate, whose year the table
    // takes.
    setDisplayPeriodToThisYear();
    holidayTable.buildForYear(docCurDate.getYear());
    clearJumpMark();

    curDate = nullDate;
    markedDate = nullDate;
    isPrintRangeFromSelection = false;
    searchReturnHint =
        std::string("Zurück zur letzten Ansicht: ESC-Taste drücken oder Suchen-Icon deaktivieren\n"_w1252);
    numEvtsWithNote = 0;
    isDisplayPeriodSavedForPrint = false;
    // Runs last, so that the hook finds the document already reset.
    docResetHook();
}

void DocBase::setCurDate(const CDate& i_date)
{
    curDate = i_date;
    curDateCopy = i_date;
}

void DocBase::freeAllEventArrays()
{
    // Cleared before the wait as well, so the file no longer counts as open while a save is still
    // finishing.
    isEventFileOpen = false;
    // Before the wait: a save or backup prepared for this calendar and not yet begun is not made.
    ++calendarFileOpenCount;
    // The arrays are never freed under a save, however long it takes.
    waitWhileEventSaveRuns();

    areEventArraysLoaded = false;
    openJsonFile.reset();
    normEvtArray.release();
    lastNormEvtIdx = -1;
    numNormEvts = 0;
    serEvtArray.release();
    lastSerEvtIdx = -1;
    numSerEvts = 0;

    isDispEvtArrayBuilt = false;
    dispEvtArray.release();
    ++dispEvtArrayGeneration;
    lastDispEvtIdx = -1;
    isRemindEvtArrayBuilt = false;
    remindEvtArray.release();
    lastRemindEvtIdx = -1;

    lastSerAppElemIdx = -1;
    lastRemindSerAppElemIdx = -1;
}

void DocBase::loadLanguageTexts()
{
    // Stores the pointer alone for the three summer-time texts, so they depend on the text store
    // keeping its strings in place.
    summerTimeStartText = theStringMgr().getStr(241);
    summerTimeEndTextEurope = theStringMgr().getStr(242);
    summerTimeEndTextUsa = theStringMgr().getStr(243);
    birthdayFilterWord = theStringMgr().getStr(214);
}

void DocBase::loadMessageTexts()
{
    msgIndexNotFound = theStringMgr().getStr(231);
    msgCannotCreateFile = theStringMgr().getStr(268);
    msgWriteLoopLimit = theStringMgr().getStr(269);
}

void DocBase::setDisplayPeriod(const CDate& i_start, const CDate& i_end)
{
    displayPeriod = {i_start, i_end};
}

void DocBase::setDisplayPeriod(int i_startDay, int i_startMonth, int i_startYear, int i_endDay, int i_endMonth,
                               int i_endYear)
{
    setDisplayPeriod(CDate(i_startDay, i_startMonth, i_startYear), CDate(i_endDay, i_endMonth, i_endYear));
}

void DocBase::setDisplayPeriodToThisYear()
{
    // The refresh comes first, so that docCurDate and the year of the period come from the same
    // reading of the clock.
    const int year = refreshCachedToday();
    docCurDate = getCachedToday();
    setDisplayPeriod(1, 1, year, 31, 12, year);
}


#pragma once

#include "datetime/CDate.h"

// The working dates that the settings keep as DD.MM.YYYY texts. Loading sets them from their
// texts, every save writes them back; the null date stands for a date not set.

// The absolute period of the list view (limListStartDateAbsScreen, limListEndDateAbsScreen).
extern CDate listPeriodStart;
extern CDate listPeriodEnd;
// The printing period (limListStartDateAbsPrint, limListEndDateAbsPrint).
extern CDate printPeriodStart;
extern CDate printPeriodEnd;
// The date shown in the views (lastGuiDateStr) and the last marked date (lastMarkedDateStr).
extern CDate guiDate;
extern CDate lastMarkedDate;
// The last go-to date (lastGoToDate) and the start of relative jumps (relStartDate).
extern CDate goToDate;
extern CDate relJumpStartDate;
// The day of the last permanent full backup (lastPermanentFullBackupDate).
extern CDate lastPermFullBackupDate;
// The two dates of the navigation's date history.
extern CDate dateHistoryFirst;
extern CDate dateHistoryLast;

// Today from the local clock; the cached today follows.
CDate readToday();

// The list view's and the printing period from i_today and the relative-interval settings: the
// start so many units before, the end so many after. A day beyond the month's end that a move by
// months or years gives becomes the month's last day.
void initPeriodDefaults(const CDate& i_today);
// The texts of the four absolute-interval settings from the four period dates.
void setAbsoluteIntervalTexts();

// The dates from their settings' texts; an unreadable text gives the null date, but the go-to
// date and the start of relative jumps become today instead.
void setDateGlobalsFromSettings();
// The settings' texts from the dates that the program keeps for them; the date shown in the
// views becomes today first when it has no day yet. The four period texts are not among them:
// setAbsoluteIntervalTexts and the views write those.
void storeDateGlobalsToSettings();

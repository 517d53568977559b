/*
 * Explains what happens to a monthly series on the 29th, 30th or 31st in shorter months, and
 * offers that explanation at most once per page. The offer function checks the conditions and then
 * calls the show function, which puts the current setting in front of two fixed paragraphs.
 */
#include "messages/MonthEndHint.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "settings/CfgVars.h"

#include <string>
#include <string_view>

namespace {

// Every month has this many days.
constexpr int daysOfEveryMonth = 28;

constexpr std::string_view affectedSeriesText =
    "Dies betrifft nur monatliche Serientermine, die auf dem 31., 30. oder 29. eines Monats liegen, da derartige "
    "Teiltermine manchmal in Monaten liegen, die nicht so viele Tage haben.\n\n"
    "Welches Verhalten Sie wünschen, wählen Sie in den Optionen auf der Seite \"Alle Ansichten - Darstellung\" "
    "mit der Checkbox \"Teiltermine monatlicher Serientermine auf den Letzten des Monats legen, wenn Tag größer "
    "als Anzahl Tage im Monat (sonst nicht anzeigen)\".\n\n"_w1252;

constexpr std::string_view lastDayOfMonthText =
    "Wenn Sie die o.g. Option auf \"Teiltermine monatlicher Serientermine auf den Letzten des Monats legen ...\" "
    "einstellen, so können Sie auch sehr einfach Serientermine erzeugen, die IMMER am letzten Tag des Monats "
    "stattfinden. Geben Sie dazu als Tag des Serientermins einfach den 31. ein. Jeder Teiltermin liegt dann auf "
    "dem letzten Tag seines Monats, ob dieser nun 28, 29, 30 oder 31 Tage hat."_w1252;

}  // namespace

int showMonthlySeriesMonthEndHint()
{
    std::string text = "Zandrel ist aktuell so konfiguriert, dass Teiltermine dieses Serientermins in Monaten mit "
                       "weniger Tagen als der Tag dieses Termins ";
    // States the behaviour in force at this moment, so the box reads differently once
    // CfgVars::doPlaceMonthlySerEvtOnLastOfMon has been changed.
    text += CfgVars::doPlaceMonthlySerEvtOnLastOfMon ? "auf den Letzten des Monats gelegt werden.\n\n"
                                                     : "nicht sichtbar sind.\n\n";
    text += affectedSeriesText;
    text += lastDayOfMonthText;
    return askSwitchableHint("Hinweis zu monatlichen Serienterminen am Ende eines Monats", text, 900, 600, " OK ",
                             "Abbrechen", "Diesen Hinweis nicht mehr zeigen", CfgVars::doShowDlgToSerAppsOnEndOfMon, 2);
}

void offerMonthlySeriesMonthEndHint(bool i_monthlyUnit, int i_day, bool& io_shownOnPage)
{
    // Day 28 exists in every month and needs no hint, day 29 is the first that does. Leaving here
    // does not touch io_shownOnPage, so a page that starts with another unit can still bring the
    // hint after a change to monthly.
    if (!i_monthlyUnit || i_day <= daysOfEveryMonth || !CfgVars::doShowDlgToSerAppsOnEndOfMon || io_shownOnPage)
        return;
    showMonthlySeriesMonthEndHint();
    // Set whatever the answer was, so cancelling the hint also keeps it from coming back on this
    // page.
    io_shownOnPage = true;
}

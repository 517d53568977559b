/*
 * Supplies the event entry dialog's hints and its messages about wrong dates and times, as
 * compile-time views of Windows-1252 text. The messages fall into families that state the same
 * rule but end differently, according to what became of the input: the user is asked to correct
 * it, or it was limited, reset or moved. The code that shows one must pick the ending that fits
 * what it did.
 */
#pragma once

#include "foundation/Cp1252.h"

#include <string_view>

// Fixed texts of the event entry dialog.

inline constexpr std::string_view dateTimeFormatHintStr =
    "                      Datums-Format: TT.MM.JJJJ             Zeit-Format: HH.MM"_w1252;
// Begins with a comma and two blanks because it continues a text; it does not stand alone.
inline constexpr std::string_view zoneInfoOnDetailsTabStr = ",  Zeitzoneninfo auf Details-Tab vorh."_w1252;
inline constexpr std::string_view seriesStartHintStr =
    "Serientermine: Datum/Daten des Starts der Terminserie, Folge-Teiltermine werden berechnet"_w1252;

// Appended to the questions of the reset, clear and delete buttons.
inline constexpr std::string_view confirmOptionHintStr =
    "\n\n\nHinweis: Wenn Sie unter \"Extras \\ Optionen \\ Bestätigungen\" die Checkbox mit dem Text  "
    "\"Zurücksetzen- und Löschen-Buttons im Event-Eingabedialog bestätigen\" deaktivieren, dann wird Ihnen "
    "dieser Dialog künftig nicht mehr angezeigt."_w1252;
// Begins with a blank and says "dann", so it needs a sentence before it that names the condition,
// as the hint above does.
inline constexpr std::string_view actionRunsAtOnceStr = " Die oben genannte Aktion wird dann sofort ausgeführt."_w1252;

// A date field was set back to its last valid value.
inline constexpr std::string_view invalidStartDayMsgStr =
    "Ein ungültiger Tag für den Starttermin wurde eingegeben und auf den letzten gültigen Wert zurückgesetzt!"_w1252;
inline constexpr std::string_view invalidStartMonthMsgStr =
    "Ein ungültiger Monat für den Starttermin wurde eingegeben und auf den letzten gültigen Wert zurückgesetzt!"_w1252;
// The year has a whole sentence of its own because the German article and ending change with the
// noun: "Ein ungültiger Tag", but "Eine ungültige Jahreszahl". Putting a field name into one
// shared sentence would break the grammar.
inline constexpr std::string_view invalidStartYearMsgStr =
    "Eine ungültige Jahreszahl für den Starttermin wurde eingegeben und auf den letzten gültigen Wert "
    "zurückgesetzt!"_w1252;
// The three end date messages differ from those for the start date just in "Endtermin", so a
// change of wording belongs in both sets.
inline constexpr std::string_view invalidEndDayMsgStr =
    "Ein ungültiger Tag für den Endtermin wurde eingegeben und auf den letzten gültigen Wert zurückgesetzt!"_w1252;
inline constexpr std::string_view invalidEndMonthMsgStr =
    "Ein ungültiger Monat für den Endtermin wurde eingegeben und auf den letzten gültigen Wert zurückgesetzt!"_w1252;
inline constexpr std::string_view invalidEndYearMsgStr =
    "Eine ungültige Jahreszahl für den Endtermin wurde eingegeben und auf den letzten gültigen Wert "
    "zurückgesetzt!"_w1252;

// Start time after end time: the user must correct it, it was limited, or the end date was moved
// although no follow-up is configured.
inline constexpr std::string_view startTimeAfterEndCorrectMsgStr =
    "Startuhrzeit muss kleiner oder gleich Enduhrzeit sein. Bitte korrigieren!"_w1252;
// "Kleiner oder gleich" lets equal times pass: 10:00 to 10:00 is no error. "Wird" announces the
// limiting as part of the same step.
inline constexpr std::string_view startTimeAfterEndLimitedMsgStr =
    "Startuhrzeit muss kleiner oder gleich Enduhrzeit sein. Wird daher begrenzt."_w1252;
// Tells of a changed end date, not a changed time, and so must go with a move of the date.
inline constexpr std::string_view startTimeAfterEndDateMovedMsgStr =
    "Startuhrzeit muss <= Enduhrzeit sein. Enddatum wurde daher nachgeführt, obwohl KEINE Nachführung "
    "konfiguriert!"_w1252;

// End time before start time: correct, limited, reset.
inline constexpr std::string_view endTimeBeforeStartCorrectMsgStr =
    "Enduhrzeit muss größer oder gleich Startuhrzeit sein. Bitte korrigieren!"_w1252;
inline constexpr std::string_view endTimeBeforeStartLimitedMsgStr =
    "Enduhrzeit muss größer oder gleich Startuhrzeit sein. Wird daher begrenzt."_w1252;
// "Wurde" reports a reset that has already happened, to the last valid value; the limited form
// above keeps no such promise.
inline constexpr std::string_view endTimeBeforeStartResetMsgStr =
    "Enduhrzeit muss größer oder gleich Startuhrzeit sein. Wurde daher auf den letzten gültigen Wert "
    "zurückgesetzt."_w1252;

// Order of start and end date.
inline constexpr std::string_view startDateAfterEndDateMsgStr =
    "Das Startdatum darf nicht nach dem Enddatum liegen!"_w1252;
// States the same rule as the message above, seen from the end date. Neither says what happens to
// the input, unlike the three that follow.
inline constexpr std::string_view endDateBeforeStartDateMsgStr =
    "Das Enddatum darf nicht vor dem Startdatum liegen!"_w1252;
inline constexpr std::string_view endDateBeforeStartCorrectMsgStr =
    "Enddatum muss größer oder gleich Startdatum sein. Bitte korrigieren!"_w1252;
// Equal dates are allowed, so an event within one day does not call for this message.
inline constexpr std::string_view endDateBeforeStartResetMsgStr =
    "Enddatum muss größer oder gleich Startdatum sein. Wurde daher auf den letzten gültigen Wert zurückgesetzt."_w1252;
// For an end date that was moved although the settings do not ask for it; the capitals stress that
// exception.
inline constexpr std::string_view endDateMovedUnconfiguredMsgStr =
    "Enddatum muss >= Startdatum sein. Enddatum wurde daher nachgeführt, obwohl KEINE Nachführung konfiguriert!"_w1252;

/*
 * Keeps the German wording for two forms of the period dialog, one for the print period and one
 * for the list view's period, together with longer help texts. The constants are inline, so the
 * header can be included in several places and still define each text once. Being constexpr views,
 * they point to storage that lasts as long as the program, so nobody has to copy or free them.
 */
#pragma once

#include "foundation/Cp1252.h"

#include <string_view>

// The texts of the time-span dialog.

inline constexpr std::string_view printSpanCaptionStr = "Druckzeitraum verändern"_w1252;
// The two load hints of the print form differ in how long the loaded periods hold: the first
// speaks of the current print only, the second of a lasting change.
inline constexpr std::string_view printSpanLoad1HintStr =
    "FÜR AKTUELLEN DRUCK mit Zeiträumen\nder Bildschirm-Listenansicht"_w1252;
inline constexpr std::string_view printSpanLoad2HintStr =
    "DAUERHAFT mit Zeiträumen\nder Bildschirm-Listenansicht"_w1252;
inline constexpr std::string_view printSpanApplyHintStr = "für die Zeiträume\nder Bildschirm-Listenansicht"_w1252;

// The list form has a single load hint, as it makes no difference between a one-time and a lasting
// use.
inline constexpr std::string_view listSpanCaptionStr =
    "Benutzerdefiniertes Anzeigeintervall für Listenansicht einstellen"_w1252;
inline constexpr std::string_view listSpanLoad2HintStr = "mit Zeiträumen der Druckansicht"_w1252;
inline constexpr std::string_view listSpanApplyHintStr = "für die Zeiträume der Druckansicht"_w1252;

// The confirmations of "Übernehmen", by the group written.
inline constexpr std::string_view listSpanAppliedStr =
    "Die Zeiteinstellungen dieses Dialogs wurden für die Einstellungen der Bildschirm-Listenansicht "
    "übernommen"_w1252;
// Each form's apply hint names the other view as its target, so the wording crosses over:
// printSpanApplyHintStr goes with listSpanAppliedStr, and listSpanApplyHintStr with this text.
inline constexpr std::string_view printSpanAppliedStr =
    "Die Zeiteinstellungen dieses Dialogs wurden für die Einstellungen der Druckansicht übernommen"_w1252;

// Pure ASCII, which has the same bytes in Windows-1252, so it does without the _w1252 suffix. A
// title with an umlaut would need it.
inline constexpr std::string_view printSpanInfoTitleStr = "Hinweise zum Setzen des Druckzeitraums";
// Adjacent literals are joined before the suffix is applied, so the one at the end covers the
// whole text. No space is added at the joins: each piece has to bring its own.
inline constexpr std::string_view printSpanInfoStr =
    "Größere Zeitintervalle können in der Kalenderansicht nur dann komplett auf 1 Seite gedruckt werden, wenn "
    "die Schrift sehr klein einstellt wird und/oder der Zeilenabstand sehr eng gewählt wird.\n\n"
    "In der Listenansicht ist das eher möglich, weil dort nur Tage gedruckt werden, an denen Events vorhanden "
    "sind.\n\n"
    "Sie können für den Druck der Kalenderansicht aber im Drucken- und Druckvorschau-Dialog ganz unten die Option "
    "wählen \"Nur Tage drucken, die Events enthalten (Kalenderansicht).\"\n"
    "Wenn Ihr Kalender viele Tage enthält, an denen überhaupt keine Events eingetragen sind, dann könnte so der "
    "Druck auch größerer Zeitintervalle auf 1 Seite möglich sein, evtl. sogar mit normaler oder nur geringfügig "
    "reduzierter Schriftgröße.\n\n"
    "WICHTIG:\nÜberprüfen Sie beim Drucken immer ob der Druckzeitraum komplett dargestellt wird und/oder ob die "
    "Statuszeile am unteren Ende noch dargestellt werden kann. Verringern Sie andernfalls bitte Zeitraum, "
    "Zeilenabstand, Seitenränder oder rel. Größe in %."_w1252;

inline constexpr std::string_view relSpanInfoTitleStr = "Hinweise zum Setzen des relativen Zeitintervalls";
// Explains why negative counts are allowed, as parseSpanCount accepts them. On the 20th, 5 days
// before and -3 days after give the 15th to the 17th, a period wholly in the past.
inline constexpr std::string_view relSpanInfoStr =
    "Das relative Zeitintervall bezieht sich immer auf das aktuellen Datum und gibt Zeitintervalle vor und nach "
    "dem aktuellen Datum an, innerhalb derer die dort liegenden Events angezeigt werden sollen. Durch diese "
    "Bezugnahme auf das aktuelle Datum wandert das relative Zeitintervall täglich mit und muss nicht immer wieder "
    "neu eingestellt werden, wenn man einen gewissen Zeitraum vor und nach dem aktuellen Datum anzeigen will.\n\n"
    "Normalerweise beginnt ein solcher über das Vor- und Nachintervall eingestellter Zeitraum VOR dem aktuellen "
    "Datum und endet NACH dem aktuellen Datum.\n"
    "Wenn Sie aber das VOR-Intervall auf 0 Tage/Wochen/... einstellen, dann können Sie den Zeitraum auch am "
    "aktuellen Datum beginnen lassen und wenn Sie das NACH-Intervall auf 0 Tage/Wochen/... einstellen können Sie "
    "ihn auch am aktuellen Datum enden lassen.\n\n"
    "Aber auch relative Zeitintervalle, die komplett vor oder komplett nach dem aktuellen Datum liegen, sind "
    "möglich:\n"
    "Für ein Intervall komplett vor dem aktuellen Datum wählen Sie einfach für das Vor-Intervall eine positive "
    "Zahl und für das Nach-Intervall eine negative Zahl, denn ein Datum von z.B. -3 Tagen nach dem aktuellen Datum "
    "liegt mathematisch gesehen einfach 3 Tage vor dem aktuellen Datum.\n"_w1252;

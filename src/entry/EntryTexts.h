#pragma once

#include <array>
#include <string>
#include <string_view>

class Event;

// Texts that the pages of the entry dialog share.

inline constexpr std::string_view partEventHintText =
    "Serientermine: Datum/Daten des Starts der Terminserie, Folge-Teiltermine werden berechnet";
inline constexpr std::string_view inputModeHintText =
    "                      Datums-Format: TT.MM.JJJJ             Zeit-Format: HH.MM";
// The label of the location field by CfgVars::locationLabelTextBirthdays (row 0 for appointments).
inline constexpr std::array<std::string_view, 4> locationLabelTexts{"Ort: ", "Geburtsort: ", "Wohnort: ",
                                                                    "Adresse: "};

// A blank and the subject as the user typed it, or the note that there is none yet.
std::string getSubjectLine(const Event& i_event);

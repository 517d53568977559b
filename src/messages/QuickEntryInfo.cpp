/*
 * Explains the quick entry with examples generated from one table. Each row pairs a typed subject
 * with the values it stands for; resultText turns those values into words, so the right-hand side
 * of an example cannot drift from its row. quickEntryExamples hands the same table to callers, who
 * thus see exactly what the user is shown.
 */
#include "messages/QuickEntryInfo.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"

#include <array>
#include <string>

namespace {

// Has to lie outside the valid minutes, since 0 is midnight.
constexpr int noTime = -1;
// The units serve as indexes into the word table of leadTimeText, so both must keep the same
// order.
constexpr int minUnit = 0;
constexpr int hourUnit = 1;
constexpr int dayUnit = 2;
constexpr int weekUnit = 3;
constexpr int monthUnit = 4;
// Splits the table by position: the rows without a time must stay in front, and this number has to
// grow when one is added there.
constexpr std::size_t numExamplesWithoutTime = 5;

// Times are minutes since midnight, so "14:00-16h*2h" gives 840, 960 and a lead of 2 hours. Case
// matters in the unit letters: "15m" is minutes, "1M" a month. Where the lead time is 0 the unit
// has no effect on the words shown.
constexpr std::array<QuickEntryExample, 11> examples{{
    {"* Zahnarzt", noTime, noTime, true, 0, minUnit, "Zahnarzt"},
    {"*6h Zahnarzt", noTime, noTime, true, 6, hourUnit, "Zahnarzt"},
    {"*2d Zahnarzt", noTime, noTime, true, 2, dayUnit, "Zahnarzt"},
    {"*2w Zahnarzt", noTime, noTime, true, 2, weekUnit, "Zahnarzt"},
    {"*1M Zahnarzt", noTime, noTime, true, 1, monthUnit, "Zahnarzt"},
    {"9h Zahnarzt", 9 * 60, noTime, false, 0, minUnit, "Zahnarzt"},
    {"9:30 Zahnarzt", 9 * 60 + 30, noTime, false, 0, minUnit, "Zahnarzt"},
    {"9h* Zahnarzt", 9 * 60, noTime, true, 0, minUnit, "Zahnarzt"},
    {"9:30*15m Zahnarzt", 9 * 60 + 30, noTime, true, 15, minUnit, "Zahnarzt"},
    {"14-16h* Sitzung", 14 * 60, 16 * 60, true, 0, minUnit, "Sitzung"},
    {"14:00-16h*2h Sitzung", 14 * 60, 16 * 60, true, 2, hourUnit, "Sitzung"},
}};

// Pads only the minutes: 570 becomes "9:30" and 540 "9:00". The caller has to rule out noTime
// first.
std::string timeText(int i_minutes)
{
    const int minute = i_minutes % 60;
    return std::to_string(i_minutes / 60) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute);
}

std::string leadTimeText(int i_leadTime, int i_unit)
{
    struct UnitWords {
        const char* one;
        const char* many;
    };
    static constexpr std::array<UnitWords, 5> words{
        {{"Minute", "Minuten"}, {"Stunde", "Stunden"}, {"Tag", "Tage"}, {"Woche", "Wochen"}, {"Monat", "Monate"}}};
    // The checked access throws std::out_of_range for an unknown unit; a negative one becomes a
    // huge index and ends the same way.
    const UnitWords& unit = words.at(static_cast<std::size_t>(i_unit));
    return std::to_string(i_leadTime) + " " + (i_leadTime == 1 ? unit.one : unit.many);
}

// What the example gives, in words.
std::string resultText(const QuickEntryExample& i_example)
{
    std::string text;
    // An end time is looked at only if there is a start. "9:30*15m Zahnarzt" yields "Beginn 9:30
    // Uhr, Erinnerung 15 Minuten vorher", while "9h Zahnarzt" yields "Beginn 9:00 Uhr, keine
    // Erinnerung".
    if (i_example.startMinutes != noTime) {
        text = i_example.endMinutes != noTime
                   ? timeText(i_example.startMinutes) + " bis " + timeText(i_example.endMinutes) + " Uhr"
                   : "Beginn " + timeText(i_example.startMinutes) + " Uhr";
        text += i_example.hasReminder ? ", " : ", keine Erinnerung";
    }
    if (i_example.hasReminder) {
        text += i_example.leadTime == 0 ? std::string("Erinnerung zum Termin (ohne Vorlaufzeit)")
                                        : "Erinnerung " + leadTimeText(i_example.leadTime, i_example.leadUnit) +
                                              " vorher";
    }
    return text;
}

void appendExampleLines(std::string& io_text, std::span<const QuickEntryExample> i_examples)
{
    for (const QuickEntryExample& example : i_examples)
        io_text += "   " + std::string(example.subject) + "   =>  " + resultText(example) + "\n";
}

std::string quickEntryText()
{
    const std::span<const QuickEntryExample> all(examples);
    std::string text(
        "Die Schnelleingabe ermöglicht Ihnen fast alle wichtigen Angaben zur Eingabe eines neuen Termins oder zur "
        "Änderung eines bestehenden Termins in nur einem einzigen Eingabe-Feld, dem Betreff-Feld, einzugeben.\n\n"
        "Dort können Sie vor dem Betreff die Startzeit, die Endzeit, eine Erinnerung und deren Vorlaufzeit "
        "eingeben. Die genaue Schreibweise beschreibt das Kapitel \"Schnelleingabe\" der Hilfe.\n\n"
        "Beispiele ohne Uhrzeit (Erinnerungszeichen \"*\" vor dem Betreff, ggf. mit Vorlaufzeit):\n"_w1252);
    appendExampleLines(text, all.first(numExamplesWithoutTime));
    text += "\nBeispiele mit Uhrzeit (Minuten immer zweistellig; das Erinnerungszeichen folgt direkt der "
            "Uhrzeit):\n";
    // Takes the rest of the table, so a new example with a time appears without any change here.
    appendExampleLines(text, all.subspan(numExamplesWithoutTime));
    text += "\nEin neues Erinnerungszeichen überschreibt eine vorhandene Vorlaufzeit. Ohne Erinnerungszeichen "
            "bleiben eine vorhandene Erinnerung und ihre Vorlaufzeit erhalten."_w1252;
    return text;
}

}  // namespace

std::span<const QuickEntryExample> quickEntryExamples()
{
    // The table has static storage, so the returned span stays valid for the whole run of the
    // program.
    return examples;
}

int showQuickEntryInfo()
{
    return showHintNotice("   Infos zur Schnelleingabe", quickEntryText(), 1024, 835);
}

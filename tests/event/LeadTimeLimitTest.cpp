/*
 * Checks that a reminder lead time above the limit of its unit is refused with exactly one message
 * box, and that one within the limit passes silently. A scripted presenter stands in for the real
 * boxes and records their text and size. Each case gives the beginning of the expected message,
 * and the ending shared by the known units is compared separately.
 */
#include "event/LeadTimeLimit.h"

#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

// A year in every unit; above it the user is told the limit in the unit's words, and the old value
// stays.
TEST(LeadTimeLimit, AYearInEveryUnit)
{
    struct Case {
        int value;
        int unit;
        bool within;
        std::string text;
    };
    // Texts with umlauts are converted to Windows-1252, since the comparison is byte by byte. The
    // pure ASCII texts below are the same in both encodings. The blank at the front joins this
    // part to the entered value.
    const std::string keepOld(" überschreitet diese Grenze.\nDer bisherige Wert wird daher beibehalten."_w1252);
    // Each limit itself is still allowed; one more is refused. The limit is named in the
    // nominative and the entered value in the dative, hence "365 Tage" but "366 Tagen". Unit 9 is
    // unknown and has limit 0, so even 1 is refused.
    const Case cases[] = {
        {525600, PRESPAN_UNIT_MIN, true, ""},
        {525601, PRESPAN_UNIT_MIN, false,
         std::string("Die Erinnerungs-Vorlaufzeit darf maximal 525600 Minuten betragen!\n\nDas ist die Dauer eines "
                     "Jahres von 365 Tagen Länge.\n\nDer neue Eingabewert von 525601 Minuten"_w1252)},
        {8760, PRESPAN_UNIT_HOUR, true, ""},
        {8761, PRESPAN_UNIT_HOUR, false,
         std::string("Die Erinnerungs-Vorlaufzeit darf maximal 8760 Stunden betragen!\n\nDas ist die Dauer eines "
                     "Jahres von 365 Tagen Länge.\n\nDer neue Eingabewert von 8761 Stunden"_w1252)},
        {366, PRESPAN_UNIT_DAY, false,
         "Die Erinnerungs-Vorlaufzeit darf maximal 365 Tage betragen!\n\nDas ist die Dauer eines normalen Jahres, "
         "das kein Schaltjahr ist.\n\nDer neue Eingabewert von 366 Tagen"},
        {53, PRESPAN_UNIT_WEEK, false,
         "Die Erinnerungs-Vorlaufzeit darf maximal 52 Wochen betragen!\n\nDas ist etwa die Dauer eines "
         "Jahres.\n\nDer neue Eingabewert von 53 Wochen"},
        {12, PRESPAN_UNIT_MONTH, true, ""},
        {13, PRESPAN_UNIT_MONTH, false,
         "Die Erinnerungs-Vorlaufzeit darf maximal 12 Monate betragen!\n\nDer neue Eingabewert von 13 Monaten"},
        {0, PRESPAN_UNIT_NUM_ELEM, true, ""},
        {1, 9, false, "Die Erinnerungs-Vorlaufzeit darf maximal 0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in unit " + std::to_string(c.unit));
        // A new presenter for each case, so that the count of shown boxes starts at zero. The
        // answer is queued before the call that may ask for it.
        ScriptedMsgBoxPresenter boxes;
        boxes.queueAnswer(6);
        EXPECT_EQ(isLeadTimeWithinMax(c.value, c.unit), c.within);
        // ASSERT and not EXPECT, because the lines below read the first box and need it to exist.
        ASSERT_EQ(boxes.shown().size(), c.within ? 0u : 1u);
        if (c.within)
            continue;
        const std::string& text = boxes.shown()[0].text;
        // rfind() with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(text.rfind(c.text, 0), 0u) << text;
        // The unknown unit is checked by its beginning only.
        if (c.unit != 9) {
            EXPECT_EQ(text.substr(text.size() - keepOld.size()), keepOld);
        }
        EXPECT_EQ(boxes.shown()[0].width, 640);
        EXPECT_EQ(boxes.shown()[0].height, 427);
    }
}

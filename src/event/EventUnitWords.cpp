/*
 * Turns date units, reminder units and text styles into German words and reads such words back.
 * Output starts from one fixed word per unit, whose ending is cut or extended to fit count and
 * case. Input runs through one prefix matcher, to which each parser gives its own patterns and
 * fallback. Nothing is kept between calls, but words and patterns are tied: a changed word must
 * still begin with its pattern to be read back.
 */
#include "event/EventUnitWords.h"

#include "foundation/TextCase.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// The words are German whatever language the program runs in, so the German case map decides.
std::string lowerGerman(std::string i_word)
{
    for (char& c : i_word)
        c = toLowerGermanChar(c);
    return i_word;
}

// The list order decides when two patterns fit, so the longer of two with the same beginning must
// come first. Patterns have to be in lower case, since only the word is lowered. An empty word
// fits none of the lists below and gives the fallback.
template <typename T, std::size_t N>
T parseByPrefix(std::string i_word, const std::array<std::pair<std::string_view, T>, N>& i_patterns, T i_fallback)
{
    const std::string lowered = lowerGerman(std::move(i_word));
    for (const auto& [pattern, value] : i_patterns) {
        if (std::string_view(lowered).starts_with(pattern))
            return value;
    }
    return i_fallback;
}

// getDateUnitText relies on each plural being exactly one letter longer than its singular.
std::string_view getDateUnitPlural(DATE_UNIT i_unit)
{
    switch (i_unit) {
    case DATE_UNIT_DAY:
        return "Tage";
    case DATE_UNIT_WEEK:
        return "Wochen";
    case DATE_UNIT_MONTH:
        return "Monate";
    case DATE_UNIT_YEAR:
        return "Jahre";
    default:
        return "";
    }
}

std::string_view getPrespanUnitOpenForm(PRESPAN_UNIT i_unit)
{
    switch (i_unit) {
    case PRESPAN_UNIT_MIN:
        return "Minute(n)";
    case PRESPAN_UNIT_HOUR:
        return "Stunde(n)";
    case PRESPAN_UNIT_DAY:
        return "Tag(e)";
    case PRESPAN_UNIT_WEEK:
        return "Woche(n)";
    case PRESPAN_UNIT_MONTH:
        return "Monat(e)";
    default:
        return "";
    }
}

// The open forms end in "(n)" or "(e)".
constexpr std::size_t openEndingLength = 3;

}  // namespace

std::string getDateUnitText(int i_count, DATE_UNIT i_unit, int i_case)
{
    std::string word(getDateUnitPlural(i_unit));
    if (i_count == 1) {
        // "Tage" becomes "Tag", "Wochen" becomes "Woche". The check is needed because pop_back on
        // an empty string is undefined.
        if (!word.empty())
            word.pop_back();
        return word;
    }
    // "Wochen" already ends in "n" and stays the same in the dative.
    if (i_case == 3 && i_unit != DATE_UNIT_WEEK)
        word += 'n';
    return word;
}

std::vector<std::string> getDateUnitListTexts()
{
    std::vector<std::string> words;
    for (const DATE_UNIT unit : {DATE_UNIT_DAY, DATE_UNIT_WEEK, DATE_UNIT_MONTH, DATE_UNIT_YEAR})
        words.push_back(getDateUnitText(2, unit, 0));
    return words;
}

DATE_UNIT parseDateUnitWord(std::string i_word)
{
    static constexpr std::array<std::pair<std::string_view, DATE_UNIT>, 4> patterns{{
        {"tag", DATE_UNIT_DAY},
        {"woche", DATE_UNIT_WEEK},
        {"monat", DATE_UNIT_MONTH},
        {"jahr", DATE_UNIT_YEAR},
    }};
    return parseByPrefix(std::move(i_word), patterns, DATE_UNIT_ONCE);
}

std::string getPrespanUnitText(PRESPAN_UNIT i_unit, int i_count, bool i_dative)
{
    std::string word(getPrespanUnitOpenForm(i_unit));
    // Must come before the cut: with an empty word the subtraction would wrap round and erase
    // would throw.
    if (word.empty() || i_count < 1)
        return word;
    // "Tag(e)" becomes "Tag", to which count 5 adds "en" in the dative and "e" otherwise;
    // "Minute(n)" becomes "Minute" and takes "n" in both.
    word.erase(word.size() - openEndingLength);
    if (i_count == 1)
        return word;
    if (i_unit == PRESPAN_UNIT_DAY || i_unit == PRESPAN_UNIT_MONTH)
        return word + (i_dative ? "en" : "e");
    return word + "n";
}

PRESPAN_UNIT parsePrespanUnitWord(std::string i_word)
{
    static constexpr std::array<std::pair<std::string_view, PRESPAN_UNIT>, 5> patterns{{
        {"min", PRESPAN_UNIT_MIN},
        {"stu", PRESPAN_UNIT_HOUR},
        {"tag", PRESPAN_UNIT_DAY},
        {"woc", PRESPAN_UNIT_WEEK},
        {"mon", PRESPAN_UNIT_MONTH},
    }};
    return parseByPrefix(std::move(i_word), patterns, PRESPAN_UNIT_MIN);
}

int parseShortTimeUnitWord(std::string i_word)
{
    static constexpr std::array<std::pair<std::string_view, int>, 3> patterns{{
        {"min", 0},
        {"stu", 1},
        {"tag", 2},
    }};
    return parseByPrefix(std::move(i_word), patterns, 0);
}

std::string getStyleName(int i_style)
{
    // Style 1 has no case of its own: it shares the default with values outside the scale, which
    // parseStyleWord then reads back as 1.
    switch (i_style) {
    case 0:
        return "Ausgegraut";
    case 2:
        return "Fett";
    case 3:
        return "Fett + gelb markiert";
    default:
        return "Normal";
    }
}

int parseStyleWord(std::string i_word)
{
    // "fett + gelb" before "fett", which it begins with.
    static constexpr std::array<std::pair<std::string_view, int>, 4> patterns{{
        {"ausgegr", 0},
        {"norm", 1},
        {"fett + gelb", 3},
        {"fett", 2},
    }};
    return parseByPrefix(std::move(i_word), patterns, 1);
}

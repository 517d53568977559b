/*
 * Checks the colours computed for a view theme, an application look and a navigation calendar
 * variant against a second computation made from text tables. tableRows cuts the tables into
 * cells, LookTerms turns cell texts into colours for one look, and expectedPalette applies the
 * mixing rules to them. On the other side, computed runs the real computation and collects the
 * global colours it leaves behind. Results and settings are all globals, so the fixture saves them
 * and puts them back around each test. Further tests cover values outside the tables, names, and
 * the order in which themes and looks follow each other.
 */
#include "render/ViewLookPalette.h"

#include "common/RestoreOnExit.h"
#include "foundation/Cp1252.h"
#include "render/ColourArithmetic.h"
#include "render/ColourThemes.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// The whole palette as one value, to compare, show and put back.
struct Palette {
    // The order of the members matters: current() fills them by position, and since the colours
    // share one type, two swapped entries would compile and merely compare wrongly.
    gfx::Colour viewBg, weekendBg, holidayBg, viewBgBright, weekendBgBright, mixedBg, mixedBgBright, monthRow,
        todayMark, dstChange, sunriseWorkday, sunriseWeekend, sunsetWeekend, weekNumber, weekLabelDark;
    bool paleToday;
    gfx::Colour dialog, accent, quickInfoBg, navBack, navText, navTitleBack, navTitleText;

    // Compares memberwise, so a new member takes part by itself, while current(), install() and
    // the output operator each list the members by hand and have to be extended.
    friend bool operator==(const Palette&, const Palette&) = default;

    static Palette current()
    {
        // Must follow the declaration order exactly, with paleTodayText as the sixteenth value
        // between weekLabelDarkening and dialogColour.
        return {viewBgColour,         weekendBgColour,      holidayBgColour,      viewBgColourBright,
                weekendBgColourBright, mixedBgColour,       mixedBgColourBright,  monthRowColour,
                todayMarkColour,      dstChangeColour,      sunriseWorkdayColour, sunriseWeekendColour,
                sunsetWeekendColour,  weekNumberColour,     weekLabelDarkening,   paleTodayText,
                dialogColour,         appLookAccentColour,  quickInfoBgColour,    navCalBackColour,
                navCalTextColour,     navCalTitleBackColour, navCalTitleTextColour};
    }

    // The reverse of current(): a colour missing here would leak from one test into the next, as
    // the fixture relies on this method to undo changes.
    void install() const
    {
        viewBgColour = viewBg;
        weekendBgColour = weekendBg;
        holidayBgColour = holidayBg;
        viewBgColourBright = viewBgBright;
        weekendBgColourBright = weekendBgBright;
        mixedBgColour = mixedBg;
        mixedBgColourBright = mixedBgBright;
        monthRowColour = monthRow;
        todayMarkColour = todayMark;
        dstChangeColour = dstChange;
        sunriseWorkdayColour = sunriseWorkday;
        sunriseWeekendColour = sunriseWeekend;
        sunsetWeekendColour = sunsetWeekend;
        weekNumberColour = weekNumber;
        weekLabelDarkening = weekLabelDark;
        paleTodayText = paleToday;
        dialogColour = dialog;
        appLookAccentColour = accent;
        quickInfoBgColour = quickInfoBg;
        navCalBackColour = navBack;
        navCalTextColour = navText;
        navCalTitleBackColour = navTitleBack;
        navCalTitleTextColour = navTitleText;
    }

    // GoogleTest prints both palettes with this when a comparison fails. A member left out would
    // give two equal-looking lines for unequal palettes.
    friend std::ostream& operator<<(std::ostream& io_out, const Palette& i_palette)
    {
        const gfx::Colour colours[] = {
            i_palette.viewBg,      i_palette.weekendBg,      i_palette.holidayBg,      i_palette.viewBgBright,
            i_palette.weekendBgBright, i_palette.mixedBg,    i_palette.mixedBgBright,  i_palette.monthRow,
            i_palette.todayMark,   i_palette.dstChange,      i_palette.sunriseWorkday, i_palette.sunriseWeekend,
            i_palette.sunsetWeekend, i_palette.weekNumber,   i_palette.weekLabelDark, i_palette.dialog,
            i_palette.accent,      i_palette.quickInfoBg,    i_palette.navBack,        i_palette.navText,
            i_palette.navTitleBack, i_palette.navTitleText};
        // The colours appear in hex with blue in the high byte and red in the low one. The base is
        // set back to decimal afterwards so that numbers written later to the same stream read
        // normally.
        io_out << std::hex;
        for (const gfx::Colour colour : colours)
            io_out << colour << " ";
        return io_out << std::dec << (i_palette.paleToday ? "pale" : "bright");
    }
};

// The palette before any test changed it.
const Palette startPalette = Palette::current();

// Each test gets its own object, so both members take their copies before the test body runs. The
// palette goes back in the destructor, which also runs after a failed ASSERT has left the body
// early.
class PaletteTest : public ::testing::Test {
protected:
    ~PaletteTest() override { saved.install(); }

    // These are the four settings the tests assign. A test that changes another one has to add it
    // here, or the change stays in force for the tests after it.
    RestoreOnExit<int, int, int, bool> settings{CfgVars::viewLook, CfgVars::appLook, CfgVars::calCtrlTextColorMode,
                                                CfgVars::doBrightenWeekendHoliDayLine};
    const Palette saved = Palette::current();
};

// The cells of the rows of a table "| a | b | ... |", trimmed.
std::vector<std::vector<std::string>> tableRows(std::string_view i_table)
{
    std::vector<std::vector<std::string>> rows;
    std::size_t lineStart = 0;
    while (lineStart < i_table.size()) {
        // Without a final newline find gives npos, which min turns into the end of the text;
        // lineStart then lies one past the end and the loop stops.
        const std::size_t lineEnd = std::min(i_table.find('\n', lineStart), i_table.size());
        const std::string_view line = i_table.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        // Skips the empty line that follows the opening of the raw string, and anything else that
        // is no table row.
        if (line.empty() || line.front() != '|')
            continue;
        std::vector<std::string> cells;
        std::size_t cellStart = 1;
        // A cell ends at its closing bar, so text behind the last bar is dropped. In the step,
        // cellStart has to move before the next find, which searches from it.
        for (std::size_t bar = line.find('|', cellStart); bar != std::string_view::npos;
             cellStart = bar + 1, bar = line.find('|', cellStart)) {
            std::string_view cell = line.substr(cellStart, bar - cellStart);
            // For " 0 " one blank goes in front, then 2 - 0 - 1 = 1 behind. A blank cell works
            // too: min limits npos to the cell's size, and on the then empty cell the unsigned 0 -
            // npos - 1 wraps to 0.
            cell.remove_prefix(std::min(cell.find_first_not_of(' '), cell.size()));
            cell.remove_suffix(cell.size() - cell.find_last_not_of(' ') - 1);
            cells.emplace_back(cell);
        }
        rows.push_back(cells);
    }
    return rows;
}

gfx::Colour hexColour(std::string_view i_text)
{
    // from_chars with base 16 does not accept the 0x itself and would stop behind the 0.
    if (i_text.starts_with("0x"))
        i_text.remove_prefix(2);
    gfx::Colour colour = 0;
    const auto [end, error] = std::from_chars(i_text.data(), i_text.data() + i_text.size(), colour, 16);
    // The whole text must be used up, so a misspelt name or a stray sign in a table fails here and
    // shows the cell. Parsing goes on with the digits read so far, or 0.
    EXPECT_TRUE(error == std::errc() && end == i_text.data() + i_text.size()) << i_text;
    return colour;
}

// The view themes: background, weekend W, week number, week label darkening, mark base P, pale
// today text, class, dialog, quick info, summer-time note and the three sun times.
constexpr std::string_view themeTable = R"(
| 0 | 0xffffff | 0xe4e4e4 | 0x5050c0 | 0 | 0x4848ff | true | A | 0xdcdcdc | 0xfff8e4 | 0x0000c8 | start | 0x0040d0 | 0x0044c8 |
| 1 | 0xf0f0f0 | 0xc0c0c0 | 0x3030c0 | 0x101010 | 0x4040ff | true | B | 0xc0c0c0 | 0xfff8e4 | 0x0000c8 | 0x0062e2 | 0x0038c8 | 0x003cc0 |
| 2 | 0xdcffff | 0x88f0f0 | 0x4848c0 | 0 | 0x4040ff | true | A | 0x88f0f0 | 0xfff8e4 | 0x0000c8 | start | start | start |
| 3 | 0xccfafa | 0x90dcdc | 0x4040c0 | 0 | 0x3838ff | true | C | 0xa0ecec | 0xfff8e4 | 0x0000c8 | start | start | start |
| 4 | 0xc8ecff | 0x50b0f4 | 0x3838c0 | 0x040404 | 0x2020ff | false | C | 0x78d8ff | 0xfff8e4 | 0x0000c8 | 0x004ada | 0x0040d0 | 0x0044c8 |
| 5 | 0xf4f4ff | 0xa0a0ff | 0x3030c0 | 0x040404 | 0x0000ff | false | C | 0xa8a8ff | 0xfff8e4 | 0x0000c8 | 0x005cdc | 0x0030c0 | 0x0030b4 |
| 6 | 0xd8f0f4 | 0x94c4e0 | 0x2828c0 | 0x101010 | 0x3838f0 | true | C | 0xa4d4f0 | 0xfff8e4 | 0x0000c8 | 0x0062e2 | 0x0048d8 | 0x004cd0 |
| 7 | 0xd8f0f4 | 0x94c4e0 | 0x2828c0 | 0x101010 | 0x3838f0 | true | C | 0xa4d4f0 | 0xfff8e4 | 0x0000c8 | 0x0062e2 | 0x0048d8 | 0x004cd0 |
| 8 | 0xdaffda | 0x9ce49c | 0x2828c0 | 0x080808 | 0x4040f0 | true | B | 0xacf4ac | 0xc8ffff | 0x0000c0 | 0x0064e4 | 0x004cdc | 0x0050d4 |
| 9 | 0xffffe0 | 0xffe68c | 0x2828c0 | 0x080808 | 0x4c4cff | true | C | 0xffea94 | 0xc8ffff | 0x0000c0 | start | start | start |
| 10 | 0xffefd3 | 0xf3c295 | 0x1010c0 | 0x101010 | 0x4c4cff | true | B | 0xffdbbf | 0xc8ffff | 0x0000c0 | 0x0064e4 | 0x004cdc | 0x0050d4 |
| 11 | 0xffd8ec | 0xff94c8 | 0x1010c0 | 0x101010 | 0x3030ff | true | B | 0xffb6da | 0xc8ffff | 0x0000b8 | 0x0044d4 | 0x0018a0 | 0x0024a0 |
)";

// The navigation calendar by theme and variant A, B, C: background / day text / title background
// / title text, from the look's darker colour D and lighter colour L.
constexpr std::string_view navTable = R"(
| 0 | 0xacacac / 0xffffff / D / 0xffffff | 0xe4e4e4 / D / D / 0xffffff | 0xc0c0c0 / 0xffffff / D / 0xffffff |
| 1 | 0x989898 / 0xf8f8f8 / D / 0xf8f8f8 | 0xc0c0c0 / D / D / 0xf8f8f8 | 0xacacac / 0xf8f8f8 / D / 0xf8f8f8 |
| 2 | D / 0xe4ffff / 0x88f0f0 / D | 0x88f0f0 / D / D / 0xdcffff | 0x48b0b0 / L / D / L |
| 3 | D / 0xd4fffa / 0x90dcdc / D | 0x90dcdc / D / D / 0xccfafa | 0x509c9c / L / D / L |
| 4 | D / 0xd0f4ff / 0x50b0f4 / D | 0x50b0f4 / D / D / 0xc8ecff | 0x1070b4 / L / D / L |
| 5 | D / 0xf4f4ff / 0x9898f7 / D | 0x9090ef / D − 0x080808 / D / 0xf4f4ff | 0x6060bf / L / D / L |
| 6 | D / Y / Y / D | 0x8cbcd8 / D − 0x080808 / D / Y | 0x6494b0 / Y / D / Y |
| 7 | D / 0xe0f8f4 / 0x98c8e4 / D | 0x7cacc8 / D − 0x181818 / D / 0xd8f0f4 | 0x4c7c98 / L / D / L |
| 8 | D / 0xeaffea / 0x9ce49c / D − 0x080808 | 0x90d890 / D − 0x101010 / D / 0xeaffea | 0x6cb46c / L / D / L |
| 9 | 0xc3aa50 / 0xffffff / D / 0xfffff8 | 0xffe68c / D − 0x101010 / D / 0xfffff8 | 0xdfc66c / L + K9 / D / L |
| 10 | 0xc79669 / 0xffffff / D / L + 0x000c0c | 0xf3c295 / D − 0x101010 / D / 0xffefeb | 0xdbaa7d / X10 / D / L |
| 11 | 0xd76ca0 / 0xffffff / D / L11 + 0x000c0c | 0xff94c8 / D / D / 0xfff4fc | 0xe77cb0 / X11 / D / X11 |
)";

struct AppLookColours {
    int id;
    gfx::Colour base;
    // 0 for a look that has no second colour, which then counts as black and becomes the look's
    // darker colour.
    gfx::Colour second;
};

// Looks with a second colour, and one without.
constexpr AppLookColours testedLooks[] = {
    {216, 0x535353, 0xa0ffff}, {215, 0xffdbbf, 0x8b4215}, {208, 0xe2b57d, 0x8b4215}, {209, 0xdedede, 0}};

// The shift picks the channel: 0 for red, 8 for green, 16 for blue.
int channel(gfx::Colour i_colour, int i_shift)
{
    return static_cast<int>((i_colour >> i_shift) & 0xFF);
}

// Per channel: i_rule(a, b) on floats, truncated.
template <typename Rule>
gfx::Colour perChannel(gfx::Colour i_a, gfx::Colour i_b, Rule i_rule)
{
    gfx::Colour result = 0;
    for (const int shift : {0, 8, 16}) {
        // Nothing clamps the value, so a rule must stay within 0 to 255 or it spills into the next
        // channel. The rules used here are weighted means. Their constants, as floats, lie just
        // above 1/3 and 2/7, so that equal channels keep their value: 255 and 255 give 255, where
        // a constant slightly too small would truncate to 254.
        const float value = i_rule(static_cast<float>(channel(i_a, shift)), static_cast<float>(channel(i_b, shift)));
        result |= static_cast<gfx::Colour>(static_cast<int>(value)) << shift;
    }
    return result;
}

// The look's colours and the named values of the navigation table.
struct LookTerms {
    int appLook;
    gfx::Colour dark;
    gfx::Colour light;

    explicit LookTerms(const AppLookColours& i_look) : appLook(i_look.id)
    {
        // The brighter colour can be either of the two. Look 216 has sums of 249 and 670, so its
        // base 0x535353 is dark; look 215 has 665 and 226, so its second colour 0x8b4215 is. On
        // equal sums the second colour counts as dark.
        const int baseSum = getColourChannelSum(i_look.base);
        const int secondSum = getColourChannelSum(i_look.second);
        dark = baseSum < secondSum ? i_look.base : i_look.second;
        light = baseSum < secondSum ? i_look.second : i_look.base;
    }

    // The names have to be tried before the number: "D" is also a hex digit, and hexColour would
    // read it as 13 without complaint.
    gfx::Colour term(std::string_view i_name) const
    {
        if (i_name == "D")
            return dark;
        if (i_name == "L")
            return light;
        // The only name that is a mixture; the light colour enters with a weight of 4.
        if (i_name == "Y")
            return mixColoursWeighted(0xa9fcfd, light, 4.0f);
        if (i_name == "K9")
            return appLook == 208 ? 0x484848 : 0x143030;
        if (i_name == "X10")
            return appLook == 215 ? addColourSaturated(light, 0x202020)
                                  : appLook == 208 ? addColourSaturated(light, 0x484848) : light;
        // Differs from the light colour just for look 216, whose 0xa0ffff is replaced by white.
        if (i_name == "L11")
            return light == 0xa0ffff ? 0xffffff : light;
        // Theme 11 brightens look 215 far less than theme 10 does, 0x080808 against 0x202020, and
        // gives look 216 white where theme 10 keeps its light colour.
        if (i_name == "X11") {
            if (appLook == 215)
                return addColourSaturated(light, 0x080808);
            if (appLook == 208)
                return addColourSaturated(light, 0x484848);
            return appLook == 216 ? 0xffffff : light;
        }
        return hexColour(i_name);
    }

    // "a", "a + b" or "a − b" (saturating).
    gfx::Colour cell(std::string_view i_cell) const
    {
        // This is the typographic minus sign of the tables, not a hyphen. In UTF-8 it takes three
        // bytes, so the separator is five long, and its size is asked for instead of being written
        // as 3 like that of " + ".
        const std::string_view minus = " − ";
        const std::size_t plusAt = i_cell.find(" + ");
        const std::size_t minusAt = i_cell.find(minus);
        // One operator per cell is understood. With look 216, "D − 0x101010" gives 0x434343, and
        // "L + 0x000c0c" leaves 0xa0ffff as it is, because green and red are already at 255.
        if (plusAt != std::string_view::npos)
            return addColourSaturated(term(i_cell.substr(0, plusAt)), term(i_cell.substr(plusAt + 3)));
        if (minusAt != std::string_view::npos)
            return subtractColourSaturated(term(i_cell.substr(0, minusAt)), term(i_cell.substr(minusAt + minus.size())));
        return term(i_cell);
    }
};

// Gives one cell more than there are separators, so the four colours of a variant need three " /
// ". As in tableRows, start moves on before the next search.
std::vector<std::string> splitCells(const std::string& i_variant)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t slash = i_variant.find(" / "); slash != std::string::npos;
         start = slash + 3, slash = i_variant.find(" / ", start))
        cells.push_back(i_variant.substr(start, slash - start));
    cells.push_back(i_variant.substr(start));
    return cells;
}

// The palette the tables and the rules of the computation give.
Palette expectedPalette(const std::vector<std::string>& i_theme, const std::string& i_navVariant,
                        const LookTerms& i_look, bool i_brighten)
{
    // Column 0 is the theme's number, so the colours begin at 1. at() throws when a row is too
    // short instead of reading past it.
    const auto colourAt = [&](int i_column) { return hexColour(i_theme.at(static_cast<std::size_t>(i_column))); };
    // A cell reading "start" stands for the colour the caller passes, the one shared by the themes
    // without a sun colour of their own.
    const auto sunAt = [&](int i_column, gfx::Colour i_start) {
        return i_theme.at(static_cast<std::size_t>(i_column)) == "start" ? i_start : colourAt(i_column);
    };
    // All members start at zero, and accent stays there, which matches what computed() puts in its
    // place.
    Palette palette{};
    palette.viewBg = colourAt(1);
    const gfx::Colour weekend = colourAt(2);
    palette.weekNumber = colourAt(3);
    palette.weekLabelDark = colourAt(4);
    const gfx::Colour markBase = colourAt(5);
    palette.paleToday = i_theme.at(6) == "true";
    const char weekendClass = i_theme.at(7).at(0);
    palette.dialog = colourAt(8);
    palette.quickInfoBg = colourAt(9);
    palette.dstChange = colourAt(10);
    palette.sunriseWorkday = sunAt(11, 0x0068e8);
    palette.sunriseWeekend = sunAt(12, 0x0050e0);
    palette.sunsetWeekend = sunAt(13, 0x0054d8);
    palette.monthRow = i_look.dark;

    const std::vector<std::string> nav = splitCells(i_navVariant);
    palette.navBack = i_look.cell(nav.at(0));
    palette.navText = i_look.cell(nav.at(1));
    palette.navTitleBack = i_look.cell(nav.at(2));
    palette.navTitleText = i_look.cell(nav.at(3));

    // The halfway colour is truncated to whole channels before the mark base is mixed in. Doing
    // both in one formula would keep the fraction and could end one step higher.
    const gfx::Colour mid = perChannel(weekend, palette.viewBg, [](float i_w, float i_v) { return (i_w + i_v) * 0.5f; });
    palette.todayMark =
        perChannel(mid, markBase, [](float i_mid, float i_p) { return (i_mid + 2.5f * i_p) * 0.2857143f; });

    // The class chooses both numbers: the factor applies when weekends are brightened, the divisor
    // when they are not. A letter other than A or B is treated as C.
    const float factor = weekendClass == 'A' ? 1.01f : weekendClass == 'B' ? 1.05f : 1.02f;
    const float divisor = weekendClass == 'A' ? 1.025f : weekendClass == 'B' ? 1.0f : 1.005f;
    const gfx::Colour adjusted =
        i_brighten ? scaleColourClamped(weekend, true, factor) : adjustColourLightness(weekend, true, divisor);
    palette.weekendBg = palette.holidayBg = adjusted;
    // Starts from the adjusted weekend colour, not from the table's, so the class and the
    // brightening setting carry through to the bright and the mixed colours.
    palette.weekendBgBright = scaleColourClamped(adjusted, true, 1.05f);
    palette.viewBgBright = scaleColourClamped(palette.viewBg, true, 1.05f);
    // Two parts of the first colour to one of the second: channels of 240 and 180 give (480 + 180)
    // / 3 = 220.
    const auto twoToOne = [](float i_a, float i_b) { return (2.0f * i_a + i_b) * 0.33333334f; };
    palette.mixedBg = perChannel(palette.viewBg, adjusted, twoToOne);
    // Needs both bright colours, so it has to come after the lines that set them.
    palette.mixedBgBright = perChannel(palette.viewBgBright, palette.weekendBgBright, twoToOne);
    return palette;
}

// The palette keeps the accent colour; the tests set it apart.
Palette computed(int i_viewLook)
{
    // The globals keep the result after the return, and the next call starts from them. The tests
    // about colours that are kept depend on this.
    computeViewLookPalette(i_viewLook);
    Palette palette = Palette::current();
    palette.accent = 0;
    return palette;
}

}  // namespace

// Runs 4 looks by 12 themes by 3 variants by 2 brightening settings, 288 palettes in all.
TEST_F(PaletteTest, EveryThemeVariantAndLook)
{
    const auto themes = tableRows(themeTable);
    const auto navRows = tableRows(navTable);
    // Asserted, not just expected, as the loops index these rows without a check. The same
    // indexing requires numViewLooks to be no larger than 12.
    ASSERT_EQ(themes.size(), 12U);
    ASSERT_EQ(navRows.size(), 12U);
    for (const AppLookColours& look : testedLooks) {
        CfgVars::appLook = look.id;
        const LookTerms terms(look);
        for (int theme = 0; theme < numViewLooks; ++theme) {
            for (int variant = 0; variant < 3; ++variant) {
                for (const bool brighten : {true, false}) {
                    CfgVars::calCtrlTextColorMode = variant;
                    CfgVars::doBrightenWeekendHoliDayLine = brighten;
                    const auto index = static_cast<std::size_t>(theme);
                    // The variant is shifted by one because the navigation row begins with the
                    // theme's number.
                    const Palette expected = expectedPalette(themes[index],
                                                             navRows[index].at(static_cast<std::size_t>(variant) + 1),
                                                             terms, brighten);
                    EXPECT_EQ(computed(theme), expected)
                        << "theme " << theme << " variant " << variant << " look " << look.id << " brightened "
                        << brighten;
                }
            }
        }
    }
}

// The colours the program starts with must equal what the computation gives for theme 6, look 216
// and variant A, so changing that theme or look means changing the start values too.
TEST_F(PaletteTest, StartsWithTheDefaultThemeAndLook)
{
    CfgVars::viewLook = 6;
    CfgVars::appLook = 216;
    CfgVars::calCtrlTextColorMode = 0;
    CfgVars::doBrightenWeekendHoliDayLine = true;
    computeViewLookPalette(CfgVars::viewLook);
    // The palette computation leaves the accent colour alone, so it has to be set separately
    // before whole palettes are compared.
    getAppLookAccentColour();
    EXPECT_EQ(Palette::current(), startPalette);
}

TEST_F(PaletteTest, AThemeOutsideTheTableKeepsWhatOnlyAThemeSets)
{
    CfgVars::appLook = 216;
    CfgVars::calCtrlTextColorMode = 2;
    CfgVars::doBrightenWeekendHoliDayLine = false;
    const Palette before = computed(2);  // class A, so the weekend is divided by 1.025
    for (const int invalid : {12, -1}) {
        Palette expected = before;
        // Background, weekend and mark base are those of theme 3, but the divisor is still that of
        // class A from theme 2; theme 3 itself is of class C and would use 1.005. Week number,
        // dialog and navigation colours stay as theme 2 left them.
        expected.viewBg = 0xccfafa;
        expected.weekendBg = expected.holidayBg = adjustColourLightness(0x90dcdc, true, 1.025f);
        expected.viewBgBright = scaleColourClamped(0xccfafa, true, 1.05f);
        expected.weekendBgBright = scaleColourClamped(expected.weekendBg, true, 1.05f);
        const auto twoToOne = [](float i_a, float i_b) { return (2.0f * i_a + i_b) * 0.33333334f; };
        expected.mixedBg = perChannel(expected.viewBg, expected.weekendBg, twoToOne);
        expected.mixedBgBright = perChannel(expected.viewBgBright, expected.weekendBgBright, twoToOne);
        // Halfway 0xaeebeb, then with the mark base 0x3838ff.
        expected.todayMark = 0x596bf9;
        expected.sunriseWorkday = 0x0068e8;
        expected.sunriseWeekend = 0x0050e0;
        expected.sunsetWeekend = 0x0054d8;
        expected.weekLabelDark = 0;
        EXPECT_EQ(computed(invalid), expected) << invalid;
        // Puts theme 2's colours back, so that -1 is tried from the same start as 12 and does not
        // merely confirm what 12 left behind.
        before.install();
    }
}

TEST_F(PaletteTest, AVariantOutsideTheTableKeepsTheNavigationColours)
{
    CfgVars::appLook = 215;
    CfgVars::calCtrlTextColorMode = 1;
    const Palette before = computed(0);
    CfgVars::calCtrlTextColorMode = 3;
    // Same theme and look as before, so only the unknown variant can make a difference to the four
    // navigation colours.
    const Palette plain = computed(0);
    EXPECT_EQ(std::tie(plain.navBack, plain.navText, plain.navTitleBack, plain.navTitleText),
              std::tie(before.navBack, before.navText, before.navTitleBack, before.navTitleText));
    // "Orange" has colours of its own for it: the look's darker 0x8b4215 less 0x181818.
    const Palette orange = computed(4);
    EXPECT_EQ(std::make_tuple(orange.navBack, orange.navText, orange.navTitleBack, orange.navTitleText),
              std::make_tuple(0x732a00u, 0xc8ecffu, 0x48a8ecu, 0xffffffu));
}

// Look 219 has just a base colour, so D is 0. Subtracting 0x080808 from it must stop at 0 in every
// channel; wrapping round would give nearly white day text.
TEST_F(PaletteTest, ALookWithoutSecondColourHasBlackForItsDarkColour)
{
    CfgVars::appLook = 219;
    CfgVars::calCtrlTextColorMode = 1;
    const Palette palette = computed(5);
    EXPECT_EQ(palette.monthRow, 0u);
    EXPECT_EQ(palette.navText, 0u);  // D less 0x080808
    EXPECT_EQ(palette.navTitleBack, 0u);
}

// The accent may be the base colour, as for 216, or the second one, as for 215. Looks without a
// second colour, and 212 with neither, end at black.
TEST_F(PaletteTest, AccentIsTheDarkerColourOfTheLook)
{
    struct Case {
        int appLook;
        gfx::Colour accent;
    };
    const Case cases[] = {{216, 0x535353}, {215, 0x8b4215}, {217, 0x5c534c}, {218, 0xa53626},
                          {208, 0x8b4215}, {209, 0},        {219, 0},        {212, 0}};
    for (const Case& c : cases) {
        CfgVars::appLook = c.appLook;
        // Called for its effect on the global appLookAccentColour, which the next line reads.
        // getAppLookDarkColour returns its colour instead, and its 0 asks for the current look.
        getAppLookAccentColour();
        EXPECT_EQ(appLookAccentColour, c.accent) << c.appLook;
        EXPECT_EQ(getAppLookDarkColour(0), c.accent) << c.appLook;
    }
}

TEST_F(PaletteTest, ThemeAndLookNames)
{
    // Names with umlauts are compared in Windows-1252, one byte per letter; the others are plain
    // ASCII and need no conversion.
    const std::string_view themeNames[] = {"Weiß"_w1252, "Grau",  "Gelb-Grün"_w1252, "Olivgrün"_w1252,
                                           "Orange",     "Rot",   "Hellbraun",       "Braun",
                                           "Grün"_w1252, "Türkis"_w1252, "Blau",     "Violett"};
    for (int theme = 0; theme < 12; ++theme) {
        CfgVars::viewLook = theme;
        EXPECT_EQ(getViewLookName(), themeNames[theme]);
    }
    // A theme past the end is named like theme 6, although its background colours are those of
    // theme 3.
    CfgVars::viewLook = 12;
    EXPECT_EQ(getViewLookName(), "Hellbraun");

    struct Look {
        int id;
        std::string_view name;
        gfx::Colour base;
        gfx::Colour second;
    };
    // Listed are the eight looks with colours of their own and some ids without; the latter share
    // one name and report 0 for both colours.
    const Look looks[] = {
        {208, "türkis"_w1252, 0xe2b57d, 0x8b4215}, {209, "grau 1", 0xdedede, 0},
        {210, "grau 2", 0xfcf0ee, 0},              {215, "blau", 0xffdbbf, 0x8b4215},
        {216, "schwarz-braun", 0x535353, 0xa0ffff}, {217, "silber", 0xdbd4d0, 0x5c534c},
        {218, "grau-blau", 0xdbdbdb, 0xa53626},     {219, "hellgrau", 0xeddad3, 0},
        {211, "schwarzbraun", 0, 0},                {212, "schwarzbraun", 0, 0},
        {213, "schwarzbraun", 0, 0},                {214, "schwarzbraun", 0, 0},
        {220, "schwarzbraun", 0, 0},                {230, "schwarzbraun", 0, 0},
    };
    for (const Look& look : looks) {
        CfgVars::appLook = look.id;
        EXPECT_EQ(getAppLookName(), look.name);
        EXPECT_EQ(getAppLookBaseColour(look.id), look.base) << look.id;
        EXPECT_EQ(getAppLookSecondColour(look.id), look.second) << look.id;
        // 0 asks for the current look.
        EXPECT_EQ(getAppLookBaseColour(0), look.base) << look.id;
    }

    const std::string_view suffixes[] = {" (A)", " (B)", " (C)", "", ""};
    const int variants[] = {0, 1, 2, 3, -1};
    for (std::size_t n = 0; n < std::size(variants); ++n) {
        CfgVars::calCtrlTextColorMode = variants[n];
        EXPECT_EQ(getNavColourVariantSuffix(), suffixes[n]);
    }
}

TEST_F(PaletteTest, ThemesAndLooksCycle)
{
    struct ViewCase {
        int current;
        int next;
        int prev;
    };
    // 0 and 11 are neighbours in both directions. From a theme outside 0 to 11 both directions
    // lead to 3.
    const ViewCase viewCases[] = {{0, 1, 11}, {5, 6, 4}, {11, 0, 10}, {12, 3, 3}, {-1, 3, 3}};
    for (const ViewCase& c : viewCases) {
        CfgVars::viewLook = c.current;
        EXPECT_EQ(selectNextViewLook(), c.next) << c.current;
        EXPECT_EQ(selectPrevViewLook(), c.prev) << c.current;
        // The functions only name the neighbour; storing it in the setting is up to the caller.
        EXPECT_EQ(CfgVars::viewLook, c.current);
    }

    // The menu's order, round and back.
    const int order[] = {216, 215, 217, 218, 219, 209, 210, 208};
    for (std::size_t n = 0; n < std::size(order); ++n) {
        CfgVars::appLook = order[n];
        EXPECT_EQ(selectNextAppLook(), order[(n + 1) % std::size(order)]) << order[n];
        // The size is added before 1 is taken off because n is unsigned: for n = 0 this gives (0 +
        // 8 - 1) % 8 = 7, the last look, 208.
        EXPECT_EQ(selectPrevAppLook(), order[(n + std::size(order) - 1) % std::size(order)]) << order[n];
    }
    CfgVars::appLook = 212;
    // A look that is not in the order leads to its first entry, 216, whichever way one goes.
    EXPECT_EQ(selectNextAppLook(), 216);
    EXPECT_EQ(selectPrevAppLook(), 216);

    // Indexed by theme: 0 and 1 go with look 217, 9 with 208, 10 and 11 with 215, and the rest
    // with 216, which also serves a theme outside the table.
    const int lookForTheme[] = {217, 217, 216, 216, 216, 216, 216, 216, 216, 208, 215, 215};
    for (int theme = 0; theme < 12; ++theme)
        EXPECT_EQ(getAppLookForViewLook(theme), lookForTheme[theme]) << theme;
    EXPECT_EQ(getAppLookForViewLook(12), 216);
}

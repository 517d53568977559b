#include "render/NavCalColours.h"

#include "render/ColourArithmetic.h"
#include "render/ColourThemes.h"

#include <array>

namespace {

// How a colour of the table is made: a fixed value, or from the look's darker colour D or
// lighter colour L.
enum class Make {
    fixed,
    dark,
    darkLess,  // D less the value
    light,
    lightPlus,         // L plus the value
    paleYellow,        // "Hellbraun": 0xa9fcfd mixed four to one with L
    turquoiseDayText,  // "Türkis" C: L plus a grey by the look
    blueDayText,       // "Blau" C: L, brightened by some looks
    violetTitleText,   // "Violett" A: L plus the value, from white for the look's yellow
    violetText,        // "Violett" C: L, brightened by some looks, white for "schwarz-braun"
};

struct Cell {
    Make make;
    gfx::Colour value = 0;
};

constexpr Cell fixed(gfx::Colour i_value)
{
    return {Make::fixed, i_value};
}
constexpr Cell darkLess(gfx::Colour i_value)
{
    return {Make::darkLess, i_value};
}
constexpr Cell lightPlus(gfx::Colour i_value)
{
    return {Make::lightPlus, i_value};
}
constexpr Cell D{Make::dark};
constexpr Cell L{Make::light};
constexpr Cell Y{Make::paleYellow};

// Background, day text, title background and title text.
using Variant = std::array<Cell, 4>;
// Variants A, B and C of each theme.
constexpr std::array<std::array<Variant, 3>, numViewLooks> navCalTable{{
    {{{fixed(0xacacac), fixed(0xffffff), D, fixed(0xffffff)},
      {fixed(0xe4e4e4), D, D, fixed(0xffffff)},
      {fixed(0xc0c0c0), fixed(0xffffff), D, fixed(0xffffff)}}},
    {{{fixed(0x989898), fixed(0xf8f8f8), D, fixed(0xf8f8f8)},
      {fixed(0xc0c0c0), D, D, fixed(0xf8f8f8)},
      {fixed(0xacacac), fixed(0xf8f8f8), D, fixed(0xf8f8f8)}}},
    {{{D, fixed(0xe4ffff), fixed(0x88f0f0), D}, {fixed(0x88f0f0), D, D, fixed(0xdcffff)}, {fixed(0x48b0b0), L, D, L}}},
    {{{D, fixed(0xd4fffa), fixed(0x90dcdc), D}, {fixed(0x90dcdc), D, D, fixed(0xccfafa)}, {fixed(0x509c9c), L, D, L}}},
    {{{D, fixed(0xd0f4ff), fixed(0x50b0f4), D}, {fixed(0x50b0f4), D, D, fixed(0xc8ecff)}, {fixed(0x1070b4), L, D, L}}},
    {{{D, fixed(0xf4f4ff), fixed(0x9898f7), D},
      {fixed(0x9090ef), darkLess(0x080808), D, fixed(0xf4f4ff)},
      {fixed(0x6060bf), L, D, L}}},
    {{{D, Y, Y, D}, {fixed(0x8cbcd8), darkLess(0x080808), D, Y}, {fixed(0x6494b0), Y, D, Y}}},
    {{{D, fixed(0xe0f8f4), fixed(0x98c8e4), D},
      {fixed(0x7cacc8), darkLess(0x181818), D, fixed(0xd8f0f4)},
      {fixed(0x4c7c98), L, D, L}}},
    {{{D, fixed(0xeaffea), fixed(0x9ce49c), darkLess(0x080808)},
      {fixed(0x90d890), darkLess(0x101010), D, fixed(0xeaffea)},
      {fixed(0x6cb46c), L, D, L}}},
    {{{fixed(0xc3aa50), fixed(0xffffff), D, fixed(0xfffff8)},
      {fixed(0xffe68c), darkLess(0x101010), D, fixed(0xfffff8)},
      {fixed(0xdfc66c), {Make::turquoiseDayText}, D, L}}},
    {{{fixed(0xc79669), fixed(0xffffff), D, lightPlus(0x000c0c)},
      {fixed(0xf3c295), darkLess(0x101010), D, fixed(0xffefeb)},
      {fixed(0xdbaa7d), {Make::blueDayText}, D, L}}},
    {{{fixed(0xd76ca0), fixed(0xffffff), D, {Make::violetTitleText, 0x000c0c}},
      {fixed(0xff94c8), D, D, fixed(0xfff4fc)},
      {fixed(0xe77cb0), {Make::violetText}, D, {Make::violetText}}}},
}};

constexpr int orangeViewLook = 4;
constexpr int turquoiseAppLook = 208;
constexpr int blueAppLook = 215;
constexpr int blackBrownAppLook = 216;
// The second colour of "schwarz-braun".
constexpr gfx::Colour blackBrownYellow = 0xa0ffff;
// 0xa0ffff mixed five to one with the background of "Hellbraun".
constexpr gfx::Colour paleYellowBase = 0xa9fcfd;

gfx::Colour makeCell(const Cell& i_cell, gfx::Colour i_dark, gfx::Colour i_light, int i_appLook)
{
    switch (i_cell.make) {
    case Make::fixed: return i_cell.value;
    case Make::dark: return i_dark;
    case Make::darkLess: return subtractColourSaturated(i_dark, i_cell.value);
    case Make::light: return i_light;
    case Make::lightPlus: return addColourSaturated(i_light, i_cell.value);
    case Make::paleYellow: return mixColoursWeighted(paleYellowBase, i_light, 4.0f);
    case Make::turquoiseDayText:
        return addColourSaturated(i_light, i_appLook == turquoiseAppLook ? 0x484848 : 0x143030);
    case Make::blueDayText:
        if (i_appLook == blueAppLook)
            return addColourSaturated(i_light, 0x202020);
        return i_appLook == turquoiseAppLook ? addColourSaturated(i_light, 0x484848) : i_light;
    case Make::violetTitleText:
        return addColourSaturated(i_light == blackBrownYellow ? gfx::whiteColour : i_light, i_cell.value);
    case Make::violetText:
        if (i_appLook == blueAppLook)
            return addColourSaturated(i_light, 0x080808);
        if (i_appLook == turquoiseAppLook)
            return addColourSaturated(i_light, 0x484848);
        return i_appLook == blackBrownAppLook ? gfx::whiteColour : i_light;
    }
    return i_light;
}

}  // namespace

std::optional<NavCalColours> getNavCalColours(int i_viewLook, int i_variant, gfx::Colour i_dark, gfx::Colour i_light,
                                              int i_appLook)
{
    if (i_viewLook < 0 || i_viewLook >= numViewLooks)
        return std::nullopt;
    if (i_variant < 0 || i_variant > 2) {
        if (i_viewLook != orangeViewLook)
            return std::nullopt;
        return NavCalColours{subtractColourSaturated(i_dark, 0x181818), 0xc8ecff, 0x48a8ec, gfx::whiteColour};
    }
    const Variant& cells = navCalTable[static_cast<std::size_t>(i_viewLook)][static_cast<std::size_t>(i_variant)];
    return NavCalColours{makeCell(cells[0], i_dark, i_light, i_appLook), makeCell(cells[1], i_dark, i_light, i_appLook),
                         makeCell(cells[2], i_dark, i_light, i_appLook), makeCell(cells[3], i_dark, i_light, i_appLook)};
}

/*
 * Supplies the names and colours of the view themes and application looks and steps through them
 * in a cycle. Two constant tables hold the data, and the functions look up the choice kept in
 * CfgVars there. A setting without an entry leads to a fixed fallback, not to a read outside a
 * table. Nothing is written to CfgVars, so a step takes effect only when the caller stores the
 * returned value.
 */
#include "render/ColourThemes.h"

#include "foundation/Cp1252.h"
#include "render/ColourArithmetic.h"
#include "settings/CfgVars.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr std::array<std::string_view, numViewLooks> viewLookNames{
    "Weiß"_w1252, "Grau",  "Gelb-Grün"_w1252, "Olivgrün"_w1252, "Orange",         "Rot",
    "Hellbraun",  "Braun", "Grün"_w1252,      "Türkis"_w1252,   "Blau",           "Violett",
};
constexpr int fallbackNameViewLook = 6;
// The name falls back to index 6 but a step to 3, in both directions, so stepping from an invalid
// theme does not start at the name shown for it.
constexpr int viewLookOfInvalidStep = 3;

struct AppLook {
    int id;
    std::string_view name;
    gfx::Colour base;
    gfx::Colour second;
};

// In the menu's order, which the cycling follows.
constexpr std::array<AppLook, 8> appLooks{{
    {216, "schwarz-braun", 0x535353, 0xa0ffff},
    {215, "blau", 0xffdbbf, 0x8b4215},
    {217, "silber", 0xdbd4d0, 0x5c534c},
    {218, "grau-blau", 0xdbdbdb, 0xa53626},
    {219, "hellgrau", 0xeddad3, 0},
    {209, "grau 1", 0xdedede, 0},
    {210, "grau 2", 0xfcf0ee, 0},
    {208, "türkis"_w1252, 0xe2b57d, 0x8b4215},
}};
// Written without the hyphen of look 216's own name, so the two results differ as strings.
constexpr std::string_view unknownAppLookName = "schwarzbraun";
constexpr int defaultAppLook = 216;

// The look's entry, or null for an id without one.
const AppLook* findAppLook(int i_appLook)
{
    // Id 0 stands for the current look. If the setting itself is 0, no entry matches and the
    // result is null.
    const int id = i_appLook == 0 ? CfgVars::appLook : i_appLook;
    const auto found = std::find_if(appLooks.begin(), appLooks.end(), [id](const AppLook& i_look) { return i_look.id == id; });
    return found != appLooks.end() ? &*found : nullptr;
}

bool isValidViewLook(int i_viewLook)
{
    return i_viewLook >= 0 && i_viewLook < numViewLooks;
}

int stepViewLook(int i_step)
{
    if (!isValidViewLook(CfgVars::viewLook))
        return viewLookOfInvalidStep;
    // Adding the count first keeps the remainder from going negative: from theme 0 a step of -1
    // gives (0 - 1 + 12) % 12 = 11.
    return (CfgVars::viewLook + i_step + numViewLooks) % numViewLooks;
}

int stepAppLook(int i_step)
{
    const AppLook* current = findAppLook(CfgVars::appLook);
    if (current == nullptr)
        return defaultAppLook;
    const auto count = static_cast<std::ptrdiff_t>(appLooks.size());
    // The entry points into appLooks, so its distance from the start is its index. From 216 at
    // index 0 a step back gives (0 - 1 + 8) % 8 = 7, which is 208.
    const std::ptrdiff_t index = (std::distance(appLooks.data(), current) + i_step + count) % count;
    return appLooks[static_cast<std::size_t>(index)].id;
}

}  // namespace

std::string_view getViewLookName()
{
    const int viewLook = isValidViewLook(CfgVars::viewLook) ? CfgVars::viewLook : fallbackNameViewLook;
    return viewLookNames[static_cast<std::size_t>(viewLook)];
}

std::string_view getAppLookName()
{
    const AppLook* look = findAppLook(CfgVars::appLook);
    return look != nullptr ? look->name : unknownAppLookName;
}

std::string_view getNavColourVariantSuffix()
{
    switch (CfgVars::calCtrlTextColorMode) {
    case 0: return " (A)";
    case 1: return " (B)";
    case 2: return " (C)";
    default: return "";
    }
}

int selectNextViewLook()
{
    return stepViewLook(1);
}

int selectPrevViewLook()
{
    return stepViewLook(-1);
}

int selectNextAppLook()
{
    return stepAppLook(1);
}

int selectPrevAppLook()
{
    return stepAppLook(-1);
}

int getAppLookForViewLook(int i_viewLook)
{
    // Here 0 is the first theme, not the current one. Themes 2 to 8 and numbers out of range end
    // at 216.
    switch (i_viewLook) {
    case 0:
    case 1: return 217;
    case 9: return 208;
    case 10:
    case 11: return 215;
    default: return 216;
    }
}

gfx::Colour getAppLookBaseColour(int i_appLook)
{
    const AppLook* look = findAppLook(i_appLook);
    return look != nullptr ? look->base : 0;
}

gfx::Colour getAppLookSecondColour(int i_appLook)
{
    const AppLook* look = findAppLook(i_appLook);
    return look != nullptr ? look->second : 0;
}

gfx::Colour getAppLookDarkColour(int i_appLook)
{
    const gfx::Colour base = getAppLookBaseColour(i_appLook);
    const gfx::Colour second = getAppLookSecondColour(i_appLook);
    // Look 217 has the sums 639 and 251 and gives its second colour; look 216 has 249 and 670 and
    // gives its base. A look whose second colour is 0 gives 0.
    return getColourChannelSum(base) < getColourChannelSum(second) ? base : second;
}

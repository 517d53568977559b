/*
 * Looks up the confirmation rule and the German word of an action; both tables are indexed by the
 * action number less one.
 */
#include "views/SelectionActions.h"

#include "foundation/Cp1252.h"
#include "settings/CfgVars.h"

#include <array>

namespace {

// The rows must stay in the order of the action numbers. They hold addresses of the settings, so a
// rule shows their current values.
const std::array<SelectionActionRule, 5> rules{{
    {&CfgVars::doConfirmCopy, &CfgVars::numConfirmLimitCopy, 45, 46},
    {&CfgVars::doConfirmCut, &CfgVars::numConfirmLimitCut, 47, 0},
    {&CfgVars::doConfirmDelete, &CfgVars::numConfirmLimitDel, 44, 0},
    {&CfgVars::doConfirmMove, &CfgVars::numConfirmLimitMove, 48, 0},
    {&CfgVars::doConfirmPaste, &CfgVars::numConfirmLimitPaste, 49, 0},
}};

bool isAction(int i_action)
{
    return i_action >= ACTION_COPY && i_action <= ACTION_PASTE;
}

}  // namespace

const SelectionActionRule* selectionActionRule(int i_action)
{
    return isAction(i_action) ? &rules[static_cast<std::size_t>(i_action - 1)] : nullptr;
}

std::string selectionActionWord(int i_action)
{
    // Same order as the rules: ACTION_DELETE, 3, reads index 2, "Löschen".
    static constexpr std::array<std::string_view, 5> words{"Kopieren", "Ausschneiden", "Löschen"_w1252, "Verschieben",
                                                  "Einfügen"_w1252};
    return isAction(i_action) ? std::string(words[static_cast<std::size_t>(i_action - 1)]) : std::string();
}

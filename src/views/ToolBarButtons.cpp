/*
 * Derives the placeable commands from the command table and converts a button layout to and from
 * comma-separated text. Parsing checks ids against the same choices.
 */
#include "views/ToolBarButtons.h"

#include "views/CommandSpec.h"

#include <algorithm>
#include <charconv>

std::vector<int> toolBarChoices()
{
    std::vector<int> choices;
    for (const CommandSpec& spec : commandTable()) {
        // Either menu bit is enough, but a command without a handler is left out.
        const bool placeable = (spec.menus & (inMenuBar | inToolBar)) != 0 && spec.handler != nullptr;
        // An id that the table lists more than once counts at its first place.
        if (placeable && std::ranges::find(choices, spec.id) == choices.end())
            choices.push_back(spec.id);
    }
    return choices;
}

bool isToolBarChoice(int i_id)
{
    const std::vector<int> choices = toolBarChoices();
    return std::ranges::find(choices, i_id) != choices.end();
}

ToolBarButtons defaultToolBarButtons()
{
    const std::span<const int> layout = toolBarLayout();
    return {layout.begin(), layout.end()};
}

std::string toolBarButtonsText(std::span<const int> i_buttons)
{
    std::string text;
    for (const int id : i_buttons) {
        if (!text.empty())
            text += ',';
        text += std::to_string(id);
    }
    return text;
}

ToolBarButtons parseToolBarButtons(std::string_view i_text)
{
    ToolBarButtons buttons;
    while (!i_text.empty()) {
        const std::size_t comma = i_text.find(',');
        const std::string_view item = i_text.substr(0, comma);
        int id = -1;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), id);
        // The whole item must be a number: "12x" and an empty item are dropped, while 0 passes as
        // a separator.
        if (error == std::errc() && end == item.data() + item.size() && (id == 0 || isToolBarChoice(id)))
            buttons.push_back(id);
        // Without a further comma the rest becomes empty, which ends the loop.
        i_text = comma == std::string_view::npos ? std::string_view() : i_text.substr(comma + 1);
    }
    return buttons;
}

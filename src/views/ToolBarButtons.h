#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The toolbar's buttons in their order, as command ids; 0 is a separator.
using ToolBarButtons = std::vector<int>;

// The commands the user may put on the toolbar: those of the menu bar and the toolbar that run
// something, in the order of the command table.
std::vector<int> toolBarChoices();
// Whether i_id is one of those commands.
bool isToolBarChoice(int i_id);
// The buttons as the program ships them.
ToolBarButtons defaultToolBarButtons();
// The buttons as the text kept with the bars' state ("57607,57609,0,32920"), and back. Reading
// leaves out what is no choice, so a stored text of an older program version cannot break the bar.
std::string toolBarButtonsText(std::span<const int> i_buttons);
ToolBarButtons parseToolBarButtons(std::string_view i_text);

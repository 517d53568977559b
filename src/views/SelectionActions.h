#pragma once

#include <string>

// The commands that act on the selected events, numbered as the delete and the question take
// them.
enum SelectionAction {
    ACTION_COPY = 1,
    ACTION_CUT = 2,
    ACTION_DELETE = 3,
    ACTION_MOVE = 4,
    ACTION_PASTE = 5,
};

// When a command on the selection asks first: always while its setting is on, else from its
// limit of events on; and the text of the store that names the action in the question (the copy
// of several events adds a second one).
struct SelectionActionRule {
    const bool* doConfirm;
    const int* confirmLimit;
    int textNum;
    int moreTextNum;
};

// The rule of an action; null for any other number.
const SelectionActionRule* selectionActionRule(int i_action);
// "Kopieren", "Ausschneiden", "Löschen", "Verschieben", "Einfügen"; empty for any other number.
std::string selectionActionWord(int i_action);

#pragma once

#include <span>

class KeyHdlr;

// The key table of the main view: a row per key, the modifier combinations it takes and the
// condition it needs, with its action and whether the handler clears the modifier flags after it.
namespace keytable {

// The modifier combinations a row takes, as bits.
enum ModMask : unsigned {
    plain = 1,      // no modifier
    shift = 2,      // Shift alone
    ctrl = 4,       // Ctrl alone
    ctrlShift = 8,  // Ctrl and Shift
    anyMods = 15,
    // A letter's toggle form: alone while pure-letter shortcuts are on, or with Ctrl+Shift.
    toggle = 16 | ctrlShift,
    // Alone only while pure-letter shortcuts are on.
    plainWithLetters = 32,
};

// What the handler does with the modifier flags after the row's action.
enum class FlagClear {
    no,
    yes,
    yesWithMainFrame,  // no without a main frame
    before,            // cleared before the action
};

struct KeyRow {
    int key;
    unsigned mods;
    bool (*condition)();  // null: always
    void (*action)(KeyHdlr&);
    FlagClear clear;
};

// The rows in the order they are tried; the first that fits the key acts.
std::span<const KeyRow> rows();
// The key as the table names it: the numeric pad's 0-2 as the digits, the plus and minus keys
// of both pads as VK_ADD and VK_SUBTRACT.
int tableKeyOf(int i_keyCode);
// Whether the row takes the held modifiers.
bool takesModifiers(const KeyRow& i_row, bool i_ctrl, bool i_shift);

}  // namespace keytable

#pragma once

// Where the current view laid a record out; all -1 while it is not laid out. The calendar layout
// sets it on an occurrence and copies it to its series definition.
struct EventLayoutPos {
    int y = -1;
    int xStart = -1;
    int xEnd = -1;
    int aux = -1;

    bool containsX(int i_x) const { return xStart <= i_x && i_x <= xEnd; }
    // The row band: from CfgVars::rowDiffRest above the row's y to the font height below it, so
    // that the bands of two rows one line apart meet without overlapping.
    bool isNearY(int i_y) const;
    // Across the record's width and within its row band.
    bool contains(int i_x, int i_y) const { return containsX(i_x) && isNearY(i_y); }

    friend bool operator==(const EventLayoutPos&, const EventLayoutPos&) = default;
};

#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Where each line of the shown cloud list was drawn, in document coordinates, so a click can
// find its entry. One record per catalogue entry, in entry order.
struct CloudListHitRect {
    std::string entryName;
    int topY = -1;
    int leftX = -1;
    int rightX = -1;
    int spare = -1;

    // A line the last drawing skipped (a filtered-out entry, a hidden text line) has no place.
    bool isDrawn() const { return leftX >= 0 && rightX >= leftX; }
};

extern std::vector<CloudListHitRect> cloudListHitRects;

// Every drawing starts from undrawn records: a line hidden by a later filter change must not
// keep the rectangle of an earlier drawing, or a click on the empty place would download it.
void resetCloudListHitRects(std::size_t i_entryCount);

// Notes where line i_index was drawn; an index beyond the records is ignored.
void recordCloudListLine(std::size_t i_index, const std::string& i_entryName, int i_leftX, int i_rightX, int i_topY);

// The index of the first drawn line whose text spans x and whose row (rowDiffRest above its
// top to rowDiffRest plus the display font height below it) holds y; -1 when none.
int findCloudListEntryAt(int i_x, int i_y);

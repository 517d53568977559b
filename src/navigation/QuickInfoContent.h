#pragma once

#include "event/EventLayoutPos.h"
#include "platform/Colour.h"

#include <array>
#include <cstdint>
#include <string>

// What lies under the mouse, as the quick-info box tells it.
enum QuickInfoKind { QINFO_NONE = 0, QINFO_EVENT = 1, QINFO_HOLIDAY = 2, QINFO_DST_CHANGE = 3, QINFO_DAY = 4 };

// A run of text in one colour.
struct QuickInfoSegment {
    std::string text;
    gfx::Colour colour = 0;
};

// One line of the box: segments 1 to count are in use; slot 0 never is.
struct QuickInfoLine {
    static constexpr int maxSegments = 5;

    int count = 0;
    std::array<QuickInfoSegment, maxSegments + 1> segments;

    // The texts of segments 1 to count, one after the other.
    std::string join() const;
    // Segments 1 to count, or all five with i_all, empty and black; count 0.
    void clear(bool i_all);
    void assign(const QuickInfoLine& i_other);
    // The last segment (5 down to 1) whose text is not empty; 0 when all are.
    int lastUsedSegment() const;
};

// The box: its content, where it stands and what it belongs to. Positions are content
// coordinates (window position plus the scroll positions).
struct QuickInfoContent {
    static constexpr int maxLines = 5;

    int mouseX = 0;
    int mouseY = 0;
    std::int64_t mouseTick = 0;
    int evTextWidth = 0;
    int evTextLen = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    EventLayoutPos anchor;
    int builderValue = 0;
    int builderValue2 = 0;
    bool builderFlag = false;
    int kind = QINFO_NONE;
    int lineCount = 0;
    std::array<QuickInfoLine, maxLines + 1> lines;

    void reset();
    QuickInfoSegment& segment(int i_line, int i_segment) { return lines[i_line].segments[i_segment]; }
    const QuickInfoSegment& segment(int i_line, int i_segment) const { return lines[i_line].segments[i_segment]; }
    // Each line's count from its last used segment; lineCount the number of lines in use.
    void countLines();
};

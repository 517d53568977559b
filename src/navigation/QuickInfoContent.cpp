/*
 * Keeps the coloured text lines of the quick-info box, where code that writes segments directly
 * has to call countLines before join or assign can rely on the counts.
 */
#include "navigation/QuickInfoContent.h"

std::string QuickInfoLine::join() const
{
    std::string joined;
    for (int i = 1; i <= count; ++i)
        joined += segments[i].text;
    return joined;
}

void QuickInfoLine::clear(bool i_all)
{
    // Without i_all, segments beyond count keep their text, and a later countLines would bring
    // them back into use.
    const int last = i_all ? maxSegments : count;
    for (int i = 1; i <= last; ++i)
        segments[i] = {};
    count = 0;
}

void QuickInfoLine::assign(const QuickInfoLine& i_other)
{
    count = i_other.count;
    for (int i = 1; i <= count; ++i)
        segments[i] = i_other.segments[i];
}

int QuickInfoLine::lastUsedSegment() const
{
    for (int i = maxSegments; i >= 1; --i)
        if (!segments[i].text.empty())
            return i;
    return 0;
}

void QuickInfoContent::reset()
{
    *this = QuickInfoContent{};
}

void QuickInfoContent::countLines()
{
    lineCount = 0;
    for (int i = 1; i <= maxLines; ++i) {
        // Gaps count as used: texts in segments 1 and 3 give a count of 3. An empty line between
        // two filled ones is not counted in lineCount.
        lines[i].count = lines[i].lastUsedSegment();
        if (lines[i].count != 0)
            ++lineCount;
    }
}

// Width, place, shortening and painting of the quick-info box.
#include "navigation/QorQuickInfo.h"

#include "foundation/LayoutSizes.h"
#include "foundation/StandIns.h"
#include "foundation/TextCase.h"
#include "platform/Surface.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/FwViewIfc.h"
#include "views/ViewIfc.h"

#include <algorithm>
#include <array>

namespace {

bool containsAll(const std::string& i_text, std::initializer_list<const char*> i_words)
{
    return std::all_of(i_words.begin(), i_words.end(),
                       [&i_text](const char* i_word) { return i_text.find(i_word) != std::string::npos; });
}

}  // namespace

// Non-event example: a longest line of 20 characters at an average width of 7 gives (20 + 3) * 7 =
// 161, times 1.135, so 182.
int QorQuickInfo::estimateBoxWidth(const QuickInfoContent& i_content) const
{
    const std::array<std::string, 3> lines{i_content.lines[1].join(), i_content.lines[2].join(),
                                           i_content.lines[3].join()};
    const std::array<int, 3> lengths{static_cast<int>(lines[0].size()), static_cast<int>(lines[1].size()),
                                     static_cast<int>(lines[2].size())};
    const int d = std::max({lengths[0], lengths[1], lengths[2]});
    const int pad = d <= 24 ? 3 : 2;
    const double factor = d <= 12 ? 1.15 : d <= 24 ? 1.135 : d <= 36 ? 1.12 : 1.11;
    const double acw = view.getAvgCharWidth();
    const double padded = (d + pad) * acw;

    if (i_content.kind == QINFO_HOLIDAY) {
        if (lengths[0] > lengths[1] && lengths[0] > lengths[2] && containsAll(lines[0], {"GESETZL", "FEIERTAG", "BUNDESL"}))
            return static_cast<int>(padded * 1.28);
        if (lengths[1] > lengths[0] && lengths[1] > lengths[2] &&
            containsAll(lines[1], {"ARBEITSFREI", "immer", "Sonntag", "liegend"}))
            return static_cast<int>(padded * 1.18);
    }
    const int w0 = static_cast<int>(padded * factor);
    // Only an event whose title line is the longest goes on. The zero test also protects the
    // division by length below.
    if (i_content.kind != QINFO_EVENT || lengths[0] < d || lengths[0] == 0)
        return w0;

    // Capitals are wider than the average character: widen by their share of the title.
    const int length = lengths[0];
    const double a = static_cast<double>(countUpperCaseChars(lines[0])) / length / 3.0 + factor;
    // est is what this formula gives for the characters the view has drawn of the event, and drawn
    // is the width they really took. Comparing the two corrects r, the estimate for the whole
    // line.
    const int est = static_cast<int>(acw * a * i_content.evTextLen);
    const int r = static_cast<int>(w0 * a / factor);
    const int drawn = i_content.evTextWidth;
    // The formula came out too narrow, so the shortfall is added: est 180, drawn 200 and r 300
    // give 320.
    if (est < drawn)
        return drawn + r - est;
    if (i_content.evTextLen < length / 2 || drawn <= 0)
        return r;
    // Far too wide an estimate is taken back in part: est 200 and drawn 100 give ratio 2 and 400 /
    // 3 = 133, so r shrinks by 67.
    if (est >= 1.75 * drawn) {
        const double ratio = static_cast<double>(est) / drawn;
        return static_cast<int>((drawn * ratio + est) / (ratio + 1.0)) + r - est;
    }
    return r;
}

void QorQuickInfo::placeBox(QuickInfoContent& io_content) const
{
    const int workWidth = getWorkAreaWidth();
    const int margin = static_cast<int>(0.01 * workWidth);
    const int paneColumn = CfgVars::doShowCalCtrlBar ? CfgVars::splitBarPosX : 0;
    const int limit = workWidth - paneColumn - margin - 27;
    const int width = estimateBoxWidth(io_content);
    const int scrollX = getScrollX();
    int x = io_content.mouseX - scrollX;
    // Slides the box left until it ends at the limit, but not past the margin. With a limit of
    // 1557, a box of 400 at 1300 moves to 1157.
    if (x + width > limit)
        x = std::max(limit - width, margin);
    io_content.left = scrollX + x;
    // Still too wide here means that x was stopped at the margin, so the box gets just the room
    // from margin to limit.
    io_content.width = x + width > limit ? limit - margin : width;
}

void QorQuickInfo::fitLineToWidth(const gfx::Surface& i_dc, QuickInfoLine& io_line, int i_boxWidth) const
{
    const double acw = view.getAvgCharWidth();
    const int limit = std::min(view.getContentWidth() - static_cast<int>(6 * acw + 19),
                               i_boxWidth - static_cast<int>(acw));
    const std::string joined = io_line.join();
    if (i_dc.measureText(joined).width <= limit)
        return;
    // The longest beginning narrower than the limit; the widths grow with the length.
    std::size_t fits = 0;
    // Bisection: the head of length fits is empty or narrower than the limit, the one of length
    // tooWide is not. It ends when they are neighbours.
    std::size_t tooWide = joined.size();
    while (tooWide - fits > 1) {
        const std::size_t mid = fits + (tooWide - fits) / 2;
        if (i_dc.measureText(headOfWholeChars(joined, mid)).width < limit)
            fits = mid;
        else
            tooWide = mid;
    }
    if (fits > 2)
        fits -= 3;

    std::size_t start = 0;
    bool isCut = false;
    for (int i = 1; i <= io_line.count; ++i) {
        QuickInfoSegment& segment = io_line.segments[static_cast<std::size_t>(i)];
        // Segments after the cut are emptied but stay counted, so paint draws nothing for them.
        if (isCut) {
            segment = {};
            continue;
        }
        const std::size_t length = segment.text.size();
        // fits counts from the start of the line. With segments of 20 and 30 and fits 37, the
        // second keeps 17 characters before the dots.
        if (fits <= start + length) {
            segment.text = std::string(headOfWholeChars(segment.text, fits - start)) + "...";
            isCut = true;
        }
        start += length;
    }
}

bool QorQuickInfo::isStillPaintable(const QuickInfoContent& i_content) const
{
    switch (i_content.kind) {
    case QINFO_EVENT: {
        if (curDocBase == nullptr)
            return false;
        const Event& under = isSearchResultListMode
                                 ? curDocBase->getStoredEventUnderCursor(i_content.mouseX, i_content.mouseY)
                                 : curDocBase->getDisplayEventUnderCursor(i_content.mouseX, i_content.mouseY);
        // The event now under the stored mouse point must have the position kept as anchor; a
        // different position there keeps the old text from being painted.
        if (under.evType == INVALID_ETYPE || !(under.pos == i_content.anchor))
            return false;
        return !(CfgVars::doShowQuickInfoOnNoMarkedEvtsOnly && under.isSelected);
    }
    case QINFO_DAY: return i_content.segment(1, 1).text.find("00.00.00") == std::string::npos;
    case QINFO_HOLIDAY:
    case QINFO_DST_CHANGE: return true;
    default: return false;
    }
}

void QorQuickInfo::paint(gfx::Surface& io_dc)
{
    // A copy, because shortening changes the lines and the next draw must start from the full
    // texts.
    QuickInfoContent box = shownQuickInfo;
    if (!isStillPaintable(box))
        return;
    for (int line = 1; line <= std::min(3, box.lineCount); ++line)
        fitLineToWidth(io_dc, box.lines[static_cast<std::size_t>(line)], box.width);

    const int step = getLineStep();
    io_dc.fillRect(box.left, box.top, box.width, step * box.lineCount, quickInfoBgColour);
    const gfx::BackgroundMode oldMode = io_dc.getBackgroundMode();
    const gfx::Colour oldColour = io_dc.getTextColour();
    io_dc.setBackgroundMode(gfx::BackgroundMode::Transparent);
    int y = box.top + getDisplayTextYOffset();
    const int lineX = box.left + static_cast<int>(4 * view.getAvgCharWidth());
    for (int line = 1; line <= box.lineCount; ++line, y += step) {
        const QuickInfoLine& l = box.lines[static_cast<std::size_t>(line)];
        int x = lineX;
        for (int i = 1; i <= l.count; ++i) {
            const QuickInfoSegment& segment = l.segments[static_cast<std::size_t>(i)];
            io_dc.setTextColour(segment.colour);
            io_dc.textOut(x, y, segment.text);
            x += io_dc.measureText(segment.text).width;
        }
    }
    // The surface belongs to the document's draw, so its text colour and background mode are put
    // back.
    io_dc.setTextColour(oldColour);
    io_dc.setBackgroundMode(oldMode);
}

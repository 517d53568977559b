/*
 * Decides what the three status bar panes show and sends it to the installed statusBarPanes.
 * updateStatusLine calls a replaceable hook, by default rebuildStatusLine, which sizes and fills
 * panes 0 and 1; updateStatusClock fills pane 2 on its own. The message functions change the
 * shared message state and then ask for a rebuild, so the message appears through the same path as
 * the other texts. A timed message goes only when clearExpiredStatusLineMsg is called after its
 * expiry. Without a view in statusViewController or an installed bar, no pane is written.
 */
#include "navigation/StatusLine.h"

#include "datetime/CDate.h"
#include "datetime/ClockReadings.h"
#include "datetime/DayMinutes.h"
#include "datetime/QorTime.h"
#include "foundation/InstalledHook.h"
#include "foundation/LayoutSizes.h"
#include "foundation/NumConv.h"
#include "foundation/ScreenMetrics.h"
#include "navigation/StatusBarPanes.h"
#include "navigation/StatusLineTexts.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <array>
#include <utility>

std::string statusLineMsg;
bool isStatusLineMsgSet = false;
std::optional<std::int64_t> statusLineMsgExpiry;
std::optional<std::int64_t> lastStatusBuildClock;
StatusBarPanes* statusBarPanes = nullptr;

namespace {

constexpr std::int64_t rebuildThrottleMs = 150;
constexpr double cmPerInch = 2.54;

// 0 below 132 dots per inch, 1 up to 167, 2 from 168 on.
std::size_t dpiClass()
{
    return screenDpiX < 132 ? 0 : screenDpiX < 168 ? 1 : 2;
}

// The widths add up by what the pane has to hold. In DPI class 0 that is 95 pixels with nothing
// selected or copied, 235 with a selection, 240 with copied events (95 + 140 + 5) and 320 with
// both (80 more).
int selectionPaneWidth(ViewBase& i_controller)
{
    constexpr std::array<int, 3> base{95, 115, 140};
    constexpr std::array<int, 3> withEvents{140, 160, 200};
    constexpr std::array<int, 3> withCopied{5, 10, 15};
    constexpr std::array<int, 3> withBoth{80, 100, 135};
    const std::size_t dpi = dpiClass();
    const SelEvtList* selection = i_controller.getSelectionList();
    const bool hasSelected = selection != nullptr && selection->getCount() > 0;
    const bool hasCopied = i_controller.getLastClipOpCount() > 0;
    int width = base[dpi];
    if (hasSelected || hasCopied)
        width += withEvents[dpi];
    if (hasCopied) {
        width += withCopied[dpi];
        if (hasSelected)
            width += withBoth[dpi];
    }
    return width;
}

bool isTimedMsgShown(const StatusMsg& i_msg, std::int64_t i_now)
{
    // The end is exclusive: a message of 2000 ms started at 5000 is shown up to 6999 and gone at
    // 7000.
    return i_msg.isActive && i_now - i_msg.startClock < i_msg.durationMs;
}

// The first source that applies wins: the status-line message, the view's timed message, the
// search position, the mode text, then the summary. The first case also goes through
// buildStatusFilterText, which decides whether the message stands alone or follows the summary.
std::string messagePaneText(const ViewBase& i_controller, std::int64_t i_now, int i_compaction)
{
    if (isStatusLineMsgSet && !statusLineMsg.empty())
        return buildStatusFilterText(i_compaction);
    if (isTimedMsgShown(i_controller.getStatusMsg(), i_now))
        return i_controller.getStatusMsg().text;
    if (i_controller.isFindPosShown())
        return buildFindPositionText(i_controller);
    if (i_controller.isStatusModeTextOn() && !i_controller.getStatusModeText().empty())
        return i_controller.getStatusModeText();
    return buildStatusFilterText(i_compaction);
}

// The text of pane 0 as whole as i_width pixels show it: the summary lets its parts go, one
// after the other, in the order a narrower work area lets them go.
std::string fittedMessagePaneText(const ViewBase& i_controller, std::int64_t i_now, int i_width)
{
    std::string text = messagePaneText(i_controller, i_now, 0);
    // Only texts from buildStatusFilterText can get shorter here; the others come back unchanged
    // on each round. If even the last step does not fit, its text is used anyway. The caller has
    // already made sure that a bar is installed.
    for (int compaction = 1; compaction <= maxStatusCompaction && !statusBarPanes->fitsWhole(0, i_width, text);
         ++compaction)
        text = messagePaneText(i_controller, i_now, compaction);
    return text;
}

// The printed page's size in cm, height first, once a page of the running job is printed.
std::string pageSizeText(ViewBase& io_controller)
{
    const PrintPageGeometry& page = io_controller.getViewPrint()->pageGeometry;
    // Resolutions of zero must be caught here because cm divides by them. As an example, 2480
    // pixels at 300 per inch make 2480 * 2.54 / 300, about 21 cm.
    if (!isPrintJobActive || page.pxPerInchX <= 0 || page.pxPerInchY <= 0 || page.paperWidthPx <= 0)
        return {};
    const auto cm = [](int i_pixels, int i_perInch) {
        return floatToStrDec(static_cast<float>(i_pixels * cmPerInch / i_perInch), 1);
    };
    return " " + cm(page.paperHeightPx, page.pxPerInchY) + " x " + cm(page.paperWidthPx, page.pxPerInchX) + " cm";
}

void rebuildStatusLine(bool i_forced)
{
    const std::int64_t now = platform::clock().monotonicMs();
    // Forced calls skip this test but still renew the time stamp, so they hold back the unforced
    // calls that follow.
    if (!i_forced && lastStatusBuildClock && now - *lastStatusBuildClock < rebuildThrottleMs)
        return;
    ViewBase* controller = statusViewController;
    if (controller == nullptr || controller->isPrinting())
        return;
    // Stamped before the bar is checked, so a call without a bar counts as a rebuild too; the
    // returns above leave the old stamp.
    lastStatusBuildClock = now;
    if (statusBarPanes == nullptr)
        return;
    const int paneOneWidth = selectionPaneWidth(*controller);
    // Pane 0 gets what the other two panes and 30 pixels leave over. A window of 1440 with a clock
    // pane of 210 and a selection pane of 95 leaves 1105. The width must be known first, since the
    // text is fitted to it.
    const int paneZeroWidth = getMainWndWidth() - getStatusClockPaneWidth() - paneOneWidth - 30;
    statusBarPanes->setPane(0, paneZeroWidth, fittedMessagePaneText(*controller, now, paneZeroWidth));
    std::string pageSize = pageSizeText(*controller);
    statusBarPanes->setPane(1, paneOneWidth, pageSize.empty() ? buildStatusSelectionText() : std::move(pageSize));
}

// The hook is created on first use with rebuildStatusLine already in it, so updateStatusLine works
// without any setup call.
InstalledHook<bool>& statusLineUpdater()
{
    static InstalledHook<bool> updater = [] {
        InstalledHook<bool> hook;
        hook.install(rebuildStatusLine);
        return hook;
    }();
    return updater;
}

std::string clockTimeText()
{
    if (!CfgVars::doShowSummerAndWinterTimeStatBar)
        return CfgVars::doShowSecsInStatBar ? getCurrTimeSecStr() : getCurrTimeStr();
    const int now = getCurrTimeInMins();
    // The regime of the moment, not of the day: on the day of a change the clock shows both.
    const bool isSummer = isLocalClockInSummerTime();
    // The other regime's clock: an hour behind in summer, an hour ahead in winter.
    const int other = ((isSummer ? now - 60 : now + 60) + minutesPerDay) % minutesPerDay;
    return QorTime(now).getTimeStr() + (isSummer ? " SZ (" : " WZ (") + QorTime(other).getTimeStr() +
           (isSummer ? " WZ)" : " SZ)");
}

}  // namespace

StatusLineUpdater setStatusLineUpdater(StatusLineUpdater i_updater)
{
    return statusLineUpdater().install(std::move(i_updater));
}

void updateStatusLine(bool i_forced)
{
    statusLineUpdater()(i_forced);
}

void showStatusLineMsg(const std::string& i_text)
{
    statusLineMsg = i_text;
    isStatusLineMsgSet = true;
    updateStatusLine(true);
}

void showStatusLineMsgFor(const std::string& i_text, int i_durationMs)
{
    // Set before the message is shown; a newer timed message replaces the expiry of an older one.
    statusLineMsgExpiry = platform::clock().monotonicMs() + i_durationMs;
    showStatusLineMsg(i_text);
}

// Unforced, the rebuild may be held back by the throttle, and the old text then stays in the pane
// until the next rebuild.
void clearStatusLineMsg(bool i_forced)
{
    statusLineMsg.clear();
    isStatusLineMsgSet = false;
    updateStatusLine(i_forced);
}

bool clearExpiredStatusLineMsg()
{
    if (!statusLineMsgExpiry || platform::clock().monotonicMs() < *statusLineMsgExpiry)
        return false;
    // Emptied first, so the next timer step returns at once instead of clearing and rebuilding
    // again.
    statusLineMsgExpiry.reset();
    clearStatusLineMsg(true);
    return true;
}

// rebuildStatusLine subtracts this width and updateStatusClock applies it; both must use the same
// value for the panes to fill the window.
int getStatusClockPaneWidth()
{
    constexpr std::array<int, 3> plain{210, 205, 255};
    constexpr std::array<int, 3> withBothTimes{235, 265, 320};
    return (CfgVars::doShowSummerAndWinterTimeStatBar ? withBothTimes : plain)[dpiClass()];
}

void updateStatusClock()
{
    ViewBase* controller = statusViewController;
    if (controller == nullptr || statusBarPanes == nullptr)
        return;
    CDate today;
    today.setToday();
    std::string text = "    " + today.getWeekdayShortStr() + ", " + intToStrPadded(today.getDay(), 2, true) + "." +
                       intToStrPadded(today.getMonth(), 2, true);
    // The year is shown only with the single time; the form with both times leaves it out. While
    // printing, the pane holds the date alone.
    if (!CfgVars::doShowSummerAndWinterTimeStatBar)
        text += "." + intToStrPadded(today.getYear(), 4, true);
    if (!controller->isPrinting())
        text += ", " + clockTimeText();
    statusBarPanes->setPane(2, getStatusClockPaneWidth(), text);
}

// The bar must outlive this object, because only its address is kept.
ScopedStatusBarPanes::ScopedStatusBarPanes(StatusBarPanes& i_panes) : previous(std::exchange(statusBarPanes, &i_panes))
{
}

ScopedStatusBarPanes::~ScopedStatusBarPanes()
{
    // Nested scopes must end in reverse order; otherwise a bar whose scope has already ended could
    // be put back.
    statusBarPanes = previous;
}

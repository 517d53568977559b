#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// What a paint met that the user must hear of.
enum class PaintNoticeKind {
    drawError,
    fatalDrawError,
    // The list's interval holds too many events for a fluent display.
    listIntervalTooLong,
};

// Problems met while a paint runs. Nothing in a paint opens a box or ends the program: the
// drawing code posts a notice here and the paint completes; a queued call shows the notices once
// the paint has returned, in the order they came, each kind once. A notice the same as the one
// of its kind shown last is not shown again, so that a fault met by every paint is told once
// rather than after every box that the repaint would bring back.
class PaintNotices {
public:
    // Keeps the notice i_text, which i_show tells the user, for the queued call; the first
    // posting after a showing queues that call.
    void post(PaintNoticeKind i_kind, std::string i_text, std::function<void()> i_show);
    // Shows what waits, unless a paint is still running, in which case the call is queued again.
    void showPending();
    bool isEmpty() const { return pending.empty(); }
    // The last notice of i_kind counts as not shown: once posted, the same one is told again.
    void forgetShown(PaintNoticeKind i_kind) { lastShown.erase(i_kind); }

private:
    struct Notice {
        PaintNoticeKind kind;
        std::string text;
        std::function<void()> show;
    };

    bool isWaitingOrShown(PaintNoticeKind i_kind, const std::string& i_text) const;
    void queueShowing();

    std::vector<Notice> pending;
    std::map<PaintNoticeKind, std::string> lastShown;
    bool isShowingQueued = false;
};

// The one queue of the program.
PaintNotices& paintNotices();
